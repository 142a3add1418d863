// The resident size of the program with a 100 MB module open and its editor on
// screen, against the module's size (MB = 10^6 bytes): the program started with
// the module, as from the command line.
#include "PythonModule.h"
#include "Unit1.h"
#include "WindowBenchmark.h"
#include "ui_Unit1.h"

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) * 1024 / 1e6;
    return 0;
}

void ModuleOf100MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.py"));
    qint64 size = 0;
    {
        const QByteArray block = PythonModule(100000);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the module");
        while (size < 100'000'000) {
            if (file.write(block) != block.size())
                qFatal("cannot write the module");
            size += block.size();
        }
    }
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>(QStringList{path});
        form->show();
        RevealPage(form->ui->SynEdit1);
        QApplication::processEvents();
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["module_MB"] = double(size) / 1e6;
        state.counters["times_module"] = residentMegabytes() / (double(size) / 1e6);
    }
}

} // namespace

BENCHMARK(ModuleOf100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
