/*
 * Times a full scan of a generated module and the incremental update after a one-character edit in
 * its middle. The full scan starts afresh in every iteration, while the update keeps one scan
 * object and one text, inserting and deleting by turns so that the text never grows by more than
 * one character.
 */
#include "CodeScan.h"
#include "IncrementalCodeScan.h"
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

// One character typed after `place` in the middle of the module and deleted
// again by turns, each followed by the incremental update.
void update(benchmark::State &state, const char *place, char typed)
{
    QByteArray text = PythonModule(100000);
    // Blocks of 24 lines run from 0 to 4166, so 2083 is the middle one; searching from its header
    // skips the same words in earlier blocks.
    const qsizetype at = text.indexOf(place, text.indexOf("# Section 2083:")) + qstrlen(place);
    IncrementalCodeScan scan;
    // Filled before the loop, so the first pass over the whole text isn't timed.
    scan.Update(text, {}, ScanVariant::Edit);
    bool typeNext = true;
    for (auto _ : state) {
        ChangedSpan changed;
        // Noted before the edit, so the size passed is that of the old text.
        changed.Note(at, typeNext ? 0 : 1, text.size());
        if (typeNext)
            text.insert(at, typed);
        else
            text.remove(at, 1);
        benchmark::DoNotOptimize(scan.Update(text, changed, ScanVariant::Edit));
        typeNext = !typeNext;
    }
}

} // namespace

BENCHMARK_CAPTURE(scan, edit, ScanVariant::Edit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scan, load, ScanVariant::Load)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, statement, "    total", 'x')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, function_name, "def helper_2083", 'x')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, apostrophe_in_comment, "# width", '\'')->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
