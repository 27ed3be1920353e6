/*
 * Checks what the party carries and records around an expedition: consumable slots with their
 * charges, the autosave, departure and return, party-wide values, and entering a region. The tests
 * set up slots, stock, members and catalogue tables, call one rule, and compare the record
 * afterwards. Slots and stock are tied together, since an item placed in a slot leaves the stock
 * and the one it replaces goes back. Several rules depend on the number of slots in use, which
 * starts at 4 and grows with the members' auto skills up to 10.
 */
#include <gtest/gtest.h>

#include "PartyRig.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/Expedition.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/LogCapture.h"
#include "ui/InformationWindow.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

// An index into the use item table, whereas kHerbId is the number under which slots and stock hold
// the same item. UseConsumableCharge takes the index, SetConsumableSlot the item number.
constexpr int kHerb = 1;  // usable item 573
constexpr std::int32_t kHerbId = kFirstUseItemId + kHerb;
// An auto skill that adds consumable slots: 3 at level 1.
constexpr std::int32_t kMoreSlots = 200;

class ExpeditionTest : public test::PartyRig {
protected:
    // Writes the slot directly, without touching the stock, so a test can start from a state that
    // SetConsumableSlot would refuse.
    void Fill(int slot, std::int32_t item, double charge) {
        record.consumableSlots[static_cast<std::size_t>(slot)].itemId = item;
        record.consumableSlots[static_cast<std::size_t>(slot)].charge.Set(charge);
    }
    double Charge(int slot) const { return record.consumableSlots[static_cast<std::size_t>(slot)].charge.Get(); }

    // The save writer is handed over as a plain function without an object, so what it counts and
    // answers has to be static. Each autosave case sets both values anew because they outlive a
    // single test.
    static inline int saves = 0;
    static inline bool saveWorks = false;
    static bool FakeSave(CGameRecord&, std::int32_t slot) {
        ++saves;
        // Succeeds for slot 2 alone, so a wrong slot number passed by AutoSave shows up as a
        // failed save.
        return saveWorks && slot == 2;
    }
};

TEST_F(ExpeditionTest, AUseIsPaidFromTheSlotsInOrderOnlyWhenTheyHoldEnough) {
    // The reduction is a percentage of this cost, with the fraction dropped: 20 leaves 60, and 50
    // leaves 37 of 37.5.
    g_UseItemTable[kHerb].useCost = 75;
    struct Case {
        std::int32_t reduction;
        bool take;
        bool paid;
        double first, second, third;  // charges after: slots 0 and 2 hold the herb, 1 another item
    } const cases[] = {
        {20, true, true, 0, 50, 10},     // a need of 60 over 40 and 30
        {20, false, true, 40, 50, 30},   // only asked
        {0, true, false, 40, 50, 30},    // 75 is more than both hold: nothing taken
        {100, true, true, 40, 50, 30},   // nothing needed
        {50, true, true, 3, 50, 30},     // 37 from the first
    };
    // Every case refills the slots, since a paid use changes the charges. In the first, the need
    // of 60 empties slot 0 of its 40 and takes the other 20 from slot 2, leaving 10; slot 1 holds
    // another item and is passed over.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reduction " << c.reduction << (c.take ? " taken" : " asked"));
        Fill(0, kHerbId, 40);
        Fill(1, kHerbId + 1, 50);
        Fill(2, kHerbId, 30);
        // An empty slot may still carry a charge, which must not help to pay.
        Fill(3, kNoItem, 100);
        EXPECT_EQ(UseConsumableCharge(record, kHerb, c.reduction, c.take), c.paid);
        EXPECT_EQ(Charge(0), c.first);
        EXPECT_EQ(Charge(1), c.second);
        EXPECT_EQ(Charge(2), c.third);
    }
    // A slot beyond those in use does not pay.
    Fill(0, kNoItem, 0);
    Fill(2, kNoItem, 0);
    // The charge of 100 would cover the cost of 75, but only slots 0 to 3 are in use.
    Fill(5, kHerbId, 100);
    EXPECT_FALSE(UseConsumableCharge(record, kHerb, 0, true));
    EXPECT_EQ(Charge(5), 100);
}

