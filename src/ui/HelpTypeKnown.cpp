/*
 * Answers from a flag byte or an installed function, testing the range or the pointer first within
 * each &&.
 */
#include "ui/HelpTypeKnown.h"

namespace qm {

bool CArrayHTKnown::IsKnown(std::int32_t entry) const {
    return entry >= 0 && static_cast<std::size_t>(entry) < flags_.size() &&
           flags_[static_cast<std::size_t>(entry)] != 0;
}

bool CEnemyHTKnown::IsKnown(std::int32_t entry) const { return enemyKnown_ != nullptr && enemyKnown_(entry); }

}  // namespace qm
