#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

constexpr std::uint64_t Bit(int b) { return std::uint64_t{1} << b; }

class SkillRecordTest : public ::testing::Test {
protected:
    test::CatalogueSnapshot catalogue_;
};

TEST(SkillEffectLevel, DealsParametersToMaskBitsInAscendingOrder) {
    struct Case {
        const char* name;
        std::uint64_t mask;
        std::vector<std::int32_t> params;
        std::map<std::uint64_t, EffectParams> expected;
    };
    const Case cases[] = {
        {"bits 0 and 3", Bit(0) | Bit(3), {1, 2, 3, 4, 5, 6, 7}, {{Bit(0), {1, 2, 3, 4, 5}}, {Bit(3), {6, 7}}}},
        {"a bit without parameters takes none", Bit(14) | Bit(17), {9}, {{Bit(14), {}}, {Bit(17), {9}}}},
        {"high half of the mask", Bit(2) | Bit(32) | Bit(63), {1, 2, 3, 4, 5, 6, 7, 8},
         {{Bit(2), {1, 2, 3, 4, 5, 6}}, {Bit(32), {7, 8}}, {Bit(63), {}}}},
        {"a short list leaves the missing parameters 0", Bit(5) | Bit(30), {4}, {{Bit(5), {4, 0, 0}}, {Bit(30), {0}}}},
        {"no mask, no effects", 0, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        SkillLevel level;
        level.effects[Bit(40)] = {99};  // a rebuilt level keeps nothing of before
        BuildSkillEffectLevel(level, {.mpCost = 12, .values = {1, 2, 3, 4, 5, 6}, .params = c.params}, c.mask);
        EXPECT_EQ(level.effects, c.expected) << c.name;
        EXPECT_EQ(level.mpCost, 12) << c.name;
        EXPECT_EQ(level.values, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6})) << c.name;
    }
}

TEST(SkillEffectLevel, KeepsAtMostSixtyFourParameters) {
    // Bits 0, 1, 2, 9, 10 and 16 take 5+5+6+6+6+6 = 34; bits 21, 22 and 31 nine more.
    std::uint64_t mask = Bit(0) | Bit(1) | Bit(2) | Bit(9) | Bit(10) | Bit(16) | Bit(21) | Bit(22) | Bit(31);
    for (int b : {3, 4, 6, 7, 8, 11, 12, 13}) mask |= Bit(b);  // 2+2+4+2+3+2+2+3 = 20 more: 63 in all
    mask |= Bit(32);                                             // two more: the 64th and the 65th
    std::vector<std::int32_t> params(70);
    for (std::size_t i = 0; i < params.size(); ++i) params[i] = static_cast<std::int32_t>(i + 1);
    SkillLevel level;
    BuildSkillEffectLevel(level, {.mpCost = 0, .params = params}, mask);
    EXPECT_EQ(level.effects.at(Bit(32)), (EffectParams{64, 0}));
    EXPECT_EQ(level.effects.at(Bit(0)), (EffectParams{1, 2, 3, 4, 5}));
}

TEST_F(SkillRecordTest, SetReadsLevelsUntilANegativeCostOrThree) {
    const std::vector<SkillLevelDef> one = {{.mpCost = 5, .params = {1, 2}}, {.mpCost = -1, .params = {3, 4}}};
    const std::vector<SkillLevelDef> four = {{.mpCost = 1}, {.mpCost = 2}, {.mpCost = 3}, {.mpCost = 4}};
    struct Case {
        const std::vector<SkillLevelDef>* levels;
        std::int32_t expectedCount;
    };
    for (const Case& c : {Case{&one, 1}, Case{&four, 3}}) {
        CComSkillData& skill = g_ComSkillTable[7];
        skill.Set(7, 0x4, 0, "skill", 0x8, 0, *c.levels);
        EXPECT_EQ(skill.levelCount, c.expectedCount);
    }
    EXPECT_EQ(g_ComSkillTable[7].levels[2].mpCost, 3);
}

TEST_F(SkillRecordTest, SetStoresTheMaskAndEffectsOfEveryLevel) {
    CComSkillData& skill = g_ComSkillTable[300];
    skill.Set(300, 0x20304, 0, "skill", Bit(17), 0x1,  // bit 17 low, bit 32 high
              {{.mpCost = 10, .values = {1, 0, 0, 0, 0, 6}, .params = {11, 12, 13}},
               {.mpCost = 1024, .params = {21, 22, 23}}});
    EXPECT_EQ(skill.id, 300);
    EXPECT_STREQ(skill.text, "skill");
    EXPECT_EQ(skill.EffectMask(), Bit(17) | Bit(32));
    EXPECT_EQ(skill.levelCount, 2);
    EXPECT_EQ(skill.levels[0].values[5], 6);
    EXPECT_EQ(GetSkillEffectParams(skill.levels[0], Bit(17)), (EffectParams{11}));
    EXPECT_EQ(GetSkillEffectParams(skill.levels[0], Bit(32)), (EffectParams{12, 13}));
    EXPECT_EQ(GetSkillEffectParams(skill.levels[1], Bit(32)), (EffectParams{22, 23}));
}

TEST_F(SkillRecordTest, EffectClassFallsBackOnTheFlagsOnlyWhenNoneIsGiven) {
    struct Case {
        std::uint32_t flags;
        std::uint32_t given;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0x100, 0, 0x200000},     {0x200, 0, 0x100000},     {0x300, 0, 0x200000},
        {0x001, 0x7, 0x7},        {0x100, 0x400000, 0x400000}, {0x200, 0x10, 0x100010},
    };
    for (const Case& c : cases) {
        CComSkillData& skill = g_ComSkillTable[1];
        skill.Set(1, c.flags, c.given, "", 0, 0, {});
        EXPECT_EQ(skill.effectClass, c.expected) << std::hex << c.flags << " " << c.given;
    }
}

