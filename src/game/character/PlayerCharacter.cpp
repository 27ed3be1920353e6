#include "game/character/PlayerCharacter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/PersonNameSet.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Bookmarks.h"
#include "game/record/Calendar.h"
#include "game/record/DefaultNames.h"
#include "game/record/EquipmentReturn.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "game/record/Number.h"
#include "game/record/Stock.h"
#include "platform/Log.h"

namespace qm {
namespace {

// --- the stock, as far as members touch it ------------------------------------

void ChangeStock(std::int32_t item, std::int32_t change) {
    SetStockCount(g_GameRecord, item, GetStockCount(g_GameRecord, item) + change);
}

// --- item records ------------------------------------------------------------

constexpr std::int32_t kFirstSoulId = 530;  // accessories from here on go into the third group
constexpr std::int32_t kFirstUseItem = kFirstUseItemId;

const CWeaponData* WeaponOf(std::int32_t item) {
    return item >= 0 && item < kFirstArmorId ? &g_WeaponTable[static_cast<std::size_t>(item)] : nullptr;
}

const CArmorData* ArmourOf(std::int32_t item) {
    return item >= kFirstArmorId && item < kFirstAccessoryId
               ? &g_ArmorTable[static_cast<std::size_t>(item - kFirstArmorId)]
               : nullptr;
}

const CAccessoryData* AccessoryOf(std::int32_t item) {
    return item >= kFirstAccessoryId && item < kFirstUseItem
               ? &g_AccessoryTable[static_cast<std::size_t>(item - kFirstAccessoryId)]
               : nullptr;
}

// The kinds of a piece of equipment; 0 for anything else.
std::uint32_t KindsOf(std::int32_t item) {
    if (const CWeaponData* weapon = WeaponOf(item)) return weapon->kindFlags;
    if (const CArmorData* armour = ArmourOf(item)) return armour->kindFlags;
    if (const CAccessoryData* accessory = AccessoryOf(item)) return accessory->kindFlags;
    return 0;
}

// Accessory kinds: bit 0x2000 << k for kind k = 0..7. Each kind may be worn
// once unless an effect allows more.
constexpr int kAccessoryKindCount = 8;
constexpr std::uint32_t kFirstAccessoryKind = 0x2000;
constexpr std::uint32_t kAccessoryKindMask = 0x1fe000;
constexpr std::uint32_t kThirdGroupRefused = 0x1000;  // the refused-kinds bit that empties the third group

// --- effect keys and auto skills the computation reads -------------------------

constexpr int kSumMode = 2;
constexpr int kOrMode = 3;
constexpr std::int32_t kExtraWeaponSlots = 0x7500;
constexpr std::int32_t kExtraArmourSlots = 0x7600;
constexpr std::int32_t kExtraAccessorySlots = 0xd;
constexpr std::int32_t kGrantedKinds = 0x7400;
constexpr std::int32_t kAccessoryLimits = 0x7700;  // first: how many of an allowed kind; second: kinds allowed more than once
constexpr std::int32_t kRefusedKinds = 0x7900;
constexpr std::int32_t kItemSetBonus = 0x1f500;

constexpr std::int32_t kTwoHandedSkill = 21;
constexpr std::int32_t kFullArmourSkill = 26;
constexpr std::int32_t kFlightSkill = 18;
constexpr std::int32_t kFreeSpaceSkill = 120;
constexpr std::int32_t kOpenFeelingSkill = 148;  // wears no armour of kinds 8..11
constexpr std::int32_t kEngineerSkill = 184;
constexpr std::int32_t kArcherSoulSkill = 185;
constexpr std::int32_t kGrantedByArcherSoul = 32;
constexpr std::int32_t kYouthSkill = 198;
constexpr std::int32_t kEngineerAttack = 213;
constexpr std::int32_t kSavingSkill = 13;
constexpr std::int32_t kItemsByMpStatus = 67;
constexpr std::uint32_t kArmourKindBits = 0xf00;

// --- the job's defaults ----------------------------------------------------------

constexpr int kNoDefaultAccessoryJob = 22;
constexpr int kHighElementJob = 22;  // its own element takes the job's bonus instead of element 25
constexpr int kJobBonusElement = 25;
constexpr std::int32_t kJobElementBonus = 200;
constexpr std::int32_t kDefaultAccessory = 472;
constexpr std::int32_t kAgeBonusAccessory = 512;
constexpr int kAgeBonusAccessoryLevels = 10;
constexpr int kYouthLevels = 10;
constexpr int kFirstJobWithoutBookmark = 29;
constexpr std::int32_t kMemberDiedEvent = 21;
constexpr std::int32_t kDiedMerit = 254;
constexpr std::int32_t kLeftMerit = 255;

struct DefaultItem {
    std::uint32_t jobBit;
    std::int32_t item;
};
constexpr std::int32_t kDwarfWeapon = 206;
constexpr std::uint32_t kDwarfWeaponBit = 0x40;
constexpr DefaultItem kDefaultWeapons[] = {{0x1, 0}, {0x2, 40}, {0x4, 80}, {0x8, 121}, {0x10, 161}};
constexpr std::int32_t kDwarfArmour = 291;
constexpr std::uint32_t kDwarfArmourBit = 0x800;
constexpr DefaultItem kDefaultArmour[] = {{0x100, 224}, {0x200, 256}, {0x400, 288}};

// --- leaving a map ---------------------------------------------------------------

constexpr int kMaximumMode = 0;
constexpr std::int32_t kMapChangeMp = 0x600;
constexpr std::int32_t kMpRecoveryHindrance = 0x7000;
constexpr std::int32_t kFatalErrorSkill = 155;
constexpr std::int32_t kDoomStatus = 10;
constexpr std::int32_t kLastBreathStatus = 75;
constexpr std::int32_t kHalfRecoveryStatus = 5;
constexpr std::array<std::int32_t, 2> kMapOnlyStatuses = {26, 76};
constexpr std::int32_t kFadingStatus = 80;
constexpr std::int32_t kFadingPowerKept = 4;

// --- bounds ------------------------------------------------------------------------

constexpr int kGrowthTopLevel = 60;
constexpr double kHpGrowthPastTop = 0.003;
constexpr double kMostMemberHp = 99999;
constexpr double kMostMemberMp = 999;
constexpr double kUnlimitedRange = 99;
constexpr std::uint32_t kNoMpUnitBit = 0x20;
constexpr int kFallenForProtection = 3;
constexpr int kOrderCountCap = 30;
// Every pass either ends or takes one item off, so this many passes always end.
constexpr int kMostPasses = kEquipSlotCount + 1;

double Trunc(double value) { return std::trunc(value); }

void Add(CNumber& number, double amount) { number.Set(number.Get() + amount); }
void Add(CLNumber& number, double amount) { number.Set(number.Get() + amount); }

constexpr std::size_t Group(EquipGroup group) { return static_cast<std::size_t>(group); }

// The first slot of a group and its size.
struct GroupSlots {
    int first;
    int size;
};
constexpr GroupSlots kGroupSlots[] = {{kFirstWeaponSlot, 2}, {kFirstArmourSlot, 2}, {kFirstThirdGroupSlot, 2},
                                      {kFirstAccessorySlot, 9}};

}  // namespace

// --- joining and leaving ----------------------------------------------------------

void CPlayerCharacter::AttachJob(int job) {
    playerJob = &g_PlayerJobTable[static_cast<std::size_t>(job)];
    jobRecord = playerJob;
    // A described figure runs no tactics: it has none of the running game's.
    tactics = DescribedFrom() == nullptr ? &g_GameRecord.jobTactics[static_cast<std::size_t>(job)] : nullptr;
}

int CPlayerCharacter::JobNumber() const {
    if (playerJob == nullptr) return -1;
    return static_cast<int>(playerJob - g_PlayerJobTable.data());
}

bool CPlayerCharacter::CreateNew(int slot, int job, int memberLevel, int age, std::int32_t history) {
    if (!StartInJob(slot, job, memberLevel, CurrentYear(ReadRecord()) - age, history)) return false;
    // The member's own old name must not count as one in use.
    name.clear();
    const auto nameWord = static_cast<std::uint32_t>(playerJob->sexAndClass);
    name = MakeDefaultName(g_GameRecord, nameWord);
    secondName = MakeDefaultSubName(g_GameRecord, nameWord);
    EquipAndHeal();
    return true;
}

bool CPlayerCharacter::CreateUnnamed(int job, int memberLevel, std::int32_t born) {
    if (!StartInJob(-1, job, memberLevel, born, -1)) return false;
    name.clear();
    secondName.clear();
    EquipAndHeal();
    return true;
}

bool CPlayerCharacter::StartInJob(int slot, int job, int memberLevel, std::int32_t born, std::int32_t history) {
    if (job < 0 || job >= kPlayerJobCount) return false;
    // Scripts hand over any word: a level outside the members' range would
    // break every experience sum that follows.
    memberLevel = std::clamp(memberLevel, 1, kMaxMemberLevel);
    partySlot = slot;
    inUse = 1;
    ClearStatuses();
    AttachJob(job);
    level.Set(memberLevel);
    departureLevel.Set(memberLevel);
    experience.Set(0);
    birthYear.Set(born);
    historyIndex = history;
    equipmentChanged = 0;
    reevaluate = 0;
    for (CNumber& value : values) value.Set(0);
    return true;
}

void CPlayerCharacter::EquipAndHeal() {
    PutDefaultEquipment();
    ComputeBaseParams(false);
    RefreshAutoStatuses();
    hp.Set(maxHp.Get());
    mp.Set(maxMp.Get());
}

// The lowest of the job's weapon and armour kinds gives the plain item of that
// kind; the dwarves have their own.
void CPlayerCharacter::PutDefaultEquipment() {
    equipment.Clear();
    const auto kinds = static_cast<std::uint32_t>(playerJob->equipmentMask);
    const auto lowest = [kinds](std::span<const DefaultItem> table) {
        const auto found = std::ranges::find_if(table, [kinds](const DefaultItem& d) { return (kinds & d.jobBit) != 0; });
        return found == table.end() ? kNoItem : found->item;
    };
    equipment.items[kFirstWeaponSlot] = (kinds & kDwarfWeaponBit) != 0 ? kDwarfWeapon : lowest(kDefaultWeapons);
    equipment.items[kFirstArmourSlot] = (kinds & kDwarfArmourBit) != 0 ? kDwarfArmour : lowest(kDefaultArmour);
    if (JobNumber() != kNoDefaultAccessoryJob) equipment.items[kFirstAccessorySlot] = kDefaultAccessory;
}

void CPlayerCharacter::LeaveParty(bool died) {
    if (inUse == 0) return;
    CGameRecord& record = g_GameRecord;
    const bool hasCard = historyIndex >= 0 && static_cast<std::size_t>(historyIndex) < record.roster.size();
    if (died && hasCard) {
        ++record.statistics.membersLost;
        NotifyAchievementEvent(record, kMemberDiedEvent, record.statistics.membersLost, {.memberMask = 1 << partySlot});
    }
    if (hasCard) {
        AwardMeritPoints(record, died ? kDiedMerit : kLeftMerit, partySlot, historyIndex);
        record.roster[static_cast<std::size_t>(historyIndex)].endYear = CurrentYear(record);
    }
    historyIndex = -1;
    UnequipAll();
    inUse = 0;
    RecomputeDerivedValues(record);
}

void CPlayerCharacter::DropForNewGame() {
    historyIndex = -1;
    equipment.items.fill(kNoItem);
    inUse = 0;
}

void CPlayerCharacter::CountRecord(int counter, std::int32_t category) {
    CGameRecord& record = g_GameRecord;
    const bool hasCard = historyIndex >= 0 && static_cast<std::size_t>(historyIndex) < record.roster.size();
    if (!hasCard || counter < 0 || counter >= kMemberValueCount) return;
    CNumber& count = values[static_cast<std::size_t>(counter)];
    // Held at the largest int, as a load holds it.
    count.Set(std::min(count.Get() + 1, double{std::numeric_limits<std::int32_t>::max()}));
    // A count read from a save may hold any number; the event takes it within range.
    const auto total = static_cast<std::int32_t>(std::clamp(count.Get(), 0.0, 2147483647.0));
    NotifyAchievementEvent(record, category, total,
                           {.memberMask = 1 << partySlot, .meritForAll = true});
}

void CPlayerCharacter::HealFull() {
    if (inUse == 0) return;
    ClearStatuses();
    ComputeBaseParams(false);
    hp.Set(maxHp.Get());
    mp.Set(maxMp.Get());
    equipmentChanged = 0;
    reevaluate = 0;
    RefreshAutoStatuses();
}

void CPlayerCharacter::OnMapChange() {
    if (inUse == 0) return;
    if (hp.Get() < 1 || HoldsAutoSkill(kFatalErrorSkill) || HasStatus(kDoomStatus) || HasStatus(kLastBreathStatus)) {
        LeaveParty(true);
        return;
    }
    const double regained = PeekAutoSkillEffect(kMapChangeMp, kSumMode).first;
    const double hindered = PeekAutoSkillEffect(kMpRecoveryHindrance, kMaximumMode).first;
    const double factor = (HasStatus(kHalfRecoveryStatus) ? 0.5 : 1.0) * (100 - hindered) / 100;
    const double floor = Trunc(maxMp.Get() * regained * factor / 100);
    if (mp.Get() < floor) mp.Set(floor);
    ResetAfterBattle();
    RemoveStatus(kMapOnlyStatuses[0]);
    RemoveStatus(kMapOnlyStatuses[1]);
    const StatusEntry* fading = FindStatus(kFadingStatus);
    if (fading != nullptr && fading->power > kFadingPowerKept) RemoveStatus(kFadingStatus);
    RefreshAutoStatuses();
}

// --- level and age -------------------------------------------------------------------

std::int32_t CPlayerCharacter::GetExpForNextLevel(int l) {
    if (l < 5) return l * 1000;
    if (l < 60) return 400 * l + 3000;
    if (l < 80) return (l - 30) * 1000;
    if (l < 85) return 3000 * l - 190000;
    if (l < 90) return (l - 72) * 5000;
    if (l < 95) return (l - 80) * 10000;
    if (l < 98) return (l - 85) * 15000;
    if (l == 98) return 300000;
    return 0;
}

int CPlayerCharacter::AgeCurve(int age, bool longerLife) {
    // A script may set any age. Beyond this reach the curve already moves a
    // member past every level, so holding the age there changes no bonus and
    // keeps the squares below from overflowing.
    constexpr int kReach = 200;
    age = std::clamp(age, -kReach, kReach);
    if (age < 20) return age - 15;
    if (age <= 22) return 5;
    if (longerLife) return age < 27 ? 27 - age : -(age - 26) * (age - 26);
    return age < 25 ? (25 - age) * (25 - age) : -(age - 24) * (age - 24);
}

bool CPlayerCharacter::GainExp(double amount) {
    // The roster card keeps no experience total: its counter is the merit
    // score the orders are judged by, so experience must not reach it. The
    // card follows the highest level instead (below).
    experience.Set(experience.Get() + amount);
    bool rose = false;
    for (;;) {
        const int now = static_cast<int>(level.Get());
        const std::int32_t needed = GetExpForNextLevel(now);
        if (experience.Get() < needed) break;
        if (now >= kMaxMemberLevel) {
            // The top: the rest of the experience goes, and a member that
            // climbed to it takes its parameters below like any other.
            level.Set(kMaxMemberLevel);
            experience.Set(0);
            break;
        }
        level.Set(now + 1);
        experience.Set(experience.Get() - needed);
        rose = true;
    }
    RecordHighestLevel();
    if (rose) ComputeBaseParams(false);
    return rose;
}

void CPlayerCharacter::RecordHighestLevel() {
    if (historyIndex < 0 || static_cast<std::size_t>(historyIndex) >= g_GameRecord.roster.size()) return;
    std::int32_t& highest = g_GameRecord.roster[static_cast<std::size_t>(historyIndex)].highestLevel;
    highest = std::max(highest, static_cast<std::int32_t>(level.Get()));
}

void CPlayerCharacter::SetAge(int age) {
    birthYear.Set(CurrentYear(ReadRecord()) - age);
    ComputeBaseParams(false);
}

// Worked wide: a birth year read from a save may lie far from the calendar.
int CPlayerCharacter::GetAge() const {
    return HeldToInt(std::int64_t{CurrentYear(ReadRecord())} - WholeOf(birthYear));
}

int CPlayerCharacter::GetAgeLevelBonus() const {
    if (playerJob == nullptr ||
        static_cast<std::int32_t>(static_cast<std::uint32_t>(playerJob->sexAndClass) & kPreferredSetMask) == kMachineNameSet)
        return 0;
    const int now = static_cast<int>(level.Get());
    const int youth = HoldsAutoSkill(kYouthSkill) ? kYouthLevels : 0;
    const int aged = now + AgeCurve(GetAge(), OrderStateOn(OrderState::kLongerLife)) + youth;
    return std::clamp(aged, 0, kMaxMemberLevel) - now;
}

// --- equipment -------------------------------------------------------------------------

bool CPlayerCharacter::IsPartyMember() const {
    const std::less<const CPlayerCharacter*> before;
    return !before(this, g_GameRecord.party.data()) && before(this, g_GameRecord.party.data() + kPartySize);
}

bool CPlayerCharacter::IsSlotUsable(int slot) const {
    for (std::size_t g = 0; g < Group(EquipGroup::Count); ++g) {
        const GroupSlots& group = kGroupSlots[g];
        if (slot >= group.first && slot < group.first + group.size) return slot - group.first < slotCounts[g];
    }
    return false;
}

void CPlayerCharacter::PutIntoSlot(int slot, std::int32_t item, bool useStock) {
    std::int32_t& worn = equipment.items[static_cast<std::size_t>(slot)];
    // The same item again leaves the count as it is: returning the worn copy
    // first would be clamped away at a full count.
    if (useStock && worn != item) {
        // The player's moves refuse this beforehand; what the computation
        // takes off must come off all the same, and the copy is named.
        if (worn != kNoItem && GetStockCount(g_GameRecord, worn) >= kMaxStockCount)
            Log(LogLevel::Warning, "item %d taken off slot %d is lost: its stock is full", worn, slot);
        if (worn != kNoItem) ChangeStock(worn, 1);
        if (item != kNoItem) ChangeStock(item, -1);
    }
    if (useStock && item != kNoItem) g_GameRecord.newItemMarks[static_cast<std::size_t>(item)] = 0;
    worn = item;
}

bool CPlayerCharacter::SetEquipment(int slot, std::int32_t item, bool useStock, bool checkKinds, bool mark) {
    if (slot < 0 || slot >= kEquipSlotCount || (item != kNoItem && !IsItemId(item))) return false;
    bool fits = item == kNoItem || GetStockCount(ReadRecord(), item) > 0;
    if (checkKinds && slot >= kFirstThirdGroupSlot && item != kNoItem &&
        (KindsOf(item) & GetFullAccessoryKinds(slot, false)) != 0)
        fits = false;
    if (!fits && useStock) return false;
    // The worn item could not go back to a full count: it would be lost.
    const std::int32_t worn = equipment.items[static_cast<std::size_t>(slot)];
    if (useStock && worn != kNoItem && worn != item && GetStockCount(g_GameRecord, worn) >= kMaxStockCount)
        return false;
    PutIntoSlot(slot, item, useStock);
    ComputeBaseParams(false);
    if (mark) equipmentChanged = 1;
    return fits;
}

// Tried on copies that keep refused items on as the member does, so that an
// item already kept on does not count again. The stock is moved for the
// trial as the change moves it (the worn item back, the new one out), then
// put back as it was.
bool CPlayerCharacter::DropsIntoFullStock(int slot, std::int32_t item) const {
    if (slot < 0 || slot >= kEquipSlotCount || (item != kNoItem && !IsItemId(item))) return false;
    CPlayerCharacter now = *this;
    now.keepsLikeMember_ = true;
    now.ComputeBaseParams(false);
    CPlayerCharacter changed = now;
    const std::int32_t worn = equipment.items[static_cast<std::size_t>(slot)];
    const bool moves = worn != item;
    const std::int32_t wornHeld = GetStockCount(g_GameRecord, worn);
    const std::int32_t itemHeld = GetStockCount(g_GameRecord, item);
    if (moves && worn != kNoItem) ChangeStock(worn, 1);
    if (moves && item != kNoItem) ChangeStock(item, -1);
    changed.PutIntoSlot(slot, item, false);
    changed.ComputeBaseParams(false);
    SetStockCount(g_GameRecord, item, itemHeld);
    SetStockCount(g_GameRecord, worn, wornHeld);
    return (changed.keptOnSlots_ & ~now.keptOnSlots_) != 0;
}

bool CPlayerCharacter::TakeOffFallen(int slot) {
    const std::int32_t item = equipment.items[static_cast<std::size_t>(slot)];
    const bool member = IsPartyMember();
    if ((member || keepsLikeMember_) && item != kNoItem && GetStockCount(g_GameRecord, item) >= kMaxStockCount) {
        const auto bit = static_cast<std::uint16_t>(1u << slot);
        if (member && (reportedKeptSlots_ & bit) == 0)
            Log(LogLevel::Warning, "item %d stays on slot %d unused: its stock is full", item, slot);
        keptOnSlots_ |= bit;
        reportedKeptSlots_ |= bit;
        return false;
    }
    PutIntoSlot(slot, kNoItem, member);
    return true;
}

// What the computation takes off counts as a change of equipment, as a
// change the player makes does: in battle it bars the next one for a while,
// the auto statuses follow and the job's bookmark of the last change keeps it.
bool CPlayerCharacter::TakeOffMarked(int slot) {
    if (!TakeOffFallen(slot)) return false;
    equipmentChanged = 1;
    return true;
}

bool CPlayerCharacter::EquipItem(std::int32_t item) {
    const auto accessories = std::span(equipment.items).subspan(kFirstAccessorySlot);
    if (std::ranges::find(accessories, item) != accessories.end()) return true;
    const std::uint32_t kind = KindsOf(item) & kAccessoryKindMask;
    const int count = std::clamp(slotCounts[Group(EquipGroup::Accessory)], 0, kEquipSlotCount - kFirstAccessorySlot - 1);
    int slot = kFirstAccessorySlot + count;
    for (int s = kFirstAccessorySlot; s < kFirstAccessorySlot + count; ++s) {
        const std::int32_t worn = equipment.items[static_cast<std::size_t>(s)];
        if (worn == kNoItem || (kind != 0 && (KindsOf(worn) & kind) != 0)) {
            slot = s;
            break;
        }
    }
    equipment.items[static_cast<std::size_t>(slot)] = item;
    ComputeBaseParams(true);
    return false;
}

// Every slot's item goes back, the ninth accessory's too: leaving it out
// would lose an item whenever a nine-accessory preview was ever kept.
void CPlayerCharacter::UnequipAll() {
    const bool useStock = IsPartyMember();
    for (int slot = 0; slot < kEquipSlotCount; ++slot) PutIntoSlot(slot, kNoItem, useStock);
}

bool CPlayerCharacter::CanUnequipAll() const {
    return !IsPartyMember() || EquipmentFitsInStock(g_GameRecord, *this);
}

std::uint32_t CPlayerCharacter::GetEquipKinds() const {
    if (playerJob == nullptr) return 0;
    std::uint32_t kinds = static_cast<std::uint32_t>(playerJob->equipmentMask) |
                          static_cast<std::uint32_t>(PeekAutoSkillEffect(kGrantedKinds, kOrMode).first);
    if (HoldsAutoSkill(kOpenFeelingSkill)) kinds &= ~kArmourKindBits;
    return kinds;
}

std::uint32_t CPlayerCharacter::GetFullAccessoryKinds(int skipSlot, bool wornKinds) const {
    std::array<int, kAccessoryKindCount> counts{};
    for (int slot = kFirstAccessorySlot; slot < kEquipSlotCount; ++slot) {
        if (slot == skipSlot) continue;
        const std::uint32_t kinds = KindsOf(equipment.items[static_cast<std::size_t>(slot)]);
        for (int k = 0; k < kAccessoryKindCount; ++k)
            if ((kinds & (kFirstAccessoryKind << k)) != 0) ++counts[static_cast<std::size_t>(k)];
    }
    const AutoSkillEffect limits = PeekAutoSkillEffect(kAccessoryLimits, kOrMode);
    std::uint32_t full = wornKinds ? 0 : static_cast<std::uint32_t>(PeekAutoSkillEffect(kRefusedKinds, kOrMode).first);
    for (int k = 0; k < kAccessoryKindCount; ++k) {
        const std::uint32_t bit = kFirstAccessoryKind << k;
        const bool several = (static_cast<std::uint32_t>(limits.second) & bit) != 0;
        const int limit = wornKinds ? 1 : std::max(several ? limits.first : 1, 1);
        if (counts[static_cast<std::size_t>(k)] >= limit) full |= bit;
    }
    return full;
}

bool CPlayerCharacter::Wears(std::int32_t item) const {
    return item < 0 || std::ranges::find(equipment.items, item) != equipment.items.end();
}

// --- the parameter computation ----------------------------------------------------------
//
// Equipment that no longer fits comes off in the middle of a pass. Taking it
// off must not start a nested computation on the half-built values, so the
// pass only takes it off and reports it; the computation then starts over
// from the first step, which gives what a fresh computation would.

void CPlayerCharacter::ComputeBaseParams(bool nineAccessories) {
    if (inUse == 0 || playerJob == nullptr) return;
    keptOnSlots_ = 0;
    for (int pass = 0; pass < kMostPasses; ++pass)
        if (ComputePass(nineAccessories)) break;
    // A slot no longer kept is named again should it be kept once more.
    reportedKeptSlots_ &= keptOnSlots_;
}

bool CPlayerCharacter::ComputePass(bool nineAccessories) {
    const int levelBonus = StartFromJob();
    CountSlots(nineAccessories);
    ApplyWeapons();
    bool tookOff = ApplyArmour();
    const auto refused = static_cast<std::uint32_t>(WornEffect(kRefusedKinds).first);
    tookOff |= ApplyThirdGroup(refused);
    tookOff |= ApplyAccessories(refused);
    if (tookOff) return false;
    CountGrantedYouth(levelBonus);
    ApplyBareHandedBonuses();
    ApplyFallenProtection();
    if (HoldsAutoSkill(kFlightSkill)) {
        LowerRate(12, 200);
        statusResists[9].Set(100);
    }
    DropIncompleteSets();
    if (HoldsAutoSkill(kArcherSoulSkill)) AddAutoSkill(kGrantedByArcherSoul, 1);
    AddOrderBonuses();
    ApplyOrderStateRules();
    ApplyEffects(true);
    if ((unitWord & kNoMpUnitBit) != 0) maxMp.Set(0);
    BoundFinalParameters();
    return true;
}

// The effective level runs ahead of the level while the member is young in
// the job, and closes half the distance to 60 from below.
int CPlayerCharacter::StartFromJob() {
    attackRate.Set(0);
    defence.Set(0);
    minRange.Set(0);
    maxRange.Set(kUnlimitedRange);
    Reset();
    LowerRate(JobNumber() == kHighElementJob ? kHighElementJob : kJobBonusElement, kJobElementBonus);

    int bonus = GetAgeLevelBonus();
    if (WearsAgeBonusAccessory()) bonus += kAgeBonusAccessoryLevels;
    const LevelGrowth grown = GrowthAt(bonus);
    maxHp.Set(grown.maxHp);
    strength.Set(grown.strength);
    magic.Set(grown.magic);
    speed.Set(playerJob->speed);
    maxMp.Set(playerJob->baseMp);
    movement.Set(playerJob->movement * 10);

    const std::vector<JobSkillEntry>& skills = playerJob->skills;
    const std::vector<CNumber>& learned = ReadRecord().skillLevels[static_cast<std::size_t>(JobNumber())];
    for (std::size_t k = 0; k < std::min(skills.size(), learned.size()); ++k) {
        const auto held = static_cast<std::int32_t>(learned[k].Get());
        if (skills[k].skillId >= kFirstAutoSkillId && held > 0) AddAutoSkill(skills[k].skillId - kFirstAutoSkillId, held);
    }
    return bonus;
}

CPlayerCharacter::LevelGrowth CPlayerCharacter::GrowthAt(int bonus) const {
    const double l = std::clamp(static_cast<int>(level.Get()) + bonus, 0, kMaxMemberLevel);
    const double s = playerJob->jobLevel;
    double e = 0;
    if (s > l)
        e = l + 5;
    else if (l < s + 5 && s != 0)
        e = l + (10 - (l - s)) / 2;
    else
        e = l + 3;
    e = std::min(e, kGrowthTopLevel - (kGrowthTopLevel - l) / 2);

    LevelGrowth grown;
    grown.maxHp = Trunc(playerJob->base[0] + playerJob->growth[0] * playerJob->FirstCurve(e));
    grown.strength = Trunc(playerJob->base[1] + playerJob->growth[1] * playerJob->SecondCurve(e));
    grown.magic = Trunc(playerJob->base[2] + playerJob->growth[2] * playerJob->SecondCurve(e));
    if (e > kGrowthTopLevel) grown.maxHp *= (e - kGrowthTopLevel) * kHpGrowthPastTop + 1;
    return grown;
}

bool CPlayerCharacter::WearsAgeBonusAccessory() const {
    const auto accessories = std::span(equipment.items).subspan(kFirstAccessorySlot, 8);
    return std::ranges::find(accessories, kAgeBonusAccessory) != accessories.end();
}

// The age bonus was read while the auto skills were still being gathered;
// "聖女の加護" granted by what the member wears (the halo) counts once they
// are all in: the level's growth is taken again with it. The necklace gives
// its ten levels by itself, and its own grant of the skill adds nothing more.
void CPlayerCharacter::CountGrantedYouth(int levelBonus) {
    if (WearsAgeBonusAccessory() || !HoldsAutoSkill(kYouthSkill)) return;
    const int bonus = GetAgeLevelBonus();
    if (bonus == levelBonus) return;
    const LevelGrowth before = GrowthAt(levelBonus);
    const LevelGrowth after = GrowthAt(bonus);
    Add(maxHp, after.maxHp - before.maxHp);
    Add(strength, after.strength - before.strength);
    Add(magic, after.magic - before.magic);
}

void CPlayerCharacter::CountSlots(bool nineAccessories) {
    const auto extra = [this](std::int32_t key) { return PeekAutoSkillEffect(key, kSumMode).first; };
    slotCounts[Group(EquipGroup::Weapon)] = std::min(1 + extra(kExtraWeaponSlots), 2);
    slotCounts[Group(EquipGroup::Armour)] = std::min(1 + extra(kExtraArmourSlots), 2);
    slotCounts[Group(EquipGroup::ThirdGroup)] = ReadRecord().soulSlotOpen != 0 ? 1 : 0;
    slotCounts[Group(EquipGroup::Accessory)] = std::min(2 + extra(kExtraAccessorySlots), 8);
    if (nineAccessories) slotCounts[Group(EquipGroup::Accessory)] = 9;
}

void CPlayerCharacter::ApplyWeapons() {
    armed_ = false;
    for (int n = 0; n < slotCounts[Group(EquipGroup::Weapon)]; ++n) {
        const CWeaponData* weapon = WeaponOf(equipment.items[static_cast<std::size_t>(kFirstWeaponSlot + n)]);
        if (weapon == nullptr || weapon->stages.empty()) continue;
        const auto stage = static_cast<std::size_t>(weapon->GetStage(0, ReadRecord()));
        Add(attackRate, weapon->stages[stage].mainValue);
        attackElements |= weapon->stageElements[stage];
        minRange.Set(std::max<double>(minRange.Get(), weapon->minRange));
        maxRange.Set(std::min<double>(maxRange.Get(), weapon->maxRange));
        ApplyItemModifiers(*weapon, false);
        armed_ = true;
    }
}

bool CPlayerCharacter::ApplyArmour() {
    armoured_ = false;
    bool tookOff = false;
    const std::uint32_t wearable = GetEquipKinds();
    for (int n = 0; n < slotCounts[Group(EquipGroup::Armour)]; ++n) {
        const int slot = kFirstArmourSlot + n;
        const CArmorData* armour = ArmourOf(equipment.items[static_cast<std::size_t>(slot)]);
        if (armour == nullptr || armour->stages.empty()) continue;
        if ((armour->kindFlags & wearable) == 0) {
            tookOff |= TakeOffMarked(slot);
            continue;
        }
        Add(defence, armour->stages[static_cast<std::size_t>(armour->GetStage(0, ReadRecord()))].mainValue);
        ApplyItemModifiers(*armour, false);
        armoured_ = true;
    }
    return tookOff;
}

bool CPlayerCharacter::ApplyThirdGroup(std::uint32_t refusedKinds) {
    bool tookOff = false;
    for (int n = 0; n < slotCounts[Group(EquipGroup::ThirdGroup)]; ++n) {
        const int slot = kFirstThirdGroupSlot + n;
        const CAccessoryData* item = AccessoryOf(equipment.items[static_cast<std::size_t>(slot)]);
        if (item == nullptr) continue;
        if ((refusedKinds & kThirdGroupRefused) != 0) {
            tookOff |= TakeOffMarked(slot);
            continue;
        }
        ApplyItemModifiers(*item, false);
    }
    return tookOff;
}

// In slot order: a second accessory of a kind comes off unless the kind may
// be worn several times (and then one past the allowed number), as does one of
// a refused kind, and one whose grants the member refuses (auto skill 87
// under the two-handed grip).
bool CPlayerCharacter::ApplyAccessories(std::uint32_t refusedKinds) {
    const AutoSkillEffect limits = WornEffect(kAccessoryLimits);
    const bool refuseOneHanded = HoldsAutoSkill(kTwoHandedSkill);
    std::array<int, kAccessoryKindCount> counts{};
    bool tookOff = false;
    for (int n = 0; n < slotCounts[Group(EquipGroup::Accessory)]; ++n) {
        const int slot = kFirstAccessorySlot + n;
        const std::int32_t id = equipment.items[static_cast<std::size_t>(slot)];
        const CAccessoryData* item = id < kFirstSoulId ? AccessoryOf(id) : nullptr;
        if (item == nullptr) continue;
        bool off = (item->kindFlags & refusedKinds) != 0;
        for (int k = 0; k < kAccessoryKindCount; ++k) {
            const std::uint32_t bit = kFirstAccessoryKind << k;
            if ((item->kindFlags & bit) == 0) continue;
            const int count = ++counts[static_cast<std::size_t>(k)];
            const bool several = (static_cast<std::uint32_t>(limits.second) & bit) != 0;
            if (count > 1 && (!several || count > limits.first)) off = true;
        }
        if (!off) off = !ApplyItemModifiers(*item, refuseOneHanded);
        if (off) tookOff |= TakeOffMarked(slot);
    }
    return tookOff;
}

// An effect (combined by or) that decides which accessories stay on: of the
// auto skills held so far, and of those the accessories in use grant, which
// count before the accessories' grants are applied in slot order.
// "ダブルアロー" of an arrow lets it and another arrow be worn together; the
// hero's idol's "英雄の遺志" keeps souls off.
AutoSkillEffect CPlayerCharacter::WornEffect(std::int32_t effectKey) const {
    AutoSkillEffect effect = PeekAutoSkillEffect(effectKey, kOrMode);
    for (int n = 0; n < slotCounts[Group(EquipGroup::Accessory)]; ++n) {
        const std::int32_t id = equipment.items[static_cast<std::size_t>(kFirstAccessorySlot + n)];
        const CAccessoryData* item = id < kFirstSoulId ? AccessoryOf(id) : nullptr;
        if (item == nullptr) continue;
        for (const ItemAttribute& grant : std::span(item->attributes).first(item->ActiveAttributeCount(ReadRecord()))) {
            if (grant.key < ModifierKey::kFirstGrant || grant.amount < 0 || grant.amount >= kAutoSkillCount) continue;
            const CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(grant.amount)];
            if (skill.effectKey != effectKey) continue;
            const auto held = static_cast<std::size_t>(std::clamp(grant.value, 1, kAutoSkillLevelCount));
            effect.first |= skill.levels[held - 1].first;
            effect.second |= skill.levels[held - 1].second;
        }
    }
    return effect;
}

