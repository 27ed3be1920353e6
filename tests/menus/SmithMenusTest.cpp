// The smith through the real frame driver: making an item from the door to
// the question, the stock rule on an item held 999 times, the sounds of
// making by item id, upgrades reaching every member who wears the item, and
// the questions' parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/smith/BuyItemMenu.h"
#include "menus/smith/BuyItemYesNoMenu.h"
#include "menus/smith/UpgradeMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Sword 7 is made from 150 of 684, 120 of 686 and 80 of 688, and raised to
// its second stage by 50 of 685, 30 of 687 and 30 of 689.
constexpr std::int32_t kKnife = 7;

// Only the knife can be made, its materials held exactly once over; the
// smith at level 0.
void OnlyTheKnifeToMake() {
    g_GameRecord.mineLevel.Set(0);
    for (std::int32_t id = 0; id < kFirstUseItemId; ++id) {
        auto* made = dynamic_cast<CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(id)]);
        if (made != nullptr && id != kKnife) made->uncraftable = 1;
    }
    SetStockCount(g_GameRecord, 684, 150);
    SetStockCount(g_GameRecord, 686, 120);
    SetStockCount(g_GameRecord, 688, 80);
    SetStockCount(g_GameRecord, kKnife, 0);
    g_GameRecord.obtainedFlags[kKnife] = 0;
    g_GameRecord.newItemMarks[kKnife] = 0;
}

int Stock(std::int32_t item) { return GetStockCount(g_GameRecord, item); }

TEST(SmithMenusTest, TheDoorTheListAndYesMakeOneKnifeMarkedNewFromItsMaterials) {
    ListMenuRig rig;
    OnlyTheKnifeToMake();
    rig.game.MoveMouse(1010, 760);  // clear of every window
    rig.Open(kShopMenuId);
    rig.game.Tap(Key::Space);  // "装備品の作成"
    rig.game.Frames(7);
    auto* list = dynamic_cast<CBuyItemMenu*>(rig.menu->next.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->itemList().rows.size(), 1u);
    // Never had, every material held: blue, and it can be made.
    EXPECT_EQ(list->itemList().rowData[0] & 0x5800024u, 0x800000u);
    rig.game.Tap(Key::Space);
    rig.game.Frames(7);
    auto* question = dynamic_cast<CBuyItemYesNoMenu*>(list->next.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->item(), kKnife);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{9, 9}));

    rig.game.Tap(Key::Space);  // "はい"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{12});
    EXPECT_EQ(Stock(kKnife), 1);
    EXPECT_EQ(g_GameRecord.newItemMarks[kKnife], 1);
    EXPECT_EQ(g_GameRecord.obtainedFlags[kKnife], 1);
    for (const std::int32_t material : {684, 686, 688}) EXPECT_EQ(Stock(material), 0) << material;

    // Back on the list: had now, and short of known materials: grey.
    rig.game.Frames(8);
    EXPECT_EQ(list->next, nullptr);
    EXPECT_EQ(list->itemList().rowData[0] & 0x5800024u, 4u);
}

// The door's second row at smith level 0: grey, and answered with sound 11;
// from level 1 it reads like the first row and opens the upgrade list.
TEST(SmithMenusTest, AtSmithLevelZeroTheUpgradeRowIsGreyAndRefused) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        ListMenuRig rig;
        g_GameRecord.mineLevel.Set(level);
        CMenuData* door = rig.Open(kShopMenuId);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto* craft = rig.game.device.FindText(u8"装備品の作成");
        const auto* upgrade = rig.game.device.FindText(u8"装備品のアップグレード");
        ASSERT_NE(craft, nullptr);
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(craft->colour, 0xff000000u);
        EXPECT_EQ(upgrade->colour, level == 0 ? 0xffb0b0b0u : 0xff000000u);

        // The second row of the list at (180, 420): rows of 32 from 16 in.
        rig.ClickAt(180 + 40, 420 + 16 + 32 + 12);
        if (level == 0) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(door->next, nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const CUpgradeMenu*>(door->next.get()), nullptr);
        }
    }
}

// The first equipment record of exactly one kind bit that the smith works at
// level 0, made from one of material 684 (held); every other record is left
// out. -1 when the table has none.
std::int32_t OneToMakeOfKind(std::uint32_t kindBit) {
    for (std::int32_t id = 0; id < kFirstUseItemId; ++id) {
        auto* record = dynamic_cast<CEquipmentData*>(g_ItemTable[static_cast<std::size_t>(id)]);
        if (record == nullptr || (record->kindFlags & 0xfffff) != kindBit || NeededSmithLevel(*record) != 0) continue;
        record->recipe = {{684, 1}};
        record->uncraftable = 0;
        return id;
    }
    return -1;
}

