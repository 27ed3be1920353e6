#include "menus/field/StartMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "field/Tutorial.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "game/record/VillageLevel.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {

namespace {

constexpr int kCommandCount = 8;
constexpr std::int32_t kStartPanelX = 90, kStartPanelY = 102, kStartPanelWidth = 870, kPanelHeight = 48;
constexpr std::int32_t kMemberPanelX = 270, kMemberPanelY = 150, kMemberPanelStep = 100;
constexpr int kMostConsumableRows = 10;
constexpr std::int32_t kStartItemHelpBase = 0x1000;
constexpr std::int32_t kMostPendingShown = 9999999;
constexpr Colour kTutorialLockedColour = 0xffb0b0b0;
constexpr Colour kGaugeBackground = 0xff404040;
constexpr Colour kGaugeWithPending = 0xff00ff00;
constexpr Colour kGaugeExperience = 0xffff8000;
// "地図のトップ": 0 the world map, 1 also its region, 2 the area itself.
constexpr int kMapTopOptionWord = 17;
constexpr std::int32_t kAreaMapOfCurrentPlace = 0x10000;
constexpr int kLastChangeBookmark = 3;  // "前回の変更", after the three favourites

// A command row: its data word, when not 0, is its text colour (and marks it refused).
class CCommandRow final : public CElement {
public:
    using CElement::CElement;
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override {
        CElement::Draw(window, x, y, width, data, data != 0 ? data : colour);
    }
};

std::array<CCommandRow, kCommandCount>& Commands() {
    static std::array<CCommandRow, kCommandCount> rows{
        CCommandRow{"作戦", CStartMenu::kTactics},          CCommandRow{"装備", CStartMenu::kEquipment},
        CCommandRow{"ログ確認", CStartMenu::kMapLog},       CCommandRow{"所持品リスト", CStartMenu::kAllItems},
        CCommandRow{"地形・敵情報", CStartMenu::kMaps},     CCommandRow{"討伐リスト", CStartMenu::kExplorers},
        CCommandRow{"設定", CStartMenu::kOptions},          CCommandRow{"特殊機能", CStartMenu::kSpecial},
    };
    return rows;
}

// The menu a command opens, -1 for the map command.
std::int32_t MenuOfCommand(std::int32_t command) {
    switch (command) {
        case CStartMenu::kTactics: return kTacticsMenuId;
        case CStartMenu::kEquipment: return kEquipMenuId;
        case CStartMenu::kMapLog: return kMapLogMenuId;
        case CStartMenu::kAllItems: return kAllItemsMenuId;
        case CStartMenu::kExplorers: return kExplorerMenuId;
        case CStartMenu::kOptions: return kOptionMenuId;
        case CStartMenu::kSpecial: return kSpecialFunctionMenuId;
        default: return -1;
    }
}

// A row's data word for a consumable's charge: the charge in percent x 256 +
// 2. A charge outside 0..100 (a damaged save) is held inside first, so the
// word keeps its meaning.
std::uint32_t ChargeWord(double percent) {
    const double charge = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 100.0);
    return static_cast<std::uint32_t>(charge * 256 + 2.0);
}

std::int32_t ToInt(double value, std::int32_t most) {
    if (!(value > 0)) return 0;
    return value >= most ? most : static_cast<std::int32_t>(value);
}

// Text on the status panel, placed from its corner; right-aligned texts end at x.
void PanelText(const CPlaneWindow& panel, int slot, const char* text, int x, int y, bool rightAligned) {
    const int interiorRight = panel.width - kWindowInteriorInset + 16;
    if (rightAligned)
        DrawWindowText(panel, slot, text, interiorRight - x, y - 16, 0, TextFormat::Right);
    else
        DrawWindowText(panel, slot, text, x - 16, y - 16, 0, TextFormat::Left);
}

}  // namespace

