// The highlighter base: attribute registration, saved defaults and the change
// notification that makes editors repaint.

#include "SortedStringList.h"
#include "SynEditHighlighter.h"

#include <QtTest>

#include <stdexcept>

namespace {

// A highlighter that only registers the attributes it is given.
class BareHighlighter final : public TSynCustomHighlighter {
public:
    // Registers the names in the order given, so tests can pass them unsorted, and installs the
    // change handler once they are all in. The notification tests change attributes registered
    // this way.
    explicit BareHighlighter(std::initializer_list<const char *> storedNames)
    {
        for (const char *name : storedNames)
            Add(name);
        InstallChangeHandler();
    }

    using TSynCustomHighlighter::AddAttribute;

    // The name serves as caption and as storage name. The highlighter takes ownership, and the
    // returned pointer is for access only. A name already present makes AddAttribute throw
    // std::invalid_argument.
    TSynHighlighterAttributes *Add(const char *name)
    {
        return AddAttribute(std::make_unique<TSynHighlighterAttributes>(name, name));
    }

    // From here on come fixed answers that make the class complete. No test in this file scans
    // text, and AtLineEnd returns true so that a scanning loop would stop before its first token.
    TSynHighlighterAttributes *DefaultAttributeFor(std::int32_t) const override { return nullptr; }
    std::bitset<256> WordCharacters() const override { return {}; }
    std::string SampleText() const override { return {}; }
    std::string LanguageTitle() const override { return {}; }
    bool AtLineEnd() const override { return true; }
    std::intptr_t LineState() const override { return 0; }
    std::string TokenText() const override { return {}; }
    void TokenSpan(const char *&start, std::int32_t &length) const override
    {
        // An empty literal rather than null, so the pointer can be read even though the length is
        // 0.
        start = "";
        length = 0;
    }
    TSynHighlighterAttributes *TokenStyle() const override { return nullptr; }
    std::int32_t TokenKindCode() const override { return 0; }
    std::int32_t TokenStart() const override { return 0; }
    void NextToken() override {}
    void RestoreLineState(std::intptr_t) override {}
    void ClearLineState() override {}
    void BeginLine(const char *, std::int32_t) override {}
};

// Reads the names by index, which makes the order kept by the highlighter visible to the tests.
QStringList StoredNames(const TSynCustomHighlighter &highlighter)
{
    QStringList names;
    for (std::int32_t i = 0; i < highlighter.AttrCount(); ++i)
        names << QString::fromStdString(highlighter.Attribute(i)->StoredName());
    return names;
}

using Change = std::function<void(TSynHighlighterAttributes &)>;

} // namespace

// A table column holds its values as QVariant, and the declaration lets std::function travel in
// one. It specialises a Qt template and so has to stand outside the unnamed namespace, before the
// first use as a column.
Q_DECLARE_METATYPE(Change)

class SynEditHighlighterTest : public QObject {
    Q_OBJECT

private slots:
    void registrationSortsByStorageName();
    void registrationRejectsADuplicate_data();
    void registrationRejectsADuplicate();
    void registrationSavesTheDefaults();
    void everyValueChangeNotifies_data();
    void everyValueChangeNotifies();
    void updateHoldsNotificationsBack();
    void listenersComeAndGo();
    void destructionTellsTheEditorsStillUsingIt();
    void inheritedAnswers();
    void sortedListFindsIgnoringCaseOrExactly_data();
    void sortedListFindsIgnoringCaseOrExactly();
    void sortedListFindsAmongManyAndLongTexts_data();
    void sortedListFindsAmongManyAndLongTexts();
};

// The order ignores letter case: comment comes before Float. The underscore comes first, which
// fits a comparison in small letters, where its code 95 is below the 97 of a; among capitals it
// would come last.
void SynEditHighlighterTest::registrationSortsByStorageName()
{
    const BareHighlighter highlighter{"String", "comment", "Symbol", "Float", "_x"};
    QCOMPARE(StoredNames(highlighter), (QStringList{"_x", "comment", "Float", "String", "Symbol"}));
}

void SynEditHighlighterTest::registrationRejectsADuplicate_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("same name") << "Float";
    QTest::newRow("other letter case") << "FLOAT";
}

void SynEditHighlighterTest::registrationRejectsADuplicate()
{
    QFETCH(QString, name);
    BareHighlighter highlighter{"Float", "String"};
    // The name must be refused in any letter case, and the comparison after it shows that a
    // refused attribute leaves the list as it was.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, highlighter.Add(name.toLatin1().constData()));
    QCOMPARE(StoredNames(highlighter), (QStringList{"Float", "String"}));
}

