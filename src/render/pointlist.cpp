#include "render/pointlist.h"

#include "platform/errors.h"
#include "platform/text.h"

QPolygonF readPointList(const QString& text, qint64 compWidth, qint64 compHeight, SliceExtents& slice,
                        OutlineExtents& outline)
{
    const QStringList pieces = Text::splitText(text, QStringLiteral("/"));
    const qsizetype places = pieces.isEmpty() ? 0 : pieces.size() - 1;

    // Every place starts at (0, 0): places no vertex fills are drawn there.
    QPolygonF polygon(places);
    qsizetype next = 0;

    slice = SliceExtents{compWidth, compHeight, 0};

    for (const QString& piece : pieces) {
        const QStringList parts = Text::splitText(piece, QStringLiteral(":"));
        if (parts.size() != 2)
            continue;
        const double x = Text::leadingNumber(parts.at(0));
        const double y = Text::leadingNumber(parts.at(1));
        if (next >= places)
            throw OutOfRangeError(QStringLiteral("Out of bounds"),
                                  QStringLiteral("The point list \"%1\" has more vertices than places").arg(text));
        polygon[next++] = QPointF(x + 1, y + 1);

        // Compared as real numbers against the whole numbers held, so a
        // fraction beyond a bound still counts; equal values change nothing.
        if (x < double(slice.smallestX))
            slice.smallestX = Text::cutTowardZero(x);
        if (y < double(slice.smallestY))
            slice.smallestY = Text::cutTowardZero(y);
        if (y > double(slice.largestY))
            slice.largestY = Text::cutTowardZero(y);
        if (x > double(outline.largestX))
            outline.largestX = Text::cutTowardZero(x);
        if (y > double(outline.largestY))
            outline.largestY = Text::cutTowardZero(y);
    }
    return polygon;
}
