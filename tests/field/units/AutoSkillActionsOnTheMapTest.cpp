// Auto skills that make their holder act, and the one that quickens items, as
// the game itself runs them on its own tables and field: a lure worn acts its
// command skill on the holder every 60 map frames, the fearsome look held
// confuses the enemies around its holder, reactive armour worn answers a hit
// with its blast at the striker, and quick throw charges an item action
// faster by its percentage. The horseshoe's "早馬の心得" walks the whole
// party faster outside battle. The lazy soul and the abyss shoes give a far
// target up five times as soon. The ribbon's kept ward keeps every raised
// state off its wearer. A flying enemy feels the ground under it where the map holds every
// unit down.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ItemData.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;         // the plainest enemy kind
constexpr std::int32_t kStarlight = 313;   // "銀幕のスターライト": grants "おとり" (136)
constexpr std::int32_t kFearsomeLook = 203; // "恐怖の姿"
constexpr std::int32_t kReactive = 527;    // "爆発反応装甲": grants "リアクティブアーマー" (146)
constexpr std::int32_t kDecoy = 306;       // "デコイ"
constexpr std::int32_t kImpulse = 455;     // "インパルス"
constexpr std::int32_t kConfusion = 2;     // 混乱
constexpr std::int32_t kHorseshoe = 514;   // "赤鋼の蹄鉄": grants "早馬の心得" (209)
constexpr std::int32_t kLazySoul = 545;    // "根気無い怠け者の魂": grants "怠け者の魂" (80)

class AutoSkillActionsOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles(kField));
        ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kWarrior, 20, false), 0);
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    void Wear(int slot, std::int32_t item) {
        SetStockCount(g_GameRecord, item, 1);
        ASSERT_TRUE(Member().SetEquipment(slot, item, true, true, true));
    }
    // An enemy of the plainest kind `tiles` tiles east of the member.
    CEnemyObj* SpawnBeside(int tiles) {
        const CPlayerObj& unit = UnitOf();
        const std::int32_t slot = g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(unit.x) / 32 + tiles,
                                                       static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        return dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }
    static std::vector<CreatedAction> Made(std::int32_t number) {
        std::vector<CreatedAction> made;
        for (const CreatedAction& action : test::CreatedActions())
            if (action.number == number) made.push_back(action);
        return made;
    }
    static CPlayerCharacter& Member() { return g_GameRecord.party[0]; }
    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// The lure acts "デコイ" at level 1 on its holder's own slot on every map
// frame divisible by 60, and on no other.
TEST_F(AutoSkillActionsOnTheMap, TheLureActsItsDecoyOnTheHolderEverySixtyFrames) {
    Wear(kFirstArmourSlot, kStarlight);
    ASSERT_TRUE(game_.EnterMap(kField));
    ASSERT_TRUE(Member().HoldsAutoSkill(136));
    test::ClearCreatedActions();
    const std::int32_t first = g_MapMode.mapFrameCounter;
    game_.Frames(150);
    const std::int32_t last = g_MapMode.mapFrameCounter;
    int sixties = 0;
    for (std::int32_t frame = first; frame <= last; ++frame) sixties += frame % 60 == 0 ? 1 : 0;
    ASSERT_GE(sixties, 2);

    const std::vector<CreatedAction> decoys = Made(kDecoy);
    EXPECT_EQ(static_cast<int>(decoys.size()), sixties);
    const std::int32_t self = UnitOf().index;
    for (const CreatedAction& made : decoys) {
        SCOPED_TRACE(made.frame);
        EXPECT_EQ(made.frame % 60, 0);
        EXPECT_EQ(made.actorSlot, self);
        EXPECT_EQ(made.targetSlot, self);
        EXPECT_EQ(made.level, 1);
        EXPECT_EQ(made.flags, 0) << "neither counted, named nor blocking";
    }
}

// The fearsome look acts "サニティー・ダウン", which gathers the other side
// within 24 tiles of its actor: the enemy 5 tiles off is confused within a
// second. Held at level 3 it acts the one-level skill at level 3, whose area
// is its only level's: the enemy is reached all the same. (No worn piece
// grants it, as it would hold every foe around confused for good; the
// holder here is given it as a kind of enemy is.)
TEST_F(AutoSkillActionsOnTheMap, TheFearsomeLookConfusesTheEnemiesAroundItsHolder) {
    ASSERT_TRUE(game_.EnterMap(kField));
    for (const std::int32_t level : {1, 3}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Member().AddAutoSkill(kFearsomeLook, level));
        CEnemyObj* enemy = SpawnBeside(5);
        ASSERT_NE(enemy, nullptr);
        ASSERT_FALSE(enemy->HasStatus(kConfusion));
        test::ClearCreatedActions();
        game_.Frames(64);
        ASSERT_EQ(Member().HeldAutoSkillLevel(kFearsomeLook), level);
        ASSERT_FALSE(Made(433).empty());
        EXPECT_EQ(Made(433).front().level, level);
        EXPECT_TRUE(enemy->HasStatus(kConfusion));
        enemy->Deactivate();
    }
}