void CPlayerCharacter::ApplyBareHandedBonuses() {
    if (!armed_ && OrderStateOn(OrderState::kUnarmedBonus)) {
        Add(strength, 5);
        Add(magic, 5);
        Add(speed, 5);
    }
    if (!armoured_ && OrderStateOn(OrderState::kNoArmourBonus)) {
        Add(accuracy, 50);
        Add(evasion, 30);
    }
}

void CPlayerCharacter::ApplyFallenProtection() {
    if (ReadRecord().fallenCount <= kFallenForProtection || !OrderStateOn(OrderState::kFallenProtection)) return;
    for (int element = 0; element < kElementRateCount; ++element) LowerRate(element, 50);
    for (CNumber& resist : statusResists)
        if (resist.Get() < 90) resist.Set(75);
}

// A set bonus stays only while both of its items are worn.
void CPlayerCharacter::DropIncompleteSets() {
    std::vector<std::int32_t> incomplete;
    for (const auto& [key, entry] : autoSkills) {
        if (static_cast<std::int64_t>(key >> 32) != kItemSetBonus) continue;
        const auto number = static_cast<std::int32_t>(key & 0xffffffff);
        if (number < 0 || number >= kAutoSkillCount) continue;
        const AutoSkillLevel& pair = g_AutoSkillTable[static_cast<std::size_t>(number)].levels[0];
        if (!Wears(pair.first) || !Wears(pair.second)) incomplete.push_back(number);
    }
    for (std::int32_t number : incomplete) RemoveAutoSkill(number);
}

