// The equipment screen and the equipment selection: the words they hand on,
// the scripted road from the field's main menu to a changed slot, what the
// stock allows, the banner of a blocked member, the free-space row, and
// where a click decides a row of either list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "support/TextInk.h"
#include "menus/equipment/EquipBookmarkMenu.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/equipment/EquipParams.h"
#include "menus/equipment/SelectEquipMenu.h"
#include "menus/tactics/FreeSpaceMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// A warrior (job 0) wears the bronze sword (0) in slot 0, the bronze armour
// (224) in slot 2, the carved charm (472) in slot 6; it has no soul slots,
// so its list holds 2 + 2 + 8 rows under three headings.
constexpr int kWarriorJob = 0;
constexpr std::int32_t kBronzeSword = 0, kIronSword = 1, kBronzeArmour = 224, kCarvedCharm = 472;

// The slot list at (350, 140): rows of 32 under headings of 16, the first
// row 12 below the top of the rows (screen y 170 for the row 0 with the
// list at rest).
constexpr int kSlotListX = 350, kSlotListY = 140;
int SlotRowY(int row) {
    const int headingsAbove = row < 2 ? 1 : row < 4 ? 2 : 3;
    return kSlotListY + 18 + 12 + 16 * (headingsAbove - 1) + 32 * row + 16;
}
// The selection list at (365, 50): row r's middle.
constexpr int kChoiceListX = 365, kChoiceListY = 50;
int ChoiceRowY(int row) { return kChoiceListY + 28 + 32 * row + 4; }

CPlayerCharacter& Warrior() { return g_GameRecord.party[0]; }

void Hold(std::int32_t item, int count) {
    g_GameRecord.stock[static_cast<std::size_t>(item)].Set(count);
    g_GameRecord.obtainedFlags[static_cast<std::size_t>(item)] = 1;
}
int Held(std::int32_t item) { return static_cast<int>(g_GameRecord.stock[static_cast<std::size_t>(item)].Get()); }

// Job `job` knows auto skill `number` at `level`, as if learned.
void TeachJob(int job, std::int32_t number, int level) {
    auto& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    auto& levels = g_GameRecord.skillLevels[static_cast<std::size_t>(job)];
    skills.push_back({.skillId = kFirstAutoSkillId + number});
    levels.resize(skills.size());
    levels.back().Set(level);
}

struct EquipRig : ListMenuRig {
    EquipRig() { EXPECT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorJob, 20, false), 0); }
    CEquipMenu* OpenEquip(std::int32_t startSlot = 0) {
        return static_cast<CEquipMenu*>(Open(kEquipMenuId, startSlot));
    }
    // Clicks slot row `row` of the open screen; the selection above it.
    CSelectEquipMenu* ClickSlot(CEquipMenu* screen, int row) {
        ClickAt(kSlotListX + 40, SlotRowY(row));
        game.Frames(6);
        MenuSounds();
        return dynamic_cast<CSelectEquipMenu*>(screen->next.get());
    }
};

// ---- the words -------------------------------------------------------------------

TEST(EquipParamsTest, TheSelectionWordKeepsSlotMemberPageAndASignedPanelY) {
    const struct {
        std::int32_t panelY;
        std::uint32_t word;  // worked out by hand: y << 20 | page << 16 | member << 8 | slot
    } cases[] = {{240, 0x0F010207u}, {-8, 0xFF810207u}, {0, 0x00010207u}, {2047, 0x7FF10207u}, {-2048, 0x80010207u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panelY);
        const std::int32_t word = PackSelectEquipParam({.slot = 7, .member = 2, .page = 1, .panelY = c.panelY});
        EXPECT_EQ(static_cast<std::uint32_t>(word), c.word);
        const SelectEquipParam back = UnpackSelectEquipParam(word);
        EXPECT_EQ(back.slot, 7);
        EXPECT_EQ(back.member, 2);
        EXPECT_EQ(back.page, 1);
        EXPECT_EQ(back.panelY, c.panelY);
    }
    // A panel beyond what the word holds keeps to its edge instead of
    // spilling into the page.
    EXPECT_EQ(UnpackSelectEquipParam(PackSelectEquipParam({.page = 2, .panelY = 5000})).page, 2);
    // The bookmarks: ((y << 4) + page) << 16 + member; the free space: level << 16 + 32.
    EXPECT_EQ(static_cast<std::uint32_t>(PackEquipBookmarkParam(240, 1, 2)), 0x0F010002u);
    EXPECT_EQ(static_cast<std::uint32_t>(PackEquipBookmarkParam(-8, 2, 4)), 0xFF820004u);
    EXPECT_EQ(PackFreeSpaceParam(3), 196640);
}

