#include "support/PlayThroughEnd.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "SampleWorldBoss.h"
#include "battle/core/Action.h"
#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/modes/EndingMode.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "menus/GameExitMenu.h"
#include "menus/events/SelectEventMenu.h"
#include "menus/save/SaveMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuData.h"

namespace qm::test {
namespace {

constexpr int kCancelKey = 0x2C;  // Z
constexpr std::int32_t kVillage = 0;
constexpr std::int32_t kChurch = 1;
constexpr std::int32_t kChurchDoor = 0;
constexpr std::int32_t kElder = 93;
constexpr std::int32_t kPriest = 95;
constexpr int kEldersGift = 1;       // the elder's second row
constexpr int kPriestsRecords = 2;   // the priest's third errand: the save list
constexpr std::int32_t kGiftFlag = 1;  // event flag: the gift was taken and the east road opened
constexpr std::int32_t kSaveSlot = 1;
constexpr std::int32_t kLastBossRecord = 166;
constexpr std::int32_t kLastBossFall = 307;

// The save and load lists' row of a slot, and "はい" of the question over it.
constexpr int SlotRowX() { return 30 + 40; }
constexpr int SlotRowY(int slot) { return 50 + 16 + 64 * slot + 20; }
constexpr int YesX() { return 490 + 40; }
constexpr int YesY(int slot) { return slot * 64 + 48 + 16 + 10; }

const CMenuData* TopMenu() {
    const CMenuData* menu = &g_MenuRoot;
    while (menu->next != nullptr) menu = menu->next.get();
    return menu;
}
template <class Menu>
const Menu* OpenOnTop() {
    const auto* menu = dynamic_cast<const Menu*>(TopMenu());
    return menu != nullptr && menu->state == 0 ? menu : nullptr;
}
bool NoMenus() { return g_MenuRoot.next == nullptr; }

bool InMap(std::int32_t area) {
    return g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == area && !g_ModeChangeRequest.pending;
}
template <class Mode>
bool InMode() {
    return dynamic_cast<Mode*>(g_CurrentMode) != nullptr && !g_ModeChangeRequest.pending;
}
// The map takes commands again: no lock, the entry's fade done.
bool MapSettled() { return g_MapMode.inputLock == 0 && g_MapMode.entryTimer == 0 && NoMenus(); }

std::string ModeName() {
    if (g_CurrentMode == &g_MapMode) return "map " + std::to_string(g_MapMode.areaNumber);
    if (dynamic_cast<COPDemoMode*>(g_CurrentMode) != nullptr) return "opening demo";
    if (dynamic_cast<CTitleMode*>(g_CurrentMode) != nullptr) return "title";
    if (dynamic_cast<CEndingMode*>(g_CurrentMode) != nullptr) return "ending";
    return "none";
}

bool RunsAction(std::int32_t number) {
    for (const auto& action : g_MapMode.runningActions)
        if (action != nullptr && action->actionNumber == number) return true;
    return false;
}

std::uint64_t Fnv1a(const std::vector<char>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Where a map pixel shows in the window.
std::pair<int, int> OnScreen(double x, double y) {
    double left = 0.0, top = 0.0;
    g_MapMode.GetViewOrigin(left, top);
    return {static_cast<int>(std::lround((x - left) * g_MapMode.zoom)),
            static_cast<int>(std::lround((y - top) * g_MapMode.zoom))};
}
bool InView(double x, double y) {
    const auto [sx, sy] = OnScreen(x, y);
    return sx >= 32 && sx < 1024 - 32 && sy >= 32 && sy < 768 - 32;
}

}  // namespace

std::string FirstDifference(const PlayThroughResult& a, const PlayThroughResult& b) {
    if (a.failure != b.failure) return "the failure: \"" + a.failure + "\" against \"" + b.failure + "\"";
    const std::size_t common = std::min(a.checkpoints.size(), b.checkpoints.size());
    for (std::size_t i = 0; i < common; ++i) {
        const PlayCheckpoint& x = a.checkpoints[i];
        const PlayCheckpoint& y = b.checkpoints[i];
        if (x.step != y.step) return "checkpoint " + std::to_string(i) + ": " + x.step + " against " + y.step;
        if (x.mode != y.mode) return x.step + ": the mode, " + x.mode + " against " + y.mode;
        if (x.record != y.record) return x.step + ": the record's " + DifferingFields(x.record, y.record);
    }
    if (a.checkpoints.size() != b.checkpoints.size()) return "the number of checkpoints";
    if (a.endingEntered != b.endingEntered) return "whether the ending was entered";
    if (a.bossFallFrames != b.bossFallFrames) return "the frames of the last boss's fall";
    if (a.endingFrames != b.endingFrames) return "the frames of the ending";
    if (a.saveHash != b.saveHash) return "the save file's bytes";
    if (a.frames != b.frames) return "the number of frames";
    return "";
}

PlayThroughEnd::PlayThroughEnd(GameHarness& game, PlayThroughOptions options)
    : game_(game), options_(std::move(options)) {}

PlayThroughResult PlayThroughEnd::Run() {
    game_.drawing = options_.draw;
    if (!options_.soundEffects) g_GameRecord.OptionWord(kSeVolumeWord) = 0;
    Play();
    game_.drawing = true;
    return std::move(result_);
}

bool PlayThroughEnd::Play() {
    return NewGameToVillage() && SaveAtThePriest() && BackToTheTitle() && LoadFromTheTitle() &&
           OutOfTheChurchToTheEastRoad() && WalkTheRoad() && FellTheLastBoss() && ThroughTheEnding();
}

// --- the player's hands ------------------------------------------------------------

void PlayThroughEnd::Frame() {
    game_.Frame();
    ++result_.frames;
    result_.draws += game_.device.CountOf(RecordedCall::Kind::Draw);
    game_.device.ClearRecord();
    if (options_.afterFrame) options_.afterFrame(result_.frames);
}

void PlayThroughEnd::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

template <typename Done>
bool PlayThroughEnd::Until(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
}

void PlayThroughEnd::PointAt(int x, int y) {
    game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
}

void PlayThroughEnd::Click() {
    game_.MouseDown(0);
    Frame();
    game_.MouseUp(0);
    Frames(2);
}

// A key pressed for one frame, then let go until its counter is back to 0.
void PlayThroughEnd::Tap(int key) {
    game_.KeyDown(key);
    Frame();
    game_.KeyUp(key);
    Frames(2);
}

// The decide button held for two frames, as a player closes a message.
void PlayThroughEnd::HoldDecide() {
    game_.MouseDown(0);
    Frames(2);
    game_.MouseUp(0);
    Frames(8);
}

// The pointer rests at a window edge, which scrolls the view, until the map
// pixel is in view; then the pointer on it and a click.
bool PlayThroughEnd::ClickOnMap(double x, double y) {
    const auto [sx, sy] = OnScreen(x, y);
    PointAt(sx < 0 ? 0 : sx >= 1024 ? 1023 : 512, sy < 0 ? 0 : sy >= 768 ? 767 : 384);
    if (!Until([&] { return InView(x, y); }, 600)) return false;
    const auto [cx, cy] = OnScreen(x, y);
    PointAt(cx, cy);
    Frame();
    Click();
    return true;
}

// A click on a person; the party walks up and the person's talk starts with
// its choice of errands.
bool PlayThroughEnd::TalkTo(std::int32_t object) {
    const CMapObj* person = g_MapMode.objects[static_cast<std::size_t>(object)];
    if (person == nullptr || person->active == 0) return false;
    if (!ClickOnMap(person->x, person->y)) return false;
    return Until([] { return (g_MapMode.inputLock & kLockSelect) != 0 && OpenOnTop<CSelectEventMenu>() != nullptr; },
                 600);
}

// A choice's row taken with the keys: the highlight moved down from the top, then Space.
void PlayThroughEnd::ChooseRow(int row) {
    Frames(8);
    for (int i = 0; i < row; ++i) Tap(Key::Down);
    Tap(Key::Space);
}

bool PlayThroughEnd::Fail(std::string step) {
    char lock[16];
    std::snprintf(lock, sizeof lock, "%x", g_MapMode.inputLock);
    result_.failure = "step: " + std::move(step) + " (mode " + ModeName() + ", frame " +
                      std::to_string(result_.frames) + ", map lock " + lock + ", entry timer " +
                      std::to_string(g_MapMode.entryTimer) + (NoMenus() ? ", no menu" : ", a menu open") + ")";
    return false;
}

void PlayThroughEnd::Checkpoint(std::string step) {
    result_.checkpoints.push_back({std::move(step), ModeName(), DumpGameRecord(g_GameRecord)});
}

// --- the run ---------------------------------------------------------------------------

// The state the second half sets out from: a new game through the gathering
// place to the village, its greeting closed. (The first half's run, which
// recruits, fights and equips, will hand its village over here instead.)
bool PlayThroughEnd::NewGameToVillage() {
    Click();
    if (!Until(InMode<CTitleMode>, 60)) return Fail("the opening demo gives way to the title on a click");
    // After the 32 frames of the slide-in "はじめから" rests at (500, 500), 480 x 64.
    Frames(40);
    PointAt(740, 532);
    Frame();
    Click();
    if (!Until([] { return g_ModeChangeRequest.pending || g_CurrentMode == &g_MapMode; }, 5))
        return Fail("\"はじめから\" starts a new game");
    // Each joining member's notice and status screen is closed with the cancel key.
    if (!Until(
            [&] {
                if (g_MenuRoot.next != nullptr && !AreMenusClosing(g_MenuRoot.next.get())) Tap(kCancelKey);
                return InMap(kVillage);
            },
            400))
        return Fail("the gathering place sends the party to the village");
    Frames(60);
    if (!Until(
            [&] {
                if ((g_MapMode.inputLock & kLockMessage) != 0) HoldDecide();
                return MapSettled();
            },
            300))
        return Fail("the village's greeting closes on a click");
    Checkpoint("the village");
    return true;
}

// The priest's third errand opens the save list; slot 1 and "はい" save.
bool PlayThroughEnd::SaveAtThePriest() {
    if (!TalkTo(kPriest)) return Fail("a click on the priest brings his errands");
    ChooseRow(kPriestsRecords);
    if (!Until(OpenOnTop<CSaveMenu>, 60)) return Fail("the priest's third errand opens the save list");
    Frames(8);
    PointAt(SlotRowX(), SlotRowY(kSaveSlot));
    Frame();
    Click();
    if (!Until(OpenOnTop<CSaveYesNoMenu>, 10)) return Fail("slot 1 of the save list asks whether to save there");
    Frames(7);
    PointAt(YesX(), YesY(kSaveSlot));
    Frame();
    Click();
    const std::filesystem::path slot = game_.folder.Path() / "save" / "01";
    if (!Until([&] { return std::filesystem::exists(slot); }, 10)) return Fail("\"はい\" saves into slot 1");
    Checkpoint("saved into slot 1");
    std::ifstream file(slot, std::ios::binary);
    result_.saveHash = Fnv1a(std::vector<char>(std::istreambuf_iterator<char>(file), {}));
    Frames(8);
    Tap(kCancelKey);
    if (!Until(MapSettled, 120)) return Fail("the save list closes and the map takes commands again");
    return true;
}

// Escape, then "タイトルに戻る", the question's second row.
bool PlayThroughEnd::BackToTheTitle() {
    Tap(Key::Escape);
    if (!Until(OpenOnTop<CGameExitMenu>, 10)) return Fail("Escape opens the exit question");
    ChooseRow(1);
    if (!Until([] { return InMode<COPDemoMode>() && NoMenus(); }, 120))
        return Fail("\"タイトルに戻る\" goes back to the opening demo");
    Checkpoint("back at the opening demo");
    return true;
}

// The opening demo, the title's "つづきから", slot 1 and "はい".
bool PlayThroughEnd::LoadFromTheTitle() {
    Click();
    if (!Until(InMode<CTitleMode>, 60)) return Fail("the opening demo gives way to the title on a click");
    // "つづきから" rests at (450, 580), 480 x 64.
    Frames(40);
    PointAt(690, 612);
    Frame();
    Click();
    if (!Until(OpenOnTop<CLoadMenu>, 10)) return Fail("\"つづきから\" opens the load list");
    Frames(8);
    PointAt(SlotRowX(), SlotRowY(kSaveSlot));
    Frame();
    Click();
    if (!Until(OpenOnTop<CLoadYesNoMenu>, 10)) return Fail("slot 1 of the load list asks whether to load it");
    Frames(7);
    PointAt(YesX(), YesY(kSaveSlot));
    Frame();
    Click();
    if (!Until([] { return InMap(kChurch) && NoMenus(); }, 200)) return Fail("the load lands in the church");
    Checkpoint("loaded: the church");
    return true;
}

// Out by the church's door; the elder's gift opens the village's east road,
// which leads to the demon city's gate.
bool PlayThroughEnd::OutOfTheChurchToTheEastRoad() {
    if (!Until(MapSettled, 300)) return Fail("the church takes commands after the load");
    const CMapObj& door = g_MapMode.MovePoint(kChurchDoor);
    if (!ClickOnMap(door.x, door.y)) return Fail("the view finds the church's door");
    if (!Until([] { return InMap(kVillage); }, 600)) return Fail("the church's door leads to the village");
    if (!Until(MapSettled, 300)) return Fail("the village takes commands");
    if (g_GameRecord.eventVariables[kGiftFlag] == 0) {
        if (!TalkTo(kElder)) return Fail("a click on the elder brings his choice");
        ChooseRow(kEldersGift);
        if (!Until([] { return (g_MapMode.inputLock & kLockMessage) != 0; }, 60))
            return Fail("the elder tells of the gift");
        HoldDecide();
        if (!Until(MapSettled, 120)) return Fail("the elder lets the party go");
        if (g_GameRecord.eventVariables[kGiftFlag] != 1) return Fail("the elder's gift opens the east road");
        Checkpoint("the elder's gift");
    }
    const CMapObj& eastRoad = g_MapMode.MovePoint(tools::kVillageEastRoad);
    if (!ClickOnMap(eastRoad.x, eastRoad.y)) return Fail("the view finds the village's east road");
    if (!Until([] { return InMap(tools::kBossRoad[0].area); }, 900))
        return Fail("the village's east road leads to the city's gate (map 309)");
    return true;
}

// Area by area to the throne room: each entered by the link's point, left by
// the next link's.
bool PlayThroughEnd::WalkTheRoad() {
    for (std::size_t i = 0; i + 1 < std::size(tools::kBossRoad); ++i) {
        const tools::BossRoadStep& step = tools::kBossRoad[i];
        const std::int32_t next = tools::kBossRoad[i + 1].area;
        const std::string area = "map " + std::to_string(step.area);
        const CMapObj& entry = g_MapMode.MovePoint(step.entryPoint);
        const CMoveObj& leader = g_MapMode.Unit(0);
        if (std::abs(leader.x - entry.x) + std::abs(leader.y - entry.y) > 64.0)
            return Fail("the party comes into " + area + " by its point " + std::to_string(step.entryPoint));
        Checkpoint(area);
        if (!Until(MapSettled, 300)) return Fail(area + " takes commands");
        const CMapObj& exit = g_MapMode.MovePoint(step.exitPoint);
        if (exit.active == 0 || !ClickOnMap(exit.x, exit.y))
            return Fail(area + " has its point " + std::to_string(step.exitPoint));
        if (!Until([&] { return InMap(next); }, 900))
            return Fail(area + "'s point " + std::to_string(step.exitPoint) + " leads to map " + std::to_string(next));
    }
    return true;
}

// The throne room announces the last boss; the party, sent at it, fells it;
// the map stages its fall, which asks for the ending.
bool PlayThroughEnd::FellTheLastBoss() {
    if (!Until([] { return g_MapMode.bossObject != nullptr; }, 300))
        return Fail("the throne room announces the last boss");
    auto* boss = dynamic_cast<CEnemyObj*>(g_MapMode.bossObject);
    if (boss == nullptr || boss->RecordNumber() != kLastBossRecord) return Fail("the announced boss is the last boss");
    Checkpoint("the last boss announced");
    if (!Until(MapSettled, 300)) return Fail("the throne room takes commands");
    // The party is sent at the boss and engages it.
    if (!ClickOnMap(boss->x, boss->y)) return Fail("the view finds the last boss");
    if (!Until([&] { return g_MapMode.IsInBattle() && g_MapMode.selectedObject == boss; }, 300))
        return Fail("the party engages the last boss");
    // Stand-in: the sample party cannot fell the last boss (999,999 HP that
    // heal a blow within half a second): the blow that fells it is the
    // test's. The map sees it go down on its next frame and stages its fall.
    boss->SetHP(0);
    if (!Until([] { return RunsAction(kLastBossFall); }, 60))
        return Fail("the map stages the last boss's fall (action 307) when it goes down");
    Checkpoint("the last boss's fall");
    const std::int64_t fallStart = result_.frames;
    if (!Until([] { return g_ModeChangeRequest.pending && g_ModeChangeRequest.target == kTargetEnding; }, 1200))
        return Fail("the staged fall asks for the ending");
    result_.bossFallFrames = result_.frames - fallStart;
    return true;
}

// The ending runs on the clock to its save question; "いいえ", then the
// opening demo and, on a click, the title.
bool PlayThroughEnd::ThroughTheEnding() {
    if (!Until(InMode<CEndingMode>, 120)) return Fail("the ending begins");
    result_.endingEntered = true;
    Checkpoint("the ending");
    const std::int64_t endingStart = result_.frames;
    if (!Until(OpenOnTop<CEndingSaveMenu>, 20000)) return Fail("the ending ends with its save question");
    result_.endingFrames = result_.frames - endingStart;
    Checkpoint("the ending's save question");
    ChooseRow(1);
    if (!Until([] { return InMode<COPDemoMode>() && NoMenus(); }, 200))
        return Fail("\"いいえ\" leaves the ending for the opening demo");
    Click();
    if (!Until(InMode<CTitleMode>, 60)) return Fail("the opening demo gives way to the title on a click");
    Frames(40);
    Checkpoint("the title");
    return true;
}

}  // namespace qm::test
