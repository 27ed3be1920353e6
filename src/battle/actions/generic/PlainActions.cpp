/*
 * Builds and runs the simplest battle actions, which show pictures on their targets and resolve a
 * hit. An action is filled from its prototype before its targets are collected, because the
 * collection and the hit both work on the action itself. Some classes place their pictures and hit
 * in the constructor; others leave the hit to a set frame of the update, and do not test for their
 * end before it. The runner at the end shows no pictures of its own: it has the factory build one
 * sub-action per target, owns them, and updates and draws them itself.
 */
#include "battle/actions/generic/PlainActions.h"

#include "battle/core/ActionFactory.h"
#include "battle/core/ActionTargets.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/units/BattleObj.h"

namespace qm {
namespace {

constexpr std::int32_t kAdditive = 2;
// The top byte is alpha, as the flash's update takes it apart, so this is white at full strength.
constexpr std::uint32_t kWhite = 0xffffffff;

// The sub-action of each runner number, and the row whose literals it takes.
constexpr std::int32_t kRunnerOfSteal = 445;
constexpr std::int32_t kRunnerOf386 = 447;
// Rows of the recipe table, not runner numbers: runner 447 takes its literals from row 386, any
// other from row 86.
constexpr std::int32_t kStealRow = 86;
constexpr std::int32_t k386Row = 386;

}  // namespace

// --- the cell animation on every target ----------------------------------------------

CNormalAction::CNormalAction(const CAction& prototype, CMapMode& map, const NormalParams& params) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t i = 0; i < count; ++i) {
        const CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*unit, x, y);
        // The casts drop the fraction toward zero, so 10.9 becomes 10 and -10.9 becomes -10.
        AddEffect(std::make_unique<CAnimationEffect>(params.image, FlipFor(unit), static_cast<std::int32_t>(x),
                                                     static_cast<std::int32_t>(y), params.colour, params.blend));
    }
    // Comes after the loop, so the targets are picked from the state before the blow. It runs
    // during construction, when a virtual call on the action reaches this class and not an
    // override in a derived one.
    ResolveActionHit(*this, map, nullptr);
}

bool CNormalAction::Update(CMapMode& map) { return SharedUpdate(map); }

// The base constructor has already placed the pictures and resolved the hit; only the update
// differs from the plain action.
CNormalAttack::CNormalAttack(const CAction& prototype, CMapMode& map, const NormalAttackParams& params)
    : CNormalAction(prototype, map, {params.image, kWhite, kAdditive}) {}

bool CNormalAttack::Update(CMapMode& map) { return AttackUpdate(map); }

// --- the delayed animation -------------------------------------------------------------

CAdditionAction::CAdditionAction(const CAction& prototype, CMapMode&, const AdditionParams& params)
    : image(params.image), cellSize(params.cellSize), blend(params.blend) {
    InitActionFromPrototype(prototype);
}

// Before frame 8 the effect list is still empty, so testing it then would end the action ahead of
// its pictures. At frame 8 the step runs first with k = 0 and fills the list before the test.
bool CAdditionAction::Update(CMapMode& map) {
    if (frame >= kStartFrame) {
        Step(map, frame - kStartFrame);
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

void CAdditionAction::Step(CMapMode& map, std::int32_t k) {
    FaceTarget(map);
    // Facing is renewed on every step, while the pictures and the hit come only once, at k = 0.
    if (k != 0) return;
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t i = 0; i < count; ++i) {
        const CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*unit, x, y);
        AddEffect(std::make_unique<CAnimationEffect>(image, FlipFor(unit), static_cast<std::int32_t>(x),
                                                     static_cast<std::int32_t>(y), cellSize, cellSize, 4, blend, 3));
    }
    ResolveActionHit(*this, map, nullptr);
}

CCounterAttack::CCounterAttack(const CAction& prototype, CMapMode& map)
    : CAdditionAction(prototype, map, {1, 64, kAdditive}) {}

