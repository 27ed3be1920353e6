// A boss that calls its followers on the running game with its own tables:
// the pirate boss "海賊頭領" uses its "子分呼び" at the level of its own rule,
// an underling "下っ端海賊" comes out beside it, and the underling fights on
// its caller's side, against the party; and the boss takes up the call by
// itself on the started field.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace followers_called {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kPirateBoss = 45;  // enemy id 77 "海賊頭領"
constexpr std::int32_t kUnderling = 43;   // enemy id 75 "下っ端海賊"
constexpr std::int32_t kCallUnderlings = 141;  // "子分呼び"

class FollowersCalled : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::StartWithAMemberOnAField(game, kField, 20, kWarrior)); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    static std::vector<CEnemyObj*> OfKind(std::int32_t kind) {
        std::vector<CEnemyObj*> units;
        for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
            auto* unit = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(slot)]);
            if (unit != nullptr && unit->IsPresent() && unit->enemyKind == kind) units.push_back(unit);
        }
        return units;
    }

    test::GameHarness game;
};

TEST_F(FollowersCalled, ThePirateBossCallsAnUnderlingWhoFightsAtItsSide) {
    // Its own list holds the call, at the first level: one underling.
    const TacticsSlot* call = nullptr;
    for (const TacticsSlot& rule : g_EnemyJobTable[kPirateBoss].tactics.slots)
        if (rule.enabled != 0 && rule.action == kCallUnderlings) call = &rule;
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->value, 1);

    const std::int32_t slot = g_MapMode.SpawnEnemy(kPirateBoss, static_cast<std::int32_t>(Member().x) / 32 + 4,
                                                   static_cast<std::int32_t>(Member().y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* boss = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(boss, nullptr);
    for (int frame = 0; frame < 120 && boss->active == 0; ++frame) game.Frame();
    ASSERT_NE(boss->active, 0);
    ASSERT_EQ(boss->GetName(), "海賊頭領");
    ASSERT_TRUE(OfKind(kUnderling).empty());

    ASSERT_NE(CreateAction(g_MapMode, boss, kCallUnderlings, call->value, boss->index, 0, 1, 0), nullptr);
    std::vector<CEnemyObj*> called;
    for (int frame = 0; frame < 600 && called.empty(); ++frame) {
        ASSERT_TRUE(game.Frame());
        called = OfKind(kUnderling);
    }
    ASSERT_EQ(called.size(), 1u) << "the first level calls one underling";
    CEnemyObj& underling = *called.front();
    EXPECT_EQ(underling.GetName(), "下っ端海賊");
    EXPECT_TRUE(underling.IsHostile()) << "on its caller's side, against the party";
    EXPECT_EQ(underling.IsHostile(), boss->IsHostile());

    // It fights: some action of its own kind's list, aimed at the member.
    bool struckTheMember = false;
    for (int frame = 0; frame < 1800 && !struckTheMember; ++frame) {
        ASSERT_TRUE(game.Frame());
        if (!underling.IsPresent()) break;
        struckTheMember = underling.actionNumber >= 0 && underling.targetSlot == Member().index;
    }
    EXPECT_TRUE(struckTheMember) << "the underling turned on the party";
    EXPECT_EQ(g_MapMode.areaNumber, kField);
}

// On the started field the boss chooses its call by itself, from its own
// list: its side thin around it, an underling comes out within half a
// minute without anyone starting the call for it.
TEST_F(FollowersCalled, ThePirateBossChoosesItsOwnCall) {
    CEnemyObj* boss = test::SpawnEnemyEastOf(game, Member(), kPirateBoss, 4);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->GetName(), "海賊頭領");
    ASSERT_TRUE(OfKind(kUnderling).empty());
    bool chose = false;
    for (int frame = 0; frame < 1800 && OfKind(kUnderling).empty(); ++frame) {
        ASSERT_TRUE(game.Frame());
        chose = chose || boss->actionNumber == kCallUnderlings;
    }
    EXPECT_TRUE(chose) << "the boss took up its call";
    EXPECT_FALSE(OfKind(kUnderling).empty()) << "an underling came at its call";
}

}  // namespace followers_called
}  // namespace qm
