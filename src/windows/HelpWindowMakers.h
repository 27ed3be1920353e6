#pragma once
// Installs each category's own help window as the window its help menu shows
// (skills, items, classes, statuses, tactics, achievements, hunt entries).
#include <cstdint>

namespace qm {

void LinkHelpWindows();

// The value the item help menu shows an item with: the count it can still
// take in stock against what the members wear, for equipment and usable
// items; 1 for materials and hunt entries.
std::int32_t GetItemHelpParam(std::int32_t item);

}  // namespace qm
