// The event assembler: its own command list against the game's table, its
// encodings, its errors, the real tool, and the sample scripts that
// make_sample_data writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>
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

// The assembler keeps its own copy of the command list, so a row changed on one side only shows up
// here with its index.
TEST(EventAsm, ItsCommandListMatchesTheGameTableRowByRow) {
    const std::vector<tools::AsmCommand>& own = tools::AsmCommandTable();
    // This check is fatal because the loop below indexes the game's table by the assembler's row
    // count.
    ASSERT_EQ(own.size(), static_cast<std::size_t>(kEventCommandFilledRows));
    for (std::size_t i = 0; i < own.size(); ++i) {
        const EventCommandRow& row = g_EventCommandTable[i];
        EXPECT_STREQ(own[i].keyword, row.keyword) << i;
        EXPECT_EQ(own[i].opcode, row.opcode) << i;
        EXPECT_EQ(own[i].hasText, row.hasText != 0) << i;
        EXPECT_EQ(own[i].argumentCount, row.argumentCount) << i;
    }
}

// A script number equal to a variable's code would be read back as that variable, so the assembler
// has to write it as a subtraction. Each code is tried as a whole argument and after several
// operators, run through the real controller, and then checked byte by byte in a Goto.
TEST(EventAsm, NegativeNumbersThatAreVariableCodesStayNumbers) {
    for (const EventVariableRow& row : g_EventVariableTable) {
        // Rows with code 0 name no variable that a number could be mistaken for.
        if (row.code == 0) continue;
        const std::string code = std::to_string(row.code);
        // At the start: 0 - n; after another operator: k[0 - n].
        for (const std::string& text : {code, "0 + " + code, "3 * " + code, "1 | " + code}) {
            test::ScriptTestController controller;
            ASSERT_TRUE(controller.LoadSource("Store Flag[0], " + text + "\nEnd\n")) << text;
            controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
            controller.RunScriptThreads();
            // The first character of the text picks the expected value: a leading minus or "0 + "
            // leaves the code itself, '3' multiplies it and '1' sets its lowest bit. With a code
            // of -5 these give -5, -15 and -5.
            std::int32_t expected = row.code;
            if (text[0] == '3') expected = 3 * row.code;
            if (text[0] == '1') expected = 1 | row.code;
            EXPECT_EQ(g_GameRecord.eventVariables[0], expected) << text;
        }
        const tools::AsmResult assembled = tools::AssembleEventScript("Goto " + code + "\n");
        ASSERT_TRUE(assembled.ok);
        // 00000000 | 02000000 | 00000000 02 n 00 | 00000000
        const std::vector<std::uint8_t>& b = assembled.bytes;
        // The empty label list takes 4 bytes, the opcode 4, the argument 10 (two 4-byte numbers,
        // each followed by one byte) and the closing zero 4, which makes 22. The checks below read
        // the leading 0, the minus operator and the low byte of n.
        ASSERT_EQ(b.size(), 22u) << code;
        EXPECT_EQ(b[8], 0);
        EXPECT_EQ(b[12], 2);
        EXPECT_EQ(b[13], static_cast<std::uint8_t>(-row.code)) << code;
    }
    // The game record is global, so the last stored value is cleared for the tests that follow.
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
        // Fatal, since front() on an empty list is undefined.
        ASSERT_FALSE(result.errors.empty()) << c.source;
        EXPECT_EQ(result.errors.front(), c.error) << c.source;
    }
    // 1024 bytes is one more than the longest text accepted.
    const tools::AsmResult tooLong = tools::AssembleEventScript("SetMes \"" + std::string(1024, 'a') + "\", 0\n");
    ASSERT_FALSE(tooLong.errors.empty());
    EXPECT_EQ(tooLong.errors.front(), "1: a text longer than 1023 bytes");
}

