#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "MapDataWriter.h"
#include "battle/core/Action.h"
#include "data/DataTables.h"
#include "field/map/MapCamera.h"
#include "field/map/MapMode.h"
#include "game/catalogue/OptionSettingData.h"
#include "field/map/MapRecordBytes.h"
#include "field/objects/MapPoints.h"
#include "field/objects/ObjectRecord.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/FakeMapUnitSeam.h"
#include "support/TempGameFolder.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

std::vector<std::pair<std::int32_t, std::int32_t>>* g_opened = nullptr;

// A field (place 41) of 40 x 30 tiles with move point 1 at tile (10, 10),
// a fake unit seam, the sounds and opened menus heard, and the pointer's
// buttons as the test sets them.
class MapUpdateTest : public ::testing::Test {
protected:
    MapUpdateTest() {
        g_AreaTable[41].region = 2;
        g_RegionTable[2] = CRegionData();
        tools::MapDataWriter field(40, 30, 1);
        field.AddMovePoint(1, 10, 10);
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", 41);
        EXPECT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), field.Bytes()));
        g_opened = &opened;
        MenuChainLinks links;
        links.createMenu = [](std::int32_t id, std::int32_t param) {
            g_opened->emplace_back(id, param);
            return std::make_unique<CMenuData>();
        };
        SetMenuChainLinks(links);
        g_ObjectRecord.playSound = [this](std::int32_t effect) { sounds.push_back(effect); };
        g_GameRecord.OptionWord(2) = 100;
        map->Setup(false);
        map->EnterMap(41, 0);
        g_Input->buttons.fill(0);
    }
    ~MapUpdateTest() override {
        g_Input->buttons.fill(0);
        ResetMenuChain();
        SetMenuChainLinks({});
        g_ObjectRecord.Reset();
        g_MapRecordBytes = {};
        g_GameRecord.ResetOwnState();
        g_opened = nullptr;
    }

    // One frame with a button pressed in it and the pointer over a map point
    // (the camera drifts toward the party, so the pointer follows it).
    void PressAt(int button, double x, double y) {
        double originX = 0.0, originY = 0.0;
        map->GetViewOrigin(originX, originY);
        g_Input->mouseX = static_cast<std::int32_t>(x - originX);
        g_Input->mouseY = static_cast<std::int32_t>(y - originY);
        g_Input->buttons[static_cast<std::size_t>(button)] = 1;
        map->Update();
        g_Input->buttons[static_cast<std::size_t>(button)] = 0;
    }

    test::TempGameFolder folder;
    test::CatalogueSnapshot catalogue;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
    std::vector<std::int32_t> sounds;
    std::vector<std::pair<std::int32_t, std::int32_t>> opened;
};

// The map reads the settings by their words in the record: each must be the
// word the settings screen edits under that name.
TEST_F(MapUpdateTest, TheMapReadsTheWordsTheSettingsScreenEdits) {
    InitOptionSettingTable();
    const std::pair<const char*, int> words[] = {
        {"オートカメラ", kAutoCameraOption}, {"スクロール方式", kScrollMethodOption}, {"ログ表示数", kMapLogLinesOption},
        {"歩調合せ", kPaceOption},           {"行動時ウェイト", kActionWaitOption}, {"SE音量", 2},
    };
    for (const auto& [name, word] : words) {
        SCOPED_TRACE(name);
        const COptionSettingData* row = nullptr;
        for (const COptionSettingData& r : g_OptionTable)
            if (r.name == name) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->setting, &g_GameRecord.OptionWord(word));
    }
}

