// Cost of one refresh pass on a host folder whose preset is 10 MB (20,000
// slices): with the preset unchanged, which is what runs twice a second for as
// long as the tool is open, and with a new stamp, which parses and reloads.
// The idle pass is also printed as a ratio to one plain read of the preset's
// bytes measured in the same run. Run with QT_QPA_PLATFORM=offscreen.
#include "benchmain.h"
#include "ui/controls.h"
#include "ui/silhodatool.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

BenchPlatform* platform = nullptr;
QString presetPath;

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        std::exit(1);
}

void setUpHost()
{
    const QString host = platform->documentsFolder() + QStringLiteral("/Mirevant Kumbra 6");
    writeFile(host + "/Preferences/Quellmap.xml", R"(<screensetup presetFile="Big"/>)");
    writeFile(host + "/Preferences/Config.xml",
              R"(<config><window/><session recentCompositions="C:/Shows/Main.zqx"/></config>)");
    writeFile(host + "/Compositions/Main.zqx", R"(<composition><v/><info width="1920" height="1080"/></composition>)");
    presetPath = host + "/Presets/Quellmap/Big.xml";
    writeFile(presetPath, generatedPreset(4, 5000));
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

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(
        argc, argv,
        [](BenchPlatform& bench) {
            platform = &bench;
            setUpHost();
        },
        [](const RatioReporter& reporter) {
            const QByteArray label =
                "unchanged pass / plain read of " + QByteArray::number(QFileInfo(presetPath).size()) + " bytes";
            reporter.printRatio(label.toStdString(), "BM_PassUnchanged", "BM_PlainRead");
        });
}
