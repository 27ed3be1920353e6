#include "menus/church/NewMemberSelectMenu.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/VillageLevel.h"
#include "menus/church/JobSelectMenu.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kNewMemberSelectListWidth = 160;
constexpr std::int32_t kPreviewLeft = 160;  // the preview's x from the list's
constexpr std::int32_t kLevelMenuX = 380, kLevelMenuY = 120;
constexpr std::int32_t kAgeMenuX = 480, kAgeMenuY = 170;
constexpr std::int32_t kFirstAge = 15, kLastAge = 20;
constexpr std::int32_t kTopListedLevel = 60;  // the multiples of 5 start at most here
constexpr std::int32_t kLevelStep = 5;
constexpr std::int32_t kMaxLevel = 99;

std::int32_t VillageLevel() { return std::clamp(GetVillageLevel(g_GameRecord), 1, kMaxVillageLevel); }

}  // namespace

std::optional<RecruitChoice> DecodeRecruitParam(std::int32_t param) {
    const std::int32_t job = param & 0xff;
    const std::int32_t level = param >> 8;
    if (!IsPlayerJob(job) || g_PlayerJobTable[static_cast<std::size_t>(job)].name.empty()) return std::nullopt;
    if (level > kMaxLevel) return std::nullopt;
    return RecruitChoice{job, level >= 1 ? level : VillageLevel()};
}

std::vector<std::int32_t> RecruitLevels(std::int32_t villageLevel) {
    std::vector<std::int32_t> levels{villageLevel};
    for (std::int32_t m = std::min(villageLevel - 1, kTopListedLevel) / kLevelStep * kLevelStep; m > 0; m -= kLevelStep)
        levels.push_back(m);
    if (villageLevel != 1) levels.push_back(1);
    return levels;
}

// ---- the shared choice menu ----

CNewMemberSelectMenu::CNewMemberSelectMenu(std::int32_t param) {
    const std::optional<RecruitChoice> choice = DecodeRecruitParam(param);
    if (!choice) {
        RefuseMenuParameter(*this);
        return;
    }
    decoded_ = true;
    job_ = choice->job;
    level_ = choice->level;
}

bool CNewMemberSelectMenu::OpenWindows(std::int32_t x, std::int32_t y) {
    if (IsSkipped()) return false;
    // A member for the preview only: the class's starting weapon and armour
    // are left off without taking them from the stock.
    preview_ = std::make_unique<CPlayerCharacter>();
    preview_->CreateNew(-1, job_, level_, kFirstAge, -1);
    preview_->SetEquipment(kFirstWeaponSlot, kNoItem, false, false, false);
    preview_->SetEquipment(kFirstArmourSlot, kNoItem, false, false, false);
    compare_.Open(x + kPreviewLeft, y, *preview_, 0);
    const std::int32_t count = BuildRows();
    list_.Open(x, y, kNewMemberSelectListWidth, std::span<CElement>(rows_), {}, count, count, {}, false);
    UpdatePreview();
    return true;
}

std::int32_t CNewMemberSelectMenu::HighlightedId() const {
    const CElement* row = list_.GetSelectedElement();
    return row != nullptr ? row->id : -1;
}

bool CNewMemberSelectMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    compare_.UpdateInput(focus);
    if (!focus || state != 0) return false;
    if (IsSkipped()) {
        Decide();
        Close();
        state = kMenuClosingFrames + 1;
        return true;
    }
    UpdatePreview();
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row >= 0 && row < static_cast<std::int32_t>(rows_.size())) Decide();
    return true;
}

void CNewMemberSelectMenu::Draw() {
    list_.Draw(0);
    compare_.Draw(0);
}

void CNewMemberSelectMenu::Close() {
    list_.Close();
    compare_.Close();
    CMenuData::Close();
}

// ---- the level ----

CLvSelectMenu::CLvSelectMenu(std::int32_t param) : CNewMemberSelectMenu(param) {
    if (!decoded_) return;
    if (OpenWindows(kLevelMenuX, kLevelMenuY)) return;
    // Settled by the option: the village level, and the age choice takes
    // this menu's place at once.
    level_ = VillageLevel();
    OpenMenu(this, kAgeSelectMenuId, PackRecruitParam(job_, level_));
    Close();
    state = kMenuClosingFrames + 1;
}

bool CLvSelectMenu::IsSkipped() const { return g_GameRecord.OptionWord(kJoinLevelOption) != kAskJoinLevel; }

std::int32_t CLvSelectMenu::BuildRows() {
    const std::int32_t village = VillageLevel();
    const std::vector<std::int32_t> levels = RecruitLevels(village);
    rowTexts_.clear();
    for (const std::int32_t level : levels)
        rowTexts_.push_back(level == village ? FormatRowText("Lv.%d (Max)", level) : FormatRowText("Lv.%d", level));
    rows_.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) rows_.emplace_back(rowTexts_[i].c_str(), levels[i]);
    return static_cast<std::int32_t>(rows_.size());
}

void CLvSelectMenu::UpdatePreview() {
    const std::int32_t shown = HighlightedId();
    if (shown < 1 || shown == previewShows_ || preview_ == nullptr) return;
    previewShows_ = shown;
    CPlayerCharacter copy = *preview_;
    copy.level.Set(shown);
    copy.HealFull();  // the parameters afresh at that level
    compare_.SetCharacter(copy);
}

void CLvSelectMenu::Decide() {
    level_ = HighlightedId();
    OpenMenu(this, kAgeSelectMenuId, PackRecruitParam(job_, level_));
}

// ---- the age ----

CAgeSelectMenu::CAgeSelectMenu(std::int32_t param) : CNewMemberSelectMenu(param) {
    if (!decoded_) return;
    if (job_ == kAgelessJob) {
        age_ = 0;
        return;
    }
    if (OpenWindows(kAgeMenuX, kAgeMenuY)) return;
    age_ = g_GameRecord.OptionWord(kJoinAgeOption) == 1 ? kLastAge : kFirstAge;
}

bool CAgeSelectMenu::IsSkipped() const {
    return job_ == kAgelessJob || g_GameRecord.OptionWord(kJoinAgeOption) != kAskJoinAge;
}

std::int32_t CAgeSelectMenu::BuildRows() {
    static const std::array<CElement, kLastAge - kFirstAge + 1> kAgeRows{
        CElement{"15才 (Lv +0)", 15}, CElement{"16才 (Lv +1)", 16}, CElement{"17才 (Lv +2)", 17},
        CElement{"18才 (Lv +3)", 18}, CElement{"19才 (Lv +4)", 19}, CElement{"20才 (Lv +5)", 20}};
    rows_.assign(kAgeRows.begin(), kAgeRows.end());
    return static_cast<std::int32_t>(rows_.size());
}

void CAgeSelectMenu::UpdatePreview() {
    const std::int32_t shown = HighlightedId();
    if (shown < kFirstAge || shown == previewShows_ || preview_ == nullptr) return;
    previewShows_ = shown;
    CPlayerCharacter copy = *preview_;
    copy.SetAge(shown);
    copy.HealFull();
    compare_.SetCharacter(copy);
}

void CAgeSelectMenu::Decide() {
    if (!IsSkipped()) age_ = HighlightedId();
    // Back to the church first, so the notices of the new member open above it.
    CloseMenusFromType(typeid(CJobSelectMenu));
    // Opened without a class list under it (by a script), it closes itself.
    if (state == 0) Close();
    // A party filled meanwhile takes no one.
    if (AddPartyMember(g_GameRecord, level_, job_, age_, true) < 0) PlayMenuSound(kSoundRefused);
}

}  // namespace qm
