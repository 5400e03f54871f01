#include "preset/mappinglist.h"

#include "ui/listbox.h"

// ---- ListBoxRows ----

void ListBoxRows::addRow(const QString& cell0)
{
    m_list.AddRow(cell0);
}

int ListBoxRows::lastAddedRow() const
{
    return m_list.LastAddedRowIndex();
}

QString ListBoxRows::cell(int row, int column) const
{
    return m_list.Cell(row, column);
}

void ListBoxRows::setCell(int row, int column, const QString& text)
{
    m_list.setCell(row, column, text);
}

void ListBoxRows::setRowTag(int row, const QString& tag)
{
    m_list.setRowTag(row, tag);
}

int ListBoxRows::rowCount() const
{
    return m_list.RowCount();
}

bool ListBoxRows::selected(int row) const
{
    return m_list.Selected(row);
}

void ListBoxRows::setSelected(int row, bool selected)
{
    m_list.setSelected(row, selected);
}

void ListBoxRows::setSelectedRange(int first, int last, bool selected)
{
    m_list.setRowsSelected(first, last, selected);
}

int ListBoxRows::selectedCount() const
{
    return m_list.SelCount();
}

// ---- rules ----

namespace MappingList {

bool clicksAsScreenRow(const MappingRows& rows, int row)
{
    return rows.cell(row, 1).isEmpty();
}

void switchMarks(MappingRows& rows, int clickedRow)
{
    const QString mark = rows.cell(clickedRow, 2) == enabledMark() ? QString() : enabledMark();
    if (rows.selectedCount() == 1) {
        rows.setCell(clickedRow, 2, mark);
        return;
    }
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.selected(row))
            rows.setCell(row, 2, mark);
}

void toggleScreenSlices(MappingRows& rows, int screenRow)
{
    // Walked row by row, the rule is: a selected row before the first
    // unselected one is deselected; from that one on, every row is selected.
    // The same, applied as two ranges.
    const int first = screenRow + 1;
    int end = first;
    while (end < rows.rowCount() && !clicksAsScreenRow(rows, end))
        ++end;
    int firstUnselected = first;
    while (firstUnselected < end && rows.selected(firstUnselected))
        ++firstUnselected;
    if (firstUnselected > first)
        rows.setSelectedRange(first, firstUnselected - 1, false);
    if (firstUnselected < end)
        rows.setSelectedRange(firstUnselected, end - 1, true);
}

bool isSelectAllKey(const QString& key)
{
    return key == QLatin1String("a") || key == QLatin1String("A");
}

void selectAllRows(MappingRows& rows)
{
    rows.setSelectedRange(0, rows.rowCount() - 1, true);
}

}  // namespace MappingList
