#pragma once
// The confirmation behind the window's exit button: shut the game down,
// go back to the title, or carry on.
#include "menus/kit/QuestionListMenu.h"

namespace qm {

class CGameExitMenu final : public CQuestionListMenu {
public:
    enum Row { kShutDown, kReturnToTitle, kCarryOn, kRowCount };

    CGameExitMenu();

    std::int32_t selection() const { return list_.selection; }

private:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "ゲームを終了しますか？"; }
};

// The open game-exit confirmation, or null.
CMenuData* FindGameExitMenu();

}  // namespace qm
