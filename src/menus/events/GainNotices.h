#pragma once
// Notices of something gained during play: new tactics learned (91), a
// legendary item found (94, over a jingle) and a class's secret art learned
// (57). Each shows its windows until cancel closes it.
#include <cstdint>
#include <optional>
#include <vector>

#include "menus/events/NoticeListMenu.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

// At most this many of the map's new tactics are shown; the rest are dropped.
inline constexpr std::int32_t kMostTacticsNotices = 64;

// The map's new tactics, read and emptied as the notice opens. Deciding a
// row opens the help of its condition or control.
class CGetTacticsMenu final : public CNoticeListMenu {
public:
    // The parameter is not used.
    explicit CGetTacticsMenu(std::int32_t param);

    // The tactics ids of the rows (conditions below 2000, controls 2000 up).
    const std::vector<std::int32_t>& Ids() const { return ids_; }

private:
    std::optional<std::int32_t> HelpOfRow(std::int32_t row) const override;

    std::vector<std::int32_t> ids_;
    std::vector<CElement*> rows_;
};

// The item's parameter is its id, 0..1023.
std::optional<std::int32_t> DecodeLegendItemParam(std::int32_t param);

// A legendary item obtained: its help under a title, over the jingle that
// silences the music until the notice closes.
class CLegendItemMenu final : public CMenuData {
public:
    // An id outside the items is refused: sound 11, and the menu closes at once.
    explicit CLegendItemMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // The music comes back over the time the jingle had left, at least 21 frames.
    void Close() override;

    std::int32_t item() const { return item_; }
    std::int32_t framesShown() const { return framesShown_; }
    const CItemHelpWindow& help() const { return help_; }
    // The title by the item's kind of id.
    const char* Title() const;

private:
    std::int32_t item_ = -1;
    std::int32_t framesShown_ = 0;
    std::int32_t keptTrack_ = 0;
    CPlaneWindow title_;
    CItemHelpWindow help_;
    CRightCloseWindow hint_;
};

struct EsotericNotice {
    std::int32_t job;    // 0..31
    std::int32_t skill;  // a command skill, or 2048 + an auto skill
};
// The parameter: the class in the low 16 bits, the skill in the high 16.
std::optional<EsotericNotice> DecodeEsotericParam(std::int32_t param);

// A class learned its secret art: the skill's help under a title naming the
// class. Closing looks for the next class with its art waiting.
class CEsotericLearnMenu final : public CMenuData {
public:
    // A class or skill outside the tables is refused: sound 11, and the menu
    // closes at once.
    explicit CEsotericLearnMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;
    bool ShowsMenuBelow() const override { return true; }

    std::int32_t job() const { return job_; }
    std::int32_t skill() const { return skill_; }

private:
    std::int32_t job_ = -1;
    std::int32_t skill_ = -1;
    CPlaneWindow title_;
    CSkillHelpWindow help_;
    CRightCloseWindow hint_;
};

}  // namespace qm
