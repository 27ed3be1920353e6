// Every list of items shows each row's icon: a row drawn in the lists'
// default colour (0) draws its icon as it is, not in that colour, whose zero
// alpha would hide it. Each list is met as a player meets it, through the
// frame driver over the seeded game, with a picture for the icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "support/ImageFixtures.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr std::int32_t kAskedMaterial = 604;

struct ItemListCase {
    const char* name;
    std::int32_t id;
    std::int32_t param = 0;
    // What the list needs beyond the seeded game, before it opens.
    std::function<void()> before = [] {};
    // What a player does once it is open to bring the items up.
    std::function<void(test::GameHarness&)> steps = [](test::GameHarness&) {};
};

void PrintTo(const ItemListCase& c, std::ostream* out) { *out << c.name; }

const ItemListCase kItemLists[] = {
    {"field menu consumables", kStartMenuId},
    {"all items", kAllItemsMenuId},
    {"equipment", kEquipMenuId},
    {"choosing equipment", kSelectEquipmentMenuId},
    {"equipment bookmarks", kEquipBookmarkMenuId},
    {"member status", kPlayerStatusMenuId},
    {"enemy status", kEnemyStatusMenuId},
    {"new member status", kNewMemberStatusMenuId},
    {"making", kBuyItemMenuId},
    {"upgrading", kUpgradeMenuId},
    {"parts shop", kPartsShopMenuId},
    {"soul shop", kSoulShopMenuId},
    {"crops to take", kGetCropMenuId},
    {"crops to plant", kSelectCropMenuId},
    {"produce up", kProduceUpMenuId},
    {"lost property", kLegacyMenuId},
    {"hunts", kExplorerMenuId},
    // The kind list's second entry, the usable items.
    {"tactics items", kTacticsActionMenuId, 0, [] {},
     [](test::GameHarness& game) { game.Tap(Key::Right); }},
    {"demanded items", kDemandItemMenuId, 0x00050004,
     [] {
         SetStockCount(g_GameRecord, kAskedMaterial, 5);
         g_MapMode.demandedItems = {{kAskedMaterial, 5}};
     }},
};

class ItemListIconsTest : public ::testing::TestWithParam<ItemListCase> {
protected:
    ItemListIconsTest() {
        // One opaque colour throughout: any icon cell shows.
        const std::vector<Colour> pixels(256 * 512, 0xff3060c0);
        test::WriteGameImage("data_r\\otherimg\\itemicon", test::RgbaPicture(256, 512, pixels));
        EXPECT_TRUE(game.Start());
        test::StandOnAnExpeditionOfTheSeededGame(game);
    }

    test::GameHarness game;
};

TEST_P(ItemListIconsTest, EveryRowShowsItsIconAsItIs) {
    const ItemListCase& list = GetParam();
    list.before();
    ASSERT_NE(OpenMenu(&g_MenuRoot, list.id, list.param), nullptr);
    game.Frames(10);
    list.steps(game);
    game.Frames(10);
    game.device.ClearRecord();
    game.Frame();
    ASSERT_NE(g_ItemIconTexture, nullptr);
    const std::vector<test::RecordedQuad> icons = game.device.QuadsWith(g_ItemIconTexture->texture);
    ASSERT_FALSE(icons.empty()) << "no icon drawn";
    // As it is, or in one of the two tints a row gives its icon: a hidden
    // item's faint one, and the back icon's blue behind an icon.
    const std::set<Colour> looks = {0xffffffff, 0x40000000, 0xff8080d0};
    for (const test::RecordedQuad& icon : icons)
        EXPECT_TRUE(looks.contains(icon.colours.topLeft)) << "an icon drawn in another colour: " << icon;
}

INSTANTIATE_TEST_SUITE_P(EveryList, ItemListIconsTest, ::testing::ValuesIn(kItemLists),
                         [](const testing::TestParamInfo<ItemListCase>& list) {
                             std::string name;
                             bool upper = true;
                             for (const char c : std::string(list.param.name)) {
                                 if (c == ' ') { upper = true; continue; }
                                 name += upper ? static_cast<char>(c - 'a' + 'A') : c;
                                 upper = false;
                             }
                             return name;
                         });

}  // namespace
}  // namespace qm