void SynEditHighlighterTest::registrationSavesTheDefaults()
{
    // Empty braces reach the initializer_list constructor, because the class has no default one.
    // The highlighter starts without attributes.
    BareHighlighter highlighter{};
    auto attribute = std::make_unique<TSynHighlighterAttributes>("Caption", "Name");
    attribute->SetForeground(clNavy);
    attribute->SetBackground(clWhite);
    attribute->SetFrameColor(clRed);
    attribute->SetStyle({fsBold, fsUnderline});
    attribute->SetStyleMask({fsStrikeOut});
    // Registration is the moment when the current values become the defaults. Ownership moves
    // here, so the attribute is reached through the returned pointer from now on.
    TSynHighlighterAttributes *registered = highlighter.AddAttribute(std::move(attribute));
    // Each value is changed to something else than before, so a default that followed the current
    // value would show up in the comparisons below.
    registered->SetForeground(clTeal);
    registered->SetBackground(clBlack);
    registered->SetFrameColor(clGray);
    registered->SetStyle({});
    registered->SetStyleMask({fsItalic});
    QCOMPARE(registered->DefaultForeground(), clNavy);
    QCOMPARE(registered->DefaultBackground(), clWhite);
    QCOMPARE(registered->DefaultFrameColor(), clRed);
    QCOMPARE(registered->DefaultStyle(), (TFontStyles{fsBold, fsUnderline}));
    QCOMPARE(registered->DefaultStyleMask(), TFontStyles{fsStrikeOut});
    QCOMPARE(registered->Foreground(), clTeal);
    QCOMPARE(QString::fromStdString(registered->Caption()), QStringLiteral("Caption"));
}

// One row for each setter. The new value has to differ from the one a fresh attribute starts with,
// or the first call would not count as a change.
void SynEditHighlighterTest::everyValueChangeNotifies_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("foreground") << Change([](TSynHighlighterAttributes &a) { a.SetForeground(clRed); });
    QTest::newRow("background") << Change([](TSynHighlighterAttributes &a) { a.SetBackground(clRed); });
    QTest::newRow("frame colour") << Change([](TSynHighlighterAttributes &a) { a.SetFrameColor(clRed); });
    QTest::newRow("style") << Change([](TSynHighlighterAttributes &a) { a.SetStyle({fsStrikeOut}); });
    QTest::newRow("style mask") << Change([](TSynHighlighterAttributes &a) { a.SetStyleMask({fsBold}); });
}

void SynEditHighlighterTest::everyValueChangeNotifies()
{
    QFETCH(Change, change);
    BareHighlighter highlighter{"A", "B"};
    int repaints = 0;
    // The first argument identifies the owner of the listener; RemoveChangeListener takes the same
    // pointer.
    highlighter.AddChangeListener(this, [&] { ++repaints; });
    // The second attribute is used, so it is not enough for the handler to be attached to the
    // first one.
    change(*highlighter.Attribute(1));
    QCOMPARE(repaints, 1);
    change(*highlighter.Attribute(1)); // the same value again changes nothing
    QCOMPARE(repaints, 1);
}

void SynEditHighlighterTest::updateHoldsNotificationsBack()
{
    BareHighlighter highlighter{"A", "B"};
    int repaints = 0;
    highlighter.AddChangeListener(this, [&] { ++repaints; });

    highlighter.BeginUpdate();
    // Updates nest: the first EndUpdate only undoes this inner call, and the notification waits
    // for the outer one. The two changes in between are reported as one.
    highlighter.BeginUpdate();
    highlighter.Attribute(0)->SetForeground(clRed);
    highlighter.Attribute(1)->SetStyle({fsBold});
    highlighter.EndUpdate();
    QCOMPARE(repaints, 0);
    highlighter.EndUpdate();
    QCOMPARE(repaints, 1);

    highlighter.BeginUpdate();
    // The attribute is already red from the first update. Setting it again is no change, so the
    // closing EndUpdate has nothing to report.
    highlighter.Attribute(0)->SetForeground(clRed); // unchanged
    highlighter.EndUpdate();
    QCOMPARE(repaints, 1);

    // An extra EndUpdate must not upset the balance: the next change is still reported at once,
    // which takes the count from 1 to 2.
    highlighter.EndUpdate(); // unmatched: no effect
    highlighter.Attribute(0)->SetForeground(clBlue);
    QCOMPARE(repaints, 2);
}

