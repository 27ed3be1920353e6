// Enemies choose their moves by what the moves do, on the running game with
// its own tables: the vermilion bird "朱雀" fights at full health rather
// than strike its suicide blow, the rat general "ねずみ大将軍" calls its army
// only while its side is thin around it, the sea diva "海歌姫" calls her
// producer "プロデューサさん" and only him, no call fills the field or is
// made for followers who cannot come, the wolf chief's final charge is a
// last stand, and the healers heal the wounded of their side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Cp932.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace enemy_moves_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kVermilionBird = 268 - kFirstEnemyId;  // "朱雀"
constexpr std::int32_t kRatGeneral = 258 - kFirstEnemyId;     // "ねずみ大将軍"
constexpr std::int32_t kSeaDiva = 255 - kFirstEnemyId;        // "海歌姫"
constexpr std::int32_t kProducer = 294 - kFirstEnemyId;       // "プロデューサさん"
constexpr std::int32_t kMermaid = 89 - kFirstEnemyId;         // "人魚", whom the producer's concert brings
constexpr std::int32_t kSuicideBlow = 341;                    // "カミカゼストライク"
constexpr std::int32_t kCallReinforcements = 168;             // "増援要請"
constexpr int kSecond = 60;

class EnemyMovesInPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::StartWithAMemberOnAField(game, kField, 40, kWarrior)); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    static int Present(std::int32_t kind) {
        int count = 0;
        for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
            auto* unit = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(slot)]);
            if (unit != nullptr && unit->IsPresent() && (kind < 0 || unit->enemyKind == kind)) ++count;
        }
        return count;
    }

    // The units up on the enemies' side over the whole field.
    static int EnemiesOnField() {
        int count = 0;
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
            const CBattleObj* unit = CBattleObj::UnitInSlot(g_MapMode, slot);
            if (unit != nullptr && unit->IsPresent() && unit->IsHostile()) ++count;
        }
        return count;
    }
    // Takes every enemy off the field and lets a second pass.
    void ClearField() {
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
            CBattleObj* unit = CBattleObj::UnitInSlot(g_MapMode, slot);
            if (unit != nullptr && unit->IsPresent() && unit->IsHostile()) unit->Deactivate();
        }
        for (int frame = 0; frame < kSecond; ++frame) ASSERT_TRUE(game.Frame());
    }
    // Holds `enemy` at `share` of its HP and the member at full health.
    static void Hold(CEnemyObj& enemy, double share) {
        Member().SetHP(Member().GetMaxHP());
        if (enemy.IsPresent()) enemy.SetHP(std::max(1, static_cast<std::int32_t>(enemy.GetMaxHP() * share)));
    }

    test::GameHarness game;
};

// At full health the bird fights with its feathers, claws and dives; its
// suicide blow waits for its last stand, so twenty seconds beside a member
// leave it alive and the blow unstruck.
TEST_F(EnemyMovesInPlay, TheVermilionBirdFightsAtFullHealth) {
    CEnemyObj* bird = test::SpawnEnemyEastOf(game, Member(), kVermilionBird, 4);
    ASSERT_NE(bird, nullptr);
    ASSERT_EQ(bird->GetName(), "朱雀");
    bool struck = false, acted = false;
    for (int frame = 0; frame < 20 * kSecond; ++frame) {
        ASSERT_TRUE(game.Frame());
        ASSERT_TRUE(bird->IsPresent()) << "the bird fell at frame " << frame;
        struck = struck || bird->actionNumber == kSuicideBlow;
        acted = acted || (bird->actionNumber >= 0 && bird->actionNumber != kSuicideBlow);
    }
    EXPECT_FALSE(struck);
    EXPECT_TRUE(acted) << "it fought with its other moves";
}

