/*
 * Follows experience from a defeated enemy to the party. AwardExperience works out the kind's
 * base, divides it among the members who are up, applies each member's bonuses, and reports by log
 * and pop-up; GainExperience, also called directly, adds the points and the recovery after a
 * victory. Join has to put a member on the map before an award can reach it. The order states and
 * service years live in the global g_GameRecord and the job row in a global table, so cases write
 * them afresh each time.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/DefeatRewards.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "support/MemberFixture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kLevelValue = 20;  // the kind's experience now: base 5 x 20 = 100
constexpr int kMemberLevel = 50;

// A map whose party slots hold units of members of the warrior job at level
// 50, aged 25, and an enemy of a made-up ordinary kind in slot 21.
class ExperienceAwardTest : public test::MemberFixture {
protected:
    // Sets up an enemy that brings no scaling of its own: level 1 lies below the members' 50, and
    // the unique number -1 makes it an ordinary kind. The map's own slot pointers are kept before
    // Join replaces them.
    ExperienceAwardTest() {
        map->Setup(false);
        kind.id = kFirstEnemyId + 7;
        kind.firstExperience = kLevelValue;  // progress 0 is within the low threshold
        kind.uniqueNumber = -1;
        kind.recommendedLevel = 1;
        enemy.enemy.enemyRecord = &kind;
        enemy.InitBattleState(21, 320, 160);
        for (int slot = 0; slot < 5; ++slot) saved[static_cast<std::size_t>(slot)] = map->unitTable[slot];
    }
    // The units array is declared after map and so is destroyed before it; putting the old
    // pointers back here leaves the table without pointers to dead units. The order states are
    // global and would otherwise reach later tests.
    ~ExperienceAwardTest() override {
        for (int slot = 0; slot < 5; ++slot) map->unitTable[slot] = saved[static_cast<std::size_t>(slot)];
        g_GameRecord.orderStatus.states.fill(0);
    }
    // Member `slot` joins with its unit on the map, up.
    CPlayerCharacter& Join(int slot, int age = 25) {
        CPlayerCharacter& m = Member(slot);
        EXPECT_TRUE(m.CreateNew(slot, kWarrior, kMemberLevel, age, -1));
        m.name = "Mem" + std::to_string(slot);
        CPlayerObj& unit = units[static_cast<std::size_t>(slot)];
        unit.memberIndex = slot;
        unit.member = &m;
        unit.character = &m;
        unit.InitBattleState(slot, 100 + 20 * slot, 100);
        unit.active = 1;
        map->unitTable[slot] = &unit;
        return m;
    }
    // The experience one award gives member `slot`.
    static double Experience(int slot) { return Member(slot).experience.Get(); }
    std::string NewestLog() const { return map->log.size() > 0 ? map->log[0].message : std::string(); }

    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    CEnemyJobData kind;
    CEnemyObj enemy;
    std::array<CPlayerObj, 5> units;
    std::array<CMoveObj*, 5> saved{};
};

TEST_F(ExperienceAwardTest, TheBaseIsSharedAmongTheUnitsThatAreUp) {
    Join(0);
    Join(1);
    Join(2);
    Join(3).hp.Set(0);  // down: neither counted nor paid
    AwardExperience(*map, enemy, false);
    // base 100 / 3 members = 33 each.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Experience(slot), 33) << slot;
    EXPECT_EQ(Experience(3), 0);
    EXPECT_EQ(NewestLog(), "　平均 33pt の経験値を獲得！");
    // The bag counts what was paid out, 3 x 33 = 99, not the base of 100.
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 99);
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "33 EXP");
    EXPECT_EQ(map->popups[0]->colour, 0xffffff00u);  // the colour of a kind still worth its first experience
}

// A single member is up, so the share is the whole base of 100 and each percentage can be read
// straight from the gain. Percentages add before they apply: the two medals give 100 + 15 + 50 =
// 165, not 100 x 1.15 x 1.5. For 80 service years, 3 x 80 = 240 is held at 150, giving 250.
TEST_F(ExperienceAwardTest, BonusesRaiseOneMembersShare) {
    // The three medal effects on the share: 獲得経験値+15％, +50％ and
    // 特殊ドロップ時EXP+30％, order states of the record.
    struct Medals {
        bool plus15 = false, plus50 = false, specialDrop = false;
    };
    struct Case {
        const char* name;
        int age;
        bool nonAgeing;
        Medals medals;
        bool specialDrop;
        std::int32_t autoSkill, serviceYears;
        std::int32_t uniqueNumber, kindLevel;
        double gained;
    };
    const Case cases[] = {
        {"no bonus", 25, false, {}, false, 0, 0, -1, 1, 100},
        {"age 17: + (20 - 17) x 4", 17, false, {}, false, 0, 0, -1, 1, 112},
        {"age 20: no youth", 20, false, {}, false, 0, 0, -1, 1, 100},
        {"the non-ageing type has no youth", 17, true, {}, false, 0, 0, -1, 1, 100},
        {"medal + 15", 25, false, {true, false, false}, false, 0, 0, -1, 1, 115},
        {"medals + 15 + 50", 25, false, {true, true, false}, false, 0, 0, -1, 1, 165},
        {"special drop + 30", 25, false, {false, false, true}, true, 0, 0, -1, 1, 130},
        {"special-drop medal without one", 25, false, {false, false, true}, false, 0, 0, -1, 1, 100},
        {"past adventurers: 3 x 10 years", 25, false, {}, false, 194, 10, -1, 1, 130},
        {"past adventurers: at most 150", 25, false, {}, false, 194, 80, -1, 1, 250},
        {"a large negative bonus gives 0", 25, false, {}, false, 292, 0, -1, 1, 0},
        {"an ordinary kind 4 levels above: x 1.6", 25, false, {}, false, 0, 0, -1, 54, 160},
        {"a unique kind is not scaled", 25, false, {}, false, 0, 0, 3, 54, 100},
        {"a kind at the member's level is not scaled", 25, false, {}, false, 0, 0, -1, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written in both cases, so the non-ageing type does not carry over to the next row.
        g_PlayerJobTable[kWarrior].sexAndClass = c.nonAgeing ? 7 : 0;
        CPlayerCharacter& m = Join(0, c.age);
        if (c.autoSkill != 0) m.AddAutoSkill(c.autoSkill, 1);
        // Service years are stored by job, so the count goes to the member's own job.
        g_GameRecord.serviceYears[kWarrior] = c.serviceYears;
        auto& states = g_GameRecord.orderStatus.states;
        states[OrderState::kExperiencePlus15] = c.medals.plus15 ? 1 : 0;
        states[OrderState::kExperiencePlus50] = c.medals.plus50 ? 1 : 0;
        states[OrderState::kSpecialDropExperience] = c.medals.specialDrop ? 1 : 0;
        kind.uniqueNumber = c.uniqueNumber;
        kind.recommendedLevel = c.kindLevel;
        AwardExperience(*map, enemy, c.specialDrop);
        EXPECT_EQ(Experience(0), c.gained);
    }
}

TEST_F(ExperienceAwardTest, ALevelUpIsAnnounced) {
    CPlayerCharacter& m = Join(0);
    Join(1);
    // Level 50 needs 400 x 50 + 3000 = 23000; 60 short, and a share of 50.
    m.experience.Set(22960);
    AwardExperience(*map, enemy, false);
    EXPECT_EQ(m.level.Get(), kMemberLevel + 1);
    // The total of 22960 + 50 = 23010 pays the 23000 for the level and carries 10 over.
    EXPECT_EQ(m.experience.Get(), 10);
    EXPECT_EQ(Member(1).level.Get(), kMemberLevel);
    ASSERT_GE(map->log.size(), 2u);
    // The log puts its newest line first, so the level-up stands above the average that was
    // written before it; pop-ups are appended, so there it comes second.
    EXPECT_EQ(map->log[0].message, "　　Mem0 のレベルが上がった！");
    EXPECT_EQ(map->log[0].colour, 0xffff4000u);
    EXPECT_EQ(map->log[1].message, "　平均 50pt の経験値を獲得！");
    ASSERT_EQ(map->popups.size(), 2u);
    EXPECT_EQ(map->popups[1]->text, "LEVEL UP !");
    EXPECT_EQ(map->popups[1]->colour, 0xffffff00u);
}

// An incapacitated member still receives the 7 points but no recovery. Starting at half HP and no
// MP leaves room below the maximum, so a cap cannot hide the amount: out of 200 HP, 100 would
// become 120.
TEST_F(ExperienceAwardTest, TheVictoryRecoveryComesFirstUnlessIncapacitated) {
    g_AutoSkillTable[62].levels[0] = {10, 0};  // [MP] 勝利: 10 at level 1
    for (const bool petrified : {false, true}) {
        SCOPED_TRACE(petrified ? "petrified" : "up");
        CPlayerCharacter& m = Join(0);
        m.AddAutoSkill(62, 1);
        if (petrified) {
            m.statuses[10] = StatusEntry{600, 0, 0};
            m.RefreshStatusFlags();
        }
        const double maxHp = units[0].GetMaxHP();
        m.hp.Set(maxHp / 2);
        m.mp.Set(0);
        // False means that no level was gained.
        EXPECT_FALSE(units[0].GainExperience(7));
        EXPECT_EQ(m.experience.Get(), 7);
        // 10 MP at a recovery factor of 1, then 10 percent of the maximum HP.
        EXPECT_EQ(m.mp.Get(), petrified ? 0 : 10);
        EXPECT_NEAR(m.hp.Get(), petrified ? maxHp / 2 : maxHp / 2 + maxHp / 10, 0.5);
    }
}

// With nobody to count, the divisor is held at 1 to avoid dividing by zero; the average is still
// logged, as 0.
TEST_F(ExperienceAwardTest, NobodyUpStillSharesByOne) {
    Join(0).hp.Set(0);
    AwardExperience(*map, enemy, false);
    EXPECT_EQ(Experience(0), 0);
    EXPECT_EQ(NewestLog(), "　平均 0pt の経験値を獲得！");
}

}  // namespace
}  // namespace qm
