#include "menus/status/PlayerStatusMenu.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

// The end mark of an order rank that does not exist for the member.
constexpr std::int32_t kNoRank = 0x7fffffff;

constexpr int kPlayerStatusHeaderX = 200;
constexpr int kPlayerStatusHeaderFont = 0;
constexpr Colour kExpColour = 0xffff8000, kBarBackground = 0xff404040;
constexpr int kExpGaugeWidth = 200;
constexpr int kMeritY = 100, kMeritBarWidth = 150;
constexpr int kOrderIconX = kPlayerStatusHeaderX + 250, kOrderIconStep = kMedalIconSize + 4;

struct ItemSection {
    EquipGroup group;
    int firstSlot;
    int x, y;
    const char* heading;
    Colour colour;
};
constexpr int kItemRowWidth = 180, kItemRowGap = 32, kHeadingAbove = 22;
constexpr ItemSection kSections[] = {
    {EquipGroup::Weapon, 0, -4, 150, "Weapon", 0xffd00000},
    {EquipGroup::Armour, 2, -4, 240, "Armor", 0xff0000d0},
    {EquipGroup::ThirdGroup, 4, -4, 330, "Soul", 0xffb000b0},
    {EquipGroup::Accessory, 6, 180, 150, "Accessory", 0xff00b000},
};
constexpr int kSectionRows[] = {2, 2, 2, 8};

// An empty slot's row.
CElement g_EmptySlotRow(" - - - ", -1);

}  // namespace

std::optional<std::int32_t> DecodePlayerStatusParam(std::int32_t param) {
    if (param < 0 || param >= kPartySize) return std::nullopt;
    if (g_GameRecord.party[static_cast<std::size_t>(param)].inUse == 0) return std::nullopt;
    return param;
}

CPlayerStatusMenu::CPlayerStatusMenu(std::int32_t param) {
    const std::optional<std::int32_t> slot = DecodePlayerStatusParam(param);
    if (!slot) {
        RefuseMenuParameter(*this);
        return;
    }
    partySlot = *slot;
    Open(false, true, kOwnTacticsOwner);
}

CPlayerCharacter& CPlayerStatusMenu::Member() const { return g_GameRecord.party[static_cast<std::size_t>(partySlot)]; }

CBattleCharacter* CPlayerStatusMenu::GetCharacter() { return &Member(); }

void CPlayerStatusMenu::OnNotify(std::int32_t code) {
    if (state == 0 && (code == 0 || code == 2)) Show(0, kOwnTacticsOwner);
}

void CPlayerStatusMenu::Show(std::int32_t step, std::int32_t key) {
    if (step != 0) StepThroughParty(step);
    CPlayerCharacter& member = Member();
    // The screen shows the member's own values, without the ground's.
    if (member.terrainKind != -1) {
        member.terrainKind = -1;
        member.ComputeBaseParams(false);
    }
    SetDescription(member.playerJob != nullptr ? HelpCode(kJobHelpCategory, member.playerJob->id) : -1);
    FillItemRows();
    FillMerit();
    ShowCommon(key);
}

// To the next slot that way that holds a member; alone, the member stays.
void CPlayerStatusMenu::StepThroughParty(std::int32_t step) {
    for (int i = 1; i < kPartySize; ++i) {
        const int slot = ((partySlot + step * i) % kPartySize + kPartySize) % kPartySize;
        if (g_GameRecord.party[static_cast<std::size_t>(slot)].inUse != 0) {
            partySlot = slot;
            return;
        }
    }
}

void CPlayerStatusMenu::FillItemRows() {
    const CPlayerCharacter& member = Member();
    std::size_t row = 0;
    for (std::size_t s = 0; s < std::size(kSections); ++s) {
        const ItemSection& section = kSections[s];
        const int usable = std::clamp(member.slotCounts[static_cast<std::size_t>(section.group)], 0, kSectionRows[s]);
        for (int k = 0; k < kSectionRows[s] && row < itemRows.size(); ++k, ++row) {
            CSelectElement& item = itemRows[row];
            item.x = section.x;
            item.y = section.y + kItemRowGap * k;
            item.width = kItemRowWidth;
            item.hover = 0;
            item.element = nullptr;
            if (k >= usable) continue;
            const std::int32_t id = member.equipment.items[static_cast<std::size_t>(section.firstSlot + k)];
            CItemData* record = id != kNoItem ? FindItem(id) : nullptr;
            item.element = record != nullptr ? static_cast<CElement*>(record) : &g_EmptySlotRow;
        }
    }
}

void CPlayerStatusMenu::FillMerit() {
    const CPlayerCharacter& member = Member();
    nextThreshold = -1;
    merit = 0;
    const auto& roster = g_GameRecord.roster;
    if (member.historyIndex < 0 || member.historyIndex >= static_cast<std::int32_t>(roster.size())) return;
    merit = roster[static_cast<std::size_t>(member.historyIndex)].meritScore;
    orderThresholds = ComputeOrderThresholds(g_GameRecord, member.JobNumber(),
                                             static_cast<std::int32_t>(member.level.Get()));
    nextThreshold = kOrderRankCount - 1;
    for (int i = 0; i < kOrderRankCount; ++i) {
        std::int32_t& threshold = orderThresholds[static_cast<std::size_t>(i)];
        if (threshold == kNoRank) {
            nextThreshold = i - 1;
            return;
        }
        if (threshold == 0) threshold = 1;
        if (threshold > merit) {
            nextThreshold = i;
            return;
        }
    }
}

