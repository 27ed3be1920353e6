#pragma once
// The question of the opening demo: skip it or watch on.
#include "menus/kit/QuestionListMenu.h"

namespace qm {

class COPExitMenu final : public CQuestionListMenu {
public:
    COPExitMenu();

private:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "オープニングを飛ばしますか？"; }
};

}  // namespace qm
