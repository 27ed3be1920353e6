/*
 * Checks which condition class each type number yields, and which events reach a condition once an
 * enemy carries it. The fixture writes conditions into one enemy row, and Setup turns that row
 * into the enemy's appearance and drop conditions and may list the enemy as a listener of the map.
 * Tests then either swap in a recorder or keep the made condition, and trigger events through the
 * map, the unit, the damage resolution or the action factory. Row edits must come before Setup and
 * a recorder after it, since Setup makes the conditions.
 */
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
#include "battle/core/ActionFactory.h"
#include "battle/resolution/DamageResolution.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "field/map/MapMode.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

using Events = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Keeps what it hears; counts its own destruction.
class RecordingCondition final : public CSpCond {
public:
    // The events go into the caller's list, which stays readable after the enemy takes ownership
    // of the recorder. That list, and the counter if one is given, must outlive the recorder.
    RecordingCondition(Events& into, int* destroyed = nullptr) : heard(into), gone(destroyed) {}
    ~RecordingCondition() override {
        if (gone != nullptr) ++*gone;
    }
    void Notify(std::int32_t event, std::int32_t value) override { heard.emplace_back(event, value); }
    Events& heard;
    int* gone;
};

// The unit, map and record are all null here, so the factory must make each of these types without
// reading them. IsSatisfied is asked only of types whose answer needs no world.
TEST(SpCondFactoryTest, ClassesAndPresetsByType) {
    static_assert(std::has_virtual_destructor_v<CSpCond>);
    const SpCondWorld none{nullptr, nullptr, SpCondWorld::Mode::kDescribe, -1};
    auto make = [&](std::int32_t type, std::int32_t p1) { return CreateSpCond(type, nullptr, p1, 0, none); };
    // Numbers below and above the range, and also 1 and 7 inside it, give the condition that never
    // holds, not a null pointer.
    for (const std::int32_t type : {-5, -1, 1, 7, 72, 1000}) {
        const auto c = make(type, 0);
        EXPECT_NE(dynamic_cast<CSPCFail*>(c.get()), nullptr) << type;
        EXPECT_FALSE(c->IsSatisfied()) << type;
    }
    for (const std::int32_t type : {0, 2, 3, 6}) EXPECT_TRUE(make(type, 0)->IsSatisfied()) << type;
    EXPECT_NE(dynamic_cast<CSPDCFirstKill*>(make(4, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSPDCFirstKill*>(make(5, 0).get()), nullptr);
    // A first parameter other than 0 turns type 4 into the plain base class. typeid compares the
    // exact class, where a cast to CSpCond would accept any condition.
    EXPECT_EQ(typeid(*make(4, 5)), typeid(CSpCond));
    // Neighbouring types share a class and differ in one preset, as 47 and 48 do in `with`.
    // Casting to a reference throws if the class is wrong, so each line checks class and preset
    // together.
    EXPECT_TRUE(dynamic_cast<CSPDCKillSkill&>(*make(47, 0)).with);
    EXPECT_FALSE(dynamic_cast<CSPDCKillSkill&>(*make(48, 0)).with);
    EXPECT_EQ(dynamic_cast<CSPDCStatus&>(*make(49, 0)).first, 0);
    EXPECT_EQ(dynamic_cast<CSPDCStatus&>(*make(51, 0)).first, 32);
    EXPECT_TRUE(dynamic_cast<CSPDCKillDamage&>(*make(54, 0)).atLeast);
    EXPECT_FALSE(dynamic_cast<CSPDCKillDamage&>(*make(55, 0)).atLeast);
    EXPECT_TRUE(dynamic_cast<CSPDCUseSkill&>(*make(62, 0)).doUse);
    EXPECT_FALSE(dynamic_cast<CSPDCUseSkill&>(*make(63, 0)).doUse);
    // For the next types the preset replaces the row's parameter: 9 is passed in, yet the action
    // stays 216 or 6 and the song mask 0x1000000.
    EXPECT_EQ(dynamic_cast<CSPDCIceBlock&>(*make(67, 9)).action, 216);
    EXPECT_EQ(dynamic_cast<CSPDCFall&>(*make(68, 9)).action, 6);
    EXPECT_TRUE(dynamic_cast<CSPDCKillSkill&>(*make(68, 9)).with);
    EXPECT_EQ(dynamic_cast<CSPCUseSong&>(*make(15, 9)).mask, 0x1000000);
    EXPECT_NE(dynamic_cast<CSPCNearDestroy*>(make(24, 0).get()), nullptr);
}

// The owner knows only the base type, so the count reaches 1 only if the virtual destructor leads
// to the recorder's own.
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
        // Fills the row with the least that Setup works from: an id that matches its index, no
        // drops, no unique or rare entry, and 100 HP. Tests add a condition on top.
        CEnemyJobData& row = g_EnemyJobTable[kKind];
        row.id = kFirstEnemyId + kKind;
        row.specialDropCondition = {};
        row.uniqueNumber = -1;
        row.rareEntry = -1;
        row.normalDrop = row.specialDrop = row.rareDrop = kNoDrop;
        row.maxHp = 100;
        map->width = map->height = 64;
    }
    // Changes only the catalogue row; an enemy already set up keeps its condition until the next
    // SetUp.
    void Appearance(std::int32_t type, std::int32_t p1) { g_EnemyJobTable[kKind].appearance = {type, p1, 0}; }
    // Takes a parameter, so it does not override gtest's SetUp() and the framework won't call it.
    // Each test calls it itself once the row is ready, and again after every change to the row.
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
        // The same enemy is set up five times. Without this, the entry made for type 0 would let
        // types 8 and 38 pass even if they never registered.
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
    // The map lists the enemy, not its condition, so a recorder swapped in after SetUp still hears
    // the map. Type 0 is used because its enemy listens.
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
    // Sends events 0 to 7 with the condition's own parameter 3 as value, so that not even a
    // matching number can make it hold.
    for (std::int32_t event = 0; event <= 7; ++event) map->NotifySpCondEvent(event, 3);
    EXPECT_FALSE(enemy.appearCondition->IsSatisfied());
    // The same call with type 0 shows the enemy at once, so it was the condition that kept it
    // hidden above.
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
    // 40 HP against 100 damage, so the blow fells the enemy and the defeat events follow.
    enemy.enemy.hp.Set(40);
    ResolveDamage(*map, &action, &unit, &enemy, 100, kCritical | kNoSpread, 0x10, 0, -1, false, 1);
    EXPECT_EQ(codes(), (std::vector<std::int32_t>{8, 9, 11, 12, 13, 14, 15}));
    // Stops the test before the lookups by index below can run past the end. Event 9 carries the
    // 0x10 passed to the call, 13 the skill's flag word and 14 the action number.
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[1].second, 0x10);
    EXPECT_EQ(heard[4].second, 0x101);
    EXPECT_EQ(heard[5].second, 30);

    heard.clear();
    // The first blow felled the enemy, so it needs HP again before it can fall a second time. With
    // no action, attacker or critical flag, events 14 and 15 do not come.
    enemy.enemy.hp.Set(40);
    ResolveDamage(*map, nullptr, nullptr, &enemy, 100, kNoSpread, 0, 0, -1, false, 1);
    EXPECT_EQ(codes(), (std::vector<std::int32_t>{8, 9, 11, 12, 13}));
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[4].second, 0) << "no action: its flag word reads 0";
}

