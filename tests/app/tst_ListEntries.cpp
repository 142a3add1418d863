/*
 * Checks ReplaceEntries on a real QListWidget, one data row per kind of replacement. A row gives
 * the entries shown at first, the row to start at, how many to remove, what to insert and the list
 * wanted afterwards. The test fills an empty list through ReplaceEntries itself, replaces, then
 * compares raw entries, visible texts, the items next to the change and the selection.
 */
#include "ListEntries.h"

#include <QtTest>

using Entries = QList<QByteArray>;

// Rows of a list replaced by others: every entry lands in its place, the rows
// around stay the same items, and no entry is left selected.
class ListEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void replacesRowsInPlace_data();
    void replacesRowsInPlace();
};

namespace {

Entries numbered(const char *prefix, int count)
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries << QByteArray(prefix) + QByteArray::number(i);
    return entries;
}

} // namespace

void ListEntriesTest::replacesRowsInPlace_data()
{
    QTest::addColumn<Entries>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("removed");
    QTest::addColumn<Entries>("inserted");
    QTest::addColumn<Entries>("wanted");
    QTest::newRow("added above") << Entries{"b", "c"} << 0 << 0 << Entries{"a"} << Entries{"a", "b", "c"};
    QTest::newRow("added between") << Entries{"a", "c"} << 1 << 0 << Entries{"b"} << Entries{"a", "b", "c"};
    QTest::newRow("two added between") << Entries{"a", "d"} << 1 << 0 << Entries{"b", "c"} << Entries{"a", "b", "c", "d"};
    QTest::newRow("added below") << Entries{"a", "b"} << 2 << 0 << Entries{"c"} << Entries{"a", "b", "c"};
    // With equal neighbours the entries alone cannot tell which "f" stayed; the item pointers
    // compared in the test can.
    QTest::newRow("added between equal ones") << Entries{"f", "f"} << 1 << 0 << Entries{"g"} << Entries{"f", "g", "f"};
    QTest::newRow("added into an empty list") << Entries{} << 0 << 0 << Entries{"a", "b"} << Entries{"a", "b"};
    QTest::newRow("removed above") << Entries{"a", "b", "c"} << 0 << 1 << Entries{} << Entries{"b", "c"};
    QTest::newRow("removed between") << Entries{"a", "b", "c", "d"} << 1 << 2 << Entries{} << Entries{"a", "d"};
    QTest::newRow("one changed, one added") << Entries{"a", "x", "d"} << 1 << 1 << Entries{"b", "c"}
                                           << Entries{"a", "b", "c", "d"};
    QTest::newRow("emptied") << Entries{"a", "b"} << 0 << 2 << Entries{} << Entries{};
    // Many rows are rewritten in place: an entry that is no valid UTF-8 must not
    // leave its bytes behind on the row that takes a plain one, nor the other way.
    const Entries many = Entries{"top", "f\xff"} + numbered("old", 200) + Entries{"bottom"};
    // Row 1 and 150 removed take the invalid entry and old0 to old148, so the remainder starts at
    // old149, hence mid(149). The 1 + 148 + 1 inserted entries keep the count unchanged.
    QTest::newRow("many rewritten") << many << 1 << 150 << (Entries{"plain"} + numbered("new", 148) + Entries{"g\xfe"})
                                    << (Entries{"top", "plain"} + numbered("new", 148) + Entries{"g\xfe"}
                                        + numbered("old", 200).mid(149) + Entries{"bottom"});
    QTest::newRow("many rewritten, more removed")
        << many << 2 << 200 << numbered("new", 100) << (Entries{"top", "f\xff"} + numbered("new", 100) + Entries{"bottom"});
    QTest::newRow("many rewritten, more added")
        << many << 2 << 100 << numbered("new", 150)
        << (Entries{"top", "f\xff"} + numbered("new", 150) + numbered("old", 200).mid(100) + Entries{"bottom"});
}

void ListEntriesTest::replacesRowsInPlace()
{
    QFETCH(Entries, shown);
    QFETCH(int, row);
    QFETCH(int, removed);
    QFETCH(Entries, inserted);
    QFETCH(Entries, wanted);
    QListWidget list;
    ReplaceEntries(list, 0, 0, shown);
    // Taken before the replacement, as the pointers are what proves that the neighbours survive
    // it. Null at either end of the list, where there is no neighbour to compare.
    QListWidgetItem *above = row > 0 ? list.item(row - 1) : nullptr;
    QListWidgetItem *below = row + removed < list.count() ? list.item(row + removed) : nullptr;
    // Selects a row first, so that the empty selection at the end is a result of the replacement.
    list.setCurrentRow(0);

    ReplaceEntries(list, row, removed, inserted);
    QCOMPARE(ShownEntries(list), wanted);
    QStringList texts;
    // Bytes that are no valid UTF-8 decode to replacement characters, so the visible text is
    // compared apart from the raw entry.
    for (const QByteArray &entry : wanted)
        texts << QString::fromUtf8(entry);
    QCOMPARE(ItemTexts(list), texts);
    if (above)
        QCOMPARE(list.item(row - 1), above);
    // The row below has moved by inserted minus removed: with row 1, 1 removed and 2 inserted it
    // goes from 2 to 3.
    if (below)
        QCOMPARE(list.item(row + int(inserted.size())), below);
    QCOMPARE(SelectedEntry(list), QByteArray());
}

QTEST_MAIN(ListEntriesTest)
#include "tst_ListEntries.moc"
