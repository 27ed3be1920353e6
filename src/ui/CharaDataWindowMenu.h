#pragma once
// The five party panels shared by every party tab bar. (Stand-in until the
// panels are built.)
#include <array>
#include <cstdint>

namespace qm {

class CCharaDataWindowMenu {
public:
    void Update() {}

    std::uint8_t shownThisFrame = 0;  // set by a tab bar that drew the panel this frame
    std::uint8_t shownLastFrame = 0;
};

extern std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

// The panels as at program start, shown by no tab bar.
void ResetPartyTabPanels();

}  // namespace qm