TEST(EquipParamsTest, TheBookmarksWordGivesBackMemberPageAndASignedPanelY) {
    const struct {
        std::int32_t panelY, page, member;
        std::uint32_t word;  // by hand: y << 20 | page << 16 | member
    } cases[] = {{240, 1, 2, 0x0F010002u}, {-8, 2, 4, 0xFF820004u}, {0, 0, 0, 0u}, {-2048, 15, 3, 0x800F0003u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panelY);
        const std::int32_t word = PackEquipBookmarkParam(c.panelY, c.page, c.member);
        EXPECT_EQ(static_cast<std::uint32_t>(word), c.word);
        const EquipBookmarkParam back = UnpackEquipBookmarkParam(word);
        EXPECT_EQ(back.member, c.member);
        EXPECT_EQ(back.page, c.page);
        EXPECT_EQ(back.panelY, c.panelY);
    }
}

TEST(EquipParamsTest, SectionRowsMapToTheirEquipmentSlots) {
    const std::array<std::int32_t, 4> withSouls = {2, 2, 2, 8};
    const std::int32_t expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (std::int32_t row = 0; row < 16; ++row) {
        EXPECT_EQ(EquipSlotOfRow(row, withSouls), expected[row]) << "row " << row;
    }
    // Without soul slots the accessories follow the armour.
    const std::array<std::int32_t, 4> noSouls = {2, 2, 0, 8};
    const struct {
        std::int32_t row, slot;
    } rows[] = {{1, 1}, {3, 3}, {4, 6}, {11, 13}, {12, 14}};
    for (const auto& r : rows) {
        EXPECT_EQ(EquipSlotOfRow(r.row, noSouls), r.slot) << "row " << r.row;
    }
}

// ---- the scripted road ----------------------------------------------------------------

TEST(EquipMenusTest, FromTheMainMenuASlotTakesAnItemFromTheStockAndGivesTheOldOneBack) {
    EquipRig rig;
    Hold(kIronSword, 3);
    Hold(kBronzeSword, 5);
    CMenuData* start = rig.Open(kStartMenuId);
    rig.ClickAt(90 + 40, 150 + 16 + 12 + 32);  // "装備"
    rig.game.Frames(6);
    auto* screen = dynamic_cast<CEquipMenu*>(start->next.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->slotList().rows[0]->id, kBronzeSword);

    CSelectEquipMenu* choice = rig.ClickSlot(screen, 0);
    ASSERT_NE(choice, nullptr);
    // The unequip row, then the known swords in id order.
    ASSERT_EQ(choice->itemList().RowCount(), 3);
    EXPECT_EQ(choice->itemList().rows[0]->id, kNoItem);
    EXPECT_EQ(choice->itemList().rows[1]->id, kBronzeSword);
    EXPECT_EQ(choice->itemList().rows[2]->id, kIronSword);

    Warrior().equipmentChanged = 0;
    rig.ClickAt(kChoiceListX + 40, ChoiceRowY(2));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_GE(choice->state, 1);
    EXPECT_EQ(Warrior().equipment.items[0], kIronSword);
    EXPECT_EQ(Held(kIronSword), 2);
    EXPECT_EQ(Held(kBronzeSword), 6);
    EXPECT_EQ(Warrior().equipmentChanged, 1);
    rig.game.Frames(8);
    EXPECT_EQ(screen->next, nullptr);
    EXPECT_EQ(screen->slotList().rows[0]->id, kIronSword);  // refreshed on the focus
}

