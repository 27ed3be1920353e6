/*
 * Extends the item help with up to two panels at the right, built from the catalogue and from what
 * the player has found so far. SetEntry lets the base class lay out the text, then fills the
 * panels according to the record's kind flags. GetDefaultSize and Draw only read that stored
 * result, so SetEntry must run before the window is sized or drawn. Panels are not rebuilt while
 * the window is open; a change in the game record shows after the next SetEntry.
 */
#include "windows/ItemDetailHelpWindow.h"

#include <algorithm>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::uint32_t kMaterialFlag = 0x200000;
constexpr std::uint32_t kValuableFlag = 0x400000;
constexpr std::uint32_t kHuntEntryFlag = 0x800000;
// A record needs at least one of these low 12 bits to get an upgrade panel.
constexpr std::uint32_t kEquipmentKindBits = 0xfff;
constexpr std::int32_t kFirstUsableItem = kFirstUseItemId;  // its help has no panels

// The information pieces that reveal an enemy's first, second and third drop.
constexpr std::int32_t kDropPieces[] = {13, 14, 15};
// One past the drop pieces 13 to 15, so a row's mark tells a hunt reward from a drop.
constexpr std::int32_t kHuntRewardMark = 16;

constexpr int kPanelX = 380;  // in the interior: right of the title row
constexpr int kPanelWidth = 290;
constexpr int kHeadingHeight = 30;
constexpr int kRowHeight = 32;
// Short lists still take the height of 2 rows; the cap of 6 holds for a material's two lists, not
// for recipes.
constexpr int kFewestRows = 2, kMostListRows = 6;
constexpr int kPanelsGap = 16;
constexpr Colour kHeadingColour = 0xffb08040;
constexpr Colour kNoteColour = 0xffff0000;

// One shared row stands in for an empty list in either panel. It is not const because PanelRow
// holds a plain CElement pointer.
CElement g_UnknownRow{" ? ? ? ", -1};

bool Flag(const CItemData& record, std::uint32_t flag) { return (record.kindFlags & flag) != 0; }

// The slot order must match kDropPieces, since both are indexed by the same slot number.
std::int32_t DropOfSlot(const CEnemyJobData& enemy, int slot) {
    switch (slot) {
    case 0: return enemy.normalDrop;
    case 1: return enemy.rareDrop;
    default: return enemy.specialDrop;
    }
}

bool ListsItem(std::span<const ItemAmount> pairs, std::int32_t item) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const ItemAmount& pair) { return pair.itemId == item; });
}

// A material's recipe rows show the count held over the count needed.
void AddRecipeRows(std::vector<CItemDetailHelpWindow::PanelRow>& rows, std::span<const ItemAmount> recipe) {
    // Ids without a record are skipped. The shift binds tighter than the or, so only the masked
    // count moves up, and the mask keeps a large count out of the neighbouring bits.
    for (const ItemAmount& pair : recipe)
        if (CItemData* record = FindItem(pair.itemId))
            rows.push_back({record, ItemRow::kHeldOfNeeded | (static_cast<std::uint32_t>(pair.count) & ItemRow::kCountMask)
                                                                 << ItemRow::kCountShift});
}

}  // namespace

// A note counts as one row: two rows give 30 + 64 = 94, a note alone 30 + 32 = 62.
std::int32_t CItemDetailHelpWindow::Panel::Height() const {
    return kHeadingHeight + kRowHeight * std::max(shownRows, note.empty() ? 0 : 1);
}

void CItemDetailHelpWindow::SetEntry(std::int32_t entry, std::int32_t value) {
    // Must run first: the next line reads the code that the base class holds after it.
    CItemHelpWindow::SetEntry(entry, value);
    item = code >= 0 ? entry : -1;
    // Clears what a former entry left, so an entry without panels shows none.
    first = Panel();
    second = Panel();
    const CItemData* record = item >= 0 ? g_ItemTable[static_cast<std::size_t>(item)] : nullptr;
    if (record == nullptr) return;
    // A hunt entry still goes through the tests below; the added lines do not replace the panels.
    if (Flag(*record, kHuntEntryFlag)) AddHuntLines(item);
    if (Flag(*record, kMaterialFlag))
        BuildMaterialPanels(item);
    else if (!Flag(*record, kValuableFlag) && item != kFirstUsableItem)
        BuildMakingPanels(item);
}

