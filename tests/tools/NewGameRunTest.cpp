// A new game on the sample folder through the whole game on test doubles:
// the opening demo, the title's "はじめから", the gathering place where the
// entry script brings the party together, the village it ends in, and a
// player's first walk: out by the south road to the first field, a look at
// the field menu's consumables, a click on an enemy that the party fells, and
// back by the field's road. Each step
// names itself when it fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kGatheringMap = 559;
constexpr int kGatheredMembers = 3;  // the church fills the other two places
constexpr std::int32_t kVillageMap = 0;
constexpr std::int32_t kFieldMap = 5;
constexpr std::int32_t kFieldWestRoad = 0;  // the field's exit back to the village
constexpr std::uint32_t kLockMessage = 0x2;
constexpr std::uint32_t kLockWipeOut = 0x80;
constexpr std::uint32_t kSeed = 4646;
constexpr int kCancelKey = 0x2C;  // Z

int MembersInUse() {
    int count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) ++count;
    return count;
}

class NewGameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() +
                                    "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(game.Start());
        // The enemies' choices and the field's newcomers draw on the game's
        // random numbers, seeded from the clock at start-up: a fixed seed
        // makes every run walk the same way.
        SeedRandomState(g_GlobalInput.random, kSeed);
    }

    // Frames until `done` holds, at most `limit`; whether it held.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) game.Frame();
        return done();
    }
    void PointAt(int x, int y) {
        game.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
    }
    // Where a map pixel shows in the window.
    static std::pair<int, int> OnScreen(double x, double y) {
        double left = 0.0, top = 0.0;
        g_MapMode.GetViewOrigin(left, top);
        return {static_cast<int>((x - left) * g_MapMode.zoom), static_cast<int>((y - top) * g_MapMode.zoom)};
    }
    static bool InView(double x, double y) {
        const auto [sx, sy] = OnScreen(x, y);
        return sx >= 32 && sx < 1024 - 32 && sy >= 32 && sy < 768 - 32;
    }
    // The pointer rests at a window edge, which scrolls the view, until the
    // map pixel comes into view; whether it did within `limit` frames.
    bool ScrollUntilInView(double x, double y, int limit) {
        const auto [sx, sy] = OnScreen(x, y);
        PointAt(sx < 0 ? 0 : sx >= 1024 ? 1023 : 512, sy < 0 ? 0 : sy >= 768 ? 767 : 384);
        return FramesUntil([&] { return InView(x, y); }, limit);
    }
    // The pointer on a map pixel, then a click there.
    void ClickOnMap(double x, double y) {
        const auto [sx, sy] = OnScreen(x, y);
        PointAt(sx, sy);
        game.Frame();
        game.Click();
    }
    // The map log's lines added since the last call, oldest first.
    std::vector<std::string> NewLogLines() {
        std::vector<std::string> lines;
        const std::uint64_t added = g_MapMode.log.Added() - logSeen_;
        logSeen_ = g_MapMode.log.Added();
        for (std::size_t i = std::min<std::size_t>(added, g_MapMode.log.size()); i-- > 0;)
            lines.push_back(g_MapMode.log[i].message);
        return lines;
    }
    // The pop-up texts added since the last call, oldest first.
    std::vector<std::string> NewPopups() {
        std::vector<std::string> texts;
        const std::uint64_t added = g_MapMode.popups.Added() - popupsSeen_;
        popupsSeen_ = g_MapMode.popups.Added();
        for (std::size_t i = g_MapMode.popups.size() - std::min<std::size_t>(added, g_MapMode.popups.size());
             i < g_MapMode.popups.size(); ++i)
            texts.emplace_back(g_MapMode.popups[i]->text.c_str());
        return texts;
    }

    // Whether the enemy has fallen; the log lines and pop-ups of the frames
    // until then are kept as the player saw them.
    bool Fallen(const CBattleObj& enemy) {
        for (std::string& line : NewLogLines()) lines_.push_back(std::move(line));
        for (std::string& popup : NewPopups()) popups_.push_back(std::move(popup));
        return enemy.active == 0;
    }

    // The exit lowest on the map: the village's south road.
    static const CMapObj& LowestExit() {
        const CMapObj* lowest = &g_MapMode.MovePoint(0);
        for (std::int32_t number = 1; number < kMovePointCount; ++number) {
            const CMapObj& exit = g_MapMode.MovePoint(number);
            if (exit.active != 0 && exit.y > lowest->y) lowest = &exit;
        }
        return *lowest;
    }
    // An enemy on the map that a party member is charging at or acting on.
    static CBattleObj* EnemyHoldingTheParty() {
        for (std::int32_t member = 0; member < 5; ++member) {
            const auto* unit = dynamic_cast<const CBattleObj*>(g_MapMode.unitTable[static_cast<std::size_t>(member)]);
            if (unit == nullptr || unit->active == 0 || unit->actionState == 0 || unit->targetSlot < kFirstEnemySlot ||
                unit->targetSlot >= kUnitSlotCount)
                continue;
            auto* target = dynamic_cast<CBattleObj*>(g_MapMode.unitTable[static_cast<std::size_t>(unit->targetSlot)]);
            if (target != nullptr && target->active != 0) return target;
        }
        return nullptr;
    }

    test::GameHarness game;
    std::vector<std::string> lines_, popups_;

