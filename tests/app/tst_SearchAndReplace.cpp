/*
 * Presses the search buttons on a freshly started form and compares the selection, caret and
 * button states with the form's Search record. Find stores where the occurrences are, and Next and
 * Previous select from that stored record without searching again, so changes to the text or the
 * word in between show up in what gets selected. Offsets are 1-based and count bytes, and the end
 * of a selection is exclusive. Replace rewrites the text and returns to the start of the record
 * but keeps the stored positions.
 */
#include "FormTesting.h"

#include <QSignalSpy>
#include <QtTest>

// The Search tab of the Coding page: Find, Next, Previous and Replace on the
// main editor.
class SearchAndReplaceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findWithoutOccurrence();
    void stepping_data();
    void stepping();
    void stepsKeepThePositionsOfTheLastFind();
    void recordKeepsWithinItsEntries_data();
    void recordKeepsWithinItsEntries();
    void laterFindLeavesTheEntriesBeyondIt();
    void replaceSetsTheWholeText_data();
    void replaceSetsTheWholeText();
    void replaceIsOneUndoStep();

private:
    // Declared and created before the form and released after it, so that the form never outlives
    // the environment that started it.
    std::unique_ptr<FormTesting> env;
    std::unique_ptr<TForm1> form;
};

namespace {

QString onOff(const QWidget &button) { return button.isEnabled() ? "on" : "off"; }

// The selection, the caret (line:column) and the step buttons as a user sees them.
QString shown(const TForm1 &form)
{
    const TSynEdit &editor = *form.ui->SynEdit1;
    return QStringLiteral("%1-%2 caret %3:%4, next %5, previous %6")
        .arg(editor.SelStart())
        .arg(editor.SelEnd())
        .arg(editor.CaretY())
        .arg(editor.CaretX())
        .arg(onOff(*form.ui->next), onOff(*form.ui->previous));
}

// The letter's place in "FNPR" is the index of its button: F is 0 and R is 3. Other letters must
// not be passed, as indexOf would give -1.
void press(TForm1 &form, char button)
{
    QAbstractButton *const buttons[] = {form.ui->BitBtn20, form.ui->next, form.ui->previous, form.ui->BitBtn23};
    buttons[QByteArrayView("FNPR").indexOf(button)]->click();
}

} // namespace

void SearchAndReplaceTest::init()
{
    env = std::make_unique<FormTesting>();
    form = env->Start();
}

void SearchAndReplaceTest::cleanup()
{
    form.reset();
    env.reset();
}

void SearchAndReplaceTest::findWithoutOccurrence()
{
    form->ui->SynEdit1->SetText("x = 1\n");
    QString captionWhileShown;
    // Installed before the press, because the caption is different while the message is open: it
    // is set to its final text only after the message closes.
    env->dialogs.WhileShown([&](const ScriptedDialogs::Shown &) { captionWhileShown = form->ui->Label14->text(); });
    press(*form, 'F');
    QCOMPARE(env->dialogs.Texts("message"), QStringList{"No matching word founded"});
    QCOMPARE(captionWhileShown, QStringLiteral("0 word found"));
    QCOMPARE(form->ui->Label14->text(), QStringLiteral("0 Word(s) found."));
    // The search field was not touched, so this is the text it starts with.
    QCOMPARE(form->Search.SearchWord, QByteArray("search"));
    // One more than the number of occurrences, here 0 + 1.
    QCOMPARE(form->Search.SearchTotal, 1);
    // The buttons keep the state they had.
    QVERIFY(form->ui->next->isEnabled());
    QVERIFY(form->ui->previous->isEnabled());
}

