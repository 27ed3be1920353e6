#include "game/record/Membership.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/ItemIds.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Bookmarks.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/JobSkills.h"
#include "game/record/MapLinks.h"
#include "game/record/Stock.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

// A job word bit: the job's members are entered in no roster.
constexpr std::int32_t kNoHistoryJob = 0x1000;
// The low bits of a job word name its kind; kinds 0..6 keep a year counter,
// machines (7) are numbered by the name serial instead.
constexpr std::int32_t kJobKindMask = 0xF;
constexpr std::int32_t kLastCountedKind = 6;
constexpr std::int32_t kMachineKind = 7;

constexpr int kJoinedEvent = 20;
constexpr int kJobUnlockedEvent = 50;
constexpr int kSoundJoined = 30;
constexpr int kSoundRetired = 42;
constexpr std::int32_t kPlainArmour = 291;  // the default armour counts as nothing new
// Jobs from this one on take no equipment bookmark on joining.
constexpr int kFirstJobWithoutBookmarks = 29;
constexpr int kJobHelpFlag = 260;
// Members on the bench stop at this age (later with the order state for a
// longer life); the machine job never does.
constexpr std::int32_t kBenchLifespan = 25;
constexpr std::int32_t kLongerBenchLifespan = 27;
constexpr std::int32_t kAgelessJob = 22;
constexpr int kLongerLifeState = 55;

// Order ranks, highest first: the merit needed before discounts and the
// level a member must have reached for the rank to count.
struct OrderRank {
    int rank;
    std::int32_t base;
    std::int32_t levelNeeded;
};
constexpr std::array<OrderRank, kOrderRankCount> kRanksHighestFirst = {{{2, 600000, 40}, {1, 200000, 20}, {0, 70000, 0}}};
constexpr int kOrdersUntilFloor = 15;  // from this many orders on a rank costs half its base
constexpr std::int32_t kLevelDamping = 66;
constexpr int kDiscountState = 56;
constexpr int kBiggerDiscountState = 57;

CPersonalHistory* RosterEntry(CGameRecord& record, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= record.roster.size()) return nullptr;
    return &record.roster[static_cast<std::size_t>(index)];
}

int FirstFreeSlot(const CGameRecord& record) {
    const auto free = std::ranges::find(record.party, 0, &CPlayerCharacter::inUse);
    return free == record.party.end() ? -1 : static_cast<int>(free - record.party.begin());
}

void EnterInRoster(CGameRecord& record, const CPlayerCharacter& member, int slot, std::int32_t rosterIndex) {
    const std::int32_t jobId = member.playerJob != nullptr ? member.playerJob->id : -1;
    CPersonalHistory entry(member.name, rosterIndex, member.secondName, jobId,
                           static_cast<std::int32_t>(member.birthYear.Get()), CurrentYear(record),
                           static_cast<std::int32_t>(member.level.Get()));
    record.roster.push_back(std::move(entry));
    AwardMeritPoints(record, kJoinedPartyAchievementId, slot, rosterIndex);
    AdvanceClock(record);
    NotifyAchievementEvent(record, kJoinedEvent, static_cast<std::int32_t>(record.roster.size()),
                           {.memberMask = 1 << slot});
}

// Only the first-obtained handling: the items come with the member.
void NoteStartingEquipment(CGameRecord& record, const CPlayerCharacter& member) {
    const auto worn = [&](std::size_t item, int kind) {
        return member.slotCounts[static_cast<std::size_t>(kind)] > 0 ? member.equipment.items[item] : kNoItem;
    };
    AddItem(record, worn(0, 0), 0);
    const std::int32_t armour = worn(2, 1);
    if (armour != kPlainArmour) AddItem(record, armour, 0);
    AddItem(record, worn(6, 3), 0);
}

// The option names one of the job's four bookmarks; the record keeps them
// for every job in one row.
void EquipFromBookmark(CGameRecord& record, CPlayerCharacter& member, int job) {
    const int bookmark = AutoEquipBookmark(record);
    if (job < kFirstJobWithoutBookmarks && bookmark >= 0)
        LoadEquipBookmark(record, member, job * kBookmarksPerJob + bookmark, true, {});
}

