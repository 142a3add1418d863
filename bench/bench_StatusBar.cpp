// Caret moves and keystrokes in the main editor of a real main window holding a
// 100 000-line module, with and without the status bar's handler: its own cost
// is the difference. The class and function lists are left out (their handler is
// disconnected) so that only the editor and the status bar are measured.
#include "PythonModule.h"
#include "TSynEdit.h"
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

void sendKey(QWidget &widget, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

enum class Status { Shown, Disconnected };
enum class Action { CaretMove, Keystroke };

void statusBar(benchmark::State &state, Action action, Status status)
{
    TForm1 form({});
    TSynEdit &editor = *form.ui->SynEdit1;
    QObject::disconnect(&editor, &TSynEdit::OnChange, &form, nullptr);
    if (status == Status::Disconnected)
        QObject::disconnect(&editor, &TSynEdit::OnStatusChange, &form, nullptr);
    form.showMaximized();
    form.ui->PageControl1->setCurrentWidget(form.ui->Coding);
    const QByteArray module = PythonModule(100000);
    editor.SetText(module);
    editor.SetSelStart(int(module.indexOf("# Section 2083:")) + 1);
    QCoreApplication::processEvents();

    bool forth = true;
    for (auto _ : state) {
        if (action == Action::CaretMove)
            sendKey(editor, forth ? Qt::Key_Right : Qt::Key_Left);
        else if (forth)
            sendKey(editor, Qt::Key_X, QStringLiteral("x"));
        else
            sendKey(editor, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        forth = !forth;
    }
    state.counters["length"] = form.ui->StatusBar1->Panels(1).Text().toDouble();
}

// The handler alone, on a caret that moves: formatting and handing over the two
// texts, without the repaint that follows.
void statusHandler(benchmark::State &state)
{
    TForm1 form({});
    TSynEdit &editor = *form.ui->SynEdit1;
    editor.SetText(PythonModule(100000));
    int position = 1;
    for (auto _ : state) {
        editor.SetSelStart(position = position == 1 ? 2 : 1);
        form.SynEdit1StatusChange(&editor);
    }
}

} // namespace

BENCHMARK(statusHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(statusBar, caret_move, Action::CaretMove, Status::Shown)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(statusBar, caret_move_no_status, Action::CaretMove, Status::Disconnected)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(statusBar, keystroke, Action::Keystroke, Status::Shown)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(statusBar, keystroke_no_status, Action::Keystroke, Status::Disconnected)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
