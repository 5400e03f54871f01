// artgen: draws Silhoda's artwork (the header logo and the two host version
// icons) and prints it as the source file src/app/artwork.cpp, each picture
// a PNG with an alpha channel, in Base64, cut into the pieces the program joins.
//
// Build and run it from the repository root:
//   cmake -S tools/artgen -B build-artgen -G Ninja && cmake --build build-artgen
//   QT_QPA_PLATFORM=offscreen build-artgen/artgen > src/app/artwork.cpp
// With "--png DIR" it also writes logo.png, kumbra6.png and kumbra7.png into
// DIR, to look at the pictures before taking them.
//
// The drawing depends only on the fonts fontconfig finds ("Nimbus Sans",
// falling back to "DejaVu Sans"), so the output is the same on every machine
// with the same fonts and Qt.

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

QString faceFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const char* wanted : {"Nimbus Sans", "DejaVu Sans"}) {
        if (families.contains(QString::fromLatin1(wanted)))
            return QString::fromLatin1(wanted);
    }
    return QGuiApplication::font().family();
}

QFont boldFace(int pixelSize, qreal letterSpacing = 0)
{
    QFont font(faceFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF({a, b, c, d});
}

// A slice outline: a closed quadrilateral stroked with round joins.
void drawSlice(QPainter& p, const QPolygonF& corners, const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(corners);
}

// The header logo: three overlapping slice outlines and the wordmark, for a
// #1E1E1E bar.
QImage drawLogo()
{
    QImage picture = blankPicture(208, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    drawSlice(p, quad({3.5, 9.5}, {17.5, 4.5}, {20.5, 21.5}, {6.5, 25.5}), QColor(0x46, 0xC2, 0xB4), 1.6);
    drawSlice(p, quad({11.5, 13.5}, {27.5, 10.5}, {28.5, 27.5}, {13.5, 28.5}), QColor(0xF0, 0xA6, 0x40), 1.6);
    drawSlice(p, quad({12.5, 3.5}, {25.5, 5.5}, {22.5, 17.5}, {9.5, 15.5}), QColor(0xDD, 0xDD, 0xDD), 1.6);

    QPainterPath word;
    word.addText(0, 0, boldFace(21, 2.6), QStringLiteral("SILHODA"));
    const QRectF bounds = word.boundingRect();
    // Capitals only: centre the ink itself on the bar's middle line.
    word.translate(39 - bounds.left(), 16 - bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE9, 0xE9, 0xE9));
    p.drawPath(word);
    p.end();
    return picture;
}

// A version icon: a rounded tile in a gradient with faint slice outlines and
// the version's numeral; transparent outside the tile.
QImage drawVersionIcon(const QString& numeral, const QColor& light, const QColor& dark)
{
    QImage picture = blankPicture(100, 100);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF tileRect(4, 4, 92, 92);
    QPainterPath tile;
    tile.addRoundedRect(tileRect, 18, 18);

    QLinearGradient fill(tileRect.topLeft(), tileRect.bottomRight());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(tile);

    p.save();
    p.setClipPath(tile);
    const QColor faint(255, 255, 255, 70);
    drawSlice(p, quad({-6, 30}, {44, 12}, {58, 66}, {10, 84}), faint, 2.0);
    drawSlice(p, quad({38, 40}, {104, 30}, {98, 100}, {46, 92}), faint, 2.0);
    drawSlice(p, quad({52, -4}, {92, 10}, {80, 44}, {40, 30}), faint, 2.0);
    p.restore();

    // A light rim on the upper edge, darker below, for a little depth.
    QLinearGradient rim(tileRect.topLeft(), tileRect.bottomLeft());
    rim.setColorAt(0, QColor(255, 255, 255, 90));
    rim.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.5));
    p.drawPath(tile);

    QPainterPath digit;
    digit.addText(0, 0, boldFace(64), numeral);
    const QRectF bounds = digit.boundingRect();
    digit.translate(50 - bounds.center().x(), 50 - bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(digit.translated(0, 2));
    p.setBrush(Qt::white);
    p.drawPath(digit);
    p.end();
    return picture;
}

QByteArray pngBytes(const QImage& picture)
{
    // Straight (not premultiplied) alpha, 8 bits per channel.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

// Cuts the text into `count` pieces of nearly equal length, in order.
std::vector<QByteArray> cutInPieces(const QByteArray& text, int count)
{
    std::vector<QByteArray> pieces;
    const int size = (text.size() + count - 1) / count;
    for (int i = 0; i < count; ++i)
        pieces.push_back(text.mid(i * size, size));
    return pieces;
}

void printPieces(QTextStream& out, const char* prefix, const QByteArray& base64, int count)
{
    const std::vector<QByteArray> pieces = cutInPieces(base64, count);
    constexpr int kLine = 96;
    for (int i = 0; i < count; ++i) {
        out << "static const char* const " << prefix << "Piece" << (i + 1) << " =";
        const QByteArray& piece = pieces[std::size_t(i)];
        if (piece.isEmpty())
            out << "\n    \"\"";
        for (int at = 0; at < piece.size(); at += kLine)
            out << "\n    \"" << piece.mid(at, kLine) << '"';
        out << ";\n";
    }
    out << '\n';
}

void printJoin(QTextStream& out, const char* function, const char* prefix, int count)
{
    out << "QString " << function << "()\n{\n    return joinPieces({";
    for (int i = 0; i < count; ++i)
        out << (i ? ", " : "") << prefix << "Piece" << (i + 1);
    out << "});\n}\n";
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    const QImage logo = drawLogo();
    const QImage icon6 = drawVersionIcon(QStringLiteral("6"), QColor(0x4F, 0xC9, 0xB9), QColor(0x1D, 0x5E, 0x6E));
    const QImage icon7 = drawVersionIcon(QStringLiteral("7"), QColor(0xF5, 0xB0, 0x4E), QColor(0xB4, 0x4A, 0x2C));

    const int pngAt = args.indexOf(QStringLiteral("--png"));
    if (pngAt >= 0 && pngAt + 1 < args.size()) {
        const QDir dir(args.at(pngAt + 1));
        dir.mkpath(QStringLiteral("."));
        logo.convertToFormat(QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("logo.png")));
        icon6.convertToFormat(QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("kumbra6.png")));
        icon7.convertToFormat(QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("kumbra7.png")));
    }

    QTextStream out(stdout);
    out << "// Generated by tools/artgen from its own drawing code; do not edit by hand.\n"
           "// Regenerate from the repository root with\n"
           "//   cmake -S tools/artgen -B build-artgen -G Ninja && cmake --build build-artgen\n"
           "//   QT_QPA_PLATFORM=offscreen build-artgen/artgen > src/app/artwork.cpp\n"
           "#include \"app/artwork.h\"\n\n"
           "#include <initializer_list>\n\n";
    printPieces(out, "kLogo", pngBytes(logo).toBase64(), 4);
    printPieces(out, "kKumbra6Icon", pngBytes(icon6).toBase64(), 5);
    printPieces(out, "kKumbra7Icon", pngBytes(icon7).toBase64(), 5);
    out << "static QString joinPieces(std::initializer_list<const char*> pieces)\n"
           "{\n"
           "    QString text;\n"
           "    for (const char* piece : pieces)\n"
           "        text += QLatin1String(piece);\n"
           "    return text;\n"
           "}\n\n";
    printJoin(out, "logoPictureText", "kLogo", 4);
    out << '\n';
    printJoin(out, "kumbra6IconText", "kKumbra6Icon", 5);
    out << '\n';
    printJoin(out, "kumbra7IconText", "kKumbra7Icon", 5);
    return 0;
}
