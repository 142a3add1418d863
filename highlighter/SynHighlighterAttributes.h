#pragma once

#include "Graphics.h"

#include <functional>
#include <string>

// How one class of tokens is shown: colours and font style. The colours, the style
// and the style mask each keep a saved default, so that a form description needs
// to store only what it changed.
class TSynHighlighterAttributes {
public:
    TSynHighlighterAttributes(std::string caption, std::string storedName);
    TSynHighlighterAttributes(const TSynHighlighterAttributes &) = delete;
    TSynHighlighterAttributes &operator=(const TSynHighlighterAttributes &) = delete;

    const std::string &Caption() const { return caption; }
    const std::string &StoredName() const { return storedName; }

    TColor Foreground() const { return foreground; }
    TColor Background() const { return background; }
    TColor FrameColor() const { return frameColor; }
    TFontStyles Style() const { return style; }
    TFontStyles StyleMask() const { return styleMask; }

    // Each setter calls the change handler when the value really changes.
    void SetForeground(TColor value);
    void SetBackground(TColor value);
    void SetFrameColor(TColor value);
    void SetStyle(TFontStyles value);
    void SetStyleMask(TFontStyles value);

    // The current values become the defaults.
    void SaveDefaults();
    TColor DefaultForeground() const { return defaultForeground; }
    TColor DefaultBackground() const { return defaultBackground; }
    TColor DefaultFrameColor() const { return defaultFrameColor; }
    TFontStyles DefaultStyle() const { return defaultStyle; }
    TFontStyles DefaultStyleMask() const { return defaultStyleMask; }

    void SetOnChange(std::function<void()> handler) { onChange = std::move(handler); }

private:
    template <typename T>
    void Change(T &field, T value);

    std::string caption;
    std::string storedName;
    TColor foreground = clNone;
    TColor background = clNone;
    TColor frameColor = clNone;
    TFontStyles style;
    TFontStyles styleMask;
    TColor defaultForeground = clNone;
    TColor defaultBackground = clNone;
    TColor defaultFrameColor = clNone;
    TFontStyles defaultStyle;
    TFontStyles defaultStyleMask;
    std::function<void()> onChange;
};
