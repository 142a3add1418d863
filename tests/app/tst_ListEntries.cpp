#include "ListEntries.h"

#include <QtTest>

using Entries = QList<QByteArray>;

// A list shown again with other entries: only the rows that differ change, and
// every entry lands in its place.
class ListEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void showsEntriesInPlace_data();
    void showsEntriesInPlace();
};

void ListEntriesTest::showsEntriesInPlace_data()
{
    QTest::addColumn<Entries>("shown");
    QTest::addColumn<Entries>("wanted");
    QTest::newRow("added above") << Entries{"b", "c"} << Entries{"a", "b", "c"};
    QTest::newRow("added between") << Entries{"a", "c"} << Entries{"a", "b", "c"};
    QTest::newRow("two added between") << Entries{"a", "d"} << Entries{"a", "b", "c", "d"};
    QTest::newRow("added below") << Entries{"a", "b"} << Entries{"a", "b", "c"};
    QTest::newRow("added between equal ones") << Entries{"f", "f"} << Entries{"f", "g", "f"};
    QTest::newRow("added into an empty list") << Entries{} << Entries{"a", "b"};
    QTest::newRow("removed above") << Entries{"a", "b", "c"} << Entries{"b", "c"};
    QTest::newRow("removed between") << Entries{"a", "b", "c", "d"} << Entries{"a", "d"};
    QTest::newRow("one changed, one added") << Entries{"a", "x", "d"} << Entries{"a", "b", "c", "d"};
    QTest::newRow("all replaced") << Entries{"a", "b"} << Entries{"c"};
    QTest::newRow("emptied") << Entries{"a", "b"} << Entries{};
}

void ListEntriesTest::showsEntriesInPlace()
{
    QFETCH(Entries, shown);
    QFETCH(Entries, wanted);
    QListWidget list;
    ShowEntries(list, shown);
    QListWidgetItem *first = list.count() > 0 ? list.item(0) : nullptr;
    const bool firstStays = !shown.isEmpty() && !wanted.isEmpty() && shown.first() == wanted.first();
    list.setCurrentRow(0);

    ShowEntries(list, wanted);
    QCOMPARE(ShownEntries(list), wanted);
    QStringList texts;
    for (const QByteArray &entry : wanted)
        texts << QString::fromUtf8(entry);
    QCOMPARE(ItemTexts(list), texts);
    if (firstStays)
        QCOMPARE(list.item(0), first);
    QCOMPARE(SelectedEntry(list), QByteArray());
}

QTEST_MAIN(ListEntriesTest)
#include "tst_ListEntries.moc"
