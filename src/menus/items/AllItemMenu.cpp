/*
 * Filters the item catalogue down to what one list may show and runs the item list, kind list,
 * help and sort windows over the result. Install stores the setup and calls BuildList, which fills
 * one sorted container per kind; FillRows then flattens these into the displayed rows and their
 * row words. Choosing a kind refills the rows from the same containers, while a changed filter box
 * or sort order goes through BuildList again. The sort order lives in g_GameRecord, and OnFocus
 * compares it with builtSortCode_ to tell whether the rows are out of date.
 */
#include "menus/items/AllItemMenu.h"

#include <algorithm>

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/QuestionListMenu.h"
#include "ui/Element.h"
#include "windows/HelpWindowMakers.h"

namespace qm {

namespace {

// The item list ends at 365 + 300 = 665, exactly where the kind list starts, and the help ends at
// 365 where the item list begins. Moving one of them means moving its neighbours.
constexpr std::int32_t kItemListX = 365, kItemListY = 50, kItemListWidth = 300, kItemListRows = 20;
constexpr std::int32_t kKindListX = 665, kKindListY = 5, kKindListWidth = 160;
// The kind list never runs off the bottom of the screen.
constexpr std::int32_t kMostKindRowsShown = (768 - kKindListY - 32) / kOneLineRowHeight;
constexpr std::int32_t kAllItemHelpRight = 365, kAllItemHelpTop = 140;
// The sort window stands right of the kind list, up to the screen's edge.
constexpr std::int32_t kSortWindowX = kKindListX + kKindListWidth, kSortWindowY = 5;
constexpr std::int32_t kSortWindowWidth = 1024 - kSortWindowX, kSortWindowHeight = 312;

// Added to an item id to form the code OnDecide passes to OpenHelp: item 20 gives 4096 + 20 =
// 4116.
constexpr std::int32_t kAllItemHelpBase = 0x1000;
constexpr std::int32_t kNeverListedItem = 572;
// Row-word bits a "not possible now" filter hides: not possible, short of a
// known material, short of a never-obtained one.
constexpr std::uint32_t kNotPossibleBits = 0x5000004;

// The tab label of each kind; its id is the kind's mask. Kinds 6 and 11 have
// no records and a mask of 0, so they never hold rows.
std::array<CElement, kItemKindCount>& KindLabels() {
    // The position in this array is the kind number, so the order must not change. The array is
    // static because kindRows_ keeps pointers to its elements.
    static std::array<CElement, kItemKindCount> labels{
        CElement{"武器-剣", 1 << 0},        CElement{"武器-槍", 1 << 1},      CElement{"武器-斧", 1 << 2},
        CElement{"武器-弓", 1 << 3},        CElement{"武器-杖", 1 << 4},      CElement{"武器-その他", 1 << 5},
        CElement{"", 0},                    CElement{"", 1 << 7},             CElement{"防具-重鎧", 1 << 8},
        CElement{"防具-軽鎧", 1 << 9},      CElement{"防具-衣", 1 << 10},     CElement{"", 0},
        CElement{"魂", 1 << 12},            CElement{"装飾品-盾", 1 << 13},   CElement{"装飾品-手袋", 1 << 14},
        CElement{"装飾品-帽子", 1 << 15},   CElement{"装飾品-靴", 1 << 16},   CElement{"装飾品-矢", 1 << 17},
        CElement{"装飾品-護符", 1 << 18},   CElement{"装飾品-部品", 1 << 19}, CElement{"消耗品", 1 << 20},
        CElement{"素材", 1 << 21},          CElement{"貴重品", 1 << 22},
    };
    return labels;
}

CElement& AllKindsLabel() {
    static CElement label{"すべて", -1};
    return label;
}

// The shared first row of the lists that can take an item off.
CItemData& UnequipRow() {
    // Built once, on the first call. FillRows puts this row in directly, so it goes through
    // neither PassesTests nor the sort.
    static CItemData row = [] {
        CItemData record;
        record.text = " - - 装備解除 - - ";
        record.SetSortKey(record.text);
        return record;
    }();
    return row;
}

// The kind must lie in 0 to 22, as it indexes the labels directly. Kind 12 gives 1 << 12 = 4096.
std::uint32_t KindMask(int kind) { return static_cast<std::uint32_t>(KindLabels()[static_cast<std::size_t>(kind)].id); }

// The catalogue table a kind's records come from, each record in id order.
template <class Visit>
void ForEachRecordOfKind(int kind, Visit&& visit) {
    // Several kinds share one table, and the whole table is walked for each of them. Kinds 8 and 9
    // both visit every armour record, so the visitor has to test the record's kind bits itself.
    const auto walk = [&visit](auto& table) {
        for (CItemData& record : table) visit(record);
    };
    if (kind <= 7)
        walk(g_WeaponTable);
    else if (kind <= 11)
        walk(g_ArmorTable);
    else if (kind <= 19)
        walk(g_AccessoryTable);
    else if (kind == 20)
        walk(g_UseItemTable);
    else
        walk(g_MaterialTable);
}

// The filter byte of an equipment record's grade, or -1 outside the grades.
int GradeFilter(const CEquipmentData& equipment) {
    // A negative level or one past the last filter byte yields -1 instead of an index, and
    // PassesTests hands that -1 on to IsBoxSet.
    const int byte = ItemFilter::kFirstGrade + equipment.baseLevel;
    return equipment.baseLevel >= 0 && byte < kItemFilterCount ? byte : -1;
}

}  // namespace

// Virtual calls made during this constructor reach this class's own versions, not an override. A
// derived list therefore starts from DeferSetup and calls Install in its own constructor, so that
// its BuildList and Accepts take part.
CAllItemMenu::CAllItemMenu() { Install({}); }

// The filter rows and the sort window come before BuildList, because PassesTests reads the filter
// boxes and StoredSortCode reads the window's list and active state.
void CAllItemMenu::Install(const ItemListSetup& setup) {
    kindMask_ = setup.kindMask;
    // Any negative mask becomes -1, which has all bits set, so the job test in PassesTests then
    // drops nothing.
    jobMask_ = setup.jobMask < 0 ? -1 : setup.jobMask;
    unequipRow_ = setup.unequipRow;
    buildFlags_ = setup.buildFlags;
    sortWindow_.SetupItemFilterRows(setup.sortList);
    if (sortWindow_.list >= 0 && sortWindow_.list < kItemSortListCount)
        sortWindow_.Setup(kSortWindowX, kSortWindowY, kSortWindowWidth, kSortWindowHeight);
    BuildList(buildFlags_);
    // The help is placed by its right edge: a width of 300 would open it at x = 365 - 300 = 65.
    const CPlaneWindow::Size helpSize = itemHelp_.GetDefaultSize();
    itemHelp_.OpenAt(kAllItemHelpRight - helpSize.width, kAllItemHelpTop, true, false);
    UpdateHelp();
}

// Without an active sort window or with a list number out of range the code is 0, which also keeps
// the index into itemSortSettings within bounds.
std::int32_t CAllItemMenu::StoredSortCode() const {
    const std::int32_t list = sortWindow_.list;
    if (sortWindow_.active == 0 || list < 0 || list >= kItemSortListCount) return 0;
    return g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].order;
}

