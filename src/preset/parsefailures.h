#pragma once

#include "platform/stamp.h"

#include <QHash>
#include <QString>

// The host writes its files in place, so a pass can read one half-written:
// such a file does not parse although nothing is wrong with it. This keeps,
// for each host file that failed to parse, the state of the file that failed
// (its size and modification time, taken before it was read), so that a
// failure is reported only when the very same state fails a second time.
class ParseFailures {
public:
    enum class Verdict {
        Quiet,   // first failure of this state: read the file again next pass
        Report,  // the unchanged file failed before: it really is broken
    };

    // Records a failed parse of the file at path, whose identity was taken
    // before it was read.
    Verdict failed(const QString& path, const FileIdentity& before);
    // The file parsed: its earlier failures are forgotten.
    void parsed(const QString& path);
    // The file was reported as broken and has not changed since.
    bool reportedUnchanged(const QString& path, const FileIdentity& now) const;

private:
    struct Failure {
        FileIdentity identity;
        bool reported = false;
    };
    QHash<QString, Failure> m_failures;
};
