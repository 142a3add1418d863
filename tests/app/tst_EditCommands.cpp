/*
 * Drives a complete main form through its menu actions and through key events, then checks the
 * editor text, the clipboard, the two entry lists, the fonts and the first two status panels.
 * Before each test, init builds an environment and starts a form from it; cleanup ends both. The
 * helpers emptyEditor and type change the text through the editor's own commands and key events,
 * so that the form reacts as it would to a user. Data rows name actions by object name, because a
 * command such as Copy exists both in the Edit menu and in the pop-up menu. The clipboard outlives
 * a single test, so tests that compare it set it first.
 */
#include "FormTesting.h"

#include <QtTest>

// The Edit menu and pop-up menu commands on the main editor, Change Font, and
// the caret and length panels of the status bar.
class EditCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyAndCutWithoutSelectionLeaveTheClipboard_data();
    void copyAndCutWithoutSelectionLeaveTheClipboard();
    void undoAndRedoWithNothingToDoLeaveTheLists_data();
    void undoAndRedoWithNothingToDoLeaveTheLists();
    void undoAndRedoRefreshTheLists_data();
    void undoAndRedoRefreshTheLists();
    void selectAllThenCopyOrCut_data();
    void selectAllThenCopyOrCut();
    void pasteGoesIntoTheMainEditorWhateverHasTheFocus();
    void editorKeysWinOverTheMenusWhileItHasTheFocus();
    void changeFont();
    void statusPanelsEmptyUntilTheFirstStatusChange();
    void statusPanelsFollowCaretAndLength_data();
    void statusPanelsFollowCaretAndLength();

private:
    // Declared before form, so that even without cleanup the form would be destroyed before the
    // environment that started it.
    std::unique_ptr<FormTesting> env;
    std::unique_ptr<TForm1> form;
};

