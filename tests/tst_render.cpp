// The preview: reading point lists, drawing the slices, the fit into the
// canvas, the size line, and the redraw of the main window with its failures.
#include "fakeplatform.h"
#include "listrows.h"
#include "testmain.h"

#include "platform/errors.h"
#include "platform/picture.h"
#include "render/outlinedrawing.h"
#include "render/pointlist.h"
#include "render/preview.h"
#include "ui/controls.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <QMenuBar>
#include <QPainter>
#include <limits>

// These tests drive the slice preview from both ends. Some call the drawing functions directly:
// point-list parsing into a polygon and two sets of extents, the cleared outline picture, slice
// and label drawing, the fit into the canvas and the size line. The rest run the main window's
// redraw on a fake platform whose log lines are checked. The helpers below recompute expected
// pictures independently, so the compared result must match pixel for pixel. In the window tests,
// `intWidth`/`intHeight` are set before `cmdDrawSlices`, and the fake's log is cleared so that
// only the redraw's own lines count.
Q_DECLARE_METATYPE(QPolygonF)

namespace {
// Expected values where coordinates or extents saturate instead of overflowing `qint64`.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
// The mark a row must carry in its third cell to be drawn. A row with points but an empty mark is
// skipped, as the tests below show.
const QString kMark = QString(QChar(0xF0FC));
// The colours the user sees, written out here rather than taken from the
// program, so that a changed colour cannot pass unnoticed.
constexpr QRgb kGround = 0xFF0F190F;
// Fills the inside of a selected slice drawn as an outline only.
constexpr QRgb kHighlight = 0xFF373763;
// Colour of the size line when the drawing runs past the composition.
constexpr QRgb kWarning = 0xFFFE1919;
// Colour of outlines, labels, filled slices and a size line that fits.
constexpr QRgb kSlice = 0xFFFEFEFE;

// Returns the full ARGB value, so transparent pixels compare equal to 0.
QRgb px(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect drawnBounds(const QImage& image, const QRect& area)
{
    // Starts null, and uniting a null rectangle with a pixel yields just that pixel. When nothing
    // is drawn the result stays null and equals `QRect()`.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Builds a fresh picture for `width` x `height` and draws the rows on it. The extents are handed
// back only when asked for. The returned image shares data with the local `kept`, which is the
// buffer `clearedOutlinePicture` fills.
QImage outlineFor(qint64 width, qint64 height, const QVector<SliceRow>& rows, const OutlineStyle& style,
                  OutlineExtents* extents = nullptr)
{
    QImage kept;
    QImage& picture = clearedOutlinePicture(kept, width, height);
    const OutlineExtents e = drawSlices(picture, rows, style, true);
    if (extents)
        *extents = e;
    return picture;
}

// The preview as the plain recipe makes it: ground the outline picture, fit
// the grounded picture, centre it on black, write the size line.
QImage referencePreview(const QImage& outline, int canvasWidth, int canvasHeight, const SizeLine& line)
{
    // Grounding happens here at the outline's full size, before any scaling.
    // `previewMatchesGroundingBeforeTheFit` checks that `composePreview`, which receives an
    // already fitted picture, gives the identical image.
    QImage ground = newPicture(outline.width(), outline.height());
    {
        QPainter p(&ground);
        p.fillRect(ground.rect(), QColor::fromRgb(kGround));
        p.drawImage(0, 0, outline);
    }
    const QImage fitted = fitPicture(ground, canvasWidth, canvasHeight);
    QImage preview = newPicture(canvasWidth, canvasHeight);
    preview.fill(Qt::black);
    QPainter p(&preview);
    p.drawImage(centredPosition(fitted.size(), canvasWidth, canvasHeight), fitted);
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor::fromRgb(line.colour));
    // The baseline sits one pixel above the canvas bottom, so descenders may be cut off.
    p.drawText(QPointF(1, canvasHeight - 1), line.text);
    return preview;
}
}  // namespace

// The main window on a fake platform, with rows put straight into its list.
struct Window {
    // Declared before `w`, so the fake platform exists before `instance()` builds the window. It
    // also outlives the `destroyInstance` call in the destructor body.
    FakePlatform fake;
    SilhodaTool* w = SilhodaTool::instance();

