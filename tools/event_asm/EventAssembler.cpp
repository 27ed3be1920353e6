/*
 * Assembles the text form of an event script into the bytes of its binary form. A first pass
 * splits the source into tokens, binds names to command indices and keeps the lines that hold a
 * statement; a second pass runs a Parser over those lines and writes labels and commands into
 * separate buffers. The output is the label records, a zero int, the commands and a closing zero
 * int. Errors are gathered with their line numbers, and any error from the passes stops the output
 * from being built. On request the finished bytes are deliberately damaged in one of a few ways.
 */
#include "EventAssembler.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "data/EventVariableTable.h"
#include "platform/Cp932.h"

namespace qm::tools {
namespace {

// Counted in CP932 bytes after conversion and without the end marker, so a double-byte character
// uses up two.
constexpr std::size_t kMaxText = 1023;

// A number token holds a magnitude without sign, as the minus is a symbol of its own. It is 64
// bits wide so that 2147483648 survives until the parser has applied the minus and checked the
// int32 range.
struct Token {
    enum Kind { End, Number, Name, Text, Symbol } kind = End;
    std::string text;     // Name, Text (UTF-8), Symbol (one character)
    std::int64_t number = 0;
};

// Splits one line into tokens; false with a message on a bad character.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A semicolon starts a comment that runs to the end of the line. One inside quotes does
        // not get here, since the text branch consumes it.
        if (c == ';') break;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.kind = Token::Text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash makes the next character literal, which is how a quote or a
                // backslash gets into a text; the exception is n, which becomes a newline.
                if (d == '\\' && i < line.size()) {
                    d = line[i++];
                    if (d == 'n') d = '\n';
                }
                token.text.push_back(d);
            }
            if (!closed) {
                error = "a text has no closing quote";
                return false;
            }
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            token.kind = Token::Number;
            int base = 10;
            std::size_t start = i;
            if (c == '0' && i + 1 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
                base = 16;
                start = i + 2;
            }
            // Hex digits are scanned for decimal numbers too, so that "12ab" is taken as one
            // piece. Base 10 parsing then stops at the "a", short of the end, and the number is
            // refused rather than split into "12" and "ab".
            std::size_t end = start;
            while (end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end]))) ++end;
            const auto parsed = std::from_chars(line.data() + start, line.data() + end, token.number, base);
            // Also catches "0x" with no digits after it and values too large for 64 bits.
            if (parsed.ec != std::errc() || parsed.ptr != line.data() + end || end == start) {
                error = "a bad number";
                return false;
            }
            i = end;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            token.kind = Token::Name;
            while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
                token.text.push_back(line[i++]);
        } else if (std::string_view("+-*/%|&^[],:").find(c) != std::string_view::npos) {
            token.kind = Token::Symbol;
            token.text = std::string(1, c);
            ++i;
        } else {
            error = std::string("an unexpected character '") + c + "'";
            return false;
        }
        tokens.push_back(std::move(token));
    }
    // The End token closes each successful token list. The parser and the name loop rely on it to
    // look ahead without running off the vector.
    tokens.push_back(Token{});
    return true;
}

// Gives the operator's byte code, its position in the string plus 1: "+" is 1, "-" is 2 and "^" is
// 8. Brackets, comma and colon give 0, which doubles as the byte that ends an expression.
int OperatorCode(const Token& token) {
    if (token.kind != Token::Symbol) return 0;
    const std::size_t at = std::string_view("+-*/%|&^").find(token.text[0]);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Appends the value as four bytes, lowest first: 0x12345678 becomes 78 56 34 12. The unsigned copy
// makes the shifts well defined for negative values.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto raw = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(raw >> shift));
}