CStartMenu::CStartMenu() {
    for (std::int32_t slot = 0; slot < kPartySize; ++slot) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        // The menu shows the members' own values, without the ground they stand on.
        if (member.inUse != 0 && member.terrainKind != -1) {
            member.terrainKind = -1;
            member.ComputeBaseParams(false);
        }
        g_PartyTabPanels[static_cast<std::size_t>(slot)].Open(slot, kMemberPanelX, kMemberPanelY + kMemberPanelStep * slot);
    }
    // In a tutorial only the first two commands can be taken.
    if (g_Tutorial != nullptr)
        for (int row = 2; row < kCommandCount; ++row) commandData_[static_cast<std::size_t>(row)] = kTutorialLockedColour;
    commands_.Open(90, 150, 180, std::span<CCommandRow>(Commands()), {}, kCommandCount, kCommandCount,
                   std::span<const std::uint32_t>(commandData_), true);
    commands_.showSelection = 1;
    FillConsumables();
    panel_.Setup(kStartPanelX, kStartPanelY, kStartPanelWidth, kPanelHeight);
}

void CStartMenu::FillConsumables() {
    const std::int32_t count = std::clamp(g_GameRecord.consumableSlotsInUse, 0, kMostConsumableRows);
    for (std::int32_t i = 0; i < count; ++i) {
        const CConsumableSlot& slot = g_GameRecord.consumableSlots[static_cast<std::size_t>(i)];
        CItemData* item = slot.itemId >= 0 && slot.itemId != kNoItem ? FindItem(slot.itemId) : nullptr;
        consumableRows_.push_back(item != nullptr ? item : &g_NoItemRecord);
        consumableData_.push_back(item != nullptr ? ChargeWord(slot.charge.Get()) : 2);
    }
    consumables_.OpenWithPointers(750, 138, 210, std::span<CElement* const>(consumableRows_), {}, count,
                                  std::min(count, kMostConsumableRows), std::span<const std::uint32_t>(consumableData_),
                                  false);
}

bool CStartMenu::Update() {
    const bool focus = CMenuData::Update();
    commands_.HandleInput(focus, true, true, false);
    consumables_.HandleInput(focus, false, true, false);
    panel_.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    if (const std::int32_t row = commands_.GetDecidedRow(true); row >= 0) DecideCommand(row);
    if (const std::int32_t row = consumables_.GetDecidedRow(false); row >= 0) {
        // The empty row stands for item 2048, whose help code would be a job's.
        const CElement* item = consumables_.GetSelectedElement();
        if (item != nullptr && item->id >= 0 && item->id < kItemCount) OpenHelp(this, kStartItemHelpBase + item->id, 0);
    }
    for (std::int32_t slot = 0; slot < kPartySize; ++slot)
        if (g_PartyTabPanels[static_cast<std::size_t>(slot)].CheckClick()) OpenMenu(this, kPlayerStatusMenuId, slot);
    return true;
}

