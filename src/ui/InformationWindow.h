#pragma once
// The notice ticker and the achievement notice. (Stand-ins until the windows
// are built: they hold no notices and draw nothing.)

namespace qm {

class CInformationWindow {
public:
    explicit CInformationWindow(bool skipHold) : skipHold_(skipHold) {}
    virtual ~CInformationWindow() = default;

    void Setup() {}
    virtual void Update() {}
    virtual void Draw(int) {}

private:
    bool skipHold_;
};

class CAchievementWindow final : public CInformationWindow {
public:
    CAchievementWindow() : CInformationWindow(false) {}
};

extern CAchievementWindow g_AchievementNotice;
extern CInformationWindow g_InfoTicker;

// Both windows as at program start, holding no notice (start-up and the test
// harness; start-up then sets them up).
void ResetInformationWindows();

}  // namespace qm
