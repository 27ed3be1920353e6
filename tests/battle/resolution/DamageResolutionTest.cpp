#include <gtest/gtest.h>

#include "battle/resolution/DamageResolution.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

constexpr std::uint32_t kEvadable = 0x4000, kCritical = 0x8000, kNoSpread = 0x40000, kEvadeNoEffect = 0x80000;

class DamageResolutionTest : public BattleUnitFixture {
protected:
    DamageResolutionTest() {
        enemy.enemy.maxHp.Set(1000);
        enemy.enemy.hp.Set(500);
    }
    std::int32_t Hit(CBattleObj* user, std::uint32_t flags, std::uint32_t options, bool mp = false) {
        return ResolveDamage(*map, nullptr, user, &enemy, 100, flags, 0, options, -1, mp, 1);
    }
};

// An evadable hit that may be critical, on an enemy: the hit roll, the
// critical roll, the spread's two draws and the pop-up's two, in that order.
TEST_F(DamageResolutionTest, PlainHitDrawsSixTimesAndTakesTheSpreadAmount) {
    ScriptDraws({{0, 100}, {99, 100}, {0, 501}, {0, 2}, {16, 33}, {16, 33}});
    EXPECT_EQ(Hit(&unit, kEvadable | kCritical, 0), 97);  // 100 x 0.975 + 0
    EXPECT_EQ(g_GlobalInput.random.idx, 6);
    EXPECT_EQ(enemy.GetHP(), 403);
    EXPECT_NE(NewestLog().find(" 97 ダメージ"), std::string::npos);
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "97");
}

TEST_F(DamageResolutionTest, SpreadRunsFrom975To1025PlusZeroOrOne) {
    struct Case { int spread, extra, expected; };
    for (const Case c : {Case{0, 0, 97}, Case{500, 0, 102}, Case{250, 1, 101}, Case{500, 1, 103}}) {
        enemy.enemy.hp.Set(500);
        ScriptDraws({{c.spread, 501}, {c.extra, 2}, {0, 33}, {0, 33}});
        EXPECT_EQ(Hit(&unit, 0, 0), c.expected) << c.spread << "/" << c.extra;
    }
}

TEST_F(DamageResolutionTest, RefusedAndEvadedHitsChangeNothing) {
    struct Case { const char* name; CBattleObj* user; std::uint32_t flags, options; int expected, draws; };
    const Case cases[] = {
        {"self-inflicted without a user", nullptr, 0, 0x200000, -2, 0},
        {"other side only, no user", nullptr, 0, 0x100, -2, 0},
        {"evaded", &unit, kEvadable, 0, -1, 1},
        {"evaded counting as no effect", &unit, kEvadable | kEvadeNoEffect, 0, -2, 1},
    };
    for (const Case& c : cases) {
        ScriptDraws({{99, 100}});
        EXPECT_EQ(Hit(c.user, c.flags, c.options), c.expected) << c.name;
        EXPECT_EQ(g_GlobalInput.random.idx, c.draws) << c.name;
        EXPECT_EQ(enemy.GetHP(), 500) << c.name;
    }
}

TEST_F(DamageResolutionTest, MpDamageTakesMpAndAnswersZero) {
    ScriptDraws({{0, 33}, {0, 33}});
    EXPECT_EQ(ResolveDamage(*map, nullptr, &unit, &enemy, 10, kNoSpread, 0, 0, -1, true, 1), 0);
    EXPECT_EQ(enemy.GetMP(), 10);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_NE(NewestLog().find("10 ダメージ (MP)"), std::string::npos);
}

TEST_F(DamageResolutionTest, ShortParameterListReadsZeroForWhatIsMissing) {
    const DamageParams p = ReadDamageParams({150, 0x4000});
    EXPECT_EQ(p.power, 150);
    EXPECT_EQ(p.flags, 0x4000u);
    EXPECT_EQ(p.elements, 0);
    EXPECT_EQ(p.options, 0u);
}

TEST(ExperienceScaledPercentTest, CutsByKillsAndNeverBelowAQuarter) {
    struct Case { int a, b, low, high, kills, expected; };
    const Case cases[] = {
        {0, 20, 0, 10, 5, 100},     // no start value: no cut, no division by 0
        {100, 20, 0, 10, 5, 40},    // v = 100 + 5 x -80 / 10 = 60
        {100, 20, 0, 10, 0, 25},    // v = A moves to 99: 1 %, raised to 25
        {100, 20, 0, 10, 10, 79},   // v = B moves to 21
        {100, 20, 0, 10, 50, 79},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExperienceScaledPercent(c.a, c.b, c.low, c.high, c.kills), c.expected) << c.kills;
}

}  // namespace
}  // namespace qm::test
