// Ombrix's row in the shared peer harness, walked as the editor's bridge walks
// a line: one ScanLine through the base class on the line where it lies in the
// text (a copy, NUL-terminated and padded into a reused buffer, only for the
// last lines, which have too few bytes after them), then every token read back.
//
// usage: ombrix_peer_row CORPUS_LIST [REPS=3]
// Prints "RESULT peer=ombrix bytes=N reps=R best_MBps=X median_MBps=Y all_MBps=..."
// (MB = 10^6 bytes). A rep repeats the pass over the corpus for at least 0.25 s
// and counts the time per pass. Before timing, the tokens must cover every byte
// but the line feeds.

#include "SynHighlighterPython.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct File {
    std::string text;                  // as read
    std::vector<std::uint32_t> starts; // of the lines, split at LF
    std::vector<std::uint32_t> ends;
};

std::vector<File> ReadCorpus(const char *listPath)
{
    std::ifstream list(listPath);
    if (!list) {
        std::fprintf(stderr, "cannot open corpus list %s\n", listPath);
        std::exit(2);
    }
    std::vector<File> files;
    for (std::string path; std::getline(list, path);) {
        if (path.empty())
            continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            std::exit(2);
        }
        File file{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, {}, {}};
        // A final LF ends the last line; it starts no further one.
        for (std::size_t start = 0; start < file.text.size();) {
            const std::size_t lf = std::min(file.text.find('\n', start), file.text.size());
            file.starts.push_back(std::uint32_t(start));
            file.ends.push_back(std::uint32_t(lf));
            start = lf + 1;
        }
        files.push_back(std::move(file));
    }
    return files;
}

struct Sink {
    std::uint64_t tokens = 0;
    std::uint64_t spanBytes = 0;
    std::uint64_t mix = 0; // folds in starts, lengths, attributes, line states
};

[[gnu::noinline]] Sink Walk(TSynCustomHighlighter &highlighter, const std::vector<File> &files)
{
    Sink sink;
    std::vector<char> line;
    TSynLineTokens tokens;
    for (const File &file : files) {
        highlighter.ClearLineState();
        for (std::size_t i = 0; i < file.starts.size(); ++i) {
            const std::size_t length = file.ends[i] - file.starts[i];
            const char *text = file.text.data() + file.starts[i];
            if (file.ends[i] + TSynCustomHighlighter::LinePadding > file.text.size()) {
                line.assign(length + TSynCustomHighlighter::LinePadding, '\0');
                std::memcpy(line.data(), text, length);
                text = line.data();
            }
            highlighter.ScanLine(text, std::int32_t(length), std::int32_t(i), tokens);
            for (const TSynLineToken &token : tokens) {
                sink.spanBytes += std::uint32_t(token.Length);
                sink.mix += std::uint64_t(token.Start) ^ reinterpret_cast<std::uintptr_t>(token.Attribute);
            }
            sink.tokens += tokens.size();
            sink.mix += std::uint64_t(highlighter.LineState());
        }
    }
    return sink;
}

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_LIST [REPS]\n", argv[0]);
        return 2;
    }
    const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::vector<File> files = ReadCorpus(argv[1]);
    std::size_t bytes = 0, lineFeeds = 0;
    for (const File &file : files) {
        bytes += file.text.size();
        lineFeeds += std::size_t(std::count(file.text.begin(), file.text.end(), '\n'));
    }

    TSynPythonSyn python;
    // Read back through a volatile pointer, as the bridge holds it: real virtual calls.
    TSynCustomHighlighter *volatile held = &python;
    TSynCustomHighlighter &highlighter = *held;

    const Sink check = Walk(highlighter, files);
    std::printf("corpus: %zu files, %zu bytes\n", files.size(), bytes);
    std::printf("validation: %llu tokens, %llu bytes covered by tokens (corpus bytes - LFs = %zu)\n",
                (unsigned long long)check.tokens, (unsigned long long)check.spanBytes, bytes - lineFeeds);
    if (check.spanBytes != bytes - lineFeeds) {
        std::fprintf(stderr, "the tokens do not cover the corpus\n");
        return 1;
    }

    std::vector<double> rates;
    for (int rep = 0; rep < reps; ++rep) {
        int passes = 0;
        const double start = Now();
        double end;
        Sink sink;
        do {
            sink = Walk(highlighter, files);
            ++passes;
            end = Now();
        } while (end - start < 0.25);
        const double perPass = (end - start) / passes;
        rates.push_back(double(bytes) / 1e6 / perPass);
        std::printf("rep %d: %d passes, %.4f s/pass  %.2f MB/s  (mix %llx)\n", rep + 1, passes, perPass,
                    rates.back(), (unsigned long long)(sink.mix & 0xffff));
    }
    std::vector<double> sorted = rates;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("RESULT peer=ombrix bytes=%zu reps=%zu best_MBps=%.2f median_MBps=%.2f all_MBps=", bytes, n,
                sorted.back(), median);
    for (std::size_t i = 0; i < n; ++i)
        std::printf("%s%.2f", i ? "," : "", rates[i]);
    std::printf("\n");
    return 0;
}
