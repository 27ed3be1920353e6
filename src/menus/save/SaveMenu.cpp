/*
 * Lists the save slots and carries out a save or a load after a yes/no question. The list packs
 * the decided slot and its scroll into one integer, which is all the question receives and
 * DecodeSaveQuestionParam takes apart. Saving and loading share the list and the question and
 * differ only in their Decide, Answer and text overrides. The rows are filled from the heads of
 * the slot files, at construction and again on focus, so the question has no need to report back
 * to the list.
 */
#include "menus/save/SaveMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

constexpr int kSaveTextFont = 0;
constexpr Colour kBrokenColour = 0xffff0000;
constexpr Colour kOpeningTextColour = 0xffffffff;
// The lowest a confirmation stands, so its list stays on screen.
constexpr std::int32_t kLowestQuestionY = 618;
constexpr std::int32_t kSaveQuestionX = 490;
constexpr std::int32_t kSaveQuestionWidth = 240;
constexpr std::int32_t kSaveQuestionHeight = 48;

// The list's scroll in whole pixels, -10 where it rests at its top: the
// question over a row of the unscrolled list stands 10 below the row's slot
// x 64.
std::int32_t ListScroll(const CListWindow& list) { return static_cast<std::int32_t>(std::trunc(list.scroll)); }

}  // namespace

void CSaveElement::ReadSaveSlotHeader(std::int32_t slot) {
    id = slot;
    // The qm:: is needed: inside this class the plain name finds the member function of the same
    // name.
    const std::optional<SaveSlotHead> head = qm::ReadSaveSlotHeader(slot);
    hasData = head ? 1 : 0;
    // An empty slot keeps the clock, level and figures of an earlier read; Draw tests hasData
    // first and does not reach them.
    if (!head) return;
    clock = head->clock;
    villageLevel = head->villageLevel;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::int32_t job = head->partyJobs[i];
        // A negative job is an empty party place. Its sprite is cleared because the row may still
        // hold the figure from an earlier read.
        memberPresent[i] = job >= 0 ? 1 : 0;
        if (job >= 0)
            sprites[i].Load(g_PlayerJobTable[static_cast<std::size_t>(job)].picture);
        else
            sprites[i].Clear();
    }
}

void CSaveElement::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t, Colour colour) {
    DrawRowMarker(window, x, y, width, kSaveRowHeight);
    char number[16];
    // Slots count from 0 in the code and from 1 on screen: slot 0 is No.1.
    std::snprintf(number, sizeof number, "No.%d", id + 1);
    DrawWindowText(window, kSaveTextFont, number, x + 6, y + 10, colour, TextFormat::Left);
    if (hasData == 0) {
        DrawWindowText(window, kSaveTextFont, "- - - No Data - - -", x + 50, y + 30, colour, TextFormat::Left);
        return;
    }
    char level[32];
    std::snprintf(level, sizeof level, "村レベル: %d", villageLevel);
    DrawWindowText(window, kSaveTextFont, level, x + 60, y + 10, colour, TextFormat::Left);
    DrawWindowText(window, kSaveTextFont, FormatGameDateTime(clock), x + 20, y + 40, colour, TextFormat::Left);
    // The figures as the picture is: the list's colour word (0, the text's
    // default) would tint them to nothing.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (memberPresent[i] != 0 && sprites[i].IsLoaded())
            sprites[i].Draw(window, x + 200 + 50 * static_cast<int>(i), y + 32, 1, kUntinted);
}

CSaveMenu::CSaveMenu() {
    title_.Setup(10, 10, 120, 48);
    ReadHeaders();
    list_.Open(30, 50, 480, std::span<CSaveElement>(rows_), {}, kSaveSlotCount, kSaveSlotCount, {}, false);
    list_.showSelection = 1;
}

void CSaveMenu::ReadHeaders() {
    for (std::int32_t slot = 0; slot < kSaveSlotCount; ++slot)
        rows_[static_cast<std::size_t>(slot)].ReadSaveSlotHeader(slot);
}

bool CSaveMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    title_.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t slot = list_.GetDecidedRow(true);
    // The slot takes the low byte and the scroll the rest: scroll 128 with slot 3 gives 32771. The
    // multiplication also holds for a list at rest, where scroll -10 with slot 3 gives -2557.
    if (slot >= 0) Decide(slot, ListScroll(list_) * 256 + slot);
    return true;
}

