#include "ui/customcbuttonx.h"

#include "platform/picture.h"
#include "platform/text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {
// The border ring and the two looks of the fill.
constexpr QRgb kBorder = 0xFF363636;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFD70000;
constexpr QRgb kNearBlack = 0xFF101010;
constexpr QRgb kHover = 0xFF555599;
constexpr QRgb kCaption = 0xFFFFFFFF;
constexpr int kCaptionPixelSize = 13;
// Wide enough that no caption of a button wraps while it is measured.
constexpr double kMeasureWidth = 1000;

// The button takes no double clicks, drags or moves: they stop here.
void swallowPointer(int, int) {}
}  // namespace

CustomcButtonX::CustomcButtonX(qint64 index) : CanvasControl(index) {}

void CustomcButtonX::setCaption(const QString& caption)
{
    // Only a repaint of the picture already shown: the caption is drawn into
    // the picture, so the new text appears with the next update().
    mCaption = caption;
    QWidget::update();
}

QPointF CustomcButtonX::captionPosition(int gw, int height, double tw, double th, bool hasIcon)
{
    const qint64 textWidth = Text::cutTowardZero(tw);
    const qint64 textHeight = Text::cutTowardZero(th);
    // The horizontal offset is an integer halved with the fraction cut toward
    // zero, so a caption wider than the button leans one pixel to the right.
    if (hasIcon) {
        const qint32 x = static_cast<qint32>(qint64(gw) - textWidth - 2) / 2;
        return QPointF(x, double(qint64(height) - textHeight + 8));
    }
    const qint32 x = static_cast<qint32>(qint64(gw) - textWidth - 3) / 2;
    return QPointF(x, double(textHeight + height - 3) * 0.5);
}

void CustomcButtonX::update()
{
    try {
        // The picture covers the whole control and is shown as is.
        setTransparent(false);
        setDoubleBuffer(false);

        const int w = width();
        const int h = height();
        QImage picture = newPicture(w, h);
        picture.fill(Qt::white);

        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);

        QRgb fill;
        if (fillColour(&fill) && w > 2 && h > 2)
            p.fillRect(1, 1, w - 2, h - 2, QColor::fromRgb(fill));

        // The outermost ring of pixels, whatever the size.
        const QColor border = QColor::fromRgb(kBorder);
        p.fillRect(0, 0, w, 1, border);
        p.fillRect(0, h - 1, w, 1, border);
        p.fillRect(0, 0, 1, h, border);
        p.fillRect(w - 1, 0, 1, h, border);

        p.setPen(QColor::fromRgb(kCaption));
        QFont font = QApplication::font();
        font.setPixelSize(kCaptionPixelSize);
        // The render hint alone does not stop fontconfig from smoothing the
        // glyphs; the button's caption is drawn in plain pixels.
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);

        // The caption is placed by its size in the painter's default font,
        // not in the size it is drawn with; the layout of the buttons relies
        // on that offset.
        double tw = 0, th = 0;
        {
            QImage scratch = newPicture(1, 1);
            QPainter measure(&scratch);
            const QFontMetricsF metrics(measure.font(), &scratch);
            tw = metrics.horizontalAdvance(mCaption);
            th = metrics.boundingRect(QRectF(0, 0, kMeasureWidth, 1e6), Qt::TextWordWrap, mCaption).height();
        }

        const bool hasIcon = !buttonicon.isNull();
        p.drawText(captionPosition(w, h, tw, th, hasIcon), mCaption);

        if (hasIcon) {
            const double iconX = (w - buttonicon.width()) * 0.5;
            const double iconY = mCaption.isEmpty() ? (h - buttonicon.height()) * 0.5 : 6.0;
            p.drawImage(QPointF(iconX, iconY), buttonicon);
        }
        p.end();

        setBackdrop(picture);
    } catch (...) {
        // A button that cannot be drawn keeps the look it had.
    }
}

void CustomcButtonX::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("Caption"))
        mCaption = s.toText();
    else if (s.is("State"))
        State = s.toInteger();
    else if (s.is("Backcolor"))
        Backcolor = s.toInteger();
    else if (s.is("Untitled"))
        ;
    else
        CanvasControl::applySetting(window, s);
}

bool CustomcButtonX::fillColour(QRgb* colour) const
{
    QRgb fill;
    switch (State) {
    case 0:
        fill = Backcolor == 0 ? kBlack : Backcolor == 160 ? kRed : kNearBlack;
        break;
    case 1:
    case 2:
        fill = kHover;
        break;
    default:
        return false;
    }
    if (colour)
        *colour = fill;
    return true;
}

void CustomcButtonX::Event_Activate()
{
    update();
}

void CustomcButtonX::Event_MouseEnter()
{
    // A latched button keeps its look while the pointer passes over it.
    if (State == 0) {
        State = 1;
        update();
    }
}

void CustomcButtonX::Event_MouseExit()
{
    if (State <= 1) {
        State = 0;
        update();
    }
}

void CustomcButtonX::Event_DoubleClick(int x, int y) { swallowPointer(x, y); }
void CustomcButtonX::Event_MouseDrag(int x, int y) { swallowPointer(x, y); }
void CustomcButtonX::Event_MouseMove(int x, int y) { swallowPointer(x, y); }
