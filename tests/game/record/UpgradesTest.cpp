/*
 * Exercises the rules by which equipment is upgraded and crafted from materials, along with
 * neighbouring parts of the game record: the mine level, the farmer's production skill and the
 * quest entries. The tests write stock, obtained marks and levels straight into the shared
 * g_GameRecord, call the rules and compare the answers and what is left in stock. Their fixture
 * gives the bronze sword three stages, so upgrades, upgrade states and sort keys are measured
 * against the same recipes.
 */
#include "game/record/Upgrades.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/record/Quests.h"
#include "support/MemberFixture.h"

namespace qm {
namespace {

// GoogleTest builds a new fixture for each test, so the constructor writes the three stages again
// before every test body runs.
class UpgradesTest : public test::MemberFixture {
protected:
    static constexpr std::int32_t kOre = 700;
    static constexpr std::int32_t kGem = 701;

    // The bronze sword made upgradable: attack 40, then 60 for two ore and a
    // gem, then 80 for five gems.
    UpgradesTest() {
        WeaponDef sword{.name = "剣", .reading = "ｹﾝ", .kindFlags = 0x1, .maxRange = 1};
        // A stage's recipe is the price of reaching it, so the first has none. The upgrade level
        // indexes this list: 0 is attack 40 and 2 is the last stage.
        sword.stages = {{.mainValue = 40, .elements = 0x1},
                        {.mainValue = 60, .elements = 0x1, .recipe = {{kOre, 2}, {kGem, 1}}},
                        {.mainValue = 80, .elements = 0x1, .recipe = {{kGem, 5}}}};
        g_WeaponTable[kBronzeSword].Set(kBronzeSword, sword);
    }
    // Marks an item as had at some time without touching its stock; the mark decides whether a
    // shortage counts as known or unknown.
    static void Obtained(std::int32_t item) { g_GameRecord.obtainedFlags[static_cast<std::size_t>(item)] = 1; }
};

TEST_F(UpgradesTest, MaterialCheckNeverChangesTheStock) {
    const std::array<ItemAmount, 2> recipe = {{{kOre, 2}, {kGem, 1}}};
    SetStock(kOre, 2);
    SetStock(kGem, 1);
    // With false the call only asks. Stock exactly equal to the recipe is enough.
    EXPECT_EQ(ConsumeMaterials(g_GameRecord, false, recipe), kMaterialsHeld);
    SetStock(kGem, 0);
    EXPECT_EQ(ConsumeMaterials(g_GameRecord, false, recipe), kMaterialsShortUnknown);
    // The gem's stock is still 0; only its mark changes, and the answer with it.
    Obtained(kGem);
    EXPECT_EQ(ConsumeMaterials(g_GameRecord, false, recipe), kMaterialsShortKnown);
    EXPECT_EQ(Stock(kOre), 2);

    // Taking with something short takes nothing.
    EXPECT_EQ(ConsumeMaterials(g_GameRecord, true, recipe), kMaterialsShortKnown);
    EXPECT_EQ(Stock(kOre), 2);
    SetStock(kGem, 3);
    // With everything in, true takes the recipe: 2 - 2 ore and 3 - 1 gems are left.
    EXPECT_EQ(ConsumeMaterials(g_GameRecord, true, recipe), kMaterialsHeld);
    EXPECT_EQ(Stock(kOre), 0);
    EXPECT_EQ(Stock(kGem), 2);
}

TEST_F(UpgradesTest, UpgradesNeedTheirMaterialsAndRaiseTheWearersAttack) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    EXPECT_DOUBLE_EQ(m.attackRate.Get(), 4.001);

    // In these calls the answer is a material state or -1, not the level reached.
    EXPECT_EQ(GetUpgradeLevel(g_GameRecord, kBronzeSword, false), kMaterialsShortUnknown);
    EXPECT_FALSE(UpgradeEquipment(g_GameRecord, kBronzeSword));
    EXPECT_DOUBLE_EQ(g_GameRecord.upgradeLevels[kBronzeSword].Get(), 0);

