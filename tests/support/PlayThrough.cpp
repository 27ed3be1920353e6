#include "support/PlayThrough.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "SampleMaps.h"
#include "SampleWorldBoss.h"
#include "battle/core/Action.h"
#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "field/objects/Pickups.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/modes/EndingMode.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "menus/GameExitMenu.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/equipment/SelectEquipMenu.h"
#include "menus/events/SelectEventMenu.h"
#include "menus/field/StartMenu.h"
#include "menus/results/ReturnTownMenu.h"
#include "menus/save/SaveMenu.h"
#include "platform/KeyCodes.h"
#include "support/InputScriptPlayer.h"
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
constexpr std::int32_t kFirstField = 5;
constexpr std::int32_t kFieldWestRoad = 0;
constexpr std::int32_t kFieldSouthRoad = 2;
constexpr std::int32_t kCoast = 7;
constexpr std::int32_t kCoastNorthRoad = 0;
constexpr std::int32_t kFisherman = 93;
constexpr int kFishermansPlain = 1;  // "東の平原へ", the second row
constexpr std::int32_t kSword = 1;   // the coast chest's item
constexpr int kMostEnemiesOnAMap = 16;
// Rounds by the coast a party may go before its results, when no member has
// risen a level yet.
constexpr int kMostExtraRounds = 2;
constexpr int kEquipmentCommand = 1;  // the main menu's second row
constexpr int kWeaponSlotRow = 0;
constexpr int kWeaponSlot = 0;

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

