// The script file and its loader: the stored forms, texts, labels, the cases
// where a file ends, and damaged files that load nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/script/EventController.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/ScriptTestController.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The left side is taken by value, so the bytes are appended to a copy and neither operand
// changes. A chain of pieces such as FromHex + Bytes + FromHex can therefore build one file.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Characters that are not hex digits are dropped before the rest are paired, so spaces and joined
// string literals may group the bytes freely. Numbers have to be written low byte first:
// "65000000" is 0x65, opcode 101.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
    // An odd digit at the end has no partner and is dropped without an error.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// EXPECT_TRUE is used because gtest's ASSERT macros return without a value and cannot stand in a
// function that returns bytes. After a failed assembly the caller goes on with whatever bytes came
// back.
Bytes Assemble(const std::string& source, tools::Malformation malformation = tools::Malformation::None) {
    const tools::AsmResult result = tools::AssembleEventScript(source, malformation);
    EXPECT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    return result.bytes;
}

TEST(EventScriptLoader, StoresTheDesignedBytesAndLoadsThemToRecords) {
    // Flag[3] + 1 as one argument of Goto.
    const Bytes goTo = Assemble("Goto Flag[3]+1\n");
    // Eight bytes are cut in front, the end word of the empty label section and the opcode, and
    // the closing zero word behind. The rest reads as the variable FFFFFF92, its index 3 closed by
    // 00, the operator 01, the constant 1 and the closing 00.
    EXPECT_EQ(Bytes(goTo.begin() + 8, goTo.end() - 4), FromHex("92 FF FF FF 03 00 00 00 00 01 01 00 00 00 00"));

    const Bytes script = Assemble(
        "label 3, 0, 0, start\n"
        "start: SetMes \"Hi\", 0\n"
        "Store MFlag[0], 1\n"
        "End\n");
    // The first row is label kind 3, its two numbers and start 0, then the zero word that closes
    // the labels. Text bytes are stored plus 0x40: 'H' 0x48 becomes 88, 'i' 0x69 becomes A9 and
    // the terminating zero becomes 40. The last zero word closes the commands.
    EXPECT_EQ(script, FromHex("03000000 00000000 00000000 00000000 00000000"
                              "65000000 88 A9 40 00000000 00"
                              "0A000000 91FFFFFF 00000000 00 00 01000000 00"
                              "01000000"
                              "00000000"));

    test::ScriptTestController controller;
    ASSERT_TRUE(controller.LoadEventScriptBytes(script, "example"));
    ASSERT_EQ(controller.Commands().size(), 3u);
    const CEventCommand& setMes = controller.Commands()[0];
    EXPECT_EQ(setMes.opcode, 101);
    EXPECT_TRUE(setMes.hasText);
    EXPECT_EQ(setMes.text, "Hi");
    // The text is kept apart from the arguments, so only the 0 after the comma counts here.
    ASSERT_EQ(setMes.arguments.size(), 1u);
    const CEventCommand& store = controller.Commands()[1];
    EXPECT_EQ(store.opcode, 10);
    ASSERT_EQ(store.arguments.size(), 2u);
    ASSERT_EQ(store.arguments[0].terms.size(), 1u);
    EXPECT_EQ(store.arguments[0].terms[0].variable, 1);
    EXPECT_EQ(store.arguments[0].terms[0].value, 23);  // the MFlag row
    EXPECT_EQ(controller.Commands()[2].opcode, 1);
    ASSERT_EQ(controller.Labels().size(), 1u);
    EXPECT_EQ(controller.Labels()[0].kind, 3);
    // The start number 0 of the file has become a pointer into the command list, so it is good
    // only as long as that list is.
    EXPECT_EQ(controller.Labels()[0].start, &controller.Commands()[0]);
}

