#include "fakeplatform.h"
#include "testmain.h"
#include "platform/base64.h"
#include "platform/debuglog.h"
#include "platform/errors.h"
#include "platform/filereader.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/stamp.h"
#include "platform/symbolfont.h"
#include "platform/xml.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>

// Each slot is independent; the only shared state is the temporary directory, whose files are
// named per test.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void installedPlatformIsCurrent();
    void quitEndsTheEventLoopWithTheCode();
    void debugLogUsesTheSilhodaCategory();
    void routineErrors();

    void changeStamp();
    void changeStampFarFromToday_data();
    void changeStampFarFromToday();
    void changeStampBeyondAnyDate();

    void pictureSizes_data();
    void pictureSizes();
    void newPictureIsTransparent();
    void scaleDoesNotAntiAlias();
    void scaleNullSourceFails();

    void decodeBase64_data();
    void decodeBase64();
    void encodeBase64();

    void readWholeFile();

    void xmlMalformedText_data();
    void xmlMalformedText();
    void xmlFileErrors();
    void xmlEncodings_data();
    void xmlEncodings();
    void xmlUnknownEncodingRefused();
    void xmlChildrenAndAttributes();
    void xmlManyChildrenIndexed();
    void xmlHugeShapes();
    void xmlEntityDeclarationsRefused_data();
    void xmlEntityDeclarationsRefused();

    void symbolText_data();
    void symbolText();

private:
    // Lives as long as the test object; QTemporaryDir removes it with everything in it when it is
    // destroyed.
    QTemporaryDir m_dir;

    // A short or failed write stops the whole run with qFatal, because every check after it would
    // be reading the wrong file.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write test file %s", qPrintable(path));
        return path;
    }

    // Builds count distinct attributes, each name holding its own number; count 3 gives "a0='0'
    // a1='1' a2='2'".
    static QString manyAttributes(int count)
    {
        QStringList attributes;
        for (int i = 0; i < count; ++i)
            attributes << QStringLiteral("a%1='%1'").arg(i);
        return attributes.join(' ');
    }
};

void PlatformTest::installedPlatformIsCurrent()
{
    {
        FakePlatform fake;
        // While the fake exists it is the current platform; once it goes out of scope the current
        // platform must again be a QtPlatform.
        QCOMPARE(&Platform::current(), static_cast<Platform*>(&fake));
    }
    QVERIFY(dynamic_cast<QtPlatform*>(&Platform::current()));
}

void PlatformTest::quitEndsTheEventLoopWithTheCode()
{
    // Asked before the loop runs (start-up), the code must not be lost.
    QtPlatform().quit(3);
    // exec runs twice in this test, so the first run must end and return before the second starts.
    QCOMPARE(QCoreApplication::exec(), 3);

    // Asked from an event inside the running loop.
    QTimer::singleShot(0, [] { QtPlatform().quit(4); });
    QCOMPARE(QCoreApplication::exec(), 4);
}

namespace {
// File-scope storage, because a Qt message handler is a plain function pointer and cannot capture
// anything.
QString capturedCategory;
QString capturedMessage;

void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    capturedCategory = QString::fromLatin1(context.category);
    capturedMessage = message;
}
}  // namespace

void PlatformTest::debugLogUsesTheSilhodaCategory()
{
    // The previous handler is put back right after the single call, so later messages are printed
    // as usual.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    QtPlatform().debugLog(QStringLiteral("Routine: A.b Error: c\rReason: d"));
    qInstallMessageHandler(previous);

    QCOMPARE(capturedCategory, QStringLiteral("silhoda"));
    // The text comes through unchanged, carriage return included.
    QCOMPARE(capturedMessage, QStringLiteral("Routine: A.b Error: c\rReason: d"));
}

