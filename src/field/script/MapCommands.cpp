// The map commands: dispatch, messages and choices, the village's menus, the
// party, items, music, tactics and enemy notices, hunts.
#include <algorithm>
#include <cstdio>

#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/DefeatRewards.h"
#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/map/MapRecordBytes.h"
#include "field/script/MapEventController.h"
#include "field/script/ScriptWorld.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EnemyCharacter.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/VillageLevel.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sound/GGSound.h"
#include "sound/GameSound.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// Returned by finished and by waiting commands alike; the wait flag tells them apart.
constexpr std::int32_t kCommandDone = -1;
// Returned when this thread is to go no further, as after a map change or when the script is
// picked up again by another thread.
constexpr std::int32_t kEnds = 2;

constexpr std::int32_t kMessageSound = 52;
constexpr std::int32_t kLevelUpSound = 30;
constexpr std::int32_t kRetireSound = 42;
constexpr std::int32_t kWaveBase = 8;
constexpr std::int32_t kBgmFade = 21;
constexpr std::int32_t kFirstHuntItem = 928;
constexpr std::int32_t kLevelUpAchievement = 70;
constexpr std::int32_t kMineAchievement = 60;
constexpr std::int32_t kScriptAchievement = 61;
constexpr std::uint32_t kLevelUpLogColour = 0xffff4000;
constexpr std::int32_t kMineLevels = 5;

// The menu commands with no argument of their own, and their menus.
struct ScriptMenu {
    std::int32_t opcode;
    std::int32_t menu;
    bool huntParameter;  // the first argument is the menu's parameter
};
constexpr ScriptMenu kScriptMenus[] = {
    {300, kShopMenuId, false},      {301, kChurchMenuId, false},     {302, kSaveMenuId, false},
    {303, kSkillLearnMenuId, false}, {304, kFarmMenuId, false},      {306, kPartsShopMenuId, false},
    {307, kRecordMenuId, false},    {308, kExplorerMenuId, false},   {309, kSoulShopMenuId, false},
    {311, kEndQuestMenuId, true},   {312, kOrderListMenuId, false},  {313, kQuestErrorMenuId, true},
    {314, kOldBossMenuId, false},   {315, kForgetMenuId, false},     {350, kSaveHtmlMenuId, false},
};

// Opcodes that change nothing: table rows without a command of their own.
constexpr std::int32_t kNoEffectOpcodes[] = {6, 103, 115, 117, 128, 203, 206, 208, 305};

// Commands that wait run in two phases: they set up while the counter is 0 and clean up on a later
// run.
bool FirstRun(const CEventThread& thread) { return thread.waitCounter == 0; }

}  // namespace

// Looks at the argument's first term only. GetEventVariable returns the address of the local cell
// when a term has no storage, so comparing addresses tells a writable variable from a literal or a
// computed value. The result is null for those, and for a missing or empty argument.
std::int32_t* EventDestination(CEventCommand& command, std::size_t n) {
    if (n >= command.arguments.size() || command.arguments[n].Empty()) return nullptr;
    std::int32_t cell = 0;
    std::int32_t* storage = GetEventVariable(command.arguments[n].terms.front(), &cell);
    return storage != &cell ? storage : nullptr;
}

// Continues a script in a fresh thread, for callers whose own thread ends. A negative index leaves
// the thread with no command, and ExecuteCommand does nothing for such a thread. If no thread can
// be spawned, the script does not continue.
void ResumeEventScript(CMapMode& map, std::int32_t commandIndex) {
    CEventThread* thread = map.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    if (thread == nullptr) return;
    if (commandIndex >= 0)
        map.eventController.JumpToCommand(*thread, commandIndex);
    else
        thread->current = nullptr;
}