void SynEditHighlighterTest::listenersComeAndGo()
{
    BareHighlighter highlighter{"A"};
    int editor1 = 0;
    int editor2 = 0;
    // Only the addresses of these variables are used, as keys for the listeners, so they need no
    // value.
    int owner1;
    int owner2;
    highlighter.AddChangeListener(&owner1, [&] { ++editor1; });
    // The listener removes itself while the highlighter is still going through its listeners, so
    // the notification loop has to survive a change to the list. Both counters must reach 1.
    highlighter.AddChangeListener(&owner2, [&] {
        ++editor2;
        highlighter.RemoveChangeListener(&owner2); // an editor may detach while notified
    });
    highlighter.Attribute(0)->SetForeground(clRed);
    QCOMPARE(editor1, 1);
    QCOMPARE(editor2, 1);

    // An owner has one change listener at a time. The count goes from 1 to 11; if the old listener
    // were still there, it would be 12.
    highlighter.AddChangeListener(&owner1, [&] { editor1 += 10; }); // replaces the first
    highlighter.Attribute(0)->SetForeground(clBlue);
    QCOMPARE(editor1, 11);
    QCOMPARE(editor2, 1);

    highlighter.RemoveChangeListener(&owner1);
    highlighter.Attribute(0)->SetForeground(clGray);
    QCOMPARE(editor1, 11);
}

void SynEditHighlighterTest::destructionTellsTheEditorsStillUsingIt()
{
    int owner1;
    int owner2;
    // Declared outside the block because the listener writes to it from the highlighter's
    // destructor, so it must outlive the highlighter.
    QList<int *> freed;
    {
        BareHighlighter highlighter{"A"};
        highlighter.AddFreeListener(&owner1, [&] { freed << &owner1; });
        highlighter.AddFreeListener(&owner2, [&] { freed << &owner2; });
        highlighter.RemoveFreeListener(&owner2); // detached before the end
        highlighter.Attribute(0)->SetForeground(clRed);
        QVERIFY(freed.isEmpty()); // a change is no free notification
    }
    // Checked after the block, when the destructor has run. The owner that removed itself is
    // missing, and the other one was told exactly once.
    QCOMPARE(freed, QList<int *>{&owner1});
}

// The answers that the base class gives when a highlighter does not override them, and the two
// settings that can be changed afterwards.
void SynEditHighlighterTest::inheritedAnswers()
{
    BareHighlighter highlighter{};
    QCOMPARE(highlighter.Capabilities(), THighlighterCapabilities{hcRegistry});
    QVERIFY(!highlighter.IsKeyword("anything"));
    QCOMPARE(highlighter.EndOfLineAttribute(), nullptr);
    QVERIFY(highlighter.Enabled());
    highlighter.SetEnabled(false);
    QVERIFY(!highlighter.Enabled());
    QCOMPARE(highlighter.DefaultFilter(), std::string());
    highlighter.SetDefaultFilter("Fichiers Python (*.py)|*.py");
    QCOMPARE(highlighter.DefaultFilter(), std::string("Fichiers Python (*.py)|*.py"));
}

// Each row gives two results for one text: Find ignores letter case and FindExact does not. BeTa
// therefore finds entry 2 with the first and nothing with the second.
void SynEditHighlighterTest::sortedListFindsIgnoringCaseOrExactly_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("found"); // the value of the entry found, -1 for none
    QTest::addColumn<int>("foundExactly");
    QTest::newRow("exact") << QByteArray("Beta") << 2 << 2;
    QTest::newRow("other case") << QByteArray("BeTa") << 2 << -1;
    QTest::newRow("first") << QByteArray("ALPHA") << 1 << -1;
    QTest::newRow("last") << QByteArray("zeta") << 4 << 4;
    QTest::newRow("underscore") << QByteArray("_x") << 3 << 3;
    QTest::newRow("long, other case") << QByteArray("Alphabetical") << 5 << -1;
    QTest::newRow("long, exact") << QByteArray("alphabetical") << 5 << 5;
    // A match needs the whole entry and the whole text: neither bet nor betas finds Beta.
    QTest::newRow("prefix of an entry") << QByteArray("bet") << -1 << -1;
    QTest::newRow("entry is a prefix") << QByteArray("betas") << -1 << -1;
    QTest::newRow("longer than every entry") << QByteArray("alphabetically") << -1 << -1;
    // A default QByteArray still gives a valid pointer to an empty string, so the search is called
    // with length 0 and not with null.
    QTest::newRow("empty") << QByteArray() << -1 << -1;
    QTest::newRow("high bytes") << QByteArray("\xc3\xa9") << -1 << -1;
}

