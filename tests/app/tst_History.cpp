/*
 * Checks what reopening a file from the history does to the form, and how the history list and the
 * history file keep step. A typical test writes the history file, one path per line, starts a form
 * that loads it, selects a row and clicks the button. Dialogs get their answers beforehand through
 * env->dialogs, which also records the texts that were shown. Forms live inside the tests, so a
 * test can end one and start another on the same environment to play a restart.
 */
#include "FormTesting.h"
#include "ModuleTitle.h"

#include <QtTest>

// The history of opened files: recording, reopening an entry, Clear, and the
// history file across restarts.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyOpeningIsRecorded();
    void reopenWithoutQuestion();
    void reopenAsksWhenModified_data();
    void reopenAsksWhenModified();
    void reopenFailureChangesNothing_data();
    void reopenFailureChangesNothing();
    void unreadableEntryChangesNothing();
    void entryThatIsNoFileChangesNothing_data();
    void entryThatIsNoFileChangesNothing();
    void unwritableHistoryFile_data();
    void unwritableHistoryFile();
    void clearKeepsTheFile();
    void crLfFileIsSavedWithCrLf();
    void emptyFileSavesEmpty();

private:
    void reopen(TForm1 &form, int row);

    std::unique_ptr<FormTesting> env;
};

// Starts no form, because the history file must be written before a form loads it.
void HistoryTest::init() { env = std::make_unique<FormTesting>(); }
void HistoryTest::cleanup() { env.reset(); }

// Row -1 clears the selection, which the failure test uses to click with no entry chosen.
void HistoryTest::reopen(TForm1 &form, int row)
{
    form.ui->history->setCurrentRow(row);
    form.ui->BitBtn25->click();
}

void HistoryTest::everyOpeningIsRecorded()
{
    const QString path = env->Module("a.py", "a = 1\n");
    {
        const auto form = env->Start();
        OpenModule(*form, env->dialogs, path);
        env->dialogs.Answer(true);
        reopen(*form, 0);
        // The double click is the same operation.
        env->dialogs.Answer(true);
        // Row 1 exists only because the reopening before it added a second entry.
        form->ui->history->setCurrentRow(1);
        emit form->ui->history->DblClick();
        // Reopening adds the path again each time: entries are neither merged nor moved, and the
        // file repeats the list line by line.
        QCOMPARE(HistoryEntries(*form), (QStringList{path, path, path}));
        QCOMPARE(ReadBytes(env->HistoryFile()), (path + "\n" + path + "\n" + path + "\n").toUtf8());
    }
    // The first form ended with its block, so these entries can only have come from the file.
    const auto form = env->Start();
    QCOMPARE(HistoryEntries(*form), (QStringList{path, path, path}));
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
}

void HistoryTest::reopenWithoutQuestion()
{
    const QString old = env->Module("old.py", "def old():\n    pass\n");
    const QString path = env->Module("b.py", "b = 2\nc = 3\n");
    WriteBytes(env->HistoryFile(), (old + "\n" + path + "\n").toUtf8());
    const auto form = env->Start();
    OpenModule(*form, env->dialogs, old);
    TSynEdit &editor = *form->ui->SynEdit1;
    env->dialogs.Answer(true);
    form->ui->MenuItem2->trigger();
    // The class name occurs in neither file. Finding it in the list at the end shows that
    // reopening did not refresh the lists.
    PasteOver(editor, "class Kept:\n");
    // Clears the mark the paste set, since reopening over a modified text would bring up the
    // question.
    editor.SetModified(false);
    form->ui->PageControl1->setCurrentWidget(form->ui->Index);
    // Forgets the dialogs of the preparation, so that the empty list of texts below speaks for the
    // reopening alone.
    env->dialogs.Clear();

    reopen(*form, 1);
    QCOMPARE(env->dialogs.Texts(), QStringList());
    QCOMPARE(editor.Lines(), (QList<QByteArray>{"b = 2", "c = 3"}));
    QVERIFY(!editor.Modified());
    QCOMPARE(form->Module->LastOpenedFile(), path);
    QCOMPARE(form->Module->CurrentFileName(), path);
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), path);
    // Two entries from the prepared file, one from OpenModule and one from the reopening.
    QCOMPARE(HistoryEntries(*form), (QStringList{old, path, old, path}));
    QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Coding);
    // The caption, the title and the lists keep what they showed.
    QCOMPARE(form->windowTitle(), ModuleTitle(old));
    QCOMPARE(Application::Title(), ModuleTitle(old));
    QCOMPARE(ShownEntries(*form->ui->classes), QList<QByteArray>{"Kept"});
}

