#pragma once

#include <emmintrin.h>

// Runs of bytes scanned 16 at a time (SSE2, which every x86-64 has). Each
// returns the first byte from p on that ends its run. The text must be readable
// for 16 bytes from every byte up to that one: a line padded past its NUL, which
// ends every run.
namespace ByteRuns {

// Bytes from low to high, compared unsigned: shifted so that low becomes the
// least signed byte, one signed comparison takes the range.
inline __m128i InRange(__m128i bytes, char low, char high)
{
    const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + (high - low) + 1)));
}

inline __m128i Equal(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

inline __m128i LineEnds(__m128i bytes)
{
    return _mm_or_si128(Equal(bytes, '\0'), _mm_or_si128(Equal(bytes, '\n'), Equal(bytes, '\r')));
}

// The first byte from p on whose mask bit, as ends gives the mask of 16 bytes,
// is set; or, for a run, clear.
template <bool EndsClear = false, class Ends>
const char *SkipUntil(const char *p, Ends ends)
{
    for (;; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ends(bytes)));
        if (const unsigned found = EndsClear ? mask ^ 0xFFFF : mask)
            return p + __builtin_ctz(found);
    }
}

// Control bytes and the blank, apart from NUL, LF and CR.
inline const char *SkipBlanks(const char *p)
{
    return SkipUntil<true>(p, [](__m128i bytes) {
        return _mm_andnot_si128(_mm_or_si128(Equal(bytes, '\n'), Equal(bytes, '\r')), InRange(bytes, 1, 32));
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
    return SkipUntil<true>(p, [](__m128i bytes) {
        const __m128i letter = InRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'z');
        return _mm_or_si128(letter, _mm_or_si128(InRange(bytes, '0', '9'), Equal(bytes, '_')));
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
