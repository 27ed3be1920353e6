#include "windows/TacticsWindow.h"

#include <algorithm>
#include <string>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/BattleCharacter.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "sound/SoundIds.h"
#include "ui/Element.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr Colour kGreyFrame = 0xff808080;
// Colour bits taken out of the special rule slot's row.
constexpr Colour kUnreadRowTint = 0x0080c0c0;
constexpr int kElementY = -12;
// Conditions from this id on name an enemy: "the enemy <name>'s ...".
constexpr std::int32_t kFirstEnemyCondition = 1000;
// Actions from this id carry their value in the id itself.
constexpr std::int32_t kFirstValueAction = 3000;
constexpr std::uint32_t kHighlightedRowWord = 0x10000000;
// The row jumps: control 16 + k leads to row k + 1 (0-based), for k 0..14;
// control 31 ends the walk and leads nowhere.
constexpr std::int32_t kFirstRowJump = kFirstControlAction + 16;
constexpr std::int32_t kLastRowJump = kFirstControlAction + 31;

// What the owner's auto skills say of its rules: the skill that restricts
// them, and the bit of the combined soul word by which its unit reads only
// its first four rules.
constexpr std::int32_t kRestrictingAutoSkill = 141;
constexpr std::int32_t kRuleWordEffect = 128000;
constexpr int kCombineOr = 3;
constexpr std::int32_t kFourRulesBit = 1 << 10;
constexpr std::int32_t kReadRulesOfFour = 4;

// Help codes of the tactics help category.
constexpr std::int32_t kConditionHelpBase = 12288;
constexpr std::int32_t kEnemyConditionHelp = 12694;

// Where each part lies across a row, from the row's left edge on the screen,
// and where it is drawn in the interior.
struct PartLayout {
    std::int32_t part;
    int hitLeft, hitRight;
    int drawX, drawWidth;
};
constexpr PartLayout kNumberPart{TacticsPart::Number, 0, 50, -16, 50};
constexpr PartLayout kConditionPart{TacticsPart::Condition, 66, 326, 50, 260};
constexpr PartLayout kTargetPart{TacticsPart::Target, 331, 411, 315, 80};
constexpr PartLayout kActionPart{TacticsPart::Action, 416, 621, 400, 205};
constexpr PartLayout kParts[] = {kNumberPart, kConditionPart, kTargetPart, kActionPart};

bool Pressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

bool SameRule(const TacticsSlot& a, const TacticsSlot& b) {
    return (a.enabled != 0) == (b.enabled != 0) && a.condition == b.condition && a.target == b.target &&
           a.action == b.action && a.value == b.value;
}

// Shown in place of the parts of a rule slot that is locked.
CElement g_LockedRuleElement{" ? ? ? ", -1};

// A rule read from a save may hold any number: only numbers inside their
// tables name a row, the rest show the empty piece.
bool IsEnemyCondition(std::int32_t condition) {
    return condition >= kFirstEnemyCondition && condition - kFirstEnemyCondition < kEnemyJobCount;
}

bool IsKnownAction(std::int32_t action) {
    if (action < 0) return false;
    if (action < kComSkillCount) return true;
    if (action < kOwnChoiceAction) return false;  // no skill record holds these
    if (action < kFirstInvalidAction) return true;
    return action >= kFirstControlAction;
}

// One shared row for every "the enemy <name>'s ..." condition; its text is
// composed as the row is drawn.
CElement& EnemyConditionElement(std::int32_t condition) {
    static CElement element;
    static std::string text;
    const std::int32_t enemy = condition - kFirstEnemyCondition;
    text = FormatRowText("「%s」の", g_EnemyJobTable[static_cast<std::size_t>(enemy)].GetText());
    element.text = text.c_str();
    return element;
}

CElement& ConditionElement(std::int32_t condition) {
    if (IsEnemyCondition(condition)) return EnemyConditionElement(condition);
    if (condition < 0 || condition >= kNamedTacticsConditionCount) return g_PlaceholderElement;
    return g_TacticsDataTable[static_cast<std::size_t>(condition)];
}

CElement& TargetElement(std::int32_t target) {
    if (target < 0 || target >= kTacticsTargetCount) return g_PlaceholderElement;
    return g_TacticsTargetTable[static_cast<std::size_t>(target)];
}

// The catalogue rows are drawn through the element interface, which does not
// change them.
CElement& ActionElement(std::int32_t action) {
    if (!IsKnownAction(action)) return g_PlaceholderElement;
    return const_cast<CElement&>(ResolveTacticsElement(action));
}

}  // namespace

