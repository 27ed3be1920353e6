#pragma once
// What the hunted-monster alarm shows of the enemy it names: the enemy's row
// with its progress column, its name hidden while the party has not found it
// yet where it first lives.
#include <cstdint>

#include "ui/InformationWindow.h"

namespace qm {

// The alarm's codes are enemy record indexes.
CRareInfoWindow::Content HuntAlarmContent();

// The row flags the alarm draws the enemy with: the progress column, and the
// name hidden while the enemy is not yet found in the first region of its
// list.
std::uint32_t HuntAlarmRowFlags(std::int32_t enemy);

}  // namespace qm
