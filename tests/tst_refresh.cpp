// The refresh pass: how the host's files are found and named, and what one
// pass over a host folder does to the window's state, its messages and its
// timer. Passes are driven directly; file times are set, never waited for.
#include "fakeplatform.h"
#include "testmain.h"

#include "platform/errors.h"
#include "preset/hostfiles.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <QDir>
#include <QFile>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// File times in UTC, so the stamps below read the same in every time zone.
const QDateTime kT0(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);

const QByteArray kPreferences = R"(<?xml version="1.0"?><screensetup presetFile="Stage"/>)";
const QByteArray kConfig = R"(<config><window/><session recentCompositions="C:/Shows/Main.zqx;C:/Shows/Intro.zqx"/></config>)";

QByteArray composition(const QByteArray& width, const QByteArray& height)
{
    return "<composition><versionInfo/><compositionInfo width=\"" + width + "\" height=\"" + height
        + "\"/></composition>";
}

// A preset of one screen with one enabled slice; the reader makes two rows of it.
QByteArray preset(const QByteArray& screen = "Wall")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<QuellmapPreset name="P"><versionInfo/><screensetup><screens><screen name=")" + screen + R"("><layers>
<Slice><Params name="Common"><Param name="Name" value="A"/><Param name="Enabled" value="1"/></Params>
<InputRect><v x="0" y="0"/><v x="10" y="0"/><v x="10" y="10"/></InputRect></Slice>
</layers></screen></screens></screensetup></QuellmapPreset>)";
}

// A host folder in the fake Documents folder, written file by file with
// explicit modification times.
struct Host {
    FakePlatform& fake;
    QString version = QStringLiteral("Kumbra 6");

    QString path(const QString& relative) const
    {
        return fake.documents + QStringLiteral("/Mirevant ") + version + QLatin1Char('/') + relative;
    }
    void write(const QString& relative, const QByteArray& content, const QDateTime& time = kT0) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
        QVERIFY(f.flush());  // written before the time is set, or closing would touch it again
        QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
    void remove(const QString& relative) const { QVERIFY(QFile::remove(path(relative))); }
    // Gives the file at to the very modification time of the file at from, to
    // the nanosecond, as a copy that keeps its time does; with nanoseconds,
    // that time's second with those nanoseconds.
    void copyTime(const QString& from, const QString& to, std::optional<long> nanoseconds = std::nullopt) const
    {
        struct stat source {};
        QVERIFY(::stat(QFile::encodeName(path(from)).constData(), &source) == 0);
        struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
        if (nanoseconds)
            times[1].tv_nsec = *nanoseconds;
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path(to)).constData(), times, 0) == 0);
    }

    // Preferences naming "Stage", the composition "Main" (800 x 600) and the preset.
    void standard() const
    {
        write("Preferences/Quellmap.xml", kPreferences);
        write("Preferences/Config.xml", kConfig);
        write("Compositions/Main.zqx", composition("800", "600"));
        write("Presets/Quellmap/Stage.xml", preset());
    }
};
}  // namespace

class RefreshTest : public QObject {
    Q_OBJECT

    FakePlatform* fake = nullptr;
    SilhodaTool* w = nullptr;

    Host host() { return Host{*fake}; }
    void pass() { w->Timer1_Action(w->Timer1()); }
    QString status() { return w->GuiLabelBottomInfo()->text(); }
    // A row the reader would never make: gone once the preset was loaded again.
    void markList()
    {
        w->XMLList()->RemoveAllRows();
        w->XMLList()->AddRow(QStringLiteral("stale"));
    }
    bool reloaded() { return w->XMLList()->RowCount() > 0 && w->XMLList()->Cell(0, 0) != QLatin1String("stale"); }
    void showIndicators()
    {
        w->GuiLabelFileExists()->setVisible(true);
        w->btnShow()->setVisible(true);
    }
    bool indicatorsShown() { return w->GuiLabelFileExists()->isVisible() && w->btnShow()->isVisible(); }

private slots:
    void init();
    void cleanup();

    void compositionName_data();
    void compositionName();
    void presetNames();
    void renameFollowingNameAttributes_data();
    void renameFollowingNameAttributes();
    void hostPaths();

    void statusLine_data();
    void statusLine();
    void soundStartLogsNothing();
    void previewFollowsSizeWithoutPreset();
    void quittingMessages_data();
    void quittingMessages();
    void halfWrittenFiles_data();
    void halfWrittenFiles();
    void configurationStamp_data();
    void configurationStamp();
    void compositionSize_data();
    void compositionSize();
    void sameCompositionChangedOnDisk();
    void newCompositionWithoutFile();
    void newCompositionArrivingWithTheEarlierTime_data();
    void newCompositionArrivingWithTheEarlierTime();
    void unparsableComposition();
    void missingSecondChild();
    void presetChoice_data();
    void presetChoice();
    void presetNameKeepsItsCase();
    void presetReload();
    void presetSavedTwiceInOneSecond();
    void malformedPresets_data();
    void malformedPresets();
    void presetEncodings_data();
    void presetEncodings();
    void unreadablePreset();
    void presetVanishingDuringThePass();
    void outlineCheck();
    void uncaughtErrorStopsThePasses();
};

void RefreshTest::init()
{
    fake = new FakePlatform();
    w = SilhodaTool::instance();
}

void RefreshTest::cleanup()
{
    SilhodaTool::destroyInstance();
    delete fake;
}

