#pragma once

#include "OneBasedArray.h"

#include <QString>

// What Find leaves for Next, Previous and Replace: the word, where its
// occurrences were found, how many, and which one is selected.
struct SearchState {
    QString SearchWord;
    int SearchIndex = 0;
    int SearchTotal = 0;
    OneBasedArray<int, 200> MatchPositions;
};
