// How a unit decides: the rule walk over its tactics set, the candidate
// lists it narrows, the scores that pick a target among them, and the
// two-rule set of an action ordered at once.
#include <array>

#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "field/tactics/TacticsSets.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

namespace Status {
// Status numbers as HasStatus takes them. They also index received.entries, which ScoreCandidate
// relies on.
constexpr std::int32_t kBerserk = 1;
constexpr std::int32_t kConfused = 2;
constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kTaunted = 26;   // 挑発: power = the taunter's slot
constexpr std::int32_t kHidden = 49;    // 隠遁
constexpr std::int32_t kMole = 57;      // 土竜
constexpr std::int32_t kUnyielding = 71;
constexpr std::int32_t kDominated = 76;
constexpr std::int32_t kCarrying = 79;
}  // namespace Status

constexpr std::int32_t kSeesHidden = 161;  // auto skill

// Ability flag bits read by the decision.
constexpr std::uint32_t kKeepsRuleWhileCharging = 0x4;
constexpr std::uint32_t kAlwaysReevaluates = 0x8;
constexpr std::uint32_t kFourRules = 0x400;
constexpr std::uint32_t kIgnoresSides = 0x4000;
constexpr std::uint32_t kRevealedOnly = 0x80000;

// Target-rule flags of a skill record.
constexpr std::uint32_t kTargetOtherSideOrSelf = 0x1;
constexpr std::uint32_t kTargetOwnSide = 0x2;
constexpr std::uint32_t kTargetNotSelf = 0x8;
constexpr std::uint32_t kTargetRevival = 0x10000;
constexpr std::uint32_t kTargetPetrified = 0x20000;
constexpr std::uint32_t kTargetPresent = 0x80000;
constexpr std::uint32_t kTargetTwoJobs = 0x1000000;

// Effect kinds the score reads.
constexpr std::uint64_t kKindAttack = 0x1;
constexpr std::uint64_t kKindMagic = 0x2;
constexpr std::uint64_t kKindOneStatus = 0x4;
constexpr std::uint64_t kKindHeal = 0x8;
constexpr std::uint64_t kKindMp = 0x10;
constexpr std::array<std::uint64_t, 4> kStatusKinds = {0x4, 0x200, 0x400, 0x10000};

constexpr std::int32_t kRuleLimit = 16;
// One more than kRuleLimit on purpose. A step of 2 from rule 15 lands on 17, which must still
// reach the limit test that aborts the action, and not the earlier test that keeps it.
constexpr std::int32_t kNoLastRule = 17;
constexpr std::int32_t kFourRuleLimit = 4;
constexpr std::int32_t kMarkBase = 119;  // information flag 119 + rule
// The score a candidate must beat to be picked at all.
constexpr double kNoScore = -100000.0;
constexpr double kScoreUnit = 100000000.0;
constexpr double kTopScore = 2147483647.0;

// Control numbers are the rule's action less kFirstControlAction. Numbers 16 to 30 jump to rule
// index 1 to 15, so 16 leads to the second line.
enum Control : std::int32_t {
    kIgnore = 0,      // 無視
    kOnly = 1,        // のみ
    kExcept = 2,      // 除く
    kAnd = 3,         // かつ
    kIfAny = 4,       // いれば
    kIfNone = 5,      // いなければ
    kFirstGoto = 16,  // ２行目へ
    kLastGoto = 30,   // １６行目へ
    kEnd = 31,        // 終了
};

// The first rule takes the unit itself out of the list and hands the rest to the second, which
// uses action 7 on another unit of its own side. If that finds no target, the third repeats it
// from a fresh list in which the unit itself is not excluded.
CTacticsSet BuildConfused() {
    CTacticsSet set;
    set.slots[0] = {.enabled = 1, .condition = 0, .target = 3, .action = kFirstControlAction + kExcept, .value = 1};
    set.slots[1] = {.enabled = 1, .condition = 0, .target = 0, .action = 7, .value = 1};
    set.slots[2] = set.slots[1];
    return set;
}

