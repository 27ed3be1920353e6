/*
 * Lists the hunt entries the player has obtained, beside the help of the selected one, and opens
 * the menu for cancelling a decided hunt whose state is not 0. BuildRows collects the rows once
 * and sorts two lists of indices over them, by region and by level. FillList turns one of these
 * orders into the parallel arrays the list window takes, and the sort boxes switch between them.
 * ShowSelected brings the help and the hint in line with the selection, so it has to run again
 * after the rows are exchanged.
 */
#include "menus/events/ExplorerMenu.h"

#include <algorithm>
#include <numeric>

#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::int32_t kExplorerListX = 510, kExplorerListY = 50, kExplorerListWidth = 500, kListRowsShown = 12;
constexpr std::int32_t kSortColumnWidth = 120;
constexpr std::int32_t kExplorerHelpX = 10, kExplorerHelpY = 108;
constexpr std::int32_t kExplorerHintX = 860, kHintBelowList = 40, kExplorerHintWidth = 160, kExplorerHintHeight = 40;
constexpr int kHintFont = 0;
constexpr Colour kHintColour = 0xff000000, kHintGreyColour = 0xffb0b0b0;
constexpr std::int32_t kProgressKeyStep = 65536;
// Levels weigh below a region step in region order, and above the table
// order in level order.
constexpr std::int32_t kRegionWeight = 128;
constexpr std::int32_t kLevelWeight = 96;

struct TargetPlace {
    std::int32_t level = 0;
    std::int32_t region = 0;
};

// The level and first region of a row's target; a row whose target the
// enemy table does not hold sorts as level 0 of region 0.
TargetPlace PlaceOf(const ExplorerRow& row) {
    if (row.hunt == nullptr) return {};
    const std::int32_t enemy = row.hunt->enemyIndex;
    // Index 0 counts as no target too.
    if (enemy <= 0 || enemy >= kEnemyJobCount) return {};
    const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(enemy)];
    // Only the first region counts. The empty case must be caught, as front() on an empty
    // container is undefined.
    return {record.recommendedLevel, record.regions.empty() ? 0 : record.regions.front()};
}

const ExplorerRow& RowAt(const std::vector<ExplorerRow>& rows, std::int32_t n) {
    return rows[static_cast<std::size_t>(n)];
}

}  // namespace

// A smaller key sorts earlier: state 3 gives 0, state 2 gives 65536 and state 0 gives 196608. The
// step is large so that progress outweighs the place: a gap of 50 levels adds only 4800 in level
// order.
std::int32_t ExplorerSortKey(const CRareInfoData& hunt, const CGameRecord& record) {
    std::int32_t progress = hunt.HuntStateIn(record);
    // A defeated target with this flag set counts as state 0, which moves the row behind those in
    // progress.
    if (hunt.informationFlag != 0 && hunt.TargetDefeated(record)) progress = 0;
    return (3 - progress) * kProgressKeyStep;
}

std::int32_t ExplorerCompareByRegion(const std::vector<ExplorerRow>& rows, std::int32_t a, std::int32_t b) {
    const TargetPlace pa = PlaceOf(RowAt(rows, a));
    const TargetPlace pb = PlaceOf(RowAt(rows, b));
    // With equal keys, level 10 in region 3 against level 40 in region 2 gives -30 + 128 = 98, so
    // the lower region comes first despite its higher level.
    return (pa.level - pb.level) + kRegionWeight * (pa.region - pb.region) + RowAt(rows, a).sortKey -
           RowAt(rows, b).sortKey;
}

std::int32_t ExplorerCompareByLevel(const std::vector<ExplorerRow>& rows, std::int32_t a, std::int32_t b) {
    const TargetPlace pa = PlaceOf(RowAt(rows, a));
    const TargetPlace pb = PlaceOf(RowAt(rows, b));
    // This is the difference of one score per row, which gives std::sort the consistent order it
    // needs. The indices settle ties: levels 12 and 11 at rows 5 and 60 give 96 - 55 = 41, so the
    // lower level still leads.
    return kLevelWeight * (pa.level - pb.level) + RowAt(rows, a).sortKey - RowAt(rows, b).sortKey + a - b;
}

CExplorerMenu::CExplorerMenu(std::int32_t) {
    BuildRows();
    FillList(byLevel_);
    // Opened over its rows, which give it their row height.
    list_.OpenWithPointers(kExplorerListX, kExplorerListY, kExplorerListWidth, shownRows_, {}, static_cast<std::int32_t>(shownRows_.size()),
                           kListRowsShown, shownData_, false);
    sortChoice_.columns = 2;
    sortChoice_.columnWidth = kSortColumnWidth;
    sortChoice_.AddBox("地域順", false);
    sortChoice_.AddBox("レベル順", true);
    // 2 * 120 + 32 is 272, which puts the left edge of the boxes at 510 - 272 = 238.
    const std::int32_t sortWidth = 2 * kSortColumnWidth + 32;
    sortChoice_.SetHome(kExplorerListX - sortWidth, kExplorerListY);
    sortChoice_.Layout();
    help_.OpenAt(kExplorerHelpX, kExplorerHelpY, true, true);
    // Reads the list's height, so the list must be open by now.
    hint_.Setup(kExplorerHintX, list_.height + kHintBelowList, kExplorerHintWidth, kExplorerHintHeight);
    ShowSelected(true);
}