TEST(EquipMenusTest, WhatTheStockRefusesChangesNothing) {
    const struct {
        const char* name;
        int slotRow;
        int choiceRow;  // 0: the unequip row
        int ironHeld, bronzeHeld;
        std::vector<int> sounds;
        std::int32_t wornAfter;
        int ironAfter, bronzeAfter;
        bool closed;
    } cases[] = {
        {"a stock of 0", 0, 2, 0, 5, {11}, kBronzeSword, 0, 5, false},
        {"the worn sword back to 999", 0, 0, 1, 999, {11}, kBronzeSword, 1, 999, false},
        {"a swap whose worn sword is held 999 times", 0, 2, 1, 999, {11}, kBronzeSword, 1, 999, false},
        {"the worn sword again at 999", 0, 1, 1, 999, {9}, kBronzeSword, 1, 999, true},
        {"the worn sword again, none held", 0, 1, 1, 0, {11}, kBronzeSword, 1, 0, false},
        {"unequipping", 0, 0, 1, 5, {10}, kNoItem, 1, 6, true},
        {"unequipping an empty slot", 1, 0, 1, 5, {10}, kNoItem, 1, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipRig rig;
        Hold(kIronSword, c.ironHeld);
        Hold(kBronzeSword, c.bronzeHeld);
        CSelectEquipMenu* choice = rig.ClickSlot(rig.OpenEquip(), c.slotRow);
        ASSERT_NE(choice, nullptr);
        Warrior().equipmentChanged = 0;
        rig.ClickAt(kChoiceListX + 40, ChoiceRowY(c.choiceRow));
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(Warrior().equipment.items[static_cast<std::size_t>(c.slotRow)], c.wornAfter);
        EXPECT_EQ(Held(kIronSword), c.ironAfter);
        EXPECT_EQ(Held(kBronzeSword), c.bronzeAfter);
        EXPECT_EQ(choice->state >= 1, c.closed);
        EXPECT_EQ(Warrior().equipmentChanged, c.closed ? 1 : 0);
    }
}

// The two-handed sword (13) refuses shields: taking it up makes the worn
// slime shield (320) fall off the first accessory slot. With the shield held
// 999 times the choice is refused and nothing moves; at 998 the shield goes
// back to the stock.
TEST(EquipMenusTest, AnItemTheChangeWouldDropIntoAFullStockRefusesTheChange) {
    constexpr std::int32_t kTwoHandedSword = 13, kShield = 320;
    const struct {
        int shieldsHeld;
        std::vector<int> sounds;
        std::int32_t weaponAfter, shieldSlotAfter;
        int shieldsAfter, twoHandedAfter, bronzeAfter;
    } cases[] = {
        {998, {9}, kTwoHandedSword, kNoItem, 999, 0, 1},
        {999, {11}, kBronzeSword, kShield, 999, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shieldsHeld);
        EquipRig rig;
        Hold(kTwoHandedSword, 1);
        Hold(kShield, c.shieldsHeld);
        Hold(kBronzeSword, 0);
        Warrior().equipment.items[kFirstAccessorySlot] = kShield;
        Warrior().ComputeBaseParams();
        ASSERT_EQ(Warrior().equipment.items[kFirstAccessorySlot], kShield);
        CSelectEquipMenu* choice = rig.ClickSlot(rig.OpenEquip(), 0);
        ASSERT_NE(choice, nullptr);
        ASSERT_EQ(choice->itemList().RowCount(), 3);
        ASSERT_EQ(choice->itemList().rows[2]->id, kTwoHandedSword);
        rig.ClickAt(kChoiceListX + 40, ChoiceRowY(2));
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(Warrior().equipment.items[0], c.weaponAfter);
        EXPECT_EQ(Warrior().equipment.items[kFirstAccessorySlot], c.shieldSlotAfter);
        EXPECT_EQ(Held(kShield), c.shieldsAfter);
        EXPECT_EQ(Held(kTwoHandedSword), c.twoHandedAfter);
        EXPECT_EQ(Held(kBronzeSword), c.bronzeAfter);
        EXPECT_EQ(choice->state >= 1, c.sounds == std::vector<int>{9});
    }
}

TEST(EquipMenusTest, AMacrosNoticeClosesTheSelectionAndRefreshesTheScreen) {
    EquipRig rig;
    CEquipMenu* screen = rig.OpenEquip();
    CSelectEquipMenu* choice = rig.ClickSlot(screen, 0);
    ASSERT_NE(choice, nullptr);
    Warrior().equipment.items[0] = kIronSword;  // as a macro's set would
    for (CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) m->OnNotify(1);
    EXPECT_EQ(choice->state, 0);
    EXPECT_EQ(screen->slotList().rows[0]->id, kBronzeSword);
    for (CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) m->OnNotify(0);
    EXPECT_EQ(choice->state, 1);
    EXPECT_EQ(screen->slotList().rows[0]->id, kIronSword);
}

TEST(EquipMenusTest, TheSelectionListsWhatTheSlotAndTheMemberTakeAndPreviewsIt) {
    // Swords 32 (job bit 1: the warrior's), 34 (job bit 0x40000: another
    // job's); armour 225 (not for a weapon slot); all known, none held.
    constexpr std::int32_t kOwnJobSword = 32, kOtherJobSword = 34, kIronArmour = 225;
    for (const bool everyJob : {false, true}) {
        SCOPED_TRACE(everyJob ? "with the every-job auto skill" : "plain");
        EquipRig rig;
        for (const std::int32_t item : {kOwnJobSword, kOtherJobSword, kIronArmour}) Hold(item, 0);
        if (everyJob) TeachJob(kWarriorJob, 116, 1);
        Warrior().ComputeBaseParams();
        CSelectEquipMenu* choice = rig.ClickSlot(rig.OpenEquip(), 0);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->jobMask(), everyJob ? -1 : 1);
        EXPECT_EQ(choice->kindMask(), 0x21u);  // the weapon kinds the warrior wears: swords and others
        std::vector<std::int32_t> ids;
        for (const CElement* row : choice->itemList().rows) ids.push_back(row->id);
        // The bronze sword is known from the member's joining.
        EXPECT_EQ(ids, everyJob ? (std::vector<std::int32_t>{kNoItem, kBronzeSword, kOwnJobSword, kOtherJobSword})
                                : (std::vector<std::int32_t>{kNoItem, kBronzeSword, kOwnJobSword}));

        // The highlighted sword is on the preview, though none is held; the
        // member still wears the bronze sword.
        rig.game.Tap(Key::Down);
        rig.game.Tap(Key::Down);
        EXPECT_EQ(choice->panel().preview->equipment.items[0], kOwnJobSword);
        EXPECT_EQ(choice->panel().character, &Warrior());
        EXPECT_EQ(Warrior().equipment.items[0], kBronzeSword);
        rig.game.Tap(Key::Up);
        rig.game.Tap(Key::Up);
        EXPECT_EQ(choice->panel().preview->equipment.items[0], kNoItem);
    }
}

