#pragma once
// One argument of an event-script command: a chain of terms joined by
// operators, evaluated strictly from left to right from 0 and "+", with no
// precedence. A term is a literal or a script variable; an indexed variable
// carries an index expression of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qm {

// Reads little-endian values from a script held in memory; every read checks
// the end first.
class ScriptByteReader {
public:
    explicit ScriptByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ReadInt32(std::int32_t& value);
    bool ReadByte(std::uint8_t& value);
    bool Skip(std::size_t count);
    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }
    bool AtEnd() const { return position_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

class CEventExpr;

struct CEventExprTerm {
    std::uint8_t variable = 0;  // 0 literal, 1 variable
    std::int32_t value = 0;     // the literal, or the variable's row
    std::int32_t op = 0;        // operator to the next term, the byte as stored
    std::unique_ptr<CEventExpr> index;  // an indexed variable's index
};

class CEventExpr {
public:
    // Index expressions nest no deeper than this; a deeper one is a damaged file.
    static constexpr int kMaxIndexDepth = 32;

    // Reads one stored expression, appending to this one. False when the file
    // ends inside it or its indices nest too deep.
    bool Read(ScriptByteReader& reader, int depth = 0);
    // The value of the chain; an empty expression is 0.
    std::int32_t Evaluate();
    // Releases every term.
    void Free() { terms.clear(); }
    bool Empty() const { return terms.empty(); }

    std::vector<CEventExprTerm> terms;
};

// acc op value for the operators 1 to 8, or nothing for any other code (the
// evaluation stops there). + - * wrap at 32 bits; a zero divisor gives 0 for
// both / and %, and INT_MIN / -1 gives INT_MIN (its remainder 0).
std::optional<std::int32_t> ApplyEventOperator(std::int32_t op, std::int32_t acc, std::int32_t value);

// Writes the variable's value to `out` and returns the variable's own storage
// for "Flag", "MFlag", "ParamA" and "ParamB" (while there is one), else `out`.
// A literal term leaves `out` untouched; without `out`, null.
std::int32_t* GetEventVariable(CEventExprTerm& term, std::int32_t* out);

// The index of the command being run ("Current").
extern std::int32_t g_EventCommandIndex;
// The scripts' return register ("Ret"): written by NewLine, kept by a load.
extern std::int32_t g_EventRet;

}  // namespace qm