std::int32_t EventChoiceTarget(const std::vector<CEventChoice>& choices, std::int32_t row) {
    // The title, last in the list, is no choice: a row past the choices (a
    // cancel row beyond them) or before them takes the last choice.
    const auto choiceCount = static_cast<std::int32_t>(choices.size()) - 1;
    if (choiceCount <= 0) return -1;
    // With two choices and the title, choiceCount is 2: row 0 takes the first, while rows 1, 5 and
    // -1 take the second.
    if (row < 0 || row >= choiceCount) row = choiceCount - 1;
    return choices[static_cast<std::size_t>(row)].target;
}

// Unpacks the word built by DemandItemMenu: the low half is the command to go to once the items
// are handed over, the high half the command after the menu. For command 9 with target 40 the word
// is 10 * 65536 + 40, giving 40 or 10.
std::int32_t DemandItemResumeIndex(std::int32_t param, bool handedOver) {
    return handedOver ? (param & 0xffff) : (param >> 16);
}

// Unpacks the word built by StartQuest. For command 9, target 40 and hunt 3 it is (10 * 4096 + 40)
// * 256 + 3 = 10496003; progress of 1 or more reads bits 8 to 19 and gives 40, anything less reads
// the top 12 bits and gives 10, the command after StartQuest.
std::int32_t StartQuestResumeIndex(std::int32_t param, std::int32_t progress) {
    // The word is packed unsigned: an index from 2048 on fills the top bit.
    const auto word = static_cast<std::uint32_t>(param);
    return static_cast<std::int32_t>(progress >= 1 ? ((word >> 8) & 0xfffu) : (word >> 20));
}

// The option is tested before the hook, so a hook hears nothing either while sound is switched
// off. When a hook is set it replaces the real playback.
void CMapEventController::PlaySound(std::int32_t number) {
    if (g_GameRecord.OptionWord(2) == 0) return;
    if (soundHook != nullptr)
        soundHook(number);
    else
        GGSound_Play(static_cast<unsigned>(number), false);
}

// Closes at exactly 2, so a count passing through 3 to 20 does not close the next message at once.
// Above 20 the count folds into 1 to 3: 21 gives 1, 22 gives 2 and closes, 23 gives 3, and from
// there every third value closes again.
bool MessageDecideCloses(std::int32_t held) {
    if (held > 20) held = held % 3 + 1;
    return held == 2;
}

// Shows the message on the first run and holds the thread until the button closes it. The button
// is not looked at on the first run, so a press that is already down cannot close the message in
// the run that opens it.
std::int32_t RunSetMes(CMapMode& map, CEventThread& thread, CEventCommand& command, bool& wait,
                       std::int32_t decideHeld) {
    if (FirstRun(thread)) {
        command.Argument(0);  // read and not used
        map.messageWindow.SetText(command.text.c_str());
        map.eventController.PlaySound(kMessageSound);
        map.inputLock |= kLockMessage;
        wait = true;
        return kCommandDone;
    }
    if (MessageDecideCloses(decideHeld)) {
        // The lock set on the first run must come off here, as no other path of this command
        // clears it.
        map.inputLock &= ~kLockMessage;
        map.messageWindow.ReturnHome();
        return kCommandDone;
    }
    wait = true;
    return kCommandDone;
}

// Shared two-phase body for commands that open a menu. The first run opens it, sets the lock and
// waits; a later run clears the lock and returns after. It does not ask whether the menu has
// closed but takes being run again to mean so, and the same lock bits must be passed both times.
std::int32_t CMapEventController::OpenMenuAndWait(CEventThread& thread, bool& wait, std::int32_t id,
                                                  std::int32_t param, std::uint32_t lock, std::int32_t after) {
    if (FirstRun(thread)) {
        OpenMenu(&g_MenuRoot, id, param);
        map_.inputLock |= lock;
        wait = true;
        return kCommandDone;
    }
    map_.inputLock &= ~lock;
    return after;
}

