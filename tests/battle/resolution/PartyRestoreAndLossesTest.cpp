/*
 * Checks what a full restore gives the party and what thefts take from it, then how a random
 * colour and an accelerating effect are made from their draws. Where chance decides, the draws are
 * either scripted as pairs of value and range, or counted by comparing generator states. The theft
 * tests put their own items into the global item table and the carried slots before they call.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/core/Action.h"
#include "battle/effects/MoveEffects.h"
#include "battle/resolution/ActionUtilities.h"
#include "battle/resolution/DefeatRewards.h"
#include "game/catalogue/ItemData.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

using PartyRestoreTest = test::BattleUnitFixture;

TEST_F(PartyRestoreTest, RevivesAFallenMemberFreesItsAilmentsAndLeavesAbsentSlotsAlone) {
    character.hp.Set(0);
    Put(character, 3, 5);    // an ailment: released
    Put(character, 40, 5);   // beyond the ailments: kept
    CBattleCharacter absentCharacter;
    absentCharacter.hp.Set(10);
    // Room to heal: were the slot treated as present, its HP would rise from 10 to 100 and the
    // check would fail.
    absentCharacter.maxHp.Set(100);
    CBattleObj absent;
    absent.character = &absentCharacter;
    absent.InitBattleState(1, 32, 32);
    // Set after InitBattleState, so that these values stand whatever it writes.
    absent.active = 0;
    absent.appearCounter = -1;  // not on the map
    // The table is lent a pointer to a local unit. The old entry has to go back before the test
    // ends, or the map would keep a pointer to a dead object. The checks in between are EXPECTs,
    // which do not return early and skip that step.
    CMoveObj* saved = map->unitTable[1];
    map->unitTable[1] = &absent;

    RestoreParty(*map);

    EXPECT_EQ(unit.GetHP(), 100);
    EXPECT_EQ(unit.GetMP(), 40);
    EXPECT_FALSE(unit.HasStatus(3));
    EXPECT_TRUE(unit.HasStatus(40));
    EXPECT_EQ(absent.GetHP(), 10) << "an absent slot is not healed";
    EXPECT_EQ(enemy.GetHP(), 50) << "the enemy side is not the party";
    map->unitTable[1] = saved;
}

class PartyLossesTest : public test::BattleUnitFixture {
protected:
    PartyLossesTest() {
        names[0].text = "薬草";
        names[1].text = "毒消し";
        names[2].text = "聖水";
        names[3].text = "火薬";
        // The table holds pointers into this fixture's array, so the entries are good only as long
        // as the fixture lives.
        for (std::int32_t i = 0; i < 4; ++i) g_ItemTable[static_cast<std::size_t>(kFirstItem + i)] = &names[i];
    }
    void Carry(std::int32_t slot, std::int32_t item, double charge) {
        CConsumableSlot& consumable = g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)];
        // Item and charge are both set, so a slot can be filled again within a test. The charge is
        // a percentage and may have a fraction.
        consumable.itemId = item;
        consumable.charge.Set(charge);
    }
    double ChargeOf(std::int32_t slot) const {
        return g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)].charge.Get();
    }

    static constexpr std::int32_t kFirstItem = 20;
    std::array<CItemData, 4> names;
};

TEST_F(PartyLossesTest, DrainsOnlyChargedSlotsInTheDrawnOrderEachWithALine) {
    Carry(0, kFirstItem, 70);
    Carry(2, kFirstItem + 1, 0);     // already empty: never chosen
    Carry(4, kFirstItem + 2, 45.5);
    Carry(7, kFirstItem + 3, 100);
    // Charged: slots 0, 4, 7. Draw 1 of 3 takes slot 4, then 1 of 2 slot 7,
    // then 0 of 1 slot 0.
    test::ScriptDraws({{1, 3}, {1, 2}, {0, 1}});
    // Ten are asked but only three slots have a charge, so the theft ends after three draws and
    // still returns true.
    EXPECT_TRUE(StealConsumables(*map, 10));
    ASSERT_EQ(map->log.size(), 3u);
    // The newest line is at index 0, so the slot drawn first, slot 4, is at index 2. Its 45.5 is
    // shown without the fraction, as 45.
    EXPECT_EQ(map->log[2].message, "　聖水 : 45％ -> 0％");
    EXPECT_EQ(map->log[1].message, "　火薬 : 100％ -> 0％");
    EXPECT_EQ(map->log[0].message, "　薬草 : 70％ -> 0％");
    EXPECT_EQ(map->log[0].colour, 0xff800000u);
    for (const std::int32_t slot : {0, 2, 4, 7}) EXPECT_EQ(ChargeOf(slot), 0.0) << "slot " << slot;
    EXPECT_EQ(g_GameRecord.consumableSlots[4].itemId, kFirstItem + 2) << "the item stays";

    // Nothing charged, or nothing asked: false, silent, no draw.
    for (const std::int32_t count : {3, 0}) {
        // In the first pass every slot is empty after the theft above, so asking for 3 finds
        // nothing. The second pass charges slot 1, which leaves the count of 0 as the only reason
        // to refuse.
        if (count == 0) Carry(1, kFirstItem, 50);
        const DsfmtState before = g_Input->random;
        EXPECT_FALSE(StealConsumables(*map, count)) << count;
        EXPECT_EQ(g_Input->random, before);
        EXPECT_EQ(map->log.size(), 3u);
    }
}

TEST_F(PartyLossesTest, AskingForFewerDrainsThatManyOneDrawEach) {
    Carry(0, kFirstItem, 30);
    Carry(1, kFirstItem + 1, 30);
    Carry(2, kFirstItem + 2, 30);
    // Copied before the theft and moved on by two draws, the state the generator must reach if
    // each drained slot costs one draw.
    DsfmtState expected = g_Input->random;
    DsfmtDiscard(expected, 2);
    EXPECT_TRUE(StealConsumables(*map, 2));
    EXPECT_EQ(g_Input->random, expected);
    // The draws are not scripted here, so the test does not say which slots are drained, only that
    // exactly two of the three are.
    EXPECT_EQ((ChargeOf(0) == 0) + (ChargeOf(1) == 0) + (ChargeOf(2) == 0), 2);
}

TEST_F(PartyLossesTest, OnlyAPartyUnitLosesEquipmentAndOthersHearNothing) {
    // The two calls swap the units, so each stands once in either place; both are refused without
    // a line in the log.
    EXPECT_FALSE(StealEquipment(*map, enemy, unit, 0, true));
    EXPECT_FALSE(StealEquipment(*map, unit, enemy, 0, true)) << "a unit that is no party member's";
    EXPECT_EQ(map->log.size(), 0u);
}

TEST(RandomBrightColourTest, ChannelsTakeTheirValuesInDrawOrderAndShareByOr) {
    const struct {
        // Listed in draw order: the first draw places 32, the second 128 and the third 255. The
        // number drawn picks the channel: 0 blue, 1 green, 2 red. So {2, 2, 0} puts 32 and 128
        // both in red and 255 in blue.
        int blueGreenRed[3];
        std::uint32_t colour;
    } cases[] = {
        {{0, 1, 2}, 0xffff8020},  // 32 blue, 128 green, 255 red
        {{2, 2, 0}, 0xffa000ff},  // 32 | 128 = 160 red, 255 blue
        {{1, 1, 1}, 0xff00ff00},  // all green: 255 wins
    };
    for (const auto& c : cases) {
        test::ScriptDraws({{c.blueGreenRed[0], 3}, {c.blueGreenRed[1], 3}, {c.blueGreenRed[2], 3}});
        EXPECT_EQ(RandomBrightColour(), c.colour) << std::hex << c.colour;
    }
}


// Image 7, spread 64, at (100, 50), speed 3, acceleration 2. Angles in 512ths
// of a turn: flight 0 (along +x), push 256 (along -x) of (256 + 128) x 2 / 512
// = 1.5; the start 32 pixels (256 x 64 / 512) back along the flight turned
// by (aside - 96) 512ths.
TEST(SpawnAccelarateEffectTest, StartsBehindThePointAndFliesThroughIt) {
    // The aside draw runs from 0 to 191, with 96 as its middle. At 0 the turn is -96 / 512 of a
    // circle, and the start is 100 - 12.2 = 87.8 and 50 + 29.6 = 79.6, cut to 87 and 79.
    struct Case { int aside; double startX, startY; };
    const Case cases[] = {
        {96, 68, 50},  // straight behind
        {0, 87, 79},   // turned -67.5 degrees: 100 - 32 cos, 50 + 32 sin, truncated
    };
    for (const Case& c : cases) {
        // A new action for each case, so exactly one effect is expected every time.
        CAction action;
        test::ScriptDraws({{0, 512}, {256, 512}, {128, 256}, {c.aside, 192}, {256, 512}});
        SpawnAccelarateEffect(action, 7, 64, 2, 0xff204080u, 100.0, 50.0, 3.0, 2.0);
        // All five scripted draws were used and no more; the script starts again at 0 for each
        // case.
        EXPECT_EQ(g_GlobalInput.random.idx, 5);
        ASSERT_EQ(action.effects.size(), 1u);
        const auto* made = dynamic_cast<const CAccelarateEffect*>(action.effects[0].get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->x, c.startX) << c.aside;
        EXPECT_EQ(made->y, c.startY) << c.aside;
        // The same in both cases: the aside draw moves only the starting point and does not turn
        // the flight.
        EXPECT_NEAR(made->velocityX, 3.0, 1e-9);
        EXPECT_NEAR(made->velocityY, 0.0, 1e-9);
        // The push points against the flight, hence the minus sign. The tolerance is needed
        // because the sine and cosine of a half turn are not exact in floating point.
        EXPECT_NEAR(made->accelerationX, -1.5, 1e-9);
        EXPECT_NEAR(made->accelerationY, 0.0, 1e-9);
        EXPECT_EQ(made->colour, 0xff204080u);
        EXPECT_EQ(made->blend, 2);
    }
}

}  // namespace
}  // namespace qm
