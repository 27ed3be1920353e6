#include "menus/church/OrderListMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/NameLists.h"
#include "game/record/GameRecord.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/HelpFormatters.h"

namespace qm {

namespace {

constexpr std::uint32_t kMedalIconRows = 4;  // the class rows show their highest medal
constexpr std::int32_t kGradeWindowX = 390, kGradeWindowY = 20, kGradeWindowWidth = 600, kGradeWindowHeight = 160;
constexpr std::int32_t kEffectsWindowX = 390, kEffectsWindowY = 180, kEffectsWindowWidth = 600;
constexpr std::int32_t kGradeRowX = 200, kGradeRowTop = 13, kGradeRowWidth = 130;
constexpr std::int32_t kRowTop = 21, kRowStep = 40;
constexpr std::int32_t kBoxX = 530, kBoxWidth = 24;
constexpr std::int32_t kButtonY = -8, kButtonWidth = 120;
constexpr std::array<std::int32_t, 2> kButtonX = {200, 350};
constexpr std::int32_t kIconX = 120, kIconAbove = 6;
constexpr std::int32_t kTimesX = 155, kTimesBelow = 2, kCountX = 170, kUnlearnedX = 240;
constexpr std::int32_t kEffectX = 350;
constexpr std::int32_t kHeadingX = 514, kHeadingY = 0;
constexpr std::int32_t kOrderListSpriteX = 60, kOrderListSpriteY = 80, kOrderListSpriteZoom = 2;
constexpr std::int32_t kShownCountLimit = 99;
constexpr Colour kHeadingColour = 0xff808080;
constexpr Colour kUnlearnedColour = 0xffb0b0b0;
constexpr std::int32_t kEffectsTop = 50, kEffectsBottom = 530, kEffectsColumn = 200;
constexpr std::int32_t kOrderListFirstMedalSkill = 216;
// A medal skill's key from here on switches on a company trait, its value
// naming the trait; lower keys raise a parameter.
constexpr std::int32_t kFirstTraitKey = 256;
constexpr std::int32_t kFirstAutoSkillHelp = 2048;

CElement g_MedalButtons[] = {CElement{"すべて有効化", 0}, CElement{"すべて無効化", 1}};

std::int32_t RowY(std::int32_t gradeIndex) { return kRowTop + kRowStep * gradeIndex; }

std::int32_t MedalsHeld(std::int32_t job, std::int32_t gradeIndex) {
    return g_GameRecord.orderCounts[static_cast<std::size_t>(job * COrderListMenu::kGrades + gradeIndex)];
}

// What one medal skill does, as one line of help markup.
std::string FormatEffectEntry(const CAutoSkillData& skill) {
    const std::int32_t value = skill.levels[0].first;
    if (skill.effectKey >= kFirstTraitKey) {
        if (value < 0 || value >= kTraitCount) return "";
        return g_TraitNameList[static_cast<std::size_t>(value)].GetText();
    }
    return FormatParamModifier(skill.effectKey, value, false, false);
}

std::int32_t Rounded(double value) {
    if (!(std::fabs(value) < 2e9)) return 0;
    return static_cast<std::int32_t>(std::lround(value));
}

}  // namespace

COrderListMenu::COrderListMenu(std::int32_t) : CJobSelectBaseMenu(kMedalIconRows) {
    BuildCategoryTabs(kAllButParty);
    gradeWindow_.Setup(kGradeWindowX, kGradeWindowY, kGradeWindowWidth, kGradeWindowHeight);
    const std::int32_t listBottom = static_cast<std::int32_t>(jobList_.y) + jobList_.height;
    effectsWindow_.Setup(kEffectsWindowX, kEffectsWindowY, kEffectsWindowWidth,
                         std::max(listBottom - kEffectsWindowY, kRowStep));
    for (std::int32_t i = 0; i < kGrades; ++i) {
        CSelectElement& row = gradeRows_[static_cast<std::size_t>(i)];
        row.x = kGradeRowX;
        row.y = kGradeRowTop + kRowStep * i;
        row.width = kGradeRowWidth;
        CPointerCheckBox& box = disableBoxes_[static_cast<std::size_t>(i)];
        box.label = "";
        box.index = i;
        box.x = kBoxX;
        box.y = RowY(i);
        box.width = kBoxWidth;
    }
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        buttons_[k].element = &g_MedalButtons[k];
        buttons_[k].x = kButtonX[k];
        buttons_[k].y = kButtonY;
        buttons_[k].width = kButtonWidth;
    }
    RebuildEffects();
    SetCurrentJob();
}

void COrderListMenu::SetCurrentJob() {
    CJobSelectBaseMenu::SetCurrentJob();
    std::int32_t held = 0;
    for (std::int32_t i = kGrades - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        gradeRows_[at].element = nullptr;
        gradeEffects_[at].Reset(0, 0);
        disableBoxes_[at].flag = nullptr;
        if (currentJob_ < 0 || currentJob_ >= kOrderJobGroupCount) continue;
        // A higher grade held teaches the lower grades' skills too.
        held += MedalsHeld(currentJob_, i);
        disableBoxes_[at].flag =
            &g_GameRecord.orderFlags[static_cast<std::size_t>(currentJob_ * kGrades + i)];
        if (held < 1) continue;
        CAutoSkillData& skill = g_AutoSkillTable[static_cast<std::size_t>(kOrderListFirstMedalSkill + kGrades * currentJob_ + i)];
        gradeRows_[at].element = &skill;
        HelpPen pen{kEffectX, RowY(i)};
        gradeEffects_[at].Layout(-1, pen, FormatEffectEntry(skill), true, true);
    }
    sprite_.Clear();
    if (currentRecord_ != nullptr) sprite_.Load(currentRecord_->picture);
}

