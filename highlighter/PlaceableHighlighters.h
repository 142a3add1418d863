#pragma once

#include "SynEditHighlighter.h"

#include <memory>
#include <string_view>
#include <vector>

// The framework's list of highlighter classes that a form can place.
struct TSynCustomHighlighterClass {
    std::string_view ClassName;
    std::unique_ptr<TSynCustomHighlighter> (*Create)();
};

// Adds the class unless a class of that name is already listed.
void RegisterPlaceableHighlighter(const TSynCustomHighlighterClass &highlighterClass);

const std::vector<TSynCustomHighlighterClass> &PlaceableHighlighters();
