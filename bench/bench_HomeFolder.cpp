/*
 * Times ResolveHomeFolder on one fixed set of inputs, built once outside the timed loop.
 */
#include "HomeFolder.h"

#include <benchmark/benchmark.h>

static void BM_ResolveHomeFolder(benchmark::State& state)
{
    const THomeFolderInputs in{"", "", "/usr/local/bin", false, "", "/home/user"};
    for (auto _ : state)
        benchmark::DoNotOptimize(ResolveHomeFolder(in));
}
BENCHMARK(BM_ResolveHomeFolder);