void COrderListMenu::ApplySwitches() {
    g_GameRecord.orderStatus.Recalculate(g_GameRecord);
    for (CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) member.ComputeBaseParams(false);
    RebuildEffects();
}

void COrderListMenu::RebuildEffects() {
    effectsText_.Reset(0, 0);
    const COrderStatus& bonus = g_GameRecord.orderStatus;
    HelpPen pen{0, kEffectsTop};
    const auto line = [&](const std::string& text) { effectsText_.Layout(-1, pen, text, true, true); };
    const struct {
        const char* label;
        double value;
        const char* unit;
    } bonuses[] = {
        {"HP", bonus.maxHp.Get(), ""},          {"腕力", bonus.strength.Get(), ""},
        {"魔力", bonus.magic.Get(), ""},        {"すばやさ", bonus.speed.Get(), ""},
        {"防御", bonus.defence.Get(), ""},      {"命中", bonus.accuracy.Get(), "％"},
        {"回避", bonus.evasion.Get(), "％"},    {"CRT", bonus.critical.Get(), "％"},
    };
    for (const auto& b : bonuses)
        if (b.value > 0) line(FormatRowText("%s:%+d%s", b.label, Rounded(b.value), b.unit));
    if (bonus.movement.Get() > 0) line(FormatRowText("移動力:%+.1lf", bonus.movement.Get()));
    std::int32_t column = 0;
    for (std::int32_t trait = 0; trait < kTraitCount; ++trait) {
        if (!bonus.IsOn(trait)) continue;
        // A full column goes on 200 pixels to the right.
        if (pen.y > kEffectsBottom) {
            column += kEffectsColumn;
            pen = {column, kEffectsTop};
        }
        line(g_TraitNameList[static_cast<std::size_t>(trait)].GetText());
    }
}

bool COrderListMenu::Update() {
    const bool focus = CJobSelectBaseMenu::Update();
    gradeWindow_.Update();
    effectsWindow_.Update();
    if (state >= 1) return false;
    for (std::int32_t i = 0; i < kGrades; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (gradeRows_[at].CheckClick(gradeWindow_, focus))
            OpenHelp(this, kFirstAutoSkillHelp + gradeRows_[at].element->id, 0);
        gradeEffects_[at].Update(gradeWindow_, focus);
        if (gradeRows_[at].element != nullptr && disableBoxes_[at].CheckClick(gradeWindow_, focus)) ApplySwitches();
    }
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        if (!buttons_[k].CheckClick(effectsWindow_, focus)) continue;
        PlayMenuSound(kSoundDecide);
        // Every class's switches, also of the classes not shown.
        g_GameRecord.orderFlags.fill(static_cast<std::uint8_t>(k));
        ApplySwitches();
    }
    effectsText_.Update(effectsWindow_, focus);
    return focus;
}

void COrderListMenu::DrawGradeRows() const {
    for (std::int32_t i = 0; i < kGrades; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t y = RowY(i);
        DrawMedalIcon(gradeWindow_, i + 1, kIconX, y - kIconAbove);
        DrawWindowText(gradeWindow_, 2, "×", kTimesX, y + kTimesBelow, 0, TextFormat::Left);
        // Every class earns medals and counts them, those with no medal skills too.
        const std::int32_t count = currentJob_ >= 0 && currentJob_ < kPlayerJobCount ? MedalsHeld(currentJob_, i) : 0;
        DrawWindowText(gradeWindow_, 0, FormatRowText("%d", std::clamp(count, 0, kShownCountLimit)).c_str(), kCountX, y,
                       0, TextFormat::Left);
        if (gradeRows_[at].element == nullptr) {
            DrawWindowText(gradeWindow_, 0, "未習得", kUnlearnedX, y, kUnlearnedColour, TextFormat::Left);
            continue;
        }
        gradeRows_[at].Draw(gradeWindow_, 0);
        gradeEffects_[at].Draw(gradeWindow_);
        disableBoxes_[at].Draw(gradeWindow_);
    }
}

void COrderListMenu::Draw() {
    CJobSelectBaseMenu::Draw();
    DrawVillageHeader();
    gradeWindow_.Draw(0);
    if (currentRecord_ != nullptr)
        DrawWindowText(gradeWindow_, 1, currentRecord_->GetText(), 0, 0, 0, TextFormat::Left);
    if (gradeWindow_.frame == CPlaneWindow::kOpenFrame) sprite_.Draw(gradeWindow_, kOrderListSpriteX, kOrderListSpriteY, kOrderListSpriteZoom, kUntinted);
    DrawWindowText(gradeWindow_, 2, "無効化", kHeadingX, kHeadingY, kHeadingColour, TextFormat::Left);
    DrawGradeRows();
    effectsWindow_.Draw(0);
    DrawWindowText(effectsWindow_, 1, "すべての効果", 0, 0, 0, TextFormat::Left);
    for (const CSelectElement& button : buttons_) button.Draw(effectsWindow_, 0);
    effectsText_.Draw(effectsWindow_);
}

void COrderListMenu::Close() {
    gradeWindow_.Close();
    effectsWindow_.Close();
    CJobSelectBaseMenu::Close();
}

}  // namespace qm