// Struck by an enemy, the wearer answers at once with "インパルス" at level 1
// aimed at the striker's slot, blocking, without its name in the log.
TEST_F(AutoSkillActionsOnTheMap, ReactiveArmourAnswersAHitWithItsBlast) {
    Wear(kFirstAccessorySlot, kReactive);
    ASSERT_TRUE(game_.EnterMap(kField));
    ASSERT_TRUE(Member().HoldsAutoSkill(146));
    CEnemyObj* enemy = SpawnBeside(1);
    ASSERT_NE(enemy, nullptr);
    test::ClearCreatedActions();
    const double hp = Member().hp.Get();
    for (int tries = 0; tries < 20 && Member().hp.Get() >= hp; ++tries) {
        ASSERT_NE(CreateAction(g_MapMode, enemy, 0, 1, UnitOf().index, 0, 0, 0), nullptr);
        game_.Frames(30);
    }
    ASSERT_LT(Member().hp.Get(), hp) << "the enemy's strike landed";
    const std::vector<CreatedAction> replies = Made(kImpulse);
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.front().actorSlot, UnitOf().index);
    EXPECT_EQ(replies.front().targetSlot, enemy->index);
    EXPECT_EQ(replies.front().level, 1);
    EXPECT_EQ(replies.front().flags, 4) << "blocking only";
}

// An item action (class word 0x4, here ライフリカバリー) charges by the speed
// times 100 / (100 - the quick-throw percentage): speed 90 gathers 90 a
// frame, 90 x 100 / 90 = 100 at level 1 (10 %), 9000 / 80 = 112 at level 2
// (20 %), 9000 / 70 = 128 at level 3 (30 %); acting, the same.
TEST_F(AutoSkillActionsOnTheMap, QuickThrowChargesAnItemFasterByItsPercentage) {
    constexpr std::int32_t kLifeRecovery = 27;
    ASSERT_TRUE(game_.EnterMap(kField));
    ASSERT_FALSE(OrderEffectOn(OrderState::kDoubleSpeedAtPeace));
    const struct {
        std::int32_t level;
        std::int32_t charge;
    } cases[] = {{0, 90}, {1, 100}, {2, 112}, {3, 128}};
    CPlayerObj& unit = UnitOf();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Member().RemoveAutoSkill(15);
        if (c.level > 0) {
            ASSERT_TRUE(Member().AddAutoSkill(15, c.level));
        }
        Member().speed.Set(90);
        unit.actionNumber = kLifeRecovery;
        unit.levelBlock = 1;
        unit.actionState = 1;
        unit.targetSlot = unit.index;
        unit.chargeCounter = 0;
        unit.waiting = 0;
        unit.UpdateCharging(g_MapMode, g_MapMode.cameraX, g_MapMode.cameraY, g_MapMode.zoom);
        EXPECT_EQ(unit.chargeCounter, c.charge) << "charging";
        unit.chargeCounter = 0;
        unit.actionState = 2;
        unit.UpdateActing(g_MapMode, g_MapMode.cameraX, g_MapMode.cameraY, g_MapMode.zoom);
        EXPECT_EQ(unit.chargeCounter, c.charge) << "acting";
    }
}

