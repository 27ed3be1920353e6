#include "windows/ItemSortWindow.h"

#include <string>

#include "game/catalogue/ElementData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr std::int32_t kAnyValue = 255;
constexpr std::int32_t kCriticalParam = 9;
constexpr const char* kUnknownLabel = " - - - ";
// The parameters by their numbers, as the sort names them.
constexpr const char* kParamNames[] = {"HP",   "MP",   "攻撃倍率", "防御力",       "腕力",   "魔力",
                                       "素早さ", "命中", "回避",     "クリティカル", "移動力", "射程"};

const char* ParamName(std::int32_t s) {
    if (s == kAnyValue) return "装備種別ごとの値";
    if (s == kCriticalParam) return "CRT";
    return s >= 0 && s < static_cast<std::int32_t>(std::size(kParamNames)) ? kParamNames[s] : kUnknownLabel;
}

const char* ElementName(std::int32_t s) {
    if (s == kAnyValue) return "なんでも";
    return s < kElementCount ? g_ElementTable[static_cast<std::size_t>(s)].GetText() : kUnknownLabel;
}

const char* StatusName(std::int32_t s) {
    if (s == kAnyValue) return "なんでも";
    return s < kStatusCount ? g_StatusTable[static_cast<std::size_t>(s)].GetText() : kUnknownLabel;
}

}  // namespace

const char* ComposeSortLabel(std::int32_t sortCode) {
    static std::string label;
    const std::int32_t s = sortCode & 0xff;
    switch (sortCode & 0xff00) {
        case kSortByReading: label = "辞書"; break;
        case kSortByCountHeld: label = "所持数"; break;
        case kSortByNewlyObtained: label = "新規入手"; break;
        case kSortByKindValue: label = ParamName(s); break;
        case kSortByElementAttack: label = std::string("属性攻撃・") + ElementName(s); break;
        case kSortByElementDefence: label = std::string("属性防御・") + ElementName(s); break;
        case kSortByElementStrength: label = std::string("属性強化・") + ElementName(s); break;
        case kSortByAddedStatus: label = std::string("追加効果・") + StatusName(s); break;
        case kSortByStatusResistance: label = std::string("異常耐性・") + StatusName(s); break;
        default: label = kUnknownLabel; break;
    }
    return label.c_str();
}

bool CItemSortWindow::HasList() const { return list >= 0 && list < kItemSortListCount; }

void CItemSortWindow::SetupItemFilterRows(std::int32_t sortList, std::span<const char* const> labels) {
    list = sortList;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        CCheckBox& box = boxes[i];
        box.label = HasList() && i < labels.size() ? labels[i] : nullptr;
        box.index = static_cast<std::int32_t>(i);
        box.x = 0;
        box.y = kBoxesTop + CStdCheckBoxWindow::kRowPitch * static_cast<std::int32_t>(i);
        box.width = kColumnWidth;
        box.hover = 0;
        box.ownFlag = HasList() ? g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].filters[i] : 0;
    }
    sortLabel = ComposeSortLabel(HasList() ? g_GameRecord.itemSortSettings[static_cast<std::size_t>(list)].order : 0);
}

std::int32_t CItemSortWindow::HandleInput(bool mouseEnabled) {
    Update();
    for (CCheckBox& box : boxes)
        if (box.CheckClick(*this, mouseEnabled)) return box.index;
    return -1;
}

void CItemSortWindow::Close() {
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
    const int sortTop = kBoxesTop + CStdCheckBoxWindow::kRowPitch * kItemFilterCount + 8;
    DrawWindowText(*this, kRowSmallFont, "並び順", 0, sortTop, 0, TextFormat::Left);
    DrawWindowText(*this, kRowFont, sortLabel, 16, sortTop + 16, 0, TextFormat::Left);
}

}  // namespace qm
