// The hunting-request record: its item pointers, display names, rewards, the
// list-state word, the rewards still to give and the hunt row.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"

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
    // An empty slot says there is nothing; the plain text path never shows a request.
    EXPECT_STREQ(g_RareInfoTable[85].GetName(true), "項目がありません");
    EXPECT_STREQ(g_RareInfoTable[85].GetName(false), "項目がありません");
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

// A request for enemy row 20, met first in region 12 (second of its list).
constexpr std::int32_t kRequestId = 940;
constexpr std::int32_t kTarget = 20;
constexpr std::int32_t kTargetRegion = 12;

class HuntRequest : public ::testing::Test {
protected:
    void SetUp() override {
        CEnemyJobData& enemy = g_EnemyJobTable[kTarget];
        enemy.name = "abcdefg";  // seven half-width glyphs
        enemy.regions = {kTargetRegion};
        enemy.recommendedLevel = 35;
        g_RegionTable[kTargetRegion].name = "Plains";
        g_RegionTable[kTargetRegion].enemies = {5, kTarget};
    }

    CRareInfoData Request(std::int32_t flags, const char* title = nullptr) const {
        CRareInfoData request;
        request.Set(kRequestId, kTarget, title, flags, {});
        return request;
    }

    // Marks the target found (or seen only elsewhere) in its first region.
    static void SetFound(CGameRecord& record, bool found) {
        record.regionFlags[kTargetRegion] = 1;
        record.regionEnemyMarks[kTargetRegion - kFirstMarkedRegion] = {1, static_cast<std::uint8_t>(found)};
    }
    static void SetHunt(CGameRecord& record, int state, std::int32_t defeats) {
        record.stock[kRequestId].Set(state);
        record.enemyInfo[kTarget].defeatCount = defeats;
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(HuntRequest, ListStateWord) {
    const struct {
        bool found;
        int state;
        bool information;
        std::int32_t defeats;
        std::int32_t word;
    } cases[] = {
        {false, 0, false, 0, 0x4000000},  // not taken
        {true, 0, false, 0, 0x4000001},
        {false, 1, false, 0, 0x0},        // running
        {true, 1, false, 0, 0x1},
        {true, 1, false, 3, 0x1},         // a defeat alone settles nothing without the information flag
        {false, 2, false, 1, 0x2000000},  // down, report waiting
        {true, 2, false, 1, 0x2000001},
        // State 2 gives 0x2000000 (plus bit 0 when found) whatever the counter says.
        {true, 2, true, 5, 0x2000001},
        {false, 2, true, 1, 0x2000000},
        {false, 2, true, 0, 0x2000000},
        // An information request is settled once its target is down.
        {false, 1, true, 1, 0x4000000},
        {true, 1, true, 1, 0x4000001},
        {true, 1, true, 0, 0x1},
        {false, 0, true, 0, 0x4000000},
    };
    for (const auto& c : cases) {
        auto record = std::make_unique<CGameRecord>();
        SetFound(*record, c.found);
        SetHunt(*record, c.state, c.defeats);
        const CRareInfoData request = Request(c.information ? RareInfoFlag::kInformation : 0);
        EXPECT_EQ(request.GetListFlags(*record), c.word)
            << "found " << c.found << " state " << c.state << " information " << c.information << " defeats "
            << c.defeats;
    }
}

TEST_F(HuntRequest, FoundNeedsTheTargetsMarkInItsFirstRegionReached) {
    auto record = std::make_unique<CGameRecord>();
    const CRareInfoData request = Request(0);
    record->regionEnemyMarks[kTargetRegion - kFirstMarkedRegion] = {0, 1};
    EXPECT_FALSE(request.IsFound(*record));  // marked, but the region was never reached
    record->regionFlags[kTargetRegion] = 1;
    EXPECT_TRUE(request.IsFound(*record));
    record->regionEnemyMarks[kTargetRegion - kFirstMarkedRegion] = {1, 0};  // only the other enemy
    EXPECT_FALSE(request.IsFound(*record));
}

TEST_F(HuntRequest, RewardsLeaveOutOneOffFindsAlreadyObtained) {
    FillItemTable();
    g_WeaponTable[5].uncraftable = 1;  // one-off finds
    g_WeaponTable[6].uncraftable = 1;
    g_WeaponTable[7].uncraftable = 0;
    const std::int32_t material = kFirstMaterialId + 3;
    const ItemAmount rewards[] = {{5, 1}, {material, 12}, {6, 2}, {7, 1}, {-1, 0}};
    CRareInfoData request;
    request.Set(kRequestId, kTarget, nullptr, 0, rewards);

    auto record = std::make_unique<CGameRecord>();
    record->obtainedFlags[5] = 1;  // already found: not given again
    record->obtainedFlags[7] = 1;  // craftable: given whatever was obtained
    record->obtainedFlags[static_cast<std::size_t>(material)] = 1;

    std::vector<std::uint32_t> codes = {0xdead};
    std::vector<CItemData*> records = {nullptr};
    EXPECT_EQ(request.ListRewards(*record, codes, records), 3);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{0xdead, 0xc80, 0x280, 0x180}));
    EXPECT_EQ(records, (std::vector<CItemData*>{nullptr, &g_MaterialTable[3], &g_WeaponTable[6], &g_WeaponTable[7]}));

