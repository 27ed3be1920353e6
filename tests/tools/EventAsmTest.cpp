// The event assembler: its own command list against the game's table, its
// encodings, its errors, the real tool, and the sample scripts that
// make_sample_data writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/EventCommandTable.h"
#include "data/EventVariableTable.h"
#include "event_asm/EventAssembler.h"
#include "field/script/EventController.h"
#include "game/record/GameRecord.h"
#include "support/ScriptTestController.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

TEST(EventAsm, ItsCommandListMatchesTheGameTableRowByRow) {
    const std::vector<tools::AsmCommand>& own = tools::AsmCommandTable();
    ASSERT_EQ(own.size(), static_cast<std::size_t>(kEventCommandFilledRows));
    for (std::size_t i = 0; i < own.size(); ++i) {
        const EventCommandRow& row = g_EventCommandTable[i];
        EXPECT_STREQ(own[i].keyword, row.keyword) << i;
        EXPECT_EQ(own[i].opcode, row.opcode) << i;
        EXPECT_EQ(own[i].hasText, row.hasText != 0) << i;
        EXPECT_EQ(own[i].argumentCount, row.argumentCount) << i;
    }
}

TEST(EventAsm, NegativeNumbersThatAreVariableCodesStayNumbers) {
    for (const EventVariableRow& row : g_EventVariableTable) {
        if (row.code == 0) continue;
        const std::string code = std::to_string(row.code);
        // At the start: 0 - n; after another operator: k[0 - n].
        for (const std::string& text : {code, "0 + " + code, "3 * " + code, "1 | " + code}) {
            test::ScriptTestController controller;
            ASSERT_TRUE(controller.LoadSource("Store Flag[0], " + text + "\nEnd\n")) << text;
            controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
            controller.RunScriptThreads();
            std::int32_t expected = row.code;
            if (text[0] == '3') expected = 3 * row.code;
            if (text[0] == '1') expected = 1 | row.code;
            EXPECT_EQ(g_GameRecord.eventVariables[0], expected) << text;
        }
        const tools::AsmResult assembled = tools::AssembleEventScript("Goto " + code + "\n");
        ASSERT_TRUE(assembled.ok);
        // 00000000 | 02000000 | 00000000 02 n 00 | 00000000
        const std::vector<std::uint8_t>& b = assembled.bytes;
        ASSERT_EQ(b.size(), 22u) << code;
        EXPECT_EQ(b[8], 0);
        EXPECT_EQ(b[12], 2);
        EXPECT_EQ(b[13], static_cast<std::uint8_t>(-row.code)) << code;
    }
    g_GameRecord.eventVariables[0] = 0;
}

TEST(EventAsm, ReportsErrorsWithTheirLineNumbers) {
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"End\nJump 3\n", "2: an unknown keyword 'Jump'"},
        {"End\n\nGoto 1, 2\n", "3: Goto takes 1 arguments"},
        {"If 1, 2, 3\n", "1: If takes 4 arguments"},
        {"; note\nGoto nowhere\n", "2: an unknown name 'nowhere'"},
        {"SetMes \"open, 0\n", "1: a text has no closing quote"},
        {"SetMes 3\n", "1: SetMes needs a text first"},
        {"label 0, 0, 0, 0\n", "1: a label kind must be greater than 0"},
        {"a: End\na: End\n", "2: the name 'a' is taken"},
        {"Goto Flag\n", "1: 'Flag' needs an index"},
        {"Goto 99999999999\n", "1: a number out of range"},
    };
    for (const Case& c : cases) {
        const tools::AsmResult result = tools::AssembleEventScript(c.source);
        EXPECT_FALSE(result.ok) << c.source;
        ASSERT_FALSE(result.errors.empty()) << c.source;
        EXPECT_EQ(result.errors.front(), c.error) << c.source;
    }
    const tools::AsmResult tooLong = tools::AssembleEventScript("SetMes \"" + std::string(1024, 'a') + "\", 0\n");
    ASSERT_FALSE(tooLong.errors.empty());
    EXPECT_EQ(tooLong.errors.front(), "1: a text longer than 1023 bytes");
}

TEST(EventAsm, NamesResolveForwardAndBackToCommandIndices) {
    const tools::AsmResult result = tools::AssembleEventScript(
        "label 2, 1, 0, later\n"
        "first: Break\n"
        "Goto later\n"
        "later: Goto first\n");
    ASSERT_TRUE(result.ok);
    const std::vector<std::uint8_t> expected = {
        2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,  // label start 2
        0, 0, 0, 0,                                      //
        11, 0, 0, 0,                                     // Break
        2, 0, 0, 0, 2, 0, 0, 0, 0,                       // Goto 2
        2, 0, 0, 0, 0, 0, 0, 0, 0,                       // Goto 0
        0, 0, 0, 0};
    EXPECT_EQ(result.bytes, expected);
}

std::string RunTool(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return "cannot run";
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    const int status = pclose(pipe);
    return output + (status == 0 ? "[ok]" : "[failed]");
}

TEST(EventAsm, TheToolWritesAFileOrNamesTheLineAtFault) {
    test::TempGameFolder folder;
    const std::filesystem::path good = folder.Path() / "good.txt";
    const std::filesystem::path bad = folder.Path() / "bad.txt";
    std::ofstream(good) << "label 3, 0, 0, 0\nSetMes \"\xe3\x81\x82\", 0\nEnd\n";
    std::ofstream(bad) << "End\nEnd 5\n";
    const std::filesystem::path out = folder.Path() / "out";
    const std::string tool = QM_EVENT_ASM_TOOL;
    EXPECT_EQ(RunTool("'" + tool + "' '" + good.string() + "' '" + out.string() + "'"), "[ok]");
    std::ifstream in(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 20u + 4 + 3 + 5 + 4 + 4);
    EXPECT_EQ(bytes.substr(24, 3), "\xc2\xe0\x40");  // あ (82 A0 in CP932), stored + 0x40
    EXPECT_EQ(RunTool("'" + tool + "' '" + bad.string() + "' '" + out.string() + "'"),
              bad.string() + ":2: End takes 0 arguments\n[failed]");
    EXPECT_NE(RunTool("'" + tool + "' '" + good.string() + "' '" + out.string() + "' --malformed=nonsense").find("[failed]"),
              std::string::npos);
}

TEST(EventAsm, SampleDataWritesTheSampleScriptsAndTheyLoad) {
    test::TempGameFolder folder;
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* stem : {"event0000", "event0001", "event0003", "event0005", "event0006", "event0007", "event0545",
                             "tutorial0000"}) {
        test::ScriptTestController controller;
        EXPECT_TRUE(controller.LoadEventScript((std::string("data_r\\event\\") + stem).c_str())) << stem;
        EXPECT_FALSE(controller.Commands().empty()) << stem;
        EXPECT_FALSE(controller.Labels().empty()) << stem;
    }
}

}  // namespace
}  // namespace qm
