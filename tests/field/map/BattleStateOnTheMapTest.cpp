// What the members' characters, the camera and the pointer ask of the map
// the party walks, through the game's own start-up: the end of a battle
// resets each member's battle state unless its unit rides, MP costs and the
// equipment lock read the map's battle counter, "友情パワー" counts the
// members of its job who are up, a member with a view of its own is neither
// followed nor waited for, and the pointer scrolls the map only while the
// window holds the focus.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

constexpr std::int32_t kSampleField = 5;
constexpr std::int32_t kNoTacticsChange = 65;  // "作戦変更×"

class BattleStateOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles(kSampleField));
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 1);
        g_ModeChangeRequest.fadeCounter = 255;
        ChangeMap(kSampleField, 0, 0);
        for (int i = 0; i < 60 && (g_ModeChangeRequest.pending || g_CurrentMode != &g_MapMode); ++i) game_.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, kSampleField);
        for (int slot : {0, 1}) ASSERT_TRUE(g_MapMode.unitSeam->IsPresent(g_MapMode.Unit(slot)));
    }

    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static CBattleObj& UnitOf(int slot) { return *g_MapMode.Unit(slot).AsBattleObj(); }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

TEST_F(BattleStateOnTheMap, TheEndOfABattleClearsEachMembersBattleStatusUnlessItsUnitRides) {
    for (int slot : {0, 1}) ASSERT_NE(Member(slot).AddStatus(kNoTacticsChange, 600, 1, 0, true, false, false), nullptr);
    UnitOf(1).abilityFlags |= CBattleObj::kBoundToLink;  // "オプションの魂"'s flag
    UnitOf(0).ruleUseCounts[2] = 1;                       // a rule "1回に限り" was used

    g_MapMode.BeginBattle();
    game_.Frames(20);
    ASSERT_GT(g_MapMode.battleCounter, -32) << "the battle goes on for 31 quiet frames";
    EXPECT_NE(Member(0).FindStatus(kNoTacticsChange), nullptr);
    for (int i = 0; i < 20 && g_MapMode.battleCounter > -32; ++i) game_.Frame();
    ASSERT_LE(g_MapMode.battleCounter, -32);

    EXPECT_EQ(Member(0).FindStatus(kNoTacticsChange), nullptr);
    EXPECT_NE(Member(1).FindStatus(kNoTacticsChange), nullptr) << "a unit bound to the unit it rides keeps it";
    EXPECT_EQ(UnitOf(0).ruleUseCounts[2], 0) << "the next battle may use the rule again";
}

