/*
 * Sets up the source editors from descriptions: each public function builds an EditorDescription
 * and `apply` writes it to the editor. What the editors share, such as the font family, tab width
 * and gutter colours, is fixed in `apply`, `courierNew` and `gutterOf` instead. The output
 * description starts as a copy of the debug one, so a change to the debug values reaches both
 * editors unless the output overrides that field.
 */
#include "EditorSettings.h"

#include "EditorColor.h"
#include "TSynMemo.h"

#include <vector>

namespace {

// One column of the form description's table of the source editors.
struct EditorDescription {
    // Bare pointers, not copies: the strings must live until `apply` has run, which string
    // literals do.
    std::vector<const char *> lines;
    bool readOnly;
    bool antialiased;
    bool wantTabs;
    TSynEditorOptions options;
    TSynEditorBlockOptions blockOptions;
    TSynBracketHighlightStyle bracketSide;
    TSynEditCaretType insertCaret;
    TSynEditCaretType overwriteCaret;
    int rightEdge;
    TColor rightEdgeColor;
    TScrollStyle scrollBars;
    int gutterWidth;
    int lineNumberWidth;
    int digits;
    bool leadingZeros;
    int firstNumber;
    // One flag for three gutter settings: bold, italic and the colour of the line numbers.
    bool numbersBoldItalicOnButtonFace;
};

// The editor component's defaults, which the debug and output editors keep.
constexpr TSynEditorOptions defaultOptions = eoAutoIndent | eoGroupUndo | eoScrollPastEol | eoSmartTabs
                                             | eoTabsToSpaces | eoTrimTrailingSpaces | eoBracketHighlight;
constexpr TColor clSilver = 0x00C0C0C0;

QFont courierNew(bool antialiased)
{
    QFont font(QStringLiteral("Courier New"));
    // A size in pixels, so the font does not follow the screen's DPI as a point size would.
    font.setPixelSize(13);
    font.setFixedPitch(true);
    // Steers Qt to another typewriter-like font where Courier New is not installed.
    font.setStyleHint(QFont::TypeWriter);
    if (!antialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TSynGutter gutterOf(const TSynEdit &editor, const EditorDescription &description)
{
    const QPalette colors = editor.palette();
    TSynGutter gutter;
    // The width is given, not summed from the parts: the main editor's 23 + 25 + 4 + 2 = 54 leave
    // 11 of its 65, and the debug editor's 46 leave 11 of its 57. Whoever changes a part must
    // adjust `gutterWidth` too.
    gutter.width = description.gutterWidth;
    gutter.color = colors.color(QPalette::Window);
    gutter.bookmarkWidth = 23;
    gutter.lineNumberWidth = description.lineNumberWidth;
    gutter.digits = description.digits;
    gutter.leadingZeros = description.leadingZeros;
    gutter.firstNumber = description.firstNumber;
    gutter.numbersBold = gutter.numbersItalic = description.numbersBoldItalicOnButtonFace;
    // Without the flag the numbers keep the colour a new TSynGutter starts with.
    if (description.numbersBoldItalicOnButtonFace)
        gutter.numbersColor = colors.color(QPalette::Button);
    gutter.changesWidth = 4;
    gutter.modifiedColor = ToQColor(0x0000E9FC, {});
    gutter.savedColor = ToQColor(0x00008000, {});
    gutter.separatorWidth = 2;
    gutter.separatorColor = colors.color(QPalette::Dark);
    return gutter;
}

void apply(TSynEdit &editor, const EditorDescription &description)
{
    // The description's lines replace the text, so applying the settings again does not add them
    // twice, but anything typed is lost.
    editor.ClearLines();
    for (const char *line : description.lines)
        editor.AddLine(line);
    editor.SetReadOnly(description.readOnly);
    editor.SetFont(courierNew(description.antialiased));
    editor.SetColor(Qt::white);
    editor.SetWantTabs(description.wantTabs);
    editor.SetOptions(description.options);
    editor.SetBlockOptions(description.blockOptions);
    editor.SetBracketHighlightStyle(description.bracketSide);
    editor.SetCaretTypes(description.insertCaret, description.overwriteCaret);
    editor.SetRightEdge(description.rightEdge, ToQColor(description.rightEdgeColor, Qt::lightGray));
    editor.SetScrollBars(description.scrollBars);
    editor.SetTabWidth(8);
    editor.SetGutter(gutterOf(editor, description));
}

} // namespace

void ApplyMainEditorSettings(TSynEdit &editor)
{
    // The options are spelled out rather than built on `defaultOptions`: only grouped undo and
    // bracket highlighting are common to both. Designated initialisers must keep the order of the
    // struct, and a field left out would silently become zero or empty.
    apply(editor, {.lines = {"# -*- coding: utf8 -*-"},
                   .readOnly = false,
                   .antialiased = true,
                   .wantTabs = true,
                   .options = eoGroupUndo | eoScrollPastEof | eoBracketHighlight,
                   .blockOptions = eoPersistentBlock | eoOverwriteBlock,
                   .bracketSide = sbhsBoth,
                   .insertCaret = ctBlock,
                   .overwriteCaret = ctHorizontalLine,
                   .rightEdge = 0,
                   .rightEdgeColor = 0x00E1BD9F,
                   .scrollBars = ssAutoBoth,
                   .gutterWidth = 65,
                   .lineNumberWidth = 25,
                   .digits = 3,
                   .leadingZeros = true,
                   .firstNumber = 0,
                   .numbersBoldItalicOnButtonFace = true});
}

namespace {

EditorDescription debugEditorDescription()
{
    return {.lines = {"import pdb", "pdb.set_trace()", ""},
            .readOnly = false,
            .antialiased = true,
            .wantTabs = true,
            .options = defaultOptions,
            .blockOptions = eoOverwriteBlock,
            .bracketSide = sbhsRightOfCursor,
            .insertCaret = ctVerticalLine,
            .overwriteCaret = ctBlock,
            .rightEdge = 80,
            .rightEdgeColor = 0x00525252,
            .scrollBars = ssBoth,
            .gutterWidth = 57,
            .lineNumberWidth = 17,
            .digits = 2,
            .leadingZeros = false,
            .firstNumber = 1,
            .numbersBoldItalicOnButtonFace = false};
}

} // namespace

void ApplyDebugEditorSettings(TSynEdit &editor) { apply(editor, debugEditorDescription()); }

// The output editor is set up as the debug editor but for what follows.
void ApplyOutputEditorSettings(TSynMemo &editor)
{
    // A fresh copy, so the overrides below leave the debug editor alone; gutter, carets, options
    // and the right edge at 80 stay the same.
    EditorDescription output = debugEditorDescription();
    output.lines = {"not yet supported .."};
    output.readOnly = true;
    output.antialiased = false;
    output.wantTabs = false;
    output.bracketSide = sbhsBoth;
    output.rightEdgeColor = clSilver;
    apply(editor, output);
}
