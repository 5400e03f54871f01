// The main window as a user meets it: every control where its row puts it,
// after creation and after resizing, found by name, bound to its handlers.
#include "fakeplatform.h"
#include "testmain.h"

#include "app/mainmenubar.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <QAction>
#include <QMenuBar>

namespace {
// Gives a control's rectangle relative to w->content() rather than the top-level window, so the
// menu bar's height never enters the expected values; mapTo walks through every parent in between,
// so nested controls also come out in content coordinates.
QRect windowRect(SilhodaTool* w, Control* c)
{
    QWidget* widget = c->widget();
    return QRect(widget->mapTo(w->content(), QPoint(0, 0)), widget->size());
}

// kNoIndex selects the lookup for a single control; any other index picks that member of the named
// control array, as rectDecor with 8.
Control* lookUp(SilhodaTool* w, const QString& name, qint64 index)
{
    return index == kNoIndex ? w->ControlByName(name) : w->ControlByNameIndex(name, index);
}

// The height asked for is the content's alone, so the menu bar's hinted height is added to the
// window's; if the hint were 24, a 900x720 content needs resize(900, 744). processEvents lets the
// resize reach the content and its anchored children before anything is measured.
void resizeContent(SilhodaTool* w, int width, int height)
{
    w->resize(width, height + w->menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
}

// Reads the visible text of the three control kinds that carry one; any other control, such as a
// rectDecor rectangle, gives an empty string, which is what the rows for those controls expect.
QString captionOf(Control* c)
{
    if (auto* label = dynamic_cast<LabelControl*>(c))
        return label->text();
    if (auto* field = dynamic_cast<TextFieldControl*>(c))
        return field->text();
    if (auto* button = dynamic_cast<CustomcButtonX*>(c))
        return button->Caption();
    return QString();
}
}  // namespace

// Each private slot is a QtTest case, and init and cleanup run around every case and every data
// row, so each one starts from a newly built window.
class TestSilhodaTool : public QObject {
    Q_OBJECT

    FakePlatform* fake = nullptr;
    SilhodaTool* w = nullptr;

private slots:
    // The fake is made before instance() builds the window, and the cases read or set it through
    // logLines, screenHeight and quits.
    void init()
    {
        fake = new FakePlatform();
        w = SilhodaTool::instance();
    }

    // Runs in the reverse order of init: the window goes first, then the fake, so the next init's
    // instance() call builds a new window.
    void cleanup()
    {
        SilhodaTool::destroyInstance();
        delete fake;
    }

