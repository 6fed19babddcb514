// One key press through Dispatch (a digit, +, = with rounding) and a run of 100,000 keys with
// the tape growing, as a user's long session would make it.
#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <vector>

#include "engine/calculator_engine.h"
#include "tape/operation_codes.h"

namespace {

using nubra::CalculatorEngine;
namespace opcode = nubra::opcode;

constexpr int kTapeClearInterval = 10000;  // keeps a single-key run's tape from growing without end

// <chrono> does not compile with Shift-JIS literals (its "µs" has no Shift-JIS form).
double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void StartEngine(CalculatorEngine& engine, int roundMode, int decimalMode) {
    engine.SetAutoDate(false);
    engine.SetRoundMode(roundMode);
    engine.SetDecimalMode(decimalMode);
    engine.FinishStartup();
}

// Times only the measured key; the keys that set it up run outside the clock.
template <typename Setup>
void TimeKey(benchmark::State& state, CalculatorEngine& engine, Setup setup, int key) {
    long long pressed = 0;
    for (auto _ : state) {
        setup();
        const double start = MonotonicSeconds();
        engine.Dispatch(key);
        state.SetIterationTime(MonotonicSeconds() - start);
        if (++pressed % kTapeClearInterval == 0) engine.ClearTape();
    }
}

void BM_DispatchDigit(benchmark::State& state) {
    CalculatorEngine engine;
    StartEngine(engine, nubra::kRoundCut, nubra::kDecimalFloating);
    int length = 0;
    TimeKey(
        state, engine,
        [&] {
            if (++length > 13) {  // a full display starts over
                engine.Dispatch(opcode::kClear);
                length = 1;
            }
        },
        opcode::kDigit1 + 4);
}

void BM_DispatchPlus(benchmark::State& state) {
    CalculatorEngine engine;
    StartEngine(engine, nubra::kRoundCut, nubra::kDecimalFloating);
    int chain = 0;
    TimeKey(
        state, engine,
        [&] {
            if (++chain > 1000) {  // the running sum stays far from overflow
                engine.Dispatch(opcode::kClear);
                chain = 0;
            }
            engine.Dispatch(opcode::kDigit1 + 6);
        },
        opcode::kPlus);
}

void BM_DispatchEqualsRounded(benchmark::State& state) {
    CalculatorEngine engine;
    StartEngine(engine, nubra::kRoundHalfUp, 2);
    TimeKey(
        state, engine,
        [&] {
            engine.Dispatch(opcode::kDigit1 + 1);  // 2 / 3, shown as 0.67
            engine.Dispatch(opcode::kDivide);
            engine.Dispatch(opcode::kDigit1 + 2);
        },
        opcode::kEquals);
}

// Mostly digits and operators, now and then =, %, memory, tax, root and clear keys.
std::vector<int> SessionKeys(int count) {
    std::mt19937 random(20240305);
    const std::vector<int> rare = {
        opcode::kEquals,       opcode::kPercent,     opcode::kMemoryPlus,
        opcode::kMemoryRecall, opcode::kTaxIncluded, opcode::kRoot,
        opcode::kGrandTotal,   opcode::kClear,       opcode::kSignChange};
    std::vector<int> keys;
    keys.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(keys.size()) < count) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        if (roll < 60) {
            keys.push_back(
                std::uniform_int_distribution<int>(opcode::kDigit1, opcode::kDigit0)(random));
        } else if (roll < 85) {
            keys.push_back(
                std::uniform_int_distribution<int>(opcode::kPlus, opcode::kDivide)(random));
        } else {
            keys.push_back(
                rare[std::uniform_int_distribution<std::size_t>(0, rare.size() - 1)(random)]);
        }
    }
    return keys;
}

void BM_HundredThousandKeys(benchmark::State& state) {
    const std::vector<int> keys = SessionKeys(100000);
    for (auto _ : state) {
        CalculatorEngine engine;
        StartEngine(engine, nubra::kRoundHalfUp, 2);
        for (int key : keys) engine.Dispatch(key);
        benchmark::DoNotOptimize(engine.GetTape().Count());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(keys.size()));
}

BENCHMARK(BM_DispatchDigit)->UseManualTime();
BENCHMARK(BM_DispatchPlus)->UseManualTime();
BENCHMARK(BM_DispatchEqualsRounded)->UseManualTime();
BENCHMARK(BM_HundredThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
