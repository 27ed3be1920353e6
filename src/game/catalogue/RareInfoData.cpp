#include "game/catalogue/RareInfoData.h"

#include <algorithm>

#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"

namespace qm {

std::array<CRareInfoData, kRareInfoCount> g_RareInfoTable;

namespace {

// The pairs before the first negative item id.
std::span<const ItemAmount> UpToEndMark(std::span<const ItemAmount> pairs) {
    const auto end = std::ranges::find_if(pairs, [](const ItemAmount& pair) { return pair.itemId < 0; });
    return pairs.first(static_cast<std::size_t>(end - pairs.begin()));
}

const CEnemyJobData* EnemyRow(std::int32_t enemy) {
    if (enemy < 0 || enemy >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(enemy)];
}

}  // namespace

CRareInfoData::CRareInfoData() {
    id = kLastHuntEntryId;
    kindFlags = kHuntEntryKind;
}

void CRareInfoData::Set(std::int32_t itemId, std::int32_t enemy, const char* ownName, std::int32_t flags,
                        std::span<const ItemAmount> rewardPairs) {
    *this = CRareInfoData{};
    id = itemId;
    enemyIndex = enemy;
    text = ownName != nullptr ? ownName : "";
    informationFlag = (flags & RareInfoFlag::kInformation) != 0;
    reportFlag = (flags & (RareInfoFlag::kInformation | RareInfoFlag::kNoReport)) == 0;
    hiddenRegionFlag = (flags & RareInfoFlag::kHiddenRegion) != 0;
    counterFlag = (flags & RareInfoFlag::kCounter) != 0;
    SetRecipe(UpToEndMark(rewardPairs));
    uncraftable = 0;  // rewards are not a recipe: nothing here is made
}

const char* CRareInfoData::GetText() const { return "ERROR:討伐情報への不正アクセスが発生しました。"; }

const char* CRareInfoData::GetName(bool enemyName) const {
    if (enemyIndex == 0) return "";
    if (HasOwnName() && !enemyName) return text;
    const CEnemyJobData* enemy = EnemyRow(enemyIndex);
    return enemy != nullptr ? enemy->GetText() : "";
}

bool CRareInfoData::IsFound() const {
    const CEnemyJobData* enemy = EnemyRow(enemyIndex);
    if (enemy == nullptr || enemy->regions.empty()) return false;
    const std::int32_t region = enemy->regions.front();
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    if (g_GameRecord.regionFlags[static_cast<std::size_t>(region)] == 0) return false;
    const auto& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    const auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    const auto at = std::ranges::find(listed, enemyIndex);
    const auto position = static_cast<std::size_t>(at - listed.begin());
    return at != listed.end() && position < marks.size() && marks[position] != 0;
}

std::int32_t RareInfoSlotOfEnemy(std::int32_t enemy) {
    const auto found = std::ranges::find_if(g_RareInfoTable, [enemy](const CRareInfoData& request) {
        return request.IsWritten() && request.enemyIndex == enemy;
    });
    return found == g_RareInfoTable.end() ? -1 : static_cast<std::int32_t>(found - g_RareInfoTable.begin());
}

}  // namespace qm
