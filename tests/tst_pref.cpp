/*
 * Tests Pref, a settings store that keeps a Pref table of Key/Value rows in an SQLite file and
 * answers reads from an in-memory cache. Each test gets a fresh FakePlatform whose preferences
 * folder holds TestPref.db, and cleanup closes Pref and fails the test if any message was shown.
 * Peek opens a second connection to read or alter the file directly, openDescriptorsOn counts this
 * process's descriptors on it, and stored reads through Pref::Value. Tests call Pref::Init before
 * reading or writing, and Close then Init to reload from the file.
 */
#include "app/pref.h"

#include "fakeplatform.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <memory>

namespace {

// A second connection, as another process would have, to look at the file
// behind Pref's back.
class Peek {
public:
    // The default flags lack SQLITE_OPEN_CREATE, so a missing file leaves ok() false instead of
    // being created; the test that needs a new database passes the create flag itself.
    explicit Peek(const QString& path, int flags = SQLITE_OPEN_READWRITE)
    {
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle must still be
        // closed; nulling db afterwards makes ok() report the failure, and closing a null handle
        // is a no-op.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    ~Peek() { sqlite3_close_v2(db); }
    bool ok() const { return db != nullptr; }

    // Runs every semicolon-separated statement in order and reports only overall success; the
    // error text is dropped.
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // "key=value" per row in key order, or {"error"} when the query fails.
    QStringList rows()
    {
        QStringList out;
        sqlite3_stmt* stmt = nullptr;
        // A missing Pref table makes prepare fail, and the "error" row can never equal an expected
        // list, so the comparison prints the failure.
        if (sqlite3_prepare_v2(db, "SELECT Key, Value FROM Pref ORDER BY Key", -1, &stmt, nullptr) != SQLITE_OK)
            return {QStringLiteral("error")};
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                       + QLatin1Char('=')
                       + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        // An unfinalized statement would keep the connection from closing at destruction.
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db = nullptr;
};

// Descriptors this process holds on a file: one per open SQLite connection.
int openDescriptorsOn(const QString& path)
{
    // Resolves links so the text matches the /proc link targets.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    // QDir::System is needed because descriptor entries are links, many of them to sockets or
    // pipes; the listing is Linux-only.
    const auto fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo& fd : fds)
        if (fd.symLinkTarget() == target)
            ++count;
    return count;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker cannot equal any bytes a test wrote, so a read failure shows up as a mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Reads a setting, showing "no value" as a text no test stores, so a
// failure prints what was found.
const QString none = QStringLiteral("<no value>");
QString stored(const QString& key)
{
    // Keeps an empty stored value apart from a missing key, which maps to the marker.
    return Pref::Value(key).value_or(none);
}

const QString lineWidth = QStringLiteral("intLineWidth");
const QString fillState = QStringLiteral("intFillState");

}  // namespace

class TestPref : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    // Derived from fake->preferences at each call, so tests that move that folder before Init get
    // the new path.
    QString dbPath() const { return fake->preferences + QStringLiteral("/TestPref.db"); }

private slots:
    // Runs before every test function and every data row, so each starts with its own fake
    // folders.
    void init() { fake = std::make_unique<FakePlatform>(); }
    void cleanup()
    {
        // Closing first releases Pref's connection before the fake and its folders go away.
        Pref::Close();
        QVERIFY(fake->messages.isEmpty());
        fake.reset();
    }

    void firstRunCreatesEmptyTable_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("folder present") << true;
        QTest::newRow("fresh home, no folder yet") << false;
    }
    void firstRunCreatesEmptyTable()
    {
        QFETCH(bool, folderExists);
        // A folder two levels below the root that does not exist yet, so Init has to create it.
        if (!folderExists)
            fake->preferences = fake->root.path() + QStringLiteral("/fresh/.config");

        Pref::Init();

        QVERIFY(QFileInfo::exists(dbPath()));
        Peek peek(dbPath());
        QVERIFY(peek.ok());
        // An empty list, not "error": the table exists and holds no rows.
        QCOMPARE(peek.rows(), QStringList());
        QCOMPARE(stored(lineWidth), none);
        QCOMPARE(stored(fillState), none);
    }

