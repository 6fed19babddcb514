// Thousands of seeded random key sequences over every setting, with the engine's invariants
// checked after every key: the engine never crashes, its registers stay number texts that fit
// their cells, its marks agree with its registers, an error blocks what it must block, and the
// tape holds only the codes and kinds the line writer may write.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "decimal/decimal.h"
#include "tape/operation_codes.h"
#include "platform/number_text.h"
#include "tape/line_writer.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Each seed builds one Explorer, which configures an engine from random draws, feeds it up to 60
// keys or setting changes, and checks registers, marks and tape after every step. All choices come
// from that one seeded generator, so a seed number is enough to repeat a run of the same build.
// Adding, removing or moving a draw therefore changes what the existing seeds do. The trail of
// keys grows as the run goes on and is added to the failure messages.
constexpr int kSequences = 5000;
constexpr int kMaxKeys = 60;
// This value also lies in the range from which NextKey draws raw codes, and such a draw counts as
// a setting change too, so Run does not dispatch it.
constexpr int kSettingChange = -1;  // a pseudo key: some setting changes between two keys

// The strings are copies, so a snapshot taken before a key keeps its values while the engine moves
// on. Marks, the tax base and the text of tape lines are not held; of the tape only the line count
// is compared.
struct Snapshot {
    std::string display, accumulator, memory, grandTotal, constantOperand;
    int pending, constantOperator, errorState, tapeCount;
    bool entryMade;

    explicit Snapshot(const CalculatorEngine& e)
        : display(e.Registers().display.View()),
          accumulator(e.Registers().accumulator.View()),
          memory(e.Registers().memory.View()),
          grandTotal(e.Registers().grandTotal.View()),
          constantOperand(e.Registers().constantOperand.View()),
          pending(e.Registers().pendingOperator),
          constantOperator(e.Registers().constantOperator),
          errorState(e.Registers().errorState),
          tapeCount(e.GetTape().Count()),
          entryMade(e.Registers().entryMade) {}

    // Compares member by member and the numbers as text, so "0" and "0.0" count as a change.
    bool operator==(const Snapshot&) const = default;
};

class Explorer {
public:
    explicit Explorer(unsigned seed) : m_random(seed) {}

    // A failed ASSERT leaves only the function it stands in, so the loop condition asks for a
    // fatal failure itself. A failed EXPECT lets the sequence run on, and the test stops after it.
    void Run() {
        Configure();
        const int keys = Pick(1, kMaxKeys);
        for (int i = 0; i < keys && !::testing::Test::HasFatalFailure(); ++i) {
            const int key = NextKey();
            // Recorded before the key acts, so the trail in a failure message ends with the key
            // that caused it.
            m_trail << ' ' << key;
            const Snapshot before(m_engine);
            if (key == kSettingChange) {
                ChangeSomeSetting();
            } else {
                m_engine.Dispatch(key);
            }
            CheckInvariants();
            // A key that may act in this error has to pass the invariants only. Any other key must
            // leave the snapshot as it was. Setting changes are not keys and are exempt.
            if (key != kSettingChange && before.errorState != 0 &&
                !MayActInError(key, before.errorState)) {
                ASSERT_EQ(Snapshot(m_engine), before)
                    << "key " << key << " acted in error " << before.errorState << Trail();
            }
        }
    }

private:
    // Both ends are included, so Pick(1, 2) gives 1 or 2, and Chance(30) is true for 30 of the 100
    // equally likely values.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::string Trail() const { return "\n  keys:" + m_trail.str(); }

    void Configure() {
        const int maker = Pick(1, 2);
        m_engine.SetAutoDate(Chance(30));
        // A fixed clock keeps the real date and time out of the run, which would otherwise make a
        // seed's result depend on when it is run.
        m_engine.SetClock(FixedTime);
        m_engine.SetNewMarkLayout(Chance(90));
        m_engine.SetMakerStyle(maker);
        m_engine.SetRoundMode(RandomRound());
        m_engine.SetDecimalMode(RandomDecimal());
        // 7 and 15 lie one step outside the range of 8 to 14, so some runs also start from a value
        // that the setter has to replace.
        m_engine.SetDigits(Pick(7, 15));
        m_engine.SetGrandTotalOn(Chance(70));
        m_engine.SetAnswerCheck(Chance(70));
        m_engine.SetTaxRates(Chance(80) ? "0.08" : "-1", Chance(80) ? "0.1" : "1.5");
        m_engine.SetActiveTaxRate(Pick(1, 2));
        if (Chance(20)) m_engine.RestoreMemory(Chance(50) ? "12.5" : "-99999999");
        m_engine.SetCheckOn(Chance(80));
        m_engine.FinishStartup();
        // Round, decimal and digits are read back from the engine, so the trail shows the values
        // in force after the setters' replacements and not the values drawn.
        m_trail << "[maker " << maker << " round " << m_engine.Config().roundMode << " decimal "
                << m_engine.Config().decimalMode << " digits " << m_engine.Config().digits << "]";
    }

