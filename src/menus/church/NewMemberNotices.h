#pragma once
// The notices of a company that grows: a member joined (a line over the
// member's status screen beneath it), and a class was unlocked (the class
// help over a jingle).
#include <cstdint>

#include "menus/status/PlayerStatusMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"

namespace qm {

// "新しいメンバーが加わりました！"; the parameter (the member's slot) is not used.
class CNewMemberMenu final : public CPlaneWindowMenu {
public:
    explicit CNewMemberMenu(std::int32_t param);
    void Draw() override;
};

// The new member's status screen, without the buttons that step to the
// other members, and the right-click hint. The parameter is the party slot.
class CNewMemberStatusMenu final : public CPlayerStatusMenu {
public:
    explicit CNewMemberStatusMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CRightCloseWindow& Hint() const { return hint_; }

private:
    CRightCloseWindow hint_;
};

// The help of a class just unlocked, with "新しいクラスが加わりました！"
// above it; a jingle plays over the music, which comes back when it closes.
// The parameter is the class help's (the class in the low 12 bits).
class CNewJobMenu final : public CHelpMenu {
public:
    explicit CNewJobMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t FramesShown() const { return frames_; }
    std::int32_t KeptTrack() const { return keptTrack_; }
    const CPlaneWindow& Notice() const { return notice_; }

private:
    bool opened_ = false;
    std::int32_t frames_ = 0;
    std::int32_t keptTrack_ = 0;
    CPlaneWindow notice_;
    CRightCloseWindow hint_;
};

}  // namespace qm
