/*
 * Carries the party through an expedition and answers party-wide questions from its members.
 * Departure heals, empties the bags and notes levels before it autosaves; the return heals, stores
 * the spoils and then leaves the retirements to the menu or runs them itself. Consumable slots are
 * worked on only up to consumableSlotsInUse by the charge functions, so that count must be current
 * before they are called. Party values are gathered by visiting the members in use and skipping
 * empty places.
 */
#include "game/record/Expedition.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "platform/Log.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr std::int32_t kSlotCountEffect = 0x8800;
constexpr int kEnlargedSlotsState = 45;
constexpr int kTopUpState = 46;
constexpr int kDepartureStatusState = 29;
constexpr std::int32_t kDepartureStatus = 55;
constexpr std::int32_t kWholeExpedition = 16777215;  // seconds: the status lasts until the return
constexpr std::int32_t kFullRecharge = 1000;
// The charge a slot is topped up to on a map change, by its item's grade.
constexpr std::array<std::int32_t, 4> kMinimumChargeByGrade = {100, 75, 50, 30};
constexpr std::int32_t kDropAutoSkill = 11;
constexpr std::int32_t kEndingAchievementId = 252;
// Accessories from this id on go into the two slots of their own group.
constexpr std::int32_t kFirstThirdGroupId = 530;

constexpr int kAutoSaveOption = 6;
constexpr int kAutoSaveSlotOption = 21;
constexpr std::int32_t kTickerSaved = 0;
constexpr std::int32_t kTickerNotSaved = 1;

bool NoSaveSlots(CGameRecord&, std::int32_t) {
    Log(LogLevel::Warning, "autosave: save slots are not built");
    return false;
}

// Never null: SetSaveSlotWriter puts NoSaveSlots back when given null, so AutoSave can call
// through it without a check.
SaveSlotWriter g_SaveSlotWriter = &NoSaveSlots;

template <typename Visit>
void ForEachMember(CGameRecord& record, Visit&& visit) {
    for (CPlayerCharacter& member : record.party)
        if (member.inUse) visit(member);
}

template <typename Visit>
void ForEachMember(const CGameRecord& record, Visit&& visit) {
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse) visit(member);
}

bool SlotInUse(const CGameRecord& record, int slot) { return slot >= 0 && slot < record.consumableSlotsInUse; }

std::int32_t Charge(const CConsumableSlot& slot) { return static_cast<std::int32_t>(slot.charge.Get()); }

// Usable items occupy the ids from kFirstUseItemId up to kFirstMaterialId, and the table index is
// the distance from the first. Any other id gives null, which TopUpSlots takes as a slot to skip.
const CUseItemData* UseItemOf(std::int32_t itemId) {
    if (itemId < kFirstUseItemId || itemId >= kFirstMaterialId) return nullptr;
    return &g_UseItemTable[static_cast<std::size_t>(itemId - kFirstUseItemId)];
}

void TopUpSlots(CGameRecord& record) {
    for (int s = 0; s < record.consumableSlotsInUse; ++s) {
        CConsumableSlot& slot = record.consumableSlots[static_cast<std::size_t>(s)];
        const CUseItemData* item = UseItemOf(slot.itemId);
        if (item == nullptr || item->grade < 0 || item->grade >= static_cast<std::int32_t>(kMinimumChargeByGrade.size()))
            continue;
        const std::int32_t least = kMinimumChargeByGrade[static_cast<std::size_t>(item->grade)];
        // Charge is only ever raised here: with an item of grade 2, a slot at 20 goes up to 50,
        // while one at 80 stays at 80.
        if (slot.charge.Get() < least) slot.charge.Set(least);
    }
}

void QueueTickerMessage(std::int32_t code) { g_InfoTicker.AddMessage(code); }

// What one use takes from each slot holding the item, in slot order; empty
// when the slots together do not hold enough.
std::vector<std::pair<int, double>> PlanUse(const CGameRecord& record, std::int32_t itemId, std::int32_t need) {
    // Each pair is a slot and the charge it is left with, not the amount taken. For a need of 50
    // with slots at 30 and 40, the first is planned at 0, the need falls to 20, and the second is
    // planned at 20. Nothing is written to the record, so a plan that falls short can simply be
    // dropped.
    std::vector<std::pair<int, double>> plan;
    for (int s = 0; s < record.consumableSlotsInUse; ++s) {
        const CConsumableSlot& slot = record.consumableSlots[static_cast<std::size_t>(s)];
        if (slot.itemId != itemId) continue;
        const double charge = slot.charge.Get();
        if (charge >= need) {
            plan.emplace_back(s, charge - need);
            return plan;
        }
        plan.emplace_back(s, 0.0);
        // Only the whole part of an emptied slot counts towards the need: a charge of 30.7 pays
        // 30.
        need -= static_cast<std::int32_t>(charge);
    }
    return {};
}

