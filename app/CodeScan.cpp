#include "CodeScan.h"

#include <string_view>

// Every byte outside a quote skip is a starting position for the keyword tests.
// Keywords hold no quote, so each stretch between two skips is searched for each
// keyword at once instead of byte by byte: the scan runs on every keystroke.

namespace {

// The entries of one keyword. Its occurrences never overlap, so its names start in
// increasing order and every colon search begins past the colon the previous one
// found: all the colon searches of one scan walk the text once.
class KeywordEntries {
public:
    KeywordEntries(std::string_view keyword, const QByteArray &text, QList<QByteArray> &entries)
        : keyword(keyword), text(text), entries(entries)
    {
    }

    // Takes the entries of the keywords that start in [from, to).
    void Collect(qsizetype from, qsizetype to)
    {
        // The standard search looks for the first byte with memchr: fast on code.
        const std::string_view part(text.constData(), to);
        for (size_t at = part.find(keyword, from); at != part.npos; at = part.find(keyword, at + 1))
            take(at + keyword.size());
    }

private:
    void take(qsizetype start)
    {
        if (start > colon) {
            colon = text.indexOf(':', start);
            if (colon < 0)
                colon = text.size();
        }
        // A keyword with no ":" after it gives no entry, nor one directly before ":".
        if (colon == text.size() || colon == start)
            return;
        entries.append(text.mid(start, qMin(colon - start, MaxEntryLength)));
    }

    const std::string_view keyword;
    const QByteArray &text;
    QList<QByteArray> &entries;
    qsizetype colon = -1; // the next ":" at or after the last name's start
};

// The next quote of either kind at or after a position; positions asked for only
// grow, so each kind's search resumes where it stopped.
class QuoteFinder {
public:
    explicit QuoteFinder(const QByteArray &text) : text(text) {}

    // The quote's index, or the text's length when none follows.
    qsizetype From(qsizetype at)
    {
        return qMin(next(doubleQuote, '"', at), next(apostrophe, '\'', at));
    }

private:
    qsizetype next(qsizetype &found, char quote, qsizetype at)
    {
        if (found < at) {
            found = text.indexOf(quote, at);
            if (found < 0)
                found = text.size();
        }
        return found;
    }

    const QByteArray &text;
    qsizetype doubleQuote = -1;
    qsizetype apostrophe = -1;
};

} // namespace

CodeScan ScanCode(const QByteArray &text, ScanVariant variant)
{
    CodeScan scan;
    KeywordEntries functions("def ", text, scan.modules);
    KeywordEntries classes("class ", text, scan.classes);
    QuoteFinder quotes(text);
    const qsizetype length = text.size();
    // The last byte (the final line end) is never a starting position, so a quote
    // there starts no skip.
    for (qsizetype at = 0; at + 1 < length;) {
        const qsizetype skipStart = variant == ScanVariant::Edit ? quotes.From(at) : length;
        functions.Collect(at, skipStart);
        classes.Collect(at, skipStart);
        if (skipStart + 1 >= length)
            break;
        // Either kind of quote ends the skip; with none left the scan ends.
        at = quotes.From(skipStart + 1) + 1;
    }
    return scan;
}

qsizetype FirstOccurrence(const QByteArray &text, const QByteArray &entry)
{
    if (entry.isEmpty())
        return 0;
    return text.indexOf(entry) + 1;
}
