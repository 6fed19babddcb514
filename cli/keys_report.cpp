#include "cli/keys_report.h"

#include "cli/json_writer.h"
#include "platform/sjis_codec.h"
#include "tape/export_formats.h"
#include "tape/line_render.h"

namespace nubra::cli {
namespace {

std::string Utf8(std::string_view sjis) { return SjisToUtf8(sjis).text; }

std::string MarkList(const std::vector<int>& marks) {
    std::string text;
    for (const int code : marks) text += (text.empty() ? "" : " ") + std::to_string(code);
    return text;
}

void WriteMarks(JsonWriter& json, const std::vector<int>& marks) {
    json.BeginArray();
    for (const int code : marks) json.Number(code);
    json.EndArray();
}

void WriteTape(JsonWriter& json, const CalculatorEngine& engine) {
    const Tape& tape = engine.GetTape();
    json.BeginArray();
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        json.BeginObject()
            .Key("text").String(Utf8(line.Text()))
            .Key("code").Number(line.code)
            .Key("kind").Number(line.kind)
            .Key("render").String(Utf8(RenderLine(line, engine.Config().makerStyle)))
            .EndObject();
    }
    json.EndArray();
}

void WriteSteps(JsonWriter& json, const std::vector<KeyStep>& steps) {
    json.BeginArray();
    for (const KeyStep& step : steps) {
        json.BeginObject().Key("key").String(step.key).Key("display").String(step.display);
        json.Key("error").Number(step.error).Key("marks");
        WriteMarks(json, step.marks);
        json.Key("memory").String(step.memory).Key("grand_total").String(step.grandTotal).EndObject();
    }
    json.EndArray();
}

void WriteEdits(JsonWriter& json, const std::vector<EditReport>& edits) {
    json.BeginArray();
    for (const EditReport& edit : edits) {
        json.BeginObject().Key("result");
        if (edit.refused) {
            json.Null();
        } else {
            json.Number(edit.result);
        }
        json.Key("message").String(Utf8(edit.message)).EndObject();
    }
    json.EndArray();
}

}  // namespace

std::vector<int> LitMarks(const CalculatorEngine& engine) {
    std::vector<int> marks;
    for (int code = 0; code < mark::kCount; ++code) {
        if (engine.Registers().MarkLit(code)) marks.push_back(code);
    }
    return marks;
}

KeyStep CaptureStep(const std::string& key, const CalculatorEngine& engine) {
    const EngineRegisters& r = engine.Registers();
    return {key, Utf8(r.display.View()), r.errorState, LitMarks(engine), Utf8(r.memory.View()),
            Utf8(r.grandTotal.View())};
}

std::string TextReport(const CalculatorEngine& engine, const std::vector<KeyStep>& steps, bool trace,
                       const std::vector<EditReport>& edits) {
    std::string text;
    if (trace) {
        for (const KeyStep& step : steps) {
            text += "key: " + step.key + "\tdisplay: " + step.display + "\terror: " + std::to_string(step.error) +
                    "\tmarks: " + MarkList(step.marks) + "\n";
        }
    }
    for (const EditReport& edit : edits) {
        text += "edit: " + edit.argument + "\tresult: " + (edit.refused ? "null" : std::to_string(edit.result)) +
                "\tmessage: " + Utf8(edit.message) + "\n";
    }
    const EngineRegisters& r = engine.Registers();
    text += "display: " + Utf8(r.display.View()) + "\n";
    text += "error: " + std::to_string(r.errorState) + "\n";
    text += "marks: " + MarkList(LitMarks(engine)) + "\n";
    const Tape& tape = engine.GetTape();
    for (int i = 0; i < tape.Count(); ++i) {
        text += std::to_string(i) + "\t" + Utf8(RenderLine(tape.Line(i), engine.Config().makerStyle)) + "\n";
    }
    return text;
}

std::string JsonReport(const CalculatorEngine& engine, const std::vector<KeyStep>& steps, bool trace,
                       const std::vector<EditReport>& edits, bool withEdits) {
    const EngineRegisters& r = engine.Registers();
    JsonWriter json;
    json.BeginObject();
    json.Key("display").String(Utf8(r.display.View()));
    json.Key("error").Number(r.errorState);
    json.Key("marks");
    WriteMarks(json, LitMarks(engine));
    json.Key("memory").String(Utf8(r.memory.View()));
    json.Key("grand_total").String(Utf8(r.grandTotal.View()));
    json.Key("accumulator").String(Utf8(r.accumulator.View()));
    json.Key("pending").Number(r.pendingOperator);
    json.Key("constant_operator").Number(r.constantOperator);
    json.Key("constant_operand").String(Utf8(r.constantOperand.View()));
    json.Key("answer_label").String(Utf8(engine.AnswerLabel()));
    json.Key("input_label").String(Utf8(engine.InputLabel()));
    json.Key("tape");
    WriteTape(json, engine);
    if (withEdits) {
        json.Key("edits");
        WriteEdits(json, edits);
    }
    if (trace) {
        json.Key("steps");
        WriteSteps(json, steps);
    }
    json.EndObject();
    return json.Text() + "\n";
}

std::string CsvReport(const CalculatorEngine& engine) {
    const Tape& tape = engine.GetTape();
    return ExportCsv(TapeExportLines(tape, 1, tape.LastIndex(), engine.Config().makerStyle));
}

}  // namespace nubra::cli
