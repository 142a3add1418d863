/*
 * Walks the bytes of a line and adds up columns, jumping to the next stop at a tab and stepping
 * over each UTF-8 sequence as one column. An ill-formed or cut-off sequence advances by a single
 * byte, so the walk always moves on and each stray byte takes a column.
 */
#include "DisplayColumn.h"

namespace {

bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) { return c >= low && c <= high; }

// The bytes of the well-formed sequence at the start, or 1.
qsizetype characterLength(QByteArrayView bytes)
{
    // Past the end this gives 0, which is no continuation byte, so a truncated sequence fails the
    // checks below.
    const auto at = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    const unsigned char lead = at(0);
    // Leads 0xC0 and 0xC1 could only begin overlong forms and count as single bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at(1)) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms and no surrogates.
        const bool second = lead == 0xE0 ? continuation(at(1), 0xA0) : lead == 0xED ? continuation(at(1), 0x80, 0x9F)
                                                                                   : continuation(at(1));
        return second && continuation(at(2)) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The narrower ranges exclude overlong forms after 0xF0 and code points above U+10FFFF
        // after 0xF4.
        const bool second = lead == 0xF0 ? continuation(at(1), 0x90) : lead == 0xF4 ? continuation(at(1), 0x80, 0x8F)
                                                                                   : continuation(at(1));
        return second && continuation(at(2)) && continuation(at(3)) ? 4 : 1;
    }
    return 1;
}

} // namespace

int DisplayColumn(QByteArrayView bytes, int tabWidth)
{
    int column = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (bytes[i] == '\t') {
            // With a tab width of 4, a tab at column 5 leads to 8 and one at column 8 to 12. The
            // width must not be 0.
            column = (column / tabWidth + 1) * tabWidth;
            ++i;
        } else {
            ++column;
            i += characterLength(bytes.sliced(i));
        }
    }
    return column;
}