// An equipment position counts only while its offset within its kind is below the member's slot
// count for that kind. With the kind starting at 6 and a count of 3, positions 6, 7 and 8 count
// and 9 does not, even if it holds an item.
bool CountsAsWorn(const CPlayerCharacter& member, std::size_t equipSlot, int kind, std::size_t firstOfKind) {
    return static_cast<int>(equipSlot - firstOfKind) < member.slotCounts[static_cast<std::size_t>(kind)];
}

int CountInSlots(const CPlayerCharacter& member, std::int32_t itemId, std::size_t first, std::size_t count, int kind) {
    int found = 0;
    for (std::size_t s = first; s < first + count; ++s)
        if (member.equipment.items[s] == itemId && CountsAsWorn(member, s, kind, first)) ++found;
    return found;
}

}  // namespace

void SetSaveSlotWriter(SaveSlotWriter writer) { g_SaveSlotWriter = writer != nullptr ? writer : &NoSaveSlots; }
SaveSlotWriter LinkedSaveSlotWriter() { return g_SaveSlotWriter != &NoSaveSlots ? g_SaveSlotWriter : nullptr; }

// --- departure and return --------------------------------------------------------

void PrepareMapChange(CGameRecord& record) {
    ForEachMember(record, [](CPlayerCharacter& member) { member.OnMapChange(); });
    if (record.orderStatus.IsOn(kTopUpState) || record.orderStatus.IsOn(OrderState::kReplicatedSlots))
        TopUpSlots(record);
    // The top-up above ran over the slots in use until now; a slot gained by this recount was not
    // part of it.
    UpdateConsumableSlotCount(record);
}

void EnterRegion(CGameRecord& record, std::int32_t region) {
    record.mapModeBytes[0] = 1;
    // For a region below the first marked one the list of the last marked region stays as it was.
    if (region < kFirstMarkedRegion || region >= kRegionCount) return;
    record.regionList.clear();
    for (std::int32_t enemy : g_RegionTable[static_cast<std::size_t>(region)].enemies) {
        const bool known = enemy >= 0 && enemy < kEnemyRecordCount;
        // An enemy without a record still gets an entry of 0, so that positions in the list keep
        // matching the region's enemy list.
        record.regionList.push_back(known ? record.enemyInfo[static_cast<std::size_t>(enemy)].defeatCount : 0);
    }
}

void DepartFromVillage(CGameRecord& record) {
    HealParty(record);
    record.spoilsBag.Clear();
    record.setAsideBag.Clear();
    for (std::size_t slot = 0; slot < record.party.size(); ++slot) {
        CPlayerCharacter& member = record.party[slot];
        // Every party place is written, with -1 for an empty one, so no index from an earlier
        // expedition remains.
        record.pendingOrderChecks[slot] = member.inUse ? member.historyIndex : -1;
        if (!member.inUse) continue;
        member.departureLevel.Set(member.level.Get());
        if (record.orderStatus.IsOn(kDepartureStatusState))
            member.AddStatus(kDepartureStatus, kWholeExpedition, 0, -1, true, true, false);
    }
    // Saving comes last so that the file holds the healed party, the emptied bags and the new
    // departure levels.
    AutoSave(record);
}

namespace {

// The spoils' items into the stock; with experience in the bag, the
// return-to-village menu, which turns it into the village's and then runs the
// retirements itself. Whether the menu opened.
bool TakeSpoilsHome(CGameRecord& record) {
    StoreExpeditionSpoils(record);
    // The items are in the stock by now, whatever the answer. A total of half a point or less
    // counts as no experience and opens no menu.
    if (record.spoilsBag.total.Get() <= 0.5) return false;
    OpenMenu(&g_MenuRoot, kReturnToTownMenuId, 0);
    return true;
}

}  // namespace

void ReturnToVillage(CGameRecord& record) {
    HealParty(record);
    // The menu runs the retirements itself, so they are run here only when it did not open;
    // otherwise they would be done twice.
    if (!TakeSpoilsHome(record)) RetireExpiredMembers(record);
    record.returnedMark = 1;
}

void TakeLostPropertyHome(CGameRecord& record, const CTrophy& bag) {
    // The bag has to be merged first, because TakeSpoilsHome reads only the spoils bag.
    MergeTrophy(record, record.spoilsBag, bag, true);
    TakeSpoilsHome(record);
}

