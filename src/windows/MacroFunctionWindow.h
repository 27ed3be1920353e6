#pragma once
// The window of one prepared command of a macro, and its schedule variant.
// The command window shows the on/off box, the function's row and the texts
// of its two parameters, each a clickable row; the schedule window adds the
// pause-at-start box and the rows of its alarm and of the macros it starts
// as it comes on and as it goes off.
#include <array>
#include <cstdint>

#include "ui/CheckBoxWindow.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CMacroFunction;
class CSchedule;

// What a click in a command or schedule window chose.
namespace MacroWindowHit {
inline constexpr std::int32_t None = -1;
inline constexpr std::int32_t Function = 0;
inline constexpr std::int32_t FirstParameter = 1;
inline constexpr std::int32_t SecondParameter = 2;
inline constexpr std::int32_t OnOff = 3;
inline constexpr std::int32_t Alarm = 16;
inline constexpr std::int32_t MacroOnStart = 17;
inline constexpr std::int32_t MacroOnEnd = 18;
inline constexpr std::int32_t PauseOnStart = 32;
}  // namespace MacroWindowHit

class CMacroFunctionWindow : public CPlaneWindow {
public:
    static constexpr std::size_t kTextCapacity = 128;
    static constexpr std::int32_t kWidth = 500;
    static constexpr std::int32_t kHeight = 115;

    CMacroFunctionWindow();
    CMacroFunctionWindow(const CMacroFunctionWindow&) = delete;
    CMacroFunctionWindow& operator=(const CMacroFunctionWindow&) = delete;

    // Opens at (x, y) on a command (or none) and shows it.
    void SetupFunction(std::int32_t number, std::int32_t atX, std::int32_t atY, CMacroFunction* shown);
    // Composes the rows again from the command.
    virtual void Refresh();
    // One frame (also the window's Update): what was clicked (MacroWindowHit), or -1.
    virtual std::int32_t HandleInput(bool mouseEnabled);
    void Draw(Colour colour) override;

    // The frame is grey for no command, a command switched off or one without a function.
    bool IsGreyed() const;
    const char* ConditionText() const { return conditionText.data(); }
    const char* ActionText() const { return actionText.data(); }

    std::int32_t macroNumber = 0;
    CMacroFunction* macro = nullptr;
    std::array<char, kTextCapacity> conditionText{};
    std::array<char, kTextCapacity> actionText{};
    CElement conditionRow;
    CElement actionRow;
    std::array<CSelectElement, 3> selects;
    std::uint8_t onOffHover = 0;
};

class CScheduleWindow : public CMacroFunctionWindow {
public:
    static constexpr std::int32_t kScheduleHeight = 340;
    static constexpr std::size_t kRowTextCapacity = 32;

    CScheduleWindow();

    // Opens at (300, 100) on a schedule (or none) and shows it.
    void SetupSchedule(CSchedule* shown);
    void Refresh() override;
    std::int32_t HandleInput(bool mouseEnabled) override;
    void Draw(Colour colour) override;

    CSchedule* schedule = nullptr;
    std::array<CSelectElement, 3> extraSelects;
    std::array<std::array<char, kRowTextCapacity>, 3> extraTexts{};
    std::array<CElement, 3> extraRows;
    CPointerCheckBox pauseBox;
    std::uint8_t pauseFlag = 0;  // the box's byte, copied from the schedule
};

}  // namespace qm
