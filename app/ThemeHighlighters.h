#pragma once

class TSynPythonSyn;

// What the form stores for the highlighter instance of theme 1, 2 or 3: the
// colours and styles its attributes take over the highlighter's defaults (a
// style given replaces the default style as a whole), its file filter, and
// Enabled off, which changes nothing.
void SetUpThemeHighlighter(TSynPythonSyn &highlighter, int theme);
