#include "ui/CharaDataWindowMenu.h"

namespace qm {

std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

void ResetPartyTabPanels() { g_PartyTabPanels = {}; }

}  // namespace qm
