// Opening a 100 000-line module: the program started with it as argument, and
// the module read into a running window as Open reads it (lines, then the class
// and function lists).
#include "CodeAnalyser.h"
#include "PythonModule.h"
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ModuleFile {
public:
    ModuleFile()
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(PythonModule(100000)) < 0)
            qFatal("cannot write the module");
    }
    QString path() const { return dir.filePath(QStringLiteral("module.py")); }

private:
    QTemporaryDir dir;
};

void startWithModule(benchmark::State &state)
{
    const ModuleFile module;
    for (auto _ : state) {
        // Opening the module renamed the program, and its settings folder goes by that name.
        Application::SetTitle(QStringLiteral("Ombrix"));
        TForm1 form({module.path()});
        benchmark::DoNotOptimize(form.ui->SynEdit1->LineCount());
    }
}

void openModule(benchmark::State &state)
{
    const ModuleFile module;
    Application::SetTitle(QStringLiteral("Ombrix"));
    TForm1 form({});
    for (auto _ : state) {
        form.ReadModuleLines(module.path());
        form.Analyser->Run(ScanVariant::Load);
    }
    state.counters["functions"] = form.ui->modules->count();
}

} // namespace

BENCHMARK(startWithModule)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openModule)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
