// The mapping list's handlers: which rows a click or key changes, how often
// the preview is redrawn, and how rows are painted.
#include "fakeplatform.h"
#include "fakerows.h"
#include "silhodatoolprobe.h"
#include "testmain.h"

#include "preset/mappinglist.h"
#include "preset/presetreader.h"
#include "ui/control.h"
#include "ui/listbox.h"

#include <QPainter>

namespace {
// Rows written compactly: "S" a screen row (tag "1", no point list), "s" a
// slice row with a point list, "e" a slice row without one; "+" selected,
// "*" marked.
void fill(ListBoxControl* list, const QStringList& rows)
{
    // Every row gets the same text, so only the tag, the point cell, the mark cell and the
    // selection tell rows apart; clearing first lets each test refill the one shared list from
    // nothing.
    list->RemoveAllRows();
    for (const QString& row : rows) {
        list->AddRow(QStringLiteral("row"));
        const int r = list->LastAddedRowIndex();
        if (row.startsWith('S'))
            list->setRowTag(r, QStringLiteral("1"));
        if (row.startsWith('s'))
            list->setCell(r, 1, QStringLiteral("0:0/1:1/"));
        if (row.contains('*'))
            list->setCell(r, 2, enabledMark());
        // Selection is set for every row, false included, so a row's state comes from its string
        // alone and not from an earlier test.
        list->setSelected(r, row.contains('+'));
    }
}

// Reverses fill: a row tagged "1" reads "S", otherwise an empty point cell reads "e" and a filled
// one "s", then "+" and "*" are added in that order. A row string therefore survives fill then
// described only when written with "+" before "*", which cellClick's first comparison relies on.
QStringList described(const ListBoxControl* list)
{
    QStringList out;
    for (int r = 0; r < list->RowCount(); ++r) {
        // The tag is checked before the point cell, so a screen row reads "S" whatever its point
        // cell holds; fill never gives an "S" row a point list.
        QString row = list->RowTag(r) == QLatin1String("1") ? "S" : list->Cell(r, 1).isEmpty() ? "e" : "s";
        if (list->Selected(r))
            row += '+';
        if (list->Cell(r, 2) == enabledMark())
            row += '*';
        out << row;
    }
    return out;
}
}  // namespace

// One FakePlatform and the application singleton live for the whole run and are shared by every
// test function; each test refills the same list and measures redraws as a difference, never as an
// absolute count.
class MappingListTest : public QObject {
    Q_OBJECT

    FakePlatform* fake = nullptr;
    SilhodaTool* w = nullptr;
    ListBoxControl* list = nullptr;

    // The count only grows across tests, so callers take it before and after an action and compare
    // the difference.
    int redraws() const { return SilhodaToolProbe::listRedraws(*w); }

private slots:
    void initTestCase()
    {
        // The fake is created before the instance is first asked for and deleted only after the
        // instance is destroyed in cleanupTestCase.
        fake = new FakePlatform();
        w = SilhodaTool::instance();
        list = w->XMLList();
    }
    void cleanupTestCase()
    {
        SilhodaTool::destroyInstance();
        delete fake;
    }

    void screenClickMatchesRowByRowWalk();
    void cellClick_data();
    void cellClick();
    void selectAllKey_data();
    void selectAllKey();
    void changeRedrawsUnlessPrevented();
    void doubleClickDeselectsTheCurrentRow();
    void rowPainting();
};

void MappingListTest::screenClickMatchesRowByRowWalk()
{
    // The screen-row rule, walked row by row with its two flags, against the
    // rule as applied, for every selection of up to six slices followed by
    // another screen and its slice.
    for (int slices = 0; slices <= 6; ++slices) {
        // The mask has slices + 2 bits for slices + 3 rows, so the last slice, the one after the
        // next screen, always starts unselected; with 6 slices that is 256 masks over 9 rows.
        for (int mask = 0; mask < (1 << (slices + 2)); ++mask) {
            FakeRows rows;
            rows.addRow("screen");
            for (int i = 0; i < slices; ++i) {
                rows.addRow("slice");
                rows.setCell(rows.lastAddedRow(), 1, "0:0/");
            }
            rows.addRow("next screen");
            rows.addRow("its slice");
            rows.setCell(rows.lastAddedRow(), 1, "0:0/");
            for (int r = 0; r < rows.rowCount(); ++r)
                rows.setSelected(r, mask & (1 << r));

            FakeRows expected = rows;
            bool started = false, stopped = false;
            // Reference walk from the row after the screen: a row with no point list (here the
            // next screen) stops it and leaves every later row alone. Before that, a leading run
            // of selected slices is cleared, and from the first unselected slice on every slice is
            // selected. Example with three slices +, -, +: clear, select, keep selected, giving -,
            // +, +.
            for (int r = 1; r < expected.rowCount(); ++r) {
                if (expected.cell(r, 1).isEmpty())
                    stopped = true;
                else if (!stopped && (started || !expected.selected(r))) {
                    expected.setSelected(r, true);
                    started = true;
                } else if (!stopped) {
                    expected.setSelected(r, false);
                }
            }

            // The rule runs on FakeRows, so it is checked here without any widget; row 0, the
            // clicked screen, is compared too.
            MappingList::toggleScreenSlices(rows, 0);
            for (int r = 0; r < rows.rowCount(); ++r)
                QVERIFY2(rows.selected(r) == expected.selected(r),
                         qPrintable(QStringLiteral("%1 slices, mask %2, row %3").arg(slices).arg(mask).arg(r)));
        }
    }
}

