#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string>

// A copy of a text from which the first occurrence of a word is cut again and
// again, a replacement put in its place each time, and the search started over.
//
// Starting over at the first byte would make every round cost the whole text.
// It need not: the bytes before a cut at p are unchanged and held no occurrence,
// so none can begin before p - L + 1 (L the word's length); the search resumes
// there. Occurrences that a cut or a replacement forms with its neighbours are
// found all the same.
//
// The text is kept as a gap buffer with the gap at the last cut, so that a cut
// moves only the bytes between it and the one before.
class WorkingCopy {
public:
    WorkingCopy(QByteArray text, QByteArrayView word, QByteArrayView replacement);

    // Cuts the first occurrence out and puts the replacement there; gives the
    // 0-based position it had. Nothing for an empty word.
    std::optional<qsizetype> ReplaceFirst();
    // The text as the cuts and replacements left it.
    QByteArray Take() &&;

private:
    std::optional<qsizetype> firstOccurrence();
    void moveGapTo(qsizetype position);
    void widenGap(qsizetype size);

    QByteArray bytes;
    const QByteArrayView word;
    const QByteArrayView replacement;
    // bytes[gapStart, gapEnd) are not part of the text.
    qsizetype gapStart = 0;
    qsizetype gapEnd = 0;
    // No occurrence begins before it; never more than L - 1 before the gap.
    qsizetype searchFrom = 0;
    // The bytes around the gap, where an occurrence can lie across it.
    std::string aroundGap;
};