void RefreshTest::compositionName_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<std::optional<QString>>("expected");
    const std::optional<QString> none;
    const std::optional<QString> main = QStringLiteral("Main");

    QTest::newRow("forward slashes") << "C:/Shows/Compositions/Main.zqx" << main;
    QTest::newRow("backslashes") << "C:\\Shows\\Compositions\\Main.zqx" << main;
    QTest::newRow("both kinds") << "C:/Shows\\Main.zqx" << main;
    QTest::newRow("bare name") << "Main.zqx" << main;
    QTest::newRow("only the first path counts") << "/a/Main.zqx;/a/Intro.zqx" << main;
    QTest::newRow("extension in capitals") << "/a/Main.ZQX;/a/Intro.zqx" << main;
    QTest::newRow("no extension at all") << "/a/Main" << main;
    QTest::newRow("empty list") << "" << none;
    QTest::newRow("list begins with the extension") << ".zqx/a/Main.zqx" << none;
    QTest::newRow("path ends in a slash") << "/a/.zqx" << std::optional<QString>(QString());
    QTest::newRow("backslash then slash") << "C:\\Shows/Main.zqx" << main;
    QTest::newRow("trailing backslash") << "Shows\\.zqx" << std::optional<QString>(QString());
}

void RefreshTest::compositionName()
{
    QFETCH(QString, list);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(HostFiles::compositionName(list), expected);
}

void RefreshTest::presetNames()
{
    QCOMPARE(HostFiles::presetNameFromPreferences(QString()), QStringLiteral("Quellmap"));
    QCOMPARE(HostFiles::presetNameFromPreferences(QStringLiteral("Stage")), QStringLiteral("Stage"));
    QCOMPARE(HostFiles::presetNameFromPreferences(QStringLiteral("Stage.xml")), QStringLiteral("Stage.xml"));

    QCOMPARE(HostFiles::pickedPresetName(QStringLiteral("/x/Show A.xml")), QStringLiteral("Show A"));
    QCOMPARE(HostFiles::pickedPresetName(QStringLiteral("/x/map.txt")), QStringLiteral("map.txt"));
    QCOMPARE(HostFiles::pickedPresetName(QStringLiteral("/x/Rig.XML.xml")), QStringLiteral("Rig"));
    QCOMPARE(HostFiles::pickedPresetName(QStringLiteral("/x.xml/Quellmap.xml")), QStringLiteral("Quellmap"));
}

void RefreshTest::renameFollowingNameAttributes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first attribute keeps its name") << R"(<s name="A" x="1"/>)" << R"(<s name="A" x="1"/>)";
    QTest::newRow("after a value and one blank") << R"(<s id="1" name="A"/>)" << R"(<s id="1" customname="A"/>)";
    QTest::newRow("upper case") << R"(<s id="1" NAME="A"/>)" << R"(<s id="1" customname="A"/>)";
    QTest::newRow("mixed case") << R"(<s id="1" NaMe="A"/>)" << R"(<s id="1" customname="A"/>)";
    QTest::newRow("longer attribute keeps its tail") << R"(<s id="1" nameX="A"/>)" << R"(<s id="1" customnameX="A"/>)";
    QTest::newRow("two blanks") << R"(<s id="1"  name="A"/>)" << R"(<s id="1"  name="A"/>)";
    QTest::newRow("line break") << "<s id=\"1\"\nname=\"A\"/>" << "<s id=\"1\"\nname=\"A\"/>";
    QTest::newRow("tab") << "<s id=\"1\"\tname=\"A\"/>" << "<s id=\"1\"\tname=\"A\"/>";
    QTest::newRow("after single quotes") << R"(<s id='1' name="A"/>)" << R"(<s id='1' name="A"/>)";
    QTest::newRow("inside a value") << R"(<s v='a" name'/>)" << R"(<s v='a" customname'/>)";
    QTest::newRow("in character data") << R"(<s>" names</s>)" << R"(<s>" customnames</s>)";
    QTest::newRow("several, overlapping quotes") << R"(a="1" name="2" name="3")" << R"(a="1" customname="2" customname="3")";
    QTest::newRow("search cut short at the end") << R"(<s id="1" nam)" << R"(<s id="1" nam)";
    QTest::newRow("non-ASCII around") << u8"<s é=\"ü\" Name=\"Ä\"/>" << u8"<s é=\"ü\" customname=\"Ä\"/>";
}

void RefreshTest::renameFollowingNameAttributes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HostFiles::renameFollowingNameAttributes(text), expected);
    // The byte form must find exactly what the text form finds.
    QCOMPARE(QString::fromUtf8(HostFiles::renameFollowingNameAttributes(text.toUtf8())), expected);
}

