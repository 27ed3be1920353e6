#pragma once
// The macro list: the ten macro keys beside the six commands of the macro
// highlighted, and whether pressing its key asks first. A click on a
// command's row opens its type list or the chooser of one of its parameters;
// its on/off box switches it. The windows read the record afresh when the
// focus comes back, so what a chooser wrote shows at once.
#include <array>
#include <cstdint>

#include "ui/CheckBoxWindow.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/MacroFunctionWindow.h"

namespace qm {

// The word a parameter chooser is opened with: the owner (a macro 0..9, or a
// schedule as 10 + its index) in bits 16..23, the command in bits 24..27, and
// bit 28 for the first parameter.
std::int32_t MacroParamWord(std::int32_t owner, std::int32_t function, bool firstParameter);

class CMacroMenu : public CMenuData {
public:
    static constexpr std::int32_t kKeyListX = 800, kKeyListY = 60;

    CMacroMenu();

    bool Update() override;
    void Draw() override;
    void OnFocus() override;
    void Close() override;

    // Binds the windows and the box to macro `index`; a negative index shows
    // six empty windows.
    void ShowMacro(std::int32_t index);
    // What a click in command window `function` of macro `macro` asks for.
    virtual void OnFunctionEvent(std::int32_t macro, std::int32_t function, std::int32_t event);

    const CListWindow& keys() const { return keys_; }
    const CMacroFunctionWindow& window(std::size_t function) const { return windows_[function]; }
    const CStdCheckBoxWindow& confirmBox() const { return confirm_; }
    std::int32_t shownMacro() const { return shownMacro_; }

protected:
    // The confirm box only: the caller opens its own key list and windows.
    struct KeyListLeftClosed {};
    explicit CMacroMenu(KeyListLeftClosed);

    // Opens the six windows with their left edges 500 left of the key list.
    void SetUpFunctionWindows(std::int32_t listX, std::int32_t listY);

    CListWindow keys_;
    std::array<CMacroFunctionWindow, 6> windows_;
    CStdCheckBoxWindow confirm_;
    std::int32_t editedFunction_ = -1;
    std::int32_t shownMacro_ = -1;
};

}  // namespace qm
