#pragma once
// Retiring a member at the church: the party's five panels under a prompt
// (50), a member's panel clicked asks whether to retire it (51), and "はい"
// closes both and retires the member, whose farewell then opens. A member
// whose equipment the stock could not take back (a count held at 999) is
// refused and stays.
#include <cstdint>
#include <optional>

#include "menus/kit/QuestionListMenu.h"
#include "ui/MenuData.h"

namespace qm {

class CRetireMenu final : public CMenuData {
public:
    static constexpr std::int32_t kPromptX = 100, kPromptY = 120, kPromptWidth = 480, kPromptHeight = 48;
    static constexpr std::int32_t kPanelX = 150, kPanelTop = 168, kPanelStep = 100;

    explicit CRetireMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

private:
    CPlaneWindow prompt_;
};

// The question's parameter: a party slot that holds a member, or nothing.
std::optional<std::int32_t> DecodeRetireSlotParam(std::int32_t param);

class CRetireYesNoMenu final : public CQuestionListMenu {
public:
    static constexpr std::int32_t kQuestionWidth = 680, kQuestionHeight = 48;
    static constexpr std::int32_t kListLeftOfPanel = 480, kListWidth = 200;

    explicit CRetireYesNoMenu(std::int32_t param);

    void Draw() override;
    std::int32_t slot() const { return slot_; }

protected:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "本当に引退させますか？"; }

private:
    std::int32_t slot_ = -1;
};

}  // namespace qm