void RefreshTest::hostPaths()
{
    FakePlatform& fake = *this->fake;
    const QString host6 = fake.documents + QStringLiteral("/Mirevant Kumbra 6");
    const QString host7 = fake.documents + QStringLiteral("/Mirevant Kumbra");

    QCOMPARE(HostFiles::outputPreferencesFile("Kumbra 6"), std::optional(host6 + "/Preferences/Quellmap.xml"));
    QCOMPARE(HostFiles::configurationFile("Kumbra"), std::optional(host7 + "/Preferences/Config.xml"));
    QCOMPARE(HostFiles::compositionFile("Kumbra", "Main"), std::optional(host7 + "/Compositions/Main.zqx"));
    QCOMPARE(HostFiles::hostPresetFile("Kumbra", "Stage"), std::optional(host7 + "/Presets/Quellmap/Stage.xml"));
    QCOMPARE(HostFiles::hostPresetFile("Kumbra", "qUeLLmap"), std::optional(host7 + "/Preferences/Quellmap.xml"));
    QCOMPARE(HostFiles::hostPresetFile("Kumbra", ""), std::optional(host7 + "/Presets/Quellmap/.xml"));
    QCOMPARE(HostFiles::outlineFile("Kumbra", "a.png"), std::optional(host7 + "/Outlines/a.png"));

    // Names that would reach outside their folder form no reference.
    QCOMPARE(HostFiles::hostPresetFile("Kumbra", "../../Stage"), std::nullopt);
    QCOMPARE(HostFiles::outlineFile("Kumbra", ".."), std::nullopt);
    QCOMPARE(HostFiles::outlineFile("Kumbra", "sub/a.png"), std::nullopt);

    // Paths follow the Documents folder at every call.
    fake.documents = fake.root.path() + QStringLiteral("/Elsewhere");
    QCOMPARE(HostFiles::hostFolder("Kumbra"), fake.root.path() + QStringLiteral("/Elsewhere/Mirevant Kumbra"));
    fake.documents.clear();
    QVERIFY_THROWS_EXCEPTION(RuntimeError, HostFiles::hostFolder("Kumbra"));

}

void RefreshTest::statusLine_data()
{
    QTest::addColumn<QByteArray>("preferences");  // null: no file
    QTest::addColumn<QByteArray>("config");       // null: no file
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<QString>("target");

    QTest::newRow("nothing known") << QByteArray() << QByteArray() << "COMP:  > MAP: " << "outline.png";
    QTest::newRow("composition and preset") << kPreferences << kConfig << "COMP: Main > MAP: Stage"
                                            << "Stage-outline.png";
    QTest::newRow("presetFile absent") << QByteArray("<screensetup/>") << kConfig << "COMP: Main > MAP: Quellmap"
                                       << "Quellmap-outline.png";
    QTest::newRow("presetFile empty") << QByteArray(R"(<screensetup presetFile=""/>)") << kConfig
                                      << "COMP: Main > MAP: Quellmap" << "Quellmap-outline.png";
    QTest::newRow("presetFile with extension") << QByteArray(R"(<screensetup presetFile="Stage.xml"/>)") << kConfig
                                               << "COMP: Main > MAP: Stage.xml" << "Stage.xml-outline.png";
    QTest::newRow("no configuration") << kPreferences << QByteArray() << "COMP:  > MAP: Stage" << "Stage-outline.png";
}

void RefreshTest::statusLine()
{
    QFETCH(QByteArray, preferences);
    QFETCH(QByteArray, config);
    QFETCH(QString, statusLine);
    QFETCH(QString, target);
    const Host h = host();
    if (!preferences.isNull())
        h.write("Preferences/Quellmap.xml", preferences);
    if (!config.isNull())
        h.write("Preferences/Config.xml", config);
    h.write("Compositions/Main.zqx", composition("800", "600"));

    QCOMPARE(status(), QStringLiteral("UNLOADED"));
    pass();
    QCOMPARE(status(), statusLine);
    QCOMPARE(w->guiTextTargetFile()->text(), target);
    QVERIFY(w->Timer1()->isEnabled());
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(fake->quits.isEmpty());
}

void RefreshTest::soundStartLogsNothing()
{
    // Both size fields are written before the preview is drawn for the new
    // size: drawn in between, a side of 0 would fail and be logged.
    const Host h = host();
    h.standard();
    pass();
    QCOMPARE(w->intWidth, qint64(800));
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("WALL"));

    // A change of composition, to one of another size.
    h.write("Compositions/Intro.zqx", composition("1280", "720"));
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="Intro.zqx"/></config>)",
            kT0.addSecs(1));
    pass();
    QCOMPARE(w->intHeight, qint64(720));
    QCOMPARE(fake->logLines, QStringList());
    QVERIFY(fake->messages.isEmpty());
}

void RefreshTest::previewFollowsSizeWithoutPreset()
{
    const Host h = host();
    h.write("Preferences/Quellmap.xml", kPreferences);
    h.write("Preferences/Config.xml", kConfig);
    h.write("Compositions/Main.zqx", composition("1600", "200"));
    pass();
    QCOMPARE(w->guiTextCompWIdth()->text(), QStringLiteral("1600"));
    QCOMPARE(w->guiTextCompHeight()->text(), QStringLiteral("200"));
    // A wide, low composition: the ground fills the middle, black above it.
    const QImage preview = w->canvasPreview()->backdrop();
    QVERIFY(!preview.isNull());
    QCOMPARE(preview.pixel(preview.width() / 2, preview.height() / 2), QRgb(0xFF0F190F));
    QCOMPARE(preview.pixel(preview.width() / 2, 10), QRgb(0xFF000000));
    QCOMPARE(fake->logLines, QStringList());
}

