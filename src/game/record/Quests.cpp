/*
 * Keeps each request's state in two record arrays under one index, so request 5 uses entry 933.
 */
#include "game/record/Quests.h"

#include "game/catalogue/ItemData.h"

namespace qm {
namespace {

bool IsQuest(std::int32_t quest) { return quest >= 0 && quest < kQuestCount; }

std::size_t EntryOf(std::int32_t quest) { return static_cast<std::size_t>(kFirstHuntEntryId + quest); }

}  // namespace

void StartQuest(CGameRecord& record, std::int32_t quest) {
    if (!IsQuest(quest)) return;
    record.obtainedFlags[EntryOf(quest)] = 1;
    CNumber& progress = record.stock[EntryOf(quest)];
    // Accepting again keeps progress of 1 or more.
    if (progress.Get() < 1) progress.Set(1);
}

void CancelQuest(CGameRecord& record, std::int32_t quest) {
    // The obtained flag stays set.
    if (IsQuest(quest)) record.stock[EntryOf(quest)].Set(0);
}

}  // namespace qm
