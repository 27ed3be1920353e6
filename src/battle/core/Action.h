#pragma once
// A running battle action: a skill, spell, item use or attack a unit performs.
// The map mode owns it in its action list, updates it once a frame (the class's
// own Update while it runs, the base one during the end countdown) and deletes
// it when Update answers false. The action owns its effects.
//
// The factory builds a prototype with the public constructor (which gathers
// the targets at once); every concrete class copies it first thing through
// InitActionFromPrototype. The protected toolkit below holds the small steps
// the concrete classes repeat: facing, poses, sounds, tints, random points,
// effect handles and the map state an action borrows and must give back.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/effects/ActionEffect.h"

namespace qm {

class CBattleObj;
class CMapMode;

class CAction {
public:
    static constexpr std::size_t kMaxTargets = 85;

    CAction() = default;
    // The factory's prototype: every field at its start value and the targets
    // gathered for the actor around the unit in `slot` (none when the slot is
    // empty or outside the unit table).
    CAction(CMapMode& map, CBattleObj* user, std::int32_t number, std::int32_t levelBlock, std::int32_t slot,
            bool countsForTheRecord, bool blocks);
    // Deletes the effects and puts back any map state the action set and did
    // not clear itself, so an action dropped early (a map clear, a new game)
    // leaves no time stop, blend word, shake, pause bit or held option behind.
    virtual ~CAction();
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
    // Ends the action from outside while the map's action walk may be inside
    // it: it gives back the map state it borrowed at once and is marked; the
    // walk then deletes it without updating or drawing it again.
    void Discard();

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
    bool discarded = false;  // see Discard

protected:
    // A reference to one of this action's effects that reads as empty once
    // the effect has gone (ended, or the action deleted it), even when a new
    // effect later takes the same address.
    template <class T>
    struct EffectRef {
        T* effect = nullptr;
        std::uint64_t serial = 0;
        explicit operator bool() const { return effect != nullptr; }
    };

    // The field-for-field copy of the factory's prototype that starts every
    // concrete constructor. The prototype holds no effects; effects are never
    // shared, so the copy starts with none.
    void InitActionFromPrototype(const CAction& prototype);

    // --- effects ---------------------------------------------------------------
    // Appends an effect and answers a reference to it.
    template <class T>
    EffectRef<T> AddEffect(std::unique_ptr<T> effect) {
        T* raw = effect.get();
        const std::uint64_t serial = ++nextSerial_;
        static_cast<CActionEffect*>(raw)->refSerial_ = serial;
        effects.push_back(std::move(effect));
        liveSerials_.push_back(serial);  // serials only grow: the list stays sorted
        return {raw, serial};
    }
    // The effect, or null once it has gone (a look-up among the live serials,
    // never through the pointer, which may point at freed memory).
    template <class T>
    T* Resolve(const EffectRef<T>& ref) const {
        return ref.effect != nullptr && IsLive(ref.serial) ? ref.effect : nullptr;
    }
    // Finish when the effect list is empty.
    void FinishWhenEmpty();
    // The shared Update of the generic actions: facing, finish when the
    // effect list is empty, then the base Update.
    bool SharedUpdate(CMapMode& map);
    // The attack Update: the attack pose (wind-up at frame 0, blow at 6),
    // then the shared Update.
    bool AttackUpdate(CMapMode& map);

    // --- the actor -------------------------------------------------------------
    // The actor turns toward what it works on.
    void FaceTarget(CMapMode& map);
    // Pose `pose` for `frames` frames.
    void SetPose(std::int32_t pose, std::int32_t frames);
    // The wind-up (pose 4 for 8 frames) at `windUp` and the blow (pose 5 for
    // 12 frames) at `blow`, as the frame counter reaches them.
    void AttackPose(std::int32_t windUp, std::int32_t blow);

    // --- sound and tint --------------------------------------------------------
    // Plays sound `number` while the sound-effect option is on; numbers of 128
    // and more mean silence.
    static void PlayActionSound(std::int32_t number);
    // Four corner colours onto this frame's screen tint.
    static void TintCorners(CMapMode& map, std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                            std::uint32_t bottomRight);
    // One colour on every corner, faded in over L/2 frames, held until 3L/2
    // and faded out by 2L of the action's frames.
    void TintEnvelope(CMapMode& map, std::uint32_t colour, std::int32_t length) const;

    // --- places and random points ------------------------------------------
    // RandInt(512) / 512 of a turn (one draw).
    static double RandomAngle();
    // The point at `radius` and `angle` round (x, y), flattened to two thirds
    // vertically as the map's ground ellipse.
    static void RingPoint(double x, double y, double angle, double radius, double& outX, double& outY);
    // A random point in the visible part of the map (x drawn first).
    static void PointOverView(const CMapMode& map, double& outX, double& outY);
    // Adds RandInt(2n + 1) - n to x, then, drawn separately, to y.
    static void Jitter(double& x, double& y, std::int32_t spread);
    // 2 when `unit` stands right of the actor (the picture turns), else 0.
    std::int32_t FlipFor(const CBattleObj* unit) const;
    // The unit's draw position, truncated to whole pixels.
    static void PlaceOnUnit(const CBattleObj& unit, double& outX, double& outY);
    // The draw position of what the action works on, kept as it was last seen
    // while the unit stays; the actor's when there never was a target.
    void TargetPosition(CMapMode& map, double& outX, double& outY);

    // --- map state the action borrows ---------------------------------------
    // Each setter records the map's value before the action's first change,
    // and the destructor puts back whatever is still borrowed; the clearing
    // setters give it back themselves.
    void HoldTimeStop(CMapMode& map);
    void ReleaseTimeStop(CMapMode& map);
    void SetObjectBlend(CMapMode& map, std::uint32_t word);
    void SetShake(CMapMode& map, std::int32_t dx, std::int32_t dy);
    void SetEventPause(CMapMode& map, bool on);
    void HoldActionWait(std::int32_t value);
    void ReleaseActionWait();
    // Holds the actor off its anchor point while the action carries it
    // (`SetHeld`); the destructor lets go of an actor still held.
    void HoldActor(bool on);

private:
    // What the action changed on the map (and the action-wait option), so the
    // destructor can undo what is left.
    struct BorrowedState {
        CMapMode* map = nullptr;
        bool timeStop = false;
        bool blend = false;
        bool shake = false;
        bool pause = false;
        bool actorHeld = false;
        std::optional<std::int32_t> actionWait;  // the value before
    };

    bool IsLive(std::uint64_t serial) const;
    // Keeps the serials of the referenced effects still in the list: one pass.
    void ForgetEndedRefs();
    void GiveBackMapState();

    std::vector<std::uint64_t> liveSerials_;  // ascending
    std::uint64_t nextSerial_ = 0;
    BorrowedState borrowed_;
    bool targetSeen_ = false;
    double lastTargetX_ = 0.0;
    double lastTargetY_ = 0.0;
};

// A double as an int: truncated toward zero, held at the int's ends, NaN 0.
std::int32_t SaturatingInt(double value);

}  // namespace qm
