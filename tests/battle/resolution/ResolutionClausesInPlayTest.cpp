// Clauses of a hit, a heal and a status played on the running game's field
// with its own tables, where a player reads them in figures: the power that
// grows with the party's experience of a kind, an MP hit capped at what a
// unit holds, a victory's heal, the status transfer's line, the cost that
// never takes the last HP point, the lure's reach, a heal's every clause,
// the judgement's ten picks, and a member that cannot walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle/actions/magic/HolyActions.h"
#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/DamageResolution.h"
#include "battle/resolution/HealResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "field/map/MapLog.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EnemyCharacter.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/FieldStart.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace resolution_clauses_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;

class ResolutionInPlay : public ::testing::Test {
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
    static CPlayerCharacter& Character(std::int32_t slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    // A slime `tiles` tiles east of member 0, once it has appeared.
    CEnemyObj* SpawnSlime(int tiles) { return test::SpawnEnemyEastOf(game_, Member(0), kSlime, tiles); }
    static bool Running(const CBattleObj& actor, std::int32_t number) {
        for (const auto& action : g_MapMode.runningActions)
            if (action != nullptr && action->actor == &actor && action->actionNumber == number) return true;
        return false;
    }
    void Play(CBattleObj& actor, std::int32_t number, std::int32_t level, std::int32_t targetSlot) {
        ASSERT_NE(CreateAction(g_MapMode, &actor, number, level, targetSlot, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 600 && Running(actor, number); ++frame) game_.Frame();
        ASSERT_FALSE(Running(actor, number));
    }
    // The log's lines about `unit` ("　NAME -> ..."), newest first.
    static std::vector<std::string> LinesOf(const CBattleObj& unit) {
        const std::string head = "　" + unit.GetName() + " -> ";
        std::vector<std::string> lines;
        for (const CBattleLog& line : g_MapMode.log)
            if (line.message.starts_with(head)) lines.push_back(line.message.substr(head.size()));
        return lines;
    }

    test::CatalogueSnapshot catalogue_;  // taken before the start fills the catalogue
    test::GameHarness game_;
};

// "弱いものいじめ" (option 0x4) weighs the kind's progress value, the
// defeat points the record keeps, against the kind's level-colour
// thresholds. The slime's: first experience A = 100, floor B = 5,
// thresholds lo = 7,500 and hi = 72,878. Percent = (A - v) x 100 / A, at
// least 25, v = A + (p - lo) x (B - A) / (hi - lo) between the thresholds,
// moved off A and B: up to lo v = 99 (1 %, so 25 %); at 40,189 v = 100 -
// 3,105,455 / 65,378 = 100 - 47 = 53 (47 %); at 60,000 v = 100 - 4,987,500
// / 65,378 = 100 - 76 = 24 (76 %); from hi v = 6 (94 %). A blow of 1000
// without spread shows ten times the percent. A thousand kills with no
// points leave it at its floor: the kills are not the measure.
TEST_F(ResolutionInPlay, ThePowerThatFallsWithExperienceRisesWithTheKindsDefeatPoints) {
    CEnemyObj* slime = SpawnSlime(3);
    ASSERT_NE(slime, nullptr);
    const CEnemyJobData* kind = slime->enemy.enemyRecord;
    ASSERT_NE(kind, nullptr);
    CEnemyOpenData& info = g_GameRecord.enemyInfo[static_cast<std::size_t>(kind->EnemyNumber())];
    const struct {
        std::int32_t points, kills, shown;
    } cases[] = {{0, 1000, 250},  {7500, 0, 250},  {40189, 0, 470},
                 {60000, 0, 760}, {72878, 0, 940}, {100000, 0, 940}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.kills << " kills");
        info.defeatPoints = c.points;
        info.defeatCount = c.kills;
        slime->character->hp.Set(slime->character->maxHp.Get());
        const std::int32_t result =
            ResolveDamage(g_MapMode, nullptr, &Member(0), slime, 1000, 0x40000, 0, 0x4, -1, false, 1);
        EXPECT_EQ(result & 0x0fffffff, c.shown);
    }
}

// MP damage capped at the current value (option 0x40) counts, beside the
// MP a unit holds, only the MP held for an action it is charging: 50 MP
// held and 30 set aside show 80 while charging, 50 while acting (the cost
// of an action under way is spent) and 50 at rest.
TEST_F(ResolutionInPlay, AnMpHitCappedAtTheCurrentValueCountsOnlyAChargingReserve) {
    const struct {
        std::int32_t state, shown;
    } cases[] = {{1, 80}, {2, 50}, {0, 50}};
    CPlayerObj& unit = Member(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action state " << c.state);
        Character(0).mp.Set(50);
        unit.actionState = c.state;
        unit.reservedMp = 30;
        ResolveDamage(g_MapMode, nullptr, nullptr, &unit, 5000, 0x40000, 0, 0x40, -1, true, 1);
        const std::vector<std::string> lines = LinesOf(unit);
        const auto hit = std::ranges::find_if(lines, [](const std::string& line) {
            return line.find("ダメージ") != std::string::npos;
        });
        ASSERT_NE(hit, lines.end());
        EXPECT_EQ(*hit, " " + std::to_string(c.shown) + " ダメージ (MP)");
        unit.actionState = 0;
        unit.reservedMp = 0;
    }
}

// "[MP] 勝利" at its third level gives 15 MP on a victory's experience, and
// the HP follow the MP that went in, in percent of the maximum HP (a
// level-20 warrior: 2,421 HP, 30 MP): none at full MP, 5 % (121.05 HP) when
// 5 MP were missing, 15 % (363.15 HP) when 20 were.
TEST_F(ResolutionInPlay, AVictorysHealFollowsTheMpThatWentIn) {
    const struct {
        double mpMissing, mpGained, hpGained;
    } cases[] = {{0, 0, 0}, {5, 5, 121.05}, {20, 15, 363.15}};
    CPlayerCharacter& member = Character(0);
    ASSERT_EQ(member.maxHp.Get(), 2421);
    ASSERT_EQ(member.maxMp.Get(), 30);
    ASSERT_TRUE(member.AddAutoSkill(62, 3));  // "[MP] 勝利"
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mpMissing << " MP missing");
        member.mp.Set(member.maxMp.Get() - c.mpMissing);
        member.hp.Set(100);
        const double mpBefore = member.mp.Get();
        Member(0).GainExperience(0);
        EXPECT_DOUBLE_EQ(member.mp.Get() - mpBefore, c.mpGained);
        EXPECT_NEAR(member.hp.Get() - 100, c.hpGained, 1e-9);
    }
}

