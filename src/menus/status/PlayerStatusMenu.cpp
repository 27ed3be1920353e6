/*
 * Shows one party member: header figures, equipment rows, and merit toward the next order.
 * partySlot is the state that the rest hangs on, as Member looks the character up in g_GameRecord
 * by it on each call. Show moves partySlot if asked, then fills the item rows and the merit values
 * and passes on to ShowCommon. Drawing and clicks use those filled rows and thresholds, so a
 * change of equipment or merit appears there after another Show, which OnNotify can run.
 */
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

// The header's places, in the main window's interior. It is the screens'
// header column, above the item headings at y 128: a line every 18 pixels,
// the second name on a line of its own, the experience gauge under its
// figures, the order icons after "功績点：" and the merit bar under that line.
constexpr int kPlayerStatusHeaderX = CStatusMenu::kHeaderLeft;
constexpr int kHeaderRight = CStatusMenu::kHeaderRight;
constexpr int kHeaderBottom = 128;  // the item headings' top
constexpr int kPlayerStatusHeaderFont = 0;
constexpr int kHeaderNameY = 0, kHeaderSecondNameY = 18, kHeaderClassY = 36, kHeaderLevelY = 54, kHeaderExpY = 72;
constexpr int kClassNameX = kPlayerStatusHeaderX + 70;
constexpr int kAgeBonusX = kPlayerStatusHeaderX + 60, kAgeX = kPlayerStatusHeaderX + 110;
constexpr int kExpFiguresX = kPlayerStatusHeaderX + 40;
constexpr Colour kExpColour = 0xffff8000, kBarBackground = 0xff404040;
constexpr int kExpGaugeY = kHeaderExpY + 17, kExpGaugeWidth = 160;
constexpr int kMeritY = 97, kMeritBarWidth = 150;
constexpr int kMeritBarY = kMeritY + 24;
constexpr int kOrderIconX = kPlayerStatusHeaderX + 64, kOrderIconY = kMeritY - 4;
constexpr int kOrderIconStep = kMedalIconSize + 4;
static_assert(kPlayerStatusHeaderX + kExpGaugeWidth <= kHeaderRight && kPlayerStatusHeaderX + kMeritBarWidth <= kHeaderRight);
// The last icon starts kOrderRankCount - 1 steps along, so its right edge is that start plus the
// icon's own size, without the gap of 4.
static_assert(kOrderIconX + kOrderIconStep * (kOrderRankCount - 1) + kMedalIconSize <= kHeaderRight);
// The gauge starts at 89 and ends at 91, above the icons at 93; the merit bar starts at 121, so an
// icon may be at most 28 high.
static_assert(kExpGaugeY + 2 <= kOrderIconY && kOrderIconY + kMedalIconSize <= kMeritBarY);
static_assert(kMeritBarY + 2 <= kHeaderBottom);

struct ItemSection {
    EquipGroup group;
    int firstSlot;
    int x, y;
    const char* heading;
    Colour colour;
};
constexpr int kItemRowWidth = 180, kItemRowGap = 32, kHeadingAbove = 22;
// Each firstSlot follows on from the rows of the section before: 0, 2, 4 and 6. The topmost
// headings stand 22 above y 150, at 128, which is kHeaderBottom.
constexpr ItemSection kSections[] = {
    {EquipGroup::Weapon, 0, -4, 150, "Weapon", 0xffd00000},
    {EquipGroup::Armour, 2, -4, 240, "Armor", 0xff0000d0},
    {EquipGroup::ThirdGroup, 4, -4, 330, "Soul", 0xffb000b0},
    {EquipGroup::Accessory, 6, 180, 150, "Accessory", 0xff00b000},
};
// Runs parallel to kSections, so the two must keep the same order and length. The rows add up to
// 14, and the eight accessories reach from y 150 to 374.
constexpr int kSectionRows[] = {2, 2, 2, 8};

// An empty slot's row.
CElement g_EmptySlotRow(" - - - ", -1);

}  // namespace

// The range is checked before the slot is read, and a slot not in use is refused like a number
// outside the party.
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

// Returns the party's own record, not a copy. A reference taken before partySlot changes still
// names the former member, so Show steps first and calls this afterwards.
CPlayerCharacter& CPlayerStatusMenu::Member() const { return g_GameRecord.party[static_cast<std::size_t>(partySlot)]; }

CBattleCharacter* CPlayerStatusMenu::GetCharacter() { return &Member(); }

void CPlayerStatusMenu::OnNotify(std::int32_t code) {
    // Step 0 keeps the same member and refills the screen; in other states the notice is ignored.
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
        // Adding kPartySize keeps the slot from going negative: from slot 0 with step -1 the first
        // one tried is kPartySize - 1. The loop ends before a full turn, so partySlot is unchanged
        // if no other slot is in use.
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
        // Clamped to the rows the section has on screen, so that a larger count cannot run into
        // the slots of the next section.
        const int usable = std::clamp(member.slotCounts[static_cast<std::size_t>(section.group)], 0, kSectionRows[s]);
        // row advances over unusable slots as well, which ties an index to a slot: the first
        // accessory is row 6 however many weapons the member can hold.
        for (int k = 0; k < kSectionRows[s] && row < itemRows.size(); ++k, ++row) {
            CSelectElement& item = itemRows[row];
            item.x = section.x;
            item.y = section.y + kItemRowGap * k;
            item.width = kItemRowWidth;
            item.hover = 0;
            item.element = nullptr;
            // A slot the member does not have keeps a null element and is not drawn, whereas a
            // usable but empty one gets the dashes below. With 3 accessory slots, rows 6 to 8 show
            // and 9 to 13 stay blank.
            if (k >= usable) continue;
            const std::int32_t id = member.equipment.items[static_cast<std::size_t>(section.firstSlot + k)];
            CItemData* record = id != kNoItem ? FindItem(id) : nullptr;
            item.element = record != nullptr ? static_cast<CElement*>(record) : &g_EmptySlotRow;
        }
    }
}

