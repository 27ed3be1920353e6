#include "menus/farm/FarmMenu.h"

#include <algorithm>
#include <map>
#include <span>

#include "game/record/Expedition.h"
#include "game/record/Stock.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

namespace {

constexpr std::int32_t kFarmListX = 720, kFarmListY = 180, kFarmListWidth = 220;

std::array<CElement, CFarmMenu::kRowCount>& FarmRows() {
    static std::array<CElement, CFarmMenu::kRowCount> rows{CElement{"作物をもらう", 0}, CElement{"生産量を上げる", 1}};
    return rows;
}

// A damaged save may hold any count: the slots are 0..9.
std::int32_t SlotsInUse() { return std::clamp(g_GameRecord.consumableSlotsInUse, 0, kConsumableSlotCount); }

CConsumableSlot& Slot(std::int32_t slot) { return g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)]; }

bool HoldsItem(const CConsumableSlot& slot) { return slot.itemId >= 0 && slot.itemId < kItemCount; }

}  // namespace

CFarmMenu::CFarmMenu(std::int32_t) {
    slotsInUse_ = SlotsInUse();
    EmptyUnusedSlots();
    list_.Open(kFarmListX, kFarmListY, kFarmListWidth, std::span<CElement>(FarmRows()), {}, kRowCount, kRowCount, {}, false);
}

// Every item goes back or none does: an item whose count in the stock is
// full would be lost on the way back, so the slots stay as they are then.
void CFarmMenu::EmptyUnusedSlots() {
    std::map<std::int32_t, std::int32_t> returned;
    for (std::int32_t slot = slotsInUse_; slot < kConsumableSlotCount; ++slot)
        if (HoldsItem(Slot(slot))) ++returned[Slot(slot).itemId];
    for (const auto& [item, count] : returned) {
        if (GetStockCount(g_GameRecord, item) + count > kMaxStockCount) {
            PlayMenuSound(kSoundRefused);
            return;
        }
    }
    for (std::int32_t slot = slotsInUse_; slot < kConsumableSlotCount; ++slot) {
        if (!HoldsItem(Slot(slot))) continue;
        saved_[static_cast<std::size_t>(slot)] = Slot(slot).itemId;
        AddItem(g_GameRecord, Slot(slot).itemId, 1);
        Slot(slot).itemId = kNoItem;
    }
}

// A slot whose item the stock no longer holds stays empty.
CFarmMenu::~CFarmMenu() {
    for (std::int32_t slot = slotsInUse_; slot < kConsumableSlotCount; ++slot) {
        const std::int32_t item = saved_[static_cast<std::size_t>(slot)];
        if (item != 0) SetConsumableSlot(g_GameRecord, slot, item);
    }
}

bool CFarmMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row == 0) OpenMenu(this, kGetCropMenuId, 0);
    if (row == 1) OpenMenu(this, kProduceUpMenuId, 0);
    return true;
}

void CFarmMenu::Draw() { list_.Draw(0); }

void CFarmMenu::Close() {
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