void CSaveMenu::Decide(std::int32_t, std::int32_t param) { OpenMenu(this, kSaveYesNoMenuId, param); }

void CLoadMenu::Decide(std::int32_t slot, std::int32_t param) {
    // This goes by the head as last read. A slot with a readable head can still fail in LoadGame,
    // which the question's Answer deals with.
    if (row(slot).hasData == 0) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    OpenMenu(this, kLoadYesNoMenuId, param);
}

void CSaveMenu::Draw() {
    list_.Draw(0);
    title_.Draw(0);
    DrawWindowText(title_, kSaveTextFont, TitleText(), 0, 0, 0, TextFormat::Left);
}

void CSaveMenu::OnFocus() { ReadHeaders(); }

void CSaveMenu::Close() {
    title_.Close();
    list_.Close();
    CMenuData::Close();
}

std::optional<SaveQuestionPlace> DecodeSaveQuestionParam(std::int32_t param) {
    // The mask and the arithmetic shift undo the packing for negative values too: -2557 gives slot
    // 3 and scroll -10.
    const std::int32_t slot = param & 0xff;
    if (slot >= kSaveSlotCount) return std::nullopt;
    return SaveQuestionPlace{slot, param >> 8};
}

CSaveYesNoMenu::CSaveYesNoMenu(std::int32_t param) {
    const std::optional<SaveQuestionPlace> place = DecodeSaveQuestionParam(param);
    // On a refusal slot_ stays -1 and neither the question nor its list is set up.
    if (!place) {
        // No such row: nothing to ask about.
        RefuseMenuParameter(*this);
        return;
    }
    slot_ = place->slot;
    // Slot 3 of a resting list stands at 3 * 64 + 10 = 202. For slot 9 the limit takes over only
    // at a scroll below -42, as 576 + 42 is 618.
    const std::int32_t y = std::min(slot_ * kSaveRowHeight - place->scroll, kLowestQuestionY);
    question_.Setup(kSaveQuestionX, y, kSaveQuestionWidth, kSaveQuestionHeight);
    OpenYesNoList(list_, kSaveQuestionX, y + kSaveQuestionHeight, kSaveQuestionWidth);
    list_.showSelection = 1;
}

void CSaveYesNoMenu::Decide(std::int32_t rowId) {
    if (rowId == g_YesNoElements[0].id) {
        Answer();
    } else {
        PlayMenuSound(kSoundCancel);
    }
    // The question closes whatever the answer brought, so a save that failed is not asked about
    // again.
    Close();
}

// The list below reads the slot again when it gets the focus back.
void CSaveYesNoMenu::Answer() {
    PlayMenuSound(SaveGame(g_GameRecord, slot_) ? kSoundDone : kSoundRefused);
}

void CLoadYesNoMenu::Answer() {
    if (LoadGame(slot_)) {
        PlayMenuSound(kSoundDone);
        CloseAllMenus(&g_MenuRoot);
    } else {
        PlayMenuSound(kSoundRefused);
        // The notice is opened from this question, which Decide closes as soon as Answer returns.
        OpenMenu(this, kBrokenSaveMenuId, 0);
    }
}

CEndingSaveMenu::CEndingSaveMenu() {
    question_.Setup(392, 320, kSaveQuestionWidth, kSaveQuestionHeight);
    OpenYesNoList(list_, 392, 320 + kSaveQuestionHeight, kSaveQuestionWidth);
    list_.showSelection = 1;
}

void CEndingSaveMenu::Decide(std::int32_t rowId) {
    if (rowId == g_YesNoElements[0].id) {
        // This and ReturnToVillage below both run before the new list can take a decision, so a
        // save made there holds both changes.
        UpdatePartyHistoryAtEnding(g_GameRecord);
        // From the root: the list stays when this question is gone.
        OpenMenu(&g_MenuRoot, kSaveMenuId, 0);
        ReturnToVillage(g_GameRecord);
    } else {
        PlayMenuSound(kSoundCancel);
    }
    Close();
}

CBrokenSaveMenu::CBrokenSaveMenu() { window_.Setup(392, 320, 240, 50); }

void CBrokenSaveMenu::Draw() {
    CPlaneWindowMenu::Draw();
    const Colour colour = window_.frame < CPlaneWindow::kOpenFrame ? kOpeningTextColour : kBrokenColour;
    DrawWindowText(window_, kSaveTextFont, "セーブデータが壊れています！", 0, 0, colour, TextFormat::Centre);
}

}  // namespace qm
