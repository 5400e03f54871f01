#include "render/outlinedrawing.h"

#include "platform/picture.h"
#include "platform/text.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <optional>

namespace {
// The label's font. Sizes count as pixels, as everywhere in the window: the
// layout was made for one point to the pixel.
QFont labelFont()
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(30);
    return font;
}

// The painter refuses pens of 32768 pixels or more (and negative ones) and
// then keeps whatever width it had; the widest pen it takes covers any
// picture that can be made, and a negative width draws the thinnest line.
double penWidth(qint64 lineWidth)
{
    return double(std::clamp<qint64>(lineWidth, 0, 32767));
}

QString labelText(const SliceRow& row, const SliceExtents& slice)
{
    return row.name + QLatin1Char('(') + Text::decimalText(slice.smallestX) + QLatin1Char('/')
        + Text::decimalText(slice.smallestY);
}

// Any text counts as the mark, not only the mark character.
bool isDrawnRow(const SliceRow& row)
{
    return !row.points.isEmpty() && !row.mark.isEmpty();
}

// One pixel more than the composition, without overflowing, so an absurd
// size still reaches the picture's range check.
qint64 outlineSide(qint64 compSide)
{
    return compSide < std::numeric_limits<qint64>::max() ? compSide + 1 : compSide;
}
}  // namespace

QImage& clearedOutlinePicture(QImage& kept, qint64 compWidth, qint64 compHeight)
{
    const qint64 width = outlineSide(compWidth);
    const qint64 height = outlineSide(compHeight);
    if (!kept.isNull() && kept.width() == width && kept.height() == height
        && kept.format() == QImage::Format_ARGB32_Premultiplied) {
        kept.fill(Qt::transparent);
        return kept;
    }
    // Let go of the old memory before asking for the new.
    kept = QImage();
    kept = newPicture(width, height);
    return kept;
}

OutlineExtents drawSlices(QImage& picture, const QVector<SliceRow>& rows, const OutlineStyle& style,
                          bool marksSelection)
{
    const double width = penWidth(style.lineWidth);
    const bool fill = style.enableFill == 1;

    QPainter painter(&picture);
    QPen outlinePen(QColor::fromRgb(kSliceColour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QBrush sliceBrush(QColor::fromRgb(kSliceColour));
    const QBrush highlightBrush(QColor::fromRgb(kHighlightColour));
    // Made only when labels are drawn: a font needs the GUI application,
    // which the export's command-line use does without.
    const std::optional<QFont> font = marksSelection ? std::optional<QFont>(labelFont()) : std::nullopt;

    OutlineExtents outline;
    for (const SliceRow& row : rows) {
        if (!isDrawnRow(row))
            continue;
        SliceExtents slice;
        const QPolygonF polygon = readPointList(row.points, style.compWidth, style.compHeight, slice, outline);
        const bool marked = marksSelection && row.selected;

        if (marked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(highlightBrush);
            painter.drawPolygon(polygon);
        }
        if (fill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(sliceBrush);
        } else {
            painter.setPen(outlinePen);
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawPolygon(polygon);

        if (marked) {
            // The label's place carries no shift; both sums stay inside the
            // 64-bit range because the extents start inside it.
            painter.setPen(QColor::fromRgb(kSliceColour));
            painter.setFont(*font);
            painter.drawText(QPointF(double(slice.smallestX + 10), double(slice.largestY - 10)),
                             labelText(row, slice));
        }
    }
    return outline;
}
