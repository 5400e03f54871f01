/*
 * ListBoxRows passes each MappingRows call unchanged to the list control. The MappingList rules
 * read and change the rows only through MappingRows, so any other implementation can stand in for
 * the control.
 */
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
    // The new mark depends only on the clicked row: when it holds enabledMark() it becomes empty,
    // otherwise it becomes enabledMark().
    const QString mark = rows.cell(clickedRow, 2) == enabledMark() ? QString() : enabledMark();
    // With exactly one row selected, only the clicked row changes, even when the selected row is
    // another one.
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
    bool started = false;
    // The walk starts after the screen row and ends at the first row whose point list is empty.
    for (int row = screenRow + 1; row < rows.rowCount(); ++row) {
        if (clicksAsScreenRow(rows, row))
            return;  // the next screen: nothing after it changes
        // For example, slices that are selected, selected, unselected, selected end up unselected,
        // unselected, selected, selected.
        if (started || !rows.selected(row)) {
            rows.setSelected(row, true);
            started = true;
        } else {
            rows.setSelected(row, false);
        }
    }
}

bool isSelectAllKey(const QString& key)
{
    return key == QLatin1String("a") || key == QLatin1String("A");
}

void selectAllRows(MappingRows& rows)
{
    // Rows are selected one at a time, so the list's Change event may be raised once for each row.
    for (int row = 0; row < rows.rowCount(); ++row)
        rows.setSelected(row, true);
}

}  // namespace MappingList
