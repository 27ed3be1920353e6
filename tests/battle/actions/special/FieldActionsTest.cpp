#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actions/special/FieldActions.h"
#include "battle/actions/special/PowerActions.h"
#include "battle/actions/special/StagedActionFixture.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "platform/Random.h"
#include "sound/GameSound.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

class FieldActionsTest : public test::StagedActionFixture {};
using Corners = std::array<std::uint32_t, 4>;

template <class T>
std::unique_ptr<CAction> Make(const CAction& prototype, CMapMode& map) {
    return std::make_unique<T>(prototype, map);
}

// Ramped tints reach their colour at the end of the ramp: at frame 16 of a
// 32-frame ramp half the alpha (0x80 -> 0x40), of a 64-frame one a quarter.
TEST_F(FieldActionsTest, FieldActionsHitTintAndSpawnByTheirScheduleAndNeverEndThemselves) {
    struct Case {
        std::int32_t number;
        std::function<std::unique_ptr<CAction>(const CAction&, CMapMode&)> make;
        std::int32_t hitFrame;
        Corners at16;
        Corners at40;
        std::array<int, 4> spawnsAt;  // new effects at frames 4, 5, 8, 9
    };
    const Case cases[] = {
        {320, Make<CAction_320>, 32, {0x400000ff, 0x400000ff, 0, 0}, {0x800000ff, 0x800000ff, 0, 0}, {1, 1, 1, 1}},
        {346, Make<CAction_346>, 32, {0x30000000, 0x30000000, 0x30000000, 0x30000000},
         {0x60000000, 0x60000000, 0x60000000, 0x60000000}, {2, 2, 2, 2}},
        {384, Make<CAction_384>, 32, {0x18808000, 0x18808000, 0x30ff0000, 0x30ff0000},
         {0x30808000, 0x30808000, 0x60ff0000, 0x60ff0000}, {1, 1, 1, 1}},
        {407, Make<CAction_407>, 128, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}},
        {415, Make<CAction_415>, 32, {0x308000ff, 0x308000ff, 0x18000000, 0x18000000},
         {0x608000ff, 0x608000ff, 0x30000000, 0x30000000}, {0, 0, 0, 0}},
        {421, Make<CAction_421>, 64, {0x01ffffff, 0x01ffffff, 0x0cffff00, 0x0cffff00},
         {0x01ffffff, 0x01ffffff, 0x1effff00, 0x1effff00}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto prototype = Prototype(c.number);
        auto action = c.make(*prototype, *map);
        EXPECT_TRUE(action->blockingEndsEarly);
        std::vector<std::int32_t> hits;
        Corners at16{}, at40{};
        std::array<int, 4> spawns{};
        for (std::int32_t f = 0; f < 300; ++f) {
            const int before = HitLines();
            Step(*action);
            if (HitLines() > before) hits.push_back(f);
            if (f == 16) at16 = map->screenTint;
            if (f == 40) at40 = map->screenTint;
            if (f == 4) spawns[0] = Fresh(*action);
            if (f == 5) spawns[1] = Fresh(*action);
            if (f == 8) spawns[2] = Fresh(*action);
            if (f == 9) spawns[3] = Fresh(*action);
        }
        EXPECT_EQ(hits, std::vector<std::int32_t>{c.hitFrame});
        EXPECT_EQ(at16, c.at16);
        EXPECT_EQ(at40, c.at40);
        EXPECT_EQ(spawns, c.spawnsAt);
        EXPECT_LT(action->endCountdown, 0) << "a field action runs until something removes it";
    }
}