void PlatformTest::routineErrors()
{
    QCOMPARE(routineErrorLine("App.cmdStringToPicture", "Bad data", "Not a PNG"),
             QStringLiteral("Routine: App.cmdStringToPicture Error: Bad data\rReason: Not a PNG"));

    FakePlatform fake;
    // A RuntimeError gives both message and reason, and a plain std::runtime_error gives its
    // what() with an empty reason.
    logRoutineError("A.one", RuntimeError("message", "reason"));
    logRoutineError("A.two", std::runtime_error("plain"));
    const RuntimeError& asBase = OutOfRangeError("range", "why");
    // Passed as a std::exception, the OutOfRangeError still logs its reason, so the derived type
    // is found through the base reference.
    logRoutineError("A.three", static_cast<const std::exception&>(asBase));
    QCOMPARE(fake.logLines, (QStringList{"Routine: A.one Error: message\rReason: reason",
                                         "Routine: A.two Error: plain\rReason: ",
                                         "Routine: A.three Error: range\rReason: why"}));

    // what() returns the message as UTF-8: the single character U+00FC becomes the two bytes C3
    // BC.
    QCOMPARE(RuntimeError(QString::fromUtf8("F\u00FC")).what(), "F\xC3\xBC");

    fake.logLines.clear();
    // When the callable throws, guardedEvent returns the fallback value given to it (-1 here) and
    // logs one routine-error line.
    const int answer = guardedEvent("A.four", -1, []() -> int { throw RuntimeError("x", "y"); });
    QCOMPARE(answer, -1);
    QCOMPARE(fake.logLines, QStringList{"Routine: A.four Error: x\rReason: y"});
}

void PlatformTest::changeStamp()
{
    const QString path = writeFile("stamped.txt", "x");
    // Looked at once before the time changes, so a cached answer would be stale.
    const QFileInfo info(path);
    // An existing file always gets a non-empty stamp.
    QVERIFY(!::changeStamp(info).isEmpty());
    QVERIFY(info.lastModified().isValid());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The modification time is set with 250 milliseconds in UTC, to check both the millisecond
    // digits and the time zone.
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(5, 8, 49, 250), Qt::UTC),
                             QFileDevice::FileModificationTime));
    file.close();

    // Milliseconds and UTC, whatever the local time zone.
    QCOMPARE(::changeStamp(info), QStringLiteral("2026-12-14 05:08:49.250"));
    // A missing file gives an empty stamp.
    QCOMPARE(::changeStamp(QFileInfo(m_dir.filePath("missing.txt"))), QString());
}

void PlatformTest::changeStampFarFromToday_data()
{
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<qint64>("nanoSecs");
    QTest::addColumn<QString>("stamp");

    // A copied or restored file can bear any time: beyond 1677 to 2262,
    // nanoseconds since 1970 no longer fit 64 bits.
    QTest::newRow("1600") << qint64(-11676096000) << qint64(250000000) << "1600-01-01 00:00:00.250";
    // -1 seconds plus 999999999 nanoseconds is the last nanosecond before 1970, shown as .999.
    QTest::newRow("last millisecond before 1970") << qint64(-1) << qint64(999999999) << "1969-12-31 23:59:59.999";
    // 999999 nanoseconds is just under one millisecond and shows as .000, so the fraction is cut
    // off, not rounded to the nearest millisecond.
    QTest::newRow("before 1970, rounded down") << qint64(-1) << qint64(999999) << "1969-12-31 23:59:59.000";
    // 7000000 nanoseconds is 7 milliseconds, shown as .007.
    QTest::newRow("2300") << qint64(10413792000) << qint64(7000000) << "2300-01-01 00:00:00.007";
}

void PlatformTest::changeStampFarFromToday()
{
    QFETCH(qint64, secs);
    QFETCH(qint64, nanoSecs);
    QFETCH(QString, stamp);

    // The stamp is first computed from the identity alone, with no file involved.
    FileIdentity identity;
    identity.exists = true;
    identity.modifiedSecs = secs;
    identity.modifiedNanoSecs = nanoSecs;
    QCOMPARE(::changeStamp(identity), stamp);

    // The same time read back from a file, where the file system can carry it.
    const QString path = writeFile("far.txt", "x");
    // The first entry leaves the access time untouched (UTIME_OMIT); the second sets the
    // modification time to the exact seconds and nanoseconds.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(secs), long(nanoSecs)}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    const FileIdentity onDisk = fileIdentity(path);
    // Some file systems clamp or cut such times, so the on-disk check runs only where the seconds
    // come back unchanged.
    if (onDisk.modifiedSecs != secs)
        QSKIP("this file system cannot carry that time");
    QCOMPARE(onDisk.modifiedNanoSecs, nanoSecs);
    QCOMPARE(::changeStamp(QFileInfo(path)), stamp);
}

