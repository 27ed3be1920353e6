#pragma once
// The enemy units and the guest allies made from enemy records. Each carries
// its own character, set from its kind's row of the enemy table, and two
// special conditions: the first decides whether the special drop is paid
// out, the second whether the enemy appears at all and what class it is.
#include <cstdint>
#include <memory>

#include "battle/conditions/SpCond.h"
#include "field/units/BattleObj.h"
#include "game/character/EnemyCharacter.h"

namespace qm {

class CEnemyJobData;

class CEnemyObj : public CBattleObj {
public:
    // Classes by the second condition's type.
    static constexpr std::int32_t kClassPlain = 2;
    static constexpr std::int32_t kClassAllied = 3;
    static constexpr std::int32_t kClassHiddenFirst = 4;
    static constexpr std::int32_t kClassStaysDownFirst = 5;
    static constexpr std::int32_t kClassSecondMusic = 6;
    // Flag-word bits (the ability flags the auto skills give).
    static constexpr std::uint32_t kDecidesWhileBusy = 0x8;
    static constexpr std::uint32_t kStationary = 0x1000;
    static constexpr std::uint32_t kRides = 0x2000;
    // Sprite flag bits of the record.
    static constexpr std::uint32_t kSpriteWings = 0x20000;
    static constexpr std::uint32_t kSpriteFacesDown = 0x10000;
    static constexpr std::uint32_t kSpriteShiftRight = 0x80000;

    CEnemyObj() { character = &enemy; }
    ~CEnemyObj() override;

    // Sets the unit up as enemy `kind` (0..351) in enemy slot `slot` (the
    // unit index is slot + 21; friends use -16..-1) with its home at
    // (homeX, homeY). False, with the unit inactive, when refused.
    bool Setup(std::int32_t slot, std::int32_t kind, std::int32_t homeX, std::int32_t homeY, CMapMode* map,
               bool refuseOnBlock, bool ignoreClass, bool appearAtOnce, bool forceAppearance, bool loadSprite);

    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    void Deactivate() override;
    // A kind with the wing bit wears the wing picture as its overlay sheet.
    void LoadWings();
    void ResetBattleState(CMapMode& map) override;
    bool OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) override;
    // Hostile unless marked friendly (a guest ally, or a test's stand-in of one).
    bool IsHostile() const override { return notHostile == 0; }
    bool IsAllied() const override;
    bool IsBoss() const override;
    std::int32_t GetKillCount() const override;
    void ResetCondition() override;
    // An アカシオン (job 122) fused four times or more becomes an アカレギオン
    // (kind 228) where it stands, outside a boss battle and while the hunt
    // that names the アカレギオン runs. It changes at its next own step.
    void OnFused(CMapMode& map, std::int32_t power) override;
    void NotifyCondition(std::int32_t code, std::int32_t value) override;
    // A map event: to the appearance condition, when the unit has one.
    void NotifyAppearanceCondition(std::int32_t code, std::int32_t value) {
        if (appearCondition != nullptr) appearCondition->Notify(code, value);
    }
    double GetSpeed(const CMapMode* map) const override;
    void GetViewTarget(const CMapMode& map, double viewX, double viewY, double viewZoom, double& outX, double& outY,
                       double& outRadius) const override;

    // Engaged in a fight: up, able and hostile, and acting on the party.
    bool IsEngaged(const CMapMode& map) const;
    bool IsFighting(const CMapMode& map) const override { return IsEngaged(map); }
    // The first frame down, by whichever road the enemy falls: the unit's own
    // step or the stay-down step. A fall (not a stand-up) runs the map's
    // enemy-down action, which gives back the region's music after a boss.
    bool GoDown(CMapMode& map) override;
    // The first frame down of an enemy that stays down; true.
    bool DownStep(CMapMode& map);

    // The class tests.
    bool IsPlain() const;
    bool IsHidden() const;
    bool StaysDown() const;
    bool UsesSecondBossMusic() const;
    // What the map announces when it comes into play: a boss, or the target
    // of a hunting request.
    bool IsBossOrHuntTarget() const;
    // The second condition's type; -1 without a record.
    std::int32_t GetClass() const;
    const CEnemyJobData* Record() const { return enemy.enemyRecord; }
    // The record number (enemy kind + 32); -1 without a record.
    std::int32_t RecordNumber() const;

    CEnemyCharacter enemy;
    std::uint8_t notHostile = 0;
    std::uint8_t setUp = 0;
    std::int32_t enemyKind = -1;
    std::int32_t homeX = 0;
    std::int32_t homeY = 0;
    std::unique_ptr<CSpCond> dropCondition;
    std::unique_ptr<CSpCond> appearCondition;
    std::uint8_t alliedFlag = 0;
    std::uint8_t noBoss = 0;
    std::uint8_t sureRare = 0;
    // The decision byte, and its value before this frame.
    std::uint8_t decisionByte = 0;
    std::uint8_t previousDecision = 0;
    // The view radius in tiles of a friend (the map sets it).
    std::int32_t viewValue = 32;
    // Set when a fusion made the unit due to become the fused kind.
    std::uint8_t fusedFormDue = 0;

protected:
    // Sets the unit up again as the fused kind where it stands.
    void TakeFusedForm(CMapMode& map);
    // The conditions' answers: a missing condition is never satisfied.
    bool AppearConditionMet() const;
    bool DropConditionMet() const;
    bool IsUpForTests() const;
};

// A guest ally: an enemy record fighting on the party's side.
class CFriendObj : public CEnemyObj {
public:
    CFriendObj() { notHostile = 1; }
    bool IsFriend() const override { return true; }
    bool OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) override;
    void GetViewTarget(const CMapMode& map, double viewX, double viewY, double viewZoom, double& outX, double& outY,
                       double& outRadius) const override;
};

}  // namespace qm
