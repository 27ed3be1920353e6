// One frame of the macro list on the real GL device (Mesa llvmpipe when
// headless): the menu's update and its drawing (the key list, the confirm box
// and six command windows, each with its type and two parameter texts), then
// a wait until GL has finished. Reports the main thread's CPU time per frame.
#include <benchmark/benchmark.h>


#include "BenchSupport.h"
#include "MenuFrameRun.h"
#include "game/macro/MacroData.h"
#include "game/record/GameRecord.h"
#include "menus/macros/MacroMenu.h"
#include "menus/macros/MacroPCCheckBoxMenu.h"
#include "platform/Device.h"
#include "platform/GlGraphicsDevice.h"

namespace {

using namespace qm;

// Every command of every macro has a type with both parameters set, so each
// window composes and draws all its rows.
void FillMacros() {
    g_GameRecord.Reset();
    for (CMacro& macro : g_GameRecord.macros) {
        macro.confirmBeforeRunning = true;
        for (CMacroFunction& command : macro.functions) {
            command.function = kMacroLoadEquipment;
            command.firstParameter = 0x1f;
            command.secondParameter = 2;
        }
    }
}

void BM_MacroMenuFrame(benchmark::State& state) {
    bench::CountingDevice counter;
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, true, counter)) return;
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    FillMacros();
    CMacroMenu menu;
    bench::RunMenuFrames(state, gl, menu);
    g_GameRecord.Reset();
}
BENCHMARK(BM_MacroMenuFrame)->Unit(benchmark::kMicrosecond);

// One frame of the status editor with every section known and every box
// shown: the panel, its 46 boxes with their labels, the buttons and headings.
void BM_MacroStatusMenuFrame(benchmark::State& state) {
    bench::CountingDevice counter;
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, true, counter)) return;
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    g_GameRecord.Reset();
    for (const std::size_t entry : {110, 138, 150}) g_GameRecord.helpFlags[entry] = 1;
    g_GameRecord.schedules[0].function = kScheduleStatus;
    g_GameRecord.schedules[0].secondParameter = 0x5555555555555555;
    CMacroPCStatusMenu menu(0x000A0000);  // schedule 0's statuses
    bench::RunMenuFrames(state, gl, menu);
    g_GameRecord.Reset();
}
BENCHMARK(BM_MacroStatusMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
