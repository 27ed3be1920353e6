#include "game/character/PlayerCharacter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/record/BinaryIO.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/character/EquipSet.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/MemberFixture.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

TEST(PlayerCharacterLevelTest, ExperienceForTheNextLevel) {
    struct Case {
        int level;
        std::int32_t needed;
    } const cases[] = {
        {1, 1000},   {4, 4000},   {5, 5000},   {59, 26600},  {60, 30000},  {79, 49000},
        {80, 50000}, {84, 62000}, {85, 65000}, {89, 85000},  {90, 100000}, {94, 140000},
        {95, 150000}, {97, 180000}, {98, 300000}, {99, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CPlayerCharacter::GetExpForNextLevel(c.level), c.needed) << c.level;
}

TEST(PlayerCharacterLevelTest, AgeCurveWithAndWithoutTheLongerLife) {
    struct Case {
        int age;
        int normal;
        int longerLife;
    } const cases[] = {
        {15, 0, 0}, {19, 4, 4}, {20, 5, 5}, {22, 5, 5}, {23, 4, 4}, {24, 1, 3}, {25, -1, 2}, {27, -9, -1}, {30, -36, -16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPlayerCharacter::AgeCurve(c.age, false), c.normal) << c.age;
        EXPECT_EQ(CPlayerCharacter::AgeCurve(c.age, true), c.longerLife) << c.age;
    }
    // A script can set any age: the extremes take every level away, and the
    // squares must not overflow on the way (100 years: -(76 * 76), -(74 * 74)).
    EXPECT_EQ(CPlayerCharacter::AgeCurve(100, false), -5776);
    EXPECT_EQ(CPlayerCharacter::AgeCurve(100, true), -5476);
    for (const int age : {16777216, 2147483647, -16777192, -2147483647 - 1})
        for (const bool longerLife : {false, true})
            EXPECT_LT(CPlayerCharacter::AgeCurve(age, longerLife), -2 * kMaxMemberLevel) << age;
}

using PlayerCharacterTest = test::MemberFixture;

// Warrior: level 0 job, HP / strength / magic 200, 5, 10 growing to 7500, 140,
// 200 at level 60, MP 30, speed 100, movement 4; it starts with the bronze
// sword (attack 40 tenths, element 0, range 0..1), the bronze armour
// (defence 8) and the carved charm (defence +1, evasion +5).
//
// At level 10, aged 15 (no age bonus): effective level 10 + 3 = 13.
// Curve 1: (16 + 13)^2 - 16^2 = 585 of (76^2 - 16^2) = 5520 at 60;
// HP = 200 + 7300.5 * 585 / 5520 = 973.69 -> 973.
// Curve 2: 4.3 * 13 = 55.9 of 540 at 60;
// strength = 5 + 135.5 * 55.9 / 540 = 19.03 -> 19;
// magic = 10 + 190.5 * 55.9 / 540 = 29.72 -> 29.
TEST_F(PlayerCharacterTest, ANewMembersLevelIsHeldToTheMembersRange) {
    struct Case {
        int asked;
        double level;
    } const cases[] = {{-16777215, 1}, {0, 1}, {1, 1}, {99, 99}, {100, 99}, {0x7fffffff, 99}};
    for (const Case& c : cases) {
        CPlayerCharacter& m = Member(0);
        ASSERT_TRUE(m.CreateNew(0, kWarrior, c.asked, 15, -1));
        EXPECT_DOUBLE_EQ(m.level.Get(), c.level) << c.asked;
        EXPECT_DOUBLE_EQ(m.departureLevel.Get(), c.level) << c.asked;
    }
}

TEST_F(PlayerCharacterTest, NewWarriorHasTheParametersOfItsCurvesAndEquipment) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));

    EXPECT_EQ(m.equipment.items[0], kBronzeSword);
    EXPECT_EQ(m.equipment.items[2], kBronzeArmour);
    EXPECT_EQ(m.equipment.items[6], kCarvedCharm);
    EXPECT_DOUBLE_EQ(m.maxHp.Get(), 973);
    EXPECT_DOUBLE_EQ(m.strength.Get(), 19);
    EXPECT_DOUBLE_EQ(m.magic.Get(), 29);
    EXPECT_DOUBLE_EQ(m.maxMp.Get(), 30);
    EXPECT_DOUBLE_EQ(m.speed.Get(), 100);
    EXPECT_DOUBLE_EQ(m.attackRate.Get(), 4.001);
    EXPECT_DOUBLE_EQ(m.movement.Get(), 4.001);
    EXPECT_DOUBLE_EQ(m.defence.Get(), 9);
    EXPECT_DOUBLE_EQ(m.evasion.Get(), 5);
    EXPECT_DOUBLE_EQ(m.accuracy.Get(), 100);
    EXPECT_DOUBLE_EQ(m.critical.Get(), 10);
    EXPECT_DOUBLE_EQ(m.minRange.Get(), 0);
    EXPECT_DOUBLE_EQ(m.maxRange.Get(), 1);
    EXPECT_EQ(m.attackElements, 0x1u);
    // The job's own element takes a bonus of 100; the last sixteen fall to 0.
    EXPECT_DOUBLE_EQ(m.elementRates[25].Get(), 200);
    EXPECT_DOUBLE_EQ(m.elementRates[24].Get(), 0);
    EXPECT_DOUBLE_EQ(m.elementRates[0].Get(), 100);
    EXPECT_DOUBLE_EQ(m.hp.Get(), 973);
    EXPECT_DOUBLE_EQ(m.mp.Get(), 30);
    EXPECT_EQ(m.slotCounts, (std::array<std::int32_t, 4>{1, 1, 0, 2}));
    EXPECT_EQ(m.GetAttackSkill(), -1);  // the bronze sword has no skill of its own
    EXPECT_EQ(m.GetAttackLevel(), 1);
}