TEST_F(SkillRecordTest, EffectParamsOfAUsableItemReplaceTheFirstTwo) {
    g_UseItemTable[3].Set(kFirstUseItemId + 3, 0, "", {.power = 70, .secondValue = 80});
    SkillLevel level;
    BuildSkillEffectLevel(level, {.mpCost = 0, .params = {1, 2, 3, 4, 5, 9}}, Bit(0) | Bit(17));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), 3), (EffectParams{70, 80, 3, 4, 5}));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(17), 3), (EffectParams{70}));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), 0), (EffectParams{1, 2, 3, 4, 5}));
    EXPECT_EQ(GetSkillEffectParams(level, Bit(0), kUseItemCount), (EffectParams{1, 2, 3, 4, 5}));
    EXPECT_TRUE(GetSkillEffectParams(level, Bit(1), 3).empty());
}

TEST(CombineEffectValues, MergesEachSourceByMode) {
    struct Case {
        int mode;
        EffectPair start;
        std::vector<EffectPair> inputs;
        EffectPair expected;
    };
    const Case cases[] = {
        {0, {0, 0}, {{3, -2}, {1, 7}}, {3, 7}},
        {1, {0x7fffffff, 0x7fffffff}, {{0, 5}, {3, 0}}, {3, 5}},
        {1, {0x7fffffff, 0x7fffffff}, {{0, 0}}, {0x7fffffff, 0x7fffffff}},
        {2, {0, 0}, {{3, -2}, {4, 7}}, {7, 5}},
        {3, {0, 0}, {{0x1, 0x10}, {0x4, 0x10}}, {0x5, 0x10}},
        {4, {100, 100}, {{150, 50}}, {150, 50}},
        {4, {100, 100}, {{150, 50}, {33, 99}}, {49, 49}},
        {4, {1000000, 100}, {{100000, 100}}, {1000000000, 100}},  // no overflow in between
        {5, {1, 2}, {{9, 9}}, {1, 2}},
        {-1, {1, 2}, {{9, 9}}, {1, 2}},
    };
    for (const Case& c : cases) {
        EffectPair acc = c.start;
        for (EffectPair input : c.inputs) CombineEffectValues(c.mode, input, acc);
        EXPECT_EQ(acc.first, c.expected.first) << "mode " << c.mode;
        EXPECT_EQ(acc.second, c.expected.second) << "mode " << c.mode;
    }
}

TEST(ComSkillIcons, FollowTheKindAndIconBits) {
    struct Case {
        std::uint32_t flags;
        int icon;
        int subIcon;
    };
    const Case cases[] = {
        {0x140501, 20, 64},  // kind 0: the base
        {0x140504, 40, 64},  // kind 2: base + 20
        {0x140020, 70, 59},  // kind 5: the last kind with its own row
        {0x140040, 20, 59},  // kind 6: the base
        {0x140003, 20, 59},  // two kinds: the base
        {0x000000, 0, 59},
    };
    for (const Case& c : cases) {
        CComSkillData skill;
        skill.flags = c.flags;
        EXPECT_EQ(skill.GetIcon(), c.icon) << std::hex << c.flags;
        EXPECT_EQ(skill.GetSubIcon(), c.subIcon) << std::hex << c.flags;
    }
}

TEST_F(SkillRecordTest, AutoSkillQueriesTheLevelPairs) {
    CAutoSkillData& skill = g_AutoSkillTable[14];
    skill.Set("skill", 14, 2, 0x4600, {{{2, 1}, {4, 0}, {8, 3}}});
    EXPECT_EQ(skill.levelCount, 3);
    EXPECT_EQ(skill.effectKey, 0x4600);
    EXPECT_EQ(skill.category, 2);
    struct Case {
        int kind;
        int level;
        std::int32_t expected;
    };
    const Case cases[] = {{0, 1, 2}, {0, 2, 4}, {0, 3, 8}, {1, 1, 1}, {1, 3, 3}, {1, 0, 0},
                          {0, -1, 0}, {0, 4, 0}, {2, 1, 0}, {-1, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(skill.QueryState(c.kind, c.level), c.expected) << c.kind << "," << c.level;
}

TEST(AutoSkillIcons, SubIconByIdThenEffectKey) {
    struct Case {
        std::int32_t id;
        std::int32_t effectKey;
        int subIcon;
    };
    const Case cases[] = {
        {216, 5000, 80}, {217, 0, 81}, {290, 0, 82}, {215, 0, 86},   {291, 31, 86},
        {1, 128000, 87}, {1, 128256, 87}, {1, 32, 89}, {1, 511, 89}, {1, 512, 88},
        {1, 4096, 88},   {1, 4097, 89},  {1, 128001, 89},
    };
    for (const Case& c : cases) {
        CAutoSkillData skill;
        skill.id = c.id;
        skill.effectKey = c.effectKey;
        EXPECT_EQ(skill.GetSubIcon(), c.subIcon) << c.id << " " << c.effectKey;
        EXPECT_EQ(skill.GetIcon(), 90);
    }
}

TEST(StatusIcons, ElementStatusesCarryTheSourceElementBadge) {
    CStatusData status;
    status.id = 12;
    EXPECT_EQ(status.IconFor(0x305), 12);
    status.statusFlags = CStatusData::kIconByElement;
    EXPECT_EQ(status.IconFor(0x305), 12 + (5 + 5) * 100);
    EXPECT_EQ(status.IconFor(0), 512);
}

}  // namespace
}  // namespace qm