// Souls (kind 12) and parts (kind 19) wait for their switches in the general
// crafting list; the soul and parts shops list their one kind regardless.
TEST(SmithMenusTest, SoulsAndPartsWaitForTheirSwitchesOnlyInTheGeneralList) {
    const struct {
        std::int32_t menu;
        std::int32_t soulSwitch;
        std::uint8_t partsByte;
        bool soulListed, partListed;
    } cases[] = {
        {kBuyItemMenuId, 0, 0, false, false}, {kBuyItemMenuId, 1, 0, true, false},
        {kBuyItemMenuId, 0, 1, false, true},  {kBuyItemMenuId, 1, 1, true, true},
        {kSoulShopMenuId, 0, 0, true, false}, {kPartsShopMenuId, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << ", switches " << c.soulSwitch << " " << int{c.partsByte});
        ListMenuRig rig;
        OnlyTheKnifeToMake();
        const std::int32_t soul = OneToMakeOfKind(0x1000);
        const std::int32_t part = OneToMakeOfKind(0x80000);
        ASSERT_GE(soul, 0);
        ASSERT_GE(part, 0);
        g_GameRecord.soulCraftOpen = c.soulSwitch;
        g_GameRecord.partsCraftOpen = c.partsByte;
        const auto* list = dynamic_cast<const CBuyItemMenu*>(rig.Open(c.menu));
        ASSERT_NE(list, nullptr);
        std::vector<std::int32_t> listed;
        for (const CElement* row : list->itemList().rows) listed.push_back(row->id);
        const auto has = [&](std::int32_t id) { return std::ranges::find(listed, id) != listed.end(); };
        EXPECT_EQ(has(soul), c.soulListed);
        EXPECT_EQ(has(part), c.partListed);
        EXPECT_EQ(has(kKnife), c.menu == kBuyItemMenuId);
    }
}

// The question's material window starts at (15, 40), 350 wide, and glides to
// (262, 150), right of the question: its title 16 in from its corner, the
// "所持数/必要数" heading right-aligned to its interior's right edge (16 in
// from the corner, 24 narrower than the window).
TEST(SmithMenusTest, TheQuestionsMaterialWindowGlidesBesideTheQuestion) {
    ListMenuRig rig;
    OnlyTheKnifeToMake();
    const auto* question = static_cast<const CBuyItemYesNoMenu*>(OpenMenu(rig.opener, kBuyItemYesNoMenuId, kKnife));
    const CNeedMaterialWindow& window = question->materialWindow();
    EXPECT_EQ(static_cast<int>(window.x), 15);
    EXPECT_EQ(static_cast<int>(window.y), 40);
    EXPECT_EQ(window.width, 350);
    rig.game.Frames(40);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* title = rig.game.device.FindText(u8"必要なアイテム");
    ASSERT_NE(title, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(title->x, 262 + 16);
    EXPECT_EQ(title->y, 150 + 16);
    const auto* heading = rig.game.device.FindText(u8"所持数/必要数");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Right(), 262 + 16 + (350 - 24));
    // Under the title a rule 200 long and 2 high, 2 below the title's
    // 15-high line: from (278, 183) (a fill from x covers x - 0.5 on).
    bool ruled = false;
    for (const auto& quad : rig.game.device.FilledQuads())
        ruled |= quad.left == 278 - 0.5f && quad.top == 183 - 0.5f && quad.right == 278 + 200 &&
                 quad.bottom == 183 + 2 && quad.colours.topLeft == 0xffb08040u;
    EXPECT_TRUE(ruled);
}

TEST(SmithMenusTest, MakingAnItemHeld999TimesIsRefusedAndTakesNothing) {
    ListMenuRig rig;
    OnlyTheKnifeToMake();
    SetStockCount(g_GameRecord, kKnife, 999);
    CMenuData* question = rig.Open(kBuyItemYesNoMenuId, kKnife);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(question->state, 0);
    EXPECT_EQ(Stock(kKnife), 999);
    EXPECT_EQ(Stock(684), 150);
    EXPECT_EQ(Stock(686), 120);
    EXPECT_EQ(Stock(688), 80);
}

TEST(SmithMenusTest, TheSoundOfMakingFollowsTheItemId) {
    struct Case {
        std::int32_t item;
        int sound;
    };
    for (const Case c : {Case{0, 12}, Case{529, 12}, Case{530, 31}, Case{571, 31}, Case{573, 15}}) {
        SCOPED_TRACE(c.item);
        ListMenuRig rig;
        auto* made = dynamic_cast<CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(c.item)]);
        ASSERT_NE(made, nullptr);
        made->recipe = {{684, 1}};
        made->uncraftable = 0;
        SetStockCount(g_GameRecord, 684, 1);
        SetStockCount(g_GameRecord, c.item, 0);
        rig.Open(kBuyItemYesNoMenuId, c.item);
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{c.sound});
        EXPECT_EQ(Stock(c.item), 1);
    }
}