// Fighter: job level 2, 240 / 18 / 5 growing to 7000 / 140 / 80. At level 3
// the member is young in the job: effective level 3 + (10 - 1) / 2 = 7.5.
// Curve 1: 23.5^2 - 18^2 = 228.25 of 5452; HP = 240 + 6760.5 * 228.25 / 5452
// = 523.03 -> 523 (a whole level 7 or 8 would give 494 or 552).
// Curve 2: 3.75 * 7.5 - 6.4 = 21.725 of 533.6; strength = 18 + 122.5 * 21.725 /
// 533.6 = 22.99 -> 22; magic = 5 + 75.5 * 21.725 / 533.6 = 8.07 -> 8.
// The fighter starts with no weapon.
TEST_F(PlayerCharacterTest, NewFighterUsesAHalfLevelAndFightsBareHanded) {
    CPlayerCharacter& m = Member(1);
    ASSERT_TRUE(m.CreateNew(1, kFighter, 3, 15, -1));

    EXPECT_EQ(m.equipment.items[0], kNoItem);
    EXPECT_DOUBLE_EQ(m.maxHp.Get(), 523);
    EXPECT_DOUBLE_EQ(m.strength.Get(), 22);
    EXPECT_DOUBLE_EQ(m.magic.Get(), 8);
    EXPECT_DOUBLE_EQ(m.maxRange.Get(), 1);
    EXPECT_DOUBLE_EQ(m.minRange.Get(), 0);
    EXPECT_DOUBLE_EQ(m.attackRate.Get(), 1);  // the bare-handed floor
    EXPECT_EQ(m.attackElements, 0x4u);        // element 2 when no other
    EXPECT_EQ(m.GetAttackSkill(), -1);
    EXPECT_EQ(m.GetAttackLevel(), -1);
}

TEST_F(PlayerCharacterTest, JobsOutsideTheTableAreRefused) {
    CPlayerCharacter& m = Member(0);
    EXPECT_FALSE(m.CreateNew(0, kPlayerJobCount, 1, 15, -1));
    EXPECT_FALSE(m.CreateNew(0, -1, 1, 15, -1));
    EXPECT_EQ(m.inUse, 0);
}

TEST_F(PlayerCharacterTest, JobTwentyTwoHasItsOwnElementAndNoCharm) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, 22, 10, 15, -1));
    EXPECT_EQ(m.equipment.items[6], kNoItem);
    EXPECT_DOUBLE_EQ(m.elementRates[22].Get(), 200);
    EXPECT_DOUBLE_EQ(m.elementRates[25].Get(), 0);
}

TEST_F(PlayerCharacterTest, AgeLevelBonusWithinTheLevelBounds) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 20, -1));
    EXPECT_EQ(m.GetAge(), 20);
    EXPECT_EQ(m.GetAgeLevelBonus(), 5);
    m.level.Set(50);
    m.SetAge(30);
    EXPECT_EQ(m.GetAgeLevelBonus(), -36);
    g_GameRecord.orderStatus.states[OrderState::kLongerLife] = 1;
    EXPECT_EQ(m.GetAgeLevelBonus(), -16);
    g_GameRecord.orderStatus.states[OrderState::kLongerLife] = 0;
    m.level.Set(20);
    EXPECT_EQ(m.GetAgeLevelBonus(), -20);  // never below level 0
    m.level.Set(97);
    m.SetAge(20);
    EXPECT_EQ(m.GetAgeLevelBonus(), 2);  // never above 99
    g_PlayerJobTable[kWarrior].sexAndClass = 0x107;  // a machine's names: machines do not age
    EXPECT_EQ(m.GetAgeLevelBonus(), 0);
}