TEST_F(ExpeditionTest, SlotsInUseNeverPassTen) {
    // The first number of each pair is the slots added at levels 1, 2 and 3.
    g_AutoSkillTable[kMoreSlots].Set("試験", kFirstAutoSkillId + kMoreSlots, 0, 0x8800, {{{3, 0}, {4, 0}, {5, 0}}});
    EXPECT_EQ(record.consumableSlotsInUse, 4);
    AddPartyMember(record, 10, test::kPlainJob, 18, false);
    AddPartyMember(record, 10, test::kPlainJob, 18, false);
    record.party[0].AddAutoSkill(kMoreSlots, 1);
    UpdateConsumableSlotCount(record);
    EXPECT_EQ(record.consumableSlotsInUse, 7);
    record.party[1].AddAutoSkill(kMoreSlots, 2);
    UpdateConsumableSlotCount(record);
    // The sum would be 11, one more than there are slots, so the count is held at 10.
    EXPECT_EQ(record.consumableSlotsInUse, 10);  // 4 + 3 + 4
}

TEST_F(ExpeditionTest, SettingAConsumableSlotMovesItemsThroughTheStock) {
    Fill(0, kHerbId, 60);
    SetStockCount(record, kHerbId + 2, 0);
    // An item with no copy in stock cannot be put in, and the refusal leaves the slot's old item
    // in place.
    EXPECT_FALSE(SetConsumableSlot(record, 0, kHerbId + 2));
    EXPECT_EQ(record.consumableSlots[0].itemId, kHerbId);

    SetStockCount(record, kHerbId, 4);
    SetStockCount(record, kHerbId + 2, 1);
    // Taking the item into a slot also clears its mark as new.
    record.newItemMarks[kHerbId + 2] = 1;
    EXPECT_TRUE(SetConsumableSlot(record, 0, kHerbId + 2));
    EXPECT_EQ(record.consumableSlots[0].itemId, kHerbId + 2);
    EXPECT_EQ(Charge(0), 60);  // the charge stays with the slot
    // The herb that was in the slot goes back, making 4 into 5, while the only copy of the chosen
    // item leaves the stock.
    EXPECT_EQ(GetStockCount(record, kHerbId), 5);
    EXPECT_EQ(GetStockCount(record, kHerbId + 2), 0);
    EXPECT_FALSE(record.newItemMarks[kHerbId + 2]);

    // Choosing no item empties the slot and returns what it held.
    EXPECT_TRUE(SetConsumableSlot(record, 0, kNoItem));
    EXPECT_EQ(record.consumableSlots[0].itemId, kNoItem);
    EXPECT_EQ(GetStockCount(record, kHerbId + 2), 1);
}