void CountJobKind(CGameRecord& record, std::int32_t jobWord) {
    const std::int32_t kind = jobWord & kJobKindMask;
    if (kind <= kLastCountedKind) {
        std::int32_t& counter = record.counters[static_cast<std::size_t>(kind)];
        if (counter < 1) counter = 1;
    } else if (kind == kMachineKind && record.nameSerial < kLastNameSerial) {
        ++record.nameSerial;
    }
}

void AnnounceRetirement(std::int32_t rosterIndex, bool forced) {
    OpenMenu(&g_MenuRoot, kRetireAfterMenuId, rosterIndex * 2 + (forced ? 1 : 0));
    PlayMenuSound(kSoundRetired);
}

// The member leaves, its unit goes, and (with a roster entry) its order
// check and the retirement notice follow.
void Retire(CGameRecord& record, int slot, bool announce, bool forced) {
    CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
    AdvanceClock(record);
    const std::int32_t rosterIndex = member.historyIndex;
    // The order is earned at the level the member leaves with.
    if (CPersonalHistory* entry = RosterEntry(record, rosterIndex))
        entry->highestLevel = static_cast<std::int32_t>(member.level.Get());
    member.LeaveParty(false);
    PlacePartyMemberOnMap(slot);
    if (!announce || rosterIndex < 0) return;
    CheckOrderAward(record, rosterIndex);
    AnnounceRetirement(rosterIndex, forced);
}

// A pending check is run once: whoever runs it for an entry clears it.
void ClearPendingChecks(CGameRecord& record, std::int32_t rosterIndex) {
    for (std::int32_t& pending : record.pendingOrderChecks)
        if (pending == rosterIndex) pending = -1;
}

void RunPendingCheck(CGameRecord& record, int slot) {
    const std::int32_t pending = record.pendingOrderChecks[static_cast<std::size_t>(slot)];
    if (pending >= 0) CheckOrderAward(record, pending);
    record.pendingOrderChecks[static_cast<std::size_t>(slot)] = -1;
}

std::int32_t OrderDiscount(const CGameRecord& record) {
    // 成金, a piece promoted to gold, earns the orders as soon as 受勲 does.
    const bool discount = record.orderStatus.IsOn(kDiscountState) || record.orderStatus.IsOn(OrderState::kPromotedToGold);
    return (discount ? 10 : 0) + (record.orderStatus.IsOn(kBiggerDiscountState) ? 20 : 0);
}

}  // namespace

bool BenchLifespanEnd(CGameRecord& record, CBenchRecord& stored) {
    if (!stored.inUse || stored.job == kAgelessJob) return false;
    // Worked wide: the birth year comes from the save as it was read.
    const std::int64_t age = std::int64_t{CurrentYear(record)} - WholeOf(stored.birthYear);
    if (age < (record.orderStatus.IsOn(kLongerLifeState) ? kLongerBenchLifespan : kBenchLifespan)) return false;
    const std::int32_t rosterIndex = stored.historyIndex;
    stored.Clear();
    AdvanceClock(record);
    if (CPersonalHistory* entry = RosterEntry(record, rosterIndex)) {
        CheckOrderAward(record, rosterIndex);
        AwardMeritPoints(record, kRetiredAchievementId, -1, rosterIndex);
        entry->endYear = CurrentYear(record);
        AnnounceRetirement(rosterIndex, true);
    }
    return true;
}

std::int32_t RosterLevel(const CPersonalHistory& entry) { return entry.highestLevel; }
std::int32_t RosterMerit(const CPersonalHistory& entry) { return entry.meritScore; }

std::int32_t OrderCount(const CGameRecord& record, int job, int rank) {
    if (!IsPlayerJob(job) || rank < 0 || rank >= kOrderRankCount) return 0;
    return record.orderCounts[static_cast<std::size_t>(job * kOrderRankCount + rank)];
}

int AddPartyMember(CGameRecord& record, std::int32_t level, int job, std::int32_t age, bool openMenus) {
    const int slot = FirstFreeSlot(record);
    if (slot < 0 || !IsPlayerJob(job)) return -1;
    const CPlayerJobData& jobRecord = g_PlayerJobTable[static_cast<std::size_t>(job)];
    const std::int32_t rosterIndex =
        (jobRecord.sexAndClass & kNoHistoryJob) != 0 ? -1 : static_cast<std::int32_t>(record.roster.size());
    CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
    member.CreateNew(slot, job, level, age, rosterIndex);
    if (rosterIndex >= 0) EnterInRoster(record, member, slot, rosterIndex);
    NoteStartingEquipment(record, member);
    EquipFromBookmark(record, member, job);
    if (openMenus) {
        OpenMenu(&g_MenuRoot, kNewMemberStatusMenuId, slot);
        OpenMenu(&g_MenuRoot, kNewMemberMenuId, slot);
        PlayMenuSound(kSoundJoined);
    }
    PlacePartyMemberOnMap(slot);
    CountJobKind(record, jobRecord.sexAndClass);
    UpdateConsumableSlotCount(record);
    return slot;
}