// Steps 0 and 6 are frames 8 and 14 of the action. The pose is set before the base step, so at
// step 0 it is in place when the hit resolves.
void CCounterAttack::Step(CMapMode& map, std::int32_t k) {
    if (k == 0) SetPose(4, 8);
    if (k == 6) SetPose(5, 12);
    CAdditionAction::Step(map, k);
}

// --- fading pictures ---------------------------------------------------------------------

CFadeOutAction::CFadeOutAction(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t i = 0; i < count; ++i) {
        const CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*unit, x, y);
        AddEffect(std::make_unique<CFadeOutEffect>(FlipFor(unit), static_cast<std::int32_t>(x),
                                                   static_cast<std::int32_t>(y)));
    }
    ResolveActionHit(*this, map, nullptr);
}

bool CFadeOutAction::Update(CMapMode& map) { return SharedUpdate(map); }

CFadeOutAttack::CFadeOutAttack(const CAction& prototype, CMapMode& map) : CFadeOutAction(prototype, map) {}

bool CFadeOutAttack::Update(CMapMode& map) { return AttackUpdate(map); }

// Only the pictures start here; the hit waits for hitFrame in the update.
CFadeInOutAction::CFadeInOutAction(const CAction& prototype, CMapMode&, const FadeInOutParams& params) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t i = 0; i < count; ++i) {
        const CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
        double x = 0.0, y = 0.0;
        PlaceOnUnit(*unit, x, y);
        AddEffect(std::make_unique<CFadeInOutEffect>(params.image, FlipFor(unit), static_cast<std::int32_t>(x),
                                                     static_cast<std::int32_t>(y), 16, 0, kWhite));
    }
}

bool CFadeInOutAction::Update(CMapMode& map) {
    FaceTarget(map);
    // Tested for equality so that the hit resolves on one frame only; hitFrame is a plain field,
    // and a change to it must come before that frame.
    if (frame == hitFrame) ResolveActionHit(*this, map, nullptr);
    // Not before the hit: with no picture it still comes at its frame.
    if (frame >= hitFrame) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- the shrinking picture -----------------------------------------------------------------

CShortenAction::CShortenAction(const CAction& prototype, CMapMode&, const ShortenParams& params) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t i = 0; i < count; ++i) {
        CBattleObj* unit = eligible[static_cast<std::size_t>(i)];
        // Hands over the unit itself instead of a position worked out here, unlike the other
        // pictures.
        AddEffect(std::make_unique<CShortenEffect>(params.image, FlipFor(unit), unit, params.colour));
    }
}

bool CShortenAction::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == kHitFrame) ResolveActionHit(*this, map, nullptr);
    // Not before the hit, as with the fading picture.
    if (frame >= kHitFrame) FinishWhenEmpty();
    return CAction::Update(map);
}

CShortenAttack::CShortenAttack(const CAction& prototype, CMapMode& map)
    : CShortenAction(prototype, map, {12, kWhite}) {}

bool CShortenAttack::Update(CMapMode& map) {
    // Frames 12 and 18. The call precedes the base update, which resolves the hit at frame 12.
    AttackPose(kHitFrame, kHitFrame + 6);
    return CShortenAction::Update(map);
}

// --- the flash ----------------------------------------------------------------------------------

CFlashAction::CFlashAction(const CAction& prototype, CMapMode&, const FlashParams& params)
    : length(params.length), colour(params.colour) {
    InitActionFromPrototype(prototype);
}

bool CFlashAction::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 0) ResolveActionHit(*this, map, nullptr);
    // A length of 0 or less never enters this branch, so the division below cannot meet a zero;
    // the action then goes to its end on the first update, after the hit.
    if (frame < length) {
        const std::uint32_t alpha = colour >> 24;
        // Alpha falls in a straight line with the frames left. With length 16 and alpha 255, frame
        // 0 gives 255, frame 8 gives 8 * 255 / 16 = 127 and frame 15 gives 15. The 64-bit product
        // keeps a long flash from overflowing.
        const auto faded = static_cast<std::uint32_t>(static_cast<std::int64_t>(length - frame) * alpha / length);
        const std::uint32_t tint = (faded << 24) | (colour & 0x00ffffff);
        TintCorners(map, tint, tint, tint, tint);
    } else if (finishAtEnd) {
        Finish();
    }
    return CAction::Update(map);
}