// The selection is the item list narrowed to the slot: the kind tabs of
// what it shows, the sort window of its own list (4) with the grade boxes,
// and the panel resting below the sort window's bottom (5 + 312).
TEST(EquipMenusTest, TheSelectionHasKindTabsItsOwnSortWindowAndThePanelBelowThem) {
    constexpr std::int32_t kSteelSword = 2;  // grades: bronze 0, iron 1, steel 2
    EquipRig rig;
    for (const std::int32_t sword : {kBronzeSword, kIronSword, kSteelSword}) Hold(sword, 1);
    g_GameRecord.itemSortSettings[ItemFilterList::kEquipmentChoice].order = 1026;  // attack: 40, 70, 100
    CSelectEquipMenu* choice = rig.ClickSlot(rig.OpenEquip(), 0);
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> tabs;
    for (const CElement* row : choice->kindList().rows) tabs.emplace_back(row->GetText());
    EXPECT_EQ(tabs, (std::vector<std::string>{"すべて", "武器-剣"}));
    EXPECT_EQ(choice->sortWindow().list, ItemFilterList::kEquipmentChoice);
    EXPECT_EQ(choice->sortWindow().sortLabel, "攻撃倍率");
    const auto rowIds = [choice] {
        std::vector<std::int32_t> ids;
        for (const CElement* row : choice->itemList().rows) ids.push_back(row->id);
        return ids;
    };
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{kNoItem, kSteelSword, kIronSword, kBronzeSword}));
    rig.game.Frames(30);
    EXPECT_EQ(static_cast<int>(choice->panel().x), 665);
    EXPECT_EQ(static_cast<int>(choice->panel().y), 317);

    // "銅の装備", the first grade box, at interior y 24 of the window at (825, 5).
    rig.ClickAt(825 + 16 + 40, 5 + 16 + 24 + 12);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{kNoItem, kSteelSword, kIronSword}));
    EXPECT_EQ(choice->state, 0);
    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(g_GameRecord.itemSortSettings[ItemFilterList::kEquipmentChoice].filters[2], 1);
    EXPECT_EQ(Warrior().equipment.items[0], kBronzeSword);
}

// The warrior wears kinds 0x5f721: of the armour kinds 0xf00 that leaves
// 0x700, in both armour slots once "重ね着" gives it the second; the soul
// slot (open on this field) takes kind 0x1000 only.
TEST(EquipMenusTest, ArmourAndSoulSlotsTakeTheirOwnKinds) {
    const struct {
        int slotRow;  // weapons 0-1, armour 2-3, the soul 4
        std::int32_t slot;
        std::uint32_t kinds;
    } cases[] = {{2, 2, 0x700u}, {3, 3, 0x700u}, {4, 4, 0x1000u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EquipRig rig;
        g_GameRecord.soulSlotOpen = 1;
        TeachJob(kWarriorJob, 97, 1);  // "重ね着": a second armour slot
        Warrior().ComputeBaseParams();
        CSelectEquipMenu* choice = rig.ClickSlot(rig.OpenEquip(), c.slotRow);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->slot(), c.slot);
        EXPECT_EQ(choice->kindMask(), c.kinds);
        g_GameRecord.soulSlotOpen = 0;
    }
}

