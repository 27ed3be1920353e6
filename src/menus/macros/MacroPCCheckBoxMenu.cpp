/*
 * Puts up panels of check boxes and moves their ticks to and from the bits of one stored
 * parameter. A derived constructor lets the base decode the word, stops if it was refused, then
 * calls Build, places the panel, sets up boxes and buttons, and ends with LoadBoxes. That order
 * matters: Build makes the boxes that the setup calls fill in, and loading skips those not set up.
 * Afterwards the base's Update handles the clicks and calls OnButton just for the section buttons.
 * The two menus differ in their boxes, layout, headings and the ranges their buttons cover.
 */
#include "menus/macros/MacroPCCheckBoxMenu.h"

#include <array>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/StatusData.h"
#include "game/macro/Macro.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr int kMacroPCCheckBoxHeadingFont = 0;
constexpr Colour kMacroPCCheckBoxHeadingColour = 0xff804020;
constexpr Colour kMacroPCCheckBoxRuleColour = 0xffb08040;
constexpr std::int32_t kMacroPCCheckBoxRuleWidth = 400, kMacroPCCheckBoxRuleHeight = 2;
constexpr std::int32_t kMacroPCCheckBoxButtonWidth = 130;
constexpr std::int32_t kMacroPCCheckBoxBoxWidth = 140;
// The grids of the classes and statuses: four boxes a line, the first place
// of the first line left free for the section's own button.
constexpr std::int32_t kGridLeft = 10, kGridColumnPitch = 150, kGridRowPitch = 26, kGridColumns = 4;

// These rows are shared by the panels, whose buttons keep pointers to them, so they must outlive
// every menu.
CElement g_BoxDecideRow{"決定", 0};
CElement g_BoxRestoreRow{"元に戻す", 1};
CElement g_BoxSelectAllRow{"全て選択", 2};

bool HasName(const char* name) { return name != nullptr && name[0] != '\0'; }

bool IsTacticsKnown(std::int32_t entry) { return g_GameRecord.helpFlags[static_cast<std::size_t>(entry)] != 0; }

// The grid place of the u-th box of a section (u from 1) whose first line is at `top`.
std::int32_t GridX(std::int32_t u) { return kGridLeft + kGridColumnPitch * (u % kGridColumns); }
std::int32_t GridY(std::int32_t top, std::int32_t u) { return top + kGridRowPitch * (u / kGridColumns); }

}  // namespace

// --- The panel of boxes ---------------------------------------------------------

CMacroPCCheckBoxMenu::CMacroPCCheckBoxMenu(std::int32_t word, std::int32_t menuId) {
    // A refused word leaves valid_ false. The derived constructors test it before they build
    // anything, and it keeps Update, Draw and Close away from the panel.
    valid_ = DecodeMacroParamWord(word, menuId, target_);
    if (!valid_) RefuseMenuParameter(*this);
}

void CMacroPCCheckBoxMenu::Build() {
    // The counts come from pure virtual methods, so Build has to be called from the derived
    // constructors: during the base's own constructor the overrides cannot be reached yet.
    const std::int32_t boxCount = GetBoxCount();
    boxes_.clear();
    for (std::int32_t i = 0; i < boxCount; ++i) {
        // Each box is allocated on its own because SetUpBox points `flag` at the box's own
        // ownFlag, and that address must hold while the vector grows.
        auto box = std::make_unique<CCheckBox>();
        // A null label and a null flag mark a box as not set up; loading, storing and SelectAll
        // pass over it.
        box->label = nullptr;
        box->flag = nullptr;
        box->index = i;
        boxes_.push_back(std::move(box));
    }
    buttons_.assign(static_cast<std::size_t>(GetButtonCount()), CSelectElement{});
    // Both rows are assigned without a check, so GetButtonCount must return at least 2.
    buttons_[kDecideButton].element = &g_BoxDecideRow;
    buttons_[kRestoreButton].element = &g_BoxRestoreRow;
}

void CMacroPCCheckBoxMenu::PlacePanel(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    panel_.Setup(x, y, width, height);
}

void CMacroPCCheckBoxMenu::SetUpBox(std::int32_t index, const char* label, std::int32_t x, std::int32_t y,
                                     std::int32_t width) {
    if (index < 0 || index >= BoxCount()) return;
    CCheckBox& box = *boxes_[static_cast<std::size_t>(index)];
    box.label = label;
    // A box ticks its own copy. The stored parameter changes in StoreBoxes alone, which is what
    // gives the restore button something to go back to.
    box.flag = &box.ownFlag;
    box.x = x;
    box.y = y;
    box.width = width;
}