// A single rule: action 7 on the other side.
CTacticsSet BuildBerserk() {
    CTacticsSet set;
    set.slots[0] = {.enabled = 1, .condition = 0, .target = 1, .action = 7, .value = 1};
    return set;
}

// A template. While the actions are -1 the rule walk skips both rules; ComputeEquipmentAction
// fills them in before each use.
CTacticsSet BuildEquipmentAction() {
    CTacticsSet set;
    set.slots[0] = {.enabled = 1, .condition = 1, .target = 2, .action = -1, .value = 1};
    set.slots[1] = {.enabled = 1, .condition = -1, .target = -1, .action = -1, .value = 1};
    return set;
}

bool SameSide(const CBattleObj& a, const CBattleObj& b) { return a.IsHostile() == b.IsHostile(); }

// An evaluator without a character cannot see a hidden unit. Called with the same unit twice, it
// tells whether a unit is hidden even from itself.
bool IsHiddenFrom(const CBattleObj& unit, const CBattleObj& evaluator) {
    return unit.HasStatus(Status::kHidden) &&
           !(evaluator.character != nullptr && evaluator.character->HoldsAutoSkill(kSeesHidden));
}

// Left squared to spare the root, so callers must compare it with a squared radius.
double SquaredDistance(const CMapObj& a, double x, double y) {
    const double dx = a.x - x;
    const double dy = a.y - y;
    return dx * dx + dy * dy;
}

// Packs the kept entries to the front in place. kept never passes i, so no unread entry is
// overwritten, and the order survives, which a first-wins rule depends on. If entries 1 and 3 of
// four pass, they move to 0 and 1 and the result is 2; what lies beyond that count is stale.
template <typename Test>
std::int32_t KeepEntries(TacticsCandidateList& list, std::int32_t count, Test test) {
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const TacticsCandidate& entry = list[static_cast<std::size_t>(i)];
        if (entry.unit != nullptr && test(*entry.unit)) list[static_cast<std::size_t>(kept++)] = entry;
    }
    return kept;
}

void CopyList(TacticsCandidateList& to, const TacticsCandidateList& from, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) to[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
}

// The use-item index of a rule's action id, -1 for other actions.
std::int32_t UseItemIndexOf(std::int32_t action) {
    // Counted from kOwnChoiceAction, not from the first use-item action. Callers treat only values
    // above 0 as an item.
    return action >= kFirstUseItemAction && action < kFirstInvalidAction ? action - kOwnChoiceAction : -1;
}

// The set a unit's job changes to by number; none for party jobs.
CTacticsSet* ChangedTactics(const CBattleCharacter& character, std::int32_t number) {
    // A number within the enemy tactics table picks that shared set. Any other number, such as -1,
    // goes back to the set of the enemy's own job row. The result points into a global table, so
    // the caller must not free it.
    const auto* kind = dynamic_cast<const CEnemyJobData*>(character.jobRecord);
    if (kind == nullptr) return nullptr;
    if (number >= 0 && number < kEnemyTacticsCount) return &g_EnemyTacticsTable[static_cast<std::size_t>(number)];
    const std::int32_t row = kind->EnemyNumber();
    if (row < 0 || row >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(row)].tactics;
}

// The learned level of skill `skill` in the member's job: jobs past the
// player's own and skills outside the job's list use level 1.
std::int32_t LearnedLevel(const CBattleCharacter& character, std::int32_t skill) {
    const auto* job = dynamic_cast<const CPlayerJobData*>(character.jobRecord);
    if (job == nullptr || job->id < 0 || job->id >= 32) return 1;
    const auto& levels = g_GameRecord.skillLevels[static_cast<std::size_t>(job->id)];
    // A skill's place in the job's list is also its place in the level row: the third skill reads
    // levels[2]. A stored level below 1 counts as 1.
    for (std::size_t entry = 0; entry < job->skills.size(); ++entry) {
        if (job->skills[entry].skillId != skill) continue;
        const std::int32_t level = entry < levels.size() ? static_cast<std::int32_t>(levels[entry].Get()) : 1;
        return level >= 1 ? level : 1;
    }
    return 1;
}

}  // namespace