TEST_F(MapUpdateTest, TheDayAndNightTintFollowsTheClock) {
    struct Case {
        const char* what;
        std::int32_t clock;
        std::uint8_t outdoor;
        std::uint32_t option;
        std::uint32_t tint;
        std::uint8_t on;
    };
    const Case cases[] = {
        {"17:30", 3450, 1, 0, 0x20ff8000, 1},
        {"18:30", 3750, 1, 0, 0x50804040, 1},
        {"midnight", 5400, 1, 0, 0x60000080, 1},
        {"06:30 as 17:30", 150, 1, 0, 0x20ff8000, 1},
        {"noon", 1800, 1, 0, 0, 0},
        {"endless night", 1800, 1, 0x80, 0x60000080, 1},
        {"indoors", 5400, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->outdoorFlag = c.outdoor;
        map->mapOption = c.option;
        map->screenTint.fill(0x12345678);
        map->UpdateDayNightTint(c.clock);
        for (std::uint32_t corner : map->screenTint) EXPECT_EQ(corner, c.tint);
        EXPECT_EQ(map->tintSet, c.on);
    }
}

TEST_F(MapUpdateTest, CombatWithin31QuietFramesKeepsTheBattleAndThe32ndQuietFrameEndsIt) {
    seam.units[0].fighting = true;
    for (int i = 0; i < 10; ++i) map->Update();
    const std::int32_t start = map->battleStartFrame;
    const std::int32_t index = g_GameRecord.battleTotalsIndex;
    EXPECT_EQ(map->battleCounter, 10);
    seam.units[0].fighting = false;
    for (int i = 0; i < 20; ++i) map->Update();
    seam.units[0].fighting = true;
    map->Update();
    EXPECT_EQ(map->battleCounter, 1);
    EXPECT_EQ(map->battleStartFrame, start) << "the same battle goes on";
    seam.units[0].fighting = false;
    for (int i = 0; i < 31; ++i) map->Update();
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, index);
    map->Update();
    EXPECT_EQ(map->battleCounter, -32);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (index + 1) % 8) << "the battle was stored";
}

// The music fades with the wipe-out count; on the frame past 100 it would be
// set to -1 percent.
TEST_F(MapUpdateTest, TheWipeOutFadeNeverSetsTheMusicBelowSilenceAndARevivalBreaksItOff) {
    for (std::int32_t m = 0; m < 5; ++m) seam.units[static_cast<std::size_t>(m)].incapacitated = true;
    map->Update();
    EXPECT_EQ(map->wipeOutCountdown, 1);
    EXPECT_EQ(map->inputLock & 0x80, 0x80u);
    for (int i = 0; i < 49; ++i) map->Update();
    EXPECT_EQ(map->wipeOutVolume, 50);
    seam.units[3].incapacitated = false;  // a member gets up
    map->Update();
    EXPECT_EQ(map->wipeOutCountdown, -1);
    EXPECT_EQ(map->wipeOutVolume, 100);
    EXPECT_EQ(map->inputLock & 0x80, 0u);

    seam.units[3].incapacitated = true;
    std::vector<std::int32_t> volumes;
    for (int i = 0; i < 101; ++i) {
        map->Update();
        volumes.push_back(map->wipeOutVolume);
    }
    EXPECT_EQ(volumes[99], 0);   // count 100
    EXPECT_EQ(volumes[100], 0);  // count 101: the wipe-out is handled
    EXPECT_EQ(map->wipeOutCountdown, -1);
}

// With three members the two empty slots count among the fallen from the
// start, and leave nobody standing when the three are down, which starts the
// wipe-out.
TEST_F(MapUpdateTest, EmptySlotsCountAsFallenAndAPartyOfThreeAllDownIsWipedOut) {
    for (std::size_t m = 0; m < 3; ++m) g_GameRecord.party[m].inUse = 1;
    seam.units[3].incapacitated = true;  // as the game's seam answers for an empty slot
    seam.units[4].incapacitated = true;
    map->Update();
    EXPECT_EQ(g_GameRecord.fallenCount, 2);
    EXPECT_EQ(map->wipeOutCountdown, -1);

    seam.units[1].incapacitated = true;
    map->Update();
    EXPECT_EQ(g_GameRecord.fallenCount, 3);
    EXPECT_EQ(map->wipeOutCountdown, -1);

    seam.units[0].incapacitated = true;
    seam.units[2].incapacitated = true;
    map->Update();
    EXPECT_EQ(g_GameRecord.fallenCount, 5);
    EXPECT_EQ(map->wipeOutCountdown, 1);
}

// Actions that test the walk: one appends another and ends; the appended one
// notes whether the first was still there when it ran.
struct WalkLog {
    int appendedRuns = 0;
    bool firstAliveWhenAppendedRan = false;
    bool firstDeleted = false;
    int ownUpdates = 0;
};
WalkLog* g_walk = nullptr;

