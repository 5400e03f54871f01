/*
 * Tests ListBoxControl: how it stores rows, cells and tags; how it raises Change when the
 * selection changes from code or mouse; and how it splits column widths from a spec string.
 * Further tests cover its hidden scroll bars and header, how MouseDown, CellClick and KeyDown
 * handler return values decide whether the list acts itself, and RequiresSelection. The last two
 * tests cover custom painting through CellBackgroundPaint and CellTextPaint. ListFixture builds a
 * 400x600 ControlWindow holding one list configured from the two settings tables. It counts Change
 * events, records MouseDown and CellClick arguments and sets 34 px rows. Tests that need other
 * handler answers bind new handlers, which replace the fixture's.
 */
#include "testmain.h"
#include "ui/controlwindow.h"
#include "ui/listbox.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {
// The mapping list as the main window configures it.
const Setting kListKind[] = {
    {"Enabled", true}, {"TabStop", true}, {"Visible", true}, {"Bold", false}, {"Italic", false},
    {"Underline", false},
};
// The design geometry is a 170x497 list with three columns "*,0,30". The star column takes what
// the fixed ones leave, 170 - 0 - 30 = 140 px. Column 1 is zero wide and hidden. RequiresSelection
// starts true, and the tests rely on several rows being selectable at once.
const Setting kListOwn[] = {
    {"Left", 12}, {"Top", 56}, {"Width", 170}, {"Height", 497},
    {"TabIndex", 0}, {"HasBorder", false}, {"ColumnCount", 3}, {"ColumnWidths", "*,0,30"},
    {"DefaultRowHeight", -1}, {"GridLinesHorizontalStyle", 0}, {"GridLinesVerticalStyle", 0},
    {"HasHeader", false}, {"HeadingIndex", -1}, {"InitialValue", ""}, {"HasHorizontalScrollbar", false},
    {"HasVerticalScrollbar", false}, {"DropIndicatorVisible", false}, {"Transparent", false},
    {"AllowFocusRing", false}, {"FontName", "System"}, {"FontSize", 0}, {"FontUnit", 0},
    {"AllowAutoHideScrollbars", true}, {"AllowResizableColumns", false}, {"AllowRowDragging", false},
    {"AllowRowReordering", false}, {"AllowExpandableRows", false}, {"RequiresSelection", true},
    {"RowSelectionType", 1},
};
// Applied after the settings, so it overrides the DefaultRowHeight of -1 from kListOwn. Every
// pixel position in these tests is a multiple of this height.
constexpr int kRowHeight = 34;

struct ListFixture {
    ControlWindow window{QSize(400, 600)};
    ListBoxControl* list = new ListBoxControl();
    // Number of Change events raised so far. Tests reset it once their own setup selection has
    // fired.
    int changes = 0;
    QList<QPoint> mouseDowns;
    QList<QList<int>> cellClicks;  // row, column, x, y

    ListFixture()
    {
        // The list is attached and registered as "XMLList" before applySettings configures it from
        // the two tables.
        attachControl(window, list);
        window.AddControl(QStringLiteral("XMLList"), list);
        applySettings(window, list, kListKind, kListOwn);
        list->bind(EventKind::Change, std::function<void(Control*)>([this](Control*) { ++changes; }));
        // The window's own handlers: it watches presses and lets the list handle them.
        list->bind(EventKind::MouseDown, std::function<bool(Control*, int, int)>([this](Control*, int x, int y) {
                       mouseDowns << QPoint(x, y);
                       // Returning false declines the event, so the list still applies its own
                       // click selection.
                       return false;
                   }));
        list->bind(EventKind::CellClick,
                   std::function<bool(Control*, int, int, int, int)>([this](Control*, int r, int c, int x, int y) {
                       cellClicks << QList<int>{r, c, x, y};
                       return false;
                   }));
        list->setDefaultRowHeight(kRowHeight);
    }

    bool show()
    {
        window.resize(400, 600);
        window.show();
        // Returns false if the window never becomes exposed. Tests check this with QVERIFY before
        // clicking or grabbing, since clicks and painting need a real on-screen view.
        return QTest::qWaitForWindowExposed(&window);
    }

    void addRows(int count)
    {
        for (int r = 0; r < count; ++r) {
            // Column 0 gets "row N", column 2 gets "x" and column 1 stays empty. The row index
            // assumes the list was empty before the call.
            list->AddRow(QStringLiteral("row %1").arg(r));
            list->setCell(r, 2, QStringLiteral("x"));
        }
    }

