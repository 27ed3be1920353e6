/*
 * Checks actions whose hit has a further result: marking an enemy for a sure rare drop, growing
 * grass on the target's tile, or devouring a party unit. The functions behind these results are
 * called directly for their answers, and the actions are also run so that the results arrive
 * through hit resolution. For that the action's record needs the special kind. Prototype writes
 * the record without it, so Define has to be called again after Prototype and before the action
 * runs.
 */
#include <gtest/gtest.h>

#include "BodyActionFixture.h"
#include "battle/actions/ActionMakers.h"
#include "battle/actions/body/MarkingActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "field/map/MapMode.h"
#include "game/catalogue/EnemyJobData.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

using MarkingActionsTest = BodyActionFixture;

// Added to the record's kinds so that a resolved hit also applies the action's special result.
// With the plain record of Prototype, a hit would write its log line and mark nobody.
constexpr std::uint64_t kSpecialKind = 0x40000;

TEST_F(MarkingActionsTest, TheSureRareMarkTakesOnEnemiesOnly) {
    CFriendObj guest;
    CPlayerObj member;
    const struct {
        const char* name;
        CBattleObj* who;
        bool marked;
    } cases[] = {{"enemy", &enemy, true}, {"allied guest", &guest, false}, {"party unit", &member, false},
                 {"plain unit", &unit, false}};
    for (const auto& c : cases) EXPECT_EQ(MarkSureRare(*c.who), c.marked) << c.name;
    EXPECT_EQ(enemy.sureRare, 1);
    EXPECT_EQ(guest.sureRare, 0);
    // The answer is true even for an enemy that already has its mark, so it does not tell a first
    // mark from a repeated one.
    EXPECT_TRUE(MarkSureRare(enemy));
    EXPECT_EQ(enemy.sureRare, 1) << "a second mark leaves one flag";
}

TEST_F(MarkingActionsTest, TheFlightResolvesOnceAtThirtyTwoMarkingTheEnemyWhilePicturesComeEveryThreeFrames) {
    auto prototype = Prototype(46);
    Define(46, kSpecialKind);
    CAction_46 action(*prototype, *map);
    EXPECT_EQ(action.flip, 2) << "the enemy stands right of the actor";
    std::vector<std::int32_t> hits, pictures;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t f = action.frame;
        const int before = HitLines();
        const bool alive = Step(action);
        if (HitLines() > before) hits.push_back(f);
        // Fresh takes effects whose own frame is 1, so a picture counts in the frame that made it
        // and not again while it lives on.
        if (!Fresh<CFadeMoveEffect>(action).empty()) pictures.push_back(f);
        // Looked at one frame before the hit, so the mark must come from the resolution in frame
        // 32 and not from building or flying.
        if (f == 31) { EXPECT_EQ(enemy.sureRare, 0); }
        if (!alive) break;
    }
    EXPECT_EQ(hits, (std::vector<std::int32_t>{32}));
    std::vector<std::int32_t> every3;
    for (std::int32_t f = 0; f <= 48; f += 3) every3.push_back(f);
    EXPECT_EQ(pictures, every3);
    EXPECT_EQ(enemy.sureRare, 1);
    EXPECT_TRUE(action.flight.empty());
}

TEST_F(MarkingActionsTest, TwoMarksLeaveOneFlagThatTheDefeatSpendsOnASureRareDrop) {
    constexpr std::int32_t kKind = 10, kRareItem = 100;
    CEnemyJobData& row = g_EnemyJobTable[kKind];
    row.id = kFirstEnemyId + kKind;
    row.appearance = {kAppearAlways, 0, 0};
    row.specialDropCondition = {};
    row.uniqueNumber = -1;
    row.rareEntry = -1;
    // With the normal and special drops switched off, a change in the stock of kRareItem can come
    // from the rare drop alone.
    row.normalDrop = row.specialDrop = kNoDrop;
    row.rareDrop = kRareItem;
    row.maxHp = 100;
    map->width = 64;
    map->height = 64;
    // Without the mark the party's rare chance (none here) decides: no drop.
    for (const int marks : {0, 2}) {
        // Each round sets the enemy up anew, because the round before ended with its defeat.
        ASSERT_TRUE(enemy.Setup(0, kKind, 1000, 1000, map.get(), false, false, true, false, false));
        g_GameRecord.stock[kRareItem].Set(0);
        // Both actions run to their end on the same enemy. The flag is 1 after the first and stays
        // 1 after the second, so the defeat pays one item, not two, and then clears it.
        for (int m = 0; m < marks; ++m) {
            auto prototype = Prototype(46);
            Define(46, kSpecialKind);
            CAction_46 action(*prototype, *map);
            while (Step(action)) {
            }
        }
        EXPECT_EQ(enemy.sureRare, marks > 0 ? 1 : 0);
        enemy.enemy.hp.Set(0);
        EXPECT_TRUE(enemy.OnDefeated(0, 0, 1, *map));
        EXPECT_EQ(g_GameRecord.stock[kRareItem].Get(), marks > 0 ? 1 : 0) << marks << " marks";
        EXPECT_EQ(enemy.sureRare, 0) << "spent";
    }
}

