#pragma once
// The choices of recruiting after the class: the starting level, then the
// age, each a list beside a preview of the new member's figures. The menu
// parameter carries what was chosen so far: the class in its low byte and
// the level above it (below 1: the village level). An option of the
// settings may settle a choice instead: that menu then never shows and hands
// on at once. The age choice's decision closes the whole chain back to the
// church and adds the member.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/character/PlayerCharacter.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/CharaDataWindowCompare.h"

namespace qm {

// What a recruiting parameter names: a class of the class table that has a
// record, and a level of 1..99 (the village level for 0 or less).
struct RecruitChoice {
    std::int32_t job = 0;
    std::int32_t level = 1;
};
std::optional<RecruitChoice> DecodeRecruitParam(std::int32_t param);
constexpr std::int32_t PackRecruitParam(std::int32_t job, std::int32_t level) { return job + level * 256; }

// The settings that settle the choices: option word 11 ("加入レベル": 1 asks)
// and word 10 ("加入年齢": 0 age 15, 1 age 20, 2 asks).
inline constexpr int kJoinLevelOption = 11;
inline constexpr int kJoinAgeOption = 10;
inline constexpr std::int32_t kAskJoinLevel = 1;
inline constexpr std::int32_t kAskJoinAge = 2;

class CNewMemberSelectMenu : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t Job() const { return job_; }
    std::int32_t Level() const { return level_; }
    std::int32_t Age() const { return age_; }
    const CListWindow& List() const { return list_; }
    const CCharaDataWindowCompareMin& Preview() const { return compare_; }

protected:
    // A refused parameter closes the menu at once (and leaves `decoded` false).
    explicit CNewMemberSelectMenu(std::int32_t param);

    // Opens the preview at (x + 160, y) and the list at (x, y), unless the
    // choice is settled (false, nothing opened).
    bool OpenWindows(std::int32_t x, std::int32_t y);
    // Fills the rows; the row count.
    virtual std::int32_t BuildRows() = 0;
    // The preview follows the highlighted row.
    virtual void UpdatePreview() = 0;
    // Takes the highlighted row's choice (or the settled one) and goes on.
    virtual void Decide() = 0;
    virtual bool IsSkipped() const = 0;

    // The id of the highlighted row, -1 for none.
    std::int32_t HighlightedId() const;

    bool decoded_ = false;
    std::int32_t job_ = 0;
    std::int32_t level_ = 1;
    std::int32_t age_ = 15;
    CListWindow list_;
    CCharaDataWindowCompareMin compare_;
    std::unique_ptr<CPlayerCharacter> preview_;
    std::vector<CElement> rows_;
    std::vector<std::string> rowTexts_;  // the level rows' texts, which rows_ point into
    std::int32_t previewShows_ = -1;  // the row id the preview was last set for
};

// Menu 45: "Lv.L (Max)", the multiples of 5 below it from 60 down, "Lv.1".
class CLvSelectMenu final : public CNewMemberSelectMenu {
public:
    explicit CLvSelectMenu(std::int32_t param);

protected:
    std::int32_t BuildRows() override;
    void UpdatePreview() override;
    void Decide() override;
    bool IsSkipped() const override;
};

// Menu 46: ages 15 to 20, each adding a level's worth.
class CAgeSelectMenu final : public CNewMemberSelectMenu {
public:
    // The one class whose members have no age.
    static constexpr std::int32_t kAgelessJob = 22;

    explicit CAgeSelectMenu(std::int32_t param);

protected:
    std::int32_t BuildRows() override;
    void UpdatePreview() override;
    void Decide() override;
    bool IsSkipped() const override;
};

// The level rows for a village of level `villageLevel`: their ids (levels).
std::vector<std::int32_t> RecruitLevels(std::int32_t villageLevel);

}  // namespace qm
