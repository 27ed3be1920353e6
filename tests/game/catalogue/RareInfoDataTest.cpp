// The hunting-request record: its item pointers, display names and rewards.
#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

const CRareInfoData& Request(std::int32_t itemId) {
    return g_RareInfoTable[static_cast<std::size_t>(itemId - kFirstHuntEntryId)];
}

class RareInfoRecords : public ::testing::Test {
protected:
    void SetUp() override { InitRareInfoTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(RareInfoRecords, OnlyWrittenRequestsHaveAnItemPointer) {
    FillItemTable();
    EXPECT_EQ(FindItem(928), &g_RareInfoTable[0]);
    EXPECT_EQ(FindItem(1012), &g_RareInfoTable[84]);
    for (std::int32_t id = 1013; id <= 1023; ++id) EXPECT_EQ(FindItem(id), nullptr) << id;
}

TEST_F(RareInfoRecords, DisplayNames) {
    g_EnemyJobTable[184].name = "草狼の長フェンリル";
    g_EnemyJobTable[4].name = "ジャイアントスライム";
    // Untitled: always the enemy's name.
    EXPECT_STREQ(Request(930).GetName(false), "草狼の長フェンリル");
    EXPECT_STREQ(Request(930).GetName(true), "草狼の長フェンリル");
    // Titled: the title until the caller asks for the enemy's name.
    EXPECT_STREQ(Request(928).GetName(false), "【？】スライムのお化け");
    EXPECT_STREQ(Request(928).GetName(true), "ジャイアントスライム");
    // An empty slot names nothing; the plain text path never shows a request.
    EXPECT_STREQ(g_RareInfoTable[85].GetName(true), "");
    EXPECT_STREQ(Request(928).GetText(), "ERROR:討伐情報への不正アクセスが発生しました。");
    EXPECT_EQ(Request(928).GetRowHeight(0), 52);
}

TEST(RareInfoRecord, RewardsEndAtTheFirstNegativeIdAndDropNoItemPairs) {
    CRareInfoData request;
    const ItemAmount pairs[] = {{700, 2}, {kNoItem, 0}, {701, 3}, {-1, 0}, {702, 1}};
    request.Set(940, 20, nullptr, 0, pairs);
    ASSERT_EQ(request.Rewards().size(), 2u);
    EXPECT_EQ(request.Rewards()[0].itemId, 700);
    EXPECT_EQ(request.Rewards()[1].itemId, 701);
    EXPECT_EQ(request.Rewards()[1].count, 3);
    EXPECT_EQ(request.uncraftable, 0);
    EXPECT_FALSE(request.HasOwnName());
}

}  // namespace
}  // namespace qm
