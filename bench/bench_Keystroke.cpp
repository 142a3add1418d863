// One typed character in the main editor of a real main window holding a
// 100 000-line module: the editor's own work (key handling, repaint), the class
// and function lists and the status bar's text length together.
#include "PythonModule.h"
#include "TSynEdit.h"
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>

namespace {

void sendKey(QWidget &widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

enum class Work { Everything, EditorAlone, WithScreenReader };

// What a screen reader asks after a keystroke: where the caret is, the line
// there and how long the text is.
int linesRead = 0;
void readLikeAScreenReader(QAccessibleEvent *event)
{
    QAccessibleInterface *editor = event->accessibleInterface();
    QAccessibleTextInterface *text = editor ? editor->textInterface() : nullptr;
    if (!text)
        return;
    int start = 0;
    int end = 0;
    const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    if (!line.isEmpty() && text->characterCount() > 0)
        ++linesRead;
}

// Installs the screen reader's handler for its lifetime. Accessibility is
// active only where the platform has a bridge to assistive tools: run under X
// with an AT-SPI bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (bench/with-screen-reader).
class ScreenReader {
public:
    explicit ScreenReader(bool listening) : listening(listening)
    {
        if (!listening)
            return;
        previous = QAccessible::installUpdateHandler(readLikeAScreenReader);
        QAccessible::setActive(true);
        // The bridge comes up once it has reached the bus.
        const QDeadlineTimer deadline(3000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~ScreenReader()
    {
        if (listening)
            QAccessible::installUpdateHandler(previous);
    }

    bool Listens() const { return QAccessible::isActive(); }

private:
    bool listening;
    QAccessible::UpdateHandler previous = nullptr;
};

// Types `typed` and deletes it again by turns, right after `place` in the middle
// block of the module; every iteration is one keystroke.
void keystroke(benchmark::State &state, const char *place, char typed, Work work)
{
    const ScreenReader reader(work == Work::WithScreenReader);
    if (work == Work::WithScreenReader && !reader.Listens()) {
        state.SkipWithError("accessibility is not active here: run bench/with-screen-reader");
        return;
    }
    TForm1 form({});
    // For comparison: the editor's share, without the window's handlers.
    if (work == Work::EditorAlone)
        QObject::disconnect(form.ui->SynEdit1, &TSynEdit::OnChange, &form, nullptr);
    form.showMaximized();
    form.ui->PageControl1->setCurrentWidget(form.ui->Coding);
    TSynEdit &editor = *form.ui->SynEdit1;
    const QByteArray module = PythonModule(100000);
    editor.SetText(module);
    const qsizetype middleBlock = module.indexOf("# Section 2083:");
    editor.SetSelStart(int(module.indexOf(place, middleBlock) + qstrlen(place) + 1));
    // The first edit fills the lists; what is measured is typing into a filled one.
    sendKey(editor, QChar::toUpper(typed), QString(QLatin1Char(typed)));
    sendKey(editor, Qt::Key_Backspace, QString());
    QCoreApplication::processEvents();

    bool typeNext = true;
    linesRead = 0;
    for (auto _ : state) {
        if (typeNext)
            sendKey(editor, QChar::toUpper(typed), QString(QLatin1Char(typed)));
        else
            sendKey(editor, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        typeNext = !typeNext;
    }
    state.counters["functions"] = form.ui->modules->count();
    if (work == Work::WithScreenReader)
        state.counters["lines_read"] = linesRead;
}

} // namespace

// The lists stay as they are.
BENCHMARK_CAPTURE(keystroke, statement, "    total", 'x', Work::Everything)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// With a screen reader reading the line at the caret after every keystroke.
BENCHMARK_CAPTURE(keystroke, statement_screen_reader, "    total", 'x', Work::WithScreenReader)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(keystroke, statement_editor_alone, "    total", 'x', Work::EditorAlone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// One function entry changes.
BENCHMARK_CAPTURE(keystroke, function_name, "def helper_2083", 'x', Work::Everything)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The worst case: an apostrophe in a comment pairs every later quote anew, so
// half of both lists change at every keystroke.
BENCHMARK_CAPTURE(keystroke, apostrophe_in_comment, "# width", '\'', Work::Everything)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
