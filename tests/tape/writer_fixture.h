// A line writer over a tape, driven the way the engine drives it, with the calculator state
// it reads held in plain fields the test sets.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tape/line_writer.h"

namespace nubra::testing {

class FakeLineHost : public LineWriterHost {
public:
    bool entryMade = true;
    int constantRepeatCount = 0;
    int constantOperator = 0;
    std::string constantOperand = "0";
    bool grandTotalOn = true;
    bool autoDateOn = false;
    std::tm now{};
    int refreshCount = 0;

    FakeLineHost() {
        now.tm_year = 2024 - 1900;
        now.tm_mon = 2;
        now.tm_mday = 5;
        now.tm_hour = 7;
        now.tm_min = 8;
        now.tm_sec = 9;
    }

    bool EntryMade() const override { return entryMade; }
    int ConstantRepeatCount() const override { return constantRepeatCount; }
    int ConstantOperator() const override { return constantOperator; }
    std::string ConstantOperand() const override { return constantOperand; }
    bool GrandTotalOn() const override { return grandTotalOn; }
    bool AutoDateOn() const override { return autoDateOn; }
    std::tm CurrentTime() const override { return now; }
    void RefreshTapeWindow() override { ++refreshCount; }
};

struct Line {
    std::string text;
    int code;
    int kind;

    bool operator==(const Line&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << "{\"" << line.text << "\", " << line.code << ", " << line.kind << "}";
    }
};

using Lines = std::vector<Line>;

inline std::vector<Line> LinesOf(const Tape& tape, int from = 0) {
    std::vector<Line> lines;
    for (int i = from; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        lines.push_back({std::string(line.Text()), line.code, line.kind});
    }
    return lines;
}

inline const Line kSeparator{"", kCodeSeparator, kKindSeparator};

class WriterTest : public ::testing::Test {
protected:
    Tape tape;
    CheckState check;
    FakeLineHost host;
    LineWriter writer{tape, check, host};

    // A number typed, then its operator (or = / % / M+ / M-) pressed.
    void Operand(const std::string& text, int code) {
        host.entryMade = true;
        writer.RecordKey(text, code, false);
    }
    // A key pressed without a number of its own: the engine passes what the display holds.
    void KeyWithoutEntry(const std::string& shown, int code) {
        host.entryMade = false;
        writer.RecordKey(shown, code, false);
    }
    // The result of =, %, M+ or M-, recorded right after its operand line.
    void Result(const std::string& text, int code) { writer.RecordKey(text, code, true); }

    // a op b = result, as OperatorKey records it.
    void Calculation(const std::string& a, int op, const std::string& b,
                     const std::string& result) {
        Operand(a, op);
        Operand(b, opcode::kEquals);
        Result(result, opcode::kEquals);
        host.entryMade = false;
    }
    // C or CA as the clear key writes it, then the check's restart.
    void ClearKey(int code, bool operatorPending) {
        if (operatorPending) CheckClearMarks(tape, tape.LastIndex());
        if (!operatorPending) writer.AppendLine("", kCodeSeparator);
        writer.AppendLine("", code);
        CheckRestartCalculation(check);
        host.entryMade = false;
    }
};

}  // namespace nubra::testing