void PlatformTest::changeStampBeyondAnyDate()
{
    // Hundreds of millions of years away there is no calendar date, but a
    // change to or from such a time must still be seen.
    FileIdentity far;
    far.exists = true;
    far.modifiedSecs = std::numeric_limits<qint64>::max();
    FileIdentity farther = far;
    farther.modifiedNanoSecs = 5000000;
    FileIdentity early = far;
    early.modifiedSecs = std::numeric_limits<qint64>::min();
    // A QSet drops duplicates, so a size of 3 means all three stamps differ.
    const QSet<QString> stamps{::changeStamp(far), ::changeStamp(farther), ::changeStamp(early)};
    QCOMPARE(stamps.size(), 3);
    QVERIFY(!stamps.contains(QString()));
}

void PlatformTest::pictureSizes_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<bool>("accepted");

    // Each side is accepted from 1 to 32767 inclusive; zero, negative, 32768 and larger are
    // refused.
    QTest::newRow("1 x 1") << qint64(1) << qint64(1) << true;
    QTest::newRow("32767 x 1") << qint64(32767) << qint64(1) << true;
    QTest::newRow("1 x 32767") << qint64(1) << qint64(32767) << true;
    QTest::newRow("zero width") << qint64(0) << qint64(1) << false;
    QTest::newRow("zero height") << qint64(1) << qint64(0) << false;
    QTest::newRow("negative") << qint64(-1) << qint64(5) << false;
    QTest::newRow("32768 wide") << qint64(32768) << qint64(1) << false;
    QTest::newRow("32768 high") << qint64(1) << qint64(32768) << false;
    // Would be 1 after a careless cut to int.
    QTest::newRow("2^32 + 1") << qint64(4294967297) << qint64(1) << false;
}

void PlatformTest::pictureSizes()
{
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(bool, accepted);

    QImage source(2, 2, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    // The same size goes through newPicture (scale 0) and then through scalePicture from a 2 x 2
    // red source (scale 1), so both follow one rule.
    for (int scale = 0; scale < 2; ++scale) {
        try {
            const QImage picture = scale ? scalePicture(source, width, height)
                                         : newPicture(width, height);
            QVERIFY2(accepted, "no error for an illegal size");
            QCOMPARE(picture.size(), QSize(int(width), int(height)));
        } catch (const OutOfRangeError& e) {
            QVERIFY2(!accepted, qPrintable(e.message()));
            QCOMPARE(e.message(), QString::fromLatin1(kPictureRangeMessage));
            QVERIFY(!e.reason().isEmpty());
        }
    }
}

void PlatformTest::newPictureIsTransparent()
{
    // The picture is premultiplied ARGB with every pixel 0, which is fully transparent.
    const QImage picture = newPicture(3, 2);
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), QRgb(0));
}

void PlatformTest::scaleDoesNotAntiAlias()
{
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QImage board = newPicture(2, 2);
    board.setPixel(0, 0, red);
    board.setPixel(1, 1, red);
    board.setPixel(1, 0, blue);
    board.setPixel(0, 1, blue);

    // Doubling a checkerboard with smoothing would mix red and blue; only the two source colours
    // may appear. Pixel (3, 0) maps to source (1, 0) and so must be blue.
    const QImage scaled = scalePicture(board, 4, 4);
    QCOMPARE(scaled.size(), QSize(4, 4));
    QSet<QRgb> colours;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            colours.insert(scaled.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{red, blue}));
    QCOMPARE(scaled.pixel(0, 0), red);
    QCOMPARE(scaled.pixel(3, 0), blue);

    // The aspect ratio is not kept.
    QCOMPARE(scalePicture(board, 6, 2).size(), QSize(6, 2));
}

void PlatformTest::scaleNullSourceFails()
{
    // A null source image throws RuntimeError rather than producing a picture.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, scalePicture(QImage(), 4, 4));
}

