/*
 * Builds and runs the controls that edit option words in place. CreateOptionWindow picks the class
 * by the setting's kind, and the constructors copy the name and texts but keep a pointer to the
 * option word, which must outlive the window. HandleInput updates the window for one frame and,
 * only with focus, turns mouse input into a value, stores it through that pointer and calls Apply,
 * which the volume sliders use to pass the change to the sound code. Sliders read the word back
 * when drawing, while check boxes show flags that Check keeps in step with it.
 */
#include "menus/options/OptionWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "game/catalogue/OptionSettingData.h"
#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

constexpr int kNameFont = 0;
// The name sits at the window's inner corner; the value ends 18 left of the
// window's right edge, which is 10 inside the interior's right end.
constexpr int kOptionWindowsNameX = 0, kOptionWindowsNameY = 0;
constexpr int kValueRightInset = 10;
constexpr int kValueY = 0;
constexpr Colour kTrackColour = 0xffb08040;
constexpr double kTrackThickness = 2.0;
constexpr int kTrackY = 26;  // below the window's top
// The knob can be caught this far beyond either end of the track.
constexpr int kGrabMargin = 16;
constexpr int kKnobSourceX = 32;
constexpr int kHeldKnobSourceX = 48;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr int kBoxTop = -4;
constexpr int kBoxGap = 10;

// Raises a zero field to 1, because the maximum and the step are later used as divisors in Draw
// and DragTo.
std::int32_t AtLeastOne(std::uint32_t bits) { return std::max<std::int32_t>(1, static_cast<std::int32_t>(bits)); }

// A button's count is 1 only in the frame it goes down, so holding it does not count as another
// click.
bool FirstFrameOf(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

}  // namespace

// Update runs even without focus, so the window goes on with its frames while another window has
// the input.
bool COptionWindow::HandleInput(bool) {
    Update();
    return IsMouseOverWindow(*this);
}

// Unpacks the range word: 0x00050064 gives a maximum of 100, a minimum of 0 and a step of 5. The
// whole word is passed on as well, since ValueText still needs bits 24 and 25.
CSliderWindow::CSliderWindow(const COptionSettingData& setting, std::int32_t atY)
    : CSliderWindow(setting, atY, AtLeastOne(setting.packedWord & 0xff),
                    static_cast<std::int32_t>(setting.packedWord >> 8 & 0xff),
                    AtLeastOne(setting.packedWord >> 16 & 0xff), setting.packedWord) {}

CSliderWindow::CSliderWindow(const COptionSettingData& setting, std::int32_t atY, std::int32_t maximum,
                             std::int32_t minimum, std::int32_t step, std::uint32_t rangeWord)
    : name_(setting.name),
      variable_(setting.setting),
      maximum_(maximum),
      minimum_(minimum),
      step_(step),
      rangeWord_(rangeWord) {
    Setup(kX, atY, kWidth, kHeight);
}

bool CSliderWindow::HandleInput(bool hasFocus) {
    const bool hovered = COptionWindow::HandleInput(hasFocus);
    if (!hasFocus) return false;
    // The drag state is settled before the value moves, so the frame in which the button is
    // released no longer changes the setting.
    StartOrEndDrag();
    if (dragging_ != 0) DragTo(g_Input->mouseX);
    return hovered;
}

// The knob is caught by a click near the track and let go when the button is.
void CSliderWindow::StartOrEndDrag() {
    const double left = TrackLeft();
    const int top = static_cast<int>(y);
    const bool nearTrack =
        g_Input->IsMouseInRect(static_cast<int>(left - kGrabMargin),
                               static_cast<int>(left + kTrackLength + kGrabMargin), top, top + height);
    // The area matters only for catching the knob. Once dragging, the pointer may leave it and the
    // code below still runs, so the release is noticed anywhere on the screen.
    if (!nearTrack && dragging_ == 0) return;
    if (FirstFrameOf(Button::Decide)) {
        dragging_ = 1;
        PlayMenuSound(kSoundDecide);
    }
    if (g_Input->buttons[Button::Decide] <= 0) dragging_ = 0;
}

