#pragma once
// Runs an event script on a field map through the map's own script engine,
// as the menus' tests need it: the menus a script opens, and what it gives.
#include <gtest/gtest.h>

#include <string>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "ListMenuRig.h"

namespace qm::test {

// The rig's game on an expedition's map with no menu open, the map's own
// scripts running a thread of `source` from its first command.
inline void RunScriptOnMap(ListMenuRig& rig, const std::string& source) {
    ResetMenuChain();  // the script opens its menus on the root itself
    ChangeMap(3, 0, 0);
    rig.game.Frames(45);
    g_MapMode.villageFlag = 0;
    const tools::AsmResult script = tools::AssembleEventScript(source);
    ASSERT_TRUE(script.ok) << (script.errors.empty() ? "" : script.errors.front());
    ASSERT_TRUE(g_MapMode.eventController.LoadEventScriptBytes(script.bytes, "test"));
    ASSERT_NE(g_MapMode.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr), nullptr);
    rig.game.Frames(2);
}

}  // namespace qm::test
