#pragma once

#include <Qsci/qsciscintillabase.h>

// Line numbers as right-aligned margin texts in any format ("000", "001", ...).
// Only the lines on screen get a text, so a long file costs no more than a short one.
class GutterNumbers {
public:
    GutterNumbers(QsciScintillaBase &editor, int margin, int style);

    void Configure(int digits, bool leadingZeros, int firstNumber);

    // The texts below some line no longer match its number (lines came or went).
    void Invalidate() { stale = true; }

    // Numbers the lines on screen unless they already are.
    void Refresh();

private:
    QByteArray format(int line) const;

    QsciScintillaBase &editor;
    int margin;
    int style;
    int digits = 1;
    bool leadingZeros = false;
    int firstNumber = 1;
    bool stale = true;
    int numberedFirst = 0;
    int numberedLast = -1;
};