void PlatformTest::decodeBase64_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");

    // Padding may be left off completely ("QUI"), but partial or extra padding, padding inside a
    // group, whitespace, characters outside the standard alphabet and a lone final character
    // (length 1 mod 4, which cannot carry a byte) all fail.
    QTest::newRow("full group") << "QUJD" << true << QByteArray("ABC");
    QTest::newRow("one padding") << "QUI=" << true << QByteArray("AB");
    QTest::newRow("two padding") << "QQ==" << true << QByteArray("A");
    QTest::newRow("empty") << "" << true << QByteArray();
    QTest::newRow("padding left off") << "QUI" << true << QByteArray("AB");
    QTest::newRow("short padding") << "QQ=" << false << QByteArray();
    QTest::newRow("too much padding") << "QUJD====" << false << QByteArray();
    QTest::newRow("padding inside") << "QU=D" << false << QByteArray();
    QTest::newRow("line break") << "QUJD\n" << false << QByteArray();
    QTest::newRow("space") << "QU JD" << false << QByteArray();
    QTest::newRow("outside the alphabet") << "QU*D" << false << QByteArray();
    QTest::newRow("URL alphabet") << "__-_" << false << QByteArray();
    QTest::newRow("non-Latin-1") << QString::fromUtf8("QUJ\u20AC") << false << QByteArray();
    QTest::newRow("lone character") << "Q" << false << QByteArray();
    QTest::newRow("lone character after group") << "QUJDQ" << false << QByteArray();
}

void PlatformTest::decodeBase64()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);

    // Starting the flag at the opposite of the expected value proves decodeBase64 actually writes
    // it.
    bool decoded = !ok;
    // On failure the result is an empty byte array.
    QCOMPARE(::decodeBase64(text, &decoded), bytes);
    QCOMPARE(decoded, ok);
}

void PlatformTest::encodeBase64()
{
    QByteArray all;
    // 768 bytes, each value from 0 to 255 appearing three times, so every byte value is
    // round-tripped.
    for (int i = 0; i < 256 * 3; ++i)
        all.append(char(i));
    const QString text = ::encodeBase64(all);
    // The encoded text must be one unbroken line, which the decoder also requires.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    bool ok = false;
    QCOMPARE(::decodeBase64(text, &ok), all);
    QVERIFY(ok);
    QCOMPARE(::encodeBase64("AB"), QStringLiteral("QUI="));
}

void PlatformTest::readWholeFile()
{
    // The explicit length of 9 keeps the embedded NUL and the CR LF, which must come back byte for
    // byte.
    const QByteArray bytes("one\0two\r\n", 9);
    const FileBytes real = ::readWholeFile(writeFile("real.bin", bytes));
    QVERIFY(real.ok);
    QCOMPARE(real.bytes, bytes);

    const FileBytes empty = ::readWholeFile(writeFile("empty.bin", QByteArray()));
    // An empty file reads as success, so ok does not depend on the content.
    QVERIFY(empty.ok);
    QVERIFY(empty.bytes.isEmpty());

    QVERIFY(!::readWholeFile(m_dir.filePath("missing.bin")).ok);
    // A directory fails to read just like a missing path.
    QVERIFY(!::readWholeFile(m_dir.path()).ok);
}

void PlatformTest::xmlMalformedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    // An empty reason column means only the "line N, column M" form is checked; a filled one must
    // match exactly.
    QTest::newRow("empty") << "" << "line 1, column 1";
    QTest::newRow("plain words") << "not xml" << "line 1, column 1";
    QTest::newRow("unclosed") << "<a>" << "";
    QTest::newRow("mismatched") << "<a></b>" << "";
    QTest::newRow("mismatched deeper") << "<a>\n  <b>\n  </c>\n</a>" << "line 3, column 5";
    QTest::newRow("repeated attribute") << "<a x='1' x='2'/>" << "";
    QTest::newRow("repeated among many") << "<a " + manyAttributes(100) + " a50='x'/>" << "";
    QTest::newRow("two roots") << "<a/><b/>" << "";
    QTest::newRow("text after the root") << "<a/>\ntail" << "line 1, column 5";
    QTest::newRow("text before the root") << "head<a/>" << "";
    QTest::newRow("undeclared entity") << "<a>&nope;</a>" << "line 1, column 4";
    QTest::newRow("undeclared entity in attribute") << "<a v='&nope;'/>" << "";
    QTest::newRow("bad character reference") << "<a v='&#0;'/>" << "";
    QTest::newRow("less-than in attribute") << "<a v='<'/>" << "";
    QTest::newRow("bare ampersand") << "<a>x & y</a>" << "";
    // A NUL character after the root is refused, with its position as the reason.
    QTest::newRow("NUL character") << QString("<a/>") + QChar(0) + "<b/>" << "line 1, column 5";
}