// A record must pass every test, and a set filter box hides records rather than selecting them.
// The kind test is needed because ForEachRecordOfKind also visits the table's other kinds.
bool CAllItemMenu::PassesTests(int kind, const CItemData& record, std::uint32_t flags) const {
    if (record.id == kNoItem || !Accepts(record)) return false;
    if ((record.kindFlags & KindMask(kind)) == 0) return false;
    // A job mask of 0 means the item is not tied to jobs. Otherwise one shared bit is enough: mask
    // 6 passes for job mask 2 but not for 8.
    if (record.jobMask != 0 && (record.jobMask & jobMask_) == 0) return false;
    if (record.id == kNeverListedItem) return false;
    if (sortWindow_.IsBoxSet(ItemFilter::kNotPossibleNow) && (GetRowWord(record.id) & kNotPossibleBits) != 0)
        return false;
    // The base Accepts admits obtained items only, so this box separates records just in lists
    // whose override also admits items not yet obtained.
    if (sortWindow_.IsBoxSet(ItemFilter::kAlreadyMade) && IsItemId(record.id) &&
        g_GameRecord.obtainedFlags[static_cast<std::size_t>(record.id)] != 0)
        return false;
    // Grade and grip exist only on equipment records; for other records the cast gives null and
    // both tests are skipped.
    if (const auto* equipment = dynamic_cast<const CEquipmentData*>(&record)) {
        if (sortWindow_.IsBoxSet(GradeFilter(*equipment))) return false;
        if ((flags & kTwoHandedGrip) != 0 && equipment->GetOneHandOnlyLevel() != 0) return false;
    }
    return true;
}

