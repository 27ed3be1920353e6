#pragma once
// A fighter on the map: a party member's unit, an enemy or a guest ally. The
// unit walks as a moving object and fights with the parameters of its
// character, adjusted by the statuses it is under; it is also a compare
// interface, so the menus sort and compare units like characters.
//
// Here the unit appears, fades out, goes down and walks; its turn (choosing
// and running actions by its tactics, statuses ticking, regeneration, terrain
// and hazard damage) is in BattleObjTurn.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "field/objects/MoveObj.h"
#include "field/tactics/TacticsCandidate.h"
#include "field/units/ModifierSet.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/BattleCharacter.h"

namespace qm {

class CMapMode;

class CBattleObj : public CMoveObj, public CCompareParamInterface {
public:
    // Ability flag bits.
    static constexpr std::uint32_t kBoundToLink = 0x2000;
    static constexpr std::uint32_t kOwnView = 0x200;
    static constexpr std::uint32_t kNeverDown = 0x8000;
    static constexpr std::uint32_t kMarksFall = 0x40000;
    static constexpr std::uint32_t kDoubleRecovery = 0x400000;
    // Body flag bits.
    static constexpr std::uint32_t kBodyKindMask = 0xff;
    static constexpr std::uint32_t kBodyBaseKindOne = 0x200;
    static constexpr std::uint32_t kBodyKindOne = 0x1000;
    // Frames the target mark shows.
    static constexpr std::int32_t kTargetMarkFrames = 48;

    CBattleObj();
    ~CBattleObj() override;

    // Places the unit at a pixel position in unit slot `slot`, every battle
    // field at its start value, both modifier sets empty, then the flags.
    void InitBattleState(std::int32_t slot, double pixelX, double pixelY);
    // The ability and body flags from the character's auto skills.
    void RefreshFlags();
    // What the unit keeps for one battle, cleared at its end: among it the
    // rules' use counts, so a rule limited "1回に限り" serves once a battle.
    void ClearPerBattleBlock();
    // An inactive unit that has not begun appearing becomes active 17 updates later.
    void StartAppearing();

    // --- map object ------------------------------------------------------------
    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    std::int32_t GetLightRadius() const override;
    bool IsVisible() const override { return visible != 0; }
    // On a dark map: the unit is seen when its drawn body lies within `radius`
    // of the light at (lightX, lightY), widened by a quarter of its cell.
    void MarkIfLit(std::int32_t radius, double lightX, double lightY);
    void Deactivate() override;
    bool HasHoverLabel() const override { return true; }
    void ShowTargetMark() override;
    std::int32_t GetBaseKind() const override;
    CBattleObj* AsBattleObj() override { return this; }
    const CBattleObj* AsBattleObj() const override { return this; }
    std::int32_t GetKind(std::int32_t* out) const override;
    double GetSpeed(const CMapMode* map) const override;
    bool IsAvailable() const override;
    bool GetForcedDrift(double& outAngle, double& outRate) const override;
    // Kind-0 units of the party's side stand anchored on a map of anchored
    // formation (they ride).
    bool IsAnchored(std::int32_t kind, const CMapMode& map) const override;

    // --- unit operations ---------------------------------------------------------
    // End of a battle for this unit, or leaving the field: the unit fades out.
    // A unit in the middle of acting keeps its action, target and charge.
    virtual void ResetBattleState(CMapMode& map);
    virtual bool IsFighting(const CMapMode& map) const;
    virtual void GetAnchorPosition(const CMapMode& map, double& outX, double& outY) const;
    // The unit's defeat, once it has been down for 32 frames: ends its
    // action, tries the phoenix and the revival skill, else takes it off the
    // map (party units, units awaiting revival and units that stay down keep
    // their place). True when the unit is out, false when it was revived.
    virtual bool OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map);
    // The first frame down: stands the unit up once through the unyielding
    // status, else reports the fall, releases its links and clears the
    // statuses that do not outlast a fall. False when it stood up.
    virtual bool GoDown(CMapMode& map);
    virtual bool IsHostile() const { return false; }
    virtual bool IsFriend() const { return false; }
    virtual std::string GetName() const;
    virtual void NotifyCondition(std::int32_t, std::int32_t) {}
    virtual std::int32_t GetKillCount() const { return 0; }
    virtual bool IsBoss() const { return false; }
    virtual std::int32_t GetWeaponAttribute() const { return 0; }
    virtual void ResetCondition() {}
    // The unit has just been fused `power` times over (status 77).
    virtual void OnFused(CMapMode&, std::int32_t) {}
    // Held by an action that carries the unit across the field: a party unit
    // is then not put back on its anchor point; other units ignore it.
    virtual void SetHeld(std::uint8_t) {}