void PlatformTest::xmlMalformedText()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    try {
        Xml::parseText(text);
        QFAIL("no error for malformed text");
    } catch (const XmlParseError& e) {
        QVERIFY(!e.message().isEmpty());
        // The reason is always exactly "line N, column M", whatever the fault.
        QVERIFY2(QRegularExpression("^line \\d+, column \\d+$").match(e.reason()).hasMatch(),
                 qPrintable(e.reason()));
        if (!reason.isEmpty())
            QCOMPARE(e.reason(), reason);
    }
}

void PlatformTest::xmlFileErrors()
{
    // A file that cannot be read is a read error, not a parse error.
    for (const QString& path : {m_dir.filePath("missing.xml"), m_dir.path()}) {
        try {
            Xml::parseFile(path);
            QFAIL("no error for an unreadable file");
        } catch (const XmlParseError&) {
            QFAIL("read failure reported as a parse error");
        } catch (const RuntimeError& e) {
            // A read failure throws RuntimeError carrying the path as its reason.
            QCOMPARE(e.reason(), path);
        }
    }
    // A readable but malformed file is still a parse error.
    QVERIFY_THROWS_EXCEPTION(XmlParseError, Xml::parseFile(writeFile("bad.xml", "<a><b></a>")));
}

void PlatformTest::xmlEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each case carries the same document, whose attribute holds é and €, so every encoding must
    // decode to identical text.
    const QString text = QStringLiteral("<a n='\u00E9\u20AC'><b/></a>");
    auto utf16 = [&](QStringConverter::Encoding encoding) {
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text));
    };
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("UTF-16LE with BOM") << utf16(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE with BOM") << utf16(QStringConverter::Utf16BE);
    QTest::newRow("UTF-16LE without BOM") << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
    // The first two bytes of the byte-order-marked little-endian text are the mark itself; it is
    // followed by little-endian text that declares UTF-16.
    QTest::newRow("UTF-16 declared")
        << utf16(QStringConverter::Utf16LE).mid(0, 2)
               + QByteArray(QStringEncoder(QStringConverter::Utf16LE)
                                .encode(QStringLiteral("<?xml version='1.0' encoding='UTF-16'?>") + text));
    // In Latin-1, é is the single byte E9, while € cannot be a Latin-1 byte and is written as a
    // character reference.
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a n='\xE9&#x20AC;'><b/></a>");
}

void PlatformTest::xmlEncodings()
{
    QFETCH(QByteArray, bytes);
    const QString expected = QStringLiteral("\u00E9\u20AC");

    // parseBytes and parseFile must agree on every encoding.
    const Xml::Document fromBytes = Xml::parseBytes(bytes);
    QCOMPARE(fromBytes.documentElement().attribute("n"), expected);
    QCOMPARE(fromBytes.documentElement().child(0).name(), QStringLiteral("b"));

    const Xml::Document fromFile = Xml::parseFile(writeFile("encoded.xml", bytes));
    QCOMPARE(fromFile.documentElement().attribute("n"), expected);
}

void PlatformTest::xmlUnknownEncodingRefused()
{
    // An unknown declared encoding is a parse error, not a silent fallback.
    QVERIFY_THROWS_EXCEPTION(XmlParseError,
                             Xml::parseBytes("<?xml version='1.0' encoding='x-no-such'?><a/>"));
}

