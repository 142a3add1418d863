#include "CodeScan.h"
#include "FormTesting.h"

#include <QtTest>

using Entries = QList<QByteArray>;

Q_DECLARE_METATYPE(ScanVariant)

// The Classes and Functions lists of the main window: filled on every edit and by
// Open, and the double click that selects an entry in the editor.
class ClassAndFunctionListsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsShowTheScan_data();
    void listsShowTheScan();
    void listLifeCycle();
    void unchangedResultKeepsTheItems();
    void doubleClickSelects_data();
    void doubleClickSelects();
    void doubleClickFindsAnEntryCutInsideACharacter();

private:
    std::unique_ptr<FormTesting> env;
};

namespace {

Entries functions(const TForm1 &form) { return ShownEntries(*form.ui->modules); }
Entries classes(const TForm1 &form) { return ShownEntries(*form.ui->classes); }

// Every row of the table, through each variant as the window runs it: an edit
// (a paste) for the one, Open for the other. Only the last row tells them apart.
void addTable(ScanVariant variant)
{
    const bool edit = variant == ScanVariant::Edit;
    const auto row = [&](const char *name, const QByteArray &text, const Entries &functions, const Entries &classes) {
        QTest::addRow("%s, %s", edit ? "edit" : "open", name) << variant << text << functions << classes;
    };
    row("function", "def f(a, b):", {"f(a, b)"}, {});
    row("class", "class A(B):", {}, {"A(B)"});
    row("annotation", "def f(x: int) -> int:", {"f(x"}, {});
    row("inside a word, def", "undef x:", {"x"}, {});
    row("inside a word, class", "subclass Y:", {}, {"Y"});
    row("case", "Def f():\nCLASS A:", {}, {});
    row("two blanks", "def  g():", {" g()"}, {});
    row("tab", "def\tg():", {}, {});
    row("empty name", "def :", {}, {});
    row("colon on a later line", "def f()\nclass C:", {"f()\nclass C"}, {"C"});
    row("comment", "# def later:", {"later"}, {});
    row("twice", "def f():\ndef f():", {"f()", "f()"}, {});
    row("class def", "class def x:", {"x"}, {"def x"});
    row("string", "s = 'def h():'", edit ? Entries{} : Entries{"h()"}, {});
}

} // namespace

void ClassAndFunctionListsTest::init() { env = std::make_unique<FormTesting>(); }
void ClassAndFunctionListsTest::cleanup() { env.reset(); }

void ClassAndFunctionListsTest::listsShowTheScan_data()
{
    QTest::addColumn<ScanVariant>("variant");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("functions");
    QTest::addColumn<Entries>("classes");
    addTable(ScanVariant::Edit);
    addTable(ScanVariant::Load);
}

void ClassAndFunctionListsTest::listsShowTheScan()
{
    QFETCH(ScanVariant, variant);
    QFETCH(QByteArray, text);
    QFETCH(Entries, functions);
    QFETCH(Entries, classes);
    const auto form = env->Start();
    if (variant == ScanVariant::Edit)
        PasteOver(*form->ui->SynEdit1, text);
    else
        OpenModule(*form, env->dialogs, env->Module("m.py", text + "\n"));
    QCOMPARE(form->ui->SynEdit1->Text(), text + "\n");
    QCOMPARE(::functions(*form), functions);
    QCOMPARE(::classes(*form), classes);
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
}

void ClassAndFunctionListsTest::listLifeCycle()
{
    // The apostrophe hides both definitions from the edit variant only.
    const QByteArray module = "# don't\nclass A:\n    def m(self):\n        pass\n";
    const QString path = env->Module("a.py", module);
    const auto form = env->Start({path});
    TSynEdit &editor = *form->ui->SynEdit1;
    QCOMPARE(functions(*form), Entries{});
    QCOMPARE(classes(*form), Entries{});

    OpenModule(*form, env->dialogs, path);
    QCOMPARE(functions(*form), Entries{"m(self)"});
    QCOMPARE(classes(*form), Entries{"A"});

    editor.SetSelStart(int(module.size()) + 1);
    QTest::keyClicks(&editor, "x");
    QCOMPARE(functions(*form), Entries{});
    QCOMPARE(classes(*form), Entries{});

    // Undoing the typing and the apostrophe's removal are edits too.
    editor.SetSelStart(6);
    QTest::keyClick(&editor, Qt::Key_Delete);
    QCOMPARE(editor.Line(0), QByteArray("# dont"));
    QCOMPARE(functions(*form), Entries{"m(self)"});
    editor.Undo();
    QCOMPARE(functions(*form), Entries{});

    // A whole-text set, as Replace does, leaves the lists as they were.
    PasteOver(editor, "def f():\n");
    QCOMPARE(functions(*form), Entries{"f()"});
    editor.SetText("class B:\n");
    QCOMPARE(functions(*form), Entries{"f()"});
    QCOMPARE(classes(*form), Entries{});

    // So does the history's Open.
    form->ui->history->setCurrentRow(0);
    env->dialogs.Answer(true);
    form->ui->BitBtn25->click();
    QCOMPARE(editor.Text(), module);
    QCOMPARE(functions(*form), Entries{"f()"});

    // New empties the editor with an edit, and the lists with it.
    env->dialogs.Answer(true);
    form->ui->MenuItem2->trigger();
    QCOMPARE(functions(*form), Entries{});
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
}

