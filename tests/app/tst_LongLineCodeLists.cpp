#include "FormTesting.h"

#include <QtTest>

using Entries = QList<QByteArray>;

// The Classes and Functions lists of a module whose first line is tens of
// kilobytes long: the definitions after it are found, and a double click
// selects them where they are, also after typing in the long line.
class LongLineCodeListsTest : public QObject {
    Q_OBJECT

private slots:
    void definitionsAfterLongLine();
};

namespace {

// The 1-based caret line and the selection a double click on the row gives.
struct Selected {
    int line;
    int start;
    int end;

    bool operator==(const Selected &) const = default;
};

Selected DoubleClicked(TForm1 &form, TListBox &list, int row)
{
    list.setCurrentRow(row);
    emit list.DblClick();
    const TSynEdit &editor = *form.ui->SynEdit1;
    return {editor.CaretY(), editor.SelStart(), editor.SelEnd()};
}

// Where a name of the text is, as a double click on its entry selects it.
Selected Found(const QByteArray &text, const QByteArray &name)
{
    const qsizetype at = text.indexOf(name);
    return {int(text.first(at).count('\n')) + 1, int(at) + 1, int(at + name.size()) + 1};
}

} // namespace

namespace QTest {
template <>
char *toString(const Selected &s)
{
    return qstrdup(QByteArray("line " + QByteArray::number(s.line) + " from " + QByteArray::number(s.start) + " to " +
                              QByteArray::number(s.end)));
}
} // namespace QTest

void LongLineCodeListsTest::definitionsAfterLongLine()
{
    QByteArray longLine = "values = [";
    while (longLine.size() < 60000)
        longLine += "1, 2.5, \xc3\xa9t\xc3\xa9, \xe2\x82\xac, \xf0\x9f\x98\x80, ";
    longLine += "]";
    const QByteArray module = longLine + "\ndef f():\n    pass\nclass C:\n    def g(self):\n        return 1\n";
    FormTesting env;
    const auto form = env.Start();
    OpenModule(*form, env.dialogs, env.Module("long.py", module));
    TSynEdit &editor = *form->ui->SynEdit1;
    TListBox &functions = *form->ui->modules;
    TListBox &classes = *form->ui->classes;
    QCOMPARE(editor.Text(), module);
    QCOMPARE(ShownEntries(functions), (Entries{"f()", "g(self)"}));
    QCOMPARE(ShownEntries(classes), Entries{"C"});
    QCOMPARE(DoubleClicked(*form, functions, 0), Found(module, "f()"));
    QCOMPARE(DoubleClicked(*form, functions, 1), Found(module, "g(self)"));
    QCOMPARE(DoubleClicked(*form, classes, 0), Found(module, "C"));

    // Typing in the long line keeps the entries and moves their places with the text.
    const qsizetype at = module.indexOf(", ", 30000) + 2;
    editor.SetSelStart(int(at) + 1);
    QTest::keyClicks(&editor, "9, ");
    const QByteArray typed = QByteArray(module).insert(at, "9, ");
    QCOMPARE(editor.Text(), typed);
    QCOMPARE(ShownEntries(functions), (Entries{"f()", "g(self)"}));
    QCOMPARE(DoubleClicked(*form, functions, 1), Found(typed, "g(self)"));
    QCOMPARE(env.dialogs.Texts("error"), QStringList());
}

QTEST_MAIN(LongLineCodeListsTest)
#include "tst_LongLineCodeLists.moc"
