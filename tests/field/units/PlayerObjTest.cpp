#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/PlayerCharacter.h"
#include "field/objects/ObjectRecord.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class PlayerUnitTest : public ::testing::Test {
protected:
    PlayerUnitTest() {
        map->Setup(false);
        unit.memberIndex = 2;
        unit.member = &g_GameRecord.party[2];
        unit.character = unit.member;
        unit.member->hp.Set(40);
        unit.member->movement.Set(3.0);
        unit.member->name = "アレン";
        unit.InitBattleState(2, 0, 0);
    }
    ~PlayerUnitTest() override {
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_PartyUnitSettings = PartyUnitSettings{};
        g_ObjectRecord.Reset();
        g_Input->mouseX = 0;
        g_Input->mouseY = 0;
    }

    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    CPlayerObj unit;
};

// A slot left empty (a return to the title, a member gone) and filled again
// later: the unit keeps no action, no target and no MP held back of the
// member who stood there (dropping that action would hand the MP to the new
// member).
TEST_F(PlayerUnitTest, AnEmptiedSlotsUnitKeepsNoActionForTheNextMember) {
    unit.actionNumber = 5;
    unit.actionState = 1;
    unit.targetSlot = 21;
    unit.reservedMp = 30;
    g_GameRecord.party[2].inUse = 0;
    unit.Setup(2, 1);
    EXPECT_EQ(unit.active, 0);
    EXPECT_EQ(unit.actionNumber, -1);
    EXPECT_EQ(unit.actionState, 0);
    EXPECT_EQ(unit.targetSlot, -1);
    EXPECT_EQ(unit.reservedMp, 0);
}

TEST_F(PlayerUnitTest, FormationOffsetsFromTheLeader) {
    CMapObj leader;
    leader.x = 300;
    leader.y = 200;
    unit.leader = &leader;
    const double expected[5][2] = {{300, 200}, {310, 190}, {290, 190}, {310, 210}, {290, 210}};
    for (std::int32_t n = 0; n < 5; ++n) {
        unit.memberIndex = n;
        double x = 0, y = 0;
        unit.GetAnchorPosition(*map, x, y);
        EXPECT_EQ(x, expected[n][0]) << n;
        EXPECT_EQ(y, expected[n][1]) << n;
    }
}

TEST_F(PlayerUnitTest, NamedByJobAndNumberUnderTheNumberingOption) {
    CJobData job;
    job.name = "剣士";
    unit.member->jobRecord = &job;
    EXPECT_EQ(unit.GetName(), "アレン");
    g_GameRecord.OptionWord(8) = 1;  // "ログ表示名": クラス名
    EXPECT_EQ(unit.GetName(), "[3] 剣士");
}

TEST_F(PlayerUnitTest, WalkingSpeedByFormationDashAndBattle) {
    const struct {
        std::uint32_t option;
        std::int32_t battle;
        double movement;
        std::uint8_t fastShip, dash, constant, haste;
        double speed;
    } cases[] = {
        {0x2, -33, 3.0, 0, 1, 0, 0, 2.5},          // anchored: no dash bonus
        {0x2, -33, 3.0, 1, 0, 0, 0, 3.75},
        {0x2, 5, 3.0, 0, 0, 0, 0, 2.5},
        {0, -33, 3.0, 0, 0, 0, 0, 7.0},
        {0, -33, 3.0, 0, 1, 0, 0, 11.0},
        {0, -33, 9.0, 0, 1, 0, 0, 15.0},            // 17 held at 15
        {0x40000000, -33, 3.0, 0, 0, 0, 0, 4.75},   // a quarter, then + 4
        {0, 5, 3.0, 0, 1, 0, 1, 4.0},               // battle: + 1 with haste, no walking bonus
        {0, -5, 3.0, 0, 0, 0, 1, 3.0},              // just after a battle: no haste, no walking bonus
        {0, -32, 3.0, 0, 0, 0, 0, 7.0},             // -32 is no battle
        {0, -33, 3.0, 0, 0, 1, 0, 6.5},             // "歩調合せ": the party pace 2.5, + 4
        {0, 5, 3.0, 0, 0, 1, 0, 3.0},               // in battle each at its own
    };
    for (const auto& c : cases) {
        map->mapOption = c.option;
        map->battleCounter = c.battle;
        unit.member->movement.Set(c.movement);
        g_PartyUnitSettings = PartyUnitSettings{};
        g_ObjectRecord.fastShip = c.fastShip;
        map->partySkillFlags[kDashSkillFlag] = c.dash;
        g_GameRecord.OptionWord(kPaceOption) = c.constant;
        map->partyPace = 2.5;
        g_PartyUnitSettings.haste = c.haste;
        EXPECT_DOUBLE_EQ(unit.GetBaseSpeed(*map), c.speed) << c.option << " " << c.battle << " " << c.movement;
    }
    // A flying unit (a body kind: kind 3) is no ship passenger.
    g_GameRecord.OptionWord(kPaceOption) = 0;
    map->mapOption = 0x2;
    map->battleCounter = -33;
    g_PartyUnitSettings = PartyUnitSettings{};
    unit.bodyFlags = 0x2;
    EXPECT_DOUBLE_EQ(unit.GetBaseSpeed(*map), 7.0);
}