    int RandomRound() {
        static constexpr int codes[] = {kRoundFull, kRoundCut, kRoundUp, kRoundHalfUp, 7};
        // The bound is the last index of the list; a code added to the list is not drawn until the
        // bound grows with it. The same holds for RandomDecimal.
        return codes[Pick(0, 4)];
    }
    int RandomDecimal() {
        static constexpr int codes[] = {kDecimalFloating, 0, 1, 2, 3, 4, 5, kDecimalAdd2, 6};
        return codes[Pick(0, 8)];
    }

    // Digits and operators most of the time, so calculations grow long enough to overflow;
    // every code from -5 to 105 now and then, unknown ones included.
    int NextKey() {
        // The limits are running sums: 45% digits, 5% point, 20% operators, 8% equals or percent,
        // 19% any raw code and 3% setting changes. A roll of 60 is above 50 and not above 70, so
        // it gives an operator.
        const int roll = Pick(1, 100);
        if (roll <= 45) return Pick(opcode::kDigit1, opcode::kDoubleZero);
        if (roll <= 50) return opcode::kPoint;
        if (roll <= 70) return Pick(opcode::kPlus, opcode::kDivide);
        if (roll <= 78) return Chance(50) ? opcode::kEquals : opcode::kPercent;
        if (roll <= 97) return Pick(-5, 105);
        return kSettingChange;
    }

    // Runs between two keys, so a setting can change in the middle of an entry, a calculation or
    // an error. Digits stay within 8 to 14 here, unlike in Configure.
    void ChangeSomeSetting() {
        switch (Pick(0, 7)) {
            case 0:
                m_engine.SetMakerStyle(Pick(1, 2));
                break;
            case 1:
                m_engine.SetDigits(Pick(8, 14));
                break;
            case 2:
                m_engine.SetRoundMode(RandomRound());
                break;
            case 3:
                m_engine.SetDecimalMode(RandomDecimal());
                break;
            case 4:
                m_engine.SetGrandTotalOn(Chance(50));
                break;
            case 5:
                m_engine.SetAnswerCheck(Chance(50));
                break;
            case 6:
                m_engine.ClearTape();
                break;
            default:
                m_engine.SwitchTaxRate();
                break;
        }
    }

    // True means that the key is allowed to change the state, not that it must. The four clear
    // keys may act in every error, clear entry and delete last only in the two errors named here.
    static bool MayActInError(int key, int errorState) {
        switch (key) {
            case opcode::kClear:
            case opcode::kClearSecond:
            case opcode::kClearAll:
            case opcode::kClearAllSecond:
                return true;
            case opcode::kClearEntry:
            case opcode::kDeleteLast:
                return errorState == error::kOverflow || errorState == error::kTooManyDigits;
            default:
                return false;
        }
    }

    void CheckRegister(std::string_view name, std::string_view text) {
        // The length counts every character, a sign and a point included.
        EXPECT_LE(text.size(), 19u) << name << Trail();
        EXPECT_TRUE(IsNumberText(text)) << name << " '" << text << "'" << Trail();
    }

