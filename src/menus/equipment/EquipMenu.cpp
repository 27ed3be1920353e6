/*
 * Drives the equipment screen around the tab bar's current member. A change of tab reopens the
 * slot list and refreshes two cached values, the free-space level and the change block, which
 * Update and Draw then use. Update takes input in a fixed order: cancel, tabs, free space,
 * bookmarks, slots, and opens at most one menu per step. The menus it opens receive the member and
 * panel position packed into one number, and regaining the focus reads the member again.
 */
#include "menus/equipment/EquipMenu.h"

#include <cstdio>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/equipment/EquipParams.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr std::int32_t kFreeSpaceSkill = 120;
constexpr std::int32_t kFreeSpaceX = 270, kFreeSpaceY = 92, kFreeSpaceWidth = 380, kFreeSpaceHeight = 48;
constexpr std::int32_t kFreeSpaceRowX = 100, kFreeSpaceRowY = -8, kFreeSpaceRowWidth = 245;
constexpr int kFreeSpaceLabelFont = 2;
constexpr std::int32_t kHelpRight = 350, kEquipHelpTop = 140;
// Status numbers below this block with a named status; the auto skills
// that lock equipment give this code, and no status name.
constexpr std::int32_t kLockedBySkill = 0x60;
constexpr Colour kTransparentTitle = 0x00ffffff;

}  // namespace

CEquipMenu::CEquipMenu(std::int32_t startSlot) {
    // On failure hasMember_ stays false, so Member returns null and the methods that need a member
    // leave early.
    if (!tabBar_.Open(startSlot, true)) {
        RefuseMenuParameter(*this);
        return;
    }
    hasMember_ = true;
    slots_.OpenEquipment(*Member());
    slots_.showSelection = 1;
    RefreshEquipState();
    // Placed by its right edge: a width of 300 gives x = 50.
    help_.OpenAt(kHelpRight - help_.GetDefaultSize().width, kEquipHelpTop, false, false);
    ShowSelectedHelp();
    freeSpaceRow_.x = kFreeSpaceRowX;
    freeSpaceRow_.y = kFreeSpaceRowY;
    freeSpaceRow_.width = kFreeSpaceRowWidth;
    freeSpaceRow_.hover = 0;
}

// Looked up and checked on each call, because the tab can change and the party slot may no longer
// be filled. Callers must test for null.
CPlayerCharacter* CEquipMenu::Member() const {
    if (!hasMember_ || !IsPartySlotFilled(tabBar_.current)) return nullptr;
    return &g_GameRecord.party[static_cast<std::size_t>(tabBar_.current)];
}

void CEquipMenu::RefreshEquipState() {
    CPlayerCharacter* member = Member();
    if (member == nullptr) return;
    freeSpaceLevel_ = member->GetAutoSkillLevel(kFreeSpaceSkill);
    if (freeSpaceLevel_ > 0) {
        // Only an inactive window is set up, so a refresh on focus does not restart one already
        // showing.
        if (freeSpaceWindow_.active == 0) freeSpaceWindow_.Setup(kFreeSpaceX, kFreeSpaceY, kFreeSpaceWidth, kFreeSpaceHeight);
        const std::int32_t skill = g_GameRecord.chosenAttackSkill;
        // A chosen skill outside the table shows the empty element instead of indexing past its
        // ends.
        freeSpaceRow_.element = skill >= 0 && skill < kComSkillCount
                                    ? static_cast<CElement*>(&g_ComSkillTable[static_cast<std::size_t>(skill)])
                                    : &g_EmptyListElement;
        freeSpaceRow_.hover = 0;
    } else {
        freeSpaceWindow_.Close();
    }
    // Cached until the next refresh; Update uses it to refuse changes and Draw to show the banner.
    changeBlock_ = member->GetEquipChangeBlock();
}

void CEquipMenu::ShowSelectedHelp() {
    const CElement* element = slots_.GetSelectedElement();
    help_.SetEntry(element != nullptr ? element->id : -1, 0);
}

std::int32_t CEquipMenu::PanelY() const { return static_cast<std::int32_t>(tabBar_.comparePanel.y); }

