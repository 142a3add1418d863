#include "PlaceableHighlighters.h"

#include <algorithm>

namespace {

std::vector<TSynCustomHighlighterClass> &List()
{
    // Built on first use, so that registrations from other files' start-up code
    // never meet an unconstructed list.
    static std::vector<TSynCustomHighlighterClass> list;
    return list;
}

} // namespace

void RegisterPlaceableHighlighter(const TSynCustomHighlighterClass &highlighterClass)
{
    auto &list = List();
    const bool listed = std::any_of(list.begin(), list.end(), [&](const TSynCustomHighlighterClass &entry) {
        return entry.ClassName == highlighterClass.ClassName;
    });
    if (!listed)
        list.push_back(highlighterClass);
}

const std::vector<TSynCustomHighlighterClass> &PlaceableHighlighters()
{
    return List();
}
