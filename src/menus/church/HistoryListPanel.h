#pragma once
// The history card of one adventurer of the roster: a card with the name, the
// job, the best level, the years served and the year of birth beside the
// job's figure, and under it the achievements reached, earliest first. A row
// decided in the list opens that achievement's help. The roster, the card
// menu and the farewell after a retirement all show it.
#include <array>
#include <cstdint>
#include <vector>

#include "game/catalogue/Achievement.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/CharaSprite.h"

namespace qm {

class CHistoryListPanel {
public:
    static constexpr std::int32_t kWidth = 500;
    static constexpr std::int32_t kCardHeight = 128;
    static constexpr std::int32_t kShownRows = 16;

    // Which keys step the achievement list: its own menu gives it up and
    // down, the roster (which steps with those) left and right.
    enum class StepKeys { kUpDown, kLeftRight };

    // The card at (x, y), the achievement list right under it; no entry shown.
    void Open(std::int32_t x, std::int32_t y);
    // Shows roster entry `entryIndex` (none for an index outside the roster):
    // its job's figure and its achievements. True when any achievement row
    // was made.
    bool ShowEntry(std::int32_t entryIndex);
    // The list's input and the card's step; with `focus`, a decided
    // achievement row opens its help over `owner`. Nothing while no entry is
    // shown.
    void Update(CMenuData& owner, bool focus, StepKeys keys, bool wheel);
    void Draw();
    void Close();

    std::int32_t ShownEntry() const { return entry_; }
    std::int32_t RowCount() const { return rowCount_; }
    const CListWindow& list() const { return list_; }
    const CPlaneWindow& card() const { return card_; }

private:
    void DrawCardTexts() const;

    std::int32_t entry_ = -1;
    std::int32_t rowCount_ = 0;
    CListWindow list_;
    CPlaneWindow card_;
    CCharaSprite figure_;
    std::array<CAchievementData*, kAchievementSlotCount> records_{};
    std::array<std::uint32_t, kAchievementSlotCount> keys_{};
    std::vector<CElement*> rows_;
};

}  // namespace qm