void CPlayerCharacter::AddOrderBonuses() {
    const CGameRecord& record = ReadRecord();
    const COrderStatus& orders = record.orderStatus;
    Add(maxHp, orders.maxHp.Get());
    Add(strength, orders.strength.Get());
    Add(magic, orders.magic.Get());
    Add(speed, orders.speed.Get());
    Add(defence, orders.defence.Get());
    Add(maxRange, orders.maxRange.Get());
    Add(movement, orders.movement.Get());
    Add(accuracy, orders.accuracy.Get());
    Add(evasion, orders.evasion.Get());
    Add(critical, orders.critical.Get());

    const int job = JobNumber();
    if (!OrderStateOn(OrderState::kOrderCountParams) || job >= kOrderJobGroupCount) return;
    const auto count = [job, &record](int tier) {
        return std::clamp(record.orderCounts[static_cast<std::size_t>(job * kOrderTierCount + tier)], 0,
                          kOrderCountCap);
    };
    const int c0 = count(0);
    const int c1 = count(1);
    const int c2 = count(2);
    Add(maxHp, 30 * c0);
    Add(accuracy, (c1 + 1) / 2);
    Add(evasion, c1 / 2);
    Add(strength, (c2 + 2) / 3);
    Add(magic, (c2 + 1) / 3);
    Add(speed, c2 / 3);
}

