/*
 * Answers the script variables straight from the bound map mode at each call and keeps no copy, so
 * MapFlags hands out the map's own flags and a write through that pointer changes them.
 */
#include "field/map/MapScriptWorld.h"

#include "field/map/MapMode.h"

namespace qm {

// The constructor only stores the reference, so it doesn't matter whether g_MapMode has been
// constructed yet.
CMapScriptWorld g_MapScriptWorld(g_MapMode);

std::int32_t* CMapScriptWorld::MapFlags() { return map_.mapFlags.data(); }
double CMapScriptWorld::CameraCentreX() const { return map_.cameraX; }
double CMapScriptWorld::CameraCentreY() const { return map_.cameraY; }

std::int32_t CMapScriptWorld::ObjectDirection(int slot) const {
    // A slot out of range reads as direction 0, just as an empty one does.
    if (slot < 0 || slot >= kObjectSlotCount) return 0;
    const CMapObj* object = map_.objects[static_cast<std::size_t>(slot)];
    return object != nullptr ? object->direction : 0;
}

std::int32_t CMapScriptWorld::MoveIn() const { return map_.entryArgument; }
CEventThread* CMapScriptWorld::RunningThread() const { return map_.eventController.RunningThread(); }

}  // namespace qm
