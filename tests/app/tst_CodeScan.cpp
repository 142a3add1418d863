/*
 * Checks ScanCode and FirstOccurrence on plain byte arrays, without a window. Rows from the _data
 * slots feed the test slot of the same name, and the helpers turn each text for listsEntries into
 * one row per scan variant. The two variants are expected to differ just where quote characters
 * come in. Separate tests cover the length limit on entries and a text built to make the entries
 * overlap heavily.
 */
#include "CodeScan.h"

#include <QtTest>

using Entries = QList<QByteArray>;

Q_DECLARE_METATYPE(ScanVariant)

class CodeScanTest : public QObject {
    Q_OBJECT

private slots:
    void listsEntries_data();
    void listsEntries();
    void cutsLongEntries_data();
    void cutsLongEntries();
    void adversarialTextStaysBounded();
    void findsFirstOccurrence_data();
    void findsFirstOccurrence();
};

namespace {

void addColumns()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<ScanVariant>("variant");
    QTest::addColumn<Entries>("modules");
    QTest::addColumn<Entries>("classes");
}

void addRow(const char *name, ScanVariant variant, const QByteArray &text,
            const Entries &modules, const Entries &classes)
{
    const char *suffix = variant == ScanVariant::Edit ? "edit" : "load";
    // The values go in by position, so their order must stay that of addColumns. The suffix keeps
    // the two rows of one text apart in the test output.
    QTest::addRow("%s, %s", name, suffix) << text << variant << modules << classes;
}

// Texts without quote characters give the same lists in both variants.
void addBoth(const char *name, const QByteArray &text, const Entries &modules,
             const Entries &classes)
{
    addRow(name, ScanVariant::Edit, text, modules, classes);
    addRow(name, ScanVariant::Load, text, modules, classes);
}

// Quoted text: the edit variant skips it, the load variant does not.
void addQuoted(const char *name, const QByteArray &text, const Entries &editModules,
               const Entries &loadModules)
{
    // Both rows expect an empty class list, so a quoted text with a class in it needs addRow
    // directly.
    addRow(name, ScanVariant::Edit, text, editModules, {});
    addRow(name, ScanVariant::Load, text, loadModules, {});
}

} // namespace

void CodeScanTest::listsEntries_data()
{
    addColumns();
    addBoth("function", "def f(a, b):\n", {"f(a, b)"}, {});
    addBoth("class", "class A(B):\n", {}, {"A(B)"});
    addBoth("annotation colon ends the entry", "def f(x: int) -> int:\n", {"f(x"}, {});
    addBoth("no word boundary before def", "undef x:\n", {"x"}, {});
    addBoth("no word boundary before class", "subclass Y:\n", {}, {"Y"});
    addBoth("case-sensitive", "Def f():\nCLASS A:\n", {}, {});
    addBoth("second blank kept", "def  g():\n", {" g()"}, {});
    addBoth("tab is no blank", "def\tg():\n", {}, {});
    addBoth("empty name", "def :\n", {}, {});
    // The text of an entry is itself searched: f() runs on to the colon in the second line, and
    // the class inside that stretch is still listed.
    addBoth("entry runs across lines", "def f()\nclass C:\n", {"f()\nclass C"}, {"C"});
    addBoth("keyword in comment", "# def later:\n", {"later"}, {});
    addBoth("duplicates stay", "def f():\ndef f():\n", {"f()", "f()"}, {});
    addBoth("keyword inside a name", "class def x:\n", {"x"}, {"def x"});
    addQuoted("definition in a string", "s = 'def h():'\n", {}, {"h()"});

    addBoth("empty text", "", {}, {});
    addBoth("class with indented method",
            "class Shape(object):\n    def area(self, scale=1):\n        return 0\n",
            {"area(self, scale=1)"}, {"Shape(object)"});
    addBoth("no colon after the keyword", "x = 1\ndef f()\n", {}, {});
    // A colon counts only when it follows the keyword. The last def has none after it and gives no
    // entry, although the text holds one further up.
    addBoth("colon only before the keyword", "def f():\n    pass\ndef g()\n", {"f()"}, {});
    addBoth("text without final line end", "def f():", {"f()"}, {});
    // The apostrophe in "don't" opens a string that nothing closes, so the edit variant finds
    // neither definition.
    addQuoted("apostrophe in a comment hides what follows",
              "# don't touch\ndef a():\n    pass\ndef b():\n    pass\n", {}, {"a()", "b()"});
    addQuoted("unterminated quote hides the rest", "x = \"abc\ndef f():\n", {}, {"f()"});
    // Either quote character closes a string. The apostrophe in "it's" closes the first one, the
    // double quote after the s opens another, and that one reaches to the apostrophe before x,
    // covering def f().
    addQuoted("apostrophe ends a double-quoted string",
              "s = \"it's\"\ndef f(): 'x'\n", {}, {"f()"});
    addQuoted("balanced strings hide nothing outside",
              "s = \"a\" + 'b'\ndef f():\n", {"f()"}, {"f()"});
    // The pieces are an empty string, the string holding def g():, and another empty string. The
    // quotes are then balanced, so def f() is found in the edit variant too.
    addQuoted("docstring is skipped as three pieces",
              "\"\"\"def g():\"\"\"\ndef f():\n", {"f()"}, {"g()", "f()"});
    // The name loop does not skip quotes, only the scan's starting positions do.
    addQuoted("quote inside a name", "def f(s='x'):\n", {"f(s='x')"}, {"f(s='x')"});
}

