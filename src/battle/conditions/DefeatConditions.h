/*
 * Decides whether an enemy was beaten in a required way and words that requirement for the player.
 * Store takes the parameters and must run before Decide, which sets the starting answer and in one
 * case already reads them. Classes with Reactions then let unit events change the stored answer,
 * while those overriding IsSatisfied work it out from the owner, the record or the map each time
 * they are asked. Requirements start false and prohibitions start true, so an enemy to which
 * nothing happens satisfies only the prohibitions.
 */
#pragma once
// The defeat conditions: how an enemy is brought down (element, action kind,
// action, damage, status, one blow, a critical hit, crushed or felled), and a
// few that look at the party, the map or chance when asked. Mostly special-
// drop conditions: they hear the unit events of their enemy.
#include <cstdint>
#include <span>

#include "battle/conditions/SpCond.h"

namespace qm {

// Has no reaction rows and no answer of its own: after Decide it stays at no unless something
// outside this class changes it.
class CSPDCOnSteal : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
};

class CSPDCOnStone : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
};

// Element conditions: an element mask.
class CSPDCNoElement : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    // A prohibition holds until a hit breaks it.
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Judged on the defeating hit only; other elements used earlier do no harm.
class CSPDCKillElement : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Takes a number of elements, not a mask, and does not care which ones they are.
class CSPDCKillMultiElement : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { count = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t count = 0;
};

// Action-kind conditions: a mask of action flag-word bits.
class CSPDCNoType : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Once met it stays met: the rows can only turn the answer to true, whoever lands the defeating
// hit later.
class CSPDCDoType : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Stricter than the class above, since the action that defeats must itself have the flags.
class CSPDCKillType : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Defeated with (or without) one action.
class CSPDCKillSkill : public CSpCond {
public:
    explicit CSPDCKillSkill(bool withAction) : with(withAction) {}
    void Store(std::int32_t param1, std::int32_t) override { action = param1; }
    // Must stay the opposite of Preset(). If both gave the same value, a matching action would
    // change nothing.
    void Decide() override { satisfied = !with; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    // The value stored when the action matches: true for "with", false for "without".
    bool Preset() const override { return with; }
    bool with;
    std::int32_t action = 0;
};

// Crushed by an ice block: the crush's action.
class CSPDCIceBlock : public CSPDCKillSkill {
public:
    static constexpr std::int32_t kCrushAction = 216;
    CSPDCIceBlock() : CSPDCKillSkill(true) {}
    // Ignores the parameters, but still has to be called: the inherited rows compare with action,
    // which is 0 until this sets it.
    void Store(std::int32_t, std::int32_t) override { action = kCrushAction; }
    void Write(SpCondText& text) const override;
};

// Felled into water: the fall's action.
class CSPDCFall : public CSPDCKillSkill {
public:
    static constexpr std::int32_t kFallAction = 6;
    CSPDCFall() : CSPDCKillSkill(true) {}
    // As with the ice block, the action is fixed here and not read from the parameters.
    void Store(std::int32_t, std::int32_t) override { action = kFallAction; }
    void Write(SpCondText& text) const override;
};

// Defeated under one of the statuses of a mask of 32 from `first` on.
class CSPDCStatus : public CSpCond {
public:
    // The offset is fixed at construction and the mask comes later through Store, so one class can
    // cover different groups of 32 statuses.
    explicit CSPDCStatus(std::int32_t firstStatus) : first(firstStatus) {}
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    bool OwnerUnderMask() const;
    std::int32_t first;
    std::int32_t mask = 0;
};

// Its mask covers statuses 0 to 31 only, with no offset. Unlike the class above it reacts when a
// status is put on, so one that wears off before the defeat has still broken it.
class CSPDCNoBadStatus : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

// Takes a single status number, not a mask. Having been under it once is enough; it need not last
// until the defeat.
class CSPDCSetStatus : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { status = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t status = 0;
};

class CSPDCKillCrt : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

// The defeating hit's damage at least (or below) a threshold.
class CSPDCKillDamage : public CSpCond {
public:
    // Chooses the direction of the comparison; the threshold itself comes through Store.
    explicit CSPDCKillDamage(bool atLeastThreshold) : atLeast(atLeastThreshold) {}
    void Store(std::int32_t param1, std::int32_t) override { threshold = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    bool atLeast;
    std::int32_t threshold = 0;
};

// Any damage that leaves the unit standing fails it for good.
class CSPDCOneTurnKill : public CSpCond {
public:
    // Starts true and has only a row that turns it false, so a unit felled by its first damage
    // keeps the yes.
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    bool OwnerStanding() const;
};

// Starts true and fails only on a defeat by damage, so wounding the enemy first is allowed.
class CSPDCNotKillDmg : public CSpCond {
public:
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

// Stricter than the class above: damage of any amount fails it, even when the enemy is finished by
// other means.
class CSPDCNotDmg : public CSpCond {
public:
    void Decide() override { satisfied = true; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

// The kind's first defeat only.
class CSPDCFirstKill : public CSpCond {
public:
    // Reads the record at this point and keeps the result, where CSPDCKillNo below reads it again
    // each time it is asked.
    void Decide() override;
    void Write(SpCondText& text) const override;
};

// The defeat that brings the kind's count to exactly `number`.
class CSPDCKillNo : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { number = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t number = 0;
};

class CSPDCMPRatio : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        percent = param1;
        // A second parameter of 0 means "at least" and anything else "below"; the text follows the
        // same flag.
        atLeast = param2 == 0;
    }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t percent = 0;
    bool atLeast = true;
};

// Made to use (or not to use) one action.
class CSPDCUseSkill : public CSpCond {
public:
    explicit CSPDCUseSkill(bool doIt) : doUse(doIt) {}
    void Store(std::int32_t param1, std::int32_t param2) override {
        action = param1;
        // Kept for the text only; it takes no part in the test.
        tagParameter = param2;
    }
    // The opposite of Preset(), as in CSPDCKillSkill: "make it use" starts unmet, "do not let it
    // use" starts met.
    void Decide() override { satisfied = !doUse; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    bool Preset() const override { return doUse; }
    bool doUse;
    std::int32_t action = 0;
    std::int32_t tagParameter = 0;
};

// Looks at the owner when asked and keeps no state; without an owner the answer is no.
class CSPDCMimicry : public CSpCond {
public:
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
};

class CSPDCMapOption : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t mask = 0;
};

// One draw when made; a display answers no and draws nothing.
class CSPDCProbability : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { percent = param1; }
    // Reads percent, so Store has to come first. Calling this again would draw again and could
    // change the answer.
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t percent = 0;
};

// Asks about the party and not the enemy: a level above 0 in this skill is enough.
class CSPDCASkill : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { autoSkill = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t autoSkill = 0;
};

class CSPDCNight : public CSpCond {
public:
    // Zero asks for day, anything else for night.
    void Store(std::int32_t param1, std::int32_t) override { night = param1 != 0; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    bool night = false;
};

// Looks for the status on party members, unlike the other status conditions here, which are about
// the enemy.
class CSPDCPlayerStatus : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { status = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t status = 0;
};

}  // namespace qm