TEST_F(PlayerUnitTest, AMemberLeftOutOfViewCatchesUpOutsideBattle) {
    map->width = 64;
    map->height = 64;
    map->cameraX = 1024;
    map->cameraY = 768;
    double originX = 0, originY = 0;
    map->GetViewOrigin(originX, originY);
    unit.y = originY + 100;
    unit.x = originX - 80;  // reach 64 + 8 x 2: not yet out
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 7.0);
    unit.x = originX - 81;
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 10.0);
    unit.x = originX + 1024 + 81;
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 10.0);
    map->partySkillFlags[kDashSkillFlag] = 1;
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 14.0);
    unit.member->movement.Set(6.0);
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 15.0);
    map->battleCounter = 5;
    unit.member->movement.Set(3.0);
    EXPECT_DOUBLE_EQ(unit.GetSpeed(map.get()), 3.0);
}

TEST_F(PlayerUnitTest, AFallenMemberIsLoggedOnceAfterThirtyTwoFrames) {
    unit.member->hp.Set(0);
    for (int frame = 1; frame <= 32; ++frame) unit.Update(0, 0, 1, *map, 0);
    EXPECT_TRUE(map->log.empty());
    for (int frame = 1; frame <= 40; ++frame) unit.Update(0, 0, 1, *map, 0);
    ASSERT_EQ(map->log.size(), 1u);
    EXPECT_EQ(map->log[0].message, "アレン は死んでしまった . . .");
    EXPECT_EQ(map->log[0].colour, 0xffff00ffu);
}

TEST_F(PlayerUnitTest, PartyLightIsFiveAboveTheLightValue) {
    EXPECT_EQ(unit.GetLightRadius(), 320);
    unit.member->statuses[61] = StatusEntry{600, 2, 0};
    EXPECT_EQ(unit.GetLightRadius(), 448);
    unit.member->hp.Set(0);
    EXPECT_EQ(unit.GetLightRadius(), 0);
    EXPECT_EQ(unit.GetLightColour(), 0xff000000u);
}

// Night sight ("夜目", the ranger's leather's grant) sees into the dark as far
// as a lamp ("照明") of the same cells: 2, 3, 4 by level, five more for a member.
TEST_F(PlayerUnitTest, NightSightWidensAMembersLightAsALampDoes) {
    constexpr std::int32_t kLamp = 27, kNightSight = 174;
    const struct {
        std::int32_t skill, level, radius;
    } cases[] = {{kNightSight, 1, (2 + 5) * 64}, {kNightSight, 3, (4 + 5) * 64}, {kLamp, 2, (3 + 5) * 64}};
    const test::CatalogueSnapshot keptTables;
    InitAutoSkillTable();
    for (const auto& c : cases) {
        unit.member->Reset();
        ASSERT_TRUE(unit.member->AddAutoSkill(c.skill, c.level));
        EXPECT_EQ(unit.GetLightRadius(), c.radius) << c.skill << " at level " << c.level;
    }
}

TEST_F(PlayerUnitTest, AMemberTurnedToAshLeavesThePartyWithItsOwnLine) {
    unit.member->inUse = 1;
    unit.member->turnedToAsh = 1;
    unit.member->hp.Set(0);
    for (int frame = 1; frame <= 72; ++frame) unit.Update(0, 0, 1, *map, 0);
    ASSERT_EQ(map->log.size(), 1u);
    EXPECT_EQ(map->log[0].message, "アレン は灰になった . . .");
    EXPECT_EQ(map->log[0].colour, 0xffff00ffu);
    EXPECT_EQ(unit.active, 0);
    EXPECT_EQ(unit.member->inUse, 0) << "left the party";
}