// A farmer (job 3) has one armour slot, wearing its clothes (288) there; the
// screen shows two armour rows all the same. The second row's list offers no
// item, only the row that leaves it empty: "人魚の水着" (295), clothes the
// farmer may wear, is offered for the first row only, and chosen there it is
// worn (the farmer's clothes back in the stock).
TEST(EquipMenusTest, AnArmourRowPastTheMembersSlotsOffersNoItem) {
    constexpr int kFarmerJob = 3;
    constexpr std::int32_t kFarmersClothes = 288, kMermaidSuit = 295;
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kFarmerJob, 20, false), 0);
    CPlayerCharacter& farmer = g_GameRecord.party[0];
    ASSERT_EQ(farmer.slotCounts[static_cast<int>(EquipGroup::Armour)], 1);
    ASSERT_EQ(farmer.equipment.items[kFirstArmourSlot], kFarmersClothes);
    Hold(kMermaidSuit, 1);
    const int clothesHeld = Held(kFarmersClothes);
    auto* screen = static_cast<CEquipMenu*>(rig.Open(kEquipMenuId, 0));
    const auto openRow = [&](int row) {
        rig.ClickAt(kSlotListX + 40, SlotRowY(row));
        rig.game.Frames(6);
        rig.MenuSounds();
        return dynamic_cast<CSelectEquipMenu*>(screen->next.get());
    };

    CSelectEquipMenu* second = openRow(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->slot(), kFirstArmourSlot + 1);
    ASSERT_EQ(second->itemList().RowCount(), 1);
    EXPECT_EQ(second->itemList().rows[0]->id, kNoItem);
    second->Close();
    rig.game.Frames(8);
    ASSERT_EQ(screen->next, nullptr);

    CSelectEquipMenu* first = openRow(2);
    ASSERT_NE(first, nullptr);
    int suitRow = -1;
    for (int row = 0; row < first->itemList().RowCount(); ++row)
        if (first->itemList().rows[static_cast<std::size_t>(row)]->id == kMermaidSuit) suitRow = row;
    ASSERT_GE(suitRow, 0) << "offered for the slot the farmer has";
    rig.ClickAt(kChoiceListX + 40, ChoiceRowY(suitRow));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(farmer.equipment.items[kFirstArmourSlot], kMermaidSuit);
    EXPECT_EQ(Held(kMermaidSuit), 0);
    EXPECT_EQ(Held(kFarmersClothes), clothesHeld + 1);
}

// Until a soul is first obtained no member has the soul slot and the list
// has no soul heading; the first soul the village gets (from a shop, a drop
// or an event: all go through the stock) opens both, for every member, and
// the soul can be worn in the slot.
TEST(EquipMenusTest, TheFirstSoulObtainedOpensTheSoulSlotForEveryMember) {
    constexpr std::int32_t kSoul = 530;
    EquipRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorJob, 20, false), 1);
    CEquipMenu* screen = rig.OpenEquip();
    EXPECT_TRUE(rig.game.device.FindTexts("Soul").empty());
    EXPECT_EQ(screen->slotList().RowCount(), 12) << "weapons, armour and accessories";
    screen->Close();
    rig.game.Frames(10);

    AddItem(g_GameRecord, kSoul, 1);
    screen = rig.OpenEquip();
    for (std::size_t slot = 0; slot < 2; ++slot)
        EXPECT_EQ(g_GameRecord.party[slot].slotCounts[static_cast<int>(EquipGroup::ThirdGroup)], 1) << slot;
    EXPECT_FALSE(rig.game.device.FindTexts("Soul").empty());
    ASSERT_EQ(screen->slotList().RowCount(), 14);
    CSelectEquipMenu* choice = rig.ClickSlot(screen, 4);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->slot(), kFirstThirdGroupSlot);
    ASSERT_EQ(choice->itemList().RowCount(), 2);
    EXPECT_EQ(choice->itemList().rows[1]->id, kSoul);
    rig.ClickAt(kChoiceListX + 40, ChoiceRowY(1));
    EXPECT_EQ(Warrior().equipment.items[kFirstThirdGroupSlot], kSoul);
    EXPECT_EQ(Held(kSoul), 0);
}

TEST(EquipMenusTest, AccessorySlotsLeaveOutFullKindsAndTwoHandedMembersOneHandOnlyItems) {
    // The warrior's accessory kinds are 0x5e000, less shields (0x2000) while
    // it fights two-handed; its carved charm (an amulet, 0x40000) fills the
    // amulet kind for every slot but its own, 6.
    for (const bool twoHanded : {false, true}) {
        SCOPED_TRACE(twoHanded ? "two-handed" : "plain");
        EquipRig rig;
        Hold(kCarvedCharm, 1);
        // The charm grants the one-hand-only auto skill (87) at level 1.
        g_AccessoryTable[static_cast<std::size_t>(kCarvedCharm - kFirstAccessoryId)].attributes.push_back({256, 87, 1});
        if (twoHanded) TeachJob(kWarriorJob, 21, 1);
        Warrior().ComputeBaseParams();
        Warrior().equipment.items[6] = kCarvedCharm;  // worn, as a save could hold it
        CEquipMenu* screen = rig.OpenEquip();
        CSelectEquipMenu* choice = rig.ClickSlot(screen, 4);  // slot 6
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->kindMask(), twoHanded ? 0x5c000u : 0x5e000u);
        bool charmListed = false;
        for (const CElement* row : choice->itemList().rows) charmListed |= row->id == kCarvedCharm;
        EXPECT_EQ(charmListed, !twoHanded);
        choice->Close();
        rig.game.Frames(8);
        choice = rig.ClickSlot(screen, 5);  // slot 7
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->kindMask(), twoHanded ? 0x1c000u : 0x1e000u);
    }
}