// The drop list: enemies whose drop in that slot the player has seen, then
// the hunt targets that reward it once their entry is held and they were beaten.
// The placed kinds (guards, healers, obelisks that a map sets down) are no
// enemies one goes out to hunt for a material, and are left out.
void CItemDetailHelpWindow::BuildMaterialPanels(std::int32_t material) {
    first.heading = "ドロップする敵";
    first.shown = true;
    for (std::size_t kind = 0; kind < g_EnemyJobTable.size(); ++kind) {
        CEnemyJobData& enemy = g_EnemyJobTable[kind];
        if (enemy.appearance.type == kAppearPlaced) continue;
        // The enemy's table index is also its index in the game record.
        const CEnemyOpenData& known = g_GameRecord.enemyInfo[kind];
        for (int slot = 0; slot < 3; ++slot) {
            // The first open slot that matches wins, and the break keeps the enemy to one drop
            // row. If the material is both normal and special drop but only piece 15 is open, the
            // mark is 15.
            if (DropOfSlot(enemy, slot) != material || !known.IsOpen(kDropPieces[slot])) continue;
            first.rows.push_back({&enemy, 0, kDropPieces[slot]});
            break;
        }
    }
    for (const CRareInfoData& hunt : g_RareInfoTable) {
        if (!hunt.IsWritten() || !ListsItem(hunt.Rewards(), material)) continue;
        // The hunt's id is an item id here, so the flag tells whether that entry was obtained.
        if (g_GameRecord.obtainedFlags[static_cast<std::size_t>(hunt.id)] == 0 || !hunt.TargetDefeated(g_GameRecord))
            continue;
        if (hunt.enemyIndex < 0 || static_cast<std::size_t>(hunt.enemyIndex) >= g_EnemyJobTable.size()) continue;
        // An enemy already listed for a drop can appear again here, with the hunt target data and
        // mark 16.
        first.rows.push_back(
            {&g_EnemyJobTable[static_cast<std::size_t>(hunt.enemyIndex)], CEnemyJobData::kHuntTarget, kHuntRewardMark});
    }
    if (first.rows.empty()) first.rows.push_back({&g_UnknownRow, 0});
    // One row still gives a height of 2, and nine rows give 6, of which DrawPanel shows the first
    // six.
    first.shownRows = std::clamp(static_cast<int>(first.rows.size()), kFewestRows, kMostListRows);

    // What the material makes or upgrades, among the items the player has had.
    second.heading = "用途";
    second.shown = true;
    for (std::int32_t id = 0; id < kFirstMaterialId; ++id) {
        // A cast of a null pointer gives null, so ids without a record drop out together with
        // items that cannot be made.
        const auto* made = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(id)]);
        if (made == nullptr || g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] == 0) continue;
        // The item's own recipe or any upgrade stage is enough, and the item gets one row however
        // many of them use the material.
        bool uses = ListsItem(made->recipe, material);
        if (const auto* upgraded = dynamic_cast<const CUpgradeEquipmentData*>(made))
            for (const UpgradeStage& stage : upgraded->stages) uses = uses || ListsItem(stage.recipe, material);
        if (uses) second.rows.push_back({g_ItemTable[static_cast<std::size_t>(id)], 0});
    }
    if (second.rows.empty()) second.rows.push_back({&g_UnknownRow, 0});
    second.shownRows = std::clamp(static_cast<int>(second.rows.size()), kFewestRows, kMostListRows);
}

void CItemDetailHelpWindow::BuildMakingPanels(std::int32_t made) {
    const auto* record = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(made)]);
    // Leaves both panels hidden for a record that carries no recipe data.
    if (record == nullptr) return;
    first.heading = FormatRowText("作成　　要求 Lv.%d", record->baseLevel);
    first.shown = true;
    if (record->uncraftable != 0 || record->recipe.empty())
        first.note = "作成できません！";
    else
        AddRecipeRows(first.rows, record->recipe);
    // With a note there are no rows, and Height reserves the note's line by itself.
    first.shownRows = first.note.empty() ? std::max(static_cast<int>(first.rows.size()), kFewestRows) : 0;

    const auto* upgraded = dynamic_cast<const CUpgradeEquipmentData*>(record);
    if (upgraded == nullptr || (record->kindFlags & kEquipmentKindBits) == 0 || upgraded->stages.empty()) return;
    second.heading = "アップグレード";
    second.shown = true;
    const int stage = upgraded->CurrentStage();
    // Tested before the mine level because the last branch indexes stage + 1. With 5 stages and
    // current stage 4, 5 >= 5 gives the note and nothing is read past the end.
    if (stage + 1 >= static_cast<int>(upgraded->stages.size())) {
        second.note = "これ以上強化できません！";
    } else if (stage + 1 > GetMineLevel(g_GameRecord)) {
        second.note = "今は強化できません！";
    } else {
        // At stage 1 this needs a mine level of at least 2, and shows the recipe of index 2.
        AddRecipeRows(second.rows, upgraded->stages[static_cast<std::size_t>(stage + 1)].recipe);
        second.shownRows = std::max(static_cast<int>(second.rows.size()), kFewestRows);
    }
}

