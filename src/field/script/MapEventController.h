#pragma once
// The map's event controller: the control-flow commands of the base, and
// every map command (messages and choices, the village's menus, the party,
// items, music, tiles and blocks, objects, pictures, hunts and the party's
// set pieces), acting on the map mode that owns it and on the game record.
//
// The commands are split by family: MapCommands.cpp (dispatch, messages,
// choices, menus, party and items), MapCommandsWorld.cpp (tiles, blocks,
// pictures, camera and the set pieces) and MapCommandsObjects.cpp (objects).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field/script/EventController.h"

namespace qm {

class CMapMode;
class CMapObj;

// Input lock bits the commands hold while they wait on the player.
inline constexpr std::uint32_t kLockMessage = 0x2;
inline constexpr std::uint32_t kLockMenu = 0x4;
inline constexpr std::uint32_t kLockStopObj = 0x8;
inline constexpr std::uint32_t kLockPartyJoined = 0x10;
inline constexpr std::uint32_t kLockSelect = 0x20;
inline constexpr std::uint32_t kLockPartyLeft = 0x40;
inline constexpr std::uint32_t kLockTutorial = 0x200;

// One entry of a choice: its text and the command index it leads to (-1 for
// the title, which comes last).
struct CEventChoice {
    std::string text;
    std::int32_t target = -1;
};
struct CDemandedItem {
    std::int32_t item = 0;
    std::int32_t count = 0;
};
struct CEnemyInfoNotice {
    std::int32_t enemy = 0;
    std::int32_t key = 0;
};
// Where the set pieces put things back: the five party units' positions and
// the camera centre, as whole pixels.
struct CEventSaveArea {
    std::array<std::array<std::int32_t, 2>, 5> positions{};
    std::int32_t cameraX = 0;
    std::int32_t cameraY = 0;
};

class CMapEventController final : public CEventController {
public:
    explicit CMapEventController(CMapMode& map) : map_(map) {}

    // Plays sound `number` while the effects are on (a test hears it here
    // instead when set).
    void (*soundHook)(std::int32_t number) = nullptr;

protected:
    std::int32_t ExecuteCommand(CEventThread& thread, bool& wait) override;
    // Frees the record; a thread that held the selected object lets it go.
    void OnThreadEnd(CEventThread& thread, CEventThread* predecessor) override;

private:
    friend std::int32_t RunSetMes(CMapMode& map, CEventThread& thread, CEventCommand& command, bool& wait,
                                  std::int32_t decideHeld);
    void PlaySound(std::int32_t number);
    // A menu command: opens the menu on its first run, clears the lock on the next.
    std::int32_t OpenMenuAndWait(CEventThread& thread, bool& wait, std::int32_t id, std::int32_t param,
                                 std::uint32_t lock, std::int32_t after);
    std::int32_t ExecuteMenuOrParty(CEventThread& thread, CEventCommand& command, bool& wait, bool& handled);
    std::int32_t ExecuteWorld(CEventThread& thread, CEventCommand& command, bool& wait, bool& handled);
    std::int32_t ExecuteObject(CEventThread& thread, CEventCommand& command, bool& wait, bool& handled);
    // Deletes the object of a heap slot, and forgets it in every thread.
    void RemoveScriptObject(std::int32_t slot);
    void LevelUp(std::int32_t times);
    void MineLevelUp();
    std::int32_t SearchMapChip(CEventThread& thread, CEventCommand& command);
    void SetMapPicture(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    std::int32_t StartEvent(CEventThread& thread, CEventCommand& command, bool& wait);
    std::int32_t EndEvent(CEventThread& thread, bool& wait);

    CMapMode& map_;
};

// Whether a message waiting for the decide button closes at held count
// `held`: on the second held frame, then every third frame from the
// twenty-second on (22, 25, 28...).
bool MessageDecideCloses(std::int32_t held);

// The message command: shows the text and waits until the decide button's
// held count (given by the caller: the player's button on the map) closes it.
std::int32_t RunSetMes(CMapMode& map, CEventThread& thread, CEventCommand& command, bool& wait,
                       std::int32_t decideHeld);

// A writable variable named by argument n, or null (a literal, a read-only
// variable, an empty argument).
std::int32_t* EventDestination(CEventCommand& command, std::size_t n);

// What the menus that a script waits on hand back: a new thread of the map's
// controller at the first command with all parameters 0, moved to the index
// (a negative index ends it at once); nothing when no thread can be had.
void ResumeEventScript(CMapMode& map, std::int32_t commandIndex);
// The choice menu's answer for row `row` of the entries it read (the choices,
// then the title): a row outside the choices takes the last choice; with no
// choice the answer is -1, which ends the thread.
std::int32_t EventChoiceTarget(const std::vector<CEventChoice>& choices, std::int32_t row);
// The demand menu's answer: the low half when the items were handed over,
// else the high half (signed).
std::int32_t DemandItemResumeIndex(std::int32_t param, bool handedOver);
// The hunt offer's answer: bits 8..19 when the hunt's progress is then 1 or
// more, else bits 20..31 (unsigned).
std::int32_t StartQuestResumeIndex(std::int32_t param, std::int32_t progress);

}  // namespace qm