    // --- HP, MP and statuses --------------------------------------------------
    // Every change to a unit's HP, MP and statuses goes through these: they
    // gate on the unit's state and carry out what a status does to the unit.
    HpChange DamageHP(std::int32_t amount);
    // With `report`, a fall with the revival-wait skill puts the wait on.
    HpChange ApplyHPChange(CMapMode& map, double amount, bool report);
    void SpendMP(double amount);
    // Spends MP, drawing on the charging action's reserve when MP runs
    // short; true when the reserve was used (the action is then cancelled).
    bool ConsumeMP(CMapMode& map, double amount);
    // Heal flags: 0x10000000 passes the no-healing skill, 0x40000000 the
    // no-recovery skill, 0x2000000 revives (frees the unit from the
    // unyielding status first and heals it at 0 HP).
    HpChange HealHP(CMapMode& map, double amount, std::uint32_t flags);
    std::int32_t RestoreMP(bool force, double amount);
    std::int32_t SetHP(std::int32_t value);
    std::int32_t SetMP(std::int32_t value);
    // Puts status `status` on the unit; the entry, or null when refused.
    StatusEntry* InflictStatus(CMapMode& map, std::int32_t status, std::int32_t seconds, std::int32_t power,
                               std::int32_t third, bool skipAutoSkill, bool mayRefresh, bool accumulate);
    StatusEntry* InflictStatusDefault(CMapMode& map, std::int32_t status);
    // False when an auto skill keeps the status on.
    bool RemoveStatus(CMapMode& map, std::int32_t status);
    // Removes the entry at `position` unless an auto skill keeps it (then
    // steps past it); the next position.
    CBattleCharacter::StatusMap::iterator RemoveAllStatuses(CMapMode& map,
                                                            CBattleCharacter::StatusMap::iterator position,
                                                            bool report);
    void OnStatusRemoved(CMapMode& map, std::int32_t status, bool report);
    // Sets the charge to `percent` of the full charge (of the current one
    // with `fromCurrent`); the charge in percent, -1 without an action.
    std::int32_t SetChargePercent(std::int32_t percent, bool fromCurrent);

    // --- action gates, commit and start -------------------------------------------
    bool CanUseAction(CMapMode& map, std::int32_t level, std::int32_t action, std::int32_t useItem);
    bool PayActionCost(std::int32_t level, bool pay, std::int32_t action);
    // Whether this unit's action would do anything to the unit in `candidateSlot`.
    bool WouldAffect(CMapMode& map, std::int32_t action, std::int32_t useItem, std::int32_t level,
                     std::int32_t candidateSlot);
    // Whether this unit may take `status` from `actor` at `power`, `seconds`.
    bool CanReceiveStatus(const CBattleObj& actor, const CMapMode& map, std::int32_t power, std::int32_t seconds,
                          std::int32_t status) const;
    // Whether special result `result` (0..12) would work on this unit.
    bool CanReceiveSpecialResult(const CBattleObj& actor, std::int32_t result) const;
    bool CommitTacticsRule(CMapMode& map, std::int32_t slot, std::int32_t rule, bool forced, bool check);
    void StartAction(CMapMode& map);
    // Ends the pending action: the reserved MP goes back and the set it lent
    // comes off its target.
    void EndSupportAction(CMapMode& map);
    void CancelAction(CMapMode& map, bool force);
    void ClearActionState(CMapMode& map, bool reevaluate, double viewX, double viewY, double viewZoom);
    void AbortAction(double viewX, double viewY, double viewZoom, CMapMode& map, bool reevaluate, bool force);
    void SetTarget(std::int32_t slot);
    void RestoreGrantedSet(CMapMode& map);
    void ResetGrantedSet(CMapMode& map, bool clear);
    // The unit in `slot` of the map's unit table, or null.
    static CBattleObj* UnitInSlot(const CMapMode& map, std::int32_t slot);
    // Every action field back to none: goal steps, target, mark, pose, item,
    // action, state, rule, charge and reserved MP.
    void ResetActionFields();