// The chime's chance and pick are drawn on every frame with frame mod 10 = 1,
// whatever the sound option: the draws that follow stay where they were.
TEST_F(FieldActionsTest, TheChimeDrawsTheSameWithTheSoundOff) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> draws;
    };
    const Case cases[] = {{"a chime", {{0, 4}, {2, 3}, {7, 10}}}, {"no chime", {{3, 4}, {7, 10}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto prototype = Prototype(415);
        CAction_415 action(*prototype, *map);
        Step(action);  // frame 0 draws nothing
        test::ScriptDraws(c.draws);
        Step(action);  // frame 1
        EXPECT_EQ(RandInt(10), 7);
    }
}

TEST_F(FieldActionsTest, TheTerrainTurnPassesChip813WithinOneStepAndEndsAtTheLastRow) {
    // A map all of 813 above: the whole scan in one step, then the end.
    std::fill(map->tiles.begin(), map->tiles.end(), 0);
    for (std::int32_t x = 0; x < map->width; ++x)
        for (std::int32_t y = 0; y < map->height; ++y) map->tiles[TileIndex(1, x, y)] = 813;
    auto prototype = Prototype(359);
    const int before = HitLines();
    CAction_359 all(*prototype, *map);
    EXPECT_EQ(HitLines() - before, 1) << "the hit comes with the constructor";
    Step(all);
    EXPECT_GE(all.endCountdown, 0);

    // One cell a step, past the 813s of the same row.
    map->tiles[TileIndex(1, 2, 0)] = 783;
    map->tiles[TileIndex(0, 2, 0)] = 3;
    map->tiles[TileIndex(1, 3, 0)] = 1440;
    map->tiles[TileIndex(0, 3, 0)] = 411;
    CAction_359 scan(*prototype, *map);
    Step(scan);
    EXPECT_EQ(map->tiles[TileIndex(1, 2, 0)], 4125);
    EXPECT_EQ(map->tiles[TileIndex(0, 2, 0)], 4220);
    EXPECT_EQ(map->tiles[TileIndex(1, 3, 0)], 1440) << "the next cell waits for the next step";
    Step(scan);
    EXPECT_EQ(map->tiles[TileIndex(1, 3, 0)], 4110);
    EXPECT_EQ(map->tiles[TileIndex(0, 3, 0)], 4206);
    EXPECT_LT(scan.endCountdown, 0);
}

TEST_F(FieldActionsTest, TheTerrainTurnRewritesEachChipByItsFirstRule) {
    struct Case {
        std::int32_t chip;
        std::int32_t upper;
        std::int32_t lower;
    };
    const Case cases[] = {
        {783, 4125, 783},  {831, 4173, 831},   {1440, 4110, 1440}, {1435, 4138, 1435}, {1327, 4109, 4169},
        {1286, 4155, 1286}, {3, 3, 4220},      {411, 411, 4206},   {395, 395, 4206},   {408, 408, 4189},
        {1433, 1433, 4140}, {912, 912, 4186},  {1316, 1316, 4158}, {1044, 1044, 4106}, {1076, 1076, 4122},
        {500, 500, 500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CAction_359::TurnUpper(c.chip), c.upper) << c.chip;
        EXPECT_EQ(CAction_359::TurnLower(c.chip), c.lower) << c.chip;
    }
}

// The hit at once; a party slot drawn on frames 1 and 9 of the first 16, and
// a light only on a member that is present and up.
TEST_F(FieldActionsTest, PartyLightsFallOnTheDrawnSlotOnlyWhenItsMemberIsPresentAndUp) {
    struct Case {
        const char* what;
        int slot;
        std::int32_t hp;
        bool unyielding;
        bool neverDown;
        bool present;
        int lights;
    };
    const Case cases[] = {
        {"a standing member", kUnitSlot, 50, false, false, true, 2},
        {"an empty slot", 0, 50, false, false, true, 0},
        {"a fallen member", kUnitSlot, 0, false, false, true, 0},
        {"fallen but unyielding", kUnitSlot, 0, true, false, true, 2},
        {"fallen but never down", kUnitSlot, 0, false, true, true, 2},
        {"a member not present", kUnitSlot, 50, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        character.ClearStatuses();
        character.hp.Set(c.hp);
        if (c.unyielding) Put(character, 71, 1);
        unit.abilityFlags = c.neverDown ? CBattleObj::kNeverDown : 0u;
        unit.active = c.present ? 1 : 0;
        auto prototype = Prototype(416);
        const int hitsBefore = HitLines();
        CAction_416 action(*prototype, *map);
        EXPECT_EQ(HitLines(), hitsBefore + 1) << "the hit comes with the action";
        EXPECT_TRUE(action.blockingEndsEarly);
        test::ScriptDraws({{c.slot, 5}, {c.slot, 5}, {7, 10}});
        int lights = 0;
        for (int f = 0; f < 16; ++f) {
            Step(action);
            lights += Fresh(action);
        }
        EXPECT_EQ(lights, c.lights);
        EXPECT_EQ(RandInt(10), 7) << "two draws, whoever stands in the slot";
        EXPECT_EQ(HitLines(), hitsBefore + 1);
        EXPECT_LT(action.endCountdown, 0) << "a field action runs until something removes it";
    }
    unit.active = 1;
}

TEST_F(FieldActionsTest, TheDarkHourIsBlackForThreeHundredFramesWithTimeStopped) {
    auto prototype = Prototype(367);
    CAction_367 action(*prototype, *map);
    EXPECT_TRUE(action.blockingEndsEarly);
    std::int32_t black = 0;
    while (action.endCountdown < 0 && action.frame < 400) {
        EXPECT_EQ(map->timeStopAction, &action) << "frame " << action.frame;
        Step(action);
        if (map->screenTint[0] == 0xff000000u) ++black;
    }
    EXPECT_EQ(black, 300);
    EXPECT_EQ(action.frame - 1, 300);
    EXPECT_EQ(map->timeStopAction, nullptr);
    EXPECT_TRUE(HitLines() == 0) << "it never resolves a hit";
}

// The angel power ends every lasting field action, also one the walk has not
// reached yet or the very one running; the walk deletes them afterwards and
// never updates a marked one again.
TEST_F(FieldActionsTest, AngelPowerEndsTheFieldActionsInsideTheWalkAndKeepsItsOwnStatus) {
    // Frame 0 of the field action blends its faint white top (alpha 1) with
    // the flash's 0xffff2020: by hand the top-left corner reads 0xffff2121
    // when both ran, 0xffff2020 when only the flash did.
    struct Case {
        const char* what;
        bool fieldFirst;
        bool angelIsLasting;  // the angel power itself a lasting action
        std::uint32_t topLeft;
    };
    const Case cases[] = {{"field action before it", true, false, 0xffff2121},
                          {"field action after it", false, false, 0xffff2020},
                          {"the running one marked too", true, true, 0xffff2121}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->runningActions.clear();
        map->mapOption = 0x20000000;
        enemy.enemy.ClearStatuses();
        Put(enemy.enemy, 92, 1);
        Put(enemy.enemy, 16, 5);
        auto fieldPrototype = Prototype(421);
        auto field = std::make_unique<CAction_421>(*fieldPrototype, *map);
        const CAction* fieldRaw = field.get();
        auto angelPrototype = Prototype(461, kSpecialResult);
        angelPrototype->blockingEndsEarly = c.angelIsLasting;
        auto angel = std::make_unique<CAction_AngelPower>(*angelPrototype, *map, AngelPowerParams{0xffff2020, 1, 2});
        if (c.fieldFirst) {
            map->runningActions.push_back(std::move(field));
            map->runningActions.push_back(std::move(angel));
        } else {
            map->runningActions.push_back(std::move(angel));
            map->runningActions.push_back(std::move(field));
        }
        map->screenTint.fill(0);
        map->RunActions();
        EXPECT_EQ(map->screenTint[0], c.topLeft);
        for (const auto& a : map->runningActions) EXPECT_NE(a.get(), fieldRaw);
        EXPECT_EQ(map->runningActions.size(), c.angelIsLasting ? 0u : 1u);
        EXPECT_TRUE(enemy.enemy.HasStatus(92));
        EXPECT_FALSE(enemy.enemy.HasStatus(16));
        EXPECT_EQ(enemy.angelPowerMask, 1u);
        EXPECT_EQ(map->mapOption, 0u);
        EXPECT_EQ(enemy.GetHP(), 100);
    }
    map->runningActions.clear();
}

// The angel takes each shard once: the power a shard gives marks the unit it
// empowers, and that unit's "「…天使の片鱗」を未使用なら" row (336 to 341, as
// the game fills them) closes for that shard alone.
TEST_F(FieldActionsTest, AnAngelPowerClosesTheRowOfItsOwnShardOnly) {
    InitTacticsConditionTable();
    const auto open = [&](std::int32_t condition) {
        TacticsCandidateList list{};
        list[0] = {.unit = &enemy, .word = 0, .key = 0.0, .distance = 0.0};
        const TacticsSlot rule{.enabled = 1, .condition = condition, .target = 1, .action = 0, .value = 1};
        return EvaluateTacticsCondition(rule, list, 1, enemy, *map, 0) == 1;
    };
    for (std::int32_t condition = 336; condition <= 341; ++condition) EXPECT_TRUE(open(condition)) << condition;
    // "紅き天使の片鱗" (461) gives bit 1, "輝く天使の片鱗" (466) bit 32, as
    // the action table writes them.
    const std::pair<std::int32_t, AngelPowerParams> shards[] = {{461, {0xffff2020, 1, 2}}, {466, {0xff808080, 32, 2}}};
    for (const auto& [number, params] : shards) {
        auto prototype = Prototype(number, kSpecialResult);
        CAction_AngelPower power(*prototype, *map, params);
        EXPECT_TRUE(power.ApplySpecialResult(*map, enemy, enemy, 0));
    }
    EXPECT_FALSE(open(336)) << "紅";
    for (std::int32_t condition = 337; condition <= 340; ++condition) EXPECT_TRUE(open(condition)) << condition;
    EXPECT_FALSE(open(341)) << "輝く";
}

TEST_F(FieldActionsTest, ADiscardedDarkHourGivesTheTimeStopBackAtOnce) {
    auto prototype = Prototype(367);
    auto action = std::make_unique<CAction_367>(*prototype, *map);
    Step(*action);
    ASSERT_EQ(map->timeStopAction, action.get());
    action->Discard();
    EXPECT_EQ(map->timeStopAction, nullptr);
    map->runningActions.push_back(std::move(action));
    map->RunActions();
    EXPECT_TRUE(map->runningActions.empty());
}

TEST_F(FieldActionsTest, TheGreatDispelClearsEveryPresentMemberAndSaysSo) {
    Put(character, 16, 5);
    Put(character, 20, 5);
    auto prototype = Prototype(468);
    // The party's slots are 0 to 4: the fixture's unit stands in slot 3.
    CAction_SuperDispel action(*prototype, *map);
    EXPECT_FALSE(character.HasStatus(16));
    EXPECT_FALSE(character.HasStatus(20));
    EXPECT_EQ(NewestLog(), "Ann のST異常が解除された！");
    EXPECT_TRUE(action.ApplySpecialResult(*map, unit, enemy, 1));
}

}  // namespace
}  // namespace qm
