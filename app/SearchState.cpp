#include "SearchState.h"

void SearchState::Record(const FoundWords &found)
{
    const int count = int(found.positions.size());
    for (int k = 1; k <= count; ++k)
        MatchPositions[k] = found.positions[k - 1];
    MatchPositions[count + 1] = 0;
    SearchTotal = count + 1;
    SearchIndex = 0;
}

// Occurrence k lies k - 1 words after its entry, which was taken with the words
// before it cut out. Entries are read only for k >= 1; at 0 and -1 both
// positions fall below the first byte.
SearchStep SearchState::selectionAt(int k, bool last) const
{
    const int length = int(SearchWord.size());
    const int start = (k >= 1 ? MatchPositions[k] : 0) + (k - 1) * length;
    return {start, start + length, last};
}

SearchStep SearchState::Next()
{
    ++SearchIndex;
    return selectionAt(SearchIndex, SearchIndex + 1 >= SearchTotal);
}

// Previous disables itself at 1 or below, so the cursor never goes below -1.
SearchStep SearchState::Previous()
{
    --SearchIndex;
    return selectionAt(SearchIndex, SearchIndex <= 1);
}

QString FoundCaption(const FoundWords &found)
{
    return QString::number(found.positions.size()) + (found.more ? QStringLiteral("+") : QString())
           + QStringLiteral(" Word(s) found.");
}
