#pragma once
// The sample world's maps written into the running game's data folder, for
// tests that walk the game's own maps.
#include <cstdint>
#include <cstdio>

#include "SampleMaps.h"
#include "platform/Files.h"

namespace qm::test {

// Writes the map-data file of every sample map (or of `only` alone, when it
// is not -1); false when one could not be written.
inline bool WriteSampleMapFiles(std::int32_t only = -1) {
    for (const auto& [number, writer] : tools::SampleMaps()) {
        if (only != -1 && number != only) continue;
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        if (!WriteGameFile(MakeDataPath(name).c_str(), writer.Bytes())) return false;
    }
    return true;
}

}  // namespace qm::test