void SynEditHighlighterTest::sortedListFindsIgnoringCaseOrExactly()
{
    QFETCH(QByteArray, text);
    QFETCH(int, found);
    QFETCH(int, foundExactly);
    SortedStringList<int> list;
    // Added out of order on purpose, since the list has to do the sorting itself.
    list.Add("zeta", 4);
    list.Add("Beta", 2);
    list.Add("_x", 3);
    list.Add("alpha", 1);
    list.Add("alphabetical", 5);
    // Duplicates are judged without letter case even though FindExact tells them apart. The count
    // below shows that the refused entry was not added.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, list.Add("ZETA", 6));
    QCOMPARE(list.Count(), std::size_t(5));
    const auto *entry = list.Find(text.constData(), text.size());
    // Both searches return a pointer that is null when nothing matches. The test turns null into
    // -1, so no entry may carry that value.
    QCOMPARE(entry ? entry->Object : -1, found);
    const auto *exact = list.FindExact(text.constData(), text.size());
    QCOMPARE(exact ? exact->Object : -1, foundExactly);
}

// Lengths on both sides of the 4 and 8 bytes that the search compares at once,
// texts that agree in their first 8 bytes, and a first letter shared by more
// entries than the search takes in fixed steps.
void SynEditHighlighterTest::sortedListFindsAmongManyAndLongTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length"); // of the text to find; the bytes after it are not part of it
    QTest::addColumn<int>("found");
    QTest::newRow("1 byte") << QByteArray("Q") << 1 << 1;
    QTest::newRow("3 bytes") << QByteArray("qRs") << 3 << 3;
    QTest::newRow("4 bytes") << QByteArray("QRST") << 4 << 4;
    QTest::newRow("7 bytes") << QByteArray("qrstuvW") << 7 << 7;
    QTest::newRow("8 bytes") << QByteArray("QRSTUVWX") << 8 << 8;
    QTest::newRow("9 bytes") << QByteArray("qrstuvwxY") << 9 << 9;
    QTest::newRow("5 bytes, none") << QByteArray("qrstu") << 5 << -1;
    // Only the first 4 bytes are passed as text, so qrst is found and the capitals behind it have
    // no effect.
    QTest::newRow("the rest is not looked at") << QByteArray("qrstXYZ") << 4 << 4;
    QTest::newRow("2 of 3 bytes") << QByteArray("qrs") << 2 << 2;
    QTest::newRow("same 8 bytes, first") << QByteArray("Shared_Prefix_A") << 15 << 20;
    QTest::newRow("same 8 bytes, second") << QByteArray("shared_prefix_b") << 15 << 21;
    // The text is exactly the 8 bytes that the longer entries begin with. The search has to tell
    // them apart by length and return 22, not 20 or 21.
    QTest::newRow("same 8 bytes, the 8 alone") << QByteArray("SHARED_P") << 8 << 22;
    QTest::newRow("same 8 bytes, none") << QByteArray("shared_prefix_c") << 15 << -1;
    QTest::newRow("crowded, first") << QByteArray("KA") << 2 << 100;
    // The letter l is 11 places after a, so the expected value is 100 + 11 = 111. The last entry,
    // kt, has 119, and ku lies just behind it.
    QTest::newRow("crowded, middle") << QByteArray("kL") << 2 << 111;
    QTest::newRow("crowded, last") << QByteArray("KT") << 2 << 119;
    QTest::newRow("crowded, none after") << QByteArray("ku") << 2 << -1;
    // This text would sort between ka and kb, so the search ends inside the crowded group without
    // a match.
    QTest::newRow("crowded, none between") << QByteArray("kaa") << 3 << -1;
}

void SynEditHighlighterTest::sortedListFindsAmongManyAndLongTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(int, found);
    SortedStringList<int> list;
    // Each entry is the beginning of the next longer one, and its value is its length: i = 4 adds
    // qrst with the value 4. Lengths 5 and 6 are left out, so that a text of 5 bytes finds
    // nothing.
    for (int i : {1, 2, 3, 4, 7, 8, 9})
        list.Add(std::string("qrstuvwxy", i), i);
    list.Add("shared_prefix_a", 20);
    list.Add("shared_prefix_b", 21);
    list.Add("shared_p", 22);
    // Twenty entries from ka to kt, with the values 100 to 119, all share their first letter.
    for (int i = 0; i < 20; ++i)
        list.Add(std::string{'k', static_cast<char>('a' + i)}, 100 + i);
    // The length comes from the table and not from text.size(), because some rows search for only
    // the first part of their text.
    const auto *entry = list.Find(text.constData(), length);
    QCOMPARE(entry ? entry->Object : -1, found);
}

QTEST_APPLESS_MAIN(SynEditHighlighterTest)
#include "tst_SynEditHighlighter.moc"