// Outside battle a member walks at its movement + 4; while any member
// wears the horseshoe, every member walks 4 faster again (the horseshoe's own
// +20 % movement is in the movement the member shows). Only a knight or a
// mounted archer may wear it: a knight beside the warrior does.
TEST_F(AutoSkillActionsOnTheMap, TheHorseshoeWalksThePartyFasterOutsideBattle) {
    constexpr std::int32_t kKnight = 5;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kKnight, 20, false), 1);
    const std::int32_t jobs = g_ItemTable[static_cast<std::size_t>(kHorseshoe)]->jobMask;
    ASSERT_NE(jobs & (1 << kKnight), 0) << "the knight may wear it";
    ASSERT_EQ(jobs & (1 << kWarrior), 0) << "the warrior may not";
    CPlayerCharacter& knight = g_GameRecord.party[1];
    for (const bool worn : {false, true}) {
        SCOPED_TRACE(worn);
        if (worn) {
            SetStockCount(g_GameRecord, kHorseshoe, 1);
            ASSERT_TRUE(knight.SetEquipment(kFirstAccessorySlot, kHorseshoe, true, true, true));
        }
        ASSERT_TRUE(game_.EnterMap(kField));
        ASSERT_LE(g_MapMode.battleCounter, -32) << "no battle";
        for (std::int32_t slot = 0; slot < 2; ++slot) {
            const auto& unit = dynamic_cast<const CPlayerObj&>(g_MapMode.Unit(slot));
            const double movement = g_GameRecord.party[static_cast<std::size_t>(slot)].CompareMovement();
            // The warrior walks below the cap of 15 either way; the knight,
            // mounted, meets it once the horseshoe is worn.
            if (slot == 0) {
                ASSERT_LT(movement + 8.0, CPlayerObj::kMaxSpeed);
            }
            EXPECT_DOUBLE_EQ(unit.GetBaseSpeed(g_MapMode), std::min(movement + (worn ? 8.0 : 4.0), 15.0)) << slot;
        }
    }
}

// A member charging its plain attack at a sleeping enemy 12 tiles off walks
// at it and, a frame at a time out of its reach, would give the action up
// only after 480 frames: it gets there first and strikes. Wearing the lazy
// soul, or the shoes "アビスウォーカー" (418), whose "地形効果無視" (91) lifts
// its body off the ground, it counts five a frame and gives the far target
// up after 480 / 5 = 96 frames, on its way. The field runs its own frames;
// the action was chosen by no rule, so none is read again meanwhile.
TEST_F(AutoSkillActionsOnTheMap, TheLazySoulAndTheAbyssShoesGiveAFarTargetUpAfterNinetySixFrames) {
    constexpr std::int32_t kAbyssWalker = 418;
    constexpr std::int32_t kSleep = 0;
    const struct {
        const char* what;
        int slot;
        std::int32_t item;
        std::int32_t grant;
        bool givesUp;
    } cases[] = {
        {"nothing worn", 0, -1, -1, false},
        {"the lazy soul", kFirstThirdGroupSlot, kLazySoul, 80, true},
        {"the abyss shoes", kFirstAccessorySlot, kAbyssWalker, 91, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.item >= 0) {
            AddItem(g_GameRecord, c.item, 1);  // found: the first soul opens the souls' slot
            Wear(c.slot, c.item);
            ASSERT_TRUE(Member().HoldsAutoSkill(c.grant));
        }
        ASSERT_TRUE(game_.EnterMap(kField));
        ASSERT_FALSE(OrderEffectOn(OrderState::kChargeOutOfRange));
        game_.Frames(60);  // the party has come in and stands
        CEnemyObj* enemy = SpawnBeside(12);
        ASSERT_NE(enemy, nullptr);
        for (int frame = 0; frame < 20 && enemy->active == 0; ++frame) game_.Frame();
        ASSERT_EQ(enemy->active, 1);
        enemy->InflictStatus(g_MapMode, kSleep, 99999, 1, 0, false, true, false);
        CPlayerObj& unit = UnitOf();
        unit.ruleIndex = -1;  // chosen by no rule: no rule is read again while it charges
        unit.actionNumber = 0;
        unit.levelBlock = 1;
        unit.actionState = 1;
        unit.targetSlot = enemy->index;
        unit.chargeCounter = 0;
        unit.waiting = 0;
        int frames = 0;
        while (unit.actionState == 1 && frames < 1000) {
            game_.Frame();
            ++frames;
        }
        if (c.givesUp) {
            EXPECT_EQ(frames, 96);
            EXPECT_EQ(unit.actionNumber, -1) << "given up, not started";
        } else {
            EXPECT_GT(frames, 96);
            EXPECT_LT(frames, 480);
            EXPECT_EQ(unit.actionState, 2) << "it reached the enemy and strikes";
            EXPECT_EQ(unit.actionNumber, 0);
        }
        enemy->Deactivate();
        if (c.item >= 0) {
            ASSERT_TRUE(Member().SetEquipment(c.slot, kNoItem, true, true, true));
        }
    }
}

