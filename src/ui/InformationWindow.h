#pragma once
// The notice tickers: a one-line notice slides into view, holds, slides out,
// and the next queued notice follows. Notices are small integer codes.
//
// g_InfoTicker sits at the bottom left and tells the autosave result and the
// macros and schedules that started; it cuts a notice's hold short while
// another waits. g_AchievementNotice drops in from the top to announce an
// achievement. The map mode builds a CRareInfoWindow for its hunted-monster
// alarm.
#include <cstdint>
#include <deque>
#include <string>

#include "ui/Element.h"
#include "ui/PlaneWindow.h"

namespace qm {

// Codes of the base ticker's notices.
namespace Notice {
inline constexpr std::int32_t kAutosaveDone = 0;
inline constexpr std::int32_t kAutosaveFailed = 1;
inline constexpr std::int32_t kExposureWarning = 2;  // a field rule that draws enemies out is on
inline constexpr std::int32_t kFirstMacro = 16;
inline constexpr std::int32_t kFirstSchedule = 32;
}  // namespace Notice

// The notice that macro `index` (0..9, on the macro keys 1..9 and 0) ran.
constexpr std::int32_t MacroNotice(int index) { return Notice::kFirstMacro + index; }
// The notice that schedule `index` (from 0) started.
constexpr std::int32_t ScheduleNotice(int index) { return Notice::kFirstSchedule + index; }

// The line a base ticker shows for a notice code; codes 3..15 show nothing.
struct NoticeLine {
    std::string text;  // CP932
    Colour colour;     // 0: the font slot's own colour
};
NoticeLine NoticeLineOf(std::int32_t code);

class CInformationWindow : public CPlaneWindow {
public:
    // The phases of a notice, in frames counted by `tick`.
    static constexpr std::int32_t kSlideFrames = 24;
    static constexpr std::int32_t kHoldEnd = 204;   // held from 24 until here
    static constexpr std::int32_t kNoticeEnd = 228; // gone; the next one starts

    // `skipHold`: while another notice waits, the shown one leaves as soon as
    // it is in view.
    explicit CInformationWindow(bool skipHold) : skipHold_(skipHold) {}

    // Idle at its hidden resting place, open at once (no opening animation).
    void Setup();
    // Queues a notice; an idle ticker starts it at once.
    void AddMessage(std::int32_t code);
    // Drops every notice and hides the window at once (a change of map).
    void Clear();

    void Update() override;
    void Draw(Colour colour) override;

    // The shown place (x, y) and the offset (dx, dy) of the hidden resting
    // place from it.
    struct Frame {
        std::int32_t x, y, dx, dy;
    };
    virtual Frame GetDefaultFrame() const { return {10, 728, 0, 50}; }
    virtual Size GetDefaultSize() const { return {400, 50}; }
    virtual void ResetTicker() { tick = 0; }

    std::int32_t FrontCode() const { return queue.empty() ? -1 : queue.front(); }

    std::deque<std::int32_t> queue;  // front: the notice shown
    std::int32_t tick = -1;          // frames into the shown notice; -1 idle

protected:
    // Called on each frame of the notice's first frame of life (tick 1).
    virtual void OnNoticeShown() {}

private:
    void PlaceForTick();
    bool skipHold_;
};

// What the achievement notice shows of an achievement: its catalogue row and a
// value from the game record. Both live above the windows; the game links
// them at start-up. Unlinked, the notice shows only its heading.
struct AchievementNoticeLinks {
    CElement* (*row)(std::int32_t id) = nullptr;
    std::string (*valueText)(std::int32_t id) = nullptr;
};
void SetAchievementNoticeLinks(const AchievementNoticeLinks& links);
const AchievementNoticeLinks& LinkedAchievementNotice();

class CAchievementWindow final : public CInformationWindow {
public:
    CAchievementWindow() : CInformationWindow(false) {}

    Frame GetDefaultFrame() const override { return {10, -10, 0, -110}; }
    Size GetDefaultSize() const override { return {400, 110}; }
    void Draw(Colour colour) override;

protected:
    void OnNoticeShown() override;
};

// The hunted-monster alarm: the front code is an enemy row. Its row and the
// row flags come from the caller, since the enemy table lives above the
// windows.
class CRareInfoWindow final : public CInformationWindow {
public:
    struct Content {
        CElement* (*row)(std::int32_t enemy) = nullptr;
        // 4, plus 8 while the enemy is not yet found where it lives.
        std::uint32_t (*rowFlags)(std::int32_t enemy) = nullptr;
    };
    explicit CRareInfoWindow(const Content& content) : CInformationWindow(false), content_(content) {}
    const Content& GetContent() const { return content_; }

    Frame GetDefaultFrame() const override { return {394, 678, 0, 100}; }
    Size GetDefaultSize() const override { return {320, 100}; }
    void ResetTicker() override;
    void Draw(Colour colour) override;

private:
    Content content_;
    std::uint32_t rowFlags_ = 0;
};

extern CAchievementWindow g_AchievementNotice;
extern CInformationWindow g_InfoTicker;

// Both windows as at program start, holding no notice (start-up and the test
// harness; start-up then sets them up).
void ResetInformationWindows();

}  // namespace qm