void SearchAndReplaceTest::stepping_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("presses"); // F Find, N Next, P Previous
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("steps"); // shown after each N and P
    const auto row = [](const char *name, const QByteArray &text, const QString &word, const QByteArray &presses,
                        const QString &caption, const QStringList &steps) {
        QTest::newRow(name) << text << word << presses << caption << steps;
    };
    row("ab in abab", "abab", "ab", "FNNP", "2 Word(s) found.",
        {"1-3 caret 1:1, next on, previous on", "3-5 caret 1:3, next off, previous on",
         "1-3 caret 1:1, next on, previous off"});
    row("aa in aaaa", "aaaa", "aa", "FNN", "2 Word(s) found.",
        {"1-3 caret 1:1, next on, previous on", "3-5 caret 1:3, next off, previous on"});
    // Find looks for each occurrence in the text with the earlier ones taken out. In aabb the
    // first ab is at 2; without it ab remains, found at 1. The step adds the length taken out, 1 +
    // 2 = 3, and so selects 3-5, which is bb.
    row("ab in aabb: the second step selects bb", "aabb", "ab", "FNN", "2 Word(s) found.",
        {"2-4 caret 1:2, next on, previous on", "3-5 caret 1:3, next off, previous on"});
    row("a word at the start of the second line", "x = 1\nword()", "word", "FN", "1 Word(s) found.",
        {"7-11 caret 2:1, next off, previous on"});
    // Offsets count bytes and columns count characters. The second é starts at byte 6 because the
    // first one takes two bytes, but it is the fifth character.
    row("non-ASCII word", "a\xc3\xa9 b\xc3\xa9", QString::fromUtf8("\xc3\xa9"), "FNN", "2 Word(s) found.",
        {"2-4 caret 1:2, next on, previous on", "6-8 caret 1:5, next off, previous on"});
    // Previous goes back past the start of the record, so the first Next only returns to the start
    // and the second one selects the first occurrence.
    row("Previous right after Find", "ab ab", "ab", "FPNN", "2 Word(s) found.",
        {"1-1 caret 1:1, next on, previous off", "1-1 caret 1:1, next on, previous on",
         "1-3 caret 1:1, next on, previous on"});
    // The stored position is 0 and the word has three bytes, so the selection ends at 0 + 3 = 3,
    // while its start shows as 1.
    row("Next after a Find without occurrence", "abcdef", "xyz", "FN", "0 Word(s) found.",
        {"1-3 caret 1:1, next off, previous on"});
    row("before any Find", "abc", "ab", "NP", "0 word found",
        {"1-1 caret 1:1, next off, previous on", "1-1 caret 1:1, next on, previous off"});
}

void SearchAndReplaceTest::stepping()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, word);
    QFETCH(QByteArray, presses);
    QFETCH(QString, caption);
    QFETCH(QStringList, steps);
    TSynEdit &editor = *form->ui->SynEdit1;
    editor.SetText(text);
    // The caret begins at the end of the text, so a step reported at 1:1 has really moved it.
    editor.SetSelStart(int(editor.TextLength()));
    form->ui->search->setText(word);
    QStringList seen;
    for (const char button : presses) {
        press(*form, button);
        if (button != 'F')
            seen << shown(*form);
    }
    QCOMPARE(form->ui->Label14->text(), caption);
    QCOMPARE(seen, steps);
}

void SearchAndReplaceTest::stepsKeepThePositionsOfTheLastFind()
{
    TSynEdit &editor = *form->ui->SynEdit1;
    editor.SetText("ab ab = 12345");
    form->ui->search->setText("ab");
    press(*form, 'F');
    // Typing before the occurrences does not move what Next selects.
    editor.SetSelStart(1);
    QTest::keyClicks(&editor, "xx");
    press(*form, 'N');
    QCOMPARE(editor.Text().mid(editor.SelStart() - 1, editor.SelEnd() - editor.SelStart()), QByteArray("xx"));

    // Replace puts the cursor back and keeps the positions; the new word's length counts.
    form->ui->search->setText("abab");
    form->ui->replace->setText("abab");
    press(*form, 'R');
    QCOMPARE(form->Search.SearchIndex, 0);
    press(*form, 'N');
    QCOMPARE(shown(*form), QStringLiteral("1-5 caret 1:1, next on, previous on"));
    press(*form, 'N');
    QCOMPARE(shown(*form), QStringLiteral("6-10 caret 1:6, next off, previous on"));
}

void SearchAndReplaceTest::recordKeepsWithinItsEntries_data()
{
    QTest::addColumn<int>("occurrences");
    QTest::addColumn<QString>("caption");
    QTest::newRow("199 fit") << 199 << "199 Word(s) found.";
    QTest::newRow("250 do not") << 250 << "199+ Word(s) found.";
}

void SearchAndReplaceTest::recordKeepsWithinItsEntries()
{
    QFETCH(int, occurrences);
    QFETCH(QString, caption);
    form->ui->SynEdit1->SetText(QByteArray("ab ").repeated(occurrences));
    form->ui->search->setText("ab");
    press(*form, 'F');
    QCOMPARE(form->ui->Label14->text(), caption);
    // The total is one more than the occurrences kept, so it stops at 200 for 199 of them, and the
    // caption gets a plus sign when there were more.
    QCOMPARE(form->Search.SearchTotal, 200);
    // Each ab taken out leaves one space, so occurrence k is stored as k. The last step turns 199
    // back into 199 + 198 * 2 = 595.
    QCOMPARE(form->Search.MatchPositions[199], 199);
    QCOMPARE(form->Search.MatchPositions[200], 0);
    // Makes 198 presses, which leaves one occurrence to go. The button goes off only with the
    // press that reaches the last one.
    for (int k = 1; k < 199; ++k)
        press(*form, 'N');
    QVERIFY(form->ui->next->isEnabled());
    press(*form, 'N');
    QCOMPARE(shown(*form), QStringLiteral("595-597 caret 1:595, next off, previous on"));
}

