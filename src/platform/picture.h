#pragma once

#include <QImage>

inline constexpr const char* kPictureRangeMessage = "Width/Height needs to be in the range 1-32767";

// Throws OutOfRangeError, as newPicture() does, when a side is outside 1..32767.
void checkPictureSize(qint64 width, qint64 height);

// A new picture of the given size, fully transparent. Throws OutOfRangeError
// when a side is outside 1..32767 and RuntimeError when memory runs out.
QImage newPicture(qint64 width, qint64 height);

// The whole source scaled to the given size without anti-aliasing. Throws
// like newPicture() for the size, and RuntimeError for a null source.
QImage scalePicture(const QImage& source, qint64 width, qint64 height);