void RefreshTest::quittingMessages_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("afterGoodPass");  // the broken file keeps the stamp of a good one
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("message");

    QTest::newRow("preferences, version 6") << "Kumbra 6" << "Quellmap.xml" << false << false
                                            << "Cannot find Kumbra 6 Quellmap file!";
    QTest::newRow("preferences, version 7") << "Kumbra" << "Quellmap.xml" << false << false
                                            << "Cannot find Kumbra Quellmap file!";
    QTest::newRow("preferences while a picked file is used") << "Kumbra 6" << "Quellmap.xml" << false << true
                                                              << "Cannot find Kumbra 6 Quellmap file!";
    QTest::newRow("configuration, version 6") << "Kumbra 6" << "Config.xml" << false << false
                                              << "Cannot find Kumbra 6 Config file!";
    QTest::newRow("configuration, version 7") << "Kumbra" << "Config.xml" << false << false
                                              << "Cannot find Kumbra Config file!";
    QTest::newRow("configuration with an unchanged stamp") << "Kumbra 6" << "Config.xml" << true << false
                                                           << "Cannot find Kumbra 6 Config file!";
}

void RefreshTest::quittingMessages()
{
    QFETCH(QString, version);
    QFETCH(QString, file);
    QFETCH(bool, afterGoodPass);
    QFETCH(bool, picked);
    QFETCH(QString, message);
    Host h = host();
    h.version = version;
    w->strKumbraVer = version;
    h.standard();
    if (picked) {
        h.write("Picked/Show.xml", preset());
        w->customFile = h.path("Picked/Show.xml");
    }
    if (afterGoodPass) {
        pass();
        QVERIFY(fake->messages.isEmpty());
        w->GuiLabelBottomInfo()->setText(QStringLiteral("before"));
    }
    const QString before = status();

    h.write("Preferences/" + file, "<screensetup presetFile=\"Sta", kT0);  // cut off mid-element
    // Perhaps caught mid-save: quiet, and read again at the next tick.
    pass();
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(fake->quits.isEmpty());
    QCOMPARE(status(), before);
    QVERIFY(w->Timer1()->isEnabled());
    // The same unchanged file fails again: it is broken.
    pass();
    QCOMPARE(fake->messages, QStringList{message});
    QCOMPARE(fake->quits, QVector<int>{0});
    QCOMPARE(status(), before);
    QVERIFY(!w->Timer1()->isEnabled());
}

void RefreshTest::halfWrittenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<QString>("firstRow");

    QTest::newRow("preferences") << "Preferences/Quellmap.xml" << kPreferences << qint64(800) << "WALL";
    QTest::newRow("configuration") << "Preferences/Config.xml" << kConfig << qint64(800) << "WALL";
    QTest::newRow("composition") << "Compositions/Main.zqx" << composition("1024", "768") << qint64(1024) << "WALL";
    QTest::newRow("preset") << "Presets/Quellmap/Stage.xml" << preset("Whole") << qint64(800) << "WHOLE";
}

void RefreshTest::halfWrittenFiles()
{
    // The host writes in place: a pass reads the first half, and the whole
    // file stands there a moment later, within the same second.
    QFETCH(QString, file);
    QFETCH(QByteArray, whole);
    QFETCH(qint64, width);
    QFETCH(QString, firstRow);
    const Host h = host();
    h.standard();
    h.write(file, whole.left(whole.size() / 2));
    pass();
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(fake->quits.isEmpty());
    QVERIFY(w->Timer1()->isEnabled());

    h.write(file, whole, kT0.addMSecs(300));
    pass();
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(fake->quits.isEmpty());
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));
    QCOMPARE(w->intWidth, width);
    QCOMPARE(w->XMLList()->Cell(0, 0), firstRow);
    QVERIFY(w->Timer1()->isEnabled());
    // Nothing of the half was kept to be reported later.
    for (int i = 0; i < 3; ++i)
        pass();
    QVERIFY(fake->messages.isEmpty());
}

void RefreshTest::configurationStamp_data()
{
    QTest::addColumn<QDateTime>("savedAt");
    QTest::addColumn<bool>("changed");

    QTest::newRow("saved again") << kT0.addSecs(60) << true;
    QTest::newRow("replaced by an older copy") << kT0.addDays(-1) << true;
    QTest::newRow("same second, later") << kT0.addMSecs(300) << true;
    QTest::newRow("same time") << kT0 << false;
}

void RefreshTest::configurationStamp()
{
    QFETCH(QDateTime, savedAt);
    QFETCH(bool, changed);
    const Host h = host();
    h.standard();
    pass();
    QCOMPARE(w->strConfigTime, QStringLiteral("2026-03-01 12:00:00.000"));
    markList();

    h.write("Preferences/Config.xml", kConfig, savedAt);  // same content
    pass();
    QCOMPARE(w->strConfigTime, savedAt.toString("yyyy-MM-dd HH:mm:ss.zzz"));
    // A changed configuration has the preset read again in the same pass.
    QCOMPARE(reloaded(), changed);
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));
}

void RefreshTest::compositionSize_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");

    QTest::newRow("whole numbers") << composition("800", "600") << qint64(800) << qint64(600);
    QTest::newRow("fraction cut") << composition("640.9", "480.5") << qint64(640) << qint64(480);
    QTest::newRow("negative kept") << composition("-20", "-0.5") << qint64(-20) << qint64(0);
    QTest::newRow("not numbers") << composition("abc", "") << qint64(0) << qint64(0);
    QTest::newRow("attributes absent") << QByteArray("<c><a/><b/></c>") << qint64(0) << qint64(0);
    QTest::newRow("beyond 64 bits") << composition("1e30", "-1e30") << std::numeric_limits<qint64>::max()
                                    << std::numeric_limits<qint64>::min();
}