void MappingListTest::cellClick_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("redraws");

    using L = QStringList;
    // Slice rows: only the mark column switches marks, never redrawing.
    QTest::newRow("slice, name column") << L{"S", "s+*", "s"} << 1 << 0 << L{"S", "s+*", "s"} << false << 0;
    QTest::newRow("slice, point column") << L{"S", "s+", "s"} << 2 << 1 << L{"S", "s+", "s"} << false << 0;
    // Read from the mark-column cases: with no row selected nothing changes; with one selected row
    // only the clicked row's mark flips, whether it is selected or not; with two or more, every
    // selected row takes the opposite of the clicked row's mark, and the clicked row changes only
    // when it is selected.
    QTest::newRow("one selected, other row's mark")
        << L{"S", "s+", "s*"} << 2 << 2 << L{"S", "s+", "s"} << false << 0;
    QTest::newRow("one selected, its own mark") << L{"S", "s+"} << 1 << 2 << L{"S", "s+*"} << false << 0;
    QTest::newRow("two selected, marked one clicked")
        << L{"S", "s+*", "s+", "s*"} << 1 << 2 << L{"S", "s+", "s+", "s*"} << false << 0;
    QTest::newRow("two selected, unmarked one clicked")
        << L{"S", "s+*", "s+", "s"} << 2 << 2 << L{"S", "s+*", "s+*", "s"} << false << 0;
    QTest::newRow("two selected, unselected one clicked")
        << L{"S", "s+", "s+", "s"} << 3 << 2 << L{"S", "s+*", "s+*", "s"} << false << 0;
    QTest::newRow("none selected") << L{"S", "s", "s*"} << 2 << 2 << L{"S", "s", "s*"} << false << 0;
    // Selected screen rows take the mark like any selected row.
    QTest::newRow("none selected, marked screens kept")
        << L{"S*", "s", "S*", "s*"} << 1 << 2 << L{"S*", "s", "S*", "s*"} << false << 0;
    QTest::newRow("only a screen selected: the clicked row")
        << L{"S+", "s", "s*"} << 1 << 2 << L{"S+", "s*", "s*"} << false << 0;
    QTest::newRow("screen and slice selected, both get it")
        << L{"S+", "s+", "s"} << 1 << 2 << L{"S+*", "s+*", "s"} << false << 0;
    QTest::newRow("screen and slice selected, both lose it")
        << L{"S+*", "s+*", "s*"} << 1 << 2 << L{"S+", "s+", "s*"} << false << 0;
    QTest::newRow("two screens selected, unselected slice clicked")
        << L{"S+", "s", "S+", "s*"} << 1 << 2 << L{"S+*", "s", "S+*", "s*"} << false << 0;

    // Screen rows: the screen's slices change, the preview redraws once.
    QTest::newRow("screen, all slices selected")
        << L{"S", "s+", "s+", "S", "s+"} << 0 << 0 << L{"S", "s", "s", "S", "s+"} << true << 1;
    // Every slice of the screen is unselected, so all of them get selected; the second screen's
    // slice keeps its state.
    QTest::newRow("screen, none selected")
        << L{"S", "s", "s", "S", "s"} << 0 << 2 << L{"S", "s+", "s+", "S", "s"} << true << 1;
    QTest::newRow("screen, S1 and S3 selected")
        << L{"S+", "s+", "s", "s+"} << 0 << 0 << L{"S+", "s", "s+", "s+"} << true << 1;
    // The walk stops at the next screen at once, yet the click still counts as handled and still
    // redraws once.
    QTest::newRow("screen without slices") << L{"S", "S", "s+"} << 0 << 0 << L{"S", "S", "s+"} << true << 1;
    QTest::newRow("last screen row") << L{"s+", "S"} << 1 << 0 << L{"s+", "S"} << true << 1;
    QTest::newRow("slice without points stops the walk")
        << L{"S", "s", "e", "s"} << 0 << 0 << L{"S", "s+", "e", "s"} << true << 1;
    // A slice row without points is handled like a screen even in the mark column: the rows after
    // it follow the walk and its own mark stays.
    QTest::newRow("slice without points clicks as a screen")
        << L{"S", "e*", "s", "s+"} << 1 << 2 << L{"S", "e*", "s+", "s+"} << true << 1;
}

