#pragma once

#include <QByteArray>
#include <QString>

struct FileBytes {
    QByteArray bytes;
    bool ok = false;
};

// The whole file's bytes; ok is false when it cannot be opened or read
// (missing, a folder, no permission).
FileBytes readWholeFile(const QString& path);
