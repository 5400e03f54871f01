#pragma once

#include "render/pointlist.h"

#include <QImage>
#include <QPoint>
#include <QSize>

inline constexpr QRgb kGroundColour = 0xFF0F190F;
inline constexpr QRgb kWarningColour = 0xFFFE1919;

// The size a picture is fitted to in a space: both sides times the smaller
// of the two ratios space/picture (so a small picture is enlarged), each cut
// toward zero. Throws OutOfRangeError when a side comes out outside 1..32767.
QSize fittedSize(const QSize& picture, qint64 spaceWidth, qint64 spaceHeight);

// The picture scaled to fittedSize() without anti-aliasing; a null picture
// gives a null picture.
QImage fitPicture(const QImage& picture, qint64 spaceWidth, qint64 spaceHeight);

// Where a fitted picture goes to be centred in the canvas; an odd leftover
// puts the spare pixel to the right and below.
QPoint centredPosition(const QSize& fitted, qint64 canvasWidth, qint64 canvasHeight);

// "COMPOSITION SIZE: WxH" with its warning when the drawn vertices reach two
// or more pixels past the picture's edge, and the colour it is drawn in.
struct SizeLine {
    QString text;
    QRgb colour = 0;
};
SizeLine sizeLine(qint64 compWidth, qint64 compHeight, const OutlineExtents& extents);

// The preview for a canvas: black, with the fitted outline picture centred on
// the ground colour, and the size line at the bottom left. Laying the ground
// under the already fitted picture gives the pixels of fitting a grounded
// picture, because the ground is one colour and the fit copies whole pixels,
// and it costs what the canvas costs rather than what the composition costs.
QImage composePreview(const QImage& fittedOutline, qint64 canvasWidth, qint64 canvasHeight, const SizeLine& line);
