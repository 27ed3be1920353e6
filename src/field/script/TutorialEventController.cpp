/*
 * Carries out a lesson's script commands by opcode, acting on the tutorial that owns the
 * controller: its message window, title, picture, flash box, scripted input and camera tile.
 * SetMes is the one command that can hold the thread, by setting wait; the others finish within a
 * single call. TGetCtrl moves control between the lesson and the player by switching the input
 * source together with the kLessonLock bit of the map's inputLock. An opcode without a case of its
 * own changes nothing and returns the same value as the rest.
 */
#include "field/script/TutorialEventController.h"

#include <algorithm>
#include <cstdio>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/InputDevices.h"
#include "platform/Log.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

constexpr std::int32_t kTutorialDone = -1;
constexpr int kTutorialMessageSound = 52;
constexpr int kTitleSound = 15;
constexpr std::int32_t kGlideFrames = 24;
constexpr Colour kPictureKey = 0xff008080;
// Sizes and points a script gives are held to this many pixels either way,
// far off any screen, so that no sum or conversion can overflow.
constexpr std::int32_t kFarPixels = 1 << 20;

// Clamps before the cast, because converting a double outside the range of int32 is undefined. For
// example 5000000.0 becomes 1048576.
std::int32_t Held(double value) {
    return static_cast<std::int32_t>(std::clamp(value, -static_cast<double>(kFarPixels), static_cast<double>(kFarPixels)));
}

void PlaySound(int effect) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) PlaySe(effect, false);
}

// At most `limit` bytes of `text`, never half a two-byte character.
void CopyTitle(const std::string& text, std::array<char, CTutorial::kTitleBytes + 1>& out, std::size_t limit) {
    // Counts whole characters first and copies afterwards. With a limit of 5 and three two-byte
    // characters, length stops at 4, as 4 + 2 would pass the limit. A lead byte that ends the text
    // counts as one byte.
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t size =
            IsCp932LeadByte(static_cast<unsigned char>(text[length])) && length + 1 < text.size() ? 2 : 1;
        if (length + size > limit) break;
        length += size;
    }
    // string::copy writes no terminator, so the zeros must be there first. The limit may be at
    // most kTitleBytes, which leaves the last byte zero.
    out.fill('\0');
    text.copy(out.data(), length);
}

}  // namespace

// Runs again for as long as it sets wait. The call with waitCounter 0 shows the text, and later
// ones only look for the closing click. Returning without touching wait lets the thread go on.
void CTutorialEventController::SetMes(CEventThread& thread, bool& wait) {
    CEventCommand& command = *thread.current;
    if (thread.waitCounter == 0) {
        command.Argument(0);
        owner_.messageWindow.SetText(command.text.c_str());
        PlaySound(kTutorialMessageSound);
        wait = true;
        return;
    }
    // The lesson's own clicks must not close its messages: the real input.
    if (thread.waitCounter >= 2 && MessageDecideCloses(g_GlobalInput.buttons[Button::Decide])) {
        owner_.messageWindow.ReturnHome();
        return;
    }
    wait = true;
}

