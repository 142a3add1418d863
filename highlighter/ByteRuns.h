#pragma once

#include <emmintrin.h>

// Runs of bytes scanned 16 at a time (SSE2, which every x86-64 has). Each
// returns the first byte from p on that ends its run. The text must be readable
// for 16 bytes from every byte up to that one: a line padded past its NUL, which
// ends every run.
namespace ByteRuns {

// Bytes from low to high, compared unsigned.
inline __m128i InRange(__m128i bytes, char low, char high)
{
    const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(static_cast<char>(high - low))), offset);
}

inline __m128i Equal(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

inline __m128i LineEnds(__m128i bytes)
{
    return _mm_or_si128(Equal(bytes, '\0'), _mm_or_si128(Equal(bytes, '\n'), Equal(bytes, '\r')));
}

template <class Ends>
const char *SkipUntil(const char *p, Ends ends)
{
    for (;; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(ends(bytes))))
            return p + __builtin_ctz(found);
    }
}

// Control bytes and the blank, apart from NUL, LF and CR.
inline const char *SkipBlanks(const char *p)
{
    return SkipUntil(p, [](__m128i bytes) {
        return _mm_or_si128(_mm_andnot_si128(InRange(bytes, 1, 32), _mm_set1_epi8(-1)),
                            _mm_or_si128(Equal(bytes, '\n'), Equal(bytes, '\r')));
    });
}

// Up to NUL, LF or CR.
inline const char *SkipToLineEnd(const char *p)
{
    return SkipUntil(p, LineEnds);
}

// ASCII letters, digits and "_".
inline const char *SkipWord(const char *p)
{
    return SkipUntil(p, [](__m128i bytes) {
        const __m128i letter = InRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'z');
        const __m128i word = _mm_or_si128(letter, _mm_or_si128(InRange(bytes, '0', '9'), Equal(bytes, '_')));
        return _mm_andnot_si128(word, _mm_set1_epi8(-1));
    });
}

// Up to a line end, a backslash or the quote.
inline const char *SkipStringBytes(const char *p, char quote)
{
    return SkipUntil(p, [quote](__m128i bytes) {
        return _mm_or_si128(LineEnds(bytes), _mm_or_si128(Equal(bytes, '\\'), Equal(bytes, quote)));
    });
}

} // namespace ByteRuns
