#include "game/record/Bookmarks.h"

#include "game/character/PlayerCharacter.h"
#include "game/record/Stock.h"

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

void LoadEquipBookmark(CGameRecord& record, CPlayerCharacter& member, int bookmark, bool moveItems,
                       std::int32_t* results) {
    const CBookmarkEquipSet* saved = FindEquipBookmark(record, bookmark);
    if (saved == nullptr) return;
    const CEquipSet before = member.equipment;
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot)
        if (saved->switches[static_cast<std::size_t>(slot)] != 0) member.SetEquipment(slot, kNoItem, moveItems, false, true);

    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (saved->switches[s] == 0) continue;
        const std::int32_t item = saved->items[s];
        const std::int32_t previous = before.items[s];
        bool put = true;
        if (item != kNoItem) put = member.IsSlotUsable(slot) && member.SetEquipment(slot, item, moveItems, true, true);
        if (results == nullptr) continue;
        // Without moving items the worn item is not in the stock, which is no
        // reason to call it refused.
        if (!put && (item != previous || GetStoredCount(record, item) > 0)) results[s] |= kBookmarkSlotRefused;
        if (put && item != previous) results[s] |= kBookmarkSlotChanged;
    }
}

int AutoEquipBookmark(const CGameRecord& record) {
    switch (record.OptionWord(kAutoEquipOptionWord)) {
    case 1: return 0;
    case 2: return 3;
    default: return -1;
    }
}

}  // namespace qm
