// Reading an output-mapping preset into the mapping list's rows.
#include "fakeplatform.h"
#include "fakerows.h"
#include "silhodatoolprobe.h"
#include "testmain.h"

#include "platform/xml.h"
#include "preset/presetreader.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"

namespace {
// SILHODA_FIXTURES is a string literal, joined to "/preset/" by adjacent-literal concatenation.
QString fixture(const QString& name)
{
    return QStringLiteral(SILHODA_FIXTURES "/preset/") + name;
}

// Slice elements inside one screen "S" of an ordinary preset.
QString slices(const QString& body)
{
    // The screen named "S" produces its own row, "S|||1", before any slice rows.
    return "<XmlState><screensetup><screens><screen name='S'><layers>" + body
        + "</layers></screen></screens></screensetup></XmlState>";
}

QString slice(const QString& groups)
{
    return "<Slice>" + groups + "</Slice>";
}

QString named(const QString& name, const QString& enabled = "1")
{
    // Builds a Params group whose first child is Name and second is Enabled. Both values are
    // spliced in unescaped, so they must not contain a quote.
    return "<Params><P name='Name' value='" + name + "'/><P name='Enabled' value='" + enabled + "'/></Params>";
}

// Each entry joins four cells with '|': name, vertices as "x:y/" pairs, the enabled mark shown as
// '*', and the row tag. Screen rows carry tag 1 and an upper-cased name. The same table is
// expected from readPreset and from loadXml.
const QString kOrdinaryRows[] = {
    "MAIN WALL|||1",
    "Left|0:0/960:0/960:1080/0:1080/|*|",
    "Right|960:0/1920:0/1920:1080/||",
    "Top strip|0:0/1920:0/|*|",
    "FLOOR|||1",
    "SIDE|||1",
    "Side A|10:20/30:40/|*|",
};
}  // namespace

class PresetTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void loadXmlRebuildsTheList();
};

void PresetTest::walk_data()
{
    // Text starting with '<' is parsed directly; anything else names a fixture file.
    QTest::addColumn<QString>("source");  // a fixture file's name, or the text itself
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QStringList>("rows");

    const QStringList ordinary(std::begin(kOrdinaryRows), std::end(kOrdinaryRows));
    const QStringList wall{"WALL|||1", "Only|1:2/3:4/|*|"};
    const QStringList ab{"A|||1", "a1||*|", "B|||1"};

    QTest::newRow("ordinary preset") << "ordinary.xml" << "Stage" << ordinary;
    QTest::newRow("Quellmap, one screens") << "quellmap-one.xml" << "Quellmap" << wall;
    QTest::newRow("Quellmap named in other case") << "quellmap-one.xml" << "QUELLMAP" << wall;
    // The rows repeat because each screens element is walked once.
    QTest::newRow("Quellmap, two screens: walked once per screens") << "quellmap-two.xml" << "Quellmap"
                                                                     << ab + ab;
    // Under another preset name, a fixture whose document element is the set-up yields no rows.
    QTest::newRow("set-up as document element, other name") << "quellmap-one.xml" << "Stage" << QStringList();
    QTest::newRow("no screen set-up") << "<XmlState><screens><screen name='x'/></screens></XmlState>"
                                      << "Stage" << QStringList();

    // SCREEN and SCREENSETUP match regardless of case, as do the NAME and ENABLED values, but Name
    // and X are not read as name and x, which leaves the second vertex's x empty.
    QTest::newRow("letter case: element names match, attribute names do not")
        << "<ROOT><SCREENSETUP><Screens><SCREEN Name='x' name='Big'><Layers><s>"
           "<Params><P name='NAME' value='v'/><P name='ENABLED' value='1'/></Params>"
           "<inputrect><V x='1' y='2'/><v X='9' y='3'/></inputrect>"
           "</s></Layers></SCREEN></Screens></SCREENSETUP></ROOT>"
        << "Stage" << QStringList{"BIG|||1", "v|1:2/:3/|*|"};
    // A screen with no name attribute, or one whose name was turned into customname, gives a row
    // with an empty name.
    QTest::newRow("screen without name, name renamed away")
        << "<XmlState><screensetup><screens><screen/><screen id='2' customname='W'/></screens>"
           "</screensetup></XmlState>"
        << "Stage" << QStringList{"|||1", "|||1"};
    QTest::newRow("Name group without value")
        << slices(slice("<Params><P name='Name'/><P name='Enabled' value='1'/></Params>")) << "Stage"
        << QStringList{"S|||1", "||*|"};
    // Params whose first child is not Name starts no row, so its Enabled and vertices go to the
    // screen row. The third slice has no Params, so its vertices go to "a".
    QTest::newRow("no Name group: to the screen row, then the previous slice")
        << slices(slice("<Params><P name='Other' value='x'/><P name='Enabled' value='1'/></Params>"
                        "<InputRect><v x='1' y='1'/><v x='2' y='2'/></InputRect>")
                  + slice(named("a", "0")) + slice("<InputRect><v x='3' y='3'/><v x='4' y='4'/></InputRect>"))
        << "Stage" << QStringList{"S|1:1/2:2/|*|1", "a|3:3/4:4/||"};
    // Within one slice, groups ahead of the Name group still belong to the previous row, which
    // their Enabled 1 marks.
    QTest::newRow("groups before the Name group go to the previous row")
        << slices(slice(named("a", "0"))
                  + slice("<InputRect><v x='5' y='5'/><v x='6' y='6'/></InputRect>"
                          "<Params><P name='Other'/><P name='Enabled' value='1'/></Params>"
                          + named("b", "0")))
        << "Stage" << QStringList{"S|||1", "a|5:5/6:6/|*|", "b|||"};
    QTest::newRow("several vertex groups on one row append in document order")
        << slices(slice("<InputRect><v x='0' y='0'/></InputRect>")
                  + slice("<InputRect><v x='9' y='9'/></InputRect>")
                  + slice(named("a", "0") + "<InputRect><v x='1' y='1'/></InputRect>"
                          + "<InputRect><v x='2' y='2'/><v x='3' y='3'/></InputRect>")
                  + slice("<InputRect><v x='4' y='4'/></InputRect>")
                  + slice(named("b", "0") + "<InputRect><v x='5' y='5'/></InputRect>"))
        << "Stage" << QStringList{"S|0:0/9:9/|*|1", "a|1:1/2:2/3:3/4:4/|*|", "b|5:5/|*|"};
    // A group with a single child marks the current row, even after an Enabled of 0.
    QTest::newRow("one-child groups mark the slice")
        << slices(slice("<Params><P name='Name' value='solo'/></Params>")
                  + slice(named("one vertex", "0") + "<InputRect><v x='7' y='8'/></InputRect>"))
        << "Stage" << QStringList{"S|||1", "solo||*|", "one vertex|7:8/|*|"};
    // Only the exact value "1" marks a row; a missing value marks nothing.
    QTest::newRow("Enabled other than 1 marks nothing")
        << slices(slice(named("zero", "0")) + slice(named("true", "true")) + slice(named("empty", ""))
                  + slice("<Params><P name='Name' value='none'/><P name='Enabled'/></Params>"))
        << "Stage" << QStringList{"S|||1", "zero|||", "true|||", "empty|||", "none|||"};
    // Missing coordinates stay empty, a leading blank is kept, and a group that is neither Params
    // nor InputRect adds nothing.
    QTest::newRow("vertices copied as written")
        << slices(slice(named("v", "0")
                        + "<InputRect><v x='5'/><v y='6'/><v x='1.5' y=' 2'/><v/></InputRect><Empty/>"))
        << "Stage" << QStringList{"S|||1", "v|5:/:6/1.5: 2/:/||"};
    // Comments and whitespace are not counted when the first and second children are taken.
    QTest::newRow("comments and blanks do not shift first and second")
        << slices(slice("<Params>\n <!-- n --><P name='Name' value='n'/>\n<!-- e -->\n"
                        "<P name='Enabled' value='1'/>\n</Params>\n<!-- r --><InputRect>"
                        "<!-- v --><v x='1' y='2'/><!-- v --><v x='3' y='4'/></InputRect>"))
        << "Stage" << QStringList{"S|||1", "n|1:2/3:4/|*|"};
}