void AutoSave(CGameRecord& record) {
    // Cleared ahead of the option check, so the mark set by ReturnToVillage ends at the next call
    // even with autosave off, and a save written here never carries it.
    record.returnedMark = 0;
    if (record.OptionWord(kAutoSaveOption) == 0) return;
    const std::int32_t slot = record.OptionWord(kAutoSaveSlotOption);
    // A negative slot counts as a failed save without the writer being called, and the ticker
    // reports it like any other failure.
    const bool saved = slot >= 0 && g_SaveSlotWriter(record, slot);
    QueueTickerMessage(saved ? kTickerSaved : kTickerNotSaved);
}

void HealParty(CGameRecord& record) {
    ForEachMember(record, [](CPlayerCharacter& member) { member.HealFull(); });
    // Adding 1000 always goes past the maximum of 100 or 125 from a charge of 0 or more, so the
    // cap in RechargeConsumableSlot leaves each filled slot exactly full.
    for (int slot = 0; slot < record.consumableSlotsInUse; ++slot) RechargeConsumableSlot(record, slot, kFullRecharge);
}

// --- consumable slots --------------------------------------------------------------

void UpdateConsumableSlotCount(CGameRecord& record) {
    const EffectPair extra = GetPartyEffect(record, kSlotCountEffect, PartyEffectMode::Sum);
    // An extra of 3 gives 7 slots, an extra of 9 gives 13 and is cut to the 10 that exist, and a
    // negative sum still leaves the base 4.
    record.consumableSlotsInUse = std::clamp(kBaseConsumableSlots + extra.first, kBaseConsumableSlots,
                                             static_cast<std::int32_t>(kConsumableSlotCount));
}

std::int32_t MostCharge(const CGameRecord& record) {
    return record.orderStatus.IsOn(kEnlargedSlotsState) ? kMostChargeEnlarged : kMostCharge;
}

bool SetConsumableSlot(CGameRecord& record, int slot, std::int32_t itemId) {
    if (slot < 0 || slot >= kConsumableSlotCount) return false;
    if (itemId != kNoItem && GetStockCount(record, itemId) < 1) return false;
    CConsumableSlot& target = record.consumableSlots[static_cast<std::size_t>(slot)];
    // The item given back would be lost past a full count.
    if (target.itemId != kNoItem && target.itemId != itemId &&
        GetStockCount(record, target.itemId) >= kMaxStockCount)
        return false;
    // Taken before the old one returns, so that putting the same item back
    // into its slot leaves a full count as it was.
    if (itemId != kNoItem) {
        AddItem(record, itemId, -1);
        record.newItemMarks[static_cast<std::size_t>(itemId)] = 0;
    }
    if (target.itemId != kNoItem) AddItem(record, target.itemId, 1);
    // Only the item changes hands; the slot keeps its charge, so the new item starts with what the
    // old one left.
    target.itemId = itemId;
    return true;
}

std::int32_t RechargeConsumableSlot(CGameRecord& record, int slot, std::int32_t amount) {
    if (!SlotInUse(record, slot)) return -1;
    CConsumableSlot& target = record.consumableSlots[static_cast<std::size_t>(slot)];
    if (target.itemId == kNoItem) return -1;
    // The cap applies to the sum, so a slot at 125 comes down to 100 when it is recharged after
    // the enlarging state has gone off.
    target.charge.Set(std::min<double>(target.charge.Get() + amount, MostCharge(record)));
    return Charge(target);
}

void DrainConsumableSlots(CGameRecord& record) {
    for (int slot = 0; slot < record.consumableSlotsInUse; ++slot)
        record.consumableSlots[static_cast<std::size_t>(slot)].charge.Set(0);
}

bool UseConsumableCharge(CGameRecord& record, int useItemIndex, std::int32_t reduction, bool take) {
    if (useItemIndex < 0 || useItemIndex >= kUseItemCount) return false;
    const std::int32_t cost = g_UseItemTable[static_cast<std::size_t>(useItemIndex)].useCost;
    // Multiplying before dividing keeps the precision, and the result is rounded down: a cost of
    // 25 with a reduction of 30 needs 70 * 25 / 100 = 17.
    const std::int32_t need = (100 - reduction) * cost / 100;
    const auto plan = PlanUse(record, kFirstUseItemId + useItemIndex, need);
    // Even a need of 0 requires a slot in use that holds the item, since without one the plan
    // stays empty.
    if (plan.empty()) return false;
    if (take)
        for (const auto& [slot, left] : plan) record.consumableSlots[static_cast<std::size_t>(slot)].charge.Set(left);
    return true;
}

