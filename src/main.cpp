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

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Picks SDL's video driver for the display the session names. With no display
// the game stops: a window nobody can see looks like a hang from a remote
// shell. Running off screen is asked for by naming the driver, as the tests
// and tools do.
bool ChooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
    if (IsSet("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "x11", 0);
        return true;
    }
    if (IsSet("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "wayland", 0);
        return true;
    }
    qm::Log(qm::LogLevel::Error,
            "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); to run the game off screen "
            "on purpose, start it with SDL_VIDEODRIVER=offscreen");
    return false;
}

}  // namespace

int main() {
    if (!ChooseVideoDriver()) return 1;
    // Everything the game keeps globally, as at program start, before any of
    // the platform is made.
    qm::ConstructGlobalObjects();
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);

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