const CTacticsSet g_ConfusedTactics = BuildConfused();
const CTacticsSet g_BerserkTactics = BuildBerserk();
// Not const, unlike the two above: ComputeEquipmentAction rewrites it for each order. All units
// share it, so its content holds only for the evaluation that follows at once.
CTacticsSet g_EquipmentActionTactics = BuildEquipmentAction();

// Compares units by address and leaves b as it is. Entries of a without a unit are dropped too.
std::int32_t SubtractCandidates(TacticsCandidateList& a, std::int32_t countA, const TacticsCandidateList& b,
                                std::int32_t countB) {
    return KeepEntries(a, countA, [&](const CBattleObj& unit) {
        for (std::int32_t i = 0; i < countB; ++i)
            if (b[static_cast<std::size_t>(i)].unit == &unit) return false;
        return true;
    });
}

// Confusion and domination come before berserk, so a unit with both follows the confused set. The
// result may be null, and EvaluateTactics then decides nothing.
const CTacticsSet* CBattleObj::GetActiveTactics() const {
    if (HasStatus(Status::kConfused) || HasStatus(Status::kDominated)) return &g_ConfusedTactics;
    if (HasStatus(Status::kBerserk)) return &g_BerserkTactics;
    return character != nullptr ? character->tactics : nullptr;
}

void CBattleObj::GetViewTarget(const CMapMode&, double viewX, double viewY, double viewZoom, double& outX,
                               double& outY, double& outRadius) const {
    outX = viewX;
    outY = viewY;
    // Ten and a half tiles of 32 pixels at zoom 1, which is 336; at zoom 2 it is 176. The zoom
    // must not be zero.
    outRadius = (10.0 / viewZoom + 0.5) * 32.0;
}

bool CBattleObj::IsRevealed(const CMapMode& map) const {
    if ((abilityFlags & kOwnView) != 0) return true;
    // The reach is 320 pixels at zoom 1 and shrinks as the zoom grows. Both sides of the
    // comparison are squared.
    const double reach = 10.0 / map.zoom * 32.0;
    return SquaredDistance(*this, map.cameraX, map.cameraY) < reach * reach;
}

// Tells whether the evaluator may consider this unit at all. The rules differ for a player's unit
// and for others, but both end with the distance to the view centre, not to the evaluator.
bool CBattleObj::IsCandidate(const CMapMode& map, const CBattleObj& evaluator, bool evaluatorIsPlayer,
                             double centerX, double centerY, double squaredRadius) const {
    if (active == 0 || IsHiddenFrom(*this, evaluator)) return false;
    if (!evaluatorIsPlayer) {
        if ((abilityFlags & kRevealedOnly) != 0 && !(map.battleCounter > -32 && IsRevealed(map))) return false;
        // A unit that is aiming at the evaluator counts at any distance. The hidden and revealed
        // tests come first and still shut it out.
        if (targetSlot == evaluator.index) return true;
    } else {
        if (!IsVisible() || (abilityFlags & kRevealedOnly) != 0) return false;
        // Player units pass over units of the non-hostile side that have an owner.
        if (!IsHostile() && owner != nullptr) return false;
    }
    return SquaredDistance(*this, centerX, centerY) < squaredRadius;
}