void CodeScanTest::listsEntries()
{
    QFETCH(QByteArray, text);
    QFETCH(ScanVariant, variant);
    QFETCH(Entries, modules);
    QFETCH(Entries, classes);
    const CodeScan scan = ScanCode(text, variant);
    QCOMPARE(scan.modules, modules);
    QCOMPARE(scan.classes, classes);
}

void CodeScanTest::cutsLongEntries_data()
{
    // The lengths are written out as numbers and not taken from MaxEntryLength, so a change to
    // that limit must be made in these rows as well.
    QTest::addColumn<qsizetype>("nameLength");
    QTest::addColumn<qsizetype>("entryLength");
    QTest::newRow("just below the cut") << qsizetype(999) << qsizetype(999);
    QTest::newRow("at the cut") << qsizetype(1000) << qsizetype(1000);
    QTest::newRow("just above the cut") << qsizetype(1001) << qsizetype(1000);
    QTest::newRow("far above the cut") << qsizetype(50000) << qsizetype(1000);
}

void CodeScanTest::cutsLongEntries()
{
    QFETCH(qsizetype, nameLength);
    QFETCH(qsizetype, entryLength);
    QByteArray name;
    // The running alphabet makes an entry cut from the wrong end or starting a few bytes off
    // differ from the expected one, which a single repeated letter would not.
    for (qsizetype i = 0; i < nameLength; ++i)
        name += char('a' + i % 26);
    for (ScanVariant variant : {ScanVariant::Edit, ScanVariant::Load}) {
        const CodeScan scan = ScanCode("class " + name + ":\n", variant);
        QCOMPARE(scan.classes, Entries{name.first(entryLength)});
    }
}

void CodeScanTest::adversarialTextStaysBounded()
{
    // Every "def " starts an entry reaching to the one colon at the end.
    const int keywords = 20000;
    // Uncut, the entries would add up to about 800 million bytes, as the first alone has nearly
    // 80000. With the cut they stay within 20000 times 1000, or 20 million.
    const QByteArray text = QByteArray("def ").repeated(keywords) + "x:\n";
    const CodeScan scan = ScanCode(text, ScanVariant::Edit);
    QCOMPARE(scan.modules.size(), keywords);
    // The entry begins after the first keyword, at offset 4. Its 1000 bytes are 250 repeats of
    // "def ", the same as the first 1000 bytes of the text, which is why the search at the end
    // reports position 1 and not 5.
    QCOMPARE(scan.modules.first(), text.sliced(4, MaxEntryLength));
    QCOMPARE(scan.modules.last(), QByteArray("x"));
    QCOMPARE(scan.modules.at(keywords - 2), QByteArray("def x"));
    QVERIFY(scan.classes.isEmpty());
    for (const QByteArray &entry : scan.modules)
        QVERIFY(entry.size() <= MaxEntryLength);
    // The double click still finds a cut entry.
    QCOMPARE(FirstOccurrence(text, scan.modules.first()), qsizetype(1));
}

void CodeScanTest::findsFirstOccurrence_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<qsizetype>("position");
    // Positions count from 1, which leaves 0 for no match, an empty entry or an empty text. Here
    // six bytes of the first line and four of "def " come before the name, so it is at 11.
    QTest::newRow("definition") << QByteArray("x = 1\ndef f():\n") << QByteArray("f()") << qsizetype(11);
    QTest::newRow("call above the definition")
        << QByteArray("y = f()\ndef f():\n") << QByteArray("f()") << qsizetype(5);
    QTest::newRow("entry across a line end")
        << QByteArray("def f()\nclass C:\n") << QByteArray("f()\nclass C") << qsizetype(5);
    QTest::newRow("case-sensitive") << QByteArray("def f():\n") << QByteArray("F()") << qsizetype(0);
    QTest::newRow("stale entry") << QByteArray("def g():\n") << QByteArray("f()") << qsizetype(0);
    QTest::newRow("nothing selected") << QByteArray("def f():\n") << QByteArray() << qsizetype(0);
    QTest::newRow("empty text") << QByteArray() << QByteArray("f()") << qsizetype(0);
}

void CodeScanTest::findsFirstOccurrence()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, entry);
    QFETCH(qsizetype, position);
    QCOMPARE(FirstOccurrence(text, entry), position);
}

QTEST_APPLESS_MAIN(CodeScanTest)
#include "tst_CodeScan.moc"
