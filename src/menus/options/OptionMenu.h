#pragma once
// The settings screen (opened from the field's main menu): three categories in
// a list, the value windows of the chosen category stacked down the left, and
// the help of the setting the pointer last rested on. Values take effect as
// they change; there is nothing to confirm.
#include <array>
#include <cstdint>
#include <memory>

#include "menus/options/OptionWindows.h"
#include "ui/HelpWindow.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class COptionMenu final : public CMenuData {
public:
    static constexpr std::int32_t kListX = 600, kListY = 160, kListWidth = 200;
    static constexpr std::int32_t kHelpWidth = 350, kHelpHeight = 280;
    static constexpr std::int32_t kWindowsTop = 160;
    static constexpr std::int32_t kFirstHelpCode = 0x5800;
    static constexpr int kCategoryCount = 3;
    static constexpr int kMostWindows = 20;

    COptionMenu();

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& categories() const { return categories_; }
    const CHelpWindow& help() const { return help_; }
    std::int32_t firstSetting() const { return first_; }
    std::int32_t windowCount() const { return count_; }
    // Null beyond the shown category's windows.
    const COptionWindow* window(std::int32_t i) const {
        return i >= 0 && i < count_ ? windows_[static_cast<std::size_t>(i)].get() : nullptr;
    }

private:
    void ShowCategory(std::int32_t row);
    void ShowHelp(std::int32_t windowIndex);

    CListWindow categories_;
    CHelpWindow help_;
    std::int32_t first_ = 0;
    std::int32_t count_ = 0;
    std::array<std::unique_ptr<COptionWindow>, kMostWindows> windows_;
    std::int32_t helpIndex_ = 0;  // the window whose help is shown
};

}  // namespace qm
