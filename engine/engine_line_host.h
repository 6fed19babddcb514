// What the line writer reads from the engine while it writes a key's lines.
#pragma once

#include "tape/line_writer.h"

namespace nubra {

class CalculatorEngine;

class EngineLineHost : public LineWriterHost {
public:
    explicit EngineLineHost(CalculatorEngine& engine) : m_engine(engine) {}

    bool EntryMade() const override;
    int ConstantRepeatCount() const override;
    int ConstantOperator() const override;
    std::string ConstantOperand() const override;
    bool GrandTotalOn() const override;
    bool AutoDateOn() const override;
    std::tm CurrentTime() const override;
    void RefreshTapeWindow() override;

private:
    CalculatorEngine& m_engine;
};

}  // namespace nubra