// The general calls four army rats, and each army rat one more, only while
// at most five of its side are in view around it: the calls stop once its
// side is thick, so the army found after ten seconds is the army of the
// minute after (where the calls at 70 percent HP filled all 64 enemy slots
// in twenty seconds), far short of the slots; and the general does
// something besides calling.
TEST_F(EnemyMovesInPlay, TheRatGeneralsCallIsBoundedByItsSideAround) {
    const int before = Present(-1);
    CEnemyObj* general = test::SpawnEnemyEastOf(game, Member(), kRatGeneral, 4);
    ASSERT_NE(general, nullptr);
    ASSERT_EQ(general->GetName(), "ねずみ大将軍");
    int afterTenSeconds = 0, most = 0;
    bool called = false, other = false;
    for (int frame = 0; frame < 70 * kSecond; ++frame) {
        ASSERT_TRUE(game.Frame());
        if (frame == 10 * kSecond) afterTenSeconds = Present(-1) - before;
        if (frame > 10 * kSecond) most = std::max(most, Present(-1) - before);
        called = called || general->actionNumber == kCallReinforcements;
        other = other || (general->actionNumber >= 0 && general->actionNumber != kCallReinforcements);
    }
    EXPECT_TRUE(called) << "it calls while its side is thin";
    EXPECT_GT(afterTenSeconds, 1) << "its army came";
    EXPECT_LE(most, afterTenSeconds) << "no more came once its side was thick around it";
    EXPECT_LT(most, kEnemyUnitCount / 2);
    EXPECT_TRUE(other) << "the general does more than call";
}

// Her call at its first level brings her producer, not a slime; and only
// him: a producer she called arranges no concert of his own, and she calls
// no second one while he is on the field, however far he walks from her.
TEST_F(EnemyMovesInPlay, TheSeaDivaCallsHerProducerAndOnlyHim) {
    game.drawing = false;
    CEnemyObj* diva = test::SpawnEnemyEastOf(game, Member(), kSeaDiva, 4);
    ASSERT_NE(diva, nullptr);
    ASSERT_EQ(diva->GetName(), "海歌姫");
    ASSERT_EQ(Present(kProducer), 0);
    int producers = 0, mermaids = 0;
    for (int frame = 0; frame < 60 * kSecond; ++frame) {
        Hold(*diva, 1.0);
        ASSERT_TRUE(game.Frame());
        producers = std::max(producers, Present(kProducer));
        mermaids = std::max(mermaids, Present(kMermaid));
    }
    EXPECT_EQ(producers, 1) << "プロデューサさん came at her call, once at a time";
    EXPECT_EQ(mermaids, 0) << "no concert from the producer she called";
}

