#pragma once

#include <cstdint>
#include <initializer_list>

// A set of the values of a small enumeration (at most 32 values), as the class
// library's set types: font styles, highlighter capabilities.
template <typename Enum>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<Enum> values)
    {
        for (Enum value : values)
            bits |= Bit(value);
    }

    constexpr bool Contains(Enum value) const { return (bits & Bit(value)) != 0; }
    constexpr bool Empty() const { return bits == 0; }

    friend constexpr bool operator==(EnumSet, EnumSet) = default;

private:
    static constexpr std::uint32_t Bit(Enum value) { return std::uint32_t(1) << static_cast<unsigned>(value); }

    std::uint32_t bits = 0;
};
