// Script expressions: left-to-right evaluation, the operators (a zero divisor
// included), index holding, and where each variable reads from.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/script/EventExpr.h"
#include "field/script/ScriptWorld.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "support/GameHarness.h"
#include "support/ScriptTestController.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

// Assembles short expression texts into script bytes, reads them back into CEventExpr objects and
// checks what they evaluate to. Most checks go through Value, which parses afresh and evaluates
// once; a test that needs the parsed terms, or the same expression evaluated twice, keeps the
// object Read returns. The variables draw on global state (the game record, the script world, the
// last Ret), so the globals are reset before and after each test. Two tests also run Store
// commands in a real script thread, to check the same rules from the command side.
class EventExprTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetGlobals(); }
    void TearDown() override { test::ResetGlobals(); }

    // The first argument of "Goto <text>", read as the loader reads it.
    static CEventExpr Read(const std::string& text) {
        const tools::AsmResult assembled = tools::AssembleEventScript("Goto " + text + "\n");
        EXPECT_TRUE(assembled.ok) << text;
        // The cut leaves just the argument's own bytes. The AtEnd check below fails if the cut or
        // the parse is off by even one byte.
        const std::vector<std::uint8_t> bytes(assembled.bytes.begin() + 8, assembled.bytes.end() - 4);
        ScriptByteReader reader(bytes);
        CEventExpr expr;
        EXPECT_TRUE(expr.Read(reader)) << text;
        EXPECT_TRUE(reader.AtEnd()) << text;
        return expr;
    }
    static std::int32_t Value(const std::string& text) { return Read(text).Evaluate(); }
};

TEST_F(EventExprTest, EvaluatesLeftToRightFromZero) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Operators have no precedence: 1 + 2 * 3 is (1 + 2) * 3 = 9, and 6 | 9 & 12 is 15 & 12 = 12.
    // Division drops the fraction toward zero, so 7 / -2 is -3 and 100 / 7 * 7 is 14 * 7 = 98.
    // Adding past the largest integer wraps.
    const Case cases[] = {
        {"1 + 2 * 3", 9},  {"3 - 5", -2},          {"7 / -2", -3},    {"-7 % 2", -1},  {"-5", -5},
        {"6 | 9 & 12", 12}, {"5 ^ 1", 4},          {"100 / 7 * 7", 98}, {"-10", -10}, {"2 * -10", -20},
        {"0x7fffffff + 1", INT_MIN}, {"k[-3]", -3}, {"Flag[0] - -110", 110},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
    // -5 is no variable's code: a literal term.
    const CEventExpr literal = Read("-5");
    // Variable 0 marks a term as a plain number.
    ASSERT_EQ(literal.terms.size(), 1u);
    EXPECT_EQ(literal.terms[0].variable, 0);
    EXPECT_EQ(CEventExpr().Evaluate(), 0);
}

TEST_F(EventExprTest, AnOperatorByteOfNineOrMoreStopsTheEvaluation) {
    // Each term is a four-byte little-endian value followed by the operator that joins it to the
    // next, and operator 0 ends the expression. Reading still takes in all three terms. Evaluation
    // gives up at the bad operator and keeps the 5 it has; skipping just the bad term would give 5
    // + 4 = 9.
    for (std::uint8_t op : {9, 200}) {
        // 5 <op> 3 + 4
        const std::vector<std::uint8_t> bytes = {5, 0, 0, 0, op, 3, 0, 0, 0, 1, 4, 0, 0, 0, 0};
        ScriptByteReader reader(bytes);
        CEventExpr expr;
        ASSERT_TRUE(expr.Read(reader));
        EXPECT_EQ(expr.terms.size(), 3u);
        EXPECT_EQ(expr.Evaluate(), 5) << int(op);
    }
}

TEST_F(EventExprTest, DivisionAndWrapTable) {
    struct Case {
        std::int32_t op, acc, value, result;
    };
    // A zero divisor gives 0 for both quotient (4) and remainder (5). INT_MIN by -1 has its own
    // rows because plain C++ division overflows there. Products keep their low 32 bits: 0x10000
    // times itself is 2^32, which leaves 0.
    const Case cases[] = {
        {4, 7, 0, 0},         {5, 7, 0, 0},          {4, INT_MIN, -1, INT_MIN}, {5, INT_MIN, -1, 0},
        {4, -7, 2, -3},       {5, 7, -2, 1},         {1, INT_MAX, 1, INT_MIN},  {2, INT_MIN, 1, INT_MAX},
        {3, 0x10000, 0x10000, 0}, {3, INT_MIN, -1, INT_MIN}, {8, -1, 5, -6},
    };
    for (const Case& c : cases) {
        const std::optional<std::int32_t> result = ApplyEventOperator(c.op, c.acc, c.value);
        ASSERT_TRUE(result) << c.op;
        EXPECT_EQ(*result, c.result) << c.acc << " op " << c.op << " " << c.value;
    }
    // Codes outside the operators give an empty result, not a number, so a caller can tell them
    // from a real 0.
    EXPECT_FALSE(ApplyEventOperator(0, 1, 1));
    EXPECT_FALSE(ApplyEventOperator(9, 1, 1));

    // Through a script: a zero divisor read from a flag.
    test::ScriptTestController controller;
    ASSERT_TRUE(controller.LoadSource("Store Flag[0], 7 / Flag[1]\nStore Flag[2], 7 % Flag[1]\nEnd\n"));
    // Flag[1] is still 0 from the reset. The 55s make sure the zeros checked below were written by
    // the script and were not there already.
    g_GameRecord.eventVariables[0] = 55;
    g_GameRecord.eventVariables[2] = 55;
    controller.StartEventByTrigger(3, 0, nullptr);
    controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    controller.Frames(1);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 0);
    EXPECT_EQ(g_GameRecord.eventVariables[2], 0);
}

