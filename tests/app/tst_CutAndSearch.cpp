/*
 * Checks CutAndSearch and ReplaceAll in two ways: against rows with results worked out by hand,
 * and against two simple loops on random short texts. Both loops search from the first byte again
 * after each change, so a match may be formed by an earlier cut or replacement. The loops also
 * carry the limits, the room for positions and the bound on rounds, so a change to either limit in
 * the tested functions has to be made here too.
 */
#include "CutAndSearch.h"
#include "ReplaceAll.h"

#include <QRandomGenerator>
#include <QtTest>

using Positions = QList<int>;

// Find's count and Replace's rewrite, as pure functions over the text's bytes.
class CutAndSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findRecordsPositionsInTheCutCopy_data();
    void findRecordsPositionsInTheCutCopy();
    void replaceSearchesAgainFromTheStart_data();
    void replaceSearchesAgainFromTheStart();
    void bothAgreeWithTheLoopsAsWritten();
};

namespace {

// The loops as the window's Find and Replace describe them: every search from
// the first byte of the working copy.
FoundWords findAsWritten(QByteArray copy, const QByteArray &word, int room)
{
    FoundWords found;
    // The cut comes after the position is stored, so each position refers to the copy as it was
    // then: ab in aabb is stored as 2, the cut leaves ab, and the next is stored as 1. An empty
    // word is refused first, since it would match at the start each time and fill the room.
    for (qsizetype p; !word.isEmpty() && (p = copy.indexOf(word)) >= 0; copy.remove(p, word.size())) {
        // The room is checked after a further match is found, so a text with exactly as many words
        // as there is room leaves more false.
        if (found.positions.size() == room) {
            found.more = true;
            break;
        }
        found.positions.append(int(p + 1));
    }
    return found;
}

QByteArray replaceAsWritten(const QByteArray &text, const QByteArray &word, const QByteArray &replacement)
{
    QByteArray copy = text;
    // The number of rounds is limited because some replacements form the word anew without end.
    // The bound depends on the original text and does not grow with the copy.
    const qsizetype bound = 4 * text.size() + 16;
    for (qsizetype p, replaced = 0; !word.isEmpty() && (p = copy.indexOf(word)) >= 0; ++replaced) {
        // At the bound the working copy is dropped and the original text is replaced in a single
        // pass that does not search the replacements. For ab by ab in "ab ab" with its line end, 6
        // bytes allow 40 rounds, and then the pass gives the text back unchanged.
        if (replaced == bound)
            return QByteArray(text).replace(word, replacement);
        copy.replace(p, word.size(), replacement);
    }
    return copy;
}

QByteArray randomBytes(QRandomGenerator &random, int maxLength)
{
    QByteArray bytes;
    // The upper limit of bounded is excluded, hence the + 1, and an empty result is possible. One
    // draw in four may choose a line end, and then one time in three, so about one byte in twelve
    // is a line end.
    for (int n = random.bounded(maxLength + 1); n > 0; --n)
        bytes += "ab\n"[random.bounded(random.bounded(4) == 0 ? 3 : 2)];
    return bytes;
}

} // namespace

void CutAndSearchTest::findRecordsPositionsInTheCutCopy_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("room");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<bool>("more");
    QTest::newRow("aa in aaaa") << QByteArray("aaaa\n") << QByteArray("aa") << 199 << Positions{1, 1} << false;
    QTest::newRow("aa in aaa") << QByteArray("aaa\n") << QByteArray("aa") << 199 << Positions{1} << false;
    QTest::newRow("ab in abab") << QByteArray("abab\n") << QByteArray("ab") << 199 << Positions{1, 1} << false;
    QTest::newRow("ab in aabb, formed by the cut") << QByteArray("aabb\n") << QByteArray("ab") << 199
                                                  << Positions{2, 1} << false;
    // The copies are xaaabbb, xaabb and xab, with the word at offsets 3, 2 and 1.
    QTest::newRow("formed again and again") << QByteArray("xaaabbb\n") << QByteArray("ab") << 199
                                            << Positions{4, 3, 2} << false;
    QTest::newRow("start of the second line at m + 2") << QByteArray("x = 1\nword()\n") << QByteArray("word")
                                                       << 199 << Positions{7} << false;
    // In the uncut text the words are at 1, 5 and 9. Each earlier cut takes two bytes away, so the
    // second moves to 3 and the third to 5.
    QTest::newRow("later words shift by the cut ones") << QByteArray("ab, ab; ab\n") << QByteArray("ab") << 199
                                                       << Positions{1, 3, 5} << false;
    QTest::newRow("the final line end is in the text") << QByteArray("a\nb\n") << QByteArray("b\n") << 199
                                                       << Positions{3} << false;
    // The character takes two bytes. The first is at offset 1, and once it is cut the second has
    // moved from offset 5 to 3.
    QTest::newRow("non-ASCII word, positions in bytes") << QByteArray("a\xc3\xa9 b\xc3\xa9\n")
                                                        << QByteArray("\xc3\xa9") << 199 << Positions{2, 4}
                                                        << false;
    QTest::newRow("case matters") << QByteArray("Word word\n") << QByteArray("word") << 199 << Positions{6}
                                  << false;
    QTest::newRow("no occurrence") << QByteArray("abc\n") << QByteArray("search") << 199 << Positions{} << false;
    QTest::newRow("empty word") << QByteArray("abc\n") << QByteArray() << 199 << Positions{} << false;
    QTest::newRow("empty text") << QByteArray() << QByteArray("a") << 199 << Positions{} << false;
    QTest::newRow("exactly the room") << QByteArray("ab ab\n") << QByteArray("ab") << 2 << Positions{1, 2}
                                      << false;
    QTest::newRow("more than the room") << QByteArray("ab ab ab\n") << QByteArray("ab") << 2 << Positions{1, 2}
                                        << true;
}

