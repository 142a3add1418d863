#pragma once

#include "Exception.h"

#include <array>

// A table of Size values numbered 1 to Size, all zero at first. An index outside
// that range raises an Exception instead of touching memory beyond the table.
template <class T, int Size>
class OneBasedArray {
public:
    static constexpr int Count = Size;

    T &operator[](int index) { return values[slot(index)]; }
    const T &operator[](int index) const { return values[slot(index)]; }

private:
    static int slot(int index)
    {
        if (index < 1 || index > Size)
            throw Exception(QStringLiteral("Range check error: index %1 outside 1 to %2").arg(index).arg(Size));
        return index - 1;
    }

    std::array<T, Size> values{};
};