TEST(EquipMenusTest, TheScreenStartsOnTheNextMemberPresentOrClosesWithoutOne) {
    {
        EquipRig rig;  // the warrior in slot 0 only: from slot 3 the search wraps to it
        CEquipMenu* screen = rig.OpenEquip(3);
        EXPECT_EQ(screen->state, 0);
        EXPECT_EQ(screen->tabBar().current, 0);
    }
    {
        ListMenuRig rig;  // nobody
        CMenuData* screen = OpenMenu(rig.opener, kEquipMenuId, 0);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->state, 1);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));  // OpenMenu's own sound follows
    }
}

// The member panels stand out from the screen's right edge: the current
// member's at x 650 shows its name, level, age bonus, HP, MP and job, the
// waiting ones at x 920 their number and figure. Every text of the screen
// stands whole on the screen (the current panel's level and bonus, and the
// waiting ones' names, once ran past x 1024), with the first and the last
// member current, and with the panels glided there from the field menu's.
TEST(EquipMenusTest, NoTextOfTheMemberPanelsRunsPastTheScreensRightEdge) {
    for (const std::int32_t current : {0, 4}) {
        for (const bool fromFieldMenu : {false, true}) {
            SCOPED_TRACE(testing::Message() << "member " << current << (fromFieldMenu ? ", from the field menu" : ""));
            EquipRig rig;
            for (int job = 1; job < kPartySize; ++job) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, job, 20, false), job);
            CMenuData* below = rig.opener;
            if (fromFieldMenu) below = rig.Open(kStartMenuId);
            OpenMenu(below, kEquipMenuId, current);
            rig.game.Frames(40);
            rig.game.device.ClearRecord();
            rig.game.Frame();
            const test::RecordingGraphicsDevice& device = rig.game.device;
            bool level = false;
            for (const test::RecordedText& text : device.Texts()) {
                const test::InkBox ink = test::InkOf(text);
                EXPECT_LE(ink.right, 1024) << text.utf8 << " at " << ink;
                EXPECT_FALSE(test::Clipped(text)) << text.utf8 << " at " << ink;
                level = level || (text.bytes == "Lv." && ink.left >= 650);
            }
            EXPECT_TRUE(level) << device.TextList();
        }
    }
}