    record->obtainedFlags[5] = 0;
    codes.clear();
    records.clear();
    EXPECT_EQ(request.ListRewards(*record, codes, records), 4);
    EXPECT_EQ(records.front(), &g_WeaponTable[5]);
    EXPECT_EQ(codes.front(), 0x180u);
}

// Puts back the parts of the game record the row tests change.
class GameRecordFieldsGuard {
public:
    GameRecordFieldsGuard()
        : regionFlags_(g_GameRecord.regionFlags), marks_(g_GameRecord.regionEnemyMarks),
          enemyInfo_(std::make_unique<decltype(CGameRecord::enemyInfo)>(g_GameRecord.enemyInfo)),
          state_(g_GameRecord.stock[kRequestId]) {}
    ~GameRecordFieldsGuard() {
        g_GameRecord.regionFlags = regionFlags_;
        g_GameRecord.regionEnemyMarks = marks_;
        g_GameRecord.enemyInfo = *enemyInfo_;
        g_GameRecord.stock[kRequestId] = state_;
    }
    GameRecordFieldsGuard(const GameRecordFieldsGuard&) = delete;
    GameRecordFieldsGuard& operator=(const GameRecordFieldsGuard&) = delete;

private:
    decltype(CGameRecord::regionFlags) regionFlags_;
    decltype(CGameRecord::regionEnemyMarks) marks_;
    std::unique_ptr<decltype(CGameRecord::enemyInfo)> enemyInfo_;
    CNumber state_;
};

// Glyph counts of the fixed-metric font: one glyph a character. Black row
// text: the name, "出現地域：" (5) with the region, "推奨Lv：" (5) and "35～" (3).
TEST_F(HuntRequest, RowShowsTheTargetOnceFoundAndItsRegionAndLevel) {
    const GameRecordFieldsGuard restore;
    test::RowDrawingRig rig;
    CRareInfoData request = Request(0);

    SetFound(g_GameRecord, true);
    EXPECT_EQ(rig.Draw(request, 0)[kRowTextColour].size(), 7u + 5 + 6 + 5 + 3);  // "abcdefg", "Plains"
    SetFound(g_GameRecord, false);
    EXPECT_EQ(rig.Draw(request, 0)[kRowTextColour].size(), 3u + 5 + 6 + 5 + 3);  // "？？？"

    // A titled request shows its title until found; a hidden region shows "？？？".
    request = Request(RareInfoFlag::kHiddenRegion, "[x]");
    EXPECT_EQ(rig.Draw(request, 0)[kRowTextColour].size(), 3u + 5 + 3 + 5 + 3);
    SetFound(g_GameRecord, true);
    EXPECT_EQ(rig.Draw(request, 0)[kRowTextColour].size(), 7u + 5 + 6 + 5 + 3);
}

TEST_F(HuntRequest, RowStateText) {
    const GameRecordFieldsGuard restore;
    test::RowDrawingRig rig;
    SetFound(g_GameRecord, true);
    const struct {
        int state;
        bool information;
        std::int32_t defeats;
        Colour colour;
        std::size_t glyphs;
    } cases[] = {
        {1, false, 0, kRowBlueColour, 6},    // "討伐中..."
        {2, false, 1, kRowOrangeColour, 3},  // "未報告"
        {0, false, 1, kRowGreenColour, 5},   // "討伐完了！"
        {1, true, 1, kRowRedColour, 3},      // "撃破！"
        {1, true, 0, kRowBlueColour, 6},     // "討伐中..."
    };
    for (const auto& c : cases) {
        SetHunt(g_GameRecord, c.state, c.defeats);
        CRareInfoData request = Request(c.information ? RareInfoFlag::kInformation : 0);
        auto glyphs = rig.Draw(request, 0);
        EXPECT_EQ(glyphs[c.colour].size(), c.glyphs) << "state " << c.state << " information " << c.information;
        EXPECT_EQ(glyphs.size(), 2u) << "state " << c.state << ": the row text and one state text";
    }
    // A request never taken shows no state.
    SetHunt(g_GameRecord, 0, 0);
    CRareInfoData request = Request(0);
    EXPECT_EQ(rig.Draw(request, 0).size(), 1u);
}

}  // namespace
}  // namespace qm