void CStartMenu::DecideCommand(std::int32_t row) {
    if (commandData_[static_cast<std::size_t>(row)] != 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    const std::int32_t command = Commands()[static_cast<std::size_t>(row)].id;
    if (command == kMaps)
        OpenMaps();
    else
        OpenMenu(this, MenuOfCommand(command), 0);
}

// The map the option puts on top: the area map of the current place (not in
// a village region, where it acts as the region map), or the world map with
// the region map of the current place over it, or the world map alone.
void CStartMenu::OpenMaps() {
    const std::int32_t place = CurrentMapPlace();
    const std::int32_t region = place >= 0 && place < kPlaceCount ? g_AreaTable[static_cast<std::size_t>(place)].region : -1;
    const bool regionKnown = region >= 0 && region < kRegionCount;
    const bool inVillage = regionKnown && g_RegionTable[static_cast<std::size_t>(region)].village != 0;
    const std::int32_t top = g_GameRecord.OptionWord(kMapTopOptionWord);
    if (top >= 2 && regionKnown && !inVillage) {
        OpenMenu(this, kAreaMapMenuId, place | kAreaMapOfCurrentPlace);
        return;
    }
    OpenMenu(this, kWorldMapMenuId, 0);
    if (top >= 1 && regionKnown) OpenMenu(this, kRegionMapMenuId, region);
}

void CStartMenu::Draw() {
    panel_.Draw(0);
    DrawStatusPanel();
    commands_.Draw(0);
    consumables_.Draw(0);
    for (CCharaDataWindowMenu& memberPanel : g_PartyTabPanels) memberPanel.Draw(0);
}

void CStartMenu::DrawStatusPanel() {
    const CVillageStatus& village = g_GameRecord.village;
    const std::int32_t level = ToInt(village.level.Get(), 99);
    const auto experience = static_cast<std::int32_t>(
        std::min<std::int64_t>(ShownVillageExperience(village.experience.Get()), 0x7fffffff));
    const std::int32_t pending = ToInt(g_GameRecord.spoilsBag.total.Get(), kMostPendingShown);
    const std::int32_t requirement =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(GetVillageLevelExp(level), 0, 0x7fffffff));
    char text[32];
    PanelText(panel_, 2, "Date:", 456, 8, false);
    PanelText(panel_, 2, FormatGameDateTime(g_GameRecord.clock), 476, 24, false);
    PanelText(panel_, 0, "村レベル", 16, 16, false);
    std::snprintf(text, sizeof text, "%d", level);
    PanelText(panel_, 0, text, 102, 16, true);
    PanelText(panel_, 0, "Exp", 126, 16, false);
    std::snprintf(text, sizeof text, "%d", experience);
    PanelText(panel_, 0, text, 242, 14, true);
    PanelText(panel_, 0, "(+", 262, 14, true);
    std::snprintf(text, sizeof text, "%d)", pending);
    PanelText(panel_, 0, text, 332, 14, true);
    PanelText(panel_, 0, "/", 342, 14, true);
    std::snprintf(text, sizeof text, "%d", requirement);
    PanelText(panel_, 0, text, 417, 14, true);
    PanelText(panel_, 2, "消耗品", 646, 12, false);
    // The gauge never runs past the requirement; with pending experience the
    // green bar shows where the village will stand.
    const std::int32_t most = std::max(requirement, 1);
    const std::int32_t withPending = std::min<std::int64_t>(std::int64_t{experience} + pending, most);
    DrawWindowDualGauge(panel_, 140, 18, 260, std::min(experience, most), withPending, most, kGaugeBackground,
                        kGaugeExperience, kGaugeWithPending);
}

void CStartMenu::OnFocus() {
    for (CCharaDataWindowMenu& memberPanel : g_PartyTabPanels) memberPanel.ReturnHome();
}

void CStartMenu::Close() {
    g_GameRecord.macroRunState.menuEvent = 1;
    KeepLastChanges();
    panel_.Close();
    commands_.Close();
    consumables_.Close();
    for (CCharaDataWindowMenu& memberPanel : g_PartyTabPanels) memberPanel.Close();
    CMenuData::Close();
}

// What a member's job changed of equipment or tactics becomes the job's
// "前回の変更" bookmark.
void CStartMenu::KeepLastChanges() {
    for (const CPlayerCharacter& member : g_GameRecord.party) {
        const int job = member.JobNumber();
        if (member.inUse == 0 || job < 0 || job >= kPlayerJobCount) continue;
        const std::size_t bookmark = static_cast<std::size_t>(job * kBookmarksPerJob + kLastChangeBookmark);
        if (member.equipmentChanged != 0) g_GameRecord.equipBookmarks[bookmark].items = member.equipment.items;
        if (member.reevaluate != 0)
            g_GameRecord.bookmarkTactics[bookmark] = g_GameRecord.jobTactics[static_cast<std::size_t>(job)];
    }
}

}  // namespace qm
