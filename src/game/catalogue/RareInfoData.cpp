#include "game/catalogue/RareInfoData.h"

#include <algorithm>

#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

std::array<CRareInfoData, kRareInfoCount> g_RareInfoTable;

namespace {

// The pairs before the first negative item id.
std::span<const ItemAmount> UpToEndMark(std::span<const ItemAmount> pairs) {
    const auto end = std::ranges::find_if(pairs, [](const ItemAmount& pair) { return pair.itemId < 0; });
    return pairs.first(static_cast<std::size_t>(end - pairs.begin()));
}

// Enemy index 0 is no enemy: the list's placeholder request names nobody,
// so it has no target to find, no region and no level to recommend.
const CEnemyJobData* EnemyRow(std::int32_t enemy) {
    if (enemy <= 0 || enemy >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(enemy)];
}

// The hunt row's two lines and its level column (from the row's right end).
constexpr int kFirstLineTop = 6;
constexpr int kSecondLineTop = 28;
constexpr int kLevelColumn = 140;

struct StateText {
    const char* text;
    Colour colour;
};
constexpr StateText kDefeatedText = {"撃破！", kRowRedColour};
constexpr StateText kHuntingText = {"討伐中...", kRowBlueColour};
constexpr StateText kUnreportedText = {"未報告", kRowOrangeColour};
constexpr StateText kCompleteText = {"討伐完了！", kRowGreenColour};
constexpr StateText kNoStateText = {"", kRowTextColour};

// A one-off find: equipment with no creation recipe. Giving it twice would
// only hand out a second copy of something meant to be unique.
bool IsOneOffFind(const CItemData& item) {
    const auto* made = dynamic_cast<const CCreateItemData*>(&item);
    return made != nullptr && made->uncraftable != 0;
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
    if (enemyIndex == 0) return "項目がありません";
    if (HasOwnName() && !enemyName) return text;
    const CEnemyJobData* enemy = EnemyRow(enemyIndex);
    return enemy != nullptr ? enemy->GetText() : "";
}

bool CRareInfoData::IsFound(const CGameRecord& record) const {
    const CEnemyJobData* enemy = EnemyRow(enemyIndex);
    if (enemy == nullptr || enemy->regions.empty()) return false;
    const std::int32_t region = enemy->regions.front();
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    if (record.regionFlags[static_cast<std::size_t>(region)] == 0) return false;
    const auto& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    const auto& marks = record.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    const auto at = std::ranges::find(listed, enemyIndex);
    const auto position = static_cast<std::size_t>(at - listed.begin());
    return at != listed.end() && position < marks.size() && marks[position] != 0;
}

std::int32_t CRareInfoData::HuntStateIn(const CGameRecord& record) const {
    if (id < 0 || id >= kItemCount) return HuntState::kNotRunning;
    return static_cast<std::int32_t>(record.stock[static_cast<std::size_t>(id)].Get());
}

// The enemy records count defeats per row of the enemy table.
bool CRareInfoData::TargetDefeated(const CGameRecord& record) const {
    if (enemyIndex <= 0 || enemyIndex >= kEnemyRecordCount) return false;
    return record.enemyInfo[static_cast<std::size_t>(enemyIndex)].defeatCount >= 1;
}

std::int32_t CRareInfoData::GetListFlags(const CGameRecord& record) const {
    const std::int32_t found = IsFound(record) ? HuntListState::kFound : 0;
    const std::int32_t state = HuntStateIn(record);
    if (state == HuntState::kUnreported) return found | HuntListState::kUnreported;
    // An information request is settled as soon as its target is down,
    // whatever its state says.
    if (informationFlag != 0 && TargetDefeated(record)) return found | HuntListState::kSettled;
    return state != HuntState::kNotRunning ? found : found | HuntListState::kSettled;
}

int CRareInfoData::ListRewards(const CGameRecord& record, std::vector<std::uint32_t>& codes,
                               std::vector<CItemData*>& records) const {
    int listed = 0;
    for (const ItemAmount& reward : Rewards()) {
        CItemData* item = FindItem(reward.itemId);
        // An id without a record has no row to show: it cannot be handed out.
        if (item == nullptr) continue;
        const bool obtained = reward.itemId >= 0 && reward.itemId < kItemCount &&
                              record.obtainedFlags[static_cast<std::size_t>(reward.itemId)] != 0;
        if (IsOneOffFind(*item) && obtained) continue;
        records.push_back(item);
        codes.push_back(static_cast<std::uint32_t>(reward.count) * 256u + kRewardCountTag);
        ++listed;
    }
    return listed;
}

namespace {

// Which state text a hunt row shows. An information request only tells where
// its target is met: "撃破！" once the target is down, "討伐中..." before.
// Any other request goes by its list-state word: kUnreported is "未報告";
// kSettled is "討伐完了！" once the target is down, and no text for a request
// never taken; otherwise the hunt runs: "討伐中...".
StateText StateTextOf(const CRareInfoData& request, const CGameRecord& record) {
    const bool defeated = request.TargetDefeated(record);
    if (request.informationFlag != 0) return defeated ? kDefeatedText : kHuntingText;
    const std::int32_t state = request.GetListFlags(record);
    if ((state & HuntListState::kUnreported) != 0) return kUnreportedText;
    if ((state & HuntListState::kSettled) != 0) return defeated ? kCompleteText : kNoStateText;
    return kHuntingText;
}

// Where the target is met: "- - -" without a region, "？？？" while a
// hidden-region request's target is not found.
const char* RegionNameOf(const CRareInfoData& request, const CEnemyJobData* enemy, bool found) {
    if (request.hiddenRegionFlag != 0 && !found) return "？？？";
    if (enemy == nullptr || enemy->regions.empty()) return "- - -";
    const CRegionData* region = FindRegion(enemy->regions.front());
    if (region == nullptr || region->GetText()[0] == '\0') return "- - -";
    return region->GetText();
}

}  // namespace

void CRareInfoData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) {
    const CGameRecord& record = g_GameRecord;
    const CEnemyJobData* enemy = EnemyRow(enemyIndex);
    const bool found = IsFound(record);
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int leftX = x + kRowIconTextIndent;
    const int rightX = RowRightMargin(window, x, width);

    // A titled request keeps its title until the target is found; the
    // placeholder names itself.
    const char* name = found || enemyIndex == 0 ? GetName(true) : HasOwnName() ? text : "？？？";
    DrawWindowText(window, kRowFont, name, leftX, y + kFirstLineTop, kRowTextColour, TextFormat::Left);
    const StateText state = StateTextOf(*this, record);
    DrawWindowText(window, kRowFont, state.text, rightX, y + kFirstLineTop, state.colour, TextFormat::Right);

    const int lineY = y + kSecondLineTop;
    DrawWindowText(window, kRowFont, FormatRowText("出現地域：%s", RegionNameOf(*this, enemy, found)).c_str(), leftX,
                   lineY, kRowTextColour, TextFormat::Left);
    // The request's icon, as any item of the lists shows its own.
    DrawIcon(g_ItemIconTexture, &window, GetIcon(), x, y, RowIconColour(colour));
    if (enemy == nullptr) return;
    DrawWindowText(window, kRowFont, "推奨Lv：", x + width - kLevelColumn, lineY, kRowTextColour, TextFormat::Left);
    DrawWindowText(window, kRowFont, FormatRowText("%d～", enemy->recommendedLevel).c_str(), rightX, lineY,
                   kRowTextColour, TextFormat::Right);
}

bool HuntRuns(const CGameRecord& record, std::int32_t entry) {
    if (entry < 0 || entry >= kRareInfoCount) return false;
    return WholeOf(record.stock[static_cast<std::size_t>(kFirstHuntEntryId + entry)]) == HuntState::kRunning;
}

std::int32_t RareInfoSlotOfEnemy(std::int32_t enemy) {
    const auto found = std::ranges::find_if(g_RareInfoTable, [enemy](const CRareInfoData& request) {
        return request.IsWritten() && request.enemyIndex == enemy;
    });
    return found == g_RareInfoTable.end() ? -1 : static_cast<std::int32_t>(found - g_RareInfoTable.begin());
}

}  // namespace qm
