#pragma once

#include <QFileInfo>
#include <QString>

// The file's modification time as SQL date-time text to the second, in local
// time ("2026-12-14 05:08:49"); empty when the file does not exist. The file
// is looked at afresh, whatever the QFileInfo had cached.
QString changeStamp(const QFileInfo& file);
