/*
 * Checks an array numbered from 1: its elements start at zero, both end positions hold values of
 * their own, and a number outside the range throws an Exception.
 */
#include "Exception.h"
#include "OneBasedArray.h"

#include <QtTest>

class OneBasedArrayTest : public QObject {
    Q_OBJECT

private slots:
    void holdsValuesNumberedFromOne();
    void rejectsNumbersOutside_data();
    void rejectsNumbersOutside();
};

void OneBasedArrayTest::holdsValuesNumberedFromOne()
{
    OneBasedArray<int, 200> table;
    for (int k = 1; k <= 200; ++k)
        QCOMPARE(table[k], 0);
    table[1] = 11;
    table[200] = 22;
    QCOMPARE(table[1], 11);
    QCOMPARE(table[200], 22);
    QCOMPARE(table[2], 0);
}

// With 200 elements, 0 and 201 are the nearest numbers outside; -1 stands for negative ones.
void OneBasedArrayTest::rejectsNumbersOutside_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0;
    QTest::newRow("201") << 201;
    QTest::newRow("-1") << -1;
}

void OneBasedArrayTest::rejectsNumbersOutside()
{
    QFETCH(int, index);
    OneBasedArray<int, 200> table;
    QVERIFY_THROWS_EXCEPTION(Exception, table[index] = 1);
}

// No application object is created, as the array needs none.
QTEST_APPLESS_MAIN(OneBasedArrayTest)
#include "tst_OneBasedArray.moc"