void CPlayerCharacter::ApplyOrderStateRules() {
    if (OrderStateOn(OrderState::kMissingKindBonus)) {
        const std::uint32_t worn = GetFullAccessoryKinds(-1, true) & GetEquipKinds();
        CNumber* const raised[] = {&defence, &strength, &magic, &speed};
        for (int k = 0; k < 4; ++k)
            if ((worn & (kFirstAccessoryKind << k)) == 0) Add(*raised[k], 5);
    }
    if (OrderStateOn(OrderState::kFourElementRatesCapped))
        for (int element = 4; element <= 7; ++element)
            elementRates[static_cast<std::size_t>(element)].Set(
                std::min(elementRates[static_cast<std::size_t>(element)].Get(), 85.0));
    if (OrderStateOn(OrderState::kLongerRange) && maxRange.Get() >= 3) Add(maxRange, 2);
    if (OrderStateOn(OrderState::kStrongerBoosts))
        for (int i = 0; i < 6; ++i)
            elementBoosts[static_cast<std::size_t>(i)].Set(Trunc(elementBoosts[static_cast<std::size_t>(i)].Get() * 1.5));
    if (OrderStateOn(OrderState::kStrongerStatusAdds))
        for (CNumber& add : statusAdds) add.Set(Trunc(add.Get() * 13 / 10));
    const auto boost = [this](PercentParam param) {
        std::int32_t& percent = scratch.Percent(param);
        percent = static_cast<std::int32_t>(Trunc(percent * 1.15));
    };
    if (OrderStateOn(OrderState::kDefenceBoost) && HoldsAutoSkill(kFullArmourSkill)) boost(PercentParam::Defence);
    if (OrderStateOn(OrderState::kAttackRateBoost) && HoldsAutoSkill(kTwoHandedSkill)) boost(PercentParam::AttackRate);
}

