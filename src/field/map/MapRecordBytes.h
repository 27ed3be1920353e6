#pragma once
// Game-record bytes the map change and the map's frame read that the game
// record does not carry yet. Stand-in: plain values, all clear, until the
// record carries them (start-up and the test harness clear them).
#include <array>
#include <cstdint>

namespace qm {

struct MapRecordBytes {
    std::uint8_t companion = 0;         // a friend of enemy 348 joins on every map
    std::uint8_t extraEnemies = 0;      // every enemy brings more of its kind
    std::uint8_t widerExploring = 0;    // the explored circle grows by 12
    std::uint8_t partyCheckStopped = 0; // set by an event command: no wipe-out check
    std::uint8_t openingDemoOnMap = 0;  // the opening demonstration plays on the map
    std::uint8_t luciferMode = 0;       // set by an event command; read by the mode switch and the map
};
inline MapRecordBytes g_MapRecordBytes;

}  // namespace qm
