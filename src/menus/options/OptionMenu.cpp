#include "menus/options/OptionMenu.h"

#include <algorithm>
#include <span>

#include "game/catalogue/OptionSettingData.h"
#include "menus/kit/QuestionListMenu.h"
#include "sound/GameSound.h"
#include "ui/Element.h"

namespace qm {

namespace {

// A category's id packs its first setting (low 16 bits) and the setting after
// its last (high 16 bits).
constexpr std::int32_t CategoryId(std::int32_t first, std::int32_t end) { return first | end << 16; }

std::array<CElement, COptionMenu::kCategoryCount>& Categories() {
    static std::array<CElement, COptionMenu::kCategoryCount> rows{
        CElement{"サウンド関連", CategoryId(0, 2)},
        CElement{"フィールド関連", CategoryId(2, 9)},
        CElement{"メニュー関連", CategoryId(9, 19)},
    };
    return rows;
}

// The list's own look: frame and row texts in their default colours.
constexpr Colour kCategoryListColour = 0;

}  // namespace

COptionMenu::COptionMenu() {
    // With the music off nothing plays: start it, so raising the slider is heard.
    if (MusicVolumeOption() == 0) PlayBgm();
    categories_.Open(kListX, kListY, kListWidth, std::span<CElement>(Categories()), {}, kCategoryCount,
                     kCategoryCount, {}, false);
    categories_.showSelection = 1;
    help_.OpenAtSize(kListX, kListY + categories_.height, kHelpWidth, kHelpHeight, true, false);
    ShowCategory(0);
}

void COptionMenu::ShowCategory(std::int32_t row) {
    for (auto& window : windows_) window.reset();
    const std::int32_t id = Categories()[static_cast<std::size_t>(row)].id;
    first_ = std::clamp(id & 0xffff, 0, kOptionSettingCount);
    const auto end = static_cast<std::int16_t>(id >> 16 & 0xffff);
    count_ = std::clamp<std::int32_t>(end - first_, 0, std::min(kMostWindows, kOptionSettingCount - first_));
    std::int32_t y = kWindowsTop;
    for (std::int32_t i = 0; i < count_; ++i) {
        auto window = CreateOptionWindow(g_OptionTable[static_cast<std::size_t>(first_ + i)], y);
        y += window->height;  // the windows touch
        windows_[static_cast<std::size_t>(i)] = std::move(window);
    }
    ShowHelp(0);
}

void COptionMenu::ShowHelp(std::int32_t windowIndex) {
    helpIndex_ = windowIndex;
    help_.SetEntry(kFirstHelpCode + first_ + windowIndex, 0);
}

bool COptionMenu::Update() {
    const bool focus = CMenuData::Update();
    // The category shown follows the highlight: the row the pointer or the
    // left and right keys move it onto is shown at once, no click needed.
    const std::int32_t row = categories_.HandleInput(focus, false, false, true);
    // The help follows the pointer only onto another window; leaving the
    // windows keeps the last help.
    for (std::int32_t i = 0; i < count_; ++i)
        if (windows_[static_cast<std::size_t>(i)]->HandleInput(focus) && i != helpIndex_) ShowHelp(i);
    help_.UpdateLinks(focus);
    if (!focus) return false;
    if (row >= 0 && row < kCategoryCount) ShowCategory(row);
    CloseOnCancel(*this);
    return true;
}

void COptionMenu::Draw() {
    for (std::int32_t i = 0; i < count_; ++i) windows_[static_cast<std::size_t>(i)]->Draw(0);
    categories_.Draw(kCategoryListColour);
    help_.Draw(0);
}

void COptionMenu::Close() {
    for (std::int32_t i = 0; i < count_; ++i) windows_[static_cast<std::size_t>(i)]->Close();
    categories_.Close();
    help_.Close();
    CMenuData::Close();
}

}  // namespace qm
