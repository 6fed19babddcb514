/*
 * Checks that a set stop flag makes CalculateFormula fail with kEvaluationCancelled and leaves the
 * decimal limits at their defaults. An EvaluationCancelScope ties a flag to the thread that
 * creates it, and evaluations on that thread heed it while the scope lives.
 */
#include "formula/evaluation_cancel.h"

#include <gtest/gtest.h>

#include <thread>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"

namespace nubra {
namespace {

// Asks for the most digits, so the evaluation works with limits other than the defaults and their
// return can be seen.
FormulaSettings Widest() {
    FormulaSettings settings;
    settings.digits = {kMaxFormulaDigits, kMaxFormulaDigits};
    return settings;
}

TEST(EvaluationCancel, AStopRequestEndsTheEvaluationWithTheLimitsBack) {
    // Set before the evaluation starts, so the outcome does not depend on timing.
    std::atomic<bool> stop{true};
    EvaluationCancelScope scope(stop);
    const FormulaOutcome outcome = CalculateFormula("sin(cos(1))+2", Widest());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error.code, kEvaluationCancelled);
    EXPECT_EQ(outcome.messagePane, "");  // nothing to show: the window drops the result
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth);
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit);
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
}

TEST(EvaluationCancel, AnUnsetFlagOrAnotherThreadsFlagChangesNothing) {
    const FormulaOutcome plain = CalculateFormula("sin(cos(1))+2", Widest());
    ASSERT_TRUE(plain.ok);
    std::atomic<bool> stop{false};
    {
        EvaluationCancelScope scope(stop);
        EXPECT_EQ(CalculateFormula("sin(cos(1))+2", Widest()).answer, plain.answer);
    }
    // A flag watched by a worker does not stop an evaluation on this thread.
    std::atomic<bool> workerStop{true};
    std::thread worker([&] {
        EvaluationCancelScope scope(workerStop);
        EXPECT_EQ(CalculateFormula("sin(1)", Widest()).error.code, kEvaluationCancelled);
    });
    // The worker uses workerStop by reference, so it must finish before the flag goes away.
    worker.join();
    EXPECT_EQ(CalculateFormula("sin(cos(1))+2", Widest()).answer, plain.answer);
    EXPECT_FALSE(EvaluationCancelled());
}

}  // namespace
}  // namespace nubra
