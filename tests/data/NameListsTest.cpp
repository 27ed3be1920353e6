// The parameter-name and trait-name lists: counts, the given rows, and the
// traits held to the order-wide upgrades that set them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace name_lists_test {

// The tests only read the lists, so the tables are filled once for the whole suite instead of
// before each test.
class NameLists : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The snapshot has to come before the three fills, or it would hold the filled tables
        // instead of the earlier ones.
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitParamNameList();
        InitTraitNameList();
        InitAutoSkillTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    // Static because the suite's set-up and tear-down are static functions; the pointer lets the
    // snapshot end at tear-down and not at program exit.
    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

TEST_F(NameLists, ParameterNamesAndBasicTerms) {
    const std::vector<std::pair<int, const char*>> given = {
        {0, "HP"},   {1, "MP"},   {2, "攻撃倍率"},     {3, "防御力"}, {4, "腕力"},   {5, "魔力"},
        {6, "素早さ"}, {7, "命中"}, {8, "回避"},       {9, "クリティカル"}, {10, "移動力"}, {11, "射程"},
        // Terms the generated help texts link to by number.
        {13, "属性"}, {25, "威力"}, {30, "ST異常"},    {38, "月"},    {47, "特殊異常"}, {80, "必中"},
        {83, "MP回復無効"},
    };
    for (const auto& [row, name] : given)
        EXPECT_STREQ(g_ParamNameList[static_cast<std::size_t>(row)].GetText(), name) << row;
    // Collects the names seen so far: an insert that adds nothing means two rows share a name.
    std::set<std::string> names;
    for (int row = 0; row < kParamNameRows; ++row) {
        const CElement& e = g_ParamNameList[static_cast<std::size_t>(row)];
        EXPECT_EQ(e.id, row);
        EXPECT_STRNE(e.GetText(), "") << row;
        EXPECT_TRUE(names.insert(e.GetText()).second) << row << " " << Cp932ToUtf8(e.GetText());
    }
    // The rows past the named ones must still be defaults, with id -1 and no text.
    for (int row = kParamNameRows; row < kParamNameCount; ++row) {
        EXPECT_EQ(g_ParamNameList[static_cast<std::size_t>(row)].id, -1);
        EXPECT_STREQ(g_ParamNameList[static_cast<std::size_t>(row)].GetText(), "");
    }
}

// Trait n is called by the upgrade that sets order flag n, less its tier word.
TEST_F(NameLists, EachTraitIsNamedByTheUpgradeThatSetsIt) {
    // For flag 31, whose trait is "誘導", the upgrade must be called "誘導の助言", "誘導の法則" or "誘導の定理".
    const std::vector<std::string> tiers = {"の助言", "の法則", "の定理"};
    std::set<std::int32_t> set;
    for (const CAutoSkillData& skill : g_AutoSkillTable) {
        // Only auto skills with this effect key set an order flag; the first number of their first
        // level is the flag.
        if (skill.effectKey != 0x25800) continue;
        const std::int32_t flag = skill.levels[0].first;
        // These two stop the test at once, because the flag is used as an index into the trait
        // names just below.
        ASSERT_GE(flag, 0);
        ASSERT_LT(flag, kTraitNameRows);
        EXPECT_TRUE(set.insert(flag).second) << flag;
        const std::string trait = g_TraitNameList[static_cast<std::size_t>(flag)].GetText();
        const std::string name = skill.GetText();
        bool matched = false;
        for (const std::string& tier : tiers) matched = matched || name == trait + tier;
        EXPECT_TRUE(matched) << flag << " " << Cp932ToUtf8(trait) << " / " << Cp932ToUtf8(name);
    }
    // The flags are distinct and within range, so this count means that no trait is left without
    // an upgrade.
    EXPECT_EQ(set.size(), static_cast<std::size_t>(kTraitNameRows));
    EXPECT_STREQ(g_TraitNameList[31].GetText(), "誘導");
    for (int row = 0; row < kTraitNameRows; ++row) EXPECT_EQ(g_TraitNameList[static_cast<std::size_t>(row)].id, row);
    for (int row = kTraitNameRows; row < kTraitCount; ++row) {
        EXPECT_EQ(g_TraitNameList[static_cast<std::size_t>(row)].id, -1);
        EXPECT_STREQ(g_TraitNameList[static_cast<std::size_t>(row)].GetText(), "");
    }
}

}  // namespace name_lists_test
}  // namespace qm
