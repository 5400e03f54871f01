#include "app/pref.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <cstring>

namespace Pref {
namespace {

const char* const kCreateTable = "CREATE TABLE Pref (Key VARCHAR UNIQUE, Value VARCHAR)";
const char* const kSelectAll = "SELECT Key,Value FROM Pref";
const char* const kStore = "INSERT OR REPLACE INTO Pref (Key, Value) VALUES (?,?)";

// The program keeps exactly one connection to the settings file open.
sqlite3* dbv = nullptr;
// Every stored row, so reading a setting never waits on the disk.
std::optional<QHash<QString, QString>> dic;

// Opens the file, or gives nullptr. SQLite may hand back a handle even when
// opening failed; it is closed here so it cannot leak.
sqlite3* openDatabase(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

void adopt(sqlite3* db)
{
    sqlite3_close_v2(dbv);
    dbv = db;
}

void createTable(sqlite3* db)
{
    // A failure leaves a file that stores nothing; settings are a convenience,
    // so there is nobody to tell.
    sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

}  // namespace

void Init()
{
    dic.emplace();

    const QString folder = Platform::current().preferencesFolder();
    // Without a known folder the name alone would land in whatever the
    // working directory happens to be; better to keep no settings at all.
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(QStringLiteral("TestPref.db"));

    if (QFileInfo::exists(path)) {
        sqlite3* db = openDatabase(path, SQLITE_OPEN_READWRITE);
        if (!db)
            return;
        adopt(db);
        ReadTable();
    } else {
        // A fresh home may not have the folder yet, and a first run must
        // still be able to store settings.
        QDir().mkpath(folder);
        sqlite3* db = openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!db)
            return;
        createTable(db);
        adopt(db);
    }
}

void ReadTable()
{
    if (!dbv || !dic)
        return;

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(dbv, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) {
        // A file that lost its table (or an empty file) is still a database:
        // give it the table back so settings are stored again. Anything else,
        // such as a file that is not a database at all, is left untouched.
        if (std::strncmp(sqlite3_errmsg(dbv), "no such table", 13) == 0)
            createTable(dbv);
        return;
    }

    // Rows go into the cache only once the whole table was read, so a file
    // that fails half-way gives no settings rather than some of them.
    QHash<QString, QString> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.insert(columnText(stmt, 0), columnText(stmt, 1));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        dic->insert(it.key(), it.value());
}

std::optional<QString> Value(const QString& key)
{
    if (!dic)
        return std::nullopt;
    const auto it = dic->constFind(key);
    if (it == dic->cend())
        return std::nullopt;
    return *it;
}

void Value(const QString& key, const QString& value)
{
    if (!dbv)
        return;

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(dbv, kStore, -1, &stmt, nullptr) != SQLITE_OK)
        return;
    const QByteArray keyText = key.toUtf8();
    const QByteArray valueText = value.toUtf8();
    const bool stored =
        sqlite3_bind_text(stmt, 1, keyText.constData(), int(keyText.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_bind_text(stmt, 2, valueText.constData(), int(valueText.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);

    // The cache only ever holds what the file holds.
    if (stored && dic)
        dic->insert(key, value);
}

void Close()
{
    sqlite3_close_v2(dbv);
    dbv = nullptr;
    dic.reset();
}

}  // namespace Pref
