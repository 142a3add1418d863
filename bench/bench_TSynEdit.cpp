// Typing into a 100 000-line module must cost the same as typing into a small one:
// nothing our editor layer does per keystroke may grow with the document.
#include "TSynEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

std::unique_ptr<TSynEdit> shownEditor(int lines)
{
    auto editor = std::make_unique<TSynEdit>();
    editor->resize(800, 600);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qFatal("editor window not exposed");
    editor->SetText(module(lines));
    return editor;
}

// One keystroke and its Backspace in the middle of the text, with the change
// and status events connected as the main window connects them.
void BM_TypeInModule(benchmark::State &state)
{
    auto editor = shownEditor(int(state.range(0)));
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
BENCHMARK(BM_TypeInModule)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
