#pragma once

#include <algorithm>
#include <cstddef>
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

    // Files the text at its sorted place; throws std::invalid_argument when the
    // list already holds it, letter case ignored.
    Entry &Add(std::string_view text, Value object)
    {
        const auto place = std::lower_bound(entries.begin(), entries.end(), text,
                                            [](const Entry &entry, std::string_view key) {
                                                return Compare(entry.Folded, key.data(), key.size()) < 0;
                                            });
        if (place != entries.end() && Compare(place->Folded, text.data(), text.size()) == 0)
            throw std::invalid_argument("Duplicate entry \"" + std::string(text) + "\" in a sorted list");
        longest = std::max(longest, text.size());
        return *entries.insert(place, Entry{std::string(text), std::move(object), FoldedCopy(text)});
    }

    // The entry whose text equals the given bytes, letter case ignored; nullptr if none.
    const Entry *Find(const char *text, std::size_t length) const
    {
        if (length > longest) // no entry is that long
            return nullptr;
        std::size_t low = 0;
        std::size_t high = entries.size();
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const int order = Compare(entries[middle].Folded, text, length);
            if (order == 0)
                return &entries[middle];
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return nullptr;
    }

    std::size_t Count() const { return entries.size(); }
    const Entry &operator[](std::size_t index) const { return entries[index]; }

private:
    static unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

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
    std::size_t longest = 0;
};
