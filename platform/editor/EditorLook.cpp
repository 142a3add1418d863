/*
 * Translates a font, colours and gutter measures into Scintilla's styles and margins. ApplyStyles
 * and NumberFont share one size conversion, so that line numbers painted outside Scintilla come
 * out as large as the text. LayOutGutter spreads the gutter's width over five margins, whose
 * indexes also give their order from left to right.
 */
#include "EditorLook.h"

#include "Sci.h"

using B = QsciScintillaBase;

namespace {

void setMargin(B &editor, int margin, int type, int width, int mask, const QColor &color)
{
    Sci::Send(editor, B::SCI_SETMARGINTYPEN, margin, type);
    Sci::Send(editor, B::SCI_SETMARGINWIDTHN, margin, width);
    Sci::Send(editor, B::SCI_SETMARGINMASKN, margin, mask);
    Sci::Send(editor, B::SCI_SETMARGINSENSITIVEN, margin, false);
    // An invalid colour leaves the margin's background as it was.
    if (color.isValid())
        editor.SendScintilla(B::SCI_SETMARGINBACKN, margin, color);
}

constexpr int sizeSteps = B::SC_FONT_SIZE_MULTIPLIER;

// Scintilla sizes fonts in steps of a point; a size in pixels holds at any resolution.
long sizeInSteps(const B &editor, const QFont &font)
{
    // Qt reports a point size of -1 for a font set in pixels, which is then converted by the
    // editor's resolution: 16 pixels at 96 dpi are 12 points, or 1200 steps. Adding 0.5 rounds to
    // the nearest step.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / editor.logicalDpiY();
    return long(points * sizeSteps + 0.5);
}

} // namespace

namespace EditorLook {

QFont NumberFont(const QsciScintillaBase &editor, const QFont &font, const TSynGutter &gutter)
{
    // The text's font as Scintilla draws it.
    QFont numbers(font.family());
    // Going through whole steps and back gives the rounded size that Scintilla uses, not the one
    // asked for.
    numbers.setPointSizeF(sizeInSteps(editor, font) / qreal(sizeSteps));
    numbers.setBold(gutter.numbersBold);
    numbers.setItalic(gutter.numbersItalic);
    numbers.setStyleStrategy(font.styleStrategy());
    return numbers;
}

void ApplyStyles(QsciScintillaBase &editor, const QFont &font, const QColor &paper)
{
    const int style = B::STYLE_DEFAULT;
    editor.SendScintilla(B::SCI_STYLESETFONT, uintptr_t(style), font.family().toUtf8().constData());
    Sci::Send(editor, B::SCI_STYLESETSIZEFRACTIONAL, style, sizeInSteps(editor, font));
    Sci::Send(editor, B::SCI_STYLESETBOLD, style, font.bold());
    Sci::Send(editor, B::SCI_STYLESETITALIC, style, font.italic());
    editor.SendScintilla(B::SCI_STYLESETFORE, style, QColor(Qt::black));
    editor.SendScintilla(B::SCI_STYLESETBACK, style, paper);
    Sci::Send(editor, B::SCI_SETFONTQUALITY,
              font.styleStrategy() & QFont::NoAntialias ? B::SC_EFF_QUALITY_NON_ANTIALIASED
                                                         : B::SC_EFF_QUALITY_DEFAULT);
    // Copies the default style to all others, so it has to follow the settings above and precede
    // the bracket highlight, which it would otherwise overwrite.
    Sci::Send(editor, B::SCI_STYLECLEARALL);

    Sci::Send(editor, B::SCI_STYLESETBOLD, B::STYLE_BRACELIGHT, true);
    editor.SendScintilla(B::SCI_STYLESETBACK, B::STYLE_BRACELIGHT, QColor(0xc8, 0xe6, 0xff));
    editor.SendScintilla(B::SCI_SETCARETFORE, QColor(Qt::black));
}

void LayOutGutter(QsciScintillaBase &editor, const TSynGutter &gutter, int bookmarkMask, int changeMask)
{
    // The fold margin takes what the four parts leave: a gutter 60 wide with parts of 50 gives it
    // 10, and parts wider than the gutter give it 0.
    const int parts = gutter.bookmarkWidth + gutter.lineNumberWidth + gutter.changesWidth + gutter.separatorWidth;
    setMargin(editor, BookmarkMargin, B::SC_MARGIN_COLOUR, gutter.bookmarkWidth, bookmarkMask, gutter.color);
    // Left empty: the numbers are painted over it.
    setMargin(editor, NumberMargin, B::SC_MARGIN_COLOUR, gutter.lineNumberWidth, 0,
              gutter.numbersColor.isValid() ? gutter.numbersColor : gutter.color);
    setMargin(editor, ChangeMargin, B::SC_MARGIN_COLOUR, gutter.changesWidth, changeMask, gutter.color);
    setMargin(editor, SeparatorMargin, B::SC_MARGIN_COLOUR, gutter.separatorWidth, 0, gutter.separatorColor);
    // The fold column stays empty: nothing folds.
    setMargin(editor, FoldMargin, B::SC_MARGIN_COLOUR, std::max(gutter.width - parts, 0), 0, gutter.color);
}

} // namespace EditorLook
