/*
 * Tests the custom button by drawing it and reading its backdrop picture. The checks cover the
 * fill chosen from State and Backcolor inside a one-pixel border, the caption's placement
 * arithmetic and when the caption shows, and what happens when a size cannot hold a picture. They
 * also cover the State changes on entering and leaving and the press and release handlers.
 * Comparing backdrop().cacheKey() before and after an action tells whether the button drew a new
 * picture.
 */
#include "ui/customcbuttonx.h"
#include "testmain.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>

class CustomcButtonXTest : public QObject {
    Q_OBJECT

private slots:
    void fillAndBorder_data();
    void fillAndBorder();
    void captionPosition_data();
    void captionPosition();
    void captionShowsOnlyAfterUpdate();
    void captionCentredByDefaultFontSize();
    void unsizablePictureKeepsBackdrop_data();
    void unsizablePictureKeepsBackdrop();
    void hover_data();
    void hover();
    void pressAndRelease_data();
    void pressAndRelease();
};

namespace {
// kWhite is what the inside shows when no fill is drawn, and the caption's ink; kBorder is the
// one-pixel ring.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBorder = 0xFF363636;

void sendEnter(QWidget* w)
{
    // Local, window and global positions are all (1, 1); sending the event straight to the widget
    // needs no real pointer.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}
}  // namespace

void CustomcButtonXTest::fillAndBorder_data()
{
    QTest::addColumn<qint64>("state");
    QTest::addColumn<qint64>("backcolor");
    QTest::addColumn<QRgb>("inside");

    // State 0 takes its fill from Backcolor: 0 is black, 160 red and any other value dark grey;
    // States 1 and 2 share one fill whatever Backcolor holds; State 3 and -1 draw no fill.
    QTest::newRow("normal, black") << qint64(0) << qint64(0) << QRgb(0xFF000000);
    QTest::newRow("normal, red") << qint64(0) << qint64(160) << QRgb(0xFFD70000);
    QTest::newRow("normal, other") << qint64(0) << qint64(5) << QRgb(0xFF101010);
    QTest::newRow("hover ignores backcolor") << qint64(1) << qint64(160) << QRgb(0xFF555599);
    QTest::newRow("latched") << qint64(2) << qint64(0) << QRgb(0xFF555599);
    QTest::newRow("state 3 leaves white") << qint64(3) << qint64(0) << kWhite;
    QTest::newRow("negative state leaves white") << qint64(-1) << qint64(0) << kWhite;
}

void CustomcButtonXTest::fillAndBorder()
{
    QFETCH(qint64, state);
    QFETCH(qint64, backcolor);
    QFETCH(QRgb, inside);

    CustomcButtonX button;
    button.resize(12, 9);
    button.State = state;
    button.Backcolor = backcolor;
    button.update();

    const QImage& b = button.backdrop();
    QCOMPARE(b.size(), QSize(12, 9));
    QVERIFY(!button.transparent());
    QVERIFY(!button.doubleBuffer());

    QRgb expectedFill = 0;
    // fillColour reports whether a fill is drawn and, when it is, writes that colour through the
    // pointer.
    QCOMPARE(button.fillColour(&expectedFill), inside != kWhite);
    if (inside != kWhite)
        QCOMPARE(expectedFill, inside);

    // The fill reaches from (1, 1) to (W-2, H-2); the ring around it is border.
    for (QPoint pt : {QPoint(1, 1), QPoint(2, 2), QPoint(10, 7)})
        QCOMPARE(b.pixel(pt), inside);
    // The four corners and the middle of each edge of the 12 by 9 picture.
    for (QPoint pt : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 8), QPoint(11, 8), QPoint(5, 0), QPoint(0, 4),
                      QPoint(11, 4), QPoint(5, 8)})
        QCOMPARE(b.pixel(pt), kBorder);
}