void CPlayerCharacter::BoundFinalParameters() {
    maxHp.Set(std::min(maxHp.Get(), kMostMemberHp));
    maxMp.Set(std::min(maxMp.Get(), kMostMemberMp));
    if (maxRange.Get() >= kUnlimitedRange) maxRange.Set(1);
    if (maxRange.Get() <= minRange.Get()) minRange.Set(maxRange.Get() - 1);
    if (!armed_ && attackRate.Get() < 1) attackRate.Set(1);
}

// --- getters -------------------------------------------------------------------------------

// Under the shared-strength order a member is as strong as the strongest
// member of its job. The others' own values are read, never their getters,
// which would ask back.
std::int32_t CPlayerCharacter::SharedJobBest(CNumber CBaseStatus::* parameter) const {
    auto best = static_cast<std::int32_t>((this->*parameter).Get());
    if (!OrderStateOn(OrderState::kSharedStrength) || playerJob == nullptr) return best;
    for (const CPlayerCharacter& member : ReadRecord().party)
        if (member.inUse != 0 && member.playerJob == playerJob)
            best = std::max(best, static_cast<std::int32_t>((member.*parameter).Get()));
    return best;
}

std::int32_t CPlayerCharacter::GetStrength() const { return SharedJobBest(&CBaseStatus::strength); }
std::int32_t CPlayerCharacter::GetMagic() const { return SharedJobBest(&CBaseStatus::magic); }