// A save may carry any birth year: the age is worked wide and held within
// the int range, and the age bonus stays within the level bounds.
TEST_F(PlayerCharacterTest, AgeOfABirthYearFarFromTheCalendarIsWorkedWide) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 11, 20, -1));
    ASSERT_EQ(CurrentYear(g_GameRecord), 1000);
    const struct {
        double born;
        int age, bonus;
    } cases[] = {
        {980, 20, 5},
        {-2147483000.0, 2147483647, -11},  // 1000 + 2147483000 is past the int range
        {3e9, -2147482647, -11},           // held at the largest int: 1000 - 2147483647
        {-1e300, 2147483647, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.born);
        m.birthYear.Set(c.born);
        EXPECT_EQ(m.GetAge(), c.age);
        EXPECT_EQ(m.GetAgeLevelBonus(), c.bonus);
    }
}

TEST_F(PlayerCharacterTest, ExperienceClimbsToLevelNinetyNineAndStops) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 1, 15, -1));
    EXPECT_FALSE(m.GainExp(999));
    EXPECT_TRUE(m.GainExp(1500));  // 2499: level 2 with 1499 left, short of 2000
    EXPECT_DOUBLE_EQ(m.level.Get(), 2);
    EXPECT_DOUBLE_EQ(m.experience.Get(), 1499);

    m.level.Set(97);
    m.experience.Set(0);
    EXPECT_TRUE(m.GainExp(10000000));
    EXPECT_DOUBLE_EQ(m.level.Get(), 99);
    EXPECT_DOUBLE_EQ(m.experience.Get(), 0);
    // Level 99's parameters: effective level 102, cut to 60 + 39 / 2 = 79.5;
    // the curves stop at 60: HP = 200 + 7300.5 = 7500.5 -> 7500, times
    // 1 + 19.5 * 0.003: 7938.75 -> 7938 (level 98's: 7927.5 -> 7927);
    // strength = 5 + 135.5 = 140.5 -> 140 (level 2's was 6).
    EXPECT_DOUBLE_EQ(m.maxHp.Get(), 7938);
    EXPECT_DOUBLE_EQ(m.strength.Get(), 140);

    // At the top nothing rises any more, and nothing is gathered.
    EXPECT_FALSE(m.GainExp(500));
    EXPECT_FALSE(m.GainExp(0));
    EXPECT_DOUBLE_EQ(m.level.Get(), 99);
    EXPECT_DOUBLE_EQ(m.experience.Get(), 0);
}

// Experience never reaches the card's merit score, which the orders judge;
// the card follows the level instead.
TEST_F(PlayerCharacterTest, ExperienceLeavesTheMeritScoreAndRaisesTheCardsLevel) {
    g_GameRecord.roster.assign(1, CPersonalHistory("A", 0, "", kWarrior, 0, 1000, 1));
    g_GameRecord.roster[0].meritScore = 7;
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 1, 15, 0));
    EXPECT_TRUE(m.GainExp(1500));  // level 2
    EXPECT_EQ(g_GameRecord.roster[0].meritScore, 7);
    EXPECT_EQ(g_GameRecord.roster[0].highestLevel, 2);
}

TEST_F(PlayerCharacterTest, SlotCountsFollowTheirAutoSkillsAndCaps) {
    Learn(kWarrior, 101, 1);  // two swords: one more weapon slot
    Learn(kWarrior, 41, 3);   // three more accessory slots
    g_GameRecord.soulSlotOpen = 1;
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    EXPECT_EQ(m.slotCounts, (std::array<std::int32_t, 4>{2, 1, 1, 5}));
    EXPECT_TRUE(m.IsSlotUsable(1));
    EXPECT_FALSE(m.IsSlotUsable(3));
    EXPECT_TRUE(m.IsSlotUsable(10));
    EXPECT_FALSE(m.IsSlotUsable(11));
    m.ComputeBaseParams(true);
    EXPECT_EQ(m.slotCounts[3], 9);
}