// The item a slot gives back never passes 999 in the stock: a swap that
// would push it past is refused with nothing changed; the same item put back
// into its own slot leaves a full count full.
TEST_F(ExpeditionTest, ASlotNeverGivesBackAnItemPastAFullCount) {
    struct Case {
        const char* name;
        std::int32_t chosen;
        bool taken;
        int herbsAfter, chosenAfter;
    };
    // In the first case the refusal must come before the chosen item leaves the stock, so its
    // count stays 5. The last case is allowed because the herb taken out and the herb given back
    // cancel out.
    const Case cases[] = {
        {"another item", kHerbId + 2, false, 999, 5},
        {"no item", kNoItem, false, 999, 0},
        {"the same item", kHerbId, true, 999, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(0, kHerbId, 60);
        SetStockCount(record, kHerbId, 999);
        SetStockCount(record, kHerbId + 2, 5);
        EXPECT_EQ(SetConsumableSlot(record, 0, c.chosen), c.taken);
        EXPECT_EQ(record.consumableSlots[0].itemId, c.taken ? c.chosen : kHerbId);
        EXPECT_EQ(GetStockCount(record, kHerbId), c.herbsAfter);
        // Only a third item has a count of its own to compare: no item has none, and the herb's
        // count was checked just above.
        if (c.chosen != kNoItem && c.chosen != kHerbId) {
            EXPECT_EQ(GetStockCount(record, c.chosen), c.chosenAfter);
        }
    }
}

TEST_F(ExpeditionTest, RechargingStopsAtTheMaximum) {
    Fill(0, kHerbId, 90);
    Fill(1, kNoItem, 0);
    // The result is the new charge: 90 + 30 would be 120, which is held at 100.
    EXPECT_EQ(RechargeConsumableSlot(record, 0, 30), 100);
    // This order state raises the maximum to 125, so the next 30 on top of 100 stop there instead
    // of at 130.
    record.orderStatus.states[45] = 1;
    EXPECT_EQ(RechargeConsumableSlot(record, 0, 30), 125);
    // -1 means that nothing was recharged, as for an empty slot here and for the first index past
    // the slots in use below.
    EXPECT_EQ(RechargeConsumableSlot(record, 1, 30), -1);
    EXPECT_EQ(RechargeConsumableSlot(record, record.consumableSlotsInUse, 30), -1);
}

// Option word 6 switches the autosave on and word 21 names its slot, -1 for none chosen. Notice 0
// tells of a save and 1 of a failure. With no slot chosen the writer is not called at all, yet the
// player is still told.
TEST_F(ExpeditionTest, TheAutosaveTellsWhetherItSaved) {
    SetSaveSlotWriter(&FakeSave);
    struct Case {
        std::int32_t option;
        std::int32_t slot;
        bool works;
        int saves;
        std::int32_t notice;  // -1 none
    } const cases[] = {
        {0, 2, true, 0, -1},
        {1, -1, true, 0, 1},
        {1, 2, true, 1, 0},
        {1, 2, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " slot " << c.slot << " works " << c.works);
        // Without clearing, the notice of the case before would still be at the front and hide a
        // missing one.
        g_InfoTicker.Clear();
        saves = 0;
        saveWorks = c.works;
        record.returnedMark = 1;
        record.OptionWord(6) = c.option;
        record.OptionWord(21) = c.slot;
        AutoSave(record);
        // The mark is cleared in every case, even when the option is off or the save fails.
        EXPECT_EQ(record.returnedMark, 0);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(g_InfoTicker.FrontCode(), c.notice);
    }
    // The option words keep the last case's values, on and slot 2, so this call gets as far as
    // needing a writer and finds none.
    SetSaveSlotWriter(nullptr);
    test::LogCapture log;
    g_InfoTicker.Clear();
    AutoSave(record);
    EXPECT_EQ(g_InfoTicker.FrontCode(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save slots are not built"));
}

TEST_F(ExpeditionTest, SettingOutAndComingHome) {
    AddPartyMember(record, 7, test::kPlainJob, 18, false);
    AddPartyMember(record, 9, test::kPlainJob, 18, false);
    // Leaves a gap in the first slot, so departure has to handle the members by slot and pass over
    // the empty one.
    record.party[0].LeaveParty(false);
    record.spoilsBag.total.Set(50);
    record.setAsideBag.entries[700].Set(2);
    Fill(0, kHerbId, 10);
    record.orderStatus.states[29] = 1;

    DepartFromVillage(record);
    // Only slot 1, where the remaining member stands, gets an order check; empty slots hold -1.
    EXPECT_EQ(record.pendingOrderChecks, (std::array<std::int32_t, 5>{-1, 1, -1, -1, -1}));
    EXPECT_EQ(record.spoilsBag.total.Get(), 0);
    EXPECT_TRUE(record.setAsideBag.entries.empty());
    // Setting out refills the slot from 10 to the full 100, and the member's level of 9 is noted
    // as the level at departure.
    EXPECT_EQ(Charge(0), 100);
    EXPECT_EQ(record.party[1].departureLevel.Get(), 9);
    EXPECT_TRUE(record.party[1].HasStatus(55));

    // Nothing to turn into village experience: the retirements run at once.
    ReturnToVillage(record);
    EXPECT_EQ(MenusOpened(kReturnToTownMenuId), 0);
    EXPECT_EQ(record.returnedMark, 1);
    // With 10 in the spoils bag there is something to turn into experience, so this time the menu
    // opens.
    record.spoilsBag.total.Set(10);
    ReturnToVillage(record);
    EXPECT_EQ(MenusOpened(kReturnToTownMenuId), 1);
}

TEST_F(ExpeditionTest, PartyValues) {
    // With nobody in the party each mode gives its neutral value: the largest integer for a
    // minimum and 100 for a product of percentages.
    EXPECT_EQ(GetPartyEffect(record, 0x8800, PartyEffectMode::SmallestNonZero).first, 2147483647);
    EXPECT_EQ(GetPartyEffect(record, 0x8800, PartyEffectMode::SmallestNonZero).second, 2147483647);
    EXPECT_EQ(GetPartyEffect(record, 0x8800, PartyEffectMode::PercentProduct).first, 100);
    AddPartyMember(record, 10, test::kPlainJob, 18, false);
    AddPartyMember(record, 10, test::kPlainJob, 18, false);
    // Members without the effect count as zero, which this mode leaves out, so the result is still
    // the neutral value.
    EXPECT_EQ(GetPartyEffect(record, 0x8800, PartyEffectMode::SmallestNonZero).first, 2147483647);

    g_RegionTable[12].places = {3, 4, 5};
    g_RegionTable[13].places = {};
    record.placeFlags[4] = 1;
    // One of three places explored is 33.3 percent, cut to 33. The region without places gives -1,
    // as there is nothing to divide by.
    EXPECT_EQ(GetRegionExploredPercent(record, 12), 33);
    EXPECT_EQ(GetRegionExploredPercent(record, 13), -1);

    // Worn weapons count within the usable slots only; consumables in any slot.
    record.party[0].equipment.items[0] = 7;
    record.party[0].equipment.items[1] = 7;
    // One usable slot, so this member's second copy of item 7 does not count; with one from the
    // other member the total is 2.
    record.party[0].slotCounts[0] = 1;
    record.party[1].equipment.items[0] = 7;
    record.party[1].slotCounts[0] = 2;
    EXPECT_EQ(CountEquippedItem(record, 7), 2);
    // Slot 9 lies beyond the slots in use and its charge is 0, yet its herb is counted.
    for (int slot = 0; slot < kConsumableSlotCount; ++slot) Fill(slot, slot == 0 || slot == 9 ? kHerbId : kNoItem, 0);
    EXPECT_EQ(CountEquippedItem(record, kHerbId), 2);

    CBattleTotals totals;
    // Each field gets a different number, so a field cleared or swapped by mistake shows in the
    // comparison.
    totals.member[2] = {.frames = 1, .member = 2, .dealt = 3, .dealtEffective = 4, .healed = 5,
                        .healedEffective = 6, .taken = 7, .maxTaken = 8, .maxTakenEnemy = 9,
                        .maxTakenAction = 10, .badStates = 11};
    // Only the damage dealt, the healing and their effective parts go back to 0; the damage taken,
    // its maximum and the rest stay.
    ClearBattleTotalsCounters(totals);
    const BattleMemberTotals& slot = totals.member[2];
    EXPECT_EQ((std::array{slot.frames, slot.member, slot.dealt, slot.dealtEffective, slot.healed,
                          slot.healedEffective, slot.taken, slot.maxTaken, slot.maxTakenEnemy,
                          slot.maxTakenAction, slot.badStates}),
              (std::array<std::int32_t, 11>{1, 2, 0, 0, 0, 0, 7, 8, 9, 10, 11}));
}

TEST_F(ExpeditionTest, EnteringAMarkedRegionNotesItsEnemiesDefeatCounts) {
    g_RegionTable[10].enemies = {3, 7, 7};
    record.enemyInfo[3].defeatCount = 4;
    record.enemyInfo[7].defeatCount = 1;
    EnterRegion(record, 10);
    EXPECT_EQ(record.mapModeBytes[0], 1);
    // The list has one entry for each place in the region's enemy list, in the same order, so
    // enemy 7's count of 1 appears twice.
    EXPECT_EQ(record.regionList, (std::vector<std::int32_t>{4, 1, 1}));
    // Entering region 9 neither empties the list nor adds to it.
    EnterRegion(record, 9);
    EXPECT_EQ(record.regionList.size(), 3u);
}

}  // namespace
}  // namespace qm