void HistoryTest::reopenAsksWhenModified_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void HistoryTest::reopenAsksWhenModified()
{
    QFETCH(bool, answer);
    const QString path = env->Module("b.py", "b = 2\n");
    WriteBytes(env->HistoryFile(), (path + "\n").toUtf8());
    const auto form = env->Start();
    TSynEdit &editor = *form->ui->SynEdit1;
    // Typed at the start of the first line, which sets the modified mark and gives the "x# -*-
    // ..." expected after Cancel.
    QTest::keyClicks(&editor, "x");
    env->dialogs.Answer(answer);

    reopen(*form, 0);
    QCOMPARE(env->dialogs.Texts("confirm"),
             QStringList{"Are you sure you want to create a new file?  You will lose any unsaved work."});
    // Holds for both answers: after OK the file's text is loaded, yet the mark stays set.
    QVERIFY(editor.Modified());
    if (answer) {
        QCOMPARE(editor.Lines(), QList<QByteArray>{"b = 2"});
        QCOMPARE(HistoryEntries(*form), (QStringList{path, path}));
        QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Coding);
    } else {
        QCOMPARE(editor.Lines(), QList<QByteArray>{"x# -*- coding: utf8 -*-"});
        QCOMPARE(form->Module->LastOpenedFile(), QString());
        QCOMPARE(form->Module->CurrentFileName(), QString());
        QCOMPARE(HistoryEntries(*form), QStringList{path});
        // Tools is the page the form shows after the start; Cancel must not switch away from it.
        QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Tools);
    }
}

void HistoryTest::reopenFailureChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("error");
    // This text has no %1, so arg() in the test returns it unchanged. With no row selected the
    // file name is empty.
    QTest::newRow("no entry selected") << -1 << "Unable to open file \"\"";
    QTest::newRow("file gone") << 0 << "Unable to open file \"%1\"";
}

void HistoryTest::reopenFailureChangesNothing()
{
    QFETCH(int, row);
    QFETCH(QString, error);
    // Only the path is made up here; no file is created under it.
    const QString gone = env->Path("gone.py");
    WriteBytes(env->HistoryFile(), (gone + "\n").toUtf8());
    const auto form = env->Start();

    reopen(*form, row);
    QCOMPARE(env->dialogs.Texts("error"), QStringList{error.arg(gone)});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    QCOMPARE(form->Module->CurrentFileName(), QString());
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), QString());
    QCOMPARE(HistoryEntries(*form), QStringList{gone});
    // A failed opening must not be recorded, neither in the list nor in the file.
    QCOMPARE(ReadBytes(env->HistoryFile()), (gone + "\n").toUtf8());
}

void HistoryTest::unreadableEntryChangesNothing()
{
    const QString locked = env->Module("locked.py", "secret = 1\n");
    // The file exists but can't be read, unlike the missing one in the test before.
    QFile::setPermissions(locked, QFile::WriteOwner);
    WriteBytes(env->HistoryFile(), (locked + "\n").toUtf8());
    const auto form = env->Start();
    {
        PermissionsEnforced asUser;
        reopen(*form, 0);
    }
    // The same message as for a missing file, with no reason appended.
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to open file \"" + locked + "\""});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    QCOMPARE(HistoryEntries(*form), QStringList{locked});
}

void HistoryTest::entryThatIsNoFileChangesNothing_data() { AddSpecialFileRows(); }

void HistoryTest::entryThatIsNoFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Puts something at the path that exists but is no regular file. The message is then followed
    // by a colon and the reason that belongs to this kind.
    const QString special = MakeSpecialFile(kind, env->Path("special"));
    WriteBytes(env->HistoryFile(), (special + "\n").toUtf8());
    const auto form = env->Start();
    reopen(*form, 0);
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to open file \"" + special + "\": " + reason});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    QCOMPARE(HistoryEntries(*form), QStringList{special});
}

void HistoryTest::unwritableHistoryFile_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("codingPageShown");
    // Without a question the page comes before the history is written; after one, last.
    QTest::newRow("mark clear") << false << true;
    QTest::newRow("mark set, OK") << true << false;
}