std::int32_t CBattleObj::CollectCandidates(const CMapMode& map, double viewX, double viewY, double viewZoom,
                                           TacticsCandidateList& out) const {
    double centerX = viewX;
    double centerY = viewY;
    double radius = 0.0;
    GetViewTarget(map, viewX, viewY, viewZoom, centerX, centerY, radius);
    const double squaredRadius = radius * radius;
    const bool isPlayer = dynamic_cast<const CPlayerObj*>(this) != nullptr;
    const CBattleObj* taunter = nullptr;
    // The taunt's power is the taunter's slot. The taunt binds only while that unit can be
    // targeted and is itself a candidate; otherwise the list is built as usual.
    if (const StatusEntry* taunt = character != nullptr ? character->FindStatus(Status::kTaunted) : nullptr) {
        const CBattleObj* unit = UnitInSlot(map, taunt->power);
        if (unit != nullptr && !unit->CannotBeTargeted() &&
            unit->IsCandidate(map, *this, isPlayer, centerX, centerY, squaredRadius))
            taunter = unit;
    }
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        CBattleObj* unit = UnitInSlot(map, slot);
        if (unit == nullptr) continue;
        // A taunter stands in for its whole side: other units of that side are left out, while the
        // opposite side is collected normally.
        if (taunter != nullptr && unit != taunter && SameSide(*unit, *taunter)) continue;
        if (unit != taunter && !unit->IsCandidate(map, *this, isPlayer, centerX, centerY, squaredRadius)) continue;
        // Measured from this unit, whereas the radius test used the view centre. Entries are added
        // in slot order, which is the order a first-wins rule sees unless a condition changes it.
        const double distance = SquaredDistance(*unit, x, y);
        out[static_cast<std::size_t>(count++)] = {.unit = unit, .word = 0, .key = distance, .distance = distance};
    }
    return count;
}

std::int32_t CBattleObj::FilterByTargetSide(const TacticsSlot& rule, TacticsCandidateList& list,
                                            std::int32_t count) const {
    const TacticsActor actor = MakeTacticsActor(*this);
    const CComSkillData* record = ActionRecord(GetTacticsActionId(&actor, rule));
    const bool notSelf = record != nullptr && (record->targetRule & kTargetNotSelf) != 0;
    // Target 0 keeps the unit's own side, 1 the other side, 3 the unit alone; any other value
    // leaves the list as it is.
    switch (rule.target) {
    case 0:
    case 1: {
        const bool own = rule.target == 0;
        return KeepEntries(list, count, [&](const CBattleObj& unit) {
            if (notSelf && &unit == this) return false;
            return SameSide(unit, *this) == own;
        });
    }
    case 3:
        if (IsHiddenFrom(*this, *this)) return 0;
        // Replaces the list whatever was in it, so a self rule works even with no candidates left.
        // An action that excludes its user is not checked here but in FilterByActionTarget.
        list[0] = {.unit = const_cast<CBattleObj*>(this), .word = 0, .key = 0.0, .distance = 0.0};
        return 1;
    default: return count;
    }
}

// Narrows the list to what the action's target rule allows. The side flags add up, each filtering
// what the last one left. After them exactly one state test runs, the first that matches of
// revival, petrified, present and the ordinary one. An action without a record keeps the whole
// list.
std::int32_t CBattleObj::FilterByActionTarget(const TacticsSlot& rule, TacticsCandidateList& list,
                                              std::int32_t count) const {
    const TacticsActor actor = MakeTacticsActor(*this);
    const CComSkillData* record = ActionRecord(GetTacticsActionId(&actor, rule));
    if (record == nullptr) return count;
    const std::uint32_t flags = record->targetRule;
    // This ability lifts the not-self flag along with the side flags, but FilterByTargetSide still
    // applies not-self for targets 0 and 1.
    if ((abilityFlags & kIgnoresSides) == 0) {
        if ((flags & kTargetOtherSideOrSelf) != 0)
            count = KeepEntries(list, count, [&](const CBattleObj& u) { return &u == this || !SameSide(u, *this); });
        if ((flags & kTargetOwnSide) != 0)
            count = KeepEntries(list, count, [&](const CBattleObj& u) { return SameSide(u, *this); });
        if ((flags & kTargetNotSelf) != 0) count = KeepEntries(list, count, [&](const CBattleObj& u) { return &u != this; });
    }
    // Returns before CannotBeTargeted is asked, so that test cannot drop the units a revival is
    // meant for. The petrified and present branches do the same.
    if ((flags & kTargetRevival) != 0)
        return KeepEntries(list, count, [](const CBattleObj& u) {
            if (!u.IsPresent() || u.HasStatus(Status::kUnyielding)) return true;
            return (u.abilityFlags & kNeverDown) == 0 && u.GetHP() <= 0;
        });
    if ((flags & kTargetPetrified) != 0)
        return KeepEntries(list, count, [](const CBattleObj& u) { return u.HasStatus(Status::kPetrified); });
    if ((flags & kTargetPresent) != 0)
        return KeepEntries(list, count, [](const CBattleObj& u) { return u.IsPresent(); });
    return KeepEntries(list, count, [&](const CBattleObj& u) {
        if (u.CannotBeTargeted()) return false;
        if ((flags & kTargetTwoJobs) == 0) return true;
        // A unit without a job gets -1, which matches neither job number.
        const std::int32_t job = u.character != nullptr && u.character->jobRecord != nullptr ? u.character->jobRecord->id : -1;
        return job == 122 || job == 260;
    });
}