// Tries the opcodes without effect, then the plain menus, then the three groups in turn until one
// reports the command as handled. An opcode nobody knows counts as done, so the script carries on
// past it.
std::int32_t CMapEventController::ExecuteCommand(CEventThread& thread, bool& wait) {
    if (thread.current == nullptr) return kCommandDone;
    CEventCommand& command = *thread.current;
    const std::int32_t opcode = command.opcode;
    if (std::ranges::find(kNoEffectOpcodes, opcode) != std::end(kNoEffectOpcodes)) return kCommandDone;
    for (const ScriptMenu& menu : kScriptMenus) {
        if (menu.opcode != opcode) continue;
        // Worked out again on the rerun as well, though OpenMenuAndWait uses it only when opening
        // the menu.
        const std::int32_t param = menu.huntParameter ? command.Argument(0) : 0;
        return OpenMenuAndWait(thread, wait, menu.menu, param, kLockMenu, kCommandDone);
    }
    bool handled = false;
    std::int32_t result = ExecuteMenuOrParty(thread, command, wait, handled);
    if (handled) return result;
    result = ExecuteWorld(thread, command, wait, handled);
    if (handled) return result;
    result = ExecuteObject(thread, command, wait, handled);
    if (handled) return result;
    return kCommandDone;  // an opcode without a command
}

