#pragma once

#include "WordBytes.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The run-time library's sorted string list: every entry keeps a value, entries
// stay sorted by a comparison that ignores (ASCII) letter case, a text that is
// already present in any letter case is rejected, and lookups are binary searches.
template <typename Value>
class SortedStringList {
public:
    struct Entry {
        std::string Text;
        Value Object;
        std::string Folded; // Text in small letters: the sort key
    };

    // Files the text at its sorted place; throws std::invalid_argument for an
    // empty text and for one the list already holds, letter case ignored.
    Entry &Add(std::string_view text, Value object)
    {
        if (text.empty())
            throw std::invalid_argument("An empty entry in a sorted list");
        const auto place = std::lower_bound(entries.begin(), entries.end(), text,
                                            [](const Entry &entry, std::string_view key) {
                                                return Compare(entry.Folded, key.data(), key.size()) < 0;
                                            });
        if (place != entries.end() && Compare(place->Folded, text.data(), text.size()) == 0)
            throw std::invalid_argument("Duplicate entry \"" + std::string(text) + "\" in a sorted list");
        const std::size_t index = place - entries.begin();
        entries.insert(place, Entry{std::string(text), std::move(object), FoldedCopy(text)});
        Reindex();
        return entries[index];
    }

    // The entry whose text equals the given bytes, letter case ignored; nullptr if none.
    const Entry *Find(const char *text, std::size_t length) const
    {
        return MayHold(text, length) ? Search<false>(text, length) : nullptr;
    }

    // The entry that Find gives, but only when its text equals the bytes in letter
    // case too.
    const Entry *FindExact(const char *text, std::size_t length) const
    {
        return MayHold(text, length) ? Search<true>(text, length) : nullptr;
    }

    // False when no entry equals the text, letter case ignored: most such texts
    // are told by their first and last byte and their length, without a search.
    bool MayHold(const char *text, std::size_t length) const
    {
        return length != 0 && shapes[ShapeOf(text, length)];
    }

    std::size_t Count() const { return entries.size(); }
    const Entry &operator[](std::size_t index) const { return entries[index]; }

private:
    // A binary search over the folded prefixes of the entries with the same first
    // byte, in steps that add instead of branching; entries with the prefix of the
    // text are then told apart by their lengths and, past the prefix, in full.
    template <bool exact>
    const Entry *Search(const char *text, std::size_t length) const
    {
        const std::uint64_t bytes = PrefixBytesOf(text, length);
        const std::uint64_t key = KeyOf(bytes);
        const Range &range = firstByteRanges[Fold(static_cast<unsigned char>(text[0]))];
        std::size_t i = range.end - range.begin <= Window
                            ? WindowLowerBound(range.begin, key)
                            : std::lower_bound(prefixes.begin() + range.begin, prefixes.begin() + range.end, key)
                                  - prefixes.begin();
        if (length > PrefixBytes)
            return SearchOnLong<exact>(i, range.end, key, text, length);
        for (; i < range.end && prefixes[i] == key; ++i) {
            if (shortTexts[i].length == length) // the prefix is all of it
                return !exact || shortTexts[i].bytes == bytes ? &entries[i] : nullptr;
        }
        return nullptr;
    }

    // Out of line, so that the search for short texts, most of them, saves no
    // registers for this loop.
    template <bool exact>
    [[gnu::noinline]] const Entry *SearchOnLong(std::size_t i, std::size_t end, std::uint64_t key, const char *text,
                                                std::size_t length) const
    {
        for (; i < end && prefixes[i] == key; ++i) {
            const Entry &entry = entries[i];
            if (shortTexts[i].length == length && Compare(entry.Folded, text, length) == 0)
                return !exact || std::equal(text, text + length, entry.Text.data()) ? &entry : nullptr;
        }
        return nullptr;
    }

    static constexpr std::size_t PrefixBytes = 8;

    // The search key: the prefix bytes folded and big-endian, so that keys order as
    // the texts' beginnings do.
    static std::uint64_t KeyOf(std::uint64_t prefixBytes) { return __builtin_bswap64(FoldBytes(prefixBytes)); }

    // Fold, applied to the eight bytes of a word at once.
    static std::uint64_t FoldBytes(std::uint64_t bytes)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101;
        const std::uint64_t low = bytes & 0x7F * Ones; // so that no sum below carries into the next byte
        const std::uint64_t fromA = low + (0x80 - 'A') * Ones;
        const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * Ones;
        const std::uint64_t upper = fromA & ~pastZ & ~bytes & 0x80 * Ones;
        return bytes | upper >> 2;
    }

    // A range of up to Window entries is searched in four fixed steps; the
    // prefixes are padded so that the window never leaves them.
    static constexpr std::size_t Window = 16;

    // The first index from begin on whose prefix is not below key, when that lies
    // within the window.
    std::size_t WindowLowerBound(std::size_t begin, std::uint64_t key) const
    {
        const std::uint64_t *base = prefixes.data() + begin;
        base += 8 * (base[7] < key);
        base += 4 * (base[3] < key);
        base += 2 * (base[1] < key);
        base += base[0] < key;
        return base - prefixes.data();
    }

    // Texts that share first byte, last byte and length (the bytes modulo 32, which
    // is blind to letter case, the length modulo 16) share a shape.
    static std::size_t ShapeOf(const char *text, std::size_t length)
    {
        return (text[0] & 31) << 9 | (text[length - 1] & 31) << 4 | (length & 15);
    }

    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    // Rebuilds what the search reads. Sorted by folded text, the entries with one
    // first byte stand together.
    void Reindex()
    {
        prefixes.clear();
        shortTexts.clear();
        firstByteRanges.fill({});
        shapes.reset();
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            const std::string &text = entries[i].Folded;
            const std::uint64_t bytes = PrefixBytesOf(entries[i].Text.data(), text.size());
            prefixes.push_back(KeyOf(bytes));
            shortTexts.push_back({bytes, text.size()});
            Range &range = firstByteRanges[static_cast<unsigned char>(text[0])];
            if (range.begin == range.end)
                range.begin = i;
            range.end = i + 1;
            shapes.set(ShapeOf(text.data(), text.size()));
        }
        prefixes.resize(entries.size() + Window, ~std::uint64_t(0));
    }

    static constexpr std::array<unsigned char, 256> FoldTable = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned c = 0; c < 256; ++c)
            table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        return table;
    }();
    static unsigned char Fold(unsigned char c) { return FoldTable[c]; }

    static std::string FoldedCopy(std::string_view text)
    {
        std::string folded(text);
        for (char &c : folded)
            c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
        return folded;
    }

    // Sign of folded <=> text, the text folded on the fly.
    static int Compare(const std::string &folded, const char *text, std::size_t length)
    {
        const std::size_t common = std::min(folded.size(), length);
        for (std::size_t i = 0; i < common; ++i) {
            const unsigned char a = static_cast<unsigned char>(folded[i]);
            const unsigned char b = Fold(static_cast<unsigned char>(text[i]));
            if (a != b)
                return a < b ? -1 : 1;
        }
        return folded.size() < length ? -1 : folded.size() > length ? 1 : 0;
    }

    std::vector<Entry> entries;
    // The entries' keys, kept apart so that the search stays in few cache lines.
    std::vector<std::uint64_t> prefixes;
    // The entries' lengths and prefix bytes as they stand, for telling equal keys apart.
    struct ShortText {
        std::uint64_t bytes;
        std::size_t length;
    };
    std::vector<ShortText> shortTexts;
    std::array<Range, 256> firstByteRanges{};
    std::bitset<1 << 14> shapes; // those of the entries
};
