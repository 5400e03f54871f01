// Cost of reading a large output-mapping preset: parsing, walking it into
// rows and filling the main window's mapping list; and of hostile shapes
// (deep nesting, very many attributes). Run with QT_QPA_PLATFORM=offscreen;
// for peak memory run one benchmark under /usr/bin/time -v, e.g.
//   bench_preset --benchmark_filter=LoadXml
#include "benchmain.h"
#include "platform/xml.h"
#include "preset/presetreader.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <benchmark/benchmark.h>

#include <vector>

// Reaches the window's private preset reader, as the tests do.
struct SilhodaToolProbe {
    static void loadXml(SilhodaTool& window, const Xml::Document& document) { window.LoadXml(document); }
};

namespace {

const QByteArray& bigPreset()
{
    static const QByteArray preset = generatedPreset(20, 1000);
    return preset;
}

class PlainRows : public PresetRows {
public:
    struct Row {
        QString cells[3];
        QString tag;
    };
    std::vector<Row> rows;

    void addRow(const QString& cell0) override { rows.push_back(Row{{cell0, {}, {}}, {}}); }
    int lastAddedRow() const override { return int(rows.size()) - 1; }
    QString cell(int row, int column) const override { return rows[row].cells[column]; }
    void setCell(int row, int column, const QString& text) override { rows[row].cells[column] = text; }
    void setRowTag(int row, const QString& tag) override { rows[row].tag = tag; }
};

}  // namespace

static void BM_ParsePreset20000Slices(benchmark::State& state)
{
    const QByteArray& preset = bigPreset();
    for (auto _ : state) {
        Xml::Document document = Xml::parseBytes(preset);
        benchmark::DoNotOptimize(document);
    }
    state.counters["MB"] = preset.size() / 1e6;
}
BENCHMARK(BM_ParsePreset20000Slices)->Unit(benchmark::kMillisecond);

static void BM_WalkPreset20000Slices(benchmark::State& state)
{
    const Xml::Document document = Xml::parseBytes(bigPreset());
    for (auto _ : state) {
        PlainRows rows;
        readPreset(document, QStringLiteral("Generated"), rows);
        benchmark::DoNotOptimize(rows.rows.data());
    }
}
BENCHMARK(BM_WalkPreset20000Slices)->Unit(benchmark::kMillisecond);

// One slice whose points come in 100,000 vertex groups of one vertex each
// (about 3.9 MB): every group adds to the same row's point list.
static void BM_WalkSliceWith100000VertexGroups(benchmark::State& state)
{
    QByteArray xml = "<XmlState><screensetup><screens><screen name='S'><layers><Slice>"
                     "<Params><P name='Name' value='many'/><P name='Enabled' value='1'/></Params>";
    for (int i = 0; i < 100000; ++i)
        xml += "<InputRect><v x='" + QByteArray::number(i % 1920) + "' y='" + QByteArray::number(i % 1080)
            + "'/></InputRect>";
    xml += "</Slice></layers></screen></screens></screensetup></XmlState>";
    const Xml::Document document = Xml::parseBytes(xml);
    for (auto _ : state) {
        PlainRows rows;
        readPreset(document, QStringLiteral("Generated"), rows);
        benchmark::DoNotOptimize(rows.rows.data());
    }
    state.counters["MB"] = xml.size() / 1e6;
}
BENCHMARK(BM_WalkSliceWith100000VertexGroups)->Unit(benchmark::kMillisecond);

// The main window with the big preset loaded into its list.
static SilhodaTool* windowWithBigPreset()
{
    SilhodaTool* w = SilhodaTool::instance();
    w->strPresetName = QStringLiteral("Generated");
    SilhodaToolProbe::loadXml(*w, Xml::parseBytes(bigPreset()));
    return w;
}

// Parse, walk and list together, as the refresh pass does it.
static void BM_LoadXml20000Slices(benchmark::State& state)
{
    SilhodaTool* w = nullptr;
    for (auto _ : state) {
        w = windowWithBigPreset();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->XMLList()->RowCount();
    SilhodaTool::destroyInstance();
}
BENCHMARK(BM_LoadXml20000Slices)->Unit(benchmark::kMillisecond)->Iterations(3);

// The select-all key and a screen-row click on the loaded list.
static void BM_SelectAll20000Slices(benchmark::State& state)
{
    SilhodaTool* w = windowWithBigPreset();
    ListBoxControl* list = w->XMLList();
    for (auto _ : state) {
        w->XMLList_KeyDown(list, QStringLiteral("a"));
        state.PauseTiming();
        list->clearSelection();
        state.ResumeTiming();
    }
    SilhodaTool::destroyInstance();
}
BENCHMARK(BM_SelectAll20000Slices)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_ScreenRowClick1000Slices(benchmark::State& state)
{
    SilhodaTool* w = windowWithBigPreset();
    ListBoxControl* list = w->XMLList();
    for (auto _ : state)
        w->XMLList_CellClick(list, 0, 0, 0, 0);
    SilhodaTool::destroyInstance();
}
BENCHMARK(BM_ScreenRowClick1000Slices)->Unit(benchmark::kMillisecond)->Iterations(4);

static void BM_ParseMillionNestedElements(benchmark::State& state)
{
    QByteArray nested;
    const int depth = 1000000;
    nested.reserve(depth * 7);
    for (int i = 0; i < depth; ++i)
        nested += "<a>";
    for (int i = 0; i < depth; ++i)
        nested += "</a>";
    for (auto _ : state) {
        Xml::Document document = Xml::parseBytes(nested);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseMillionNestedElements)->Unit(benchmark::kMillisecond);

static void BM_Parse40000Attributes(benchmark::State& state)
{
    QByteArray text = "<a";
    for (int i = 0; i < 40000; ++i)
        text += " a" + QByteArray::number(i) + "='" + QByteArray::number(i) + "'";
    text += "/>";
    for (auto _ : state) {
        Xml::Document document = Xml::parseBytes(text);
        benchmark::DoNotOptimize(document.documentElement().attribute("a39999"));
    }
}
BENCHMARK(BM_Parse40000Attributes)->Unit(benchmark::kMillisecond);

SILHODA_BENCHMARK_MAIN()
