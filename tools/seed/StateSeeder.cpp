#include "seed/StateSeeder.h"

#include <cstddef>

#include "game/character/EquipSet.h"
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
    SeedEquipmentSamples(record);
}

}  // namespace qm::tools
