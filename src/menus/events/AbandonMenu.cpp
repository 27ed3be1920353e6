/*
 * Asks whether to go on without the members a bit word marks as left behind, and on a yes deals
 * each of them a felling blow. The constructor sorts the occupied party slots into left behind and
 * going on, and asks only when there is at least one of both. The marks it keeps in leftBehind_
 * then steer the later steps: the damage, the drawing and the closing of the panels. The panels
 * are shared and indexed by party slot, so this menu opens, draws and closes just those it has
 * marked.
 */
#include "menus/events/AbandonMenu.h"

#include "game/character/BattleCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {

namespace {

constexpr int kQuestionFont = 0;
constexpr int kAbandonLineSpacing = 8;
constexpr Colour kAbandonWarningColour = 0xffff0000;
constexpr std::int32_t kAbandonQuestionX = 180, kAbandonQuestionY = 144;
constexpr std::int32_t kAbandonQuestionWidth = 660, kAbandonQuestionHeight = 96;
constexpr std::int32_t kAbandonListY = 240, kAbandonListWidth = 180;
// The warning's corner, from the interior's (36 and 66 from the window's).
constexpr int kWarningX = 20, kAbandonWarningY = 50;
constexpr std::int32_t kSlots = 5;
constexpr std::int32_t kGoesOnShift = 5;
constexpr std::int32_t kYesRow = 0;

CCharaDataWindowMenu& AbandonPanelOf(std::int32_t slot) { return g_PartyTabPanels[static_cast<std::size_t>(slot)]; }

}  // namespace

CAbandonMenu::CAbandonMenu(std::int32_t param) {
    const auto bits = static_cast<std::uint32_t>(param);
    bool anyLeft = false, anyGoesOn = false;
    // Only a slot that holds a member can leave it behind or go on.
    for (std::int32_t slot = 0; slot < kSlots; ++slot) {
        if (g_GameRecord.party[static_cast<std::size_t>(slot)].inUse == 0) continue;
        // The low bit wins when both bits of a slot are set. With members in slots 0 to 2, param
        // 0x64 (bits 2, 5 and 6) leaves slot 2 behind while slots 0 and 1 go on.
        if ((bits >> slot & 1u) != 0) {
            leftBehind_[static_cast<std::size_t>(slot)] = 1;
            anyLeft = true;
            // Its panel shows its own values, without the ground it stands on.
            CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
            if (member.terrainKind != -1) {
                // This changes the party record itself, not a copy, so the base values are
                // computed again after the terrain is reset.
                member.terrainKind = -1;
                member.ComputeBaseParams(false);
            }
        } else if ((bits >> (kGoesOnShift + slot) & 1u) != 0) {
            anyGoesOn = true;
        }
    }
    if (!anyLeft || !anyGoesOn) {
        // Cleared before the refusal, since Close walks these marks and must not close a shared
        // panel that this menu never opened.
        leftBehind_.fill(0);
        RefuseMenuParameter(*this);
        return;
    }
    asking_ = 1;
    std::int32_t shown = 0;
    for (std::int32_t slot = 0; slot < kSlots; ++slot) {
        if (!LeftBehind(slot)) continue;
        // The height counts the panels shown, not the slots: with slots 1 and 3 left behind they
        // stand at 240 and 340, without a gap.
        AbandonPanelOf(slot).Open(slot, kPanelX, kPanelTop + kPanelStep * shown);
        ++shown;
    }
    question_.Setup(kAbandonQuestionX, kAbandonQuestionY, kAbandonQuestionWidth, kAbandonQuestionHeight);
    OpenYesNoList(list_, kAbandonQuestionX, kAbandonListY, kAbandonListWidth);
    list_.showSelection = 1;
}

bool CAbandonMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    question_.Update();
    // The frame driver steps the shared panels.
    if (!focus || asking_ == 0) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return true;
    if (row == kYesRow) {
        PlayMenuSound(kSoundDecide);
        AbandonMembers();
    } else {
        PlayMenuSound(kSoundCancel);
    }
    Close();
    return true;
}

void CAbandonMenu::AbandonMembers() {
    for (std::int32_t slot = 0; slot < kSlots; ++slot) {
        if (!LeftBehind(slot)) continue;
        // Each member gets a fresh HpChange; what TakeDamage reports in it is not used here.
        HpChange change;
        g_GameRecord.party[static_cast<std::size_t>(slot)].TakeDamage(kAbandonDamage, change);
    }
}

void CAbandonMenu::Draw() {
    if (asking_ == 0) return;
    question_.Draw(0);
    DrawWindowTextLines(question_, kQuestionFont,
                        "次のメンバーがまだ移動ポイントに到達していません！\n見捨てて先に進みますか？", 0, 0, 0,
                        kAbandonLineSpacing);
    DrawWindowText(question_, kQuestionFont, "※見捨てられた仲間は死亡したのと同じ扱いになります！", kWarningX,
                   kAbandonWarningY, kAbandonWarningColour, TextFormat::Left);
    list_.Draw(0);
    for (std::int32_t slot = 0; slot < kSlots; ++slot)
        if (LeftBehind(slot)) AbandonPanelOf(slot).Draw(0);
}

void CAbandonMenu::Close() {
    question_.Close();
    list_.Close();
    for (std::int32_t slot = 0; slot < kSlots; ++slot)
        if (LeftBehind(slot) && AbandonPanelOf(slot).IsOpenOrOpening()) AbandonPanelOf(slot).Close();
    CMenuData::Close();
}

}  // namespace qm
