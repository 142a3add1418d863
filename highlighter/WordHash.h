#pragma once

#include "WordBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

// An exact perfect hash over a fixed set of words: a text is found with one
// hash, one probe and one comparison of its bytes, letter case counting. The
// hash takes the first, third and last byte and the length, multiplied by a
// factor chosen when the set is built so that no two words share a slot; most
// texts that are no word land in an empty slot and are rejected at once.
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
            if (FillSlots(words))
                return;
        }
        throw std::invalid_argument("No perfect hash for the words");
    }

    // The value of the word equal to the text byte for byte; nullptr if none.
    const Value *Find(const char *text, std::size_t length) const
    {
        const std::uint8_t slot = wordSlots[SlotOf(text, length)];
        if (slot == Empty)
            return nullptr;
        const Entry &entry = entries[slot];
        if (entry.length != length || entry.head != PrefixBytesOf(text, length)
            || (length > 8 && entry.tail != SuffixBytesOf(text, length)))
            return nullptr;
        return &entry.object;
    }

private:
    static constexpr int SlotBits = 10;
    static constexpr std::uint64_t MaxTrials = 10000;
    static constexpr std::uint8_t Empty = 0xFF;

    std::size_t SlotOf(const char *text, std::size_t length) const
    {
        const std::uint64_t key = static_cast<unsigned char>(text[0])
                                  | std::uint64_t(static_cast<unsigned char>(text[length > 2 ? 2 : length - 1])) << 8
                                  | std::uint64_t(static_cast<unsigned char>(text[length - 1])) << 16
                                  | std::uint64_t(length) << 24;
        return key * factor >> (64 - SlotBits);
    }

    // True when every word takes a slot of its own.
    bool FillSlots(const std::vector<Word> &words)
    {
        wordSlots.fill(Empty);
        if (words.size() >= Empty)
            return false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::uint8_t &slot = wordSlots[SlotOf(words[i].Text.data(), words[i].Text.size())];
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
