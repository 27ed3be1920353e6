#pragma once
// Writes event-script files from UTF-8 source text (a developer tool; the game
// only reads the files). One statement a line; ";" starts a comment.
//
//   label KIND NUMBER GATE TARGET   a label record (TARGET: a name or a number)
//   name:                           names the index of the next command
//   Keyword "text", expr, ...       a command: its text first when it has one
//
// An expression is terms joined by + - * / % | & ^, read left to right with
// no precedence: numbers (decimal or 0x hex, a leading "-" after an operator
// or at the start), variables (Flag[3], Rand, ...) and names (their command
// index). A negative number that is also a variable's code is written as
// "0 - n" at the start or after "+", and as k[0 - n] elsewhere, so that it
// stays a number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::tools {

// The assembler's own copy of the command vocabulary.
struct AsmCommand {
    const char* keyword;
    std::int32_t opcode;
    bool hasText;
    int argumentCount;
};
const std::vector<AsmCommand>& AsmCommandTable();

// Damaged files on purpose, for the loader's tests and the fuzzer's seeds.
enum class Malformation {
    None,
    TextWithoutEnd,  // the first text loses its end marker and runs past 1024 bytes
    CutExpression,   // the file ends inside the last command's last argument
    CutLabel,        // the file ends inside the first label record
    DeepIndex,       // an argument whose index nests 40 levels deep
};
// "text-no-end", "cut-expression", "cut-label", "deep-index"; false for others.
bool ParseMalformation(std::string_view name, Malformation& out);

struct AsmResult {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> errors;  // "LINE: message"
};

AsmResult AssembleEventScript(std::string_view source, Malformation malformation = Malformation::None);

}  // namespace qm::tools
