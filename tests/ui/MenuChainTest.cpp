// The menu chain: when closed menus are deleted and the focus comes back, the
// dimming overlay's counter over the frames, the factory, and the game-exit
// confirmation driven through the real frame driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "menus/GameExitMenu.h"
#include "menus/macros/SpFunctionMenu.h"
#include "menus/maps/RegionMapMenu.h"
#include "menus/status/EnemyStatusMenu.h"
#include "platform/Framework.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/HelpMenu.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr int kCancelKey = 0x2C;  // Z

// A plain list menu: it takes no parameter and stays open until chosen from.
constexpr int kPlainMenuId = kSpecialFunctionMenuId;

std::vector<std::string> g_events;

// A menu that reports when it gains the focus back and when it is deleted.
class ProbeMenu final : public CMenuData {
public:
    explicit ProbeMenu(std::string name) : name_(std::move(name)) {}
    ~ProbeMenu() override { g_events.push_back(name_ + " deleted"); }
    void OnFocus() override { g_events.push_back(name_ + " focus"); }

private:
    std::string name_;
};

class MenuChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_SeVolumeOption = 0;
        g_events.clear();
    }
    void TearDown() override { test::ResetGlobals(); }

    // Links a probe menu at the top of the chain, which takes it over.
    static ProbeMenu* Push(const char* name) {
        CMenuData* last = &g_MenuRoot;
        while (last->next != nullptr) last = last->next.get();
        last->next = std::make_unique<ProbeMenu>(name);
        return static_cast<ProbeMenu*>(last->next.get());
    }

    // Runs frames until one records an event; the frame number, or 0 when none did.
    static int FrameOfNextEvent(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            const std::size_t before = g_events.size();
            g_MenuRoot.Update();
            if (g_events.size() != before) return frame;
        }
        return 0;
    }

    static std::vector<const CMenuData*> Chain() {
        std::vector<const CMenuData*> menus;
        for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) menus.push_back(m);
        return menus;
    }
};

TEST_F(MenuChainTest, AClosedMenuRunsSixMoreFramesAndIsDeletedInTheSeventh) {
    ProbeMenu* below = Push("below");
    ProbeMenu* top = Push("top");
    g_MenuRoot.Update();
    EXPECT_FALSE(below->Update());  // the top menu holds the focus
    top->Close();                   // closed in frame F

    g_MenuChainChanged = 0;
    EXPECT_EQ(FrameOfNextEvent(10), 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"below focus"}));
    for (int frame = 2; frame <= 6; ++frame) {
        g_MenuRoot.Update();
        EXPECT_EQ(top->state, frame + 1);
    }
    EXPECT_EQ(g_MenuChainChanged, 0);
    g_MenuRoot.Update();  // F+7
    EXPECT_EQ(g_events.back(), "top deleted");
    EXPECT_EQ(Chain(), (std::vector<const CMenuData*>{below}));
    EXPECT_EQ(g_MenuChainChanged, 1);
    EXPECT_EQ(g_events.size(), 2u);  // the focus came back once
}

TEST_F(MenuChainTest, ClosedMenusAreUnlinkedByTheOpenMenuBelowThem) {
    // Two adjacent menus closed together go in the same frame.
    ProbeMenu* bottom = Push("bottom");
    Push("a")->Close();
    Push("b")->Close();
    for (int frame = 1; frame < 7; ++frame) g_MenuRoot.Update();
    EXPECT_EQ(Chain().size(), 3u);
    g_MenuRoot.Update();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a deleted", "b deleted"}));
    EXPECT_EQ(Chain(), (std::vector<const CMenuData*>{bottom}));

    // A closing menu keeps stepping the open one above it, which then moves down.
    g_events.clear();
    ProbeMenu* middle = Push("middle");
    ProbeMenu* above = Push("above");
    middle->Close();
    for (int frame = 1; frame < 7; ++frame) g_MenuRoot.Update();
    EXPECT_TRUE(above->Update());
    g_MenuRoot.Update();
    EXPECT_EQ(g_events, (std::vector<std::string>{"middle deleted"}));
    EXPECT_EQ(Chain(), (std::vector<const CMenuData*>{bottom, above}));
}

