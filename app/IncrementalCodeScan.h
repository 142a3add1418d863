#pragma once

#include "ChangedSpan.h"
#include "CodeScan.h"

#include <QByteArrayView>

#include <array>
#include <vector>

// ScanCode kept up to date edit by edit: each update rescans only the changed
// bytes and reuses the rest of the previous result, shifted.
//
// Whether the edit variant skips a keyword depends only on the number of quote
// characters before it (an odd number means it stands inside a skip), so every
// keyword is kept with that parity, the skipped ones too. An edit that adds or
// removes an odd number of quotes flips the parity of everything after it, and
// the entries there come from the keywords kept for the other parity, without a
// rescan.
class IncrementalCodeScan {
public:
    // In one list, `removed` entries from `row` on gave way to `inserted`.
    struct ListChange {
        qsizetype row = 0;
        qsizetype removed = 0;
        QList<QByteArray> inserted;
    };
    struct Change {
        ListChange modules;
        ListChange classes;
    };

    // Brings the result up to date with text, which differs from the text of the
    // previous update only as `changed` says (the first update scans it all).
    Change Update(QByteArrayView text, ChangedSpan changed, ScanVariant variant);

    // Equal to ScanCode of the text of the last update.
    const CodeScan &Result() const { return result; }

private:
    enum Kind { Function, Class, Checkpoint };

    // A keyword's occurrence, or a checkpoint that bounds how far back the
    // quote parity has to be counted.
    struct Mark {
        qsizetype at;
        Kind kind;
        bool quoted;      // an odd number of quotes before `at`
        qsizetype colon;  // the first ":" at or after the name; Unchanged when none
        QByteArray entry; // empty when the keyword gives no entry
    };

    // The marks of the keywords that start in [from, to), given the parity at
    // `from`; leaves `quoted` at the parity at `to`.
    std::vector<Mark> scanStretch(QByteArrayView text, qsizetype from, qsizetype to, bool &quoted) const;
    static qsizetype nameStart(const Mark &mark);
    static void takeEntry(QByteArrayView text, Mark &mark, qsizetype colon);
    // Drops the entries at both ends of a change that the list already shows.
    static void trimUnchanged(const QList<QByteArray> &list, ListChange &change);
    bool shows(const Mark &mark, Kind kind) const;
    qsizetype rowsIn(size_t from, size_t to, Kind kind) const;

    std::vector<Mark> marks; // in the order of the text
    qsizetype length = 0;
    ScanVariant variant = ScanVariant::Edit;
    bool scanned = false;
    CodeScan result;
};