// The value under the pointer, rounded to the nearest whole value and then to
// the step.
void CSliderWindow::DragTo(std::int32_t mouseX) {
    // A pointer beyond either end counts as that end, so the setting's ends are easy to reach.
    const auto along = std::clamp(static_cast<std::int32_t>(std::trunc(mouseX - TrackLeft())), 0, kTrackLength);
    // With a maximum of 100, a pointer 151 along the 300 track gives 50.33, and adding 0.5 before
    // truncating leaves 50.
    std::int32_t value = static_cast<std::int32_t>(std::trunc(1.0 * maximum_ * along / kTrackLength + 0.5));
    // Integer division does the snapping: with step 5, 52 becomes 54 / 5 * 5 = 50 and 53 becomes
    // 55.
    value = (step_ / 2 + value) / step_ * step_;
    // A knob held still stops here, so Apply and the sound run once per change and not once per
    // frame.
    if (variable_ == nullptr || *variable_ == value) return;
    *variable_ = value;
    Apply();
    PlayMenuSound(kSoundHover);
}

// The "無効" text replaces the figure completely, so no percent sign follows it. The buffer has room
// for any 32-bit value with its sign.
std::string CSliderWindow::ValueText() const {
    const std::int32_t value = Value();
    if ((rangeWord_ & kZeroIsOff) != 0 && value == 0) return "無効";
    char text[24];
    std::snprintf(text, sizeof text, "%d", value);
    std::string shown = text;
    if ((rangeWord_ & kPercentSign) != 0) shown += "％";
    return shown;
}

void CSliderWindow::Draw(Colour frameColour) {
    CPlaneWindow::Draw(frameColour);
    if (active == 0) return;
    DrawWindowText(*this, kNameFont, name_.c_str(), kOptionWindowsNameX, kOptionWindowsNameY, 0, TextFormat::Left);
    DrawWindowText(*this, kNameFont, ValueText().c_str(), kValueRightInset, kValueY, 0, TextFormat::Right);
    // The texts appear whenever the window is active, but the track and knob only while frame is
    // kOpenFrame or the one after it.
    if (frame < kOpenFrame || frame > kOpenFrame + 1) return;
    const double left = TrackLeft();
    const int trackY = static_cast<int>(y) + kTrackY;
    DrawLine(static_cast<int>(left), trackY, static_cast<int>(left) + kTrackLength, trackY, kTrackThickness,
             kTrackColour, kTrackColour);
    // A word from outside the range (a damaged save) would put the knob off
    // the track: it is drawn at the track's nearest end, the word left as it is.
    const std::int32_t shown = std::clamp(Value(), 0, maximum_);
    // The offset is whole-number arithmetic: 50 of 100 lands 150 along the track. maximum_ is at
    // least 1 here, so the division holds.
    DrawWindowRotatedIcon(*this, dragging_ != 0 ? kHeldKnobSourceX : kKnobSourceX,
                          left + shown * kTrackLength / maximum_, kQuarterTurn);
}

// Passes a fixed range instead of the setting's packed word. The range word of 0 means a plain
// figure, without percent sign or "無効".
CBGMSliderWindow::CBGMSliderWindow(const COptionSettingData& setting, std::int32_t atY)
    : CSliderWindow(setting, atY, 100, 0, 1, 0) {}

// Hands over the track and sound number already in g_BgmState, so only the volume is new.
void CBGMSliderWindow::Apply() { ApplyBgmVolume(g_BgmState.currentTrack, g_BgmState.soundNumber); }

CSESliderWindow::CSESliderWindow(const COptionSettingData& setting, std::int32_t atY)
    : CSliderWindow(setting, atY, 100, 0, 1, 0) {}

void CSESliderWindow::Apply() { ApplySoundVolumes(); }