TEST_F(MenuChainTest, EveryMenuIsDeletedExactlyOnce) {
    // Closed by itself and again by CloseAllMenus: still one deletion each,
    // the upper one carried down and deleted in the same frame.
    Push("a");
    Push("b")->Close();
    g_MenuRoot.Update();
    g_MenuRoot.Update();
    CloseAllMenus(&g_MenuRoot);
    for (int frame = 0; frame < 12; ++frame) g_MenuRoot.Update();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a deleted", "b deleted"}));
    EXPECT_EQ(g_MenuRoot.next, nullptr);

    // Resetting the chain deletes whatever is still there, top first, closing or not.
    g_events.clear();
    Push("c");
    Push("d")->Close();
    Push("e");
    ResetMenuChain();
    EXPECT_EQ(g_events, (std::vector<std::string>{"e deleted", "d deleted", "c deleted"}));
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    ResetMenuChain();
    g_MenuRoot.Update();
    EXPECT_EQ(g_events.size(), 3u);
}

TEST_F(MenuChainTest, CloseAllAndCloseFromTypeCloseTheRightMenus) {
    OpenMenu(&g_MenuRoot, kPlainMenuId, 0);
    CMenuData* exitMenu = OpenMenu(&g_MenuRoot, kGameExitMenuId, 0);
    OpenMenu(&g_MenuRoot, 7, 0);
    const std::vector<const CMenuData*> menus = Chain();
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(FindGameExitMenu(), exitMenu);

    CloseMenusFromType(typeid(CMenuData));  // no menu is exactly the base
    CloseMenusFromType(typeid(CGameExitMenu));
    EXPECT_EQ(menus[0]->state, 0);
    EXPECT_EQ(menus[1]->state, 1);
    EXPECT_EQ(menus[2]->state, 1);

    CloseAllMenus(&g_MenuRoot);
    for (const CMenuData* menu : menus) EXPECT_EQ(menu->state, 1);
    EXPECT_EQ(g_MenuRoot.state, 0);
}

TEST_F(MenuChainTest, OpenMenuAppendsFromAnyParentAndRefusesUnknownIds) {
    CMenuData* first = OpenMenu(&g_MenuRoot, kPlainMenuId, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<CSpFunctionMenu*>(first), nullptr);
    CMenuData* second = OpenMenu(first, 104, 0);
    EXPECT_EQ(first->next.get(), second);
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(second->focused, 1);

    for (const int id : {105, -1}) {
        g_MenuChainChanged = 0;
        g_MenuDimCounter = 36;
        EXPECT_EQ(OpenMenu(&g_MenuRoot, id, 0), nullptr);
        EXPECT_EQ(Chain().size(), 2u);
        EXPECT_EQ(g_MenuChainChanged, 1);
        EXPECT_EQ(g_MenuDimCounter, 12);  // folded back all the same
    }
}

TEST_F(MenuChainTest, DimmingBuildsUpHoldsClearsAwayAndFoldsBackOnReopening) {
    CMenuData* menu = OpenMenu(&g_MenuRoot, kPlainMenuId, 0);
    EXPECT_EQ(g_MenuDimCounter, 0);
    std::vector<int> counters;
    for (int frame = 0; frame < 26; ++frame) {
        DrawMenus();
        counters.push_back(g_MenuDimCounter);
    }
    for (int frame = 0; frame < 24; ++frame) EXPECT_EQ(counters[static_cast<std::size_t>(frame)], frame + 1);
    EXPECT_EQ(counters[24], 24);
    EXPECT_EQ(counters[25], 24);

    menu->Close();
    for (int expected = 25; expected <= 36; ++expected) {
        DrawMenus();
        EXPECT_EQ(g_MenuDimCounter, expected);
    }
    OpenMenu(&g_MenuRoot, kPlainMenuId, 0);  // the half-gone overlay comes back from its mirror point
    EXPECT_EQ(g_MenuDimCounter, 12);

    test::ResetGlobals();  // no menu open: it clears away and then rests
    g_MenuDimCounter = 24;
    for (int frame = 0; frame < 24; ++frame) DrawMenus();
    EXPECT_EQ(g_MenuDimCounter, 48);
    for (int frame = 0; frame < 5; ++frame) DrawMenus();
    EXPECT_GT(g_MenuDimCounter, 48);

    g_MenuDimEnabled = 0;  // disabled: neither advanced nor drawn
    g_MenuDimCounter = 10;
    DrawMenus();
    EXPECT_EQ(g_MenuDimCounter, 10);
}

