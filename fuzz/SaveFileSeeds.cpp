// Seeds for the save-slot fuzzers: a new game and a game played a while in
// the current layout, and the test writer's files of the four older layouts,
// each without its checksum (the fuzzer adds it).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GlobalObjects.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "game/save/SaveGame.h"
#include "game/save/OldSaveWriter.h"

namespace {

void Put(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 8));
}

// Every kind of stored number and rule the load holds, with its writer's
// own bytes: a party of two and a member on the bench, roster cards with
// merit and achievements, CP and a learned skill, an upgrade, the mine, two
// lost bags, the counts of the statistics, and rules of each kind of action.
std::vector<std::uint8_t> PlayedGame() {
    using namespace qm;
    CGameRecord& r = g_GameRecord;
    r.Reset();
    AddPartyMember(r, 12, 0, 20, false);
    AddPartyMember(r, 7, 2, 31, false);
    AddPartyMember(r, 4, 1, 18, false);
    r.party[2].StoreToRecord(r.bench[0]);
    AddItem(r, 700, 12);
    AddItem(r, 40, 2, true);
    AddVillageExp(r, 20000);
    AddCPToAllJobs(r, 40);
    LearnSkill(r, 0, 0, false);
    r.mineLevel.Set(3);
    r.upgradeLevels[35].Set(2);
    CLegacy& bag = AddLegacy(r, 30, 4, 5);
    bag.Add(700, 3);
    bag.total.Set(50);
    AddLegacy(r, 31, 600, 700).Add(650, 999);
    NotifyAchievementEvent(r, 3, 1);  // the new year: merit for the party's cards
    r.party[0].values[1].Set(7);
    r.statistics.distanceWalked = 4500.5;
    r.statistics.enemiesDefeated = 40;
    r.statistics.totalDamage = 123456;
    r.statistics.specialDrops = 3;
    r.statistics.partiesWipedOut = 2;
    CTacticsSet& rules = r.jobTactics[0];
    rules.slots[1] = {.enabled = 1, .condition = 1, .target = 1, .action = kFirstTacticsChangeAction, .value = 5};
    rules.slots[2] = {.enabled = 1, .condition = 2, .target = 0, .action = kFirstControlAction + 3, .value = 0};
    rules.slots[3] = {.enabled = 1, .condition = 3, .target = 2, .action = kFirstUseItemAction, .value = 0};
    return MakeSaveFile(r);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qm;
    if (argc < 2) return 1;
    const std::filesystem::path folder = argv[1];
    ConstructGlobalObjects();
    FillCatalogue();
    g_GameRecord.Reset();
    Put(folder, "new-game", MakeSaveFile(g_GameRecord));
    Put(folder, "played", PlayedGame());
    const test::OldSaveCatalogue catalogue{static_cast<int>(g_PlayerJobTable[0].skills.size()),
                                           static_cast<int>(g_GameRecord.regionEnemyMarks[0].size())};
    for (int version = 0; version <= 3; ++version)
        Put(folder, "version-" + std::to_string(version), test::WriteOldSave(version, catalogue));
    return 0;
}