void CItemDetailHelpWindow::AddHuntLines(std::int32_t entry) {
    // The index is unchecked, so the hunt flag may stand only on ids that have a row in the hunt
    // table.
    const CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(entry - kFirstHuntEntryId)];
    if (hunt.enemyIndex < 0 || static_cast<std::size_t>(hunt.enemyIndex) >= g_EnemyJobTable.size()) return;
    const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(hunt.enemyIndex)];
    // Stays when the enemy has no region or its first one lies outside the table.
    const char* region = "？？？";
    if (!enemy.regions.empty() && enemy.regions.front() >= 0 &&
        static_cast<std::size_t>(enemy.regions.front()) < g_RegionTable.size())
        region = g_RegionTable[static_cast<std::size_t>(enemy.regions.front())].GetText();
    // Starts below the sub text already laid out, or at its usual top if that is lower.
    HelpPen pen{0, std::max(subText.height, SubTextTop())};
    const bool links = hasDetailLink != 0;
    subText.Layout(code, pen, "以下の討伐モンスターの調査を行います。", links, true);
    subText.Layout(code, pen, std::string("出現地域：") + region, links, true);
    subText.Layout(code, pen, FormatRowText("推奨Lv：%d～", enemy.recommendedLevel), links, true);
}

CPlaneWindow::Size CItemDetailHelpWindow::GetDefaultSize() const {
    const CItemData* record = item >= 0 ? g_ItemTable[static_cast<std::size_t>(item)] : nullptr;
    if (record == nullptr) return {350, 350};
    const bool narrow = Flag(*record, kValuableFlag) || item == kFirstUsableItem;
    std::int32_t panels = 80;
    // Two rows above a note give 94 + 96 + 16 + 62 = 268; the text height plus 48 wins if larger.
    if (first.shown) panels = first.Height() + 96 + (second.shown ? kPanelsGap + second.Height() : 0);
    const std::int32_t textHeight = subText.height > 0 ? subText.height : text.height;
    return {narrow ? 350 : 700, std::max(panels, textHeight + 48)};
}

void CItemDetailHelpWindow::DrawPanel(const Panel& panel, int top) const {
    DrawWindowText(*this, 0, panel.heading.c_str(), kPanelX, top, kHeadingColour, TextFormat::Left);
    FillWindowRect(*this, kPanelX, top + 18, kPanelWidth, 2, kHeadingColour);
    if (!panel.note.empty()) {
        DrawWindowText(*this, 0, panel.note.c_str(), kPanelX + 16, top + kHeadingHeight, kNoteColour, TextFormat::Left);
        return;
    }
    // The panel may reserve more rows than it has, as with the single unknown row in a height of
    // 2, so the smaller count keeps the index in range.
    const int rows = std::min(static_cast<int>(panel.rows.size()), panel.shownRows);
    for (int row = 0; row < rows; ++row) {
        const PanelRow& shown = panel.rows[static_cast<std::size_t>(row)];
        shown.record->Draw(*this, kPanelX, top + kHeadingHeight + kRowHeight * row, kPanelWidth, shown.data,
                           kUntinted);
    }
}

void CItemDetailHelpWindow::Draw(Colour frameColour) {
    CItemHelpWindow::Draw(frameColour);
    // The panels end at x 380 + 290 = 670, which a 350 wide window cannot hold. The second panel
    // is never shown without the first.
    if (active == 0 || !first.shown || width < 700) return;
    DrawPanel(first, 0);
    // The offset must match the sum in GetDefaultSize.
    if (second.shown) DrawPanel(second, first.Height() + kPanelsGap);
}

}  // namespace qm