    QPoint cellCentre(int row, int column) const
    {
        // The centre of the cell's visual rectangle, in the viewport coordinates click() sends to.
        return list->visualRect(list->model()->index(row, column)).center();
    }

    void click(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        // Mouse events go to the viewport, which is where item views receive them.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        // Rows come back in ascending order, so tests can compare against literal lists.
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->Selected(r))
                rows << r;
        return rows;
    }
};

}  // namespace

class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void rowsCellsAndTags();
    void codeSelectionRaisesChangeAtOnce();
    void columnWidths_data();
    void columnWidths();
    void noScrollBarsHoweverManyRows();
    void clickHandlers_data();
    void clickHandlers();
    void doubleClick();
    void requiresSelection_data();
    void requiresSelection();
    void keyDown_data();
    void keyDown();
    void backgroundPaintedBelowLastRow();
    void textStyleFromHandler();
};

void ListBoxTest::rowsCellsAndTags()
{
    ListFixture f;
    ListBoxControl& list = *f.list;
    QCOMPARE(list.RowCount(), 0);
    // An empty list reports -1 as the last added row.
    QCOMPARE(list.LastAddedRowIndex(), -1);
    QCOMPARE(list.DefaultRowHeight(), kRowHeight);

    list.AddRow(QStringLiteral("first"));
    list.AddRow(QStringLiteral("second"));
    QCOMPARE(list.LastAddedRowIndex(), 1);
    QCOMPARE(list.RowCount(), 2);
    QCOMPARE(list.Cell(1, 0), QStringLiteral("second"));
    QCOMPARE(list.Cell(1, 2), QString());  // never set
    QCOMPARE(list.Cell(2, 0), QString());  // no such row
    QCOMPARE(list.Cell(0, 3), QString());  // no such column

    list.setCell(0, 2, QString(QChar(0xF0FC)));
    list.setCell(0, 1, QStringLiteral("hidden"));
    list.setRowTag(0, QStringLiteral("preset.xml"));
    QCOMPARE(list.Cell(0, 2), QString(QChar(0xF0FC)));
    QCOMPARE(list.Cell(0, 1), QStringLiteral("hidden"));
    QCOMPARE(list.RowTag(0), QStringLiteral("preset.xml"));
    QCOMPARE(list.RowTag(1), QString());
    QCOMPARE(list.Cell(0, 0), QStringLiteral("first"));  // the tag is not the text

    list.setCell(5, 0, QStringLiteral("nowhere"));  // outside: ignored
    QCOMPARE(list.RowCount(), 2);

    list.RemoveAllRows();
    QCOMPARE(list.RowCount(), 0);
    QCOMPARE(list.LastAddedRowIndex(), -1);
    QCOMPARE(list.Cell(0, 0), QString());
    QCOMPARE(f.changes, 0);  // nothing was selected

    // After RemoveAllRows, row indices restart at 0 and no tag from the old row 0 survives.
    list.AddRow(QStringLiteral("again"));
    QCOMPARE(list.LastAddedRowIndex(), 0);
    QCOMPARE(list.RowTag(0), QString());
}

void ListBoxTest::codeSelectionRaisesChangeAtOnce()
{
    ListFixture f;
    f.addRows(5);
    ListBoxControl& list = *f.list;
    QList<int> seenInHandler;
    // The handler reads SelCount, so the values it records prove the selection is already updated
    // when Change fires.
    list.bind(EventKind::Change, std::function<void(Control*)>([&](Control*) { seenInHandler << list.SelCount(); }));
    QCOMPARE(list.ListIndex(), -1);

    list.setSelected(3, true);
    QCOMPARE(seenInHandler, QList<int>{1});  // raised during the call, with the new selection
    list.setSelected(3, true);               // no change, no event
    QCOMPARE(seenInHandler.size(), 1);
    list.setSelected(1, true);  // several rows may be selected
    QCOMPARE(seenInHandler, (QList<int>{1, 2}));
    QCOMPARE(f.selectedRows(), (QList<int>{1, 3}));
    // ListIndex is 1 with rows 1 and 3 selected, 3 once row 1 is cleared, and -1 with nothing
    // selected.
    QCOMPARE(list.ListIndex(), 1);
    list.setSelected(1, false);
    QCOMPARE(seenInHandler, (QList<int>{1, 2, 1}));
    QCOMPARE(list.ListIndex(), 3);
    list.setSelected(9, true);  // no such row
    QCOMPARE(seenInHandler.size(), 3);

    // Removing selected rows is one change of the selection.
    list.RemoveAllRows();
    QCOMPARE(seenInHandler, (QList<int>{1, 2, 1, 0}));
    QCOMPARE(list.SelCount(), 0);
    QCOMPARE(list.ListIndex(), -1);
}