void MappingListTest::cellClick()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, after);
    QFETCH(bool, handled);
    QFETCH(int, redraws);

    fill(list, rows);
    // Proves the row string was built as written before the click is judged.
    QCOMPARE(described(list), rows);
    const int before = this->redraws();
    QCOMPARE(w->XMLList_CellClick(list, row, column, 3, 4), handled);
    QCOMPARE(described(list), after);
    QCOMPARE(this->redraws() - before, redraws);
    // The flag must be back to false after the handler returns; left set, later changes would not
    // redraw, as changeRedrawsUnlessPrevented shows.
    QVERIFY(!w->booleanPreventUpdate);
}

void MappingListTest::selectAllKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("redraws");

    const QStringList all{"S+", "s+", "S+", "s+*"};
    // "a", with or without shift, selects every row, leaves the marks alone and redraws once; any
    // other key changes nothing.
    QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << all << 1;
    QTest::newRow("shift a") << int(Qt::Key_A) << int(Qt::ShiftModifier) << all << 1;
    QTest::newRow("b") << int(Qt::Key_B) << int(Qt::NoModifier) << QStringList{"S", "s+", "S", "s*"} << 0;
}

void MappingListTest::selectAllKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, after);
    QFETCH(int, redraws);

    fill(list, {"S", "s+", "S", "s*"});
    const int before = this->redraws();
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(described(list), after);
    QCOMPARE(this->redraws() - before, redraws);
    // Called directly with the text "a", the handler returns false.
    QVERIFY(!w->XMLList_KeyDown(list, QStringLiteral("a")));
    QVERIFY(!w->booleanPreventUpdate);
}

void MappingListTest::changeRedrawsUnlessPrevented()
{
    fill(list, {"S", "s", "s"});
    int before = redraws();
    // Changing the selection alone is enough to cause one redraw.
    list->setSelected(1, true);
    QCOMPARE(redraws() - before, 1);

    w->booleanPreventUpdate = true;
    before = redraws();
    list->setSelected(2, true);
    w->XMLList_Change(list);
    QCOMPARE(redraws() - before, 0);
    // Cleared again so the flag does not suppress redraws in later tests.
    w->booleanPreventUpdate = false;
}

void MappingListTest::doubleClickDeselectsTheCurrentRow()
{
    fill(list, {"S", "s", "s"});
    w->XMLList_DoubleClick(list);  // no current row: nothing at all
    QCOMPARE(described(list), QStringList({"S", "s", "s"}));

    fill(list, {"S", "s+", "s+"});
    // Rows 1 and 2 are both selected, but only row 1 loses its selection, so the handler does not
    // clear the whole selection.
    w->XMLList_DoubleClick(list);
    QCOMPARE(described(list), QStringList({"S", "s", "s+"}));
}

void MappingListTest::rowPainting()
{
    fill(list, {"S+", "s+", "s"});
    const QImage image = list->viewport()->grab().toImage();
    // Every sample is taken 5 pixels into a row, or on its last pixel line (row * h + h - 1) for
    // the separators.
    const int h = list->DefaultRowHeight();
    QCOMPARE(h, 34);
    auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };

    QCOMPARE(at(5, 5), QColor(0x55, 0x99, 0x55));           // selected screen row
    QCOMPARE(at(5, h + 5), QColor(0x37, 0x37, 0x63));       // selected slice row
    QCOMPARE(at(5, 2 * h + 5), QColor(0, 0, 0));            // unselected slice row
    for (int row = 0; row < 3; ++row)                        // separators, every column
        for (int x : {5, 150})
            QCOMPARE(at(x, row * h + h - 1), QColor(0x33, 0x33, 0x33));
    // Below the last row: black, no separators.
    for (int y = 3 * h; y < image.height(); y += 7)
        QCOMPARE(at(5, y), QColor(0, 0, 0));
    // Where a fourth row's separator would be drawn, the pixel stays black.
    QCOMPARE(at(5, 4 * h - 1), QColor(0, 0, 0));

    // Text style: white, bold on screen rows; the mark column in its own face.
    QImage scratch(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    CellGraphics screen{painter, 10, 10};
    QVERIFY(!w->XMLList_CellTextPaint(list, screen, 0, 0, 0, 0));
    QVERIFY(screen.bold);
    QCOMPARE(screen.foreColor, QColor(0xFF, 0xFF, 0xFF));
    // Starting from red shows that the handler overwrites the text colour and does not merely keep
    // it.
    CellGraphics slice{painter, 10, 10, Qt::red};
    QVERIFY(!w->XMLList_CellTextPaint(list, slice, 1, 0, 0, 0));
    QCOMPARE(slice.foreColor, QColor(0xFF, 0xFF, 0xFF));
    QVERIFY(!slice.bold);
    CellGraphics mark{painter, 10, 10};
    // Column 2 is the mark column: bold, 24 points, green, in its own face, and like every other
    // cell it returns false.
    QVERIFY(!w->XMLList_CellTextPaint(list, mark, 2, 2, 0, 0));
    QVERIFY(mark.bold);
    QCOMPARE(mark.textSize, 24.0);
    QCOMPARE(mark.foreColor, QColor(0x55, 0xFF, 0x55));
    QCOMPARE(mark.textFont, QStringLiteral("wingdings"));
}

SILHODA_TEST_MAIN(MappingListTest)
#include "tst_mappinglist.moc"