void PlatformTest::xmlChildrenAndAttributes()
{
    // A doctype with no internal subset is accepted, while a comment, a processing instruction and
    // blank text between elements are skipped.
    const Xml::Document document = Xml::parseText(
        "<!DOCTYPE root><root>\n  <first x='1' e='&lt;&amp;&#65;&#x42;&quot;&apos;&gt;' w='a\tb'/>\n"
        "  <!-- note -->\n\t<?pi data?><second/>text<![CDATA[ ]]>\n</root>");
    const Xml::Node root = document.documentElement();
    QCOMPARE(root.name(), QStringLiteral("root"));

    // Comments, processing instructions and blank text are no children.
    QCOMPARE(root.childCount(), 4);
    QCOMPARE(Xml::childAt(root, 0).name(), QStringLiteral("first"));
    QCOMPARE(Xml::childAt(root, 1).name(), QStringLiteral("second"));
    QVERIFY(!Xml::childAt(root, 2).isNull());
    QCOMPARE(Xml::childAt(root, 2).name(), QString());
    QVERIFY(!Xml::childAt(root, 3).isNull());
    QVERIFY(Xml::childAt(root, 4).isNull());
    // A negative or too-large index, like a null node, gives a null node; a null node has 0
    // children.
    QVERIFY(Xml::childAt(root, -1).isNull());
    QVERIFY(Xml::childAt(Xml::Node(), 0).isNull());
    QCOMPARE(Xml::Node().childCount(), 0);

    QStringList walked;
    for (Xml::Node c = root.firstChild(); !c.isNull(); c = c.nextSibling())
        walked << c.name();
    QCOMPARE(walked, QStringList({"first", "second", "", ""}));
    QVERIFY(root.nextSibling().isNull());
    QVERIFY(Xml::Node().firstChild().isNull());

    const Xml::Node first = root.child(0);
    QCOMPARE(Xml::attributeText(first, "x"), QStringLiteral("1"));
    // Predefined entities and both decimal and hexadecimal character references are expanded in
    // attribute values.
    QCOMPARE(first.attribute(QStringLiteral("e")), QStringLiteral("<&AB\"'>"));
    // The tab in the attribute value comes back as a space.
    QCOMPARE(first.attribute("w"), QStringLiteral("a b"));
    QCOMPARE(Xml::attributeText(first, "y"), QString());
    // Attribute names are case-sensitive, and a missing attribute reads as an empty string.
    QCOMPARE(Xml::attributeText(first, "X"), QString());
    // A child that is not an element has no attributes and gives an empty string.
    QCOMPARE(Xml::attributeText(root.child(2), "x"), QString());
    QCOMPARE(Xml::attributeText(Xml::Node(), "x"), QString());

    QVERIFY(Xml::Document().documentElement().isNull());
}

void PlatformTest::xmlManyChildrenIndexed()
{
    // Elements with many children are indexed directly; both ways agree.
    QString text = "<root>";
    // One hundred elements with a comment after each; the comments are not counted, so indexing
    // and the sibling walk must both skip them.
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("<c i='%1'/><!-- %1 -->").arg(i);
    const Xml::Document document = Xml::parseText(text + "</root>");
    const Xml::Node root = document.documentElement();
    QCOMPARE(root.childCount(), 100);
    int i = 0;
    for (Xml::Node c = root.firstChild(); !c.isNull(); c = c.nextSibling(), ++i)
        QCOMPARE(root.child(i), c);
    QCOMPARE(i, 100);
    QCOMPARE(root.child(99).attribute("i"), QStringLiteral("99"));
    QVERIFY(root.child(100).isNull());

    // Handles stay valid when their document moves.
    Xml::Document moved = Xml::parseText(text + "</root>");
    const Xml::Node last = moved.documentElement().child(99);
    // The node handle is taken before the document is moved and must still read its attribute
    // afterwards.
    Xml::Document owner(std::move(moved));
    QCOMPARE(last.attribute("i"), QStringLiteral("99"));
}