void ListBoxTest::columnWidths_data()
{
    QTest::addColumn<QString>("widths");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<QList<int>>("expected");
    // Worked numbers: 170 - 30 = 140 and 300 - 30 = 270. At 20 px the star column gets 0 while the
    // fixed 30 stays. For "2*,*,50" at 200 px, the remaining 150 splits 2:1 into 100 and 50. For
    // "25%,*,*", 25% of 200 is 50, and the other 150 splits evenly into 75 and 75.
    QTest::newRow("design width") << "*,0,30" << 170 << QList<int>{140, 0, 30};
    QTest::newRow("widened") << "*,0,30" << 300 << QList<int>{270, 0, 30};
    QTest::newRow("narrower than fixed") << "*,0,30" << 20 << QList<int>{0, 0, 30};
    QTest::newRow("weighted shares") << "2*,*,50" << 200 << QList<int>{100, 50, 50};
    QTest::newRow("percent") << "25%,*,*" << 200 << QList<int>{50, 75, 75};
}

void ListBoxTest::columnWidths()
{
    QFETCH(QString, widths);
    QFETCH(int, listWidth);
    QFETCH(QList<int>, expected);
    ListFixture f;
    QVERIFY(f.show());
    f.list->setColumnWidths(widths);
    // The widths are read after the resize, so they must follow the new list width, not the 170 px
    // design width.
    f.list->resize(listWidth, 497);
    const QList<int> actual{f.list->ColumnWidth(0), f.list->ColumnWidth(1), f.list->ColumnWidth(2)};
    QCOMPARE(actual, expected);
}

void ListBoxTest::noScrollBarsHoweverManyRows()
{
    ListFixture f;
    QVERIFY(f.show());
    f.addRows(20);  // 20 * 34 px is more than the 497 px the list has
    // Lets pending layout and scroll bar updates run before their visibility is checked.
    QCoreApplication::processEvents();
    QVERIFY(!f.list->verticalScrollBar()->isVisible());
    QVERIFY(!f.list->horizontalScrollBar()->isVisible());
    QVERIFY(!f.list->horizontalHeader()->isVisible());
    // Column 0 keeps the design width of 140, since no vertical scroll bar takes space from it.
    QCOMPARE(f.list->ColumnWidth(0), 140);  // the full width stays for the cells
}

void ListBoxTest::clickHandlers_data()
{
    QTest::addColumn<bool>("mouseDownTakes");
    QTest::addColumn<bool>("cellClickTakes");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("cellClicks");
    QTest::addColumn<int>("changes");
    // Row 0 is selected before the click on row 2; the CellClick handler selects row 4
    // (one change), the click's own selection is one more.
    QTest::newRow("handlers decline: the click selects") << false << false << QList<int>{2} << 1 << 2;
    QTest::newRow("CellClick takes it") << false << true << QList<int>{0, 4} << 1 << 1;
    QTest::newRow("MouseDown takes it") << true << false << QList<int>{0} << 0 << 0;
}

void ListBoxTest::clickHandlers()
{
    QFETCH(bool, mouseDownTakes);
    QFETCH(bool, cellClickTakes);
    QFETCH(QList<int>, expected);
    QFETCH(int, cellClicks);
    QFETCH(int, changes);
    ListFixture f;
    QVERIFY(f.show());
    f.addRows(6);
    ListBoxControl& list = *f.list;
    list.setSelected(0, true);
    // This binding replaces the fixture's MouseDown handler. Otherwise mouseDowns would hold the
    // point twice.
    list.bind(EventKind::MouseDown, std::function<bool(Control*, int, int)>([&](Control*, int x, int y) {
                  f.mouseDowns << QPoint(x, y);
                  return mouseDownTakes;
              }));
    list.bind(EventKind::CellClick,
              std::function<bool(Control*, int, int, int, int)>([&](Control*, int r, int c, int x, int y) {
                  f.cellClicks << QList<int>{r, c, x, y};
                  list.setSelected(4, true);
                  return cellClickTakes;
              }));
    // Cleared because setSelected(0, true) above already raised one Change.
    f.changes = 0;

    // The click lands 7 px right of and 5 px below the corner of cell (2, 2), so CellClick must
    // report 7, 5 relative to that cell.
    const QPoint at = list.visualRect(list.model()->index(2, 2)).topLeft() + QPoint(7, 5);
    f.click(at);

    QCOMPARE(f.selectedRows(), expected);
    QCOMPARE(f.mouseDowns, QList<QPoint>{at});  // no border or header: list and cells share the origin
    QCOMPARE(f.cellClicks.size(), cellClicks);
    if (cellClicks)
        QCOMPARE(f.cellClicks.first(), (QList<int>{2, 2, 7, 5}));
    QCOMPARE(f.changes, changes);
}

