/*
 * Turns an edit of the text into row changes for two lists. The state between updates is a vector
 * of marks in text order, holding keyword occurrences and checkpoints with their quote parity. An
 * update drops the marks in the changed stretch, scans that stretch anew, ends earlier names at
 * their new colon and shifts the later marks. It then derives each list's change from the marks,
 * trims it and applies it to the stored result, so the caller's lists and the result stay equal if
 * every returned change is applied in order.
 */
#include "IncrementalCodeScan.h"

#include <algorithm>
#include <string_view>

namespace {

// `scanStretch` tests for the first letters 'd' and 'c' before comparing whole keywords, so a new
// keyword needs its letter there as well.
constexpr std::string_view FunctionKeyword = "def ";
constexpr std::string_view ClassKeyword = "class ";
// A keyword that starts this many bytes before a change can end inside it.
constexpr qsizetype LongestKeyword = ClassKeyword.size();
// Marks lie at most about this far apart, so that finding the quote parity at a
// change counts only the quotes since the mark before it.
constexpr qsizetype CheckpointDistance = 16 * 1024;

std::string_view viewOf(QByteArrayView text) { return {text.data(), size_t(text.size())}; }

bool isQuote(char byte) { return byte == '"' || byte == '\''; }

bool oddQuotes(QByteArrayView text, qsizetype from, qsizetype to)
{
    const char *bytes = text.data();
    qsizetype count = 0;
    for (qsizetype at = from; at < to; ++at)
        count += isQuote(bytes[at]);
    return count & 1;
}

qsizetype colonFrom(QByteArrayView text, qsizetype from)
{
    const size_t colon = viewOf(text).find(':', size_t(from));
    return colon == std::string_view::npos ? ChangedSpan::Unchanged : qsizetype(colon);
}

} // namespace

// Only the start of a keyword must lie before `to`; the comparison reads the whole text, so a
// keyword may run past it.
std::vector<IncrementalCodeScan::Mark> IncrementalCodeScan::scanStretch(QByteArrayView text, qsizetype from,
                                                                        qsizetype to, bool &quoted) const
{
    const std::string_view bytes = viewOf(text);
    std::vector<Mark> found;
    qsizetype lastMark = from;
    for (qsizetype at = from; at < to; ++at) {
        if (at - lastMark >= CheckpointDistance) {
            found.push_back({at, Checkpoint, quoted, ChangedSpan::Unchanged, {}});
            lastMark = at;
        }
        // The parity is stored before this byte counts, and a quote changes it only for what
        // follows.
        const char byte = bytes[at];
        if (isQuote(byte)) {
            quoted = !quoted;
        } else if (byte == 'd' && bytes.substr(at).starts_with(FunctionKeyword)) {
            found.push_back({at, Function, quoted, ChangedSpan::Unchanged, {}});
            lastMark = at;
        } else if (byte == 'c' && bytes.substr(at).starts_with(ClassKeyword)) {
            found.push_back({at, Class, quoted, ChangedSpan::Unchanged, {}});
            lastMark = at;
        }
    }
    // Names start in increasing order, so each colon search resumes past the last.
    qsizetype colon = -1;
    for (Mark &mark : found) {
        if (mark.kind == Checkpoint)
            continue;
        const qsizetype name = nameStart(mark);
        // In "def a def b:" the first name starts at 4 and finds the colon at 11; the second
        // starts at 10 and reuses it. The entries are "a def b" and "b".
        if (colon < name)
            colon = colonFrom(text, name);
        takeEntry(text, mark, colon);
    }
    return found;
}

qsizetype IncrementalCodeScan::nameStart(const Mark &mark)
{
    return mark.at + qsizetype(mark.kind == Function ? FunctionKeyword.size() : ClassKeyword.size());
}

void IncrementalCodeScan::takeEntry(QByteArrayView text, Mark &mark, qsizetype colon)
{
    // The full colon position is kept even when the entry is cut to MaxEntryLength, since Update
    // uses it to tell whether an edit touches the name.
    mark.colon = colon;
    const qsizetype name = nameStart(mark);
    // A keyword with no ":" after it gives no entry, nor one directly before ":".
    if (colon == ChangedSpan::Unchanged || colon == name)
        mark.entry.clear();
    else
        mark.entry = text.sliced(name, std::min(colon - name, MaxEntryLength)).toByteArray();
}

bool IncrementalCodeScan::shows(const Mark &mark, Kind kind) const
{
    // The load variant ignores the parity, so a switch of variant needs no rescan, only another
    // selection of marks.
    return mark.kind == kind && !mark.entry.isEmpty() && (variant == ScanVariant::Load || !mark.quoted);
}

qsizetype IncrementalCodeScan::rowsIn(size_t from, size_t to, Kind kind) const
{
    return std::count_if(marks.begin() + from, marks.begin() + to, [&](const Mark &mark) { return shows(mark, kind); });
}

