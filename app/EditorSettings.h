#pragma once

class TSynEdit;
class TSynMemo;

// What the form description gives each of the three source editors: initial
// lines, font, read-only state, options, caret, right margin, scroll bars,
// tab handling and gutter.
void ApplyMainEditorSettings(TSynEdit &editor);   // SynEdit1
void ApplyDebugEditorSettings(TSynEdit &editor);  // SynEdit2
void ApplyOutputEditorSettings(TSynMemo &editor); // SynMemo1
