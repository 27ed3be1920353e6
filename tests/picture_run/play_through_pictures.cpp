// For people, not a test: plays the whole sample play-through on the software
// renderer and writes every Nth frame (every 60th when N is not given) into
// FOLDER as frame_NNNNNN.png, to look at a run as a player sees it.
//   play_through_pictures FOLDER [N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/ImageFile.h"
#include "support/GameHarness.h"
#include "support/HeadlessGl.h"
#include "support/PlayThrough.h"

int main(int argc, char** argv) {
    using namespace qm;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [N]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int every = argc == 3 ? std::max(1, std::atoi(argv[2])) : 60;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "the folder %s cannot be made: %s\n", folder.c_str(), made.message().c_str());
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // drawn unseen, on any machine
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::string error;
    IWindow* window = test::HeadlessGlWindow(&error);
    if (window == nullptr) {
        std::fprintf(stderr, "no OpenGL window: %s\n", error.c_str());
        return 1;
    }
    test::GameHarness game(window->Device());
    const std::string command =
        std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0 || !game.Start()) {
        std::fprintf(stderr, "the game does not start on the sample world\n");
        return 1;
    }
    int written = 0;
    test::PlayThroughOptions options;
    options.openingScript = QM_PLAYTHROUGH_SCRIPT;
    options.afterFrame = [&](std::int64_t frame) {
        if (frame % every != 0) return;
        IGraphicsDevice& device = *g_Framework.device;
        std::vector<Colour> pixels = device.ReadPixels(0);
        for (Colour& pixel : pixels) pixel |= 0xff000000u;  // a viewer shows colour only
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
        if (WritePngFile(folder / name, device.BackBufferWidth(), device.BackBufferHeight(), pixels)) ++written;
    };
    const test::PlayThroughResult run = test::PlayThrough(game, options).Run();
    std::printf("wrote %d pictures into %s\n", written, folder.c_str());
    if (!run.failure.empty()) {
        std::fprintf(stderr, "the run stopped at the step \"%s\"\n", run.failure.c_str());
        return 1;
    }
    return 0;
}