    SetStock(kOre, 3);
    SetStock(kGem, 1);
    EXPECT_EQ(GetUpgradeLevel(g_GameRecord, kBronzeSword, false), kMaterialsHeld);
    EXPECT_TRUE(UpgradeEquipment(g_GameRecord, kBronzeSword));
    EXPECT_DOUBLE_EQ(g_GameRecord.upgradeLevels[kBronzeSword].Get(), 1);
    EXPECT_EQ(g_GameRecord.newItemMarks[kBronzeSword], 1);
    EXPECT_EQ(Stock(kOre), 1);
    EXPECT_EQ(Stock(kGem), 0);
    // Nothing is called on the member after the upgrade, so UpgradeEquipment itself has to reach
    // the wearer: attack 40 gave 4.001, attack 60 gives 6.001.
    EXPECT_DOUBLE_EQ(m.attackRate.Get(), 6.001);

    g_GameRecord.upgradeLevels[kBronzeSword].Set(2);  // the last step
    // Nine gems would cover the last recipe's five, so the refusal comes from the stage and not
    // from the stock.
    SetStock(kGem, 9);
    EXPECT_EQ(GetUpgradeLevel(g_GameRecord, kBronzeSword, false), -1);
    EXPECT_FALSE(UpgradeEquipment(g_GameRecord, kBronzeSword));
    EXPECT_EQ(Stock(kGem), 9);
    EXPECT_EQ(GetUpgradeLevel(g_GameRecord, kCarvedCharm, false), -1);  // accessories are not upgraded
    EXPECT_EQ(GetUpgradeLevel(g_GameRecord, kNoItem, false), -1);
}

TEST_F(UpgradesTest, MineLevelAndItsExtension) {
    // The stored level is cut to a whole number, 3.5 to 3. With order state 54 set, 4 becomes 5, 7
    // also reads 5, and 3.5 gains nothing.
    struct Case {
        double mine;
        bool extended;
        int level;
    } const cases[] = {{0, false, 0}, {3.5, true, 3}, {4, false, 4}, {4, true, 5}, {7, false, 7}, {7, true, 5}};
    for (const Case& c : cases) {
        g_GameRecord.mineLevel.Set(c.mine);
        g_GameRecord.orderStatus.states[54] = c.extended ? 1 : 0;
        EXPECT_EQ(GetMineLevel(g_GameRecord), c.level) << c.mine << " " << c.extended;
    }
}

// The breeding skill (auto skill 17) is the last of the farmer's 24 entries.
TEST_F(UpgradesTest, ProductionLevelIsTheFarmersLearnedLevel) {
    EXPECT_EQ(GetProduceSkillLevel(g_GameRecord), 0);  // not learned yet
    // Both checks are fatal, so a catalogue of another shape ends the test before a level is
    // written for the wrong skill.
    ASSERT_EQ(g_PlayerJobTable[3].skills.size(), 24u);
    ASSERT_EQ(g_PlayerJobTable[3].skills[23].skillId, kFirstAutoSkillId + 17);
    auto& levels = g_GameRecord.skillLevels[3];
    // The levels run parallel to the job's skill list, so index 23 has to exist before it is set.
    levels.resize(24);
    levels[23].Set(2);
    EXPECT_EQ(GetProduceSkillLevel(g_GameRecord), 2);
}

TEST_F(UpgradesTest, QuestProgressIsTheStockOfItsEntry) {
    // A quest's entry is 928 plus its number, here 933.
    constexpr std::int32_t kEntry = 928 + 5;
    StartQuest(g_GameRecord, 5);
    EXPECT_EQ(Stock(kEntry), 1);
    EXPECT_EQ(g_GameRecord.obtainedFlags[kEntry], 1);
    // Starting a quest already under way must not put its progress back to 1.
    SetStock(kEntry, 3);
    StartQuest(g_GameRecord, 5);
    EXPECT_EQ(Stock(kEntry), 3);
    CancelQuest(g_GameRecord, 5);
    EXPECT_EQ(Stock(kEntry), 0);
    StartQuest(g_GameRecord, 96);  // no such request: nothing past the table moves
    CancelQuest(g_GameRecord, -1);
    // The last quest, 95, has entry 928 + 95 = 1023; number 96 would land on 1024.
    EXPECT_EQ(Stock(1023), 0);
}

TEST_F(UpgradesTest, ShopFlagsTellHadBeforeAndWhetherTheMaterialsAreIn) {
    // A sword had before gives 0x20 with all materials in and 4 otherwise. A new one tells its
    // obstacles apart: a known material short gives 0x1000000, a material never obtained or an
    // uncraftable sword 0x4000000.
    struct Case {
        const char* name;
        bool had, craftable;
        int ore, gem;
        bool gemKnown;
        std::uint32_t flags;
    } const cases[] = {
        {"had, all in", true, true, 2, 1, true, 0x20},
        {"had, ore short", true, true, 1, 1, true, 4},
        {"had, gem never seen short", true, true, 2, 0, false, 4},
        {"had, not craftable", true, false, 2, 1, true, 4},
        {"new, all in", false, true, 2, 1, true, 0x800000},
        {"new, known ore short", false, true, 1, 1, true, 0x1000000},
        {"new, gem never seen short", false, true, 2, 0, false, 0x4000000},
        {"new, not craftable", false, false, 2, 1, true, 0x4000000},
    };
    CWeaponData& sword = g_WeaponTable[kBronzeSword];
    // Crafting reads the weapon's own recipe, which is separate from the recipes of its stages.
    sword.recipe = {{kOre, 2}, {kGem, 1}};
    Obtained(kOre);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sword.uncraftable = c.craftable ? 0 : 1;
        g_GameRecord.obtainedFlags[kBronzeSword] = c.had ? 1 : 0;
        g_GameRecord.obtainedFlags[kGem] = c.gemKnown ? 1 : 0;
        SetStock(kOre, c.ore);
        SetStock(kGem, c.gem);
        EXPECT_EQ(sword.GetShopFlags(), c.flags);
    }
}

