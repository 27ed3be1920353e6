// The two tables of the script language: their counts and patterns, and the
// rows the loader and the expression reader depend on.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/EventCommandTable.h"
#include "data/EventVariableTable.h"

namespace qm {
namespace event_script_tables_test {

TEST(EventCommandTable, HoldsOneHundredThirteenRowsWithTwoDoubledOpcodes) {
    int filled = 0;
    bool emptyTail = true;
    std::multiset<std::int32_t> opcodes;
    for (std::size_t i = 0; i < g_EventCommandTable.size(); ++i) {
        const EventCommandRow& row = g_EventCommandTable[i];
        if (row.opcode == 0) {
            emptyTail = emptyTail && row.keyword == nullptr && row.argumentCount == 0;
            continue;
        }
        EXPECT_LT(static_cast<int>(i), kEventCommandFilledRows) << "a filled row after the empty ones";
        ++filled;
        opcodes.insert(row.opcode);
        EXPECT_GT(row.opcode, 0);
        EXPECT_TRUE(row.keyword != nullptr && row.keyword[0] != '\0') << row.opcode;
        EXPECT_NE(row.usage, nullptr) << row.opcode;
        EXPECT_LE(row.hasText, 1);
        EXPECT_GE(row.argumentCount, 0);
        EXPECT_LE(row.argumentCount, kMaxEventArguments);
    }
    EXPECT_EQ(filled, 113);
    EXPECT_TRUE(emptyTail);
    for (std::int32_t opcode : opcodes) {
        const std::size_t expected = opcode == 118 || opcode == 502 ? 2 : 1;
        EXPECT_EQ(opcodes.count(opcode), expected) << opcode;
    }
    // The doubled rows are identical, so either one loads a command the same way.
    for (std::int32_t opcode : {118, 502}) {
        const EventCommandRow* first = nullptr;
        for (const EventCommandRow& row : g_EventCommandTable) {
            if (row.opcode != opcode) continue;
            if (first == nullptr) {
                first = &row;
                continue;
            }
            EXPECT_STREQ(first->keyword, row.keyword);
            EXPECT_EQ(first->hasText, row.hasText);
            EXPECT_EQ(first->argumentCount, row.argumentCount);
            EXPECT_STREQ(first->usage, row.usage);
        }
    }
}

TEST(EventCommandTable, RowsThatShapeTheFileAreAsDesigned) {
    struct Case {
        std::int32_t opcode;
        const char* keyword;
        int hasText;
        int arguments;
    };
    const Case cases[] = {
        {1, "End", 0, 0},        {2, "Goto", 0, 1},        {3, "NewLine", 0, 3},     {5, "If", 0, 4},
        {6, "IfBox", 0, 7},      {7, "Select", 1, 1},      {8, "SelectAdd", 1, 1},   {10, "Store", 0, 2},
        {13, "Return", 0, 0},    {101, "SetMes", 1, 1},    {110, "Wait", 0, 1},      {116, "SetBlock", 0, 5},
        {118, "DelBlock", 0, 1}, {215, "SetSizeObj", 0, 7}, {216, "SetIceBlock", 0, 7}, {450, "StartEvent", 0, 3},
        {501, "TTitle", 1, 0},   {502, "TSetMesAS", 1, 1}, {515, "TPause", 0, 1},
    };
    for (const Case& c : cases) {
        const EventCommandRow* row = FindEventCommand(c.opcode);
        ASSERT_NE(row, nullptr) << c.opcode;
        EXPECT_STREQ(row->keyword, c.keyword);
        EXPECT_EQ(row->hasText, c.hasText) << c.keyword;
        EXPECT_EQ(row->argumentCount, c.arguments) << c.keyword;
    }
    // Only these five commands carry a text.
    std::set<std::int32_t> withText;
    for (const EventCommandRow& row : g_EventCommandTable)
        if (row.hasText != 0) withText.insert(row.opcode);
    EXPECT_EQ(withText, (std::set<std::int32_t>{7, 8, 101, 501, 502}));
    EXPECT_EQ(FindEventCommand(9), nullptr);
    EXPECT_EQ(FindEventCommand(0), nullptr);
    EXPECT_EQ(FindEventCommand(-1), nullptr);
}

TEST(EventVariableTable, EveryRowIsAsDesigned) {
    struct Case {
        std::int32_t code;
        const char* name;
        int indexed;
        std::int32_t bound;
    };
    const Case rows[kEventVariableFilledRows] = {
        {-20, "Rand", 0, 0},        {-3, "Current", 0, 0},     {-13, "Ret", 0, 0},         {-11, "ParamA", 0, 0},
        {-12, "ParamB", 0, 0},      {-10, "EventID", 0, 0},    {-30, "VLv", 0, 0},         {-31, "MineLv", 0, 0},
        {-32, "PartyNo", 0, 0},     {-40, "MoveIn", 0, 0},     {-33, "Age", 0, 0},         {-50, "CamX", 0, 0},
        {-51, "CamY", 0, 0},        {-60, "Month", 0, 0},      {-100, "k", 1, 2147483647}, {-101, "fix", 1, 2147483647},
        {-102, "shift", 1, 32},     {-110, "Flag", 1, 160},    {-120, "ObjX", 1, 221},     {-121, "ObjY", 1, 221},
        {-122, "ObjChipX", 1, 221}, {-123, "ObjChipY", 1, 221}, {-124, "ObjDir", 1, 221},  {-111, "MFlag", 1, 32},
        {-130, "LTact", 1, 512},    {-132, "LTCtrl", 1, 32},   {-131, "Friend", 1, 32},    {-133, "JobNo", 1, 32},
        {-134, "Tresure", 1, 512},  {-140, "Item", 1, 1024},   {-141, "KillNo", 1, 352},   {-142, "Quest", 1, 96},
        {-143, "QuestKill", 1, 96}, {-144, "ItemGet", 1, 1024},
    };
    for (int i = 0; i < kEventVariableRowCount; ++i) {
        const EventVariableRow& row = g_EventVariableTable[static_cast<std::size_t>(i)];
        if (i >= kEventVariableFilledRows) {
            EXPECT_EQ(row.code, 0) << i;
            continue;
        }
        const Case& c = rows[i];
        EXPECT_EQ(row.code, c.code) << i;
        EXPECT_STREQ(row.name, c.name) << i;
        EXPECT_EQ(row.indexed, c.indexed) << c.name;
        EXPECT_EQ(row.bound, c.bound) << c.name;
        EXPECT_EQ(FindEventVariable(c.code), i) << c.name;
    }
    EXPECT_EQ(FindEventVariable(0), -1);
    EXPECT_EQ(FindEventVariable(-5), -1);
    EXPECT_EQ(FindEventVariable(20), -1);
}

}  // namespace event_script_tables_test
}  // namespace qm
