#pragma once
// Check-box rows and the windows that hold a grid of them. A box shows and
// toggles a byte it points at; the boxes a window makes point at their own
// byte. The single-choice window keeps exactly one box set.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/PlaneWindow.h"

namespace qm {

class CPointerCheckBox {
public:
    static constexpr int kRowHeight = 24;

    CPointerCheckBox() = default;
    virtual ~CPointerCheckBox() = default;
    CPointerCheckBox(const CPointerCheckBox&) = delete;
    CPointerCheckBox& operator=(const CPointerCheckBox&) = delete;

    // The hover box, the mark and the label; nothing for an inert box.
    void Draw(const CPlaneWindow& window) const;
    // Hover from the live mouse; a click toggles the byte and returns true.
    bool CheckClick(const CPlaneWindow& window, bool mouseEnabled);

    bool IsSet() const { return flag != nullptr && *flag != 0; }

    const char* label = nullptr;  // null: inert, neither drawn nor clickable
    std::int32_t index = 0;       // position in its window
    std::int32_t x = 0, y = 0, width = 0;
    std::uint8_t hover = 0;
    std::uint8_t* flag = nullptr;  // the byte shown and toggled
    std::int32_t fontSlot = 0;
};

// A box that holds the byte it shows.
class CCheckBox : public CPointerCheckBox {
public:
    CCheckBox() { flag = &ownFlag; }

    std::uint8_t ownFlag = 0;
};

class CStdCheckBoxWindow : public CPlaneWindow {
public:
    static constexpr int kRowPitch = 26;

    // Box i goes to column i % columns and row i / columns.
    virtual void AddBox(const char* label, bool initialState);
    // One frame (also the window's Update): the index of the box clicked, or -1.
    virtual std::int32_t HandleInput(bool mouseEnabled);
    // Runs after a box was set by AddBox or toggled by a click.
    virtual void OnBoxChecked(std::int32_t index);

    // Sizes the window to its grid and opens it at its home position.
    void Layout();
    void Draw(Colour colour) override;

    std::int32_t BoxCount() const { return static_cast<std::int32_t>(boxes.size()); }
    bool IsBoxSet(std::int32_t index) const;

    std::vector<std::unique_ptr<CPointerCheckBox>> boxes;
    std::int32_t columns = 1;      // set by the owner before adding boxes
    std::int32_t columnWidth = 0;

protected:
    // The grid has at least one column, whatever the owner set.
    std::int32_t ColumnCount() const { return columns > 0 ? columns : 1; }
};

// Exactly one box is set: the first one added, then the last one clicked.
class CSingleCheckBoxWindow : public CStdCheckBoxWindow {
public:
    void AddBox(const char* label, bool initialState) override;
    void OnBoxChecked(std::int32_t index) override;

    std::int32_t selected = -1;  // the one set box; -1 before the first
};

}  // namespace qm
