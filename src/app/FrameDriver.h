#pragma once
// The game's side of the program's frame: start-up before and after the
// window exists, one frame of logic, one frame of drawing, and shutdown.

namespace qm {

// The lower layers cannot see the game above them: this hands the menu chain
// its factory and the mode switch's fade, and the sound front-end the options
// it reads. Start-up calls it first.
void LinkLayers();
// Every game subsystem as at program start: no menu, no mode, no tutorial, an
// empty map mode, quiet sound front-end, empty notices and party panels.
// Start-up runs it first, so that a second start in one process (as the tests
// make) begins from where the first one did.
void ResetGameSubsystems();
void InitGameData();
void LoadResources();
void FrameUpdate();
void FrameDraw();
void ShutdownGame();

// Builds the window title from the product name and the scale and
// always-on-top suffixes, and shows it.
void UpdateWindowTitle();

// Tests watch the steps of a frame go by through this hook (null in the game).
using FrameStepHook = void (*)(const char* step);
extern FrameStepHook g_FrameStepHook;

}  // namespace qm