void CExplorerMenu::BuildRows() {
    for (std::int32_t e = 0; e < kRareInfoCount; ++e) {
        // The flags are indexed by item id, the hunt table by entry, hence the offset on one side
        // only.
        if (g_GameRecord.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + e)] == 0) continue;
        CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(e)];
        rows_.push_back({&hunt, static_cast<std::uint32_t>(hunt.GetListFlags(g_GameRecord)),
                         ExplorerSortKey(hunt, g_GameRecord)});
    }
    // Keeps the list from being empty. The row points at a member of this menu, not into the hunt
    // table.
    if (rows_.empty()) rows_.push_back({&placeholder_, kPlaceholderFlags, 0});
    byRegion_.resize(rows_.size());
    // Both orders start as 0, 1, 2 and so on. Only these indices are sorted, so rows_ must keep
    // its order afterwards.
    std::iota(byRegion_.begin(), byRegion_.end(), 0);
    byLevel_ = byRegion_;
    std::sort(byRegion_.begin(), byRegion_.end(),
              [this](std::int32_t a, std::int32_t b) { return ExplorerCompareByRegion(rows_, a, b) < 0; });
    std::sort(byLevel_.begin(), byLevel_.end(),
              [this](std::int32_t a, std::int32_t b) { return ExplorerCompareByLevel(rows_, a, b) < 0; });
}

void CExplorerMenu::FillList(const std::vector<std::int32_t>& order) {
    shownRows_.clear();
    shownData_.clear();
    for (const std::int32_t n : order) {
        shownRows_.push_back(RowAt(rows_, n).hunt);
        shownData_.push_back(RowAt(rows_, n).listFlags);
    }
}

void CExplorerMenu::ShowSelected(bool refresh) {
    const auto* hunt = dynamic_cast<const CRareInfoData*>(list_.GetSelectedElement());
    if (hunt == nullptr) return;
    const std::int32_t entry = hunt->id - kFirstHuntEntryId;
    // The help is written anew only for another entry, unless the caller forces it.
    if (refresh || entry != shownEntry_) help_.SetEntry(entry, 0);
    shownEntry_ = entry;
    const auto row = static_cast<std::size_t>(list_.selection);
    hintGreyed_ = row < list_.rowData.size() && list_.rowData[row] != 0 ? 1 : 0;
}

bool CExplorerMenu::Update() {
    const bool focus = CMenuData::Update();
    // Without focus, or once the menu has left state 0, the windows are still stepped but take no
    // input.
    list_.HandleInput(focus && state == 0, true, false, false);
    const std::int32_t clicked = sortChoice_.HandleInput(focus && state == 0);
    help_.UpdateLinks(focus && state == 0);
    hint_.Update();
    if (!focus || state != 0) return focus;
    ShowSelected(false);
    if (CloseOnCancel(*this)) return true;
    if (clicked >= 0) {
        FillList(sortChoice_.selected == kRegionOrder ? byRegion_ : byLevel_);
        list_.SetRows(static_cast<std::int32_t>(shownRows_.size()), shownRows_, {}, shownData_);
        // The selected row can hold another hunt after the change of order, so help and hint are
        // looked up again.
        ShowSelected(false);
    }
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return true;
    const auto* hunt = dynamic_cast<const CRareInfoData*>(list_.GetSelectedElement());
    // The entry may lie outside the hunt table, as with the placeholder row, so its range is
    // checked before it serves as an index.
    const std::int32_t entry = hunt != nullptr ? hunt->id - kFirstHuntEntryId : -1;
    if (entry >= 0 && entry < kRareInfoCount &&
        g_RareInfoTable[static_cast<std::size_t>(entry)].HuntStateIn(g_GameRecord) != 0)
        OpenMenu(this, kCancelQuestMenuId, entry);
    else
        PlayMenuSound(kSoundRefused);
    return true;
}

// Forced, because the hunt may have changed under another menu while the selected entry stayed the
// same.
void CExplorerMenu::OnFocus() { ShowSelected(true); }

void CExplorerMenu::Draw() {
    list_.Draw(0);
    sortChoice_.Draw(0);
    help_.Draw(0);
    hint_.Draw(0);
    DrawWindowText(hint_, kHintFont, "クリックで討伐中断", 0, 0, hintGreyed_ != 0 ? kHintGreyColour : kHintColour,
                   TextFormat::Left);
}

void CExplorerMenu::Close() {
    // A repeated call does nothing once the state has changed, so the windows are not closed
    // twice.
    if (state != 0) return;
    list_.Close();
    sortChoice_.Close();
    help_.Close();
    hint_.Close();
    CMenuData::Close();
}

}  // namespace qm
