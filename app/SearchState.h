#pragma once

#include "CutAndSearch.h"
#include "OneBasedArray.h"

#include <QByteArray>
#include <QString>

// The selection of one step through the occurrences (1-based positions, the end
// not included), and whether the button that stepped is to disable itself.
struct SearchStep {
    int selStart;
    int selEnd;
    bool last;
};

// What Find leaves for Next, Previous and Replace: the word (its UTF-8 bytes),
// where its occurrences were found, how many, and which one is selected.
struct SearchState {
    QByteArray SearchWord;
    int SearchIndex = 0;
    int SearchTotal = 0;
    OneBasedArray<int, 200> MatchPositions;

    // The occurrences Find may record: one entry stays for the closing 0.
    static constexpr int Room = decltype(MatchPositions)::Count - 1;

    // Records Find's result: its positions, the closing 0 after them, the total
    // and the cursor back at 0.
    void Record(const FoundWords &found);
    SearchStep Next();
    SearchStep Previous();

private:
    SearchStep selectionAt(int k, bool last) const;
};

// Label14's caption after Find: "3 Word(s) found.", or "199+ Word(s) found."
// when there was no room for them all.
QString FoundCaption(const FoundWords &found);
