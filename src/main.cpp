// Quillmarch: run in the folder that holds "data_r" and "save".
#include <csignal>
#include <cstdlib>

#include "app/FrameDriver.h"
#include "app/GlobalObjects.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FontEngine.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace {

void OnTerminate(int) { qm::RequestQuit(); }

// Without a display the game still runs, drawing off screen.
void ChooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
    if (std::getenv("DISPLAY") != nullptr)
        setenv("SDL_VIDEODRIVER", "x11", 0);
    else if (std::getenv("WAYLAND_DISPLAY") != nullptr)
        setenv("SDL_VIDEODRIVER", "wayland", 0);
    else {
        qm::Log(qm::LogLevel::Info, "no display found; drawing off screen");
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

}  // namespace

int main() {
    // Everything the game keeps globally, as at program start, before any of
    // the platform is made.
    qm::ConstructGlobalObjects();
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    ChooseVideoDriver();

    const auto window = qm::CreateSdlWindow(1024, 768);
    const auto clock = qm::CreateSystemClock();
    const auto fonts = qm::CreateFreeTypeFontEngine();
    const qm::PlatformServices services{window.get(), clock.get(), fonts.get()};
    const qm::GameHooks hooks{qm::InitGameData, qm::LoadResources, qm::FrameUpdate, qm::FrameDraw,
                              qm::ShutdownGame};
    const int result = qm::RunApplication(services, hooks);
    qm::ReleaseGlobalObjects();
    return result;
}
