// The farm: the slots beyond the count in use give their items to the stock
// while the farm is open and take them back as it goes; the crop choice puts
// an item into a slot in use, never past a full count in the stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "support/TextInk.h"
#include "ui/HelpCategories.h"
#include "menus/farm/FarmMenu.h"
#include "menus/farm/GetCropMenu.h"
#include "menus/farm/ProduceUpMenu.h"
#include "menus/farm/SelectCropMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::int32_t kHerb = 573, kMushroom = 574, kStone = 585;

std::int32_t SlotItem(int slot) { return g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)].itemId; }

void PutInSlots(std::int32_t inUse, const std::array<std::int32_t, kConsumableSlotCount>& items) {
    g_GameRecord.consumableSlotsInUse = inUse;
    for (int slot = 0; slot < kConsumableSlotCount; ++slot)
        g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)].itemId = items[static_cast<std::size_t>(slot)];
}

// Closes the menu with cancel and lets the menu below delete it.
void CancelAndDelete(ListMenuRig& rig, const CMenuData* menu) {
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    EXPECT_FALSE(rig.OnChain(menu));
    rig.MenuSounds();
}

constexpr std::int32_t N = kNoItem;

TEST(FarmMenusTest, TheSlotsBeyondTheCountGoToTheStockWhileTheFarmIsOpen) {
    const struct {
        const char* name;
        std::int32_t herbs, stones;  // held before
        std::vector<int> openingSounds;
        std::array<std::int32_t, kConsumableSlotCount> whileOpen;
        std::int32_t herbsOpen, stonesOpen;
    } cases[] = {
        // Two herbs and a stone beyond the two slots in use go back and return.
        {"room in the stock", 3, 0, {9}, {kHerb, N, N, N, N, N, N, N, N, N}, 5, 1},
        // 998 herbs and two to give back: one would be lost, so none moves.
        {"a full count", 998, 0, {11, 9}, {kHerb, N, kHerb, kHerb, N, kStone, N, N, N, N}, 998, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        const std::array<std::int32_t, kConsumableSlotCount> before{kHerb, N, kHerb, kHerb, N, kStone, N, N, N, N};
        PutInSlots(2, before);
        SetStockCount(g_GameRecord, kHerb, c.herbs);
        SetStockCount(g_GameRecord, kStone, c.stones);
        CMenuData* farm = OpenMenu(rig.opener, kFarmMenuId, 0);
        EXPECT_EQ(rig.MenuSounds(), c.openingSounds);
        for (int slot = 0; slot < kConsumableSlotCount; ++slot) {
            EXPECT_EQ(SlotItem(slot), c.whileOpen[static_cast<std::size_t>(slot)]) << slot;
        }
        EXPECT_EQ(GetStockCount(g_GameRecord, kHerb), c.herbsOpen);
        EXPECT_EQ(GetStockCount(g_GameRecord, kStone), c.stonesOpen);
        rig.game.Frames(7);
        CancelAndDelete(rig, farm);
        for (int slot = 0; slot < kConsumableSlotCount; ++slot) {
            EXPECT_EQ(SlotItem(slot), before[static_cast<std::size_t>(slot)]) << slot;
        }
        EXPECT_EQ(GetStockCount(g_GameRecord, kHerb), c.herbs);
        EXPECT_EQ(GetStockCount(g_GameRecord, kStone), c.stones);
    }
}

// An item the stock no longer holds when the farm closes leaves its slot empty.
TEST(FarmMenusTest, ASlotWhoseItemLeftTheStockStaysEmpty) {
    ListMenuRig rig;
    PutInSlots(1, {N, kStone, N, N, N, N, N, N, N, N});
    SetStockCount(g_GameRecord, kStone, 0);
    CMenuData* farm = rig.Open(kFarmMenuId);
    EXPECT_EQ(GetStockCount(g_GameRecord, kStone), 1);
    SetStockCount(g_GameRecord, kStone, 0);
    CancelAndDelete(rig, farm);
    EXPECT_EQ(SlotItem(1), kNoItem);
}

// The crop list shows each slot in use; a crop chosen shows in its row.
TEST(FarmMenusTest, TheCropListFollowsTheSlotsInUse) {
    ListMenuRig rig;
    PutInSlots(3, {kHerb, N, kStone, kStone, N, N, N, N, N, N});
    g_GameRecord.obtainedFlags[kMushroom] = 1;
    SetStockCount(g_GameRecord, kMushroom, 1);
    auto* crops = static_cast<CGetCropMenu*>(rig.Open(kGetCropMenuId));
    const auto ids = [crops] {
        std::vector<std::int32_t> shown;
        for (const CElement* row : crops->List().rows) shown.push_back(row->id);
        return shown;
    };
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{kHerb, kNoItem, kStone}));
    EXPECT_EQ(crops->Help().code, HelpCode(kItemHelpCategory, kHerb));

    rig.game.Tap(Key::Down);
    rig.game.Tap(Key::Space);  // the empty slot 1
    auto* choice = dynamic_cast<CSelectCropMenu*>(crops->next.get());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->slot(), 1);
    rig.game.Frames(7);
    rig.MenuSounds();
    rig.game.Tap(Key::Down);  // the unequip row, then the herb's and the mushroom's rows
    rig.game.Tap(Key::Down);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 8, 41}));
    rig.game.Frames(8);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{kHerb, kMushroom, kStone}));
    EXPECT_EQ(GetStockCount(g_GameRecord, kMushroom), 0);
}

