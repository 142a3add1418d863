#pragma once

#include "Graphics.h"

#include <initializer_list>

class TSynCustomHighlighter;
class TSynEdit;

// A colour theme: the editors' background and the highlighter instance that
// colours their text.
struct EditorTheme {
    TColor background;
    TSynCustomHighlighter *highlighter;
};

// The background of theme 1, 2 or 3.
TColor ThemeBackground(int theme);

// For each editor in turn: the background first, then the highlighter, which
// scans and paints every line again.
void ApplyTheme(const EditorTheme &theme, std::initializer_list<TSynEdit *> editors);