bool CPlayerCharacter::UseItem(std::int32_t useItemIndex, bool inBattle) {
    const std::int32_t saving = HeldAutoSkillValues(kSavingSkill).first;
    if (inBattle && HasStatus(kItemsByMpStatus) && useItemIndex >= 0 && useItemIndex < kUseItemCount) {
        const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(useItemIndex)];
        const std::int64_t cost = (std::int64_t{item.grade} + 1) * item.useCost / 10;
        if (mp.Get() >= static_cast<double>(cost)) {
            SpendMP(static_cast<double>(cost));
            return true;
        }
    }
    return UseConsumableCharge(g_GameRecord, useItemIndex, saving, true);
}

bool CPlayerCharacter::TakeUseItem(std::int32_t useItemIndex, bool take) {
    if (take) return UseItem(useItemIndex, true);
    if (HasStatus(kItemsByMpStatus) && useItemIndex >= 0 && useItemIndex < kUseItemCount) {
        const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(useItemIndex)];
        if (mp.Get() >= static_cast<double>((std::int64_t{item.grade} + 1) * item.useCost / 10)) return true;
    }
    return UseConsumableCharge(g_GameRecord, useItemIndex, HeldAutoSkillValues(kSavingSkill).first, false);
}

std::int32_t CPlayerCharacter::GetAttackSkill() const {
    if (HoldsAutoSkill(kEngineerSkill)) return kEngineerAttack;
    if (HoldsAutoSkill(kFreeSpaceSkill)) return ReadRecord().chosenAttackSkill;
    const CWeaponData* weapon = WeaponOf(equipment.items[kFirstWeaponSlot]);
    return weapon != nullptr ? weapon->weaponSkill : -1;
}

