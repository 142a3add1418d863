#pragma once

#include <Qsci/qsciscintillabase.h>

#include <vector>

// Strike-out lines over tokens. Scintilla's styles know no strike-out, so an
// indicator draws it, each run in its token's own colour.
class StrikeOutMarks {
public:
    StrikeOutMarks(QsciScintillaBase &editor, int indicator);

    // Collects one struck-out run while a range is being styled.
    void Add(long position, long length, long colour) { runs.push_back({position, length, colour}); }
    // Replaces the marks within [from, to) by the runs collected since.
    void Commit(long from, long to);
    void Clear();

private:
    struct Run {
        long position;
        long length;
        long colour;
    };

    QsciScintillaBase &editor;
    const int indicator;
    std::vector<Run> runs;
    // Whether a mark may exist: until then styling costs no indicator work.
    bool marked = false;
};