// A unit's conditions read the map the unit stands on, not the running game's,
// and a condition made afresh for the unit reads the same map.
TEST_F(SpCondUnitTest, ConditionsReadTheUnitsOwnMap) {
    // Saves the running game's map values when made and puts them back when the scope ends, also
    // when an ASSERT leaves the test early.
    struct KeepGameMap {
        std::uint32_t option = g_MapMode.mapOption;
        std::int32_t from = g_MapMode.previousArea;
        ~KeepGameMap() {
            g_MapMode.mapOption = option;
            g_MapMode.previousArea = from;
        }
    } keep;
    // The game's map fails both conditions and the unit's map meets both, so reading the wrong one
    // turns every check below into a failure.
    g_MapMode.mapOption = 0;
    g_MapMode.previousArea = -1;
    map->mapOption = 0x100;
    map->previousArea = 7;
    g_EnemyJobTable[kKind].specialDropCondition = {65, 0x100, 0};  // the map carries option bit 0x100
    Appearance(30, 7);                                              // came in from map 7
    ASSERT_TRUE(SetUp(true));
    EXPECT_TRUE(enemy.dropCondition->IsSatisfied());
    EXPECT_EQ(enemy.active, 1) << "the appearance held on the unit's map";
    enemy.ResetCondition();
    EXPECT_TRUE(enemy.dropCondition->IsSatisfied()) << "made afresh, it reads the same map";
}

