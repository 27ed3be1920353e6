#pragma once
// The simplest generic actions: a cell animation on every target (plain and
// attack), the delayed animation and the counter-attack, the fading pictures,
// the shrinking picture, the screen flash, the action without pictures and the
// runner that starts one sub-action per target, one every 4 frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

struct NormalParams {
    std::int32_t image = 0;
    std::uint32_t colour = 0xffffffff;
    std::int32_t blend = 2;
    static NormalParams From(const ActionLiterals& l) { return {l.Int(0), l.Colour(1), l.Int(2)}; }
};

struct NormalAttackParams {
    std::int32_t image = 0;
    static NormalAttackParams From(const ActionLiterals& l) { return {l.Int(0)}; }
};

struct AdditionParams {
    std::int32_t image = 0;
    std::int32_t cellSize = 64;
    std::int32_t blend = 0;
    static AdditionParams From(const ActionLiterals& l) { return {l.Int(0), l.Int(1), l.Int(2)}; }
};

struct FadeInOutParams {
    std::int32_t image = 0;
    static FadeInOutParams From(const ActionLiterals& l) { return {l.Int(0)}; }
};

struct ShortenParams {
    std::int32_t image = 12;
    std::uint32_t colour = 0xffffffff;
    static ShortenParams From(const ActionLiterals& l) { return {l.Int(0), l.Colour(1)}; }
};

struct FlashParams {
    std::int32_t length = 16;
    std::uint32_t colour = 0xffffffff;
    static FlashParams From(const ActionLiterals& l) { return {l.Int(0), l.Colour(1)}; }
};

// An animation on every eligible target, the hit resolved at once; it ends
// with its last animation.
class CNormalAction : public CAction {
public:
    CNormalAction(const CAction& prototype, CMapMode& map, const NormalParams& params);
    bool Update(CMapMode& map) override;
};

// The plain attack: white, additive, with the attack pose.
class CNormalAttack : public CNormalAction {
public:
    CNormalAttack(const CAction& prototype, CMapMode& map, const NormalAttackParams& params);
    bool Update(CMapMode& map) override;
};

// Nothing for 8 frames, then a cell animation on every eligible target and the hit.
class CAdditionAction : public CAction {
public:
    static constexpr std::int32_t kStartFrame = 8;

    CAdditionAction(const CAction& prototype, CMapMode& map, const AdditionParams& params);
    bool Update(CMapMode& map) override;
    // Step k counts from the start frame.
    virtual void Step(CMapMode& map, std::int32_t k);

    std::int32_t image = 0;
    std::int32_t cellSize = 64;
    std::int32_t blend = 0;
};

// The counter-attack: the delayed animation with the attack pose at its steps 0 and 6.
class CCounterAttack : public CAdditionAction {
public:
    CCounterAttack(const CAction& prototype, CMapMode& map);
    void Step(CMapMode& map, std::int32_t k) override;
};

// The target's own picture fading out where it stands; the hit at once.
class CFadeOutAction : public CAction {
public:
    CFadeOutAction(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

class CFadeOutAttack : public CFadeOutAction {
public:
    CFadeOutAttack(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// A picture fading in and out on every eligible target, the hit at the
// middle of its full-strength span.
class CFadeInOutAction : public CAction {
public:
    CFadeInOutAction(const CAction& prototype, CMapMode& map, const FadeInOutParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t hitFrame = 16;
};

// A picture shrinking onto every eligible target; the hit when it has shrunk.
class CShortenAction : public CAction {
public:
    static constexpr std::int32_t kHitFrame = 12;

    CShortenAction(const CAction& prototype, CMapMode& map, const ShortenParams& params);
    bool Update(CMapMode& map) override;
};

// The white shrinking picture with the attack pose at the hit and 6 after.
class CShortenAttack : public CShortenAction {
public:
    CShortenAttack(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// A flash over the screen fading out over its length; the hit first.
class CFlashAction : public CAction {
public:
    CFlashAction(const CAction& prototype, CMapMode& map, const FlashParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t length = 16;
    std::uint32_t colour = 0xffffffff;
    bool finishAtEnd = true;
};

// No pictures: the hit on the first update, then the end countdown. Its
// special result counts as applied.
class CNoEffectAction : public CAction {
public:
    explicit CNoEffectAction(const CAction& prototype);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// One sub-action per target, one every 4 frames, each aimed at its target
// alone; ends once every target has had its sub-action and the last has
// begun its end countdown. Owns its sub-actions.
class CMAEffectAction : public CAction {
public:
    static constexpr std::int32_t kInterval = 4;

    CMAEffectAction(const CAction& prototype, CMapMode& map);
    ~CMAEffectAction() override;
    bool Update(CMapMode& map) override;
    void Draw(double cameraX, double cameraY, double zoom, CMapMode& map) override;

    const std::vector<std::unique_ptr<CAction>>& SubActions() const { return subActions_; }

private:
    // The embedded copy of the factory's prototype each sub-action is built from.
    class Prototype : public CAction {
    public:
        void CopyFrom(const CAction& prototype) { InitActionFromPrototype(prototype); }
    };

    void StartSubAction(CMapMode& map, std::int32_t index);

    Prototype prototype_;
    std::vector<std::unique_ptr<CAction>> subActions_;
};

}  // namespace qm
