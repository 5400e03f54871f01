#include "render/pointlist.h"

#include "platform/errors.h"
#include "platform/text.h"

QPolygonF readPointList(const QString& text, qint64 compWidth, qint64 compHeight, SliceExtents& slice,
                        OutlineExtents& outline)
{
    // The pieces are walked as views of the text: every redraw reads every
    // row, and making a string of each piece cost as much as drawing.
    const QStringView all(text);
    const qsizetype places = all.isEmpty() ? 0 : all.count(QLatin1Char('/'));

    // Every place starts at (0, 0): places no vertex fills are drawn there.
    QPolygonF polygon(places);
    qsizetype next = 0;

    slice = SliceExtents{compWidth, compHeight, 0};

    qsizetype start = 0;
    while (start <= all.size() && !all.isEmpty()) {
        qsizetype end = all.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = all.size();
        const QStringView piece = all.mid(start, end - start);
        start = end + 1;

        // A vertex is a piece of exactly two parts: exactly one ":".
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0 || piece.indexOf(QLatin1Char(':'), colon + 1) >= 0)
            continue;
        const double x = Text::leadingNumber(piece.left(colon));
        const double y = Text::leadingNumber(piece.mid(colon + 1));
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