void CMacroPCCheckBoxMenu::SetUpButton(std::int32_t index, CElement* row, std::int32_t x, std::int32_t y,
                                        std::int32_t width) {
    if (index < 0 || index >= static_cast<std::int32_t>(buttons_.size())) return;
    buttons_[static_cast<std::size_t>(index)].element = row;
    PlaceButton(index, x, y, width);
}

void CMacroPCCheckBoxMenu::PlaceButton(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t width) {
    if (index < 0 || index >= static_cast<std::int32_t>(buttons_.size())) return;
    CSelectElement& button = buttons_[static_cast<std::size_t>(index)];
    button.x = x;
    button.y = y;
    button.width = width;
    button.hover = 0;
}

void CMacroPCCheckBoxMenu::LoadBoxes() {
    // A stored 33 is bits 0 and 5, so boxes 0 and 5 come up ticked and the others clear. The
    // unsigned type makes the shift bring in zeros even when bit 63 is set.
    const auto stored = static_cast<std::uint64_t>(target_.Slot());
    for (const auto& box : boxes_)
        if (IsSetUp(*box)) box->ownFlag = ((stored >> box->index) & 1u) != 0 ? 1 : 0;
}

void CMacroPCCheckBoxMenu::StoreBoxes() {
    // Built in 64 bits because the status panel has a box 61, beyond a 32-bit shift. Boxes 0 and 5
    // ticked give 1 + 32 = 33, and the result replaces the whole slot.
    std::uint64_t bits = 0;
    for (const auto& box : boxes_)
        if (IsSetUp(*box) && box->IsSet()) bits |= std::uint64_t{1} << box->index;
    target_.Slot() = static_cast<std::int64_t>(bits);
}

void CMacroPCCheckBoxMenu::SelectAll(std::int32_t first, std::int32_t last) {
    // Two passes, because the whole range gets one value and that is known only after its last box
    // has been seen. With three of five ticked, the first click ticks all five and the next one
    // clears them. Boxes not set up neither count nor change.
    bool anyClear = false;
    for (std::int32_t i = first; i <= last && i < BoxCount(); ++i) {
        const CCheckBox& box = *boxes_[static_cast<std::size_t>(i)];
        if (IsSetUp(box) && !box.IsSet()) anyClear = true;
    }
    for (std::int32_t i = first; i <= last && i < BoxCount(); ++i) {
        CCheckBox& box = *boxes_[static_cast<std::size_t>(i)];
        if (IsSetUp(box)) box.ownFlag = anyClear ? 1 : 0;
    }
}

bool CMacroPCCheckBoxMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_ || state != 0) return focus;
    panel_.Update();
    if (!focus) return false;
    // Leaving keeps the boxes as they are now.
    if (FirstFrame(Button::Cancel)) {
        PlayMenuSound(kSoundDecide);
        StoreBoxes();
        Close();
        return true;
    }
    // Boxes come before buttons, so a button handled below works on the flags as this frame's
    // click left them.
    for (const auto& box : boxes_) box->CheckClick(panel_, true);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(buttons_.size()); ++i) {
        if (!buttons_[static_cast<std::size_t>(i)].CheckClick(panel_, true)) continue;
        PlayMenuSound(kSoundDecide);
        if (i == kDecideButton) {
            StoreBoxes();
            Close();
        } else if (i == kRestoreButton) {
            // This menu has not written to the slot since it opened, so reading it again undoes
            // every tick made meanwhile.
            LoadBoxes();
        } else {
            OnButton(i);
        }
        // One button acts per frame, and nothing further is tested once Close may have run.
        break;
    }
    return true;
}

void CMacroPCCheckBoxMenu::Draw() {
    if (!valid_) return;
    panel_.Draw(0);
    for (const auto& box : boxes_)
        if (box->flag != nullptr) box->Draw(panel_);
    for (const CSelectElement& button : buttons_) button.Draw(panel_, 0);
    for (const Heading& heading : Headings()) {
        DrawWindowText(panel_, kMacroPCCheckBoxHeadingFont, heading.text, 0, heading.y, kMacroPCCheckBoxHeadingColour, TextFormat::Left);
        FillWindowRect(panel_, 0, heading.ruleY, kMacroPCCheckBoxRuleWidth, kMacroPCCheckBoxRuleHeight, kMacroPCCheckBoxRuleColour);
    }
}