// A script file over 2 MiB is refused unread with one line (16 MiB of
// script took 477 MB as commands); one of exactly 2 MiB loads. What follows
// the command section's end is never read, so padding shows the size alone.
TEST(EventScriptLoader, AFileOverTwoMebibytesIsRefusedWithOneLine) {
    test::TempGameFolder folder;
    const Bytes script = Assemble("SetMes \"Hi\", 0\nEnd\n");
    for (const std::size_t size : {std::size_t{2} << 20, (std::size_t{2} << 20) + 1}) {
        // The same script is padded to 2097152 and then 2097153 bytes, so the one byte of size is
        // the only thing that can change the outcome.
        Bytes padded = script;
        padded.resize(size, 0x41);
        ASSERT_TRUE(WriteGameFile("data_r\\event\\event0003", padded));
        test::ScriptTestController controller;
        test::LogCapture log;
        // The shift binds tighter than the comparison, so this asks whether size equals 2 << 20.
        const bool whole = size == std::size_t{2} << 20;
        EXPECT_EQ(controller.LoadEventScript("data_r\\event\\event0003"), whole) << size;
        EXPECT_EQ(controller.Commands().size(), whole ? 2u : 0u) << size;
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), whole ? 0u : 1u) << size << log.Text();
    }
}

TEST(EventScriptLoader, EmptyAndMissingFilesLoadNoCommands) {
    test::TempGameFolder folder;
    test::ScriptTestController controller;
    // A good script goes in first, so the empty lists below show that a failed load clears the old
    // commands and not merely that nothing was loaded yet.
    ASSERT_TRUE(controller.LoadSource("End\n"));
    EXPECT_FALSE(controller.LoadEventScript("data_r\\event\\event0099"));
    EXPECT_TRUE(controller.Commands().empty());
    EXPECT_TRUE(controller.Labels().empty());

    // The first zero word ends the labels and the second ends the commands: a valid file with
    // nothing in it, which loads with true where the missing file gave false.
    const Bytes twoZeros(8, 0);
    ASSERT_TRUE(WriteGameFile("data_r\\event\\event0001", twoZeros));
    // The name differs in case from the file just written and must still find it.
    EXPECT_TRUE(controller.LoadEventScript("data_r\\event\\EVENT0001"));
    EXPECT_TRUE(controller.Commands().empty());
    EXPECT_TRUE(controller.Labels().empty());
    // A thread of an empty script ends in its first run.
    EXPECT_EQ(controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr)->current, nullptr);

    // The end of the file where a label kind or an opcode is due ends the section.
    for (const Bytes& bytes : {Bytes{}, Bytes{0, 0}, FromHex("00000000 01000000")}) {
        // The first two inputs stop before a whole label kind can be read. The third closes its
        // labels, holds one End and stops where the next opcode is due.
        EXPECT_TRUE(controller.LoadEventScriptBytes(bytes, "short"));
        EXPECT_LE(controller.Commands().size(), 1u);
    }
    // The loop's last input was the one with End, and its command is kept although no zero word
    // closes the section.
    EXPECT_EQ(controller.Commands().size(), 1u);
}

TEST(EventScriptLoader, ReadsTextsAndArgumentsByTheCommandRow) {
    test::ScriptTestController controller;
    // Select: a text and one expression; TTitle: a text only; opcode 9 has no
    // row, so neither; 118 and 502 read as their rows say.
    ASSERT_TRUE(controller.LoadSource(
        "Select \"which\", 99\n"
        "TTitle \"title\"\n"
        "DelBlock 4\n"
        "TSetMesAS \"mes\", 5\n"));
    Bytes bytes = Assemble("Select \"which\", 99\nTTitle \"title\"\nDelBlock 4\nTSetMesAS \"mes\", 5\n");
    // Takes off the zero word that closes the commands, so that opcode 9 can be put in by hand
    // before the section is closed again.
    bytes.resize(bytes.size() - 4);
    const Bytes unknown = FromHex("09000000");
    bytes.insert(bytes.end(), unknown.begin(), unknown.end());
    bytes.insert(bytes.end(), 4, 0);
    ASSERT_TRUE(controller.LoadEventScriptBytes(bytes, "rows"));
    const std::vector<CEventCommand>& commands = controller.Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].text, "which");
    EXPECT_EQ(commands[0].arguments.size(), 1u);
    EXPECT_EQ(commands[1].text, "title");
    EXPECT_TRUE(commands[1].arguments.empty());
    EXPECT_EQ(commands[2].arguments.size(), 1u);
    EXPECT_EQ(commands[3].text, "mes");
    EXPECT_EQ(commands[3].arguments.size(), 1u);
    // With no row to go by, the loader takes nothing after the opcode, so the next word is read as
    // the end of the section and not as an argument.
    EXPECT_EQ(commands[4].opcode, 9);
    EXPECT_FALSE(commands[4].hasText);
    EXPECT_TRUE(commands[4].arguments.empty());
}

