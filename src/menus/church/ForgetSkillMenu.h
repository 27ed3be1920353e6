#pragma once
// Forgetting: a class gives up every skill it bought for the CP they cost.
// The question names the class and the CP it gets back, and warns that its
// tactics and its members' equipment go back to nothing.
#include <cstdint>
#include <optional>

#include "menus/church/JobSelectBaseMenu.h"
#include "menus/kit/QuestionListMenu.h"

namespace qm {

// The question's parameter, a class id: none outside the table or for a row
// that holds no class.
std::optional<std::int32_t> DecodeForgetParam(std::int32_t param);

// The forgetting list (102): the classes of every category but the party's,
// each row with its CP; a decided class is asked about (103).
class CForgetMenu final : public CJobSelectBaseMenu {
public:
    CForgetMenu();
    void Draw() override;

protected:
    void Decide() override;
};

// "本当に忘れさせますか？" (103): "はい" forgets, unless what the class's
// members wear would not fit back into the stock (refused, nothing changes,
// and the warning line says why).
class CForgetYesNoMenu final : public CQuestionListMenu {
public:
    explicit CForgetYesNoMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t job() const { return job_; }
    std::int32_t refund() const { return refund_; }

protected:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "本当に忘れさせますか？"; }

private:
    std::int32_t job_ = -1;
    std::int32_t refund_ = 0;
    bool stockFull_ = false;  // "はい" was refused: the worn items would not fit
    CPlaneWindow jobWindow_;
};

}  // namespace qm