// --- party values ---------------------------------------------------------------------

EffectPair GetPartyEffect(const CGameRecord& record, std::int32_t effectKey, PartyEffectMode mode) {
    const int m = static_cast<int>(mode);
    // Each mode starts from the value that leaves its first operand unchanged. With no member in
    // use that start is returned as it is, so a caller asking for the smallest value must be ready
    // for 2147483647, and one asking for the product gets 100 percent.
    const std::int32_t start = mode == PartyEffectMode::SmallestNonZero ? 2147483647
                               : mode == PartyEffectMode::PercentProduct ? 100
                                                                         : 0;
    EffectPair result{start, start};
    ForEachMember(record, [&](const CPlayerCharacter& member) {
        const AutoSkillEffect own = member.PeekAutoSkillEffect(effectKey, m);
        CombineEffectValues(m, {own.first, own.second}, result);
    });
    return result;
}

std::int32_t GetPartyMaxAutoSkillLevel(const CGameRecord& record, std::int32_t autoSkill) {
    std::int32_t best = 0;
    ForEachMember(record, [&](const CPlayerCharacter& member) {
        best = std::max(best, member.HeldAutoSkillLevel(autoSkill));
    });
    return best;
}

EffectPair GetPartyDropRates(const CGameRecord& record) {
    const std::int32_t level = GetPartyMaxAutoSkillLevel(record, kDropAutoSkill);
    if (level < 1) return {};
    // Levels count from 1 and the array from 0, so level 1 reads entry 0. A level above the
    // table's last reads the last entry instead of running past it.
    const AutoSkillLevel& values =
        g_AutoSkillTable[kDropAutoSkill].levels[static_cast<std::size_t>(std::min(level, kAutoSkillLevelCount) - 1)];
    return {values.first, values.second};
}

void MarkMembersOfJob(CGameRecord& record, std::int32_t jobId) {
    ForEachMember(record, [&](CPlayerCharacter& member) {
        const std::int32_t own = member.playerJob != nullptr ? member.playerJob->id : -1;
        if (own == jobId) member.reevaluate = 1;
    });
}

// Each id group is looked for only in the equipment positions of its kind: 0 and 1 below the armor
// ids, 2 and 3 for armor, 4 and 5 for accessories from 530 on, 6 to 13 for the other accessories.
// The tests rely on the id groups ascending in this order. Ids from kFirstUseItemId on are sought
// in positions 0 to 3 and then in the consumable slots, including those not in use at present.
int CountEquippedItem(const CGameRecord& record, std::int32_t itemId) {
    int count = 0;
    ForEachMember(record, [&](const CPlayerCharacter& member) {
        if (itemId < kFirstArmorId) {
            count += CountInSlots(member, itemId, 0, 2, 0);
        } else if (itemId < kFirstAccessoryId) {
            count += CountInSlots(member, itemId, 2, 2, 1);
        } else if (itemId < kFirstThirdGroupId) {
            count += CountInSlots(member, itemId, 6, 8, 3);
        } else if (itemId < kFirstUseItemId) {
            count += CountInSlots(member, itemId, 4, 2, 2);
        } else {
            count += CountInSlots(member, itemId, 0, 2, 0) + CountInSlots(member, itemId, 2, 2, 1);
        }
    });
    if (itemId >= kFirstUseItemId)
        count += static_cast<int>(std::ranges::count(record.consumableSlots, itemId, &CConsumableSlot::itemId));
    return count;
}

int GetRegionExploredPercent(const CGameRecord& record, std::int32_t region) {
    if (region < 0 || region >= kRegionCount) return -1;
    return g_RegionTable[static_cast<std::size_t>(region)].ExploredPercent(record.placeFlags);
}

void ClearBattleTotalsCounters(CBattleTotals& totals) {
    for (BattleMemberTotals& slot : totals.member) {
        slot.dealt = 0;
        slot.dealtEffective = 0;
        slot.healed = 0;
        slot.healedEffective = 0;
    }
}

void UpdatePartyHistoryAtEnding(CGameRecord& record) {
    for (std::size_t slot = 0; slot < record.party.size(); ++slot) {
        const CPlayerCharacter& member = record.party[slot];
        // A negative history index means there is no roster entry to credit, so such a member is
        // passed over.
        if (member.inUse && member.historyIndex >= 0)
            AwardMeritPoints(record, kEndingAchievementId, static_cast<int>(slot), member.historyIndex);
    }
}

}  // namespace qm
