// The screenshot tool, run as docs/screenshots.md runs it in a sample game folder: its
// pictures come out the same on every run, and its zoom and tint arguments
// are what the picture shows, whatever the map's own frame does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ImageFile.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command =
            std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder_.Path().string() + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Runs the tool in the sample folder; the picture's bytes, empty when it
    // failed. In the sanitizer build its exit looks for leaks like the test
    // programs: the GL driver stays loaded to the end, so the suppression list
    // can name the blocks it keeps; like the GL tests, the tool leaves
    // __tls_get_addr alone (see tests/CMakeLists.txt).
    std::vector<char> Shoot(const std::string& name, const std::string& arguments) const {
        const std::filesystem::path out = folder_.Path() / name;
        const std::string command = "cd '" + folder_.Path().string() +
                                    "' && LSAN_OPTIONS=\"${LSAN_OPTIONS:-}:intercept_tls_get_addr=0\" '" +
                                    QM_SCREENSHOT_TOOL + "' '" + out.string() + "' " + arguments + " > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return {};
        std::ifstream in(out, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs the tool and keeps its exit status and what it wrote to stderr.
    struct Run {
        int status = -1;
        std::string errors;
    };
    Run RunTool(const std::string& arguments) const {
        const std::filesystem::path errors = folder_.Path() / "errors.txt";
        const std::string command = "cd '" + folder_.Path().string() +
                                    "' && LSAN_OPTIONS=\"${LSAN_OPTIONS:-}:intercept_tls_get_addr=0\" '" +
                                    QM_SCREENSHOT_TOOL + "' run.png " + arguments + " > /dev/null 2> '" +
                                    errors.string() + "'";
        Run run;
        const int status = std::system(command.c_str());
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errors);
        run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }
    static std::optional<Image> Decode(const std::vector<char>& bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return DecodeImageFile(std::span(data, bytes.size()), "shot");
    }

    test::TempGameFolder folder_;
};

// The first field, member 0's plain attack at the first enemy: its damage is
// drawn at random. A second later (another second of the clock) the run
// draws the same numbers and writes the same file.
TEST_F(ScreenshotTest, TwoRunsOfAFightWriteTheSamePicture) {
    const std::string fight = "80 mouse:1:512:384 party:2:5 map:3:5:2 action:80:0:1";
    const std::vector<char> first = Shoot("first.png", fight);
    ASSERT_FALSE(first.empty());
    ::usleep(1100 * 1000);
    const std::vector<char> second = Shoot("second.png", fight);
    EXPECT_TRUE(first == second) << "two runs with the same arguments drew different pictures";
}

// The village by day: the day-and-night step clears the map's tint every
// frame, but tint:10:80ff4000 still lies over the map at frame 40. Over a
// plain stretch of ground each channel moves a good part of the way from the
// untinted picture toward the tint's (red 0xff, green 0x40, blue 0).
TEST_F(ScreenshotTest, TheTintArgumentHoldsOverTheDayAndNight) {
    const std::string village = "40 mouse:1:512:384 party:2:5 map:3:0:4";
    const std::optional<Image> plain = Decode(Shoot("plain.png", village));
    const std::optional<Image> tinted = Decode(Shoot("tinted.png", village + " tint:10:80ff4000"));
    ASSERT_TRUE(plain && tinted);
    const int tint[3] = {0xff, 0x40, 0x00};  // red, green, blue
    for (const auto& [x, y] : {std::pair{600, 300}, std::pair{300, 500}, std::pair{900, 650}}) {
        const Colour under = plain->pixels[static_cast<std::size_t>(y * plain->width + x)];
        const Colour over = tinted->pixels[static_cast<std::size_t>(y * tinted->width + x)];
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const int from = static_cast<int>((under >> shift) & 0xff);
            const int to = static_cast<int>((over >> shift) & 0xff);
            if (std::abs(tint[c] - from) < 16) continue;  // too close to tell
            EXPECT_GT((to - from) * (tint[c] - from), 0) << "channel " << c << " at " << x << ", " << y;
            EXPECT_GE(std::abs(to - from) * 4, std::abs(tint[c] - from))
                << "channel " << c << " at " << x << ", " << y;
        }
    }
}

// The village's first entry runs its greeting, whose camera sets the zoom:
// zoom:40:2.0 must still draw at 2.0 at frame 45, not as zoom 1.0 does.
TEST_F(ScreenshotTest, TheZoomArgumentHoldsThroughTheVillagesGreeting) {
    const std::string village = "45 mouse:1:512:384 party:2:5 map:3:0:4";
    const std::vector<char> doubled = Shoot("doubled.png", village + " zoom:40:2.0");
    const std::vector<char> single = Shoot("single.png", village + " zoom:40:1.0");
    ASSERT_FALSE(doubled.empty());
    ASSERT_FALSE(single.empty());
    EXPECT_FALSE(doubled == single) << "the greeting took the zoom back";
}