// No call fills the field, fought through the game with the caller's HP held
// where its calls used to run away (full, under half, under a third) and the
// member held at full health so the fight runs on: the howl and the call of
// the dead, which waited only for the caller's plight and came every few
// seconds under half HP (a grey wolf reached 48 enemies, a ghost wizard
// 21); a follower that called in its turn (a demon civilian's patrol called
// its captain, who called the general; an army rat's one more called one
// more); the wolf chief, whose howl calls sixteen wolves at once and its
// pack call ten more (64 in eleven seconds); and the producer, whose concert
// brings sixteen mermaids (17 on the field in three seconds). Each brings
// what its call names and no more: one of its kind for the wolf, one of the
// dead for the wizard, the patrol and nobody after it for the civilian, one
// rat for a rat, the chief's pack once; and the concert stops at sixteen on
// the field, the producer among them.
TEST_F(EnemyMovesInPlay, NoCallFillsTheField) {
    game.drawing = false;
    constexpr std::int32_t kGreyWolf = 95 - kFirstEnemyId, kGhostWizard = 69 - kFirstEnemyId;
    constexpr std::int32_t kCivilian = 161 - kFirstEnemyId;
    constexpr std::int32_t kCaptain = 163 - kFirstEnemyId, kArmyRat = 109 - kFirstEnemyId;
    constexpr std::int32_t kWolfChief = 216 - kFirstEnemyId;
    const struct {
        std::int32_t kind;
        double share;
        int seconds, mostAllowed, leastCome;
    } cases[] = {
        {kGreyWolf, 0.32, 40, 2, 2},      // the howl at level 1: one of its kind
        {kGhostWizard, 0.49, 40, 2, 2},   // コールアンデッド at level 1: one zombie
        {kCivilian, 1.0, 40, 2, 2},       // 通報 at level 1: one patrol, who calls nobody
        {kArmyRat, 1.0, 30, 2, 2},        // 増援要請 at level 1: one more rat, who calls nobody
        {kWolfChief, 0.32, 20, 16, 11},   // its pack call, ten wolves, and no howl of sixteen after it
        {kProducer, 1.0, 30, 16, 16},     // コンサート手配, sixteen mermaids: cut at sixteen, himself among them
    };
    for (const auto& c : cases) {
        ClearField();
        CEnemyObj* caller = test::SpawnEnemyEastOf(game, Member(), c.kind, 4);
        ASSERT_NE(caller, nullptr) << c.kind;
        const std::string what = Cp932ToUtf8(caller->GetName()) + " at " + std::to_string(c.share) + " of its HP";
        int most = 0, captains = 0;
        for (int frame = 0; frame < c.seconds * kSecond; ++frame) {
            Hold(*caller, c.share);
            ASSERT_TRUE(game.Frame());
            most = std::max(most, EnemiesOnField());
            captains = std::max(captains, Present(kCaptain));
        }
        EXPECT_LE(most, c.mostAllowed) << what;
        EXPECT_GE(most, c.leastCome) << what << ": its call brought someone";
        if (c.kind == kCivilian) {
            EXPECT_EQ(captains, 0) << "the patrol the civilian called calls no captain";
        }
    }
}

