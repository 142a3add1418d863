#include "FolderWalk.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A projects root of 100 projects, each a folder of 99 subfolders: 10 000 folders
// in all, each holding five files (a project's own folder its marker among them),
// 50 000 files in all.
class ProjectsTree {
public:
    ProjectsTree()
    {
        const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
        for (int project = 0; project < 100; ++project) {
            const std::filesystem::path projectFolder = root / ("project" + std::to_string(project));
            for (int sub = 0; sub < 100; ++sub) {
                const std::filesystem::path folder =
                    sub == 0 ? projectFolder : projectFolder / ("package" + std::to_string(sub));
                std::filesystem::create_directories(folder);
                for (int file = 0; file < 4; ++file)
                    std::ofstream(folder / ("module" + std::to_string(file) + ".py"));
                std::ofstream(folder / (sub == 0 ? "project.pjct" : "notes.txt"));
            }
        }
    }

    QString Root() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

const ProjectsTree &tree()
{
    static const ProjectsTree built;
    return built;
}

void walk(benchmark::State &state, const char *mask, int expected)
{
    const QString root = tree().Root();
    for (auto _ : state) {
        int found = 0;
        WalkFolder(root, QString::fromLatin1(mask), true, [&](const QString &path) {
            benchmark::DoNotOptimize(path);
            ++found;
        });
        if (found != expected)
            state.SkipWithError("the walk missed files");
    }
}

} // namespace

// The Load Project page's listing and a whole-root file listing.
BENCHMARK_CAPTURE(walk, markers, "*.pjct", 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(walk, modules, "*.py", 40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
