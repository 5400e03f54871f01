#include "platform/filereader.h"

#include <QFile>
#include <QFileInfo>

FileBytes readWholeFile(const QString& path)
{
    FileBytes result;
    // A folder can be opened read-only on some systems and then reads as
    // empty, which would pass for an empty file.
    if (QFileInfo(path).isDir())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.bytes = file.readAll();
    result.ok = file.error() == QFileDevice::NoError;
    if (!result.ok)
        result.bytes.clear();
    return result;
}