    // --- drawing: sprite, weapon, wings, target mark, marks and bars, hover panel
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    void DrawShadow(double cameraX, double cameraY, double zoom) override;
    std::int32_t DrawSprite(double x, double y, double zoom, std::int32_t frame, std::uint32_t direction,
                            std::uint32_t colour, double scaleX, double scaleY) override;
    // One 20 x 20 cell of the weapon sheet at (x + offset) times the zoom;
    // `mirror` toggles the flip code's bit 2.
    void DrawWeapon(std::int32_t cellX, std::int32_t cellY, std::int32_t offsetX, std::int32_t offsetY, bool mirror,
                    double x, double y, double zoom, std::int32_t flip);
    // Mode: the facing; 0 leaves out the right-hand wing, 2 the left-hand one.
    void DrawWings(std::int32_t mode, double x, double y, double zoom, std::uint32_t colour, std::uint32_t blend);
    void DrawTargetMark(CMapMode& map, double cameraX, double cameraY, double zoom);
    void DrawOverlay(CMapMode& map, double cameraX, double cameraY, double zoom);
    // The action's name centred over screen point (x, y) on a background of
    // half the alpha, with the charge bar under it when asked.
    void DrawActionLabel(double x, double y, double zoom, std::int32_t alpha, bool withCharge);
    void GetChargeGauge(std::uint32_t& outColour, std::int32_t& outValue, std::int32_t& outMaximum) const;
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;
    void DrawGaugeRow(const CPlaneWindow& panel, const char* label, std::int32_t value, std::int32_t maximum,
                      bool known, std::int32_t y, std::uint32_t colour) const;
    std::string GetActionDisplayName() const;
    // Character states the look reads. The character keeps no vanished or
    // glow flag, and nothing sets one: never.
    bool IsVanished() const { return false; }
    bool IsGlowing() const { return false; }
    // The block of at least type `kind` under the unit, or -1.
    std::int32_t FindBlockUnder(const CMapMode& map, std::int32_t kind) const;

    // --- elements and experience ------------------------------------------------
    // `mask` with the weapon-element bit replaced by the unit's own attack
    // elements (and the element its status 39 names); unchanged without it.
    std::int32_t ResolveAttackElements(std::int32_t mask) const;
    // A party unit's share of a defeat: the victory recovery of MP (and then
    // HP) unless the unit is incapacitated, then the experience. True when
    // the member's level rose; other units gain nothing.
    bool GainExperience(std::int32_t amount);

    // --- parameters --------------------------------------------------------------
    std::int32_t CompareMaxHp() const override;
    std::int32_t CompareMaxMp() const override;
    double CompareAttackRate() const override;
    std::int32_t CompareDefence() const override;
    std::int32_t CompareStrength() const override { return GetEffectiveParam4(); }
    std::int32_t CompareMagic() const override { return GetEffectiveParam5(); }
    std::int32_t CompareSpeed() const override { return GetEffectiveParam6(); }
    double CompareMovement() const override { return GetMoveSpeed(); }
    std::int32_t CompareMinRange() const override;
    std::int32_t CompareMaxRange() const override;
    std::int32_t CompareAccuracy() const override;
    std::int32_t CompareEvasion() const override;
    std::int32_t CompareCritical() const override;
    const CBattleCharacter* GetCompareOwner() const override { return character; }

    std::int32_t GetMaxHP() const { return CompareMaxHp(); }
    std::int32_t GetMaxMP() const { return CompareMaxMp(); }
    std::int32_t GetDefence() const { return CompareDefence(); }
    std::int32_t GetEffectiveParam4() const;  // strength
    std::int32_t GetEffectiveParam5() const;  // magic
    std::int32_t GetEffectiveParam6() const;  // speed
    double GetMoveSpeed() const;
    std::int32_t GetEvasion() const { return CompareEvasion(); }
    std::int32_t GetCriticalRate() const { return CompareCritical(); }
    // Percent taken from attacks of element `element`.
    std::int32_t GetElementRate(std::int32_t element) const;
    // Percent chance of warding status `status` off.
    std::int32_t GetStatusResistance(std::int32_t status) const;
    double GetRecoveryFactor() const;
    // The reach in tiles of `action` at `level` toward `other`: the
    // character's range of the skill toward the other unit's character (the
    // body's reach added when the two are on different sides), a tile more
    // where the unit stands anchored.
    SkillRange GetActionRange(const CBattleObj& other, const CMapMode& map, std::int32_t action,
                              std::int32_t level) const;
    // The charge the current action needs, in frames; 0 without one.
    std::int32_t GetActionChargeTime() const;

    std::int32_t GetHP() const;
    std::int32_t GetMP() const;
    // HP plus the value of the set received from other units' support.
    std::int32_t GetTotalHP() const;
    std::int32_t GetTotalMP() const;
    // The first per-level value of the light auto skill, plus the power of
    // the light status.
    std::int32_t GetLightValue() const;
    // The auto skill's per-level value pair at the level held; (0, 0) when not held.
    AutoSkillEffect GetSkillLevelValue(std::int32_t autoSkill) const;
    // Power of status `status`; 0 when the character lacks it.
    std::int32_t StatusPower(std::int32_t status) const;
    bool HasStatus(std::int32_t status) const;

