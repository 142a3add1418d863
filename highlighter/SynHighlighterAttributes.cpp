/*
 * Holds the setters of a token class's look, which all go through Change, and the saving of the
 * current look as the default.
 */
#include "SynHighlighterAttributes.h"

TSynHighlighterAttributes::TSynHighlighterAttributes(std::string caption, std::string storedName)
    : caption(std::move(caption)), storedName(std::move(storedName))
{
}

template <typename T>
void TSynHighlighterAttributes::Change(T &field, T value)
{
    // An equal value ends here without a call. Otherwise the field is stored first, so that the
    // handler already reads the new value.
    if (field == value)
        return;
    field = value;
    if (onChange)
        onChange();
}

void TSynHighlighterAttributes::SetForeground(TColor value) { Change(foreground, value); }
void TSynHighlighterAttributes::SetBackground(TColor value) { Change(background, value); }
void TSynHighlighterAttributes::SetFrameColor(TColor value) { Change(frameColor, value); }
void TSynHighlighterAttributes::SetStyle(TFontStyles value) { Change(style, value); }
void TSynHighlighterAttributes::SetStyleMask(TFontStyles value) { Change(styleMask, value); }

// Copies the values only; the change handler is not called.
void TSynHighlighterAttributes::SaveDefaults()
{
    defaultForeground = foreground;
    defaultBackground = background;
    defaultFrameColor = frameColor;
    defaultStyle = style;
    defaultStyleMask = styleMask;
}
