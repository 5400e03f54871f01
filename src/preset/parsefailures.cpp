/*
 * Decides for each file path whether a failed parse is reported: a first failure of an identity
 * stays quiet, the same existing identity failing again reports, and a successful parse forgets
 * it.
 */
#include "preset/parsefailures.h"

ParseFailures::Verdict ParseFailures::failed(const QString& path, const FileIdentity& before)
{
    // operator[] inserts a default record for a new path, so its first failure is compared against
    // that record.
    Failure& failure = m_failures[path];
    if (failure.identity == before && before.exists) {
        failure.reported = true;
        return Verdict::Report;
    }
    // A new identity replaces the record and clears reported, so it must fail once more before it
    // reports.
    failure = Failure{before, false};
    return Verdict::Quiet;
}

void ParseFailures::parsed(const QString& path)
{
    m_failures.remove(path);
}

bool ParseFailures::reportedUnchanged(const QString& path, const FileIdentity& now) const
{
    const auto it = m_failures.constFind(path);
    return it != m_failures.constEnd() && it->reported && it->identity == now;
}
