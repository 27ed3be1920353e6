// What the auto skills of the game's own items and statuses do to a member on
// the running game's field: a steal counts as a steal, the shoes and armour
// that name a way over the ground walk it, "魔力の刃" meets the target's
// magic, and "頑強" and "貧弱" move the point where a hit wounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/DamageResolution.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace worn_skills_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kThief = 2;
constexpr std::int32_t kSlime = 0;

// A warrior (member 0) and a thief (member 1) on the field.
class WornSkillsInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior, kThief}));
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }
    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static CPlayerObj& Unit(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // Puts `item` on (or takes the slot's item off, for kNoItem) and lets the
    // unit see the change.
    void Wear(int member, int slot, std::int32_t item) {
        if (item != kNoItem) SetStockCount(g_GameRecord, item, 1);
        ASSERT_TRUE(Member(member).SetEquipment(slot, item, true, true, true)) << item;
        game_.Frames(3);
    }
    // A slime `tiles` tiles east of member 0, once it has appeared.
    CEnemyObj* SpawnSlime(int tiles) { return test::SpawnEnemyEastOf(game_, Unit(0), kSlime, tiles); }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// A thief's "盗む" (skill 35) on a slime counts in the thief's steal record
// (76, what "義賊の右腕", "怪盗の右腕" and "大尽の右腕" count), not in the
// record of statuses put on (74), and takes one of the prize; wearing
// "大盗賊の右腕" ("ダブルスティール") it takes two.
TEST_F(WornSkillsInPlay, AStealCountsInTheStealRecordAndTheThiefsGloveDoublesIt) {
    constexpr std::int32_t kStealSkill = 35;
    constexpr std::int32_t kStolen = 29;
    constexpr std::int32_t kThiefsGlove = 378;
    constexpr std::size_t kStatusesCounter = 74 - 72, kStealsCounter = 76 - 72;
    constexpr int kThiefSlot = 1;
    int steals = 0;
    for (const bool glove : {false, true}) {
        SCOPED_TRACE(glove ? "wearing the glove" : "bare-handed");
        if (glove) Wear(kThiefSlot, kFirstAccessorySlot, kThiefsGlove);
        ASSERT_EQ(Member(kThiefSlot).HoldsAutoSkill(139), glove);
        CEnemyObj* slime = SpawnSlime(glove ? 2 : 1);
        ASSERT_NE(slime, nullptr);
        ASSERT_NE(CreateAction(g_MapMode, &Unit(kThiefSlot), kStealSkill, 1, slime->index, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 240 && !slime->HasStatus(kStolen); ++frame) game_.Frame();
        ASSERT_TRUE(slime->HasStatus(kStolen)) << "the steal took";
        ++steals;
        EXPECT_EQ(Member(kThiefSlot).values[kStealsCounter].Get(), steals);
        EXPECT_EQ(Member(kThiefSlot).values[kStatusesCounter].Get(), 0.0);
        EXPECT_EQ(slime->character->FindStatus(kStolen)->power, glove ? 2 : 1) << "how many of the prize";
    }
}

// The shoes and armour that name a way over the ground keep their wearer on
// it: across water (kind 1) but not over holes and blocks, feeling the
// terrain unless the name says it is ignored; a horse's shoes are ridden on
// the ground. Only what flies (the sky walker's "飛行") is airborne (kind 2 or
// more) and feels no terrain.
TEST_F(WornSkillsInPlay, TheGroundSwitchesWalkAndOnlyFliersFly) {
    struct Case {
        const char* what;
        int slot;
        std::int32_t item;
        int stage;  // its upgrade
        std::int32_t kind;
        bool feelsTerrain;
    };
    const Case cases[] = {
        {"nothing worn", kFirstAccessorySlot, kNoItem, 0, 0, true},
        {"バブルチェイン upgraded (水陸両用)", kFirstArmourSlot, 272, 1, 1, true},
        {"人魚の水着 (水上移動)", kFirstArmourSlot, 295, 0, 1, true},
        {"ホバークラフト (水上移動)", kFirstAccessorySlot, 445, 0, 1, true},
        {"アビスウォーカー (地形効果無視)", kFirstAccessorySlot, 418, 0, 0, false},
        {"ホースシューズ (騎乗)", kFirstAccessorySlot, 430, 0, 0, true},
        {"スカイウォーカー (飛行)", kFirstAccessorySlot, 431, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only armour and weapons are upgraded: the accessories have no upgrade level.
        if (c.stage != 0) g_GameRecord.upgradeLevels[static_cast<std::size_t>(c.item)].Set(c.stage);
        Wear(0, c.slot, c.item);
        EXPECT_EQ(Unit(0).GetKind(nullptr), c.kind);
        EXPECT_EQ(Unit(0).character->terrainKind >= 0, c.feelsTerrain) << Unit(0).character->terrainKind;
        Wear(0, c.slot, kNoItem);
    }
}

// "魔力の刃" (granted at level 3 by "剣の魔術書") strikes past defence but
// meets the target's magic in its place: a plain hit of 100 on a slime loses
// the slime's whole 魔力.
TEST_F(WornSkillsInPlay, TheMagicBladeMeetsTheTargetsMagic) {
    constexpr std::int32_t kSwordTome = 203;
    constexpr std::uint32_t kDefence = 0x2000, kNoSpread = 0x40000, kNoBoosts = 0x100000, kNoWounds = 0x8000000;
    Wear(0, kFirstWeaponSlot, kSwordTome);
    ASSERT_TRUE(Member(0).HoldsAutoSkill(49));
    CEnemyObj* slime = SpawnSlime(1);
    ASSERT_NE(slime, nullptr);
    const std::int32_t magic = slime->CompareMagic();
    ASSERT_GT(magic, 0);
    ASSERT_LT(magic, 100);
    const std::int32_t dealt = ResolveDamage(g_MapMode, nullptr, &Unit(0), slime, 100,
                                             kDefence | kNoSpread | kNoBoosts | kNoWounds, 0, 0, -1, false, 1);
    EXPECT_EQ(dealt & 0xfffffff, 100 - magic);
}

// A hit wounds a member (気絶, 腕負傷 or 足負傷) when it leaves less than the
// member's threshold of its maximum HP: half without a skill, less with
// "頑強" (40 %, 30 %, 20 % by level; "アイアンアーマー" gives level 1), more
// with "貧弱" (70 %). Each hit below lands on a member at full HP and takes
// at least three quarters of what it leaves, so that a wound roll is sure
// once the threshold is passed.
TEST_F(WornSkillsInPlay, SturdinessLowersTheWoundingPointAndFrailtyRaisesIt) {
    constexpr std::int32_t kIronArmour = 225;
    constexpr std::int32_t kSturdy = 46, kFrail = 133;
    constexpr std::uint32_t kNoSpread = 0x40000, kNoBoosts = 0x100000;
    struct Case {
        const char* what;
        std::int32_t armour;
        std::int32_t skill;
        std::int32_t level;
        std::int32_t hitPercent;
        bool wounded;
    };
    const Case cases[] = {
        {"nothing, 45 % left", kNoItem, 0, 0, 55, true},
        {"nothing, 55 % left", kNoItem, 0, 0, 45, false},
        {"アイアンアーマー (頑強 1), 45 % left", kIronArmour, 0, 0, 55, false},
        {"アイアンアーマー (頑強 1), 35 % left", kIronArmour, 0, 0, 65, true},
        {"頑強 3, 25 % left", kNoItem, kSturdy, 3, 75, false},
        {"頑強 3, 15 % left", kNoItem, kSturdy, 3, 85, true},
        {"貧弱, 55 % left", kNoItem, kFrail, 1, 45, true},
    };
    constexpr std::int32_t kWounds[] = {7, 8, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(0, kFirstArmourSlot, c.armour);
        CPlayerObj& unit = Unit(0);
        for (const std::int32_t wound : kWounds) unit.RemoveStatus(g_MapMode, wound);
        const std::int32_t maxHp = unit.GetMaxHP();
        Member(0).hp.Set(maxHp);
        // Put on last: working out the member's parameters again would
        // take a skill that no item grants away.
        if (c.skill != 0) {
            ASSERT_TRUE(Member(0).AddAutoSkill(c.skill, c.level));
        }
        // A hit of no one's making deals its power.
        const std::int32_t hit = maxHp * c.hitPercent / 100;
        ResolveDamage(g_MapMode, nullptr, nullptr, &unit, hit, kNoSpread | kNoBoosts, 0, 0, -1, false, 1);
        ASSERT_EQ(unit.GetHP(), maxHp - hit);
        bool wounded = false;
        for (const std::int32_t wound : kWounds) wounded |= unit.HasStatus(wound);
        EXPECT_EQ(wounded, c.wounded);
        if (c.skill != 0) Member(0).RemoveAutoSkill(c.skill);
    }
}

}  // namespace worn_skills_in_play
}  // namespace qm
