#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "data/WeaponTable.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace rare_info_table_test {

constexpr int kWrittenCount = 85;
constexpr std::int32_t kLastRewardId = 872;
// Material ids that hold no material: unnamed or default rows.
const std::set<std::int32_t> kEmptyMaterialIds = {639, 640, 668, 670, 671, 819};
constexpr std::int32_t kFirstDefaultMaterialId = 876;

const CRareInfoData& Request(std::int32_t itemId) {
    return g_RareInfoTable[static_cast<std::size_t>(itemId - kFirstHuntEntryId)];
}

// The writer's flag word, from the four bytes it was split into (an
// information request's bit 1 is not kept; none of them sets it).
std::int32_t FlagWord(const CRareInfoData& request) {
    std::int32_t flags = request.informationFlag ? 1 : 0;
    if (!request.informationFlag && !request.reportFlag) flags |= 2;
    if (request.hiddenRegionFlag) flags |= 4;
    if (request.counterFlag) flags |= 8;
    return flags;
}

class RareInfoTable : public ::testing::Test {
protected:
    void SetUp() override { InitRareInfoTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(RareInfoTable, EightyFiveRequestsInIdOrderThenEmptySlots) {
    for (int slot = 0; slot < kRareInfoCount; ++slot) {
        SCOPED_TRACE(slot);
        const CRareInfoData& request = g_RareInfoTable[static_cast<std::size_t>(slot)];
        EXPECT_EQ(request.kindFlags, 0x800000u);
        EXPECT_EQ(request.sortKey, 0x7fffffff);
        EXPECT_EQ(request.jobMask, 0);
        EXPECT_EQ(request.uncraftable, 0);
        if (slot < kWrittenCount) {
            EXPECT_EQ(request.id, kFirstHuntEntryId + slot);
            EXPECT_TRUE(request.IsWritten());
        } else {
            EXPECT_EQ(request.id, 1023);
            EXPECT_FALSE(request.IsWritten());
            EXPECT_EQ(request.enemyIndex, 0);
            EXPECT_STREQ(request.text, "");
            EXPECT_EQ(FlagWord(request), 2);  // every flag byte 0
            EXPECT_EQ(request.reportFlag, 0);
            EXPECT_TRUE(request.Rewards().empty());
        }
    }
}

TEST_F(RareInfoTable, EveryRequestTargetsItsOwnExistingEnemy) {
    std::set<std::int32_t> targets;
    for (int slot = 0; slot < kWrittenCount; ++slot) {
        const CRareInfoData& request = g_RareInfoTable[static_cast<std::size_t>(slot)];
        SCOPED_TRACE(request.id);
        EXPECT_GE(request.enemyIndex, 4);
        EXPECT_LE(request.enemyIndex, 258);
        ASSERT_GE(request.enemyIndex, 0);
        ASSERT_LT(request.enemyIndex, kEnemyKindCount);
        const std::string_view name = EnemyNames()[static_cast<std::size_t>(request.enemyIndex)];
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(EnemyIndexByName(name), request.enemyIndex);  // not a name standing twice
        EXPECT_TRUE(targets.insert(request.enemyIndex).second) << "target shared";
    }
}

TEST_F(RareInfoTable, FlagsAndRewardsAgree) {
    std::map<std::int32_t, int> flagCounts;
    std::set<std::int32_t> equipmentGiven;
    int titled = 0;
    for (int slot = 0; slot < kWrittenCount; ++slot) {
        const CRareInfoData& request = g_RareInfoTable[static_cast<std::size_t>(slot)];
        SCOPED_TRACE(request.id);
        ++flagCounts[FlagWord(request)];
        if (request.HasOwnName()) {
            ++titled;
            EXPECT_EQ(std::string_view(request.text).substr(0, 6), "【？】");
        }
        if (request.informationFlag) {
            EXPECT_TRUE(request.Rewards().empty()) << "information pays nothing";
        }
        EXPECT_LE(request.Rewards().size(), 7u);
        for (const ItemAmount& reward : request.Rewards()) {
            SCOPED_TRACE(reward.itemId);
            EXPECT_GE(reward.itemId, 1);
            EXPECT_LE(reward.itemId, kLastRewardId);
            const bool usable = reward.itemId >= kFirstUseItemId && reward.itemId < kFirstMaterialId;
            EXPECT_FALSE(usable);
            if (reward.itemId < kFirstUseItemId) {
                EXPECT_EQ(reward.count, 1);
                EXPECT_TRUE(equipmentGiven.insert(reward.itemId).second) << "equipment given twice";
            } else {
                EXPECT_GE(reward.count, 1);
                EXPECT_LE(reward.count, 30);
                EXPECT_FALSE(kEmptyMaterialIds.contains(reward.itemId));
                EXPECT_LT(reward.itemId, kFirstDefaultMaterialId);
            }
        }
    }
    EXPECT_EQ(titled, 40);
    const std::map<std::int32_t, int> expected = {{0, 43}, {1, 33}, {5, 3}, {4, 3}, {2, 2}, {8, 1}};
    EXPECT_EQ(flagCounts, expected);
}

struct KnownRequest {
    std::int32_t itemId;
    const char* ownName;  // "" none
    const char* target;
    std::int32_t enemyIndex;
    std::int32_t flags;
    std::vector<ItemAmount> rewards;
};

TEST_F(RareInfoTable, RowsGivenInFull) {
    const KnownRequest known[] = {
        {928, "【？】スライムのお化け", "ジャイアントスライム", 4, 0, {{191, 1}, {692, 20}, {712, 10}}},
        {929, "【？】騒がしいニワトリ", "黄金トサカ", 216, 0, {{156, 1}, {752, 15}, {770, 1}}},
        {930, "", "草狼の長フェンリル", 184, 1, {}},
        {932, "【？】ランスロット様？", "伝説の騎士ランスロット", 185, 2, {{689, 5}, {729, 3}}},
        {937, "【？】ルシファーの眷属", "堕天の眷属ベルゼビュート", 187, 5, {}},
        {950, "【？】逃げ出した猫ちゃん", "ケットシー", 252, 4, {{548, 1}, {835, 5}}},
        {951, "【？】巨人", "漂流者ガリバー", 193, 2, {{349, 1}, {807, 5}, {840, 10}}},
        {955, "", "堕ちた大天使ルシファー", 195, 5, {}},
        {960, "", "魅惑の芳香トリュフ", 197, 4, {}},
        {973, "【？】全てを叶えるもの", "試作型幻創器Ｅ・Ｇ・Ｇ", 203, 4, {{765, 3}}},
        {986, "【？】ルシファーの眷属", "堕天の眷属アシュタロト", 207, 5, {}},
        {988, "", "爆裂博士ノーベル", 208, 0,
         {{3, 1}, {43, 1}, {83, 1}, {124, 1}, {164, 1}, {227, 1}, {259, 1}}},
        {992, "", "はぐれ天使", 238, 8, {{508, 1}, {721, 5}, {733, 5}, {737, 1}}},
        {1012, "", "デモンズジェネラル", 132, 0, {{73, 1}, {840, 30}}},
    };
    for (const KnownRequest& row : known) {
        SCOPED_TRACE(row.itemId);
        const CRareInfoData& request = Request(row.itemId);
        EXPECT_STREQ(request.text, row.ownName);
        EXPECT_EQ(request.enemyIndex, row.enemyIndex);
        EXPECT_EQ(EnemyIndexByName(row.target), row.enemyIndex);
        EXPECT_EQ(FlagWord(request), row.flags);
        if (row.itemId == 960) continue;  // its rewards are filled by rule
        ASSERT_EQ(request.Rewards().size(), row.rewards.size());
        for (std::size_t i = 0; i < row.rewards.size(); ++i) {
            EXPECT_EQ(request.Rewards()[i].itemId, row.rewards[i].itemId);
            EXPECT_EQ(request.Rewards()[i].count, row.rewards[i].count);
        }
    }
}

// The plain hunts paid by rule: the stronger the target, the better the
// prize weapon (never a lower base level than a weaker target's), base 3 or
// more from level 55 and the base-4 finds for the level-60 targets, and
// never a weapon of the plain bronze-to-world-tree series any smith makes.
TEST_F(RareInfoTable, HuntPrizesGrowWithTheTarget) {
    const std::set<std::int32_t> givenInFull = {928, 929, 932, 950, 951, 973, 988, 992, 1012};
    const auto isPlain = [](std::int32_t weapon) {
        return std::ranges::any_of(std::initializer_list<std::int32_t>{0, 40, 80, 121, 161},
                                   [weapon](std::int32_t first) { return weapon >= first && weapon < first + 5; });
    };
    const auto baseLevel = [](std::int32_t weapon) {
        const auto rows = WeaponRows();
        const auto row = std::ranges::find(rows, weapon, &WeaponRow::id);
        return row == rows.end() ? -1 : row->def.baseLevel;
    };
    struct Paid {
        std::int32_t level, base, request;
    };
    std::vector<Paid> paid;
    for (int slot = 0; slot < kWrittenCount; ++slot) {
        const CRareInfoData& request = g_RareInfoTable[static_cast<std::size_t>(slot)];
        if (givenInFull.contains(request.id) || request.Rewards().empty()) continue;
        SCOPED_TRACE(request.id);
        const std::int32_t weapon = request.Rewards()[0].itemId;
        ASSERT_LT(weapon, 224) << "a prize weapon first";
        EXPECT_FALSE(isPlain(weapon)) << weapon;
        const std::int32_t level = EnemyJobTags()[static_cast<std::size_t>(request.enemyIndex)].level;
        const std::int32_t base = baseLevel(weapon);
        if (level >= 55) {
            EXPECT_GE(base, 3) << weapon;
        }
        if (level >= 60) {
            EXPECT_EQ(base, 4) << weapon;
        }
        paid.push_back({level, base, request.id});
    }
    EXPECT_EQ(paid.size(), 40u);
    for (const Paid& weaker : paid)
        for (const Paid& stronger : paid)
            if (weaker.level < stronger.level) {
                EXPECT_LE(weaker.base, stronger.base) << weaker.request << " pays better than " << stronger.request;
            }
}

// A hunt pays what its quarry's name suggests. Weapon kinds by flag: sword
// 0x1, lance 0x2, axe 0x4, bow 0x8, staff 0x10.
TEST_F(RareInfoTable, HuntPrizesFitTheirQuarry) {
    const auto prize = [](std::int32_t request) {
        const auto rewards = Request(request).Rewards();
        return rewards.empty() ? -1 : rewards[0].itemId;
    };
    const auto kind = [](std::int32_t weapon) {
        const auto rows = WeaponRows();
        const auto row = std::ranges::find(rows, weapon, &WeaponRow::id);
        return row == rows.end() ? 0u : row->def.kindFlags & 0x3fu;
    };
    EXPECT_EQ(prize(961), 33) << "太古の剣聖, a sword saint: the sword 舞姫";
    EXPECT_EQ(prize(1007), 120) << "ギルガメシュ, a king: the king's ゴールデンアックス";
    EXPECT_EQ(prize(991), 34) << "月下美人, a flower: the blade named for the flower 鳳仙花";

    // A quarry named for a fighter of one weapon kind pays that kind.
    const std::pair<std::int32_t, std::uint32_t> namedKinds[] = {
        {961, 0x1},  // 太古の剣聖: a sword
        {941, 0x4},  // バーサークウォーリア: a berserker's axe
        {938, 0x8},  // マジックハンター: a hunter's bow
        {1003, 0x2},  // ジンギスカン: a horseman's lance
    };
    for (const auto& [request, wanted] : namedKinds) EXPECT_EQ(kind(prize(request)), wanted) << request;

    // Weapons named for the hand that wields them (a person, a people, a
    // rank): a beast, a plant, a flower or a dragon whose name names no
    // such hand never pays one.
    const std::set<std::int32_t> wieldersPieces = {
        35,   // 神剣シルバーフレア, a god's sword
        38,   // 誇り高き岩流斎
        72,   // ノブレスオブリージュ
        75,   // レイデの蝕み槍
        77,   // マセイオの突撃槍
        112,  // 荒涼たるバルバロッサ
        113,  // 大海賊の秘宝
        114,  // 皆殺しのベルセルク
        117,  // サティオの統べる斧
        118,  // デバンドンの戦斧
        153,  // 妖精王のクレセント
        157,  // ファイファの守護弓
        197,  // 死霊術師の魔杖
        198,  // デルタ・メイガス
        202,  // カイザーナックル
        204,  // 皇帝剣インペリアル
    };
    // スカベンジャー, 不沈魔獣アトラス, メタルクロボー, 大海魔リバイアサン, 魅惑の芳香トリュフ,
    // 邪眼竜ファフニール, デザートタイラント, 白虎, 玄武, 青龍, 朱雀, 四神を統べるもの麒麟,
    // プロトファスマ, 臆病イーター, 黒竜, 月下美人, 永遠の輪廻フェニックス, ケツアルコアトル
    for (const std::int32_t request :
         {942, 943, 944, 949, 960, 966, 970, 980, 981, 982, 983, 984, 985, 987, 989, 991, 994, 1000}) {
        EXPECT_FALSE(wieldersPieces.contains(prize(request))) << request << " pays " << prize(request);
    }
}

TEST_F(RareInfoTable, FlagBytesFromTheFlagWord) {
    struct Case {
        std::int32_t itemId;
        int information, report, hidden, counter;
    };
    const Case cases[] = {
        {928, 0, 1, 0, 0},  // a plain hunt: reported with the result notice
        {930, 1, 0, 0, 0},  // information: nothing to report
        {932, 0, 0, 0, 0},  // bit 1: the defeat waits unreported, no notice
        {937, 1, 0, 1, 0},
        {950, 0, 1, 1, 0},
        {992, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        const CRareInfoData& request = Request(c.itemId);
        EXPECT_EQ(request.informationFlag, c.information);
        EXPECT_EQ(request.reportFlag, c.report);
        EXPECT_EQ(request.hiddenRegionFlag, c.hidden);
        EXPECT_EQ(request.counterFlag, c.counter);
    }
}

TEST_F(RareInfoTable, EnemiesFindOnlyWrittenRequests) {
    EXPECT_EQ(RareInfoSlotOfEnemy(4), 0);
    EXPECT_EQ(RareInfoSlotOfEnemy(184), 2);
    EXPECT_EQ(RareInfoSlotOfEnemy(132), 84);
    EXPECT_EQ(RareInfoSlotOfEnemy(1), -1);  // no request names it
    // The empty slots carry enemy index 0 but are no request for that enemy.
    EXPECT_EQ(RareInfoSlotOfEnemy(0), -1);
}

}  // namespace rare_info_table_test
}  // namespace qm
