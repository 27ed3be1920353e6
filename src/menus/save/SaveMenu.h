#pragma once
// The save and load lists: the ten slots with what each holds (village level,
// date and clock, the party's jobs as figures), a confirmation over the row
// chosen, then the save or the load. A load that fails says the slot is broken.
#include <array>
#include <cstdint>
#include <optional>

#include "menus/kit/QuestionListMenu.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/CharaSprite.h"

namespace qm {

inline constexpr std::int32_t kSaveRowHeight = 64;

// One slot of the list, filled from the head of the slot's file.
class CSaveElement final : public CElement {
public:
    static constexpr int kPartySlots = 5;

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    std::int32_t GetRowHeight(std::uint32_t) const override { return kSaveRowHeight; }

    // Re-reads the head of `slot`'s file; a missing or short file shows no data.
    void ReadSaveSlotHeader(std::int32_t slot);

    std::uint8_t hasData = 0;
    std::int32_t clock = 0;
    std::int32_t villageLevel = 0;
    std::array<std::uint8_t, kPartySlots> memberPresent{};
    std::array<CCharaSprite, kPartySlots> sprites;
};

// The save list (58); a decided slot asks whether to save there (59).
class CSaveMenu : public CMenuData {
public:
    CSaveMenu();

    bool Update() override;
    void Draw() override;
    // A save made above is shown when the list comes back.
    void OnFocus() override;
    void Close() override;

    const CListWindow& list() const { return list_; }
    const CSaveElement& row(std::int32_t slot) const { return rows_[static_cast<std::size_t>(slot)]; }

protected:
    // What the menu does with a decided slot; `param` carries the slot and
    // where the list stands for the confirmation.
    virtual void Decide(std::int32_t slot, std::int32_t param);
    virtual const char* TitleText() const { return "セーブ"; }

private:
    void ReadHeaders();

    CPlaneWindow title_;
    CListWindow list_;
    std::array<CSaveElement, 10> rows_;
};

// The load list (60): an empty slot is refused, another asks whether to load it (61).
class CLoadMenu final : public CSaveMenu {
protected:
    void Decide(std::int32_t slot, std::int32_t param) override;
    const char* TitleText() const override { return "ロード"; }
};

// Where a save or load question stands: the slot of its row and the list's
// scroll in pixels from its top.
struct SaveQuestionPlace {
    std::int32_t slot = 0;
    std::int32_t scroll = 0;
};
// The questions' parameter, scroll x 256 + slot, read: none for a slot past
// the ten of the list (the low byte holds up to 255). Any scroll is taken.
std::optional<SaveQuestionPlace> DecodeSaveQuestionParam(std::int32_t param);

// "Save here?" (59) over the chosen row; a parameter naming no slot is
// refused and the question closes at once.
class CSaveYesNoMenu : public CQuestionListMenu {
public:
    explicit CSaveYesNoMenu(std::int32_t param);

    std::int32_t slot() const { return slot_; }

protected:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "ここにセーブしますか？"; }
    // Saves or loads the slot once "yes" is taken.
    virtual void Answer();

    std::int32_t slot_ = -1;
};

// "Load this?" (61): a load that works closes every menu; one that fails
// opens the broken-save notice.
class CLoadYesNoMenu final : public CSaveYesNoMenu {
public:
    using CSaveYesNoMenu::CSaveYesNoMenu;

protected:
    const char* QuestionText() const override { return "このデータをロードしますか？"; }
    void Answer() override;
};

// At the ending, "save?" (104): yes brings the party's histories up to date,
// opens the save list and then has the party arrive in the village.
class CEndingSaveMenu final : public CQuestionListMenu {
public:
    CEndingSaveMenu();

protected:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "セーブしますか？"; }
};

// "The save is broken!" (62), in red once its window is open.
class CBrokenSaveMenu final : public CPlaneWindowMenu {
public:
    CBrokenSaveMenu();
    void Draw() override;
};

}  // namespace qm