    // --- state tests ---------------------------------------------------------------
    bool IsPresent() const { return active != 0 || appearCounter >= 0; }
    bool IsDown(bool strict) const;
    bool IsAbsentOrDown(bool strict) const { return !IsPresent() || IsDown(strict); }
    bool IsOutOfAction(bool strict) const;
    bool CannotBeTargeted() const;
    bool IsIncapacitated() const;
    bool IsSighted() const;
    // Charging a leaping action: it cannot be interrupted.
    bool IsLockedCharging() const;
    bool IsStatusGuarded(std::int32_t status) const;
    bool IsGrantedBySupport(std::int32_t status) const;

    // --- tactics: choosing a rule and a target (src/field/tactics) -------------
    // Walks the rules of the set in force and commits the first usable one;
    // the rule index, or -1. Forced runs the equipment-action set.
    std::int32_t EvaluateTactics(CMapMode& map, bool forced, double viewX, double viewY, double viewZoom);
    // Confused or dominated units follow the confused set, berserk ones the
    // berserk set, others their character's; null without one.
    const CTacticsSet* GetActiveTactics() const;
    std::int32_t CollectCandidates(const CMapMode& map, double viewX, double viewY, double viewZoom,
                                   TacticsCandidateList& out) const;
    // Whether this unit may be a candidate of `evaluator` searching round
    // (centerX, centerY) within the squared radius.
    bool IsCandidate(const CMapMode& map, const CBattleObj& evaluator, bool evaluatorIsPlayer, double centerX,
                     double centerY, double squaredRadius) const;
    std::int32_t FilterByTargetSide(const TacticsSlot& rule, TacticsCandidateList& list, std::int32_t count) const;
    std::int32_t FilterByActionTarget(const TacticsSlot& rule, TacticsCandidateList& list, std::int32_t count) const;
    double ScoreCandidate(std::int32_t action, std::int32_t level, std::int32_t useItem,
                          const TacticsCandidate& entry) const;
    // Uses skill, own choice or item `number` at once through a two-rule set:
    // the clicked unit, else the best of its side; whether a rule was chosen.
    bool ComputeEquipmentAction(CMapMode& map, std::int32_t number);
    // Where the unit looks for candidates: the centre and radius (pixels)
    // for a view at (viewX, viewY, viewZoom). The base keeps the view's centre
    // and a radius of (10 / zoom + 0.5) tiles.
    virtual void GetViewTarget(const CMapMode& map, double viewX, double viewY, double viewZoom, double& outX,
                               double& outY, double& outRadius) const;
    // Always seen, or strictly within 10 / zoom tiles of the view centre.
    bool IsRevealed(const CMapMode& map) const;
    virtual bool IsAllied() const { return false; }
    // What the unit's conditions remember of its last action while idle:
    // the action, the frame it started and the element bits it used.
    std::int32_t lastAction = -1;
    std::int32_t lastActionFrame = 0;
    std::uint32_t usedElements = 0;

    // --- turn: one frame of the unit's fight (BattleObjTurn.cpp) ----------------------
    // Action state 1: walks into range, gathers charge, starts the action, or
    // retargets by its rule when the target is lost.
    void UpdateCharging(CMapMode& map, double cameraX, double cameraY, double zoom);
    // Action state 2: waits the action's recovery out, then chooses again.
    void UpdateActing(CMapMode& map, double cameraX, double cameraY, double zoom);
    // The walk goal for the action toward (targetX, targetY), within the range.
    void KeepRange(CMapMode& map, std::int32_t targetX, std::int32_t targetY, double maximum, double minimum);
    void TickStatuses(CMapMode& map);
    bool StatusTicksNow(std::int32_t status, std::uint8_t timeStop) const;
    // The map's hazard for this unit; the out flag is cleared by a rate of 200 or more.
    std::int32_t GetHazardDamage(std::uint32_t options, bool& outFlag);
    std::int32_t GetElementDamage(std::int32_t amount, std::int32_t element, bool& outFlag);
    void TryLateRevival(CMapMode& map);
    void ApplyMapOption(CMapMode& map, std::uint32_t options);
    // Within (10 / zoom + extra) tiles of the view centre, or with a view of its own.
    bool IsNear(double viewX, double viewY, double viewZoom, double extra) const;
    // The two frame timers (the countdown and the target mark's), counted
    // back on frames the map is paused.
    void CountDownTimers();
    // The moving part's idle walking that the drawing reads: two wander
    // values, the wander byte and its frame.
    std::int32_t wanderX = 0;
    std::int32_t wanderY = 0;
    std::uint8_t wanderByte = 0;
    std::int32_t wanderFrame = 0;
    // The option word the unit last applied.
    std::uint32_t appliedOption = 0;
    // The ground's own action under the unit (falling into water, lava, a
    // hole): the terrain kind's first action entry starts with its value.
    void ApplyFieldEffect(CMapMode& map) override;

