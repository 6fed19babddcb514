// Randomised cross-checks of the decimal operations against independent computations:
// 128-bit integers for operands that fit, and schoolbook digit-string arithmetic for
// formula-sized operands. Seeds are fixed so a failure repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "decimal/decimal.h"
#include "decimal/decimal_digits.h"

namespace nubra {
namespace {

__extension__ typedef __int128 i128;

i128 Pow10(int n) {
    i128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Canonical text of mantissa x 10^-fraction, written without the code under test.
std::string ToText(i128 mantissa, int fraction) {
    const bool negative = mantissa < 0;
    i128 m = negative ? -mantissa : mantissa;
    std::string d;
    do {
        d.insert(d.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (static_cast<int>(d.size()) <= fraction) d.insert(0, static_cast<std::size_t>(fraction - d.size() + 1), '0');
    std::string text = d.substr(0, d.size() - static_cast<std::size_t>(fraction));
    std::string frac = d.substr(d.size() - static_cast<std::size_t>(fraction));
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    if (text == "0") return text;
    return negative ? "-" + text : text;
}

struct Number {
    i128 mantissa;
    int fraction;
    std::string Text() const { return ToText(mantissa, fraction); }
};

class Generator {
public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    // Up to maxDigits significant digits, often with runs of 9s and 0s so that carries and
    // borrows cross the digit groups.
    Number Next(int maxDigits, int maxFraction) {
        const int length = Uniform(1, maxDigits);
        i128 m = 0;
        const int style = Uniform(0, 3);
        for (int i = 0; i < length; ++i) {
            int digit = Uniform(0, 9);
            if (style == 1) digit = Uniform(0, 4) == 0 ? digit : 9;
            if (style == 2) digit = Uniform(0, 4) == 0 ? digit : 0;
            m = m * 10 + digit;
        }
        if (Uniform(0, 1) == 1) m = -m;
        return {m, Uniform(0, maxFraction)};
    }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

private:
    std::mt19937_64 m_rng;
};

i128 Aligned(const Number& n, int fraction) { return n.mantissa * Pow10(fraction - n.fraction); }

i128 TruncateToMultiple(i128 value, int zeros) {
    const i128 unit = Pow10(zeros);
    return value / unit * unit;  // division truncates toward zero
}

int IntegerDigits(const Number& n) {
    i128 m = n.mantissa < 0 ? -n.mantissa : n.mantissa;
    m /= Pow10(n.fraction);
    int count = 1;
    while (m >= 10) {
        m /= 10;
        ++count;
    }
    return count;
}

std::string Call(void (*op)(char*, std::size_t, std::string_view, std::string_view), const Number& x,
                 const Number& y) {
    char out[kDecimalTextCapacity];
    op(out, sizeof out, x.Text(), y.Text());
    return out;
}

TEST(DecimalRandomTest, AdditionAndSubtractionMatch128BitIntegers) {
    Generator gen(20261215);
    for (int i = 0; i < 40000; ++i) {
        const Number x = gen.Next(18, 8);
        const Number y = gen.Next(18, 8);
        const int limit = gen.Uniform(0, 3) == 0 ? gen.Uniform(8, 14) : 0;
        const int fraction = std::max(x.fraction, y.fraction);
        const int width = std::max(IntegerDigits(x), IntegerDigits(y)) + fraction;
        const int cut = (limit > 0 && width > limit) ? width - limit : 0;
        const i128 ax = TruncateToMultiple(Aligned(x, fraction), cut);
        const i128 ay = TruncateToMultiple(Aligned(y, fraction), cut);

        char out[kDecimalTextCapacity];
        DecimalAdd(out, sizeof out, x.Text(), y.Text(), limit);
        ASSERT_EQ(std::string(out), ToText(ax + ay, fraction)) << x.Text() << " + " << y.Text() << " L=" << limit;
        DecimalSub(out, sizeof out, x.Text(), y.Text(), limit);
        ASSERT_EQ(std::string(out), ToText(ax - ay, fraction)) << x.Text() << " - " << y.Text() << " L=" << limit;
    }
}

TEST(DecimalRandomTest, MultiplicationMatches128BitIntegers) {
    Generator gen(7);
    for (int i = 0; i < 40000; ++i) {
        const Number x = gen.Next(18, 14);
        const Number y = gen.Next(18, 14);
        int fraction = x.fraction + y.fraction;
        i128 product = x.mantissa * y.mantissa;
        if (fraction > 20) {  // the fraction limit truncates toward zero
            product /= Pow10(fraction - 20);
            fraction = 20;
        }
        ASSERT_EQ(Call(DecimalMul, x, y), ToText(product, fraction)) << x.Text() << " x " << y.Text();
    }
}

TEST(DecimalRandomTest, DivisionMatches128BitIntegers) {
    Generator gen(42);
    for (int i = 0; i < 40000; ++i) {
        const Number x = gen.Next(12, 6);
        const Number y = gen.Next(18, 6);
        if (y.mantissa == 0) continue;
        // x / y = (X / Y) * 10^(fy - fx), developed to 20 places
        const i128 quotient = x.mantissa * Pow10(20 + y.fraction - x.fraction) / y.mantissa;
        ASSERT_EQ(Call(DecimalDiv, x, y), ToText(quotient, 20)) << x.Text() << " / " << y.Text();
    }
}

i128 IntegerSquareRoot(i128 n) {
    i128 lo = 0;
    i128 hi = Pow10(19);
    while (lo < hi) {  // largest r with r * r <= n
        const i128 mid = (lo + hi + 1) / 2;
        if (mid * mid <= n) lo = mid; else hi = mid - 1;
    }
    return lo;
}

TEST(DecimalRandomTest, SquareRootIsTheTruncatedRoot) {
    Generator gen(99);
    DecimalLimitsGuard eightPlaces(20, 8);
    for (int i = 0; i < 20000; ++i) {
        Number x = gen.Next(18, 8);
        if (x.mantissa < 0) x.mantissa = -x.mantissa;
        if (x.mantissa == 0) continue;
        const i128 root = IntegerSquareRoot(x.mantissa * Pow10(16 - x.fraction));
        char out[kDecimalTextCapacity];
        DecimalSqrt(out, sizeof out, x.Text());
        ASSERT_EQ(std::string(out), ToText(root, 8)) << "sqrt " << x.Text();
    }
}

// Schoolbook arithmetic on unsigned digit strings, for operands far beyond 128 bits.
std::string StripZeros(std::string s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

std::string SchoolMultiply(const std::string& a, const std::string& b) {
    std::vector<int> acc(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            acc[i + j + 1] += (a[i] - '0') * (b[j] - '0');
        }
    }
    for (std::size_t k = acc.size() - 1; k > 0; --k) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    std::string out;
    for (int d : acc) out += static_cast<char>('0' + d);
    return StripZeros(out);
}

bool LessOrEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a <= b;
}

std::string PlusOne(std::string s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return "1" + s;
}

std::string RandomDigits(Generator& gen, int length) {
    std::string s(1, static_cast<char>('1' + gen.Uniform(0, 8)));
    for (int i = 1; i < length; ++i) s += static_cast<char>('0' + gen.Uniform(0, 9));
    return s;
}

// Integer quotient and root at the formula window's largest limits: q * y <= x < (q + 1) * y
// and r * r <= n < (r + 1)^2, checked with the schoolbook product.
TEST(DecimalRandomTest, FormulaSizedQuotientsAndRootsBracketTheExactValue) {
    Generator gen(2026);
    DecimalLimitsGuard formula(105, 0);
    for (int i = 0; i < 400; ++i) {
        const std::string x = RandomDigits(gen, gen.Uniform(1, 210));
        const std::string y = RandomDigits(gen, gen.Uniform(1, 120));
        char out[kDecimalTextCapacity];
        DecimalDiv(out, sizeof out, x, y);
        const std::string q = out;
        ASSERT_TRUE(LessOrEqual(SchoolMultiply(q, y), x)) << x << " / " << y << " = " << q;
        ASSERT_FALSE(LessOrEqual(SchoolMultiply(PlusOne(q), y), x)) << x << " / " << y << " = " << q;

        DecimalSqrt(out, sizeof out, x);
        const std::string r = out;
        ASSERT_TRUE(LessOrEqual(SchoolMultiply(r, r), x)) << "sqrt " << x << " = " << r;
        ASSERT_FALSE(LessOrEqual(SchoolMultiply(PlusOne(r), PlusOne(r)), x)) << "sqrt " << x << " = " << r;

        DecimalMul(out, sizeof out, x.substr(0, 105), y.substr(0, 105));
        ASSERT_EQ(std::string(out), SchoolMultiply(x.substr(0, 105), y.substr(0, 105)));
    }
}

// The canonical text of the digit string x 10^-fraction with its sign, its fraction cut
// (toward zero) to `limit` digits, written without the code under test.
std::string CanonicalProduct(std::string digits, int fraction, int limit, bool negative) {
    if (fraction > limit) {
        const std::size_t drop = static_cast<std::size_t>(fraction - limit);
        digits = drop >= digits.size() ? "0" : digits.substr(0, digits.size() - drop);
        fraction = limit;
    }
    if (static_cast<int>(digits.size()) <= fraction) {
        digits.insert(0, static_cast<std::size_t>(fraction) - digits.size() + 1, '0');
    }
    const std::size_t point = digits.size() - static_cast<std::size_t>(fraction);
    std::string text = StripZeros(digits.substr(0, point));
    std::string frac = digits.substr(point);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    if (text == "0") return text;
    return negative ? "-" + text : text;
}

// A number text with the given counts of integer and fraction digits, each digit random or,
// in some texts, mostly 9 (carries across every limb) or mostly 0 (leading and trailing zeros
// in the text, empty limbs).
struct ShapedNumber {
    std::string text;
    std::string digits;  // the text's digits without sign and point
    int fraction;
    bool negative;
};

ShapedNumber Shaped(Generator& gen, int integerDigits, int fractionDigits) {
    const int style = gen.Uniform(0, 2);
    ShapedNumber n{"", "", fractionDigits, gen.Uniform(0, 1) == 1};
    for (int i = 0; i < integerDigits + fractionDigits; ++i) {
        int digit = gen.Uniform(0, 9);
        if (style == 1 && gen.Uniform(0, 5) != 0) digit = 9;
        if (style == 2 && gen.Uniform(0, 5) != 0) digit = 0;
        n.digits += static_cast<char>('0' + digit);
    }
    if (n.negative) n.text = "-";
    n.text += n.digits.substr(0, static_cast<std::size_t>(integerDigits));
    if (fractionDigits > 0) n.text += "." + n.digits.substr(static_cast<std::size_t>(integerDigits));
    return n;
}

std::string ExpectedProduct(const ShapedNumber& x, const ShapedNumber& y, int fractionLimit) {
    const std::string digits = SchoolMultiply(x.digits.empty() ? "0" : x.digits, y.digits.empty() ? "0" : y.digits);
    return CanonicalProduct(digits, x.fraction + y.fraction, fractionLimit, x.negative != y.negative);
}

// The product reads its operands' digits straight from the texts in groups of 8, 16 and 18
// digits, across the point: every count of integer and fraction digits around those group
// sizes, against the schoolbook product.
TEST(DecimalRandomTest, ProductsWithThePointAtEveryPlaceInTheDigitGroups) {
    Generator gen(1812);
    DecimalLimitsGuard formula(105, 105);
    for (int integerDigits = 0; integerDigits <= 38; ++integerDigits) {
        for (int fractionDigits = 0; fractionDigits <= 38; ++fractionDigits) {
            const ShapedNumber x = Shaped(gen, integerDigits, fractionDigits);
            const ShapedNumber y = Shaped(gen, gen.Uniform(0, 40), gen.Uniform(0, 40));
            char out[kDecimalTextCapacity];
            DecimalMul(out, sizeof out, x.text, y.text);
            ASSERT_EQ(std::string(out), ExpectedProduct(x, y, 105)) << x.text << " x " << y.text;
            DecimalMul(out, sizeof out, y.text, x.text);
            ASSERT_EQ(std::string(out), ExpectedProduct(x, y, 105)) << y.text << " x " << x.text;
        }
    }
}

// Operands at the largest limits (256 integer and 192 fraction digits): long enough that the
// product's columns exceed what one split by 10^18 takes, the fraction cut at 192 places and
// an integer part beyond 256 digits an overflow.
TEST(DecimalRandomTest, ProductsOfTheLongestOperands) {
    Generator gen(448);
    DecimalLimitsGuard widest(kMaxIntegerHalfWidth, kMaxFractionDigitLimit);
    for (int i = 0; i < 60; ++i) {
        const ShapedNumber x = Shaped(gen, gen.Uniform(96, 128), gen.Uniform(170, 192));
        const ShapedNumber y = Shaped(gen, gen.Uniform(96, 128), gen.Uniform(170, 192));
        char out[kDecimalTextCapacity];
        DecimalMul(out, sizeof out, x.text, y.text);
        ASSERT_EQ(std::string(out), ExpectedProduct(x, y, kMaxFractionDigitLimit)) << x.text << " x " << y.text;
    }
    const std::string nines = std::string(256, '9') + "." + std::string(192, '9');
    const struct {
        std::string x;
        std::string y;
        std::string product;
    } edges[] = {
        {nines, "1", nines},
        {nines, "-0." + std::string(191, '0') + "1", "-" + std::string(64, '9') + "." + std::string(192, '9')},
        {nines, "10", "EF"},
        {nines, nines, "EF"},
        {"0." + std::string(191, '0') + "1", "0.5", "0"},
    };
    for (const auto& edge : edges) {
        char out[kDecimalTextCapacity];
        DecimalMul(out, sizeof out, edge.x, edge.y);
        EXPECT_EQ(std::string(out), edge.product) << edge.x << " x " << edge.y;
    }
}

// The digit engine's products at every operand length up to its capacity, on both sides of the
// length where it changes method: the schoolbook product digit for digit, and a refusal when
// the product would not fit.
TEST(DecimalRandomTest, DigitEngineProductsOfEveryLength) {
    Generator gen(917);
    std::string text(digits::kMaxDecimalDigits + 1, '\0');
    for (int i = 0; i < 150; ++i) {
        const std::string x = RandomDigits(gen, gen.Uniform(1, digits::kMaxDecimalDigits / 2));
        const std::string y = RandomDigits(gen, gen.Uniform(250, digits::kMaxDecimalDigits / 2));
        digits::Whole wx, wy, product;
        ASSERT_TRUE(digits::FromDigits(wx, x));
        ASSERT_TRUE(digits::FromDigits(wy, y));
        ASSERT_TRUE(digits::Multiply(product, wx, wy)) << x << " * " << y;
        const int n = digits::ToDigits(product, text.data());
        ASSERT_EQ(text.substr(0, static_cast<std::size_t>(n)), SchoolMultiply(x, y)) << x << " * " << y;
    }
    // Products of nines at the capacity (1152 digits) and one digit beyond it, with the shorter
    // operand in reach of either method.
    struct Edge {
        int xNines;
        int yNines;
    };
    for (const Edge& edge : {Edge{324, 828}, Edge{324, 829}, Edge{576, 576}, Edge{576, 577}}) {
        const std::string x(static_cast<std::size_t>(edge.xNines), '9');
        const std::string y(static_cast<std::size_t>(edge.yNines), '9');
        digits::Whole wx, wy, product;
        ASSERT_TRUE(digits::FromDigits(wx, x));
        ASSERT_TRUE(digits::FromDigits(wy, y));
        const bool fits = edge.xNines + edge.yNines <= digits::kMaxDecimalDigits;
        ASSERT_EQ(digits::Multiply(product, wx, wy), fits) << edge.xNines << " x " << edge.yNines << " nines";
        if (!fits) continue;
        const int n = digits::ToDigits(product, text.data());
        EXPECT_EQ(text.substr(0, static_cast<std::size_t>(n)), SchoolMultiply(x, y));
    }
}

}  // namespace
}  // namespace nubra
