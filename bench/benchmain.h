#pragma once

#include "app/app.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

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
