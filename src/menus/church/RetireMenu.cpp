/*
 * Lets the player pick a party member to retire and confirm the choice, through two menus stacked
 * on each other. The first opens the shared g_PartyTabPanels and hands the clicked slot to the
 * second as its parameter. The second decodes that slot, asks, and on yes closes both before it
 * calls RetireMember. It only draws the chosen panel; opening and closing the panels is left to
 * the first.
 */
#include "menus/church/RetireMenu.h"

#include <cstddef>
#include <typeinfo>

#include "game/record/EquipmentReturn.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {

namespace {

constexpr int kRetirePromptFont = 0;

CCharaDataWindowMenu& PanelOf(std::int32_t slot) { return g_PartyTabPanels[static_cast<std::size_t>(slot)]; }

// Where the retire menu puts the panel of a slot; the question stands over it.
std::int32_t PanelY(std::int32_t slot) { return CRetireMenu::kPanelTop + CRetireMenu::kPanelStep * slot; }

}  // namespace

CRetireMenu::CRetireMenu(std::int32_t) {
    prompt_.Setup(kPromptX, kPromptY, kPromptWidth, kPromptHeight);
    for (std::int32_t slot = 0; slot < kPartySize; ++slot) PanelOf(slot).Open(slot, kPanelX, PanelY(slot));
}

bool CRetireMenu::Update() {
    const bool focus = CMenuData::Update();
    // The frame driver steps the shared panels.
    prompt_.Update();
    // Without the focus, such as while the question stands on top, clicks on the panels are not
    // looked at.
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    for (std::int32_t slot = 0; slot < kPartySize; ++slot) {
        if (PanelOf(slot).CheckClick()) {
            OpenMenu(this, kRetireYesNoMenuId, slot);
            break;
        }
    }
    return true;
}

void CRetireMenu::Draw() {
    prompt_.Draw(0);
    DrawWindowText(prompt_, kRetirePromptFont, "引退させるキャラクターを選んでください。", 0, 0, 0, TextFormat::Left);
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.Draw(0);
}

void CRetireMenu::Close() {
    prompt_.Close();
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels)
        if (panel.IsOpenOrOpening()) panel.Close();
    CMenuData::Close();
}

std::optional<std::int32_t> DecodeRetireSlotParam(std::int32_t param) {
    // The range is tested before the slot is used as an index, and an empty slot is refused like a
    // bad number.
    if (param < 0 || param >= kPartySize || g_GameRecord.party[static_cast<std::size_t>(param)].inUse == 0)
        return std::nullopt;
    return param;
}

CRetireYesNoMenu::CRetireYesNoMenu(std::int32_t param) {
    const std::optional<std::int32_t> slot = DecodeRetireSlotParam(param);
    if (!slot) {
        RefuseMenuParameter(*this);
        return;
    }
    slot_ = *slot;
    const std::int32_t panelY = PanelY(slot_);
    // For slot 2 the panel's top is 168 + 200 = 368, so the question sits at 320. The list starts
    // at 150 + 480 = 630, and both end at x 830.
    question_.Setup(CRetireMenu::kPanelX, panelY - kQuestionHeight, kQuestionWidth, kQuestionHeight);
    OpenYesNoList(list_, CRetireMenu::kPanelX + kListLeftOfPanel, panelY, kListWidth);
    list_.showSelection = 1;
}

void CRetireYesNoMenu::Draw() {
    CQuestionListMenu::Draw();
    // The chosen member stays in sight above the dimmed retire menu.
    if (slot_ >= 0) PanelOf(slot_).Draw(0);
}

void CRetireYesNoMenu::Decide(std::int32_t rowId) {
    if (rowId != g_YesNoElements[0].id) {
        PlayMenuSound(kSoundCancel);
        Close();
        return;
    }
    const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot_)];
    // The slot was decoded when the question opened, so it is tested again here. A refusal leaves
    // the question standing.
    if (member.inUse == 0 || !EquipmentFitsInStock(g_GameRecord, member)) {
        // What the member wears would not fit back into the stock.
        PlayMenuSound(kSoundRefused);
        return;
    }
    CloseMenusFromType(typeid(CRetireMenu));
    // Asked without the retire menu below, the question closes itself.
    Close();
    // Comes after the closing, so that the farewell opens with both menus already closed. slot_ is
    // still read here, so the object has to outlive Close.
    RetireMember(g_GameRecord, slot_, true, false);
}

}  // namespace qm