// The village's greeting closes once the decide button has counted two held
// frames, which every click reaches: a tap (the press and the release before
// one frame, as the tool's click sends them), a click held for one frame and
// one held for three.
TEST_F(ScreenshotTest, EveryClickClosesTheVillagesGreeting) {
    const std::string village = "90 mouse:1:512:384 party:2:5 map:3:0:4";
    const std::vector<char> untouched = Shoot("untouched.png", village);
    ASSERT_FALSE(untouched.empty());
    for (const char* click : {"click:70", "click:70:1", "click:70:3"}) {
        const std::vector<char> clicked = Shoot("clicked.png", village + " " + click);
        ASSERT_FALSE(clicked.empty()) << click;
        EXPECT_FALSE(clicked == untouched) << click << " left the message open";
    }
}

// The largest resident size of any tool run so far, in kilobytes.
long LargestChildKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// Off screen nothing makes the software renderer catch up with the frames it
// is given: unchecked, its queue grew by some 0.4 MB a frame of the first
// field (800 MB after 1,500 frames), so long headless runs and benchmarks
// ran out of memory. Four times as many frames must fit in about the same
// memory. (The sanitizer's own bookkeeping of freed blocks grows with the
// frames run, so its build says nothing here.)
TEST_F(ScreenshotTest, ALongHeadlessRunStaysInTheMemoryOfAShortOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak sizes under AddressSanitizer are its own";
#endif
    const std::string field = " mouse:1:512:384 party:2:5 map:3:5:0";
    ASSERT_FALSE(Shoot("short.png", "150" + field).empty());
    const long shortRun = LargestChildKilobytes();
    ASSERT_FALSE(Shoot("long.png", "600" + field).empty());
    EXPECT_LT(LargestChildKilobytes() - shortRun, 64 * 1024)
        << "the long run's peak exceeds the short one's by " << (LargestChildKilobytes() - shortRun) / 1024 << " MB";
}

// A still menu is not drawn again, and what the window keeps is its picture:
// the quit menu over the title, shot long after it stopped moving, is the
// picture shot soon after it opened.
TEST_F(ScreenshotTest, AStillMenuShotLaterIsTheSamePicture) {
    const std::vector<char> soon = Shoot("soon.png", "160 click:2 key:100:01");
    const std::vector<char> later = Shoot("later.png", "400 click:2 key:100:01");
    ASSERT_FALSE(soon.empty());
    EXPECT_TRUE(soon == later) << "the frames not drawn again lost the menu's picture";
}

// The seed, menu and load arguments: a malformed one or one out of range is
// refused by name before the game starts, never run.
TEST_F(ScreenshotTest, BadSeedMenuAndLoadArgumentsAreRefusedWithTheirReason) {
    const struct {
        const char* argument;
        const char* reason;
    } cases[] = {
        {"menu:5:105:0", "the menu id is outside 0..104"},
        {"menu:5:-1:0", "the menu id is outside 0..104"},
        {"load:5:10", "the save slot is outside 0..9"},
        {"load:5:-1", "the save slot is outside 0..9"},
        {"menu:5:3", "cannot read 'menu:5:3'"},
        {"load:5", "cannot read 'load:5'"},
        {"seed:x", "cannot read 'seed:x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const Run run = RunTool(std::string("20 ") + c.argument);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
}

// Over the seeded game the field main menu opens from its argument, and the
// sample's damaged slot, loaded as the load menu does, opens the broken-save
// notice: each changes the picture and reports nothing.
TEST_F(ScreenshotTest, MenuAndLoadArgumentsOpenWhatTheyName) {
    const std::string village = "40 mouse:1:512:384 seed:2 map:3:0:4";
    const std::vector<char> plain = Shoot("plain.png", village);
    const std::vector<char> menu = Shoot("menu.png", village + " menu:30:0:0");
    const std::vector<char> broken = Shoot("broken.png", village + " load:30:2");
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(menu.empty());
    ASSERT_FALSE(broken.empty());
    EXPECT_FALSE(menu == plain) << "no field main menu";
    EXPECT_FALSE(broken == plain) << "no broken-save notice";
    EXPECT_EQ(RunTool(village + " menu:30:0:0 load:35:2").errors.find("was not made"), std::string::npos);
}

// A menu argument whose menu refuses its parameter, or closes on its first
// frame, fails the run with a line naming it and writes no picture: the
// picture would show the village under it and pass for the menu. Over the
// seeded game the warriors' entry 3 is mastered (nothing to buy), slot 7
// holds no member; entry 4 has a level to buy and opens.
TEST_F(ScreenshotTest, AMenuArgumentWhoseMenuDoesNotOpenFailsTheRunNamingIt) {
    const std::string village = "40 mouse:1:512:384 seed:2 map:3:0:4 ";
    const struct {
        const char* menu;
        const char* named;
    } refused[] = {
        {"menu:30:56:0x300", "menu 56 with parameter 768"},
        {"menu:30:30:7", "menu 30 with parameter 7"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.menu);
        const Run run = RunTool(village + c.menu);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "run.png"));
    }
    const Run opened = RunTool(village + "menu:30:56:0x400");
    EXPECT_EQ(opened.status, 0) << opened.errors;
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "run.png"));
}

}  // namespace
}  // namespace qm
