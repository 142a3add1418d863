/*
 * Applies a table of attribute changes to one highlighter, taking only the rows of the requested
 * theme. Attributes without a row keep what they had, as nothing is reset first; running two
 * themes on one instance would therefore mix them. A theme number without rows changes no
 * attribute but still gets the filter and the Enabled setting.
 */
#include "ThemeHighlighters.h"

#include "SynHighlighterPython.h"

#include <optional>

namespace {

struct AttributeOverride {
    int theme;
    TSynHighlighterAttributes *TSynPythonSyn::*attribute;
    // Empty means the attribute keeps its current value, which differs from an empty style set:
    // that would clear the style.
    std::optional<TColor> foreground;
    std::optional<TFontStyles> style;
};

using P = TSynPythonSyn;

const AttributeOverride Overrides[] = {
    {1, &P::IdentifierAttri, {}, TFontStyles{fsBold}},
    {1, &P::KeyAttri, 0xE270C2, {}},
    {1, &P::HexAttri, 0x5FD05B, {}},
    {1, &P::StringAttri, {}, TFontStyles{fsItalic}},

    {2, &P::CommentAttri, 0xDCF9DB, {}},
    {2, &P::IdentifierAttri, 0xDED57A, {}},
    {2, &P::KeyAttri, 0x54ADD3, TFontStyles{fsItalic}},
    {2, &P::NonKeyAttri, 0xFF9393, {}},
    {2, &P::HexAttri, 0xCAF0C8, {}},
    {2, &P::FloatAttri, 0x47537C, {}},
    {2, &P::StringAttri, 0x68B3B9, TFontStyles{fsBold}},
    {2, &P::SymbolAttri, 0xEE99F0, {}},

    {3, &P::IdentifierAttri, 0x33CC00, {}},
    {3, &P::KeyAttri, 0xF0AABD, {}},
    {3, &P::NonKeyAttri, clMoneyGreen, {}},
    {3, &P::FloatAttri, 0x00CACA, {}},
    {3, &P::StringAttri, 0x50CA35, TFontStyles{fsItalic}},
    {3, &P::SymbolAttri, 0x3E39E6, {}},
};

} // namespace

void SetUpThemeHighlighter(TSynPythonSyn &highlighter, int theme)
{
    highlighter.BeginUpdate();
    for (const AttributeOverride &change : Overrides) {
        if (change.theme != theme)
            continue;
        // The row holds a pointer to a member, so the same table serves whichever highlighter
        // instance is passed.
        TSynHighlighterAttributes &attribute = *(highlighter.*change.attribute);
        if (change.foreground)
            attribute.SetForeground(*change.foreground);
        if (change.style)
            attribute.SetStyle(*change.style);
    }
    highlighter.EndUpdate();
    highlighter.SetDefaultFilter("Fichiers Python (*.py)|*.py");
    highlighter.SetEnabled(false);
}
