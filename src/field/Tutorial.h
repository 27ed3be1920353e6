#pragma once
// The tutorial: a guided lesson played over the ordinary map mode. A script
// of its own shows messages, titles, pictures and flashing boxes, moves a
// scripted cursor, clicks and presses buttons in the player's place and steers
// the camera, while the map, its objects and the menus run as usual and read
// the scripted input. The title mode creates one; the frame driver updates and
// draws it while it exists; a map script starts its script (SetTutorial) and
// the script ends the lesson with TEndTutorial.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "field/TutorialInput.h"
#include "field/script/TutorialEventController.h"
#include "platform/TextureCache.h"
#include "ui/MapMessageWindow.h"

namespace qm {

class CMapMode;

class CTutorial {
public:
    // The map's input-lock bit that marks the running lesson.
    static constexpr std::uint32_t kLessonLock = 0x200;
    static constexpr std::int32_t kTitleFrames = 240;
    static constexpr std::int32_t kFlashFrames = 96;
    static constexpr std::size_t kTitleBytes = 63;

    // Acts on `map` (the game's map mode unless a test gives its own).
    explicit CTutorial(CMapMode* map = nullptr);
    virtual ~CTutorial();
    CTutorial(const CTutorial&) = delete;
    CTutorial& operator=(const CTutorial&) = delete;

    // Stores the camera tiles, prepares the party and loads
    // "event\tutorial%04d" of `number`; true when a thread started at its
    // first command. False, with nothing running, for a missing or damaged
    // script.
    bool Start(std::int32_t number, std::int32_t cameraTileX, std::int32_t cameraTileY);
    // The scripted input, the title and flash counters, the camera steering
    // while the first thread lives, the script's threads, the message window.
    void Update();
    // Over everything but the cursor: picture, flash box, title, message.
    void Draw();

    // A tile point (map-relative) on the screen: its top-left corner through
    // the map's view and zoom.
    void TileToScreen(std::int32_t tileX, std::int32_t tileY, double& x, double& y) const;
    // Puts the controls back: the real input current again.
    void ReleaseControls();

    CMapMode& Map() const { return *map_; }

    struct Picture {
        bool shown = false;
        TextureSlot texture = nullptr;
        std::string path;  // of the loaded texture
        std::int32_t x = 0, y = 0;
        bool mapRelative = false;
        std::int32_t options = 0;  // 1 blinks, 2 x counts from the right edge
    };
    struct FlashBox {
        std::int32_t counter = -1;  // shown while 0..95
        std::int32_t x = 0, y = 0;
        bool mapRelative = false;
        std::int32_t width = 0, height = 0;  // pixels (tiles x 32 when map-relative)
    };

    CMapMessageWindow messageWindow;
    CTutorialEventController controller{*this};
    std::int32_t cameraTileX = 0;  // 0: no steering on that axis
    std::int32_t cameraTileY = 0;
    std::array<char, kTitleBytes + 1> title{};
    std::int32_t titleCounter = -1;  // shown while below 240
    Picture picture;
    FlashBox flashBox;
    CTutorialInput input;
    bool scrollFlag = true;  // the player may scroll the map

private:
    void PrepareParty();
    void DrawPicture() const;
    void DrawFlashBox() const;

    CMapMode* map_;
};

// The flash box's alpha at counter c: trunc(176 sin(pi c / 96)), one rise and
// fall over its 96 frames.
std::int32_t FlashBoxAlpha(std::int32_t counter);

// The running tutorial, null when none. Its only owner: starting a tutorial
// replaces (and destroys) the one before.
extern std::unique_ptr<CTutorial> g_Tutorial;

// Ends the running tutorial, if any. (A new game, the opening demo, start-up
// and the test harness.)
void EndTutorial();

// The map command SetTutorial: when a tutorial exists, starts its script
// `number` with the camera tiles and, when that started, sets the map's lesson
// lock. False when nothing started.
bool StartTutorialScript(CMapMode& map, std::int32_t number, std::int32_t cameraTileX, std::int32_t cameraTileY);

}  // namespace qm
