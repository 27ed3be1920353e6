#include "windows/ExplorerHelpWindow.h"

#include <algorithm>
#include <string>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/HelpCategories.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr int kTitleFont = 5;
constexpr int kTitleX = 10;
constexpr Colour kOwnNameColour = 0xff008000;
constexpr Colour kEnemyNameColour = 0xff000000;
constexpr Colour kExplorerTextColour = 0xff000000;
constexpr Colour kExplorerCaptionColour = 0xffb08040;
constexpr Colour kCompleteColour = kRowGreenColour;

constexpr int kButtonWidth = 120;
constexpr int kButtonY = 330;
constexpr int kEnemyButtonX = 200;
constexpr int kMapButtonX = 340;

// The left column, beside the text: the figure, the finished mark and the rewards.
constexpr int kColumnWidth = 150;
constexpr int kFigureX = 72, kFigureY = 112;
constexpr int kFigureSide = 128;  // the most a figure is zoomed to, and shrunk to
constexpr int kCompleteY = 180;
constexpr int kRewardCaptionY = 204;
constexpr int kFirstRewardY = 226;
constexpr int kRewardPitch = 26;
constexpr int kRewardRowsShown = 4;  // down to the buttons' line
constexpr int kRewardTextX = 28;
constexpr int kRewardTextDrop = 6;
constexpr int kRewardCountGap = 6;  // a cut name stops this far before its count
// The band right of the figure, above the text.
constexpr int kExplorerLabelX = 160, kExplorerValueX = 290;
constexpr int kTargetLineY = 44, kLevelLineY = 70;

const CEnemyJobData* EnemyRow(std::int32_t enemy) {
    if (enemy <= 0 || enemy >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(enemy)];
}

// Where the region map can open: the first region the enemy is met in.
std::int32_t FirstRegionOf(const CEnemyJobData& enemy) {
    if (enemy.regions.empty()) return -1;
    const std::int32_t region = enemy.regions.front();
    return region >= 0 && region < kRegionCount ? region : -1;
}

JobPicture PictureOf(const CEnemyJobData& enemy) {
    return {.number = enemy.sprite, .originX = enemy.sheetX, .originY = enemy.sheetY, .cellWord = enemy.imageCode};
}

int TextWidth(int slot, const char* text) {
    int width = 0, height = 0;
    return MeasureString(slot, text, width, height) ? width : 0;
}

// As many whole characters of `text` from its start as fit in `width`.
std::string FittingStart(int slot, const char* text, int width) {
    std::string shown;
    if (TextWidth(slot, text) <= width) return shown.assign(text);
    for (std::size_t at = 0; text[at] != '\0';) {
        const bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[at])) && text[at + 1] != '\0';
        const std::size_t length = pair ? 2 : 1;
        shown.append(text + at, length);
        if (TextWidth(slot, shown.c_str()) > width) {
            shown.resize(shown.size() - length);
            break;
        }
        at += length;
    }
    return shown;
}

}  // namespace

CExplorerHelpWindow::CExplorerHelpWindow() {
    mapButton.width = kButtonWidth;
    mapButton.x = kMapButtonX;
    mapButton.y = kButtonY;
    enemyButton.width = kButtonWidth;
    enemyButton.x = kEnemyButtonX;
    enemyButton.y = kButtonY;
}

CExplorerHelpWindow::~CExplorerHelpWindow() { Clear(); }

void CExplorerHelpWindow::Clear() {
    hunt = nullptr;
    target = nullptr;
    targetNumber = -1;
    targetRegion = -1;
    found = 0;
    complete = 0;
    rewards.clear();
    figure.Clear();
    if (wing != nullptr) ReleaseTexture(wing, nullptr);
    wing = nullptr;
    mapButton.element = nullptr;
    enemyButton.element = nullptr;
}

void CExplorerHelpWindow::SetEntry(std::int32_t entry, std::int32_t value) {
    Clear();
    const bool valid = entry >= 0 && entry < kRareInfoCount;
    CHelpWindow::SetEntry(valid ? HelpCode(kExplorerHelpCategory, entry) : -1, value);
    if (!valid) return;
    hunt = &g_RareInfoTable[static_cast<std::size_t>(entry)];
    // An entry without a target, or with one the enemy table does not hold,
    // shows as empty: only its code is set.
    target = EnemyRow(hunt->enemyIndex);
    if (target == nullptr) return;
    targetNumber = hunt->enemyIndex;
    targetRegion = FirstRegionOf(*target);
    FindState();
    figure.Load(PictureOf(*target));
    if (complete != 0) LoadTexture(MakeDataPath("character\\angel_wing").c_str(), wing, kPictureColourKey);
    PlaceButtons();
}

// Found, finished and the rewards still to be handed out, from the game record.
void CExplorerHelpWindow::FindState() {
    const CGameRecord& record = g_GameRecord;
    found = hunt->IsFound(record) ? 1 : 0;
    const bool settled = (hunt->GetListFlags(record) & HuntListState::kSettled) != 0;
    complete = settled && hunt->TargetDefeated(record) ? 1 : 0;
    std::vector<std::uint32_t> codes;
    std::vector<CItemData*> records;
    hunt->ListRewards(record, codes, records);
    for (std::size_t i = 0; i < records.size() && i < codes.size(); ++i)
        rewards.push_back({records[i], static_cast<std::int32_t>(codes[i] >> 8)});
}

