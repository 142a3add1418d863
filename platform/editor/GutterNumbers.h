#pragma once

#include "LinePieces.h"

#include <Qsci/qsciscintillabase.h>

#include <QWidget>

// Line numbers in any format ("000", "001", ...), painted over an empty margin
// for the lines on screen. Scintilla's margin texts would keep a table entry
// for every line of the file once any line had one.
class GutterNumbers : public QWidget {
public:
    // The pieces of a long line after its first show no number.
    GutterNumbers(QsciScintillaBase &editor, const LinePieces &pieces, int margin);

    void Configure(int digits, bool leadingZeros, int firstNumber);
    void SetNumberFont(const QFont &font);

    // Lines came or went: the numbers below the edit moved.
    void Invalidate() { stale = true; }

    // Follows the margin's place and the lines on screen.
    void Refresh();

    // What the gutter shows for a (logical) line: empty unless the line is on screen.
    QByteArray TextOf(int line) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray format(int line) const;
    QRect marginRect() const;

    QsciScintillaBase &editor;
    const LinePieces &pieces;
    int margin;
    int digits = 1;
    bool leadingZeros = false;
    int firstNumber = 1;
    bool stale = true;
    int shownFirst = -1;
};
