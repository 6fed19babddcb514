// The elementary functions of the formula calculator on number texts.
//
// Each reads its argument with every digit as written ("EF" when the integer part is longer
// than the current limit allows) and writes the true value truncated toward zero to the
// current fraction digit limit, canonical, or "EF" when the result's integer part is longer
// than the current limit allows. Angles are in radians.
// Domain tests are the caller's; out may alias the argument.
#pragma once

#include <cstddef>
#include <string_view>

namespace nubra {

// The square root; x must not be negative (a negative x gives "0").
void DecimalSquareRoot(char* out, std::size_t capacity, std::string_view x);

// Sign and integer parts; these never round.
void DecimalNegate(char* out, std::size_t capacity, std::string_view x);
void DecimalAbs(char* out, std::size_t capacity, std::string_view x);
// The largest integer not above x, and the smallest integer not below x.
void DecimalFloor(char* out, std::size_t capacity, std::string_view x);
void DecimalCeil(char* out, std::size_t capacity, std::string_view x);

void DecimalSin(char* out, std::size_t capacity, std::string_view x);
void DecimalCos(char* out, std::size_t capacity, std::string_view x);
// Where the cosine is zero at every precision the division-by-zero flag is set and the
// result is "0".
void DecimalTan(char* out, std::size_t capacity, std::string_view x);

// |x| <= 1 for the arcsine and arccosine.
void DecimalAsin(char* out, std::size_t capacity, std::string_view x);
void DecimalAcos(char* out, std::size_t capacity, std::string_view x);
void DecimalAtan(char* out, std::size_t capacity, std::string_view x);

// x > 0.
void DecimalLn(char* out, std::size_t capacity, std::string_view x);
void DecimalLog10(char* out, std::size_t capacity, std::string_view x);
void DecimalExp(char* out, std::size_t capacity, std::string_view x);

void DecimalSinh(char* out, std::size_t capacity, std::string_view x);
void DecimalCosh(char* out, std::size_t capacity, std::string_view x);
void DecimalTanh(char* out, std::size_t capacity, std::string_view x);

// x times pi, exact to the last digit however large x is.
void DecimalTimesPi(char* out, std::size_t capacity, std::string_view x);

enum class PowerOutcome {
    kValue,          // out holds x^y
    kNegativeBase,   // a negative base with an exponent that is not an integer: no real value
    kZeroToNegative  // 0 to a negative power: the division-by-zero flag is set, out is "0"
};
// x^y. Integer exponents (a value without fraction, "2.0" included) are exact wherever the
// result fits the limits; other exponents go through e^(y ln x), with exact results (9^0.5,
// 16^0.25) recognised and written exactly. The caller refuses 0^0 and exponents above 100.
PowerOutcome DecimalPower(char* out, std::size_t capacity, std::string_view x, std::string_view y);

}  // namespace nubra
