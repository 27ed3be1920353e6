/*
 * Shows every sort criterion as a check box and stores the code of the clicked one as the sort
 * order of one item list. The constructor turns its parameter into the list number, lays out the
 * rows and marks the one that matches the stored order. The arrays rows_ and codes_ run in
 * parallel, filled by AddRow and read by Update, so a row's position is the link to its code.
 * Update writes the code to g_GameRecord and closes the menu; the item list notices the change
 * when it regains focus.
 */
#include "menus/items/ItemSortMenu.h"

#include "game/catalogue/ElementData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "windows/ItemSortWindow.h"

namespace qm {

namespace {

constexpr std::int32_t kWindowX = 92, kWindowY = 24, kWindowWidth = 640, kWindowHeight = 720;
constexpr std::int32_t kWideRow = 140, kNarrowRow = 90;
constexpr std::int32_t kLinePitch = 26;
// Wide columns are 150 apart for rows 140 wide and narrow ones 100 apart for rows 90 wide, which
// leaves a gap of 10 between neighbours.
constexpr std::int32_t kWideColumns[] = {10, 160, 310, 460};
constexpr std::int32_t kNarrowColumns[] = {10, 110, 210, 310, 410, 510};
constexpr std::int32_t kAnyValue = 255;  // "なんでも": any element or status

constexpr Colour kItemSortHeadingColour = 0xff804020;
constexpr Colour kItemSortRuleColour = 0xffb08040;
constexpr int kHeadingFont = 0;
constexpr std::int32_t kRuleGap = 18;  // from a heading's top to the rule under it
constexpr std::int32_t kItemSortRuleWidth = 400, kItemSortRuleHeight = 2;

// The five attribute groups: the criterion's code base, the top of the
// group's first line and its heading (drawn 21 above it).
struct AttributeGroup {
    std::int32_t base;
    std::int32_t top;
    const char* heading;
};
// With top 190 the heading is drawn at 190 - 21 = 169 and its rule at 169 + 18 = 187. The rule is
// 2 high and ends at 189, just above the first row.
constexpr AttributeGroup kElementAttack{kSortByElementAttack, 190, "武器属性・属性付与"};
constexpr AttributeGroup kElementDefence{kSortByElementDefence, 272, "属性防御"};
constexpr AttributeGroup kElementStrength{kSortByElementStrength, 354, "属性ブースト"};
constexpr AttributeGroup kAddedStatus{kSortByAddedStatus, 436, "追加効果"};
// The tallest group: its fourth line below the top lies at 544 + 4 * 26 = 648, still inside the
// window height of 720.
constexpr AttributeGroup kStatusResistance{kSortByStatusResistance, 544, "異常耐性"};
constexpr std::int32_t kHeadingAboveGroup = 21;

struct Heading {
    const char* text;
    std::int32_t y;
};
constexpr Heading kHeadings[] = {
    {"能力値", 35},
    {kElementAttack.heading, kElementAttack.top - kHeadingAboveGroup},
    {kElementDefence.heading, kElementDefence.top - kHeadingAboveGroup},
    {kElementStrength.heading, kElementStrength.top - kHeadingAboveGroup},
    {kAddedStatus.heading, kAddedStatus.top - kHeadingAboveGroup},
    {kStatusResistance.heading, kStatusResistance.top - kHeadingAboveGroup},
};

// The stat rows: text and code, four to a line from y 82; "種別ごとの値" alone above them.
struct StatRow {
    const char* text;
    std::int32_t code;
};
constexpr std::int32_t kStatTop = 82;
// A null text marks an empty place that PlaceRows skips, so the other stats keep their columns.
constexpr StatRow kStatLines[3][4] = {
    {{"HP", 1024}, {"MP", 1025}, {"攻撃倍率", 1026}, {"防御力", 1027}},
    {{"腕力", 1028}, {"魔力", 1029}, {"素早さ", 1030}, {nullptr, 0}},
    {{"命中", 1031}, {"回避", 1032}, {"CRT", 1033}, {"移動力", 1034}},
};

const char* ElementName(int element) { return g_ElementTable[static_cast<std::size_t>(element)].GetText(); }
const char* StatusName(int status) { return g_StatusTable[static_cast<std::size_t>(status)].GetText(); }

}  // namespace

// Only the four known lists are let through. The result indexes itemSortSettings, so any other
// parameter must become -1 and be refused by the constructor.
std::int32_t CItemSortMenu::DecodeSortList(std::int32_t param) {
    switch (param) {
        case ItemFilterList::kAllItems:
        case ItemFilterList::kCrafting:
        case ItemFilterList::kUpgrading:
        case ItemFilterList::kEquipmentChoice: return param;
        default: return -1;
    }
}

// A refused parameter returns before the window is set up and before list_ is used as an index.
CItemSortMenu::CItemSortMenu(std::int32_t param) : list_(DecodeSortList(param)) {
    if (list_ < 0) {
        RefuseMenuParameter(*this);
        return;
    }
    window_.Setup(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    PlaceRows();
    const std::int32_t stored = g_GameRecord.itemSortSettings[static_cast<std::size_t>(list_)].order;
    // If the stored order matches no row's code, no row is marked.
    for (int i = 0; i < placed_; ++i) rows_[static_cast<std::size_t>(i)].ownFlag = codes_[static_cast<std::size_t>(i)] == stored ? 1 : 0;
}

// Rows beyond kRowCount are dropped silently. PlaceRows adds 77 rows as it stands, so kRowCount
// has to grow along with any criterion added there.
void CItemSortMenu::AddRow(const char* label, std::int32_t code, std::int32_t x, std::int32_t y, std::int32_t width) {
    if (placed_ >= kRowCount) return;
    CCheckBox& row = rows_[static_cast<std::size_t>(placed_)];
    row.label = label;
    row.index = placed_;
    row.x = x;
    row.y = y;
    row.width = width;
    codes_[static_cast<std::size_t>(placed_)] = code;
    ++placed_;
}

void CItemSortMenu::PlaceRows() {
    const char* const orders[] = {" - - - ", "辞書順", "所持数順", "新規入手"};
    // The four general orders are 0x100 apart: the third one, i = 2, gets kSortByListOrder + 512.
    for (int i = 0; i < 4; ++i) AddRow(orders[i], kSortByListOrder + i * 0x100, kWideColumns[i], 0, kWideRow);

    AddRow("種別ごとの値", kSortByKindValue + kAnyValue, kWideColumns[0], 56, kWideRow);
    for (int line = 0; line < 3; ++line)
        for (int column = 0; column < 4; ++column)
            if (const StatRow& stat = kStatLines[line][column]; stat.text != nullptr)
                AddRow(stat.text, stat.code, kWideColumns[column], kStatTop + kLinePitch * line, kWideRow);

    // Each group: "なんでも" first, then its elements or statuses in lines of six.
    const auto anyRow = [this](const AttributeGroup& group) {
        // The value 255 stands in the place of an element or status number, so it must stay clear
        // of the real numbers, which reach 28 here.
        AddRow("なんでも", group.base + kAnyValue, kWideColumns[0], group.top, kWideRow);
    };
    // Elements 0 to 2 share the first line with the "any" row, starting at column 2 (x 210)
    // because that row reaches from 10 to 150. Element 3 gets no row, and the strength group
    // leaves out the first three as well.
    const auto elementLines = [this, &anyRow](const AttributeGroup& group, bool firstThree) {
        anyRow(group);
        if (firstThree)
            for (int element = 0; element < 3; ++element)
                AddRow(ElementName(element), group.base + element, kNarrowColumns[element + 2], group.top, kNarrowRow);
        // Elements 4 to 9 fill the six columns of the second line: in the attack group element 7
        // lands in column 3, at x 310 and y 190 + 26 = 216.
        for (int element = 4; element <= 9; ++element)
            AddRow(ElementName(element), group.base + element, kNarrowColumns[element - 4], group.top + kLinePitch,
                   kNarrowRow);
    };
    // The column follows the place in the list, not the status number, so numbers may have gaps.
    // Status 24 opens its line at x 10. One line holds at most six statuses, the size of
    // kNarrowColumns.
    const auto statusLine = [this](const AttributeGroup& group, int line, std::initializer_list<int> statuses) {
        int column = 0;
        for (const int status : statuses)
            AddRow(StatusName(status), group.base + status, kNarrowColumns[column++], group.top + kLinePitch * line,
                   kNarrowRow);
    };
    elementLines(kElementAttack, true);
    elementLines(kElementDefence, true);
    elementLines(kElementStrength, false);
    anyRow(kAddedStatus);
    statusLine(kAddedStatus, 1, {0, 1, 2, 3, 4, 5});
    statusLine(kAddedStatus, 2, {6, 7, 8, 9, 10, 11});
    anyRow(kStatusResistance);
    statusLine(kStatusResistance, 1, {0, 1, 2, 3, 4, 5});
    statusLine(kStatusResistance, 2, {6, 7, 8, 9, 10, 11});
    statusLine(kStatusResistance, 3, {16, 17, 18, 19, 20});
    statusLine(kStatusResistance, 4, {24, 25, 28});
}

// The window is updated even without focus, but clicks count only with focus and while state is 0.
bool CItemSortMenu::Update() {
    const bool focus = CMenuData::Update();
    window_.Update();
    if (!focus || state != 0) return false;
    // Cancel is handled before the rows, so leaving this way keeps the stored order as it was.
    if (CloseOnCancel(*this)) return true;
    for (int i = 0; i < placed_; ++i) {
        if (!rows_[static_cast<std::size_t>(i)].CheckClick(window_, true)) continue;
        // The first clicked row ends the loop. The marks need no update, since the menu closes at
        // once and the constructor sets them again next time.
        g_GameRecord.itemSortSettings[static_cast<std::size_t>(list_)].order = codes_[static_cast<std::size_t>(i)];
        Close();
        return true;
    }
    return true;
}

// Heading and row positions are relative to the window, so moving the window takes everything
// along. Nothing is drawn while the window is inactive.
void CItemSortMenu::Draw() {
    if (window_.active == 0) return;
    window_.Draw(0);
    for (const Heading& heading : kHeadings) {
        DrawWindowText(window_, kHeadingFont, heading.text, 0, heading.y, kItemSortHeadingColour, TextFormat::Left);
        FillWindowRect(window_, 0, heading.y + kRuleGap, kItemSortRuleWidth, kItemSortRuleHeight, kItemSortRuleColour);
    }
    for (int i = 0; i < placed_; ++i) rows_[static_cast<std::size_t>(i)].Draw(window_);
}

void CItemSortMenu::Close() {
    window_.Close();
    CMenuData::Close();
}

}  // namespace qm