class AppendedAction final : public CAction {
public:
    bool Update(CMapMode& map) override {
        ++g_walk->appendedRuns;
        g_walk->firstAliveWhenAppendedRan = !g_walk->firstDeleted;
        return CAction::Update(map);
    }
};
class AppendingAction final : public CAction {
public:
    ~AppendingAction() override { g_walk->firstDeleted = true; }
    bool Update(CMapMode& map) override {
        map.runningActions.push_back(std::make_unique<AppendedAction>());
        return false;
    }
};
class CountingAction final : public CAction {
public:
    bool Update(CMapMode& map) override {
        ++g_walk->ownUpdates;
        return CAction::Update(map);
    }
};

TEST_F(MapUpdateTest, AnActionAppendedDuringTheWalkRunsThatFrameAndOneThatEndsIsDeletedAfterIt) {
    WalkLog walk;
    g_walk = &walk;
    map->runningActions.push_back(std::make_unique<AppendingAction>());
    auto ending = std::make_unique<CountingAction>();
    ending->endCountdown = 5;  // counting down: the base update runs, not its own
    map->runningActions.push_back(std::move(ending));
    map->Update();
    EXPECT_EQ(walk.appendedRuns, 1);
    EXPECT_TRUE(walk.firstAliveWhenAppendedRan);
    EXPECT_TRUE(walk.firstDeleted);
    EXPECT_EQ(walk.ownUpdates, 0);
    ASSERT_EQ(map->runningActions.size(), 2u);
    EXPECT_NE(dynamic_cast<CountingAction*>(map->runningActions[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AppendedAction*>(map->runningActions[1].get()), nullptr);
    map->runningActions.clear();
    g_walk = nullptr;
}

TEST_F(MapUpdateTest, WhileATimeStopActionIsSetOnlyItRunsAndEverythingElseStands) {
    map->runningActions.push_back(std::make_unique<CAction>());
    map->runningActions.push_back(std::make_unique<CAction>());
    CAction& stopper = *map->runningActions[0];
    CAction& other = *map->runningActions[1];
    map->timeStopAction = &stopper;
    const std::int32_t clock = g_GameRecord.clock;
    map->Update();
    map->Update();
    EXPECT_EQ(stopper.frame, 2);
    EXPECT_EQ(other.frame, 0);
    EXPECT_EQ(g_GameRecord.clock, clock);
    // Time runs again: the whole list and the clock.
    map->timeStopAction = nullptr;
    map->Update();
    EXPECT_EQ(stopper.frame, 3);
    EXPECT_EQ(other.frame, 1);
    EXPECT_NE(g_GameRecord.clock, clock);
    map->runningActions.clear();
}

TEST_F(MapUpdateTest, ABlockingActionHoldsTheClockByTheWaitSettingAndAFieldActionOnlyTo64) {
    struct Case {
        const char* what;
        std::int32_t wait;  // the action-wait setting: 0 none, 1 hostile actions, 2 all
        bool blocking, endsEarly;
        std::int32_t frame, battleCounter;
        bool held;
    };
    const Case cases[] = {
        {"blocking, wait on all", 2, true, false, 10, 0, true},
        {"a field action at 64", 2, true, true, 64, 0, true},
        {"a field action past 64", 2, true, true, 65, 0, false},
        {"not blocking", 2, false, false, 10, 0, false},
        {"wait off", 0, true, false, 10, 0, false},
        {"the battle long over", 2, true, false, 10, -32, false},
        {"hostile only, no actor", 1, true, false, 10, 0, false},
    };
    const std::int32_t savedWait = g_GameRecord.OptionWord(kActionWaitOption);
    for (const Case& c : cases) {
        g_GameRecord.OptionWord(kActionWaitOption) = c.wait;
        map->battleCounter = c.battleCounter;
        auto action = std::make_unique<CAction>();
        action->blocking = c.blocking;
        action->blockingEndsEarly = c.endsEarly;
        action->frame = c.frame;
        map->runningActions.push_back(std::move(action));
        const std::int32_t clock = g_GameRecord.clock;
        map->Update();
        EXPECT_EQ(g_GameRecord.clock == clock, c.held) << c.what;
        map->runningActions.clear();
    }
    g_GameRecord.OptionWord(kActionWaitOption) = savedWait;
}

TEST_F(MapUpdateTest, AnObjectFreedSinceTheLastFrameIsDroppedFromTheDrawOrderUnread) {
    // A command may put a new object into a slot and free the old one between
    // two frames; last frame's draw order still names the old one. Under the
    // address sanitizer, reading it is caught.
    constexpr std::size_t kSlot = 150;
    auto first = std::make_unique<CMapObj>();
    first->active = 1;
    first->index = static_cast<std::int32_t>(kSlot);
    map->objects[kSlot] = first.get();
    map->Update();
    ASSERT_NE(std::find(map->drawList.begin(), map->drawList.end(), first.get()), map->drawList.end());

    auto second = std::make_unique<CMapObj>();
    second->active = 1;
    second->index = static_cast<std::int32_t>(kSlot);
    map->objects[kSlot] = second.get();
    const CMapObj* gone = first.get();
    first.reset();
    map->Update();
    EXPECT_EQ(std::find(map->drawList.begin(), map->drawList.end(), gone), map->drawList.end());
    EXPECT_NE(std::find(map->drawList.begin(), map->drawList.end(), second.get()), map->drawList.end());
    map->objects[kSlot] = nullptr;
    map->drawList.fill(nullptr);
}

TEST_F(MapUpdateTest, ClicksSelectAndDeselectAndCancelOpensTheMenuOfWhatIsUnderThePointer) {
    // Member 0 stands far off, so no one reaches the exit and it stays selected.
    CMoveObj& far = map->Unit(0);
    far.active = 1;
    far.x = far.goalX = 35 * 32;
    far.y = far.goalY = 25 * 32;
    const CMapObj& exit = map->MovePoint(1);
    ASSERT_EQ(exit.active, 1);
    PressAt(Button::Decide, exit.x, exit.y);
    EXPECT_EQ(map->selectedObject, &exit);
    PressAt(Button::Decide, exit.x, exit.y);
    EXPECT_EQ(map->selectedObject, nullptr);
    PressAt(Button::Decide, exit.x, exit.y);
    PressAt(Button::Decide, exit.x + 200, exit.y);  // empty ground
    EXPECT_EQ(map->selectedObject, nullptr);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{9, 10, 9}));

    CMoveObj& member = map->Unit(2);
    member.active = 1;
    member.x = member.goalX = 20 * 32;
    member.y = member.goalY = 20 * 32;
    double drawX = 0.0, drawY = 0.0;
    member.GetDrawPosition(drawX, drawY);
    PressAt(Button::Cancel, drawX, drawY);
    PressAt(Button::Cancel, member.x + 300, member.y);
    EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 2}, {0, 0}}));
    EXPECT_EQ(map->skillRefreshRequest, 1);
}