std::int32_t CPlayerCharacter::GetAttackLevel() const {
    if (HoldsAutoSkill(kEngineerSkill)) return 1;
    if (HoldsAutoSkill(kFreeSpaceSkill)) return HeldAutoSkillLevel(kFreeSpaceSkill);
    const CWeaponData* weapon = WeaponOf(equipment.items[kFirstWeaponSlot]);
    if (weapon == nullptr) return -1;
    return weapon->weaponSkillLevel > 0 ? weapon->weaponSkillLevel : 1;
}

// --- the bench and the save form -------------------------------------------------------

void CPlayerCharacter::StoreToRecord(CBenchRecord& stored) {
    stored.inUse = 1;
    stored.name = name;
    stored.secondName = secondName;
    stored.job = JobNumber();
    stored.historyIndex = historyIndex;
    stored.level.Set(level.Get());
    stored.experience.Set(experience.Get());
    stored.birthYear.Set(birthYear.Get());
    for (std::size_t v = 0; v < values.size(); ++v) stored.values[v].Set(values[v].Get());
    inUse = 0;
    historyIndex = -1;
    UnequipAll();
    if (IsPartyMember()) PlacePartyMemberOnMap(partySlot);
    RecomputeDerivedValues(g_GameRecord);
}

bool CPlayerCharacter::LoadFromRecord(CBenchRecord& stored) {
    if (stored.inUse == 0 || stored.job < 0 || stored.job >= kPlayerJobCount) return false;
    const CBenchRecord taken = stored;
    UnequipAll();
    stored.Clear();
    if (IsPartyMember()) partySlot = static_cast<std::int32_t>(this - g_GameRecord.party.data());
    inUse = 1;
    name = taken.name;
    secondName = taken.secondName;
    AttachJob(taken.job);
    historyIndex = taken.historyIndex;
    level.Set(taken.level.Get());
    departureLevel.Set(taken.level.Get());
    experience.Set(taken.experience.Get());
    birthYear.Set(taken.birthYear.Get());
    for (std::size_t v = 0; v < values.size(); ++v) values[v].Set(taken.values[v].Get());
    equipmentChanged = 0;
    reevaluate = 0;
    ClearStatuses();
    ComputeBaseParams(false);
    RefreshAutoStatuses();
    hp.Set(maxHp.Get());
    mp.Set(maxMp.Get());
    const int bookmark = AutoEquipBookmark(g_GameRecord);
    if (taken.job < kFirstJobWithoutBookmark && bookmark >= 0)
        LoadEquipBookmark(g_GameRecord, *this, taken.job * kBookmarksPerJob + bookmark);
    if (IsPartyMember()) PlacePartyMemberOnMap(partySlot);
    RecomputeDerivedValues(g_GameRecord);
    return true;
}