TEST_F(PlayerCharacterTest, SecondCharmOfALimitedKindGoesBackToTheStock) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    SetStock(kCarvedCharm, 1);

    // A menu's copy previews the second charm: it comes off and the stock is untouched.
    CPlayerCharacter preview = m;
    EXPECT_FALSE(preview.IsPartyMember());
    EXPECT_TRUE(preview.SetEquipment(7, kCarvedCharm, false, false, false));
    EXPECT_EQ(preview.equipment.items[7], kNoItem);
    EXPECT_EQ(Stock(kCarvedCharm), 1);

    // The member itself takes it from the stock; it comes off and goes back.
    EXPECT_TRUE(m.SetEquipment(7, kCarvedCharm, true, false, true));
    EXPECT_EQ(m.equipment.items[7], kNoItem);
    EXPECT_EQ(m.equipment.items[6], kCarvedCharm);
    EXPECT_EQ(Stock(kCarvedCharm), 1);
    EXPECT_DOUBLE_EQ(m.defence.Get(), 9);  // one charm's worth only

    // Checking kinds refuses it before anything moves.
    EXPECT_FALSE(m.SetEquipment(7, kCarvedCharm, true, true, true));
    EXPECT_EQ(Stock(kCarvedCharm), 1);
}

TEST_F(PlayerCharacterTest, EquippingTakesFromTheStockAndRefusesWhatIsNotThere) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    SetStock(kBronzeSword, 0);
    EXPECT_TRUE(m.SetEquipment(0, kNoItem, true, false, false));
    EXPECT_EQ(Stock(kBronzeSword), 1);  // the sword went back
    EXPECT_FALSE(m.SetEquipment(1, 40, true, false, true));  // no lance in the stock
    EXPECT_EQ(m.equipment.items[1], kNoItem);
    EXPECT_EQ(m.equipmentChanged, 0);
    EXPECT_TRUE(m.SetEquipment(0, kBronzeSword, true, false, true));
    EXPECT_EQ(Stock(kBronzeSword), 0);
    EXPECT_EQ(m.equipmentChanged, 1);
}

TEST_F(PlayerCharacterTest, UnequippingReturnsEverySlotIncludingTheNinthAccessory) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    m.equipment.items[14] = 320;
    m.UnequipAll();
    for (std::int32_t item : m.equipment.items) EXPECT_EQ(item, kNoItem);
    for (std::int32_t item : {kBronzeSword, kBronzeArmour, kCarvedCharm, std::int32_t{320}})
        EXPECT_EQ(Stock(item), 1) << item;
}

// Taking everything off: a menu refuses it when the stock could not take
// back every copy worn; where it must happen all the same (a member who
// leaves), the stock stays at 999 and each lost copy is named in the log.
TEST_F(PlayerCharacterTest, TakingEverythingOffIsRefusableAndNeverLosesACopySilently) {
    const struct {
        const char* name;
        int swordsHeld;
        bool twoSwords;  // the bronze sword in both weapon slots
        bool possible;
        int lostLines;
    } cases[] = {
        {"one sword worn, 998 held", 998, false, true, 0},
        {"one sword worn, 999 held", 999, false, false, 1},
        {"two swords worn, 998 held", 998, true, false, 1},
        {"two swords worn, 997 held", 997, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerCharacter& m = Member(0);
        ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
        if (c.twoSwords) m.equipment.items[1] = kBronzeSword;
        SetStock(kBronzeSword, c.swordsHeld);
        SetStock(kBronzeArmour, 3);
        EXPECT_EQ(m.CanUnequipAll(), c.possible);
        test::LogCapture log;
        m.UnequipAll();
        EXPECT_EQ(m.equipment.items[0], kNoItem);
        EXPECT_EQ(m.equipment.items[1], kNoItem);
        EXPECT_EQ(Stock(kBronzeSword), 999);
        EXPECT_EQ(Stock(kBronzeArmour), 4);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), static_cast<std::size_t>(c.lostLines)) << log.Text();
    }
}

// What the recomputation takes off goes back to the stock; into a full
// stock it would be lost, so it stays in its slot, giving nothing, and the
// log names it. The member's other slots still change: the armour kept on
// does not count as coming off again.
TEST_F(PlayerCharacterTest, ArmourThatCannotGoBackToAFullStockStaysOnAndGivesNothing) {
    Learn(kWarrior, 148, 1);  // no armour of kinds 8..11 may be worn
    for (const int held : {998, 999}) {
        SCOPED_TRACE(held);
        SetStock(kBronzeArmour, held);
        SetStock(kBronzeSword, 0);
        test::LogCapture log;
        CPlayerCharacter& m = Member(0);
        ASSERT_TRUE(m.CreateNew(0, kWarrior, 30, 15, -1));
        EXPECT_EQ(m.equipment.items[2], held == 999 ? kBronzeArmour : kNoItem);
        EXPECT_EQ(Stock(kBronzeArmour), 999);
        EXPECT_DOUBLE_EQ(m.defence.Get(), 1);  // the charm's only
        EXPECT_EQ(log.Contains(LogLevel::Warning, "item 224"), held == 999) << log.Text();

        EXPECT_FALSE(m.DropsIntoFullStock(0, kNoItem));
        EXPECT_TRUE(m.SetEquipment(0, kNoItem, true, false, true));
        EXPECT_EQ(m.equipment.items[0], kNoItem);
        EXPECT_EQ(Stock(kBronzeSword), 1);
        EXPECT_EQ(m.equipment.items[2], held == 999 ? kBronzeArmour : kNoItem);
        EXPECT_EQ(Stock(kBronzeArmour), 999);
    }
}

