#pragma once

#include <QPolygonF>
#include <QString>

// How far the vertices of one slice reach, as the label needs it. Numbers are
// the point list's own, without the one-pixel shift of the drawing.
struct SliceExtents {
    qint64 smallestX = 0;
    qint64 smallestY = 0;
    qint64 largestY = 0;
};

// How far the vertices of every drawn slice reach; kept from slice to slice.
struct OutlineExtents {
    qint64 largestX = 0;
    qint64 largestY = 0;
};

// Reads a point list ("x:y/x:y/.../") into the polygon that is drawn for it.
//
// The text is split at "/"; with N pieces the polygon has N - 1 vertices.
// Every piece of exactly two ":"-separated parts is a vertex, read as the
// leading numbers of its parts and shifted by +1 in x and y; other pieces are
// passed over. Vertex places that no piece filled stay at (0, 0) at the end of
// the polygon. A list of which every piece is a vertex (no final "/") has one
// vertex more than places, which throws OutOfRangeError.
//
// The slice extents start at (compWidth, compHeight, 0); the outline extents
// are raised on the way. Each is updated only when a vertex number lies
// beyond it, and then holds that number cut toward zero.
QPolygonF readPointList(const QString& text, qint64 compWidth, qint64 compHeight, SliceExtents& slice,
                        OutlineExtents& outline);
