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
    identity.modifiedSecs = qint64(info.st_mtim.tv_sec);
    identity.modifiedNanoSecs = qint64(info.st_mtim.tv_nsec);
    return identity;
}

QString changeStamp(const FileIdentity& identity)
{
    if (!identity.exists)
        return QString();
    // Whole milliseconds. The nanoseconds count forward from the second, so
    // this rounds down also before 1970.
    qint64 ms = 0;
    const bool fits = !__builtin_mul_overflow(identity.modifiedSecs, qint64(1000), &ms)
        && !__builtin_add_overflow(ms, identity.modifiedNanoSecs / 1000000, &ms);
    const QDateTime time = fits ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
    if (time.isValid())
        return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // A time beyond any calendar date (hundreds of millions of years away)
    // still needs a stamp of its own, so that a change to or from it is
    // noticed: its seconds and milliseconds since 1970.
    return QString::number(identity.modifiedSecs) + QLatin1Char('.')
        + QString::number(identity.modifiedNanoSecs / 1000000).rightJustified(3, QLatin1Char('0'));
}

QString changeStamp(const QFileInfo& file)
{
    // Looked at afresh: callers compare stamps to notice changes, so a cached
    // answer would hide them.
    return changeStamp(fileIdentity(file.filePath()));
}