// Armour the member can no longer wear comes off in the middle of a pass;
// what the pass ends with must equal a member computed afresh without it.
TEST_F(PlayerCharacterTest, ArmourComingOffMidPassEqualsAFreshComputation) {
    CPlayerCharacter& bare = Member(1);
    ASSERT_TRUE(bare.CreateNew(1, kWarrior, 30, 15, -1));
    bare.equipment.items[2] = kNoItem;
    Learn(kWarrior, 148, 1);  // no armour of kinds 8..11 may be worn
    bare.ComputeBaseParams(false);

    CPlayerCharacter& worn = Member(0);
    ASSERT_TRUE(worn.CreateNew(0, kWarrior, 30, 15, -1));
    EXPECT_EQ(worn.equipment.items[2], kNoItem);
    EXPECT_EQ(Stock(kBronzeArmour), 1);  // back to the stock
    EXPECT_EQ(worn.equipmentChanged, 1);
    EXPECT_DOUBLE_EQ(worn.defence.Get(), 1);  // the charm's only
    for (int key = 0; key < CompareSlot::kCount; ++key)
        EXPECT_DOUBLE_EQ(worn.CompareParam(key), bare.CompareParam(key)) << key;
}

TEST_F(PlayerCharacterTest, SharedStrengthTakesTheBestOfTheJobWithoutAskingBack) {
    CPlayerCharacter& a = Member(0);
    CPlayerCharacter& b = Member(1);
    ASSERT_TRUE(a.CreateNew(0, kWarrior, 10, 15, -1));
    ASSERT_TRUE(b.CreateNew(1, kWarrior, 40, 15, -1));
    EXPECT_EQ(a.GetStrength(), 19);
    g_GameRecord.orderStatus.states[OrderState::kSharedStrength] = 1;
    EXPECT_EQ(a.GetStrength(), static_cast<std::int32_t>(b.strength.Get()));
    EXPECT_EQ(a.GetMagic(), static_cast<std::int32_t>(b.magic.Get()));
    EXPECT_GT(a.GetStrength(), 19);
}

TEST_F(PlayerCharacterTest, OrderStatesReachTheMember) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    COrderStatus& orders = g_GameRecord.orderStatus;
    orders.states[OrderState::kMissingKindBonus] = 1;  // no shield, gloves, hat or shoes: +5 each
    orders.states[OrderState::kOrderCountParams] = 1;
    g_GameRecord.orderCounts[0] = 2;   // tier 0: 30 HP each
    g_GameRecord.orderCounts[2] = 40;  // tier 2, capped at 30: strength +10, magic +10, speed +10
    m.ComputeBaseParams(false);
    EXPECT_DOUBLE_EQ(m.maxHp.Get(), 973 + 60);
    EXPECT_DOUBLE_EQ(m.defence.Get(), 9 + 5);
    EXPECT_DOUBLE_EQ(m.strength.Get(), 19 + 5 + 10);
    EXPECT_DOUBLE_EQ(m.magic.Get(), 29 + 5 + 10);
    EXPECT_DOUBLE_EQ(m.speed.Get(), 100 + 5 + 10);
}

TEST_F(PlayerCharacterTest, ItemsPaidInMagicPointsUnderTheirStatus) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    g_UseItemTable[1].grade = 2;
    g_UseItemTable[1].useCost = 25;  // (2 + 1) * 25 / 10 = 7 MP
    m.statuses[67] = {.framesLeft = 600};
    m.RefreshStatusFlags();
    EXPECT_TRUE(m.UseItem(1, true));
    EXPECT_DOUBLE_EQ(m.mp.Get(), 30 - 7);
    EXPECT_FALSE(m.UseItem(1, false));  // out of battle the slots pay, and none holds it
    EXPECT_DOUBLE_EQ(m.mp.Get(), 23);
    m.mp.Set(6);
    EXPECT_FALSE(m.UseItem(1, true));  // short of MP: the slots again
    EXPECT_DOUBLE_EQ(m.mp.Get(), 6);
}

