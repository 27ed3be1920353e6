// The game's own enemy rows against the conditions they carry: every kind
// that waits on a condition can be met and its "出現条件" names real things,
// and every special drop can be won by a party that tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/conditions/SpCond.h"
#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kPlayerJobs = 25;  // job ids 0..24 are the classes a member can take
constexpr std::int32_t kEventTexts = 11;

class EnemyRowConditions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        test::InitEnemyJobTableAndItsSources();
        InitElementTable();
        InitStatusTable();
        InitPlayerJobTable();
        InitAreaTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static const CEnemyJobData& Enemy(std::int32_t id) {
        return g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
    }
    static const CEnemyJobData& Kind(std::int32_t index) { return g_EnemyJobTable[static_cast<std::size_t>(index)]; }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

std::string Joined(const SpecialCondition& condition) {
    std::string text;
    for (const std::string& line : SpCondTextLines(condition.type, condition.first, condition.second)) text += line;
    return text;
}

bool IsKind(std::int32_t index) { return index >= 0 && index < kEnemyKindCount; }

bool LivesIn(const CEnemyJobData& enemy, std::int32_t region) {
    return std::ranges::count(enemy.regions, region) != 0;
}

// Whether `index` is listed in a region that the enemy also lives in.
bool SharesARegion(const CEnemyJobData& enemy, std::int32_t index) {
    return IsKind(index) && std::ranges::any_of(enemy.regions, [index](std::int32_t region) {
               return std::ranges::count(g_RegionTable[static_cast<std::size_t>(region)].enemies, index) != 0;
           });
}

bool UsesAction(const CEnemyJobData& enemy, std::int32_t action) {
    return std::ranges::any_of(enemy.tactics.slots,
                               [action](const TacticsSlot& slot) { return slot.enabled && slot.action == action; });
}

bool IsPlayerJob(std::int32_t job) {
    return job >= 0 && job < kPlayerJobs && g_PlayerJobTable[static_cast<std::size_t>(job)].name[0] != '\0';
}

// An item the party can come by: an enemy drops it, a request pays it, or a
// recipe makes it.
bool Obtainable(std::int32_t item) {
    const CItemData* record = FindItem(item);
    if (record == nullptr || record->GetText()[0] == '\0') return false;
    for (std::int32_t index = 0; index < kEnemyKindCount; ++index) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(index)];
        if (enemy.normalDrop == item || enemy.rareDrop == item || enemy.specialDrop == item) return true;
    }
    for (const CRareInfoData& request : g_RareInfoTable)
        for (const ItemAmount& reward : request.Rewards())
            if (reward.itemId == item) return true;
    const auto* made = dynamic_cast<const CCreateItemData*>(record);
    return made != nullptr && !made->recipe.empty() && made->uncraftable == 0;
}

// The highest resistance the kind's attributes give to status `status`.
std::int32_t Resistance(const CEnemyJobData& enemy, std::int32_t status) {
    std::int32_t best = 0;
    for (const FieldAttribute& attribute : enemy.attributes)
        if (attribute.kind == 64 && status < 32 && (attribute.value >> status & 1) != 0)
            best = std::max(best, attribute.flag);
    return best;
}

// Whether a hit of one of the elements in `mask` lands at full strength or
// better (no effectiveness triple rates it below 100 percent).
bool TakesOneOf(const CEnemyJobData& enemy, std::int32_t mask) {
    for (std::int32_t bit = 1; bit <= 0x200; bit <<= 1) {
        if ((mask & bit) == 0) continue;
        const bool resisted = std::ranges::any_of(enemy.attributes, [bit](const FieldAttribute& attribute) {
            return attribute.kind == 32 && (attribute.value & bit) != 0 && attribute.flag < 100;
        });
        if (!resisted) return true;
    }
    return false;
}

bool LearnedByAJob(std::int32_t skill) {
    for (std::int32_t job = 0; job < kPlayerJobs; ++job)
        for (const JobSkillEntry& entry : g_PlayerJobTable[static_cast<std::size_t>(job)].skills)
            if (entry.skillId == skill) return true;
    return false;
}

