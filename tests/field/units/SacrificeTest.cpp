// A member given up by a sacrifice dies for good when it falls, and the rest
// of the party is cured, revived and filled up. Nothing in the game marks a
// member as sacrificed yet: the test marks the unit itself.
#include <gtest/gtest.h>

#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

TEST(SacrificeTest, ASacrificedMemberDiesAndTheRestOfThePartyIsRestored) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    g_ModeChangeRequest.fadeCounter = 255;
    g_GameRecord.Reset();
    for (std::int32_t job = 0; job < 3; ++job) ASSERT_EQ(AddPartyMember(g_GameRecord, 20, job, 18, false), job);
    ChangeMap(5, 1, 0);
    for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, 5);
    game.Frames(30);

    CPlayerCharacter& given = g_GameRecord.party[0];
    CPlayerCharacter& hurt = g_GameRecord.party[1];
    CPlayerCharacter& fallen = g_GameRecord.party[2];
    hurt.hp.Set(1);
    hurt.mp.Set(0);
    fallen.hp.Set(0);
    game.Frames(5);
    auto* unit = dynamic_cast<CPlayerObj*>(&g_MapMode.Unit(0));
    ASSERT_NE(unit, nullptr);
    unit->sacrificed = 1;
    given.hp.Set(0);
    game.Frames(60);

    EXPECT_EQ(given.inUse, 0) << "the sacrificed member left the party";
    EXPECT_EQ(hurt.hp.Get(), hurt.maxHp.Get());
    EXPECT_EQ(hurt.mp.Get(), hurt.maxMp.Get());
    EXPECT_EQ(fallen.hp.Get(), fallen.maxHp.Get()) << "the fallen member was revived";
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
