#include "game/record/Bookmarks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Stock.h"
#include "platform/Log.h"

namespace qm {
namespace {

constexpr int kAutoEquipOptionWord = 7;

}  // namespace

CBookmarkEquipSet* FindEquipBookmark(CGameRecord& record, int bookmark) {
    if (bookmark < 0 || bookmark >= kBookmarkCount) return nullptr;
    return &record.equipBookmarks[static_cast<std::size_t>(bookmark)];
}

void SaveEquipBookmark(CGameRecord& record, int bookmark, const CPlayerCharacter& member) {
    CBookmarkEquipSet* saved = FindEquipBookmark(record, bookmark);
    if (saved == nullptr || bookmark % kBookmarksPerJob >= kSavableBookmarks) return;
    for (std::size_t slot = 0; slot < kSavedEquipSlotCount; ++slot) {
        if (saved->switches[slot] == 0) continue;
        saved->items[slot] = member.IsSlotUsable(static_cast<int>(slot)) ? member.equipment.items[slot] : kNoItem;
    }
}

namespace {

// One item the load takes off or puts on, with what the stock held of it
// before, so the stock the load would leave can be told before it is kept.
struct CTouchedItem {
    std::int32_t item = kNoItem;
    std::int32_t stored = 0;
    std::int32_t returned = 0;
    std::int32_t taken = 0;
    std::int32_t fellOff = 0;  // off slots outside the set, into the stock
};

CTouchedItem& Touch(std::vector<CTouchedItem>& touched, CGameRecord& record, std::int32_t item) {
    auto found = std::ranges::find(touched, item, &CTouchedItem::item);
    if (found != touched.end()) return *found;
    touched.push_back({item, GetStoredCount(record, item)});
    return touched.back();
}

// The stock the load leaves: what was there, plus what went back or fell
// off, less what was put on.
std::int32_t StockAfter(const CTouchedItem& touched) {
    return touched.stored + touched.returned + touched.fellOff - touched.taken;
}

// Whether the load leaves `slot` alone: switched off in the set, or past
// the slots a set keeps.
bool OutsideSet(const CBookmarkEquipSet& saved, int slot) {
    return slot >= kSavedEquipSlotCount || saved.switches[static_cast<std::size_t>(slot)] == 0;
}

}  // namespace

bool LoadEquipBookmark(CGameRecord& record, CPlayerCharacter& member, int bookmark, bool moveItems,
                       std::int32_t* results) {
    const CBookmarkEquipSet* saved = FindEquipBookmark(record, bookmark);
    if (saved == nullptr) return false;
    const CPlayerCharacter before = member;
    // What the record holds of every item the load may move, before it moves.
    std::vector<CTouchedItem> touched;
    for (std::size_t s = 0; s < kSavedEquipSlotCount; ++s) {
        if (saved->switches[s] == 0) continue;
        for (const std::int32_t item : {before.equipment.items[s], saved->items[s]})
            if (IsItemId(item)) Touch(touched, record, item);
    }
    // Items that fall off slots outside the set on the way go into the stock
    // too; a refused load puts the whole stock back as it was.
    const auto stockBefore = record.stock;
    const auto marksBefore = record.newItemMarks;
    std::array<bool, kSavedEquipSlotCount> put{};
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot)
        if (saved->switches[static_cast<std::size_t>(slot)] != 0) member.SetEquipment(slot, kNoItem, moveItems, false, true);

    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (saved->switches[s] == 0) continue;
        const std::int32_t item = saved->items[s];
        put[s] = item == kNoItem || (member.IsSlotUsable(slot) && member.SetEquipment(slot, item, moveItems, true, true));
    }
    // An item that fell straight off again (or off with a later slot's
    // item) is not on: it went back to the stock and counts as refused.
    std::array<bool, kSavedEquipSlotCount> worn{};
    for (std::size_t s = 0; s < kSavedEquipSlotCount; ++s) {
        worn[s] = member.equipment.items[s] == saved->items[s];
        if (IsItemId(saved->items[s]) && !worn[s]) put[s] = false;
    }

    // Count, item by item, what went back and what was put on, as if the
    // items moved even for a preview, which must show what the load would do.
    for (std::size_t s = 0; s < kSavedEquipSlotCount; ++s) {
        if (saved->switches[s] == 0) continue;
        if (IsItemId(before.equipment.items[s])) ++Touch(touched, record, before.equipment.items[s]).returned;
        // A preview cannot take back the worn item from the stock, but the
        // real load would put it on again.
        const bool takes = worn[s] && (put[s] || (!moveItems && saved->items[s] == before.equipment.items[s]));
        if (takes && IsItemId(saved->items[s])) ++Touch(touched, record, saved->items[s]).taken;
    }
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const std::int32_t was = before.equipment.items[static_cast<std::size_t>(slot)];
        if (!OutsideSet(*saved, slot) || !IsItemId(was) || member.equipment.items[static_cast<std::size_t>(slot)] == was)
            continue;
        auto found = std::ranges::find(touched, was, &CTouchedItem::item);
        if (found != touched.end()) ++found->fellOff;
    }
    const bool overfills = std::ranges::any_of(touched, [](const CTouchedItem& t) { return StockAfter(t) > kMaxStockCount; });
    if (overfills) {
        // The items taken off would not fit into the stock: nothing changes,
        // and the rows whose items would not fit say so.
        member = before;
        if (moveItems) {
            record.stock = stockBefore;
            record.newItemMarks = marksBefore;
        }
        for (const CTouchedItem& t : touched) {
            if (results == nullptr || StockAfter(t) <= kMaxStockCount) continue;
            for (std::size_t s = 0; s < kSavedEquipSlotCount; ++s)
                if (saved->switches[s] != 0 && before.equipment.items[s] == t.item) results[s] |= kBookmarkSlotRefused;
        }
        Log(LogLevel::Info, "equipment set %d not put on: the stock cannot take back what it replaces", bookmark);
        return false;
    }
    // An item taken off and put on again may have passed through a full
    // stock on the way; its count is what the moves leave.
    if (moveItems)
        for (const CTouchedItem& t : touched) SetStockCount(record, t.item, StockAfter(t));

    if (results == nullptr) return true;
    for (std::size_t s = 0; s < kSavedEquipSlotCount; ++s) {
        if (saved->switches[s] == 0) continue;
        const std::int32_t item = saved->items[s];
        const std::int32_t previous = before.equipment.items[s];
        // Without moving items the worn item is not in the stock, which is no
        // reason to call it refused.
        if (!put[s] && (item != previous || GetStoredCount(record, item) > 0)) results[s] |= kBookmarkSlotRefused;
        if (put[s] && item != previous) results[s] |= kBookmarkSlotChanged;
    }
    return true;
}

int AutoEquipBookmark(const CGameRecord& record) {
    switch (record.OptionWord(kAutoEquipOptionWord)) {
    case 1: return 0;
    case 2: return 3;
    default: return -1;
    }
}

}  // namespace qm