void RefreshTest::compositionSize()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    const Host h = host();
    h.standard();
    h.write("Compositions/Main.zqx", file);

    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Main"));
    QCOMPARE(w->intWidth, width);
    QCOMPARE(w->intHeight, height);
    QCOMPARE(w->guiTextCompWIdth()->text(), QString::number(width));
    QCOMPARE(w->guiTextCompHeight()->text(), QString::number(height));
    QCOMPARE(w->strCompTime, QStringLiteral("2026-03-01 12:00:00.000"));
    QVERIFY(w->Timer1()->isEnabled());
}

void RefreshTest::sameCompositionChangedOnDisk()
{
    const Host h = host();
    h.standard();
    pass();
    markList();

    // The same name in other letters is the same composition.
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="D:\\MAIN.zqx"/></config>)");
    // Its file is still looked up under the name remembered, not as spelled now.
    h.write("Compositions/MAIN.zqx", composition("1", "1"), kT0.addSecs(3));
    w->guiTextCompWIdth()->setText(QStringLiteral("123"));
    w->intWidth = 123;
    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Main"));
    QCOMPARE(w->intWidth, qint64(123));
    QVERIFY(!reloaded());
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));

    // Saved in the host: everything remembered is forgotten, the pass ends
    // without a status line, and the timer runs on for the next pass.
    h.write("Preferences/Config.xml", kConfig);
    h.write("Compositions/Main.zqx", composition("1024", "768"), kT0.addSecs(5));
    w->GuiLabelBottomInfo()->setText(QStringLiteral("before"));
    pass();
    QCOMPARE(w->strConfigTime, QString());
    QCOMPARE(w->strCompTime, QString());
    QCOMPARE(w->strLastCompName, QString());
    QCOMPARE(w->strPresetName, QString());
    QCOMPARE(w->strPresetTime, QString());
    QCOMPARE(w->intWidth, qint64(123));
    QCOMPARE(status(), QStringLiteral("before"));
    QVERIFY(!reloaded());
    QVERIFY(w->Timer1()->isEnabled());

    pass();
    QCOMPARE(w->intWidth, qint64(1024));
    QCOMPARE(w->intHeight, qint64(768));
    QCOMPARE(w->strCompTime, QStringLiteral("2026-03-01 12:00:05.000"));
    QVERIFY(reloaded());
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));
}

void RefreshTest::newCompositionWithoutFile()
{
    const Host h = host();
    h.standard();
    pass();
    // Saved with the time it had, so only the new composition has the preset read again.
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="/Shows/Intro.zqx"/></config>)");
    markList();
    pass();
    QVERIFY(reloaded());
    QCOMPARE(w->strLastCompName, QStringLiteral("Intro"));
    QCOMPARE(w->intWidth, qint64(800));
    QCOMPARE(w->guiTextCompHeight()->text(), QStringLiteral("600"));
    QCOMPARE(status(), QStringLiteral("COMP: Intro > MAP: Stage"));

    markList();
    pass();
    QVERIFY(!reloaded());
    QCOMPARE(w->strLastCompName, QStringLiteral("Intro"));

    // Once the file appears it counts as a change of the same composition,
    // and the pass after that reads it.
    h.write("Compositions/Intro.zqx", composition("1280", "720"), kT0.addSecs(30));
    pass();
    QCOMPARE(w->strLastCompName, QString());
    pass();
    QCOMPARE(w->intWidth, qint64(1280));
    QCOMPARE(status(), QStringLiteral("COMP: Intro > MAP: Stage"));
}

void RefreshTest::newCompositionArrivingWithTheEarlierTime_data()
{
    QTest::addColumn<QByteArray>("before");  // the new composition's file when the host turns to it
    QTest::addColumn<int>("messages");

    QTest::newRow("file comes later") << QByteArray() << 0;
    QTest::newRow("broken file mended") << QByteArray("<composition width=") << 1;
}

void RefreshTest::newCompositionArrivingWithTheEarlierTime()
{
    QFETCH(QByteArray, before);
    QFETCH(int, messages);
    const Host h = host();
    h.standard();
    h.copyTime("Compositions/Main.zqx", "Compositions/Main.zqx", 123456789);
    pass();
    QCOMPARE(w->intWidth, qint64(800));
    QCOMPARE(w->strCompTime, QStringLiteral("2026-03-01 12:00:00.123"));

    if (!before.isNull())
        h.write("Compositions/Wide.zqx", before, kT0.addSecs(2));
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="Wide.zqx"/></config>)", kT0.addSecs(1));
    for (int i = 0; i < 3; ++i)
        pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Wide"));
    QCOMPARE(w->intWidth, qint64(800));
    QCOMPARE(fake->messages.size(), messages);

    // It comes, or is mended, bearing Main's very time, as a copy that keeps
    // its time does: it is still Wide's first state, and is read.
    h.write("Compositions/Wide.zqx", composition("1920", "1080"));
    h.copyTime("Compositions/Main.zqx", "Compositions/Wide.zqx");
    pass();
    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Wide"));
    QCOMPARE(w->intWidth, qint64(1920));
    QCOMPARE(w->intHeight, qint64(1080));
    QCOMPARE(w->guiTextCompWIdth()->text(), QStringLiteral("1920"));
    QCOMPARE(w->strCompTime, QStringLiteral("2026-03-01 12:00:00.123"));
    QCOMPARE(fake->messages.size(), messages);
    QCOMPARE(status(), QStringLiteral("COMP: Wide > MAP: Stage"));
}