// --- One row -------------------------------------------------------------------

void CTacticsWindow::SetRule(std::int32_t row, const TacticsSlot& shown) {
    rowIndex = row;
    if (SameRule(rule, shown)) return;
    rule = shown;
    Setup(homeX, homeY, kTacticsRowWidth, kTacticsRowHeight);
}

std::int32_t CTacticsWindow::HitTest(bool mouseEnabled) {
    Update();
    const std::int32_t previous = hoverPart;
    hoverPart = TacticsPart::None;
    if (!mouseEnabled || active == 0) return -1;
    hoverPart = PartUnderMouse();
    if (hoverPart == TacticsPart::None) return -1;
    if (hoverPart == previous) return 0;
    PlayMenuSound(kSoundHover);
    return hoverPart;
}

void CTacticsWindow::TakeHoverSilently() { hoverPart = active != 0 ? PartUnderMouse() : TacticsPart::None; }

std::int32_t CTacticsWindow::PartUnderMouse() const {
    const int rx = static_cast<int>(x), ry = static_cast<int>(y);
    const int mx = g_Input->restingX, my = g_Input->restingY;
    if (my < ry || my >= ry + kTacticsRowHeight) return TacticsPart::None;
    std::int32_t part = TacticsPart::None;
    for (const PartLayout& layout : kParts)
        if (mx >= rx + layout.hitLeft && mx < rx + layout.hitRight) part = layout.part;
    return part;
}

bool CTacticsWindow::IsRuleComplete() const {
    return rule.enabled != 0 && rule.condition >= 0 && rule.target >= 0 && rule.action >= 0;
}

void CTacticsWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(IsRuleComplete() ? drawColour : kGreyFrame);
    if (hoverPart == TacticsPart::Number)
        FillWindowRect(*this, kNumberPart.drawX, 0, kNumberPart.drawWidth, kTacticsRowHeight, kHoverBoxColour);
    const std::string number = rule.enabled != 0 ? FormatRowText("%d", rowIndex + 1) : std::string("OFF");
    DrawWindowBitmapText(*this, number.c_str(), -4, -4);

    const bool locked = usable == 0;
    CElement& condition = rule.condition < 0 ? g_PlaceholderElement
                          : locked           ? g_LockedRuleElement
                                             : ConditionElement(rule.condition);
    DrawPart(TacticsPart::Condition, kConditionPart.drawX, kConditionPart.drawWidth, condition, 0, drawColour);

    CElement& target = rule.target < 0 ? g_PlaceholderElement : locked ? g_LockedRuleElement : TargetElement(rule.target);
    DrawPart(TacticsPart::Target, kTargetPart.drawX, kTargetPart.drawWidth, target, 0, drawColour);

    CElement& action = rule.action < 0 ? g_PlaceholderElement : locked ? g_LockedRuleElement : ActionElement(rule.action);
    const std::uint32_t highlight = static_cast<std::int32_t>(drawColour) > 0 ? kHighlightedRowWord : 0;
    const std::int32_t value = rule.action >= kFirstValueAction ? rule.action - kFirstValueAction : rule.value;
    DrawPart(TacticsPart::Action, kActionPart.drawX, kActionPart.drawWidth, action,
             highlight + static_cast<std::uint32_t>(value), drawColour);
}

void CTacticsWindow::DrawPart(std::int32_t part, int partX, int partWidth, CElement& element, std::uint32_t data,
                              Colour drawColour) {
    if (hoverPart == part) FillWindowRect(*this, partX, 0, partWidth, kTacticsRowHeight, kHoverBoxColour);
    element.Draw(*this, partX, kElementY, partWidth, data, drawColour);
}

// --- The set of 16 rows -----------------------------------------------------------

namespace {

TacticsOwnerFlags OwnerFlagsOf(const CBattleCharacter* character) {
    if (character == nullptr) return {};
    TacticsOwnerFlags flags;
    flags.restricted = character->HeldAutoSkillLevel(kRestrictingAutoSkill) > 0;
    flags.fourRulesOnly = (character->PeekAutoSkillEffect(kRuleWordEffect, kCombineOr).first & kFourRulesBit) != 0;
    return flags;
}

// Row `row`'s rule, as far as the player may see and edit it.
bool RowAvailable(std::int32_t row, const CBattleCharacter* character, std::int32_t ownerKind) {
    const std::int32_t piece = CEnemySubTactOpenData::kFirstPiece + row;
    if (ownerKind >= 0 && ownerKind < kOwnTacticsOwner)
        return g_GameRecord.subTacticsInfo[static_cast<std::size_t>(ownerKind)].IsOpen(piece);
    if (character != nullptr) return character->IsInfoOpen(piece);
    return true;
}

}  // namespace