    // These are the design values the other cases build on: anchorsOnResize and
    // neverSmallerThanMinimum start from the 900x720 content and its 760x568 floor, and
    // intEnableFill 0 is the setting that leaves DISABLE latched in bindingsAndOpenLook.
    void windowSettings()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Silhoda for Mirevant V1.01"));
        QCOMPARE(w->content()->size(), QSize(900, 720));
        QCOMPARE(w->content()->minimumSize(), QSize(760, 568));
        QCOMPARE(w->content()->palette().color(QPalette::Window), QColor(0x19, 0x19, 0x19));
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->strKumbraVer, QStringLiteral("Kumbra 6"));
        QCOMPARE(w->intLineWidth, qint64(10));
        QCOMPARE(w->intEnableFill, qint64(0));
        QVERIFY(!w->booleanPreventUpdate);
        QCOMPARE(SilhodaTool::instance(), w);
    }

    // Runs straight after init, so any line in logLines can only come from building the window.
    void creationWritesNothingToTheLog()
    {
        // Setting a field's text while it is made moves its caret; a handler
        // bound by then would run against controls not yet made and log it.
        QCOMPARE(fake->logLines, QStringList());
    }

    // Each row gives a lookup key, the parent written as controlByReference text (name$index for
    // an array member), the rectangle in content coordinates, visibility relative to the window
    // and the caption.
    void controlsAfterCreation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");
        const qint64 none = kNoIndex;
        // Streams the values in the same order as the addColumn calls above; QtTest needs each
        // row's tag to be unique.
        auto row = [](const char* tag, const char* name, qint64 index, const char* parent, QRect rect,
                      bool visible, const QString& caption) {
            QTest::newRow(tag) << QString::fromLatin1(name) << index << QString::fromLatin1(parent) << rect
                               << visible << caption;
        };
        row("rectDecor8", "rectDecor", 8, "", {0, 41, 900, 638}, true, "");
        row("rectDecor7", "rectDecor", 7, "rectDecor$8", {291, 632, 420, 33}, true, "");
        row("guiTextTargetFile", "guiTextTargetFile", none, "rectDecor$7", {296, 639, 205, 22}, true, "outline.png");
        // btnShow is made hidden; initialTextsRaiseNoSelChange depends on it appearing only when
        // shown by hand.
        row("btnShow", "btnShow", none, "rectDecor$7", {642, 632, 69, 33}, false, "LOCATE");
        row("rectDecor5", "rectDecor", 5, "rectDecor$8", {780, 561, 45, 33}, true, "");
        row("GuiLabelLineWidth", "GuiLabelLineWidth", none, "rectDecor$5", {789, 568, 27, 21}, true, "10");
        row("btnLineWidth1", "btnLineWidth", 1, "rectDecor$8", {824, 561, 33, 33}, true, "-");
        row("rectDecor1", "rectDecor", 1, "rectDecor$8", {677, 561, 104, 33}, true, "");
        row("lblDecor1", "lblDecor", 1, "rectDecor$1", {684, 568, 88, 21}, true, "LINE WIDTH");
        row("btnLineWidth2", "btnLineWidth", 2, "rectDecor$8", {856, 561, 33, 33}, true, "+");
        row("btnEnableFill1", "btnEnableFill", 1, "rectDecor$8", {355, 561, 65, 33}, true, "ENABLE");
        row("btnEnableFill0", "btnEnableFill", 0, "rectDecor$8", {291, 561, 65, 33}, true, "DISABLE");
        row("rectDecor11", "rectDecor", 11, "rectDecor$8", {188, 561, 104, 33}, true, "");
        row("lblDecor2", "lblDecor", 2, "rectDecor$11", {195, 568, 88, 21}, true, "FILL SLICES");
        row("rectDecor12", "rectDecor", 12, "rectDecor$8", {188, 600, 104, 33}, true, "");
        row("lblDecor3", "lblDecor", 3, "rectDecor$12", {195, 607, 88, 21}, true, "COMP SIZE");
        row("rectDecor13", "rectDecor", 13, "rectDecor$8", {291, 600, 216, 33}, true, "");
        row("guiTextCompWIdth", "guiTextCompWIdth", none, "rectDecor$13", {302, 607, 100, 22}, true, "0");
        row("rectDecor14", "rectDecor", 14, "rectDecor$8", {506, 600, 205, 33}, true, "");
        row("guiTextCompHeight", "guiTextCompHeight", none, "rectDecor$14", {517, 607, 100, 22}, true, "0");
        row("rectDecor0", "rectDecor", 0, "", {0, 0, 900, 42}, true, "");
        row("canvasLogo", "canvasLogo", none, "rectDecor$0", {3, 6, 210, 31}, true, "");
        row("rectDecor3", "rectDecor", 3, "", {188, 54, 701, 501}, true, "");
        row("canvasPreview", "canvasPreview", none, "rectDecor$3", {197, 62, 684, 485}, true, "");
        row("rectDecor9", "rectDecor", 9, "", {0, 678, 900, 42}, true, "");
        row("GuiLabelBottomInfo", "GuiLabelBottomInfo", none, "rectDecor$9", {11, 685, 378, 28}, true, "UNLOADED");
        row("GuiLabelBottomInfoRight", "GuiLabelBottomInfoRight", none, "rectDecor$9", {371, 685, 485, 28}, true, "");
        // The second control made hidden; checkMarkIsDrawn tests how its one-character caption is
        // drawn.
        row("GuiLabelFileExists", "GuiLabelFileExists", none, "rectDecor$9", {868, 683, 27, 31}, false,
            QString(QChar(0xF0FC)));
        row("btnExport", "btnExport", none, "", {716, 600, 173, 66}, true, "EXPORT");
        row("rectDecor4", "rectDecor", 4, "", {10, 54, 173, 500}, true, "");
        row("XMLList", "XMLList", none, "rectDecor$4", {12, 56, 170, 497}, true, "");
        // The row goes by what the control shows, so btnQuit is expected to read IMPORT.
        row("btnQuit", "btnQuit", none, "", {10, 600, 173, 66}, true, "IMPORT");
        row("rectDecor2", "rectDecor", 2, "", {188, 632, 104, 33}, true, "");
        row("lblDecor0", "lblDecor", 0, "rectDecor$2", {195, 639, 88, 21}, true, "TARGET FILE");
    }

    // Checks that the Name and Index stored in the control agree with the key it was found by,
    // then its parent link, geometry, visibility and text.
    void controlsAfterCreation()
    {
        QFETCH(QString, name);
        QFETCH(qint64, index);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(bool, visible);
        QFETCH(QString, caption);

        Control* c = lookUp(w, name, index);
        QCOMPARE(c->Name, name);
        QCOMPARE(c->Index, index);
        QCOMPARE(c->parentControl, w->controlByReference(parent));
        QCOMPARE(windowRect(w, c), rect);
        // isVisibleTo(w) ignores whether w itself is on screen, so the hidden start of btnShow and
        // GuiLabelFileExists is checked without showing the window.
        QCOMPARE(c->widget()->isVisibleTo(w), visible);
        QCOMPARE(captionOf(c), caption);
    }

    // The 34 rows of controlsAfterCreation hold 13 single controls and 21 array members, so a
    // registry of 36 with 15 singles holds two single entries beyond those rows.
    void registryAndArrays()
    {
        QCOMPARE(int(w->controls().size()), 36);
        int singles = 0;
        for (Control* c : w->controls())
            singles += c->Index == kNoIndex ? 1 : 0;
        QCOMPARE(singles, 15);

        // Members are found by index whatever order they were made in.
        QCOMPARE(w->rectDecor(8), dynamic_cast<RectangleControl*>(w->controls().front()));
        QCOMPARE(w->btnEnableFill(0)->Caption(), QStringLiteral("DISABLE"));
        QCOMPARE(w->btnEnableFill(1)->Caption(), QStringLiteral("ENABLE"));
        // Repeated lookups must return the same object rather than a new one on each call.
        QCOMPARE(w->btnEnableFill(1), w->btnEnableFill(1));
        // rectDecor has members 0 to 5, 7 to 9 and 11 to 14, so 6 and 10 fall into gaps and throw;
        // btnLineWidth starts at 1, so 0 throws too.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, w->rectDecor(6));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, w->rectDecor(10));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, w->btnLineWidth(0));
        // The kind check refuses a control of another kind.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kindCheck<LabelControl>(w->ControlByName(QStringLiteral("btnQuit"))));

        // The timers: Timer1 repeats every 500 ms, Timer2 fires once after 4000 ms.
        QCOMPARE(w->Timer1()->interval(), 500);
        QVERIFY(!w->Timer1()->isSingleShot());
        QVERIFY(w->Timer1()->isEnabled());
        QCOMPARE(w->Timer2()->interval(), 4000);
        QVERIFY(w->Timer2()->isSingleShot());
        QVERIFY(w->Timer2()->isEnabled());
    }

    // Counts every pair of control and event kind, over the twelve kinds listed, that has a
    // handler bound; fixing the total at 38 makes one binding too many or too few show up.
    void bindingsAndOpenLook()
    {
        int bindings = 0;
        const EventKind all[] = {EventKind::Open, EventKind::Action, EventKind::GotFocus, EventKind::SelChange,
                                 EventKind::Change, EventKind::DoubleClick, EventKind::MouseDown, EventKind::MouseUp,
                                 EventKind::KeyDown, EventKind::CellClick, EventKind::CellBackgroundPaint,
                                 EventKind::CellTextPaint};
        for (Control* c : w->controls())
            for (EventKind e : all)
                bindings += c->isBound(e) ? 1 : 0;
        QCOMPARE(bindings, 38);

        // Every button drew itself at Open; DISABLE is latched by the default fill setting.
        QCOMPARE(w->btnEnableFill(0)->State, qint64(2));
        QCOMPARE(w->btnEnableFill(1)->State, qint64(0));
        // Includes btnShow, which is still hidden, so drawing at Open must not wait for a button
        // to be shown; the button's name is printed if one fails.
        for (CustomcButtonX* b : {w->btnExport(), w->btnQuit(), w->btnLineWidth(1), w->btnLineWidth(2),
                                  w->btnEnableFill(0), w->btnEnableFill(1), w->btnShow()}) {
            QVERIFY2(!b->backdrop().isNull(), qPrintable(b->Name));
            QCOMPARE(b->backdrop().size(), b->size());
        }
        // Pixel (2,2) lies inside each button's edge, and the latched DISABLE button must show a
        // different colour there from EXPORT's black.
        QCOMPARE(w->btnExport()->backdrop().pixel(2, 2), qRgb(0, 0, 0));
        QCOMPARE(w->btnEnableFill(0)->backdrop().pixel(2, 2), qRgb(0x55, 0x55, 0x99));
        // The list starts empty with rows 34 pixels high.
        QCOMPARE(w->XMLList()->DefaultRowHeight(), 34);
        QCOMPARE(w->XMLList()->RowCount(), 0);
    }

    void checkMarkIsDrawn()
    {
        // The symbol font is missing here: the mark must still show, in its green.
        LabelControl* mark = w->GuiLabelFileExists();
        // Shown by hand because it starts hidden; grab() paints the widget into a pixmap whose
        // pixels are then counted.
        mark->setVisible(true);
        const QImage shot = mark->grab().toImage();
        int green = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                green += shot.pixel(x, y) == qRgb(0x37, 0xFF, 0x3D) ? 1 : 0;
        // Only pixels of exactly this green count, so antialiased edges in other shades add
        // nothing; more than 20 must remain, and the count is printed on failure.
        QVERIFY2(green > 20, qPrintable(QString::number(green)));
    }

    // Two target sizes: 1000x770 is the design size plus 100 across and 50 down, and 760x568 is
    // the minimum, 140 narrower and 152 shorter. For example, rectDecor 7 at 291,632 size 420x33
    // keeps its left edge, moves down 50 and widens by 100 to 291,682 size 520x33.
    void anchorsOnResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QRect>("rect");
        const QSize bigger(1000, 770);
        const QSize smallest(760, 568);
        const qint64 none = kNoIndex;
        auto row = [](const char* tag, QSize size, const char* name, qint64 index, QRect rect) {
            QTest::newRow(tag) << size << QString::fromLatin1(name) << index << rect;
        };
        row("+100+50 panel", bigger, "rectDecor", 8, {0, 41, 1000, 688});
        row("+100+50 target bar", bigger, "rectDecor", 7, {291, 682, 520, 33});
        row("+100+50 target field", bigger, "guiTextTargetFile", none, {296, 689, 205, 22});
        row("+100+50 LOCATE", bigger, "btnShow", none, {742, 682, 69, 33});
        row("+100+50 fill caption", bigger, "lblDecor", 2, {195, 618, 88, 21});
        row("+100+50 list frame", bigger, "rectDecor", 4, {10, 54, 173, 550});
        row("+100+50 list", bigger, "XMLList", none, {12, 56, 170, 547});
        row("+100+50 IMPORT", bigger, "btnQuit", none, {10, 650, 173, 66});
        row("+100+50 target caption box", bigger, "rectDecor", 2, {188, 682, 104, 33});
        row("+100+50 target caption", bigger, "lblDecor", 0, {195, 689, 88, 21});
        // At the minimum, controls tied only to the top and left, like the logo, keep their design
        // rectangle, while those tied to the bottom move up 152, as the footer does from y 678 to
        // 526.
        row("min header", smallest, "rectDecor", 0, {0, 0, 760, 42});
        row("min logo", smallest, "canvasLogo", none, {3, 6, 210, 31});
        row("min preview frame", smallest, "rectDecor", 3, {188, 54, 561, 349});
        row("min preview", smallest, "canvasPreview", none, {197, 62, 544, 333});
        row("min footer", smallest, "rectDecor", 9, {0, 526, 760, 42});
        row("min status", smallest, "GuiLabelBottomInfo", none, {11, 533, 378, 28});
        row("min message", smallest, "GuiLabelBottomInfoRight", none, {371, 533, 345, 28});
        row("min check mark", smallest, "GuiLabelFileExists", none, {728, 531, 27, 31});
        row("min EXPORT", smallest, "btnExport", none, {576, 448, 173, 66});
        row("min DISABLE", smallest, "btnEnableFill", 0, {291, 409, 65, 33});
        row("min target bar", smallest, "rectDecor", 7, {291, 480, 280, 33});
        row("min LOCATE", smallest, "btnShow", none, {502, 480, 69, 33});
        row("min list", smallest, "XMLList", none, {12, 56, 170, 345});
        row("min IMPORT", smallest, "btnQuit", none, {10, 448, 173, 66});
        // Moves up 152 with its row but keeps x 856, which lies past the right edge of the
        // 760-wide content, so this group does not follow the right edge.
        row("min line width group", smallest, "btnLineWidth", 2, {856, 409, 33, 33});
    }

    // Each row starts from a new window at its design size, so the rectangle depends on this one
    // resize; the content size is checked first to show that the resize took effect.
    void anchorsOnResize()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(qint64, index);
        QFETCH(QRect, rect);
        resizeContent(w, size.width(), size.height());
        QCOMPARE(w->content()->size(), size);
        QCOMPARE(windowRect(w, lookUp(w, name, index)), rect);
    }

    // A request for 500x400 stops at the 760x568 minimum; growing back to 900x720 must then return
    // the anchored controls to their design rectangles, so the clamp leaves no shift behind.
    void neverSmallerThanMinimum()
    {
        resizeContent(w, 500, 400);
        QCOMPARE(w->content()->size(), QSize(760, 568));
        // Back to the design size, every control is where it started.
        resizeContent(w, 900, 720);
        QCOMPARE(windowRect(w, w->btnExport()), QRect(716, 600, 173, 66));
        QCOMPARE(windowRect(w, w->btnShow()), QRect(642, 632, 69, 33));
    }

    // The expected tops equal (screenHeight - 720) / 2 cut toward zero: 1081 gives 180.5, kept as
    // 180; 719 gives -0.5, kept as 0; 600 gives -60, so on a screen shorter than that the window
    // starts above the top edge.
    void verticalCentring_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("top");
        QTest::newRow("1080") << 1080 << 180;
        QTest::newRow("1081 cut") << 1081 << 180;
        QTest::newRow("719 toward zero") << 719 << 0;
        QTest::newRow("600 negative") << 600 << -60;
    }

    // Event_Open is run again after the fake's screen height changes; only the window's top may
    // move, and its x must stay as it was.
    void verticalCentring()
    {
        QFETCH(int, screenHeight);
        QFETCH(int, top);
        const int left = w->x();
        fake->screenHeight = screenHeight;
        w->Event_Open();
        QCOMPARE(w->Top(), top);
        QCOMPARE(w->x(), left);
    }

    // Focus must cycle from the target file through the comp width, comp height and list, then
    // wrap back to the target file; the window has to be active before key clicks move focus.
    void tabCycle()
    {
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->guiTextTargetFile()->setFocus();
        QWidget* expected[] = {w->guiTextCompWIdth(), w->guiTextCompHeight(), w->XMLList(), w->guiTextTargetFile()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void initialTextsRaiseNoSelChange()
    {
        // The target field's SelChange hides the export indicators; made
        // visible here, they stay so until the user moves the caret.
        w->GuiLabelFileExists()->setVisible(true);
        w->btnShow()->setVisible(true);
        w->Show();
        QCoreApplication::processEvents();
        QVERIFY(w->GuiLabelFileExists()->isVisible());
        QVERIFY(w->btnShow()->isVisible());
        // Home moves the caret, which raises the target field's SelChange and hides both
        // indicators.
        QTest::keyClick(w->guiTextTargetFile(), Qt::Key_Home);
        QVERIFY(!w->GuiLabelFileExists()->isVisible());
        QVERIFY(!w->btnShow()->isVisible());
    }

    void gotFocusCollapsesSelection()
    {
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Starts on the list because, as tabCycle shows, Tab from the list lands on the target
        // file.
        w->XMLList()->setFocus();
        // Tab into the field selects all of it; the focus rule deselects it again.
        QTest::keyClick(w->XMLList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->guiTextTargetFile());
        QCOMPARE(w->guiTextTargetFile()->selLength(), 0);
    }

    // The wait allows 8000 ms, twice Timer2's 4000 ms; after firing once, Timer2 must be disabled.
    void messageTimerFiresOnce()
    {
        w->GuiLabelBottomInfoRight()->setText(QStringLiteral("OUTLINE EXPORTED"));
        QTRY_COMPARE_WITH_TIMEOUT(w->GuiLabelBottomInfoRight()->text(), QString(), 8000);
        QVERIFY(!w->Timer2()->isEnabled());
    }

    // Each of the three ways to quit adds one 0 to fake->quits: closing the window, calling the
    // menu handler directly (which returns false) and triggering the enabled Quit menu item.
    void closingQuits()
    {
        w->close();
        QCOMPARE(fake->quits, QVector<int>{0});
        QVERIFY(!w->_mnuQuit_Action());
        QCOMPARE(fake->quits, (QVector<int>{0, 0}));
        QVERIFY(MainMenuBar::instance().mnuQuit->isEnabled());
        MainMenuBar::instance().mnuQuit->trigger();
        QCOMPARE(fake->quits, (QVector<int>{0, 0, 0}));
    }
};

SILHODA_TEST_MAIN(TestSilhodaTool)
#include "tst_silhodatool.moc"