std::int32_t CMapEventController::ExecuteMenuOrParty(CEventThread& thread, CEventCommand& command, bool& wait,
                                                     bool& handled) {
    // Assumed handled until the default case takes it back. Without that reset ExecuteCommand
    // would never reach the world and object commands.
    handled = true;
    switch (command.opcode) {
    case 7: {  // Select
        if (FirstRun(thread)) {
            const std::int32_t cancelRow = command.Argument(0);
            // The title goes in behind the choices queued by SelectAdd, and EventChoiceTarget
            // relies on it being last. A script must therefore run its SelectAdd commands before
            // Select.
            map_.eventChoices.push_back({command.text, -1});
            OpenMenu(&g_MenuRoot, kSelectEventMenuId, cancelRow);
            map_.inputLock |= kLockSelect;
            wait = true;
            return kCommandDone;
        }
        // The rerun only releases the lock; the jump to the chosen target is not made by this
        // command.
        map_.inputLock &= ~kLockSelect;
        return kCommandDone;
    }
    case 8:  // SelectAdd
        map_.eventChoices.push_back({command.text, command.Argument(0)});
        return kCommandDone;
    case 101:  // SetMes
        return RunSetMes(map_, thread, command, wait, g_GlobalInput.buttons[Button::Decide]);
    case 105: {  // SetFriend
        const std::int32_t job = command.Argument(0);
        // The result of UnlockJob takes the place of a first-run test: true locks and waits, and
        // the command finishes, dropping the lock, on a run where it returns false.
        if (UnlockJob(g_GameRecord, job)) {
            map_.inputLock |= kLockMenu;
            wait = true;
        } else {
            map_.inputLock &= ~kLockMenu;
        }
        return kCommandDone;
    }
    case 106: {  // SetParty
        const std::int32_t job = command.Argument(0);
        const std::int32_t level = command.Argument(1);
        const std::int32_t age = command.Argument(2);
        if (FirstRun(thread)) {
            const int slot = AddPartyMember(g_GameRecord, level, job, age, true);
            // A slot outside the party means nobody joined. The command then falls through and
            // finishes in the same run without waiting.
            if (slot >= 0 && slot < kPartyUnitCount) {
                map_.inputLock |= kLockPartyJoined;
                const CMoveObj& unit = map_.Unit(slot);
                map_.eventSaveArea.positions[static_cast<std::size_t>(slot)] = {static_cast<std::int32_t>(unit.x),
                                                                                static_cast<std::int32_t>(unit.y)};
                wait = true;
                return kCommandDone;
            }
        }
        map_.inputLock &= ~kLockPartyJoined;
        return kCommandDone;
    }
    case 107: {  // ChangeMap
        const std::int32_t target = command.Argument(0);
        const std::int32_t entry = command.Argument(1);
        // A refused move ends the thread all the same, and leaves the fight on.
        if (target >= 0 && !map_.CanMoveTo(target)) return kEnds;
        if (map_.battleCounter > -32) map_.EndBattle();
        ChangeMap(target, map_.areaNumber, entry);
        return kEnds;
    }
    case 108: {  // GetItem
        const std::int32_t item = command.Argument(0);
        const std::int32_t count = command.Argument(1);
        if (item >= 0 && item < kItemCount) ObtainItem(map_, nullptr, item, count, 0, false);
        return kCommandDone;
    }
    case 109:  // HealAll
        HealParty(g_GameRecord);
        return kCommandDone;
    case 111: {  // PlayWave
        const std::int32_t n = command.Argument(0);
        // Script numbers 0 to 127 map to sounds 8 to 135; others are ignored without stopping the
        // script.
        if (n >= 0 && n <= 127) PlaySound(n + kWaveBase);
        return kCommandDone;
    }
    case 112:  // PlayBGM
        ChangeBgm(command.Argument(0), g_BgmState, kBgmFade);
        return kCommandDone;
    case 120:  // MineLvUp
        MineLevelUp();
        return kCommandDone;
    case 122:  // Achievement
        NotifyAchievementEvent(g_GameRecord, kScriptAchievement, command.Argument(0));
        return kCommandDone;
    case 123: {  // DelParty
        const std::int32_t job = command.Argument(0);
        const std::int32_t withMenu = command.Argument(1);
        if (!FirstRun(thread)) {
            map_.inputLock &= ~kLockPartyLeft;
            return kCommandDone;
        }
        // The search stops at the first match, so of two members with the same job only the one in
        // the lower slot leaves.
        for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
            CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
            if (member.inUse == 0 || member.playerJob == nullptr || member.playerJob->id != job) continue;
            // Taken before LeaveParty, because the award check and the menu below need the index
            // the member had while in the party.
            const std::int32_t history = member.historyIndex;
            AdvanceClock(g_GameRecord);
            member.LeaveParty(false);
            map_.PlacePartyMember(slot);
            // Without the menu the member leaves with no award check, sound or lock, and the
            // command is done in one run.
            if (withMenu == 0) return kCommandDone;
            if (history >= 0) {
                CheckOrderAward(g_GameRecord, history);
                OpenMenu(&g_MenuRoot, kRetireAfterMenuId, history * 2);
                PlaySound(kRetireSound);
            }
            // Set even when a negative history index meant no menu was opened; the rerun clears
            // it.
            map_.inputLock |= kLockPartyLeft;
            wait = true;
            return kCommandDone;
        }
        return kCommandDone;
    }
    case 129: {  // GetCP
        const std::int32_t amount = command.Argument(0);
        const std::int32_t range = command.Argument(1);
        // An even range gives the points to all jobs. An odd one gives them per member who is
        // present on the map and not down, so two such members with the same job add the amount to
        // it twice.
        if ((range & 1) == 0) {
            AddCPToAllJobs(g_GameRecord, amount);
            return kCommandDone;
        }
        const int villageLevel = GetVillageLevel(g_GameRecord);
        for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
            const CMoveObj& unit = map_.Unit(slot);
            const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
            if (member.inUse == 0 || member.playerJob == nullptr) continue;
            if (!map_.unitSeam->IsPresent(unit) || map_.unitSeam->IsDown(unit)) continue;
            AddJobCP(g_GameRecord, member.playerJob->id, villageLevel, amount);
        }
        return kCommandDone;
    }
    case 133: {  // SetTutorial
        // The lesson sets the tutorial's lock bit itself when it starts.
        const std::int32_t number = command.Argument(0);
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        StartTutorialScript(map_, number, x, y);
        return kCommandDone;
    }
    case 139:  // LvUp
        LevelUp(command.Argument(0));
        return kCommandDone;
    case 140:  // LuciferMode
        g_GameRecord.mapModeBytes[kLuciferModeByte] = 1;
        return kCommandDone;
    case 310: {  // StartQuest
        const std::int32_t hunt = command.Argument(0);
        const std::int32_t target = command.Argument(1);
        // The menu has been dealt with by now and this thread ends. The word passed to the menu
        // holds both places where the script can go on, and StartQuestResumeIndex picks between
        // them.
        if (!FirstRun(thread)) {
            map_.inputLock &= ~kLockMenu;
            return kEnds;
        }
        const std::int32_t item = kFirstHuntItem + hunt;
        // When the hunt's item is already in stock there is nothing to ask: the script goes on at
        // the target in a new thread, and no menu opens. The bounds are tested before the stock is
        // subscripted.
        if (hunt >= 0 && item < kItemCount && g_GameRecord.stock[static_cast<std::size_t>(item)].Get() > 0) {
            ResumeEventScript(map_, target);
            return kEnds;
        }
        // Packs the next command's index, the target and the hunt into 12, 12 and 8 bits. The
        // masks keep a large or negative target or hunt from spilling into its neighbour, and the
        // unsigned arithmetic lets the index reach the top bit without overflow.
        const auto param = static_cast<std::int32_t>(
            (static_cast<std::uint32_t>(command.index + 1) * 4096u + static_cast<std::uint32_t>(target & 0xfff)) * 256u +
            static_cast<std::uint32_t>(hunt & 0xff));
        OpenMenu(&g_MenuRoot, kStartQuestMenuId, param);
        map_.inputLock |= kLockMenu;
        wait = true;
        return kCommandDone;
    }
    case 400: {  // GetTactics
        const std::int32_t n = command.Argument(0);
        // Conditions below 2000 and controls from 2000 have obtained flags of their own.
        std::uint8_t* byte = nullptr;
        if (n >= 0 && n < 2000 && n < kHelpFlagCount)
            byte = &g_GameRecord.helpFlags[static_cast<std::size_t>(n)];
        else if (n >= 2000 && n - 2000 < kEventFlagCount)
            byte = &g_GameRecord.eventFlags[static_cast<std::size_t>(n - 2000)];
        // Only a flag that was still clear queues a notice, so repeating the command shows nothing
        // new. The notice keeps the full number: 2003 sets eventFlags[3] but is queued as 2003.
        if (byte != nullptr && *byte == 0) {
            *byte = 1;
            map_.tacticsNotices.push_back(n);
        }
        return kCommandDone;
    }
    case 401:  // GetTacticsMenu
        // With nothing queued, the menu is skipped and the script goes straight on. The rerun also
        // lands below, so the lock is cleared here and not in OpenMenuAndWait.
        if (FirstRun(thread) && !map_.tacticsNotices.empty())
            return OpenMenuAndWait(thread, wait, kGetTacticsMenuId, 0, kLockMenu, kCommandDone);
        map_.inputLock &= ~kLockMenu;
        return kCommandDone;
    case 402: {  // GetEInfo
        const std::int32_t enemy = command.Argument(0);
        const std::int32_t key = command.Argument(1);
        if (enemy < 0 || enemy >= kEnemyJobCount) return kCommandDone;
        // A temporary character, given nothing but its enemy record, serves to reach the
        // information methods for that enemy.
        CEnemyCharacter character;
        character.enemyRecord = &g_EnemyJobTable[static_cast<std::size_t>(enemy)];
        bool opened = false;
        // Keys below 1024 name a piece of information; from 1024 on they name a region, so 1027
        // marks the enemy as found in region 3. In both cases a notice is queued only if something
        // newly opened.
        if (key < 1024) {
            const bool before = character.IsInfoOpen(key);
            character.OpenInfo(key);
            opened = !before && character.IsInfoOpen(key);
        } else {
            opened = character.MarkFoundInRegion(key - 1024, true);
        }
        if (opened) map_.enemyInfoNotices.push_back({enemy, key});
        return kCommandDone;
    }
    case 403:  // GetEInfoMenu
        if (FirstRun(thread) && !map_.enemyInfoNotices.empty())
            return OpenMenuAndWait(thread, wait, kGetEnemyInfoMenuId, 0, kLockMenu, kCommandDone);
        map_.inputLock &= ~kLockMenu;
        return kCommandDone;
    case 404: {  // DemandItem
        const std::int32_t item = command.Argument(0);
        const std::int32_t count = command.Argument(1);
        // Items pile up here, one per command, so a script lists them before it runs
        // DemandItemMenu.
        map_.demandedItems.push_back({item, count});
        return kCommandDone;
    }
    case 405: {  // DemandItemMenu
        const std::int32_t target = command.Argument(0);
        // Next command in the high half, target in the low half, as DemandItemResumeIndex expects.
        // The thread ends after the menu, so the script can go on only from one of these two
        // places.
        const auto param = static_cast<std::int32_t>(static_cast<std::uint32_t>(command.index + 1) * 65536u +
                                                     static_cast<std::uint32_t>(target & 0xffff));
        return OpenMenuAndWait(thread, wait, kDemandItemMenuId, param, kLockMenu, kEnds);
    }
    default:
        handled = false;
        return kCommandDone;
    }
}

