#pragma once
// The member panels: the 480 x 100 panel of a party slot (five of them stand
// in a row beside the equipment and tactics menus and in the church's
// menus) and the 420 x 50 panel of a bench slot. Each opens, glides to where
// its menu puts it, answers the mouse and shows its member's figure, name,
// job and level; the party panel adds experience, HP, MP and statuses.
#include <array>
#include <cstdint>

#include "ui/PlaneWindow.h"
#include "windows/CharaSprite.h"

namespace qm {

class CPlayerCharacter;

class CCharaDataWindowMenu : public CPlaneWindow {
public:
    static constexpr std::int32_t kWidth = 480;
    static constexpr std::int32_t kHeight = 100;

    // Opens the panel of a party slot at (x, y): the slot's member when the
    // slot is in use, else an empty panel that never hovers nor answers a click.
    void Open(std::int32_t partySlot, std::int32_t atX, std::int32_t atY);
    // Hover (with the hover sound on entering) from the live mouse; true when clicked.
    bool CheckClick();
    // Forgets last frame's hover, then the window step.
    void Update() override;
    void Draw(Colour colour) override;

    bool IsOpenOrOpening() const { return active != 0 && frame <= kOpenFrame; }

    std::int32_t slot = 0;
    const CPlayerCharacter* member = nullptr;
    std::uint8_t hasMember = 0;
    CCharaSprite sprite;
    std::uint8_t hovered = 0;
    std::uint8_t wasHovered = 0;
    std::uint8_t shownThisFrame = 0;  // set by a tab bar that drew the panel this frame
    std::uint8_t shownLastFrame = 0;

protected:
    // Hover and the decide button over the whole panel.
    bool HoverAndClick();
};

class CBenchWindow final : public CCharaDataWindowMenu {
public:
    static constexpr std::int32_t kBenchWidth = 420;
    static constexpr std::int32_t kBenchHeight = 50;
    static constexpr std::int32_t kBenchX = 580;

    // Opens the panel of bench slot `benchSlot` at y.
    void Open(std::int32_t benchSlot, std::int32_t atY);
    // Every panel hovers; a click on an empty slot is refused with a sound.
    bool CheckClick();
    void Draw(Colour colour) override;

private:
    bool InUse() const;
};

extern std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

// The panels as at program start, shown by no tab bar.
void ResetPartyTabPanels();

}  // namespace qm