// Every waiting kind: its condition's parameters name things that exist and
// can come about where it lives.
TEST_F(EnemyRowConditions, EveryWaitingKindCanBeMet) {
    int waiting = 0;
    for (std::int32_t index = 0; index < kEnemyKindCount; ++index) {
        const CEnemyJobData& enemy = Kind(index);
        const SpecialCondition& a = enemy.appearance;
        if (a.type < 8) continue;  // ordinary, placed, always there, bosses, and the test row's 7
        ++waiting;
        SCOPED_TRACE(testing::Message() << enemy.id << " " << Joined(a));
        const std::string text = Joined(a);
        EXPECT_EQ(text.find("無し"), std::string::npos);
        EXPECT_EQ(text.find("不可能"), std::string::npos);
        switch (a.type) {
        case 8: EXPECT_NE(a.first & 0x3f0, 0) << "a month it comes in"; break;
        case 9: EXPECT_TRUE(a.first >= 0 && a.first < 24 && a.second >= 0 && a.second < 24 && a.first != a.second); break;
        case 11:
        case 28: EXPECT_TRUE(Obtainable(a.first)) << a.first; break;
        case 12:
            EXPECT_TRUE(Obtainable(a.first)) << a.first;
            EXPECT_GE(a.second, 1) << "holding none is no condition";
            break;
        case 13:
        case 16: EXPECT_NE(a.first, 0); break;
        case 14:
            EXPECT_TRUE(std::ranges::any_of(enemy.regions, [&a](std::int32_t region) {
                return std::ranges::any_of(g_RegionTable[static_cast<std::size_t>(region)].enemies,
                                           [&a](std::int32_t other) { return UsesAction(Kind(other), a.first); });
            })) << "no enemy where it lives uses action " << a.first;
            break;
        case 17:
            EXPECT_TRUE(IsPlayerJob(a.first)) << a.first;
            EXPECT_TRUE(a.second <= 0 || IsPlayerJob(a.second)) << a.second;
            break;
        case 31: EXPECT_TRUE(IsPlayerJob(a.first)) << a.first; break;
        case 18:
            EXPECT_TRUE(SharesARegion(enemy, a.first)) << "kind " << a.first << " is not met where it lives";
            EXPECT_EQ(Kind(a.first).appearance.type, kAppearOrdinary) << "one can fell it again and again";
            EXPECT_GE(a.second, 1);
            break;
        case 19:
        case 36: EXPECT_GE(a.first, 1); break;
        case 23:
            EXPECT_TRUE(SharesARegion(enemy, a.first)) << "kind " << a.first << " is not met where it lives";
            EXPECT_NE(a.first, index);
            break;
        case 24: EXPECT_TRUE(IsKind(a.first) && Kind(a.first).appearance.type == kAppearPlaced) << "no friend"; break;
        case 26:
            EXPECT_NE(a.first & 0xffff, 0);
            for (const std::int32_t kind : {a.first & 0xffff, a.first >> 16, a.second & 0xffff, a.second >> 16})
                EXPECT_TRUE(kind == 0 || (IsKind(kind) && kind != index)) << kind;
            break;
        case 30:
            ASSERT_TRUE(a.first >= 0 && a.first < kPlaceCount);
            EXPECT_TRUE(LivesIn(enemy, g_AreaTable[static_cast<std::size_t>(a.first)].region)) << a.first;
            break;
        case 34: EXPECT_TRUE(a.second != 0 ? a.first >= 1 && a.first <= 5 : a.first >= 1 && a.first < 5); break;
        case 38: EXPECT_TRUE(a.first >= 0 && a.first < kEventTexts); break;
        default: break;
        }
    }
    EXPECT_EQ(waiting, 77);
}

