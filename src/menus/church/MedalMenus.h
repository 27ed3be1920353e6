#pragma once
// The medal notices. A member who leaves the company with enough merit is
// awarded a medal of its class: the award notice shows it, and closing the
// notice counts the medal, teaches the company every medal skill of the class
// it did not know yet (one notice each, over a jingle) and recomputes the
// company bonuses.
#include <cstdint>
#include <optional>

#include "platform/TextureCache.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"
#include "windows/CharaSprite.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

// The medal grades, bronze first; the classes below kFirstClassWithoutMedals
// have one medal skill per grade.
inline constexpr std::int32_t kMedalGradeCount = 3;
inline constexpr std::int32_t kFirstClassWithoutMedals = 25;

struct OrderAward {
    std::int32_t grade;        // 1..3
    std::int32_t rosterIndex;  // a roster entry of a class in the table
};
// The award notice's parameter: grade + 65536 x roster index. None when the
// grade or the entry names nothing.
std::optional<OrderAward> DecodeOrderAwardParam(std::int32_t param);

struct OrderSkillNotice {
    std::int32_t job;    // 0..24
    std::int32_t grade;  // 1..3
};
// The skill notice's parameter: 65536 x class + grade.
std::optional<OrderSkillNotice> DecodeOrderSkillParam(std::int32_t param);

class CGetOrderMenu final : public CMenuData {
public:
    explicit CGetOrderMenu(std::int32_t param);
    ~CGetOrderMenu() override;

    bool Update() override;
    void Draw() override;
    void Close() override;
    bool ShowsMenuBelow() const override { return true; }

    std::int32_t grade() const { return grade_; }
    std::int32_t rosterIndex() const { return rosterIndex_; }
    std::int32_t framesShown() const { return framesShown_; }
    const CPlaneWindow& window() const { return window_; }
    TextureSlot picture() const { return picture_; }

private:
    std::int32_t grade_ = 0;
    std::int32_t rosterIndex_ = -1;
    std::uint8_t died_ = 0;
    std::int32_t framesShown_ = 0;  // frames since the window opened fully
    CPlaneWindow window_;
    CCharaSprite sprite_;
    TextureSlot picture_ = nullptr;
};

class CGetOrderSkillMenu final : public CMenuData {
public:
    explicit CGetOrderSkillMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;
    bool ShowsMenuBelow() const override { return true; }

    const CAutoSkillHelpWindow& help() const { return help_; }
    const CPlaneWindow& title() const { return title_; }

private:
    std::int32_t frames_ = 0;
    std::int32_t savedTrack_ = 0;
    bool playedJingle_ = false;
    CPlaneWindow title_;
    CAutoSkillHelpWindow help_;
    CRightCloseWindow hint_;
};

}  // namespace qm
