// Clauses of putting on a status and of a hit, played on the running game's
// field with its own tables: seeing through and surveying a unit of the
// party's side, gravity on a unit on foot, the first-hit gamble of a counter
// and of a reply, and the drowning half of a fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/DamageResolution.h"
#include "field/map/MapLog.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace clauses_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;
constexpr std::int32_t kGuestKind = 3;   // a kind that stands in the friend slots: a guest of the party's side
constexpr std::int32_t kSeeThrough = 30;  // 見破る
constexpr std::int32_t kSurvey = 31;      // 調査
constexpr std::int32_t kGravity = 24;     // 重力
constexpr std::int32_t kCarried = 79;     // 担ぐ: on the unit carried, naming its carrier
constexpr std::int32_t kCarrying = 80;    // 担ぎ中: on the carrier, naming the unit it carries
constexpr std::int32_t kProtect = 43;     // 護り: its first value takes that percentage off a hit
constexpr std::int32_t kCounter = 52;     // 反撃
constexpr std::int32_t kSeeThroughSkill = 36;  // "見破る"
constexpr std::int32_t kCarry = 239;           // "かつぐ"
constexpr std::int32_t kSkyDive = 300;         // "スカイダイビング": a leap
constexpr std::int32_t kCounterAction = 5;     // "反撃"
constexpr std::int32_t kImpulse = 455;         // "インパルス": the reactive armour's reply
constexpr std::int32_t kFall = 6;              // "転落した"
constexpr std::int32_t kGamblerSoul = 187;     // "博徒の魂", held while both its pieces are worn
constexpr std::int32_t kGamblerPieceA = 382;   // "グリメアの小指"
constexpr std::int32_t kGamblerPieceB = 414;   // "グリメアの左目"
constexpr std::int32_t kReactiveArmourSkill = 146;  // "リアクティブアーマー": answers a hit
constexpr std::int32_t kOctopusSkill = 109;         // "人蛸一体": chains after the holder's hit
constexpr std::int32_t kOctopusLeg = 290;           // "タコ足", the chain
constexpr std::int32_t kUnyielding = 71;            // 不撓不屈

class ClausesInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior, kWarrior}));
    }
    void TearDown() override {
        g_GameRecord.orderStatus.states.fill(0);
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    static CPlayerObj& Member(std::int32_t slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // A unit of `kind` `tiles` tiles east of member 0 once it has appeared:
    // an enemy, or a guest for a kind of the friend slots.
    CEnemyObj* Spawn(std::int32_t kind, int tiles) {
        CEnemyObj* unit = Place(kind, tiles);
        for (int frame = 0; frame < 120 && unit != nullptr && unit->active == 0; ++frame) game_.Frame();
        return unit != nullptr && unit->active != 0 ? unit : nullptr;
    }
    static CEnemyObj* Place(std::int32_t kind, int tiles) {
        const CPlayerObj& unit = Member(0);
        const std::int32_t x = static_cast<std::int32_t>(unit.x) / 32 + tiles;
        const std::int32_t y = static_cast<std::int32_t>(unit.y) / 32;
        if (g_EnemyJobTable[static_cast<std::size_t>(kind)].appearance.type == kAppearPlaced) {
            g_MapMode.SpawnEnemy(kind, x, y, 0, false, true, true);
            for (std::int32_t slot = kFirstFriendSlot; slot < kFirstFriendSlot + kFriendUnitCount; ++slot) {
                auto* guest = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(slot)]);
                if (guest != nullptr && guest->IsPresent() && guest->enemyKind == kind) return guest;
            }
            return nullptr;
        }
        const std::int32_t slot = g_MapMode.SpawnEnemy(kind, x, y, 0, false, true, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        return dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }
    static bool Running(const CBattleObj& actor, std::int32_t number) {
        for (const auto& action : g_MapMode.runningActions)
            if (action != nullptr && action->actor == &actor && action->actionNumber == number) return true;
        return false;
    }
    static std::vector<std::int32_t> MadeBy(const CBattleObj& actor) {
        std::vector<std::int32_t> made;
        for (const CreatedAction& action : test::CreatedActions())
            if (action.actorSlot == actor.index) made.push_back(action.number);
        return made;
    }
    // The damage the log's lines give for `unit`, newest first.
    static std::vector<std::int32_t> DamageLogged(const CBattleObj& unit) {
        const std::string head = "　" + unit.GetName() + " -> ";
        std::vector<std::int32_t> amounts;
        for (const CBattleLog& line : g_MapMode.log) {
            if (!line.message.starts_with(head) || line.message.find("ダメージ") == std::string::npos) continue;
            const std::size_t digits = line.message.find_first_of("0123456789", head.size());
            if (digits != std::string::npos) amounts.push_back(std::atoi(line.message.c_str() + digits));
        }
        return amounts;
    }
    void Wear(std::int32_t member, int slot, std::int32_t item) {
        SetStockCount(g_GameRecord, item, 1);
        ASSERT_TRUE(g_GameRecord.party[static_cast<std::size_t>(member)].SetEquipment(slot, item, true, true, true));
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// An enemy's "見破る" reaches a guest of the party's side, and seeing
// through or surveying it opens what the party knows of the guest's kind as
// of any enemy's: the drops (13, 14), and for a survey the parameters and
// rates (0 to 8, 10 to 12, 31 to 46). A stronger one opens more: a
// see-through of power 2 the special drop (16), of power 3 the rare one
// (15); a survey of power 2 the element rates and more (18 to 30, 47 to
// 54), of power 3 the status rates (55 to 118).
TEST_F(ClausesInPlay, SeeingThroughAndSurveyingAGuestOpenItsKindsInformation) {
    CEnemyObj* guest = Spawn(kGuestKind, 2);
    ASSERT_NE(guest, nullptr);
    ASSERT_FALSE(guest->IsHostile());
    const CEnemyOpenData& info = g_GameRecord.enemyInfo[static_cast<std::size_t>(kGuestKind)];
    const auto opened = [&info](std::int32_t first, std::int32_t last) {
        for (std::int32_t piece = first; piece <= last; ++piece)
            if (!info.IsOpen(piece)) return false;
        return true;
    };
    const auto closed = [&info](std::int32_t first, std::int32_t last) {
        for (std::int32_t piece = first; piece <= last; ++piece)
            if (info.IsOpen(piece)) return false;
        return true;
    };
    ASSERT_TRUE(closed(0, 86));

    CEnemyObj* slime = Spawn(kSlime, 3);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(CreateAction(g_MapMode, slime, kSeeThroughSkill, 1, guest->index, 0, 0, 0), nullptr);
    for (int frame = 0; frame < 120 && !guest->HasStatus(kSeeThrough); ++frame) game_.Frame();
    ASSERT_TRUE(guest->HasStatus(kSeeThrough)) << "the enemy saw through the guest";
    EXPECT_TRUE(opened(13, 14));
    EXPECT_TRUE(closed(15, 16));

    const auto putOn = [guest](std::int32_t status, std::int32_t power) {
        guest->RemoveStatus(g_MapMode, status);
        return guest->InflictStatus(g_MapMode, status, 10, power, 0, false, true, false) != nullptr;
    };
    ASSERT_TRUE(putOn(kSeeThrough, 3));
    EXPECT_TRUE(opened(15, 16));

    ASSERT_TRUE(putOn(kSurvey, 1));
    EXPECT_TRUE(opened(0, 8) && opened(10, 12) && opened(31, 46));
    EXPECT_TRUE(closed(9, 9) && closed(17, 30) && closed(47, 86));
    ASSERT_TRUE(putOn(kSurvey, 2));
    EXPECT_TRUE(opened(18, 30) && opened(47, 54));
    EXPECT_TRUE(closed(9, 9) && closed(17, 17) && closed(55, 86));
    ASSERT_TRUE(putOn(kSurvey, 3));
    EXPECT_TRUE(opened(55, 118));
}

// Gravity holds a member on foot as it holds a flier: a leap it was
// charging ("スカイダイビング") is given up, and a carry it holds ends
// for both ends of it.
TEST_F(ClausesInPlay, GravityOnAUnitOnFootEndsItsLeapAndItsCarry) {
    CEnemyObj* slime = Spawn(kSlime, 3);
    ASSERT_NE(slime, nullptr);
    CPlayerObj& leaper = Member(0);
    ASSERT_LT(leaper.GetKind(nullptr), 2) << "on foot";
    leaper.actionNumber = kSkyDive;
    leaper.levelBlock = 1;
    leaper.actionState = 1;
    leaper.targetSlot = slime->index;
    leaper.chargeCounter = 1;
    ASSERT_TRUE(leaper.IsLockedCharging());
    ASSERT_NE(leaper.InflictStatus(g_MapMode, kGravity, 10, 1, 0, false, true, false), nullptr);
    EXPECT_EQ(leaper.actionNumber, -1) << "the leap was given up";
    EXPECT_FALSE(leaper.IsLockedCharging());
    ASSERT_TRUE(leaper.RemoveStatus(g_MapMode, kGravity));

    CPlayerObj& carrier = Member(0);
    CPlayerObj& carried = Member(1);
    ASSERT_NE(CreateAction(g_MapMode, &carrier, kCarry, 1, carried.index, 0, 0, 0), nullptr);
    for (int frame = 0; frame < 60 && !carried.HasStatus(kCarried); ++frame) game_.Frame();
    ASSERT_TRUE(carrier.HasStatus(kCarrying));
    ASSERT_TRUE(carried.HasStatus(kCarried));
    ASSERT_LT(carrier.GetKind(nullptr), 2) << "on foot";
    ASSERT_NE(carrier.InflictStatus(g_MapMode, kGravity, 10, 1, 0, false, true, false), nullptr);
    EXPECT_FALSE(carrier.HasStatus(kCarrying));
    EXPECT_FALSE(carried.HasStatus(kCarried));
}

// A member who holds "博徒の魂" (worn with its two pieces) gambles on the
// first resolution of its own actions: the hit's amount becomes a draw of 1
// to 9999 points times the element rate, drawn after the reductions. A
// counter (反撃) and a reply to a hit ("インパルス" of "リアクティブアーマー")
// are fresh actions of the member and gamble too; a chain after the member's
// own hit ("タコ足" of "人蛸一体") has spent it. The struck enemy is under
// "護り" of 100, which takes every point off an ordinary hit (a spread may
// still add 1), so a hit above 1 point is the gamble's; "不撓不屈" keeps it
// standing through the member's own gambled hit. (インパルス strikes as it
// is made, before its maker could mark anything on it.)
struct FollowUpCase {
    const char* what;
    std::int32_t skill;   // the auto skill that answers, or 0 for the counter status
    std::int32_t action;  // the member's follow-up
    bool ownHit;          // it follows the member's own hit, not the enemy's
    bool soul;
    bool gambles;
};
void PrintTo(const FollowUpCase& c, std::ostream* out) { *out << c.what; }

class FirstHitGamble : public ClausesInPlay, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(FirstHitGamble, OnlyAChainAfterTheMembersOwnHitHasSpentIt) {
    const FollowUpCase& c = GetParam();
    CPlayerCharacter& member = g_GameRecord.party[0];
    CPlayerObj& unit = Member(0);
    if (c.soul) {
        Wear(0, kFirstAccessorySlot, kGamblerPieceA);
        Wear(0, kFirstAccessorySlot + 1, kGamblerPieceB);
        ASSERT_TRUE(member.AddAutoSkill(kGamblerSoul, 1));
    }
    if (c.skill == 0)
        ASSERT_NE(unit.InflictStatus(g_MapMode, kCounter, 600, 1, 0, false, true, false), nullptr);
    else
        ASSERT_TRUE(member.AddAutoSkill(c.skill, 1));
    game_.Frames(2);
    ASSERT_EQ(member.HoldsAutoSkill(kGamblerSoul), c.soul);

    CEnemyObj* slime = Spawn(kSlime, 1);
    ASSERT_NE(slime, nullptr);
    for (const auto& [status, power] : {std::pair{kProtect, 100}, {kGravity, 1}, {kUnyielding, 1}})
        ASSERT_NE(slime->InflictStatus(g_MapMode, status, 600, power, 0, false, true, false), nullptr) << status;

    test::ClearCreatedActions();
    const auto answered = [&] {
        const std::vector<std::int32_t> made = MadeBy(unit);
        return std::find(made.begin(), made.end(), c.action) != made.end();
    };
    for (int tries = 0; tries < 20 && !answered(); ++tries) {
        if (c.ownHit)
            ASSERT_NE(CreateAction(g_MapMode, &unit, 0, 1, slime->index, 0, 0, 0), nullptr);
        else
            ASSERT_NE(CreateAction(g_MapMode, slime, 0, 1, unit.index, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 30 && !answered(); ++frame) game_.Frame();
    }
    ASSERT_TRUE(answered());
    for (int frame = 0; frame < 120 && Running(unit, c.action); ++frame) game_.Frame();
    ASSERT_FALSE(Running(unit, c.action));
    // The chain is made while the member's strike is being made.
    const std::vector<std::int32_t> expected =
        c.ownHit ? std::vector<std::int32_t>{c.action, 0} : std::vector<std::int32_t>{c.action};
    ASSERT_EQ(MadeBy(unit), expected) << "the member did nothing else";
    const std::vector<std::int32_t> hits = DamageLogged(*slime);
    ASSERT_EQ(hits.size(), expected.size()) << "each of the member's actions struck once";
    const std::int32_t damage = hits.front();  // the follow-up's, the newest line
    if (c.ownHit) {
        EXPECT_GT(hits.back(), 1) << "the member's own strike gambled";
    }
    if (c.gambles)
        EXPECT_GT(damage, 1);
    else
        EXPECT_LE(damage, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstHitGamble,
    ::testing::Values(FollowUpCase{"counter", 0, kCounterAction, false, true, true},
                      FollowUpCase{"counterWithoutTheSoul", 0, kCounterAction, false, false, false},
                      FollowUpCase{"reply", kReactiveArmourSkill, kImpulse, false, true, true},
                      FollowUpCase{"replyWithoutTheSoul", kReactiveArmourSkill, kImpulse, false, false, false},
                      FollowUpCase{"chain", kOctopusSkill, kOctopusLeg, true, true, false}),
    [](const auto& named) { return std::string(named.param.what); });

// A fall into water (転落 at level 1) hurts a member by 100 points (the fall
// has no user: its base is 100). The drowning half halves it on its own,
// whether or not the terrain half is on; a fall that is no drowning (level
// 3, the crushing fall) is not halved by it. The two halves are the order
// states of 森羅万象 and 水泳, switched on here directly.
TEST_F(ClausesInPlay, TheDrowningHalfStandsBesideTheTerrainHalf) {
    const struct {
        std::int32_t level;
        bool terrainHalf, drowningHalf;
        std::int32_t lost;
    } cases[] = {
        {1, false, false, 100}, {1, false, true, 50}, {1, true, false, 50}, {1, true, true, 25}, {3, false, true, 100},
    };
    CPlayerCharacter& member = g_GameRecord.party[0];
    CPlayerObj& unit = Member(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " terrain " << c.terrainHalf << " drowning "
                                        << c.drowningHalf);
        g_GameRecord.orderStatus.states[OrderState::kHalfTerrainDamage] = c.terrainHalf ? 1 : 0;
        g_GameRecord.orderStatus.states[OrderState::kHalfDrowning] = c.drowningHalf ? 1 : 0;
        member.hp.Set(member.maxHp.Get());
        const std::int32_t before = unit.GetHP();
        ASSERT_NE(CreateAction(g_MapMode, &unit, kFall, c.level, unit.index, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 60 && Running(unit, kFall); ++frame) game_.Frame();
        ASSERT_FALSE(Running(unit, kFall));
        EXPECT_EQ(before - unit.GetHP(), c.lost);
    }
}

}  // namespace clauses_in_play
}  // namespace qm