// Finds the first order threshold above the member's merit. With thresholds 0, 100 and 300 and a
// merit of 150, the first two are passed and nextThreshold becomes 2. It stays -1 for a member
// outside the roster, and DrawBasicExtra then leaves out the icons and the bar.
void CPlayerStatusMenu::FillMerit() {
    const CPlayerCharacter& member = Member();
    nextThreshold = -1;
    merit = 0;
    const auto& roster = g_GameRecord.roster;
    if (member.historyIndex < 0 || member.historyIndex >= static_cast<std::int32_t>(roster.size())) return;
    merit = roster[static_cast<std::size_t>(member.historyIndex)].meritScore;
    orderThresholds = ComputeOrderThresholds(g_GameRecord, member.JobNumber(),
                                             static_cast<std::int32_t>(member.level.Get()));
    // Stands if the loop runs out, that is when the merit has reached the last threshold.
    nextThreshold = kOrderRankCount - 1;
    for (int i = 0; i < kOrderRankCount; ++i) {
        std::int32_t& threshold = orderThresholds[static_cast<std::size_t>(i)];
        if (threshold == kNoRank) {
            // The ranks end here, so the last existing one is used; if even the first is missing
            // this gives -1 and nothing is drawn.
            nextThreshold = i - 1;
            return;
        }
        // Written back through the reference, so the bar later gets 1 and not 0 as its full value.
        // A merit of 0 then stops at this rank with a bar of 0 out of 1.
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
        // The dashes row is made with -1, so the lower bound keeps an empty slot from opening
        // help.
        if (row.element != nullptr && row.element->id >= 0 && row.element->id < kNoItem)
            OpenHelp(this, HelpCode(kItemHelpCategory, row.element->id), 0);
    }
}

CMapObj* CPlayerStatusMenu::GetSpriteUnit() {
    // The party slot serves directly as the index into the map's unit table; a unit that is
    // missing or not active gives null.
    CMoveObj* unit = g_MapMode.unitTable[static_cast<std::size_t>(partySlot)];
    return unit != nullptr && unit->active != 0 ? unit : nullptr;
}

void CPlayerStatusMenu::DrawHeader() {
    const CPlayerCharacter& member = Member();
    const auto text = [this](const char* words, int x, int y) {
        DrawWindowText(main, kPlayerStatusHeaderFont, words, x, y, kRowTextColour, TextFormat::Left);
    };
    text(member.GetName().c_str(), kPlayerStatusHeaderX, kHeaderNameY);
    if (!member.secondName.empty())
        text(FormatRowText("・%s", member.secondName.c_str()).c_str(), kPlayerStatusHeaderX, kHeaderSecondNameY);
    text("クラス：", kPlayerStatusHeaderX, kHeaderClassY);
    if (member.playerJob != nullptr) text(member.playerJob->GetText(), kClassNameX, kHeaderClassY);
    const auto level = static_cast<std::int32_t>(member.level.Get());
    text(FormatRowText("Lv.%d", level).c_str(), kPlayerStatusHeaderX, kHeaderLevelY);
    // The plus flag prints a sign for gains too: 3 appears as (+3) and 0 as (+0).
    text(FormatRowText("(%+2d)", member.GetAgeLevelBonus()).c_str(), kAgeBonusX, kHeaderLevelY);
    text(FormatRowText("%d 才", member.GetAge()).c_str(), kAgeX, kHeaderLevelY);
    const auto experience = static_cast<std::int32_t>(member.experience.Get());
    // Asked for the present level, so the figures and the gauge share one full value.
    const std::int32_t needed = CPlayerCharacter::GetExpForNextLevel(level);
    text("Exp", kPlayerStatusHeaderX, kHeaderExpY);
    text(FormatRowText("%d / %d", experience, needed).c_str(), kExpFiguresX, kHeaderExpY);
    DrawWindowGauge(main, kPlayerStatusHeaderX, kExpGaugeY, kExpGaugeWidth, experience, needed, kBarBackground,
                    kExpColour);
}

void CPlayerStatusMenu::DrawBasicExtra() {
    const CPlayerCharacter& member = Member();
    if (nextThreshold >= 0) {
        // The rank being worked toward gets an icon too: with nextThreshold 2, icons 1, 2 and 3
        // are drawn.
        for (int i = 0; i <= nextThreshold && i < kOrderRankCount; ++i)
            DrawMedalIcon(main, i + 1, kOrderIconX + kOrderIconStep * i, kOrderIconY);
        DrawWindowText(main, kPlayerStatusHeaderFont, "功績点：", kPlayerStatusHeaderX, kMeritY, kRowTextColour, TextFormat::Left);
        DrawWindowGauge(main, kPlayerStatusHeaderX, kMeritBarY, kMeritBarWidth, merit,
                        orderThresholds[static_cast<std::size_t>(nextThreshold)], kBarBackground, kExpColour);
    }
    for (std::size_t s = 0; s < std::size(kSections); ++s) {
        const ItemSection& section = kSections[s];
        // Without such slots FillItemRows leaves both rows blank, so the heading would stand over
        // nothing. The other headings are drawn whatever their counts.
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
