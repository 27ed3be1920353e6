/*
 * Clamps numbers into a range and tallies what changed, keeping a count and the first case for the
 * destructor to log. HoldNumber works through Hold and shares its tally, while left-out entries
 * have their own.
 */
#include "game/record/FieldHold.h"

#include <algorithm>
#include <cmath>

#include "game/record/Number.h"
#include "platform/Log.h"

namespace qm {

FieldHold::~FieldHold() {
    if (held_.count > 0)
        Log(LogLevel::Warning, "save file: %s: %d outside what a game reaches, held (the first, %.17g, as %.17g)",
            field_, held_.count, held_.firstRead, held_.firstKept);
    if (leftOut_.count > 0)
        Log(LogLevel::Warning, "save file: %s: %d naming nothing, left out (the first, %.17g)", field_,
            leftOut_.count, leftOut_.firstRead);
}

double FieldHold::Hold(double value, double low, double high, Fractions fractions) {
    // NaN is tested first because the comparisons inside clamp would let it through.
    double kept = std::isnan(value) ? low : std::clamp(value, low, high);
    // Cutting a fraction counts as a change too: 7.9 held in 0 to 10 becomes 7 and is tallied.
    if (fractions == Fractions::kCut) kept = std::trunc(kept);
    // NaN equals nothing, so it is always counted.
    if (!(kept == value)) Note(held_, value, kept);
    return kept;
}

std::int32_t FieldHold::Hold(std::int32_t value, std::int32_t low, std::int32_t high) {
    const std::int32_t kept = std::clamp(value, low, high);
    if (kept != value) Note(held_, value, kept);
    return kept;
}

void FieldHold::HoldNumber(CNumber& number, double low, double high, Fractions fractions) {
    const double value = number.Get();
    const double kept = Hold(value, low, high, fractions);
    // The number is written only when its value changed.
    if (!(kept == value)) number.Set(kept);
}

void FieldHold::LeaveOut(double read) { Note(leftOut_, read, read); }

void FieldHold::Note(Tally& tally, double read, double kept) {
    if (tally.count++ == 0) {
        tally.firstRead = read;
        tally.firstKept = kept;
    }
}

}  // namespace qm