namespace {

// Searches the form's whole child tree by object name. The result is null for an unknown name and
// the callers use it at once, so the names in the data rows must match the form's.
QAction *action(TForm1 &form, const char *name) { return form.findChild<QAction *>(QString::fromLatin1(name)); }

// Panel 0 shows the caret as "line: column", panel 1 the length of the text.
QString panel(const TForm1 &form, int index) { return form.ui->StatusBar1->Panels(index).Text(); }

// The main editor emptied by its own commands, so the lists and panels follow.
void emptyEditor(TForm1 &form)
{
    // The cut leaves a text of one empty line, "\n", and also replaces the clipboard's content. A
    // test that pastes its own text must therefore set the clipboard after this call.
    form.ui->SynEdit1->SelectAll();
    form.ui->SynEdit1->CutToClipboard();
}

// Types text as keys would; QTest's own typing takes ASCII only.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Return and Tab go out as real keys so that the editor's own handling of them runs; any
        // other character travels as the text of an unknown key. The loop goes by QChar: "é" is
        // one event, a character outside the basic plane would be two.
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c == u'\t')
            QTest::keyClick(widget, Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

void EditCommandsTest::init()
{
    env = std::make_unique<FormTesting>();
    form = env->Start();
}

void EditCommandsTest::cleanup()
{
    form.reset();
    env.reset();
}

void EditCommandsTest::copyAndCutWithoutSelectionLeaveTheClipboard_data()
{
    QTest::addColumn<QString>("item");
    // Cut and Copy of the Edit menu, then Cut and Copy of the pop-up menu.
    for (const char *item : {"MenuItem25", "MenuItem26", "MenuItem6", "MenuItem7"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void EditCommandsTest::copyAndCutWithoutSelectionLeaveTheClipboard()
{
    QFETCH(QString, item);
    // A known text, so that both an emptied and an overwritten clipboard show up below.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    const QByteArray text = form->ui->SynEdit1->Text();
    // Counts the change signals: a cut that removes nothing must not report a change either, as
    // the lists hang on such reports.
    QSignalSpy changes(form->ui->SynEdit1, &TSynEdit::OnChange);
    action(*form, item.toLatin1())->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(form->ui->SynEdit1->Text(), text);
    QCOMPARE(changes.count(), 0);
}

void EditCommandsTest::undoAndRedoWithNothingToDoLeaveTheLists_data()
{
    QTest::addColumn<QString>("item");
    for (const char *item : {"MenuItem24", "MenuItem29", "MenuItem11", "MenuItem13"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void EditCommandsTest::undoAndRedoWithNothingToDoLeaveTheLists()
{
    QFETCH(QString, item);
    // Entries no scan of the editor's text would give: a refresh would drop them.
    ReplaceEntries(*form->ui->classes, 0, form->ui->classes->count(), {"Stale"});
    ReplaceEntries(*form->ui->modules, 0, form->ui->modules->count(), {"stale()"});
    // The form has just started and nothing was typed, so neither command has a step to act on.
    action(*form, item.toLatin1())->trigger();
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{"Stale"});
    QCOMPARE(ShownEntries(*form->ui->modules), QList<QByteArray>{"stale()"});
}

// The Edit menu's items and the pop-up menu's.
void EditCommandsTest::undoAndRedoRefreshTheLists_data()
{
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::newRow("Edit menu") << "MenuItem24" << "MenuItem29";
    QTest::newRow("pop-up menu") << "MenuItem11" << "MenuItem13";
}

void EditCommandsTest::undoAndRedoRefreshTheLists()
{
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    TSynEdit &editor = *form->ui->SynEdit1;
    emptyEditor(*form);
    // Typing alone already fills the list. The later emptying and refilling can then only come
    // from undo and redo.
    type(&editor, QStringLiteral("class A:"));
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{"A"});

    QSignalSpy changes(&editor, &TSynEdit::OnChange);
    // The typed run is a single undo step: one trigger takes back all eight characters and reports
    // one change. The cut made by emptyEditor is a step of its own and stays done, which is why
    // the text is "\n" and not the one the form started with.
    action(*form, undo.toLatin1())->trigger();
    QCOMPARE(editor.Text(), QByteArray("\n"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{});

    action(*form, redo.toLatin1())->trigger();
    QCOMPARE(editor.Text(), QByteArray("class A:\n"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{"A"});
}

void EditCommandsTest::selectAllThenCopyOrCut_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("cuts");
    QTest::newRow("Edit menu, copy") << "MenuItem26" << false;
    QTest::newRow("pop-up menu, copy") << "MenuItem7" << false;
    QTest::newRow("Edit menu, cut") << "MenuItem25" << true;
    QTest::newRow("pop-up menu, cut") << "MenuItem6" << true;
}

// Cutting everything empties the text and both lists; copying changes nothing.
void EditCommandsTest::selectAllThenCopyOrCut()
{
    QFETCH(QString, item);
    QFETCH(bool, cuts);
    TSynEdit &editor = *form->ui->SynEdit1;
    const QByteArray module = "class A:\n    def f(self):\n        pass";
    PasteOver(editor, module);
    // Overwrites whatever the steps so far left on the clipboard, so that finding the module there
    // later proves the menu command put it there.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{"A"});
    QCOMPARE(ShownEntries(*form->ui->modules), QList<QByteArray>{"f(self)"});

    // Selects everything; this alone must not alter the text.
    action(*form, "MenuItem28")->trigger();
    QCOMPARE(editor.Text(), module + "\n");
    action(*form, item.toLatin1())->trigger();
    // The clipboard gets the selection as it is, while Text() adds a line end after the last line.
    // Hence plain module here and module + "\n" in the comparisons of the editor. After a cut one
    // empty line remains, which reads as "\n".
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(module));
    QCOMPARE(editor.Text(), cuts ? QByteArray("\n") : module + "\n");
    QCOMPARE(ShownEntries(*form->ui->classes), cuts ? QList<QByteArray>{} : QList<QByteArray>{"A"});
    QCOMPARE(ShownEntries(*form->ui->modules), cuts ? QList<QByteArray>{} : QList<QByteArray>{"f(self)"});
}

void EditCommandsTest::pasteGoesIntoTheMainEditorWhateverHasTheFocus()
{
    // The focus can only move to the search field in a window that is shown, and with its page in
    // front.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    emptyEditor(*form);
    form->ui->PageControl1->setCurrentWidget(form->ui->Coding);
    form->ui->search->setFocus();
    // Kept for comparison: a paste that followed the focus would change this field instead of the
    // editor.
    const QString searchText = form->ui->search->text();
    QApplication::clipboard()->setText(QStringLiteral("x = 1"));
    QSignalSpy changes(form->ui->SynEdit1, &TSynEdit::OnChange);
    action(*form, "MenuItem27")->trigger();
    QCOMPARE(form->ui->SynEdit1->Text(), QByteArray("x = 1\n"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(form->ui->search->text(), searchText);
    // The second action pastes at the caret, which the first paste left behind its text. The same
    // line grows from "x = 1" to "x = 1x = 1".
    action(*form, "MenuItem12")->trigger();
    QCOMPARE(form->ui->SynEdit1->Text(), QByteArray("x = 1x = 1\n"));
}

void EditCommandsTest::editorKeysWinOverTheMenusWhileItHasTheFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TSynEdit &editor = *form->ui->SynEdit1;
    form->ui->PageControl1->setCurrentWidget(form->ui->Coding);
    PasteOver(editor, "a\nb");
    editor.setFocus();
    // Positions count from 1, so this is the start of line one. Ctrl+Y then removes the line "a",
    // and Ctrl+N puts an empty line in front of "b".
    editor.SetSelStart(1);
    // The menus bind Ctrl+Y to Redo and Ctrl+N to New; the editor deletes and inserts a line.
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.Text(), QByteArray("b\n"));
    QTest::keyClick(&editor, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editor.Text(), QByteArray("\nb\n"));
    QVERIFY(editor.Modified());
}

void EditCommandsTest::changeFont()
{
    const QFont outputFont = form->ui->SynMemo1->Font();
    const QFont sourceFont = form->ui->SynEdit1->Font();

    // An invalid QVariant stands for a cancelled dialog: both source editors must keep their font,
    // while the settings the dialog was opened with can still be checked.
    env->dialogs.Answer(QVariant());
    action(*form, "MenuItem35")->trigger();
    const FontDialogSettings asked = env->dialogs.LastFontSettings();
    QCOMPARE(asked.title, QStringLiteral("Select Font Properties (Font selection is ignored)"));
    QVERIFY(asked.fixedPitchOnly);
    QVERIFY(asked.noStyleChoice);
    QCOMPARE(form->ui->SynEdit1->Font(), sourceFont);
    QCOMPARE(form->ui->SynEdit2->Font(), sourceFont);

    QFont chosen(QStringLiteral("Liberation Mono"));
    // Size and weight are set along with the family, so that the comparisons fail if only part of
    // the chosen font is taken over.
    chosen.setPixelSize(21);
    chosen.setBold(true);
    env->dialogs.Answer(chosen);
    action(*form, "MenuItem35")->trigger();
    QCOMPARE(form->ui->SynEdit1->Font(), chosen);
    QCOMPARE(form->ui->SynEdit2->Font(), chosen);
    // The output editor is not part of the command and keeps the font it had at the start.
    QCOMPARE(form->ui->SynMemo1->Font(), outputFont);

    // The dialog opens on the font chosen last.
    env->dialogs.Answer(QVariant());
    // Cancelled again, since only the font offered by the dialog matters here.
    action(*form, "MenuItem35")->trigger();
    QCOMPARE(env->dialogs.LastFontSettings().font, chosen);
}

void EditCommandsTest::statusPanelsEmptyUntilTheFirstStatusChange()
{
    // Starting the form fills neither panel, though the editor already holds text. Moving the
    // caret is enough to fill both.
    QCOMPARE(panel(*form, 0), QString());
    QCOMPARE(panel(*form, 1), QString());
    form->ui->SynEdit1->SetSelStart(3);
    QCOMPARE(panel(*form, 0), QStringLiteral("1: 3"));
    QCOMPARE(panel(*form, 1), QString::number(form->ui->SynEdit1->Text().size()));
}

void EditCommandsTest::statusPanelsFollowCaretAndLength_data()
{
    // The length counts UTF-8 bytes plus the line end that Text() adds: "ab\ncd" gives 5 + 1 = 6,
    // and "é" gives 2 + 1 = 3 although the caret moves by one column. With tab stops every 8
    // columns, a tab leads from column 1 to 9 and the "x" after it to 10, while the length is only
    // 1 + 1 + 1 = 3.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caret");
    QTest::addColumn<QString>("length");
    QTest::newRow("nothing") << QString() << "1: 1" << "1";
    QTest::newRow("three characters") << "abc" << "1: 4" << "4";
    QTest::newRow("two-byte character") << "é" << "1: 2" << "3";
    QTest::newRow("second line") << "ab\ncd" << "2: 3" << "6";
    // The column is the displayed one: a tab reaches the next tab stop.
    QTest::newRow("tab") << "\tx" << "1: 10" << "3";
}

void EditCommandsTest::statusPanelsFollowCaretAndLength()
{
    QFETCH(QString, typed);
    QFETCH(QString, caret);
    QFETCH(QString, length);
    // Removes the text the editor starts with, which would add to each length. For the row that
    // types nothing, this cut is also the status change that fills the panels.
    emptyEditor(*form);
    type(form->ui->SynEdit1, typed);
    QCOMPARE(panel(*form, 0), caret);
    QCOMPARE(panel(*form, 1), length);
}

// Widgets and the clipboard need the QApplication made here. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(EditCommandsTest)
#include "tst_EditCommands.moc"