    // Drops whatever the window logged while starting, so each test sees only its own lines.
    Window() { fake.logLines.clear(); }
    // Each test gets a fresh singleton; without this, rows and sizes would carry over into the
    // next test.
    ~Window() { SilhodaTool::destroyInstance(); }

    // Returns the new row's index, which a test can use to change its cells later.
    int addSlice(const QString& name, const QString& points, bool selected = false, const QString& mark = kMark)
    {
        return addListRow(w->XMLList(), name, points, mark, selected);
    }

    QImage backdrop() const { return w->canvasPreview()->backdrop(); }
};

class TestRender : public QObject {
    Q_OBJECT

private slots:
    void readPointList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPolygonF>("polygon");
        // Slice extents start at the composition width, the composition height and 0. That is why
        // a list with no vertex reads 1920, 1080, 0.
        QTest::addColumn<QList<qint64>>("slice");    // smallest x, smallest y, largest y
        // Outline extents start at 0 and are only ever raised. Both extents truncate toward zero,
        // while the polygon keeps fractions and adds 1 to each coordinate.
        QTest::addColumn<QList<qint64>>("outline");  // largest x, largest y
        // Composition 1920 x 1080 throughout.
        QTest::newRow("three vertices") << "10:20/30:40/50:60/" << QPolygonF{{11, 21}, {31, 41}, {51, 61}}
                                        << QList<qint64>{10, 20, 60} << QList<qint64>{50, 60};
        // Four slashes make four slots. The two readable pieces fill the first two, and the unused
        // slots stay at (0, 0).
        QTest::newRow("passed-over pieces at the end")
            << "10:20/abc/30:40/1:2:3/" << QPolygonF{{11, 21}, {31, 41}, {0, 0}, {0, 0}}
            << QList<qint64>{10, 20, 40} << QList<qint64>{30, 40};
        // 7.9 and -3.5 become the vertex (8.9, -2.5) but the extents 7 and -3. Largest y stays at
        // its start of 0 because -3 is smaller.
        QTest::newRow("fractions cut toward zero") << "7.9:-3.5/" << QPolygonF{{8.9, -2.5}}
                                                   << QList<qint64>{7, -3, 0} << QList<qint64>{7, 0};
        QTest::newRow("no vertex") << "abc/" << QPolygonF{{0, 0}} << QList<qint64>{1920, 1080, 0}
                                   << QList<qint64>{0, 0};
        QTest::newRow("only a slash") << "/" << QPolygonF{{0, 0}} << QList<qint64>{1920, 1080, 0}
                                      << QList<qint64>{0, 0};
        QTest::newRow("no final slash, room made by a bad piece")
            << "1:2/abc/3:4" << QPolygonF{{2, 3}, {4, 5}} << QList<qint64>{1, 2, 4} << QList<qint64>{3, 4};
        QTest::newRow("trailing text") << "12px:40/" << QPolygonF{{13, 41}} << QList<qint64>{12, 40, 40}
                                       << QList<qint64>{12, 40};
        // Smallest x only moves below its start of 1920, so 2000 and 2100 leave it there. The
        // outline's largest x still becomes 2100.
        QTest::newRow("beyond the composition keeps its start")
            << "2000:5/2100:7/" << QPolygonF{{2001, 6}, {2101, 8}} << QList<qint64>{1920, 5, 7}
            << QList<qint64>{2100, 7};
        QTest::newRow("empty parts read as 0") << "::/:/" << QPolygonF{{1, 1}, {0, 0}}
                                               << QList<qint64>{0, 0, 0} << QList<qint64>{0, 0};
        // At this magnitude the added 1 vanishes in the doubles. The extents clamp to the `qint64`
        // limits: smallest x and y to the minimum, largest y and x to the maximum.
        QTest::newRow("extremes saturate") << "1e308:-1e308/-1e300:1e300/"
                                           << QPolygonF{{1e308, -1e308}, {-1e300, 1e300}}
                                           << QList<qint64>{kMin, kMin, kMax} << QList<qint64>{kMax, kMax};
    }

