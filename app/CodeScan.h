#pragma once

#include <QByteArray>
#include <QList>

// The class and function lists: a plain byte scan of the editor's text for "def "
// and "class ", with no notion of comments, word boundaries or nesting.

// The edit variant skips quoted text; the load variant, run after Open, skips nothing.
enum class ScanVariant { Edit, Load };

// An entry runs to the next ":" anywhere later in the text, so a text with many
// keywords before one far ":" would make the lists grow with the square of its
// length; entries keep at most this many bytes.
inline constexpr qsizetype MaxEntryLength = 1000;

struct CodeScan {
    QList<QByteArray> modules; // the Functions list, in the order of the keywords
    QList<QByteArray> classes; // the Classes list, likewise

    bool operator==(const CodeScan &) const = default;
};

// One pass over text (every line followed by LF), linear in its length plus the
// output. A keyword with no ":" anywhere after it gives no entry.
CodeScan ScanCode(const QByteArray &text, ScanVariant variant);

// The 1-based byte position of the first occurrence of entry in text, 0 when
// entry is empty or absent: what a double click on an entry selects from.
qsizetype FirstOccurrence(const QByteArray &text, const QByteArray &entry);