    void CheckInvariants() {
        const EngineRegisters& r = m_engine.Registers();
        CheckRegister("display", r.display);
        CheckRegister("accumulator", r.accumulator);
        CheckRegister("memory", r.memory);
        CheckRegister("grand total", r.grandTotal);
        CheckRegister("constant operand", r.constantOperand);
        CheckRegister("tax base", r.taxBase);
        // The percent base may be empty and the previous answer may hold its cleared value; they
        // are checked as numbers only when they hold something else.
        if (!r.casioPercentBase.Empty()) CheckRegister("percent base", r.casioPercentBase);
        if (r.answerCheckPrevious != kAnswerCheckCleared)
            CheckRegister("previous answer", r.answerCheckPrevious);

        // Counts digits alone: "-0.50" gives 3. The limit is kDefaultDigits and not the configured
        // number, which a setting change may have lowered between two keys.
        int digits = 0;
        for (char c : r.display.View()) digits += c >= '0' && c <= '9';
        EXPECT_LE(digits, kDefaultDigits) << "display " << r.display.View() << Trail();

        static const std::set<int> errors = {0, 801, 802, 803, 804, 805, 807};
        EXPECT_TRUE(errors.contains(r.errorState)) << r.errorState << Trail();
        // These four errors must show "0"; in 802 and 805 the display is free to hold another
        // number.
        if (r.errorState == 801 || r.errorState == 803 || r.errorState == 804 ||
            r.errorState == 807) {
            EXPECT_EQ(r.display, "0") << Trail();
        }
        EXPECT_EQ(r.MarkLit(mark::kError), r.errorState != 0) << Trail();
        EXPECT_TRUE(r.pendingOperator == 0 || IsOperator(r.pendingOperator)) << Trail();
        EXPECT_TRUE(r.constantOperator == 0 || IsOperator(r.constantOperator)) << Trail();
        // This flag is not one of the engine's registers. It must be down again after each key, or
        // a division by zero could still be seen by the next calculation.
        EXPECT_FALSE(CurrentDecimalLimits().divideByZero) << Trail();

        // The mark and the register must agree both ways. A padded zero such as "0.00" is still
        // zero and lights nothing.
        EXPECT_EQ(r.MarkLit(mark::kMemory), !IsZeroText(r.memory)) << Trail();
        EXPECT_EQ(r.memoryPresent, r.MarkLit(mark::kMemory)) << Trail();
        EXPECT_EQ(r.MarkLit(mark::kGrandTotal), !IsZeroText(r.grandTotal)) << Trail();
        EXPECT_EQ(r.MarkLit(mark::kSecondTaxRate), m_engine.Config().activeTaxRate == 2) << Trail();
        EXPECT_FALSE(r.MarkLit(mark::kPercent) && r.MarkLit(mark::kEquals)) << Trail();
        // Checked one way only: a lit mark needs Casio style and a constant operator, but an
        // operator may be held with the mark off.
        if (r.MarkLit(mark::kConstant)) {
            EXPECT_TRUE(m_engine.Config().makerStyle == kMakerCasio && r.constantOperator != 0)
                << Trail();
        }
        CheckTape();
    }

    void CheckTape() {
        // 805 is a valid error state but no valid line code, so it is absent here.
        static const std::set<int> codes = {
            -101, -100, 1,  3,  4,   5,   6,   7,   9,   11,  12,  16,  17,  18,  19,  20,  48,
            49,   50,   51, 99, 222, 223, 230, 240, 801, 802, 803, 804, 807, 830, 831, 841, 999};
        const Tape& tape = m_engine.GetTape();
        // A tape with any line at all opens with a separator.
        if (tape.Count() > 0) {
            EXPECT_EQ(tape.Line(0).code, kCodeSeparator) << Trail();
        }
        for (int i = 0; i < tape.Count(); ++i) {
            const TapeLine& line = tape.Line(i);
            ASSERT_TRUE(codes.contains(line.code))
                << "line " << i << " code " << line.code << Trail();
            const bool matched = line.kind == kKindMatched;
            if (line.kind != kKindUnmarked) {
                // LineKindFor is asked with the line's own matched state: a matched line needs a
                // code that can be matched, and any other line must have the plain kind of its
                // code.
                ASSERT_EQ(line.kind, LineKindFor(line.code, matched)) << "line " << i << Trail();
            } else {  // a mark taken away, or an operator changed: only where a mark may stand
                ASSERT_EQ(LineKindFor(line.code, true), kKindMatched) << "line " << i << Trail();
            }
        }
    }

    std::mt19937 m_random;
    CalculatorEngine m_engine;
    std::ostringstream m_trail;
};

TEST(RandomKeys, KeepTheEngineConsistent) {
    for (unsigned seed = 1; seed <= kSequences && !HasFatalFailure(); ++seed) {
        // A fresh Explorer, and with it a fresh engine, for every seed. The first seed that fails
        // is named and ends the test, so the output holds a single trail to follow.
        Explorer(seed).Run();
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed;
            break;
        }
    }
}

}  // namespace
}  // namespace nubra::test