void SearchAndReplaceTest::laterFindLeavesTheEntriesBeyondIt()
{
    form->ui->SynEdit1->SetText("ab ab ab");
    form->ui->search->setText("ab");
    press(*form, 'F');
    form->ui->SynEdit1->SetText("ab");
    press(*form, 'F');
    // The first Find stored 1, 2 and 3. The second writes its single position and a 0 after it,
    // and leaves the 3 beyond that untouched.
    QCOMPARE(form->Search.MatchPositions[1], 1);
    QCOMPARE(form->Search.MatchPositions[2], 0);
    QCOMPARE(form->Search.MatchPositions[3], 3);
    QCOMPARE(form->Search.SearchTotal, 2);
}

void SearchAndReplaceTest::replaceSetsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QList<QByteArray>>("lines");
    // Taking ab out of aabb brings the outer letters together as a new ab, which is removed as
    // well. The same happens in the next row, where abb becomes ab and then a.
    QTest::newRow("ab by nothing leaves an empty line") << QByteArray("aabb\nz") << "ab" << ""
                                                        << QList<QByteArray>{"", "z"};
    QTest::newRow("ab by a in abb") << QByteArray("abb") << "ab" << "a" << QList<QByteArray>{"a"};
    QTest::newRow("empty word") << QByteArray("abb") << "" << "a" << QList<QByteArray>{"abb"};
    // The inserted aa is not searched again here, so the replacement ends although it contains the
    // word.
    QTest::newRow("a replacement holding the word") << QByteArray("x = a") << "a" << "aa"
                                                    << QList<QByteArray>{"x = aa"};
    QTest::newRow("a line end in the replacement") << QByteArray("a;b") << ";" << "\r\n"
                                                   << QList<QByteArray>{"a", "b"};
}

void SearchAndReplaceTest::replaceSetsTheWholeText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QList<QByteArray>, lines);
    TSynEdit &editor = *form->ui->SynEdit1;
    // Pasted so that the list of modules gets its f() entry. The two letters f in this line also
    // give the caption checked at the end.
    PasteOver(editor, "def f():\n");
    form->ui->search->setText("f");
    press(*form, 'F');
    // Moves the index off 0, so that its return to 0 after Replace can be seen.
    press(*form, 'N');
    const SearchState found = form->Search;
    editor.SetText(text);

    // Created after SetText, so it counts only what Replace emits. Without that signal the list of
    // modules still shows f(), though the text has changed.
    QSignalSpy changes(&editor, &TSynEdit::OnChange);
    form->ui->search->setText(word);
    form->ui->replace->setText(replacement);
    press(*form, 'R');
    QCOMPARE(editor.Lines(), lines);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ShownEntries(*form->ui->modules), QList<QByteArray>{"f()"});
    QCOMPARE(form->Search.SearchWord, word.toUtf8());
    QCOMPARE(form->Search.SearchIndex, 0);
    QCOMPARE(form->Search.SearchTotal, found.SearchTotal);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(form->Search.MatchPositions[k], found.MatchPositions[k]);
    QCOMPARE(form->ui->Label14->text(), QStringLiteral("2 Word(s) found."));
    QCOMPARE(onOff(*form->ui->next) + onOff(*form->ui->previous), QStringLiteral("onon"));
}

void SearchAndReplaceTest::replaceIsOneUndoStep()
{
    TSynEdit &editor = *form->ui->SynEdit1;
    PasteOver(editor, "a = 1");
    // Puts the caret before the a, so that the typed b makes ba and forms an undo step of its own
    // ahead of the replacement.
    editor.SetSelStart(1);
    QTest::keyClicks(&editor, "b");
    // Cleared after the typing, so the check below shows that Replace does not set the mark, while
    // undoing it does.
    editor.SetModified(false);
    form->ui->search->setText("a");
    form->ui->replace->setText("c");
    press(*form, 'R');
    QCOMPARE(editor.Text(), QByteArray("bc = 1\n"));
    QVERIFY(!editor.Modified());

    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.Text(), QByteArray("ba = 1\n"));
    QVERIFY(editor.Modified());
    // The edits before it are still there to undo.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.Text(), QByteArray("a = 1\n"));
}

QTEST_MAIN(SearchAndReplaceTest)
#include "tst_SearchAndReplace.moc"
