#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/conditions/DefeatConditions.h"
#include "battle/conditions/ExpeditionConditions.h"
#include "battle/conditions/SpCond.h"
#include "battle/core/Action.h"
#include "battle/resolution/DamageResolution.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

using Events = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Keeps what it hears; counts its own destruction.
class RecordingCondition final : public CSpCond {
public:
    RecordingCondition(Events& into, int* destroyed = nullptr) : heard(into), gone(destroyed) {}
    ~RecordingCondition() override {
        if (gone != nullptr) ++*gone;
    }
    void Notify(std::int32_t event, std::int32_t value) override { heard.emplace_back(event, value); }
    Events& heard;
    int* gone;
};

TEST(SpCondFactoryTest, ClassesAndPresetsByType) {
    static_assert(std::has_virtual_destructor_v<CSpCond>);
    const SpCondWorld none{nullptr, nullptr, SpCondWorld::Mode::kDescribe, -1};
    auto make = [&](std::int32_t type, std::int32_t p1) { return CreateSpCond(type, nullptr, p1, 0, none); };
    for (const std::int32_t type : {-5, -1, 1, 7, 72, 1000}) {
        const auto c = make(type, 0);
        EXPECT_NE(dynamic_cast<CSPCFail*>(c.get()), nullptr) << type;
        EXPECT_FALSE(c->IsSatisfied()) << type;
    }
    for (const std::int32_t type : {0, 2, 3, 6}) EXPECT_TRUE(make(type, 0)->IsSatisfied()) << type;
    EXPECT_NE(dynamic_cast<CSPDCFirstKill*>(make(4, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSPDCFirstKill*>(make(5, 0).get()), nullptr);
    EXPECT_EQ(typeid(*make(4, 5)), typeid(CSpCond));
    EXPECT_TRUE(dynamic_cast<CSPDCKillSkill&>(*make(47, 0)).with);
    EXPECT_FALSE(dynamic_cast<CSPDCKillSkill&>(*make(48, 0)).with);
    EXPECT_EQ(dynamic_cast<CSPDCStatus&>(*make(49, 0)).first, 0);
    EXPECT_EQ(dynamic_cast<CSPDCStatus&>(*make(51, 0)).first, 32);
    EXPECT_TRUE(dynamic_cast<CSPDCKillDamage&>(*make(54, 0)).atLeast);
    EXPECT_FALSE(dynamic_cast<CSPDCKillDamage&>(*make(55, 0)).atLeast);
    EXPECT_TRUE(dynamic_cast<CSPDCUseSkill&>(*make(62, 0)).doUse);
    EXPECT_FALSE(dynamic_cast<CSPDCUseSkill&>(*make(63, 0)).doUse);
    EXPECT_EQ(dynamic_cast<CSPDCIceBlock&>(*make(67, 9)).action, 216);
    EXPECT_EQ(dynamic_cast<CSPDCFall&>(*make(68, 9)).action, 6);
    EXPECT_TRUE(dynamic_cast<CSPDCKillSkill&>(*make(68, 9)).with);
    EXPECT_EQ(dynamic_cast<CSPCUseSong&>(*make(15, 9)).mask, 0x1000000);
    EXPECT_NE(dynamic_cast<CSPCNearDestroy*>(make(24, 0).get()), nullptr);
}

TEST(SpCondFactoryTest, AConditionIsFreedThroughItsBase) {
    Events heard;
    int destroyed = 0;
    { std::unique_ptr<CSpCond> owned = std::make_unique<RecordingCondition>(heard, &destroyed); }
    EXPECT_EQ(destroyed, 1);
}

class SpCondUnitTest : public test::BattleUnitFixture {
protected:
    static constexpr std::int32_t kKind = 10;
    SpCondUnitTest() {
        CEnemyJobData& row = g_EnemyJobTable[kKind];
        row.id = kFirstEnemyId + kKind;
        row.specialDropCondition = {};
        row.uniqueNumber = -1;
        row.rareEntry = -1;
        row.normalDrop = row.specialDrop = row.rareDrop = kNoDrop;
        row.maxHp = 100;
        map->width = map->height = 64;
    }
    void Appearance(std::int32_t type, std::int32_t p1) { g_EnemyJobTable[kKind].appearance = {type, p1, 0}; }
    bool SetUp(bool ignoreClass) {
        return enemy.Setup(0, kKind, 1000, 1000, map.get(), false, ignoreClass, true, false, false);
    }
    bool Listening() const {
        for (const CMoveObj* listener : map->spCondListeners)
            if (listener == &enemy) return true;
        return false;
    }
};

TEST_F(SpCondUnitTest, AppearanceTypesTwoAndThreeNeverListen) {
    const struct {
        std::int32_t type;
        bool listens;
    } cases[] = {{2, false}, {3, false}, {0, true}, {8, true}, {38, true}};
    for (const auto& c : cases) {
        map->spCondListeners.clear();
        Appearance(c.type, 0);
        ASSERT_TRUE(SetUp(false));
        EXPECT_EQ(Listening(), c.listens) << c.type;
    }
}

// Map events reach the appearance condition, the unit's own events its
// special-drop condition; neither reaches the other.
TEST_F(SpCondUnitTest, MapEventsForAppearanceUnitEventsForTheDrop) {
    Appearance(0, 0);
    ASSERT_TRUE(SetUp(false));
    Events drop, appearance;
    enemy.dropCondition = std::make_unique<RecordingCondition>(drop);
    enemy.appearCondition = std::make_unique<RecordingCondition>(appearance);
    map->NotifySpCondEvent(4, 77);
    enemy.NotifyCondition(11, 30);
    EXPECT_EQ(appearance, (Events{{4, 77}}));
    EXPECT_EQ(drop, (Events{{11, 30}}));
}

// An enemy brought by the map's scripts waits for them: its condition never
// lets it appear by itself.
TEST_F(SpCondUnitTest, ScriptBroughtEnemyNeverAppearsOnItsOwn) {
    Appearance(38, 3);
    ASSERT_TRUE(SetUp(true));
    EXPECT_EQ(enemy.active, 0);
    EXPECT_FALSE(enemy.appearCondition->IsSatisfied());
    for (std::int32_t event = 0; event <= 7; ++event) map->NotifySpCondEvent(event, 3);
    EXPECT_FALSE(enemy.appearCondition->IsSatisfied());
    Appearance(0, 0);
    ASSERT_TRUE(SetUp(true));
    EXPECT_EQ(enemy.active, 1) << "an unconditional one shows at once";
}

// The defeat events as the damage resolution sends them.
TEST_F(SpCondUnitTest, DefeatEventsThroughTheDamageResolution) {
    constexpr std::uint32_t kCritical = 0x8000, kNoSpread = 0x40000;
    constexpr std::int32_t kSureHit = 54;
    Appearance(0, 0);
    ASSERT_TRUE(SetUp(false));
    Put(character, kSureHit, 1);  // a sure hit with the critical flag is critical
    g_ComSkillTable[30].skillClass = 0x101;
    CAction action;
    action.actionNumber = 30;
    Events heard;
    auto codes = [&] {
        std::vector<std::int32_t> out;
        for (const auto& e : heard) out.push_back(e.first);
        return out;
    };

    enemy.dropCondition = std::make_unique<RecordingCondition>(heard);
    enemy.enemy.hp.Set(40);
    ResolveDamage(*map, &action, &unit, &enemy, 100, kCritical | kNoSpread, 0x10, 0, -1, false, 1);
    EXPECT_EQ(codes(), (std::vector<std::int32_t>{8, 9, 11, 12, 13, 14, 15}));
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[1].second, 0x10);
    EXPECT_EQ(heard[4].second, 0x101);
    EXPECT_EQ(heard[5].second, 30);

    heard.clear();
    enemy.enemy.hp.Set(40);
    ResolveDamage(*map, nullptr, nullptr, &enemy, 100, kNoSpread, 0, 0, -1, false, 1);
    EXPECT_EQ(codes(), (std::vector<std::int32_t>{8, 9, 11, 12, 13}));
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[4].second, 0) << "no action: its flag word reads 0";
}

}  // namespace
}  // namespace qm
