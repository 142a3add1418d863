#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QColor>

// The gutter's change marks: a line edited since the text was loaded is marked
// modified, and becomes marked saved when the text is saved.
class ChangeMarks {
public:
    ChangeMarks(QsciScintillaBase &editor, int modifiedMarker, int savedMarker);

    void Configure(const QColor &modified, const QColor &saved);
    int Mask() const { return (1 << modifiedMarker) | (1 << savedMarker); }

    void LinesEdited(int first, int last);
    void MarkSaved();

    enum class State { Unchanged, Modified, Saved };
    State StateOf(int line) const;

private:
    QsciScintillaBase &editor;
    int modifiedMarker;
    int savedMarker;
};
