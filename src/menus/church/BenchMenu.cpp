/*
 * Moves characters between the party and the bench records of g_GameRecord, one click at a time.
 * Update passes a clicked party panel to SendToBench and a clicked bench panel to BringBack. Both
 * test their conditions before they write, and a refusal goes through Refuse, which starts the
 * message that Draw shows instead of the prompt. After a move both affected panels are opened
 * again so that they show the changed records. The party panels are global and shared with other
 * code, while the bench panels belong to this menu.
 */
#include "menus/church/BenchMenu.h"


#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/EquipmentReturn.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

constexpr int kPromptX = 50, kPromptY = 80, kPromptWidth = 480, kPromptHeight = 80;
// A panel's top is the first top plus its index times the step: party slot 2 sits at 160 + 2 * 100
// = 360, bench record 9 at 160 + 9 * 50 = 610.
constexpr int kPartyPanelX = 100, kPartyPanelTop = 160, kPartyPanelStep = 100;
constexpr int kBenchPanelTop = 160, kBenchPanelStep = 50;
constexpr int kLineSpacing = 18;
constexpr Colour kWarningColour = 0xffff0000;
constexpr int kSoundBenched = 42;
constexpr int kSoundRejoined = 30;
// Only one member of this class may be in the party.

const char* const kMessages[] = {
    "このキャラクターは再加入できません！",
    "このキャラクターは待機させられません！",
    "パーティーがいっぱいです！",
    "控え枠がいっぱいです！",
    "装備品が倉庫に入りきりません！",
};

// Returns the lowest unused record, or -1 when all are taken; callers must test for that before
// indexing.
int FirstFreeBenchRecord() {
    for (int r = 0; r < kBenchSize; ++r)
        if (g_GameRecord.bench[static_cast<std::size_t>(r)].inUse == 0) return r;
    return -1;
}

int FirstFreePartySlot() {
    for (int s = 0; s < kPartySize; ++s)
        if (g_GameRecord.party[static_cast<std::size_t>(s)].inUse == 0) return s;
    return -1;
}


}  // namespace

CBenchMenu::CBenchMenu(std::int32_t) {
    prompt_.Setup(kPromptX, kPromptY, kPromptWidth, kPromptHeight);
    for (std::int32_t slot = 0; slot < kPartySize; ++slot) OpenPartyPanel(slot);
    for (std::int32_t r = 0; r < kBenchSize; ++r) OpenBenchPanel(r);
}

void CBenchMenu::OpenPartyPanel(std::int32_t partySlot) {
    g_PartyTabPanels[static_cast<std::size_t>(partySlot)].Open(partySlot, kPartyPanelX,
                                                               kPartyPanelTop + kPartyPanelStep * partySlot);
}

void CBenchMenu::OpenBenchPanel(std::int32_t benchRecord) {
    benchPanels_[static_cast<std::size_t>(benchRecord)].Open(benchRecord, kBenchPanelTop + kBenchPanelStep * benchRecord);
}

bool CBenchMenu::Update() {
    // The message runs out also while a menu above has the focus.
    if (messageTimer_ > 0) --messageTimer_;
    // The windows are updated before the focus test, so they keep running while another menu is on
    // top; only clicks need the focus.
    const bool focus = CMenuData::Update();
    prompt_.Update();
    for (CBenchWindow& panel : benchPanels_) panel.Update();
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    for (std::int32_t slot = 0; slot < kPartySize; ++slot) {
        if (!g_PartyTabPanels[static_cast<std::size_t>(slot)].CheckClick()) continue;
        // At most one move is made per update, because a move changes the slots that the rest of
        // the loop would look at.
        SendToBench(slot);
        return true;
    }
    for (std::int32_t r = 0; r < kBenchSize; ++r) {
        if (!benchPanels_[static_cast<std::size_t>(r)].CheckClick()) continue;
        BringBack(r);
        return true;
    }
    return true;
}

void CBenchMenu::Refuse(Message message) {
    message_ = message;
    // The countdown runs at the start of Update, before a click can set it, so the message is
    // drawn with 120 first and 1 last: 120 frames.
    messageTimer_ = kMessageFrames;
    PlayMenuSound(kSoundRefused);
}

void CBenchMenu::SendToBench(std::int32_t partySlot) {
    CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(partySlot)];
    if (!IsJobUnlocked(g_GameRecord, member.JobNumber())) return Refuse(kCannotWait);
    const int r = FirstFreeBenchRecord();
    if (r < 0) return Refuse(kBenchFull);
    // Storing takes the equipment off; an item that would not fit back into
    // the stock would be lost, so the move is refused as it stands.
    if (!EquipmentFitsInStock(g_GameRecord, member)) return Refuse(kStockFull);
    member.StoreToRecord(g_GameRecord.bench[static_cast<std::size_t>(r)]);
    PlayMenuSound(kSoundBenched);
    OpenBenchPanel(r);
    OpenPartyPanel(partySlot);
}

void CBenchMenu::BringBack(std::int32_t benchRecord) {
    CBenchRecord& stored = g_GameRecord.bench[static_cast<std::size_t>(benchRecord)];
    // This class may be in the party only once. The test comes before the search for a slot, so
    // its message wins when the party is also full.
    if (stored.job == kFreeSpaceJob && PartyHoldsJob(g_GameRecord, kFreeSpaceJob)) return Refuse(kCannotRejoin);
    const int slot = FirstFreePartySlot();
    if (slot < 0) return Refuse(kPartyFull);
    // A record that cannot be loaded (a class outside the table) stays where
    // it is.
    if (!g_GameRecord.party[static_cast<std::size_t>(slot)].LoadFromRecord(stored))
        return PlayMenuSound(kSoundRefused);
    PlayMenuSound(kSoundRejoined);
    OpenBenchPanel(benchRecord);
    OpenPartyPanel(slot);
}

void CBenchMenu::Draw() {
    prompt_.Draw(0);
    if (messageTimer_ >= 1) {
        // The message number is the index into kMessages, so the texts must keep the order of the
        // Message enum.
        DrawWindowText(prompt_, 0, kMessages[message_], 0, 0, kWarningColour, TextFormat::Left);
    } else {
        DrawWindowText(prompt_, 0, "村に待機させるキャラクター、", 0, 0, 0, TextFormat::Left);
        DrawWindowText(prompt_, 0, "もしくはパーティーに再加入させるキャラクターを選んでください。", 0, kLineSpacing, 0,
                       TextFormat::Left);
        DrawWindowText(prompt_, 0, "※装備は自動で解除されます。", 0, 2 * kLineSpacing, kWarningColour,
                       TextFormat::Left);
    }
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel.Draw(0);
    for (CBenchWindow& panel : benchPanels_) panel.Draw(0);
}

void CBenchMenu::Close() {
    prompt_.Close();
    // The shared panels are closed only if they are open or opening.
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels)
        if (panel.IsOpenOrOpening()) panel.Close();
    for (CBenchWindow& panel : benchPanels_) panel.Close();
    CMenuData::Close();
}

}  // namespace qm