void CutAndSearchTest::findRecordsPositionsInTheCutCopy()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, word);
    QFETCH(int, room);
    QFETCH(Positions, positions);
    QFETCH(bool, more);
    const FoundWords found = CutAndSearch(text, word, room);
    QCOMPARE(found.positions, positions);
    QCOMPARE(found.more, more);
}

void CutAndSearchTest::replaceSearchesAgainFromTheStart_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("result");
    // The parameters turn the literals into QByteArray, the type the columns were declared with; a
    // bare literal streamed into a row would not have that type.
    const auto row = [](const char *name, const QByteArray &text, const QByteArray &word,
                        const QByteArray &replacement, const QByteArray &result) {
        QTest::newRow(name) << text << word << replacement << result;
    };
    row("every occurrence", "foo = foo()\n", "foo", "bar", "bar = bar()\n");
    row("ab by nothing in aabb", "aabb\n", "ab", "", "\n");
    // The new a joins the b that is left: abb becomes ab, and that becomes a.
    row("ab by a in abb", "abb\n", "ab", "a", "a\n");
    row("an empty replacement deletes", "x1x2x\n", "x", "", "12\n");
    row("longer replacements", "a-a-a\n", "a", "bcd", "bcd-bcd-bcd\n");
    // Four rounds lead there: aabb, abab, baab, baba, bbaa.
    row("the replacement is searched too", "aabb\n", "ab", "ba", "bbaa\n");
    row("non-ASCII word", "caf\xc3\xa9 \xc3\xa9t\xc3\xa9\n", "\xc3\xa9", "e", "cafe ete\n");
    row("across the final line end", "ab\n", "b\n", "c", "ac");
    row("empty word", "abc\n", "", "x", "abc\n");
    row("no occurrence", "abc\n", "search", "x", "abc\n");
    // Bubbling every b before every a takes k * k rounds; the bound for 2k + 1
    // bytes is 8k + 20: 100 rounds are allowed for k = 10, 121 are too many for 11.
    row("a long loop within the bound", QByteArray(10, 'a') + QByteArray(10, 'b') + "\n", "ab", "ba",
        QByteArray(10, 'b') + QByteArray(10, 'a') + "\n");
    // The single pass finds one ab, where the two runs meet, so just that pair is swapped.
    row("a long loop past the bound", QByteArray(11, 'a') + QByteArray(11, 'b') + "\n", "ab", "ba",
        QByteArray(10, 'a') + "ba" + QByteArray(10, 'b') + "\n");
    // These never end: each occurrence of the text is replaced once.
    row("the replacement holds the word", "a-a\n", "a", "aa", "aa-aa\n");
    row("the word by itself", "ab ab\n", "ab", "ab", "ab ab\n");
    // The first round gives abbaa, which again starts with the word, and the text grows by two
    // bytes a round. The result is that of one pass over aab.
    row("an occurrence formed again and again", "aab\n", "ab", "bbaa", "abbaa\n");
}

void CutAndSearchTest::replaceSearchesAgainFromTheStart()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, result);
    QCOMPARE(ReplaceAll(text, word, replacement), result);
}

// Short texts of a, b and line ends make every case of occurrences formed by
// cuts and replacements, at the start, at the end and across each other.
void CutAndSearchTest::bothAgreeWithTheLoopsAsWritten()
{
    // The fixed seed gives the same cases on each run, so a failure can be repeated.
    QRandomGenerator random(11);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray text = randomBytes(random, 14);
        const QByteArray word = randomBytes(random, 3);
        const QByteArray replacement = randomBytes(random, 4);
        // The room is 1 to 5, small enough for these short texts to run out of it at times and
        // test more as well.
        const int room = random.bounded(1, 6);
        const FoundWords found = CutAndSearch(text, word, room);
        const FoundWords expected = findAsWritten(text, word, room);
        // Percent encoding keeps line ends visible in the failure message.
        const QByteArray what = "text " + text.toPercentEncoding() + ", word " + word.toPercentEncoding()
                                + ", replacement " + replacement.toPercentEncoding();
        QVERIFY2(found.positions == expected.positions && found.more == expected.more, what.constData());
        QVERIFY2(ReplaceAll(text, word, replacement) == replaceAsWritten(text, word, replacement), what.constData());
    }
}

QTEST_APPLESS_MAIN(CutAndSearchTest)
#include "tst_CutAndSearch.moc"
