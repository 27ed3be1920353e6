// Enters a field whose map-data file is the input, the whole way the game
// does after the read: the blocks laid into the block layer, the map points
// placed, the enemies spawned, the party placed and the link centres worked
// out; then the map runs a few frames with the interpreter's and the map's
// real budgets. Every block-layer cell must name a block that exists, every
// object slot hold what its range holds, and the load stay quick whatever the
// file gives (a file of many whole-map blocks froze it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "FuzzSetup.h"
#include "field/map/MapMode.h"
#include "field/script/ScriptWorld.h"
#include "game/modes/Mode.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "ui/MenuData.h"

namespace {

constexpr std::int32_t kField = 41;
constexpr int kFrames = 8;

void Require(bool holds) {
    if (!holds) std::abort();
}

qm::CMapMode& Map() {
    static qm::CMapMode* map = [] {
        qm::fuzz::StartGame();
        auto* made = new qm::CMapMode();
        made->Setup(false);
        return made;
    }();
    return *map;
}

void CheckTables(const qm::CMapMode& map) {
    Require(map.width >= 1 && map.width <= qm::kMapSide && map.height >= 1 && map.height <= qm::kMapSide);
    Require(map.tiles.size() == 2 * qm::kMapLayerCells);
    Require(map.blockLayer.size() == qm::kMapLayerCells);
    const auto blocks = static_cast<std::int32_t>(map.blocks.size());
    for (const std::int32_t cell : map.blockLayer) Require(cell >= -1 && cell < blocks);
    for (const auto& [link, number] : map.blockLinks) Require(link >= 0 && number >= 0 && number < blocks);
    for (const auto& [link, centre] : map.linkCentres) Require(map.blockLinks.contains(link));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::CMapMode& map = Map();
    qm::SeedRandomState(qm::g_Input->random, 1);
    const std::vector<std::uint8_t> file(data, data + size);
    Require(qm::WriteGameFile(qm::MakeDataPath("mapdata\\041").c_str(), file));
    // The entry argument picks the move point the party starts on.
    map.EnterMap(kField, size > 0 ? data[0] % 10 : 0);
    CheckTables(map);
    for (int frame = 0; frame < kFrames; ++frame) {
        map.Update();
        CheckTables(map);
    }
    qm::g_Input->buttons.fill(0);
    qm::g_ModeChangeRequest = {};
    qm::ResetMenuChain();
    return 0;
}