private:
    std::uint64_t logSeen_ = 0;
    std::uint64_t popupsSeen_ = 0;
};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(NewGameRunTest, ANewGameGathersThePartyWhichWalksToTheFieldFellsAnEnemyAndComesBack) {
    // Opening demo -> title: a click asks for the title.
    game.Click();
    ASSERT_TRUE(FramesUntil([] { return dynamic_cast<CTitleMode*>(g_CurrentMode) != nullptr; }, 60))
        << "step: the opening demo gives way to the title";
    // Title: after the 32 frames of the slide-in, "はじめから" rests at
    // (500, 500), 480 x 64; a click on its middle starts a new game.
    game.Frames(40);
    PointAt(740, 532);
    game.Frame();
    game.Click();
    ASSERT_TRUE(FramesUntil([] { return g_ModeChangeRequest.pending || g_CurrentMode == &g_MapMode; }, 5))
        << "step: \"はじめから\" asks for a map change";
    EXPECT_EQ(g_ModeChangeRequest.target, kGatheringMap) << "step: the new game starts at the gathering place";

    // The gathering: the entry script brings the three members together and
    // sends the party on; at no frame may the empty party count as wiped out.
    // Each member's joining opens its notice and status screen, which the
    // player closes with the cancel key (a click closes the notice, but the
    // status screen answers only cancel).
    bool gathered = false, wipedOut = false;
    int closedMenus = 0;
    const bool arrived = FramesUntil(
        [&] {
            if (g_MenuRoot.next != nullptr && !AreMenusClosing(g_MenuRoot.next.get())) {
                game.Tap(kCancelKey);
                ++closedMenus;
            }
            if (g_MapMode.wipeOutCountdown >= 0 || (g_MapMode.inputLock & kLockWipeOut) != 0) wipedOut = true;
            if (g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == kGatheringMap && MembersInUse() == kGatheredMembers)
                gathered = true;
            return wipedOut ||
                   (g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == kVillageMap && !g_ModeChangeRequest.pending);
        },
        400);
    EXPECT_FALSE(wipedOut) << "step: the gathering counts the party being gathered as wiped out";
    EXPECT_TRUE(gathered) << "step: the gathering place's script gathers three members";
    EXPECT_GE(closedMenus, kGatheredMembers) << "step: each joining member is shown to the player";
    ASSERT_TRUE(arrived) << "step: the gathering sends the party to the village (map now "
                         << g_MapMode.areaNumber << ")";

    // The village: three members on the map and the party check quiet.
    game.Frames(60);
    EXPECT_EQ(g_MapMode.areaNumber, kVillageMap) << "step: the party stays in the village";
    EXPECT_EQ(MembersInUse(), kGatheredMembers) << "step: three members reach the village";
    EXPECT_EQ(g_MapMode.wipeOutCountdown, -1) << "step: the village's party check finds the party standing";
    EXPECT_EQ(g_MapMode.inputLock & (kLockWipeOut | kLockPartyJoined), 0u)
        << "step: the village holds no wipe-out or joining lock";
    for (int member = 0; member < kGatheredMembers; ++member)
        EXPECT_NE(g_MapMode.Unit(member).active, 0) << "step: member " << member << " stands on the village map";

    // The village greets a party that comes for the first time: its message
    // holds the map until the player clicks it away (the button held for two
    // frames, as a click lasts).
    ASSERT_TRUE(FramesUntil(
        [&] {
            if ((g_MapMode.inputLock & kLockMessage) != 0) {
                game.MouseDown(0);
                game.Frames(2);
                game.MouseUp(0);
                game.Frames(8);
            }
            return g_MapMode.inputLock == 0 && g_MapMode.entryTimer == 0;
        },
        300))
        << "step: the village's greeting closes on a click (lock " << g_MapMode.inputLock << ")";

    // Out of the village: the view is scrolled down to the south road, whose
    // exit (the lowest on the map) is clicked.
    const CMapObj& southRoad = LowestExit();
    ASSERT_TRUE(ScrollUntilInView(southRoad.x, southRoad.y, 120)) << "step: the view finds the village's south road";
    ClickOnMap(southRoad.x, southRoad.y);
    ASSERT_TRUE(FramesUntil([] { return g_MapMode.areaNumber == kFieldMap && !g_ModeChangeRequest.pending; }, 120))
        << "step: the south road leads to the first field (map now " << g_MapMode.areaNumber << ")";
    const CMapObj& westRoad = g_MapMode.MovePoint(kFieldWestRoad);
    EXPECT_LT(std::abs(g_MapMode.Unit(0).x - westRoad.x) + std::abs(g_MapMode.Unit(0).y - westRoad.y), 64.0)
        << "step: the party comes into the field by its west road";
    FramesUntil([] { return g_MapMode.entryTimer == 0; }, 60);

    // The field menu, opened with the cancel key where the pointer rests on
    // nothing: a new game carries two herbs and a third item in its first
    // three consumable slots, and its fourth slot, in use, is empty.
    PointAt(1000, 700);
    game.Frame();
    ASSERT_EQ(g_MapMode.hoveredObject, nullptr) << "step: the pointer rests on nothing";
    game.Tap(kCancelKey);
    ASSERT_TRUE(FramesUntil([] { return g_MenuRoot.next != nullptr; }, 5)) << "step: the field menu opens";
    game.Frames(10);
    game.device.ClearRecord();
    game.Frame();
    {
        // The rows' names from the list's corner (750, 138): inset 16 and past
        // the icon 32 across, 26 down, one two-line row of 52 after another.
        // The empty slot reads "----", where a nameless icon would stand.
        std::vector<std::pair<std::string, int>> column;
        for (const test::RecordedText& text : game.device.Texts())
            if (text.x == 750 + 16 + 32) column.emplace_back(text.bytes, text.y);
        const std::vector<std::pair<std::string, int>> expected = {
            {"薬草", 138 + 26}, {"薬草", 138 + 26 + 52}, {"石ころ", 138 + 26 + 104}, {"----", 138 + 26 + 156}};
        EXPECT_EQ(column, expected) << "step: the field menu lists the new game's consumables\n"
                                    << game.device.TextList();
    }
    game.Tap(kCancelKey);
    ASSERT_TRUE(FramesUntil([] { return g_MenuRoot.next == nullptr; }, 60)) << "step: the field menu closes";

    // The fight: the view is scrolled to the first enemy, which is clicked;
    // the party goes for it until it falls, and the player reads what that
    // brought.
    auto* enemy = dynamic_cast<CBattleObj*>(g_MapMode.unitTable[kFirstEnemySlot]);
    ASSERT_NE(enemy, nullptr) << "step: the field has its enemy";
    ASSERT_NE(enemy->active, 0) << "step: the field has its enemy";
    NewLogLines();
    NewPopups();
    ASSERT_TRUE(ScrollUntilInView(enemy->x, enemy->y, 300)) << "step: the view finds the first enemy";
    ClickOnMap(enemy->x, enemy->y);
    ASSERT_EQ(g_MapMode.selectedObject, enemy) << "step: a click on the enemy selects it";
    ASSERT_TRUE(FramesUntil([&] { return Fallen(*enemy); }, 1500))
        << "step: the party fells the clicked enemy (HP " << enemy->GetHP() << ")";
    game.Frame();
    Fallen(*enemy);
    EXPECT_TRUE(Contains(lines_, "ブルースライム を倒した！")) << "step: the log tells the enemy fell";
    EXPECT_TRUE(Contains(lines_, "pt の経験値を獲得！")) << "step: the log tells the experience won";
    EXPECT_TRUE(Contains(popups_, " EXP")) << "step: the experience shows over the fallen enemy";
    EXPECT_TRUE(Contains(lines_, " 個入手！")) << "step: the log tells the drop";

    // Back: the player sends the party to the west road. The exit takes the
    // whole party, so an enemy that holds a member in a fight on the way (the
    // field's others, or one that wanders in) is picked with a click and
    // fought first, as the party goes only for the enemy the player picks.
    const auto cameHome = [] { return g_MapMode.areaNumber == kVillageMap && !g_ModeChangeRequest.pending; };
    for (int round = 0; round < 8 && !cameHome(); ++round) {
        if (CBattleObj* foe = EnemyHoldingTheParty()) {
            ASSERT_TRUE(ScrollUntilInView(foe->x, foe->y, 300)) << "step: the view finds the enemy in the way";
            if (g_MapMode.selectedObject != foe) ClickOnMap(foe->x, foe->y);
            ASSERT_TRUE(FramesUntil([&] { return Fallen(*foe); }, 1500))
                << "step: the party fells the enemy in its way (slot " << foe->index << ", HP " << foe->GetHP() << ")";
                    continue;
        }
        ASSERT_TRUE(ScrollUntilInView(westRoad.x, westRoad.y, 600)) << "step: the view finds the field's west road";
        if (g_MapMode.selectedObject != &westRoad) ClickOnMap(westRoad.x, westRoad.y);
        FramesUntil([&] { return cameHome() || EnemyHoldingTheParty() != nullptr; }, 900);
    }
    ASSERT_TRUE(cameHome()) << "step: the party walks to the west road and comes back to the village (map now "
                            << g_MapMode.areaNumber << ")";
    const CMapObj& home = LowestExit();
    EXPECT_LT(std::abs(g_MapMode.Unit(0).x - home.x) + std::abs(g_MapMode.Unit(0).y - home.y), 64.0)
        << "step: the party comes home by the south road";
}

}  // namespace
}  // namespace qm
