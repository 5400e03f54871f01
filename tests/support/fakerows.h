/*
 * Holds the mapping list as a vector of rows, each with three cells, a tag and a selection flag.
 * Every accessor checks its row, and its column where it takes one, against the vector and the
 * three columns: a bad index reads as an empty string or false, and a write to one is ignored.
 */
#pragma once

#include "preset/mappinglist.h"

#include <QStringList>
#include <QVector>

// The mapping list as plain rows, for testing the reading and click rules
// without a window.
class FakeRows : public MappingRows {
public:
    struct Row {
        QString cells[3];
        QString tag;
        bool selected = false;
    };
    QVector<Row> rows;
    int lastAdded = -1;

    void addRow(const QString& cell0) override
    {
        Row row;
        row.cells[0] = cell0;
        rows << row;
        // The new row's index is the size less one, so the first row added gives 0; until then
        // lastAdded stays -1.
        lastAdded = int(rows.size()) - 1;
    }
    int lastAddedRow() const override { return lastAdded; }
    QString cell(int row, int column) const override
    {
        return valid(row, column) ? rows[row].cells[column] : QString();
    }
    void setCell(int row, int column, const QString& text) override
    {
        if (valid(row, column))
            rows[row].cells[column] = text;
    }
    void setRowTag(int row, const QString& tag) override
    {
        if (valid(row, 0))
            rows[row].tag = tag;
    }
    int rowCount() const override { return int(rows.size()); }
    bool selected(int row) const override { return valid(row, 0) && rows[row].selected; }
    void setSelected(int row, bool selected) override
    {
        if (valid(row, 0))
            rows[row].selected = selected;
    }
    int selectedCount() const override
    {
        return int(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.selected; }));
    }

    // Each row as "cell0|cell1|cell2|tag", the enabled mark written "*".
    QStringList described() const
    {
        QStringList out;
        for (const Row& r : rows)
            out << QStringList{r.cells[0], r.cells[1], r.cells[2], r.tag}.join('|').replace(enabledMark(), "*");
        return out;
    }

private:
    // Tag and selection calls pass column 0, so for them only the row is checked.
    bool valid(int row, int column) const { return row >= 0 && row < rows.size() && column >= 0 && column < 3; }
};
