#include "EditorSettings.h"

#include "TColor.h"
#include "TSynMemo.h"

namespace {

QFont courierNew(bool antialiased)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    if (!antialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Bookmarks, change marks, separator and fold column as every editor has them;
// the line numbers are each editor's own.
TSynGutter gutter(const TSynEdit &editor, int width, int lineNumberWidth)
{
    TSynGutter gutter;
    gutter.width = width;
    gutter.color = editor.palette().color(QPalette::Window);
    gutter.bookmarkWidth = 23;
    gutter.lineNumberWidth = lineNumberWidth;
    gutter.changesWidth = 4;
    gutter.modifiedColor = ColorFromTColor(0x0000E9FC);
    gutter.savedColor = ColorFromTColor(0x00008000);
    gutter.separatorWidth = 2;
    gutter.separatorColor = editor.palette().color(QPalette::Dark);
    return gutter;
}

void setLines(TSynEdit &editor, std::initializer_list<const char *> lines)
{
    editor.ClearLines();
    for (const char *line : lines)
        editor.AddLine(line);
}

// The debug and output editors keep the editor component's defaults.
void applyDefaultEditing(TSynEdit &editor)
{
    editor.SetOptions(eoAutoIndent | eoGroupUndo | eoScrollPastEol | eoSmartTabs | eoTabsToSpaces
                      | eoTrimTrailingSpaces | eoBracketHighlight);
    editor.SetBlockOptions(eoOverwriteBlock);
    editor.SetCaretTypes(ctVerticalLine, ctBlock);
    editor.SetScrollBars(ssBoth);
    editor.SetTabWidth(8);
    TSynGutter numbered = gutter(editor, 57, 17);
    numbered.digits = 2;
    numbered.leadingZeros = false;
    numbered.firstNumber = 1;
    editor.SetGutter(numbered);
}

} // namespace

void ApplyMainEditorSettings(TSynEdit &editor)
{
    setLines(editor, {"# -*- coding: utf8 -*-"});
    editor.SetReadOnly(false);
    editor.SetFont(courierNew(true));
    editor.SetColor(Qt::white);
    editor.SetWantTabs(true);
    editor.SetOptions(eoGroupUndo | eoScrollPastEof | eoBracketHighlight);
    editor.SetBlockOptions(eoPersistentBlock | eoOverwriteBlock);
    editor.SetBracketHighlightStyle(sbhsBoth);
    editor.SetCaretTypes(ctBlock, ctHorizontalLine);
    editor.SetRightEdge(0, ColorFromTColor(0x00E1BD9F));
    editor.SetScrollBars(ssAutoBoth);
    editor.SetTabWidth(8);
    TSynGutter numbered = gutter(editor, 65, 25);
    numbered.digits = 3;
    numbered.leadingZeros = true;
    numbered.firstNumber = 0;
    numbered.numbersBold = true;
    numbered.numbersItalic = true;
    numbered.numbersColor = editor.palette().color(QPalette::Button);
    editor.SetGutter(numbered);
}

void ApplyDebugEditorSettings(TSynEdit &editor)
{
    setLines(editor, {"import pdb", "pdb.set_trace()", ""});
    editor.SetReadOnly(false);
    editor.SetFont(courierNew(true));
    editor.SetColor(Qt::white);
    editor.SetWantTabs(true);
    applyDefaultEditing(editor);
    editor.SetBracketHighlightStyle(sbhsRightOfCursor);
    editor.SetRightEdge(80, ColorFromTColor(0x00525252));
}

void ApplyOutputEditorSettings(TSynMemo &editor)
{
    setLines(editor, {"not yet supported .."});
    editor.SetReadOnly(true);
    editor.SetFont(courierNew(false));
    editor.SetColor(Qt::white);
    editor.SetWantTabs(false);
    applyDefaultEditing(editor);
    editor.SetBracketHighlightStyle(sbhsBoth);
    editor.SetRightEdge(80, ColorFromTColor(0x00C0C0C0));
}