// A member panel's level column stands 124 pixels before the panel's
// visible right end and its age bonus ends 18 before it, on the panel's
// first line 16 below its top: in the field menu's first panel at (270, 150),
// 480 wide and wholly shown, "Lv." at x 626 and the bonus ending at 732; in
// the equipment screen's current panel at (650, 140), of which 374 pixels
// show, at 900 and 1006.
TEST(EquipMenusTest, APanelsLevelAndAgeBonusStandFromItsVisibleRightEnd) {
    const struct {
        const char* name;
        std::int32_t menu;
        int levelX, bonusRight, lineY;
    } cases[] = {
        {"the field menu", kStartMenuId, 626, 732, 166},
        {"the equipment screen", kEquipMenuId, 900, 1006, 156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipRig rig;
        rig.Open(c.menu, 0);
        rig.game.Frames(40);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const test::RecordingGraphicsDevice& device = rig.game.device;
        std::vector<int> levels, bonuses;  // the left ends of "Lv.", the right ends of "(+n)" on the line
        for (const test::RecordedText& text : device.Texts()) {
            if (text.y != c.lineY) continue;
            if (text.bytes == "Lv.") levels.push_back(text.x);
            if (text.bytes.starts_with("(")) bonuses.push_back(text.Right());
        }
        EXPECT_EQ(levels, std::vector<int>{c.levelX}) << device.TextList();
        EXPECT_EQ(bonuses, std::vector<int>{c.bonusRight}) << device.TextList();
    }
}

// ---- what the screen opens ------------------------------------------------------------

TEST(EquipMenusTest, TheSelectionIsOpenedWithThePanelsPlaceAndRefusesSlotsPastTheLast) {
    EquipRig rig;
    CEquipMenu* screen = rig.OpenEquip();
    const auto& panel = screen->tabBar().comparePanel;
    rig.ClickAt(static_cast<int>(panel.x) + 50, static_cast<int>(panel.y) + panel.height - 20);  // its band
    ASSERT_EQ(panel.page, 1);
    rig.ClickAt(kSlotListX + 40, SlotRowY(5));  // the second accessory row: slot 7
    const auto* choice = dynamic_cast<const CSelectEquipMenu*>(screen->next.get());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->state, 0);
    EXPECT_EQ(choice->slot(), 7);
    EXPECT_EQ(choice->member(), 0);
    EXPECT_EQ(choice->panel().page, 1);

    // What the selection refuses: sound 11 and closed at once.
    const struct {
        const char* name;
        SelectEquipParam param;
    } refused[] = {
        {"slot 15, past the fourth section", {.slot = 15, .member = 0}},
        {"slot 255", {.slot = 255, .member = 0}},
        {"an empty party slot", {.slot = 0, .member = 1}},
        {"member 5", {.slot = 0, .member = 5}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        rig.MenuSounds();
        CMenuData* menu = OpenMenu(rig.opener, kSelectEquipmentMenuId, PackSelectEquipParam(r.param));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));  // OpenMenu's own sound follows
        rig.game.Frames(8);
    }
    // Slot 14 is the ninth accessory's and is taken.
    CMenuData* ninth = OpenMenu(rig.opener, kSelectEquipmentMenuId, PackSelectEquipParam({.slot = 14}));
    EXPECT_EQ(ninth->state, 0);
}

TEST(EquipMenusTest, TheBookmarkButtonAndTheFreeSpaceRowOpenTheirMenusWithTheirWords) {
    EquipRig rig;
    TeachJob(kWarriorJob, 120, 2);
    Warrior().ComputeBaseParams();
    CEquipMenu* screen = rig.OpenEquip();
    EXPECT_EQ(screen->freeSpaceLevel(), 2);
    EXPECT_NE(screen->freeSpaceWindow().active, 0);
    // The free-space row: x 100, y -8 in the window at (270, 92).
    // Its word 2 x 65536 + 32: the free-space skill (class 32), level 2.
    rig.ClickAt(270 + 16 + 100 + 10, 92 + 16 - 8 + 10);
    const auto* above = dynamic_cast<const CFreeSpaceMenu*>(screen->next.get());
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->state, 0);
    EXPECT_EQ(above->param().job, 32);
    EXPECT_EQ(above->param().row, 0);
    EXPECT_EQ(above->param().level, 2);
    screen->next->Close();
    rig.game.Frames(8);

    // The bookmark button: the row at (0, -8) of the window at (784, 720)
    // opens the favourites of member 0, not refused.
    rig.ClickAt(784 + 16 + 10, 720 + 16 - 8 + 10);
    const auto* bookmarks = dynamic_cast<const CEquipBookmarkMenu*>(screen->next.get());
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_EQ(bookmarks->state, 0);
}

// The free-space window, 380 x 48 at (270, 92), its label 16 in from its
// corner in font slot 2.
TEST(EquipMenusTest, TheFreeSpaceWindowStandsAboveTheSlotList) {
    EquipRig rig;
    TeachJob(kWarriorJob, 120, 1);
    Warrior().ComputeBaseParams();
    rig.OpenEquip();
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto& device = rig.game.device;
    const auto* label = device.FindText(u8"フリースペース");
    ASSERT_NE(label, nullptr) << device.TextList();
    EXPECT_EQ(label->x, 270 + 16);
    EXPECT_EQ(label->y, 92 + 16);
    EXPECT_EQ(label->slot, 2);
    // The frame's outer fill covers the window from x - 0.5 to x + width.
    bool frame = false;
    for (const auto& quad : device.FilledQuads())
        if (quad.left == 270 - 0.5f && quad.top == 92 - 0.5f && quad.right == 270 + 380 && quad.bottom == 92 + 48)
            frame = true;
    EXPECT_TRUE(frame);
}

TEST(EquipMenusTest, AMemberWithoutFreeSpaceHasNoFreeSpaceWindow) {
    EquipRig rig;
    CEquipMenu* screen = rig.OpenEquip();
    EXPECT_EQ(screen->freeSpaceLevel(), 0);
    EXPECT_EQ(screen->freeSpaceWindow().active, 0);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_EQ(rig.game.device.FindText(u8"フリースペース"), nullptr);
}

// ---- a blocked member ------------------------------------------------------------------

