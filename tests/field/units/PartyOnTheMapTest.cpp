// The party's units as the game itself runs them, on its own tables and maps:
// the stand-up of "不撓不屈" that an accessory grants, walking together under
// "歩調合せ", a village, where the party takes no commands and a member
// steps aside from the pointer, who stands while acting or held, the wings
// of the enemy that wears them, and what slows or seals the members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/actions/body/MovementSteps.h"
#include "battle/resolution/StatusResolution.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

class PartyOnTheMap : public ::testing::Test {
protected:
    static constexpr std::int32_t kVillage = 0;
    static constexpr std::int32_t kField = 5;
    static constexpr std::int32_t kWarrior = 0;    // "戦士": movement 4.0
    static constexpr std::int32_t kKnight = 5;     // "騎士": movement 6.5
    static constexpr std::int32_t kLifeOrb = 501;  // "命護の宝珠": grants "不撓不屈" (auto skill 112)
    static constexpr std::int32_t kUnyielding = 71;
    static constexpr std::uint32_t kMpSeal = 0x20;    // "MP封印"
    static constexpr std::uint32_t kAnchored = 0x2;   // the formation rides, as on the ship
    static constexpr std::int32_t kSlime = 0;

    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
    }
    void TearDown() override { test::ResetGlobals(); }

    void Join(std::int32_t job) {
        const int slot = AddPartyMember(g_GameRecord, 20, job, 20, false);
        ASSERT_GE(slot, 0);
    }
    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static CPlayerObj& UnitOf(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // A blue slime (kind 0) put into play two tiles right of member 0, as a
    // script's forced spawn does, once it has finished appearing.
    CBattleObj& SpawnBesideTheParty() {
        const CPlayerObj& unit = UnitOf(0);
        const std::int32_t slot = g_MapMode.SpawnEnemy(0, static_cast<std::int32_t>(unit.x) / 32 + 2,
                                                       static_cast<std::int32_t>(unit.y) / 32, 0, false, false, true);
        EXPECT_LT(slot, kEnemyUnitCount);
        auto& enemy = dynamic_cast<CBattleObj&>(g_MapMode.Unit(kFirstEnemySlot + slot));
        for (int frame = 0; frame < 20 && enemy.active == 0; ++frame) game_.Frame();
        return enemy;
    }
    // Two warriors on the field, the first wearing the life orb, and a battle
    // begun in which the wearer drops to 0 HP; five frames later. Gives the
    // line the wearer's death would write.
    std::string FellTheOrbsWearerInABattle() {
        Join(kWarrior);
        Join(kWarrior);
        SetStockCount(g_GameRecord, kLifeOrb, 1);
        EXPECT_TRUE(Member(0).SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
        EXPECT_TRUE(game_.EnterMap(kField));
        EXPECT_TRUE(Member(0).HoldsAutoSkill(112));
        g_MapMode.BeginBattle();
        game_.Frame();
        Member(0).hp.Set(0);
        game_.Frames(5);
        EXPECT_GT(g_MapMode.battleCounter, -32) << "still in the battle";
        return Member(0).GetName() + " は死んでしまった . . .";
    }
    static bool Logged(const std::string& line) {
        for (const CBattleLog& entry : g_MapMode.log)
            if (entry.message == line) return true;
        return false;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// Worn, the orb stands its member up at 0 HP once, while the battle runs: the
// member fights on with "不撓不屈" and is not dead. When the battle is over the
// state goes, and the member falls for good with its line in the log.
TEST_F(PartyOnTheMap, TheLifeOrbStandsItsWearerUpOnceInABattle) {
    const std::string died = FellTheOrbsWearerInABattle();
    EXPECT_TRUE(UnitOf(0).HasStatus(kUnyielding));
    EXPECT_FALSE(UnitOf(0).IsDown(false)) << "it stands at 0 HP";
    EXPECT_EQ(UnitOf(0).standUpReady, 0);
    EXPECT_EQ(Member(0).hp.Get(), 0.0);
    game_.Frames(20);
    EXPECT_FALSE(Logged(died));
    EXPECT_EQ(Member(0).inUse, 1);

    for (int i = 0; i < 60 && g_MapMode.battleCounter > -32; ++i) game_.Frame();
    ASSERT_LE(g_MapMode.battleCounter, -32);
    game_.Frames(40);
    EXPECT_FALSE(UnitOf(0).HasStatus(kUnyielding)) << "the battle's end takes the stand-up away";
    EXPECT_TRUE(UnitOf(0).IsDown(false));
    EXPECT_TRUE(Logged(died)) << "down again, it falls with its line";
}

// Felled in a battle, the orb's wearer stands up instead of going down: its
// going down answers false, once; the next fall is a fall (true).
TEST_F(PartyOnTheMap, TheOrbsWearerThatStandsUpHasNotGoneDown) {
    Join(kWarrior);
    Join(kWarrior);
    SetStockCount(g_GameRecord, kLifeOrb, 1);
    ASSERT_TRUE(Member(0).SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
    ASSERT_TRUE(game_.EnterMap(kField));
    g_MapMode.BeginBattle();
    game_.Frame();
    ASSERT_EQ(UnitOf(0).standUpReady, 1);
    Member(0).hp.Set(0);
    EXPECT_FALSE(UnitOf(0).GoDown(g_MapMode)) << "it stood up";
    EXPECT_TRUE(UnitOf(0).HasStatus(kUnyielding));
    UnitOf(0).RemoveStatus(g_MapMode, kUnyielding);
    EXPECT_TRUE(UnitOf(0).GoDown(g_MapMode)) << "the stand-up is spent";
}

// A wearer warded against every status ("完全ST防御", auto skill 169) cannot
// take the stand-up the orb offers: it falls as anyone falls, with its line,
// in the middle of the battle. No item or class of the game gives a member
// that ward, and the members' skills are worked out again as the battle goes
// (a fall changes the fallen count), so for this test the orb grants the
// ward beside its own stand-up.
TEST_F(PartyOnTheMap, AWearerWardedAgainstEveryStatusRefusesTheStandUpAndFalls) {
    constexpr std::int32_t kFullWard = 169;
    auto& orb = dynamic_cast<CEquipmentData&>(*FindItem(kLifeOrb));
    const std::vector<ItemAttribute> ownAttributes = orb.attributes;
    orb.attributes.push_back({256, kFullWard, 1});
    const struct PutBack {
        CEquipmentData& orb;
        const std::vector<ItemAttribute>& attributes;
        ~PutBack() { orb.attributes = attributes; }
    } putBack{orb, ownAttributes};

    const std::string died = FellTheOrbsWearerInABattle();
    ASSERT_TRUE(Member(0).HoldsAutoSkill(kFullWard));
    EXPECT_FALSE(UnitOf(0).HasStatus(kUnyielding));
    EXPECT_TRUE(UnitOf(0).IsDown(false));
    for (int frame = 0; frame < 60 && !Logged(died); ++frame) game_.Frame();
    EXPECT_TRUE(Logged(died));
}

// The stand-up holds while the battle runs, however long: it has no time of
// its own to run out (a slime beside the party keeps a fight of 40 seconds
// going; the status rows' default for special states is 30 seconds).
TEST_F(PartyOnTheMap, TheLifeOrbsStandUpHoldsThroughAFightLongerThanThirtySeconds) {
    Join(kWarrior);
    SetStockCount(g_GameRecord, kLifeOrb, 1);
    ASSERT_TRUE(Member(0).SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
    ASSERT_TRUE(game_.EnterMap(kField));
    game_.Frames(120);  // the member comes to rest
    const std::string died = Member(0).GetName() + " は死んでしまった . . .";
    const CPlayerObj& unit = UnitOf(0);
    ASSERT_LT(g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(unit.x) / 32 + 2,
                                   static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true),
              kEnemyUnitCount);
    game_.Frames(60);
    ASSERT_GT(g_MapMode.battleCounter, -32) << "the slime's fight";

    Member(0).hp.Set(0);
    game_.Frames(5);
    for (int frame = 0; frame < 40 * 60; ++frame) {
        game_.Frame();
        ASSERT_GT(g_MapMode.battleCounter, -32) << frame;
        ASSERT_TRUE(unit.HasStatus(kUnyielding)) << frame;
    }
    EXPECT_FALSE(unit.IsDown(false));
    EXPECT_FALSE(Logged(died));
}

// Out in the field, outside battle, "歩調合せ" has the knight walk at the
// warrior's pace: each member's own movement is replaced by the slowest's,
// then 4 is added. Off, each walks at its own.
TEST_F(PartyOnTheMap, PaceMatchingWalksTheFastMemberAtTheSlowOnesPace) {
    Join(kWarrior);
    Join(kKnight);
    for (const std::int32_t option : {1, 0}) {
        SCOPED_TRACE(option);
        g_GameRecord.OptionWord(kPaceOption) = option;
        ASSERT_TRUE(game_.EnterMap(kField));
        game_.Frames(2);
        ASSERT_LE(g_MapMode.battleCounter, -32);
        // The members' movement as placed on the map: the jobs' 4.0 and 6.5
        // with what the members' levels add.
        const double slow = Member(0).movement.Get();
        const double fast = Member(1).movement.Get();
        ASSERT_GT(fast, slow + 2.0);
        EXPECT_DOUBLE_EQ(UnitOf(0).GetBaseSpeed(g_MapMode), slow + 4.0);
        EXPECT_DOUBLE_EQ(UnitOf(1).GetBaseSpeed(g_MapMode), (option != 0 ? slow : fast) + 4.0);
        if (option != 0) {
            EXPECT_DOUBLE_EQ(g_MapMode.partyPace, slow) << "the pace is the members' own, never itself";
            game_.Frames(30);
            EXPECT_DOUBLE_EQ(g_MapMode.partyPace, slow);
        }
    }
}

// In the village the party takes no commands: a member the pointer comes near
// (60 pixels, inside the 3 tiles of its goal's inner radius) steps aside from
// it to the stop distance of its ring of 3 to 5 tiles, (5 + 3) / 2 = 4 tiles
// or 128 pixels, and stands there. Out in the field the same member keeps to
// the party's rally point.
TEST_F(PartyOnTheMap, InTheVillageAMemberStepsAsideFromThePointer) {
    Join(kWarrior);
    const struct {
        std::int32_t area;
        bool busy;
    } cases[] = {{kVillage, true}, {kField, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        ASSERT_TRUE(game_.EnterMap(c.area));
        EXPECT_EQ(g_MapMode.IsBusy(), c.busy);
        game_.Frames(120);  // the member comes to rest
        CPlayerObj& unit = UnitOf(0);
        double originX = 0.0;
        double originY = 0.0;
        g_MapMode.GetViewOrigin(originX, originY);
        const double zoom = g_MapMode.zoom;
        const int screenX = static_cast<int>(std::lround((unit.x + 60.0 - originX) * zoom));
        const int screenY = static_cast<int>(std::lround((unit.y - originY) * zoom));
        ASSERT_GT(screenX, 200);
        ASSERT_LT(screenX, 824);
        ASSERT_GT(screenY, 200);
        ASSERT_LT(screenY, 568);
        const double restX = unit.x;
        const double restY = unit.y;
        game_.MoveMouse(screenX, screenY);
        const double pointerX = originX + g_Input->mouseX / zoom;
        const double pointerY = originY + g_Input->mouseY / zoom;
        const double before = std::hypot(restX - pointerX, restY - pointerY);
        ASSERT_NEAR(before, 60.0, 1.0);
        double nearest = before;
        for (int frame = 0; frame < 120; ++frame) {
            game_.Frame();
            nearest = std::min(nearest, std::hypot(unit.x - pointerX, unit.y - pointerY));
        }
        const double after = std::hypot(unit.x - pointerX, unit.y - pointerY);
        if (c.busy) {
            EXPECT_NEAR(after, 128.0, 8.0) << "it stepped aside to 4 tiles";
            EXPECT_GE(nearest, before - 2.0) << "never toward the pointer";
        } else {
            EXPECT_NEAR(after, before, 2.0) << "it kept to the rally point";
        }
    }
}

// A member set three tiles off its place walks back, unless it stands: while
// it waits out its action's recovery (an action of the game's own table, its
// recovery far longer than the test's frames), unless it holds "パルティアン射術" (107)
// or, outside battle, "自動追尾サービス" (295); while asleep, fainted or burrowed,
// whatever it holds; while stone, or carried by a unit that is no longer there;
// and while down. A member that stands is not free to start anything either.
TEST_F(PartyOnTheMap, AMemberStandsWhileActingOrHeldUnlessItShootsOnTheMove) {
    constexpr std::int32_t kPartingShot = 107;
    constexpr std::int32_t kFollowService = 295;
    constexpr std::int32_t kSleep = 0;
    constexpr std::int32_t kFaint = 7;
    constexpr std::int32_t kPetrified = 10;
    constexpr std::int32_t kMole = 57;
    constexpr std::int32_t kCarrying = 79;
    constexpr std::int32_t kNoCarrier = -1;      // no unit's slot
    constexpr std::int32_t kLongRecovery = 105;  // "メテオストライク": the longest wait of the table
    const struct {
        const char* what;
        bool acting;
        std::int32_t skill;   // -1 none
        std::int32_t status;  // -1 none
        bool down;
        bool walks;
    } cases[] = {
        {"idle", false, -1, -1, false, true},
        {"acting", true, -1, -1, false, false},
        {"acting with the parting shot", true, kPartingShot, -1, false, true},
        {"acting with the follow service outside battle", true, kFollowService, -1, false, true},
        {"asleep", false, -1, kSleep, false, false},
        {"asleep with the parting shot", false, kPartingShot, kSleep, false, false},
        {"fainted", false, -1, kFaint, false, false},
        {"burrowed", false, -1, kMole, false, false},
        {"stone", false, -1, kPetrified, false, false},
        {"carried by nobody", false, -1, kCarrying, false, false},
        {"down", false, -1, -1, true, false},
    };
    Join(kWarrior);
    Join(kWarrior);  // the party goes on while the first member is down
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game_.EnterMap(kField));
        game_.Frames(60);
        ASSERT_LE(g_MapMode.battleCounter, -32);
        CPlayerObj& unit = UnitOf(0);
        if (c.skill >= 0) {
            ASSERT_TRUE(Member(0).AddAutoSkill(c.skill, 1));
        }
        if (c.status >= 0) {
            const std::int32_t power = c.status == kCarrying ? kNoCarrier : 1;
            ASSERT_NE(unit.InflictStatus(g_MapMode, c.status, 60, power, 0, true, true, false), nullptr);
        }
        if (c.down) Member(0).hp.Set(0);
        if (c.acting) {
            unit.actionNumber = kLongRecovery;
            unit.levelBlock = 1;
            unit.targetSlot = -1;
            unit.chargeCounter = 0;
            unit.actionState = 2;
        }
        unit.y += 96.0;
        const double startX = unit.x;
        const double startY = unit.y;
        game_.Frames(12);
        if (c.acting) {
            ASSERT_EQ(unit.actionState, 2) << "still in its recovery";
        }
        if (c.skill >= 0) {
            ASSERT_TRUE(Member(0).HoldsAutoSkill(c.skill));
        }
        if (c.status >= 0) {
            ASSERT_TRUE(unit.HasStatus(c.status)) << "still held";
        }
        EXPECT_EQ(unit.IsAvailable(), c.walks);
        const double walked = std::hypot(unit.x - startX, unit.y - startY);
        if (c.walks) {
            EXPECT_GT(walked, 16.0);
        } else {
            EXPECT_EQ(walked, 0.0);
        }
        // The next case begins from a member standing and unharmed.
        if (c.status >= 0) unit.RemoveStatus(g_MapMode, c.status);
        Member(0).hp.Set(Member(0).maxHp.Get());
    }
}

// Enemy 227 "堕ちた大天使ルシファー" (the kind with the wing bit), met on the
// field, wears the wing picture. Facing left under an angel power of fire,
// it draws the left-hand wing (unflipped) behind its body in half-alpha red,
// and again in front, 3 pixels to the right and 2 higher, at a quarter alpha:
// each the 40 x 80 cell of the clock's frame ((clock / 32) mod 3) of the
// sheet's top row.
TEST_F(PartyOnTheMap, TheFallenArchangelWearsItsWingsInItsAngelPowersColour) {
    constexpr std::int32_t kArchangel = 195;  // enemy id 227
    constexpr std::int32_t kAngelPower = 92;
    constexpr std::int32_t kFire = 4;
    const std::vector<Colour> wing(160 * 96, 0xffffffffu);
    test::WriteGameImage("data_r\\character\\angel_wing", test::RgbaPicture(160, 96, wing));
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    const CPlayerObj& member = UnitOf(0);
    const std::int32_t slot = g_MapMode.SpawnEnemy(kArchangel, static_cast<std::int32_t>(member.x) / 32 + 8,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* angel = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(angel, nullptr);
    ASSERT_NE(angel->spriteFlags & CEnemyObj::kSpriteWings, 0u);
    ASSERT_NE(angel->overlaySheet, nullptr) << "the wings are the unit's overlay sheet";
    ASSERT_NE(angel->InflictStatus(g_MapMode, kAngelPower, 60, kFire, 0, true, true, false), nullptr);
    game_.Frames(20);
    ASSERT_NE(angel->active, 0);

    angel->direction = 2;
    game_.device.ClearRecord();
    angel->Draw(0.0, 0.0, 1.0);
    const std::vector<test::RecordedQuad> wings = game_.device.QuadsWith(angel->overlaySheet->texture);
    ASSERT_EQ(wings.size(), 2u);
    const int frame = static_cast<int>((g_GameRecord.clock / 32) % 3);
    for (const test::RecordedQuad& quad : wings) {
        EXPECT_EQ(quad.srcX, frame * 40);
        EXPECT_EQ(quad.srcY, 0);
        EXPECT_EQ(quad.srcW, 40);
        EXPECT_EQ(quad.srcH, 80);
        EXPECT_FALSE(quad.flippedX);
        EXPECT_FLOAT_EQ(quad.Width(), 40.0f);
        EXPECT_FLOAT_EQ(quad.Height(), 80.0f);
    }
    EXPECT_EQ(wings[0].colours.topLeft, 0x80ff2020u) << "behind";
    EXPECT_EQ(wings[1].colours.topLeft, 0x40ff2020u) << "in front";
    EXPECT_FLOAT_EQ(wings[1].left - wings[0].left, 3.0f);
    EXPECT_FLOAT_EQ(wings[1].top - wings[0].top, -2.0f);
    EXPECT_LT(wings[0].order, wings[1].order);
}

// "MP封印" (map option 0x20), put on by a skill or a script, takes the
// members' maximum MP, and their MP with it: the next regeneration (every
// 6th frame) cuts it to the maximum of 0. Lifted, the maximum comes back. A
// map entered under the seal seals the party as it arrives; the next map
// without it lifts it.
TEST_F(PartyOnTheMap, TheMpSealTakesTheMembersMpUntilItIsLifted) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    CPlayerObj& unit = UnitOf(0);
    const std::int32_t maximum = unit.GetMaxMP();
    ASSERT_EQ(maximum, Member(0).maxMp.Get());
    ASSERT_GT(maximum, 0) << "a warrior has MP";
    unit.SetMP(maximum);

    g_MapMode.SetMapOption(g_MapMode.mapOption | kMpSeal);
    EXPECT_EQ(unit.GetMaxMP(), 0);
    game_.Frames(6);
    EXPECT_EQ(unit.GetMP(), 0);
    g_MapMode.SetMapOption(g_MapMode.mapOption & ~kMpSeal);
    EXPECT_EQ(unit.GetMaxMP(), maximum);

    g_AreaTable[kField].mapOptions |= kMpSeal;
    ASSERT_TRUE(game_.EnterMap(kField));
    EXPECT_EQ(UnitOf(0).GetMaxMP(), 0) << "entered under the seal";
    g_AreaTable[kField].mapOptions &= ~kMpSeal;
    ASSERT_TRUE(game_.EnterMap(kField));
    EXPECT_EQ(UnitOf(0).GetMaxMP(), maximum) << "the next map lifts it";
}

// A member's own walk is its unit's movement, which the statuses change: in
// battle a warrior with "足負傷" walks at a quarter of its movement, with
// "麻痺" at three quarters, in "重力" at half, underground ("土竜") not at
// all; outside battle 4 is added to that.
TEST_F(PartyOnTheMap, AMembersWalkSlowsWithItsStatuses) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    const double m = Member(0).movement.Get();
    ASSERT_GT(m, 0.0);
    const struct {
        const char* what;
        std::int32_t status;  // -1 none
        bool battle;
        double speed;
    } cases[] = {
        {"none, in battle", -1, true, m},
        {"足負傷, in battle", 9, true, m * 0.25},
        {"麻痺, in battle", 4, true, m * 0.75},
        {"重力, in battle", 24, true, m * 0.5},
        {"土竜, in battle", 57, true, 0.0},
        {"足負傷, outside battle", 9, false, m * 0.25 + 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerObj& unit = UnitOf(0);
        unit.character->ClearStatuses();
        if (c.status >= 0) {
            ASSERT_NE(unit.InflictStatus(g_MapMode, c.status, 60, 1, 0, true, true, false), nullptr);
        }
        g_MapMode.battleCounter = c.battle ? 0 : -33;
        EXPECT_DOUBLE_EQ(unit.GetBaseSpeed(g_MapMode), c.speed);
    }
}

// "吹飛ばし" laid with its row's defaults (as "芭蕉の扇" and "ヘッドバット" lay
// it) pushes its target away from the one who laid it and lets it go within
// its second: a speed of 10 falling to nothing over 60 frames carries it
// some 160 pixels (10 x 32 / 60 a frame at first); at least two tiles here.
TEST_F(PartyOnTheMap, ABlowAwayWithItsDefaultsPushesTheTargetAndLetsItGo) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    CBattleObj& slime = SpawnBesideTheParty();
    ASSERT_NE(slime.active, 0);
    const double start = slime.x;
    ASSERT_TRUE(ResolveStatus(g_MapMode, nullptr, &UnitOf(0), slime, 25, 100, kSureStatusCode, kDefaultCoefficient,
                              kDefaultCoefficient, kDefaultCoefficient, 0));
    double farthest = start;
    for (int frame = 0; frame < 90; ++frame) {
        game_.Frame();
        farthest = std::max(farthest, slime.x);
    }
    EXPECT_GE(farthest - start, 64.0);
    EXPECT_FALSE(slime.HasStatus(25)) << "the push is over";
}

// A selected exit sends the party to it, dropping what each member was
// about to do (interaction bit 2) the way a cancel does: a member already
// acting keeps its action, one charging drops it, one charging a leap that
// has begun to gather keeps it.
TEST_F(PartyOnTheMap, AnExitSelectedCancelsTheMembersActionsAsACancelDoes) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    // The exit farthest from the party: nobody reaches it (5 tiles) to take it.
    CMapObj* exit = nullptr;
    double farthest = 0.0;
    for (std::int32_t n = 0; n < kMovePointCount; ++n) {
        CMapObj& point = g_MapMode.MovePoint(n);
        const double distance = std::hypot(point.x - UnitOf(0).x, point.y - UnitOf(0).y);
        if (point.active != 0 && distance > farthest) {
            exit = &point;
            farthest = distance;
        }
    }
    ASSERT_NE(exit, nullptr) << "the field has an exit";
    ASSERT_GT(farthest, 8 * 32.0);
    ASSERT_EQ(exit->GetInteractFlags() & 0x3u, 0x3u) << "walked to, dropping the action";
    std::int32_t leap = -1;
    for (std::int32_t a = 0; a < kComSkillCount && leap < 0; ++a)
        if ((g_ComSkillTable[static_cast<std::size_t>(a)].effectMask & 0x8000000) != 0 &&
            g_ComSkillTable[static_cast<std::size_t>(a)].levels[0].chargeTime > 0)
            leap = a;
    ASSERT_GE(leap, 0);
    constexpr std::int32_t kSlash = 0;  // "切り裂く"
    const CBattleObj& enemy = SpawnBesideTheParty();
    ASSERT_EQ(enemy.active, 1);
    const struct {
        const char* what;
        std::int32_t state, action, charge;
        bool keeps;
    } cases[] = {
        {"acting", 2, kSlash, 0, true},
        {"charging", 1, kSlash, 1, false},
        {"charging a leap, begun", 1, leap, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapMode.selectedObject = nullptr;
        CPlayerObj& unit = UnitOf(0);
        unit.actionState = c.state;
        unit.actionNumber = c.action;
        unit.levelBlock = 1;
        unit.targetSlot = enemy.index;
        unit.chargeCounter = c.charge;
        g_MapMode.selectedObject = exit;
        game_.Frame();
        EXPECT_EQ(unit.actionState, c.keeps ? c.state : 0);
        EXPECT_EQ(unit.actionNumber, c.keeps ? c.action : -1);
    }
    g_MapMode.selectedObject = nullptr;
}

// On a map of anchored formation (option 0x2, as on the ship) a member that
// jumps home lands at its place in the formation round the party's first
// unit: member 1 at (10, -10) from it, member 2 at (-10, -10); the first
// unit at its own point.
TEST_F(PartyOnTheMap, OnAnAnchoredMapAMemberJumpsHomeToItsFormationPlace) {
    Join(kWarrior);
    Join(kWarrior);
    Join(kWarrior);
    g_AreaTable[kField].mapOptions |= kAnchored;
    ASSERT_TRUE(game_.EnterMap(kField));
    const double leaderX = UnitOf(0).x;
    const double leaderY = UnitOf(0).y;
    const struct {
        int member;
        double dx, dy;
    } cases[] = {{0, 0, 0}, {1, 10, -10}, {2, -10, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        CPlayerObj& unit = UnitOf(c.member);
        ASSERT_TRUE(IsAnchoredUnit(unit, g_MapMode));
        StepActorHome(unit, leaderX + 300.0, leaderY + 300.0, g_MapMode, 4, 4);
        EXPECT_DOUBLE_EQ(unit.x, leaderX + c.dx);
        EXPECT_DOUBLE_EQ(unit.y, leaderY + c.dy);
    }
}

// A member charging at an enemy drops the charge once the enemy can no
// longer be aimed at (fallen, turned to stone, gone underground) and
// chooses again; it does not strike the spot where the enemy lies.
TEST_F(PartyOnTheMap, AChargeAtAnEnemyThatCannotBeAimedAtEnds) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    constexpr std::int32_t kSlash = 0;  // "切り裂く"
    const struct {
        const char* what;
        std::int32_t status;  // -1: felled instead
    } cases[] = {{"fallen", -1}, {"石化", 10}, {"土竜", 57}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerObj& unit = UnitOf(0);
        CBattleObj& enemy = SpawnBesideTheParty();
        if (c.status < 0) {
            enemy.SetHP(0);
        } else {
            ASSERT_NE(enemy.InflictStatus(g_MapMode, c.status, 60, 1, 0, true, true, false), nullptr);
        }
        ASSERT_EQ(enemy.active, 1);
        unit.actionState = 1;
        unit.actionNumber = kSlash;
        unit.levelBlock = 1;
        unit.ruleIndex = -1;  // held by no rule: nothing re-chooses it before the charge looks
        unit.targetSlot = enemy.index;
        unit.chargeCounter = 0;
        game_.Frame();
        EXPECT_FALSE(unit.actionState != 0 && unit.targetSlot == enemy.index)
            << "still after it: state " << unit.actionState;
        enemy.Deactivate();
    }
}

// A member follows rule 1 of its tactics ("切り裂く" at the enemies whose
// condition looks at the whole field) behind rule 0, an "かつ" whose
// condition orders the list ("近い順で", which narrows nothing). Asked again,
// it weighs rule 1 afresh and commits it, since its condition widens the
// scope the walk carries; it does not stay put as it would at a rule whose
// condition keeps to the list.
TEST_F(PartyOnTheMap, AFollowedRuleBehindAnAndIsWeighedAgain) {
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    constexpr std::int32_t kSlash = 0;        // "切り裂く"
    constexpr std::int32_t kAnd = 2003;       // "かつ"
    constexpr std::int32_t kNearestType = 2;  // "近い順で": scope 0
    constexpr std::int32_t kUnselectedType = 24;  // all but the selected: scope 2
    std::int32_t nearest = -1, unselected = -1;
    for (std::int32_t row = 0; row < kTacticsConditionCount; ++row) {
        const std::int32_t type = g_TacticsDataTable[static_cast<std::size_t>(row)].conditionType;
        if (type == kNearestType && nearest < 0) nearest = row;
        if (type == kUnselectedType && unselected < 0) unselected = row;
    }
    ASSERT_GE(nearest, 0);
    ASSERT_GE(unselected, 0);
    CPlayerObj& unit = UnitOf(0);
    ASSERT_NE(unit.character->tactics, nullptr);
    CTacticsSet& set = *unit.character->tactics;
    for (TacticsSlot& slot : set.slots) slot = TacticsSlot{};
    set.slots[0] = TacticsSlot{1, nearest, 1, kAnd, 1};
    set.slots[1] = TacticsSlot{1, unselected, 1, kSlash, 1};
    const CBattleObj& enemy = SpawnBesideTheParty();
    ASSERT_EQ(enemy.active, 1);
    g_MapMode.selectedObject = nullptr;
    unit.actionState = 1;
    unit.actionNumber = kSlash;
    unit.levelBlock = 1;
    unit.ruleIndex = 1;
    unit.targetSlot = enemy.index;
    // Viewed round the member, the slime is in sight.
    EXPECT_EQ(unit.EvaluateTactics(g_MapMode, false, unit.x, unit.y, g_MapMode.zoom), 1);
    EXPECT_EQ(unit.actionState, 1);
    EXPECT_EQ(unit.targetSlot, enemy.index);
}

}  // namespace
}  // namespace qm
