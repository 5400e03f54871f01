#include "render/outlineexport.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

QString outlineFolderPath(const QString& documents, const QString& kumbraVer)
{
    if (documents.isEmpty())
        return QString();
    return QDir(documents).filePath(QStringLiteral("Mirevant ") + kumbraVer + QStringLiteral("/Outlines"));
}

QString exportTargetName(const QString& fieldText, const QString& presetName)
{
    return fieldText.isEmpty() ? presetName + QStringLiteral("-outline.png") : fieldText;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A control character can be pasted into the field; the system would cut
    // the name at a NUL and write a file of another name.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

QImage& drawExportPicture(QImage& kept, const QVector<SliceRow>& rows, const OutlineStyle& style)
{
    QImage& picture = clearedOutlinePicture(kept, style.compWidth, style.compHeight);
    // Drawn without anti-aliasing, every pixel is either untouched (0) or
    // opaque, so no pixel carries partial transparency.
    drawSlices(picture, rows, style, false);
    return picture;
}

QByteArray encodeOutlinePng(const QImage& picture)
{
    // Every pixel is either 0 or opaque, where premultiplied and straight
    // alpha agree; viewing the same memory as straight alpha spares the PNG
    // writer a converted copy of the whole picture.
    const QImage straight = picture.format() == QImage::Format_ARGB32_Premultiplied
        ? QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(), QImage::Format_ARGB32)
        : picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(straight))
        throw RuntimeError(QStringLiteral("Cannot encode the picture"), writer.errorString());
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (full disk, file size limit) shows in the
    // count written: buffered, the lost rest goes unnoticed and the commit
    // puts a truncated file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString exportOutlineImage(QImage& kept, const QVector<SliceRow>& rows, const OutlineStyle& style,
                           const QString& documents, const QString& kumbraVer, const QString& targetName)
{
    const QString folder = outlineFolderPath(documents, kumbraVer);
    if (folder.isEmpty() || !isPlainFileName(targetName))
        return QString();

    const QByteArray png = encodeOutlinePng(drawExportPicture(kept, rows, style));

    // A folder that cannot be made shows in the saves that follow.
    QDir().mkpath(folder);
    const QDir outlines(folder);
    const bool fixedWritten = writeFileAtomically(outlines.filePath(QString::fromLatin1(kFixedOutlineName)), png);
    const QString target = outlines.filePath(targetName);
    const bool targetWritten = writeFileAtomically(target, png);
    return fixedWritten && targetWritten ? target : QString();
}