// The kinds the map's scripts bring read the event that brings them: the
// design's texts name the captain who calls, the army rats, the fused
// アカシオン, the orbs and seals of the two temples, the treasure island, the
// dark nest's torches, the hundred floors and the halls of nothing.
TEST_F(EnemyRowConditions, EventKindsReadTheirOwnEvent) {
    const struct {
        std::int32_t id, text;
    } cases[] = {{164, 0}, {258, 1}, {260, 2}, {230, 3}, {231, 4}, {233, 5},
                 {222, 9}, {247, 8}, {237, 10}, {378, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(Enemy(c.id).appearance.type, 38) << c.id;
        EXPECT_EQ(Enemy(c.id).appearance.first, c.text) << c.id;
    }
}

// A few waiting kinds read as a player would expect from their names.
TEST_F(EnemyRowConditions, WaitingTextsByName) {
    const struct {
        std::int32_t id;
        std::vector<std::string> lines;
    } cases[] = {
        {59, {"炎の<hb38>月</>"}},
        {43, {"この地域に進入してから", "<he10>マッドマン</> を 10 体以上撃破"}},
        {216, {"この地域に進入してから", "<he1>おおかみ</> を 30 体以上撃破"}},
        {218, {"パーティーに<hj15>魔女</>がいる"}},
        {226, {"メンバーが 1 人以下"}},
        {259, {"メンバーが男性のみ"}},
        {261, {"「廃船の一室」から進入"}},
        {265, {" <hi762>灰色の毛皮</> を 10 コ以上所持"}},
        {288, {"21時 から 2時 の間"}},
    };
    for (const auto& c : cases) {
        const SpecialCondition& a = Enemy(c.id).appearance;
        EXPECT_EQ(SpCondTextLines(a.type, a.first, a.second), c.lines) << c.id;
    }
}

// Every special drop a row carries can be won: the job exists and is open by
// the kind's level, the skill is one it uses, the status one it does not
// shrug off, the chain is of its own kind, the ground's effect is one of where
// it lives.
TEST_F(EnemyRowConditions, EverySpecialDropCanBeWon) {
    for (std::int32_t index = 0; index < kEnemyKindCount; ++index) {
        const CEnemyJobData& enemy = Kind(index);
        const SpecialCondition& d = enemy.specialDropCondition;
        SCOPED_TRACE(testing::Message() << enemy.id << " " << Joined(d));
        const std::string text = Joined(d);
        if (d.type != 1) {
            EXPECT_EQ(text.find("不可能"), std::string::npos);
        }
        EXPECT_NE(text.rfind("が起動している", 0), 0u) << "names no effect";
        const std::int32_t level = std::max(enemy.recommendedLevel, 0);
        switch (d.type) {
        case 17:
            ASSERT_TRUE(IsPlayerJob(d.first)) << d.first;
            EXPECT_LE(g_PlayerJobTable[static_cast<std::size_t>(d.first)].jobLevel, std::max(level, 5));
            break;
        case 42: EXPECT_TRUE(TakesOneOf(enemy, d.first)) << "shrugs off every killing element"; break;
        case 40: EXPECT_LT(Resistance(enemy, 10), 100) << "cannot be petrified"; break;
        case 49: EXPECT_LT(Resistance(enemy, std::countr_zero(static_cast<std::uint32_t>(d.first))), 100); break;
        case 62:
        case 63: EXPECT_TRUE(UsesAction(enemy, d.first)) << "never uses action " << d.first; break;
        case 10:
            EXPECT_EQ(d.first, index) << "a chain of its own kind";
            EXPECT_GE(d.second, 2);
            EXPECT_EQ(enemy.appearance.type, kAppearOrdinary);
            break;
        case 60:  // the phoenix, reborn by its kill count, is felled a hundred times by design
            if (enemy.id != 243) {
                EXPECT_EQ(enemy.appearance.type, kAppearOrdinary) << "met often enough to count";
            }
            break;
        case 61: EXPECT_GT(enemy.maxMp, 0); break;
        case 47: EXPECT_TRUE(LearnedByAJob(d.first)) << d.first; break;
        case 54:
            EXPECT_LE(d.first, static_cast<std::int32_t>(enemy.maxHp));
            EXPECT_LT(level, 40) << "half its HP in one blow";
            break;
        case 56: EXPECT_LT(level, 40) << "felled in one blow"; break;
        case 65:
            EXPECT_NE(d.first & 0xff38, 0);
            if ((d.first & 0xff00) != 0) {
                EXPECT_TRUE(std::ranges::any_of(enemy.regions, [](std::int32_t region) {
                    return std::ranges::any_of(g_AreaTable, [region](const CAreaData& area) {
                        return area.region == region && (area.mapOptions & 0xff00) != 0;
                    });
                })) << "no ground where it lives takes HP";
            }
            break;
        case 67: EXPECT_TRUE(LivesIn(enemy, 27)) << "no ice blocks where it lives"; break;
        default: break;
        }
    }
}

}  // namespace
}  // namespace qm
