#include "seed/StateSeeder.h"

#include <algorithm>
#include <cstddef>

#include "game/catalogue/JobData.h"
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

}  // namespace

void SeedSampleState(CGameRecord& record) {
    record.ResetOwnState();
    // Nothing sets the clock but the frames of play; stepping it there frame
    // by frame would run three new years' events on an empty party. Set
    // before anyone joins, so the members are the ages they join at.
    record.clock = kClock;
    AddVillageExp(record, kVillageExp);
    SeedParty(record);

    AddItem(record, kFullItem, 999);
    AddItem(record, kSpentItem, kSpentCount);
    AddItem(record, kSpentItem, -kSpentCount);

    // The spoils of the expedition not yet home: materials and the
    // experience the results screen counts into the village.
    record.spoilsBag.Add(kLootItem, kLootCount);
    record.spoilsBag.Add(kSecondLootItem, kSecondLootCount);
    record.spoilsBag.total.Set(kLootExp);

    SeedLearnedSkills(record);
    SeedUnlockedClass(record);
    SeedFavouriteTactics(record);
}

}  // namespace qm::tools
