#pragma once
// What the script variables read of the map, answered by a map mode: its
// flags, camera, objects, the entry argument of its last map change and the
// thread its controller runs.
#include "field/script/ScriptWorld.h"

namespace qm {

class CMapMode;

class CMapScriptWorld final : public IScriptWorld {
public:
    explicit CMapScriptWorld(CMapMode& map) : map_(map) {}

    std::int32_t* MapFlags() override;
    double CameraCentreX() const override;
    double CameraCentreY() const override;
    std::int32_t ObjectDirection(int slot) const override;
    std::int32_t MoveIn() const override;
    CEventThread* RunningThread() const override;

private:
    CMapMode& map_;
};

// The world of g_MapMode, current once the game's map mode is set up.
extern CMapScriptWorld g_MapScriptWorld;

}  // namespace qm