// Member 0 stands a tile below the object, so that it is in reach; then the
// object is clicked and a frame runs.
void StandBesideAndClick(CMapMode& map, const CMapObj& object, const std::function<void(double, double)>& press) {
    CMoveObj& member = map.Unit(0);
    member.active = 1;
    member.x = member.goalX = object.x;
    member.y = member.goalY = object.y + 64;
    double drawX = 0.0, drawY = 0.0;
    object.GetDrawPosition(drawX, drawY);
    press(drawX, drawY);
    map.Update();
}

TEST_F(MapUpdateTest, ClickingAWarpPointOpensTheWarpMenuOfItsRegionOnTheMenuRoot) {
    g_RegionWarpPoints[2] = {41, 12, 12};
    map->EnterMap(41, 0);
    const CMapObj* warp = nullptr;
    for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot && warp == nullptr; ++slot)
        warp = dynamic_cast<const CWarpObj*>(map->objects[static_cast<std::size_t>(slot)]);
    ASSERT_NE(warp, nullptr);

    StandBesideAndClick(*map, *warp, [this](double x, double y) { PressAt(Button::Decide, x, y); });

    EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{89, 2}}));
    EXPECT_NE(g_MenuRoot.next, nullptr);
}

// The chest achievements count the chests found (1 and 10 are reached at the
// tenth); the region's own one comes when its last shut chest opens.
TEST_F(MapUpdateTest, OpeningARegionsLastChestReachesTheChestCountAndTheRegionsAchievements) {
    constexpr std::int32_t kRegion = 10;  // "お宝制覇「ラクリア平原」" is its achievement, id 99
    InitAchievementTable();
    g_AreaTable[41].region = kRegion;
    g_RegionTable[kRegion] = CRegionData();
    g_RegionTable[kRegion].places = {7, 8};
    map->EnterMap(41, 0);
    g_GameRecord.placeFlags[8] = 1;
    g_GameRecord.statistics.chestsFound = 9;
    const std::int32_t slot = map->PlaceTreasure(kLastHeapSlot, 7, 12, 12);
    const CMapObj* chest = map->objects[static_cast<std::size_t>(slot)];
    ASSERT_NE(chest, nullptr);

    StandBesideAndClick(*map, *chest, [this](double x, double y) { PressAt(Button::Decide, x, y); });

    EXPECT_EQ(g_GameRecord.placeFlags[7], 1);
    EXPECT_EQ(g_GameRecord.statistics.chestsFound, 10);
    std::vector<std::int32_t> reached;
    for (const auto& [id, entry] : g_GameRecord.achievements) reached.push_back(id);
    EXPECT_EQ(reached, (std::vector<std::int32_t>{92, 93, 99}));
    ResetInformationWindows();
}

