#include "seed/StateSeeder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "field/map/MapLog.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/EquipSet.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BattleTotals.h"
#include "game/record/EnemyInformation.h"
#include "game/record/Expedition.h"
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

// The first soul obtained opens the soul slots for everyone, and one member
// wears it; the leader's worn sword is held as many times more as leave room
// for every copy the members wear; a member under the equipment lock shows
// the banner.
void SeedEquipmentSamples(CGameRecord& record) {
    CPlayerCharacter& wearer = record.party[kSoulWearer];
    AddItem(record, kSoulItem, 1);
    wearer.SetEquipment(kFirstThirdGroupSlot, kSoulItem, true, true, true);
    AddItem(record, kWornSword, kWornSwordsHeld - GetStockCount(record, kWornSword));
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

// Crops put into the slots as the farm puts them, each taken from the stock.
void SeedFarmSlots(CGameRecord& record) {
    UpdateConsumableSlotCount(record);
    for (std::size_t slot = 0; slot < kCropsInSlots.size(); ++slot) {
        AddItem(record, kCropsInSlots[slot], 2);
        SetConsumableSlot(record, static_cast<int>(slot), kCropsInSlots[slot]);
    }
    AddItem(record, kHiddenCrop, 2);
    SetConsumableSlot(record, kHiddenCropSlot, kHiddenCrop);
}

// Materials held 999 times and one spent to 0, so the smith's lists show
// each kind of row.
void SeedSmithSamples(CGameRecord& record) {
    record.mineLevel.Set(kSmithLevel);
    record.soulCraftOpen = 1;
    // Set outright: on an expedition's map an added material would go into the spoils bag.
    const auto hold = [&record](std::int32_t item, std::int32_t count) {
        SetStockCount(record, item, count);
        record.obtainedFlags[static_cast<std::size_t>(item)] = 1;
    };
    for (const std::int32_t material : kCraftableMaterials) hold(material, kMaxStockCount);
    for (const std::int32_t material : kUpgradeMaterials) hold(material, kMaxStockCount);
    hold(kSpentMaterial, 0);
    AddItem(record, kUpgradableItem, 1);
}

// The farm's production: the farmer learns production to level 1 where its
// skill list holds it, and the materials of three crops are in stock (the
// bursting tomato, the poison weed and the binding vine), so the production list
// shows rows that can be made beside rows short of materials.
constexpr int kFarmerClass = 3;
constexpr std::int32_t kProductionSkill = 2048 + 17;
constexpr int kProductionLevel = 1;
struct HeldMaterial {
    std::int32_t item;
    std::int32_t count;
};
constexpr std::array<HeldMaterial, 3> kCropMaterials = {{{712, 20}, {698, 10}, {756, 5}}};
void SeedFarmProduction(CGameRecord& record) {
    const auto& skills = g_PlayerJobTable[static_cast<std::size_t>(kFarmerClass)].skills;
    for (std::size_t entry = 0; entry < skills.size(); ++entry) {
        if (skills[entry].skillId != kProductionSkill) continue;
        const auto& level = record.skillLevels[static_cast<std::size_t>(kFarmerClass)][entry];
        while (level.Get() < kProductionLevel && LearnSkill(record, kFarmerClass, static_cast<int>(entry), false)) {
        }
        break;
    }
    // Set outright, as the smith's materials: on a map an added material would go into the spoils bag.
    for (const HeldMaterial& held : kCropMaterials) {
        SetStockCount(record, held.item, held.count);
        record.obtainedFlags[static_cast<std::size_t>(held.item)] = 1;
    }
}

// The first bosses of the enemy table beaten once each: the rematch list
// offers them.
constexpr int kDefeatedBosses = 3;
void SeedDefeatedBosses(CGameRecord& record) {
    int beaten = 0;
    for (std::size_t number = 0; number < g_EnemyJobTable.size() && beaten < kDefeatedBosses; ++number) {
        const CEnemyJobData& kind = g_EnemyJobTable[number];
        const std::int32_t type = kind.appearance.type;
        if (kind.id < 0 || (type != kAppearBoss && type != kAppearGeneral && type != kAppearFinalBoss)) continue;
        record.enemyInfo[number].defeatCount = 1;
        ++beaten;
    }
}

// Three battles of the expedition for the battle log: each member's figures
// by party position, under its roster card; the latest in ring slot 2.
void SeedBattleHistory(CGameRecord& record) {
    record.battleTotalsIndex = kLatestBattleSlot;
    for (std::size_t b = 0; b < kSeededBattles.size(); ++b) {
        const SeededBattle& battle = kSeededBattles[b];
        CBattleTotals& totals = record.battleTotals[static_cast<std::size_t>(kLatestBattleSlot) - b];
        ClearBattleTotals(totals);
        totals.frames = battle.frames;
        for (std::size_t m = 0; m < totals.member.size(); ++m) {
            BattleMemberTotals& slot = totals.member[m];
            slot.frames = battle.frames;
            slot.member = record.party[m].historyIndex;
            const auto scale = static_cast<std::int32_t>(m + 1);
            slot.dealt = battle.dealt * scale;
            slot.dealtEffective = battle.dealt * scale * 9 / 10;
            slot.healed = m == kHealerSlot ? battle.healed : 0;
            slot.healedEffective = m == kHealerSlot ? battle.healed * 3 / 4 : 0;
            slot.taken = battle.taken + 7 * scale;
            slot.maxTaken = battle.taken / 3 + scale;
            slot.maxTakenEnemy = battle.enemy;
            slot.maxTakenAction = m % 2 == 0 ? battle.action : -1;
            slot.badStates = static_cast<std::int32_t>(m == kHealerSlot ? battle.states : 0u);
        }
    }
}

// Two bags fallen parties left on the fields, with what they held.
void SeedLostProperty(CGameRecord& record) {
    for (const SeededBag& seeded : kLostBags) {
        CLegacy& bag = AddLegacy(record, seeded.place, seeded.x, seeded.y);
        bag.clock = seeded.clock;
        bag.total.Set(seeded.experience);
        for (const auto& [item, count] : seeded.items)
            if (count > 0) bag.Add(item, count);
    }
}

// The first region's plains found: the region of the knights' village
// reached, six of its places entered and the routes between them found;
// the arena (10 x 20) seen but for its southern end and the central plain
// (256 wide) seen in its western half. Four achievements reached, not in
// number order: 5 first, then 12, 0 and 1.
void SeedAreaMapSamples(CGameRecord& record) {
    constexpr std::int32_t kPlainsRegion = 10, kKnightsVillage = 1;
    record.regionFlags[kPlainsRegion] = 1;
    record.regionFlags[kKnightsVillage] = 1;
    for (std::size_t place = 5; place <= 10; ++place) record.placeSeenFlags[place] = 1;
    for (const std::size_t link : {4, 7, 8, 9, 10, 11, 12, 13}) record.mapFlags[link] = 1;
    const auto seen = [&record](std::size_t place, std::int32_t width, std::int32_t height, std::int32_t seenWidth,
                                std::int32_t seenHeight) {
        PlaceMap& map = record.placeMaps[place].emplace();
        map.width = (width + 4) / 5;
        map.height = (height + 4) / 5;
        map.cells.assign(static_cast<std::size_t>(map.width * map.height), 0);
        for (std::int32_t by = 0; by < (seenHeight + 4) / 5; ++by)
            for (std::int32_t bx = 0; bx < (seenWidth + 4) / 5; ++bx)
                map.cells[static_cast<std::size_t>(by * map.width + bx)] = 1;
    };
    seen(8, 10, 20, 10, 15);
    seen(10, 256, 48, 128, 48);
    RecordAchievement(record.achievements, 5, YearStart(1000) + 2000, 3);
    RecordAchievement(record.achievements, 12, YearStart(1000) + 9000, 5);
    RecordAchievement(record.achievements, 0, YearStart(1001) + 400, 8);
    RecordAchievement(record.achievements, 1, YearStart(1001) + 7000, 10);
}

// The world beyond the first plains for the world and region maps: the
// starting village, the knights' training grounds and the marsh found, with
// the places and routes that lead there; the plains' roads all found but the
// one from the mountain pass back to the lake, so both stay red. The
// magicians' village next to the marsh stays unknown: the road there fades.
// The marsh's warp point is not registered yet.
void SeedWorldMapSamples(CGameRecord& record) {
    constexpr std::size_t kStartVillage = 0, kTrainingGrounds = 11, kMarsh = 12;
    for (const std::size_t region : {kStartVillage, kTrainingGrounds, kMarsh}) record.regionFlags[region] = 1;
    for (const std::size_t place : {0, 11, 12, 13, 15, 26}) record.placeSeenFlags[place] = 1;
    // 14 to 16 the plains' last roads, 18 on into the marsh, 20 from the
    // knights' village to the training grounds.
    for (const std::size_t link : {14, 15, 16, 18, 20}) record.mapFlags[link] = 1;
    // The warp points of the start village and the plains registered: the
    // warp map opens on them without its notice and takes the party there.
    for (const std::size_t region : {kStartVillage, std::size_t{10}}) record.warpFlags[region] = 1;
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

// A schedule that watches for battles: it sounds alarm 3 while a battle lasts
// and starts the second macro as one begins.
void SeedSchedules(CGameRecord& record) {
    CSchedule& battle = record.schedules[0];
    battle.enabled = true;
    battle.function = kScheduleBattle;
    battle.alarm = 3;
    battle.macroOnStart = 1;
}

// Commands for the parameter editors' pictures, all switched off so the
// sample game runs as before: the third key's macro acts as the warriors
// with their first action, schedule 2 waits for two hours of play and
// schedule 3 watches the first member's HP for "≧70％".
void SeedParameterEditorSamples(CGameRecord& record) {
    record.macros[2].functions[0] = MacroStep(kMacroAction, 0, 1);
    record.macros[2].functions[0].enabled = false;
    CSchedule& playTime = record.schedules[1];
    playTime.function = kSchedulePlayTime;
    playTime.firstParameter = 9;  // "２時間"
    playTime.enabled = false;
    CSchedule& hp = record.schedules[2];
    hp.function = kScheduleHp;
    hp.firstParameter = 0x1;
    hp.secondParameter = 7;  // "≧70％"
    hp.enabled = false;
}

// A schedule that watches the first member for 毒, 腕力↑ or any special
// state, switched off; the player knows the three kinds of status conditions
// (tactics entries 110, 138 and 150), so its status editor shows all of them.
void SeedStatusScheduleSample(CGameRecord& record) {
    for (const std::size_t entry : {110, 138, 150}) record.helpFlags[entry] = 1;
    CSchedule& watch = record.schedules[3];
    watch.enabled = false;
    watch.function = kScheduleStatus;
    watch.firstParameter = 0x1;
    watch.secondParameter = (std::int64_t{1} << 3) | (std::int64_t{1} << 29) | (std::int64_t{1} << 61);
}

}  // namespace

// Hunting requests in each state the explorer and its menus show: request 0
// offered and not taken, request 1 running, request 10 with its target down
// and the report to make. A request's progress is the stock of its entry.
void SeedHuntingRequests(CGameRecord& record) {
    constexpr struct {
        std::int32_t request;
        std::int32_t progress;
    } kRequests[] = {{0, 0}, {1, 1}, {10, 2}};
    for (const auto& r : kRequests) {
        const std::int32_t entry = kFirstHuntEntryId + r.request;
        record.obtainedFlags[static_cast<std::size_t>(entry)] = 1;
        SetStockCount(record, entry, r.progress);
    }
}

// The enemies the party has met on the plains and in the marsh: the first
// four of each region's list found there (in the marsh also every one
// already found on the plains), the first known fully, the others as far as
// a few defeats reveal. The rare drops are shown and the shared tactics
// sets' first rules revealed. No defeats are counted: the rematch list keeps
// its three bosses.
void SeedEnemyKnowledge(CGameRecord& record) {
    constexpr std::int32_t kFoundRegions[] = {10, 12};
    constexpr std::size_t kFoundPerRegion = 4;
    constexpr std::int32_t kPartPieces[] = {0, 1, 2, 3, 4, 5, 6, 13, 15, 18, 119, 120, 135};
    record.rareDropsShown = 1;
    for (CEnemySubTactOpenData& sub : record.subTacticsInfo) sub.Set(119);
    std::vector<std::int32_t> found;
    for (const std::int32_t region : kFoundRegions) {
        const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
        std::vector<std::uint8_t>& marks = record.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
        marks.resize(listed.size(), 0);
        for (std::size_t k = 0; k < listed.size(); ++k) {
            const std::int32_t number = listed[k];
            const bool metBefore = std::find(found.begin(), found.end(), number) != found.end();
            if (k >= kFoundPerRegion && !metBefore) continue;
            marks[k] = 1;
            if (!metBefore && number >= 0 && number < kEnemyJobCount) found.push_back(number);
        }
    }
    for (const std::int32_t number : found) {
        CEnemyOpenData& info = record.enemyInfo[static_cast<std::size_t>(number)];
        if (number == found.front()) {
            info.OpenAll();
            continue;
        }
        for (const std::int32_t piece : kPartPieces) info.Set(piece);
    }
}

void SeedSampleState(CGameRecord& record) {
    record.ResetOwnState();
    // Nothing sets the clock but the frames of play; stepping it there frame
    // by frame would run three new years' events on an empty party. Set
    // before anyone joins, so the members are the ages they join at.
    record.clock = kClock;
    AddVillageExp(record, kVillageExp);
    SeedFormerAdventurers(record);
    SeedParty(record);
    // Before the herbs of the new game's slots reach a full count, which
    // would keep them in their slots.
    SeedFarmSlots(record);
    SeedObtainedTactics(record);
    SeedTacticsLock(record);

    AddItem(record, kFullItem, 999);
    // Welcomed in the village and given the elder's gift, whose swords are all sold since.
    record.eventVariables[kWelcomeSeenFlag] = 1;
    record.eventVariables[kEldersGiftFlag] = 1;
    AddItem(record, kSpentItem, kSpentCount);
    AddItem(record, kSpentItem, -kSpentCount);

    // The spoils of the expedition not yet home: materials and the
    // experience the results screen counts into the village.
    record.spoilsBag.Add(kLootItem, kLootCount);
    record.spoilsBag.Add(kSecondLootItem, kSecondLootCount);
    record.spoilsBag.total.Set(kLootExp);

    SeedBench(record);
    AddItem(record, kFarmersWeapon, kFarmersWeaponsHeld);
    SeedEquipmentSamples(record);
    SeedLearnedSkills(record);
    SeedUnlockedClass(record);
    SeedFavouriteTactics(record);
    SeedHuntingRequests(record);
    SeedSmithSamples(record);
    SeedFarmProduction(record);
    SeedDefeatedBosses(record);
    SeedEnemyKnowledge(record);
    SeedBattleHistory(record);
    SeedLostProperty(record);
    SeedAreaMapSamples(record);
    SeedWorldMapSamples(record);
    SeedMacros(record);
    SeedSchedules(record);
    SeedParameterEditorSamples(record);
    SeedStatusScheduleSample(record);
}

namespace {

// --- the adventure record's samples ------------------------------------------------

// A class a player can open: a row the job table fills under its own number,
// but the placeholder. The empty rows have no name, the picture test's row
// holds job 0's number, and the placeholder (9999 in every value) only ever
// joins as a stray member; a flag on any of them would show the results
// screen and the record's pages a class nobody can be.
bool IsOpenableClass(int job) {
    const CPlayerJobData& row = g_PlayerJobTable[static_cast<std::size_t>(job)];
    return job != kPlaceholderJob && row.id == job && !row.name.empty();
}

void OpenEveryClass(CGameRecord& record) {
    for (int job = 0; job < kPlayerJobCount; ++job) {
        if (!IsOpenableClass(job) || record.jobUnlocked[static_cast<std::size_t>(job)] != 0) continue;
        record.jobUnlocked[static_cast<std::size_t>(job)] = 1;
        record.helpFlags[static_cast<std::size_t>(kJobHelpFlag + job)] = 1;
        UpdateJobSkills(record, job);
    }
}

void KnowMostItems(CGameRecord& record) {
    for (std::int32_t item = 0; item < kFirstHuntEntryId; ++item)
        if (item % kUnknownItemStep != kUnknownItemRest) record.obtainedFlags[static_cast<std::size_t>(item)] = 1;
}

// What defeats would have revealed of an enemy, stepping with its number:
// nothing (found only), the first defeat's pieces, those up to halfway
// between the thresholds, or every piece.
void KnowEnemy(CGameRecord& record, std::int32_t enemy) {
    const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
    CEnemyOpenData& info = record.enemyInfo[static_cast<std::size_t>(enemy)];
    if (info.defeatCount > 0) return;  // known already: found in an earlier region
    switch (enemy % 4) {
    case 1:
        info.defeatCount = 1;
        info.defeatPoints = 1;
        for (const int piece : kFirstDefeatPieces) info.Set(piece);
        break;
    case 2:
        info.defeatCount = 5;
        info.defeatPoints = kind.lowThreshold + (kind.highThreshold - kind.lowThreshold) / 2 + 1;
        for (const int piece : kFirstDefeatPieces) info.Set(piece);
        for (const int piece : kLowThresholdPieces) info.Set(piece);
        for (const int piece : kMidpointPieces) info.Set(piece);
        break;
    case 3:
        info.defeatCount = 20;
        info.defeatPoints = 3 * kind.highThreshold + 1;
        info.OpenAll();
        break;
    default: break;
    }
}

// Marks the enemy found at its place in a marked region's list; false when
// the region does not list it.
bool FindEnemyIn(CGameRecord& record, std::int32_t enemy, std::int32_t region) {
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    std::vector<std::uint8_t>& marks = record.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    if (marks.size() < listed.size()) marks.resize(listed.size(), 0);
    bool found = false;
    for (std::size_t k = 0; k < listed.size(); ++k) {
        if (listed[k] != enemy) continue;
        marks[k] = 1;
        found = true;
    }
    if (found) record.regionFlags[static_cast<std::size_t>(region)] = 1;
    return found;
}

void MeetEnemiesInRegions(CGameRecord& record) {
    for (std::int32_t region = kFirstEnemyRegion; region < kRegionCount; region += kEnemyRegionStep) {
        const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
        for (std::size_t k = 0; k < listed.size(); ++k) {
            const std::int32_t enemy = listed[k];
            if (k % kUnfoundEnemyStep == kUnfoundEnemyStep - 1 || enemy < 0 || enemy >= kEnemyJobCount) continue;
            if (FindEnemyIn(record, enemy, region)) KnowEnemy(record, enemy);
        }
    }
}

// The first shared set the enemy's own rows change to, or -1.
std::int32_t SharedSetChangedTo(const CEnemyJobData& kind) {
    for (const TacticsSlot& slot : kind.tactics.slots) {
        const bool change = slot.enabled != 0 && slot.action >= kFirstTacticsChangeAction;
        if (change && slot.value >= 0 && slot.value < kSubTacticsCount) return slot.value;
    }
    return -1;
}

void MeetSwitchingEnemies(CGameRecord& record) {
    constexpr std::int32_t kRevealedRows = kTacticsSlotCount / 2;
    int met = 0;
    for (std::int32_t enemy = 0; enemy < kEnemyJobCount && met < kSwitchingEnemies; ++enemy) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
        const std::int32_t set = SharedSetChangedTo(kind);
        if (set < 0) continue;
        const auto region = std::ranges::find_if(kind.regions, [](std::int32_t r) { return r >= kFirstMarkedRegion; });
        if (region == kind.regions.end() || !FindEnemyIn(record, enemy, *region)) continue;
        KnowEnemy(record, enemy);
        for (std::int32_t row = 0; row < kRevealedRows; ++row) {
            record.enemyInfo[static_cast<std::size_t>(enemy)].Set(CEnemySubTactOpenData::kFirstPiece + row);
            record.subTacticsInfo[static_cast<std::size_t>(set)].Set(CEnemySubTactOpenData::kFirstPiece + row);
        }
        ++met;
    }
}

bool RewardsMaterial(const CRareInfoData& request) {
    return std::ranges::any_of(request.Rewards(), [](const ItemAmount& reward) {
        return reward.itemId >= kFirstMaterialId && reward.itemId < kFirstHuntEntryId;
    });
}

// Settled requests: held, not running, the target beaten (and so found).
// The requests the seeded state holds already keep their states.
void SettleHunts(CGameRecord& record) {
    int settled = 0;
    for (const CRareInfoData& request : g_RareInfoTable) {
        if (settled == kSettledHunts) break;
        const std::int32_t enemy = request.enemyIndex;
        if (!request.IsWritten() || !RewardsMaterial(request) || enemy <= 0 || enemy >= kEnemyJobCount) continue;
        if (record.obtainedFlags[static_cast<std::size_t>(request.id)] != 0) continue;
        const std::vector<std::int32_t>& regions = g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions;
        if (regions.empty() || !FindEnemyIn(record, enemy, regions.front())) continue;
        CEnemyOpenData& info = record.enemyInfo[static_cast<std::size_t>(enemy)];
        info.defeatCount = std::max(info.defeatCount, 1);
        info.defeatPoints = std::max(info.defeatPoints, 1);
        for (const int piece : kFirstDefeatPieces) info.Set(piece);
        record.obtainedFlags[static_cast<std::size_t>(request.id)] = 1;
        SetStockCount(record, request.id, HuntState::kNotRunning);
        ++settled;
    }
}

}  // namespace

void SeedAdventureRecord(CGameRecord& record) {
    OpenEveryClass(record);
    KnowMostItems(record);
    MeetEnemiesInRegions(record);
    MeetSwitchingEnemies(record);
    SettleHunts(record);
    record.soulCraftOpen = 1;
    record.partsCraftOpen = 1;
    record.rareDropsShown = 1;
}

void SeedGainNotices(CMapMode& map) {
    map.tacticsNotices = {4, 20, 24, 2016};
    map.enemyInfoNotices = {{0, 0}, {0, 13}, {0, 21}, {0, 16}, {0, 119}, {1, 0}, {1, 15}, {1, 1024 + 3}};
}

void SeedMapLog(CMapLog& log, std::int32_t clock) {
    constexpr std::uint32_t kLineColour = 0xff606060;  // the grey of the map's own notices
    for (const SeededLogLine& line : kLogLines) log.Add(line.text, kLineColour, line.help, 0, clock);
}

}  // namespace qm::tools
