// Walks every token of real Python code the way an editor paints it: BeginLine,
// then TokenSpan, TokenStyle and NextToken until AtLineEnd, the state carried
// from line to line, all through the base class. Reports bytes per second.
//
// The corpus is every .py file below $OMBRIX_BENCH_CORPUS (default: the Python
// standard library, /usr/lib/python3.11).

#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct Corpus {
    std::vector<std::vector<std::string>> files; // lines without their ends
    std::int64_t bytes = 0;                      // the files' sizes
};

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Corpus Load(const std::vector<std::filesystem::path> &paths)
{
    Corpus corpus;
    for (const auto &path : paths) {
        const std::string text = ReadFile(path);
        corpus.bytes += static_cast<std::int64_t>(text.size());
        corpus.files.push_back(SplitLines(text));
    }
    return corpus;
}

const Corpus &StandardLibrary()
{
    static const Corpus corpus = [] {
        const char *root = std::getenv("OMBRIX_BENCH_CORPUS");
        std::vector<std::filesystem::path> paths;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(root ? root : "/usr/lib/python3.11", error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().extension() == ".py" && it->is_regular_file())
                paths.push_back(it->path());
        }
        std::sort(paths.begin(), paths.end());
        return Load(paths);
    }();
    return corpus;
}

const Corpus &Sample()
{
    static const Corpus corpus = Load({OMBRIX_SOURCE_DIR "/tests/highlighter/data/sample.py"});
    return corpus;
}

void WalkLikeAnEditor(benchmark::State &state, const Corpus &corpus)
{
    if (corpus.bytes == 0) {
        state.SkipWithError("no Python files found");
        return;
    }
    TSynPythonSyn python;
    // Read back through a volatile pointer, as an editor holds it: the compiler
    // cannot see the class and must make the real virtual calls.
    TSynCustomHighlighter *volatile held = &python;
    TSynCustomHighlighter &highlighter = *held;
    std::int64_t tokens = 0;
    for (auto _ : state) {
        for (const auto &lines : corpus.files) {
            highlighter.ClearLineState();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                highlighter.BeginLine(lines[i].c_str(), static_cast<std::int32_t>(i));
                while (!highlighter.AtLineEnd()) {
                    const char *start;
                    std::int32_t length;
                    highlighter.TokenSpan(start, length);
                    benchmark::DoNotOptimize(start);
                    benchmark::DoNotOptimize(length);
                    benchmark::DoNotOptimize(highlighter.TokenStyle());
                    highlighter.NextToken();
                    ++tokens;
                }
                benchmark::DoNotOptimize(highlighter.LineState());
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus.bytes);
    state.counters["files"] = static_cast<double>(corpus.files.size());
    state.counters["corpus_bytes"] = static_cast<double>(corpus.bytes);
    state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

void StandardLibraryWalk(benchmark::State &state) { WalkLikeAnEditor(state, StandardLibrary()); }
void SampleWalk(benchmark::State &state) { WalkLikeAnEditor(state, Sample()); }

} // namespace

BENCHMARK(StandardLibraryWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(SampleWalk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