TEST_F(PlayerCharacterTest, MemberSaveFormRoundTripsAndRefusesAJobOutsideTheTable) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 12, 18, 3));
    m.name = "テスト";
    m.values[4].Set(7);
    BinaryWriter out;
    m.Save(out);

    CPlayerCharacter& read = Member(2);
    BinaryReader in(out.Bytes());
    std::int32_t job = -1;
    EXPECT_TRUE(read.Load(in, 2, kSavedEquipSlotCount, job));
    EXPECT_EQ(job, kWarrior);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.inUse, 1);
    EXPECT_EQ(read.name, "テスト");
    EXPECT_EQ(read.JobNumber(), kWarrior);
    EXPECT_EQ(read.historyIndex, 3);
    EXPECT_DOUBLE_EQ(read.level.Get(), 12);
    EXPECT_DOUBLE_EQ(read.departureLevel.Get(), 12);
    EXPECT_DOUBLE_EQ(read.birthYear.Get(), m.birthYear.Get());
    EXPECT_EQ(read.equipment.items, m.equipment.items);
    EXPECT_DOUBLE_EQ(read.values[4].Get(), 7);
    EXPECT_EQ(read.tactics, &g_GameRecord.jobTactics[kWarrior]);

    // The same member written by hand with job 40: read in step, left empty
    // and refused (the save reader then refuses the file).
    BinaryWriter bad;
    bad.WriteUint8(1);
    bad.WriteString("A");
    bad.WriteString("");
    bad.WriteInt32(40);
    bad.WriteInt32(-1);
    for (int n = 0; n < 3; ++n) bad.WriteNumber(CNumber());
    for (int s = 0; s < kSavedEquipSlotCount; ++s) bad.WriteInt32(kNoItem);
    for (int v = 0; v < kMemberValueCount; ++v) bad.WriteNumber(CNumber());
    bad.WriteUint8(0xAB);
    BinaryReader badIn(bad.Bytes());
    EXPECT_FALSE(read.Load(badIn, 2, kSavedEquipSlotCount, job));
    EXPECT_EQ(job, 40);
    EXPECT_EQ(read.inUse, 0);
    EXPECT_EQ(read.playerJob, nullptr);
    EXPECT_EQ(badIn.ReadUint8(), 0xAB);  // nothing of the member was left unread
}

TEST_F(PlayerCharacterTest, BenchKeepsTheMemberAndGivesItBack) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 12, 18, -1));
    m.name = "ベンチ";
    CBenchRecord& stored = g_GameRecord.bench[0];
    m.StoreToRecord(stored);
    EXPECT_EQ(m.inUse, 0);
    EXPECT_EQ(stored.inUse, 1);
    EXPECT_EQ(stored.job, kWarrior);
    EXPECT_EQ(Stock(kBronzeSword), 1);

    BinaryWriter out;
    stored.Save(out);
    CBenchRecord copy;
    BinaryReader in(out.Bytes());
    copy.Load(in);
    EXPECT_EQ(copy.name, "ベンチ");
    EXPECT_DOUBLE_EQ(copy.level.Get(), 12);

    ASSERT_TRUE(Member(3).LoadFromRecord(stored));
    EXPECT_EQ(stored.inUse, 0);
    EXPECT_EQ(Member(3).name, "ベンチ");
    EXPECT_DOUBLE_EQ(Member(3).departureLevel.Get(), 12);
    EXPECT_DOUBLE_EQ(Member(3).hp.Get(), Member(3).maxHp.Get());
    EXPECT_FALSE(Member(3).LoadFromRecord(stored));  // nothing left to take

    stored.inUse = 1;
    stored.job = 99;
    EXPECT_FALSE(Member(4).LoadFromRecord(stored));
}

// Members as the game plays them, from its start-up on its own tables: a
// warrior of level 10, aged 15 (no age bonus), with the parameters worked out
// above (HP 973, strength 19, magic 29).
class MemberInPlayTest : public ::testing::Test {
protected:
    static constexpr int kWarrior = 0;
    static constexpr std::int32_t kCarvedCharm = 472;

