/*
 * Edits the filter bytes of one item-list setting through check boxes and shows the name of its
 * sort order. SetupItemFilterRows copies the bytes from the record into the boxes, clicks change
 * the boxes alone, and Close copies them back, so the record lags behind the screen while the
 * window is open. HandleInput covers the boxes and CheckSortClick the sort order; neither calls
 * the other, so a caller needs both in a frame.
 */
#include "windows/ItemSortWindow.h"

#include <string>
#include <vector>

#include "game/catalogue/ElementData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/NameLists.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "platform/Text.h"
#include "ui/ListWindow.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr std::int32_t kAnyValue = 255;
constexpr std::int32_t kCriticalParam = 9;
constexpr const char* kUnknownLabel = " - - - ";
constexpr int kInterior = 16;  // the interior's inset from the window's corner

const char* ParamName(std::int32_t s) {
    // Tested ahead of the table lookup, as 255 stands for no single parameter.
    if (s == kAnyValue) return "装備種別ごとの値";
    if (s == kCriticalParam) return "CRT";
    const char* name = ParameterKeyName(s);
    return name != nullptr ? name : kUnknownLabel;
}

const char* SortElementName(std::int32_t s) {
    if (s == kAnyValue) return "なんでも";
    // Only the upper bound is tested: the caller masks s with 0xff, so it cannot be negative.
    return s < kElementCount ? g_ElementTable[static_cast<std::size_t>(s)].GetText() : kUnknownLabel;
}

const char* SortStatusName(std::int32_t s) {
    if (s == kAnyValue) return "なんでも";
    return s < kStatusCount ? g_StatusTable[static_cast<std::size_t>(s)].GetText() : kUnknownLabel;
}

// The grades of equipment, lowest first.
constexpr const char* kGradeLabels[] = {"銅の装備", "鉄の装備", "銀の装備", "ミスリルの装備", "世界樹の装備", "伝説の定理"};
constexpr int kGradeCount = static_cast<int>(std::size(kGradeLabels));
// The six grades must fill bytes 2 to 7 exactly. A new label without a new filter byte would index
// past the boxes, and this stops the build instead.
static_assert(ItemFilter::kFirstGrade + kGradeCount == kItemFilterCount);

struct FilterRow {
    int filter;
    const char* label;
};

// The boxes a list shows, top to bottom.
std::vector<FilterRow> FilterRowsOf(std::int32_t list) {
    std::vector<FilterRow> rows;
    // highest is included: 2 gives bytes 2, 3 and 4. A negative value adds no row and one above 5
    // stops at the last label.
    const auto addGrades = [&rows](int highest) {
        for (int grade = 0; grade <= highest && grade < kGradeCount; ++grade)
            rows.push_back({ItemFilter::kFirstGrade + grade, kGradeLabels[grade]});
    };
    switch (list) {
        case ItemFilterList::kCrafting:
            rows.push_back({ItemFilter::kNotPossibleNow, "作成できない装備"});
            rows.push_back({ItemFilter::kAlreadyMade, "作成済みの装備"});
            break;
        case ItemFilterList::kUpgrading:
            addGrades(GetMineLevel(g_GameRecord));  // the grades the smith can work
            // Byte 0 comes last on screen here, so a row's place in the list says nothing about
            // its filter index.
            rows.push_back({ItemFilter::kNotPossibleNow, "強化できない装備"});
            break;
        case ItemFilterList::kAllItems:
        case ItemFilterList::kEquipmentChoice:
            addGrades(kGradeCount - 1);
            break;
        default: break;
    }
    return rows;
}

}  // namespace

