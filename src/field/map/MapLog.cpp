#include "field/map/MapLog.h"

#include <utility>

namespace qm {

void CMapLog::Add(CBattleLog line) {
    if (lines_.size() < kCapacity) {
        lines_.push_back(std::move(line));
        newest_ = lines_.size() - 1;
    } else {
        newest_ = (newest_ + 1) % kCapacity;
        lines_[newest_] = std::move(line);
    }
    if (count_ < kCapacity) ++count_;
}

void CMapLog::Clear() {
    lines_.clear();
    newest_ = 0;
    count_ = 0;
}

const CBattleLog& CMapLog::operator[](std::size_t i) const {
    const std::size_t n = lines_.size();
    return lines_[(newest_ + n - i % n) % n];
}

}  // namespace qm
