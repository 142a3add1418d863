/*
 * Runs the repeated search on a WorkingCopy, leaving the original text untouched so that the
 * single pass can still start from it.
 */
#include "ReplaceAll.h"

#include "WorkingCopy.h"

namespace {

QByteArray eachOccurrenceOnce(const QByteArray &text, QByteArrayView word, QByteArrayView replacement)
{
    return QByteArray(text).replace(word, replacement);
}

} // namespace

QByteArray ReplaceAll(const QByteArray &text, QByteArrayView word, QByteArrayView replacement)
{
    if (word.isEmpty())
        return text;
    if (replacement.contains(word))
        return eachOccurrenceOnce(text, word, replacement);
    // A text of 5 bytes allows 36 replacements; the 37th that succeeds switches to the single
    // pass.
    const qsizetype bound = 4 * text.size() + 16;
    WorkingCopy copy(text, word, replacement);
    for (qsizetype replaced = 0; copy.ReplaceFirst(); ++replaced)
        if (replaced == bound)
            return eachOccurrenceOnce(text, word, replacement);
    return std::move(copy).Take();
}
