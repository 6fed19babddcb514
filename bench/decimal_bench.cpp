// The four operations on a desk-calculator key's operands (14 digits, default limits) and on
// formula intermediates (100-digit operands, 105 fraction digits).
//
// The *VsPython benchmarks time the 100-digit product and quotient next to Python's decimal
// module on the same operands, in a child process started by the same run: the product with
// a context precision that keeps it exact, the quotient truncated (ROUND_DOWN) to the same
// number of fraction digits. The child also hands back its result, and a benchmark whose
// digits differ from Python's fails instead of reporting a ratio. Counters: nubra_ns and
// python_ns per operation, python_over_nubra above 1 when Nubra is faster; run with
// --benchmark_repetitions for medians of pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "decimal/decimal.h"

namespace {

using nubra::DecimalLimitsGuard;
using nubra::kDecimalTextCapacity;

constexpr int kFormulaFraction = 105;

const std::string kKeyX = "12345678.901234";
const std::string kKeyY = "9876.5432109876";
// 60 integer and 40 fraction digits each.
const std::string kFormulaX = std::string("31415926535897932384626433832795028841971693993751058209749445") .substr(0, 60) +
                              "." + "9230781640628620899862803482534211706798";
const std::string kFormulaY = std::string("27182818284590452353602874713526624977572470936999595749669676").substr(0, 60) +
                              "." + "2772407663035354759457138217852516642742";

template <typename Op>
void Run(benchmark::State& state, Op op, const std::string& x, const std::string& y, int fraction) {
    DecimalLimitsGuard limits(fraction == 20 ? 20 : 105, fraction);
    char out[kDecimalTextCapacity];
    for (auto _ : state) {
        op(out, x, y);
        benchmark::DoNotOptimize(out);
    }
}

void Add(char* out, const std::string& x, const std::string& y) { nubra::DecimalAdd(out, kDecimalTextCapacity, x, y, 0); }
void Mul(char* out, const std::string& x, const std::string& y) { nubra::DecimalMul(out, kDecimalTextCapacity, x, y); }
void Div(char* out, const std::string& x, const std::string& y) { nubra::DecimalDiv(out, kDecimalTextCapacity, x, y); }
void Sqrt(char* out, const std::string& x, const std::string&) { nubra::DecimalSqrt(out, kDecimalTextCapacity, x); }

void BM_Add14(benchmark::State& s) { Run(s, Add, kKeyX, kKeyY, 20); }
void BM_Mul14(benchmark::State& s) { Run(s, Mul, kKeyX, kKeyY, 20); }
void BM_Div14(benchmark::State& s) { Run(s, Div, kKeyX, kKeyY, 20); }
void BM_Sqrt14(benchmark::State& s) { Run(s, Sqrt, kKeyX, kKeyY, 20); }
void BM_Add100(benchmark::State& s) { Run(s, Add, kFormulaX, kFormulaY, 105); }
void BM_Mul100(benchmark::State& s) { Run(s, Mul, kFormulaX, kFormulaY, 105); }
void BM_Div100(benchmark::State& s) { Run(s, Div, kFormulaX, kFormulaY, 105); }
void BM_Sqrt100(benchmark::State& s) { Run(s, Sqrt, kFormulaX, kFormulaY, 105); }

// The child: sets the context for the operation, checks the result is what was asked for
// (exact product; quotient with `fraction` digits after the point), prints the result's
// digits and the median time of one operation in nanoseconds. It holds no single quote: the
// shell command line quotes it with them.
constexpr const char* kPythonScript = R"(
import decimal, statistics, sys, time, timeit
op, fraction, xs, ys = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
x, y = decimal.Decimal(xs), decimal.Decimal(ys)
c = decimal.getcontext()
c.rounding = decimal.ROUND_DOWN
c.traps[decimal.Inexact] = False
if op == "*":
    c.prec = len(x.as_tuple().digits) + len(y.as_tuple().digits)
else:
    with decimal.localcontext() as wide:
        wide.prec = 1000
        leading = (x / y).adjusted() + 1
    c.prec = leading + fraction
t = timeit.Timer("x " + op + " y", timer=time.process_time, globals={"x": x, "y": y})
number, _ = t.autorange()
print(format(eval("x " + op + " y"), "f"))
print(statistics.median(t.repeat(5, number)) / number * 1e9)
)";

struct PythonTiming {
    bool ok = false;
    std::string result;  // canonical: no trailing fraction zeros
    double nanoseconds = 0;
};

std::string Canonical(std::string text) {
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

PythonTiming RunPython(const std::string& op, int fraction, const std::string& x, const std::string& y) {
    std::string command = "python3 -c '" + std::string(kPythonScript) + "' '" + op + "' " + std::to_string(fraction) + " " +
                          x + " " + y;
    PythonTiming timing;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return timing;
    char line[2048];
    std::vector<std::string> lines;
    while (std::fgets(line, sizeof line, child) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        lines.push_back(text);
    }
    if (pclose(child) != 0 || lines.size() != 2) return timing;
    timing.result = Canonical(lines[0]);
    timing.nanoseconds = std::stod(lines[1]);
    timing.ok = true;
    return timing;
}

// Both sides count processor time, not wall time, so that other work on the machine between
// the two measurements does not tilt the ratio.
double ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

template <typename Op>
void RunVsPython(benchmark::State& state, Op op, const std::string& pythonOperator) {
    // Python is measured right before every run of the loop below, so each repetition of
    // the benchmark (--benchmark_repetitions) is a pair measured under the same load.
    const PythonTiming python = RunPython(pythonOperator, kFormulaFraction, kFormulaX, kFormulaY);
    if (!python.ok) {
        state.SkipWithError("python3 with its decimal module did not run");
        return;
    }
    DecimalLimitsGuard limits(105, kFormulaFraction);
    char out[kDecimalTextCapacity];
    op(out, kFormulaX, kFormulaY);
    if (python.result != out) {
        state.SkipWithError(("digits differ from Python's: " + std::string(out) + " vs " + python.result).c_str());
        return;
    }
    const double start = ProcessCpuNanoseconds();
    for (auto _ : state) {
        op(out, kFormulaX, kFormulaY);
        benchmark::DoNotOptimize(out);
    }
    const double nubraNs = (ProcessCpuNanoseconds() - start) / static_cast<double>(state.iterations());
    state.counters["nubra_ns"] = nubraNs;
    state.counters["python_ns"] = python.nanoseconds;
    state.counters["python_over_nubra"] = python.nanoseconds / nubraNs;
}

void BM_Mul100VsPython(benchmark::State& s) { RunVsPython(s, Mul, "*"); }
void BM_Div100VsPython(benchmark::State& s) { RunVsPython(s, Div, "/"); }

}  // namespace

BENCHMARK(BM_Add14);
BENCHMARK(BM_Mul14);
BENCHMARK(BM_Div14);
BENCHMARK(BM_Sqrt14);
BENCHMARK(BM_Add100);
BENCHMARK(BM_Mul100);
BENCHMARK(BM_Div100);
BENCHMARK(BM_Sqrt100);
BENCHMARK(BM_Mul100VsPython);
BENCHMARK(BM_Div100VsPython);
