#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Loads of a word's bytes that read no byte at or after its end, where a
// caller's text may end.

template <typename Word>
Word LoadBytes(const char *text)
{
    Word word;
    std::memcpy(&word, text, sizeof word);
    return word;
}

// A text's first 8 bytes, little-endian: the first byte lowest, the bytes after
// the text zero. Takes a few loads whatever the length, which is at least 1.
inline std::uint64_t PrefixBytesOf(const char *text, std::size_t length)
{
    if (length >= 8)
        return LoadBytes<std::uint64_t>(text);
    if (length >= 4) // two overlapping halves
        return LoadBytes<std::uint32_t>(text)
               | std::uint64_t(LoadBytes<std::uint32_t>(text + length - 4)) << 8 * (length - 4);
    // the first, middle and last byte cover 1 to 3 bytes
    return std::uint64_t(static_cast<unsigned char>(text[0]))
           | std::uint64_t(static_cast<unsigned char>(text[length / 2])) << 8 * (length / 2)
           | std::uint64_t(static_cast<unsigned char>(text[length - 1])) << 8 * (length - 1);
}

// The last 8 bytes of a text of 8 bytes or more.
inline std::uint64_t SuffixBytesOf(const char *text, std::size_t length)
{
    return LoadBytes<std::uint64_t>(text + length - 8);
}