TEST(EquipMenusTest, ABlockedMemberShowsTheBannerAndOpensNothing) {
    const struct {
        const char* name;
        std::int32_t status;     // put on the member, -1 none
        std::int32_t lockSkill;  // an auto skill that locks equipment, -1 none
        std::int32_t block;
        const char8_t* firstLine;
        const char8_t* secondLine;
    } cases[] = {
        {"locked by an auto skill: no status name", -1, 82, 0x60, u8"", u8"装備変更できません！"},
        {"confusion", 2, -1, 2, u8"ST異常【混乱】", u8"装備変更できません！"},
        {"the change lock's countdown", 64, -1, 30 << 16, u8"装備変更可能まで", u8"あと 30 秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipRig rig;
        if (c.lockSkill >= 0) TeachJob(kWarriorJob, c.lockSkill, 1);
        Warrior().ComputeBaseParams();
        if (c.status >= 0) Warrior().AddStatus(c.status, 30, 0, -1, true, false, false);
        CEquipMenu* screen = rig.OpenEquip();
        EXPECT_EQ(screen->changeBlock(), c.block);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto& device = rig.game.device;
        // Each line drawn twice, its shadow 2 pixels off: the first line at
        // the banner's top (192, 200), the second 50 below.
        const struct {
            const char8_t* text;
            int y;
        } lines[] = {{c.firstLine, 200}, {c.secondLine, 250}};
        for (const auto& line : lines) {
            int drawn = 0;
            for (const auto* text : device.FindTexts(line.text))
                if ((text->x == 192 && text->y == line.y) || (text->x == 194 && text->y == line.y + 2)) ++drawn;
            EXPECT_EQ(drawn, 2) << line.y << "\n" << device.TextList();
        }
        EXPECT_TRUE(device.TextsContaining(u8"ST異常【】").empty());

        // Neither a click nor Space opens the selection; cancel still closes.
        rig.ClickAt(kSlotListX + 40, SlotRowY(0));
        rig.game.Tap(Key::Space);
        EXPECT_EQ(screen->next, nullptr);
        rig.game.Tap(test::kCancelKey);
        EXPECT_GE(screen->state, 1);
    }
}

// ---- where a click decides --------------------------------------------------------------

TEST(EquipMenusTest, ClicksDecideOnlyInsideEitherListsRowArea) {
    struct ListCase {
        const char* name;
        int x, y, width, height;
        bool selection;  // the equipment selection, else the screen
    };
    // The slot list: 12 rows of 32, three headings of 16, 32 of frame; the
    // selection: 20 rows shown (672 high), 3 filled (unequip, two swords),
    // a click below them taking the last.
    const ListCase lists[] = {{"slot list", kSlotListX, kSlotListY, 300, 12 * 32 + 3 * 16 + 32, false},
                              {"selection", kChoiceListX, kChoiceListY, 300, 672, true}};
    for (const ListCase& l : lists) {
        const struct {
            int dx, dy;
            bool decided;
            bool lastRow;
        } clicks[] = {
            {15, 40, false, false}, {16, 40, true, false},  {l.width - 11, 40, true, false},
            {l.width - 10, 40, false, false}, {40, 15, false, false}, {40, l.height - 17, true, true},
            {40, l.height - 16, false, false},
        };
        for (const auto& click : clicks) {
            SCOPED_TRACE(testing::Message() << l.name << " click at +(" << click.dx << ", " << click.dy << ")");
            EquipRig rig;
            Hold(kIronSword, 1);
            Hold(kBronzeSword, 1);
            CEquipMenu* screen = rig.OpenEquip();
            CMenuData* probed = screen;
            if (l.selection) {
                probed = rig.ClickSlot(screen, 0);
                ASSERT_NE(probed, nullptr);
            }
            ASSERT_EQ(l.selection ? static_cast<CSelectEquipMenu*>(probed)->itemList().height
                                  : screen->slotList().height,
                      l.height);
            rig.ClickAt(l.x + click.dx, l.y + click.dy);
            if (!l.selection) {
                const auto* choice = dynamic_cast<const CSelectEquipMenu*>(screen->next.get());
                EXPECT_EQ(choice != nullptr, click.decided);
                // The last row is the eighth accessory's: slot 13.
                if (choice != nullptr) {
                    EXPECT_EQ(choice->slot(), click.lastRow ? 13 : 0);
                }
            } else if (!click.decided) {
                EXPECT_EQ(probed->state, 0);
                EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
            } else {
                EXPECT_EQ(rig.MenuSounds(), std::vector<int>{click.lastRow ? 9 : 10});
                EXPECT_EQ(Warrior().equipment.items[0], click.lastRow ? kIronSword : kNoItem);
            }
        }
    }
}

}  // namespace
}  // namespace qm
