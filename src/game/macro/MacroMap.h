#pragma once
// What macros and schedules read and change of the map they run on: the
// battle and hunt state, the party's units, the selection, zoom, escape mode
// and pause. The map mode sits above the game model, so it is reached through
// this interface, which the game links at start-up. Unlinked (and off the
// map) there is no battle, no hunted monster and no unit on the map, and
// every change is dropped.
#include <cstdint>

namespace qm {

// The battle counter while no battle is on; a battle is on above it.
inline constexpr std::int32_t kNoBattleCounter = -32;

// A party slot's unit as the conditions see it.
struct MacroUnit {
    bool placed = false;          // on the map
    std::int32_t mapIndex = -1;   // its place among the map's units, -1 none
    bool exempt = false;          // kept out of the lifespan and HP tests
    // The unit's own maxima, its statuses counted (a lowered HP, no MP while
    // undead): what the HP and MP ratios divide by.
    std::int64_t maxHp = 0;
    std::int64_t maxMp = 0;
};

// Every member is pure, so a map that leaves one unanswered does not compile.
class CMacroMap {
public:
    virtual ~CMacroMap() = default;

    virtual std::int32_t BattleCounter() const = 0;
    virtual std::int32_t HuntedMonstersOnMap() const = 0;
    virtual MacroUnit Unit(int slot) const = 0;

    // The unit performs action `action` (a command skill below 572, an item
    // from there on) at once; true when it was carried out.
    virtual bool PerformAction(int slot, std::int32_t action) = 0;
    virtual void InflictStatus(int slot, std::int32_t status, std::int32_t duration) = 0;

    // The selected party slot, -1 none.
    virtual int SelectedSlot() const = 0;
    virtual void Select(int slot) = 0;

    virtual void SetZoom(double zoom) = 0;

    // The escape mode is on while above 0.
    virtual bool EscapeChangeBlocked() const = 0;
    virtual std::int32_t EscapeMode() const = 0;
    virtual void SetEscapeMode(std::int32_t mode) = 0;

    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The map the macros act on: the linked one, else the empty stand-in.
CMacroMap& MacroMap();
// Links `map` (null unlinks); the caller keeps it alive while linked.
void SetMacroMap(CMacroMap* map);
// The linked map, null while the stand-in serves.
CMacroMap* LinkedMacroMap();

}  // namespace qm