// Higher is better. Effects are tried in a fixed order and the first that the skill has decides:
// status, attack or magic, heal, MP. Status scores put the effect's use before distance, attacks
// prefer the nearest unit, and heal and MP look for the lowest value and ignore distance.
double CBattleObj::ScoreCandidate(std::int32_t action, std::int32_t level, std::int32_t useItem,
                                  const TacticsCandidate& entry) const {
    const double d = entry.distance;
    const CComSkillData* record = ActionRecord(action);
    if (record == nullptr || entry.unit == nullptr) return kScoreUnit - d;
    const CBattleObj& target = *entry.unit;
    // A level outside the table falls back to the first block.
    const std::int32_t block = level >= 1 && level <= kComSkillLevelCount ? level - 1 : 0;
    const CComSkillLevel& levelRecord = record->levels[static_cast<std::size_t>(block)];
    const std::uint64_t kinds = record->effectMask;
    for (std::size_t which = 0; which < kStatusKinds.size(); ++which) {
        const std::uint64_t kind = kStatusKinds[which];
        if ((kinds & kind) == 0) continue;
        const EffectParams params = GetSkillEffectParams(levelRecord, kind, useItem > 0 ? useItem : 0);
        const std::int32_t p = params.empty() ? 0 : params[0];
        double k = 0.0;
        if (kind == kKindOneStatus) {
            const bool lent = p >= 0 && p < CModifierSet::kEntryCount && target.received.entries.test(static_cast<std::size_t>(p));
            // 2 for a target without the status, 1 if it is already on its way, 0 if held. A free
            // target at squared distance 4096 scores 299995904, well above a holder at distance 0
            // with 100000000.
            k = target.HasStatus(p) ? 0.0 : lent ? 1.0 : 2.0;
        } else {
            // The second to fourth kinds carry a 32-bit mask for statuses 0 to 31, 32 to 63 and 64
            // to 95. With mask 0x5, a target that holds status 0 and is being lent status 2 gets
            // 64 - 2 - 1 = 61.
            const std::int32_t first = static_cast<std::int32_t>(which - 1) * 32;
            k = 64.0;
            for (std::int32_t bit = 0; bit < 32; ++bit) {
                if ((static_cast<std::uint32_t>(p) & (1u << bit)) == 0) continue;
                if (target.HasStatus(first + bit)) k -= 2.0;
                if (target.received.entries.test(static_cast<std::size_t>(first + bit))) k -= 1.0;
            }
        }
        return kScoreUnit - d + k * kScoreUnit;
    }
    if ((kinds & (kKindAttack | kKindMagic)) != 0) return kScoreUnit - d;
    // Healing already on its way counts as HP, so units do not all pick the same target. 300 HP
    // with 200 coming ranks behind 400 HP with none.
    if ((kinds & kKindHeal) != 0) return kTopScore - target.received.value - target.GetHP();
    if ((kinds & kKindMp) != 0) return kTopScore - target.GetMP();
    return kScoreUnit - d;
}