void CMacroPCCheckBoxMenu::OnNotify(std::int32_t code) {
    // Closes without StoreBoxes, unlike cancel, so ticks not yet stored are lost. An editor opened
    // on a macro stays open.
    if (valid_ && code == kNotifySchedulesChanged && target_.IsSchedule()) Close();
}

void CMacroPCCheckBoxMenu::Close() {
    // A refused menu has never placed its panel, so there is none to close.
    if (valid_) panel_.Close();
    CMenuData::Close();
}

// --- Members and classes --------------------------------------------------------

namespace {

constexpr std::int32_t kCharacterPanelX = 42, kCharacterPanelY = 173;
constexpr std::int32_t kCharacterPanelWidth = 640, kCharacterPanelHeight = 422;
// The last class, 24, has u 25 and lands at y 138 + 6 * 26 = 294, above the separate box at 350.
constexpr std::int32_t kClassGridTop = 138;

struct PlacedBox {
    const char* label;
    std::int32_t x, y;
};
// The second line starts at x 160 like the first, which leaves the left column to the section's
// button at (0, 43).
constexpr std::array<PlacedBox, CMacroPCCharacterMenu::kMemberBoxes> kMemberBoxPlaces = {{
    {"１番", 160, 30}, {"２番", 310, 30}, {"３番", 460, 30}, {"４番", 160, 56}, {"５番", 310, 56},
}};
constexpr PlacedBox kSkipDownPlace = {"戦闘不能者を除く", 10, 350};
constexpr std::int32_t kSkipDownWidth = 250;

constexpr std::array<CMacroPCCheckBoxMenu::Heading, 2> kCharacterHeadings = {{
    {"名簿順", 9, 26},
    {"クラス", 91, 108},
}};

}  // namespace

CMacroPCCharacterMenu::CMacroPCCharacterMenu(std::int32_t word) : CMacroPCCheckBoxMenu(word, kMacroMemberMenuId) {
    if (!valid_) return;
    Build();
    PlacePanel(kCharacterPanelX, kCharacterPanelY, kCharacterPanelWidth, kCharacterPanelHeight);
    for (std::int32_t m = 0; m < kMemberBoxes; ++m) {
        const PlacedBox& place = kMemberBoxPlaces[static_cast<std::size_t>(m)];
        SetUpBox(m, place.label, place.x, place.y, kMacroPCCheckBoxBoxWidth);
    }
    // A class keeps its place whether or not the classes before it are open.
    for (std::int32_t c = 0; c < kClassBoxes; ++c) {
        if (!IsJobUnlocked(g_GameRecord, c)) continue;
        // Class 0 has u 1 and stands at (160, 138). Class 3 has u 4, so it starts the next line at
        // (10, 164), and its bit is 5 + 3 = 8.
        const std::int32_t u = c + 1;
        SetUpBox(kFirstClassBox + c, g_PlayerJobTable[static_cast<std::size_t>(c)].GetText(), GridX(u),
                 GridY(kClassGridTop, u), kMacroPCCheckBoxBoxWidth);
    }
    SetUpBox(kSkipDownBox, kSkipDownPlace.label, kSkipDownPlace.x, kSkipDownPlace.y, kSkipDownWidth);
    PlaceButton(kDecideButton, 450, 356, kMacroPCCheckBoxButtonWidth);
    PlaceButton(kRestoreButton, 300, 356, kMacroPCCheckBoxButtonWidth);
    SetUpButton(kFirstSelectAllButton, &g_BoxSelectAllRow, 0, 43, kMacroPCCheckBoxButtonWidth);
    SetUpButton(kSecondSelectAllButton, &g_BoxSelectAllRow, 0, 122, kMacroPCCheckBoxButtonWidth);
    // Loading comes last, since it fills only the boxes that have been set up by now.
    LoadBoxes();
}

// "戦闘不能者を除く" is neither a member nor a class: no button touches it.
void CMacroPCCharacterMenu::OnButton(std::int32_t button) {
    // The ranges are boxes 0..4 here and 5..29 below, which leaves out box 30.
    if (button == kFirstSelectAllButton) SelectAll(0, kMemberBoxes - 1);
    if (button == kSecondSelectAllButton) SelectAll(kFirstClassBox, kFirstClassBox + kClassBoxes - 1);
}

std::span<const CMacroPCCheckBoxMenu::Heading> CMacroPCCharacterMenu::Headings() const { return kCharacterHeadings; }

// --- Statuses -------------------------------------------------------------------

