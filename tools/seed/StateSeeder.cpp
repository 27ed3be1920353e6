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

    SeedBench(record);
    AddItem(record, kWornFullItem, 999);
}

}  // namespace qm::tools
