// Enemies choose their moves by what the moves do, on the running game with
// its own tables: the vermilion bird "朱雀" fights at full health rather
// than strike its suicide blow, the rat general "ねずみ大将軍" calls its army
// only while its side is thin around it, and the sea diva "海歌姫" calls her
// producer "プロデューサさん"; the healers heal the wounded of their side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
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

// Her call at its first level brings her producer, not a slime.
TEST_F(EnemyMovesInPlay, TheSeaDivaCallsHerProducer) {
    CEnemyObj* diva = test::SpawnEnemyEastOf(game, Member(), kSeaDiva, 4);
    ASSERT_NE(diva, nullptr);
    ASSERT_EQ(diva->GetName(), "海歌姫");
    ASSERT_EQ(Present(kProducer), 0);
    for (int frame = 0; frame < 30 * kSecond && Present(kProducer) == 0; ++frame) ASSERT_TRUE(game.Frame());
    EXPECT_EQ(Present(kProducer), 1) << "プロデューサさん came at her call";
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
