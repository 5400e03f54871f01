// Cost of a preview redraw and of an export with 1,000 slices at 1080p, 4K
// and 8K, beside a bare PNG encode of the same outline picture (the export's
// floor). A redraw's cost should follow the canvas, not the composition.
//
// The slices are read from slices-1000-WxH.points in SILHODA_BENCH_INPUTS
// (the environment variable, else the folder set at build time).
// Run with QT_QPA_PLATFORM=offscreen.
#include "benchmain.h"
#include "platform/filereader.h"
#include "platform/platform.h"
#include "render/outlineexport.h"
#include "ui/controls.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>

namespace {
BenchPlatform* platform = nullptr;

const QSize kSizes[] = {{1920, 1080}, {3840, 2160}, {7680, 4320}};

QSize sizeOf(const benchmark::State& state)
{
    return kSizes[state.range(0)];
}

QString inputsFolder()
{
    const QByteArray env = qgetenv("SILHODA_BENCH_INPUTS");
    return env.isEmpty() ? QStringLiteral(SILHODA_BENCH_INPUTS) : QString::fromLocal8Bit(env);
}

QStringList pointLists(const QSize& size)
{
    const QString path = QStringLiteral("%1/slices-1000-%2x%3.points").arg(inputsFolder()).arg(size.width()).arg(size.height());
    const FileBytes file = readWholeFile(path);
    if (!file.ok)
        return {};
    QStringList lists;
    for (const QByteArray& line : file.bytes.split('\n'))
        if (!line.trimmed().isEmpty())
            lists << QString::fromUtf8(line.trimmed());
    return lists;
}

// The main window with the composition's 1,000 slices in its list, all enabled.
SilhodaTool* windowFor(benchmark::State& state)
{
    const QSize size = sizeOf(state);
    const QStringList lists = pointLists(size);
    if (lists.size() != 1000) {
        state.SkipWithError("slices-1000 input not found (set SILHODA_BENCH_INPUTS)");
        return nullptr;
    }
    SilhodaTool* w = SilhodaTool::instance();
    w->Timer1()->setEnabled(false);
    w->intWidth = size.width();
    w->intHeight = size.height();
    w->intLineWidth = 10;
    w->intEnableFill = 0;
    ListBoxControl* list = w->XMLList();
    list->RemoveAllRows();
    for (const QString& points : lists) {
        list->AddRow(QStringLiteral("Slice"));
        list->setCell(list->LastAddedRowIndex(), 1, points);
        list->setCell(list->LastAddedRowIndex(), 2, QStringLiteral("\uF0FC"));
    }
    // As in the program, where loading the list has drawn the preview before
    // anything else runs: the composition-size picture is in use already.
    w->cmdDrawSlices();
    platform->logLines.clear();
    return w;
}

void BM_Redraw(benchmark::State& state)
{
    SilhodaTool* w = windowFor(state);
    if (!w)
        return;
    for (auto _ : state)
        w->cmdDrawSlices();
    if (!platform->logLines.isEmpty())
        state.SkipWithError(qPrintable(platform->logLines.first()));
}

void BM_Export(benchmark::State& state)
{
    SilhodaTool* w = windowFor(state);
    if (!w)
        return;
    for (auto _ : state)
        w->cmdSavePIC();
    if (w->GuiLabelBottomInfoRight()->text() != QStringLiteral("OUTLINE EXPORTED"))
        state.SkipWithError("the export failed");
}

// The floor: the PNG writer alone on the same picture, already in the
// writer's own format.
void BM_PngEncode(benchmark::State& state)
{
    SilhodaTool* w = windowFor(state);
    if (!w)
        return;
    QVector<SliceRow> rows;
    for (int i = 0; i < w->XMLList()->RowCount(); ++i)
        rows.append(SliceRow{QString(), w->XMLList()->Cell(i, 1), w->XMLList()->Cell(i, 2), false});
    QImage kept;
    const QImage picture = drawExportPicture(kept, rows, OutlineStyle{w->intWidth, w->intHeight, 10, 0})
                               .convertToFormat(QImage::Format_ARGB32);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("size")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

BENCHMARK(BM_Redraw)->Apply(sizes);
BENCHMARK(BM_Export)->Apply(sizes);
BENCHMARK(BM_PngEncode)->Apply(sizes);

void printRatios(const RatioReporter& reporter)
{
    const char* names[] = {"1080p", "4K", "8K"};
    std::printf("\n");
    reporter.printRatio("redraw 8K / 1080p", "BM_Redraw/size:2", "BM_Redraw/size:0");
    for (int i = 0; i < 3; ++i) {
        const std::string tail = "/size:" + std::to_string(i);
        reporter.printRatio(std::string("export / bare PNG encode, ") + names[i], "BM_Export" + tail,
                            "BM_PngEncode" + tail);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(
        argc, argv, [](BenchPlatform& bench) { platform = &bench; }, printRatios);
}
