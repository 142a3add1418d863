#pragma once

#include "WordBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

// An exact perfect hash over a fixed set of words: a text is found with one
// hash, one probe and one comparison of its bytes, letter case counting. The
// hash takes the first 8 bytes (those that there are) and the length,
// multiplied by a factor chosen when the set is built so that no two words
// share a slot; most texts that are no word land in an empty slot and are
// rejected at once.
template <typename Value>
class WordHash {
public:
    struct Word {
        std::string_view Text;
        Value Object;
    };

    // Throws std::invalid_argument when no factor separates the words (equal
    // words, an empty one, or too many).
    explicit WordHash(const std::vector<Word> &words)
    {
        for (const Word &word : words) {
            const std::size_t length = word.Text.size();
            if (length == 0)
                throw std::invalid_argument("An empty word in a word hash");
            entries.push_back({PrefixBytesOf(word.Text.data(), length),
                               length > 8 ? SuffixBytesOf(word.Text.data(), length) : 0, length, word.Object});
        }
        for (std::uint64_t trial = 1; trial <= MaxTrials; ++trial) {
            factor = 0x9E3779B97F4A7C15 * trial | 1;
            if (FillSlots(words)) {
                // The empty slots lead to an entry that no text matches.
                std::replace(wordSlots.begin(), wordSlots.end(), Empty, std::uint8_t(entries.size()));
                entries.push_back({0, 0, 0, Value{}});
                return;
            }
        }
        throw std::invalid_argument("No perfect hash for the words");
    }

    // The value of the word equal to the text byte for byte; nullptr if none.
    const Value *Find(const char *text, std::size_t length) const
    {
        const std::uint64_t head = PrefixBytesOf(text, length);
        // One test for the commonest outcomes: an empty slot, whose entry has
        // length 0, or a word of another length or other first bytes.
        const Entry &entry = entries[wordSlots[SlotOf(head, length)]];
        if (((entry.length ^ length) | (entry.head ^ head)) != 0
            || (length > 8 && entry.tail != SuffixBytesOf(text, length)))
            return nullptr;
        return &entry.object;
    }

    // The value of the word equal to the text, else absent, for a text readable
    // for 8 bytes from its start, whatever its length: its first bytes are one
    // load and a mask, and the value is chosen without a branch, since whether a
    // text is a word follows no pattern that a branch predictor learns.
    Value FindInPadded(const char *text, std::size_t length, Value absent) const
    {
        static_assert(std::is_integral_v<Value> || std::is_enum_v<Value>);
        using Bits = std::uint64_t;
        const Bits head = LoadBytes<Bits>(text) & PrefixMasks[std::min<std::size_t>(length, 8)];
        const Entry &entry = entries[wordSlots[SlotOf(head, length)]];
        // The last 8 bytes of a long word; of a short one the first, not compared.
        const Bits longWord = -Bits(length > 8);
        const Bits tail = LoadBytes<Bits>(text + ((length - 8) & longWord));
        const Bits differs = (entry.length ^ length) | (entry.head ^ head) | ((entry.tail ^ tail) & longWord);
        const Bits found = -Bits(differs == 0);
        return Value((Bits(entry.object) & found) | (Bits(absent) & ~found));
    }

private:
    static constexpr int SlotBits = 10;
    static constexpr std::uint64_t MaxTrials = 10000;
    static constexpr std::uint8_t Empty = 0xFF;

    // The bytes of a prefix of 0 to 8 bytes, as a mask.
    static constexpr auto PrefixMasks = [] {
        std::array<std::uint64_t, 9> masks{};
        for (int bytes = 1; bytes <= 8; ++bytes)
            masks[bytes] = ~std::uint64_t(0) >> (64 - 8 * bytes);
        return masks;
    }();

    std::size_t SlotOf(std::uint64_t head, std::size_t length) const
    {
        return (head ^ length) * factor >> (64 - SlotBits);
    }

    // True when every word takes a slot of its own.
    bool FillSlots(const std::vector<Word> &words)
    {
        wordSlots.fill(Empty);
        if (words.size() >= Empty) // the entry for the empty slots takes the last index
            return false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::uint8_t &slot = wordSlots[SlotOf(entries[i].head, entries[i].length)];
            if (slot != Empty)
                return false;
            slot = static_cast<std::uint8_t>(i);
        }
        return true;
    }

    struct Entry {
        std::uint64_t head;   // the first 8 bytes, as PrefixBytesOf gives them
        std::uint64_t tail;   // the last 8 bytes of a word longer than 8
        std::size_t length;
        Value object;
    };
    std::vector<Entry> entries;
    std::uint64_t factor = 1;
    std::array<std::uint8_t, std::size_t(1) << SlotBits> wordSlots{};
};