// Remembers the sort code it used, so that OnFocus can detect a later change. Each key is computed
// once and stored beside its record, which spares the sort from asking for it again.
void CAllItemMenu::BuildList(std::uint32_t flags) {
    builtSortCode_ = StoredSortCode();
    presentKinds_.clear();
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        std::vector<Entry>& container = kinds_[static_cast<std::size_t>(kind)];
        container.clear();
        // The container is cleared before this check, so a kind outside the mask ends up empty
        // instead of keeping rows of an earlier build.
        if ((kindMask_ & (1u << kind)) == 0) continue;
        ForEachRecordOfKind(kind, [&](CItemData& record) {
            if (PassesTests(kind, record, flags))
                container.push_back({record.GetSortKey(builtSortCode_, GetStageFlags()), &record});
        });
        // Equal keys keep the table's order.
        std::stable_sort(container.begin(), container.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        if (!container.empty()) presentKinds_.push_back(kind);
    }

    // A rebuild returns to the rows of all present kinds, so an earlier narrowing to one kind is
    // dropped.
    FillRows(-1);
    itemList_.OpenWithPointers(kItemListX, kItemListY, kItemListWidth, std::span<CElement* const>(rows_), {},
                               static_cast<std::int32_t>(rows_.size()), kItemListRows,
                               std::span<const std::uint32_t>(rowWords_), false);

    // Row 0 is the label for all kinds, which shifts the rest by one: with present kinds 0, 8 and
    // 20, row 2 stands for kind 8.
    kindRows_.assign(1, &AllKindsLabel());
    for (const int kind : presentKinds_) kindRows_.push_back(&KindLabels()[static_cast<std::size_t>(kind)]);
    const auto kindCount = static_cast<std::int32_t>(kindRows_.size());
    kindList_.OpenWithPointers(kKindListX, kKindListY, kKindListWidth, std::span<CElement* const>(kindRows_), {},
                               kindCount, std::min(kindCount, kMostKindRowsShown), {}, false);
}

// The rows of one present kind (by its place among the present kinds), or of all for -1.
void CAllItemMenu::FillRows(std::int32_t onlyKind) {
    // onlyKind is a position in presentKinds_, not a kind number. The unequip row stays on top
    // even when one kind is chosen, and rowWords_ must keep one word per row in the same order.
    rows_.clear();
    if (unequipRow_) rows_.push_back(&UnequipRow());
    for (std::size_t i = 0; i < presentKinds_.size(); ++i) {
        if (onlyKind >= 0 && static_cast<std::size_t>(onlyKind) != i) continue;
        for (const Entry& entry : kinds_[static_cast<std::size_t>(presentKinds_[i])]) rows_.push_back(entry.record);
    }
    rowWords_.resize(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) rowWords_[row] = GetRowWord(rows_[row]->id);
}

// Reuses the containers BuildList has already sorted, so no record is tested or sorted again. Row
// 0 becomes -1, which FillRows takes as all kinds.
void CAllItemMenu::ShowKindRow(std::int32_t kindRow) {
    FillRows(kindRow - 1);
    itemList_.SetRows(static_cast<std::int32_t>(rows_.size()), std::span<CElement* const>(rows_), {},
                      std::span<const std::uint32_t>(rowWords_));
    itemList_.SetSelection(itemList_.selection);  // keeps the highlight in view
    UpdateHelp();
}

