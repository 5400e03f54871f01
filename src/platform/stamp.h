#pragma once

#include <QFileInfo>
#include <QString>

// The file's modification time as SQL date-time text to the millisecond, in
// UTC ("2026-12-14 05:08:49.250"); empty when the file does not exist. The
// file is looked at afresh, whatever the QFileInfo had cached. Milliseconds
// matter: the host may save a file twice within one second, and a stamp to
// the second would hide the second save. UTC keeps a stamp from moving when
// the clock changes between summer and winter time.
QString changeStamp(const QFileInfo& file);

// What tells one state of a file's content from another without reading it:
// its size and its modification time to the nanosecond.
struct FileIdentity {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The file as it is now, looked at afresh; exists is false when it is not there.
FileIdentity fileIdentity(const QString& path);

// The change stamp of the file in the state the identity was taken in. A
// stamp taken before reading a file belongs to what was read: one taken after
// may already belong to a newer save, which would then never be read.
QString changeStamp(const FileIdentity& identity);
