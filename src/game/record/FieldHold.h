#pragma once
// Holds the numbers of one field of a save file within what a game reaches.
// A file whose checksum matches may still carry numbers no game writes (NaN,
// infinities, counts past any cap); the rest of such a file is good, so each
// such number is held (or an entry naming nothing is left out) and the field
// is named once, when the hold goes out of scope, with how many it changed
// and the first of them: one line a field, however many entries it has.
#include <cstdint>

namespace qm {

class CNumber;

// Counts, levels and points are whole numbers; experience totals and
// distances carry fractions, which a hold keeps.
enum class Fractions { kCut, kKept };

class FieldHold {
public:
    // `field` names the field in the line, e.g. "a member's level".
    explicit FieldHold(const char* field) : field_(field) {}
    FieldHold(const FieldHold&) = delete;
    FieldHold& operator=(const FieldHold&) = delete;
    ~FieldHold();

    // `value` within low..high (low <= high); NaN becomes `low`.
    double Hold(double value, double low, double high, Fractions fractions = Fractions::kCut);
    std::int32_t Hold(std::int32_t value, std::int32_t low, std::int32_t high);
    void HoldNumber(CNumber& number, double low, double high, Fractions fractions = Fractions::kCut);
    // Notes a number that names nothing, which the caller leaves out (drops
    // the entry, or reads the number as none).
    void LeaveOut(double read);

private:
    struct Tally {
        int count = 0;
        double firstRead = 0;
        double firstKept = 0;
    };
    static void Note(Tally& tally, double read, double kept);

    const char* field_;
    Tally held_;
    Tally leftOut_;
};

}  // namespace qm