    void readPointList()
    {
        QFETCH(QString, text);
        QFETCH(QPolygonF, polygon);
        QFETCH(QList<qint64>, slice);
        QFETCH(QList<qint64>, outline);
        SliceExtents s;
        OutlineExtents o;
        QCOMPARE(::readPointList(text, 1920, 1080, s, o), polygon);
        QCOMPARE((QList<qint64>{s.smallestX, s.smallestY, s.largestY}), slice);
        QCOMPARE((QList<qint64>{o.largestX, o.largestY}), outline);
    }

    void readPointListRaisesTheOutlineExtentsOnly()
    {
        SliceExtents s;
        // Starts at 500 and 70. The list's x of 600 raises the first value, but its y values 20
        // and 30 stay below 70, so the second is kept.
        OutlineExtents o{500, 70};
        ::readPointList(QStringLiteral("10:20/600:30/"), 1920, 1080, s, o);
        QCOMPARE(o.largestX, qint64(600));
        QCOMPARE(o.largestY, qint64(70));
    }

    void readPointListWithoutRoomForItsLastVertex()
    {
        SliceExtents s;
        OutlineExtents o;
        // "5:6" has no slash and so no slot. "1:1/2:2/3:3" has two slots for three readable
        // vertices. Both throw instead of writing past the slots.
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError, ::readPointList(QStringLiteral("5:6"), 1920, 1080, s, o));
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError,
                                 ::readPointList(QStringLiteral("1:1/2:2/3:3"), 1920, 1080, s, o));
    }

    void outlinePictureSizeAndRange()
    {
        QImage kept;
        // The picture is one pixel larger than the composition on each side. Inputs 0..32766 give
        // sides 1..32767.
        QCOMPARE(clearedOutlinePicture(kept, 0, 0).size(), QSize(1, 1));
        QCOMPARE(clearedOutlinePicture(kept, 32766, 2).size(), QSize(32767, 3));
        for (const auto& size : {QSize(-1, 10), QSize(32767, 10), QSize(10, -1), QSize(10, 32767)}) {
            try {
                clearedOutlinePicture(kept, size.width(), size.height());
                QFAIL("made a picture of a size out of range");
            } catch (const OutOfRangeError& e) {
                QCOMPARE(e.message(), QStringLiteral("Width/Height needs to be in the range 1-32767"));
            }
        }
        // Input this large must not wrap around to a small valid size.
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError, clearedOutlinePicture(kept, kMax, kMax));
    }

    void keptPictureIsClearedForReuse()
    {
        QImage kept;
        // Painted white so the second call has something to clear.
        QImage& first = clearedOutlinePicture(kept, 9, 9);
        first.fill(Qt::white);
        const uchar* memory = kept.constBits();
        QImage& again = clearedOutlinePicture(kept, 9, 9);
        // Same size, same buffer: the picture is cleared in place rather than allocated again.
        QCOMPARE(again.constBits(), memory);
        QCOMPARE(drawnBounds(again, again.rect()), QRect());
    }

    void rowsWithoutPointsOrMarkAreNeitherDrawnNorMeasured()
    {
        // Starts at -1 to show that drawing resets the extents to 0 before measuring.
        OutlineExtents extents{-1, -1};
        // The three rows lack both parts, the mark, and the points respectively. None may leave a
        // pixel or touch the extents.
        const QImage picture = outlineFor(
            300, 300,
            {{QStringLiteral("SCREEN"), QString(), QString(), true},
             {QStringLiteral("Off"), QStringLiteral("10:10/250:10/250:250/10:250/"), QString(), true},
             {QStringLiteral("Mark only"), QString(), kMark, true}},
            OutlineStyle{300, 300, 10, 0}, &extents);
        QCOMPARE(drawnBounds(picture, picture.rect()), QRect());
        QCOMPARE(extents.largestX, qint64(0));
        QCOMPARE(extents.largestY, qint64(0));
    }

    void slicePixels_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qint64>("fill");
        QTest::addColumn<QRgb>("inside");
        // Only the selected, outline-only case gets the highlight inside.
        QTest::newRow("outlined") << false << qint64(0) << QRgb(0);
        QTest::newRow("outlined, selected: dark inside") << true << qint64(0) << kHighlight;
        QTest::newRow("filled, selected: no highlight") << true << qint64(1) << kSlice;
        // Only a fill value of 1 fills; 2 draws like 0.
        QTest::newRow("fill 2 outlines") << false << qint64(2) << QRgb(0);
    }

    void slicePixels()
    {
        QFETCH(bool, selected);
        QFETCH(qint64, fill);
        QFETCH(QRgb, inside);
        // Vertices at 100..200 are drawn at 101..201; a 10 pixel pen spans 5 each side.
        const QImage picture =
            outlineFor(300, 300, {{QStringLiteral("S"), QStringLiteral("100:100/200:100/200:200/100:200/"), kMark, selected}},
                       OutlineStyle{300, 300, 10, fill});
        // The centre of the square shows the inside colour for each case.
        QCOMPARE(px(picture, 150, 150), inside);
        // 103 lies within the pen around x = 101, and 93 lies outside it, so it is transparent.
        QCOMPARE(px(picture, 103, 150), kSlice);
        QCOMPARE(px(picture, 93, 150), QRgb(0));
        QCOMPARE(px(picture, 30, 30), QRgb(0));
        // These two points, just inside each edge of the pen, are checked only when the slice is
        // not filled.
        if (fill != 1) {
            // 97 is near the outer edge of the pen span 96..106, and 108 is just past its inner
            // edge, inside the square.
            QCOMPARE(px(picture, 97, 150), kSlice);
            QCOMPARE(px(picture, 108, 150), inside);
        }
    }

    void labelSitsAtTheSmallestXAndLargestY()
    {
        // One vertex at (100, 200): the label's baseline starts at (110, 190).
        const QImage picture = outlineFor(
            400, 300, {{QStringLiteral("HE"), QStringLiteral("100:200/"), kMark, true}}, OutlineStyle{400, 300, 1, 0});
        // Starting at x = 105 keeps the one-pixel outline around x = 101 out of the measured area.
        const QRect label = drawnBounds(picture, QRect(105, 0, 295, 300));
        // The baseline starts at smallest x + 10 and largest y - 10. Here both come from the
        // single vertex, giving 110 and 190.
        QVERIFY2(label.left() >= 110 && label.left() <= 114, qPrintable(QString::number(label.left())));
        // "(" and "/" reach a little below the baseline; the capitals rise about 21 pixels above it.
        QVERIFY2(label.bottom() >= 190 && label.bottom() <= 198, qPrintable(QString::number(label.bottom())));
        QVERIFY2(label.top() >= 160 && label.top() <= 172, qPrintable(QString::number(label.top())));
        // "HE(100/200" is wider than the unselected label would be: nothing.
        QVERIFY(label.width() > 100);
        const QImage plain = outlineFor(
            400, 300, {{QStringLiteral("HE"), QStringLiteral("100:200/"), kMark, false}}, OutlineStyle{400, 300, 1, 0});
        // An unselected row draws no label at all.
        QCOMPARE(drawnBounds(plain, QRect(105, 0, 295, 300)), QRect());
    }

    void labelMatchesItsReferenceDrawing()
    {
        // A slice from (100, 50) down to (100, 200): its outline stays left of
        // x = 105, and smallest y (50) differs from largest y (200), so the
        // label "HE(100/50", without a closing parenthesis, has its baseline
        // starting at (110, 190).
        const QImage picture =
            outlineFor(400, 300, {{QStringLiteral("HE"), QStringLiteral("100:50/100:200/"), kMark, true}},
                       OutlineStyle{400, 300, 1, 0});
        // One pixel larger than the 400 x 300 composition, like the outline picture. The 30-pixel
        // Helvetica text in slice colour must match the label exactly.
        QImage reference = newPicture(401, 301);
        {
            QPainter p(&reference);
            QFont font(QStringLiteral("Helvetica"));
            font.setPixelSize(30);
            p.setFont(font);
            p.setPen(QColor::fromRgb(kSlice));
            p.drawText(QPointF(110, 190), QStringLiteral("HE(100/50"));
        }
        const QRect area(105, 0, 296, 301);
        // Guards against a comparison that passes only because both areas are empty.
        QVERIFY(!drawnBounds(reference, area).isEmpty());
        QCOMPARE(picture.copy(area), reference.copy(area));
    }

    void extremeInputDrawsWithoutFailing()
    {
        // Huge coordinates, labels far outside the picture, absurd pens.
        const QVector<SliceRow> rows{
            {QStringLiteral("Far"), QStringLiteral("1e308:1e308/-1e308:5/5:-1e999/"), kMark, true},
            {QStringLiteral("Huge"), QStringLiteral("0:0/9e18:0/9e18:9e18/"), kMark, true},
            {QStringLiteral("Bad"), QStringLiteral("nan:inf/::::/x/"), kMark, true},
        };
        // A million-pixel pen, the largest `qint64`, a negative width and zero, each drawn with
        // and without fill.
        for (qint64 lineWidth : {qint64(1000000), kMax, qint64(-5), qint64(0)}) {
            for (qint64 fill : {0, 1}) {
                OutlineExtents extents;
                outlineFor(200, 100, rows, OutlineStyle{200, 100, lineWidth, fill}, &extents);
                // The 1e308 vertex saturates largest x for every pen and fill.
                QCOMPARE(extents.largestX, kMax);
            }
        }
    }

    void fit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QPoint>("at");
        // Canvas 684 x 485; pictures are the composition plus one pixel.
        QTest::newRow("1920x1080 reduced") << QSize(1921, 1081) << QSize(684, 384) << QPoint(0, 50);
        // Height limits here: 1025 * 485 / 769 = 646.4 gives 646. The height derived back from 646
        // is 484, and (684 - 646) / 2 = 19.
        QTest::newRow("1024x768, a pixel short") << QSize(1025, 769) << QSize(646, 484) << QPoint(19, 0);
        // A 1 x 1 picture grows to the full canvas height. Then (684 - 485) / 2 = 99.5 gives x =
        // 99.
        QTest::newRow("0x0 enlarged") << QSize(1, 1) << QSize(485, 485) << QPoint(99, 0);
        // 51 * 684 / 101 = 345.4 gives 345, and (485 - 345) / 2 = 70.
        QTest::newRow("small, enlarged") << QSize(101, 51) << QSize(684, 345) << QPoint(0, 70);
    }

    void fit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, fitted);
        QFETCH(QPoint, at);
        QCOMPARE(fittedSize(picture, 684, 485), fitted);
        QCOMPARE(centredPosition(fitted, 684, 485), at);
        QImage source = newPicture(picture.width(), picture.height());
        QCOMPARE(fitPicture(source, 684, 485).size(), fitted);
    }

    void fitOutOfRange()
    {
        // A side that cuts down to 0, or a space with no room at all.
        for (const auto& [picture, space] : {std::pair{QSize(1921, 1), QSize(684, 485)},
                                             std::pair{QSize(100, 100), QSize(0, 485)},
                                             std::pair{QSize(1, 1), QSize(40000, 40000)}}) {
            try {
                fittedSize(picture, space.width(), space.height());
                QFAIL("fitted to a side out of range");
            } catch (const OutOfRangeError& e) {
                QCOMPARE(e.message(), QStringLiteral("Width/Height needs to be in the range 1-32767"));
            }
        }
        // A null picture is passed through as null instead of throwing.
        QVERIFY(fitPicture(QImage(), 684, 485).isNull());
    }

    void sizeLine_data()
    {
        QTest::addColumn<qint64>("largestX");
        QTest::addColumn<qint64>("largestY");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QRgb>("colour");
        // Composition 1920 x 1080: two pixels past the edge are allowed.
        QTest::newRow("none drawn") << qint64(0) << qint64(0) << "" << kSlice;
        // Up to two pixels past each side still count as fitting.
        QTest::newRow("x at width + 2") << qint64(1922) << qint64(1082) << "" << kSlice;
        QTest::newRow("x at width + 3") << qint64(1923) << qint64(0) << " - WARNING: COMP WIDTH SIZE TOO SMALL"
                                        << kWarning;
        QTest::newRow("y at height + 3") << qint64(0) << qint64(1083) << " - WARNING: COMP HEIGHT SIZE TOO SMALL"
                                         << kWarning;
        QTest::newRow("both") << qint64(1923) << qint64(1083) << " - WARNING: COMP SIZE TOO SMALL" << kWarning;
        // Saturated extents still compare as too wide and too high.
        QTest::newRow("saturated") << kMax << kMax << " - WARNING: COMP SIZE TOO SMALL" << kWarning;
    }

    void sizeLine()
    {
        QFETCH(qint64, largestX);
        QFETCH(qint64, largestY);
        QFETCH(QString, suffix);
        QFETCH(QRgb, colour);
        const SizeLine line = ::sizeLine(1920, 1080, OutlineExtents{largestX, largestY});
        QCOMPARE(line.text, QStringLiteral("COMPOSITION SIZE: 1920x1080") + suffix);
        QCOMPARE(line.colour, colour);
    }

    void previewMatchesGroundingBeforeTheFit_data()
    {
        QTest::addColumn<QSize>("composition");
        QTest::newRow("reduced") << QSize(1920, 1080);
        QTest::newRow("enlarged") << QSize(160, 90);
        // A 0 x 0 composition still yields a 1 x 1 outline picture to ground and fit.
        QTest::newRow("0x0") << QSize(0, 0);
    }

    void previewMatchesGroundingBeforeTheFit()
    {
        QFETCH(QSize, composition);
        const OutlineStyle style{composition.width(), composition.height(), 3, 0};
        OutlineExtents extents;
        const QImage outline = outlineFor(
            composition.width(), composition.height(),
            {{QStringLiteral("A"), QStringLiteral("10:10/120:10/120:70/10:70/"), kMark, true},
             {QStringLiteral("B"), QStringLiteral("40:30/1900:500/300:1070/"), kMark, false}},
            style, &extents);
        const SizeLine line = ::sizeLine(style.compWidth, style.compHeight, extents);
        const QImage fast = composePreview(fitPicture(outline, 684, 485), 684, 485, line);
        QCOMPARE(fast, referencePreview(outline, 684, 485, line));
    }

    // ---- The redraw as the window runs it ----

    void redrawShowsTheFittedComposition()
    {
        Window win;
        win.w->intWidth = 1920;
        win.w->intHeight = 1080;
        win.addSlice(QStringLiteral("Left"), QStringLiteral("100:100/500:100/500:400/100:400/"));
        win.w->cmdDrawSlices();
        QVERIFY(win.fake.logLines.isEmpty());
        const QImage preview = win.backdrop();
        QCOMPARE(preview.size(), QSize(684, 485));
        // Black bars above and below the 684 x 384 picture placed at (0, 50).
        QCOMPARE(px(preview, 300, 49), QRgb(0xFF000000));
        QCOMPARE(px(preview, 300, 50), kGround);
        QCOMPARE(px(preview, 300, 433), kGround);
        QCOMPARE(px(preview, 300, 434), QRgb(0xFF000000));
        // The slice's outline, fitted: x = 101 * 684 / 1921 = 35.
        QCOMPARE(px(preview, 36, 50 + 60), kSlice);
        // The size line, near-white, ending at the baseline y = 484.
        bool sawText = false;
        // The text's descent is cut off at the canvas bottom, so only rows 470..484 are scanned
        // for it.
        for (int y = 470; y <= 484; ++y)
            for (int x = 1; x < 200; ++x)
                sawText = sawText || px(preview, x, y) == kSlice;
        QVERIFY(sawText);
    }

    void failuresKeepThePreviewAndLogOneLine_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Width/Height needs to be in the range 1-32767");
        const QString slice = QStringLiteral("1:1/2:2/");
        QTest::newRow("width -1") << qint64(-1) << qint64(1080) << slice << range;
        QTest::newRow("width 32767") << qint64(32767) << qint64(1080) << slice << range;
        QTest::newRow("height 32767") << qint64(1920) << qint64(32767) << slice << range;
        QTest::newRow("enormous") << kMax << kMin << slice << range;
        // A height of 0 makes a 1921 x 1 picture, whose fitted height cuts to 0.
        QTest::newRow("fitted height 0") << qint64(1920) << qint64(0) << slice << range;
        // "5:6" has no slot for its vertex, and the window logs this as "Out of bounds".
        QTest::newRow("no room for a vertex") << qint64(1920) << qint64(1080) << QStringLiteral("5:6")
                                              << QStringLiteral("Out of bounds");
    }

    void failuresKeepThePreviewAndLogOneLine()
    {
        Window win;
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QString, points);
        QFETCH(QString, message);
        win.w->intWidth = 640;
        win.w->intHeight = 480;
        // Enabled only after the good preview is made.
        const int row = win.addSlice(QStringLiteral("S"), points, true, QString());
        win.w->cmdDrawSlices();
        const QImage before = win.backdrop();
        QVERIFY(!before.isNull());
        // Column 2 is the mark cell; setting it makes the row count in the failing redraw.
        win.w->XMLList()->setCell(row, 2, kMark);
        win.fake.logLines.clear();
        win.w->intWidth = width;
        win.w->intHeight = height;
        win.w->cmdDrawSlices();
        QCOMPARE(win.fake.logLines.size(), 1);
        // The routine name, the message, a carriage return, then the reason, all in one line.
        QVERIFY2(win.fake.logLines.at(0).startsWith(QStringLiteral("Routine: SilhodaTool.cmdDrawSlices Error: ")
                                                 + message + QChar(13) + QStringLiteral("Reason: ")),
                 qPrintable(win.fake.logLines.at(0)));
        // An unchanged cache key means the failed redraw never replaced the earlier image.
        QCOMPARE(win.backdrop().cacheKey(), before.cacheKey());
    }

    void extremeStateRedrawsWithoutFailing()
    {
        Window win;
        win.w->intWidth = 320;
        win.w->intHeight = 200;
        win.w->intLineWidth = 1000000;
        // The NaN coordinate and the million-pixel pen are drawn once outlined, then once filled,
        // after `intEnableFill` is set.
        win.addSlice(QStringLiteral("Far"), QStringLiteral("1e308:1e308/-1e308:nan/9e18:5/"), true);
        win.w->cmdDrawSlices();
        win.w->intEnableFill = 1;
        win.w->cmdDrawSlices();
        QVERIFY(win.fake.logLines.isEmpty());
        QCOMPARE(win.backdrop().size(), QSize(684, 485));
    }

    void resizingRedrawsForTheNewCanvas()
    {
        Window win;
        win.w->intWidth = 1920;
        win.w->intHeight = 1080;
        win.w->resize(1000, 820 + win.w->menuBar()->sizeHint().height());
        // Lets the resize events reach the canvas, which then redraws at its new size.
        QCoreApplication::processEvents();
        const QSize canvas = win.w->canvasPreview()->size();
        // The canvas follows the window: it stays 216 pixels narrower, and 235 plus the menu bar
        // height shorter.
        QCOMPARE(canvas, QSize(784, 585));
        QCOMPARE(win.backdrop().size(), canvas);
        // 784 x 441 centred: 72 pixels above.
        QCOMPARE(px(win.backdrop(), 400, 71), QRgb(0xFF000000));
        QCOMPARE(px(win.backdrop(), 400, 72), kGround);
    }
};

SILHODA_TEST_MAIN(TestRender)

#include "tst_render.moc"