// Walks the rules from the top and commits the first whose action is usable and has a target it
// would affect. The result is the index of that rule, or of an end rule that matched. -1 means
// that the unit cannot decide now, keeps its current action, has just changed its set, or found
// nothing and had its action aborted. Once the lent support is taken off, every return without a
// commit must call giveBack first, or the target's sums stay too low.
std::int32_t CBattleObj::EvaluateTactics(CMapMode& map, bool forced, double viewX, double viewY, double viewZoom) {
    if (!IsPresent() || character == nullptr) return -1;
    if (GetHP() <= 0 && (abilityFlags & kNeverDown) == 0 && !HasStatus(Status::kUnyielding)) return -1;
    if (HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying) || HasStatus(Status::kMole)) return -1;
    if (actionState == 2 || IsLockedCharging()) return -1;

    const CTacticsSet* set = forced ? &g_EquipmentActionTactics : GetActiveTactics();
    if (set == nullptr) return -1;
    std::int32_t limit = kRuleLimit;
    std::int32_t last = kNoLastRule;
    if (!forced) {
        if ((abilityFlags & kKeepsRuleWhileCharging) != 0 && actionState == 1 && ruleIndex >= 0) return -1;
        // Only rules up to the current one are worth trying, as later ones rank lower. A ruleIndex
        // of exactly -1 makes the walk end at its first test, so an ordered action is left alone;
        // anything below -1 allows the full set.
        last = ruleIndex;
        if (ruleIndex < -1 || (ruleIndex >= 0 && (abilityFlags & kAlwaysReevaluates) != 0)) last = kNoLastRule;
    }
    if ((abilityFlags & kFourRules) != 0) {
        limit = kFourRuleLimit;
        // 5 plays the part that 17 has for sixteen rules: a step of 2 from rule 3 lands on 5 and
        // still reaches the limit test.
        if (last > kFourRuleLimit) last = kFourRuleLimit + 1;
    }

    // base is what a new rule starts from, working is what the present rule narrows, and scratch
    // lets kExcept subtract without harming base.
    TacticsCandidateList base;
    TacticsCandidateList working;
    TacticsCandidateList scratch;
    std::int32_t baseCount = CollectCandidates(map, viewX, viewY, viewZoom, base);

    // The support this unit's pending action lends is not counted while it
    // decides; it goes back unless a rule is committed.
    CBattleObj* lentTo = actionState != 0 ? UnitInSlot(map, targetSlot) : nullptr;
    if (lentTo != nullptr) lentTo->received.Subtract(granted);
    const auto giveBack = [&] {
        if (lentTo != nullptr) lentTo->received.Add(granted);
    };
    const auto mark = [&](std::int32_t rule) { character->OpenInfo(kMarkBase + rule); };
    const TacticsActor actor = MakeTacticsActor(*this);

    // When fresh is true the next rule starts from base; when false it goes on with working, as
    // after kAnd and kExcept. The carried values belong to base and the plain ones to working, so
    // a restart takes them over.
    bool fresh = true;
    std::int32_t carriedScope = 1;
    std::int32_t scope = 1;
    bool carriedFirstWins = false;
    bool firstWins = false;
    std::int32_t workingCount = 0;
    std::int32_t i = 0;
    // Every step moves i forward, so the walk ends within the set.
    while (true) {
        // No rule up to the current one applied, so the action under way continues untouched.
        if (i > last) {
            giveBack();
            return -1;
        }
        if (i >= limit) {
            // The whole set was walked without a match, so the current action is dropped.
            giveBack();
            AbortAction(viewX, viewY, viewZoom, map, false, false);
            return -1;
        }
        const TacticsSlot& rule = set->slots[static_cast<std::size_t>(i)];
        const TacticsConditionType& type = ConditionTypeRow(ConditionTypeOf(rule.condition));
        if (fresh) scope = carriedScope;
        if (type.scope == 0) scope = 0;
        else if (type.scope == 2 && carriedScope == 1) scope = 2;
        // The walk has come back to the rule already being carried out. It is judged again only
        // with scope 2; otherwise the action simply goes on, without a new commit.
        if (i == last && scope != 2) {
            giveBack();
            return -1;
        }
        const auto next = [&](std::int32_t step, bool nextFresh) {
            i += step;
            fresh = nextFresh;
        };
        // A skipped rule also ends a chain: the rule after it starts from base again, even if a
        // kAnd came before.
        if (rule.enabled == 0 || rule.condition < 0 || rule.target < 0 || rule.action < 0) {
            next(1, true);
            continue;
        }
        const bool isControl = rule.action >= kFirstControlAction && rule.action < kControlActionEnd;
        const bool isChange = rule.action >= kTacticsChangeAction;
        const bool ordinary = !isControl && !isChange;
        std::int32_t action = -1;
        std::int32_t level = 0;
        std::int32_t useItem = -1;
        if (ordinary) {
            action = GetTacticsActionId(&actor, rule);
            // Whatever the name says, the result is used as the level, by CanUseAction,
            // WouldAffect and ScoreCandidate alike.
            level = GetTacticsActionTarget(&actor, rule);
            useItem = UseItemIndexOf(rule.action);
            if (!CanUseAction(map, level, action, useItem)) {
                next(1, true);
                continue;
            }
        }
        if (fresh) {
            CopyList(working, base, baseCount);
            workingCount = baseCount;
            firstWins = carriedFirstWins;
        }
        workingCount = FilterByTargetSide(rule, working, workingCount);
        if (ordinary && workingCount > 0) workingCount = FilterByActionTarget(rule, working, workingCount);
        // The condition is applied last, to units that already passed the side and action filters.
        // The count n it leaves is what control and change rules go by.
        const std::int32_t n = ApplySpecialEffect(rule, map, *this, working, workingCount, i);
        workingCount = n;
        // Once set, it stays for the rest of the chain and is reset only when a rule starts fresh.
        if (type.firstWins != 0) firstWins = true;

        if (isControl) {
            const std::int32_t control = rule.action - kFirstControlAction;
            if (control == kEnd) {
                // Returns the rule's index although no action is started; the current one is
                // aborted.
                if (n > 0) {
                    mark(i);
                    giveBack();
                    AbortAction(viewX, viewY, viewZoom, map, false, false);
                    return i;
                }
                next(1, true);
            } else if (control >= kFirstGoto && control <= kLastGoto) {
                // Control 20 leads to index 5. A jump to the same or an earlier rule counts as a
                // single step, which keeps the walk from looping.
                const std::int32_t to = control - kFirstGoto + 1;
                if (n > 0) mark(i);
                if (n > 0 && to > i) next(to - i, true);
                else next(1, true);
            } else if (control == kIgnore) {
                // Takes the matching units out of base, so no later rule in this walk finds them
                // through the list.
                baseCount = SubtractCandidates(base, baseCount, working, n);
                carriedFirstWins = firstWins;
                if (baseCount > 0) mark(i);
                next(1, true);
            } else if (control == kOnly) {
                // Later rules see only these units. If n is 0 base becomes empty, and only a rule
                // that targets the unit itself can still find someone. The scope is carried along
                // here, unlike in kIgnore.
                CopyList(base, working, n);
                baseCount = n;
                carriedFirstWins = firstWins;
                carriedScope = scope;
                if (n > 0) mark(i);
                next(1, true);
            } else if (control == kExcept) {
                // Gives the next rule all of base but the matches: from A, B, C with B matched it
                // gets A and C. The subtraction starts from base, so what an earlier kAnd left out
                // can come back.
                CopyList(scratch, base, baseCount);
                const std::int32_t left = SubtractCandidates(scratch, baseCount, working, n);
                CopyList(working, scratch, left);
                workingCount = left;
                if (left > 0) mark(i);
                next(1, false);
            } else if (control == kAnd) {
                if (n > 0) mark(i);
                next(1, false);
            } else if (control == kIfAny) {
                if (n > 0) mark(i);
                // Without a match the rule below is jumped over. kIfNone does the reverse.
                next(n > 0 ? 1 : 2, true);
            } else if (control == kIfNone) {
                if (n == 0) mark(i);
                next(n > 0 ? 2 : 1, true);
            } else {
                // Numbers between 6 and 15 have no effect.
                next(1, true);
            }
            continue;
        }
        if (isChange) {
            if (n > 0) {
                mark(i);
                if (CTacticsSet* changed = ChangedTactics(*character, rule.value)) {
                    // The use counts are cleared along with the change, so the new set starts from
                    // zero. Its rules are first walked on the next call, as this one returns.
                    ruleUseCounts.fill(0);
                    character->tactics = changed;
                    character->subTactics = rule.value;
                    giveBack();
                    return -1;
                }
            }
            next(1, true);
            continue;
        }
        // If the item cannot be taken, the rule is passed over like an unusable one.
        if (useItem > 0 && !character->TakeUseItem(useItem, false)) {
            next(1, true);
            continue;
        }
        std::int32_t bestSlot = -1;
        double bestScore = kNoScore;
        for (std::int32_t e = 0; e < workingCount; ++e) {
            const TacticsCandidate& entry = working[static_cast<std::size_t>(e)];
            // Units the action would do nothing to are passed over even under first-wins.
            // Otherwise the highest score wins, and a tie keeps the earlier entry because the
            // comparison is strict.
            if (entry.unit == nullptr || !WouldAffect(map, action, useItem, level, entry.unit->index)) continue;
            if (firstWins) {
                bestSlot = entry.unit->index;
                break;
            }
            const double score = ScoreCandidate(action, level, useItem, entry);
            if (score > bestScore) {
                bestScore = score;
                bestSlot = entry.unit->index;
            }
        }
        if (bestSlot >= 0) {
            CommitTacticsRule(map, bestSlot, i, forced, false);
            mark(i);
            // Must follow the commit. -1 makes later unforced walks stop at once, so the unit's
            // own tactics do not replace the ordered action.
            if (forced) ruleIndex = -1;
            return i;
        }
        // Nobody would be affected, so the next rule gets its turn with the full base list.
        next(1, true);
    }
}