bool CEquipMenu::Update() {
    const bool focus = CMenuData::Update();
    // With the focus the bar's own step moves its panel and bookmark window;
    // without it they still glide, taking no input.
    if (!focus) {
        tabBar_.comparePanel.UpdateInput(false);
        tabBar_.bookmarkWindow.Update();
    }
    // Read before the tab bar's own step but acted on further down, so cancel, a missing member or
    // a change block still wins over the click.
    const bool bookmarkClicked =
        tabBar_.bookmarkWindow.active != 0 && tabBar_.bookmarkButton.CheckClick(tabBar_.bookmarkWindow, focus);
    const std::int32_t listed = slots_.HandleInput(focus, true, false, false);
    help_.UpdateLinks(focus);
    freeSpaceWindow_.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;

    const std::int32_t changed = tabBar_.Update();
    // The list must be reopened before the help is refreshed below, or the help would describe the
    // previous member's item.
    if (changed >= 0 && Member() != nullptr) {
        slots_.OpenEquipment(*Member());
        RefreshEquipState();
    }
    if (changed >= 0 || listed >= 0) ShowSelectedHelp();
    if (Member() == nullptr) return false;
    // A blocked member keeps the tabs and cancel only.
    if (changeBlock_ != 0) return true;

    if (freeSpaceLevel_ > 0 && freeSpaceWindow_.active != 0 && freeSpaceRow_.CheckClick(freeSpaceWindow_, true)) {
        // The level goes above bit 16 with 32 below it: level 3 gives 3 * 65536 + 32 = 196640.
        OpenMenu(this, kFreeSpaceMenuId, PackFreeSpaceParam(freeSpaceLevel_));
        return true;
    }
    if (bookmarkClicked) {
        // A panel at y 160 on page 1 with member 2 packs to 0x0A010002; the bookmark menu takes
        // the member from the low 16 bits.
        OpenMenu(this, kEquipBookmarkMenuId,
                 PackEquipBookmarkParam(PanelY(), tabBar_.comparePanel.page, tabBar_.current));
        return true;
    }
    if (slots_.active != 0) {
        const std::int32_t row = slots_.GetDecidedRow(true);
        if (row >= 0) OpenSlotSelection(row);
    }
    return true;
}

void CEquipMenu::OpenSlotSelection(std::int32_t row) {
    // Rows are counted through the sections, slots are fixed: with sizes 2, 1, 2, 3, row 3 is slot
    // 4, because the second section's unused slot is skipped.
    const SelectEquipParam param{.slot = EquipSlotOfRow(row, slots_.sectionSizes),
                                 .member = tabBar_.current,
                                 .page = tabBar_.comparePanel.page,
                                 .panelY = PanelY()};
    OpenMenu(this, kSelectEquipmentMenuId, PackSelectEquipParam(param));
}

void CEquipMenu::OnFocus() {
    CPlayerCharacter* member = Member();
    if (member == nullptr) return;
    // The menu that had the focus may have changed what is worn, so the rows are refreshed before
    // the block, panel and help.
    slots_.SetEquipment();
    RefreshEquipState();
    // The worn state becomes both columns: nothing is pending any more.
    tabBar_.comparePanel.ShowCharacter(*member);
    ShowSelectedHelp();
}

void CEquipMenu::OnNotify(std::int32_t code) {
    if (code == 0) OnFocus();
}

void CEquipMenu::Draw() {
    tabBar_.Draw();
    slots_.Draw(0);
    help_.Draw(0);
    freeSpaceWindow_.Draw(0);
    if (freeSpaceLevel_ > 0) DrawFreeSpace();
    // Drawn last so that the banner lies over the windows.
    if (changeBlock_ != 0) DrawChangeBlock();
}

void CEquipMenu::DrawFreeSpace() {
    if (freeSpaceWindow_.active != 0 && freeSpaceWindow_.frame <= CPlaneWindow::kOpenFrame + 1) {
        // The title is drawn fully transparent until the window reaches its open frame, then in
        // colour 0 for that frame and the one after it.
        const Colour colour = freeSpaceWindow_.frame < CPlaneWindow::kOpenFrame ? kTransparentTitle : 0;
        DrawWindowText(freeSpaceWindow_, kFreeSpaceLabelFont, "フリースペース", 0, 0, colour, TextFormat::Left);
    }
    freeSpaceRow_.Draw(freeSpaceWindow_, 0);
}

void CEquipMenu::DrawChangeBlock() {
    // The upper half holds seconds and the lower half a status: 0x00050000 counts down from 5,
    // while 0x12 names status 18 if the table has it. Seconds take precedence, so the status is
    // read only when none are left.
    const std::int32_t seconds = changeBlock_ >> 16;
    if (seconds > 0) {
        DrawChangeCountdown(*this, "装備", seconds);
        return;
    }
    const std::int32_t status = changeBlock_ & 0xffff;
    char firstLine[128] = "";
    // A code of 0x60 or more, or one outside the table, leaves the first line empty and shows only
    // the general message.
    if (changeBlock_ < kLockedBySkill && status < kStatusCount)
        std::snprintf(firstLine, sizeof firstLine, "ST異常【%s】", g_StatusTable[static_cast<std::size_t>(status)].GetText());
    DrawCountdownBanner(*this, firstLine, "装備変更できません！");
}

// Runs for a refused menu too, so it must not need a member.
void CEquipMenu::Close() {
    tabBar_.Close();
    slots_.Close();
    help_.Close();
    freeSpaceWindow_.Close();
    CMenuData::Close();
}

}  // namespace qm
