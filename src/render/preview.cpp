/*
 * Fits the outline picture into the preview canvas and builds the preview from it. fittedSize
 * scales both sides by one ratio and fitPicture scales the picture to that size. centredPosition
 * places it, sizeLine builds the text and colour from the extents the drawing reached, and
 * composePreview paints all of it onto a new black canvas.
 */
#include "render/preview.h"

#include "render/outlinedrawing.h"

#include "platform/picture.h"
#include "platform/text.h"

#include <QPainter>
#include <algorithm>

QSize fittedSize(const QSize& picture, qint64 spaceWidth, qint64 spaceHeight)
{
    // The smaller ratio keeps both sides inside the space: a 400x200 picture in a 300x300 space
    // gives min(1.5, 0.75) = 0.75 and so 300x150.
    const double ratio = std::min(double(spaceHeight) / double(picture.height()),
                                  double(spaceWidth) / double(picture.width()));
    const qint64 width = Text::cutTowardZero(double(picture.width()) * ratio);
    const qint64 height = Text::cutTowardZero(double(picture.height()) * ratio);
    // A side the picture cannot take is the picture's own range error.
    checkPictureSize(width, height);
    return QSize(int(width), int(height));
}

QImage fitPicture(const QImage& picture, qint64 spaceWidth, qint64 spaceHeight)
{
    if (picture.isNull())
        return QImage();
    const QSize size = fittedSize(picture.size(), spaceWidth, spaceHeight);
    return scalePicture(picture, size.width(), size.height());
}

QPoint centredPosition(const QSize& fitted, qint64 canvasWidth, qint64 canvasHeight)
{
    // Half the leftover on each axis: a 300x150 picture on a 300x300 canvas goes to (0, 75).
    return QPoint(int(Text::cutTowardZero(double(canvasWidth - fitted.width()) * 0.5)),
                  int(Text::cutTowardZero(double(canvasHeight - fitted.height()) * 0.5)));
}

SizeLine sizeLine(qint64 compWidth, qint64 compHeight, const OutlineExtents& extents)
{
    // The extents never fall below 0, so largest - 1 cannot overflow; the
    // composition sides are those of a picture that was made.
    const bool tooNarrow = compWidth + 1 < extents.largestX - 1;
    // A warning needs the extent to pass the side by at least two: with compWidth 100, largestX
    // 102 gives 101 < 101 and no warning, while 103 gives 101 < 102.
    const bool tooLow = compHeight + 1 < extents.largestY - 1;
    SizeLine line;
    line.text = QStringLiteral("COMPOSITION SIZE: ") + Text::decimalText(compWidth) + QLatin1Char('x')
        + Text::decimalText(compHeight);
    // The line starts in the warning colour and turns to the slice colour only when no branch
    // below adds a warning.
    line.colour = kWarningColour;
    if (tooNarrow && tooLow)
        line.text += QStringLiteral(" - WARNING: COMP SIZE TOO SMALL");
    else if (tooLow)
        line.text += QStringLiteral(" - WARNING: COMP HEIGHT SIZE TOO SMALL");
    else if (tooNarrow)
        line.text += QStringLiteral(" - WARNING: COMP WIDTH SIZE TOO SMALL");
    else
        line.colour = kSliceColour;
    return line;
}

QImage composePreview(const QImage& fittedOutline, qint64 canvasWidth, qint64 canvasHeight, const SizeLine& line)
{
    QImage preview = newPicture(canvasWidth, canvasHeight);
    preview.fill(Qt::black);
    const QPoint at = centredPosition(fittedOutline.size(), canvasWidth, canvasHeight);

    QPainter painter(&preview);
    // The ground is laid first so that pixels the fitted outline leaves transparent show the
    // ground colour rather than the black canvas.
    painter.fillRect(QRect(at, fittedOutline.size()), QColor::fromRgb(kGroundColour));
    painter.drawImage(at, fittedOutline);

    // Sizes count as pixels, as for the label.
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(line.colour));
    painter.drawText(QPointF(1, double(canvasHeight - 1)), line.text);
    return preview;
}