TEST_F(EventExprTest, IndicesAreHeldToTheirBounds) {
    // Every flag holds 1000 plus its own index, so a result shows which slot was read.
    for (int i = 0; i < 160; ++i) g_GameRecord.eventVariables[static_cast<std::size_t>(i)] = 1000 + i;
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Flag indices are held to 0..159: -3 reads slot 0 and 500 reads slot 159. Shift counts are
    // held to 0..31, so shift[33] equals shift[31], the sign bit alone, and shift[-1] is 1. The
    // arguments of k and fix pass through unheld. An index may itself be an expression: k[2] + 1
    // picks slot 3.
    const Case cases[] = {
        {"Flag[-3]", 1000}, {"Flag[500]", 1159}, {"Flag[159]", 1159}, {"k[-3]", -3},
        {"fix[-4]", -4},    {"shift[33]", INT_MIN}, {"shift[31]", INT_MIN}, {"shift[-1]", 1},
        {"shift[3]", 8},    {"Flag[k[2] + 1]", 1003},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
}

TEST_F(EventExprTest, FixTurnsIntoTheNumberItFirstRead) {
    g_GameRecord.eventVariables[0] = 4;
    CEventExpr expr = Read("fix[Flag[0]] + 1");
    // Evaluating changes the expression: the fix term is overwritten with the literal 4. The
    // second evaluation therefore still gives 4 + 1 = 5, not 10, although the flag has moved to 9.
    EXPECT_EQ(expr.Evaluate(), 5);
    g_GameRecord.eventVariables[0] = 9;
    EXPECT_EQ(expr.Evaluate(), 5);
    EXPECT_EQ(expr.terms[0].variable, 0);
    EXPECT_EQ(expr.terms[0].value, 4);
}

// A world that answers every object slot with the slot itself and notes each one asked.
class SlotWorld final : public IScriptWorld {
public:
    std::int32_t* MapFlags() override { return flags.data(); }
    double CameraCentreX() const override { return 95.9; }
    double CameraCentreY() const override { return -40.0; }
    std::int32_t ObjectDirection(int slot) const override {
        asked.push_back(slot);
        return slot;
    }
    std::int32_t MoveIn() const override { return 7; }
    CEventThread* RunningThread() const override { return nullptr; }

    std::array<std::int32_t, kMapFlagIntCount> flags{};
    // Mutable because ObjectDirection is const yet has to record its calls.
    mutable std::vector<int> asked;
};

TEST_F(EventExprTest, VariablesReadTheirSources) {
    SlotWorld world;
    g_ScriptWorld = &world;
    world.flags[31] = 77;
    g_GameRecord.clock = 43199;
    EXPECT_EQ(Value("Age"), 0);
    // Age counts whole spans of 43200 clock units: 43199 is still 0, and three spans plus 5 is 3.
    g_GameRecord.clock = 43200 * 3 + 5;
    g_GameRecord.mineLevel.Set(3.75);
    g_GameRecord.jobUnlocked[2] = 1;
    g_GameRecord.obtainedFlags[1023] = 1;
    g_GameRecord.placeFlags[3] = 1;  // chest 3 opened
    g_GameRecord.enemyInfo[351].defeatCount = 12;
    // PartyNo counts the slots in use, wherever they lie, so slots 0 and 3 make 2.
    g_GameRecord.party[0].inUse = 1;
    g_GameRecord.party[3].inUse = 1;
    g_GameRecord.helpFlags[511] = 1;  // read by LTact[600], brought down to the last condition
    g_GameRecord.eventFlags[0] = 1;   // read by LTCtrl[-2], brought up to the first control
    SetStockCount(g_GameRecord, 5, 42);
    SetStockCount(g_GameRecord, 928 + 95, 2);
    g_EventRet = 31;
    g_EventCommandIndex = 6;
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // CamX and CamY are the camera centre in 32-pixel tiles, cut toward zero: 95.9 gives 2, and
    // -40 gives -1 where rounding down would give -2. Indices past the end read the last entry, as
    // MFlag[40] reads flag 31 and ItemGet[2000] reads 1023. ParamA, ParamB and EventID are -1
    // because this world has no running thread.
    const Case cases[] = {
        {"Age", 3},          {"MineLv", 3},        {"PartyNo", 2},      {"MoveIn", 7},       {"CamX", 2},
        {"CamY", -1},        {"Ret", 31},          {"Current", 6},      {"MFlag[40]", 77},   {"LTact[600]", 1},
        {"LTCtrl[-2]", 1},   {"Tresure[3]", 1},    {"Tresure[4]", 0},   {"Friend[2]", 1},    {"Friend[3]", 0},
        {"ItemGet[2000]", 1}, {"KillNo[999]", 12}, {"Item[5]", 42},     {"Quest[95]", 2},    {"ObjX[5]", 0},
        {"ObjY[5]", 0},      {"ObjChipX[5]", 0},   {"ObjChipY[5]", 0},  {"ParamA", -1},      {"ParamB", -1},
        {"EventID", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
    const std::int32_t roll = Value("Rand");
    EXPECT_GE(roll, 0);
    EXPECT_LT(roll, 32767);
    // One draw below 32767: the scripted draws name the value each bound gives.
    for (const std::int32_t k : {0, 16383, 32766}) {
        test::ScriptDraws({{k, 32767}});
        EXPECT_EQ(Value("Rand"), k);
    }

    // ObjDir reads object 93 + index, and never past the 221-slot table.
    EXPECT_EQ(Value("ObjDir[0]"), 93);
    EXPECT_EQ(Value("ObjDir[127]"), 220);
    for (const char* text : {"ObjDir[128]", "ObjDir[220]", "ObjDir[5000]"}) EXPECT_EQ(Value(text), 0) << text;
    // The three indices past the table gave 0 without the world being asked at all.
    EXPECT_EQ(world.asked, (std::vector<int>{93, 220}));
}

TEST_F(EventExprTest, OnlyFlagMFlagAndTheThreadParametersHandOutStorage) {
    std::int32_t cell = -99;
    CEventExpr flag = Read("Flag[7]");
    // GetEventVariable returns the variable's own address where a script may write to it.
    // Otherwise it returns the caller's cell, so a store there changes nothing that lasts.
    EXPECT_EQ(GetEventVariable(flag.terms[0], &cell), &g_GameRecord.eventVariables[7]);
    CEventExpr mapFlag = Read("MFlag[1]");
    EXPECT_EQ(GetEventVariable(mapFlag.terms[0], &cell), &g_StandInScriptWorld.mapFlags[1]);
    for (const char* text : {"Ret", "k[3]", "Item[3]", "ParamA", "EventID"}) {
        CEventExpr expr = Read(text);
        EXPECT_EQ(GetEventVariable(expr.terms[0], &cell), &cell) << text;
    }
    CEventExpr literal = Read("12");
    cell = -99;
    EXPECT_EQ(GetEventVariable(literal.terms[0], &cell), &cell);
    // A literal hands back the cell without writing to it, unlike a read-only variable, whose
    // value is put in the cell.
    EXPECT_EQ(cell, -99);
    // Without a cell the answer is null, even for a flag that has storage of its own.
    EXPECT_EQ(GetEventVariable(flag.terms[0], nullptr), nullptr);

    // With a running thread, ParamA and ParamB are its own.
    test::ScriptTestController controller;
    ASSERT_TRUE(controller.LoadSource(
        "Store ParamA, ParamA + 1\nStore ParamB, EventID * 10\nStore Flag[0], ParamA + ParamB\nStore Ret, 5\n"
        "Store 3, 5\nEnd\n"));
    g_EventRet = 8;
    controller.StartEventByTrigger(0, 0, nullptr);  // no label of kind 0
    controller.SpawnScriptThread(nullptr, 0, 40, 0, nullptr);
    controller.Frames(1);
    // ParamA starts at 40 and becomes 41; ParamB becomes 10, ten times the id of the first thread,
    // 1.
    EXPECT_EQ(g_GameRecord.eventVariables[0], 41 + 10);
    // The store to Ret went to a scratch cell, so the 8 set before the run stands.
    EXPECT_EQ(g_EventRet, 8);
}

TEST_F(EventExprTest, WithoutAThreadStoreToAThreadParameterWritesNothing) {
    CEventExpr param = Read("ParamA");
    std::int32_t cell = 5;
    std::int32_t* where = GetEventVariable(param.terms[0], &cell);
    EXPECT_EQ(where, &cell);
    // The cell receives -1, the value ParamA reads as when no thread is running.
    EXPECT_EQ(cell, -1);
}

}  // namespace
}  // namespace qm