// A member whose light is fixed sheds 320 pixels while it holds the light
// auto skill, else 64, whatever its light value.
TEST_F(PlayerUnitTest, AFixedLightIsWideOnlyWithTheLightAutoSkill) {
    const struct {
        std::uint8_t fixed;
        std::int32_t skillLevel, nightSight, radius;
    } cases[] = {
        {1, 0, 0, 64}, {1, 0, 2, 64}, {1, 1, 0, 320}, {1, 3, 2, 320}, {0, 0, 0, 320}, {0, 0, 2, 448},
    };
    for (const auto& c : cases) {
        unit.member->fixedLight = c.fixed;
        unit.member->RemoveAutoSkill(27);
        if (c.skillLevel > 0) {
            ASSERT_TRUE(unit.member->AddAutoSkill(27, c.skillLevel));
        }
        unit.member->statuses.erase(61);
        if (c.nightSight > 0) unit.member->statuses[61] = StatusEntry{600, c.nightSight, 0};
        EXPECT_EQ(unit.GetLightRadius(), c.radius) << int{c.fixed} << " " << c.skillLevel << " " << c.nightSight;
    }
}

// An armed member's weapon clatters down with it, by the weapon's sound
// class; an unarmed member falls silently.
TEST_F(PlayerUnitTest, AFallingMemberDropsItsWeaponWithTheWeaponsSound) {
    test::CatalogueSnapshot tables;
    test::SoundLibraryLog sounds{folder.Path() / "sound.log"};
    g_GameRecord.OptionWord(kSeVolumeWord) = 1;
    const auto plays = [&](int number) {
        const std::string mark = "サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : sounds.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    };
    const struct {
        std::uint32_t bits;
        bool armed;
        int sound;
    } cases[] = {{0, true, 88}, {0x100, true, 85}, {0x200, true, 86}, {0x300, true, 87}, {0x300, false, 0}};
    int played[89]{};
    for (const auto& c : cases) {
        g_WeaponTable[0].kindFlags = 0x1 | c.bits;
        unit.member->equipment.items[kFirstWeaponSlot] = c.armed ? 0 : kNoItem;
        unit.member->slotCounts[static_cast<int>(EquipGroup::Weapon)] = 1;
        unit.member->hp.Set(0);
        EXPECT_TRUE(unit.GoDown(*map));
        if (c.sound != 0) ++played[c.sound];
        for (int number : {85, 86, 87, 88}) EXPECT_EQ(plays(number), played[number]) << c.bits << " " << number;
        EXPECT_EQ(plays(29), static_cast<int>(&c - cases) + 1) << "the fall itself, every time";
    }
}

TEST_F(PlayerUnitTest, OnlyGroundUnitsOfThePartysSideAreAnchored) {
    EXPECT_FALSE(unit.IsAnchored(0, *map));
    map->mapOption = 0x2;
    EXPECT_TRUE(unit.IsAnchored(0, *map));
    EXPECT_FALSE(unit.IsAnchored(3, *map));
    CEnemyObj enemy;
    EXPECT_FALSE(enemy.IsAnchored(0, *map));
    enemy.notHostile = 1;
    EXPECT_TRUE(enemy.IsAnchored(0, *map));
}

TEST_F(PlayerUnitTest, TheFactoryMakesMembersUnitsPlacedOnlyForMembers) {
    g_GameRecord.party[0].inUse = 1;
    g_GameRecord.party[0].hp.Set(30);
    g_GameRecord.party[0].maxHp.Set(45);
    for (std::int32_t slot = 0; slot < 5; ++slot)
        EXPECT_NE(dynamic_cast<CPlayerObj*>(&map->Unit(slot)), nullptr) << slot;
    EXPECT_EQ(dynamic_cast<CPlayerObj*>(&map->Unit(5)), nullptr);
    map->PlacePartyMember(0);
    map->PlacePartyMember(1);
    auto& first = dynamic_cast<CPlayerObj&>(map->Unit(0));
    EXPECT_EQ(first.member, &g_GameRecord.party[0]);
    EXPECT_EQ(first.active, 1);
    EXPECT_EQ(map->Unit(1).active, 0);
    MapUnitGauges gauges;
    ASSERT_TRUE(map->Factory().ReadUnitGauges(first, gauges));
    EXPECT_EQ(gauges.hp, 30);
    EXPECT_FALSE(map->Factory().ReadUnitGauges(map->Unit(1), gauges));
}

// Something on the map the party may be sent to, answering the given
// interaction flags.
struct Sign : CMapObj {
    std::uint32_t flags = 0;
    std::uint32_t GetInteractFlags() const override { return flags; }
};

class PartyGoalTest : public PlayerUnitTest {
protected:
    PartyGoalTest() {
        map->width = 64;
        map->height = 64;
        map->cameraX = 1024;  // view origin (512, 384) at zoom 1
        map->cameraY = 768;
        map->goalX = 1000;
        map->goalY = 700;
        sign.active = 1;
        sign.x = 400;
        sign.y = 400;
        // The sign stands on a block with free ground below: its foot is 36 lower.
        map->blockLayer[12 * 256 + 12] = 0;
        unit.x = unit.y = 1500;
        InitAutoSkillTable();  // gathering is an auto skill's effect
        // The member already stands on the map's ground: no change of ground
        // recomputes its parameters (and the movement set above stays).
        unit.member->terrainKind = map->GetTerrainKind(1000, 700);
        unit.member->maxHp.Set(40);  // full health, not above the maximum
    }
    void Frame(std::int32_t held = 0) { unit.Update(map->cameraX, map->cameraY, map->zoom, *map, held); }
    void ExpectGoal(double x, double y, double outer, double inner, const char* what) {
        EXPECT_DOUBLE_EQ(unit.goalX, x) << what;
        EXPECT_DOUBLE_EQ(unit.goalY, y) << what;
        EXPECT_DOUBLE_EQ(unit.outerRadius, outer) << what;
        EXPECT_DOUBLE_EQ(unit.innerRadius, inner) << what;
    }

    test::CatalogueSnapshot tables_;
    Sign sign;
};

TEST_F(PartyGoalTest, MembersWalkToTheSelectedObjectsFoot) {
    const struct {
        std::uint32_t flags;
        std::int32_t battle;
        std::int32_t gatherLevel;
        double x, y, outer;
        bool dropsAction;
        const char* what;
    } cases[] = {
        {0x3, -33, 0, 400, 436, 2.3, true, "person, outside battle: 2 x 0.15 + 2"},
        {0x3, 5, 0, 400, 436, 6.0, true, "person, in battle: 2 + 4"},
        {0x1, -33, 0, 400, 436, 2.3, false, "walk without dropping the action"},
        {0x7, -33, 1, 400, 436, 2.3, true, "gathering point, a gatherer"},
        {0x7, -33, 0, 1000, 700, 3.0, true, "gathering point, no gatherer: the rally point, 2 / 1 + 1; the far foe is dropped"},
        {0x2, -33, 0, 1000, 700, 3.0, true, "no walk flag: the far foe is dropped"},
    };
    map->selectedObject = &sign;
    // The action aims at a far enemy the member has not yet come near: a walk
    // to the selection keeps it, a member left to the rally point drops it.
    CMoveObj& foe = map->Unit(kFirstEnemySlot);
    foe.active = 1;
    foe.AsBattleObj()->character->hp.Set(100);  // up: a target still to be aimed at
    foe.x = foe.y = 3000;
    for (const auto& c : cases) {
        sign.flags = c.flags;
        map->battleCounter = c.battle;
        unit.targetSlot = kFirstEnemySlot;
        unit.inView = 0;
        unit.member->RemoveAutoSkill(7);
        if (c.gatherLevel > 0) unit.member->AddAutoSkill(7, c.gatherLevel);  // 採集
        unit.actionState = 1;
        unit.actionNumber = 12;
        Frame();
        ExpectGoal(c.x, c.y, c.outer, 0.0, c.what);
        EXPECT_EQ(unit.actionState, c.dropsAction ? 0 : 1) << c.what;
        EXPECT_EQ(unit.actionNumber, c.dropsAction ? -1 : 12) << c.what;
    }
}

// In battle a member whose tactics changed is barred from changing them
// again (作戦変更×, status 65), one whose equipment changed from changing it
// (装備変更×, 64), each for its status's own time, and drops what it was
// charging; outside battle neither happens.
TEST_F(PartyGoalTest, AChangeOfTacticsOrEquipmentInBattleBarsTheNextForAWhile) {
    g_StatusTable[64].duration = 30;
    g_StatusTable[65].duration = 45;
    const struct {
        std::uint8_t rethink, replace;
        std::int32_t battle;
        std::int32_t equipFrames, tacticsFrames;  // 0: not barred
        bool drops;
        const char* what;
    } cases[] = {
        {1, 0, 5, 0, 45 * 60, true, "tactics changed"},
        {0, 1, 5, 30 * 60, 0, true, "equipment changed"},
        {1, 1, 5, 30 * 60, 45 * 60, true, "both"},
        {0, 0, 5, 0, 0, false, "nothing changed"},
        {1, 1, -33, 0, 0, false, "outside battle"},
    };
    CMoveObj& foe = map->Unit(kFirstEnemySlot);
    foe.active = 1;
    foe.x = unit.x + 32;
    foe.y = unit.y;
    for (const auto& c : cases) {
        unit.member->statuses.clear();
        unit.member->RefreshStatusFlags();
        unit.member->reevaluate = c.rethink;
        unit.member->equipmentChanged = c.replace;
        map->battleCounter = c.battle;
        unit.targetSlot = kFirstEnemySlot;
        unit.actionState = 1;
        unit.actionNumber = 12;
        Frame(1);
        const StatusEntry* equip = unit.member->FindStatus(64);
        const StatusEntry* tactics = unit.member->FindStatus(65);
        EXPECT_EQ(equip != nullptr ? equip->framesLeft : 0, c.equipFrames) << c.what;
        EXPECT_EQ(tactics != nullptr ? tactics->framesLeft : 0, c.tacticsFrames) << c.what;
        EXPECT_EQ(unit.actionNumber, c.drops ? -1 : 12) << c.what;
        EXPECT_EQ(unit.member->reevaluate, 0) << c.what;
    }
}

TEST_F(PartyGoalTest, InBattleTheFlagWordKeepsMembersNearOrFarFromTheSelection) {
    map->selectedObject = &sign;  // interaction flags 0: nothing to walk to
    map->battleCounter = 5;
    unit.abilityFlags = 0x40;
    Frame();
    ExpectGoal(400, 400, 1.0, 0.0, "close");
    EXPECT_EQ(unit.keepAway, 1);
    EXPECT_EQ(unit.keepAwaySense, 1);
    EXPECT_DOUBLE_EQ(unit.secondX, 400);
    EXPECT_DOUBLE_EQ(unit.secondY, 400);
    unit.abilityFlags = 0x80;
    Frame();
    ExpectGoal(400, 400, 100.0, 99.0, "far");
    EXPECT_EQ(unit.keepAwaySense, 0);
    unit.abilityFlags = 0;
    Frame();
    ExpectGoal(1000, 700, 3.0, 0.0, "no keep-away bit: the rally point");
    EXPECT_EQ(unit.keepAway, 0);
    // Outside battle the flag word is not read.
    unit.abilityFlags = 0x40;
    map->battleCounter = -33;
    map->zoom = 2.0;
    Frame();
    ExpectGoal(1000, 700, 2.0, 0.0, "rally point, 2 / 2 + 1");
    EXPECT_EQ(unit.keepAway, 0);
}

TEST_F(PartyGoalTest, WithoutCommandsMembersGatherMidViewAndStepAsideFromThePointer) {
    g_Input->mouseX = 100;  // the map point (612, 434)
    g_Input->mouseY = 50;
    const struct {
        std::uint8_t village;
        std::int32_t entryTimer, held;
        double unitX, unitY;
        double x, y, outer, inner;
        const char* what;
    } cases[] = {
        {1, 0, 0, 1500, 1500, 1024, 768, 6.0, 0.0, "in a village: camera centre, 2 x 1.5 + 3"},
        {0, 17, 0, 1500, 1500, 1024, 768, 6.0, 0.0, "entering the map"},
        {0, -17, 0, 1500, 1500, 1024, 768, 6.0, 0.0, "leaving the map"},
        {0, 0, 1, 1500, 1500, 1024, 768, 6.0, 0.0, "held frame"},
        {1, 0, 0, 700, 500, 612, 434, 5.0, 3.0, "110 from the pointer: steps aside"},
        {0, 16, 0, 700, 500, 1000, 700, 3.0, 0.0, "timer 16 still takes commands"},
    };
    for (const auto& c : cases) {
        map->villageFlag = c.village;
        map->entryTimer = c.entryTimer;
        unit.x = c.unitX;
        unit.y = c.unitY;
        Frame(c.held);
        ExpectGoal(c.x, c.y, c.outer, c.inner, c.what);
    }
}

TEST_F(PartyGoalTest, AMemberSentToTheRallyPointWalksThere) {
    unit.x = 900;
    unit.y = 700;
    for (int frame = 0; frame < 60; ++frame) Frame();
    // Speed 3 + 4 = 7: stops within 3 tiles of (1000, 700).
    EXPECT_LE(std::hypot(unit.x - 1000, unit.y - 700), 3 * 32.0);
    EXPECT_GT(unit.x, 900 + 5);
    EXPECT_GT(g_GameRecord.statistics.distanceWalked, 0.0);
}

// A record whose distance is a quarter of a metre (8 pixels) short of the
// longest walk (whose kilometres are the largest int, 2,147,483,647) walks
// on: the distance stops there, as the load holds it, and its kilometres
// still fit an int.
TEST_F(PartyGoalTest, AMemberWalkingOnAtTheLongestWalkHoldsTheDistanceThere) {
    constexpr double kLongest = 2147483647000.0;
    g_GameRecord.statistics.distanceWalked = kLongest - 0.25;
    unit.x = 800;
    unit.y = 700;
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_GT(unit.x, 800 + 32) << "the member walked a metre";
    EXPECT_EQ(g_GameRecord.statistics.distanceWalked, kLongest);
}

TEST_F(PartyGoalTest, AChargingMemberClosesOnItsTargetAndDropsOneThatLeftTheView) {
    // Action 12 reaches 2 tiles: 64 pixels and a margin of 16. The view
    // centre is (1024, 768) and the member picks its targets within
    // (10 / 1 + 0.5) x 32 = 336 pixels of it: a target is kept up to
    // 336 + 64 + 16 = 416 pixels from the centre.
    g_ComSkillTable[12].levels[0].minRange = 0;
    g_ComSkillTable[12].levels[0].maxRange = 2;
    g_ComSkillTable[12].levels[0].chargeTime = 100;  // no start within the frame
    CMoveObj& foe = map->Unit(kFirstEnemySlot);
    foe.active = 1;
    foe.AsBattleObj()->character->hp.Set(100);  // up: a target still to be aimed at
    map->battleCounter = 5;
    const struct {
        double fromCentre;
        std::uint32_t abilities;
        bool keeps;
        const char* what;
    } cases[] = {
        {300, 0, true, "in view, 331 pixels from the member: it walks there"},
        {415, 0, true, "just inside 416"},
        {416, 0, false, "on the edge: dropped"},
        {1000, 0, false, "far off"},
        {1000, CBattleObj::kOwnView, true, "a member with its own view keeps it"},
    };
    for (const auto& c : cases) {
        unit.x = 1000;
        unit.y = 700;
        foe.x = 1024 + c.fromCentre;
        foe.y = 768;
        unit.abilityFlags = c.abilities;
        unit.targetSlot = kFirstEnemySlot;
        unit.actionState = 1;
        unit.actionNumber = 12;
        unit.levelBlock = 1;
        unit.chargeCounter = 0;
        map->mapFrameCounter = 1;  // not this member's turn to decide
        Frame();
        EXPECT_EQ(unit.actionState, c.keeps ? 1 : 0) << c.what;
        // A kept target is walked to, not the rally point (1000, 700).
        if (c.keeps) {
            EXPECT_DOUBLE_EQ(unit.goalX, 1024 + c.fromCentre) << c.what;
        }
    }
}

TEST_F(PartyGoalTest, AnActingMemberHoldsItsPlaceWhileItMayDecide) {
    unit.x = 1500;
    unit.y = 1500;
    unit.actionState = 2;
    unit.actionNumber = 12;
    unit.levelBlock = 1;
    unit.targetSlot = 2;
    unit.goalX = unit.goalY = 1500;
    map->mapFrameCounter = 1;
    Frame();
    EXPECT_EQ(unit.decisionByte, 1);
    EXPECT_DOUBLE_EQ(unit.goalX, 1500) << "acting: no rally point";
    // A fallen member may not decide: it goes back to the rally point.
    unit.member->hp.Set(0);
    unit.actionState = 2;
    Frame();
    EXPECT_EQ(unit.decisionByte, 0);
    EXPECT_EQ(unit.previousDecision, 1);
    EXPECT_DOUBLE_EQ(unit.goalX, 1000);
}

}  // namespace
}  // namespace qm