namespace {

void WriteNumbers(BinaryWriter& writer, std::initializer_list<const CNumber*> numbers,
                  const std::array<CNumber, kMemberValueCount>& values) {
    for (const CNumber* number : numbers) writer.WriteNumber(*number);
    for (const CNumber& value : values) writer.WriteNumber(value);
}

}  // namespace

void CPlayerCharacter::Save(BinaryWriter& writer) const {
    writer.WriteUint8(inUse != 0 ? 1 : 0);
    if (inUse == 0) return;
    writer.WriteString(name);
    writer.WriteString(secondName);
    writer.WriteInt32(JobNumber());
    writer.WriteInt32(historyIndex);
    writer.WriteNumber(level);
    writer.WriteNumber(experience);
    writer.WriteNumber(birthYear);
    equipment.Save(writer);
    for (const CNumber& value : values) writer.WriteNumber(value);
}

bool CPlayerCharacter::Load(BinaryReader& reader, int slot, int savedSlotCount, std::int32_t& job) {
    partySlot = slot;
    ClearStatuses();
    job = -1;
    inUse = reader.ReadUint8() != 0 ? 1 : 0;
    if (inUse == 0) return true;
    name = reader.ReadString();
    secondName = reader.ReadString();
    job = reader.ReadInt32();
    historyIndex = reader.ReadInt32();
    reader.ReadNumber(level);
    reader.ReadNumber(experience);
    reader.ReadNumber(birthYear);
    equipment.Load(reader, savedSlotCount);
    for (CNumber& value : values) reader.ReadNumber(value);
    // The save reader holds the numbers to what a game reaches, the level
    // among them, and takes this one again after.
    departureLevel.Set(level.Get());
    // A job the table does not hold would index past it: such a member is
    // read to keep the file in step, and left empty (a short file is the
    // reader's to report).
    const bool known = job >= 0 && job < kPlayerJobCount;
    if (!known || reader.Failed()) {
        inUse = 0;
        historyIndex = -1;
        playerJob = nullptr;
        jobRecord = nullptr;
        tactics = nullptr;
        equipment.Clear();
        return known || reader.Failed();
    }
    AttachJob(job);
    return true;
}

void CBenchRecord::Save(BinaryWriter& writer) const {
    writer.WriteUint8(inUse != 0 ? 1 : 0);
    if (inUse == 0) return;
    writer.WriteString(name);
    writer.WriteString(secondName);
    writer.WriteInt32(job);
    writer.WriteInt32(historyIndex);
    WriteNumbers(writer, {&level, &experience, &birthYear}, values);
}

BenchRecordRead CBenchRecord::Load(BinaryReader& reader) {
    Clear();
    inUse = reader.ReadUint8() != 0 ? 1 : 0;
    if (inUse == 0) return BenchRecordRead::kRead;
    name = reader.ReadString();
    secondName = reader.ReadString();
    job = reader.ReadInt32();
    historyIndex = reader.ReadInt32();
    reader.ReadNumber(level);
    reader.ReadNumber(experience);
    reader.ReadNumber(birthYear);
    for (CNumber& value : values) reader.ReadNumber(value);
    // A short read is the reader's to report.
    if (reader.Failed()) {
        inUse = 0;
        return BenchRecordRead::kRead;
    }
    if (job >= 0 && job < kPlayerJobCount) return BenchRecordRead::kRead;
    inUse = 0;
    return job < 0 ? BenchRecordRead::kNoClass : BenchRecordRead::kUnknownClass;
}

}  // namespace qm
