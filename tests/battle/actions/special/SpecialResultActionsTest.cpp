/*
 * Checks the special results of battle actions: what each class does to the acting unit, its
 * target, the party's record and the map, and at which frame it does it. The shared fixture puts a
 * party member in unit slot 0 beside the inherited acting unit and enemy, and builds an action
 * from its recipe's literals. With a quiet record a test calls ApplySpecialResult itself; with the
 * special record the result runs through the action's own hit, for some classes already while it
 * is built. A derived fixture adds enemy job tables for class changes and summons. Random outcomes
 * are fixed by scripting the draws as value and range pairs before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/body/BodyActionFixture.h"
#include "battle/actions/special/SpecialResultActions.h"
#include "battle/core/ActionFactory.h"
#include "battle/core/PlayerJobGroups.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Stock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

constexpr std::int32_t kQuiet = 302;    // a record whose hits do nothing
constexpr std::int32_t kSpecial = 303;  // a record whose only kind is the special result
// The record's kind decides whether a hit reaches the special result. A record with this bit lets
// building or stepping the action run it, while kQuiet leaves it to the test's direct call, so it
// cannot run twice unnoticed.
constexpr std::uint64_t kSpecialKind = 0x40000;

// Every test starts with three units to work with: the inherited acting unit and enemy, and a
// party member backed by the first party slot. The member matters where a result needs equipment
// or consumables, which the enemy is refused for.
class SpecialResultTest : public BodyActionFixture {
protected:
    SpecialResultTest() {
        g_ComSkillTable[kQuiet].Set(kQuiet, 0, 0, "quiet", 0, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {}}});
        g_ComSkillTable[kSpecial].Set(kSpecial, 0x100, 0, "special", kSpecialKind,
                                      {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {}}});
        g_StatusTable[81].duration = 30;  // 帰還 by its record's own duration
        map->width = 40;
        map->height = 40;
        CPlayerCharacter& who = g_GameRecord.party[0];
        who.name = "Bo";
        who.inUse = 1;
        // Both pointers lead to the same party record, so a change a result makes through the unit
        // can be read back through Who().
        member.member = &who;
        member.character = &who;
        member.InitBattleState(0, 128, 96);
        member.active = 1;
        // The table holds plain pointers, so the previous entry is kept to be put back when the
        // fixture ends.
        savedMember = map->unitTable[0];
        map->unitTable[0] = &member;
    }
    // This body runs before the member is destroyed and before the base fixture is torn down, so
    // the map never keeps a pointer to a dead unit.
    ~SpecialResultTest() override { map->unitTable[0] = savedMember; }

    // Builds `cls` with action `number`'s literals, the unit in slot 3 acting
    // on `slot` with record `record`.
    std::unique_ptr<CAction> Make(ActionClass cls, std::int32_t number, std::int32_t record = kQuiet,
                                  std::int32_t slot = kEnemySlot, std::int32_t level = 1) {
        // The level goes into the prototype only. The literals are taken from the recipe's first
        // level whatever level is asked for, so a test at level 3 differs from one at level 1
        // through the action's level, not its template.
        CAction prototype(*map, &unit, record, level, slot, false, false);
        return MakeSpecialAction(cls, ActionRecipeFor(number).levels[0].literals, prototype, *map);
    }
    // Searches from index 0, the newest line, so with several matches the newest wins. The result
    // is null when nothing matches, which callers must assert before reading the colour.
    const CBattleLog* FindLog(const std::string& text) const {
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find(text) != std::string::npos) return &map->log[i];
        return nullptr;
    }
    // An empty log gives 0, which cannot be mistaken for the opaque colours the tests expect.
    std::uint32_t NewestColour() const { return map->log.size() > 0 ? map->log[0].colour : 0u; }
    CPlayerCharacter& Who() { return g_GameRecord.party[0]; }
    void Wear(std::initializer_list<std::pair<int, std::int32_t>> items) {
        for (const auto& [slot, item] : items) Who().equipment.items[static_cast<std::size_t>(slot)] = item;
    }
    std::int32_t Worn(int slot) { return Who().equipment.items[static_cast<std::size_t>(slot)]; }
    // An absent status gives -1, so it can be told from one held with power 0 and compared in the
    // same expectation as a real power.
    static std::int32_t Power(const CBattleObj& who, std::int32_t status) {
        const StatusEntry* entry = who.character->FindStatus(status);
        return entry != nullptr ? entry->power : -1;
    }

    CPlayerObj member;
    CMoveObj* savedMember = nullptr;
};

// --- carrying -----------------------------------------------------------------------------------

TEST_F(SpecialResultTest, PuttingDownOnAWallKeepsTheUnitOnTheCarrierAndOnOpenGroundLetsItGo) {
    SoundLibraryLog log{folder.Path() / "sound.log"};
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    struct Case {
        bool wall;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        // The wall case runs first, so the blocks and the layer that refers to them are both
        // reset; otherwise its wall would still stand under the open-ground case.
        map->blocks.clear();
        std::fill(map->blockLayer.begin(), map->blockLayer.end(), -1);
        if (c.wall) {
            ASSERT_GE(map->AddBlock(0, 10, 0, 10, 0, 0, 0, 0, -1, -1, 100, -1), 0);
        }
        // With 32-pixel tiles this is tile (9, 6), as 300 / 32 and 200 / 32 round down to 9 and 6,
        // which lies within the block added for the wall case.
        enemy.x = 300;
        enemy.y = 200;
        // Statuses 79 and 80 form a pair: the carried unit holds 79 with the carrier's slot as its
        // power, and the carrier holds 80 with the carried unit's slot.
        Put(enemy.enemy, 79, kUnitSlot);  // carried by the unit in slot 3
        // The wall case leaves 80 on the carrier. It is taken straight out of the container here,
        // so the flags have to be refreshed afterwards to agree with it.
        character.statuses.erase(80);
        character.RefreshStatusFlags();
        log.Clear();
        // The record's special result runs as the action is built; the
        // carried unit cannot be aimed at, so the carrier aims at itself.
        auto action = Make(ActionClass::Action_DropOff, 240, kSpecial, kUnitSlot);
        if (c.wall) {
            EXPECT_EQ(enemy.x, 64.0);
            EXPECT_EQ(enemy.y, 96.0);
            EXPECT_TRUE(enemy.HasStatus(79));
            const CBattleLog* line = FindLog("ここでは降ろせない！");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->colour, 0xffff0000u);
            // The failed drop must leave both halves of the pair in place: 79 is still on the
            // enemy and 80 still names its slot.
            EXPECT_EQ(Power(unit, 80), kEnemySlot) << "the carrier keeps 担ぎ中 with the unit's slot";
            EXPECT_EQ(Plays(log, 11), 1);
            EXPECT_EQ(Plays(log, 55), 0);
        } else {
            EXPECT_EQ(enemy.x, 300.0) << "it stays where it is";
            EXPECT_FALSE(enemy.HasStatus(79));
            EXPECT_FALSE(unit.HasStatus(80));
            EXPECT_EQ(Plays(log, 55), 1);
            EXPECT_EQ(Plays(log, 11), 0);
        }
        // It only ends: the base countdown from frame 0.
        EXPECT_TRUE(Step(*action));
        // One step is enough to start the ending, since the result was already resolved during
        // construction and no later hit is waited for.
        EXPECT_EQ(action->endCountdown, 23);
    }
}

TEST_F(SpecialResultTest, TakingUpNeedsTheCarriedMarkAndNamesTheCarriedSlot) {
    // The special record makes the result run during construction. The enemy has no status 79 yet,
    // so that attempt and the direct call after it must both be refused without marking the
    // carrier.
    auto action = Make(ActionClass::Action_Carry, 239, kSpecial);
    EXPECT_FALSE(unit.HasStatus(80)) << "nothing marked the enemy as carried";
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    // Once the enemy carries the mark naming this unit's slot, the very same action succeeds, so a
    // refusal leaves nothing behind that blocks a later try.
    Put(enemy.enemy, 79, kUnitSlot);
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(Power(unit, 80), kEnemySlot);
}

TEST_F(SpecialResultTest, TheResetTakesTheTargetOutOfTheFightWithItsSound) {
    SoundLibraryLog log{folder.Path() / "sound.log"};
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    // The enemy is made busy and given a target first, so that the values checked below can only
    // come from the reset.
    enemy.actionState = 1;
    enemy.targetSlot = kUnitSlot;
    auto action = Make(ActionClass::Action_244, 243, kSpecial);  // resolved as it is built
    EXPECT_EQ(enemy.actionState, 0);
    EXPECT_EQ(enemy.targetSlot, -1);
    EXPECT_EQ(enemy.active, 0) << "it fades out";
    EXPECT_EQ(Plays(log, 41), 1);
}

// --- sending home ---------------------------------------------------------------------------

TEST_F(SpecialResultTest, ReturnSendsAtMostTwoOthersAtLevelThreeAndNoneBelow) {
    for (const std::int32_t level : {1, 2, 3}) {
        // One action serves all three tries, because the limit of two has to carry over from call
        // to call. A fresh action is built for each level.
        auto action = Make(ActionClass::Action_203, 203, kQuiet, kUnitSlot, level);
        std::vector<bool> results;
        for (int i = 0; i < 3; ++i) {
            // The marks of the previous trip are wiped before each try, so the third refusal at
            // level 3 comes from the limit and not from a unit that is already going home.
            character.statuses.erase(81);
            character.RefreshStatusFlags();
            unit.active = 1;  // back from the last trip home
            // The member acts and the unit is the target, which makes this the case of sending
            // somebody else. The next test passes the same unit twice for the user's own return.
            results.push_back(action->ApplySpecialResult(*map, member, unit, level));
            EXPECT_EQ(unit.HasStatus(81), results.back()) << level << " " << i;
        }
        const std::vector<bool> expected = level == 3 ? std::vector<bool>{true, true, false}
                                                      : std::vector<bool>{false, false, false};
        EXPECT_EQ(results, expected) << "level " << level;
    }
}

TEST_F(SpecialResultTest, ReturningUserSetsTheLootAsideWholeFromLevelTwoAndOnlyItsTotalAtLevelOne) {
    constexpr std::int32_t kMaterial = 610;
    for (const std::int32_t level : {1, 2}) {
        g_GameRecord.spoilsBag.Clear();
        g_GameRecord.setAsideBag.Clear();
        g_GameRecord.spoilsBag.Add(kMaterial, 3);
        // The loot's total of 50 is added to the 10 already set aside, giving 60 at both levels.
        // The starting 10 shows that the old total is not overwritten.
        g_GameRecord.spoilsBag.total.Set(50);
        g_GameRecord.setAsideBag.total.Set(10);
        character.statuses.erase(81);
        character.RefreshStatusFlags();
        unit.active = 1;  // back from the last trip home
        auto action = Make(ActionClass::Action_203, 203, kQuiet, kUnitSlot, level);
        // Actor and target are the same unit, so even level 1 succeeds here, although at that
        // level nobody else can be sent home.
        EXPECT_TRUE(action->ApplySpecialResult(*map, unit, unit, level));
        EXPECT_TRUE(unit.HasStatus(81)) << level;
        EXPECT_EQ(g_GameRecord.setAsideBag.total.Get(), 60) << level;
        EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 0) << level;
        // At level 1 the three items stay in the spoils bag and only the total moves; at level 2
        // all three move with it and the spoils bag is left without them.
        EXPECT_EQ(g_GameRecord.setAsideBag.GetCount(kMaterial), level == 1 ? 0 : 3) << level;
        EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(kMaterial), level == 1 ? 3 : 0) << level;
        EXPECT_EQ(GetStoredCount(g_GameRecord, kMaterial), 0) << "nothing reaches the stock";
    }
}

// --- copying parameters -----------------------------------------------------------------------

TEST_F(SpecialResultTest, CopyingMakesUpEachDifferenceWithItsStatusAndEqualValuesStillCopy) {
    struct Case {
        std::int32_t ownMax, theirMax;
        std::int32_t status, value;  // -1: none
    } cases[] = {
        {100, 100, -1, 0},
        {100, 130, 36, 30},
        {100, 60, 20, 40},
    };
    for (const Case& c : cases) {
        character.ClearStatuses();
        Put(character, 36, 7);  // an older copy goes first
        character.maxHp.Set(c.ownMax);
        enemy.enemy.maxHp.Set(c.theirMax);
        enemy.enemy.maxMp.Set(40);  // equal MP: nothing
        map->popups.clear();
        EXPECT_TRUE(ApplyCopyParam(*map, unit, enemy, CopyVitalsRules()));
        // The popup is expected for equal values too: success means the copy was carried out, not
        // that a parameter changed.
        ASSERT_EQ(map->popups.size(), 1u);
        EXPECT_EQ(map->popups[0]->text, "COPY!");
        EXPECT_EQ(map->popups[0]->colour, 0xff00ff00u);
        // This checks the power of 30 or 40 and, for equal values, that status 20 is absent. The
        // next line covers status 36, where the older copy with power 7 must be gone unless the
        // new difference is upward.
        EXPECT_EQ(Power(unit, c.status == 36 ? 36 : 20), c.status < 0 ? -1 : c.value) << c.theirMax;
        EXPECT_EQ(unit.HasStatus(36), c.status == 36) << c.theirMax;
        EXPECT_FALSE(unit.HasStatus(21) || unit.HasStatus(37));
    }
    // Under 解呪 nothing is copied.
    Put(character, 28, 1);
    // The popups of the last case are cleared first, so an empty list proves that the refused copy
    // showed nothing.
    map->popups.clear();
    EXPECT_FALSE(ApplyCopyParam(*map, unit, enemy, CopyVitalsRules()));
    EXPECT_TRUE(map->popups.empty());
}

// The power is drawn out of the target in green, and the hit, once the
// picture is over, copies the parameters of the class's own rules.
TEST_F(SpecialResultTest, EachCopyDrawsInGreenAndCopiesItsOwnParameters) {
    struct Case {
        ActionClass cls;
        std::int32_t number;
        std::vector<std::pair<std::int32_t, std::int32_t>> statuses;  // status, first value
    } cases[] = {
        // HP 100 against 130: up by 30; MP 40 against 25: down by 15.
        {ActionClass::Action_370, 370, {{36, 30}, {21, 15}}},
        // Strength 40 against 50: up by 10; magic equal; speed 60 against 45: down by 15.
        {ActionClass::Action_371, 371, {{32, 10}, {18, 15}}},
    };
    // HP, MP, strength and speed all differ for both cases. Each action therefore has parameters
    // it must leave alone, and copying by the wrong rules would show up as an extra status.
    character.maxHp.Set(100);
    enemy.enemy.maxHp.Set(130);
    enemy.enemy.maxMp.Set(25);
    character.strength.Set(40);
    enemy.enemy.strength.Set(50);
    character.magic.Set(30);
    enemy.enemy.magic.Set(30);
    character.speed.Set(60);
    enemy.enemy.speed.Set(45);
    for (const Case& c : cases) {
        SCOPED_TRACE(ActionClassName(c.cls));
        character.ClearStatuses();
        map->popups.clear();
        auto action = Make(c.cls, c.number, kSpecial);
        ASSERT_NE(action, nullptr);
        // The effect is checked before the first step, so the drawing must already exist once the
        // action is built.
        ASSERT_FALSE(action->effects.empty());
        const auto* first = dynamic_cast<const CTextureEffect*>(action->effects[0].get());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->colour, 0xff00ff00u);
        // The countdown stays negative until the action begins to end. The limit of 200 turns an
        // action that never ends into a failed expectation instead of an endless loop.
        for (int f = 0; f < 200 && action->endCountdown < 0; ++f) action->Update(*map);
        ASSERT_EQ(map->popups.size(), 1u);
        EXPECT_EQ(map->popups[0]->text, "COPY!");
        std::vector<std::pair<std::int32_t, std::int32_t>> held;
        // The list holds the down and up statuses of both rule sets, so a copied parameter that
        // belongs to the other class is caught as well.
        for (const std::int32_t status : {16, 17, 18, 20, 21, 32, 33, 34, 36, 37})
            if (unit.HasStatus(status)) held.emplace_back(status, Power(unit, status));
        std::sort(held.begin(), held.end());
        // Both lists are sorted by status because the table is written in parameter order: HP's 36
        // stands before MP's 21.
        auto expected = c.statuses;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(held, expected);
    }
}

TEST(CopyParamRulesTest, EachParameterHasItsDownAndUpStatus) {
    const auto vitals = CopyVitalsRules();
    ASSERT_EQ(vitals.size(), 2u);
    EXPECT_EQ(vitals[0].downStatus, 20);
    EXPECT_EQ(vitals[0].upStatus, 36);
    EXPECT_EQ(vitals[1].downStatus, 21);
    EXPECT_EQ(vitals[1].upStatus, 37);
    const auto abilities = CopyAbilityRules();
    ASSERT_EQ(abilities.size(), 3u);
    // The three abilities run in parallel: down statuses 16, 17, 18 and up statuses 32, 33, 34. As
    // with the vitals, the up status is the down status plus 16.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(abilities[i].downStatus, 16 + static_cast<std::int32_t>(i));
        EXPECT_EQ(abilities[i].upStatus, 32 + static_cast<std::int32_t>(i));
    }
}

// --- teleport ---------------------------------------------------------------------------------

TEST_F(SpecialResultTest, TeleportOnANarrowMapAlwaysLandsOnTileElevenAndGivesUpAfterSixtyFourBlockedTries) {
    map->width = 20;  // below 23 tiles: no room for the margins
    auto action = Make(ActionClass::Action_308, 308);
    // Each pair is the drawn value and the range it is drawn from. On the 40-tile height the
    // margins leave 40 - 22 = 18 rows, so a draw of 5 gives row 11 + 5 = 16, whose centre is 16 *
    // 32 + 16 = 528 pixels.
    ScriptDraws({{0, 1}, {5, 18}});  // x: any draw gives 0; y: 5 of 40 - 22
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(enemy.x, 11 * 32 + 16);
    EXPECT_EQ(enemy.y, 16 * 32 + 16);
    // The home position must move along with the unit, so both pairs are compared.
    EXPECT_EQ(enemy.homeX, 11 * 32 + 16);
    EXPECT_EQ(enemy.homeY, 16 * 32 + 16);

    // The block covers the whole 20 by 40 map, so no drawn tile can be free and the search must
    // run out of tries.
    ASSERT_GE(map->AddBlock(0, 20, 0, 40, 0, 0, 0, 0, -1, -1, 100, -1), 0);
    // A copy of the generator is advanced by 64 tries of two draws each. Comparing the states
    // afterwards proves the exact number of draws, which a plain check of the result could not.
    DsfmtState expected = g_Input->random;
    DsfmtDiscard(expected, 128);  // two draws a try
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(g_Input->random, expected);
    EXPECT_EQ(enemy.x, 11 * 32 + 16) << "nothing moves";
}

// --- equipment ------------------------------------------------------------------------------------

TEST_F(SpecialResultTest, StealingAfterAStatusStopsAtTheFirstTheftFor344AndTriesBothFor453) {
    struct Case {
        std::int32_t number;
        ActionClass cls;
        std::int32_t inflicted;
        // The two items lie in neighbouring slots that start at firstSlot: 0 and 1 for actions 344
        // and 453, 2 and 3 for 345 and 454.
        std::int32_t before[2];
        bool result;
        std::int32_t after[2];
        int firstSlot;
    } cases[] = {
        {344, ActionClass::Action_344, 1, {100, 101}, true, {kNoItem, 101}, 0},
        {344, ActionClass::Action_344, 1, {kNoItem, 101}, true, {kNoItem, kNoItem}, 0},
        {344, ActionClass::Action_344, 1, {kNoItem, kNoItem}, false, {kNoItem, kNoItem}, 0},
        {344, ActionClass::Action_344, 0, {100, 101}, false, {100, 101}, 0},
        {345, ActionClass::Action_344, 1, {100, 101}, true, {kNoItem, 101}, 2},
        {453, ActionClass::Action_453, 1, {100, 101}, true, {kNoItem, kNoItem}, 0},
        {453, ActionClass::Action_453, 1, {kNoItem, kNoItem}, true, {kNoItem, kNoItem}, 0},
        {453, ActionClass::Action_453, 0, {100, 101}, false, {100, 101}, 0},
        {454, ActionClass::Action_453, 1, {100, 101}, true, {kNoItem, kNoItem}, 2},
    };
    for (const Case& c : cases) {
        Who().equipment.Clear();
        Wear({{c.firstSlot, c.before[0]}, {c.firstSlot + 1, c.before[1]}});
        auto action = Make(c.cls, c.number, kQuiet, 0);
        // The theft depends on this entry. The action is never stepped here, so the test writes
        // the outcome of the status itself: 1 for inflicted, 0 for not.
        action->statusResult[0] = c.inflicted;
        EXPECT_EQ(action->ApplySpecialResult(*map, enemy, member, 1), c.result) << c.number;
        EXPECT_EQ(Worn(c.firstSlot), c.after[0]) << c.number << " " << c.before[0];
        EXPECT_EQ(Worn(c.firstSlot + 1), c.after[1]) << c.number << " " << c.before[0];
    }
}

TEST_F(SpecialResultTest, StrippingSendsEveryPieceToTheStockOnlyFromAPartyUnit) {
    // The pieces are spread over distant slots with gaps between them, so stopping at the first
    // bare slot would leave items worn.
    Wear({{0, 100}, {3, 200}, {13, 300}});
    auto action = Make(ActionClass::Action_309, 309, kQuiet, 0);
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, member, 1));
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) EXPECT_EQ(Worn(slot), kNoItem) << slot;
    // A count of exactly 1 for each item shows that it was moved once, neither lost nor doubled.
    for (const std::int32_t item : {100, 200, 300}) EXPECT_EQ(GetStoredCount(g_GameRecord, item), 1) << item;
    EXPECT_EQ(Who().equipmentChanged, 1);
    EXPECT_NE(NewestLog().find("装備を外された！"), std::string::npos) << NewestLog();
}

TEST_F(SpecialResultTest, JunkReplacesLowWeaponsAndArmourAndLeavesTheOldPiecesAsLostProperty) {
    // Two weapon and two armour slots make 0 and 1 the weapons and 2 and 3 the armour. Slot 4
    // falls outside both groups.
    Who().slotCounts[static_cast<int>(EquipGroup::Weapon)] = 2;
    Who().slotCounts[static_cast<int>(EquipGroup::Armour)] = 2;
    // Slot 1 is above the junkable range, slot 2 bare, slot 4 beyond the armour.
    Wear({{0, 100}, {1, 600}, {3, 300}, {4, 150}});
    map->areaNumber = 7;
    // The acting unit's position decides where the bag will lie: 3 * 32 + 16 = 112 and 2 * 32 + 16
    // = 80. The member whose gear changes was set up elsewhere, at (128, 96).
    unit.x = 100;  // tile 3
    unit.y = 70;   // tile 2
    auto action = Make(ActionClass::Action_365, 365, kQuiet, 0);
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    // Only two draws are scripted because only two pieces change, in slots 0 and 3. The slots that
    // are bare, out of range or outside the groups are left alone.
    ScriptDraws({{1, 2}, {2, 3}});
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, member, 1));
    EXPECT_EQ(Worn(0), 575);
    EXPECT_EQ(Worn(1), 600);
    EXPECT_EQ(Worn(2), kNoItem);
    EXPECT_EQ(Worn(3), 581);
    EXPECT_EQ(Worn(4), 150);
    // Lost property is kept by area number. The entry must exist before at() reads it, as at()
    // throws on a missing key.
    ASSERT_EQ(g_GameRecord.lostProperty.count(7), 1u);
    const CLegacy& bag = g_GameRecord.lostProperty.at(7);
    EXPECT_EQ(bag.GetCount(100), 1);
    EXPECT_EQ(bag.GetCount(300), 1);
    // Only the replaced pieces go into the bag; the junk is worn and must not be counted there as
    // well.
    EXPECT_EQ(bag.GetCount(575), 0);
    EXPECT_EQ(bag.x, 112);  // the centre of tile (3, 2), in pixels
    EXPECT_EQ(bag.y, 80);
    EXPECT_NE(NewestLog().find("装備が変化した！"), std::string::npos) << NewestLog();
}

// --- consumables -----------------------------------------------------------------------------------

TEST_F(SpecialResultTest, DrainingTakesTheLevelsCountOrTenButNeverFromAHostileUnit) {
    struct Case {
        ActionClass cls;
        std::int32_t number, level;
        int drained;
    } cases[] = {{ActionClass::Action_310, 310, 1, 1},
                 {ActionClass::Action_310, 310, 3, 3},
                 {ActionClass::Action_451, 451, 1, 10}};
    for (const Case& c : cases) {
        // Every slot is filled again for each case, since the case before has emptied some of
        // them.
        for (std::size_t slot = 0; slot < kConsumableSlotCount; ++slot) {
            g_GameRecord.consumableSlots[slot].itemId = 20;
            g_GameRecord.consumableSlots[slot].charge.Set(50);
        }
        auto action = Make(c.cls, c.number, kQuiet, 0, c.level);
        // The refused call comes before the successful one on the same slots, so anything it
        // drained would be added to the count below.
        EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, c.level)) << "the enemy is hostile";
        EXPECT_TRUE(action->ApplySpecialResult(*map, unit, member, c.level));
        int empty = 0;
        // The comparison adds 1 for each slot at zero. A drained slot loses its whole charge of
        // 50, not a single use.
        for (std::size_t slot = 0; slot < kConsumableSlotCount; ++slot) empty += g_GameRecord.consumableSlots[slot].charge.Get() == 0;
        EXPECT_EQ(empty, c.drained) << c.number << " level " << c.level;
    }
}

// --- forced actions ------------------------------------------------------------------------------

TEST_F(SpecialResultTest, TheShrinkingPictureMakesTheTargetUse306OnItself) {
    auto action = Make(ActionClass::Action_337, 337);
    // The list is cleared after building, so what it holds afterwards was created by the special
    // result.
    test::ClearCreatedActions();
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    ASSERT_FALSE(test::CreatedActions().empty());
    const CreatedAction& made = test::CreatedActions().back();
    EXPECT_EQ(made.number, 306);
    EXPECT_EQ(made.level, 1);
    // Actor and target are both the enemy, although the unit used the original action.
    EXPECT_EQ(made.actorSlot, kEnemySlot);
    EXPECT_EQ(made.targetSlot, kEnemySlot);
    EXPECT_EQ(made.flags, 0);
}

TEST_F(SpecialResultTest, ProvokeTurnsAnIdleTargetOnTheAttackerAndLeavesABusyOneAlone) {
    auto action = Make(ActionClass::Action_339, 339);
    // State 0 is idle and 1 is busy. The result is true in both cases, so the return value does
    // not tell whether the target really turned.
    for (const std::int32_t state : {0, 1}) {
        enemy.actionState = state;
        // Slot 40 and element 7 are values the provocation does not produce, so an untouched
        // target can be told from a changed one.
        enemy.targetSlot = 40;
        enemy.pendingElement = 7;
        EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
        if (state == 0) {
            EXPECT_EQ(enemy.targetSlot, kUnitSlot);
            EXPECT_EQ(enemy.pendingElement, -1);
        } else {
            EXPECT_EQ(enemy.targetSlot, 40);
            EXPECT_EQ(enemy.pendingElement, 7);
        }
    }
}

// --- the map --------------------------------------------------------------------------------------

TEST_F(SpecialResultTest, ClearingOptionsTakesOnlyItsRowsBits) {
    struct Case {
        std::int32_t number;
        std::uint32_t after;
    } cases[] = {{417, 0x00000011u}, {418, 0x20000001u}};
    for (const Case& c : cases) {
        // Three bits are set. Action 417 takes away 0x20000000 and 418 takes away 0x10, while 0x1
        // belongs to neither and must survive both.
        map->mapOption = 0x20000011u;
        auto action = Make(ActionClass::Action_417, c.number);
        EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
        EXPECT_EQ(map->mapOption, c.after) << c.number;
    }
}

TEST_F(SpecialResultTest, TorchesOfTheScriptObjectsGoOutAndNothingElseChanges) {
    struct Case {
        // Slots 92 and 189 lie just outside the affected range and keep direction 4, while 93 and
        // 188 inside it go out. Slot 120 is in range but has direction 2 and so is left alone;
        // directions 3, 4 and 5 go out.
        std::int32_t slot, direction;
        bool out;
    } cases[] = {{92, 4, false}, {93, 3, true}, {120, 2, false}, {150, 5, true}, {188, 4, true}, {189, 4, false}};
    std::vector<std::unique_ptr<CMapObj>> objects;
    for (const Case& c : cases) {
        objects.push_back(std::make_unique<CMapObj>());
        objects.back()->direction = c.direction;
        objects.back()->options = 0x200;
        // The map gets a plain pointer while the local vector owns the object. The loop below sets
        // each slot back to null before the vector is destroyed.
        map->objects[static_cast<std::size_t>(c.slot)] = objects.back().get();
    }
    auto action = Make(ActionClass::Action_434, 434);
    EXPECT_TRUE(action->blockingEndsEarly) << "a field action";
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // An extinguished torch ends with direction 3 and options 0x10. For slot 93, which already
        // had direction 3, only the options reveal the change.
        EXPECT_EQ(objects[i]->direction, cases[i].out ? 3 : cases[i].direction) << cases[i].slot;
        EXPECT_EQ(objects[i]->options, cases[i].out ? 0x10u : 0x200u) << cases[i].slot;
        map->objects[static_cast<std::size_t>(cases[i].slot)] = nullptr;
    }
    EXPECT_EQ(NewestLog(), "　松明がかき消された！");
}

TEST(ShadowKindTest, EachJobCastsItsShadowAndNoJobTheDefaultOne) {
    // Jobs 24 and 31 and the value -1 for no job fall to the default 271. Job 3 gives 271 as well,
    // so that number alone does not mean the job was unknown.
    const struct {
        std::int32_t job, kind;
    } cases[] = {{0, 263}, {1, 267}, {3, 271}, {9, 266}, {12, 270}, {23, 265}, {24, 271}, {31, 271}, {-1, 271}};
    for (const auto& c : cases) EXPECT_EQ(CAction_372::ShadowKind(c.job), c.kind) << c.job;
}

TEST_F(SpecialResultTest, SelfDestructionEmptiesHpAndTogglesTheStandingFlag) {
    auto end = Make(ActionClass::Action_373, 373);
    // Starting from an empty flag word, the comparisons cover the whole word: the first call may
    // set nothing but kNeverDown, and the second must take it off again.
    unit.abilityFlags = 0;
    EXPECT_TRUE(end->ApplySpecialResult(*map, unit, enemy, 1));
    // The enemy is passed as the target, yet it is the acting unit that loses its HP.
    EXPECT_EQ(unit.GetHP(), 0);
    EXPECT_EQ(unit.abilityFlags, CBattleObj::kNeverDown);
    EXPECT_TRUE(end->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(unit.abilityFlags, 0u) << "toggled";
}

TEST_F(SpecialResultTest, ANewMemberOfJob29JoinsTheParty) {
    // The fixture occupies the first party slot, so it is freed here for the newcomer to take.
    Who().inUse = 0;
    auto action = Make(ActionClass::Action_366, 366);
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(NewestLog(), "　謎のデータが登録された！");
    EXPECT_EQ(NewestColour(), 0xffff00ffu);
    // The slot must be in use before its job means anything, so a failure stops the test here.
    ASSERT_EQ(Who().inUse, 1);
    EXPECT_EQ(Who().JobNumber(), 29);
}


// --- class change -----------------------------------------------------------------------------

class ClassChangeTest : public SpecialResultTest {
protected:
    // Both global tables are copied before the body overwrites them, because later tests in the
    // same process would otherwise see this fixture's groups.
    ClassChangeTest() : savedGroups(g_JobGroupOfJob), savedLists(g_JobGroupLists) {
        InitEnemyJobTableAndItsSources();
        // With every job first set to -1, no group, only jobs 2, 5 and 9 can change class. The two
        // tables must agree: each job listed under group 1 also names 1 as its group.
        g_JobGroupOfJob.fill(-1);
        g_JobGroupOfJob[2] = 1;
        g_JobGroupOfJob[5] = 1;
        g_JobGroupOfJob[9] = 1;
        // The order counts, since a draw picks by position: 0, 1 and 2 give jobs 2, 5 and 9.
        g_JobGroupLists[1] = {2, 5, 9};
        unit.x = unit.y = 640;  // the summoner in the middle of the 40-tile map
    }
    ~ClassChangeTest() override {
        g_JobGroupOfJob = savedGroups;
        g_JobGroupLists = savedLists;
    }
    // The fixture's enemy as the enemy form of `job`.
    void BecomeJob(std::int32_t job) {
        // Job forms start at kind 321, so job 2 becomes kind 323. A failed assertion leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(enemy.Setup(0, 321 + job, 224, 96, map.get(), false, true, true, true, false));
        map->unitTable[kEnemySlot] = &enemy;
    }

    // Every enemy slot the map's own, free for summons (the fixture's enemy
    // stays a target outside the table).
    void FreeEnemySlots() { map->unitTable[kEnemySlot] = &map->Unit(kEnemySlot); }
    // The kinds of the enemies summoned so far, in slot order.
    std::vector<std::int32_t> SummonedKinds() const {
        std::vector<std::int32_t> kinds;
        for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) {
            // The cast gives null for an empty slot or a unit that is not an enemy. The fixture's
            // own enemy and units that are not present are skipped too, which leaves the summoned
            // ones.
            const auto* e = dynamic_cast<const CEnemyObj*>(map->unitTable[static_cast<std::size_t>(slot)]);
            if (e != nullptr && e != &enemy && e->IsPresent()) kinds.push_back(e->enemyKind);
        }
        return kinds;
    }

    std::array<std::int32_t, kGroupedJobCount> savedGroups;
    std::array<std::vector<std::int32_t>, kJobGroupCount> savedLists;
};

TEST_F(ClassChangeTest, AnEnemyOfAGroupedJobBecomesTheDrawnJobOfItsGroupKeepingItsSharesAndStatuses) {
    BecomeJob(2);
    // The home is set apart from the standing position (224, 96), so the checks below can tell a
    // preserved home from one rewritten by the new set-up.
    enemy.homeX = 500;
    enemy.homeY = 600;
    enemy.SetMP(0);  // HP full, MP empty
    Put(enemy.enemy, 40, 5);
    // The flag goes on the record of the job about to be drawn, not on the present one, so the
    // 16-pixel shift can only come from the new form.
    g_EnemyJobTable[330].imageCode |= CEnemyObj::kSpriteShiftRight;
    auto action = Make(ActionClass::Action_448, 448);
    ScriptDraws({{2, 3}});  // the third of jobs 2, 5, 9
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    // Draw 2 picks job 9, the third of the group, and 321 + 9 = 330.
    EXPECT_EQ(enemy.enemyKind, 330);
    EXPECT_EQ(enemy.RecordNumber(), 362);
    EXPECT_EQ(enemy.Record(), &g_EnemyJobTable[330]);
    EXPECT_EQ(enemy.GetHP(), enemy.GetMaxHP()) << "full stays full";
    EXPECT_EQ(enemy.GetMP(), 0) << "empty stays empty";
    EXPECT_EQ(Power(enemy, 40), 5) << "its statuses come back";
    EXPECT_EQ(enemy.homeX, 500);
    EXPECT_EQ(enemy.homeY, 600);
    EXPECT_EQ(enemy.x, 224 + 16) << "a shifted sprite stands to the right, as set-up places it";
    EXPECT_EQ(enemy.y, 96);
    // The unit keeps its slot, so slot numbers held elsewhere, such as in statuses or targets,
    // still lead to it.
    EXPECT_EQ(enemy.index, kEnemySlot);
}

TEST_F(ClassChangeTest, EnemiesOutsideTheGroupsOrTheJobFormsAndOtherUnitsStayAsTheyAre) {
    auto action = Make(ActionClass::Action_448, 448);
    BecomeJob(4);  // a job in no group
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(enemy.enemyKind, 325);
    // Kind 320 is one below 321, the form of job 0, and so tests the lower edge of the range.
    ASSERT_TRUE(enemy.Setup(0, 320, 224, 96, map.get(), false, true, true, true, false));  // below the job forms
    EXPECT_FALSE(action->ApplySpecialResult(*map, unit, enemy, 1));
    EXPECT_EQ(enemy.enemyKind, 320);
    // The roles are swapped so that the target is the acting unit, which is not an enemy and must
    // be refused.
    EXPECT_FALSE(action->ApplySpecialResult(*map, enemy, unit, 1)) << "no enemy";
}

TEST_F(ClassChangeTest, TheGrowingSeriesSummonsTheNextKindEachUse) {
    auto action = Make(ActionClass::Action_439, 439);
    FreeEnemySlots();
    for (const std::int32_t uses : {1, 2, 3}) {
        const std::vector<std::int32_t> before = SummonedKinds();
        EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
        // The power of status 90 on the user counts the uses and so chooses the next kind: the
        // first use summons 321, the second 322, the third 323.
        EXPECT_EQ(Power(unit, 90), uses);
        std::vector<std::int32_t> after = SummonedKinds();
        ASSERT_EQ(after.size(), before.size() + 1) << uses;
        // The list is in slot order, so the newest summon is expected in a higher slot than the
        // earlier ones.
        EXPECT_EQ(after.back(), 320 + uses);
    }
}

TEST_F(ClassChangeTest, ShadowsComeOnePerPartySlotByJobAndLeaveTheUserVoid) {
    for (CPlayerCharacter& m : g_GameRecord.party) m.inUse = 0;  // empty slots: kind 271
    g_GameRecord.party[0].inUse = 1;
    g_GameRecord.party[0].playerJob = nullptr;  // in use without a job record: the same
    auto action = Make(ActionClass::Action_372, 372);
    FreeEnemySlots();
    EXPECT_TRUE(action->ApplySpecialResult(*map, unit, enemy, 1));
    // The parentheses matter: they make five entries of 271, one for each party slot, where braces
    // would make the two entries 5 and 271.
    EXPECT_EQ(SummonedKinds(), std::vector<std::int32_t>(5, 271));
    EXPECT_EQ(Power(unit, 68), 10);
}

// --- schedules ------------------------------------------------------------------------------------

TEST_F(SpecialResultTest, EachClassResolvesOnceAtItsTemplatesFrameAndEnds) {
    // The record's only kind writes a line per hit, so hits are counted
    // whatever the special result does; -1: in the constructor.
    struct Case {
        ActionClass cls;
        std::int32_t number;
        // Frame 0 means the first step, while larger numbers belong to classes that wait for a
        // picture before they hit.
        std::int32_t hitFrame;
    } cases[] = {
        {ActionClass::Action_244, 243, -1},   {ActionClass::Action_Carry, 239, -1},
        {ActionClass::Action_DropOff, 240, -1}, {ActionClass::Action_203, 203, 0},
        {ActionClass::Action_309, 309, 0},    {ActionClass::Action_310, 310, 0},
        {ActionClass::Action_338, 338, 0},    {ActionClass::Action_344, 345, 0},
        {ActionClass::Action_417, 418, 0},    {ActionClass::Action_448, 448, 0},
        {ActionClass::Action_308, 308, 0},    {ActionClass::Action_434, 434, 0},
        {ActionClass::Action_439, 439, 0},    {ActionClass::Action_451, 451, 0},
        {ActionClass::Action_453, 454, 0},    {ActionClass::Action_337, 337, 12},
        {ActionClass::Action_339, 339, 17},  // the first step that finds the 16-frame gathering gone   {ActionClass::Action_365, 365, 0},
        {ActionClass::Action_366, 366, 0},    {ActionClass::Action_372, 372, 0},
        {ActionClass::Action_373, 373, 0},
    };
    constexpr std::int32_t kCounting = 304;
    for (const Case& c : cases) {
        Define(kCounting);
        // The log is emptied before building, so the lines counted straight afterwards were
        // written by this action's constructor.
        map->log.Clear();
        CAction prototype(*map, &unit, kCounting, 1, kEnemySlot, false, false);
        auto action = MakeSpecialAction(c.cls, ActionRecipeFor(c.number).levels[0].literals, prototype, *map);
        ASSERT_NE(action, nullptr) << c.number;
        // This has to be read before HitFrames steps the action, as later hits write to the same
        // log.
        const int atBuild = HitLines();
        const std::vector<std::int32_t> frames = HitFrames(*action);
        if (c.hitFrame < 0) {
            EXPECT_EQ(atBuild, 1) << c.number;
            EXPECT_TRUE(frames.empty()) << c.number;
        } else {
            EXPECT_EQ(atBuild, 0) << c.number;
            // The braces build a list of exactly one frame, so a second hit fails the comparison
            // just as a wrong frame does.
            EXPECT_EQ(frames, std::vector<std::int32_t>{c.hitFrame}) << c.number;
        }
        // Staying under 200 frames shows that the action ended by itself.
        EXPECT_LT(action->frame, 200) << c.number << " never ended";
    }
}
}  // namespace
}  // namespace qm::test
