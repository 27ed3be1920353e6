/*
 * Checks the conditions that judge how an enemy was defeated. Each is made by number through
 * CreateSpCond with two parameters and access to the map and the game record, told about events by
 * Notify, and asked for its answer by IsSatisfied. Some answers come from the events, others from
 * the record, the map or the enemy's own state. A table covers the single answers; the tests after
 * it follow conditions that depend on the enemy's state at each event or on a random draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/conditions/SpCond.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

using Events = std::vector<std::pair<std::int32_t, std::int32_t>>;

class DefeatConditionTest : public test::BattleUnitFixture {
public:
    // The cases' world steps reach these.
    using BattleUnitFixture::enemy;
    using BattleUnitFixture::map;
    std::unique_ptr<CSpCond> Make(std::int32_t type, std::int32_t p1, std::int32_t p2) {
        return CreateSpCond(type, &enemy, p1, p2, SpCondWorld{map.get(), &g_GameRecord});
    }
    void Mp(std::int32_t current, std::int32_t maximum) {
        enemy.enemy.maxMp.Set(maximum);
        enemy.enemy.mp.Set(current);
    }
};

// Each case: the condition, the world before it is made, the events it hears
// in order, and its answer after them.
struct DefeatCase {
    const char* what;
    std::int32_t type, p1, p2;
    void (*world)(DefeatConditionTest&);
    Events events;
    bool answer;
};

void Nothing(DefeatConditionTest&) {}

// For 70 the clock is 0 at 06:00 and 3600 at 18:00, which is 300 an hour, so 3599 is still day and
// 3600 is the first value of the night.
TEST_F(DefeatConditionTest, EventsAndAnswersByCase) {
    // The kind is the index into enemyInfo, so the cases for 59 and 60 write the defeat count of
    // entry 7. That count leaves out the present defeat: a stored 2 makes this one the third.
    enemy.enemyKind = 7;
    // Masks are compared bitwise. For 44 the kind 0x1101 contains the whole of 0x101 and fails,
    // while 0x102 shares just 0x100 and passes. For 43, 0x10000030 carries both element bits and
    // the weapon flag, 0x10000010 one element and the flag. Events are remembered differently too:
    // 45 stays true once its kind was heard, but 54 keeps the last damage, so 150 followed by 20
    // fails at 100.
    const DefeatCase cases[] = {
        {"48 fails when its action defeats", 48, 12, 0, Nothing, {{13, 0x101}, {14, 12}}, false},
        {"48 holds for another action", 48, 12, 0, Nothing, {{13, 0x101}, {14, 13}}, true},
        {"48 holds for a hit with no action", 48, 12, 0, Nothing, {{11, 30}, {12, 0}, {13, 0}}, true},
        {"47 needs its action", 47, 12, 0, Nothing, {}, false},
        {"47 with its action", 47, 12, 0, Nothing, {{14, 12}}, true},
        {"67 the crush, whatever param1", 67, 6, 0, Nothing, {{14, 216}}, true},
        {"67 not a fall", 67, 6, 0, Nothing, {{14, 6}}, false},
        {"68 a fall", 68, 0, 0, Nothing, {{14, 6}}, true},
        {"43 two of fire, ice and the weapon flag", 43, 2, 0, Nothing, {{12, 0x10000030}}, true},
        {"43 fire and the weapon flag only", 43, 2, 0, Nothing, {{12, 0x10000010}}, false},
        {"55 at 100: 99", 55, 100, 0, Nothing, {{11, 99}}, true},
        {"55 at 100: 100", 55, 100, 0, Nothing, {{11, 100}}, false},
        {"54 at 100: 100", 54, 100, 0, Nothing, {{11, 100}}, true},
        {"54 set afresh by each defeat", 54, 100, 0, Nothing, {{11, 150}, {11, 20}}, false},
        {"41 another element", 41, 0x10, 0, Nothing, {{9, 0x20}}, true},
        {"41 its element", 41, 0x10, 0, Nothing, {{9, 0x30}}, false},
        {"42 one of the mask", 42, 0x30, 0, Nothing, {{12, 0x20}}, true},
        {"42 taken while standing only", 42, 0x30, 0, Nothing, {{9, 0x20}}, false},
        {"44 the whole kind", 44, 0x101, 0, Nothing, {{10, 0x1101}}, false},
        {"44 part of the kind", 44, 0x101, 0, Nothing, {{10, 0x102}}, true},
        {"45 done once", 45, 0x101, 0, Nothing, {{10, 0x101}, {10, 0x202}}, true},
        {"46 the defeating kind", 46, 0x2, 0, Nothing, {{13, 0x202}}, true},
        {"46 another kind", 46, 0x2, 0, Nothing, {{13, 0x101}}, false},
        {"50 status 3", 50, 0x8, 0, Nothing, {{16, 3}}, false},
        {"50 ignores statuses from 32", 50, -1, 0, Nothing, {{16, 32}, {16, 40}, {16, -1}}, true},
        {"52 its status", 52, 7, 0, Nothing, {{16, 6}, {16, 7}}, true},
        {"53 a critical kill", 53, 0, 0, Nothing, {{11, 5}, {15, 0}}, true},
        {"53 no critical", 53, 0, 0, Nothing, {{11, 5}, {12, 0}, {13, 0}}, false},
        {"57 a damage kill", 57, 0, 0, Nothing, {{11, 1}}, false},
        {"57 no damage kill", 57, 0, 0, Nothing, {{16, 10}}, true},
        {"58 any damage", 58, 0, 0, Nothing, {{8, 1}}, false},
        {"62 used", 62, 9, 1, Nothing, {{17, 9}}, true},
        {"62 another", 62, 9, 1, Nothing, {{17, 8}}, false},
        {"63 used", 63, 9, 1, Nothing, {{17, 9}}, false},
        {"59 first defeat", 59, 0, 0, Nothing, {}, true},
        {"59 after one", 59, 0, 0, [](DefeatConditionTest&) { g_GameRecord.enemyInfo[7].defeatCount = 1; }, {}, false},
        {"60 the third", 60, 3, 0, [](DefeatConditionTest&) { g_GameRecord.enemyInfo[7].defeatCount = 2; }, {}, true},
        {"60 not the fourth", 60, 3, 0, [](DefeatConditionTest&) { g_GameRecord.enemyInfo[7].defeatCount = 3; }, {},
         false},
        {"61 50 of 100, at least 50", 61, 50, 0, [](DefeatConditionTest& t) { t.Mp(50, 100); }, {}, true},
        {"61 49 of 100, below 50", 61, 50, 1, [](DefeatConditionTest& t) { t.Mp(49, 100); }, {}, true},
        {"61 50 of 100, below 50", 61, 50, 1, [](DefeatConditionTest& t) { t.Mp(50, 100); }, {}, false},
        {"61 maximum 0", 61, 0, 0, [](DefeatConditionTest& t) { t.Mp(0, 0); }, {}, false},
        {"64 hostile", 64, 0, 0, Nothing, {}, false},
        {"64 mimicking", 64, 0, 0, [](DefeatConditionTest& t) { t.enemy.notHostile = 1; }, {}, true},
        {"65 option on", 65, 0x10, 0, [](DefeatConditionTest& t) { t.map->mapOption = 0x18; }, {}, true},
        {"65 option off", 65, 0x10, 0, [](DefeatConditionTest& t) { t.map->mapOption = 0x8; }, {}, false},
        {"70 night at 06:00", 70, 1, 0, [](DefeatConditionTest&) { g_GameRecord.clock = 0; }, {}, false},
        {"70 night at 18:00", 70, 1, 0, [](DefeatConditionTest&) { g_GameRecord.clock = 3600; }, {}, true},
        {"70 day at 17:59", 70, 0, 0, [](DefeatConditionTest&) { g_GameRecord.clock = 3599; }, {}, true},
        {"71 a member not in use counts", 71, 5, 0,
         [](DefeatConditionTest&) { g_GameRecord.party[2].statuses[5] = StatusEntry{600, 1, 0}; }, {}, true},
        {"71 nobody", 71, 5, 0, Nothing, {}, false},
        {"69 nobody holds it", 69, 4, 0, Nothing, {}, false},
        {"39 never by itself", 39, 0, 0, Nothing, {{16, 29}}, false},
        {"40 never by itself", 40, 0, 0, Nothing, {{16, 10}}, false},
    };
    for (const DefeatCase& c : cases) {
        // A fresh record for each case, so a defeat count, clock or party status set by an earlier
        // one does not carry over.
        g_GameRecord = *std::make_unique<CGameRecord>();
        enemy.notHostile = 0;
        map->mapOption = 0;
        Mp(20, 40);
        // Has to follow the resets, which would undo it, and come before Make, so the condition
        // meets this world from its creation.
        c.world(*this);
        const std::unique_ptr<CSpCond> condition = Make(c.type, c.p1, c.p2);
        for (const auto& [event, value] : c.events) condition->Notify(event, value);
        EXPECT_EQ(condition->IsSatisfied(), c.answer) << c.what;
    }
}

TEST_F(DefeatConditionTest, OneBlowFailsForGoodOnDamageThatLeavesItStanding) {
    const std::unique_ptr<CSpCond> oneBlow = Make(56, 0, 0);
    // The condition looks at the enemy's HP when the damage event arrives, so HP is set first to
    // what the blow leaves. With 10 left the enemy survived, and that failure is kept even when a
    // later blow brings HP to 0.
    enemy.enemy.hp.Set(10);
    oneBlow->Notify(8, 40);
    EXPECT_FALSE(oneBlow->IsSatisfied());
    enemy.enemy.hp.Set(0);
    oneBlow->Notify(8, 10);
    EXPECT_FALSE(oneBlow->IsSatisfied()) << "a later blow does not mend it";

    // A new condition starts without the failure. HP is still 0 from above, so its first damage
    // event already finds the enemy down.
    const std::unique_ptr<CSpCond> felled = Make(56, 0, 0);
    felled->Notify(8, 50);  // HP 0: down after this damage
    felled->Notify(11, 50);
    EXPECT_TRUE(felled->IsSatisfied());
}

TEST_F(DefeatConditionTest, StatusIsSetAfreshByEachFall) {
    // Both take a bit mask: 1 << 3 = 0x8 is status 3 for 49, whereas 51 counts from 32, so 0x1 is
    // status 32.
    const std::unique_ptr<CSpCond> status = Make(49, 0x8, 0);  // status 3
    const std::unique_ptr<CSpCond> later = Make(51, 0x1, 0);   // status 32
    Put(enemy.enemy, 3, 1);
    status->Notify(18, 0);
    later->Notify(18, 0);
    EXPECT_TRUE(status->IsSatisfied());
    EXPECT_FALSE(later->IsSatisfied());
    // The entry is taken out of the container directly, so the flags are rebuilt before the next
    // fall is told.
    enemy.enemy.statuses.erase(3);
    enemy.enemy.RefreshStatusFlags();
    Put(enemy.enemy, 32, 1);
    status->Notify(18, 0);
    later->Notify(18, 0);
    EXPECT_FALSE(status->IsSatisfied()) << "the second fall finds no status 3";
    EXPECT_TRUE(later->IsSatisfied());
}

TEST_F(DefeatConditionTest, ChanceDrawsOnceWhenMade) {
    // The first draw, 49 of 100, is the highest that passes a chance of 50. The second, 0, is the
    // lowest there is and still fails a chance of 0, so a draw has to be strictly below the
    // parameter.
    test::ScriptDraws({{49, 100}, {0, 100}});
    const std::unique_ptr<CSpCond> fifty = Make(66, 50, 0);
    EXPECT_EQ(g_GlobalInput.random.idx, 1);
    for (std::int32_t event = 0; event <= 18; ++event) fifty->Notify(event, 0);
    EXPECT_TRUE(fifty->IsSatisfied());
    EXPECT_TRUE(fifty->IsSatisfied());
    EXPECT_EQ(g_GlobalInput.random.idx, 1) << "no draw when asked or notified";
    const std::unique_ptr<CSpCond> none = Make(66, 0, 0);
    EXPECT_FALSE(none->IsSatisfied());
}

}  // namespace
}  // namespace qm
