/*
 * Shows the items an event demands beside a yes / no question and hands them over if the stock can
 * serve them all. The constructor turns the map's list of demands into material rows and empties
 * it. A yes runs Execute, which either takes the items and lets the menu close, or starts a timed
 * refusal message and keeps the question open. Close then resumes the script with the outcome kept
 * in handedOver_.
 */
#include "menus/events/DemandItemMenu.h"

#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

constexpr int kDemandItemQuestionFont = 0;
constexpr Colour kRefusalColour = 0xffff0000;
constexpr std::int32_t kDemandItemQuestionX = 237, kDemandItemQuestionY = 150;
constexpr std::int32_t kDemandItemQuestionWidth = 200, kDemandItemQuestionHeight = 50;
constexpr std::int32_t kDemandItemListY = 200, kDemandItemListWidth = 200;
constexpr std::int32_t kMaterialsX = 437, kMaterialsY = 150;
constexpr std::int32_t kMaterialsWidth = 350, kMaterialsHeight = 450;
constexpr std::int32_t kDemandItemYesRow = 0;

}  // namespace

CDemandItemMenu::CDemandItemMenu(std::int32_t param) : param_(param) {
    question_.Setup(kDemandItemQuestionX, kDemandItemQuestionY, kDemandItemQuestionWidth, kDemandItemQuestionHeight);
    OpenYesNoList(list_, kDemandItemQuestionX, kDemandItemListY, kDemandItemListWidth);
    list_.showSelection = 1;
    materials_.Setup(kMaterialsX, kMaterialsY, kMaterialsWidth, kMaterialsHeight);
    for (const CDemandedItem& demanded : g_MapMode.demandedItems) {
        // The upper bound is excluded. Items outside this range are looked for in the stock alone.
        if (demanded.item >= kFirstMaterialId && demanded.item < kFirstHuntEntryId) BringFromBag(demanded.item);
        materials_.AddMaterialRow({demanded.item, demanded.count});
    }
    g_MapMode.demandedItems.clear();
}

void CDemandItemMenu::BringFromBag(std::int32_t item) {
    // A failed move only sounds the refusal: the row is still added, and Execute judges the stock
    // later.
    if (!MoveToStock(g_GameRecord, g_GameRecord.spoilsBag, item)) PlayMenuSound(kSoundRefused);
}

bool CDemandItemMenu::Update() {
    const bool focus = CMenuData::Update();
    // Counts down with or without focus, and may run on below zero because Draw only asks whether
    // it is under 1. A refusal sets 120, so the question returns after 120 further updates.
    --refusalTimer_;
    question_.Update();
    materials_.UpdateMaterialRows(focus);
    list_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return true;
    if (row == kDemandItemYesRow) {
        if (Execute()) Close();
    } else {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

// The check and the taking read the same stock: the answer is what was taken.
bool CDemandItemMenu::Execute() {
    handedOver_ = HasNeededMaterials(materials_, true) ? 1 : 0;
    if (handedOver_ != 0) {
        PlayMenuSound(kSoundDone);
        return true;
    }
    PlayMenuSound(kSoundRefused);
    refusalTimer_ = kRefusalFrames;
    return false;
}

void CDemandItemMenu::Draw() {
    materials_.Draw(0);
    list_.Draw(0);
    question_.Draw(0);
    if (refusalTimer_ < 1)
        DrawWindowText(question_, kDemandItemQuestionFont, "アイテムを渡しますか？", 0, 0, 0, TextFormat::Left);
    else
        DrawWindowText(question_, kDemandItemQuestionFont, "所持数が足りません！", 0, 0, kRefusalColour, TextFormat::Left);
}

void CDemandItemMenu::Close() {
    // The script is resumed once, however often Close is called. Unless Execute has succeeded
    // handedOver_ is 0, so a plain no takes the index for items not handed over. With param
    // 0xffff0005 the script goes on at 5 after a handover, and its thread ends otherwise.
    if (answered_ == 0) {
        answered_ = 1;
        ResumeEventScript(g_MapMode, DemandItemResumeIndex(param_, handedOver_ != 0));
    }
    question_.Close();
    materials_.Close();
    list_.Close();
    CMenuData::Close();
}

}  // namespace qm
