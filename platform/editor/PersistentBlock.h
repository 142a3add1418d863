#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QColor>
#include <optional>
#include <utility>

// A selection that stays where it was when the caret moves away from it. Scintilla
// ties the selection to the caret, so the kept block is an indicator that looks
// like a selection and moves with the text as it is edited.
class PersistentBlock {
public:
    PersistentBlock(QsciScintillaBase &editor, int indicator);

    void Configure(const QColor &selectionColor);

    // Keeps the current selection, if any, before the caret moves away from it.
    void Keep();
    void Drop();

    // The kept block [start, end), unless there is none or edits removed it.
    std::optional<std::pair<long, long>> Range() const;

private:
    QsciScintillaBase &editor;
    int indicator;
    bool active = false;
};
