#pragma once
// The question a macro key asks before its macro runs, when the macro wants
// it: yes runs the macro, no and cancel leave it. The macro's six commands
// show beside the answers.
#include <array>
#include <cstdint>

#include "menus/kit/QuestionListMenu.h"
#include "windows/MacroFunctionWindow.h"

namespace qm {

class CMacroRunCheckMenu final : public CQuestionListMenu {
public:
    // `param`: the macro, 0..9; anything else is refused.
    explicit CMacroRunCheckMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t macro() const { return macro_; }
    const CMacroFunctionWindow& window(std::size_t function) const { return windows_[function]; }

private:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override;

    std::int32_t macro_ = -1;
    std::array<CMacroFunctionWindow, 6> windows_;
};

}  // namespace qm