    void storedValueSurvivesInit_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("number") << QStringLiteral("12");
        // A null string: reading it back must give empty text, not the marker.
        QTest::newRow("empty") << QString();
        QTest::newRow("non-ASCII and quotes") << QStringLiteral("Gr\u00fc\u00dfe \u2714 'x'\"y\"");
    }
    void storedValueSurvivesInit()
    {
        QFETCH(QString, value);
        Pref::Init();
        // Writing "3" and then the tested value makes the second write replace an existing key;
        // the single row checked at the end shows no duplicate was added.
        Pref::Value(lineWidth, QStringLiteral("3"));
        Pref::Value(lineWidth, value);
        QCOMPARE(stored(lineWidth), value);

        Pref::Close();
        // After Close the cache is empty, so nothing is found even though the file holds the row.
        QCOMPARE(stored(lineWidth), none);
        Pref::Init();

        QCOMPARE(stored(lineWidth), value);
        QCOMPARE(stored(fillState), none);
        Peek peek(dbPath());
        QCOMPARE(peek.rows(), QStringList{lineWidth + QLatin1Char('=') + value});
    }

    // Reading comes from the cache alone; Init replaces it with what the file holds.
    void initReloadsFromFile()
    {
        Pref::Init();
        Pref::Value(lineWidth, QStringLiteral("12"));
        Pref::Value(fillState, QStringLiteral("1"));

        Peek peek(dbPath());
        // Changes the file behind Pref's back: one value updated, one row deleted and a row with a
        // NULL value added.
        QVERIFY(peek.exec("UPDATE Pref SET Value = '7' WHERE Key = 'intLineWidth';"
                          "DELETE FROM Pref WHERE Key = 'intFillState';"
                          "INSERT INTO Pref (Key, Value) VALUES ('nullValue', NULL)"));
        QCOMPARE(stored(lineWidth), QStringLiteral("12"));
        QCOMPARE(stored(fillState), QStringLiteral("1"));

        Pref::Init();
        QCOMPARE(stored(lineWidth), QStringLiteral("7"));
        QCOMPARE(stored(fillState), none);
        // A NULL value reads as empty text, not as a missing key.
        QCOMPARE(stored(QStringLiteral("nullValue")), QString());
    }

    void reinitKeepsOneConnection()
    {
        Pref::Init();
        // Each repeated Init must replace the connection, keeping exactly one descriptor.
        QCOMPARE(openDescriptorsOn(dbPath()), 1);
        Pref::Init();
        Pref::Init();
        QCOMPARE(openDescriptorsOn(dbPath()), 1);

        Pref::Value(fillState, QStringLiteral("2"));
        Pref::Close();
        QCOMPARE(openDescriptorsOn(dbPath()), 0);
        Pref::Init();
        // A value written before Close is in the file and comes back after a new Init.
        QCOMPARE(stored(fillState), QStringLiteral("2"));
    }

    void missingTableIsCreated_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("empty file") << true;
        QTest::newRow("database with another table") << false;
    }
    void missingTableIsCreated()
    {
        QFETCH(bool, emptyFile);
        // SQLite takes a zero-length file for an empty database, so Init has to add the table to
        // it.
        if (emptyFile) {
            QFile file(dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            Peek peek(dbPath(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            QVERIFY(peek.exec("CREATE TABLE Other (x)"));
        }

        Pref::Init();
        QCOMPARE(stored(lineWidth), none);
        Pref::Value(lineWidth, QStringLiteral("5"));
        QCOMPARE(stored(lineWidth), QStringLiteral("5"));

        Pref::Close();
        Pref::Init();
        QCOMPARE(stored(lineWidth), QStringLiteral("5"));
    }

    // Another program holding the file: the write fails at once, without a
    // retry, and the cache keeps matching the file.
    void lockedFileStoresNothing()
    {
        Pref::Init();
        Pref::Value(lineWidth, QStringLiteral("12"));

        Peek peek(dbPath());
        // BEGIN EXCLUSIVE takes the write lock at once, so Pref's writes find the database busy
        // until COMMIT.
        QVERIFY(peek.exec("BEGIN EXCLUSIVE"));
        Pref::Value(lineWidth, QStringLiteral("9"));
        Pref::Value(fillState, QStringLiteral("1"));
        // A failed write must leave the cache unchanged: the old 12 stays and fillState stays
        // unset.
        QCOMPARE(stored(lineWidth), QStringLiteral("12"));
        QCOMPARE(stored(fillState), none);
        QVERIFY(peek.exec("COMMIT"));

        Pref::Init();
        QCOMPARE(stored(lineWidth), QStringLiteral("12"));
        QCOMPARE(stored(fillState), none);
    }

    void garbageFileIsLeftAlone()
    {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QByteArray garbage(4096, '\0');
        QRandomGenerator generator(20240501);
        for (char& byte : garbage)
            byte = char(generator.bounded(256));
        {
            QFile file(dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The inner block closes the file before Init opens it.
            QCOMPARE(file.write(garbage), qint64(garbage.size()));
        }

        Pref::Init();
        QCOMPARE(stored(lineWidth), none);
        Pref::Value(lineWidth, QStringLiteral("12"));
        // The write is dropped, and the cache does not take the value either.
        QCOMPARE(stored(lineWidth), none);
        Pref::Init();
        QCOMPARE(stored(lineWidth), none);
        Pref::Close();

        // The bytes are unchanged: Pref neither rewrote nor replaced the file.
        QCOMPARE(readAll(dbPath()), garbage);
    }

    void writeWithoutDatabaseStoresNothing_data()
    {
        QTest::addColumn<bool>("runInit");
        QTest::newRow("no Init yet") << false;
        QTest::newRow("folder beneath a regular file") << true;
    }
    void writeWithoutDatabaseStoresNothing()
    {
        QFETCH(bool, runInit);
        // A regular file where a folder is needed, so the preferences folder below it can never be
        // made.
        const QString blocker = fake->root.path() + QStringLiteral("/blocker");
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        fake->preferences = blocker + QStringLiteral("/config");
        if (runInit)
            Pref::Init();

        Pref::Value(lineWidth, QStringLiteral("12"));
        QCOMPARE(stored(lineWidth), none);
        // The blocker is still a file and no other file appeared beside it.
        QVERIFY(QFileInfo(blocker).isFile());
        QCOMPARE(QDir(fake->root.path()).entryList(QDir::Files), QStringList{QStringLiteral("blocker")});
    }
};

SILHODA_TEST_MAIN(TestPref)
#include "tst_pref.moc"
