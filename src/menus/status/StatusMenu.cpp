/*
 * Runs the frame shared by the status screens: it opens the windows, fills them from the character
 * GetCharacter returns, routes input by page and draws the page shown. Open ends by calling the
 * screen's own Show; ShowCommon then takes over rules, table, auto skills and states for the
 * character that Show has chosen. The filled row vectors are kept, since a row decided in a list
 * is later used as an index into them to find its help. Update feeds input to the windows, acts on
 * the current page and lastly on the step buttons, while Draw reads HP and MP afresh from the
 * character.
 */
#include "menus/status/StatusMenu.h"

#include <algorithm>

#include "field/objects/MapObj.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/BattleCharacter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kMainX = 2, kMainY = 2, kMainWidth = 1020, kMainHeight = 740;
constexpr std::int32_t kPageListX = 2, kPageListY = 2, kPageListWidth = 120;
constexpr std::int32_t kSideListX = 622, kSideListY = 42, kSideListWidth = 390, kSideListRows = 20;
constexpr std::int32_t kRulesX = 382, kRulesY = 7;
constexpr std::int32_t kStepButtonWidth = 90, kStepButtonHeight = 40;
// The buttons overlap the lower edge of the main window, which ends at 2 + 740 = 742 while they
// begin at 727.
constexpr std::int32_t kPrevX = -10, kNextX = 944, kStepButtonY = 727;
// The key under which a member's rules, or an enemy's own, show in full.
constexpr std::int32_t kOwnRulesKey = kOwnTacticsOwner;
// The action "【作戦 %d に変更】" is coded as this plus the set it changes to.
constexpr std::int32_t kTacticsChangeCode = 32768;
// The first information piece of the auto skills, in the order the
// character holds them.
constexpr std::int32_t kFirstAutoSkillPiece = 135;
// An auto skill's level is the low four bits of its stored value, so 0x23 gives level 3.
constexpr std::uint32_t kLevelMask = 15;
// States beyond this many rows on the resistance page end in "etc . . .".
constexpr int kStateRowLimit = 60;

constexpr int kStatusTitleFont = 0;
constexpr int kVitalsFont = 0;
constexpr Colour kSeparatorColour = 0xffb08040;
constexpr Colour kHpColour = 0xff00d000, kMpColour = 0xff00b0ff, kStatusGaugeBackground = 0xffd00000;
constexpr int kVitalsGaugeWidth = 180;

// Interior places of the pages' own texts.
constexpr int kSideTitleX = 610, kSideTitleY = 0;
constexpr int kSeparatorX = 596;
constexpr int kStatusInfoX = 10, kStatusInfoY = 140, kStatusInfoWidth = 480;
constexpr int kDescriptionX = 10, kDescriptionY = 170;

// The order must match the Page values, because Update takes the decided row number directly as
// the page.
std::array<CElement, CStatusMenu::kPageCount> g_PageRows = {
    CElement("基本能力", CStatusMenu::kBasicPage),
    CElement("耐性・AS", CStatusMenu::kResistPage),
    CElement("状態・他", CStatusMenu::kStatePage),
};

// The row of an auto skill the player has not learned about yet.
CElement g_UnknownAutoSkillRow(" ? ? ? ", -1);

}  // namespace

// Calls the pure virtual Show, so it may run from a derived class's constructor or later, but not
// from a constructor of this class.
void CStatusMenu::Open(bool layoutKeep, bool stepButtons, std::int32_t key) {
    page = kBasicPage;
    main.Setup(kMainX, kMainY, kMainWidth, kMainHeight);
    pageList.Open(kPageListX, kPageListY, kPageListWidth, std::span<CElement>(g_PageRows), std::span<const std::int32_t>{},
                  kPageCount, kPageCount, std::span<const std::uint32_t>{}, false);
    table.InitStatRows(kTableLeft, kStatRowsTop, kStatRowsWidth, kTableLeft, kElementPageTop, kElementPageWidth,
                       kTableLeft, kStatePageTop, kStatePageWidth);
    table.layoutKeep = layoutKeep ? 1 : 0;
    for (CResistEleCompareParts& part : table.elementParts) part.compareWith100 = 1;
    // HP and MP have rows of their own with the value left.
    table.rows[StatRowIndex::kMaxHp].shown = 0;
    // DrawVitals still reads y and known of both hidden rows, to place its own HP and MP lines and
    // to decide whether to show the figures.
    table.rows[StatRowIndex::kMaxMp].shown = 0;
    // Both side lists share one place and open without rows; FillAutoSkills and FillStates supply
    // them, and only the current page's list is drawn.
    autoSkillList.OpenWithPointers(kSideListX, kSideListY, kSideListWidth, {}, {}, 0, kSideListRows, {}, false);
    stateList.OpenWithPointers(kSideListX, kSideListY, kSideListWidth, {}, {}, 0, kSideListRows, {}, false);
    stepButtonsShown = stepButtons ? 1 : 0;
    if (stepButtons) {
        prevButton.Setup(kPrevX, kStepButtonY, kStepButtonWidth, kStepButtonHeight);
        nextButton.Setup(kNextX, kStepButtonY, kStepButtonWidth, kStepButtonHeight);
    }
    // Step 0 stays on the character the screen was opened for. This comes last because filling
    // needs the lists and the table set up above.
    Show(0, key);
}