void RefreshTest::unparsableComposition()
{
    const Host h = host();
    h.standard();
    pass();
    markList();
    // Its stamp differs from the one recorded for Main, as it would in life.
    h.write("Compositions/Intro.zqx", "<composition width=", kT0.addSecs(2));
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="Intro.zqx"/></config>)");

    // The first failure may be a file caught mid-save: nothing is taken from
    // it, not even its name, and it is read again at the next tick.
    pass();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(w->strLastCompName, QStringLiteral("Main"));
    QVERIFY(w->Timer1()->isEnabled());

    // Failing again unchanged, it is reported; the size stays, and the pass
    // goes on to the preset, which it reads again.
    pass();
    const QString message = QStringLiteral("Cannot find Kumbra 6 Composition (Intro.zqx) file!");
    QCOMPARE(fake->messages, QStringList{message});
    QCOMPARE(w->intWidth, qint64(800));
    QCOMPARE(w->guiTextCompWIdth()->text(), QStringLiteral("800"));
    // Main's stamp is not Intro's.
    QCOMPARE(w->strCompTime, QString());
    QVERIFY(reloaded());
    QCOMPARE(status(), QStringLiteral("COMP: Intro > MAP: Stage"));
    QVERIFY(w->Timer1()->isEnabled());

    // Unchanged, it is neither read nor reported again, nor taken for a
    // composition that changed on disk.
    for (int i = 0; i < 3; ++i) {
        pass();
        QCOMPARE(w->strLastCompName, QStringLiteral("Intro"));
    }
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(status(), QStringLiteral("COMP: Intro > MAP: Stage"));
    // Nor when the host turns to another composition and back.
    h.write("Preferences/Config.xml", kConfig, kT0.addSecs(3));
    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Main"));
    h.write("Preferences/Config.xml", R"(<config><w/><s recentCompositions="Intro.zqx"/></config>)", kT0.addSecs(4));
    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Intro"));
    QCOMPARE(w->strCompTime, QString());
    QCOMPARE(fake->messages.size(), 1);

    // Saved anew and still broken: the changed-file end, a quiet read, then
    // one more message, and no more after it.
    h.write("Compositions/Intro.zqx", "<composition width=", kT0.addSecs(7));
    pass();
    QCOMPARE(w->strLastCompName, QString());
    for (int i = 0; i < 4; ++i)
        pass();
    QCOMPARE(fake->messages, QStringList({message, message}));

    // Mended: taken in.
    h.write("Compositions/Intro.zqx", composition("1280", "720"), kT0.addSecs(9));
    pass();
    pass();
    QCOMPARE(w->intWidth, qint64(1280));
    QCOMPARE(w->strCompTime, QStringLiteral("2026-03-01 12:00:09.000"));
    QCOMPARE(fake->messages.size(), 2);
}

void RefreshTest::missingSecondChild()
{
    const Host h = host();
    h.standard();
    // Only one child: no composition list. Comments take no place.
    h.write("Preferences/Config.xml", R"(<config><s recentCompositions="Main.zqx"/></config>)");
    pass();
    QCOMPARE(w->strLastCompName, QString());
    QCOMPARE(status(), QStringLiteral("COMP:  > MAP: Stage"));

    h.write("Preferences/Config.xml", R"(<config><!-- c --><w/><!-- c --><s recentCompositions="Main.zqx"/></config>)");
    h.write("Compositions/Main.zqx", R"(<composition><compositionInfo width="5" height="5"/></composition>)");
    pass();
    QCOMPARE(w->strLastCompName, QStringLiteral("Main"));
    QCOMPARE(w->intWidth, qint64(0));
    QCOMPARE(w->guiTextCompHeight()->text(), QStringLiteral("0"));
    QVERIFY(fake->messages.isEmpty());
}

void RefreshTest::presetChoice_data()
{
    QTest::addColumn<QByteArray>("preferences");  // null: no file
    QTest::addColumn<QString>("picked");          // file name in another folder; empty: none
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("loaded");  // first row of the list

    const QByteArray quellmapItself = R"(<screensetup presetFile=""><screens><screen name="Prefs"><layers/></screen></screens></screensetup>)";
    QTest::newRow("named by the host") << kPreferences << "" << "Stage" << "Stage-outline.png" << "WALL";
    QTest::newRow("the preferences file itself") << quellmapItself << "" << "Quellmap" << "Quellmap-outline.png"
                                                 << "PREFS";
    QTest::newRow("quellmap in other letters")
        << QByteArray(quellmapItself).replace("presetFile=\"\"", "presetFile=\"quellMAP\"") << ""
        << "quellMAP" << "quellMAP-outline.png" << "PREFS";
    QTest::newRow("no preferences file") << QByteArray() << "" << "" << "-outline.png" << "NAMELESS";
    QTest::newRow("picked Show A.xml") << kPreferences << "Show A.xml" << "Show A" << "Show A-outline.png" << "PICKED";
    QTest::newRow("picked map.txt") << kPreferences << "map.txt" << "map.txt" << "map.txt-outline.png" << "PICKED";
    QTest::newRow("picked Rig.XML.xml") << kPreferences << "Rig.XML.xml" << "Rig" << "Rig-outline.png" << "PICKED";
    QTest::newRow("picked Quellmap.xml") << kPreferences << "Quellmap.xml" << "Quellmap" << "Quellmap-outline.png"
                                         << "PICKED";
}