// Raises each member in the party by up to the given number of levels, one at a time, so that
// every level gets its own achievement event, sound, popup and log line. Zero or a negative number
// does nothing.
void CMapEventController::LevelUp(std::int32_t times) {
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        if (member.inUse == 0) continue;
        for (std::int32_t i = 0; i < times; ++i) {
            // Asked afresh on each pass because the need changes with the level just gained.
            const std::int32_t need = CPlayerCharacter::GetExpForNextLevel(static_cast<int>(member.level.Get()));
            // No need for experience means there is no further level. Only this member stops; the
            // loop goes on with the next slot.
            if (need < 1) break;
            member.GainExp(need);
            const auto level = static_cast<std::int32_t>(member.level.Get());
            // Members without a valid roster entry still level up, but no highest level is
            // recorded for them.
            if (member.historyIndex >= 0 && member.historyIndex < static_cast<std::int32_t>(g_GameRecord.roster.size()))
                g_GameRecord.roster[static_cast<std::size_t>(member.historyIndex)].highestLevel = level;
            // Each member reaching the level earns its merit, not only the first.
            NotifyAchievementEvent(g_GameRecord, kLevelUpAchievement, level,
                                   {.memberMask = 1 << slot, .meritForAll = true});
            PlaySound(kLevelUpSound);
            const CMoveObj& unit = map_.Unit(slot);
            ShowPopupText(map_, "LEVEL UP !", static_cast<std::int32_t>(unit.x), static_cast<std::int32_t>(unit.y),
                          0xffffffff);
            const std::string line = std::string("　　") + member.GetName() + " のレベルが上がった！";
            map_.AddMapLog(line, kLevelUpLogColour);
        }
    }
}

void CMapEventController::MineLevelUp() {
    const auto m = static_cast<std::int32_t>(g_GameRecord.mineLevel.Get()) + 1;
    // The level stops at 4: a call made at 4 would give 5 and returns before anything is changed
    // or reported.
    if (m >= kMineLevels) return;
    g_GameRecord.mineLevel.Set(m);
    NotifyAchievementEvent(g_GameRecord, kMineAchievement, m);
    // Reaching level 4 is recorded and reported but brings no items.
    if (m > 3) return;
    const std::int32_t offsets[] = {0, 40, 80, 121, 161, 224, 256};
    // Five of each item, the numbers shifted by the new level: level 2 gives items 2, 42, 82, 123,
    // 163, 226 and 258.
    for (const std::int32_t offset : offsets) ObtainItem(map_, nullptr, m + offset, 5, 0, false);
    // Levels 1 and 2 add one more kind, items 289 and 290; level 3 has none.
    if (m < 3) ObtainItem(map_, nullptr, m + 288, 5, 0, false);
}

}  // namespace qm