std::int32_t CTutorialEventController::ExecuteCommand(CEventThread& thread, bool& wait) {
    CEventCommand& command = *thread.current;
    CTutorial& tutorial = owner_;
    CMapMode& map = tutorial.Map();
    switch (command.opcode) {
        case 101:  // SetMes
            SetMes(thread, wait);
            break;
        case 500:  // TExit
            tutorial.messageWindow.ReturnHome();
            // Clears the lesson's bit alone, so locks that others hold in inputLock stay.
            map.inputLock &= ~CTutorial::kLessonLock;
            break;
        case 501:  // TTitle
            PlaySound(kTitleSound);
            CopyTitle(command.text, tutorial.title, CTutorial::kTitleBytes);
            tutorial.titleCounter = 0;
            break;
        case 502:  // TSetMesAS
            command.Argument(0);
            tutorial.messageWindow.SetText(command.text.c_str());
            PlaySound(kTutorialMessageSound);
            break;
        case 503: {  // TSetImg
            CTutorial::Picture& picture = tutorial.picture;
            char path[64];
            std::snprintf(path, sizeof path, "data_r\\tutorial\\%02d", static_cast<int>(command.Argument(0)));
            // The same picture shown twice is loaded once. The path is stored only after a
            // successful load, so a failed one leaves it empty and the next TSetImg tries again.
            // Argument 7 gives a name ending in 07.
            if (picture.texture == nullptr || picture.path != path) {
                ReleaseTexture(picture.texture, nullptr);
                picture.path.clear();
                if (LoadTexture(path, picture.texture, kPictureKey)) picture.path = path;
            }
            picture.x = command.Argument(1);
            picture.y = command.Argument(2);
            picture.mapRelative = command.Argument(3) != 0;
            picture.options = command.Argument(4);
            picture.shown = true;
            break;
        }
        case 504:  // TDelImg
            // Only hides the picture. Texture and path stay, so showing it again needs no load.
            tutorial.picture.shown = false;
            break;
        case 505:  // TGetCtrl
            if (command.Argument(0) != 0) {
                map.inputLock &= ~CTutorial::kLessonLock;
                // The scripted input is reset before g_Input points at it, so its former state is
                // not read as the lesson's.
                tutorial.input.Reset();
                g_Input = &tutorial.input;
                tutorial.scrollFlag = false;
            } else {
                map.inputLock |= CTutorial::kLessonLock;
                // The player's pointer takes over where the lesson left it.
                PlaceSystemCursor(tutorial.input.mouseX, tutorial.input.mouseY);
                // g_GlobalInput gets the same point as the system cursor, so the two agree at
                // once. Both are set before ReleaseControls runs.
                g_GlobalInput.mouseX = tutorial.input.mouseX;
                g_GlobalInput.mouseY = tutorial.input.mouseY;
                tutorial.ReleaseControls();
                tutorial.scrollFlag = true;
            }
            break;
        case 506: {  // TMouseMove
            std::int32_t x = Held(command.Argument(0)), y = Held(command.Argument(1));
            // With a third argument the point is a map tile. The 16 added is half of the 32 pixels
            // TFlashBox counts per tile.
            if (command.Argument(2) != 0) {
                double screenX = 0.0, screenY = 0.0;
                tutorial.TileToScreen(x, y, screenX, screenY);
                x = Held(screenX) + 16;
                y = Held(screenY) + 16;
            }
            const std::int32_t frames = command.Argument(3);
            tutorial.input.GlideTo(x, y, frames != 0 ? frames : kGlideFrames);
            break;
        }
        case 507:  // TMouseClick
            tutorial.input.Press(command.Argument(0));
            break;
        case 508: {  // TFlashBox
            CTutorial::FlashBox& box = tutorial.flashBox;
            box.x = command.Argument(0);
            box.y = command.Argument(1);
            box.width = Held(command.Argument(2));
            box.height = Held(command.Argument(3));
            box.mapRelative = command.Argument(4) != 0;
            // Map-relative sizes are in tiles: 3 becomes 96 pixels. The first Held bounds the
            // factor, and the second brings the product back into range.
            if (box.mapRelative) {
                box.width = Held(box.width * 32.0);
                box.height = Held(box.height * 32.0);
            }
            box.counter = 0;
            break;
        }
        case 509:  // TDelMes
            tutorial.messageWindow.ReturnHome();
            break;
        case 510:  // TSetScroll
            tutorial.scrollFlag = command.Argument(0) != 0;
            break;
        case 511:  // TSetCamera
            tutorial.cameraTileX = command.Argument(0);
            tutorial.cameraTileY = command.Argument(1);
            break;
        case 513:  // TEndTutorial
            tutorial.messageWindow.ReturnHome();
            map.inputLock &= ~CTutorial::kLessonLock;
            ChangeMap(kTargetOpeningDemo, map.areaNumber, 0);
            break;
        case 514: {  // TPutKey
            const std::int32_t button = command.Argument(0);
            const std::int32_t how = command.Argument(1);
            // 0 and 2 set the held state to false and true; any other value, 1 included, is a
            // press.
            if (how == 0 || how == 2)
                tutorial.input.Hold(button, how == 2);
            else
                tutorial.input.Press(button);
            break;
        }
        case 515:  // TPause
            map.pauseFlag = command.Argument(0) != 0 ? 1 : 0;
            break;
        default:  // TMouseMoveObj and every map command: nothing in a lesson
            break;
    }
    return kTutorialDone;
}

}  // namespace qm
