// The formula calculator at its largest precision (100 integer and 100 fraction digits)
// beside bc -l at scale 105, in the same run, and alone on a formula of 500 function terms. For each expression the benchmark times one
// whole calculation (check, evaluation, answer) and reports bc's time per evaluation and the
// ratio bc / nubra ("times_faster_than_bc").
//
// bc's time per evaluation is measured inside one bc process: a loop of n evaluations minus
// the same loop with an empty body, divided by n, so its start-up does not count.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "formula/formula_calculation.h"
#include "tests/support/long_formulas.h"

namespace {

struct Expression {
    const char* name;
    const char* formula;  // as typed into the formula window
    const char* bc;       // the same for bc -l
};

const Expression kExpressions[] = {
    {"sqrt(2)", "sqrt(2)", "sqrt(2)"},
    {"sin(1)", "sin(1)", "s(1)"},
    {"cos(1)", "cos(1)", "c(1)"},
    {"atan(1)", "atan(1)", "a(1)"},
    // atan(1) and atan(2) (of the mixed row) land on stored angles; this one takes every step.
    {"atan(0.7)", "atan(0.7)", "a(0.7)"},
    {"ln(2)", "ln(2)", "l(2)"},
    // ln(2) (and ln(3) of the mixed rows) reduce to stored logarithms; this one takes every step.
    {"ln(7.7)", "ln(7.7)", "l(7.7)"},
    {"exp(1)", "exp(1)", "e(1)"},
    {"2^0.5", "2^0.5", "e(0.5*l(2))"},
    {"mixed", "sqrt(2)*sin(1)+ln(3)/exp(0.5)-atan(2)^2", "sqrt(2)*s(1)+l(3)/e(0.5)-a(2)^2"},
    {"sum_of_products", "sin(1)+exp(2)*ln(3)/sqrt(5)", "s(1)+e(2)*l(3)/sqrt(5)"},
};

// Wall-clock seconds (bc runs in a child process, so CPU time of this one would miss it).
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kBcScale = 105;
constexpr int kBcLoop = 100;

double SecondsOfBcProgram(const std::string& body) {
    const std::string program = "scale=" + std::to_string(kBcScale) + "\nfor(i=0;i<" + std::to_string(kBcLoop) +
                                ";i++){" + body + "}\nquit\n";
    const double start = Now();
    FILE* bc = popen("bc -l > /dev/null", "w");
    if (bc == nullptr) return 0;
    std::fputs(program.c_str(), bc);
    pclose(bc);
    return Now() - start;
}

// bc's seconds per evaluation of the expression, cached per expression: the best of five
// loops minus the best of five empty loops. (The best of the differences would pick the
// rounds where the empty loop happened to be slow, and so understate bc's time.)
double BcSecondsPerEvaluation(const Expression& e) {
    static std::map<std::string, double> cache;
    if (auto it = cache.find(e.name); it != cache.end()) return it->second;
    double bestLoop = 1e9;
    double bestEmpty = 1e9;
    for (int round = 0; round < 5; ++round) {
        bestLoop = std::min(bestLoop, SecondsOfBcProgram(std::string("x=") + e.bc));
        bestEmpty = std::min(bestEmpty, SecondsOfBcProgram("x=0"));
    }
    return cache[e.name] = (bestLoop - bestEmpty) / kBcLoop;
}

void BM_FormulaBesideBc(benchmark::State& state, const Expression& e) {
    nubra::FormulaSettings settings;
    settings.digits = {nubra::kMaxFormulaDigits, nubra::kMaxFormulaDigits};
    const double start = Now();
    for (auto _ : state) {
        nubra::FormulaOutcome outcome = nubra::CalculateFormula(e.formula, settings);
        benchmark::DoNotOptimize(outcome);
    }
    const double elapsed = Now() - start;
    const double ours = elapsed / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double bc = BcSecondsPerEvaluation(e);
    state.counters["bc_us"] = bc * 1e6;
    state.counters["times_faster_than_bc"] = ours > 0 ? bc / ours : 0;
}

// The longest sum of the tests of long formulas: 500 function terms (4533 characters), whose
// values rebuild the formula to about 55000 characters at 100 + 100 digits.
void BM_FiveHundredFunctionTerms(benchmark::State& state) {
    nubra::FormulaSettings settings;
    settings.digits = {nubra::kMaxFormulaDigits, nubra::kMaxFormulaDigits};
    const std::string formula = nubra::test::Joined(nubra::test::SingleFunctionTerms(500));
    for (auto _ : state) {
        nubra::FormulaOutcome outcome = nubra::CalculateFormula(formula, settings);
        if (!outcome.ok) state.SkipWithError("the formula did not answer");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_FiveHundredFunctionTerms)->Unit(benchmark::kMillisecond);

// What every calculation pays whatever its functions: the check, one evaluation of a plain
// sum, the answer's texts.
void BM_FixedCostOfACalculation(benchmark::State& state) {
    nubra::FormulaSettings settings;
    settings.digits = {nubra::kMaxFormulaDigits, nubra::kMaxFormulaDigits};
    for (auto _ : state) {
        nubra::FormulaOutcome outcome = nubra::CalculateFormula("1+1", settings);
        if (!outcome.ok) state.SkipWithError("the formula did not answer");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_FixedCostOfACalculation)->Unit(benchmark::kMicrosecond);

int Register() {
    for (const Expression& e : kExpressions) {
        benchmark::RegisterBenchmark((std::string("FormulaBesideBc/") + e.name).c_str(),
                                     [&e](benchmark::State& s) { BM_FormulaBesideBc(s, e); })
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}

const int kRegistered = Register();

}  // namespace
