#pragma once
// The menus that carry a hunting request through its life: the offer (with
// the banner that starts the hunt), the notice that its target has fallen,
// the report that pays the reward, giving a request up, and its failure. Each
// shows the request in the hunt help window at the centre of the screen. The
// parameter names the request (0..95); the offer also packs the two places a
// waiting script goes on at.
#include <cstdint>
#include <optional>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"
#include "windows/ExplorerHelpWindow.h"

namespace qm {

inline constexpr std::int32_t kQuestGiveUpSound = 42;

// The request a parameter names: 0..95, else none.
std::optional<std::int32_t> DecodeQuestEntry(std::int32_t param);
// The offer's request: the low byte of its parameter, when it names one.
std::optional<std::int32_t> DecodeStartQuestParam(std::int32_t param);

// The starting banner of a hunt, counted 1..127: it fades in over 16 frames,
// stands, and fades out over the last 16; its text slides in from the left,
// rests around the middle count and leaves to the right.
std::int32_t QuestBannerAlpha(std::int32_t counter);
std::int32_t QuestBannerOffset(std::int32_t counter);

// The help window of a request at the screen's centre, showing its text
// (detail 0) or its reward list (detail 1).
void OpenQuestHelp(CExplorerHelpWindow& help, std::int32_t entry, std::int32_t detail);

// The offer: a question beside the help, or, for an entry that only informs,
// the hunt started at once. Accepting starts the hunt and shows the banner,
// during which the menu takes no input. On closing the waiting script goes on
// at the accepted place when the hunt now runs, else at the declined one.
class CStartQuestMenu final : public CMenuData {
public:
    static constexpr std::int32_t kBannerEnd = 128;

    explicit CStartQuestMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t Entry() const { return entry_; }
    std::int32_t BannerCounter() const { return banner_; }
    const CListWindow& YesNo() const { return list_; }
    const CExplorerHelpWindow& Help() const { return help_; }
    const CRightCloseWindow& Hint() const { return hint_; }

private:
    void Accept();
    void DrawBanner() const;

    std::int32_t param_ = 0;
    std::int32_t entry_ = -1;
    std::int32_t banner_ = -1;  // -1: no banner
    bool informationOnly_ = false;
    CPlaneWindow question_;
    CRightCloseWindow hint_;
    CListWindow list_;
    CExplorerHelpWindow help_;
};

// A request's notice: its help with, as the notice asks, a title above and
// the close hint below, closed by cancel. A parameter that names no request
// refuses the notice.
class CQuestNoticeMenu : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t Entry() const { return entry_; }
    std::int32_t FramesShown() const { return frames_; }

protected:
    // The help shows the request's text (detail 0) or its reward list
    // (detail 1); a null title opens no title window.
    CQuestNoticeMenu(std::int32_t param, const char* title, std::int32_t detail = 0, bool withHint = true);
    bool Opened() const { return opened_; }
    void SetTitle(const char* text, Colour colour);
    const CExplorerHelpWindow& Help() const { return help_; }
    const CPlaneWindow& TitleWindow() const { return title_; }
    // The notice's own windows: updated before the help's links, drawn over
    // the others.
    virtual void UpdateOwnWindows(bool /*focus*/) {}
    virtual void DrawOwnWindows() {}
    // A frame with the input, cancel not pressed.
    virtual void OnInput() {}
    // What the notice does as it closes, its windows already closing.
    virtual void OnClosing() {}

private:
    bool opened_ = false;
    bool withHint_ = true;
    std::int32_t entry_ = -1;
    std::int32_t frames_ = 0;
    const char* titleText_;
    Colour titleColour_ = 0;
    CPlaneWindow title_;
    CRightCloseWindow hint_;
    CExplorerHelpWindow help_;
};

// The target has fallen: a jingle over the music, which comes back as the
// notice closes. Changes nothing in the request.
class CResultQuestMenu final : public CQuestNoticeMenu {
public:
    static constexpr std::int32_t kJingleLength = 450;
    static constexpr std::int32_t kShortestFadeBack = 21;

    explicit CResultQuestMenu(std::int32_t param);

    std::int32_t KeptTrack() const { return keptTrack_; }

private:
    void OnClosing() override;

    std::int32_t keptTrack_ = 0;
};

// Reported to the client: the reward list; closing pays it and ends the request.
class CEndQuestMenu final : public CQuestNoticeMenu {
public:
    explicit CEndQuestMenu(std::int32_t param);

private:
    void OnClosing() override;
};

// Giving a request up, asked only of a running one that is not being fought.
class CCancelQuestMenu final : public CQuestNoticeMenu {
public:
    enum State : std::int32_t { kAsk = 0, kInformationOnly = 1, kDefeated = 2, kFighting = 3 };

    explicit CCancelQuestMenu(std::int32_t param);

    std::int32_t GiveUpState() const { return giveUpState_; }

private:
    void UpdateOwnWindows(bool focus) override;
    void DrawOwnWindows() override;
    void OnInput() override;
    void OnClosing() override;

    std::int32_t giveUpState_ = kAsk;
    CListWindow list_;
};

// The request has failed; closing ends it.
class CErrQuestMenu final : public CQuestNoticeMenu {
public:
    explicit CErrQuestMenu(std::int32_t param);

private:
    void OnClosing() override;
};

}  // namespace qm
