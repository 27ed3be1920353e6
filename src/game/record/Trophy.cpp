/*
 * Holds a bag's item counts and experience total within their limits and turns both into a binary
 * form and back. Add and AddToTotal limit each change as it is made, while Load passes what it
 * reads through the holds. Lost property reuses the bag's form and appends its own four integers,
 * so each Save and its Load must keep the same field order.
 */
#include "game/record/Trophy.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/ItemIds.h"
#include "game/record/BinaryIO.h"
#include "platform/Log.h"

namespace qm {

namespace {

// One entry's saved size: the id word and the count's 9-byte form.
constexpr std::size_t kSavedEntrySize = 4 + 9;
// Drops the fraction first, then clamps: 998 + 5 gives 999, and 2 - 5 gives 0.
double WithinBag(double count) { return std::clamp(std::trunc(count), 0.0, double{kMaxBagCount}); }

}  // namespace

void CTrophy::Add(std::int32_t itemId, std::int32_t count) {
    const auto [entry, added] = entries.try_emplace(itemId);
    const double held = added ? 0.0 : entry->second.Get();
    entry->second.Set(WithinBag(held + count));
}

void CTrophy::AddToTotal(double amount) {
    // The test is written so that a sum that is not a number fails it and becomes 0.
    const double sum = total.Get() + amount;
    total.Set(sum > 0 ? std::min(sum, kMostBagTotal) : 0.0);
}

std::int32_t CTrophy::GetCount(std::int32_t itemId) const {
    const auto entry = entries.find(itemId);
    return entry == entries.end() ? 0 : WholeOf(entry->second);
}

void CTrophy::Save(BinaryWriter& writer) const {
    writer.WriteNumber(total);
    writer.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const auto& [id, count] : entries) {
        writer.WriteInt32(id);
        writer.WriteNumber(count);
    }
}

bool CTrophy::Load(BinaryReader& reader, BagHolds& holds) {
    CNumber readTotal;
    reader.ReadNumber(readTotal);
    const std::int32_t count = reader.ReadInt32();
    // An entry takes 13 bytes, so 130 bytes left allow at most 10 entries; a larger count is
    // refused before the loop starts.
    if (reader.Failed() || count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / kSavedEntrySize) {
        Log(LogLevel::Warning, "a spoils bag's entry count %d does not fit the data", count);
        return false;
    }
    holds.total.HoldNumber(readTotal, 0, kMostBagTotal, Fractions::kKept);
    total.Set(readTotal.Get());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t id = reader.ReadInt32();
        CNumber held;
        reader.ReadNumber(held);
        if (reader.Failed()) return false;
        // The count has already been read here, so skipping the entry leaves the reader at the
        // next id.
        if (!IsItemId(id)) {
            holds.item.LeaveOut(id);
            continue;
        }
        const auto [entry, added] = entries.try_emplace(id);
        if (!added) continue;
        holds.count.HoldNumber(held, 0, kMaxBagCount);
        entry->second.Set(held.Get());
    }
    return true;
}

void CLegacy::Save(BinaryWriter& writer) const {
    CTrophy::Save(writer);
    writer.WriteInt32(mapNumber);
    writer.WriteInt32(x);
    writer.WriteInt32(y);
    writer.WriteInt32(clock);
}

bool CLegacy::Load(BinaryReader& reader, BagHolds& holds) {
    if (!CTrophy::Load(reader, holds)) return false;
    mapNumber = reader.ReadInt32();
    x = reader.ReadInt32();
    y = reader.ReadInt32();
    clock = reader.ReadInt32();
    return !reader.Failed();
}

}  // namespace qm
