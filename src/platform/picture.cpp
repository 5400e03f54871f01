#include "platform/picture.h"

#include "platform/errors.h"

namespace {
constexpr qint64 kLargestSide = 32767;

QString sizeText(qint64 width, qint64 height)
{
    return QStringLiteral("Requested size %1 x %2").arg(width).arg(height);
}

// A legal size may still be more memory than the system gives; Qt then
// hands back a null image, which must never travel on as if it were a picture.
QImage checkAllocated(QImage picture, qint64 width, qint64 height)
{
    if (picture.isNull())
        throw RuntimeError(QStringLiteral("Out of memory"), sizeText(width, height));
    return picture;
}
}  // namespace

void checkPictureSize(qint64 width, qint64 height)
{
    if (width < 1 || width > kLargestSide || height < 1 || height > kLargestSide)
        throw OutOfRangeError(QString::fromLatin1(kPictureRangeMessage), sizeText(width, height));
}

QImage newPicture(qint64 width, qint64 height)
{
    checkPictureSize(width, height);
    QImage picture = checkAllocated(
        QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied), width, height);
    picture.fill(Qt::transparent);
    return picture;
}

QImage scalePicture(const QImage& source, qint64 width, qint64 height)
{
    if (source.isNull())
        throw RuntimeError(QStringLiteral("No picture to scale"), sizeText(width, height));
    checkPictureSize(width, height);
    return checkAllocated(
        source.scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation),
        width, height);
}
