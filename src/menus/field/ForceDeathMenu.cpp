/*
 * Asks twice before bringing down the whole party, or shows a refusal when the map mode is busy.
 * That state is read once, in the constructor, and decides whether a list opens at all. Decide
 * then moves from the first question to the second by reopening the same list with other rows, and
 * only the second confirmation reaches WipeOutParty.
 */
#include "menus/field/ForceDeathMenu.h"

#include <array>
#include <span>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/record/GameRecord.h"
#include "ui/Element.h"

namespace qm {

namespace {

constexpr Colour kForceDeathWarningColour = 0xffff0000;

std::array<CElement, 2>& SecondRows() {
    // Static, so the rows outlive the span handed to the list.
    static std::array<CElement, 2> rows{
        CElement{"本当に全滅させる", CForceDeathMenu::kReallyWipeOut},
        CElement{"やめる", CForceDeathMenu::kStop},
    };
    return rows;
}

// The party is on an expedition's map and the map is in view.
bool PartyInField() {
    return !g_MapMode.IsBusy();
}

}  // namespace

CForceDeathMenu::CForceDeathMenu() {
    refused_ = PartyInField() ? 0 : 1;
    question_.Setup(352, 268, 320, 52);
    if (refused_ != 0) {
        PlayMenuSound(kSoundRefused);
    } else {
        OpenYesNoList(list_, 352, 320, 320);
        list_.showSelection = 1;
    }
}

void CForceDeathMenu::Decide(std::int32_t rowId) {
    // The row ids differ between the two lists (0 and 1, then 2 and 3), so one switch serves both
    // stages without looking at stage_. Both declining rows fall to the default.
    switch (rowId) {
        case kYes:
            PlayMenuSound(kSoundDecide);
            list_.Open(352, 320, 320, std::span<CElement>(SecondRows()), {}, 2, 2, {}, false);
            // From here QuestionText returns the second, stronger question.
            stage_ = 1;
            break;
        case kReallyWipeOut:
            WipeOutParty();
            CloseAllMenus(&g_MenuRoot);
            break;
        default:
            PlayMenuSound(kSoundCancel);
            Close();
            break;
    }
}

// Only the slots that hold a member fall: an empty slot's unit is no one's.
void CForceDeathMenu::WipeOutParty() {
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        if (member.inUse == 0) continue;
        // A slot whose unit is no battle object skips the status, but the member's hp in the
        // record still drops to 0.
        if (CBattleObj* unit = g_MapMode.Unit(slot).AsBattleObj()) unit->InflictStatusDefault(g_MapMode, unit_ids::Status::kUndead);
        member.hp.Set(0);
    }
}

const char* CForceDeathMenu::QuestionText() const {
    if (refused_ != 0) return "村の中では使用できません。";
    return stage_ == 0 ? "本当に全滅させますか？" : "本当に、本当に全滅させますか！？";
}

Colour CForceDeathMenu::QuestionColour() const { return refused_ != 0 ? 0 : kForceDeathWarningColour; }

}  // namespace qm