// The status transfer ("移し身") writes the holder's line with its name, as
// every other line of a unit does, and the status goes on to its side.
TEST_F(ResolutionInPlay, TheStatusTransferWritesTheHoldersLine) {
    constexpr std::int32_t kPoison = 1;
    ASSERT_TRUE(Character(0).AddAutoSkill(130, 1));  // "移し身"
    ASSERT_TRUE(ResolveStatus(g_MapMode, nullptr, nullptr, Member(0), kPoison, 1000, 0, 10, 0, 0, 0));
    const std::vector<std::string> lines = LinesOf(Member(0));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ST異常を移し身！"), lines.end());
    for (const CBattleLog& line : g_MapMode.log) EXPECT_NE(line.message, "ST異常を移し身！");
    EXPECT_TRUE(Member(1).HasStatus(kPoison));
}

// "オーバーヒート" (388) costs 9999 HP besides its blow, and the cost never
// takes the last point: a member with 500 HP that plays it on a slime
// stands at 1 HP.
TEST_F(ResolutionInPlay, TheOverheatsCostLeavesItsUserOneHp) {
    CEnemyObj* slime = SpawnSlime(1);
    ASSERT_NE(slime, nullptr);
    Character(0).hp.Set(500);
    Play(Member(0), 388, 1, slime->index);
    EXPECT_EQ(Member(0).GetHP(), 1);
}

// "デコイ" (306) has no area: it reaches the unit it is aimed at and no
// other, and never its user. Aimed at member 1 it puts "挑発" naming
// member 0 on member 1 alone; aimed at its user, as the lure "おとり" aims
// it, it puts it on no one.
TEST_F(ResolutionInPlay, TheDecoyReachesOnlyTheUnitItIsAimedAtAndNeverItsUser) {
    constexpr std::int32_t kTaunt = 26;
    CEnemyObj* slime = SpawnSlime(2);
    ASSERT_NE(slime, nullptr);
    for (const std::int32_t aimed : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "aimed at member " << aimed);
        Play(Member(0), 306, 1, Member(aimed).index);
        EXPECT_EQ(Member(1).HasStatus(kTaunt), aimed == 1);
        if (aimed == 1) {
            EXPECT_EQ(Member(1).StatusPower(kTaunt), Member(0).index);
        }
        EXPECT_FALSE(Member(0).HasStatus(kTaunt));
        EXPECT_FALSE(slime->HasStatus(kTaunt));
        Member(1).RemoveStatus(g_MapMode, kTaunt);
    }
}

