/*
 * Collects match positions by removing each match from a working copy before looking for the next.
 */
#include "CutAndSearch.h"

#include "WorkingCopy.h"

FoundWords CutAndSearch(QByteArray text, QByteArrayView word, int room)
{
    FoundWords found;
    WorkingCopy copy(std::move(text), word, {});
    while (const std::optional<qsizetype> position = copy.ReplaceFirst()) {
        // With room 2, a third match just sets `more`.
        if (found.positions.size() == room) {
            found.more = true;
            break;
        }
        found.positions.append(int(*position + 1));
    }
    return found;
}