namespace {

constexpr std::int32_t kStatusPanelX = 42, kStatusPanelY = 93;
constexpr std::int32_t kStatusPanelWidth = 640, kStatusPanelHeight = 582;
// The tactics entries whose knowledge opens each section.
constexpr std::int32_t kBadStatusTactics = 110, kGoodStatusTactics = 138, kSpecialStatusTactics = 150;
// All 25 raised states together reach u 25, at y 268 + 6 * 26 = 424, still above the next heading
// at 459.
constexpr std::int32_t kBadGridTop = 56, kGoodGridTop = 268;
// Raised states are kept three bits lower than their id.
constexpr std::int32_t kGoodBoxShift = 3;
// The raised states in the order the player reads them.
constexpr std::array<std::int32_t, 25> kGoodStatusOrder = {32, 33, 34, 35, 36, 38, 39, 42, 43, 46, 44, 45, 51,
                                                           60, 54, 56, 55, 52, 53, 47, 58, 49, 48, 59, 57};
constexpr PlacedBox kSpecialPlace = {"何らかの特殊異常", 10, 480};
constexpr std::int32_t kSpecialWidth = 170;

// Drawn whether or not their sections are open.
constexpr std::array<CMacroPCCheckBoxMenu::Heading, 3> kStatusHeadings = {{
    {"悪性異常", 9, 26},
    {"良性異常", 221, 238},
    {"特殊異常", 459, 476},
}};

const char* MacroPCCheckBoxStatusName(std::int32_t status) { return g_StatusTable[static_cast<std::size_t>(status)].GetText(); }

}  // namespace

CMacroPCStatusMenu::CMacroPCStatusMenu(std::int32_t word) : CMacroPCCheckBoxMenu(word, kMacroMemberStatusMenuId) {
    if (!valid_) return;
    Build();
    PlacePanel(kStatusPanelX, kStatusPanelY, kStatusPanelWidth, kStatusPanelHeight);
    // Within a section the named statuses close up: u counts the boxes shown.
    if (IsTacticsKnown(kBadStatusTactics)) {
        // Counting starts at 1 because place 0 belongs to the section's button. A status without a
        // name shifts the places after it but not the bits, as the box number stays `s`.
        std::int32_t u = 1;
        for (std::int32_t s = 0; s <= kLastBadBox; ++s) {
            if (!HasName(MacroPCCheckBoxStatusName(s))) continue;
            SetUpBox(s, MacroPCCheckBoxStatusName(s), GridX(u), GridY(kBadGridTop, u), kMacroPCCheckBoxBoxWidth);
            ++u;
        }
        // The button gets its row only inside this branch, so a section that is not open shows no
        // button either.
        SetUpButton(kFirstSelectAllButton, &g_BoxSelectAllRow, 0, 40, kMacroPCCheckBoxButtonWidth);
    }
    if (IsTacticsKnown(kGoodStatusTactics)) {
        std::int32_t u = 1;
        for (const std::int32_t s : kGoodStatusOrder) {
            if (!HasName(MacroPCCheckBoxStatusName(s))) continue;
            // Status 32 goes on box 29 and status 60 on box 57. The order of the list therefore
            // decides just the place on the panel; reordering it leaves stored values readable.
            SetUpBox(s - kGoodBoxShift, MacroPCCheckBoxStatusName(s), GridX(u), GridY(kGoodGridTop, u), kMacroPCCheckBoxBoxWidth);
            ++u;
        }
        SetUpButton(kSecondSelectAllButton, &g_BoxSelectAllRow, 0, 252, kMacroPCCheckBoxButtonWidth);
    }
    if (IsTacticsKnown(kSpecialStatusTactics))
        SetUpBox(kSpecialBox, kSpecialPlace.label, kSpecialPlace.x, kSpecialPlace.y, kSpecialWidth);
    PlaceButton(kDecideButton, 450, 516, kMacroPCCheckBoxButtonWidth);
    PlaceButton(kRestoreButton, 300, 516, kMacroPCCheckBoxButtonWidth);
    LoadBoxes();
}

void CMacroPCStatusMenu::OnButton(std::int32_t button) {
    if (button == kFirstSelectAllButton) SelectAll(0, kLastBadBox);
    // The range 29..60 runs past 57, the last box a raised state uses; SelectAll passes over the
    // rest because they are not set up.
    if (button == kSecondSelectAllButton) SelectAll(kFirstGoodBox, kLastGoodBox);
}

std::span<const CMacroPCCheckBoxMenu::Heading> CMacroPCStatusMenu::Headings() const { return kStatusHeadings; }

}  // namespace qm