TEST_F(MenuChainTest, DimmingSweepsTilesFromTheTopLeft) {
    test::RecordingGraphicsDevice device;
    g_Framework.device = &device;
    const struct {
        int counter;  // before the step
        bool closing;
        std::size_t draws;
    } cases[] = {
        {0, false, 36},    // 1: the first eight diagonals have started
        {23, false, 1},    // 24: the whole screen at once
        {47, true, 10},    // 48: the first four diagonals, bare anti-diagonals
        {49, true, 0},     // resting
        {1, false, 78},    // 2: four more
    };
    for (const auto& c : cases) {
        device.ClearRecord();
        g_MenuDimCounter = c.counter;
        DrawMenuDimOverlay(c.closing);
        EXPECT_EQ(device.Draws().size(), c.draws) << "counter " << c.counter;
        for (const auto* draw : device.Draws()) EXPECT_EQ(draw->vertices[0].colour, 0x60404000u);
    }
    // The first tile's quad at counter 1: s = 2 about the centre (16, 16).
    device.ClearRecord();
    g_MenuDimCounter = 0;
    DrawMenuDimOverlay(false);
    const auto& first = *device.Draws()[0];
    ASSERT_EQ(first.vertices.size(), 6u);
    EXPECT_EQ(first.vertices[0].x, 14.0f);
    EXPECT_EQ(first.vertices[1].x, 32.0f);
    EXPECT_EQ(first.vertices[1].y, 0.0f);
    EXPECT_EQ(first.vertices[4].x, 18.0f);
    g_Framework.device = nullptr;
}

TEST_F(MenuChainTest, HelpCodesOpenTheHelpMenuOfTheirCategory) {
    const struct {
        std::int32_t code, extra;
        std::int32_t menuId, param;  // -1: nothing opens
    } cases[] = {
        {5, 2, 79, 5 + 2 * 4096},           // items take the sub-value
        {2048 + 7, 1, 80, 7 + 4096},
        {4096 + 3, 9, 81, 3},               // others do not
        {14336 + 1, 0, 76, 1},
        {16384 + 12, 3, 31, 12 + 3 * 4096},
        {20480 + 2047, 0, 87, 2047},
        {22528, 0, -1, 0},                  // no help menu past the last category
        {30000, 0, -1, 0},
        {-1, 0, -1, 0},
    };
    for (const auto& c : cases) {
        CMenuData* menu = OpenHelp(&g_MenuRoot, c.code, c.extra);
        if (c.menuId < 0) {
            EXPECT_EQ(menu, nullptr) << "code " << c.code;
            continue;
        }
        // Regions and enemies open menus of their own; the rest help menus.
        std::int32_t id = -1, param = -1;
        if (const auto* help = dynamic_cast<const CHelpMenu*>(menu)) {
            id = help->menuId;
            param = help->param;
        } else if (const auto* enemy = dynamic_cast<const CEnemyStatusMenu*>(menu)) {
            id = kEnemyStatusMenuId;
            param = enemy->openedWith;
        } else if (const auto* region = dynamic_cast<const CRegionMapMenu*>(menu)) {
            id = kRegionMapMenuId;
            param = region->region();
        }
        EXPECT_EQ(id, c.menuId) << "code " << c.code;
        EXPECT_EQ(param, c.param) << "code " << c.code;
        test::ResetGlobals();
    }
}