void CTacticsWindowSet::SetRules(std::int32_t atX, std::int32_t atY, CTacticsSet* rules,
                                 const CBattleCharacter* character, std::int32_t ownerKind) {
    rules_ = rules;
    x = atX;
    y = atY;
    owner = OwnerFlagsOf(character);
    if (rules_ == nullptr) return;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        CTacticsWindow& row = rows[static_cast<std::size_t>(i)];
        row.usable = RowAvailable(i, character, ownerKind) ? 1 : 0;
        row.Setup(atX, atY + kTacticsRowHeight * i, kTacticsRowWidth, kTacticsRowHeight);
        row.rule = rules_->slots[static_cast<std::size_t>(i)];
        row.rowIndex = i;
        row.hoverPart = TacticsPart::None;
    }
}

void CTacticsWindowSet::Refresh() {
    if (rules_ == nullptr) return;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i)
        rows[static_cast<std::size_t>(i)].SetRule(i, rules_->slots[static_cast<std::size_t>(i)]);
}

std::int32_t CTacticsWindowSet::HitTest(bool mouseEnabled) {
    if (rules_ == nullptr) return kTacticsNoHit;
    std::int32_t code = kTacticsNoHit;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        const std::int32_t part = rows[static_cast<std::size_t>(i)].HitTest(mouseEnabled);
        if (part >= 0) code = i * 16 + part;
    }
    return code;
}

bool CTacticsWindowSet::HitTestClick(std::int32_t& row, std::int32_t& part) const {
    row = -1;
    part = TacticsPart::None;
    if (rules_ == nullptr || !Pressed(Button::Decide)) return false;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        const CTacticsWindow& window = rows[static_cast<std::size_t>(i)];
        if (window.hoverPart <= TacticsPart::None) continue;
        if (window.usable == 0) {
            PlayMenuSound(kSoundRefused);
            return false;
        }
        row = i;
        part = window.hoverPart;
        return true;
    }
    return false;
}

std::int32_t CTacticsWindowSet::GetHelpCode(std::int32_t row, std::int32_t& detail, std::int32_t part) const {
    detail = 0;
    if (rules_ == nullptr || row < 0 || row >= kTacticsSlotCount) return -1;
    const TacticsSlot& slot = rules_->slots[static_cast<std::size_t>(row)];
    if (part == TacticsPart::Condition) {
        if (IsEnemyCondition(slot.condition)) return kEnemyConditionHelp;
        if (slot.condition >= 0 && slot.condition < kNamedTacticsConditionCount) return kConditionHelpBase + slot.condition;
        return -1;
    }
    if (part == TacticsPart::Action) {
        if (!IsKnownAction(slot.action)) return -1;
        const TacticsElementCode element = GetTacticsElementCode(slot);
        detail = element.value;
        return element.code;
    }
    return -1;
}

std::int32_t CTacticsWindowSet::BoundJob() const {
    for (std::size_t job = 0; job < g_GameRecord.jobTactics.size(); ++job)
        if (rules_ == &g_GameRecord.jobTactics[job]) return static_cast<std::int32_t>(job);
    return -1;
}

void CTacticsWindowSet::Draw(Colour drawColour) {
    if (rules_ == nullptr) return;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        // A unit that reads four rules stops at the fifth: that row, where its
        // reading ends and its action is given up, is dimmed (the colour it
        // would be drawn in, its own for the default 0, less the tint).
        CTacticsWindow& row = rows[static_cast<std::size_t>(i)];
        const bool tinted = owner.fourRulesOnly && i == kReadRulesOfFour;
        const Colour shown = drawColour != 0 ? drawColour : row.colour;
        row.Draw(tinted ? shown & ~kUnreadRowTint : drawColour);
    }
}

// --- Dragging rows --------------------------------------------------------------

