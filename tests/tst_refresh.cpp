// The refresh pass: how the host's files are found and named, and what one
// pass over a host folder does to the window's state, its messages and its
// timer. Passes are driven directly; file times are set, never waited for.
#include "fakeplatform.h"
#include "testmain.h"

#include "platform/errors.h"
#include "preset/hostfiles.h"

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

class RefreshTest : public QObject {
    Q_OBJECT

private slots:
    void compositionName_data();
    void compositionName();
    void presetNames();
    void renameFollowingNameAttributes_data();
    void renameFollowingNameAttributes();
    void hostPaths();
};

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
    FakePlatform fake;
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
    QVERIFY(!HostFiles::exists(std::nullopt));

    // Paths follow the Documents folder at every call.
    fake.documents = fake.root.path() + QStringLiteral("/Elsewhere");
    QCOMPARE(HostFiles::hostFolder("Kumbra"), fake.root.path() + QStringLiteral("/Elsewhere/Mirevant Kumbra"));
    fake.documents.clear();
    QVERIFY_THROWS_EXCEPTION(RuntimeError, HostFiles::hostFolder("Kumbra"));

    QVERIFY_THROWS_EXCEPTION(RuntimeError, HostFiles::stampOf(fake.root.filePath("missing.xml")));
}

SILHODA_TEST_MAIN(RefreshTest)
#include "tst_refresh.moc"
