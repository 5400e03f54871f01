#pragma once

#include "preset/presetreader.h"

class ListBoxControl;

// What the mapping list's click and key rules need of the list: its rows,
// cells and selection. Every change of a row's selection may raise the
// list's Change event at once.
class MappingRows : public PresetRows {
public:
    virtual int rowCount() const = 0;
    virtual bool selected(int row) const = 0;
    virtual void setSelected(int row, bool selected) = 0;
    virtual int selectedCount() const = 0;
};

// The mapping list control seen through MappingRows.
class ListBoxRows : public MappingRows {
public:
    explicit ListBoxRows(ListBoxControl& list) : m_list(list) {}

    void addRow(const QString& cell0) override;
    int lastAddedRow() const override;
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString& text) override;
    void setRowTag(int row, const QString& tag) override;
    int rowCount() const override;
    bool selected(int row) const override;
    void setSelected(int row, bool selected) override;
    int selectedCount() const override;

private:
    ListBoxControl& m_list;
};

namespace MappingList {

// A row clicks like a screen row when its point list is empty, so a slice
// without vertices does too.
bool clicksAsScreenRow(const MappingRows& rows, int row);

// A click in the mark column of a slice row: the clicked row's mark switched
// (set when it was empty, else emptied) goes to the clicked row when exactly
// one row is selected, else to every selected row (none when none is).
void switchMarks(MappingRows& rows, int clickedRow);

// A click on a screen row: its slices, the rows up to the next row that
// clicks as a screen row, are deselected from the first one on while they are
// selected; from the first unselected one on, all are selected. So a screen
// whose slices are all selected loses them, any other gets them all.
void toggleScreenSlices(MappingRows& rows, int screenRow);

// Whether a key selects every row: "a" or "A", no modifier consulted.
bool isSelectAllKey(const QString& key);

void selectAllRows(MappingRows& rows);

}  // namespace MappingList
