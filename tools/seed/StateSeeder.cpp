#include "seed/StateSeeder.h"

#include <algorithm>
#include <cstddef>

#include "game/catalogue/JobData.h"
#include "game/character/EquipSet.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace qm::tools {

using namespace seeded;

namespace {

void SeedParty(CGameRecord& record) {
    const DsfmtState kept = g_Input->random;
    SeedRandomState(g_Input->random, kRandomSeed);
    for (std::size_t m = 0; m < kJobs.size(); ++m) AddPartyMember(record, kLevels[m], kJobs[m], kAges[m], false);
    g_Input->random = kept;
    // The leader rose a level out on the expedition: it set out at 10.
    record.party[0].GainExp(kLeaderExp);
}

// Conditions of several categories and some control commands, as events
// would have given them: the tactics lists have something to offer.
void SeedObtainedTactics(CGameRecord& record) {
    for (const std::int32_t condition : kObtainedConditions) record.helpFlags[static_cast<std::size_t>(condition)] = 1;
    for (const std::int32_t control : kObtainedControls) record.eventFlags[static_cast<std::size_t>(control)] = 1;
    // A second rule for the warriors, whose condition allows only "敵に".
    record.jobTactics[0].slots[1] = {.enabled = 1, .condition = 172, .target = 1, .action = 0, .value = 1};
}

// The second member of job 0 changed its tactics out in the field: it may not
// change them again for a while (the tactics editor counts it down).
void SeedTacticsLock(CGameRecord& record) {
    record.party[kTacticsLockedSlot].AddStatus(kNoTacticsChangeStatus, kTacticsLockSeconds, 0, 0, true, true, false);
}

// The event kind of a member's death, with the count of the dead.
constexpr std::int32_t kMemberDiedEvent = 21;

// Ticks from the first day of year 1000.
constexpr std::int32_t YearStart(std::int32_t year) { return (year - 1000) * 43200; }

// Two who served before the party: one retired and one who fell, each with
// the achievements of a short career. They joined first, so the party's
// members come after them in the roster.
void SeedFormerAdventurers(CGameRecord& record) {
    CPersonalHistory& retired = record.roster.emplace_back("ガレス", kRetiredEntry, "", 0, 975, 1000, 24);
    retired.endYear = 1002;
    retired.meritScore = 41000;
    RecordAchievement(retired.results, kJoinedPartyAchievementId, YearStart(1000) + 300, 1);
    RecordAchievement(retired.results, 0, YearStart(1000) + 900, 3);  // the first win
    RecordAchievement(retired.results, 1, YearStart(1001) + 5000, 9);  // 100 enemies
    RecordAchievement(retired.results, kRetiredAchievementId, YearStart(1002) + 20000, 24);

    CPersonalHistory& fallen = record.roster.emplace_back("リナ", kFallenEntry, "紅蓮", 1, 981, 1001, 15);
    fallen.endYear = 1002;
    fallen.meritScore = 18000;
    RecordAchievement(fallen.results, kJoinedPartyAchievementId, YearStart(1001) + 1200, 1);
    // The same tick: the list keeps them in id order.
    RecordAchievement(fallen.results, 0, YearStart(1001) + 4000, 2);
    RecordAchievement(fallen.results, 1, YearStart(1001) + 4000, 2);
    RecordAchievement(fallen.results, kDiedAchievementId, YearStart(1002) + 30000, 0);
    // The fall counts as the game counted the death then (a load counts it
    // again from the roster), and the achievement it reached was told long
    // ago: it is recorded, not announced.
    ++record.statistics.membersLost;
    if (const CAchievementData* first = FindAchievement(kMemberDiedEvent, 1))
        RecordAchievement(record.achievements, first->id, YearStart(1002) + 30000, 1);
    RecomputeServiceYears(record);
}

// The bench's members are made as a joining member is, then stored.
void SeedBench(CGameRecord& record) {
    const DsfmtState kept = g_Input->random;
    SeedRandomState(g_Input->random, kRandomSeed + 1);
    for (std::size_t b = 0; b < kBenchJobs.size(); ++b) {
        CPlayerCharacter waiting;
        waiting.CreateNew(0, kBenchJobs[b], kBenchLevels[b], kBenchAges[b], -1);
        waiting.StoreToRecord(record.bench[b]);
    }
    g_Input->random = kept;
}

// The soul slots open for everyone (the record's switch) and one member
// wears a soul; the leader's worn sword is held 999 times more, so taking it
// off is refused; a member under the equipment lock shows the banner.
void SeedEquipmentSamples(CGameRecord& record) {
    record.thirdGroupOpen = 1;
    CPlayerCharacter& wearer = record.party[kSoulWearer];
    AddItem(record, kSoulItem, 1);
    wearer.SetEquipment(kFirstThirdGroupSlot, kSoulItem, true, true, true);
    AddItem(record, kWornFullItem, kMaxStockCount - GetStockCount(record, kWornFullItem));
    for (CPlayerCharacter& member : record.party) {
        member.ComputeBaseParams(false);
        member.equipmentChanged = 0;
    }
    record.party[kLockedMember].AddStatus(kLockStatus, kLockSeconds, 0, -1, true, false, false);
}

// Each skill level by level, as the skill menu teaches it (without paying).
void SeedLearnedSkills(CGameRecord& record) {
    for (const LearnedSkill& learned : kLearnedSkills) {
        const auto& skills = g_PlayerJobTable[static_cast<std::size_t>(learned.job)].skills;
        for (std::size_t entry = 0; entry < skills.size(); ++entry) {
            if (skills[entry].skillId != learned.skillId) continue;
            const auto& level = record.skillLevels[static_cast<std::size_t>(learned.job)][entry];
            while (level.Get() < learned.level && LearnSkill(record, learned.job, static_cast<int>(entry), false)) {
            }
            break;
        }
    }
}

// Help flag 260 + class: the class's help entry is known.
constexpr int kJobHelpFlag = 260;

// As a class is unlocked in play, without the notice that play opens: the
// seeded state is taken with no menu open.
void SeedUnlockedClass(CGameRecord& record) {
    record.jobUnlocked[static_cast<std::size_t>(kUnlockedClass)] = 1;
    record.helpFlags[static_cast<std::size_t>(kJobHelpFlag + kUnlockedClass)] = 1;
    UpdateJobSkills(record, kUnlockedClass);
}

// A file the player saved from the tactics favourites.
void SeedFavouriteTactics(CGameRecord& record) {
    CTacticsSet& file = record.bookmarkTactics[static_cast<std::size_t>(kFavouritesClass * kBookmarksPerJob)];
    file.Reset();
    std::copy(kFavouriteRules.begin(), kFavouriteRules.end(), file.slots.begin());
}

CMacroFunction MacroStep(std::int32_t function, std::int64_t first, std::int64_t second) {
    CMacroFunction step;
    step.function = function;
    step.firstParameter = first;
    step.secondParameter = second;
    return step;
}

// Two prepared macros: the first key asks before it runs and changes the
// first two members' equipment and everyone's tactics, zooms in, and holds a
// pause switched off; the second clicks the first member.
void SeedMacros(CGameRecord& record) {
    CMacro& first = record.macros[0];
    first.confirmBeforeRunning = true;
    first.functions[0] = MacroStep(kMacroLoadEquipment, 0x3, 1);
    first.functions[1] = MacroStep(kMacroLoadTactics, 0x1f, 3);
    first.functions[2] = MacroStep(kMacroZoom, 8, 0);
    first.functions[3] = MacroStep(kMacroPause, 2, 0);
    first.functions[3].enabled = false;
    record.macros[1].functions[0] = MacroStep(kMacroSelect, 0x1, 2);
}

}  // namespace

void SeedSampleState(CGameRecord& record) {
    record.ResetOwnState();
    // Nothing sets the clock but the frames of play; stepping it there frame
    // by frame would run three new years' events on an empty party. Set
    // before anyone joins, so the members are the ages they join at.
    record.clock = kClock;
    AddVillageExp(record, kVillageExp);
    SeedFormerAdventurers(record);
    SeedParty(record);
    SeedObtainedTactics(record);
    SeedTacticsLock(record);

    AddItem(record, kFullItem, 999);
    AddItem(record, kSpentItem, kSpentCount);
    AddItem(record, kSpentItem, -kSpentCount);

    // The spoils of the expedition not yet home: materials and the
    // experience the results screen counts into the village.
    record.spoilsBag.Add(kLootItem, kLootCount);
    record.spoilsBag.Add(kSecondLootItem, kSecondLootCount);
    record.spoilsBag.total.Set(kLootExp);

    SeedBench(record);
    AddItem(record, kUnbenchableWeapon, 999);
    SeedEquipmentSamples(record);
    SeedLearnedSkills(record);
    SeedUnlockedClass(record);
    SeedFavouriteTactics(record);
    SeedMacros(record);
}

}  // namespace qm::tools
