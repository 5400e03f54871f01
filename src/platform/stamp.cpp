#include "platform/stamp.h"

#include <QDateTime>

QString changeStamp(const QFileInfo& file)
{
    // Callers compare stamps to notice changes, so a cached answer would hide them.
    QFileInfo fresh(file);
    fresh.refresh();
    if (!fresh.exists())
        return QString();
    return fresh.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