std::int32_t CMoveableTacticsWindowSet::UpdateDrag(bool mouseEnabled, bool clicksAllowed) {
    // A held row takes the pointer: the rows under it show no hover.
    const std::int32_t code = HitTest(mouseEnabled && !IsDragging());
    hoveredRow = code / 16;
    if (rules_ == nullptr) return code;
    if (IsDragging()) {
        if (!mouseEnabled || !clicksAllowed) {
            Cancel();
            return -1;
        }
        FollowMouse();
        if (Pressed(Button::Cancel)) {
            PlayMenuSound(kSoundCancel);
            Cancel();
        } else if (Pressed(Button::Decide)) {
            Drop();
        }
        return -1;
    }
    if (!mouseEnabled) return code;
    std::int32_t row = -1, part = TacticsPart::None;
    if (clicksAllowed && HitTestClick(row, part) && part == TacticsPart::Number) {
        PlayMenuSound(kSoundDecide);
        PickUp(row);
        return -1;
    }
    return code;
}

void CMoveableTacticsWindowSet::PickUp(std::int32_t row) {
    dragRow = row;
    dragTarget = row;
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        if (i == row) continue;
        CTacticsWindow& window = rows[static_cast<std::size_t>(i)];
        window.MoveTo(window.homeX + kDragIndent, window.homeY);
    }
}

// The slot under the resting mouse point becomes the drop target.
void CMoveableTacticsWindowSet::FollowMouse() {
    const std::int32_t target = std::clamp((g_Input->restingY - y) / kTacticsRowHeight, 0, kTacticsSlotCount - 1);
    if (target == dragTarget) return;
    PlayMenuSound(kSoundHover);
    dragTarget = target;
    MakeRoomAt(target);
}

// The other rows close the held row's gap and open one at the target.
void CMoveableTacticsWindowSet::MakeRoomAt(std::int32_t target) {
    for (std::int32_t i = 0; i < kTacticsSlotCount; ++i) {
        CTacticsWindow& window = rows[static_cast<std::size_t>(i)];
        if (i == dragRow) {
            window.MoveTo(window.homeX, y + kTacticsRowHeight * target);
            continue;
        }
        std::int32_t place = i > dragRow ? i - 1 : i;
        if (place >= target) ++place;
        window.MoveTo(window.homeX + kDragIndent, y + kTacticsRowHeight * place);
    }
}

void CMoveableTacticsWindowSet::Drop() {
    if (dragRow >= 0 && dragRow < kTacticsSlotCount && dragTarget >= 0 && dragTarget < kTacticsSlotCount) {
        if (dragTarget == dragRow)
            ToggleHeldRule();
        else
            MoveHeldRule();
        // The members of the class follow the changed set from their next look at it.
        if (const std::int32_t job = BoundJob(); job >= 0) MarkMembersOfJob(g_GameRecord, job);
    }
    Refresh();
    ReturnRowsHome();
}

void CMoveableTacticsWindowSet::ToggleHeldRule() {
    TacticsSlot& slot = rules_->slots[static_cast<std::size_t>(dragRow)];
    slot.enabled = slot.enabled != 0 ? 0 : 1;
    PlayMenuSound(slot.enabled != 0 ? kSoundDecide : kSoundCancel);
}

void CMoveableTacticsWindowSet::MoveHeldRule() {
    auto& slots = rules_->slots;
    const TacticsSlot held = slots[static_cast<std::size_t>(dragRow)];
    if (dragTarget > dragRow)
        std::copy(slots.begin() + dragRow + 1, slots.begin() + dragTarget + 1, slots.begin() + dragRow);
    else
        std::copy_backward(slots.begin() + dragTarget, slots.begin() + dragRow, slots.begin() + dragRow + 1);
    slots[static_cast<std::size_t>(dragTarget)] = held;
    PlayMenuSound(kSoundDecide);
    ClearBackwardJumps();
}

// A row jump must lead to a later row: one that now stands at or below the
// row it names loses its action.
void CMoveableTacticsWindowSet::ClearBackwardJumps() {
    for (std::int32_t place = 0; place < kTacticsSlotCount; ++place) {
        TacticsSlot& slot = rules_->slots[static_cast<std::size_t>(place)];
        if (slot.action < kFirstRowJump || slot.action > kLastRowJump) continue;
        if (slot.action - kFirstRowJump < place) slot.action = -1;
    }
}

void CMoveableTacticsWindowSet::Cancel() { ReturnRowsHome(); }

void CMoveableTacticsWindowSet::ReturnRowsHome() {
    for (CTacticsWindow& window : rows) window.ReturnHome();
    // The row let go of lies under the pointer already: no hover sound for it.
    for (CTacticsWindow& window : rows) window.TakeHoverSilently();
    dragRow = kNoRow;
    dragTarget = kNoTarget;
}

}  // namespace qm