void ClassAndFunctionListsTest::unchangedResultKeepsTheItems()
{
    const auto form = env->Start();
    PasteOver(*form->ui->SynEdit1, "def f():\n    pass\ndef g():\n    pass\n");
    TListBox &list = *form->ui->modules;
    QListWidgetItem *first = list.item(0);
    QListWidgetItem *second = list.item(1);
    list.setCurrentRow(1);

    // Typing in a body changes neither entry; typing in a name changes only its own.
    form->ui->SynEdit1->SetSelStart(18);
    QTest::keyClicks(form->ui->SynEdit1, "x");
    QCOMPARE(list.item(0), first);
    QCOMPARE(list.item(1), second);
    form->ui->SynEdit1->SetSelStart(6);
    QTest::keyClicks(form->ui->SynEdit1, "y");
    QCOMPARE(functions(*form), (Entries{"fy()", "g()"}));
    QCOMPARE(list.item(1), second);
    // As after a refill, no entry is selected.
    QCOMPARE(SelectedEntry(list), QByteArray());
    QCOMPARE(list.item(0)->text(), QString("fy()"));
}

void ClassAndFunctionListsTest::doubleClickSelects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("textNow");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    const QByteArray module = "x = 1\nclass Shape:\n    def area(self):\n        pass\n";
    QTest::newRow("function") << module << "modules" << 0 << QByteArray() << 28 << 38;
    QTest::newRow("class") << module << "classes" << 0 << QByteArray() << 13 << 18;
    QTest::newRow("a call above the definition")
        << QByteArray("y = f()\ndef f():\n") << "modules" << 0 << QByteArray() << 5 << 8;
    QTest::newRow("second of two equal entries")
        << QByteArray("def f():\ndef f():\n") << "modules" << 1 << QByteArray() << 5 << 8;
    // The text changed without refreshing the lists: from the first byte to the entry's length.
    QTest::newRow("stale entry") << module << "modules" << 0 << QByteArray("y = 2\nz = 3\n") << 1 << 10;
    QTest::newRow("nothing selected") << module << "modules" << -1 << QByteArray() << 1 << 1;
}

void ClassAndFunctionListsTest::doubleClickSelects()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QByteArray, textNow);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    const auto form = env->Start();
    TSynEdit &editor = *form->ui->SynEdit1;
    PasteOver(editor, text);
    if (!textNow.isEmpty())
        editor.SetText(textNow);
    editor.SetSelStart(3);
    auto *listBox = form->findChild<TListBox *>(list);
    listBox->setCurrentRow(row);

    emit listBox->DblClick();
    QCOMPARE(editor.SelStart(), selStart);
    QCOMPARE(editor.SelEnd(), selEnd);
    // The caret stays at the selection's start.
    const QByteArray before = editor.Text().first(selStart - 1);
    QCOMPARE(QPoint(editor.CaretX(), editor.CaretY()),
             QPoint(int(before.size() - before.lastIndexOf('\n')), int(before.count('\n')) + 1));
}

void ClassAndFunctionListsTest::doubleClickFindsAnEntryCutInsideACharacter()
{
    // The 1000-byte cut falls inside the two bytes of "é".
    const QByteArray name = QByteArray(999, 'n') + "\xc3\xa9" + "tail";
    const QByteArray text = "x = 1\ndef " + name + "():\n";
    const auto form = env->Start();
    PasteOver(*form->ui->SynEdit1, text);
    const QByteArray cut = name.first(MaxEntryLength);
    QCOMPARE(functions(*form), Entries{cut});
    QCOMPARE(form->ui->modules->item(0)->text(), QString::fromUtf8(cut));

    form->ui->modules->setCurrentRow(0);
    emit form->ui->modules->DblClick();
    QCOMPARE(form->ui->SynEdit1->SelStart(), 11);
    // The end falls back to the start of the character the cut split.
    QCOMPARE(form->ui->SynEdit1->SelEnd(), 11 + 999);
}

QTEST_MAIN(ClassAndFunctionListsTest)
#include "tst_ClassAndFunctionLists.moc"
