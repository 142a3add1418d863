#pragma once

#include <Qsci/qsciscintillabase.h>

#include <array>

// Bookmarks 0 to 9: gutter markers showing their digit, which move with their
// line as the text is edited. Each remembers the column it was set at.
class Bookmarks {
public:
    static constexpr int Count = 10;

    explicit Bookmarks(QsciScintillaBase &editor);

    void Configure(const QColor &background);
    int Mask() const { return (1 << Count) - 1; }

    // Sets the bookmark at the caret; on the line that already holds it, removes it.
    void Toggle(int number);
    // Moves the caret to the bookmark, if it is set.
    void GoTo(int number);

    // The bookmark's line, or -1.
    int LineOf(int number) const;

private:
    QsciScintillaBase &editor;
    std::array<int, Count> columns{};
};
