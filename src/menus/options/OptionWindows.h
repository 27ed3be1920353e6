#pragma once
// The value windows of the settings screen, one per setting: a slider for the
// two volumes and the numeric settings, a row of check boxes for the choice
// settings. A window writes a changed value straight into the game record's
// option word that its setting points at.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CheckBoxWindow.h"
#include "ui/PlaneWindow.h"

namespace qm {

class COptionSettingData;

// The plain window of a setting no control edits; the base of the others.
class COptionWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kX = 120;
    static constexpr std::int32_t kWidth = 480;
    static constexpr std::int32_t kPlainHeight = 32;

    // One frame (also the window's Update); true while the resting pointer
    // lies on the window.
    virtual bool HandleInput(bool hasFocus);
    // Runs after the setting's value was changed.
    virtual void Apply() {}
};

// A track with a knob for a numeric setting: drag the knob and the value
// snaps to the step between 0 and the maximum.
class CSliderWindow : public COptionWindow {
public:
    static constexpr std::int32_t kHeight = 50;
    static constexpr std::int32_t kTrackLength = 300;
    // The track ends this far from the window's right edge.
    static constexpr std::int32_t kTrackRightMargin = 64;

    // Range word: the maximum in bits 0-7, a minimum in bits 8-15, the step in
    // bits 16-23, "％" after the value (bit 24), "無効" for 0 (bit 25).
    static constexpr std::uint32_t kPercentSign = 1u << 24;
    static constexpr std::uint32_t kZeroIsOff = 1u << 25;

    CSliderWindow(const COptionSettingData& setting, std::int32_t y);

    bool HandleInput(bool hasFocus) override;
    void Draw(Colour frameColour) override;

    // The track's left end on the screen.
    double TrackLeft() const { return x + width - kTrackLength - kTrackRightMargin; }
    std::int32_t Value() const { return variable_ != nullptr ? *variable_ : 0; }
    std::int32_t maximum() const { return maximum_; }
    std::int32_t minimum() const { return minimum_; }
    bool dragging() const { return dragging_ != 0; }

protected:
    // The volume sliders: 0 to 100 in steps of 1.
    CSliderWindow(const COptionSettingData& setting, std::int32_t y, std::int32_t maximum, std::int32_t minimum,
                  std::int32_t step, std::uint32_t rangeWord);

private:
    void StartOrEndDrag();
    void DragTo(std::int32_t mouseX);
    std::string ValueText() const;

    std::string name_;
    std::int32_t* variable_ = nullptr;
    std::int32_t maximum_ = 1;
    std::int32_t minimum_ = 0;
    std::int32_t step_ = 1;
    std::uint32_t rangeWord_ = 0;
    std::uint8_t dragging_ = 0;
};

// "BGM音量": the playing music follows the slider at once.
class CBGMSliderWindow final : public CSliderWindow {
public:
    CBGMSliderWindow(const COptionSettingData& setting, std::int32_t y);
    void Apply() override;
};

// "SE音量": the effects follow the slider at once; 0 also turns them off.
class CSESliderWindow final : public CSliderWindow {
public:
    CSESliderWindow(const COptionSettingData& setting, std::int32_t y);
    void Apply() override;
};

// One check box for each choice of a setting; exactly the box whose value
// the setting holds is checked.
class COptionSelectWindow final : public COptionWindow {
public:
    static constexpr std::int32_t kLinePitch = 34;
    static constexpr std::int32_t kBoxesWidth = 323;
    // Range word: choices per line in bits 0-7, the first choice storing the
    // highest value (bit 8), the choice texts in font slot 2 (bit 9).
    static constexpr int kSmallFontSlot = 2;

    COptionSelectWindow(const COptionSettingData& setting, std::int32_t y);

    bool HandleInput(bool hasFocus) override;
    void Draw(Colour frameColour) override;

    // A choice's box, with the value it stores.
    class CChoiceBox final : public CCheckBox {
    public:
        std::int32_t value = 0;
    };

    const std::vector<std::unique_ptr<CChoiceBox>>& boxes() const { return boxes_; }
    std::int32_t checkedIndex() const { return checked_; }

private:
    void Check(std::int32_t index);

    std::string name_;
    std::int32_t* variable_ = nullptr;
    std::uint32_t rangeWord_ = 0;
    std::int32_t checked_ = -1;
    std::vector<std::string> labels_;  // the boxes' texts point here
    std::vector<std::unique_ptr<CChoiceBox>> boxes_;
};

// The value window of a setting by its kind, at x 120 and the given y.
std::unique_ptr<COptionWindow> CreateOptionWindow(const COptionSettingData& setting, std::int32_t y);

}  // namespace qm