// The nearest enemy on the map still standing, or none.
CEnemyObj* NearestStandingEnemy() {
    const CMoveObj& leader = g_MapMode.Unit(0);
    CEnemyObj* nearest = nullptr;
    double best = 0.0;
    for (CMapObj* object : g_MapMode.objects) {
        auto* enemy = dynamic_cast<CEnemyObj*>(object);
        if (enemy == nullptr || enemy->active == 0 || !enemy->IsPresent() || enemy->IsDown(false)) continue;
        const double distance = std::hypot(enemy->x - leader.x, enemy->y - leader.y);
        if (nearest == nullptr || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

// The standing enemy with the most HP left (the nearest of equals): the
// party takes on the one that would last longest while it is fresh.
CEnemyObj* ToughestStandingEnemy() {
    CEnemyObj* toughest = nullptr;
    for (CMapObj* object : g_MapMode.objects) {
        auto* enemy = dynamic_cast<CEnemyObj*>(object);
        if (enemy == nullptr || enemy->active == 0 || !enemy->IsPresent() || enemy->IsDown(false) ||
            enemy->character == nullptr)
            continue;
        if (toughest == nullptr || enemy->character->hp.Get() > toughest->character->hp.Get()) toughest = enemy;
    }
    return toughest;
}

constexpr int kWholeParty = 5;

// The members still in the party: one that died on the way has left it.
int MembersInParty() {
    int count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party) count += member.inUse != 0 ? 1 : 0;
    return count;
}

bool AMemberRoseALevel() {
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse && member.level.Get() > member.departureLevel.Get()) return true;
    return false;
}

CTresureObj* FindChest(std::int32_t number) {
    for (CMapObj* object : g_MapMode.objects)
        if (auto* chest = dynamic_cast<CTresureObj*>(object); chest != nullptr && chest->chestNumber == number)
            return chest;
    return nullptr;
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
constexpr int kEdgeBand = 160;  // the pointer this near an edge scrolls the view
bool OutOfTheEdgeBands(double x, double y) {
    const auto [sx, sy] = OnScreen(x, y);
    return sx >= kEdgeBand && sx <= 1024 - kEdgeBand && sy >= kEdgeBand && sy <= 768 - kEdgeBand;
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

PlayThrough::PlayThrough(GameHarness& game, PlayThroughOptions options)
    : game_(game), options_(std::move(options)) {}

PlayThroughResult PlayThrough::Run() {
    game_.drawing = options_.draw;
    if (!options_.soundEffects) g_GameRecord.OptionWord(kSeVolumeWord) = 0;
    Play();
    game_.drawing = true;
    return std::move(result_);
}

bool PlayThrough::Play() {
    return TheOpeningScript() && TheFirstFieldWon() && TheCoast() && HomeWithTheSpoils() && EquipTheSword() &&
           SaveAtThePriest() && BackToTheTitle() && LoadFromTheTitle() &&
           OutOfTheChurchToTheEastRoad() && WalkTheRoad() && FellTheLastBoss() && ThroughTheEnding();
}

// --- the player's hands ------------------------------------------------------------

void PlayThrough::Frame() {
    game_.Frame();
    Counted();
}

// What every frame of the run adds to the result, whoever ran it.
void PlayThrough::Counted() {
    ++result_.frames;
    result_.draws += game_.device.CountOf(RecordedCall::Kind::Draw);
    game_.device.ClearRecord();
    if (options_.afterFrame) options_.afterFrame(result_.frames);
}

void PlayThrough::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

template <typename Done>
bool PlayThrough::Until(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
}

void PlayThrough::PointAt(int x, int y) {
    game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
}

void PlayThrough::Click() {
    game_.MouseDown(0);
    Frame();
    game_.MouseUp(0);
    Frames(2);
}

// A key pressed for one frame, then let go until its counter is back to 0.
void PlayThrough::Tap(int key) {
    game_.KeyDown(key);
    Frame();
    game_.KeyUp(key);
    Frames(2);
}

// The decide button held for two frames, as a player closes a message.
void PlayThrough::HoldDecide() {
    game_.MouseDown(0);
    Frames(2);
    game_.MouseUp(0);
    Frames(8);
}

// The pointer within 160 pixels of an edge scrolls the view that way: it
// rests at the edge toward the map pixel until the pixel is out of those
// bands or the view can go no further, then on the pixel until the view
// stands; then a click.
bool PlayThrough::ClickOnMap(double x, double y, bool click) {
    const auto edgeward = [](int at, int high) { return at < kEdgeBand ? 0 : at > high ? 1023 : 512; };
    std::pair<double, double> last{-1.0, -1.0};
    const auto viewStands = [&] {
        std::pair<double, double> origin;
        g_MapMode.GetViewOrigin(origin.first, origin.second);
        const bool still = origin == last;
        last = origin;
        return still;
    };
    const auto [sx, sy] = OnScreen(x, y);
    PointAt(edgeward(sx, 1024 - kEdgeBand), sy < kEdgeBand ? 0 : sy > 768 - kEdgeBand ? 767 : 384);
    if (!Until([&] { return viewStands() || OutOfTheEdgeBands(x, y); }, 600) || !InView(x, y)) return false;
    last = {-1.0, -1.0};
    const bool stood = Until(
        [&] {
            const auto [cx, cy] = OnScreen(x, y);
            PointAt(cx, cy);
            return viewStands();
        },
        60);
    if (!stood) return false;
    if (click) Click();
    return true;
}

// A click on an object that may be moving: the pointer follows the middle
// of its picture, where the map looks for what is under the pointer.
bool PlayThrough::ClickOn(const CMapObj& object) {
    const auto middle = [&] {
        double x = 0.0, y = 0.0;
        object.GetDrawPosition(x, y);
        return std::pair{x, y};
    };
    const auto [x, y] = middle();
    if (!ClickOnMap(x, y, false)) return false;
    const auto [nowX, nowY] = middle();
    const auto [sx, sy] = OnScreen(nowX, nowY);
    PointAt(sx, sy);
    Click();
    return true;
}

// A click on a person; the party walks up and the person's talk starts with
// its choice of errands.
bool PlayThrough::TalkTo(std::int32_t object) {
    const CMapObj* person = g_MapMode.objects[static_cast<std::size_t>(object)];
    if (person == nullptr || person->active == 0 || !ClickOn(*person)) return false;
    return Until([] { return (g_MapMode.inputLock & kLockSelect) != 0 && OpenOnTop<CSelectEventMenu>() != nullptr; },
                 600);
}

// A choice's row taken with the keys: the highlight moved down from the top, then Space.
void PlayThrough::ChooseRow(int row) {
    Frames(8);
    for (int i = 0; i < row; ++i) Tap(Key::Down);
    Tap(Key::Space);
}

bool PlayThrough::Fail(std::string step) {
    char lock[16];
    std::snprintf(lock, sizeof lock, "%x", g_MapMode.inputLock);
    result_.failure = "step: " + std::move(step) + " (mode " + ModeName() + ", frame " +
                      std::to_string(result_.frames) + ", map lock " + lock + ", entry timer " +
                      std::to_string(g_MapMode.entryTimer) + (NoMenus() ? ", no menu" : ", a menu open") + ")";
    return false;
}

void PlayThrough::Checkpoint(std::string step) {
    result_.checkpoints.push_back({std::move(step), ModeName(), DumpGameRecord(g_GameRecord)});
}

// --- the run ---------------------------------------------------------------------------

// The player's opening session, played from its script: the new game, the
// gathering, the church's recruits, a rule changed and the first field's
// fight begun. Its steps are the run's first checkpoints.
bool PlayThrough::TheOpeningScript() {
    InputScriptPlayer player(game_);
    std::string error;
    if (!player.Load(options_.openingScript, error)) return Fail("the opening script reads: " + error);
    player.afterFrame = [&] { Counted(); };
    const bool played = player.Play([&](const test::Checkpoint& step) {
        result_.checkpoints.push_back({step.name, ModeName(), step.record});
    });
    if (!played) return Fail("the opening script plays: " + player.Error());
    return true;
}

// The party is sent at each enemy still standing, nearest first, until the
// first field is won.
bool PlayThrough::TheFirstFieldWon() {
    if (!MeetAnEnemy()) return Fail("the first field's fight meets an enemy");
    if (!WinTheFight()) return Fail("the party's rules win the first field's fight");
    Checkpoint("the first field won");
    return true;
}

// The coast by the first field's south road: the fisherman's choice, the
// coast's enemy, and its chest with the sword.
bool PlayThrough::TheCoast() {
    if (!Until(MapSettled, 300)) return Fail("the first field takes commands after its fight");
    if (!TakeTheRoad("the first field's south road", kFieldSouthRoad, kCoast, "the coast")) return false;
    if (!Until(MapSettled, 300)) return Fail("the coast takes commands");
    Checkpoint("map 7");
    if (!TalkTo(kFisherman)) return Fail("a click on the fisherman brings his question");
    ChooseRow(kFishermansPlain);
    if (!Until([] { return (g_MapMode.inputLock & kLockMessage) != 0; }, 60))
        return Fail("the fisherman answers the choice");
    HoldDecide();
    if (!Until(MapSettled, 120)) return Fail("the fisherman lets the party go");
    Checkpoint("the fisherman's choice");
    if (!MeetAnEnemy()) return Fail("the coast's fight meets an enemy");
    if (!WinTheFight()) return Fail("the party wins the coast's fight");
    CTresureObj* chest = FindChest(tools::kSampleCoastChest);
    if (chest == nullptr) return Fail("the coast has its chest");
    const std::int32_t swordsBefore = GetStoredCount(g_GameRecord, kSword);
    if (!ClickOnMap(chest->x, chest->y)) return Fail("the view finds the coast's chest");
    if (!Until([&] { return chest->IsOpened() && GetStoredCount(g_GameRecord, kSword) > swordsBefore; }, 900))
        return Fail("the coast's chest gives its sword");
    Checkpoint("the coast's chest");
    return true;
}

// Back by the coast's north road and the field's west road; the village
// counts up what the expedition brought home.
bool PlayThrough::HomeWithTheSpoils() {
    if (!Until(MapSettled, 300)) return Fail("the coast takes commands after its chest");
    if (!TakeTheRoad("the coast's north road", kCoastNorthRoad, kFirstField, "the first field")) return false;
    if (!Until(MapSettled, 300)) return Fail("the first field takes commands again");
    // Its enemies are back: the party fights its way through once more.
    if (!MeetAnEnemy()) return Fail("the first field's second fight meets an enemy");
    if (!WinTheFight()) return Fail("the party wins the first field's second fight");
    Checkpoint("the first field won again");
    // A party that has not risen a level yet goes round by the coast once
    // more (each map's enemies are back when the party comes in), at most
    // twice: the results must find a member a level up.
    for (int round = 0; round < kMostExtraRounds && !AMemberRoseALevel(); ++round)
        if (!AnotherRound()) return false;
    const CMapObj& westRoad = g_MapMode.MovePoint(kFieldWestRoad);
    if (!ClickOnMap(westRoad.x, westRoad.y)) return Fail("the view finds the first field's west road");
    // The results open as the village comes in, before its fade ends.
    if (!Until(OpenOnTop<CReturnTownMenu>, 900))
        return Fail("the first field's west road leads to the village, which opens the expedition's results");
    if (!AMemberRoseALevel()) return Fail("a member rose a level on the expedition");
    if (MembersInParty() != kWholeParty) return Fail("the party of five comes home whole");
    Checkpoint("the results");
    if (!Until([] { return OpenOnTop<CReturnTownMenu>() != nullptr &&
                           OpenOnTop<CReturnTownMenu>()->phase() == CReturnTownMenu::kDone; },
               600))
        return Fail("the results count up");
    Click();
    if (!Until([] { return InMap(kVillage) && MapSettled(); }, 300))
        return Fail("a click closes the results and the village takes commands");
    return true;
}

// Down to the coast and back through the first field, each fight won.
bool PlayThrough::AnotherRound() {
    if (!Until(MapSettled, 300)) return Fail("the first field takes commands before another round");
    if (!TakeTheRoad("the first field's south road", kFieldSouthRoad, kCoast, "the coast")) return false;
    if (!Until(MapSettled, 300)) return Fail("the coast takes commands on another round");
    // The coast's enemy is placed by its map's own data and stands from the
    // party's arrival on, so its fight has no need to wait for one to come;
    // the level the rounds are for is checked after them.
    if (!WinTheFight()) return Fail("the party wins the coast's fight on another round");
    if (!Until(MapSettled, 300)) return Fail("the coast takes commands after another round's fight");
    if (!TakeTheRoad("the coast's north road", kCoastNorthRoad, kFirstField, "the first field")) return false;
    if (!Until(MapSettled, 300)) return Fail("the first field takes commands on another round");
    // The field's kinds come by chance each time the party comes in: a round
    // may find it empty, and the rounds' count and the level check after them
    // still see that the party fought.
    if (MeetAnEnemy() && !WinTheFight()) return Fail("the party wins the first field's fight on another round");
    return true;
}

// The main menu (the cancel key with the pointer on no one), its second
// command "装備", the first member's weapon slot and, in the list of what the
// slot takes, the coast's sword.
bool PlayThrough::EquipTheSword() {
    PointAt(60, 700);
    Frame();
    Tap(kCancelKey);
    if (!Until(OpenOnTop<CStartMenu>, 30)) return Fail("the cancel key opens the main menu");
    ChooseRow(kEquipmentCommand);
    if (!Until(OpenOnTop<CEquipMenu>, 30)) return Fail("the main menu's \"装備\" opens the equipment screen");
    ChooseRow(kWeaponSlotRow);
    if (!Until(OpenOnTop<CSelectEquipMenu>, 30)) return Fail("the weapon slot opens the list of what it takes");
    Frames(8);
    const CSelectEquipMenu* select = OpenOnTop<CSelectEquipMenu>();
    if (select == nullptr) return Fail("the list of what the weapon slot takes stays open");
    const CListWindow& list = select->itemList();
    const auto sword = std::find(list.rows.begin(), list.rows.end(), FindItem(kSword));
    if (sword == list.rows.end()) return Fail("the weapon list offers the coast's sword");
    const auto row = static_cast<std::int32_t>(sword - list.rows.begin());
    for (int step = 0; step < static_cast<int>(list.rows.size()) && list.selection != row; ++step) Tap(Key::Down);
    Tap(Key::Space);
    const CPlayerCharacter& member = g_GameRecord.party[0];
    if (!Until([&] { return OpenOnTop<CEquipMenu>() != nullptr && member.equipment.items[kWeaponSlot] == kSword; }, 30))
        return Fail("the sword chosen is the first member's weapon");
    Checkpoint("the sword equipped");
    Tap(kCancelKey);
    Frames(8);
    Tap(kCancelKey);
    if (!Until(MapSettled, 60)) return Fail("the cancel key closes the equipment screen and the main menu");
    return true;
}

// A click on a road (a move point) and the party's way along it to the area
// it leads to.
bool PlayThrough::TakeTheRoad(const std::string& road, std::int32_t point, std::int32_t area,
                              const std::string& place) {
    const CMapObj& exit = g_MapMode.MovePoint(point);
    if (!ClickOnMap(exit.x, exit.y)) return Fail("the view finds " + road);
    if (!Until([&] { return InMap(area); }, 900)) return Fail(road + " leads to " + place);
    return true;
}

// Sends the party at the nearest enemy standing until none stands; false
// when one outlasts its time.
// A fight is only won against an enemy: the map shows one standing (a map
// whose enemies have not come is no fight won).
bool PlayThrough::MeetAnEnemy() {
    return Until([] { return NearestStandingEnemy() != nullptr; }, 240);
}

bool PlayThrough::WinTheFight() {
    for (int sent = 0; sent < kMostEnemiesOnAMap; ++sent) {
        CEnemyObj* enemy = ToughestStandingEnemy();
        if (enemy == nullptr) return true;
        // A member standing over the enemy can take the click meant for it: the
        // party is sent again while the enemy is not the one selected.
        bool down = false;
        for (int waited = 0; waited < 1800 && !down; waited += 150) {
            if (g_MapMode.selectedObject != enemy && !ClickOn(*enemy)) return false;
            down = Until([&] { return !enemy->IsPresent() || enemy->IsDown(false); }, 150);
        }
        if (!down) return false;
    }
    return NearestStandingEnemy() == nullptr;
}

// The priest's third errand opens the save list; slot 1 and "はい" save.
bool PlayThrough::SaveAtThePriest() {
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
bool PlayThrough::BackToTheTitle() {
    Tap(Key::Escape);
    if (!Until(OpenOnTop<CGameExitMenu>, 10)) return Fail("Escape opens the exit question");
    ChooseRow(1);
    if (!Until([] { return InMode<COPDemoMode>() && NoMenus(); }, 120))
        return Fail("\"タイトルに戻る\" goes back to the opening demo");
    Checkpoint("back at the opening demo");
    return true;
}

// The opening demo, the title's "つづきから", slot 1 and "はい".
bool PlayThrough::LoadFromTheTitle() {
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
bool PlayThrough::OutOfTheChurchToTheEastRoad() {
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
bool PlayThrough::WalkTheRoad() {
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
bool PlayThrough::FellTheLastBoss() {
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
bool PlayThrough::ThroughTheEnding() {
    if (!Until(InMode<CEndingMode>, 120)) return Fail("the ending begins");
    result_.endingEntered = true;
    if (MembersInParty() != kWholeParty) return Fail("the party of five is whole at the ending");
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
