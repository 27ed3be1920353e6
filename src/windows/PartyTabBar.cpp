/*
 * Drives a row of five party panels that live outside the class and can already be open on another
 * bar's behalf. Open finds a filled slot, opens the panels if none is open yet and notes in
 * `valid` whether it did so, which Close later reads. SelectMember is the one place that lays the
 * panels out, and Open, a click in Update and StepMember all go through it. Open has to come
 * before Update, since it sets `hasMember` and `current`.
 */
#include "windows/PartyTabBar.h"

#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "sound/SoundIds.h"
#include "windows/CharaDataWindowMenu.h"
#include "ui/Element.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr std::int32_t kCompareX = 650, kCompareY = 240;
constexpr std::int32_t kOffScreenX = 1024;
constexpr std::int32_t kWaitingX = 920;
constexpr std::int32_t kCurrentX = 650;
constexpr std::int32_t kPanelPitch = 100;
constexpr std::int32_t kBookmarkX = 784, kBookmarkY = 720;
// Steps are added modulo 5, so 4 is one slot back without a negative remainder: from slot 0, (0 +
// 4) % 5 is 4.
constexpr std::int32_t kStepLeft = 4, kStepRight = 1;

CElement g_BookmarkElement{"お気に入りメニュー", -1};

// The first frame, then every third frame once held for more than 20.
bool Repeats(int button) {
    // With the button held, the repeats fall on counts 21, 24, 27 and so on.
    const std::int32_t held = g_Input->buttons[static_cast<std::size_t>(button)];
    return held == 1 || (held > 20 && held % 3 == 0);
}

CCharaDataWindowMenu& Panel(std::int32_t slot) { return g_PartyTabPanels[static_cast<std::size_t>(slot)]; }

bool PanelsAlreadyOpen() {
    for (const CCharaDataWindowMenu& panel : g_PartyTabPanels)
        if (panel.IsOpenOrOpening()) return true;
    return false;
}

}  // namespace

bool IsPartySlotFilled(std::int32_t slot) {
    return slot >= 0 && slot < CPartyTabBar::kSlotCount && g_GameRecord.party[static_cast<std::size_t>(slot)].inUse != 0;
}

bool CPartyTabBar::Open(std::int32_t startSlot, bool withBookmark) {
    // The second modulo brings negative starts into range: -1 gives -1, then 4; 7 gives 2.
    const std::int32_t start = ((startSlot % kSlotCount) + kSlotCount) % kSlotCount;
    // This comes before the search, so the comparison panel opens even for an empty party;
    // SelectMember then shows the member found.
    comparePanel.Open(kCompareX, kCompareY, g_GameRecord.party[static_cast<std::size_t>(start)], comparePanel.page);
    std::int32_t found = -1;
    for (std::int32_t tries = 0; tries < kSlotCount && found < 0; ++tries)
        if (IsPartySlotFilled((start + tries) % kSlotCount)) found = (start + tries) % kSlotCount;
    hasMember = found >= 0 ? 1 : 0;
    valid = 0;
    if (found < 0) return false;
    if (!PanelsAlreadyOpen()) {
        valid = 1;
        for (std::int32_t slot = 0; slot < kSlotCount; ++slot)
            Panel(slot).Open(slot, kOffScreenX, 140 + kPanelPitch * slot);
    }
    SelectMember(found);
    if (withBookmark) {
        bookmarkWindow.Setup(kBookmarkX, kBookmarkY, 240, 64);
        bookmarkButton.element = &g_BookmarkElement;
        bookmarkButton.x = 0;
        bookmarkButton.y = -8;
        bookmarkButton.width = 320;
    }
    return true;
}

// The current panel stands out to the left; the strip shifts so that it stays
// on the screen with the comparison panel beside it.
void CPartyTabBar::SelectMember(std::int32_t slot) {
    current = slot;
    // The tops for slots 0 to 4 are 140, 80, 20, 140 and 80, which puts the current panel at 140,
    // 180, 220, 440 or 480. The comparison panel goes 100 below it for the first three and 400
    // above it for the last two.
    const std::int32_t top = (current < 3 ? 140 : 320) - 60 * current;
    for (std::int32_t i = 0; i < kSlotCount; ++i)
        Panel(i).MoveTo(i == current ? kCurrentX : kWaitingX, top + kPanelPitch * i);
    const std::int32_t currentY = top + kPanelPitch * current;
    if (IsPartySlotFilled(current)) comparePanel.ShowCharacter(g_GameRecord.party[static_cast<std::size_t>(current)]);
    comparePanel.MoveTo(kCurrentX, current < 3 ? currentY + 100 : currentY - 400);
}

std::int32_t CPartyTabBar::Update() {
    comparePanel.UpdateInput(hasMember != 0);
    bookmarkWindow.Update();
    if (hasMember == 0) return -1;
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!Panel(slot).CheckClick()) continue;
        if (slot != current) {
            SelectMember(slot);
            PlayMenuSound(kSoundDecide);
            return slot;
        }
        // There is no return here, so the later panels and the keys are still looked at in the
        // same frame.
        OpenMenu(&g_MenuRoot, kPlayerStatusMenuId, slot);
    }
    if (Repeats(Button::Left)) return StepMember(kStepLeft);
    if (Repeats(Button::Right)) return StepMember(kStepRight);
    return -1;
}

std::int32_t CPartyTabBar::StepMember(std::int32_t step) {
    std::int32_t slot = current;
    // Steps of 1 and 4 both reach the four other slots in four tries, so a lone member gives -1
    // and no sound.
    for (std::int32_t tries = 0; tries < kSlotCount - 1; ++tries) {
        slot = (slot + step) % kSlotCount;
        if (!IsPartySlotFilled(slot)) continue;
        SelectMember(slot);
        PlayMenuSound(kSoundDecide);
        return slot;
    }
    return -1;
}

void CPartyTabBar::Draw() {
    comparePanel.Draw(0xffffffff);
    bookmarkWindow.Draw(0);
    if (bookmarkWindow.active != 0) bookmarkButton.Draw(bookmarkWindow, 0);
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) {
        panel.Draw(0);
        panel.shownThisFrame = 1;
    }
}

void CPartyTabBar::Close() {
    comparePanel.Close();
    bookmarkWindow.Close();
    // Panels that were open before this bar's Open stay open for whoever opened them.
    if (valid == 0) return;
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.Close();
}

}  // namespace qm
