// Typing into a 100 000-line module must cost the same as typing into a small one:
// nothing our editor layer does per keystroke may grow with the document, with
// or without a highlighter.
#include "SynHighlighterPython.h"
#include "TSynEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

namespace {

QByteArray module(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += i % 10 == 0 ? QByteArray("def function_") + QByteArray::number(i) + "(a, b):\n"
                            : QByteArray("    value = (a + b) * 2  # a comment\n");
    return text;
}

std::unique_ptr<TSynEdit> shownEditor(int lines, TSynCustomHighlighter *highlighter = nullptr)
{
    auto editor = std::make_unique<TSynEdit>();
    editor->resize(800, 600);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qFatal("editor window not exposed");
    editor->SetText(module(lines));
    editor->SetHighlighter(highlighter);
    QApplication::processEvents();
    return editor;
}

// One keystroke and its Backspace in the middle of the text, with the change
// and status events connected as the main window connects them.
void typeInModule(benchmark::State &state, TSynCustomHighlighter *highlighter)
{
    auto editor = shownEditor(int(state.range(0)), highlighter);
    qsizetype length = 0;
    QObject::connect(editor.get(), &TSynEdit::OnStatusChange, [&] { length = editor->TextLength(); });
    QObject::connect(editor.get(), &TSynEdit::OnChange, [] {});
    editor->SetSelStart(int(editor->TextLength() / 2));
    for (auto _ : state) {
        QTest::keyClick(editor.get(), Qt::Key_X);
        QTest::keyClick(editor.get(), Qt::Key_Backspace);
        QApplication::processEvents(); // paints
    }
    benchmark::DoNotOptimize(length);
}

void BM_TypeInModule(benchmark::State &state) { typeInModule(state, nullptr); }
BENCHMARK(BM_TypeInModule)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The lines on screen below the caret are scanned again after each keystroke.
void BM_TypeInHighlightedModule(benchmark::State &state)
{
    TSynPythonSyn highlighter;
    typeInModule(state, &highlighter);
}
BENCHMARK(BM_TypeInHighlightedModule)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Opening and closing a string changes the state of every line below it: those
// on screen are scanned and painted at once, the others once they are shown.
void BM_QuoteInHighlightedModule(benchmark::State &state)
{
    TSynPythonSyn highlighter;
    auto editor = shownEditor(int(state.range(0)), &highlighter);
    editor->SetSelStart(int(editor->TextLength() / 2));
    for (auto _ : state) {
        QTest::keyClicks(editor.get(), "\"\"\"");
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(editor.get(), Qt::Key_Backspace);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QuoteInHighlightedModule)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A highlighted module opens with only the lines on screen scanned.
void BM_OpenHighlightedModule(benchmark::State &state)
{
    TSynPythonSyn highlighter;
    auto editor = shownEditor(1, &highlighter);
    const QByteArray text = module(int(state.range(0)));
    for (auto _ : state) {
        editor->SetText(text);
        QApplication::processEvents(); // paints the first page
    }
}
BENCHMARK(BM_OpenHighlightedModule)->Arg(100000)->Unit(benchmark::kMillisecond);

// Choosing a theme attaches another instance: the module is painted anew.
void BM_AttachHighlighterToModule(benchmark::State &state)
{
    TSynPythonSyn themes[2];
    auto editor = shownEditor(int(state.range(0)), &themes[0]);
    int next = 1;
    for (auto _ : state) {
        editor->SetHighlighter(&themes[next]);
        QApplication::processEvents();
        next = 1 - next;
    }
}
BENCHMARK(BM_AttachHighlighterToModule)->Arg(100000)->Unit(benchmark::kMillisecond);

// A new line moves every line below it: the gutter renumbers only those on screen.
void BM_LineBreakInModule(benchmark::State &state)
{
    auto editor = shownEditor(int(state.range(0)));
    editor->SetSelStart(int(editor->TextLength() / 2));
    for (auto _ : state) {
        QTest::keyClick(editor.get(), Qt::Key_Return);
        QTest::keyClick(editor.get(), Qt::Key_Backspace);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LineBreakInModule)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One line of 10 MB, opened and painted, with and without the highlighter:
// what the window does before it answers again.
void BM_OpenLongLine(benchmark::State &state)
{
    TSynPythonSyn highlighter;
    auto editor = shownEditor(1, state.range(0) ? &highlighter : nullptr);
    QByteArray line;
    while (line.size() < 10'000'000)
        line += "value = compute(value, 'text') + 0x1F  # ";
    for (auto _ : state) {
        editor->SetText(line);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenLongLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same line, each step a wait of the window, in milliseconds: the text set
// while the editor is on a page not shown, the page switch that shows it, the
// caret to the line's end, one key typed there. Arguments: the line's size in MB,
// highlighter off or on.
void BM_LongLineSteps(benchmark::State &state)
{
    TSynPythonSyn highlighter;
    auto editor = shownEditor(1, state.range(1) ? &highlighter : nullptr);
    QByteArray line;
    while (line.size() < state.range(0) * 1'000'000)
        line += "value = compute(value, 'text') + 0x1F  # ";
    const auto step = [](const char *name, benchmark::State &state, auto &&action) {
        QElapsedTimer clock;
        clock.start();
        action();
        QApplication::processEvents();
        state.counters[name] = double(clock.elapsed());
    };
    for (auto _ : state) {
        editor->hide();
        step("open", state, [&] { editor->SetText(line); });
        step("show", state, [&] { editor->show(); });
        step("end", state, [&] { QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier); });
        step("type", state, [&] { QTest::keyClick(editor.get(), Qt::Key_X); });
    }
}
BENCHMARK(BM_LongLineSteps)->Args({1, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SetTextOfModule(benchmark::State &state)
{
    TSynEdit editor;
    const QByteArray text = module(int(state.range(0)));
    for (auto _ : state)
        editor.SetText(text);
}
BENCHMARK(BM_SetTextOfModule)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