void PresetTest::walk()
{
    QFETCH(QString, source);
    QFETCH(QString, presetName);
    QFETCH(QStringList, rows);

    const Xml::Document document =
        source.startsWith('<') ? Xml::parseText(source) : Xml::parseFile(fixture(source));
    // FakeRows records the rows readPreset adds, and described() gives them in the same four-cell
    // format.
    FakeRows list;
    readPreset(document, presetName, list);
    QCOMPARE(list.described(), rows);
}

void PresetTest::loadXmlRebuildsTheList()
{
    FakePlatform fake;
    SilhodaTool* w = SilhodaTool::instance();
    ListBoxControl* list = w->XMLList();
    // Rebuilds the four-cell format from the real list, writing the enabled mark as "*" so it
    // compares with kOrdinaryRows.
    auto listed = [list] {
        QStringList out;
        for (int r = 0; r < list->RowCount(); ++r)
            out << QStringList{list->Cell(r, 0), list->Cell(r, 1), list->Cell(r, 2), list->RowTag(r)}
                       .join('|')
                       .replace(enabledMark(), "*");
        return out;
    };

    // The name "Stage" has ordinary.xml read as an ordinary preset.
    w->strPresetName = QStringLiteral("Stage");
    // A leftover row and visible indicators, so the test can show loadXml clears both.
    list->AddRow(QStringLiteral("old row"));
    w->GuiLabelFileExists()->setVisible(true);
    w->btnShow()->setVisible(true);
    const int before = SilhodaToolProbe::listRedraws(*w);
    SilhodaToolProbe::loadXml(*w, Xml::parseFile(fixture("ordinary.xml")));
    QCOMPARE(listed(), QStringList(std::begin(kOrdinaryRows), std::end(kOrdinaryRows)));
    // One load triggers exactly one redraw of the list.
    QCOMPARE(SilhodaToolProbe::listRedraws(*w), before + 1);
    QVERIFY(!w->GuiLabelFileExists()->isVisible());
    QVERIFY(!w->btnShow()->isVisible());

    // Nothing of the old content survives, the selection included.
    list->setSelected(1, true);
    w->btnShow()->setVisible(true);
    SilhodaToolProbe::loadXml(*w, Xml::parseText("<XmlState/>"));
    QCOMPARE(list->RowCount(), 0);
    QCOMPARE(list->SelCount(), 0);
    QVERIFY(!w->btnShow()->isVisible());
    SilhodaToolProbe::loadXml(*w, Xml::parseFile(fixture("ordinary.xml")));
    // The second load gives the seven rows again, and the earlier selection does not return.
    QCOMPARE(list->RowCount(), 7);
    QCOMPARE(list->SelCount(), 0);

    // Destroyed while the local FakePlatform still exists, so the next test gets a fresh instance.
    SilhodaTool::destroyInstance();
}

SILHODA_TEST_MAIN(PresetTest)
#include "tst_preset.moc"
