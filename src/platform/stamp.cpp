#include "platform/stamp.h"

#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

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

QString changeStamp(const FileIdentity& identity)
{
    if (!identity.exists)
        return QString();
    // Whole milliseconds, rounded down also before 1970.
    const qint64 ns = identity.modifiedNs;
    const qint64 ms = ns >= 0 ? ns / 1000000 : -((-ns + 999999) / 1000000);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString changeStamp(const QFileInfo& file)
{
    // Looked at afresh: callers compare stamps to notice changes, so a cached
    // answer would hide them.
    return changeStamp(fileIdentity(file.filePath()));
}