    // --- fields --------------------------------------------------------------------
    CBattleCharacter* character = nullptr;  // not owned
    TextureSlot overlaySheet = nullptr;
    std::int32_t appearCounter = -1;
    std::int32_t fadeCounter = -1;
    std::int32_t downCounter = -1;
    std::uint8_t standUpReady = 1;
    std::int32_t useItemIndex = -1;
    std::int32_t actionNumber = -1;
    std::int32_t levelBlock = 0;
    std::int32_t actionState = 0;  // 0 none, 1 charging, 2 acting
    std::int32_t ruleIndex = -2;   // -2 none, -1 hold
    std::int32_t targetSlot = -1;
    std::int32_t chargeCounter = 0;
    std::int32_t waiting = 0;
    std::int32_t engagedFrames = -1;
    std::int32_t countdown = -1;
    std::int32_t targetMarkCountdown = -1;
    std::int32_t liftCounter = -1;
    std::int32_t reservedMp = 0;
    std::uint8_t inView = 1;
    std::uint8_t mayMove = 1;
    std::uint8_t visible = 1;
    std::int32_t lastDamage = 0;
    std::uint8_t linkFlag = 0;
    CModifierSet received;
    CModifierSet granted;
    const void* terrainAttribute = nullptr;
    std::int32_t terrainFacing = -1;
    double hpFlow = 0.0;
    // The summoner or launcher that made this unit; null for the others. It
    // is also the unit this one is linked to: a rider (ability flag 0x2000)
    // rides its summoner and falls with it, a launcher's options keep it
    // from launching the same kind again, and a party unit's tactics pass
    // over a friendly unit that belongs to someone.
    const CBattleObj* owner = nullptr;
    // The unit whose call brought this one as its follower; null for the
    // others. A follower does not call in its turn, and a caller calls again
    // only once none it brought is left.
    const CBattleObj* caller = nullptr;
    std::array<std::int32_t, 7> resolutionWords{0, -1, 0, 0, 0, 0, 0};
    std::int32_t battleBlockA = 0;
    std::int32_t battleBlockB = -1;
    std::array<std::uint8_t, 16> ruleUseCounts{};
    std::array<std::int32_t, 5> battleBlockWords{};
    std::int32_t battleWord = 0;
    std::int32_t pendingElement = -1;  // set by the angel-power status
    std::uint32_t angelPowerMask = 0;  // the angel powers the unit has received, one bit each
    std::int32_t largestRegeneration = -1;
    // What the unit's actions have dealt and healed (the amounts).
    std::int32_t damageDealt = 0;
    std::int32_t healingDone = 0;
    std::int32_t healingAdded = 0;  // the HP those heals actually added
    std::int32_t hpTakenDealt = 0;  // the part of damageDealt that took HP actually held
    // For party units: the damage taken, and the largest single hit with the
    // enemy kind that dealt it (-1 none) and its action number (-1 none).
    std::int32_t damageTaken = 0;
    std::int32_t largestHit = 0;
    std::int32_t largestHitKind = -1;
    std::int32_t largestHitAction = -1;
    // For party units: set when a blow fells the unit while its state word
    // holds the fall mark (kMarksFall).
    std::uint8_t fallenByDamage = 0;
    // For party units: bit n set once the unit has suffered bad status n.
    std::uint32_t sufferedMask = 0;
    std::int32_t spriteTimer = 0;
    std::int32_t actingAction = -1;
    std::int32_t actingTarget = -1;

protected:
    // The down test of the map frame: absent, or out of HP without a flag
    // that keeps the unit standing.
    bool IsDownNow() const;
    // In the recovery after its action, the unit still walks.
    bool WalksWhileActing() const;
    // The 255 cap of strength, magic, speed and defence: party units keep
    // more under the order state that lifts it, hostile units never.
    std::int32_t CapAt255(std::int32_t value) const;
};

}  // namespace qm
