#pragma once
// A map for macro tests: plain values for what the macros read, a record of
// what they change.
#include <array>
#include <utility>
#include <vector>

#include "game/macro/MacroMap.h"

namespace qm::test {

class FakeMacroMap final : public CMacroMap {
public:
    FakeMacroMap() { Link(); }
    ~FakeMacroMap() override { SetMacroMap(nullptr); }
    // Links it again: the game's start-up and a reset of the globals link the
    // map mode's own.
    void Link() { SetMacroMap(this); }
    FakeMacroMap(const FakeMacroMap&) = delete;
    FakeMacroMap& operator=(const FakeMacroMap&) = delete;

    std::int32_t BattleCounter() const override { return battleCounter; }
    std::int32_t HuntedMonstersOnMap() const override { return hunted; }
    MacroUnit Unit(int slot) const override { return units[static_cast<std::size_t>(slot)]; }
    bool PerformAction(int slot, std::int32_t action) override {
        actions.emplace_back(slot, action);
        return actionSucceeds;
    }
    void InflictStatus(int slot, std::int32_t status, std::int32_t duration) override {
        inflicted.push_back({slot, status, duration});
    }
    int SelectedSlot() const override { return selected; }
    void Select(int slot) override { selected = slot; }
    void SetZoom(double value) override { zoom = value; }
    bool EscapeChangeBlocked() const override { return escapeBlocked; }
    std::int32_t EscapeMode() const override { return escape; }
    void SetEscapeMode(std::int32_t mode) override { escape = mode; }
    bool Paused() const override { return paused; }
    void SetPaused(bool value) override { paused = value; }

    // Every slot's unit placed on the map.
    void PlaceAll() {
        for (int i = 0; i < 5; ++i) units[static_cast<std::size_t>(i)] = {.placed = true, .mapIndex = i};
    }

    struct Inflicted {
        int slot;
        std::int32_t status, duration;
    };

    std::int32_t battleCounter = kNoBattleCounter;
    std::int32_t hunted = 0;
    std::array<MacroUnit, 5> units{};
    bool actionSucceeds = true;
    std::vector<std::pair<int, std::int32_t>> actions;
    std::vector<Inflicted> inflicted;
    int selected = -1;
    double zoom = 0;
    bool escapeBlocked = false;
    std::int32_t escape = 0;
    bool paused = false;
};

}  // namespace qm::test