// Puts the help text under the "Info" heading of the state page: heading at y 140, line at 140 +
// 18 = 158, text from 170.
void CStatusMenu::SetDescription(std::int32_t helpCode) {
    description.Reset(0, 0);
    description.SetEntry(kDescriptionX, kDescriptionY, helpCode, 0, true);
}

// The derived Show must have chosen its character before calling this. Without a character it
// returns early and whatever was shown before stays.
void CStatusMenu::ShowCommon(std::int32_t key) {
    CBattleCharacter* character = GetCharacter();
    if (character == nullptr) return;
    // Goes back to the character's own set, so a set that a click in UpdateBasicPage switched to
    // lasts only until the next fill.
    rules.SetRules(kRulesX, kRulesY, character->tactics, character, key);
    // The same character in both columns: no change shows.
    table.FillColumn(*character, true);
    table.FillColumn(*character, false);
    FillAutoSkills(*character);
    FillStates(*character);
}

// Builds two vectors in step, one entry in each per skill held, so that a row number finds both
// the skill and its level. The rows point at shared catalogue entries and are not owned here.
void CStatusMenu::FillAutoSkills(const CBattleCharacter& character) {
    autoSkillRows_.clear();
    autoSkillData_.clear();
    std::int32_t row = 0;
    for (const auto& [key, value] : character.autoSkills) {
        // Only the low 32 bits of the key are the skill number: a key of 0x500000007 means skill
        // 7.
        const auto number = static_cast<std::int32_t>(key & 0xffffffffu);
        // What the player knows goes by the skill's position, not its number: the third skill held
        // (row 2) needs piece 135 + 2 = 137.
        const bool known = character.IsInfoOpen(kFirstAutoSkillPiece + row);
        if (known && number >= 0 && number < kAutoSkillCount) {
            autoSkillRows_.push_back(&g_AutoSkillTable[static_cast<std::size_t>(number)]);
            autoSkillData_.push_back(value & kLevelMask);
        } else {
            // Unknown skills and numbers outside the table share this one row with level 0.
            // UpdateResistPage recognises it by its address, so a copy would not do.
            autoSkillRows_.push_back(&g_UnknownAutoSkillRow);
            autoSkillData_.push_back(0);
        }
        // Counts unknown skills too; skipping them would shift the information pieces of those
        // that follow.
        ++row;
    }
    autoSkillList.SetRows(static_cast<std::int32_t>(autoSkillRows_.size()), autoSkillRows_, {}, autoSkillData_);
}

// States have no hidden form: each one with a valid number is listed, with its time packed into
// the row's data word. Numbers outside the table are left out, as they would index past its end.
void CStatusMenu::FillStates(const CBattleCharacter& character) {
    stateRows_.clear();
    stateData_.clear();
    for (const auto& [status, entry] : character.statuses) {
        if (status < 0 || status >= kStatusCount) continue;
        stateRows_.push_back(&g_StatusTable[static_cast<std::size_t>(status)]);
        stateData_.push_back(static_cast<std::uint32_t>(MakeStateTimeParam(entry)));
    }
    stateList.SetRows(static_cast<std::int32_t>(stateRows_.size()), stateRows_, {}, stateData_);
}

// --- input ------------------------------------------------------------------------------

bool CStatusMenu::Update() {
    // The windows below are handled in every frame, also without the focus, which they are told
    // through the flag.
    const bool focus = CMenuData::Update();
    pageList.HandleInput(focus, true, false, false);
    main.Update();
    rules.HitTest(focus && page == kBasicPage);
    // A side list gets the focus only on its own page, so a click on one page cannot decide a row
    // of the other list at the same place.
    autoSkillList.HandleInput(focus && page == kResistPage, false, true, false);
    stateList.HandleInput(focus && page == kStatePage, false, true, false);
    bool prevClicked = false, nextClicked = false;
    // The clicks are only noted here and acted on at the end, after the page has had its turn.
    if (stepButtonsShown != 0) {
        prevClicked = prevButton.HandleClick(focus);
        nextClicked = nextButton.HandleClick(focus);
    }
    if (!focus || state != 0) return false;

    // The page changes before the switch below, so a newly picked page already handles input in
    // the same frame.
    const std::int32_t picked = pageList.GetDecidedRow(true);
    if (picked >= 0 && picked < kPageCount) page = picked;
    // Nothing may follow a cancel, or the same frame could still open help or step on a closing
    // screen.
    if (CloseOnCancel(*this)) return true;
    switch (page) {
    case kBasicPage: UpdateBasicPage(focus); break;
    case kResistPage: UpdateResistPage(); break;
    default: UpdateStatePage(); break;
    }
    // Stepping refills the rows, so it waits until the page has resolved its click against the
    // character still shown. UpdateOwn then already sees the new one.
    if (stepButtonsShown != 0) UpdateStepButtons(prevClicked, nextClicked);
    UpdateOwn();
    return true;
}