// No call is made that would bring nobody. The demon captain's 通報 at its
// level calls the demon general, a hunt target that comes only while its
// hunt runs: with no hunt the captain does not call (it fired nineteen times
// in three minutes) and fights instead. And a grey wolf under a third of its
// HP, with few of its side in view but sixteen on the field (fifteen slimes
// far off), does not howl.
TEST_F(EnemyMovesInPlay, NoCallIsMadeThatWouldBringNobody) {
    game.drawing = false;
    constexpr std::int32_t kCaptain = 163 - kFirstEnemyId, kReport = 228;
    CEnemyObj* captain = test::SpawnEnemyEastOf(game, Member(), kCaptain, 4);
    ASSERT_NE(captain, nullptr);
    ASSERT_EQ(captain->GetName(), "デモンズキャプテン");
    bool called = false, fought = false;
    for (int frame = 0; frame < 40 * kSecond; ++frame) {
        Hold(*captain, 1.0);
        ASSERT_TRUE(game.Frame());
        called = called || captain->actionNumber == kReport;
        fought = fought || (captain->actionNumber >= 0 && captain->actionNumber != kReport);
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(fought);

    ClearField();
    constexpr std::int32_t kSlime = 32 - kFirstEnemyId, kGreyWolf = 95 - kFirstEnemyId, kHowl = 113;
    // Fifteen slimes on open ground, as far from the member as the field goes.
    int placed = 0;
    for (std::int32_t y = g_MapMode.height - 2; y > 0 && placed < 15; --y)
        for (std::int32_t x = g_MapMode.width - 2; x > g_MapMode.width / 2 && placed < 15; --x)
            if (g_MapMode.SpawnEnemy(kSlime, x, y, 0, false, true, true) < kEnemyUnitCount) ++placed;
    ASSERT_EQ(placed, 15);
    CEnemyObj* wolf = test::SpawnEnemyEastOf(game, Member(), kGreyWolf, 4);
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(EnemiesOnField(), 16);
    bool howled = false;
    for (int frame = 0; frame < 10 * kSecond; ++frame) {
        Hold(*wolf, 0.32);
        ASSERT_TRUE(game.Frame());
        howled = howled || wolf->actionNumber == kHowl;
        ASSERT_LE(EnemiesOnField(), 16);
    }
    EXPECT_FALSE(howled);
}

// The wolf chief's final charge sends its pack to kill themselves on the
// foe: a last stand, not an order given at full health (its pack charged at
// 28 seconds); at full health it calls its pack and fights.
TEST_F(EnemyMovesInPlay, TheWolfChiefsFinalChargeIsALastStand) {
    game.drawing = false;
    constexpr std::int32_t kWolfChief = 216 - kFirstEnemyId, kFinalCharge = 338, kPackCall = 336;
    CEnemyObj* chief = test::SpawnEnemyEastOf(game, Member(), kWolfChief, 4);
    ASSERT_NE(chief, nullptr);
    ASSERT_EQ(chief->GetName(), "草狼の長フェンリル");
    bool charged = false, called = false;
    for (int frame = 0; frame < 60 * kSecond; ++frame) {
        Hold(*chief, 1.0);
        ASSERT_TRUE(game.Frame());
        charged = charged || chief->actionNumber == kFinalCharge;
        called = called || chief->actionNumber == kPackCall;
    }
    EXPECT_FALSE(charged);
    EXPECT_TRUE(called);
}

// The healers heal the wounded of their side: the placed ones (the rescue
// obelisk, the healer), which stand by the party, heal the member at 30
// percent HP with 癒し, its HP rising; the magic lamp heals a wounded wolf
// of its own side.
TEST_F(EnemyMovesInPlay, TheHealersHealTheWoundedOfTheirSide) {
    constexpr std::int32_t kHeal = 73;  // "癒し"
    const double full = Member().character->maxHp.Get();
    for (const std::int32_t id : {107, 45}) {
        const std::int32_t slot = g_MapMode.AddEnemyAt(id - kFirstEnemyId, static_cast<std::int32_t>(Member().x) / 32 + 3,
                                                       static_cast<std::int32_t>(Member().y) / 32);
        ASSERT_LT(slot, kFriendUnitCount) << id;
        auto* healer = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstFriendSlot + slot)]);
        ASSERT_NE(healer, nullptr) << id;
        for (int frame = 0; frame < 2 * kSecond && healer->active == 0; ++frame) ASSERT_TRUE(game.Frame());
        ASSERT_FALSE(healer->IsHostile()) << "a placed kind stands by the party";
        Member().character->hp.Set(full * 0.3);
        bool healed = false;
        for (int frame = 0; frame < 20 * kSecond && !healed; ++frame) {
            ASSERT_TRUE(game.Frame());
            healed = healer->actionNumber == kHeal && Member().GetHP() > full * 0.3;
        }
        EXPECT_TRUE(healed) << healer->GetName() << " heals the wounded member";
        healer->enemy.hp.Set(0);
        Member().character->hp.Set(full);
        for (int frame = 0; frame < kSecond; ++frame) ASSERT_TRUE(game.Frame());
    }
    CEnemyObj* lamp = test::SpawnEnemyEastOf(game, Member(), 84 - kFirstEnemyId, 5);
    CEnemyObj* wolf = test::SpawnEnemyEastOf(game, Member(), 33 - kFirstEnemyId, 6);
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(lamp->GetName(), "魔法のランプ");
    wolf->enemy.maxHp.Set(1000);
    wolf->enemy.hp.Set(300);
    bool healed = false;
    for (int frame = 0; frame < 20 * kSecond && !healed && wolf->IsPresent(); ++frame) {
        ASSERT_TRUE(game.Frame());
        Member().character->hp.Set(full);
        healed = lamp->actionNumber == kHeal && wolf->GetHP() > 300;
    }
    EXPECT_TRUE(healed) << "the lamp heals the wounded wolf";
}

}  // namespace enemy_moves_in_play
}  // namespace qm