void PlatformTest::xmlHugeShapes()
{
    // A million nested elements: nothing in reading or freeing may recurse.
    const int depth = 1000000;
    QByteArray nested;
    // Seven bytes per level: three for "<a>" and four for "</a>".
    nested.reserve(depth * 7);
    for (int i = 0; i < depth; ++i)
        nested += "<a>";
    for (int i = 0; i < depth; ++i)
        nested += "</a>";
    {
        // Scoped so the document is also freed inside the test, exercising deep teardown as well
        // as parsing.
        const Xml::Document document = Xml::parseBytes(nested);
        QCOMPARE(document.documentElement().firstChild().firstChild().name(), QStringLiteral("a"));
    }

    // Forty thousand attributes on one element, the last one repeated.
    const QString attributes = manyAttributes(40000);
    QCOMPARE(Xml::parseText("<a " + attributes + "/>").documentElement().attribute("a39999"),
             QStringLiteral("39999"));
    // The repeated name comes after 40000 others and must still be caught.
    QVERIFY_THROWS_EXCEPTION(XmlParseError, Xml::parseText("<a " + attributes + " a39999='x'/>"));
}

void PlatformTest::xmlEntityDeclarationsRefused_data()
{
    QTest::addColumn<QString>("text");

    // Ten levels, each entity referencing the one below it ten times, so lol9 would expand to 10^9
    // copies of "lol".
    QString laughs = "<?xml version='1.0'?><!DOCTYPE lolz [<!ENTITY lol0 'lol'>";
    for (int level = 1; level <= 9; ++level) {
        laughs += QStringLiteral("<!ENTITY lol%1 '").arg(level);
        for (int i = 0; i < 10; ++i)
            laughs += QStringLiteral("&lol%1;").arg(level - 1);
        laughs += "'>";
    }
    laughs += "]><lolz>&lol9;</lolz>";
    QTest::newRow("billion laughs") << laughs;

    // One entity under Qt's per-entity limit, referenced many times.
    QString wide = "<!DOCTYPE a [<!ENTITY w '" + QString(4000, QLatin1Char('w')) + "'>]><a>";
    for (int i = 0; i < 1000; ++i)
        wide += "&w;";
    QTest::newRow("many references") << wide + "</a>";

    // A parameter entity that declares another entity must be refused as well.
    QTest::newRow("parameter entity")
        << "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY x 'y'>\"> %p;]><a>&x;</a>";
}

void PlatformTest::xmlEntityDeclarationsRefused()
{
    QFETCH(QString, text);
    try {
        Xml::parseText(text);
        QFAIL("entity declarations accepted");
    } catch (const XmlParseError& e) {
        // Every case fails with this exact message, not some other parse error.
        QCOMPARE(e.message(), QStringLiteral("Entity declarations are not supported"));
    }
}

void PlatformTest::symbolText_data()
{
    QTest::addColumn<QFont>("requested");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("drawn");

    const QString mark(QChar(0xF0FC));
    const QString check(QChar(0x2714));

    QFont points("Wingdings");
    points.setPointSizeF(13.5);
    points.setWeight(QFont::Bold);
    // Matching the family ignores case, and sizes given in pixels are handled as well as sizes in
    // points.
    QFont pixels("WINGDINGS");
    pixels.setPixelSize(17);

    QTest::newRow("mark in points") << points << mark << "DejaVu Sans" << check;
    QTest::newRow("mark in pixels, upper-case family") << pixels << mark << "DejaVu Sans" << check;
    QTest::newRow("mark among other text")
        << points << "a" + mark + "b" + mark << "DejaVu Sans" << "a" + check + "b" + check;
    // For any other family, both the text and the font are left as they were.
    QTest::newRow("other family keeps the mark") << QFont("Helvetica") << mark << "Helvetica" << mark;
}

void PlatformTest::symbolText()
{
    if (QFontDatabase::families().contains("Wingdings", Qt::CaseInsensitive))
        QSKIP("Wingdings is installed here; nothing to stand in for");

    QFETCH(QFont, requested);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QString, drawn);

    const SymbolText resolved = resolveSymbolText(requested, text);
    QCOMPARE(resolved.text, drawn);
    QCOMPARE(resolved.font.family(), family);
    // Point size, pixel size and weight are carried over from the requested font unchanged.
    QCOMPARE(resolved.font.pointSizeF(), requested.pointSizeF());
    QCOMPARE(resolved.font.pixelSize(), requested.pixelSize());
    QCOMPARE(resolved.font.weight(), requested.weight());
    if (drawn.contains(QChar(0x2714)))
        QVERIFY(QFontMetrics(resolved.font).inFontUcs4(0x2714));
}

SILHODA_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
