#pragma once
// The confirmation behind the window's exit button: shut the game down,
// go back to the title, or carry on.
#include "ui/MenuData.h"

namespace qm {

class CGameExitMenu final : public CMenuData {
public:
    enum Row { kShutDown, kReturnToTitle, kCarryOn, kRowCount };

    CGameExitMenu();

    bool Update() override;
    void Draw() override;
    void Close() override;

    int selection() const { return selection_; }

private:
    void StepSelection();
    int RowUnderMouse() const;
    void Decide(int row);

    CPlaneWindow question_;
    CPlaneWindow list_;
    int selection_ = kShutDown;
};

// The open game-exit confirmation, or null.
CMenuData* FindGameExitMenu();

}  // namespace qm