void RefreshTest::presetChoice()
{
    QFETCH(QByteArray, preferences);
    QFETCH(QString, picked);
    QFETCH(QString, presetName);
    QFETCH(QString, target);
    QFETCH(QString, loaded);
    const Host h = host();
    h.standard();
    h.write("Presets/Quellmap/.xml", preset("Nameless"));
    pass();  // "Stage" on display
    if (preferences.isNull())
        h.remove("Preferences/Quellmap.xml");
    else
        h.write("Preferences/Quellmap.xml", preferences);
    if (!picked.isEmpty()) {
        h.write("Picked/" + picked, preset("Picked"));
        w->customFile = h.path("Picked/" + picked);
    }

    pass();
    QCOMPARE(w->strPresetName, presetName);
    QCOMPARE(w->guiTextTargetFile()->text(), target);
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: ") + presetName);
    QVERIFY(w->XMLList()->RowCount() > 0);
    QCOMPARE(w->XMLList()->Cell(0, 0), loaded);
    QVERIFY(fake->messages.isEmpty());
}

void RefreshTest::presetNameKeepsItsCase()
{
    const Host h = host();
    h.standard();
    pass();
    w->guiTextTargetFile()->setText(QStringLiteral("mine.png"));
    markList();

    h.write("Preferences/Quellmap.xml", R"(<screensetup presetFile="STAGE"/>)");
    pass();
    QCOMPARE(w->strPresetName, QStringLiteral("Stage"));
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: STAGE"));
    QCOMPARE(w->guiTextTargetFile()->text(), QStringLiteral("mine.png"));
    QVERIFY(!reloaded());
    // The file is still the one of the name remembered, not as spelled now.
    h.write("Presets/Quellmap/STAGE.xml", preset("Upper"), kT0.addSecs(2));
    h.write("Presets/Quellmap/Stage.xml", preset("Lower"), kT0.addSecs(2));
    pass();
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("LOWER"));

    // A picked file that is gone later keeps its name and reads nothing.
    h.write("Picked/Show A.xml", preset("Picked"));
    w->customFile = h.path("Picked/Show A.xml");
    pass();
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("PICKED"));
    h.remove("Picked/Show A.xml");
    markList();
    pass();
    QVERIFY(!reloaded());
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Show A"));
}

void RefreshTest::presetReload()
{
    const Host h = host();
    h.standard();
    pass();
    QVERIFY(reloaded());
    QCOMPARE(w->strPresetTime, QStringLiteral("2026-03-01 12:00:00.000"));

    markList();
    pass();
    QVERIFY(!reloaded());

    // Not XML: read again once, in case it was caught mid-save...
    h.write("Presets/Quellmap/Stage.xml", "<QuellmapPreset><screensetup>", kT0.addSecs(60));
    const QString before = status();
    pass();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(w->strPresetTime, QStringLiteral("2026-03-01 12:00:00.000"));
    QVERIFY(w->Timer1()->isEnabled());
    // ...then reported once; the list stays and the passes wait for IMPORT.
    pass();
    QCOMPARE(fake->messages, QStringList{"Stage.xml does not appear to be an Kumbra 6 XML file."});
    QCOMPARE(w->strPresetTime, QStringLiteral("2026-03-01 12:01:00.000"));
    QVERIFY(!reloaded());
    QCOMPARE(status(), before);
    QVERIFY(!w->Timer1()->isEnabled());

    w->Timer1()->setEnabled(true);  // as IMPORT does
    pass();
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY(w->Timer1()->isEnabled());

    h.write("Presets/Quellmap/Stage.xml", "<QuellmapPreset><screensetup>", kT0.addSecs(120));
    pass();
    QCOMPARE(fake->messages.size(), 1);
    pass();
    QCOMPARE(fake->messages.size(), 2);

    w->Timer1()->setEnabled(true);
    h.write("Presets/Quellmap/Stage.xml", preset("Fixed"), kT0.addSecs(180));
    pass();
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("FIXED"));
    QVERIFY(w->Timer1()->isEnabled());
}

void RefreshTest::presetSavedTwiceInOneSecond()
{
    const Host h = host();
    h.standard();
    pass();
    h.write("Presets/Quellmap/Stage.xml", preset("First"), kT0.addSecs(1));
    pass();
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("FIRST"));
    h.write("Presets/Quellmap/Stage.xml", preset("Second"), kT0.addMSecs(1300));
    pass();
    QCOMPARE(w->XMLList()->Cell(0, 0), QStringLiteral("SECOND"));
    QCOMPARE(w->strPresetTime, QStringLiteral("2026-03-01 12:00:01.300"));
}

void RefreshTest::malformedPresets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QString stage = QStringLiteral("Presets/Quellmap/Stage.xml");
    const QString stageMessage = QStringLiteral("Stage.xml does not appear to be an Kumbra 6 XML file.");
    QTest::newRow("empty") << stage << QByteArray() << stageMessage;
    QTest::newRow("cut off") << stage << preset().left(200) << stageMessage;
    QTest::newRow("binary") << stage << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << stageMessage;
    QTest::newRow("entity expansion") << stage << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE q [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
<QuellmapPreset><screensetup><screens><screen name="&d;"><layers/></screen></screens></screensetup></QuellmapPreset>)")
                                      << stageMessage;
    // Sound as preferences, but renamed into a repeated attribute as a
    // preset: the one file parses in one step and fails in the other.
    QTest::newRow("preferences file as preset")
        << "Preferences/Quellmap.xml"
        << QByteArray(R"(<screensetup presetFile="" id="1" name="x" customname="y"/>)")
        << "Quellmap.xml does not appear to be an Kumbra 6 XML file.";
}

