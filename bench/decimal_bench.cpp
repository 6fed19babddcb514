// The four operations on a desk-calculator key's operands (14 digits, default limits) and on
// formula intermediates (100-digit operands, 105 fraction digits).
#include <benchmark/benchmark.h>

#include <string>

#include "decimal/decimal.h"

namespace {

using nubra::DecimalLimitsGuard;
using nubra::kDecimalTextCapacity;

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

}  // namespace

BENCHMARK(BM_Add14);
BENCHMARK(BM_Mul14);
BENCHMARK(BM_Div14);
BENCHMARK(BM_Sqrt14);
BENCHMARK(BM_Add100);
BENCHMARK(BM_Mul100);
BENCHMARK(BM_Div100);
BENCHMARK(BM_Sqrt100);
