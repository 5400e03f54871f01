#include "platform/stamp.h"

#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

QString changeStamp(const QFileInfo& file)
{
    // Callers compare stamps to notice changes, so a cached answer would hide them.
    QFileInfo fresh(file);
    fresh.refresh();
    if (!fresh.exists())
        return QString();
    return fresh.lastModified().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

FileIdentity fileIdentity(const QString& path)
{
    FileIdentity identity;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.exists = true;
    identity.size = qint64(info.st_size);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}
