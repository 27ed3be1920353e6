/*
 * Asks whether to make one item and carries out the craft. The constructor checks the parameter,
 * has SetItem open the windows, then sends them to their resting places. Update runs the windows
 * every frame but takes an answer only with the focus. Yes goes through Execute, which makes all
 * its checks before it changes the record.
 */
#include "menus/smith/BuyItemYesNoMenu.h"

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/record/Upgrades.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"

namespace qm {

namespace {

// The same places and sizes as the material and help windows of CBuyItemMenu, so those windows
// seem to slide out of the list. A change there has to be made here too.
constexpr std::int32_t kStartX = 15, kMaterialStartY = 40, kHelpStartY = 390;
constexpr std::int32_t kMaterialWidth = 350, kMaterialHeight = 350;
constexpr std::int32_t kMaterialRestX = 262, kHelpRestX = 612, kRestY = 150;
constexpr std::int32_t kBuyItemYesNoQuestionX = 62, kBuyItemYesNoListY = 200;
constexpr int kBuyItemYesNoQuestionFont = 0;
// The title fades in with the window: clear while it opens, then shown.
constexpr Colour kClearText = 0x00ffffff;

constexpr int kCraftPlainSound = 12, kCraftAccessorySound = 31;
constexpr std::int32_t kFirstAccessorySoundItem = 530, kFirstDoneSoundItem = 572;

// Row positions as GetDecidedRow returns them; with another result Update leaves the question
// open.
enum YesNoRow : std::int32_t { kYes = 0, kNo = 1 };

}  // namespace

std::optional<std::int32_t> DecodeCraftItemParam(std::int32_t param) {
    if (!IsItemId(param)) return std::nullopt;
    const auto* made = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(param)]);
    if (made == nullptr || made->uncraftable != 0 || made->recipe.empty()) return std::nullopt;
    return param;
}

int CraftSound(std::int32_t item) {
    if (item < kFirstAccessorySoundItem) return kCraftPlainSound;
    return item < kFirstDoneSoundItem ? kCraftAccessorySound : kSoundDone;
}

CBuyItemYesNoMenu::CBuyItemYesNoMenu(std::int32_t param) {
    const std::optional<std::int32_t> item = DecodeCraftItemParam(param);
    // A refusal leaves item_ at -1 and opens no window.
    if (!item) {
        RefuseMenuParameter(*this);
        return;
    }
    SetItem(*item);
    help_.SetEntry(item_, 0);
    help_.OpenNow();
    // The static cast rests on DecodeCraftItemParam, which has already proved the record's type
    // with a dynamic_cast.
    const auto* made = static_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(item_)]);
    for (const ItemAmount& pair : made->recipe) materials_.AddMaterialRow({pair.itemId, pair.count});
    materials_.MoveTo(kMaterialRestX, kRestY);
    help_.MoveTo(kHelpRestX, kRestY);
    // The question and its list were opened at 0, 0 and are put straight into place; only the
    // materials and the help travel.
    question_.SetPosition(kBuyItemYesNoQuestionX, kRestY);
    yesNo_.SetPosition(kBuyItemYesNoQuestionX, kBuyItemYesNoListY);
}

void CBuyItemYesNoMenu::SetItem(std::int32_t item) {
    item_ = item;
    materials_.Setup(kStartX, kMaterialStartY, kMaterialWidth, kMaterialHeight);
    help_.OpenAt(kStartX, kHelpStartY, true, false);
    question_.Setup(0, 0, kQuestionWidth, kQuestionHeight);
    OpenYesNoList(yesNo_, 0, 0, kListWidth);
}

bool CBuyItemYesNoMenu::Execute() {
    // A negative item_, as a refused parameter leaves it, must not index the table.
    const auto* made = item_ >= 0 ? dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(item_)])
                                  : nullptr;
    // A count at 999 could not take the item: refused before anything is taken.
    if (made == nullptr || GetStoredCount(g_GameRecord, item_) >= kMaxStockCount ||
        ConsumeMaterials(g_GameRecord, false, made->recipe) != kMaterialsHeld) {
        PlayMenuSound(kSoundRefused);
        return false;
    }
    PlayMenuSound(CraftSound(item_));
    // The call with false above only asks whether the materials are held; this one takes them.
    ConsumeMaterials(g_GameRecord, true, made->recipe);
    // The count was tested to be below the limit, so one more fits: 998 becomes 999.
    AddItem(g_GameRecord, item_, 1, true);
    return true;
}

bool CBuyItemYesNoMenu::Update() {
    const bool focus = CMenuData::Update();
    question_.Update();
    help_.UpdateLinks(focus);
    materials_.UpdateMaterialRows(focus);
    yesNo_.HandleInput(focus, true, false, false);
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = yesNo_.GetDecidedRow(true);
    if (row == kYes) {
        // A refused craft leaves the question open, and the player can still answer no or cancel.
        if (Execute()) Close();
    } else if (row == kNo) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

void CBuyItemYesNoMenu::Draw() {
    help_.Draw(0);
    materials_.Draw(0);
    yesNo_.Draw(0);
    question_.Draw(0);
    // The text is drawn clear before kOpenFrame, in the default colour on kOpenFrame and the frame
    // after it, and not from kOpenFrame + 2 on.
    if (question_.active == 0 || question_.frame >= CPlaneWindow::kOpenFrame + 2) return;
    const Colour colour = question_.frame < CPlaneWindow::kOpenFrame ? kClearText : 0;
    DrawWindowText(question_, kBuyItemYesNoQuestionFont, QuestionText(), 0, 0, colour, TextFormat::Left);
}

void CBuyItemYesNoMenu::Close() {
    help_.Close();
    materials_.Close();
    yesNo_.Close();
    question_.Close();
    CMenuData::Close();
}

}  // namespace qm