// A name stands for the index of the command it precedes, and label lines are not counted. Here
// Break is 0, "Goto later" is 1 and "later" is 2, so the label and the first Goto hold 2 while the
// last Goto holds 0.
TEST(EventAsm, NamesResolveForwardAndBackToCommandIndices) {
    const tools::AsmResult result = tools::AssembleEventScript(
        "label 2, 1, 0, later\n"
        "first: Break\n"
        "Goto later\n"
        "later: Goto first\n");
    ASSERT_TRUE(result.ok);
    // Each label takes four 4-byte numbers, and a zero where the next kind would be ends the list.
    // That is why a label kind of 0 is an error.
    const std::vector<std::uint8_t> expected = {
        2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,  // label start 2
        0, 0, 0, 0,                                      //
        11, 0, 0, 0,                                     // Break
        2, 0, 0, 0, 2, 0, 0, 0, 0,                       // Goto 2
        2, 0, 0, 0, 0, 0, 0, 0, 0,                       // Goto 0
        0, 0, 0, 0};
    EXPECT_EQ(result.bytes, expected);
}

// Runs a shell command and returns its output, standard error included, followed by "[ok]" for a
// zero status or "[failed]" otherwise. A result of exactly "[ok]" therefore means the command
// succeeded and printed nothing.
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
    // The label list with its end takes 20 bytes, SetMes 4, the text with its terminator 3, the
    // argument 5, End 4 and the closing zero 4, 40 in all.
    EXPECT_EQ(bytes.size(), 20u + 4 + 3 + 5 + 4 + 4);
    // The text starts at 24, after the label list and the opcode. Its terminator is shifted as
    // well, so 00 is stored as 40.
    EXPECT_EQ(bytes.substr(24, 3), "\xc2\xe0\x40");  // あ (82 A0 in CP932), stored + 0x40
    EXPECT_EQ(RunTool("'" + tool + "' '" + bad.string() + "' '" + out.string() + "'"),
              bad.string() + ":2: End takes 0 arguments\n[failed]");
    // Only the failure is checked here, not the wording of the message.
    EXPECT_NE(RunTool("'" + tool + "' '" + good.string() + "' '" + out.string() + "' --malformed=nonsense").find("[failed]"),
              std::string::npos);
}

// The scripts the sample folder holds: "data_r\\event\\<name>".
std::vector<std::string> SampleScriptNames(const test::TempGameFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "data_r" / "event"))
        names.push_back("data_r\\event\\" + entry.path().filename().string());
    // Directory iteration has no fixed order; sorting keeps the failure output the same from run
    // to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Only standard output is discarded, so the tool's error messages still reach the test log.
