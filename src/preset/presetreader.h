#pragma once

#include <QString>

namespace Xml {
class Document;
}

// The enabled mark of a slice row: shown as a check mark in the symbol font.
inline QString enabledMark()
{
    return QString(QChar(0xF0FC));
}

// What reading a preset needs of the mapping list.
class PresetRows {
public:
    virtual ~PresetRows() = default;
    virtual void addRow(const QString& cell0) = 0;
    // The row added most recently; -1 before the first.
    virtual int lastAddedRow() const = 0;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
    virtual void setRowTag(int row, const QString& tag) = 0;
};

// Adds the rows of an output-mapping preset in document order: a screen row
// (name in capitals, tag "1") per screen, then a slice row per slice of that
// screen with its point list in cell 1 and its enabled mark in cell 2.
//
// The preset named "Quellmap" is the host's output preferences file, whose
// document element is the screen set-up itself; in any other preset the set-up
// is a child of the document element. Element names and attribute values are
// compared ignoring case, attribute names exactly. Marks and vertices go to
// the row added last, which is not always their own slice's row.
void readPreset(const Xml::Document& document, const QString& presetName, PresetRows& rows);