std::uint32_t CAllItemMenu::GetRowWord(std::int32_t itemId) const {
    return static_cast<std::uint32_t>(GetItemHelpParam(itemId));
}

// The id is checked first because it indexes obtainedFlags.
bool CAllItemMenu::Accepts(const CItemData& record) const {
    return IsItemId(record.id) && g_GameRecord.obtainedFlags[static_cast<std::size_t>(record.id)] != 0;
}

std::int32_t CAllItemMenu::SelectedItemId() const {
    const CElement* element = itemList_.GetSelectedElement();
    return element != nullptr ? element->id : -1;
}

void CAllItemMenu::UpdateHelp() {
    const std::int32_t row = itemList_.selection;
    // The row is compared with the size of rowData before it is used, since the selection may be
    // negative or lie past the words. A hidden row is given kNoItem in place of its real id.
    const bool hidden = row >= 0 && static_cast<std::size_t>(row) < itemList_.rowData.size() &&
                        (itemList_.rowData[static_cast<std::size_t>(row)] & ItemRow::kHidden) != 0;
    itemHelp_.SetEntry(hidden ? kNoItem : SelectedItemId(), GetStageFlags());
}

// The empty list's row (id -1) and the unequip row (2048) have no item help:
// their codes would fall into other categories' help.
void CAllItemMenu::OnDecide() {
    const std::int32_t item = SelectedItemId();
    if (IsItemId(item)) OpenHelp(this, kAllItemHelpBase + item, 0);
}

// Each window gets its input call even without focus and is told so through the flag; the results
// are acted on only with focus.
bool CAllItemMenu::Update() {
    const bool focus = CMenuData::Update();
    const std::int32_t moved = itemList_.HandleInput(focus, true, true, false);
    const std::int32_t kindRow = kindList_.HandleInput(focus, false, false, false);
    itemHelp_.UpdateLinks(focus);
    const std::int32_t box = sortWindow_.HandleInput(focus);
    const bool sortClicked = sortWindow_.CheckSortClick(focus);
    if (!focus) return false;

    // A changed filter box rebuilds everything and refreshes the help, so a highlight move in the
    // same call needs no refresh of its own.
    if (box >= 0) {
        BuildList(buildFlags_);
        UpdateHelp();
    } else if (moved >= 0) {
        UpdateHelp();
    }
    if (kindRow >= 0) ShowKindRow(kindRow);
    // Cancel comes before the sort click and the decision, so a closing menu opens no other menu
    // on top.
    if (CloseOnCancel(*this)) return true;
    if (sortClicked) {
        // The list number is the sort menu's parameter and tells it which stored setting to
        // change.
        OpenMenu(this, kItemSortMenuId, sortWindow_.list);
        return true;
    }
    if (itemList_.active != 0 && itemList_.GetDecidedRow(true) >= 0) OnDecide();
    return true;
}

void CAllItemMenu::OnFocus() {
    const std::int32_t list = sortWindow_.list;
    if (list < 0 || list >= kItemSortListCount) return;
    const std::int32_t stored = g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].order;
    // Returning here when the code is unchanged keeps the highlight and the chosen kind when
    // another menu closes; a rebuild would show all kinds again.
    if (stored == builtSortCode_) return;
    sortWindow_.sortLabel = ComposeSortLabel(stored);
    BuildList(buildFlags_);
    UpdateHelp();
}

void CAllItemMenu::Draw() {
    itemList_.Draw(0);
    kindList_.Draw(0);
    itemHelp_.Draw(0);
    sortWindow_.Draw(0);
}

void CAllItemMenu::Close() {
    itemList_.Close();
    kindList_.Close();
    itemHelp_.Close();
    sortWindow_.Close();
    CMenuData::Close();
}

}  // namespace qm