std::string ComposeSortLabel(std::int32_t sortCode) {
    std::string label;
    // The low byte holds the detail and the next byte the criterion; higher bits are ignored. The
    // first three criteria take no detail and leave s unused.
    const std::int32_t s = sortCode & 0xff;
    switch (sortCode & 0xff00) {
        case kSortByReading: label = "辞書"; break;
        case kSortByCountHeld: label = "所持数"; break;
        case kSortByNewlyObtained: label = "新規入手"; break;
        case kSortByKindValue: label = ParamName(s); break;
        case kSortByElementAttack: label = std::string("属性攻撃・") + SortElementName(s); break;
        case kSortByElementDefence: label = std::string("属性防御・") + SortElementName(s); break;
        case kSortByElementStrength: label = std::string("属性強化・") + SortElementName(s); break;
        case kSortByAddedStatus: label = std::string("追加効果・") + SortStatusName(s); break;
        case kSortByStatusResistance: label = std::string("異常耐性・") + SortStatusName(s); break;
        default: label = kUnknownLabel; break;
    }
    return label;
}

// Guards each access to itemSortSettings below, as list is -1 until a setup and can be set to a
// number outside the table.
bool CItemSortWindow::HasList() const { return list >= 0 && list < kItemSortListCount; }

void CItemSortWindow::SetupItemFilterRows(std::int32_t sortList) {
    list = sortList;
    // All eight boxes are reset first, so none keeps a label or place from the list shown before.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        CCheckBox& box = boxes[i];
        box.label = nullptr;  // not shown: inert, its byte kept
        box.index = static_cast<std::int32_t>(i);
        box.x = 0;
        box.y = kBoxesTop;
        box.width = kColumnWidth;
        box.hover = 0;
        // Bytes of boxes that stay hidden are loaded too, because Close writes all eight back.
        // Running the setup again reloads them and drops clicks not yet stored.
        box.ownFlag = HasList() ? g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].filters[i] : 0;
    }
    std::int32_t shown = 0;
    for (const FilterRow& row : FilterRowsOf(HasList() ? list : -1)) {
        CCheckBox& box = boxes[static_cast<std::size_t>(row.filter)];
        box.label = row.label;
        // The place follows the count of boxes shown and not the filter index, so there are no
        // gaps: the first sits at 24, the next one row pitch lower.
        box.y = kBoxesTop + CStdCheckBoxWindow::kRowPitch * shown++;
    }
    // The name is composed once here; the other methods only draw it, so a changed order needs it
    // composed again.
    sortLabel = ComposeSortLabel(HasList() ? g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].order : 0);
}

std::int32_t CItemSortWindow::HandleInput(bool mouseEnabled) {
    Update();
    // The loop ends at the first click, and boxes after that one are not examined in this frame.
    for (CCheckBox& box : boxes)
        if (box.CheckClick(*this, mouseEnabled)) return box.index;
    return -1;
}

bool CItemSortWindow::CheckSortClick(bool mouseEnabled) {
    if (active == 0 || !HasList() || !mouseEnabled) {
        // Cleared so that Draw does not leave the highlight on when the mouse no longer counts.
        sortHover = 0;
        return false;
    }
    // The test works in screen coordinates, so the window's corner and the inset are added here,
    // while Draw passes the same box relative to the interior.
    const int left = static_cast<int>(x) + kInterior;
    const int top = static_cast<int>(y) + kInterior + kSortTop;
    return CheckHoverClick(sortHover, left, left + width - kWindowInteriorInset, top, top + kSortHeight);
}

void CItemSortWindow::Close() {
    // Stored before the base closes the window; without a bound setting there is nowhere to write.
    // Any nonzero flag becomes 1.
    if (HasList()) {
        auto& filters = g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].filters;
        for (std::size_t i = 0; i < boxes.size(); ++i) filters[i] = boxes[i].ownFlag != 0 ? 1 : 0;
    }
    CPlaneWindow::Close();
}

void CItemSortWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    DrawWindowText(*this, kRowSmallFont, "隠す", 0, 0, 0, TextFormat::Left);
    for (const CCheckBox& box : boxes) box.Draw(*this);
    // Filled before the texts so that they stay readable on top of the highlight.
    if (sortHover != 0) FillWindowRect(*this, 0, kSortTop, width - kWindowInteriorInset, kSortHeight, kHoverBoxColour);
    DrawWindowText(*this, kRowSmallFont, "並び順", 0, kSortTop, 0, TextFormat::Left);
    DrawWindowText(*this, kRowFont, sortLabel.c_str(), 16, kSortTop + 16, 0, TextFormat::Left);
}

}  // namespace qm