TEST(SmithMenusTest, AnUpgradeChangesEveryMemberWearingTheItemAtOnce) {
    ListMenuRig rig;
    g_GameRecord.mineLevel.Set(1);
    g_GameRecord.obtainedFlags[kKnife] = 1;
    for (const std::int32_t material : {685, 687, 689}) SetStockCount(g_GameRecord, material, 50);
    SetStockCount(g_GameRecord, kKnife, 2);
    for (const int slot : {0, 1}) {
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), slot);
        ASSERT_TRUE(g_GameRecord.party[static_cast<std::size_t>(slot)].SetEquipment(0, kKnife, true, false, false));
    }
    const double before = g_GameRecord.party[0].attackRate.Get();
    ASSERT_EQ(g_GameRecord.party[1].attackRate.Get(), before);

    rig.Open(kUpgradeYesNoMenuId, kKnife);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{12});
    EXPECT_EQ(g_GameRecord.upgradeLevels[kKnife].Get(), 1);
    EXPECT_EQ(g_GameRecord.newItemMarks[kKnife], 1);
    EXPECT_EQ(Stock(685), 0);
    EXPECT_EQ(Stock(687), 20);
    // Attack 8.0 at the first stage, 12.5 at the second.
    EXPECT_GT(g_GameRecord.party[0].attackRate.Get(), before);
    EXPECT_EQ(g_GameRecord.party[1].attackRate.Get(), g_GameRecord.party[0].attackRate.Get());
}

// The upgrade list compares the highlighted item as it will be: a member
// who wears the knife sees the blade of the next stage, 12.5 against 8.0,
// and afterwards the knife counts at its own stage again.
TEST(SmithMenusTest, TheUpgradeListComparesTheNextStageWithWhatTheMemberWears) {
    ListMenuRig rig;
    g_GameRecord.mineLevel.Set(1);
    g_GameRecord.obtainedFlags.fill(0);
    g_GameRecord.obtainedFlags[kKnife] = 1;  // the one item to upgrade
    for (const std::int32_t material : {685, 687, 689}) SetStockCount(g_GameRecord, material, 50);
    SetStockCount(g_GameRecord, kKnife, 1);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    ASSERT_TRUE(g_GameRecord.party[0].SetEquipment(0, kKnife, true, false, false));
    const double worn = g_GameRecord.party[0].attackRate.Get();

    rig.game.MoveMouse(1010, 760);  // clear of every window
    rig.Open(kUpgradeMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* wearing = rig.game.device.FindText(u8"装備中");
    const auto* difference = rig.game.device.FindText("+4.5");
    ASSERT_NE(wearing, nullptr);
    ASSERT_NE(difference, nullptr);
    EXPECT_EQ(difference->colour, 0xffff0000u);  // a rise
    EXPECT_EQ(g_GameRecord.previewedUpgradeItem, -1);
    EXPECT_EQ(g_GameRecord.upgradeLevels[kKnife].Get(), 0);
    EXPECT_EQ(g_GameRecord.party[0].attackRate.Get(), worn);
}

TEST(SmithMenusTest, TheQuestionsTakeOnlyItemsTheSmithCanWork) {
    struct Case {
        std::int32_t id, param;
        bool opens;
    };
    const Case cases[] = {
        {kBuyItemYesNoMenuId, kKnife, true},
        {kBuyItemYesNoMenuId, 0, false},    // bronze: no recipe
        {kBuyItemYesNoMenuId, 604, false},  // a material
        {kBuyItemYesNoMenuId, -1, false},
        {kBuyItemYesNoMenuId, 1024, false},
        {kBuyItemYesNoMenuId, 2048, false},
        {kUpgradeYesNoMenuId, kKnife, true},
        {kUpgradeYesNoMenuId, 13, false},   // grade 1 at smith level 1
        {kUpgradeYesNoMenuId, 8, false},    // never had
        {kUpgradeYesNoMenuId, 0, false},    // one stage only
        {kUpgradeYesNoMenuId, 320, false},  // an accessory
        {kUpgradeYesNoMenuId, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.param);
        ListMenuRig rig;
        g_GameRecord.mineLevel.Set(1);
        g_GameRecord.obtainedFlags.fill(0);
        for (const std::size_t id : {0, 7, 13, 320}) g_GameRecord.obtainedFlags[id] = 1;
        test::ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

}  // namespace
}  // namespace qm
