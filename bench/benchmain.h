#pragma once

// What the benchmark programs share: the entry point, a platform that keeps
// every file in a scratch folder and never waits for a user, a generated
// host-sized preset, and a reporter that keeps the figures for ratios.
#include "app/app.h"
#include "platform/platform.h"
#include "ui/silhodatool.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

// The entry point of a benchmark program: the offscreen platform and the
// program's application object, then Google Benchmark's usual run.
#define SILHODA_BENCHMARK_MAIN()                       \
    int main(int argc, char** argv)                    \
    {                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");       \
        App app(argc, argv);                           \
        benchmark::Initialize(&argc, argv);            \
        benchmark::RunSpecifiedBenchmarks();           \
        benchmark::Shutdown();                         \
        return 0;                                      \
    }

// Documents and preferences in a scratch folder, so exports and settings go
// nowhere real; the debug log is kept. A benchmark never asks the user
// anything: a message box or a quit ends the run instead of blocking it.
class BenchPlatform : public Platform {
public:
    void messageBox(const QString& text) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
    void quit(int) override { std::exit(1); }
    QString openFileDialog() override { return {}; }
    void showFolder(const QString&) override {}
    void debugLog(const QString& line) override { logLines << line; }
    QString documentsFolder() override { return scratch.path() + QStringLiteral("/Documents"); }
    QString preferencesFolder() override { return scratch.path() + QStringLiteral("/config"); }
    int firstScreenHeight() override { return 1080; }

    QTemporaryDir scratch;
    QStringList logLines;
};

// A preset of screens x slices shaped like the host's, about 500 bytes per
// slice: every slice with its parameter groups and four input vertices.
inline QByteArray generatedPreset(int screens, int slicesPerScreen)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuellmapPreset name=\"Big\">\n"
                     "<versionInfo major=\"7\" minor=\"0\"/>\n<screensetup>\n<screens>\n";
    int slice = 0;
    for (int screen = 0; screen < screens; ++screen) {
        xml += "<screen name=\"Screen " + QByteArray::number(screen) + "\" uniqueId=\"" + QByteArray::number(screen)
            + "\">\n<layers>\n";
        for (int i = 0; i < slicesPerScreen; ++i, ++slice) {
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

// Prints every figure as usual and keeps each one, the median where runs are
// repeated, keyed "function" or "function/args", for the ratios printed after.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !run.error_occurred) {
                const std::string& args = run.run_name.args;
                times[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "label  top/bottom" when both figures were measured in this run.
    void printRatio(const std::string& label, const std::string& top, const std::string& bottom) const
    {
        const auto t = times.find(top);
        const auto b = times.find(bottom);
        if (t != times.end() && b != times.end() && b->second > 0)
            std::printf("%-44s %.2f\n", label.c_str(), t->second / b->second);
    }

private:
    std::map<std::string, double> times;
};

// A benchmark program's whole run on a BenchPlatform: setUp once the platform
// is in place (it receives the platform), then every benchmark, then
// printRatios with the figures; the main window, if one was made, goes last.
template <typename SetUp, typename PrintRatios>
int runBenchmarks(int argc, char** argv, SetUp setUp, PrintRatios printRatios)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    BenchPlatform bench;
    Platform::install(&bench);
    setUp(bench);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();

    SilhodaTool::destroyInstance();
    Platform::install(nullptr);
    return 0;
}
