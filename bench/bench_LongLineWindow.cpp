// A module holding one line of 10 MB, through the window: each step is the wait
// of the window, in milliseconds, from the action to the end of the events it
// causes. The program started with the module, the page switch that shows its
// editor, the caret to the line's end, a key typed and taken back there, the
// editor's page left and shown again, and the module saved.
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray moduleWithLongLine()
{
    QByteArray line = "data = [";
    while (line.size() < 10'000'000)
        line += "compute(value, 'text') + 0x1F, \"caf\xc3\xa9\", ";
    return "import os\n\n" + line + "]\n\ndef after():\n    return data\n";
}

void LongLineThroughTheWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.py"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(moduleWithLongLine()) < 0 || !file.flush())
        qFatal("cannot write the module");
    file.close();
    double longest = 0;
    const auto step = [&](const char *name, auto &&action) {
        QElapsedTimer clock;
        clock.start();
        action();
        QApplication::processEvents();
        const double waited = double(clock.elapsed());
        state.counters[name] = waited;
        longest = std::max(longest, waited);
    };
    for (auto _ : state) {
        std::unique_ptr<TForm1> form;
        step("start", [&] {
            form = std::make_unique<TForm1>(QStringList{path});
            form->show();
        });
        TSynEdit &editor = *form->ui->SynEdit1;
        QWidget *otherPage = form->ui->PageControl1->widget(0);
        step("page", [&] { RevealPage(&editor); });
        step("end", [&] {
            editor.SetSelStart(12 + 5'000'000);
            QTest::keyClick(&editor, Qt::Key_End);
        });
        step("type", [&] { QTest::keyClick(&editor, Qt::Key_X); });
        step("back", [&] { QTest::keyClick(&editor, Qt::Key_Backspace); });
        step("leave", [&] { form->ui->PageControl1->setCurrentWidget(otherPage); });
        step("return", [&] { RevealPage(&editor); });
        step("save", [&] { editor.SaveToFile(path); });
    }
    state.counters["longest"] = longest;
}

} // namespace

BENCHMARK(LongLineThroughTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
