#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// What Find records: positions[k - 1] is where occurrence k lies in the text
// once occurrences 1 to k - 1 are cut out of it (1-based bytes).
struct FoundWords {
    QList<int> positions;
    // More occurrences exist than there was room for.
    bool more = false;
};

// Counts the occurrences of word in text by cutting each one out and searching
// the rest again, recording at most room positions. An empty word occurs nowhere.
FoundWords CutAndSearch(QByteArray text, QByteArrayView word, int room);
