#pragma once
// The five party panels shared by every party tab bar: one 480 x 100 window a
// party slot, which opens, glides where its bar puts it and answers the mouse.
// (What a panel shows of its member, beyond the slot number, is still to come.)
#include <array>
#include <cstdint>

#include "ui/PlaneWindow.h"

namespace qm {

class CCharaDataWindowMenu : public CPlaneWindow {
public:
    static constexpr std::int32_t kWidth = 480;
    static constexpr std::int32_t kHeight = 100;

    // Opens the panel of a party slot at (x, y); an empty slot's panel never
    // hovers nor answers a click.
    void Open(std::int32_t partySlot, std::int32_t atX, std::int32_t atY, bool memberPresent);
    // Hover (with the hover sound on entering) from the live mouse; true when clicked.
    bool CheckClick();
    // Forgets last frame's hover, then the window step.
    void Update() override;
    void Draw(Colour colour) override;

    bool IsOpenOrOpening() const { return active != 0 && frame <= kOpenFrame; }

    std::int32_t slot = 0;
    std::uint8_t hasMember = 0;
    std::uint8_t hovered = 0;
    std::uint8_t wasHovered = 0;
    std::uint8_t shownThisFrame = 0;  // set by a tab bar that drew the panel this frame
    std::uint8_t shownLastFrame = 0;
};

extern std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

// The panels as at program start, shown by no tab bar.
void ResetPartyTabPanels();

}  // namespace qm
