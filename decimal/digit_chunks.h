// Reading and writing groups of decimal digits a word at a time: the conversions between
// digit text and limbs of 9 or 18 digits that the digit engine and the text operations share.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nubra::digits {

inline std::uint32_t ParseShort(const char* text, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
    return value;
}

// Eight digit characters loaded as one little-endian word (the first digit in the lowest
// byte) as their value: the bytes are combined in pairs, quads and then the whole word.
inline std::uint32_t ParseEightWord(std::uint64_t v) {
    v -= 0x3030303030303030ull;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
    return static_cast<std::uint32_t>(v);
}

inline std::uint32_t ParseEight(const char* text) {
    if constexpr (std::endian::native != std::endian::little) return ParseShort(text, 8);
    std::uint64_t v;
    std::memcpy(&v, text, 8);
    return ParseEightWord(v);
}

inline std::uint32_t ParseNine(const char* text) {
    return static_cast<std::uint32_t>(text[0] - '0') * 100'000'000u + ParseEight(text + 1);
}

#if defined(__SSE2__)
// Sixteen digit characters as their value: digits combined into pairs, the pairs into fours by
// one multiply-add, the fours into eights by another, and the two eights into the whole.
inline std::uint64_t ParseSixteen(__m128i text) {
    const __m128i d = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i tens = _mm_mullo_epi16(_mm_and_si128(d, _mm_set1_epi16(0x00FF)), _mm_set1_epi16(10));
    const __m128i pairs = _mm_add_epi16(tens, _mm_srli_epi16(d, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x0001'0064));  // first x 100 + second
    const __m128i packed = _mm_packs_epi32(fours, fours);
    const __m128i eights = _mm_madd_epi16(packed, _mm_set1_epi32(0x0001'2710));  // first x 10000 + second
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    return (both & 0xFFFF'FFFFu) * 100'000'000 + (both >> 32);
}
#endif

// Eight digits at once, leading zeros included: the value is split into two halves of four
// digits, each half into two pairs and each pair into two digits, all in lanes of one word
// (multiplying by 10486 / 2^20 and by 103 / 2^10 divides by 100 and by 10 in these ranges).
inline void WriteEight(std::uint32_t value, char* out) {
    if constexpr (std::endian::native != std::endian::little) {
        for (int i = 7; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
        return;
    }
    using u64 = std::uint64_t;
    const u64 halves = (value / 10'000) | (static_cast<u64>(value % 10'000) << 32);
    const u64 hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
    const u64 pairs = hundreds | ((halves - hundreds * 100) << 16);
    const u64 tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    const u64 digits = tens | ((pairs - tens * 10) << 8);
    const u64 text = digits + 0x3030303030303030ull;
    std::memcpy(out, &text, 8);
}

// Exactly nine digits, leading zeros included.
inline void WriteNine(std::uint32_t value, char* out) {
    out[0] = static_cast<char>('0' + value / 100'000'000);
    WriteEight(value % 100'000'000, out + 1);
}

#if defined(__SSE2__)
// Two values below 10^8 as eight digits each, leading zeros included: `first` in the low eight
// bytes, `second` in the high eight. Both are split in the lanes of one vector register:
// halves of four digits (x 0xD1B71759 / 2^45 is / 10000), pairs (x 5243 / 2^19 is / 100),
// digits (x 6554 / 2^16 is / 10).
inline __m128i EightAndEight(std::uint32_t first, std::uint32_t second) {
    const __m128i values = _mm_set_epi64x(second, first);
    const __m128i fours = _mm_srli_epi64(_mm_mul_epu32(values, _mm_set1_epi32(static_cast<int>(0xD1B71759u))), 45);
    const __m128i lastFours = _mm_sub_epi32(values, _mm_mul_epu32(fours, _mm_set1_epi32(10'000)));
    const __m128i quads = _mm_or_si128(fours, _mm_slli_epi64(lastFours, 32));
    const __m128i twos = _mm_srli_epi16(_mm_mulhi_epu16(quads, _mm_set1_epi32(5243)), 3);
    const __m128i lastTwos = _mm_sub_epi16(quads, _mm_mullo_epi16(twos, _mm_set1_epi32(100)));
    const __m128i pairs = _mm_or_si128(twos, _mm_slli_epi32(lastTwos, 16));
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    return _mm_add_epi8(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
}
#endif

// Two values below 10^9 as eighteen digits: first `high` then `low`.
inline void WriteEighteen(std::uint32_t high, std::uint32_t low, char* out) {
#if defined(__SSE2__)
    out[0] = static_cast<char>('0' + high / 100'000'000);
    out[9] = static_cast<char>('0' + low / 100'000'000);
    const __m128i digits = EightAndEight(high % 100'000'000, low % 100'000'000);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 1), digits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 10), _mm_srli_si128(digits, 8));
#else
    WriteNine(high, out);
    WriteNine(low, out + 9);
#endif
}

// A value below 10^18 as eighteen digits, leading zeros included: the first two, then sixteen
// in one store.
inline void WriteEighteen(std::uint64_t value, char* out) {
#if defined(__SSE2__)
    // Both divisions by constants start from the value, so neither waits for the other.
    const auto firstTwo = static_cast<std::uint32_t>(value / 10'000'000'000'000'000);
    const std::uint64_t firstTen = value / 100'000'000;
    const auto middle = static_cast<std::uint32_t>(firstTen - firstTwo * std::uint64_t{100'000'000});
    const auto last = static_cast<std::uint32_t>(value - firstTen * 100'000'000);
    const auto tens = (firstTwo * 103) >> 10;  // / 10 below 100
    out[0] = static_cast<char>('0' + tens);
    out[1] = static_cast<char>('0' + firstTwo - tens * 10);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2), EightAndEight(middle, last));
#else
    WriteEighteen(static_cast<std::uint32_t>(value / 1'000'000'000), static_cast<std::uint32_t>(value % 1'000'000'000), out);
#endif
}

}  // namespace nubra::digits
