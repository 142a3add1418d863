#pragma once

#include "StrikeOutMarks.h"
#include "SynEditHighlighter.h"

#include <Qsci/qscilexercustom.h>

#include <string>
#include <vector>

class QsciScintilla;

// Lets one editor drive a highlighter that other editors may share: the editor
// keeps its own line states (Scintilla's, 0 for a line never scanned), the
// instance only scans. Scintilla asks for the styles of what it is about to show
// and restarts from the edited line after each change, so lines are scanned
// lazily, the visible ones first, and a changed line state reaches the lines
// below as they come into view.
//
// Styles: 0 is plain text (line ends, bytes after a NUL, tokens without an
// attribute); the highlighter's attribute i has a style of its own.
class HighlighterBridge : public QsciLexerCustom {
    Q_OBJECT

public:
    HighlighterBridge(QsciScintilla &view, int strikeOutIndicator);
    ~HighlighterBridge() override;

    TSynCustomHighlighter *Highlighter() const { return highlighter; }
    // Every line is scanned and painted again, also when the instance is the
    // one already attached; nullptr leaves the text plain.
    void Attach(TSynCustomHighlighter *highlighter);

    // Sets the attributes' styles over the editor's default style (its font,
    // font colour and paper); needed again after the editor resets its styles.
    void ApplyStyles();

    const char *language() const override { return languageTitle.c_str(); }
    QString description(int style) const override;
    void styleText(int start, int end) override;

private:
    void detach();
    void textChanging(long position);
    void restyleAll();
    // Styles one line and stores its end state; true when that state changed.
    // A long line's pieces are styled together: line moves on to its last piece.
    bool styleLine(int &line);
    // Takes the pieces' breaks out of the copied line; its length without them.
    long removeBreaks(long length);
    // Where an offset in the line without its breaks is in the pieces.
    long shownOffset(long offset) const;
    void insertBreakStyles();
    int styleOf(const TSynHighlighterAttributes *attribute) const;
    long foregroundOf(const TSynHighlighterAttributes &attribute) const;

    QsciScintilla &view;
    TSynCustomHighlighter *highlighter = nullptr;
    std::string languageTitle;
    // The attributes by their index, as the styles were last set from them.
    std::vector<const TSynHighlighterAttributes *> attributes;
    long fontColour = 0;
    StrikeOutMarks strikeOut;

    // A copy of a line that is not scanned in place (a long line's pieces
    // joined, or a line too near the text's end), followed by the NUL sentinel
    // and padding; the line's tokens and its styles. Reused from line to line.
    std::vector<char> lineText;
    TSynLineTokens lineTokens;
    std::vector<char> lineStyles;
    // The offsets in the line where its pieces' breaks were taken out.
    std::vector<long> breakOffsets;
};