TEST_F(MenuChainTest, ChangeCountdownShowsOnlyWhileTheMenuIsOpen) {
    test::RecordingGraphicsDevice device;
    g_Framework.device = &device;
    ProbeMenu menu("equipment");
    DrawChangeCountdown(menu, "装備", 30);
    ASSERT_FALSE(device.Draws().empty());
    EXPECT_EQ(device.Draws()[0]->vertices[0].colour, 0x80ff0000u);  // the band first, under its lines
    device.ClearRecord();
    menu.Close();
    DrawChangeCountdown(menu, "装備", 30);
    EXPECT_TRUE(device.Draws().empty());
    g_Framework.device = nullptr;
}

class MenuFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        g_SeVolumeOption = 0;
    }

    int SnapshotsDrawn() const {
        int count = 0;
        for (const auto& call : game_.device.calls)
            if (call.kind == test::RecordedCall::Kind::SetRenderTarget && call.texture != 0) ++count;
        return count;
    }

    test::GameHarness game_;
};

TEST_F(MenuFrameTest, TheSceneUnderAnUnchangedChainIsDrawnOnce) {
    OpenMenu(&g_MenuRoot, kPlainMenuId, 0);
    game_.device.ClearRecord();
    game_.Frames(6);
    EXPECT_EQ(SnapshotsDrawn(), 1);

    // Opening a menu during a frame takes the one below into a new snapshot.
    game_.Tap(Key::Escape);
    game_.Frames(4);
    EXPECT_EQ(SnapshotsDrawn(), 2);

    // So does deleting it once it has closed, seven frames later.
    game_.Tap(kCancelKey);
    game_.Frames(3);
    EXPECT_EQ(SnapshotsDrawn(), 2);
    EXPECT_NE(FindGameExitMenu(), nullptr);
    game_.Frames(2);
    EXPECT_EQ(SnapshotsDrawn(), 3);
    EXPECT_EQ(FindGameExitMenu(), nullptr);
}

TEST_F(MenuFrameTest, EscapeOpensOneExitConfirmationWhoseShutdownEndsTheGame) {
    game_.Tap(Key::Escape);
    game_.Tap(Key::Escape);
    game_.Frames(6);
    ASSERT_NE(FindGameExitMenu(), nullptr);
    EXPECT_EQ(g_MenuRoot.next.get(), FindGameExitMenu());
    EXPECT_EQ(g_MenuRoot.next->next, nullptr);

    game_.KeyDown(Key::Space);
    EXPECT_TRUE(game_.Frame());
    EXPECT_FALSE(game_.Frame());  // the loop ends
}

TEST_F(MenuFrameTest, NoAndCancelCloseTheExitConfirmation) {
    for (const bool byCancel : {false, true}) {
        game_.Tap(Key::Escape);
        game_.Frames(6);
        auto* menu = dynamic_cast<CGameExitMenu*>(FindGameExitMenu());
        ASSERT_NE(menu, nullptr);
        if (byCancel) {
            game_.Tap(kCancelKey);
        } else {
            game_.Tap(Key::Down);
            game_.Tap(Key::Down);
            EXPECT_EQ(menu->selection(), CGameExitMenu::kCarryOn);
            game_.Tap(Key::Space);
        }
        EXPECT_GE(menu->state, 1);
        game_.Frames(7);
        EXPECT_EQ(FindGameExitMenu(), nullptr);
        EXPECT_TRUE(game_.Frame());
        EXPECT_FALSE(g_ModeChangeRequest.pending);
    }
}

TEST_F(MenuFrameTest, ReturnToTitleClosesEveryMenuAndFadesToTheOpeningDemo) {
    OpenMenu(&g_MenuRoot, kPlainMenuId, 0);
    game_.Tap(Key::Escape);
    game_.Frames(6);
    game_.Tap(Key::Down);
    game_.Tap(Key::Space);
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, kTargetOpeningDemo);
    EXPECT_EQ(g_ModeChangeRequest.sourceMap, 1);
    for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) EXPECT_GE(m->state, 1);
    game_.Frames(8);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
}

}  // namespace
}  // namespace qm