// Turns an ordered action into the shared two-rule set and evaluates it at once around the map's
// camera. The result is true if a rule took hold.
bool CBattleObj::ComputeEquipmentAction(CMapMode& map, std::int32_t number) {
    if (character == nullptr) return false;
    std::int32_t level = 1;
    // Numbers below kOwnChoiceAction are skills and use the learned level; the number itself uses
    // the attack level, and higher ones stay at 1.
    if (number < kOwnChoiceAction) level = LearnedLevel(*character, number);
    else if (number == kOwnChoiceAction) level = character->GetAttackLevel();
    TacticsSlot& first = g_EquipmentActionTactics.slots[0];
    TacticsSlot& second = g_EquipmentActionTactics.slots[1];
    first.action = number;
    first.value = level;
    second.action = number;
    second.value = level;
    const TacticsActor actor = MakeTacticsActor(*this);
    const CComSkillData* record = ActionRecord(GetTacticsActionId(&actor, first));
    const std::uint32_t flags = record != nullptr ? record->skillClass : 0;
    const std::uint32_t side = record != nullptr ? record->targetRule & CComSkillData::kSideBits : 0;
    // The second rule is the fallback when the first finds no target. It names the side explicitly
    // from the skill's record, and 2, no side filter, when the record gives neither or is absent.
    second.condition = (flags & CComSkillData::kRecovery) != 0 ? 21 : 0;
    second.target = side == CComSkillData::kSideAllies ? 0 : side == CComSkillData::kSideEnemies ? 1 : 2;
    return EvaluateTactics(map, true, map.cameraX, map.cameraY, map.zoom) >= 0;
}

}  // namespace qm