// Finds what was clicked in the rule rows and either opens its help or switches the rows to
// another set. The row number is valid only when HitTestClick returns true.
void CStatusMenu::UpdateBasicPage(bool focus) {
    table.UpdateStatHelp(main, focus);
    std::int32_t row = -1, part = TacticsPart::None;
    if (!rules.HitTestClick(row, part)) return;
    const TacticsSlot& slot = rules.rows[static_cast<std::size_t>(row)].rule;
    std::int32_t code = -1, detail = 0;
    // An action carries a value of its own, which goes to the help as detail; the other parts get
    // their code from the rule window with detail 0.
    if (part == TacticsPart::Action) {
        const TacticsElementCode action = GetTacticsElementCode(slot);
        code = action.code;
        detail = action.value;
    } else {
        std::int32_t kind = 0;
        code = rules.GetHelpCode(row, kind, part);
    }
    // 32770 is 32768 + 2 and means set 2. Such a code never opens help: if GetTacticsSet has no
    // set, as on a member's screen, the click has no effect and makes no sound.
    if (code >= kTacticsChangeCode) {
        // The set the rule changes to, with what the player has revealed of it.
        const std::int32_t number = code - kTacticsChangeCode;
        if (CTacticsSet* set = GetTacticsSet(number)) {
            PlayMenuSound(kSoundDecide);
            rules.SetRules(kRulesX, kRulesY, set, GetCharacter(), number);
        }
        return;
    }
    if (code >= 0) OpenHelp(this, code, detail);
}

// Update gets here only with the focus, hence the fixed true in the calls.
void CStatusMenu::UpdateResistPage() {
    table.UpdateAttributeHelp(main, true);
    table.UpdateStateHelp(main, true);
    const std::int32_t row = autoSkillList.GetDecidedRow(true);
    if (row < 0 || row >= static_cast<std::int32_t>(autoSkillRows_.size())) return;
    const CElement* skill = autoSkillRows_[static_cast<std::size_t>(row)];
    // The placeholder's id is -1, so it has to be turned away before a help code is made from it.
    if (skill == &g_UnknownAutoSkillRow) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    // The level stored beside the row is passed along as the help's detail.
    OpenHelp(this, HelpCode(kAutoSkillHelpCategory, skill->id),
             static_cast<std::int32_t>(autoSkillData_[static_cast<std::size_t>(row)]));
}

void CStatusMenu::UpdateStatePage() {
    const std::int32_t row = stateList.GetDecidedRow(true);
    if (row >= 0 && row < static_cast<std::int32_t>(stateRows_.size()))
        OpenHelp(this, HelpCode(kStatusHelpCategory, stateRows_[static_cast<std::size_t>(row)]->id), 0);
    description.Update(main, true);
}

// Makes at most one step a frame, and Prev wins if both are asked for. The fixed key shows the new
// character's own rules, whichever key the screen was opened with.
void CStatusMenu::UpdateStepButtons(bool prevClicked, bool nextClicked) {
    if (FirstFrame(Button::Left) || prevClicked) {
        PlayMenuSound(kSoundDecide);
        Show(-1, kOwnRulesKey);
    } else if (FirstFrame(Button::Right) || nextClicked) {
        PlayMenuSound(kSoundDecide);
        Show(1, kOwnRulesKey);
    }
}

// --- drawing ----------------------------------------------------------------------------

