#pragma once
// The stock rules' view of the map the party is on: whether a found material
// goes into the spoils bag, and where a fallen party leaves it.

namespace qm {

// Installs the stock's field links on the game's map mode (start-up).
void LinkStockToMap();

}  // namespace qm
