#pragma once
// The achievement list: every listed achievement by number or in the order
// the party reached them, a help pane on the highlighted one (empty while it
// is not reached), and the share reached with its gauge.
#include <array>
#include <cstdint>

#include "game/catalogue/Achievement.h"
#include "ui/CheckBoxWindow.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/AchievementHelpWindow.h"

namespace qm {

// The order of two achievements by the clock they were reached at (a key
// each): below zero when `a` comes first. Compared, never subtracted, so no
// pair of keys can overflow into the wrong order.
int CompareAchievementOrder(std::int32_t keyA, std::int32_t keyB);

class CAchievementMenu final : public CMenuData {
public:
    // The row data word of an achievement not reached: its name is hidden.
    static constexpr std::uint32_t kNotReached = CAchievementData::kHidden;
    enum Order : std::int32_t { kByNumber = 0, kByOrderReached = 1 };

    // The parameter is not used.
    explicit CAchievementMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t RowCount() const { return count_; }
    std::int32_t Percent() const { return percent_; }
    const CListWindow& List() const { return list_; }
    const CAchievementHelpWindow& Help() const { return help_; }
    const CSingleCheckBoxWindow& OrderChoice() const { return order_; }
    const CPlaneWindow& RateWindow() const { return rate_; }

private:
    void FillRows();
    void ShowSelectedRow();
    void ListInOrder(std::int32_t order);

    std::array<CAchievementData*, kAchievementSlotCount> rows_{};
    std::array<std::uint32_t, kAchievementSlotCount> rowFlags_{};
    std::array<std::int32_t, kAchievementSlotCount> keys_{};
    std::array<std::int32_t, kAchievementSlotCount> sortIndex_{};
    // The rows as the list shows them now.
    std::array<CElement*, kAchievementSlotCount> shown_{};
    std::array<std::uint32_t, kAchievementSlotCount> shownFlags_{};
    std::array<std::int32_t, kAchievementSlotCount> shownIds_{};
    std::int32_t count_ = 0;
    std::int32_t percent_ = 0;
    CListWindow list_;
    CAchievementHelpWindow help_;
    CSingleCheckBoxWindow order_;
    CPlaneWindow rate_;
};

}  // namespace qm