void ListBoxTest::doubleClick()
{
    ListFixture f;
    QVERIFY(f.show());
    f.addRows(4);
    int doubleClicks = 0;
    f.list->bind(EventKind::DoubleClick, std::function<void(Control*)>([&](Control*) { ++doubleClicks; }));
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, f.cellCentre(1, 0));
    QCOMPARE(doubleClicks, 1);
    // The whole double click raises one DoubleClick and one MouseDown, selects row 1 and raises
    // one Change.
    QCOMPARE(f.mouseDowns.size(), 1);
    QCOMPARE(f.selectedRows(), QList<int>{1});
    QCOMPARE(f.changes, 1);
}

void ListBoxTest::requiresSelection_data()
{
    QTest::addColumn<bool>("requires");
    QTest::newRow("required") << true;
    QTest::newRow("not required") << false;
}

void ListBoxTest::requiresSelection()
{
    QFETCH(bool, requires);
    ListFixture f;
    QVERIFY(f.show());
    f.list->applySetting(f.window, Setting("RequiresSelection", requires));
    f.addRows(4);
    // y = 4 * 34 + 40 = 176, well below the 136 px the four rows fill.
    const QPoint belowRows(20, 4 * kRowHeight + 40);

    f.click(f.cellCentre(1, 0));
    QCOMPARE(f.selectedRows(), QList<int>{1});
    QCOMPARE(f.changes, 1);

    // Ctrl-click on the one selected row, then a click on no row.
    f.click(f.cellCentre(1, 0), Qt::ControlModifier);
    QCOMPARE(f.selectedRows(), requires ? QList<int>{1} : QList<int>{});
    // Row 1 is selected again first, in case the Ctrl-click above cleared it.
    f.click(f.cellCentre(1, 0));
    f.click(belowRows);
    QCOMPARE(f.selectedRows(), requires ? QList<int>{1} : QList<int>{});

    // With two selected rows, either may still be deselected.
    f.click(f.cellCentre(1, 0));
    f.click(f.cellCentre(3, 0), Qt::ControlModifier);
    f.click(f.cellCentre(1, 0), Qt::ControlModifier);
    QCOMPARE(f.selectedRows(), QList<int>{3});
}

void ListBoxTest::keyDown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handlerTakes");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedRow");
    // The handler gets "a" and declines, yet the selection stays on row 2, so the letter does not
    // jump to the "apple" row. Down arrives as character 31. Declined, it moves the selection to
    // row 3. Taken, the selection stays on row 2.
    QTest::newRow("letter") << int(Qt::Key_A) << false << "a" << 2;
    QTest::newRow("down, declined") << int(Qt::Key_Down) << false << QString(QChar(31)) << 3;
    QTest::newRow("down, taken") << int(Qt::Key_Down) << true << QString(QChar(31)) << 2;
}

void ListBoxTest::keyDown()
{
    QFETCH(int, key);
    QFETCH(bool, handlerTakes);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedRow);
    ListFixture f;
    QVERIFY(f.show());
    f.list->AddRow(QStringLiteral("apple"));  // a letter must not jump here
    f.addRows(5);
    f.click(f.cellCentre(2, 0));
    QStringList keys;
    f.list->bind(EventKind::KeyDown, std::function<bool(Control*, const QString&)>([&](Control*, const QString& k) {
                     keys << k;
                     return handlerTakes;
                 }));

    // The key goes to the list widget itself, which passes it to the KeyDown handler before acting
    // on it.
    QTest::keyClick(f.list, Qt::Key(key));
    QCOMPARE(keys, QStringList{expectedText});
    QCOMPARE(f.selectedRows(), QList<int>{expectedRow});
}