IncrementalCodeScan::Change IncrementalCodeScan::Update(QByteArrayView text, ChangedSpan changed, ScanVariant newVariant)
{
    const qsizetype newLength = text.size();
    qsizetype head = changed.IsEmpty() ? newLength : changed.head;
    // With no change noted and equal lengths, the tail is 0 and only the last few bytes are
    // rescanned. If the lengths differ after all, the test below fails and everything is scanned.
    qsizetype tail = changed.IsEmpty() ? length - head : changed.tail;
    // Anything that does not fit the previous text is a change of everything.
    if (!scanned || head < 0 || tail < 0 || head + tail > std::min(length, newLength))
        head = tail = 0;

    const auto byPosition = [](const Mark &mark, qsizetype at) { return mark.at < at; };
    // With a change at 100 the rescan starts at 95: "class " from there ends on byte 100, while
    // one from 94 ends before the change.
    const qsizetype rescanFrom = std::max(qsizetype(0), head - (LongestKeyword - 1));
    const size_t firstRemoved = std::lower_bound(marks.begin(), marks.end(), rescanFrom, byPosition) - marks.begin();
    // Positions in the old text: with length 200 and a tail of 60, marks from 140 on are kept.
    const size_t firstKept = std::lower_bound(marks.begin(), marks.end(), length - tail, byPosition) - marks.begin();

    // Earlier names that ran up to the change may end elsewhere now.
    size_t renamedFrom = firstRemoved;
    // Colons never decrease along the marks, so the first keyword whose colon lies before the
    // change ends the walk.
    while (renamedFrom > 0 && (marks[renamedFrom - 1].kind == Checkpoint || marks[renamedFrom - 1].colon >= head))
        --renamedFrom;
    const bool variantChanged = newVariant != variant;
    const size_t changeFrom = variantChanged ? 0 : renamedFrom;

    const std::array<Kind, 2> kinds{Function, Class};
    std::array<QList<QByteArray> *, 2> lists{&result.modules, &result.classes};
    std::array<qsizetype, 2> keptRows{};
    std::array<qsizetype, 2> rowsBefore{};
    for (size_t k = 0; k < kinds.size(); ++k) {
        // Counted before the marks and `variant` change, because these rows describe the lists as
        // they stand.
        rowsBefore[k] = rowsIn(0, changeFrom, kinds[k]);
        keptRows[k] = rowsIn(firstKept, marks.size(), kinds[k]);
    }

    bool quoted = false;
    if (firstRemoved > 0) {
        const Mark &before = marks[firstRemoved - 1];
        // The parity at the nearest earlier mark, flipped if an odd number of quotes lies between.
        quoted = before.quoted != oddQuotes(text, before.at, rescanFrom);
    } else {
        quoted = oddQuotes(text, 0, rescanFrom);
    }
    const qsizetype rescanTo = newLength - tail;
    std::vector<Mark> fresh = scanStretch(text, rescanFrom, rescanTo, quoted);

    // One search serves all these names: each starts at `head` at the latest and had no colon
    // before it.
    const qsizetype colonAfterChange = colonFrom(text, head);
    for (size_t index = renamedFrom; index < firstRemoved; ++index)
        if (marks[index].kind != Checkpoint)
            takeEntry(text, marks[index], colonAfterChange);

    // The rest is the previous result shifted; with an odd number of quotes more
    // or fewer before it, every mark there changes sides.
    const qsizetype shift = newLength - length;
    bool flipped = false;
    if (firstKept < marks.size()) {
        const Mark &first = marks[firstKept];
        // One mark decides for all the kept ones, as the text between them is unchanged. The new
        // parity is the one at the end of the rescan plus the quotes up to the mark's new
        // position.
        flipped = first.quoted != (quoted != oddQuotes(text, rescanTo, first.at + shift));
    }
    for (size_t index = firstKept; index < marks.size(); ++index) {
        Mark &mark = marks[index];
        mark.at += shift;
        if (mark.colon != ChangedSpan::Unchanged)
            mark.colon += shift;
        mark.quoted = mark.quoted != flipped;
    }
    marks.erase(marks.begin() + firstRemoved, marks.begin() + firstKept);
    marks.insert(marks.begin() + firstRemoved, std::make_move_iterator(fresh.begin()),
                 std::make_move_iterator(fresh.end()));
    const bool tailChanged = flipped || variantChanged;
    // `fresh` still has its size here: its elements were moved from, not the vector itself.
    const size_t changeTo = tailChanged ? marks.size() : firstRemoved + fresh.size();
    variant = newVariant;
    length = newLength;
    scanned = true;

    Change change;
    std::array<ListChange *, 2> listChanges{&change.modules, &change.classes};
    for (size_t k = 0; k < kinds.size(); ++k) {
        ListChange &listChange = *listChanges[k];
        QList<QByteArray> &list = *lists[k];
        listChange.row = rowsBefore[k];
        // With 10 rows, 4 before the change and 3 kept after it, 3 are removed; if the tail
        // changed, all 6 are.
        listChange.removed = list.size() - rowsBefore[k] - (tailChanged ? 0 : keptRows[k]);
        for (size_t index = changeFrom; index < changeTo; ++index)
            if (shows(marks[index], kinds[k]))
                listChange.inserted.append(marks[index].entry);
        trimUnchanged(list, listChange);
        list.remove(listChange.row, listChange.removed);
        list.insert(listChange.row, listChange.inserted.size(), QByteArray());
        std::copy(listChange.inserted.begin(), listChange.inserted.end(), list.begin() + listChange.row);
    }
    return change;
}

void IncrementalCodeScan::trimUnchanged(const QList<QByteArray> &list, ListChange &change)
{
    QList<QByteArray> &inserted = change.inserted;
    qsizetype same = 0;
    while (same < change.removed && same < inserted.size() && list[change.row + same] == inserted[same])
        ++same;
    qsizetype sameAtEnd = 0;
    // Subtracting `same` keeps a row from being matched from both ends: for a, a becoming a, the
    // front match uses up the only new entry and one row is removed.
    while (sameAtEnd < change.removed - same && sameAtEnd < inserted.size() - same
           && list[change.row + change.removed - 1 - sameAtEnd] == inserted[inserted.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    // Rows a, b, c from row 4 becoming a, x, c shrink to one removed row at 5 and the entry x.
    change.row += same;
    change.removed -= same + sameAtEnd;
    inserted = inserted.sliced(same, inserted.size() - same - sameAtEnd);
}
