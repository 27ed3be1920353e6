#pragma once
// Setting out from the village and coming home, the consumable slots the party
// carries on an expedition, and the party-wide values that the battle and the
// field ask for.
#include <cstdint>

#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"

namespace qm {

inline constexpr int kBaseConsumableSlots = 4;
// A slot's charge, in percent: 100, or 125 while the order state that
// enlarges the slots is on.
inline constexpr std::int32_t kMostCharge = 100;
inline constexpr std::int32_t kMostChargeEnlarged = 125;

// Party-effect combination modes.
enum class PartyEffectMode : int { Maximum = 0, SmallestNonZero = 1, Sum = 2, Or = 3, PercentProduct = 4 };

// --- departure and return ------------------------------------------------------
// Leaving a map: each member's map-change step, slots topped up (with the
// order state for it), and the slots in use counted again.
void PrepareMapChange(CGameRecord& record);
// Entering a region: the first map-mode byte is set, and for the regions that
// keep found marks the region list takes each of its enemies' defeat count.
void EnterRegion(CGameRecord& record, std::int32_t region);
// Setting out: the party healed, both bags emptied, each member's level noted,
// the order check of each member set to wait for the return, then the autosave.
void DepartFromVillage(CGameRecord& record);
// Arrival in the village: healed, the spoils into the stock, then either the
// return-to-village menu (which turns the spoils' experience into the
// village's and runs the retirements) or the retirements at once.
void ReturnToVillage(CGameRecord& record);
// Lost property picked up in the village is home already: its items go into
// the stock and its experience to the village through the return-to-village
// menu, as a return takes the spoils. Carried in the spoils bag, both would be
// lost at the next departure.
void TakeLostPropertyHome(CGameRecord& record, const CTrophy& bag);
// Saves to the chosen autosave slot when the option asks for it, and tells the
// ticker whether it worked.
void AutoSave(CGameRecord& record);
// Every member healed and every slot in use recharged to its maximum.
void HealParty(CGameRecord& record);

// Writes the game into a save slot: true when the file was written. Save slots
// are linked in by the game; unlinked, no save is written (a failure).
using SaveSlotWriter = bool (*)(CGameRecord& record, std::int32_t slot);
void SetSaveSlotWriter(SaveSlotWriter writer);
// Null while no writer is linked.
SaveSlotWriter LinkedSaveSlotWriter();

// --- consumable slots -------------------------------------------------------------
// Slots in use: 4 plus what the members' auto skills add, at most 10.
void UpdateConsumableSlotCount(CGameRecord& record);
// Puts an item (kNoItem: none) into a slot, the old one back into the stock;
// false, with nothing changed, when the stock holds none of the item or the
// old item's count there is full.
bool SetConsumableSlot(CGameRecord& record, int slot, std::int32_t itemId);
// Adds charge to a slot in use that holds an item, up to the maximum: the new
// charge, or -1 for any other slot.
std::int32_t RechargeConsumableSlot(CGameRecord& record, int slot, std::int32_t amount);
// Every slot in use at charge 0.
void DrainConsumableSlots(CGameRecord& record);
// Pays a use of usable item `useItemIndex` (its use cost, cut by `reduction`
// percent) from the slots holding it, in order. True when they hold enough;
// only then, with `take`, is the charge taken, so a failed use costs nothing.
bool UseConsumableCharge(CGameRecord& record, int useItemIndex, std::int32_t reduction, bool take);
// The most charge a slot holds now.
std::int32_t MostCharge(const CGameRecord& record);

// --- party values -----------------------------------------------------------------
// The members' values of an effect key combined by `mode`.
EffectPair GetPartyEffect(const CGameRecord& record, std::int32_t effectKey, PartyEffectMode mode);
// The highest level of an auto skill over the members (0 when none holds it).
std::int32_t GetPartyMaxAutoSkillLevel(const CGameRecord& record, std::int32_t autoSkill);
// The drop-rate pair of the party's best level of the auto skill for drops.
EffectPair GetPartyDropRates(const CGameRecord& record);
// Marks every member of the job (-1: without one) to re-read its tactics.
void MarkMembersOfJob(CGameRecord& record, std::int32_t jobId);
// How many of an item the party wears or carries in the consumable slots.
int CountEquippedItem(const CGameRecord& record, std::int32_t itemId);
// The share of a region's places visited, in whole percent; -1 without places.
int GetRegionExploredPercent(const CGameRecord& record, std::int32_t region);
// Each member slot's damage dealt and HP healed, with their effective parts, set to 0.
void ClearBattleTotalsCounters(CBattleTotals& totals);
// At the ending, each member with a roster entry is credited with it.
void UpdatePartyHistoryAtEnding(CGameRecord& record);

}  // namespace qm
