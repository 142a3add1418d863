#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>

// Marks every occurrence of one word, switched on for the word at the caret and
// off again. Only the lines on screen are searched, whenever they change.
class MarkAll {
public:
    MarkAll(QsciScintillaBase &editor, int indicator);

    void Configure(const QColor &color);
    void Toggle();
    void Refresh();

    const QByteArray &Word() const { return word; }

private:
    bool isWholeWord(long start, long end) const;

    QsciScintillaBase &editor;
    int indicator;
    QByteArray word;
    bool marked = false;
};
