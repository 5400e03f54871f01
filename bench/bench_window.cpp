// Cost of making the main window with all its controls, and of one resize
// pass of the anchor layout. Run with QT_QPA_PLATFORM=offscreen.
#include "benchmain.h"
#include "ui/silhodatool.h"

#include <QMenuBar>

#include <benchmark/benchmark.h>

static void BM_CreateMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        SilhodaTool* w = SilhodaTool::instance();
        benchmark::DoNotOptimize(w);
        SilhodaTool::destroyInstance();
    }
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

static void BM_LayoutControls(benchmark::State& state)
{
    SilhodaTool* w = SilhodaTool::instance();
    for (auto _ : state)
        w->layoutControls();
    SilhodaTool::destroyInstance();
}
BENCHMARK(BM_LayoutControls)->Unit(benchmark::kMicrosecond);

SILHODA_BENCHMARK_MAIN()
