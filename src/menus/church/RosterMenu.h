#pragma once
// The adventurer roster and its history cards: the roster of everyone who
// ever joined, newest first, beside the card of the one highlighted (65); the
// card of one entry alone (52); and the farewell over the card of a member
// who has just left the party, by age or by the player's choice (53).
#include <cstdint>
#include <optional>
#include <vector>

#include "menus/church/HistoryListPanel.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"

namespace qm {

class CPersonalHistoryMenu final : public CMenuData {
public:
    static constexpr std::int32_t kRosterX = 10, kRosterY = 30, kRosterWidth = 500, kRosterRows = 20;
    static constexpr std::int32_t kPanelX = 510, kPanelY = 30;
    // While the card has achievement rows, the wheel over the right half
    // scrolls them and over the left half the roster.
    static constexpr std::int32_t kWheelSplitX = 512;

    // An empty roster is refused: sound 11, and the menu closes at once.
    explicit CPersonalHistoryMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& roster() const { return roster_; }
    const CHistoryListPanel& panel() const { return panel_; }

private:
    // The roster entry of a roster row (the newest entry is row 0).
    std::int32_t EntryOfRow(std::int32_t row) const;
    void ShowRow(std::int32_t row);

    CListWindow roster_;
    CHistoryListPanel panel_;
    std::vector<CElement*> rows_;
    std::uint8_t cardHasRows_ = 0;
};

// The parameter of the card menu: -1 (no card) or an index of the roster.
// Nothing for anything else.
std::optional<std::int32_t> DecodeHistoryCardParam(std::int32_t param);

class CRetirePHMenu : public CMenuData {
public:
    static constexpr std::int32_t kPanelX = 262, kPanelY = 50;

    // A parameter that names no entry (nor -1) is refused.
    explicit CRetirePHMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CHistoryListPanel& panel() const { return panel_; }

protected:
    struct AlreadyDecoded {};
    // The panel opened over `entry` (-1 none), for a menu that reads its own parameter.
    CRetirePHMenu(AlreadyDecoded, std::int32_t entry);
    void OpenPanel(std::int32_t entry);

    CHistoryListPanel panel_;
};

// The farewell's parameter, entry index x 2 + 1 when the member left by age:
// nothing for a negative one or an index outside the roster.
struct FarewellParam {
    std::int32_t entry = 0;
    bool byAge = false;
};
std::optional<FarewellParam> DecodeFarewellParam(std::int32_t param);

class CRetireAfterMenu final : public CRetirePHMenu {
public:
    static constexpr std::int32_t kNoticeHeight = 48;
    static constexpr std::int32_t kNoticeLeftOfCard = 30, kNoticeAboveCard = 40;

    explicit CRetireAfterMenu(std::int32_t param);

    // The decide button does not close it: only cancel does.
    bool Update() override;
    void Draw() override;
    void Close() override;

    bool byAge() const { return byAge_ != 0; }

private:
    CPlaneWindow notice_;
    CRightCloseWindow hint_;
    std::uint8_t byAge_ = 0;
};

}  // namespace qm
