// Any bytes as a grid file: loading either fails with a message or gives cells
// that lie at no negative position, name each cell once, and save and load back
// to the same cells. The sanitizers watch every read.

#include "Exception.h"
#include "GridDocument.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<GridCell> cells;
    try {
        cells = ReadGridDocument(document);
    } catch (const Exception &error) {
        Require(!error.Message().isEmpty(), "a failure says why");
        return 0;
    }
    QSet<std::pair<int, int>> named;
    for (const GridCell &cell : cells) {
        Require(cell.column >= 0 && cell.row >= 0, "no negative position");
        Require(!named.contains({cell.column, cell.row}), "each cell once");
        named.insert({cell.column, cell.row});
    }
    // The reader lets through only characters that the writer can write.
    Require(ReadGridDocument(WriteGridDocument(cells)) == cells, "saved cells load back the same");
    return 0;
}