TEST_F(MarkingActionsTest, ASparkDrawsJitterXThenJitterYThenItsSpeed) {
    auto prototype = Prototype(46);
    CAction_46 action(*prototype, *map);
    Step(action);  // frame 0: the first picture
    for (int f = 1; f < 3; ++f) {
        // A draw of 8 out of 16 is the middle and gives no offset. Frames 1 and 2 make no picture,
        // so the three draws of a spark are enough for them.
        ScriptDraws({{8, 16}, {8, 16}, {8, 16}});
        Step(action);
    }
    // Frame 3: x -8 (jitter -4), y +7 (jitter +3.5), speed draw 8: (0 x 0.2 - 4) = -4.
    ScriptDraws({{0, 16}, {15, 16}, {8, 16}, {40, 80}, {80, 160}});
    Step(action);
    const auto sparks = Fresh<CParticleEffect>(action);
    ASSERT_EQ(sparks.size(), 1u);
    // The three draws differ so that this value proves their order: a speed taken from the draw of
    // 0 would be -8 x 0.2 - 4 = -5.6, and one from the draw of 15 would be 7 x 0.2 - 4 = -2.6.
    EXPECT_EQ(sparks[0]->velocityX, -4.0);
}

TEST_F(MarkingActionsTest, GrassGrowsOnTheTargetsTileAndTheAnswerIsTrueEvenWithoutGrass) {
    auto prototype = Prototype(267);
    CAction action;
    // The target slot holds the enemy at (224, 96): tile (7, 3).
    action.actor = &unit;
    action.actionNumber = 267;
    action.targetSlot = kEnemySlot;
    // The map without grass has to come first: once grass stands in the slot, an empty slot could
    // no longer show that nothing grew.
    map->gatheringFlag = 0;
    EXPECT_TRUE(GrowGrassOnTarget(action, *map));
    EXPECT_EQ(map->objects[220], nullptr) << "this map grows no grass";
    map->gatheringFlag = 1;
    EXPECT_TRUE(GrowGrassOnTarget(action, *map));
    ASSERT_NE(map->objects[220], nullptr);
    // Grass stands in the middle of its tile, 7 x 32 + 16 = 240, and not at the enemy's own x of
    // 224.
    EXPECT_EQ(map->objects[220]->x, 7 * 32 + 16);
    EXPECT_EQ(map->objects[220]->y, 3 * 32 + 16);
}

TEST_F(MarkingActionsTest, OnlyAPartyUnitHandedInAsAttackerIsDevouredAndTheSoundPlaysEitherWay) {
    SoundLibraryLog log{folder.Path() / "sound.log"};
    // The fixture sets the sound volume to 0; it is raised here because this test counts plays.
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    EXPECT_FALSE(DevourAttacker(*map, &enemy));
    EXPECT_FALSE(DevourAttacker(*map, nullptr));
    EXPECT_EQ(enemy.active, 1);
    EXPECT_EQ(Plays(log, 36), 2);

    CPlayerCharacter& who = g_GameRecord.party[0];
    who.name = "Bo";
    CPlayerObj member;
    member.member = &who;
    member.character = &who;
    member.active = 1;
    EXPECT_TRUE(DevourAttacker(*map, &member));
    EXPECT_EQ(member.active, 0);
    EXPECT_EQ(Plays(log, 36), 3);
    EXPECT_EQ(NewestLog(), member.GetName() + " は跡形もなく食い尽くされた . . .");
}

TEST_F(MarkingActionsTest, TheMarkingBurstsHitAtFrameZeroAndCarryTheirOwnSpecialResults) {
    map->gatheringFlag = 1;  // this map grows grass
    const struct {
        std::int32_t number;
        std::size_t particles;
        std::uint32_t colour;
    } rows[] = {{268, 48, 0xff008000}, {267, 32, 0xffffffff}, {313, 48, 0xff800000}};
    for (const auto& r : rows) {
        auto prototype = Prototype(r.number);
        Define(r.number, kSpecialKind);
        const ActionRecipe& recipe = ActionRecipeFor(r.number);
        auto action = MakeBodyAction(recipe.levels[0].cls, recipe.levels[0].literals, *prototype, *map);
        ASSERT_NE(action, nullptr) << r.number;
        ASSERT_EQ(action->effects.size(), r.particles) << r.number;
        const auto* particle = dynamic_cast<const CParticleEffect*>(action->effects[0].get());
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->colour, r.colour) << r.number;
        EXPECT_EQ(particle->blend, 0) << r.number;
        EXPECT_EQ(HitLines(), 0) << r.number << " not when built";
        EXPECT_EQ(HitFrames(*action), (std::vector<std::int32_t>{0})) << r.number;
        // HitLines counts over the whole log, so a line left by this row would break the next
        // row's check that building resolves nothing.
        map->log.Clear();
    }
    EXPECT_EQ(enemy.sureRare, 1) << "268 marks the enemy it strikes";
    ASSERT_NE(map->objects[220], nullptr) << "267 grows grass on the enemy's tile";
    EXPECT_EQ(map->objects[220]->x, 7 * 32 + 16);

    // 313 devours a party unit handed in as attacker, nothing else.
    CPlayerCharacter& who = g_GameRecord.party[0];
    who.name = "Bo";
    CPlayerObj member;
    member.member = &who;
    member.character = &who;
    member.active = 1;
    auto prototype = Prototype(313);
    CAction_313 devour(*prototype, *map, ParticleParams::From(ActionRecipeFor(313).levels[0].literals));
    // The attacker is the second unit passed. Here that is the enemy, so the party unit in first
    // place stays; with the two swapped, the party unit is the one devoured.
    EXPECT_FALSE(devour.ApplySpecialResult(*map, enemy, member, 1));
    EXPECT_EQ(member.active, 1);
    EXPECT_TRUE(devour.ApplySpecialResult(*map, member, enemy, 1));
    EXPECT_EQ(member.active, 0);
    EXPECT_EQ(enemy.active, 1);
}

}  // namespace
}  // namespace qm::test