void ListBoxTest::backgroundPaintedBelowLastRow()
{
    ListFixture f;
    QVERIFY(f.show());
    f.addRows(3);
    f.list->setSelected(0, true);
    QSet<int> rowsPainted;
    const QColor even(0x80, 0, 0), odd(0, 0, 0x80);
    f.list->bind(EventKind::CellBackgroundPaint,
                 std::function<bool(Control*, CellGraphics&, int, int)>([&](Control*, CellGraphics& g, int row, int) {
                     rowsPainted << row;
                     if (row > 0)  // row 0, selected, is left as it is
                         g.painter.fillRect(0, 0, g.width, g.height, row % 2 ? odd : even);
                     return true;
                 }));

    const QImage image = f.list->grab().toImage();
    // Rows are counted rounding up, so a partly shown last row counts. For a 497 px viewport that
    // is (497 + 33) / 34 = 15.
    const int visibleRows = (f.list->viewport()->height() + kRowHeight - 1) / kRowHeight;
    QCOMPARE(visibleRows, 15);
    QSet<int> expected;
    // The expected set runs past the three real rows, because the handler is also asked to paint
    // the empty rows below them.
    for (int r = 0; r < visibleRows; ++r)
        expected << r;
    QCOMPARE(rowsPainted, expected);
    // The handler's answer keeps the selection look off row 0, and its (0, 0)
    // is the cell's corner, for real and virtual rows alike.
    QCOMPARE(QColor(image.pixel(5, 5)), f.list->viewport()->palette().color(QPalette::Base));
    // Rows start at multiples of 34: row 2 (y 69) is even and red, rows 1 (y 35) and 3 (y 103) are
    // odd and blue. Row 14 (y 478) is even, and x 160 lies in column 2, so the fill covers whole
    // rows.
    QCOMPARE(QColor(image.pixel(5, 2 * kRowHeight + 1)), even);
    QCOMPARE(QColor(image.pixel(5, kRowHeight + 1)), odd);
    QCOMPARE(QColor(image.pixel(5, 3 * kRowHeight + 1)), odd);
    QCOMPARE(QColor(image.pixel(160, 14 * kRowHeight + 2)), even);
}

void ListBoxTest::textStyleFromHandler()
{
    ListFixture f;
    QVERIFY(f.show());
    for (int r = 0; r < 3; ++r) {
        f.list->AddRow(QStringLiteral("Name"));
        f.list->setCell(r, 2, QString(QChar(0xF0FC)));  // the enabled mark
    }
    f.list->bind(EventKind::CellBackgroundPaint,
                 std::function<bool(Control*, CellGraphics&, int, int)>([](Control*, CellGraphics& g, int, int) {
                     // Every cell is filled black, so any pixel that is not black must come from
                     // text drawing.
                     g.painter.fillRect(0, 0, g.width, g.height, Qt::black);
                     return true;
                 }));
    QList<QPoint> textPlaces;
    QList<QColor> startColours;
    f.list->bind(EventKind::CellTextPaint,
                 std::function<bool(Control*, CellGraphics&, int, int, int, int)>(
                     [&](Control*, CellGraphics& g, int, int column, int x, int y) {
                         // Each text paint call starts from white, whatever a previous call
                         // changed.
                         startColours << g.foreColor;
                         if (column != 2)
                             return true;  // drawn by the handler: here, nothing at all
                         textPlaces << QPoint(x, y);
                         // Returning false after changing colour, font, size and weight makes the
                         // list draw column 2's mark itself, using these values.
                         g.foreColor = QColor(0, 255, 0);
                         g.textFont = QStringLiteral("Wingdings");
                         g.textSize = 20;
                         g.bold = true;
                         return false;
                     }));

    const QImage image = f.list->grab().toImage();
    QVERIFY(!textPlaces.isEmpty());
    for (const QColor& c : startColours)
        QCOMPARE(c, QColor(Qt::white));
    for (const QPoint& p : textPlaces)
        QVERIFY2(p.x() >= 0 && p.x() < 30 && p.y() > 0 && p.y() <= kRowHeight, qPrintable(QString::number(p.y())));

    // Only the mark column shows anything, and only in the handler's colour.
    int green = 0, foreign = 0;
    // Only the three real rows are scanned.
    for (int y = 0; y < 3 * kRowHeight; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(0, 0, 0))
                continue;
            // Column 2 starts at x 140, after the 140 px star column. There, pixels with no red or
            // blue count as the handler's green. Only bright ones (green above 200) are counted,
            // while dim edge pixels count as neither.
            if (x >= 140 && qRed(pixel) == 0 && qBlue(pixel) == 0)
                green += qGreen(pixel) > 200;
            else
                ++foreign;
        }
    QVERIFY(green > 0);
    // Not one pixel outside column 2's green may appear, so columns 0 and 1 drew nothing.
    QCOMPARE(foreign, 0);
}

SILHODA_TEST_MAIN(ListBoxTest)
#include "tst_listbox.moc"