TEST(EventScriptLoader, KeepsATextOf1023BytesAndRefusesOneWithoutItsEnd) {
    test::ScriptTestController controller;
    // 1023 bytes and the end byte fill the 1024 bytes within which an end must be found.
    const std::string longest(1023, 'a');
    ASSERT_TRUE(controller.LoadSource("SetMes \"" + longest + "\", 0\n"));
    EXPECT_EQ(controller.Commands()[0].text, longest);
    // Stored bytes wrap: 0xC0 and above store as (b + 0x40) mod 256.
    ASSERT_TRUE(controller.LoadSource("SetMes \"\xe3\x81\x82\", 0\n"));  // あ in UTF-8
    // The assembler turned the UTF-8 source into the Shift-JIS pair 82 A0, and the loader hands
    // those two bytes back without converting them.
    EXPECT_EQ(controller.Commands()[0].text, "\x82\xa0");

    // An empty label section, opcode 101 and 1024 text bytes put the end byte 40 in place 1025,
    // one past the reach of the search. The rest of the file is well formed, so the text alone
    // causes the refusal.
    const Bytes tooLong = FromHex("00000000 65000000") + Bytes(1024, 0x41) + FromHex("40 00000000 00 00000000");
    test::LogCapture log;
    EXPECT_FALSE(controller.LoadEventScriptBytes(tooLong, "long"));
    EXPECT_TRUE(controller.Commands().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no end within 1024 bytes")) << log.Text();
}

TEST(EventScriptLoader, EachMalformedFileLoadsNothingAndSaysWhy) {
    const std::string source =
        "label 2, -1, 0, 0\n"
        "SetMes \"x\", 1\n"
        "Goto Flag[1] + 2\n";
    struct Case {
        tools::Malformation malformation;
        const char* logged;
    };
    const Case cases[] = {
        {tools::Malformation::TextWithoutEnd, "no end within 1024 bytes"},
        {tools::Malformation::CutExpression, "cut off by the end of the file"},
        {tools::Malformation::CutLabel, "a label is cut off"},
        {tools::Malformation::DeepIndex, "nests deeper than 32"},
    };
    for (const Case& c : cases) {
        test::ScriptTestController controller;
        // The undamaged source is loaded and given a thread first, so the checks below prove that
        // a refused file also takes away the commands, labels and threads that were there before
        // it.
        ASSERT_TRUE(controller.LoadSource(source));
        controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
        test::LogCapture log;
        EXPECT_FALSE(controller.LoadEventScriptBytes(Assemble(source, c.malformation), "damaged")) << c.logged;
        EXPECT_TRUE(controller.Commands().empty()) << c.logged;
        EXPECT_TRUE(controller.Labels().empty()) << c.logged;
        EXPECT_EQ(controller.FirstThread(), nullptr) << c.logged;
        // With no labels left the trigger finds nothing to start and answers -1; a started thread
        // gives a number above 0.
        EXPECT_EQ(controller.StartEventByTrigger(2, 0, nullptr), -1) << c.logged;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << log.Text();
    }
}

TEST(EventScriptLoader, LabelStartsOutsideTheCommandsBeginAtTheFirstCommand) {
    test::ScriptTestController controller;
    // Three commands have the indices 0 to 2, so the starts -4 and 3 both lie outside, 3 by just
    // one, while the last label's start 1 is good.
    ASSERT_TRUE(controller.LoadSource(
        "label 2, 0, 0, 0\n"
        "label 2, 1, 0, -4\n"
        "label 2, 2, 0, 3\n"
        "label 2, 3, 0, 1\n"
        "SetMes \"first\", 0\n"
        "SetMes \"second\", 0\n"
        "End\n"));
    // A start outside the list is kept as null. The loop below shows that a thread from such a
    // label runs from the first command.
    EXPECT_EQ(controller.Labels()[2].start, nullptr);
    EXPECT_EQ(controller.Labels()[3].start, &controller.Commands()[1]);
    for (std::int32_t number : {0, 1, 2}) {
        // One controller serves the three rounds, so the commands recorded in the round before
        // have to go first.
        controller.executed.clear();
        ASSERT_GT(controller.StartEventByTrigger(2, number, nullptr), 0);
        controller.Frames(1);
        ASSERT_EQ(controller.executed.size(), 2u) << number;
        EXPECT_EQ(controller.executed[0].text, "first") << number;
    }
}

}  // namespace
}  // namespace qm
