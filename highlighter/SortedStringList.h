#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
        longest = std::max(longest, text.size());
        const std::size_t index = place - entries.begin();
        prefixes.insert(prefixes.begin() + index, PrefixOf(text.data(), text.size()));
        entries.insert(place, Entry{std::string(text), std::move(object), FoldedCopy(text)});
        IndexFirstBytes();
        return entries[index];
    }

    // The entry whose text equals the given bytes, letter case ignored; nullptr if none.
    const Entry *Find(const char *text, std::size_t length) const
    {
        if (length > longest || length == 0) // no entry is that long; none is empty
            return nullptr;
        // Only the entries with the same first letter, and only when one of them
        // has the length; then a binary search without jumps over their folded
        // prefixes, so that no text costs a mispredicted branch; equal prefixes are
        // then told apart in full.
        const Range &range = firstByteRanges[Fold(static_cast<unsigned char>(text[0]))];
        if ((range.lengths & LengthBit(length)) == 0)
            return nullptr;
        const std::uint64_t key = PrefixOf(text, length);
        const std::uint64_t *base = prefixes.data() + range.begin;
        for (std::size_t count = range.end - range.begin; count > 1; count -= count / 2)
            base += base[count / 2] < key ? count / 2 : 0;
        base += *base < key;
        for (std::size_t i = base - prefixes.data(); i < range.end && prefixes[i] == key; ++i) {
            const std::size_t size = entries[i].Folded.size();
            const bool equal = size <= PrefixBytes && length <= PrefixBytes ? size == length
                                                                              : Compare(entries[i].Folded, text, length) == 0;
            if (equal)
                return &entries[i];
        }
        return nullptr;
    }

    std::size_t Count() const { return entries.size(); }
    const Entry &operator[](std::size_t index) const { return entries[index]; }

private:
    // The first 8 bytes of a text, folded, big-endian and padded with zeros: they
    // order as the texts' beginnings do.
    static constexpr std::size_t PrefixBytes = 8;

    static std::uint64_t PrefixOf(const char *text, std::size_t length)
    {
        std::uint64_t prefix = 0;
        const std::size_t bytes = std::min(length, PrefixBytes);
        for (std::size_t i = 0; i < bytes; ++i)
            prefix = prefix << 8 | Fold(static_cast<unsigned char>(text[i]));
        return prefix << 8 * (PrefixBytes - bytes);
    }

    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint64_t lengths = 0; // LengthBit of every entry in the range
    };

    // Lengths from 63 on share the last bit.
    static std::uint64_t LengthBit(std::size_t length) { return std::uint64_t(1) << std::min<std::size_t>(length, 63); }

    // Sorted by folded text, the entries with one first byte stand together.
    void IndexFirstBytes()
    {
        firstByteRanges.fill({});
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            Range &range = firstByteRanges[static_cast<unsigned char>(entries[i].Folded[0])];
            if (range.begin == range.end)
                range.begin = i;
            range.end = i + 1;
            range.lengths |= LengthBit(entries[i].Folded.size());
        }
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
    std::vector<std::uint64_t> prefixes; // the entries' own, kept apart so the search stays in cache
    std::array<Range, 256> firstByteRanges{};
    std::size_t longest = 0;
};
