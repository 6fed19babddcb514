// The line writer: the lines each key leaves on the tape, the separators between
// calculations, the constant line and date line after a total, and the check's marks.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "tape/check.h"
#include "tape/tape.h"

namespace nubra {

// What the writer reads from the calculator at the moment it writes, and the hook that
// refreshes an open tape window. The engine (or an adapter over it) implements this.
class LineWriterHost {
public:
    virtual ~LineWriterHost() = default;

    virtual bool EntryMade() const = 0;
    virtual int ConstantRepeatCount() const = 0;  // 1 on the first result of a CASIO constant
    virtual int ConstantOperator() const = 0;     // 0 or 17..20
    virtual std::string ConstantOperand() const = 0;
    virtual bool GrandTotalOn() const = 0;
    virtual bool AutoDateOn() const = 0;      // KenzanAutoDate: a date line after every total
    virtual std::tm CurrentTime() const = 0;  // local time of the date line
    virtual void RefreshTapeWindow() = 0;
};

class LineWriter {
public:
    LineWriter(Tape& tape, CheckState& check, LineWriterHost& host);

    // One key of a calculation: an operand with its operator, or (isTotal) the result of =, %,
    // M+ or M-. Runs the check; an operator right after an operator replaces the previous
    // line's code instead of writing a line.
    void RecordKey(std::string_view text, int code, bool isTotal);
    // The total line, then the "K:" constant line and the date line when due; the finished
    // calculation becomes the check's reference.
    void TotalLine(std::string_view text, int code);
    // Any other line: separators first where a new calculation begins, then the line with the
    // kind its code calls for.
    void AppendLine(std::string_view text, int code);
    // Takes back the last line when it is a setting line holding prefix ("DIGIT:", "Rs:" ...),
    // so a setting changed twice in a row leaves one line.
    void RemoveTrailingSetting(std::string_view prefix);
    // The tape window's clear, after the tape went to the log: an empty tape and no reference;
    // a calculation in progress leaves a separator and the continuation marker.
    void ClearTape(bool calculationInProgress);

    Tape& tape() { return m_tape; }
    CheckState& check() { return m_check; }

private:
    void AppendSeparatorsBefore(int code);
    void AppendConstantLine();
    bool ReplaceOperator(int code);

    Tape& m_tape;
    CheckState& m_check;
    LineWriterHost& m_host;
};

// The kind a line of this code gets; matched tells whether the check found text and code equal.
int LineKindFor(int code, bool matched);

}  // namespace nubra
