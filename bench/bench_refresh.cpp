// Cost of one refresh pass on a host folder whose preset is 10 MB (20,000
// slices): with the preset unchanged, which is what runs twice a second for as
// long as the tool is open, and with a new stamp, which parses and reloads.
// The idle pass is also printed as a ratio to one plain read of the preset's
// bytes measured in the same run. Run with QT_QPA_PLATFORM=offscreen.
#include "app/app.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/silhodatool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Folders in a scratch directory; a pass on this host should never need to
// ask the user anything, so a message ends the run instead of blocking it.
class BenchPlatform : public Platform {
public:
    QTemporaryDir root;
    void messageBox(const QString& text) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
    void quit(int) override { std::exit(1); }
    QString openFileDialog() override { return {}; }
    void showFolder(const QString&) override {}
    void debugLog(const QString& line) override { std::fprintf(stderr, "%s\n", qPrintable(line)); }
    QString documentsFolder() override { return root.path() + QStringLiteral("/Documents"); }
    QString preferencesFolder() override { return root.path(); }
    int firstScreenHeight() override { return 1080; }
};

BenchPlatform* platform = nullptr;
QString presetPath;

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        std::exit(1);
}

// 20,000 slices over 4 screens, each with the parameter groups a host writes.
QByteArray generatedPreset()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuellmapPreset name=\"Big\">\n"
                     "<versionInfo major=\"7\" minor=\"0\"/>\n<screensetup>\n<screens>\n";
    int slice = 0;
    for (int screen = 0; screen < 4; ++screen) {
        xml += "<screen name=\"Screen " + QByteArray::number(screen) + "\" uniqueId=\"" + QByteArray::number(screen)
            + "\">\n<layers>\n";
        for (int i = 0; i < 5000; ++i, ++slice) {
            const QByteArray n = QByteArray::number(slice);
            const QByteArray x = QByteArray::number(slice % 200 * 19.2, 'f', 1);
            const QByteArray y = QByteArray::number(slice / 200 * 10.8, 'f', 1);
            xml += "<Slice uniqueId=\"" + n + "\">\n"
                   "  <Params name=\"Common\">\n"
                   "    <Param name=\"Name\" value=\"Slice " + n + "\"/>\n"
                   "    <Param name=\"Enabled\" value=\"1\"/>\n"
                   "  </Params>\n"
                   "  <Params name=\"Input\">\n"
                   "    <Param name=\"Opacity\" value=\"1.0\" min=\"0\" max=\"1\"/>\n"
                   "    <Param name=\"Source\" value=\"Composition\"/>\n"
                   "    <Param name=\"Blend\" value=\"Alpha\" options=\"Alpha;Add\"/>\n"
                   "  </Params>\n"
                   "  <InputRect>\n"
                   "    <v x=\"" + x + "\" y=\"" + y + "\"/>\n"
                   "    <v x=\"" + x + "9\" y=\"" + y + "\"/>\n"
                   "    <v x=\"" + x + "9\" y=\"" + y + "9\"/>\n"
                   "    <v x=\"" + x + "\" y=\"" + y + "9\"/>\n"
                   "  </InputRect>\n"
                   "</Slice>\n";
        }
        xml += "</layers>\n</screen>\n";
    }
    xml += "</screens>\n</screensetup>\n</QuellmapPreset>\n";
    return xml;
}

void setUpHost()
{
    const QString host = platform->documentsFolder() + QStringLiteral("/Mirevant Kumbra 6");
    writeFile(host + "/Preferences/Quellmap.xml", R"(<screensetup presetFile="Big"/>)");
    writeFile(host + "/Preferences/Config.xml",
              R"(<config><window/><session recentCompositions="C:/Shows/Main.zqx"/></config>)");
    writeFile(host + "/Compositions/Main.zqx", R"(<composition><v/><info width="1920" height="1080"/></composition>)");
    presetPath = host + "/Presets/Quellmap/Big.xml";
    writeFile(presetPath, generatedPreset());
}

void BM_PlainRead(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(presetPath);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(presetPath).size());
}
// The ratio compares medians of several runs, so that the load of other
// processes on the machine sways it less.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PassUnchanged(benchmark::State& state)
{
    SilhodaTool* w = SilhodaTool::instance();
    w->Timer1_Action(w->Timer1());  // the first pass reads everything
    for (auto _ : state)
        w->Timer1_Action(w->Timer1());
}
BENCHMARK(BM_PassUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PassChanged(benchmark::State& state)
{
    SilhodaTool* w = SilhodaTool::instance();
    for (auto _ : state) {
        w->strPresetTime.clear();  // as a new stamp would
        w->Timer1_Action(w->Timer1());
    }
}
BENCHMARK(BM_PassChanged)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median time per iteration, for the ratio.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    BenchPlatform bench;
    platform = &bench;
    Platform::install(&bench);
    setUpHost();

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto read = reporter.seconds.find("BM_PlainRead");
    const auto idle = reporter.seconds.find("BM_PassUnchanged");
    if (read != reporter.seconds.end() && idle != reporter.seconds.end() && read->second > 0)
        std::printf("Unchanged pass / plain read of %lld bytes (medians): %.2f\n",
                    static_cast<long long>(QFileInfo(presetPath).size()), idle->second / read->second);
    benchmark::Shutdown();
    SilhodaTool::destroyInstance();
    Platform::install(nullptr);
    return 0;
}