// Reads one line's tokens from at_ onwards and appends encoded values to the caller's buffer. It
// keeps references to the tokens and symbols, so both must outlive it. A failed call may leave
// partial bytes in the buffer, which the caller has to throw away.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, const std::map<std::string, std::int32_t>& symbols)
        : tokens_(tokens), symbols_(symbols) {}

    const Token& Peek() const { return tokens_[at_]; }
    // Stays on the final End token instead of moving past it, so Peek remains valid after repeated
    // calls.
    const Token& Take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
    bool TakeSymbol(char c) {
        if (Peek().kind == Token::Symbol && Peek().text[0] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // One expression; the terms are appended to `out`.
    bool Expression(std::vector<std::uint8_t>& out, std::string& error) {
        // Terms and operator bytes are written in source order, with no precedence applied, and a
        // zero byte ends the expression. With plain numbers, "5+3" becomes 5 as an int, byte 1, 3
        // as an int, byte 0. Starting at 1 treats the first term as if it followed a plus.
        int previous = 1;
        for (;;) {
            if (!Term(out, previous, error)) return false;
            const int op = OperatorCode(Peek());
            if (op == 0) {
                out.push_back(0);
                return true;
            }
            ++at_;
            out.push_back(static_cast<std::uint8_t>(op));
            previous = op;
        }
    }

    // A whole-number value (labels).
    bool Value(std::int32_t& value, std::string& error) {
        // A minus is accepted before a number but not before a name. A name yields the command
        // index bound in the first pass.
        const bool negative = TakeSymbol('-');
        const Token& token = Take();
        if (token.kind == Token::Number) {
            const std::int64_t n = negative ? -token.number : token.number;
            if (n < INT32_MIN || n > INT32_MAX) {
                error = "a number out of range";
                return false;
            }
            value = static_cast<std::int32_t>(n);
            return true;
        }
        if (token.kind == Token::Name && !negative) {
            const auto found = symbols_.find(token.text);
            if (found != symbols_.end()) {
                value = found->second;
                return true;
            }
            error = "an unknown name '" + token.text + "'";
            return false;
        }
        error = "a number or name expected";
        return false;
    }

    std::size_t at_ = 0;

private:
    bool Term(std::vector<std::uint8_t>& out, int previousOp, std::string& error) {
        const bool negative = TakeSymbol('-');
        const Token& token = Take();
        if (token.kind == Token::Number) {
            // The range is checked after the sign is applied, so -2147483648 passes while
            // 0xFFFFFFFF is refused; -1 has to be written as such.
            const std::int64_t n = negative ? -token.number : token.number;
            if (n < INT32_MIN || n > INT32_MAX) {
                error = "a number out of range";
                return false;
            }
            const auto value = static_cast<std::int32_t>(n);
            // Numbers and variable codes share the same int slot, so a literal equal to a
            // variable's code would be read as that variable and needs another spelling.
            if (FindEventVariable(value) < 0) {
                PutInt(out, value);
                return true;
            }
            // A variable's code: keep it a number.
            if (previousOp == 1) {
                // After a plus, the literal can be spread over two terms: -100 becomes 0 - 100,
                // which leaves the sum unchanged.
                PutInt(out, 0);
                out.push_back(2);
                PutInt(out, -value);
            } else {
                // After any other operator the spread would change the result: 5 * -100 would turn
                // into 5 * 0 - 100. Wrapping the subtraction in an index keeps it a single term.
                PutInt(out, -100);  // k[0 - n]
                PutInt(out, 0);
                out.push_back(2);
                PutInt(out, -value);
                out.push_back(0);
            }
            return true;
        }
        // A minus before a name is refused; a script can write "0 - name" instead.
        if (token.kind != Token::Name || negative) {
            error = "a number, variable or name expected";
            return false;
        }
        for (const EventVariableRow& row : g_EventVariableTable) {
            if (row.name == nullptr || token.text != row.name) continue;
            PutInt(out, row.code);
            // The index is a complete expression with its own zero end byte, so indexes can nest.
            // The brackets themselves are not stored.
            if (row.indexed != 0) {
                if (!TakeSymbol('[')) {
                    error = "'" + token.text + "' needs an index";
                    return false;
                }
                if (!Expression(out, error)) return false;
                if (!TakeSymbol(']')) {
                    error = "']' expected";
                    return false;
                }
            }
            return true;
        }
        // Variables were tried first; the first pass rejects script names that equal a variable's
        // name, so the order hides nothing.
        const auto found = symbols_.find(token.text);
        if (found == symbols_.end()) {
            error = "an unknown name '" + token.text + "'";
            return false;
        }
        PutInt(out, found->second);
        return true;
    }

    const std::vector<Token>& tokens_;
    const std::map<std::string, std::int32_t>& symbols_;
};

// Matches the exact spelling, case included, and gives null for an unknown word. The word "label"
// is handled apart from this table by both passes.
const AsmCommand* FindKeyword(std::string_view keyword) {
    for (const AsmCommand& command : AsmCommandTable())
        if (keyword == command.keyword) return &command;
    return nullptr;
}

// A line kept from the first pass; the number is carried along so that errors of the second pass
// can still point at the source.
struct Line {
    int number = 0;
    std::vector<Token> tokens;
    std::size_t statement = 0;  // first token after any name definitions
};

}  // namespace