void RetireMember(CGameRecord& record, int slot, bool showMenu, bool forced) {
    if (slot < 0 || slot >= kPartySize || !record.party[static_cast<std::size_t>(slot)].inUse) return;
    Retire(record, slot, showMenu, forced);
}

void RetireExpiredMembers(CGameRecord& record) {
    for (int slot = kPartySize - 1; slot >= 0; --slot) {
        CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
        if (member.inUse && member.GetAgeLevelBonus() < 0) Retire(record, slot, true, true);
        // The member who set out from this slot and is still in it earns no
        // order yet; anyone else who set out from it has left on the way.
        const bool stillServing =
            member.inUse && record.pendingOrderChecks[static_cast<std::size_t>(slot)] == member.historyIndex;
        if (!stillServing) RunPendingCheck(record, slot);
    }
    for (auto stored = record.bench.rbegin(); stored != record.bench.rend(); ++stored) BenchLifespanEnd(record, *stored);
}

std::array<std::int32_t, kOrderRankCount> ComputeOrderThresholds(const CGameRecord& record, int job,
                                                                 std::int32_t level) {
    std::array<std::int32_t, kOrderRankCount> thresholds{};
    std::int32_t previous = kOutOfReach;
    for (const OrderRank& rank : kRanksHighestFirst) {
        std::int32_t& threshold = thresholds[static_cast<std::size_t>(rank.rank)];
        if (level < rank.levelNeeded) {
            threshold = kOutOfReach;
            continue;
        }
        const std::int32_t held = rank.rank == 0 ? 1 : OrderCount(record, job, rank.rank);
        std::int64_t t = held < kOrdersUntilFloor
                             ? static_cast<std::int64_t>(rank.base * std::pow(0.95, held - 1))
                             : rank.base / 2;
        t = std::min<std::int64_t>(t, previous / 2);
        previous = static_cast<std::int32_t>(t);
        t = t * kLevelDamping / (level + kLevelDamping);
        if (held < 1) t = static_cast<std::int64_t>(static_cast<double>(t) * 1.5);
        threshold = static_cast<std::int32_t>((100 - OrderDiscount(record)) * t / 100);
    }
    return thresholds;
}

void CheckOrderAward(CGameRecord& record, std::int32_t rosterIndex) {
    const CPersonalHistory* entry = RosterEntry(record, rosterIndex);
    if (entry == nullptr) return;
    ClearPendingChecks(record, rosterIndex);
    // A card without a job (or one from outside the table) earns nothing.
    if (!IsJobUnlocked(record, entry->jobId)) return;
    const auto thresholds = ComputeOrderThresholds(record, entry->jobId, RosterLevel(*entry));
    for (const OrderRank& rank : kRanksHighestFirst) {
        if (RosterMerit(*entry) < thresholds[static_cast<std::size_t>(rank.rank)]) continue;
        OpenMenu(&g_MenuRoot, kGetOrderMenuId, rosterIndex * 65536 + rank.rank + 1);
        return;
    }
}

bool IsJobUnlocked(const CGameRecord& record, std::int32_t job) {
    return IsPlayerJob(job) && record.jobUnlocked[static_cast<std::size_t>(job)] != 0;
}

bool PartyHoldsJob(const CGameRecord& record, std::int32_t job) {
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse != 0 && member.JobNumber() == job) return true;
    return false;
}

bool UnlockJob(CGameRecord& record, int job) {
    if (!IsPlayerJob(job) || IsJobUnlocked(record, job)) return false;
    record.jobUnlocked[static_cast<std::size_t>(job)] = 1;
    record.helpFlags[static_cast<std::size_t>(kJobHelpFlag + job)] = 1;
    UpdateJobSkills(record, job);
    NotifyAchievementEvent(record, kJobUnlockedEvent, job);
    OpenMenu(&g_MenuRoot, kNewJobMenuId, job);
    return true;
}

}  // namespace qm
