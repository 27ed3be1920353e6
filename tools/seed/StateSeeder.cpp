#include "seed/StateSeeder.h"

#include <cstddef>

#include "game/record/GameRecord.h"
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

}  // namespace

void SeedSampleState(CGameRecord& record) {
    record.ResetOwnState();
    // Nothing sets the clock but the frames of play; stepping it there frame
    // by frame would run three new years' events on an empty party. Set
    // before anyone joins, so the members are the ages they join at.
    record.clock = kClock;
    AddVillageExp(record, kVillageExp);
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
}

}  // namespace qm::tools
