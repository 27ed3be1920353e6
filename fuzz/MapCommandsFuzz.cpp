// The map's commands on any script: the input is loaded as the event script
// of a sample field (the village's layout, 40 x 30 tiles, with its blocks and
// move points), a thread starts at every label and one at the first command,
// and the map runs 120 frames. No command may read or write outside the map's
// tables (the sanitizers watch its heap tables), leave a
// thread holding an object that is gone, or run without end (every thread is
// held to a small budget of commands a frame).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzSetup.h"
#include "SampleMaps.h"
#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "field/script/ScriptWorld.h"
#include "game/modes/Mode.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "ui/MenuData.h"

namespace {

constexpr std::int32_t kSampleField = 41;
constexpr int kFrames = 120;

void Require(bool holds) {
    if (!holds) std::abort();
}

qm::CMapMode& Map() {
    static qm::CMapMode* map = [] {
        qm::fuzz::StartGame();
        const auto maps = qm::tools::SampleMaps();
        Require(!maps.empty());
        Require(qm::WriteGameFile(qm::MakeDataPath("mapdata\\041").c_str(), maps.front().second.Bytes()));
        auto* made = new qm::CMapMode();
        made->Setup(false);
        made->eventController.soundHook = [](std::int32_t) {};
        made->eventController.commandBudget = 512;
        made->eventController.threadRecordCap = 64;
        return made;
    }();
    return *map;
}

bool IsMapObject(const qm::CMapMode& map, const qm::CMapObj* object) {
    for (const qm::CMapObj* entry : map.objects)
        if (entry == object) return true;
    return false;
}

void CheckTables(qm::CMapMode& map) {
    Require(map.tiles.size() == 2 * qm::kMapLayerCells);
    Require(map.blockLayer.size() == qm::kMapLayerCells);
    Require(map.selectedObject == nullptr || IsMapObject(map, map.selectedObject));
    for (const qm::CEventThread* thread = map.eventController.FirstThread(); thread != nullptr; thread = thread->next)
        Require(thread->free || thread->object == nullptr || IsMapObject(map, thread->object));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::CMapMode& map = Map();
    qm::SeedRandomState(qm::g_Input->random, 1);
    map.EnterMap(kSampleField, 0);
    qm::g_ScriptWorld = &qm::g_StandInScriptWorld;
    qm::g_StandInScriptWorld.controller = &map.eventController;
    if (map.eventController.LoadEventScriptBytes(std::span<const std::uint8_t>(data, size), "fuzz input")) {
        for (const qm::CEventLabel& label : map.eventController.Labels())
            map.eventController.StartEventByTrigger(label.kind, label.number, nullptr);
        map.eventController.SpawnScriptThread(nullptr, 0, 1, 2, nullptr);
        for (int frame = 0; frame < kFrames; ++frame) {
            qm::g_Input->buttons[qm::Button::Decide] = frame % 4;  // messages close now and then
            map.Update();
            CheckTables(map);
        }
    }
    map.eventController.Clear();
    qm::g_StandInScriptWorld.controller = nullptr;
    qm::g_Input->buttons.fill(0);
    qm::g_ModeChangeRequest = {};
    qm::ResetMenuChain();
    return 0;
}