// --- no pictures --------------------------------------------------------------------------------

CNoEffectAction::CNoEffectAction(const CAction& prototype) { InitActionFromPrototype(prototype); }

bool CNoEffectAction::Update(CMapMode& map) {
    if (frame == 0) ResolveActionHit(*this, map, nullptr);
    Finish();
    return CAction::Update(map);
}

// Reports success without touching either unit, whatever the level.
bool CNoEffectAction::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj&, std::int32_t) { return true; }

// --- one sub-action per target ---------------------------------------------------------------

CMAEffectAction::CMAEffectAction(const CAction& prototype, CMapMode&) {
    InitActionFromPrototype(prototype);
    // A second copy is kept because sub-actions are built on later frames, when the caller's
    // prototype may be gone or changed.
    prototype_.CopyFrom(prototype);
}

CMAEffectAction::~CMAEffectAction() { subActions_.clear(); }

// Retargets the one shared prototype to a single unit and builds a sub-action from it. The target
// fields are all rewritten on each start, so nothing is left over from the previous target. An
// empty target entry gives slot -1 and a count of 0. The index must be below targetCount.
void CMAEffectAction::StartSubAction(CMapMode& map, std::int32_t index) {
    CBattleObj* unit = targets[static_cast<std::size_t>(index)];
    prototype_.targetSlot = unit != nullptr ? unit->index : -1;
    prototype_.targets.fill(nullptr);
    prototype_.targets[0] = unit;
    prototype_.targetCount = unit != nullptr ? 1 : 0;
    prototype_.slotTargetOnly = true;
    const bool of386 = actionNumber == kRunnerOf386;
    const ActionClass cls = of386 ? ActionClass::Action_386 : ActionClass::Action_StealMagic;
    const ActionRecipe& row = ActionRecipeFor(of386 ? k386Row : kStealRow);
    // Levels 1 to 3 pick blocks 0 to 2; any other level falls back to block 0 instead of reading
    // outside the array.
    const std::size_t block = level >= 1 && level <= 3 ? static_cast<std::size_t>(level - 1) : 0;
    subActions_.push_back(MakeActionOfClass(cls, row.levels[block].literals, prototype_, map));
}

bool CMAEffectAction::Update(CMapMode& map) {
    FaceTarget(map);
    const std::int32_t next = frame / kInterval;
    // Frames 0, 4 and 8 start targets 0, 1 and 2. A new sub-action joins the list before the walk,
    // so it gets its first update on the same frame.
    if (frame % kInterval == 0 && next < targetCount) StartSubAction(map, next);
    // By index: a sub-action may start others through the map, never through
    // this list; the ones whose countdown has begun go after the walk.
    bool anyDone = false;
    for (std::size_t i = 0; i < subActions_.size(); ++i) {
        if (subActions_[i]->endCountdown < 0) {
            subActions_[i]->Update(map);
        } else {
            // A sub-action whose countdown began in its last update is dropped here on the next
            // one, without running the countdown out.
            subActions_[i].reset();
            anyDone = true;
        }
    }
    // Must happen before this update returns, since the next walk and the drawing use the entries
    // without a null test.
    if (anyDone) std::erase(subActions_, nullptr);
    // Every target has had its sub-action before the list may count as empty.
    if (subActions_.empty() && frame >= (targetCount - 1) * kInterval) Finish();
    return CAction::Update(map);
}

void CMAEffectAction::Draw(double cameraX, double cameraY, double zoom, CMapMode& map) {
    for (const auto& sub : subActions_) sub->Draw(cameraX, cameraY, zoom, map);
    CAction::Draw(cameraX, cameraY, zoom, map);
}

}  // namespace qm