void CustomcButtonXTest::captionPosition_data()
{
    QTest::addColumn<int>("gw");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("tw");
    QTest::addColumn<double>("th");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QPointF>("expected");

    // Without an icon, x is (gw − tw − 3) / 2 cut toward zero and y is (th + h − 3) / 2, with tw
    // and th first cut to whole numbers: 69 and 40 give 26 / 2 = 13, 69 and 41 give 12, and th 16
    // with h 33 gives 23.
    QTest::newRow("even gap") << 69 << 33 << 40.0 << 16.0 << false << QPointF(13, 23.0);
    QTest::newRow("odd gap") << 69 << 33 << 41.0 << 16.0 << false << QPointF(12, 23.0);
    QTest::newRow("half-pixel baseline") << 69 << 33 << 40.0 << 15.0 << false << QPointF(13, 22.5);
    // 40.9 and 15.7 are cut to 40 and 15 first, so x matches the even gap and y the half-pixel
    // baseline.
    QTest::newRow("fractions cut") << 69 << 33 << 40.9 << 15.7 << false << QPointF(13, 22.5);
    // 33 − 40 − 3 is −10, giving −5; with 41 it is −11 / 2 = −5.5, cut toward zero to −5 as well.
    QTest::newRow("too wide, cut toward zero") << 33 << 33 << 40.0 << 16.0 << false << QPointF(-5, 23.0);
    QTest::newRow("too wide, odd") << 33 << 33 << 41.0 << 16.0 << false << QPointF(-5, 23.0);
    // An icon moves the caption: here y is 25 rather than 23.
    QTest::newRow("icon") << 69 << 33 << 40.0 << 16.0 << true << QPointF(13, 25);
    QTest::newRow("icon, too wide") << 33 << 40 << 40.0 << 15.0 << true << QPointF(-4, 33);
}

void CustomcButtonXTest::captionPosition()
{
    QFETCH(int, gw);
    QFETCH(int, h);
    QFETCH(double, tw);
    QFETCH(double, th);
    QFETCH(bool, icon);
    QFETCH(QPointF, expected);

    const QPointF at = CustomcButtonX::captionPosition(gw, h, tw, th, icon);
    QCOMPARE(at.x(), expected.x());
    QCOMPARE(at.y(), expected.y());
}

void CustomcButtonXTest::captionShowsOnlyAfterUpdate()
{
    CustomcButtonX button;
    button.resize(69, 33);
    button.update();
    const qint64 blank = button.backdrop().cacheKey();
    // A fresh button shows only the border and a black fill.
    QCOMPARE(colours(button.backdrop()), (QSet<QRgb>{kBorder, 0xFF000000}));

    button.setCaption(QStringLiteral("IMPORT"));
    QCOMPARE(button.Caption(), QStringLiteral("IMPORT"));
    // Setting the caption alone draws nothing: the picture is the same one.
    QCOMPARE(button.backdrop().cacheKey(), blank);

    // The caption is drawn in plain white pixels, without smoothed edges.
    button.update();
    QCOMPARE(colours(button.backdrop()), (QSet<QRgb>{kBorder, 0xFF000000, kWhite}));
}

void CustomcButtonXTest::captionCentredByDefaultFontSize()
{
    // The caption is drawn at 13 pixels but placed by its size in the default
    // font. With a default font three times that size the two placements lie
    // far apart: the caption sits well left of centre and low in the button.
    const QFont before = QApplication::font();
    QFont big = before;
    big.setPixelSize(40);
    QApplication::setFont(big);
    const QString caption = QStringLiteral("IMPORT");
    // A default-built QFont takes the application font just set, so tw and th are measured at 40
    // pixels.
    const QFontMetricsF metrics{QFont()};
    const int tw = int(metrics.horizontalAdvance(caption));
    const int th = int(metrics.boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, caption).height());

    CustomcButtonX button;
    button.resize(173, 66);
    button.setCaption(caption);
    button.update();
    // The font goes back at once; the backdrop already holds the drawing.
    QApplication::setFont(before);

    QRect ink;
    const QImage& b = button.backdrop();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == kWhite)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    const int left = (173 - tw - 3) / 2;
    const double baseline = (th + 66 - 3) * 0.5;
    // Three pixels of slack for the glyphs' side bearing; the ink's bottom may be off the baseline
    // by 1.5.
    QVERIFY2(ink.left() >= left && ink.left() <= left + 3,
             qPrintable(QStringLiteral("ink from x %1, placed at %2").arg(ink.left()).arg(left)));
    QVERIFY2(qAbs(ink.bottom() + 1 - baseline) <= 1.5,
             qPrintable(QStringLiteral("ink down to y %1, baseline %2").arg(ink.bottom()).arg(baseline)));
}

void CustomcButtonXTest::unsizablePictureKeepsBackdrop_data()
{
    QTest::addColumn<bool>("drawnBefore");
    QTest::addColumn<QSize>("size");

    // Zero width or height, or a width of 32768, cannot hold a picture; the first row has never
    // drawn one.
    QTest::newRow("no width, no backdrop yet") << false << QSize(0, 20);
    QTest::newRow("no width") << true << QSize(0, 20);
    QTest::newRow("no height") << true << QSize(20, 0);
    QTest::newRow("too wide") << true << QSize(32768, 1);
}

