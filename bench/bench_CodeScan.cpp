#include "CodeScan.h"
#include "PythonModule.h"

#include <benchmark/benchmark.h>

namespace {

void scan(benchmark::State &state, ScanVariant variant)
{
    const QByteArray text = PythonModule(100000);
    for (auto _ : state) {
        CodeScan result = ScanCode(text, variant);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

BENCHMARK_CAPTURE(scan, edit, ScanVariant::Edit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scan, load, ScanVariant::Load)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