    void SetUp() override { ASSERT_TRUE(game_.Start()); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerCharacter& Warrior() {
        const int slot = AddPartyMember(g_GameRecord, 10, kWarrior, 15, false);
        EXPECT_EQ(slot, 0);
        return g_GameRecord.party[0];
    }
    static void Wear(CPlayerCharacter& member, int slot, std::int32_t item) {
        SetStockCount(g_GameRecord, item, GetStockCount(g_GameRecord, item) + 1);
        ASSERT_TRUE(member.SetEquipment(slot, item, true, false, true));
    }

    test::CatalogueSnapshot catalogue_;
    test::GameHarness game_;
};

// "聖女の加護" adds ten levels to the age bonus. The halo grants it: level 20
// for the warrior, effective level 23: HP = 200 + 7300.5 * (39^2 - 256) / 5520
// = 1873.03 -> 1873; strength = 5 + 135.5 * 5.3 * 23 / 540 = 35.59 -> 35;
// magic = 10 + 190.5 * 121.9 / 540 = 53.00 -> 53, and the halo's own 25. The
// necklace, which gives its ten levels by itself and grants the skill too,
// gives them once.
TEST_F(MemberInPlayTest, TheSkillOfTheHaloAndTheNecklaceAddsTenLevelsOnce) {
    const struct {
        std::int32_t item;
        double magic;
    } cases[] = {
        {400, 53 + 25},  // "エンジェルハイロゥ"
        {512, 53},       // "聖ティルリアの首飾り"
    };
    for (const auto& c : cases) {
        const std::int32_t item = c.item;
        SCOPED_TRACE(item);
        CPlayerCharacter& m = Warrior();
        ASSERT_DOUBLE_EQ(m.maxHp.Get(), 973);
        Wear(m, kFirstAccessorySlot, item);
        ASSERT_TRUE(m.HoldsAutoSkill(198));
        EXPECT_EQ(m.GetAgeLevelBonus(), 10);
        EXPECT_DOUBLE_EQ(m.maxHp.Get(), 1873);
        EXPECT_DOUBLE_EQ(m.strength.Get(), 35);
        EXPECT_DOUBLE_EQ(m.magic.Get(), c.magic);
        m.LeaveParty(false);
    }
}

// "ダブルアロー", granted by the arrow "シューティングスター", lets arrows be
// worn twice, whichever slot it takes; two other arrows cannot be.
TEST_F(MemberInPlayTest, TheDoubleArrowLetsTwoArrowsBeWorn) {
    constexpr std::int32_t kShootingStar = 468;
    constexpr std::int32_t kWhiteFletched = 448;
    constexpr std::int32_t kGlass = 453;
    const struct {
        std::int32_t first, second;
        bool bothStay;
    } cases[] = {
        {kWhiteFletched, kShootingStar, true},
        {kShootingStar, kWhiteFletched, true},
        {kWhiteFletched, kGlass, false},
    };
    CPlayerCharacter& m = Warrior();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        ASSERT_TRUE(m.SetEquipment(kFirstAccessorySlot, kNoItem, true, false, true));
        ASSERT_TRUE(m.SetEquipment(kFirstAccessorySlot + 1, kNoItem, true, false, true));
        Wear(m, kFirstAccessorySlot, c.first);
        Wear(m, kFirstAccessorySlot + 1, c.second);
        EXPECT_EQ(m.equipment.items[kFirstAccessorySlot], c.first);
        EXPECT_EQ(m.equipment.items[kFirstAccessorySlot + 1], c.bothStay ? c.second : kNoItem);
    }
}

// "前衛ファッション" (98) lets two shields be worn and "拡張スロット" (105)
// two parts; no item or job grants either, so the warrior's job here lists
// the one asked for as its first skill, learned. Without it the second of a
// kind comes off.
TEST_F(MemberInPlayTest, TheAccessoryLimitRowsLetTwoShieldsAndTwoPartsBeWorn) {
    const struct {
        std::int32_t row, first, second;
        bool learned;
    } cases[] = {
        {98, 320, 346, true},   // "スライムシールド", "ガーディアンシールド"
        {98, 320, 346, false},
        {105, 520, 525, true},  // "強化装甲プレート", "廃品回収アーム"
        {105, 520, 525, false},
    };
    CPlayerCharacter& m = Warrior();
    std::vector<JobSkillEntry>& skills = g_PlayerJobTable[kWarrior].skills;
    std::vector<CNumber>& learned = g_GameRecord.skillLevels[kWarrior];
    ASSERT_FALSE(skills.empty());
    ASSERT_FALSE(learned.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.learned ? " learned" : " not learned"));
        skills[0].skillId = kFirstAutoSkillId + c.row;
        learned[0].Set(c.learned ? 1 : 0);
        ASSERT_TRUE(m.SetEquipment(kFirstAccessorySlot, kNoItem, true, false, true));
        ASSERT_TRUE(m.SetEquipment(kFirstAccessorySlot + 1, kNoItem, true, false, true));
        Wear(m, kFirstAccessorySlot, c.first);
        Wear(m, kFirstAccessorySlot + 1, c.second);
        EXPECT_EQ(m.HoldsAutoSkill(c.row), c.learned);
        EXPECT_EQ(m.equipment.items[kFirstAccessorySlot], c.first);
        EXPECT_EQ(m.equipment.items[kFirstAccessorySlot + 1], c.learned ? c.second : kNoItem);
    }
}

