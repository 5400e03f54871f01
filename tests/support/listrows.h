#pragma once

#include "ui/listbox.h"

#include <QString>

// Adds a row to the mapping list as the preset reader would leave it: name,
// point list and enabled mark; selected on request. Gives the row's index.
inline int addListRow(ListBoxControl* list, const QString& name, const QString& points, const QString& mark,
                      bool selected = false)
{
    list->AddRow(name);
    const int row = list->LastAddedRowIndex();
    list->setCell(row, 1, points);
    list->setCell(row, 2, mark);
    if (selected)
        list->setSelected(row, true);
    return row;
}
