// The window keys on a real X server without a window manager (Xvfb): the real
// SDL window and GL device, the real start-up and frame driver, and keys sent
// as X events by xdotool. Frames run only when the test says, so every event
// sent between two frames is served before the second one, whatever
// xdotool's own pacing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <SDL2/SDL.h>

#include "platform/Application.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Window.h"
#include "support/GameHarness.h"
#include "support/Polling.h"

extern char** environ;

namespace qm {
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server of its own, on the first free display, which it names through
// a pipe once it accepts clients.
class XvfbServer {
public:
    XvfbServer() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        const std::string displayFd = std::to_string(pipeFds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1280x1024x24",
                              "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (pid_ > 0) display_ = ReadDisplayNumber(pipeFds[0]);
        close(pipeFds[0]);
    }
    ~XvfbServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server did not come up.
    const std::string& Display() const { return display_; }

private:
    static std::string ReadDisplayNumber(int fd) {
        std::string number;
        pollfd waiting{fd, POLLIN, 0};
        char c = 0;
        while (poll(&waiting, 1, 60000) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
        return c == '\n' && !number.empty() ? ":" + number : std::string();
    }

    pid_t pid_ = -1;
    std::string display_;
};

// Sets an environment variable for the test's life and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// xdotool's output; the test fails when it does.
std::string Xdotool(const std::string& arguments) {
    const std::string command = "timeout 60 xdotool " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    if (pclose(pipe) != 0) ADD_FAILURE() << command << ": " << output;
    return output;
}

// Waits on the X server, which a busy machine may keep waiting for seconds.
constexpr auto kXPatience = std::chrono::seconds(30);
// A press let go before the next frame: its frame, the held frame after it,
// its release frame and one at rest.
constexpr int kFramesToRest = 4;

class WindowKeysOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "no Xvfb or xdotool on the path (Debian: apt-get install xvfb xdotool): "
                            "the window keys are not tried on a real X server";
        xvfb_ = std::make_unique<XvfbServer>();
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
        display_.emplace("DISPLAY", xvfb_->Display());
        driver_.emplace("SDL_VIDEODRIVER", "x11");
        window_ = CreateSdlWindow(1024, 768);
        ASSERT_TRUE(game_.Start(window_.get()));
        started_ = true;
        windowId_ = Xdotool("search --sync --name '^Quillmarch'");
        windowId_ = windowId_.substr(0, windowId_.find('\n'));
        ASSERT_FALSE(windowId_.empty());
        // Without a window manager nothing gives the window the focus.
        Xdotool("windowfocus --sync " + windowId_);
        ASSERT_TRUE(test::PollUntil(
            [] {
                SDL_PumpEvents();
                return SDL_GetKeyboardFocus() != nullptr;
            },
            kXPatience))
            << "the focus never reached the window";
        game_.Frames(3);
    }

    void TearDown() override {
        if (started_) game_.Stop();
        window_.reset();
        driver_.reset();
        display_.reset();
        xvfb_.reset();
    }

    // Sends key events with xdotool and waits until the last `count` of
    // them, of SDL's event type `type`, stand in SDL's queue, so that the
    // next frame serves them all, however long the X server takes.
    static void Send(const std::string& arguments, Uint32 type, int count) {
        Xdotool(arguments);
        EXPECT_TRUE(test::PollUntil(
            [&] {
                SDL_PumpEvents();
                return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type) >= count;
            },
            kXPatience))
            << "xdotool " << arguments << ": the events never reached the window";
    }

    // Alt+Enter as a quick hand or xdotool gives it: Alt seen held on a
    // frame, then Enter pressed and let go and Alt let go before the next.
    void QuickAltEnter() {
        Send("keydown Alt_L", SDL_KEYDOWN, 1);
        game_.Frames(2);
        Send("keydown Return keyup Return keyup Alt_L", SDL_KEYUP, 2);
        game_.Frames(kFramesToRest);
    }

    // Keys pressed together (F5, alt+Return) and let go, and the frames until
    // their counters rest again.
    void Key(const std::string& keys) {
        Send("key " + keys, SDL_KEYUP, 1 + static_cast<int>(std::count(keys.begin(), keys.end(), '+')));
        game_.Frames(kFramesToRest);
    }

    // The X window is `width` x `height`, the device presents into a drawable
    // of that size (SDL's view of it), and the title is the one given.
    void ExpectWindow(int width, int height, const std::string& titleCp932) {
        std::ostringstream geometry;
        geometry << "Geometry: " << width << "x" << height;
        EXPECT_NE(Xdotool("getwindowgeometry " + windowId_).find(geometry.str()), std::string::npos)
            << "wanted " << geometry.str();
        int drawableWidth = 0, drawableHeight = 0;
        Gl().DrawableSize(drawableWidth, drawableHeight);
        EXPECT_EQ(drawableWidth, width);
        EXPECT_EQ(drawableHeight, height);
        EXPECT_EQ(Xdotool("getwindowname " + windowId_), Cp932ToUtf8(titleCp932) + "\n");
    }

    // The window at full size shows the picture whole: drawn straight into the
    // window's own buffer, one pixel for one, and read back from there to its
    // far corners.
    void ExpectWholePicture() {
        ExpectWindow(1024, 768, "Quillmarch");
        EXPECT_FALSE(g_Framework.fullScreen);
        ASSERT_TRUE(Gl().DrawsToWindow());
        constexpr Colour kMarker = 0xff336699;
        Gl().BeginFrame();
        Gl().Clear(kMarker);
        const std::vector<Colour> picture = Gl().ReadPixels(0);
        Gl().Present();
        ASSERT_EQ(picture.size(), 1024u * 768u);
        for (const auto& [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 384}})
            EXPECT_EQ(picture[static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)], kMarker)
                << "at " << x << "," << y;
    }

    GlGraphicsDevice& Gl() { return *static_cast<GlGraphicsDevice*>(window_->Device()); }

    std::unique_ptr<XvfbServer> xvfb_;
    std::optional<ScopedEnv> display_;
    std::optional<ScopedEnv> driver_;
    test::GameHarness game_;
    std::unique_ptr<IWindow> window_;
    bool started_ = false;
    std::string windowId_;
};

const std::string kReducedTitle = "Quillmarch　[縮小表示 (解除-F5)]";

TEST_F(WindowKeysOnXTest, AltEnterTwiceGivesTheWholeWindowBack) {
    Key("alt+Return");
    ASSERT_TRUE(g_Framework.fullScreen);
    QuickAltEnter();
    ExpectWholePicture();
    QuickAltEnter();
    EXPECT_TRUE(g_Framework.fullScreen);
    Key("alt+Return");
    ExpectWholePicture();
}

TEST_F(WindowKeysOnXTest, F5TwiceGivesTheWholeWindowBackFromAWindowAndFromFullScreen) {
    Key("F5");
    ExpectWindow(512, 384, kReducedTitle);
    Key("F5");
    ExpectWholePicture();

    Key("alt+Return");
    ASSERT_TRUE(g_Framework.fullScreen);
    Key("F5");
    ExpectWindow(512, 384, kReducedTitle);
    Key("F5");
    ExpectWholePicture();

    // F10 held: a milder reduction (1024 / 1.25 and 768 / 1.25, truncated).
    Send("keydown F10", SDL_KEYDOWN, 1);
    Key("F5");
    Send("keyup F10", SDL_KEYUP, 1);
    ExpectWindow(819, 614, kReducedTitle);
    Key("F5");
    ExpectWholePicture();
}

}  // namespace
}  // namespace qm