// The ribbon ("リボン", 415) grants "過剰抗呪作用" (196), which keeps the ward
// "解呪" (28) on its wearer: on the field the ward comes with the ribbon and
// takes the raised state the member had (status 40), and no raised state
// takes while it holds. The ribbon taken off, the ward goes and a raised
// state takes again.
TEST_F(AutoSkillActionsOnTheMap, TheRibbonsKeptWardKeepsTheRaisedStatesOff) {
    constexpr std::int32_t kRibbon = 415;
    constexpr std::int32_t kWardStatus = 28;
    constexpr std::int32_t kRaised = 40;
    ASSERT_TRUE(game_.EnterMap(kField));
    CPlayerObj& unit = UnitOf();
    ASSERT_NE(unit.InflictStatus(g_MapMode, kRaised, 60, 10, 0, false, true, false), nullptr);
    game_.Frame();
    ASSERT_TRUE(unit.HasStatus(kRaised));

    Wear(kFirstAccessorySlot, kRibbon);
    ASSERT_TRUE(Member().HoldsAutoSkill(196));
    game_.Frames(2);
    EXPECT_TRUE(unit.HasStatus(kWardStatus)) << "the ward the ribbon keeps";
    EXPECT_FALSE(unit.HasStatus(kRaised)) << "taken as the ward came";
    unit.InflictStatus(g_MapMode, kRaised, 60, 10, 0, false, true, false);
    game_.Frame();
    EXPECT_FALSE(unit.HasStatus(kRaised)) << "none takes while it holds";

    ASSERT_TRUE(Member().SetEquipment(kFirstAccessorySlot, kNoItem, true, true, true));
    game_.Frames(2);
    EXPECT_FALSE(unit.HasStatus(kWardStatus));
    ASSERT_NE(unit.InflictStatus(g_MapMode, kRaised, 60, 10, 0, false, true, false), nullptr);
    game_.Frame();
    EXPECT_TRUE(unit.HasStatus(kRaised));
}

// The white-winged angel (kind 239, a flyer of level 55) holds "飛行" (18),
// whose body keeps to a ground of its own. Over the field's river, on a map
// that holds every unit to the ground (option 0x2), the water under it acts
// on it every 8 map frames: the ground's action 6 at the water's value 1.
// On the field as it is (no such option, and the river's block is not of a
// flyer's kind) it feels nothing.
TEST_F(AutoSkillActionsOnTheMap, AFlyingEnemyFeelsTheWaterUnderItWhereTheMapHoldsItDown) {
    constexpr std::int32_t kWhiteAngel = 239;
    constexpr std::int32_t kGroundAction = 6;
    constexpr std::uint32_t kHeldDown = 0x2;
    ASSERT_TRUE(game_.EnterMap(kField));
    const struct {
        const char* what;
        std::int32_t kind;
        std::uint32_t option;
        bool feels;
    } cases[] = {
        {"the angel, held down", kWhiteAngel, kHeldDown, true},
        {"the angel, the field as it is", kWhiteAngel, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the river, clear of the ford.
        const std::int32_t slot = g_MapMode.SpawnEnemy(c.kind, 23, 8, 0, false, true, true);
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, kEnemyUnitCount);
        auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
        ASSERT_NE(enemy, nullptr);
        for (int frame = 0; frame < 20 && enemy->active == 0; ++frame) game_.Frame();
        ASSERT_EQ(enemy->active, 1);
        ASSERT_EQ(enemy->enemy.HoldsAutoSkill(18), c.kind == kWhiteAngel);
        g_MapMode.mapOption = (g_MapMode.mapOption & ~kHeldDown) | c.option;
        test::ClearCreatedActions();
        const std::int32_t first = g_MapMode.mapFrameCounter + 1;
        game_.Frames(33);
        const std::int32_t last = g_MapMode.mapFrameCounter;
        ASSERT_TRUE(enemy->x >= 22 * 32 && enemy->x < 26 * 32) << "still over the river";
        int eighths = 0;
        for (std::int32_t frame = first; frame <= last; ++frame) eighths += frame % 8 == 0 ? 1 : 0;
        ASSERT_GE(eighths, 4);
        std::vector<CreatedAction> felt;
        for (const CreatedAction& made : Made(kGroundAction))
            if (made.actorSlot == enemy->index) felt.push_back(made);
        EXPECT_EQ(static_cast<int>(felt.size()), c.feels ? eighths : 0);
        for (const CreatedAction& made : felt) {
            EXPECT_EQ(made.frame % 8, 0);
            EXPECT_EQ(made.level, 1) << "the water's value";
        }
        enemy->Deactivate();
    }
}

}  // namespace
}  // namespace qm