// What the computation takes off, as from a loaded save, counts as a change
// of equipment: in battle the member's unit is barred from changing again
// ("装備変更×"). A second charm of a kind worn once; a soul under the hero's
// idol, whose "英雄の遺志" keeps souls off.
TEST_F(MemberInPlayTest, WhatTheComputationTakesOffCountsAsAChangeOfEquipment) {
    constexpr std::int32_t kNoEquipmentChange = 64;
    constexpr std::int32_t kSoul = 530;       // "猪突な闘士の魂"
    constexpr std::int32_t kHerosIdol = 505;  // "英雄の偶像"
    const struct {
        const char* what;
        int slot;
        std::int32_t item;
        std::int32_t alsoInFirstAccessory;  // in place of the charm; kNoItem none
    } cases[] = {
        {"a second charm", kFirstAccessorySlot + 1, kCarvedCharm, kNoItem},
        {"a soul under the hero's idol", kFirstThirdGroupSlot, kSoul, kHerosIdol},
    };
    ASSERT_TRUE(test::WriteSampleMapFiles(5));
    g_GameRecord.soulSlotOpen = 1;
    CPlayerCharacter& m = Warrior();
    ASSERT_TRUE(game_.EnterMap(5));
    g_MapMode.BeginBattle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_.Frame();
        CBattleObj& unit = dynamic_cast<CBattleObj&>(g_MapMode.Unit(0));
        unit.RemoveStatus(g_MapMode, kNoEquipmentChange);
        ASSERT_EQ(m.equipmentChanged, 0);
        ASSERT_GT(g_MapMode.battleCounter, -32);
        if (c.alsoInFirstAccessory != kNoItem) Wear(m, kFirstAccessorySlot, c.alsoInFirstAccessory);
        game_.Frame();
        unit.RemoveStatus(g_MapMode, kNoEquipmentChange);
        m.equipment.items[static_cast<std::size_t>(c.slot)] = c.item;
        m.ComputeBaseParams(false);
        EXPECT_EQ(m.equipment.items[static_cast<std::size_t>(c.slot)], kNoItem);
        EXPECT_EQ(m.equipmentChanged, 1);
        game_.Frame();
        EXPECT_TRUE(unit.HasStatus(kNoEquipmentChange));
    }
}

// Sending a member to the bench and bringing one back recounts what the
// party gives: "大型バッグ" (auto skill 12, +1 slot at level 1) held by a
// member makes 4 + 1 consumable slots; benched, its slot goes; brought back
// (without the skill) while the warrior who stayed has since learnt it, the
// count is 5 again.
TEST_F(MemberInPlayTest, TheBenchRecountsTheSlotsThePartyGives) {
    constexpr std::int32_t kLargeBag = 12;
    Warrior();
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarrior, 15, false), 1);
    CPlayerCharacter& carrier = g_GameRecord.party[1];
    ASSERT_TRUE(carrier.AddAutoSkill(kLargeBag, 1));
    UpdateConsumableSlotCount(g_GameRecord);
    ASSERT_EQ(g_GameRecord.consumableSlotsInUse, 5);

    carrier.StoreToRecord(g_GameRecord.bench[0]);
    EXPECT_EQ(g_GameRecord.consumableSlotsInUse, 4);

    ASSERT_TRUE(g_GameRecord.party[0].AddAutoSkill(kLargeBag, 1));
    ASSERT_TRUE(carrier.LoadFromRecord(g_GameRecord.bench[0]));
    EXPECT_FALSE(carrier.HoldsAutoSkill(kLargeBag));
    EXPECT_EQ(g_GameRecord.consumableSlotsInUse, 5);
}

// A member who leaves the party ends its card, and the years it served
// count for its job at once.
TEST_F(MemberInPlayTest, LeavingThePartyCountsTheYearsServed) {
    CPlayerCharacter& m = Warrior();
    const std::int32_t card = m.historyIndex;
    ASSERT_GE(card, 0);
    g_GameRecord.roster[static_cast<std::size_t>(card)].startYear -= 3;
    ASSERT_EQ(g_GameRecord.serviceYears[kWarrior], 0);
    m.LeaveParty(false);
    EXPECT_EQ(g_GameRecord.serviceYears[kWarrior], 3);
}

}  // namespace
}  // namespace qm
