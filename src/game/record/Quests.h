#pragma once
// Hunting requests: a request's progress is the stock of its hunt entry
// (items 928 + request).
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

inline constexpr int kQuestCount = 96;

// Accepts request `quest`: its entry counts as obtained and its progress is at
// least 1. Requests outside 0..95 are ignored.
void StartQuest(CGameRecord& record, std::int32_t quest);
// Gives request `quest` up: its progress becomes 0.
void CancelQuest(CGameRecord& record, std::int32_t quest);

}  // namespace qm