// Lays the boxes out in a grid and checks the one whose value the option word holds. If none
// matches, checked_ stays -1 until the first click.
COptionSelectWindow::COptionSelectWindow(const COptionSettingData& setting, std::int32_t atY)
    : name_(setting.name), variable_(setting.setting), rangeWord_(setting.packedWord), labels_(setting.choices) {
    const auto count = static_cast<std::int32_t>(labels_.size());
    const std::int32_t perLine = setting.ChoicesPerLine();
    // Three choices per line give a pitch of 323 / 3 = 107 and boxes 97 wide. ChoicesPerLine must
    // not return 0, as it divides here and below.
    const std::int32_t pitch = kBoxesWidth / perLine;
    const int font = (rangeWord_ & kChoiceSecondCheckStyle) != 0 ? kSmallFontSlot : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        auto box = std::make_unique<CChoiceBox>();
        // The label points into labels_, so that vector must not change after this loop.
        box->label = labels_[static_cast<std::size_t>(i)].c_str();
        box->index = i;
        box->value = setting.ChoiceValue(i);
        box->x = kX + i % perLine * pitch;
        box->y = i / perLine * kLinePitch + kBoxTop;
        box->width = pitch - kBoxGap;
        box->fontSlot = font;
        if (variable_ != nullptr && box->value == *variable_) {
            box->ownFlag = 1;
            checked_ = i;
        }
        boxes_.push_back(std::move(box));
    }
    // Counts the lines after the first: five choices at two per line give 4 / 2 = 2, and a height
    // of 2 * 34 + 50 = 118.
    const std::int32_t lines = count > 0 ? (count - 1) / perLine : 0;
    Setup(kX, atY, kWidth, lines * kLinePitch + CSliderWindow::kHeight);
}

bool COptionSelectWindow::HandleInput(bool hasFocus) {
    const bool hovered = COptionWindow::HandleInput(hasFocus);
    if (!hasFocus) return false;
    for (const auto& box : boxes_) {
        if (box->CheckClick(*this, true)) {  // with the decide sound
            Check(box->index);
            // At most one box reacts in a frame.
            break;
        }
    }
    return hovered;
}

// A click on the checked box leaves it checked.
void COptionSelectWindow::Check(std::int32_t index) {
    // The old flag is cleared before the new one is set. In the opposite order, a click on the
    // checked box would leave it unchecked.
    if (checked_ >= 0) boxes_[static_cast<std::size_t>(checked_)]->ownFlag = 0;
    CChoiceBox& box = *boxes_[static_cast<std::size_t>(index)];
    box.ownFlag = 1;
    checked_ = index;
    if (variable_ != nullptr) *variable_ = box.value;
    Apply();
}

void COptionSelectWindow::Draw(Colour frameColour) {
    CPlaneWindow::Draw(frameColour);
    if (active == 0) return;
    DrawWindowText(*this, kNameFont, name_.c_str(), kOptionWindowsNameX, kOptionWindowsNameY, 0, TextFormat::Left);
    for (const auto& box : boxes_) box->Draw(*this);
}

std::unique_ptr<COptionWindow> CreateOptionWindow(const COptionSettingData& setting, std::int32_t atY) {
    switch (setting.kind) {
        case kMusicVolumeControl: return std::make_unique<CBGMSliderWindow>(setting, atY);
        case kSeVolumeControl: return std::make_unique<CSESliderWindow>(setting, atY);
        case kSliderControl: return std::make_unique<CSliderWindow>(setting, atY);
        case kChoiceControl: return std::make_unique<COptionSelectWindow>(setting, atY);
        // The plain window has no constructor that places it, so its Setup is called here.
        default: {
            auto plain = std::make_unique<COptionWindow>();
            plain->Setup(COptionWindow::kX, atY, COptionWindow::kWidth, COptionWindow::kPlainHeight);
            return plain;
        }
    }
}

}  // namespace qm
