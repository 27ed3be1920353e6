#pragma once
// A running battle action: a skill, spell, item use or attack a unit performs.
// The map mode owns it in its action list, updates it once a frame (the class's
// own Update while it runs, the base one during the end countdown) and deletes
// it when Update answers false. The action owns its effects.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/effects/ActionEffect.h"

namespace qm {

class CBattleObj;
class CMapMode;

class CAction {
public:
    static constexpr std::size_t kMaxTargets = 85;

    CAction() = default;
    virtual ~CAction() = default;
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    // The frame and the effects; during the end countdown false once it has
    // run out. Derived updates end by calling this one.
    virtual bool Update(CMapMode& map);
    virtual void Draw(double cameraX, double cameraY, double zoom, CMapMode& map);
    // Starts the end countdown (24 - frame below frame 16, else 8) and
    // finishes every effect; later calls do nothing.
    virtual void Finish();
    virtual bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level);

    bool blocking = false;
    bool blockingEndsEarly = false;  // stops holding the clock after frame 64
    CBattleObj* actor = nullptr;     // not owned
    std::int32_t frame = 0;
    std::int32_t endCountdown = -1;
    std::vector<std::unique_ptr<CActionEffect>> effects;
    std::int32_t actionNumber = 0;
    std::int32_t level = 1;
    std::int32_t targetSlot = 0;
    std::array<CBattleObj*, kMaxTargets> targets{};
    std::int32_t targetCount = 0;
    bool slotTargetOnly = false;
    double mpCostRatio = 0.0;
    double hpCostRatio = 0.0;
    std::int32_t damageResult = 0;
    std::array<std::int32_t, 3> statusResult{};
    bool countsForRecord = false;
    bool firstResolution = true;
};

}  // namespace qm
