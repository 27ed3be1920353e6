/*
 * Runs the part of a favourites menu that does not depend on what a set holds. The constructor
 * turns the parameter into a party slot and a job, and these two fix which record sets the rows
 * stand for. Each Update steps the windows first, then passes a newly selected row to Preview and
 * a decided row to Save or Load, the hooks a subclass overrides. Without a valid member, Update
 * and Draw do nothing.
 */
#include "menus/equipment/BookmarkMenu.h"

#include <array>

#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::int32_t kBookmarkButtonX = 784, kBookmarkButtonY = 720, kBookmarkButtonWidth = 240, kButtonHeight = 64;
constexpr std::int32_t kBookmarkHintX = 584, kBookmarkHintY = 768, kBookmarkHintWidth = 200, kBookmarkHintHeight = 44;
constexpr std::int32_t kHintRaisedY = 724;
constexpr std::int32_t kBookmarkListX = 784, kBookmarkListY = 768, kBookmarkListWidth = 240;
constexpr std::int32_t kMemberBits = 0xffff;

std::array<CElement, CBookmarkMenu::kFileCount> g_FileRows = {
    CElement{"ファイル１", 0}, CElement{"ファイル２", 1}, CElement{"ファイル３", 2}, CElement{"前回の変更", 3}};
CElement g_FavouritesButton{"お気に入りメニュー", 0};

}  // namespace

// The mask drops whatever is packed above bit 15, so 0x0A010002 gives slot 2, and the result
// cannot be negative. The job range is checked here because SetIndex later multiplies the job into
// a record index.
std::int32_t CBookmarkMenu::DecodeMember(std::int32_t param) {
    const std::int32_t slot = param & kMemberBits;
    if (slot >= kPartySize) return -1;
    const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
    const int job = member.JobNumber();
    return member.inUse != 0 && job >= 0 && job < kPlayerJobCount ? slot : -1;
}

CBookmarkMenu::CBookmarkMenu(std::int32_t param) : member_(DecodeMember(param)) {
    if (member_ < 0) {
        RefuseMenuParameter(*this);
        return;
    }
    job_ = g_GameRecord.party[static_cast<std::size_t>(member_)].JobNumber();
    button_.Setup(kBookmarkButtonX, kBookmarkButtonY, kBookmarkButtonWidth, kButtonHeight, CPlaneWindow::kOpenFrame);
    hint_.Setup(kBookmarkHintX, kBookmarkHintY, kBookmarkHintWidth, kBookmarkHintHeight, CPlaneWindow::kOpenFrame);
    list_.Open(kBookmarkListX, kBookmarkListY, kBookmarkListWidth, std::span<CElement>(g_FileRows), {}, kFileCount, kFileCount,
               std::span<const std::uint32_t>(), false);
    // Opening on the last change means a plain decide, without moving first, puts that set on.
    list_.SetSelection(kLastChangeFile);
    list_.showSelection = 1;
    // The list slides up out of the button's place; the hint rises beside it.
    const std::int32_t height = list_.height;
    // Button and list rise by the same amount, which keeps them 48 apart: a list height of 200
    // puts them at 520 and 568.
    button_.MoveTo(kBookmarkButtonX, kBookmarkButtonY - height);
    hint_.MoveTo(kBookmarkHintX, kHintRaisedY);
    list_.MoveTo(kBookmarkListX, kBookmarkListY - height);
    list_.OpenNow();
}

std::int32_t CBookmarkMenu::SetIndex(std::int32_t file) const { return job_ * kBookmarksPerJob + file; }

bool CBookmarkMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!IsOpen()) return false;
    button_.Update();
    hint_.Update();
    // Called without the focus too, with input switched off, so the list is stepped while another
    // menu is in front.
    const std::int32_t moved = list_.HandleInput(focus && state == 0, true, true, false);
    if (!focus || state != 0) return false;
    if (CloseOnCancel(*this)) return true;
    if (moved >= 0) {
        Preview(moved);
        hint_.MoveTo(hint_.homeX, hint_.homeY - kBookmarkHintHeight);
    }
    const std::int32_t file = list_.GetDecidedRow(true);
    if (file < 0) return true;
    if (g_Input->buttons[Button::Shift] > 0) {
        if (file == kLastChangeFile) {
            PlayMenuSound(kSoundRefused);
            return true;
        }
        PlayMenuSound(kSoundDone);
        Save(file);
        // Previewed again after the save, so the display shows the set as it is now stored.
        Preview(file);
        return true;
    }
    PlayMenuSound(kSoundDecide);
    Load(file);
    Close();
    return true;
}

void CBookmarkMenu::Draw() {
    if (!IsOpen()) return;
    button_.Draw(0);
    g_FavouritesButton.Draw(button_, 0, -8, 320, 0, 0);
    hint_.Draw(0);
    if (hint_.frame == CPlaneWindow::kOpenFrame)
        DrawWindowText(hint_, 0, "Shift同時押しで保存", 0, 0, 0, TextFormat::Left);
    list_.Draw(0);
}

// Also runs for a menu that never got a member, so it must not rely on member_ or job_.
void CBookmarkMenu::Close() {
    button_.Close();
    hint_.Close();
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