// The factory's events as a fight sends them: a member's action tells the
// map its flag word (and an attack on a fellow member says so too), an
// enemy's action tells its number and nothing of a member's.
TEST_F(SpCondUnitTest, ActionEventsThroughTheFactory) {
    constexpr std::int32_t kAction = 8;
    constexpr std::uint32_t kAttack = 0x101;
    g_ComSkillTable[kAction].Set(kAction, kAttack, 0, "x", 0, {{0, 0, 0, 0, 5, 0, 0, {}}});
    constexpr std::int32_t kFellow = 1;
    struct Case {
        const char* what;
        bool enemyActs;
        std::int32_t target;
        Events heard;
    };
    const Case cases[] = {
        {"a member's attack on a fellow", false, kFellow, {{0, 0x101}, {7, 0x101}}},
        {"a member's attack on an enemy", false, kEnemySlot, {{0, 0x101}}},
        {"an enemy's attack on a member", true, kFellow, {{1, 8}}},
        {"an enemy's attack on an enemy", true, kEnemySlot, {{1, 8}}},
    };
    for (const Case& c : cases) {
        // Listeners and running actions live on the shared map and would carry over into the next
        // case.
        map->spCondListeners.clear();
        map->runningActions.clear();
        Appearance(0, 0);
        ASSERT_TRUE(SetUp(false));
        Events heard;
        enemy.appearCondition = std::make_unique<RecordingCondition>(heard);
        CBattleObj& actor = c.enemyActs ? static_cast<CBattleObj&>(enemy) : unit;
        // No frame is run between this call and the check, so the events must go out while the
        // action is being made.
        ASSERT_NE(CreateAction(*map, &actor, kAction, 1, c.target, 0, 0, 0), nullptr) << c.what;
        EXPECT_EQ(heard, c.heard) << c.what;
    }

    // The conditions that wait for those events, made by the factory and
    // told by the real senders.
    const struct {
        std::int32_t type;
        std::int32_t param1;
        bool enemyActs;
        std::int32_t target;
        bool holds;
    } answers[] = {
        {35, 0, false, kFellow, true},      {35, 0, false, kEnemySlot, false}, {35, 0, true, kFellow, false},
        {13, 0x101, false, kEnemySlot, true}, {13, 0x103, false, kEnemySlot, false}, {13, 0x101, true, kFellow, false},
        {14, 8, true, kFellow, true},       {14, 9, true, kFellow, false},     {14, 8, false, kEnemySlot, false},
    };
    // Here the factory's own conditions stay in place. Asking for 0x103 fails because the attack's
    // 0x101 lacks bit 2, and type 14 ignores a member's action even when its number is the 8 it
    // waits for.
    for (const auto& a : answers) {
        map->spCondListeners.clear();
        map->runningActions.clear();
        Appearance(a.type, a.param1);
        ASSERT_TRUE(SetUp(false));
        // A no before the action proves that a later yes comes from its events.
        ASSERT_FALSE(enemy.appearCondition->IsSatisfied()) << a.type;
        CBattleObj& actor = a.enemyActs ? static_cast<CBattleObj&>(enemy) : unit;
        ASSERT_NE(CreateAction(*map, &actor, kAction, 1, a.target, 0, 0, 0), nullptr) << a.type;
        EXPECT_EQ(enemy.appearCondition->IsSatisfied(), a.holds) << a.type << " " << a.param1 << " " << a.enemyActs;
    }
}

}  // namespace
}  // namespace qm