TEST_F(UpgradesTest, UpgradeStateByTheSmithsLevelTheStageAndTheMaterials) {
    // For this sword the smith's level must exceed the current stage: stage 1 is refused at level
    // 1 and open at level 2.
    struct Case {
        const char* name;
        double mine;
        int stage, ore, gem;
        bool oreKnown;
        std::uint32_t state;
    } const cases[] = {
        {"next stage paid", 1, 0, 2, 1, true, 0x800000},
        {"grade 0 at smith level 0", 0, 0, 2, 1, true, 4},
        {"a known ore short", 1, 0, 1, 1, true, 0x1000000},
        {"an ore never had short", 1, 0, 1, 1, false, 4},
        {"second step paid", 2, 1, 0, 5, true, 0x800000},
        {"stage 1 at smith level 1", 1, 1, 0, 5, true, 4},
        {"the last stage", 5, 2, 9, 9, true, 4},
    };
    const CWeaponData& sword = g_WeaponTable[kBronzeSword];
    // The gem is marked for all cases, so only the ore can be short and unknown.
    Obtained(kGem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_GameRecord.mineLevel.Set(c.mine);
        g_GameRecord.upgradeLevels[kBronzeSword].Set(c.stage);
        g_GameRecord.obtainedFlags[kOre] = c.oreKnown ? 1 : 0;
        SetStock(kOre, c.ore);
        SetStock(kGem, c.gem);
        EXPECT_EQ(sword.GetUpgradeState(), c.state);
    }
}

TEST_F(UpgradesTest, StageFlag64ShowsTheNextStageInTheStageAndTheSortKey) {
    const CWeaponData& sword = g_WeaponTable[kBronzeSword];
    EXPECT_EQ(sword.GetStage(0), 0);
    EXPECT_EQ(sword.GetStage(64), 1);
    // Larger attack sorts first: 40 becoming 60 lowers the key by 20.
    constexpr std::int32_t kByKindValue = 0x4ff;
    EXPECT_EQ(sword.GetSortKey(kByKindValue, 64), sword.GetSortKey(kByKindValue, 0) - 20);
    // The flag acts within the call alone and leaves no previewed item behind in the record.
    EXPECT_EQ(g_GameRecord.previewedUpgradeItem, -1);
    g_GameRecord.upgradeLevels[kBronzeSword].Set(2);
    EXPECT_EQ(sword.GetStage(64), 2);  // no stage past the last
}

TEST_F(UpgradesTest, CraftingSwitchesCloseInANewGame) {
    // Opened first, so that the zeros below can only come from the reset.
    g_GameRecord.soulCraftOpen = 1;
    g_GameRecord.partsCraftOpen = 1;
    g_GameRecord.rareDropsShown = 1;
    g_GameRecord.ResetOwnState();
    EXPECT_EQ(g_GameRecord.soulCraftOpen, 0);
    EXPECT_EQ(g_GameRecord.partsCraftOpen, 0);
    EXPECT_EQ(g_GameRecord.rareDropsShown, 0);
}

}  // namespace
}  // namespace qm