void HistoryTest::unwritableHistoryFile()
{
    QFETCH(bool, modified);
    QFETCH(bool, codingPageShown);
    const QString path = env->Module("b.py", "b = 2\n");
    WriteBytes(env->HistoryFile(), (path + "\n").toUtf8());
    const auto form = env->Start();
    // Set directly, without typing, as only the mark decides whether the question comes.
    form->ui->SynEdit1->SetModified(modified);
    // Used by the row with the mark set; the other row asks nothing.
    env->dialogs.Answer(true);
    // Takes write access from the folder, not from the file. The history can still be read, but no
    // file can be created in the folder, and the error names the history file.
    QFile::setPermissions(env->config.SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        reopen(*form, 0);
    }
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + env->HistoryFile() + "\""});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"b = 2"});
    QCOMPARE(form->Module->LastOpenedFile(), path);
    QCOMPARE(form->Module->CurrentFileName(), path);
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), path);
    // The failed write undoes nothing: the text is loaded and the list has the new entry, while
    // the file still holds the single old line.
    QCOMPARE(HistoryEntries(*form), (QStringList{path, path}));
    QCOMPARE(ReadBytes(env->HistoryFile()), (path + "\n").toUtf8());
    QCOMPARE(form->ui->PageControl1->currentWidget() == form->ui->Coding, codingPageShown);
}

void HistoryTest::clearKeepsTheFile()
{
    const QString a = env->Module("a.py", "a\n");
    const QString b = env->Module("b.py", "b\n");
    WriteBytes(env->HistoryFile(), (a + "\n" + a + "\n").toUtf8());
    {
        const auto form = env->Start();
        form->ui->BitBtn26->click();
        QCOMPARE(HistoryEntries(*form), QStringList());
        // Clear empties only the list on the form. The file keeps both lines, so the next start
        // shows them again.
        QCOMPARE(ReadBytes(env->HistoryFile()), (a + "\n" + a + "\n").toUtf8());
    }
    {
        const auto form = env->Start();
        QCOMPARE(HistoryEntries(*form), (QStringList{a, a}));
        form->ui->BitBtn26->click();
        // The first opening after Clear writes the list as it now stands. The file is thus
        // replaced rather than appended to, and only b is left after the restart.
        OpenModule(*form, env->dialogs, b);
    }
    const auto form = env->Start();
    QCOMPARE(HistoryEntries(*form), QStringList{b});
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
}

void HistoryTest::crLfFileIsSavedWithCrLf()
{
    const QString crlf = env->Module("dos.py", "a = 1\r\nb = 2\r\n");
    const QString plain = env->Module("unix.py", "c = 3\n");
    WriteBytes(env->HistoryFile(), (crlf + "\n").toUtf8());
    const auto form = env->Start();
    // Reopening from the history takes over the line ends of the file, here CR LF; the lines in
    // the editor come without them.
    reopen(*form, 0);
    QCOMPARE(form->ui->SynEdit1->Lines(), (QList<QByteArray>{"a = 1", "b = 2"}));
    QTest::keyClicks(form->ui->SynEdit1, "x");
    form->ui->MenuItem4->trigger();
    QCOMPARE(ReadBytes(crlf), QByteArray("xa = 1\r\nb = 2\r\n"));

    // The line reader of Open does not change the choice.
    OpenModule(*form, env->dialogs, plain);
    form->ui->MenuItem4->trigger();
    // The file had a plain LF, but the choice made when dos.py was reopened is still in force, so
    // it is saved with CR LF.
    QCOMPARE(ReadBytes(plain), QByteArray("c = 3\r\n"));
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
}

void HistoryTest::emptyFileSavesEmpty()
{
    const QString empty = env->Module("empty.py", "");
    WriteBytes(env->HistoryFile(), (empty + "\n").toUtf8());
    const auto form = env->Start();
    reopen(*form, 0);
    // An empty file gives no line at all, not one empty line. This is what lets the save write
    // nothing instead of a line end.
    QCOMPARE(form->ui->SynEdit1->LineCount(), 0);
    // Other content is put on the disk while the form is open. Reading back an empty file then
    // proves that the save really wrote, and did not skip an empty text.
    WriteBytes(empty, "overwritten\n");
    form->ui->MenuItem4->trigger();
    QCOMPARE(ReadBytes(empty), QByteArray());
    QVERIFY(QFileInfo(empty).exists());
}

QTEST_MAIN(HistoryTest)
#include "tst_History.moc"