// A choice the stock cannot serve plays 11, changes nothing and the choice stays open.
TEST(FarmMenusTest, TheCropChoiceRefusesWhatTheStockCannotServe) {
    const struct {
        const char* name;
        std::int32_t stonesHeld, herbsHeld;  // the slot holds a stone; the herb is chosen
    } cases[] = {
        {"no herb in stock", 4, 0},
        {"the stone's count full", 999, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        PutInSlots(1, {kStone, N, N, N, N, N, N, N, N, N});
        g_GameRecord.obtainedFlags.fill(0);
        g_GameRecord.obtainedFlags[kHerb] = 1;
        SetStockCount(g_GameRecord, kStone, c.stonesHeld);
        SetStockCount(g_GameRecord, kHerb, c.herbsHeld);
        CMenuData* choice = rig.Open(kSelectCropMenuId, 0);
        rig.game.MoveMouse(10, 10);
        rig.game.Tap(Key::Down);  // the herb, below the unequip row
        rig.MenuSounds();
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
        EXPECT_EQ(choice->state, 0);
        EXPECT_EQ(SlotItem(0), kStone);
        EXPECT_EQ(GetStockCount(g_GameRecord, kStone), c.stonesHeld);
        EXPECT_EQ(GetStockCount(g_GameRecord, kHerb), c.herbsHeld);
    }
}

// The crop choice (41) stands over the slot list (40), which is drawn under
// the dimming overlay: the help of the highlighted slot's crop is not, so its
// lines ("★回復量: 4000 pt", ...) do not show through the choice's item list;
// the slot rows beside it still do.
TEST(FarmMenusTest, TheSlotsHelpDoesNotShowThroughTheCropChoice) {
    ListMenuRig rig;
    constexpr std::int32_t kLifeMushroom = 575;
    PutInSlots(3, {kLifeMushroom, N, kStone, kStone, N, N, N, N, N, N});
    auto* crops = static_cast<CGetCropMenu*>(rig.Open(kGetCropMenuId));
    ASSERT_EQ(crops->Help().code, HelpCode(kItemHelpCategory, kLifeMushroom));
    auto* choice = dynamic_cast<CSelectCropMenu*>(OpenMenu(crops, kSelectCropMenuId, 0));
    ASSERT_NE(choice, nullptr);
    rig.game.Frames(30);  // the overlay has darkened in full
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const test::RecordingGraphicsDevice& device = rig.game.device;
    std::size_t overlay = 0;
    for (const test::RecordedQuad& quad : device.FilledQuads())
        if (quad.Width() >= 1024 && quad.Height() >= 768) overlay = quad.order;
    ASSERT_GT(overlay, 0u);
    const CListWindow& items = choice->itemList();
    const test::InkBox list{static_cast<int>(items.x), static_cast<int>(items.y),
                            static_cast<int>(items.x) + items.width, static_cast<int>(items.y) + items.height};
    bool slotRowsShown = false;
    for (const test::RecordedText& text : device.Texts()) {
        if (text.order > overlay || text.utf8.empty()) continue;  // the choice itself, over the overlay
        slotRowsShown = slotRowsShown || text.bytes == "石ころ";
        EXPECT_FALSE(test::InkOf(text).Overlaps(list)) << text.utf8 << " at " << test::InkOf(text);
    }
    EXPECT_TRUE(slotRowsShown) << device.TextList();
}

TEST(FarmMenusTest, TheCropChoiceTakesOnlyASlotInUse) {
    ListMenuRig rig;
    g_GameRecord.consumableSlotsInUse = 4;
    for (const auto& [slot, opens] : {std::pair{0, true}, {3, true}, {4, false}, {-1, false}, {10, false}}) {
        SCOPED_TRACE(slot);
        test::ExpectParameterAnswer(rig, kSelectCropMenuId, slot, opens);
        CloseAllMenus(rig.opener);
        rig.game.Frames(8);
        rig.MenuSounds();
    }
}

// The farmer's class (3) has learned production (auto skill 17) to `level`.
// The farmer's production skill (auto skill 2065 on class 3's own list) at
// `level`.
void LearnProduction(int level) {
    const auto& skills = g_PlayerJobTable[3].skills;
    const auto entry = std::ranges::find(skills, kFirstAutoSkillId + 17, &JobSkillEntry::skillId);
    ASSERT_NE(entry, skills.end());
    auto& levels = g_GameRecord.skillLevels[3];
    const auto index = static_cast<std::size_t>(entry - skills.begin());
    if (levels.size() <= index) levels.resize(index + 1);
    levels[index].Set(level);
}

std::vector<std::int32_t> ListedItems(const CProduceUpMenu& menu) {
    std::vector<std::int32_t> ids;
    for (const CElement* row : menu.itemList().rows) ids.push_back(row->id);
    return ids;
}

// A crop needs the production level of its grade in the usable-item table:
// at level 0 the farm offers the grade-0 crops only (herb, antidote, the
// throat sweets, stone, tomato, potato, poison weed, fearful potato and the
// glasses weed), at level 1 the grade-1 crops join them in id order. 572
// stands for a weapon skill and is never grown.
TEST(FarmMenusTest, TheProductionLevelLimitsWhatTheFarmOffersToGrow) {
    const struct {
        int level;
        std::vector<std::int32_t> listed;
    } cases[] = {
        {0, {573, 579, 580, 585, 586, 591, 597, 598, 603}},
        {1, {573, 574, 577, 579, 580, 581, 585, 586, 587, 591, 592, 597, 598, 599, 600, 603}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ListMenuRig rig;
        LearnProduction(c.level);
        const auto* list = dynamic_cast<CProduceUpMenu*>(rig.Open(kProduceUpMenuId));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->productionLevel(), c.level);
        EXPECT_EQ(ListedItems(*list), c.listed);
        // Nothing to compare a crop with: the party window stays shut.
        EXPECT_EQ(list->compareWindow().active, 0);
    }
}

// A crop whose materials are in stock is made through the smith's question,
// with the sound of the usable items.
TEST(FarmMenusTest, YesGrowsOneCropFromItsMaterials) {
    ListMenuRig rig;
    LearnProduction(0);  // the herb is the first crop of the lowest grade
    SetStockCount(g_GameRecord, 684, 7);  // the herb takes five
    SetStockCount(g_GameRecord, kHerb, 2);
    rig.game.MoveMouse(1010, 760);
    CMenuData* list = rig.Open(kProduceUpMenuId);
    rig.game.Tap(Key::Space);
    rig.game.Frames(7);
    ASSERT_NE(list->next, nullptr);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);  // "はい"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(GetStockCount(g_GameRecord, kHerb), 3);
    EXPECT_EQ(GetStockCount(g_GameRecord, 684), 2);
}

}  // namespace
}  // namespace qm
