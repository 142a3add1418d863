#include "WorkingCopy.h"

#include <algorithm>
#include <cstring>

namespace {

// memmem runs in linear time whatever the word.
std::optional<qsizetype> indexIn(const char *data, qsizetype size, QByteArrayView word)
{
    const void *found = memmem(data, size_t(size), word.data(), size_t(word.size()));
    if (!found)
        return std::nullopt;
    return static_cast<const char *>(found) - data;
}

} // namespace

WorkingCopy::WorkingCopy(QByteArray text, QByteArrayView word, QByteArrayView replacement)
    : bytes(std::move(text)), word(word), replacement(replacement)
{
}

std::optional<qsizetype> WorkingCopy::firstOccurrence()
{
    if (word.isEmpty())
        return std::nullopt;
    // An occurrence that begins before the gap reaches across it.
    const qsizetype right = bytes.size() - gapEnd;
    aroundGap.assign(bytes.constData() + searchFrom, size_t(gapStart - searchFrom));
    aroundGap.append(bytes.constData() + gapEnd, size_t(std::min(right, word.size() - 1)));
    if (const auto across = indexIn(aroundGap.data(), qsizetype(aroundGap.size()), word))
        return searchFrom + *across;
    if (const auto after = indexIn(bytes.constData() + gapEnd, right, word))
        return gapStart + *after;
    return std::nullopt;
}

std::optional<qsizetype> WorkingCopy::ReplaceFirst()
{
    const std::optional<qsizetype> position = firstOccurrence();
    if (!position)
        return std::nullopt;
    moveGapTo(*position);
    gapEnd += word.size();
    // The replacement goes after the gap: it is searched like the rest.
    if (!replacement.isEmpty()) {
        widenGap(replacement.size());
        gapEnd -= replacement.size();
        std::memcpy(bytes.data() + gapEnd, replacement.data(), size_t(replacement.size()));
    }
    searchFrom = std::max<qsizetype>(0, *position - word.size() + 1);
    return position;
}

void WorkingCopy::moveGapTo(qsizetype position)
{
    char *data = bytes.data();
    if (position < gapStart) {
        const qsizetype count = gapStart - position;
        std::memmove(data + gapEnd - count, data + position, size_t(count));
        gapEnd -= count;
    } else {
        const qsizetype count = position - gapStart;
        std::memmove(data + gapStart, data + gapEnd, size_t(count));
        gapEnd += count;
    }
    gapStart = position;
}

void WorkingCopy::widenGap(qsizetype size)
{
    const qsizetype missing = size - (gapEnd - gapStart);
    if (missing <= 0)
        return;
    // Growing by at least the whole size keeps a run of growing replacements linear.
    const qsizetype growth = std::max(missing, bytes.size());
    const qsizetype right = bytes.size() - gapEnd;
    bytes.resize(bytes.size() + growth);
    std::memmove(bytes.data() + gapEnd + growth, bytes.constData() + gapEnd, size_t(right));
    gapEnd += growth;
}

QByteArray WorkingCopy::Take() &&
{
    moveGapTo(bytes.size() - (gapEnd - gapStart));
    bytes.truncate(gapStart);
    return std::move(bytes);
}
