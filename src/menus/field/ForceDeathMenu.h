#pragma once
// Wiping out the own party on an expedition, behind two questions. In the
// village it is refused: the question says so and only cancel closes it.
#include <cstdint>

#include "menus/kit/QuestionListMenu.h"

namespace qm {

class CForceDeathMenu final : public CQuestionListMenu {
public:
    enum RowId : std::int32_t { kYes, kNo, kReallyWipeOut, kStop };

    CForceDeathMenu();

    bool refused() const { return refused_ != 0; }
    std::int32_t stage() const { return stage_; }

private:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override;
    Colour QuestionColour() const override;

    static void WipeOutParty();

    std::uint8_t refused_ = 0;
    std::uint8_t stage_ = 0;  // 0 the first question, 1 the second
};

}  // namespace qm
