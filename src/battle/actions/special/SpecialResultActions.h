#pragma once
// The actions whose hit does something no effect kind of their record can:
// carrying a fallen unit and putting it down, sending units home, stripping,
// junking or stealing equipment, draining the party's consumables, teleporting,
// forcing a unit's next action, summoning, clearing map options, putting out
// the torches, copying the target's parameters and turning an enemy into
// another class of its job group. Each looks like the action it is built on;
// the hit resolution calls its ApplySpecialResult once per target when the
// record asks for the special result.
#include <cstdint>
#include <span>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/actions/generic/PlainActions.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/actions/magic/SkillActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CBattleObj;
class CMapMode;

// --- the carry: the hit comes in the constructor, the step only ends -------------

// Resets the target's battle state.
class CAction_244 : public CAction {
public:
    CAction_244(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// The attacker takes up a fallen unit the record's status has just marked as
// carried ("担ぐ"), and is itself marked as carrying it ("担ぎ中").
class CAction_Carry : public CAction {
public:
    CAction_Carry(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// The attacker puts down what it carries; where a block stands, the unit
// cannot be put down and stays on the carrier.
class CAction_DropOff : public CAction {
public:
    CAction_DropOff(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// --- particle bursts with a result -----------------------------------------------------------

// "帰還": the user goes home with the loot; at level 3 it may send two others.
class CAction_203 : public CParticleAction {
public:
    static constexpr std::int32_t kMaxOthersSent = 2;
    CAction_203(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::int32_t othersSent = 0;  // by this use
};

// Every piece of a party member's equipment back into the stock.
class CAction_309 : public CParticleAction {
public:
    CAction_309(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Drains as many of the party's consumable slots as the level.
class CAction_310 : public CParticleAction {
public:
    CAction_310(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// The target at once uses action 341.
class CAction_338 : public CParticleAction {
public:
    CAction_338(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

struct StealAfterStatusParams {
    std::int32_t firstSlot = 0;  // equipment slot; the next one is tried too
    std::uint32_t colour = 0xffffffff;
    static StealAfterStatusParams From(const ActionLiterals& l) { return {l.Int(0), l.Colour(1)}; }
};

// Once its status took hold, steals the first of two equipment slots it can.
class CAction_344 : public CParticleAction {
public:
    CAction_344(const CAction& prototype, CMapMode& map, const StealAfterStatusParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::int32_t firstSlot = 0;
};

struct ClearOptionParams {
    std::uint32_t bits = 0;  // the map-option bits to clear
    std::uint32_t colour = 0xffffffff;
    static ClearOptionParams From(const ActionLiterals& l) {
        return {static_cast<std::uint32_t>(l.Real(0)), l.Colour(1)};
    }
};

// Clears map-option bits.
class CAction_417 : public CParticleAction {
public:
    CAction_417(const CAction& prototype, CMapMode& map, const ClearOptionParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::uint32_t bits = 0;
};

// An enemy standing for a player job becomes another job of the same group.
class CAction_448 : public CParticleAction {
public:
    static constexpr std::int32_t kFirstJobKind = 321;  // enemy kind of job 0
    CAction_448(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// --- flashes with a result -----------------------------------------------------------------

// Teleports the target to a random free tile at least 11 tiles in from the edges.
class CAction_308 : public CFlashAction {
public:
    static constexpr std::int32_t kTries = 64;
    static constexpr std::int32_t kEdgeTiles = 11;
    CAction_308(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Puts out the torches of the map's script objects; a field action.
class CAction_434 : public CFlashAction {
public:
    CAction_434(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Each use summons the next enemy of a growing series.
class CAction_439 : public CFlashAction {
public:
    static constexpr std::int32_t kFirstKind = 321;
    CAction_439(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Drains up to ten of the party's consumable slots.
class CAction_451 : public CFlashAction {
public:
    static constexpr std::int32_t kSlots = 10;
    CAction_451(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

struct StealBothParams {
    std::int32_t firstSlot = 0;
    static StealBothParams From(const ActionLiterals& l) { return {l.Int(0)}; }
};

// Once its status took hold, steals from both of two equipment slots.
class CAction_453 : public CFlashAction {
public:
    CAction_453(const CAction& prototype, CMapMode& map, const StealBothParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::int32_t firstSlot = 0;
};

// --- other templates -----------------------------------------------------------------------

// The target at once uses action 306 on itself.
class CAction_337 : public CShortenAction {
public:
    static constexpr std::int32_t kForcedAction = 306;
    CAction_337(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Provoke: an idle target uses action 340 and turns on the attacker.
class CAction_339 : public CConcentrateAction {
public:
    CAction_339(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// A party member's weapons and armour turn into junk; what they were lies
// as lost property where the attacker stands.
class CAction_365 : public CMultiSpreadAction {
public:
    static constexpr std::int32_t kLastJunkable = 572;  // items above are kept
    static constexpr std::int32_t kWeaponJunk = 574;    // 574 or 575
    static constexpr std::int32_t kArmourJunk = 579;    // 579 to 581
    CAction_365(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// A new member of job 29 joins the party.
class CAction_366 : public CMultiSpreadAction {
public:
    static constexpr std::int32_t kJob = 29;
    CAction_366(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// One shadow enemy per party slot, by the member's job; the user becomes "虚無".
class CAction_372 : public CNoEffectAction {
public:
    static constexpr std::int32_t kNoMemberKind = 271;
    CAction_372(const CAction& prototype, CMapMode& map);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
    // The shadow's enemy kind for a member of `job`; 271 for none or a job
    // outside the table.
    static std::int32_t ShadowKind(std::int32_t job);
};

// The user's HP becomes 0.
class CAction_373 : public CNoEffectAction {
public:
    explicit CAction_373(const CAction& prototype);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// --- copying parameters -----------------------------------------------------------------------

// One parameter the copying actions bring the copier to: the copier's value,
// the copied unit's value, and the statuses that hold the difference.
struct CopyParamRule {
    std::int32_t (*copierValue)(const CBattleObj&);
    std::int32_t (*copiedValue)(const CBattleObj&);
    std::int32_t downStatus;
    std::int32_t upStatus;
};
// Maximum HP and MP (action 370).
std::span<const CopyParamRule> CopyVitalsRules();
// Strength, magic and speed (action 371): the copier's effective values
// against the copied character's own.
std::span<const CopyParamRule> CopyAbilityRules();
// The copying actions' special result: nothing under "解呪"; else "COPY!"
// over the copier, a log line, and per rule the copier's old down and up
// statuses replaced by the one that makes up the difference, for a minute.
bool ApplyCopyParam(CMapMode& map, CBattleObj& copier, const CBattleObj& copied, std::span<const CopyParamRule> rules);

// The power drawn out of the target in green: its hit copies the parameters
// of its rules.
class CAction_CopyParam : public CAction_StealMagic {
public:
    static constexpr std::uint32_t kColour = 0xff00ff00;
    CAction_CopyParam(const CAction& prototype, CMapMode& map, std::span<const CopyParamRule> rules);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

private:
    std::span<const CopyParamRule> rules;
};

// Copies the target's maximum HP and MP.
class CAction_370 : public CAction_CopyParam {
public:
    CAction_370(const CAction& prototype, CMapMode& map);
};

// Copies the target's strength, magic and speed.
class CAction_371 : public CAction_CopyParam {
public:
    CAction_371(const CAction& prototype, CMapMode& map);
};

}  // namespace qm
