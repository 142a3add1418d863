// The form's three highlighter instances, one per colour theme, and the editors
// that use them when the window opens.
#include "Application.h"
#include "FileAccess.h"
#include "ScriptedDialogs.h"
#include "TSynMemo.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QtTest>

#include <memory>

namespace {

using B = QsciScintillaBase;

// One expected look. An entry replaces the colour and the style together, so both must be given
// even when one of them equals the default.
struct Shown {
    TColor foreground;
    TFontStyles style;
};
// What the form gives an attribute, by its storage name; the others keep their defaults.
using Overrides = QMap<QString, Shown>;

} // namespace

// Lets the map serve as a column type for the test data. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Overrides)

class ThemeHighlightersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attributesOfEachTheme_data();
    void attributesOfEachTheme();
    void editorsAtStart();

private:
    // Themes count from 1. The reference points into the current form and is dead once cleanup()
    // has run.
    TSynPythonSyn &instance(int theme) const;

    std::unique_ptr<TemporaryConfigFolder> config;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
};

void ThemeHighlightersTest::init()
{
    Application::SetTitle("Ombrix");
    config = std::make_unique<TemporaryConfigFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
    // Built last: on a fresh settings folder the constructor shows the first-run message, which
    // the recorder must already be there to take.
    form = std::make_unique<TForm1>(QStringList{});
}

void ThemeHighlightersTest::cleanup()
{
    // The form goes first, while the dialogs and the folder it was built with still exist.
    form.reset();
    dialogs.reset();
    config.reset();
}

TSynPythonSyn &ThemeHighlightersTest::instance(int theme) const
{
    TSynPythonSyn *instances[] = {&form->SynPythonSyn1, &form->SynPythonSyn2, &form->SynPythonSyn3};
    // Theme 1 maps to index 0. There is no range check, so the rows must stay within 1 to 3.
    return *instances[theme - 1];
}

// The colours as the form stores them, in decimal.
void ThemeHighlightersTest::attributesOfEachTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<Overrides>("overrides");
    // Four of the 14 attributes differ here, so the other ten are checked against their own
    // defaults. An entry with clNone changes the style alone.
    QTest::newRow("Pure White") << 1
                                << Overrides{{"Identifier", {clNone, {fsBold}}},
                                             {"Reserved word", {14840002, {fsBold}}},
                                             {"Hexadecimal", {6279259, {}}},
                                             {"String", {clBlue, {fsItalic}}}};
    QTest::newRow("Pure Desert") << 2
                                 << Overrides{{"Comment", {14481883, {fsItalic}}},
                                              {"Identifier", {14603642, {}}},
                                              {"Reserved word", {5549523, {fsItalic}}}, // not bold
                                              {"Non-reserved keyword", {16749459, {fsBold}}},
                                              {"Hexadecimal", {13299912, {}}},
                                              {"Float", {4674428, {}}},
                                              {"String", {6861753, {fsBold}}},
                                              {"Symbol", {15636976, {}}}};
    QTest::newRow("MatriX") << 3
                            << Overrides{{"Identifier", {3394560, {}}},
                                         {"Reserved word", {15772349, {fsBold}}},
                                         {"Non-reserved keyword", {0xC0DCC0, {fsBold}}},
                                         {"Float", {51914, {}}},
                                         {"String", {5294645, {fsItalic}}},
                                         {"Symbol", {4078054, {}}}};
}

void ThemeHighlightersTest::attributesOfEachTheme()
{
    QFETCH(int, theme);
    QFETCH(Overrides, overrides);
    const TSynPythonSyn &highlighter = instance(theme);
    QCOMPARE(highlighter.AttrCount(), 14);
    int overridden = 0;
    for (std::int32_t i = 0; i < highlighter.AttrCount(); ++i) {
        const TSynHighlighterAttributes &attribute = *highlighter.Attribute(i);
        const QString name = QString::fromStdString(attribute.StoredName());
        // value() falls back to the attribute's own defaults when the map has no entry for its
        // name.
        const Shown expected = overrides.value(name, {attribute.DefaultForeground(), attribute.DefaultStyle()});
        // Adds 1 for a name found in the map and 0 otherwise.
        overridden += overrides.contains(name);
        QVERIFY2(attribute.Foreground() == expected.foreground, qPrintable(name));
        QVERIFY2(attribute.Style() == expected.style, qPrintable(name));
        QVERIFY2(attribute.Background() == clNone, qPrintable(name));
        QVERIFY2(attribute.FrameColor() == clNone, qPrintable(name));
        QVERIFY2(attribute.StyleMask().Empty(), qPrintable(name));
    }
    // Catches a misspelt name in the data: it would match no attribute, its colours would never be
    // compared, and the count would fall short of the map's size.
    QCOMPARE(overridden, overrides.size());
    QCOMPARE(highlighter.DefaultFilter(), std::string("Fichiers Python (*.py)|*.py"));
    // Not enabled, and yet the first instance colours two editors in editorsAtStart(); the flag
    // does not tell whether an instance is in use.
    QVERIFY(!highlighter.Enabled());
}

// Theme 1's instance colours the main and debug editors although no theme was
// applied; the output editor stays plain.
void ThemeHighlightersTest::editorsAtStart()
{
    // Addresses are compared: both editors share one instance, so a change to its attributes
    // concerns both.
    QCOMPARE(form->ui->SynEdit1->Highlighter(), &form->SynPythonSyn1);
    QCOMPARE(form->ui->SynEdit2->Highlighter(), &form->SynPythonSyn1);
    QCOMPARE(form->ui->SynMemo1->Highlighter(), nullptr);

    const auto lookAt = [](TSynEdit *editor) {
        // Scintilla styles text lazily, usually when it is painted. The form is never shown here,
        // so the whole document (0 to -1) is styled by request before its styles are read.
        editor->SendScintilla(B::SCI_COLOURISE, 0, -1);
        // The style number at position 0 stands for the first token, and the three queries after
        // it ask how that style is drawn.
        const unsigned long style = editor->SendScintilla(B::SCI_GETSTYLEAT, 0);
        return std::tuple(TColor(editor->SendScintilla(B::SCI_STYLEGETFORE, style)),
                          editor->SendScintilla(B::SCI_STYLEGETBOLD, style) != 0,
                          editor->SendScintilla(B::SCI_STYLEGETITALIC, style) != 0);
    };
    QCOMPARE(lookAt(form->ui->SynEdit1), std::tuple(TColor(0x808080), false, true)); // "# -*- coding: utf8 -*-"
    // The same number as the "Reserved word" entry of theme 1, which ties the attribute table to
    // what the editor really draws.
    QCOMPARE(lookAt(form->ui->SynEdit2), std::tuple(TColor(14840002), true, false)); // "import pdb"
    QCOMPARE(lookAt(form->ui->SynMemo1), std::tuple(TColor(0x000000), false, false));
}

QTEST_MAIN(ThemeHighlightersTest)
#include "tst_ThemeHighlighters.moc"
