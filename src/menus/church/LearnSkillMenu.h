#pragma once
// Buying skills with a class's CP: the class list beside the chosen class's
// skill tree, where clicking a node asks to buy its next level, and the
// question over that level, with the skill's help at the level held beside
// the help at the level to buy.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/record/GameRecord.h"
#include "menus/church/JobSelectBaseMenu.h"
#include "menus/church/SkillTree.h"
#include "menus/kit/QuestionListMenu.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

// A skill of a class's tree, as the question's parameter names it.
struct SkillEntryRef {
    std::int32_t job = 0;
    std::int32_t entry = 0;
};
// The question's parameter, entry x 256 + class, read: none for a class
// outside the table, an entry past its tree, or a skill learned to its top
// (there is no level to ask about).
std::optional<SkillEntryRef> DecodeSkillLearnParam(const CGameRecord& record, std::int32_t param);
inline constexpr std::int32_t EncodeSkillLearnParam(std::int32_t job, std::int32_t entry) {
    return entry * 256 + job;
}

// The skill trees (55): every category's classes, each row with its CP. The
// pointer on a node shows the skill's help; a click asks to buy its next
// level (56), or says in the header why it cannot be bought.
class CSkillLearnMenu final : public CJobSelectBaseMenu {
public:
    CSkillLearnMenu();

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t hovered() const { return hovered_; }
    const CSkillLearnMessage& message() const { return message_; }
    const CSkillTreePanel& panel() const { return panel_; }
    const CSkillHelpWindow& help() const { return help_; }

private:
    void FollowPointer();
    void HoverNode(std::int32_t entry);
    void TryToBuy();

    // Secret arts whose item has come are taught on the first frame.
    std::uint8_t esotericCheckPending_ = 1;
    std::int32_t hovered_ = -1;
    std::int32_t hoveredJob_ = -1;
    CSkillLearnMessage message_;
    std::int32_t frameCounter_ = 0;
    CSkillTreePanel panel_;
    CSkillHelpWindow help_;
};

// "習得しますか？" (56): "はい" learns the next level, paying its cost.
class CSkillLearnYesNoMenu final : public CQuestionListMenu {
public:
    explicit CSkillLearnYesNoMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t job() const { return job_; }
    std::int32_t entry() const { return entry_; }
    const CSkillHelpWindow* currentHelp() const { return currentHelp_.get(); }
    const CSkillHelpWindow* nextHelp() const { return nextHelp_.get(); }

protected:
    void Decide(std::int32_t rowId) override;
    const char* QuestionText() const override { return "習得しますか？"; }

private:
    void OpenHelpWindows(std::int32_t skillId, int learned);
    void DrawArrow() const;
    void DrawPrompt() const;

    std::int32_t job_ = -1;
    std::int32_t entry_ = -1;
    std::int32_t nextCost_ = 0;
    // The skill at the level held (empty before the first) and at the next.
    std::unique_ptr<CSkillHelpWindow> currentHelp_;
    std::unique_ptr<CSkillHelpWindow> nextHelp_;
};

}  // namespace qm
