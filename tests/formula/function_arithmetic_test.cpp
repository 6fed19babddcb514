// Arithmetic on function values: every digit the answer shows is the true value's, also where
// a later step magnifies the cut of a function's value (a large factor, a power, a tiny
// divisor, a difference that cancels). The references were computed once with bc -l at
// scale 420 and are stored here with 130 decimals.
#include <gtest/gtest.h>

#include <string>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"
#include "tests/formula/truncated_reference.h"

namespace nubra {
namespace {

FormulaOutcome Calculate(std::string_view formula, int fraction, int integer = kMaxFormulaDigits) {
    FormulaSettings settings;
    settings.digits = {integer, fraction};
    return CalculateFormula(formula, settings);
}

void ExpectLimitsRestored(std::string_view formula) {
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth) << formula;
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit) << formula;
}

struct Reference {
    const char* formula;
    const char* value;  // 130 decimals, truncated
};

const Reference kReferences[] = {
    // a function's value times a large number
    {"pi*1234567",
     "3878506.6175643902690291102537652260372346468338783262680835744204916839772595461848092170702181414422675"
     "166167224433974703827064580790336"},
    {"pi(1000000)",
     "3141592.6535897932384626433832795028841971693993751058209749445923078164062862089986280348253421170679821"
     "480865132823066470938446095505822"},
    {"pi(1234567)",
     "3878506.6175643902690291102537652260372346468338783262680835744204916839772595461848092170702181414422675"
     "166167224433974703827064580790336"},
    {"sin(1)*1234567890123",
     "1038853058314.0077766877220247534773815936652513153619384628601501763532053473444723183431658367703793355"
     "109206435965728122803946076189169361303"},
    {"98765432109876543210sin(1)",
     "83108245422475258513.031359739231148784127143324241707038231768761095598577523015217792009314100120156950"
     "9398391075315484166055384067605533502788000508"},
    // a function's value to an integer power
    {"pi^100",
     "51878483143196131920862615246303013562686760680405.7849900718423580821881443917044488975069457784023422045"
     "351427366543205525064848806273729589774332694285351848922603646327564091241"},
    {"exp(1)^50",
     "5184705528587072464087.453322933485384827469100583846401904056933806856884793795398480090388704093567292"
     "8253757014647421159687143867071221512612473250983"},
    {"sqrt(2)^99",
     "796131459065721.5705779767948152165752492234063472203722370651658041484569581681517676220772336661828346"
     "694524821754583405415979703390104172359449"},
    // a function's value divided by a tiny number
    {"ln(2)/0.000000000000000000001",
     "693147180559945309417.2321214581765680755001343602552541206800094933936219696947156058633269964186875420"
     "014810205706857336855202357581305570326707516350"},
    {"atan(1)/0.00000000000000000000000000000007",
     "11219973762820690137366583511712.510300704176426339663646339087829670772879593603566528695804793275242793"
     "3860232617225237396208736055377936847334264576017182766081"},
    // a quotient worked on after its group, a cancelling difference magnified, a mixed sum
    {"(1/7)*10^40",
     "1428571428571428571428571428571428571428.571428571428571428571428571428571428571428571428571428571428571"
     "4285714285714285714285714285714285714"},
    {"(exp(1)-2.718281828459045235360287471352662)*10^40",
     "4977572.4709369995957496696762772407663035354759457138217852516642742746639193200305992181741359662904357"
     "290033429526059563073813232862794"},
    {"sqrt(2)*sin(1)+ln(3)/exp(0.5)-atan(2)^2",
     "0.6305834319599478496104676213885624996642027443982770428309029642518321783642566834959395812869802286764"
     "661218940985279435261878588"},
    // finite decimals whose exact digits go beyond the first evaluation's limit
    {"(1.5^100)*10^70",
     "4065611775352152373972797075670416710103878906323797634290517698787563831961701377171181.0932174557819962"
     "501525878906250000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    {"0.12345678901234567890123456789012345678901234*10^20",
     "12345678901234567890.1234567890123456789012340000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000"},
    {"0.12345678901234567890123456789012345678901234sqrt(10^40)",
     "12345678901234567890.1234567890123456789012340000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000"},
    // sums of function values that cancel exactly
    {"sin(1)^2+cos(1)^2-1", "0.0"},
    {"sinh(1)-cosh(1)+exp(-1)", "0.0"},
    {"tan(1)*cos(1)*10^35-sin(1)*10^35", "0.0"},
};