void CStatusMenu::Draw() {
    main.Draw(0);
    // The figure waits until the window has reached its open frame, while the header and page are
    // drawn from the start.
    if (main.frame == CPlaneWindow::kOpenFrame) DrawSprite();
    DrawHeader();
    switch (page) {
    case kBasicPage:
        table.DrawStatRows(main);
        rules.Draw(0);
        DrawVitals();
        DrawBasicExtra();
        break;
    case kResistPage:
        table.DrawAttributeRows(main);
        table.DrawStateRows(main, kStateRowLimit);
        FillWindowRect(main, kSeparatorX, 0, 2, kMainHeight - 40, kSeparatorColour);
        DrawWindowText(main, kStatusTitleFont, "オートスキル", kSideTitleX, kSideTitleY, kRowTextColour, TextFormat::Left);
        autoSkillList.Draw(0);
        break;
    default:
        DrawWindowText(main, kStatusTitleFont, "ステータス異常", kSideTitleX, kSideTitleY, kRowTextColour,
                       TextFormat::Left);
        stateList.Draw(0);
        DrawWindowText(main, kStatusTitleFont, "Info", kStatusInfoX, kStatusInfoY, kRowTextColour, TextFormat::Left);
        FillWindowRect(main, kStatusInfoX, kStatusInfoY + 18, kStatusInfoWidth, 2, kSeparatorColour);
        description.Draw(main);
        break;
    }
    pageList.Draw(0);
    if (stepButtonsShown != 0) {
        DrawStepButton(prevButton, "Prev", true);
        DrawStepButton(nextButton, "Next", false);
    }
}

void CStatusMenu::DrawStepButton(CClickWindow& button, const char* label, bool arrowLeft) {
    button.Draw(0);
    DrawWindowText(button, kStatusTitleFont, arrowLeft ? "←" : "→", -4, -6, kRowTextColour, TextFormat::Left);
    DrawWindowText(button, kStatusTitleFont, label, 18, -6, kRowTextColour, TextFormat::Left);
}

// The figure at twice its size beside the header.
void CStatusMenu::DrawSprite() {
    CMapObj* unit = GetSpriteUnit();
    if (unit == nullptr) return;
    std::int32_t flip = 0, sourceX = 0, sourceY = 0, size = 0;
    const auto facing = static_cast<std::uint32_t>(unit->direction);
    // Asked only for the size; the flip and source position are not used here.
    unit->GetSpriteRect(0, facing, flip, sourceX, sourceY, size);
    const double half = size / 2.0;
    // The place is halved to go with the scale of 2. With main at (2, 2) and a 32-pixel figure,
    // half is 16, which gives x (2 + 16 + 142) / 2 = 80 and y (2 + 16 + 32) / 2 = 25.
    unit->DrawSprite((main.x + half + 142) / 2, (main.y + half + 32) / 2, 2.0, 0, facing, 0xffffffff, 1.0,
                     1.0);
}

void CStatusMenu::DrawVitals() {
    const CBattleCharacter* character = GetCharacter();
    if (character == nullptr) return;
    struct Vital {
        const char* label;
        std::int32_t value, maximum;
        bool known;
        Colour colour;
        std::int32_t y;
    };
    // Rebuilt on each draw, so changes in HP and MP show without a refill. The casts drop any
    // fraction.
    const Vital vitals[] = {
        {"HP", static_cast<std::int32_t>(character->hp.Get()), character->CompareMaxHp(),
         table.rows[StatRowIndex::kMaxHp].known != 0, kHpColour, table.rows[StatRowIndex::kMaxHp].y},
        {"MP", static_cast<std::int32_t>(character->mp.Get()), character->CompareMaxMp(),
         table.rows[StatRowIndex::kMaxMp].known != 0, kMpColour, table.rows[StatRowIndex::kMaxMp].y},
    };
    for (const Vital& vital : vitals) {
        const int x = kTableLeft;
        DrawWindowText(main, kVitalsFont, vital.label, x, vital.y, kRowTextColour, TextFormat::Left);
        const std::string value = vital.known ? FormatRowText("%d", vital.value) : std::string("? ? ?");
        const std::string maximum = vital.known ? FormatRowText("%d", vital.maximum) : std::string("? ? ?");
        DrawWindowText(main, kVitalsFont, value.c_str(), x + 40, vital.y, kRowTextColour, TextFormat::Left);
        DrawWindowText(main, kVitalsFont, "/", x + 110, vital.y, kRowTextColour, TextFormat::Left);
        DrawWindowText(main, kVitalsFont, maximum.c_str(), x + 125, vital.y, kRowTextColour, TextFormat::Left);
        // Unknown values draw as 0 of 1: an empty gauge that gives away no ratio and has no
        // maximum of zero.
        DrawWindowGauge(main, x + 100, vital.y + 18, kVitalsGaugeWidth, vital.known ? vital.value : 0,
                        vital.known ? vital.maximum : 1, kStatusGaugeBackground, vital.colour);
    }
}

// Closes the step buttons even where Open never set them up, and leaves the base class until last.
void CStatusMenu::Close() {
    main.Close();
    for (CTacticsWindow& row : rules.rows) row.Close();
    pageList.Close();
    autoSkillList.Close();
    stateList.Close();
    prevButton.Close();
    nextButton.Close();
    CMenuData::Close();
}

}  // namespace qm
