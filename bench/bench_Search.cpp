// Find and Replace on a 4 MB module with 100 000 occurrences of the word: the
// cut-and-search functions alone, and the window's buttons with the editor's
// text read and set.
#include "CutAndSearch.h"
#include "ReplaceAll.h"
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <limits>

namespace {

constexpr int Occurrences = 100000;

// 100 000 lines of 40 bytes, each using `value` once.
QByteArray module()
{
    QByteArray text;
    // Six digits hold every k up to 99999, so 7 becomes x_000007 and all lines are equally long, 4
    // 000 000 bytes together.
    for (int k = 0; k < Occurrences; ++k)
        text += "    x_" + QByteArray::number(k).rightJustified(6, '0') + " = int(value) * 2  # scaled\n";
    return text;
}

void cutAndSearchAll(benchmark::State &state)
{
    const QByteArray text = module();
    qsizetype found = 0;
    for (auto _ : state)
        found = CutAndSearch(text, "value", std::numeric_limits<int>::max()).positions.size();
    state.counters["bytes"] = double(text.size());
    state.counters["found"] = double(found);
}

void replaceAll(benchmark::State &state, const char *replacement)
{
    const QByteArray text = module();
    qsizetype size = 0;
    for (auto _ : state)
        size = ReplaceAll(text, "value", replacement).size();
    // Each amount adds one byte, giving 4 100 000, and each v takes four away, giving 3 600 000.
    state.counters["bytes after"] = double(size);
}

// Every occurrence but the first is formed by the cut before it.
void replaceAllFormedByCuts(benchmark::State &state)
{
    // The only ab at first is where the halves meet; cutting it joins the next a and b, as aabb
    // becomes ab and then nothing. After 2 000 000 cuts just the line feed is left.
    const QByteArray text = QByteArray(2000000, 'a') + QByteArray(2000000, 'b') + "\n";
    qsizetype size = 0;
    for (auto _ : state)
        size = ReplaceAll(text, "ab", "").size();
    state.counters["bytes after"] = double(size);
}

void windowFind(benchmark::State &state)
{
    TForm1 form({});
    form.ui->SynEdit1->SetText(module());
    form.ui->search->setText(QStringLiteral("value"));
    for (auto _ : state)
        form.ui->BitBtn20->click();
    state.SetLabel(form.ui->Label14->text().toStdString());
}

void windowReplace(benchmark::State &state)
{
    TForm1 form({});
    const QByteArray text = module();
    form.ui->search->setText(QStringLiteral("value"));
    form.ui->replace->setText(QStringLiteral("amount"));
    for (auto _ : state) {
        // The click uses up the occurrences, so each iteration needs the module set anew; the
        // pause keeps that out of the measured time.
        state.PauseTiming();
        form.ui->SynEdit1->SetText(text);
        state.ResumeTiming();
        form.ui->BitBtn23->click();
    }
    state.counters["bytes after"] = double(form.ui->SynEdit1->TextLength());
}

} // namespace

BENCHMARK(cutAndSearchAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, longer, "amount")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, shorter, "v")->Unit(benchmark::kMillisecond);
BENCHMARK(replaceAllFormedByCuts)->Unit(benchmark::kMillisecond);
// Real time makes the wall clock, not the main thread's CPU time, decide how many iterations run.
BENCHMARK(windowFind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(windowReplace)->Unit(benchmark::kMillisecond)->UseRealTime();

// A TForm1 needs the QApplication and settings folder that RunWindowBenchmarks sets up before any
// benchmark starts, which BENCHMARK_MAIN would not do.
int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