void CPlayerStatusMenu::UpdateOwn() {
    const bool onBasicPage = page == kBasicPage;
    for (CSelectElement& row : itemRows) {
        if (!row.CheckClick(main, onBasicPage)) continue;
        if (row.element != nullptr && row.element->id >= 0 && row.element->id < kNoItem)
            OpenHelp(this, HelpCode(kItemHelpCategory, row.element->id), 0);
    }
}

CMapObj* CPlayerStatusMenu::GetSpriteUnit() {
    CMoveObj* unit = g_MapMode.unitTable[static_cast<std::size_t>(partySlot)];
    return unit != nullptr && unit->active != 0 ? unit : nullptr;
}

void CPlayerStatusMenu::DrawHeader() {
    const CPlayerCharacter& member = Member();
    const std::string name = member.GetName();
    DrawWindowText(main, kPlayerStatusHeaderFont, name.c_str(), kPlayerStatusHeaderX, 0, kRowTextColour, TextFormat::Left);
    if (!member.secondName.empty())
        DrawWindowText(main, kPlayerStatusHeaderFont, FormatRowText("・%s", member.secondName.c_str()).c_str(), kPlayerStatusHeaderX + 160, 0,
                       kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kPlayerStatusHeaderFont, "クラス：", kPlayerStatusHeaderX, 24, kRowTextColour, TextFormat::Left);
    if (member.playerJob != nullptr)
        DrawWindowText(main, kPlayerStatusHeaderFont, member.playerJob->GetText(), kPlayerStatusHeaderX + 70, 24, kRowTextColour,
                       TextFormat::Left);
    const auto level = static_cast<std::int32_t>(member.level.Get());
    DrawWindowText(main, kPlayerStatusHeaderFont, FormatRowText("Lv.%d", level).c_str(), kPlayerStatusHeaderX, 48, kRowTextColour,
                   TextFormat::Left);
    DrawWindowText(main, kPlayerStatusHeaderFont, FormatRowText("(%+2d)", member.GetAgeLevelBonus()).c_str(), kPlayerStatusHeaderX + 60, 48,
                   kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kPlayerStatusHeaderFont, FormatRowText("%d 才", member.GetAge()).c_str(), kPlayerStatusHeaderX + 110, 48,
                   kRowTextColour, TextFormat::Left);
    const auto experience = static_cast<std::int32_t>(member.experience.Get());
    const std::int32_t needed = CPlayerCharacter::GetExpForNextLevel(level);
    DrawWindowText(main, kPlayerStatusHeaderFont, "Exp", kPlayerStatusHeaderX, 72, kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kPlayerStatusHeaderFont, FormatRowText("%d / %d", experience, needed).c_str(), kPlayerStatusHeaderX + 40, 72,
                   kRowTextColour, TextFormat::Left);
    DrawWindowGauge(main, kPlayerStatusHeaderX, 90, kExpGaugeWidth, experience, needed, kBarBackground, kExpColour);
}

void CPlayerStatusMenu::DrawBasicExtra() {
    const CPlayerCharacter& member = Member();
    if (nextThreshold >= 0) {
        for (int i = 0; i <= nextThreshold && i < kOrderRankCount; ++i)
            DrawMedalIcon(main, i + 1, kOrderIconX + kOrderIconStep * i, kMeritY - kMedalIconSize);
        DrawWindowText(main, kPlayerStatusHeaderFont, "功績点：", kPlayerStatusHeaderX, kMeritY, kRowTextColour, TextFormat::Left);
        DrawWindowGauge(main, kPlayerStatusHeaderX + 80, kMeritY + 10, kMeritBarWidth, merit,
                        orderThresholds[static_cast<std::size_t>(nextThreshold)], kBarBackground, kExpColour);
    }
    for (std::size_t s = 0; s < std::size(kSections); ++s) {
        const ItemSection& section = kSections[s];
        if (section.group == EquipGroup::ThirdGroup &&
            member.slotCounts[static_cast<std::size_t>(EquipGroup::ThirdGroup)] <= 0)
            continue;
        DrawWindowText(main, kPlayerStatusHeaderFont, section.heading, section.x, section.y - kHeadingAbove, section.colour,
                       TextFormat::Left);
    }
    for (const CSelectElement& row : itemRows) {
        if (row.element == nullptr) continue;
        if (row.hover != 0) FillWindowRect(main, row.x, row.y, row.width, kOneLineRowHeight, kStatusRowHoverColour);
        row.element->Draw(main, row.x, row.y, row.width, row.data, 0);
    }
}

}  // namespace qm