bool WriteSampleScriptFolder(const test::TempGameFolder& folder) {
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.Path().string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

TEST(EventAsm, SampleDataWritesTheSampleScriptsAndTheyLoad) {
    test::TempGameFolder folder;
    ASSERT_TRUE(WriteSampleScriptFolder(folder));
    const std::vector<std::string> names = SampleScriptNames(folder);
    EXPECT_EQ(names.size(), 24u);
    for (const std::string& name : names) {
        // A fresh controller for each script, so commands or labels left by the previous one
        // cannot satisfy the checks.
        test::ScriptTestController controller;
        EXPECT_TRUE(controller.LoadEventScript(name.c_str())) << name;
        EXPECT_FALSE(controller.Commands().empty()) << name;
        EXPECT_FALSE(controller.Labels().empty()) << name;
    }
}

// The objects a talk holds (StopObj n, 1) and lets go of (StopObj n, 0 or
// EndTalk n), each with the index of the command that names it.
struct TalkHolds {
    std::vector<std::pair<std::int32_t, std::int32_t>> stopped, released;
};

// A plain number argument; anything else (a variable, a sum) reads as -1,
// which no person's number is.
std::int32_t NumberArgument(const CEventCommand& command, std::size_t n) {
    // A missing argument also reads as -1. So does "0 - 5", which has two terms.
    if (n >= command.arguments.size()) return -1;
    const std::vector<CEventExprTerm>& terms = command.arguments[n].terms;
    return terms.size() == 1 && terms[0].variable == 0 ? terms[0].value : -1;
}

// Every command a talk may run, from its label on: through jumps and
// branches, into each row of its choices and each thread it starts.
TalkHolds WalkTalk(const std::vector<CEventCommand>& commands, std::int32_t start) {
    // The opcodes that change where the walk goes or whom the talk holds; all others simply lead
    // on to the next command.
    enum : std::int32_t {
        kEnd = 1, kGoto = 2, kNewLine = 3, kIf = 5, kSelectAdd = 8, kGosub = 12, kReturn = 13,
        kStopObj = 102, kChangeMap = 107, kEndTalk = 138,
    };
    TalkHolds holds;
    // Each command is handled once, so scripts that loop back still let the walk end.
    std::vector<bool> seen(commands.size(), false);
    // Indices still to visit. They are taken from the back, so the holds are not collected in the
    // order of play.
    std::vector<std::int32_t> todo{start};
    while (!todo.empty()) {
        const std::int32_t at = todo.back();
        todo.pop_back();
        // Targets that were not plain numbers arrive here as -1 and are dropped with the other
        // indices out of range.
        if (at < 0 || at >= static_cast<std::int32_t>(commands.size()) || seen[static_cast<std::size_t>(at)]) continue;
        seen[static_cast<std::size_t>(at)] = true;
        const CEventCommand& command = commands[static_cast<std::size_t>(at)];
        const auto argument = [&command](std::size_t n) { return NumberArgument(command, n); };
        switch (command.opcode) {
        // In this switch, continue ends the path, while break falls through to queueing the next
        // command. A Return needs no target, because its Gosub has already queued the command
        // after itself.
        case kEnd:
        case kReturn:
        case kChangeMap:
            continue;
        case kGoto:
            todo.push_back(argument(0));
            continue;
        // Conditions are not evaluated: both the branch target and the next command are walked. An
        // If at 5 with target 20 queues 20 and 6.
        case kIf:
            todo.push_back(argument(3));
            break;
        case kSelectAdd:
        case kGosub:
            todo.push_back(argument(0));
            break;
        case kNewLine:
            todo.push_back(argument(2));
            break;
        case kStopObj:
            (argument(1) != 0 ? holds.stopped : holds.released).emplace_back(argument(0), at);
            break;
        // EndTalk has no on or off argument, so it always counts as a release.
        case kEndTalk:
            holds.released.emplace_back(argument(0), at);
            break;
        default:
            break;
        }
        todo.push_back(at + 1);
    }
    return holds;
}

// A talk to person n (trigger 2, number n) holds no one but n, and every
// way it lets go names that same person: a talk that let go of another
// would leave its own person stopped and grey out the other.
TEST(EventAsm, EverySampleTalkLetsGoOfThePersonItStopped) {
    constexpr std::int32_t kTalkTrigger = 2;
    test::TempGameFolder folder;
    ASSERT_TRUE(WriteSampleScriptFolder(folder));
    int talksThatHold = 0;
    for (const std::string& name : SampleScriptNames(folder)) {
        test::ScriptTestController controller;
        ASSERT_TRUE(controller.LoadEventScript(name.c_str())) << name;
        for (const CEventLabel& label : controller.Labels()) {
            // Labels with other triggers are not talks to a person.
            if (label.kind != kTalkTrigger) continue;
            SCOPED_TRACE(name + ", the talk to object " + std::to_string(label.number));
            const TalkHolds holds = WalkTalk(controller.Commands(), label.start != nullptr ? label.start->index : 0);
            std::set<std::int32_t> held;
            for (const auto& [object, at] : holds.stopped) {
                // A negative label number names no single person, so such a talk is checked only
                // for matching its releases to its stops.
                if (label.number >= 0) {
                    EXPECT_EQ(object, label.number) << "command " << at << " stops another object";
                }
                // A set, because several paths may stop the same object.
                held.insert(object);
            }
            for (const auto& [object, at] : holds.released)
                EXPECT_TRUE(held.contains(object)) << "command " << at << " lets go of object " << object
                                                   << ", which the talk never stopped";
            // A talk that stops no one has nothing to let go of and is left out of the count.
            if (!held.empty()) {
                EXPECT_FALSE(holds.released.empty()) << "the talk never lets go";
                ++talksThatHold;
            }
        }
    }
    // The exact count keeps the test from passing emptily, as it would if the walk stopped finding
    // the StopObj commands.
    EXPECT_EQ(talksThatHold, 9)
        << "the elder, the priests, the smith, the farmer, the keeper, the fisherman, the harbour's ship and hand";
}

}  // namespace
}  // namespace qm
