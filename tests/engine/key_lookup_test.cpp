// The operation code of a keyboard key: the fixed keys and the active key set.
#include "engine/key_lookup.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/calculator_engine.h"
#include "tape/operation_codes.h"
#include "engine/recording_listener.h"

namespace nubra {
namespace {

// Checks the way from a keyboard key to an operation code, and then what Dispatch reports for a
// code. OperationCodeOfKey searches a table of assigned keys, here a simple map, while
// FixedOperationCode needs no table. The two signal a miss differently: the first returns kNone,
// the second 0. The Dispatch tests read the events that a RecordingListener has collected, in the
// order they came.
class MapAssignments : public KeyAssignments {
public:
    explicit MapAssignments(std::map<int, int> keyOfCode) : m_keyOfCode(std::move(keyOfCode)) {}
    // Returns 0 for a code without a key, so 0 must not be taken for a real key; the lookup of key
    // 0 below depends on that.
    int AssignedKey(int operationCode) const override {
        const auto it = m_keyOfCode.find(operationCode);
        return it == m_keyOfCode.end() ? 0 : it->second;
    }

private:
    std::map<int, int> m_keyOfCode;
};

// The map leads from code to key, so the lookup has to search it backwards, and several codes may
// name the same key.
TEST(KeyLookup, FindsTheLowestCodeOfTheKey) {
    // C (7) and its second key (8) share Delete here: the lower code wins.
    const MapAssignments keys({{1, 19}, {7, 46}, {8, 46}, {17, 187}, {27, 49}, {39, 220}});
    EXPECT_EQ(OperationCodeOfKey(keys, 19), opcode::kPercent);
    EXPECT_EQ(OperationCodeOfKey(keys, 46), opcode::kClear);
    EXPECT_EQ(OperationCodeOfKey(keys, 187), opcode::kPlus);
    EXPECT_EQ(OperationCodeOfKey(keys, 49), opcode::kDigit1);
    EXPECT_EQ(OperationCodeOfKey(keys, 220), opcode::kTaxRateSwitch);
}

TEST(KeyLookup, AnUnassignedKeyIsFortyWhichDispatchIgnores) {
    const MapAssignments keys(std::map<int, int>{{1, 19}});
    EXPECT_EQ(OperationCodeOfKey(keys, 65), opcode::kNone);
    EXPECT_EQ(OperationCodeOfKey(keys, 0), opcode::kNone);  // "none" in the table is no key

    RecordingListener listener;
    CalculatorEngine engine(&listener);
    // Even the key face is not drawn for kNone, so an unassigned key leaves no event at all.
    engine.Dispatch(OperationCodeOfKey(keys, 65));
    EXPECT_TRUE(listener.Events().empty());  // nothing drawn, nothing done
}

TEST(FixedKeys, MapTheNumericKeypadAndEditingKeys) {
    // Pairs of virtual key and code. Keypad 1 to 9 (97 to 105) map to 27 to 35, but keypad 0 (96)
    // maps to 36, because the code of zero comes after the code of nine.
    const std::map<int, int> fixed = {{8, 13},   {13, 99},  {46, 7},   {96, 36},
                                      {97, 27},  {105, 35}, {106, 19}, {107, 17},
                                      {109, 18}, {110, 21}, {111, 20}};
    for (const auto& [virtualKey, code] : fixed)
        EXPECT_EQ(FixedOperationCode(virtualKey), code) << virtualKey;
    EXPECT_EQ(FixedOperationCode(49), 0);   // the main keyboard's digits go through the key set
    EXPECT_EQ(FixedOperationCode(108), 0);  // the keypad separator has no meaning
}

TEST(Dispatch, DrawsTheFaceAndRoutesWindowKeys) {
    RecordingListener listener;
    CalculatorEngine engine(&listener);
    engine.Dispatch(opcode::kFormulaWindow);
    // A window key sends exactly two events, the key face first, and does not go on to redraw the
    // display.
    ASSERT_EQ(listener.Events().size(), 2u);
    EXPECT_EQ(listener.Events()[0],
              (ListenerEvent{ListenerEventKind::KeyFacePressed, 26, false, {}}));
    EXPECT_EQ(listener.Events()[1],
              (ListenerEvent{ListenerEventKind::WindowKeyPressed, 26, false, {}}));
    listener.Clear();
    engine.Dispatch(opcode::kClearSecond);
    // Only the first event has a fixed place here; the others are counted wherever they come.
    EXPECT_EQ(listener.Events().front(),
              (ListenerEvent{ListenerEventKind::KeyFacePressed, 8, false, {}}));
    EXPECT_EQ(listener.Count(ListenerEventKind::FocusReturned), 1);
    EXPECT_EQ(listener.Count(ListenerEventKind::EnlargedDisplayRefreshRequested), 1);
}

TEST(Dispatch, TellsTheListenerWhatToDraw) {
    RecordingListener listener;
    CalculatorEngine engine(&listener);
    engine.SetAutoDate(false);
    for (int code : {27, 17, 28, 99}) engine.Dispatch(code);  // 1 + 2 =
    EXPECT_EQ(listener.LastText(ListenerEventKind::NumberDrawn), "3");
    EXPECT_EQ(listener.LastText(ListenerEventKind::AnswerLabelChanged), "3");
    // The input label keeps the last number typed, 2, while the display and the answer label move
    // on to the result.
    EXPECT_EQ(listener.LastText(ListenerEventKind::InputLabelChanged), "2");
    EXPECT_GE(listener.Count(ListenerEventKind::TapeChanged), 1);
    const auto& events = listener.Events();
    // Searches the whole list, because the equals mark (99) may light anywhere among the other
    // events.
    EXPECT_NE(std::find(events.begin(), events.end(),
                        ListenerEvent{ListenerEventKind::MarkChanged, 99, true, {}}),
              events.end());
}

}  // namespace
}  // namespace nubra
