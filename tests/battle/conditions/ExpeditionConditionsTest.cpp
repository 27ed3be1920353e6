/*
 * Puts a special condition into a prepared game state, feeds it events and checks its yes or no.
 * The state is the fixture's map, enemy and character plus the global game record and catalogue
 * tables, and the conditions read it as it stands when asked. The large table test runs one fixed
 * sequence for each row: reset, prepare the world, make the condition, notify, ask. The tests
 * after it cover what needs its own setup: calendar and clock, the lost angel's stored month,
 * regions with a kill snapshot, and worn equipment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/conditions/SpCond.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

using Events = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The world steps of the cases are plain function pointers, so their lambdas capture nothing and
// get the fixture as a parameter. That is why the map and both units must be reachable from
// outside the class.
class ExpeditionConditionTest : public test::BattleUnitFixture {
public:
    // The cases' world steps reach these.
    using BattleUnitFixture::character;
    using BattleUnitFixture::enemy;
    using BattleUnitFixture::map;
    // Each call gives a new condition owned by the caller, with the fixture's enemy as its unit.
    // It points at the live map and g_GameRecord, so both must outlive it.
    std::unique_ptr<CSpCond> Make(std::int32_t type, std::int32_t p1, std::int32_t p2) {
        return CreateSpCond(type, &enemy, p1, p2, SpCondWorld{map.get(), &g_GameRecord});
    }
    // A member in party slot `slot` of player job `job` with `hp` HP.
    static void Member(std::size_t slot, std::int32_t job, std::int32_t hp) {
        // Only use, job and HP are set, and the rest of the slot stays as the record had it. With
        // `hp` 0 the member is in the party but fallen, which types 17, 31 and 34 treat
        // differently.
        CPlayerCharacter& member = g_GameRecord.party[slot];
        member.inUse = 1;
        member.playerJob = &g_PlayerJobTable[static_cast<std::size_t>(job)];
        member.hp.Set(hp);
    }
    // The clock at the start of hour `hour` of the first day.
    static std::int32_t AtHour(std::int32_t hour) { return (hour + 18) % 24 * 300; }
};

// One row: `world` prepares the state before the condition exists, `events` are (event, value)
// pairs sent in order, and `answer` is what IsSatisfied must then return. `what` starts with the
// type number and labels a failure.
struct ExpeditionCase {
    const char* what;
    std::int32_t type, p1, p2;
    void (*world)(ExpeditionConditionTest&);
    Events events;
    bool answer;
};

void Nothing(ExpeditionConditionTest&) {}

TEST_F(ExpeditionConditionTest, EventsAndAnswersByCase) {
    // Flag words must hold the whole mask: for type 13 with 0x101, the value 0x102 shares only
    // 0x100, while 0x1101 has both bits. Type 19 counts 60 frames a second, so 10 needs 600, and
    // 0x7fffffff seconds must not overflow into a yes. Type 26 packs two kinds in one parameter: 5
    // + (7 << 16) asks for 5 and 7. An empty party fails type 17 but passes type 31, which only a
    // standing member of another job breaks. Type 34 also counts the fallen.
    const ExpeditionCase cases[] = {
        {"10 any kind, chain 3", 10, -1, 3,
         [](ExpeditionConditionTest& t) { t.map->defeatChain = 3, t.map->lastDefeatedKind = 9; }, {}, true},
        {"10 any kind, chain 2", 10, -1, 3, [](ExpeditionConditionTest& t) { t.map->defeatChain = 2; }, {}, false},
        {"10 its kind", 10, 9, 3,
         [](ExpeditionConditionTest& t) { t.map->defeatChain = 4, t.map->lastDefeatedKind = 9; }, {}, true},
        {"10 another kind", 10, 8, 3,
         [](ExpeditionConditionTest& t) { t.map->defeatChain = 4, t.map->lastDefeatedKind = 9; }, {}, false},
        {"11 obtained", 11, 5, 0, [](ExpeditionConditionTest&) { g_GameRecord.obtainedFlags[5] = 1; }, {}, true},
        {"11 outside the items", 11, 1024, 0, Nothing, {}, false},
        {"12 a material counts the bag", 12, 604, 3,
         [](ExpeditionConditionTest&) {
             // One in stock and two in the bag make exactly the 3 asked for.
             g_GameRecord.stock[604].Set(1);
             g_GameRecord.spoilsBag.Add(604, 2);
         },
         {}, true},
        {"12 an accessory does not", 12, 320, 3,
         [](ExpeditionConditionTest&) {
             // The same 1 and 2 as for the material, but only the stock counts here, and 1 is
             // below 3.
             g_GameRecord.stock[320].Set(1);
             g_GameRecord.spoilsBag.Add(320, 2);
         },
         {}, false},
        {"12 no item, none asked", 12, 2048, 0, Nothing, {}, true},
        {"12 no item, one asked", 12, 2048, 1, Nothing, {}, false},
        {"13 the whole kind", 13, 0x101, 0, Nothing, {{1, 0x101}, {0, 0x102}, {0, 0x1101}}, true},
        {"13 part of it", 13, 0x101, 0, Nothing, {{0, 0x102}}, false},
        {"14 the enemy's action", 14, 9, 0, Nothing, {{0, 9}, {1, 9}}, true},
        {"14 a member's only", 14, 9, 0, Nothing, {{0, 9}}, false},
        {"15 a song", 15, 0, 0, Nothing, {{0, 0x1000101}}, true},
        {"15 no song", 15, 0x101, 0, Nothing, {{0, 0x101}}, false},
        {"16 all of the mask", 16, 0x30, 0, Nothing, {{2, 0x10}, {2, 0x31}}, true},
        {"16 part", 16, 0x30, 0, Nothing, {{2, 0x10}}, false},
        {"17 empty party", 17, 1, 0, Nothing, {}, false},
        {"17 second job", 17, 1, 2, [](ExpeditionConditionTest&) { Member(3, 2, 10); }, {}, true},
        {"17 fallen member", 17, 1, 0, [](ExpeditionConditionTest&) { Member(0, 1, 0); }, {}, false},
        {"31 empty party", 31, 1, 0, Nothing, {}, true},
        {"31 another job standing", 31, 1, 0,
         [](ExpeditionConditionTest&) { Member(0, 1, 10), Member(1, 2, 10); }, {}, false},
        {"31 another job fallen", 31, 1, 0, [](ExpeditionConditionTest&) { Member(0, 1, 10), Member(1, 2, 0); }, {},
         true},
        {"19 599 frames", 19, 10, 0, [](ExpeditionConditionTest& t) { t.map->slideCounter = 599; }, {}, false},
        {"19 600 frames", 19, 10, 0, [](ExpeditionConditionTest& t) { t.map->slideCounter = 600; }, {}, true},
        {"19 more seconds than a counter holds", 19, 0x7fffffff, 0,
         [](ExpeditionConditionTest& t) { t.map->slideCounter = 0x7fffffff; }, {}, false},
        {"26 one of two", 26, 5 + (7 << 16), 0, [](ExpeditionConditionTest&) { g_GameRecord.enemyInfo[5].defeatCount = 1; },
         {}, false},
        {"26 both", 26, 5 + (7 << 16), 0,
         [](ExpeditionConditionTest&) { g_GameRecord.enemyInfo[5].defeatCount = g_GameRecord.enemyInfo[7].defeatCount = 1; },
         {}, true},
        {"26 a kind outside the table", 26, 400, 0, Nothing, {}, false},
        {"30 from its area", 30, 12, 0, [](ExpeditionConditionTest& t) { t.map->previousArea = 12; }, {}, true},
        {"30 from another", 30, 12, 0, [](ExpeditionConditionTest& t) { t.map->previousArea = 13; }, {}, false},
        {"32 a fall from slot 5 on", 32, 0, 0,
         [](ExpeditionConditionTest&) {
             // The item is worn here too, so the no can only come from the event values 5 and 21,
             // which name no party slot.
             g_GameRecord.party[0].slotCounts[0] = 1;
             g_GameRecord.party[0].equipment.items[0] = 3;
         },
         {{6, 5}, {6, 21}}, false},
        {"32 a member with the sword", 32, 0, 0,
         [](ExpeditionConditionTest&) {
             g_GameRecord.party[0].slotCounts[0] = 1;
             g_GameRecord.party[0].equipment.items[0] = 3;
         },
         {{6, 0}}, true},
        {"34 two at least", 34, 2, 1, [](ExpeditionConditionTest&) { Member(0, 1, 0), Member(4, 1, 0); }, {}, true},
        {"34 at most one", 34, 1, 0, [](ExpeditionConditionTest&) { Member(0, 1, 0), Member(4, 1, 0); }, {}, false},
        {"35 a fellow attacked", 35, 0, 0, Nothing, {{0, 0x101}, {7, 0x101}}, true},
        {"35 no fellow", 35, 0, 0, Nothing, {{0, 0x101}}, false},
        {"36 three dead", 36, 3, 0, [](ExpeditionConditionTest&) { g_GameRecord.statistics.membersLost = 3; }, {}, true},
        {"36 two dead", 36, 3, 0, [](ExpeditionConditionTest&) { g_GameRecord.statistics.membersLost = 2; }, {}, false},
        {"37 every class of 25", 37, 0, 0,
         [](ExpeditionConditionTest&) { std::fill_n(g_GameRecord.jobUnlocked.begin(), 25, 1); }, {}, true},
        {"37 one short", 37, 0, 0,
         [](ExpeditionConditionTest&) { std::fill_n(g_GameRecord.jobUnlocked.begin(), 24, 1); }, {}, false},
        {"38 never on its own", 38, 3, 0, Nothing, {{0, 0}, {3, 3}, {4, 3}}, false},
        {"25 an enemy stands", 25, 0, 0, Nothing, {{4, 1}}, false},
        {"25 the last one falls", 25, 0, 0, [](ExpeditionConditionTest& t) { t.enemy.enemy.hp.Set(0); }, {{4, 1}},
         true},
        {"22 a member down", 22, 0, 0, [](ExpeditionConditionTest& t) { t.character.hp.Set(0); }, {}, true},
        {"22 all standing", 22, 0, 0, Nothing, {}, false},
    };
    for (const ExpeditionCase& c : cases) {
        // A fresh record per row clears party, stock, kills and unlocked jobs, so that no row can
        // pass on what an earlier one left behind.
        g_GameRecord = *std::make_unique<CGameRecord>();
        // The map and the two units are not part of the record and need their own reset. Here -1
        // stands for no kind and no place, and 50 HP keeps both units standing unless a row fells
        // one.
        map->defeatChain = 0;
        map->lastDefeatedKind = -1;
        map->slideCounter = 0;
        map->previousArea = -1;
        enemy.enemy.hp.Set(50);
        character.hp.Set(50);
        c.world(*this);
        const std::unique_ptr<CSpCond> condition = Make(c.type, c.p1, c.p2);
        // The events go straight to the condition, without the map's list of listeners, so a row
        // tests the condition alone.
        for (const auto& [event, value] : c.events) condition->Notify(event, value);
        EXPECT_EQ(condition->IsSatisfied(), c.answer) << c.what;
    }
}

// A day is 7200 ticks and the cycle has six days, so day 6 is back at bit 4. Day 2 gives clock
// 14500 and bit 6, mask 0x40: that mask alone must hold, and 0x3b0, the other five element bits,
// must not. The second check rules out a match on a neighbouring day's element.
TEST_F(ExpeditionConditionTest, MonthOfEachDayReadsItsElementBit) {
    const std::int32_t bitOfDay[] = {4, 8, 6, 5, 9, 7, 4};  // then it repeats
    for (std::int32_t day = 0; day < 7; ++day) {
        g_GameRecord.clock = day * 7200 + 100;
        const std::int32_t bit = 1 << bitOfDay[day];
        EXPECT_TRUE(Make(8, bit, 0)->IsSatisfied()) << day;
        EXPECT_FALSE(Make(8, 0x3f0 & ~bit, 0)->IsSatisfied()) << day;
    }
}

// Both end hours belong to the span, so hours 6 and 18 satisfy both conditions. A first hour above
// the second wraps over midnight: 18 to 6 holds at 23 and at 0. Clock 0 is six in the morning, so
// AtHour(6) is 0 and AtHour(0) is 18 * 300 = 5400.
TEST_F(ExpeditionConditionTest, HoursAcrossMidnightAndWithin) {
    for (std::int32_t hour = 0; hour < 24; ++hour) {
        g_GameRecord.clock = AtHour(hour);
        EXPECT_EQ(Make(9, 18, 6)->IsSatisfied(), hour >= 18 || hour <= 6) << hour;
        EXPECT_EQ(Make(9, 6, 18)->IsSatisfied(), hour >= 6 && hour <= 18) << hour;
    }
}

// Asking this condition can write the record, so the three steps depend on their order. A yes
// stores the current month and a no must leave it alone, or the wait would start over with each
// question. From 6000, month 6011 is 11 later and refused; 6012 is 12 later and accepted.
TEST_F(ExpeditionConditionTest, LostAngelTheFirstAlwaysThenTwelveMonthsLater) {
    g_GameRecord.clock = 0;  // year 1000, day 0: month 6000
    EXPECT_TRUE(Make(33, 0, 0)->IsSatisfied());
    EXPECT_EQ(g_GameRecord.lostAngelMonth, 6000);
    g_GameRecord.clock = 43200 + 5 * 7200;  // a year on, the last day of it: month 6011
    EXPECT_FALSE(Make(33, 0, 0)->IsSatisfied());
    EXPECT_EQ(g_GameRecord.lostAngelMonth, 6000);
    g_GameRecord.clock = 2 * 43200;  // month 6012
    EXPECT_TRUE(Make(33, 0, 0)->IsSatisfied());
    EXPECT_EQ(g_GameRecord.lostAngelMonth, 6012);
}

// Zero places or zero chests must not read as all of them done, even with both parameters 0.
TEST_F(ExpeditionConditionTest, ChestRateInARegionWithoutPlacesNever) {
    g_AreaTable[40].region = 11;  // no places in an untouched region row
    map->areaNumber = 40;
    EXPECT_FALSE(Make(20, 0, 0)->IsSatisfied());
    EXPECT_FALSE(Make(21, 0, 0)->IsSatisfied()) << "no chest on the map: never all opened";
}

// The entry snapshot belongs to the last marked region entered; a region
// below them keeps it, and a place beyond it has none.
TEST_F(ExpeditionConditionTest, RegionKillsCountFromTheSnapshotOfThisRegionOnly) {
    g_AreaTable[40].region = 12;
    g_AreaTable[41].region = 3;
    // The snapshot runs parallel to this list: place i holds the kill count of enemies[i] on
    // entry. Kind 7 stands at places 1 and 2, and the full snapshot has 6 at both, so either place
    // gives the same result.
    g_RegionTable[12].enemies = {3, 7, 7};
    g_RegionTable[3].enemies = {9, 7};
    // Total kills of kind 7. Asking for one more than the expected difference, 3 after 2 and 9
    // after 8, shows that the count is exact.
    g_GameRecord.enemyInfo[7].defeatCount = 8;
    const struct {
        std::int32_t area;
        std::vector<std::int32_t> snapshot;
        std::int32_t count;
        bool answer;
    } cases[] = {
        {40, {4, 6, 6}, 2, true},   // 8 - 6
        {40, {4, 6, 6}, 3, false},
        {40, {4}, 8, true},         // its place lies beyond the snapshot: 8 - 0
        {41, {4, 6, 6}, 8, true},   // a region below the marked ones: 8 - 0, not 8 - 6
        {41, {4, 6, 6}, 9, false},
    };
    for (const auto& c : cases) {
        map->areaNumber = c.area;
        g_GameRecord.regionList = c.snapshot;
        EXPECT_EQ(Make(18, 7, c.count)->IsSatisfied(), c.answer) << c.area << " " << c.count;
    }
}

// "神器を装備している": items 351, 506 and 35, each worn by a member (in every
// slot, every slot in use); the items beside them are no god equipment.
TEST_F(ExpeditionConditionTest, TheGodEquipmentIsItems351506And35) {
    // One condition serves all nine items, so it has to read the equipment each time it is asked.
    // An answer kept from 351 would show up as a wrong yes at 350.
    const auto condition = Make(29, 0, 0);
    for (const std::int32_t item : {351, 506, 35, 350, 352, 505, 507, 34, 36}) {
        SCOPED_TRACE(item);
        CPlayerCharacter& member = g_GameRecord.party[0];
        member.inUse = 1;
        member.slotCounts.fill(8);
        member.equipment.items.fill(item);
        EXPECT_EQ(condition->IsSatisfied(), item == 351 || item == 506 || item == 35);
    }
}

}  // namespace
}  // namespace qm