void CustomcButtonXTest::unsizablePictureKeepsBackdrop()
{
    QFETCH(bool, drawnBefore);
    QFETCH(QSize, size);

    CustomcButtonX button;
    button.setTransparent(true);
    button.setDoubleBuffer(true);
    if (drawnBefore) {
        button.resize(20, 20);
        button.update();
        // Set again after the first drawing, so the checks below show that the update at the
        // unusable size leaves them off.
        button.setTransparent(true);
        button.setDoubleBuffer(true);
    }
    const qint64 before = button.backdrop().cacheKey();

    button.resize(size);
    QCOMPARE(button.size(), size);
    button.update();

    // The update at an unusable size keeps the earlier picture, or none if nothing was drawn yet.
    QCOMPARE(button.backdrop().cacheKey(), before);
    QCOMPARE(button.backdrop().isNull(), !drawnBefore);
    QVERIFY(!button.transparent());
    QVERIFY(!button.doubleBuffer());
}

void CustomcButtonXTest::hover_data()
{
    QTest::addColumn<bool>("enter");
    QTest::addColumn<qint64>("state");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("redrawn");

    // Entering turns State 0 into 1 and redraws; leaving turns 1, 0 and -1 into 0 and redraws;
    // States 2 and 3, and entering from any State but 0, leave State and picture alone.
    QTest::newRow("enter normal") << true << qint64(0) << qint64(1) << true;
    QTest::newRow("enter hover") << true << qint64(1) << qint64(1) << false;
    QTest::newRow("enter latched") << true << qint64(2) << qint64(2) << false;
    QTest::newRow("enter 3") << true << qint64(3) << qint64(3) << false;
    QTest::newRow("enter -1") << true << qint64(-1) << qint64(-1) << false;
    QTest::newRow("exit normal") << false << qint64(0) << qint64(0) << true;
    QTest::newRow("exit hover") << false << qint64(1) << qint64(0) << true;
    QTest::newRow("exit latched") << false << qint64(2) << qint64(2) << false;
    QTest::newRow("exit 3") << false << qint64(3) << qint64(3) << false;
    QTest::newRow("exit -1") << false << qint64(-1) << qint64(0) << true;
}

void CustomcButtonXTest::hover()
{
    QFETCH(bool, enter);
    QFETCH(qint64, state);
    QFETCH(qint64, after);
    QFETCH(bool, redrawn);

    CustomcButtonX button;
    button.resize(30, 20);
    button.State = state;
    button.update();
    const qint64 before = button.backdrop().cacheKey();

    if (enter)
        sendEnter(&button);
    else
        sendLeave(&button);

    QCOMPARE(button.State, after);
    QCOMPARE(button.backdrop().cacheKey() != before, redrawn);
    // Every redrawn case ends in State 0 or 1, which both have a fill; the inside pixel must show
    // it.
    if (redrawn) {
        QRgb fill = 0;
        QVERIFY(button.fillColour(&fill));
        QCOMPARE(button.backdrop().pixel(5, 5), fill);
    }
}

void CustomcButtonXTest::pressAndRelease_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("taken") << true;
    QTest::newRow("declined") << false;
}

void CustomcButtonXTest::pressAndRelease()
{
    QFETCH(bool, taken);

    CustomcButtonX button;
    button.resize(69, 33);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    int downs = 0;
    QList<QPoint> ups;
    // The MouseDown handler's return value decides whether the button takes the press; the MouseUp
    // handler records where each release lands.
    button.bind(EventKind::MouseDown, std::function<bool(Control*, int, int)>([&](Control*, int, int) {
                    ++downs;
                    return taken;
                }));
    button.bind(EventKind::MouseUp, std::function<void(Control*, int, int)>([&](Control*, int x, int y) {
                    ups.append(QPoint(x, y));
                }));

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(11, 13));

    QCOMPARE(downs, 1);
    // A taken press passes on the release position (11, 13) in button coordinates; after a
    // declined one no release reaches the handler.
    if (taken)
        QCOMPARE(ups, QList<QPoint>{QPoint(11, 13)});
    else
        QVERIFY(ups.isEmpty());
}

SILHODA_TEST_MAIN(CustomcButtonXTest)
#include "tst_customcbuttonx.moc"