class FunctionArithmeticTest : public ::testing::TestWithParam<int> {};

TEST_P(FunctionArithmeticTest, AnswerIsTheTrueValueTruncated) {
    const int fraction = GetParam();
    for (const Reference& r : kReferences) {
        const FormulaOutcome outcome = Calculate(r.formula, fraction);
        ASSERT_TRUE(outcome.ok) << r.formula << " gave error " << outcome.error.code;
        const std::string expected = Truncated(std::string(r.value) + std::string(130, '0'), fraction);
        EXPECT_EQ(WithoutTrailingZeros(outcome.answer), expected) << r.formula << " at " << fraction;
        ExpectLimitsRestored(r.formula);
    }
}

// Where the true value is a truncation boundary, each precision may land on either side of
// it; the answer is then the boundary or the number just below it, with no stray digit.
TEST_P(FunctionArithmeticTest, ValueOnABoundaryIsOneOfItsTwoTruncations) {
    const int fraction = GetParam();
    const std::string nines(static_cast<std::size_t>(fraction), '9');
    const struct {
        const char* formula;
        std::string boundary;
        std::string below;
    } cases[] = {
        {"sin(1)^2+cos(1)^2", "1", "0." + nines},
        {"(sin(1)^2+cos(1)^2)*10^20", "100000000000000000000", std::string(20, '9') + "." + nines},
        {"exp(10)^10/exp(100)", "1", "0." + nines},
    };
    for (const auto& c : cases) {
        const FormulaOutcome outcome = Calculate(c.formula, fraction);
        ASSERT_TRUE(outcome.ok) << c.formula << " gave error " << outcome.error.code;
        const std::string answer = WithoutTrailingZeros(outcome.answer);
        EXPECT_TRUE(answer == c.boundary || answer == c.below) << c.formula << " at " << fraction << ": " << answer;
    }
}

INSTANTIATE_TEST_SUITE_P(FractionSettings, FunctionArithmeticTest, ::testing::Values(28, 50, 100));

// Answers that are exact at the first evaluation's limits come out as they always did.
TEST(FunctionArithmetic, ExactAnswersAreKept) {
    const struct {
        const char* formula;
        const char* answer;
    } cases[] = {
        {"1/3*3", "1"},
        {"(1/4)*1234567", "308641.75"},
        {"(10/4)^3", "15.625"},
        {"0.5^40*10^40", "9094947017729282379150390625"},
        {"2^100", "1267650600228229401496703205376"},
        {"1/3", "0.3333333333333333333333333333"},
        {"sqrt(16)*3", "12"},
        {"-(0-sqrt(2))", "+1.4142135623730950488016887242"},
        {"007", "007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calculate(c.formula, 28, 56).answer, c.answer) << c.formula;
    }
}

// The errors are those of the evaluation at the user's digits plus five: 0.1^40 is 0 there,
// so dividing by it is a division by zero, even though more digits would give 10^40.
TEST(FunctionArithmetic, ErrorsAreThoseOfTheFirstEvaluation) {
    const FormulaOutcome vanished = Calculate("1/(0.1^40)", 28, 56);
    EXPECT_FALSE(vanished.ok);
    EXPECT_EQ(vanished.error.code, kDivisionByZero);
    ExpectLimitsRestored("1/(0.1^40)");
    EXPECT_EQ(Calculate("1/(0.1^30)", 28, 56).answer, "1000000000000000000000000000000");
    const FormulaOutcome domain = Calculate("ln(pi-4)*1234567", 28, 56);
    EXPECT_EQ(domain.error.code, kLogOfNegative);
    ExpectLimitsRestored("ln(pi-4)*1234567");
}

}  // namespace
}  // namespace nubra