// Leaves out untouched when the name is unknown.
bool ParseMalformation(std::string_view name, Malformation& out) {
    if (name == "text-no-end") out = Malformation::TextWithoutEnd;
    else if (name == "cut-expression") out = Malformation::CutExpression;
    else if (name == "cut-label") out = Malformation::CutLabel;
    else if (name == "deep-index") out = Malformation::DeepIndex;
    else return false;
    return true;
}

// Two passes let a command refer to a name defined further down. Callers must go by ok and not by
// the bytes: a malformation that cannot be applied returns an error after bytes has already been
// filled.
AsmResult AssembleEventScript(std::string_view source, Malformation malformation) {
    AsmResult result;
    std::vector<Line> lines;
    std::map<std::string, std::int32_t> symbols;
    std::int32_t commandCount = 0;
    auto fail = [&](int line, const std::string& message) { result.errors.push_back(std::to_string(line) + ": " + message); };

    // First pass: tokens, names and command indices.
    int number = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view text = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        ++number;
        Line line;
        line.number = number;
        std::string error;
        if (!Tokenize(text, line.tokens, error)) {
            fail(number, error);
            continue;
        }
        // Several names may stand before one statement. Looking one token ahead stays in range
        // because a Name token is always followed by at least the End token.
        while (line.tokens[line.statement].kind == Token::Name && line.tokens[line.statement + 1].kind == Token::Symbol &&
               line.tokens[line.statement + 1].text == ":") {
            const std::string& name = line.tokens[line.statement].text;
            if (FindKeyword(name) != nullptr || symbols.count(name) != 0 || name == "label")
                fail(number, "the name '" + name + "' is taken");
            for (const EventVariableRow& row : g_EventVariableTable)
                if (row.name != nullptr && name == row.name) fail(number, "the name '" + name + "' is a variable");
            // Binds the name to the index of the next command, not to a byte offset. A name after
            // the last of two commands gets 2, the place of the closing zero. It is bound even
            // after a clash, so later uses do not add unknown-name errors.
            symbols[name] = commandCount;
            line.statement += 2;
        }
        const Token& head = line.tokens[line.statement];
        // Blank lines, comments and lines with just names end here; their names are already bound.
        if (head.kind == Token::End) continue;
        if (head.kind != Token::Name) {
            fail(number, "a keyword expected");
            continue;
        }
        // Label lines go into their own block ahead of the commands, so counting them would shift
        // the command indices.
        if (head.text != "label") ++commandCount;
        lines.push_back(std::move(line));
    }

    // Second pass: the bytes.
    std::vector<std::uint8_t> labels;
    std::vector<std::uint8_t> commands;
    // Offset of the first text inside the commands buffer, kept for the malformation that removes
    // its end marker.
    std::size_t firstTextAt = 0;
    bool hasText = false;
    bool lastHasArgument = false;
    for (const Line& line : lines) {
        Parser parser(line.tokens, symbols);
        parser.at_ = line.statement;
        std::string error;
        const Token keyword = parser.Take();
        if (keyword.text == "label") {
            std::int32_t values[4] = {};
            bool ok = true;
            for (int i = 0; i < 4 && ok; ++i) {
                // The result is ignored, so commas between the four values are optional: "label 1
                // 2 3 4" works as well as "label 1, 2, 3, 4".
                if (i > 0) parser.TakeSymbol(',');
                ok = parser.Value(values[i], error);
            }
            // A zero in the kind's place ends the label list in the output, so a label of kind 0
            // would cut the list short.
            if (ok && values[0] <= 0) {
                ok = false;
                error = "a label kind must be greater than 0";
            }
            if (ok && parser.Peek().kind != Token::End) {
                ok = false;
                error = "more after the label";
            }
            if (!ok) {
                fail(line.number, error);
                continue;
            }
            for (std::int32_t value : values) PutInt(labels, value);
            continue;
        }
        const AsmCommand* command = FindKeyword(keyword.text);
        if (command == nullptr) {
            fail(line.number, "an unknown keyword '" + keyword.text + "'");
            continue;
        }
        // The statement is built in its own buffer and joined to the commands once it has fully
        // parsed.
        std::vector<std::uint8_t> bytes;
        PutInt(bytes, command->opcode);
        bool ok = true;
        if (command->hasText) {
            const Token& text = parser.Take();
            std::string cp932;
            if (text.kind != Token::Text) {
                ok = false;
                error = std::string(command->keyword) + " needs a text first";
            } else if (!Utf8ToCp932(text.text, cp932)) {
                ok = false;
                error = "a text with a character that has no CP932 form";
            } else if (cp932.size() > kMaxText) {
                ok = false;
                error = "a text longer than 1023 bytes";
            } else if (cp932.find('\0') != std::string::npos) {
                // A zero byte would be stored as 0x40, the same as the end marker, and end the
                // text early.
                ok = false;
                error = "a text with a zero byte";
            } else {
                if (!hasText) firstTextAt = commands.size() + bytes.size();
                hasText = true;
                // Adds 0x40 modulo 256, so 0x41 is stored as 0x81 and 0xE0 as 0x20. Since zero
                // bytes were refused, no text byte can equal the 0x40 marker that follows.
                for (char c : cp932) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) + 0x40));
                bytes.push_back(0x40);
            }
        }
        for (int i = 0; ok && i < command->argumentCount; ++i) {
            // A comma is required before each argument except the first one of a command without a
            // text.
            if ((i > 0 || command->hasText) && !parser.TakeSymbol(',')) {
                ok = false;
                error = std::string(command->keyword) + " takes " + std::to_string(command->argumentCount) + " arguments";
                break;
            }
            ok = parser.Expression(bytes, error);
        }
        if (ok && parser.Peek().kind != Token::End) {
            ok = false;
            error = std::string(command->keyword) + " takes " + std::to_string(command->argumentCount) + " arguments";
        }
        if (!ok) {
            fail(line.number, error);
            continue;
        }
        commands.insert(commands.end(), bytes.begin(), bytes.end());
        lastHasArgument = command->argumentCount > 0;
    }
    if (!result.errors.empty()) return result;

    std::vector<std::uint8_t>& out = result.bytes;
    out = labels;
    // Ends the label list. A script without labels therefore starts with this zero, and an empty
    // script comes out as eight zero bytes.
    PutInt(out, 0);
    const std::size_t commandStart = out.size();
    out.insert(out.end(), commands.begin(), commands.end());
    switch (malformation) {
        case Malformation::None: PutInt(out, 0); break;
        case Malformation::TextWithoutEnd: {
            if (!hasText) {
                fail(0, "text-no-end needs a command with a text");
                return result;
            }
            // The end marker of the first text becomes a letter, and 1024
            // more letters follow it.
            std::size_t at = commandStart + firstTextAt;
            while (out[at] != 0x40) ++at;
            out[at] = 0x41;
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at) + 1, 1024, 0x41);
            PutInt(out, 0);
            break;
        }
        case Malformation::CutExpression:
            if (!lastHasArgument) {
                fail(0, "cut-expression needs a last command with an argument");
                return result;
            }
            // No closing zero int is added here, since it would supply the missing byte and hide
            // the cut.
            out.pop_back();  // the last operator byte: the reader wants more
            break;
        case Malformation::CutLabel:
            if (labels.empty()) {
                fail(0, "cut-label needs a label");
                return result;
            }
            // A label record is 16 bytes, so this keeps two of the first label's four values and
            // drops the rest of the output.
            out.resize(8);
            break;
        case Malformation::DeepIndex: {
            // Store k[k[k[...0...]]] as one more command: Goto with 40 levels.
            PutInt(out, 2);
            for (int i = 0; i < 40; ++i) PutInt(out, -100);
            PutInt(out, 0);
            // Writes 41 end bytes: 40 for the nested indexes and one for the argument itself.
            for (int i = 0; i <= 40; ++i) out.push_back(0);
            PutInt(out, 0);
            break;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace qm::tools