void RefreshTest::malformedPresets()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const Host h = host();
    h.standard();
    h.write(file, content);
    markList();
    pass();
    QVERIFY(fake->messages.isEmpty());
    pass();
    QCOMPARE(fake->messages, QStringList{message});
    QVERIFY(!reloaded());
    QVERIFY(!w->Timer1()->isEnabled());
}

void RefreshTest::presetEncodings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("firstRow");

    const QString body = QStringLiteral(
        "<QuellmapPreset><screensetup><screens>"
        "<screen name=\"Wänd\"><layers/></screen><screen id=\"2\" name=\"Hidden\"><layers/></screen>"
        "</screens></screensetup></QuellmapPreset>");
    const QString utf16Head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
    QByteArray utf16("\xff\xfe", 2);
    const QString utf16Text = utf16Head + body;
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);

    QTest::newRow("UTF-8") << ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body.toUtf8()) << "WÄND";
    QTest::newRow("UTF-8 with BOM") << ("\xef\xbb\xbf" + body.toUtf8()) << "WÄND";
    QTest::newRow("Latin-1 declared") << ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body.toLatin1())
                                      << "WÄND";
    QTest::newRow("UTF-16 with BOM") << utf16 << "WÄND";
}

void RefreshTest::presetEncodings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, firstRow);
    const Host h = host();
    h.standard();
    h.write("Presets/Quellmap/Stage.xml", content);
    pass();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(w->XMLList()->Cell(0, 0), firstRow);
    // The second screen's name follows another attribute, so the reader never sees it.
    QCOMPARE(w->XMLList()->Cell(1, 0), QString());
}

void RefreshTest::unreadablePreset()
{
    const Host h = host();
    h.standard();
    h.remove("Presets/Quellmap/Stage.xml");
    QVERIFY(QDir().mkpath(h.path("Presets/Quellmap/Stage.xml")));  // exists, but reads as nothing

    pass();
    QCOMPARE(fake->messages, QStringList({"Cannot read file?"}));
    pass();
    QCOMPARE(fake->messages, QStringList({"Cannot read file?", "Cannot read file?",
                                          "Stage.xml does not appear to be an Kumbra 6 XML file."}));
    w->Timer1()->setEnabled(true);
    pass();
    pass();
    QCOMPARE(fake->messages.size(), 5);
    QCOMPARE(fake->messages.last(), QStringLiteral("Cannot read file?"));
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));
}

void RefreshTest::presetVanishingDuringThePass()
{
    // The preset is there for the existence test, cannot be read, and is gone
    // by the time its stamp is taken: missing for this pass, and the tool
    // goes on watching.
    const Host h = host();
    h.standard();
    h.remove("Presets/Quellmap/Stage.xml");
    QVERIFY(QDir().mkpath(h.path("Presets/Quellmap/Stage.xml")));
    fake->onMessage = [&](const QString&) { QDir(h.path("Presets/Quellmap/Stage.xml")).removeRecursively(); };

    pass();
    QCOMPARE(fake->messages, QStringList({"Cannot read file?"}));
    QVERIFY(w->Timer1()->isEnabled());
    QCOMPARE(status(), QStringLiteral("COMP: Main > MAP: Stage"));

    // Back again: read as new.
    fake->onMessage = nullptr;
    h.write("Presets/Quellmap/Stage.xml", preset());
    pass();
    QVERIFY(reloaded());
}

void RefreshTest::outlineCheck()
{
    const Host h = host();
    h.standard();
    pass();

    // Missing outline image: hidden on every pass.
    showIndicators();
    pass();
    QVERIFY(!w->GuiLabelFileExists()->isVisible());
    QVERIFY(!w->btnShow()->isVisible());

    // Present: left as the export set them, shown or hidden.
    h.write("Outlines/Stage-outline.png", "png");
    pass();
    QVERIFY(!w->GuiLabelFileExists()->isVisible());
    QVERIFY(!w->btnShow()->isVisible());
    showIndicators();
    pass();
    QVERIFY(indicatorsShown());

    // An empty target name falls back to the preset's, and stays empty.
    w->guiTextTargetFile()->setText(QString());
    showIndicators();
    pass();
    QVERIFY(indicatorsShown());
    QCOMPARE(w->guiTextTargetFile()->text(), QString());

    // A target that cannot name a file in Outlines is not looked for.
    w->guiTextTargetFile()->setText(QStringLiteral("../Outlines"));
    showIndicators();
    pass();
    QVERIFY(indicatorsShown());

    w->guiTextTargetFile()->setText(QStringLiteral("other.png"));
    showIndicators();
    pass();
    QVERIFY(!indicatorsShown());
}

void RefreshTest::uncaughtErrorStopsThePasses()
{
    host().standard();
    fake->documents.clear();
    w->Timer1()->raiseEvent(EventKind::Action);  // as the timer's tick does
    QCOMPARE(fake->logLines.size(), 1);
    QVERIFY(!w->Timer1()->isEnabled());
    QCOMPARE(status(), QStringLiteral("UNLOADED"));
    QVERIFY(fake->messages.isEmpty());
}

SILHODA_TEST_MAIN(RefreshTest)
#include "tst_refresh.moc"