// "神罰" (481) draws ten picks among the units it caught when it was made
// and strikes each in turn, one every 8 frames. Played by a member on a
// slime, walled so that it never falls, the slime's lines count ten strikes,
// a hit or a miss each.
TEST_F(ResolutionInPlay, TheJudgementStrikesTenTimes) {
    CEnemyObj* slime = SpawnSlime(3);
    ASSERT_NE(slime, nullptr);
    for (const std::int32_t wall : {84, 85})  // 物理遮断, 魔力遮断: the strikes take nothing
        ASSERT_NE(slime->InflictStatus(g_MapMode, wall, 600, 0, 0, false, true, false), nullptr);
    Play(Member(0), 481, 1, slime->index);
    std::int32_t strikes = 0;
    for (const std::string& line : LinesOf(*slime))
        strikes += line.find("ダメージ") != std::string::npos || line == "ミス！" ? 1 : 0;
    EXPECT_EQ(strikes, 10);
}

// The judgement's ten picks are ten draws, made with the action, whoever it
// caught: one slime, two, or none (the aimed slime gone: each draw still
// comes, giving 0).
TEST_F(ResolutionInPlay, TheJudgementDrawsTenPicksWhoeverItCaught) {
    CEnemyObj* first = SpawnSlime(3);
    CEnemyObj* second = SpawnSlime(4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const struct {
        const char* what;
        bool secondThere, firstThere;
    } cases[] = {{"one slime", false, true}, {"two slimes", true, true}, {"none", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        second->active = c.secondThere ? 1 : 0;
        first->active = c.firstThere ? 1 : 0;
        const CAction prototype(g_MapMode, &Member(0), 481, 1, first->index, false, false);
        DsfmtState counted = g_GlobalInput.random;
        const CAction_MultiPunish judgement(prototype, g_MapMode);
        int draws = 0;
        while (!(counted == g_GlobalInput.random) && draws <= 100) {
            DsfmtNextDouble(counted);
            ++draws;
        }
        EXPECT_EQ(draws, 10);
    }
}

// A member holding "移動不能" (56) cannot walk: speed 0; without it, it
// walks again.
TEST_F(ResolutionInPlay, AnImmobileMemberHasNoSpeed) {
    EXPECT_GT(Member(0).GetSpeed(&g_MapMode), 0.0);
    ASSERT_TRUE(Character(0).AddAutoSkill(56, 1));
    EXPECT_EQ(Member(0).GetSpeed(&g_MapMode), 0.0);
    EXPECT_EQ(Member(0).GetSpeed(nullptr), 0.0);
    ASSERT_TRUE(Character(0).RemoveAutoSkill(56));
    EXPECT_GT(Member(0).GetSpeed(&g_MapMode), 0.0);
}

// The clauses of a heal a player sees in figures, each from member 1 to
// member 0 (500 HP of 2,421, 10 MP of 30) without spread unless said.
struct HealCase {
    const char* what;
    std::function<void(CPlayerObj& healer, CPlayerObj& target)> before;
    bool withHealer;
    double coefficient;
    std::uint32_t flags;
    bool isMp;
    std::int32_t result;
    double targetHpChange, healerHpChange, targetMpChange;
    bool wardsOnTarget;
};

constexpr std::uint32_t kNoSpread = 0x20000000;
constexpr std::int32_t kReversal = 78;
constexpr std::int32_t kPetrified = 10;

TEST_F(ResolutionInPlay, AHealsClausesInFigures) {
    const auto nothing = [](CPlayerObj&, CPlayerObj&) {};
    const HealCase cases[] = {
        {"a plain heal", nothing, true, 100, kNoSpread, false, 100, 100, 0, 0, false},
        {"逆転 turns it into damage", [](CPlayerObj&, CPlayerObj& t) { t.InflictStatus(g_MapMode, kReversal, 60, 0, 0, false, true, false); },
         true, 100, kNoSpread, false, 100, -100, 0, 0, false},
        {"flag 0x100000 lets it through 逆転", [](CPlayerObj&, CPlayerObj& t) { t.InflictStatus(g_MapMode, kReversal, 60, 0, 0, false, true, false); },
         true, 100, kNoSpread | 0x100000, false, 100, 100, 0, 0, false},
        {"the self flag heals the healer", nothing, true, 100, kNoSpread | 0x200000, false, 100, 0, 100, 0, false},
        {"the self flag without a healer fails", nothing, false, 100, kNoSpread | 0x200000, false, -2, 0, 0, 0, false},
        {"パーフェクトヒール gives 99999", [](CPlayerObj& h, CPlayerObj&) { h.member->AddAutoSkill(128, 1); },
         true, 100, kNoSpread | 0x8000000, false, 99999, 2421 - 500, 0, 0, false},
        {"no 99999 without the flag", [](CPlayerObj& h, CPlayerObj&) { h.member->AddAutoSkill(128, 1); },
         true, 100, kNoSpread, false, 100, 100, 0, 0, false},
        {"回復量+20％", [](CPlayerObj&, CPlayerObj&) { g_GameRecord.orderStatus.states[OrderState::kHealUp] = 1; },
         true, 100, kNoSpread, false, 120, 120, 0, 0, false},
        {"回復量+50％ with no battle, and +20％", [](CPlayerObj&, CPlayerObj&) { g_GameRecord.orderStatus.states[OrderState::kIdleHealUp] = g_GameRecord.orderStatus.states[OrderState::kHealUp] = 1; },
         true, 100, kNoSpread, false, 180, 180, 0, 0, false},
        {"ヒールブースター on the target (0x6c00, 30 at level 3)", [](CPlayerObj&, CPlayerObj& t) { t.member->AddAutoSkill(93, 3); },
         true, 100, kNoSpread, false, 130, 130, 0, 0, false},
        {"the map's cap of 255", [](CPlayerObj&, CPlayerObj&) { g_MapMode.mapOption |= 0x8000000; },
         true, 400, kNoSpread, false, 255, 255, 0, 0, false},
        {"蘇生時無敵 on a revived member", [](CPlayerObj&, CPlayerObj& t) { g_GameRecord.orderStatus.states[OrderState::kReviveInvincible] = 1; t.member->hp.Set(0); },
         true, 100, kNoSpread | 0x2000000, false, 100, 100, 0, 0, true},
        {"no wards without the medal", [](CPlayerObj&, CPlayerObj& t) { t.member->hp.Set(0); },
         true, 100, kNoSpread | 0x2000000, false, 100, 100, 0, 0, false},
        {"an MP heal", nothing, true, 20, kNoSpread, true, 20, 0, 0, 20, false},
        {"a petrified unit gains no MP", [](CPlayerObj&, CPlayerObj& t) { t.InflictStatus(g_MapMode, kPetrified, 60, 0, 0, false, true, false); },
         true, 20, kNoSpread, true, 20, 0, 0, 0, false},
        // Last: the battle stays.
        {"回復量+50％ in a battle", [](CPlayerObj&, CPlayerObj&) { g_GameRecord.orderStatus.states[OrderState::kIdleHealUp] = 1; g_MapMode.BeginBattle(); },
         true, 100, kNoSpread, false, 100, 100, 0, 0, false},
    };
    const std::uint32_t mapOption = g_MapMode.mapOption;
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerObj& healer = Member(1);
        CPlayerObj& target = Member(0);
        ASSERT_EQ(Character(0).maxHp.Get(), 2421);
        Character(0).hp.Set(500);
        Character(1).hp.Set(500);
        Character(0).mp.Set(10);
        c.before(healer, target);
        const double targetHp = Character(0).hp.Get(), healerHp = Character(1).hp.Get(), targetMp = Character(0).mp.Get();
        EXPECT_EQ(ResolveHeal(g_MapMode, nullptr, c.withHealer ? &healer : nullptr, target, c.coefficient, c.flags, c.isMp, 1),
                  c.result);
        EXPECT_DOUBLE_EQ(Character(0).hp.Get() - targetHp, c.targetHpChange);
        EXPECT_DOUBLE_EQ(Character(1).hp.Get() - healerHp, c.healerHpChange);
        EXPECT_DOUBLE_EQ(Character(0).mp.Get() - targetMp, c.targetMpChange);
        EXPECT_EQ(target.HasStatus(84), c.wardsOnTarget);
        EXPECT_EQ(target.HasStatus(85), c.wardsOnTarget);

        g_GameRecord.orderStatus.states.fill(0);
        g_MapMode.mapOption = mapOption;
        for (CPlayerObj* unit : {&healer, &target}) {
            for (const std::int32_t status : {kReversal, kPetrified, 84, 85}) unit->RemoveStatus(g_MapMode, status);
            for (const std::int32_t skill : {93, 128}) unit->member->RemoveAutoSkill(skill);
        }
    }
}

}  // namespace resolution_clauses_in_play
}  // namespace qm