// The map button needs a region, and a hidden region stays hidden until the
// target is found; the status button shows only a target the title names.
void CExplorerHelpWindow::PlaceButtons() {
    const bool regionKnown = hunt->hiddenRegionFlag == 0 || found != 0;
    mapButton.element = targetRegion >= 0 && regionKnown ? &mapLabel : nullptr;
    enemyButton.element = !hunt->HasOwnName() || found != 0 ? &enemyLabel : nullptr;
}

CExplorerHelpWindow::TitleLine CExplorerHelpWindow::Title() const {
    if (target == nullptr) return {"項目がありません", kEnemyNameColour};
    if (!hunt->HasOwnName() || found != 0) return {target->GetText(), kEnemyNameColour};
    return {hunt->text, kOwnNameColour};
}

void CExplorerHelpWindow::UpdateLinks(bool linksActive) {
    CHelpWindow::UpdateLinks(linksActive);
    if (active == 0) return;
    const bool mouse = linksActive && frame == kOpenFrame;
    if (mapButton.CheckClick(*this, mouse)) {
        PlayMenuSound(kSoundDecide);
        OpenMenu(&g_MenuRoot, kRegionMapMenuId, targetRegion);
    }
    if (enemyButton.CheckClick(*this, mouse)) {
        PlayMenuSound(kSoundDecide);
        OpenMenu(&g_MenuRoot, kEnemyStatusMenuId, targetNumber);
    }
}

void CExplorerHelpWindow::Draw(Colour frameColour) {
    CHelpWindow::Draw(frameColour);
    if (active == 0) return;
    const TitleLine title = Title();
    DrawWindowText(*this, kTitleFont, title.text, kTitleX, 0, title.colour, TextFormat::Left);
    if (target == nullptr) return;

    DrawFigure();
    DrawWindowText(*this, 0, "討伐モンスター", kExplorerLabelX, kTargetLineY, kExplorerCaptionColour, TextFormat::Left);
    const char* name = !hunt->HasOwnName() || found != 0 ? target->GetText() : "？？？";
    DrawWindowText(*this, 0, name, kExplorerValueX, kTargetLineY, kExplorerTextColour, TextFormat::Left);
    DrawWindowText(*this, 0, "推奨レベル：", kExplorerLabelX, kLevelLineY, kExplorerCaptionColour, TextFormat::Left);
    DrawWindowText(*this, 0, FormatRowText("%d～", target->recommendedLevel).c_str(), kExplorerValueX, kLevelLineY,
                   kExplorerTextColour, TextFormat::Left);
    DrawRewards();
    mapButton.Draw(*this, 0);
    enemyButton.Draw(*this, 0);
}

// The wings of a finished hunt behind the figure. The figure is one unit at
// its drawn size (a magnified kind's sheet cell enlarged), zoomed by whole
// steps to fill the column, or shrunk into it when it is larger.
void CExplorerHelpWindow::DrawFigure() const {
    if (frame != kOpenFrame) return;
    if (wing != nullptr)
        DrawWindowImage(*this, wing, 0, 0, 0, wing->width, wing->height, kFigureX - wing->width / 2,
                        kFigureY - wing->height / 2, kUntinted);
    if (figure.IsLoaded()) {
        const int cell = figure.CellSize();
        figure.DrawSized(*this, kFigureX, kFigureY, cell <= kFigureSide ? cell * (kFigureSide / cell) : kFigureSide,
                         kUntinted);
    }
    if (complete != 0)
        DrawWindowText(*this, 0, "討伐完了！", kFigureX - 36, kCompleteY, kCompleteColour, TextFormat::Left);
}

void CExplorerHelpWindow::DrawRewards() const {
    if (rewards.empty()) return;
    DrawWindowText(*this, 0, "討伐報酬", 0, kRewardCaptionY, kExplorerCaptionColour, TextFormat::Left);
    FillWindowRect(*this, 0, kRewardCaptionY + 18, kColumnWidth, 2, kExplorerCaptionColour);
    const int shown = std::min(static_cast<int>(rewards.size()), kRewardRowsShown);
    for (int row = 0; row < shown; ++row) {
        const Reward& reward = rewards[static_cast<std::size_t>(row)];
        const int rowY = kFirstRewardY + kRewardPitch * row;
        DrawIcon(g_ItemIconTexture, this, reward.item->GetIcon(), 0, rowY, kUntinted);
        const std::string count = FormatRowText("×%d", reward.count);
        const int nameRoom = kColumnWidth - TextWidth(kRowSmallFont, count.c_str()) - kRewardCountGap - kRewardTextX;
        DrawWindowText(*this, kRowSmallFont, FittingStart(kRowSmallFont, reward.item->GetText(), nameRoom).c_str(),
                       kRewardTextX, rowY + kRewardTextDrop, kExplorerTextColour, TextFormat::Left);
        DrawWindowText(*this, kRowSmallFont, count.c_str(), RowRightMargin(*this, 0, kColumnWidth),
                       rowY + kRewardTextDrop, kExplorerTextColour, TextFormat::Right);
    }
}

}  // namespace qm
