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
// its size and its modification time to the nanosecond. Seconds and
// nanoseconds are kept apart, as the file system gives them: a copied or
// restored file can bear any time, and nanoseconds since 1970 in one 64-bit
// number reach only from 1677 to 2262.
struct FileIdentity {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedSecs = 0;      // since 1970-01-01 00:00:00 UTC, negative before
    qint64 modifiedNanoSecs = 0;  // within that second, 0 to 999,999,999

    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && size == other.size && modifiedSecs == other.modifiedSecs
            && modifiedNanoSecs == other.modifiedNanoSecs;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The file as it is now, looked at afresh; exists is false when it is not there.
FileIdentity fileIdentity(const QString& path);

// The change stamp of the file in the state the identity was taken in. A
// stamp taken before reading a file belongs to what was read: one taken after
// may already belong to a newer save, which would then never be read.
QString changeStamp(const FileIdentity& identity);
