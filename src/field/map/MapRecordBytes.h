#pragma once
// A game-record byte the map's frame reads that the game record does not
// carry yet. Stand-in: a plain value, clear, until the record carries it
// (start-up and the test harness clear it).
#include <array>
#include <cstddef>
#include <cstdint>

namespace qm {

struct MapRecordBytes {
    std::uint8_t widerExploring = 0;  // the explored circle grows by 12
};
inline MapRecordBytes g_MapRecordBytes;

// The second of the record's map-mode bytes, set by the event command
// LuciferMode: from then on "人類の庇護者ルシファー" (enemy 348) joins the
// party as a friend on every map it enters, and the party check stops, so
// that a party all down is no longer wiped out. A new game clears it; like
// the other map-mode byte, it is not saved.
inline constexpr std::size_t kLuciferModeByte = 1;

}  // namespace qm