TEST_F(BattleStateOnTheMap, MpCostsAndTheEquipmentLockReadTheMapsBattleCounter) {
    constexpr std::int32_t kSkill = 1;
    CComSkillData& skill = g_ComSkillTable[kSkill];
    skill.skillClass = 0x202;  // a recovery spell: no attack bit
    skill.levels[0].mpCost = 30;
    g_GameRecord.orderStatus.states.fill(0);
    g_GameRecord.orderStatus.states[38] = 1;  // MP costs halved out of battle
    CPlayerCharacter& member = Member(0);
    member.AddAutoSkill(190, 1);  // "装備固定": equipment locked in battle
    const struct {
        const char* what;
        std::int32_t counter;
        std::int32_t cost;
        std::int32_t block;
    } cases[] = {
        {"in battle", 5, 30, 0x60},
        {"the last quiet frame of a battle", -31, 30, 0x60},
        {"the battle is over", -32, 15, 0},
        {"no battle since the map was entered", -33, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapMode.battleCounter = c.counter;
        EXPECT_EQ(member.GetSkillMPCost(kSkill, 1), c.cost);
        EXPECT_EQ(member.GetEquipChangeBlock(), c.block);
    }
}

TEST_F(BattleStateOnTheMap, FriendshipCountsTheMembersOfItsJobWhoAreUpOnTheMap) {
    CPlayerCharacter& member = Member(0);
    member.ComputeBaseParams(false);
    const double plainHp = member.maxHp.Get();
    const double plainStrength = member.strength.Get();
    ASSERT_EQ(plainHp, 1390);
    ASSERT_EQ(plainStrength, 26);

    // Both members' job teaches "友情パワー", learned at level 1.
    CPlayerJobData& job = g_PlayerJobTable[0];
    job.skills.push_back({kFirstAutoSkillId + 182, {0, -1, -1}, 0, 13, -1});
    g_GameRecord.skillLevels[0].resize(job.skills.size());
    g_GameRecord.skillLevels[0].back().Set(1);

    const struct {
        const char* what;
        void (*other)(CBattleObj& unit);
        double hp;
        double strength;
    } cases[] = {
        {"the other member up beside it", [](CBattleObj&) {}, 1807, 33},  // × 1.3, truncated
        {"the other member down", [](CBattleObj& unit) { unit.character->hp.Set(0); }, 1390, 26},
        {"the other member off the map", [](CBattleObj& unit) { unit.Deactivate(); }, 1390, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double hp = Member(1).hp.Get();
        c.other(UnitOf(1));
        member.ComputeBaseParams(false);
        EXPECT_EQ(member.maxHp.Get(), c.hp);
        EXPECT_EQ(member.strength.Get(), c.strength);
        Member(1).hp.Set(hp);
        UnitOf(1).active = 1;
    }
}

TEST_F(BattleStateOnTheMap, TheCameraNeitherFollowsNorWaitsForAMemberWithAViewOfItsOwn) {
    g_MapMode.zoom = 1.0;
    const double x = g_MapMode.width * 16.0;
    const double y = g_MapMode.height * 16.0;
    ASSERT_GE(x, 256.0 + 31.0) << "the camera is free to move on the field";
    // Member 0 is nearer the camera, member 1 farther, each beyond the
    // camera's reach of (10 / zoom + 1) × 32 = 352 pixels.
    const struct {
        const char* what;
        std::uint32_t flags0, flags1;
        double cameraX;
    } cases[] = {
        {"the nearer member", 0, 0, x + (400 - 352) * 0.125},
        {"the farther member, the nearer has its own view", CBattleObj::kOwnView, 0, x - (600 - 352) * 0.125},
        {"neither, both have their own view", CBattleObj::kOwnView, CBattleObj::kOwnView, x},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitOf(0).abilityFlags = c.flags0;
        UnitOf(1).abilityFlags = c.flags1;
        UnitOf(0).x = x + 400;
        UnitOf(1).x = x - 600;
        UnitOf(0).y = UnitOf(1).y = y;
        g_MapMode.cameraX = x;
        g_MapMode.cameraY = y;
        g_MapMode.ClampCamera(false);
        EXPECT_DOUBLE_EQ(g_MapMode.cameraX, c.cameraX);
        EXPECT_DOUBLE_EQ(g_MapMode.cameraY, y);
    }
}

TEST_F(BattleStateOnTheMap, ThePointerAtTheEdgeScrollsTheMapOnlyWhileTheWindowHoldsTheFocus) {
    g_MapMode.zoom = 1.0;
    const double x = g_MapMode.width * 16.0;
    const double y = g_MapMode.height * 16.0;
    ASSERT_GE(x, 256.0 + 8.0) << "the camera is free to move on the field";
    const struct {
        const char* what;
        WindowEventType event;
        bool frame;  // run a frame after the event (its input step)
        double moved;
    } cases[] = {
        {"in the background", WindowEventType::Deactivated, true, 0.0},
        {"the moment it comes back", WindowEventType::Activated, false, 0.0},
        {"back in front", WindowEventType::Activated, true, -8.0},  // (160 - 0) × 8 / 160 to the left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_.window.events.push_back({.type = c.event});
        if (c.frame)
            game_.Frame();
        else
            ASSERT_TRUE(PumpWindowEvents());
        for (int slot : {0, 1}) {
            UnitOf(slot).x = x;
            UnitOf(slot).y = y;
        }
        g_MapMode.cameraX = x;
        g_MapMode.cameraY = y;
        g_MapMode.UpdateCamera(0, 384, 0);
        EXPECT_DOUBLE_EQ(g_MapMode.cameraX, x + c.moved);
    }
}

}  // namespace
}  // namespace qm
