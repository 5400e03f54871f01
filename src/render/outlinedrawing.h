#pragma once

#include "render/pointlist.h"

#include <QImage>
#include <QVector>

// One row of the mapping list as the drawing sees it.
struct SliceRow {
    QString name;    // cell 0
    QString points;  // cell 1
    QString mark;    // cell 2, the enabled mark
    bool selected = false;
};

// The state a drawing takes from the window.
struct OutlineStyle {
    qint64 compWidth = 0;
    qint64 compHeight = 0;
    qint64 lineWidth = 10;
    qint64 enableFill = 0;  // 1 fills the slices, anything else outlines them
};

inline constexpr QRgb kSliceColour = 0xFFFEFEFE;
inline constexpr QRgb kHighlightColour = 0xFF373763;

// Gives `kept` as a fully transparent picture of the outline size for the
// composition, reusing its memory when the size is unchanged: touching fresh
// memory costs more than clearing warm memory at 4K and 8K. Throws like
// newPicture() for a size out of range, leaving `kept` empty then.
QImage& clearedOutlinePicture(QImage& kept, qint64 compWidth, qint64 compHeight);

// Draws the rows that have both a point list and an enabled mark, in list
// order, into the picture, each as its point list's polygon in the slice
// colour, filled or outlined by the style. With `marksSelection` selected rows
// are first filled in the highlight colour and then labelled
// "<name>(<smallest x>/<smallest y>". Returns how far the drawn vertices
// reach. Throws what reading a point list throws.
OutlineExtents drawSlices(QImage& picture, const QVector<SliceRow>& rows, const OutlineStyle& style,
                          bool marksSelection);