// Opening a chest sets the map's chest-opened byte as well as the chest's
// own; touching it again changes nothing, and the next map starts clear.
TEST_F(MapUpdateTest, AChestThatOpensSetsTheMapsChestOpenedByte) {
    const std::int32_t slot = map->PlaceTreasure(kLastHeapSlot, 7, 12, 12);
    CMapObj* chest = map->objects[static_cast<std::size_t>(slot)];
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(map->chestOpened, 0);

    StandBesideAndClick(*map, *chest, [this](double x, double y) { PressAt(Button::Decide, x, y); });

    EXPECT_EQ(g_GameRecord.placeFlags[7], 1);
    EXPECT_EQ(map->chestOpened, 1);
    EXPECT_FALSE(chest->Activate(*map, 0)) << "an opened chest pays nothing again";
    EXPECT_EQ(map->chestOpened, 1);
    map->EnterMap(41, 0);
    EXPECT_EQ(map->chestOpened, 0);
    ResetInformationWindows();
}

// The distance walked is sent every 16th map frame in whole kilometres as a
// total: 43 km reaches "マラソンランナー" (68, at 42), which no event of exactly
// 43 would; 218 km reaches "箱根ランナー" (69) with it, 217.999 km does not.
// It credits nobody for an achievement reached before: the member in slot 0,
// whose card lacks 68, earns no merit for the old one. The longest walk's
// total is the largest int, past 4,608 km (71) and every walk before it.
TEST_F(MapUpdateTest, TheDistanceWalkedReachesEveryThresholdPassedAndCreditsNoOneAgain) {
    InitAchievementTable();
    g_GameRecord.roster.emplace_back("member", 0, "", 0, 980, 1000, 10);
    g_GameRecord.party[0].inUse = 1;
    g_GameRecord.party[0].historyIndex = 0;
    const struct {
        const char* what;
        bool reachedBefore;
        double metres;
        std::vector<std::int32_t> reached;
        bool cardHasIt;
    } cases[] = {
        {"43 km, nothing reached yet", false, 43000.0, {68}, true},
        {"218 km: 42 and 218 at once", false, 218000.0, {68, 69}, true},
        {"217.9 km counts 217", false, 217999.0, {68}, true},
        {"42 km, reached before", true, 42000.0, {68}, false},
        {"the longest walk: 2,147,483,647 km", false, 2147483647000.0, {68, 69, 70, 71}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameRecord.achievements.clear();
        g_GameRecord.roster[0].results.clear();
        if (c.reachedBefore) g_GameRecord.achievements[68] = AchievementEntry{};
        g_GameRecord.statistics.distanceWalked = c.metres;
        for (int f = 0; f < 16; ++f) map->Update();
        std::vector<std::int32_t> reached;
        for (const auto& [id, entry] : g_GameRecord.achievements) reached.push_back(id);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(g_GameRecord.roster[0].results.contains(68), c.cardHasIt);
    }
    ResetInformationWindows();
}

}  // namespace
}  // namespace qm
