#pragma once

#include "EnumSet.h"

#include <cstdint>

// Colours and font styles as the highlighter's attributes keep them.

// Laid out $00BBGGRR: blue in the high byte, red in the low one.
using TColor = std::uint32_t;

// No colour of its own: the editor's background or font colour applies. Its
// high byte is set, so it can never be mistaken for a real $00BBGGRR colour.
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;

constexpr std::uint8_t RedOf(TColor color) { return color & 0xFF; }
constexpr std::uint8_t GreenOf(TColor color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor color) { return (color >> 16) & 0xFF; }

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;
