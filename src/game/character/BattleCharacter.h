#pragma once
// The character behind every unit on the field, party member or enemy: the
// parameter block with a name, a job, hit points, the auto skills it holds and
// the statuses it suffers, and the second step of every parameter
// computation (ApplyEffects), which turns auto skills, terrain and the
// gathered percentages into final parameters with their bounds.
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "game/character/BaseStatus.h"
#include "game/record/Number.h"

namespace qm {

class CBattleCharacter;
class CEquipmentData;
class CGameRecord;
class CJobData;
class CPlaneWindow;
class CTacticsSet;
struct ItemAttribute;

inline constexpr int kStatusCount = 96;
inline constexpr std::int32_t kNoSubTactics = 64;
inline constexpr int kMaxAutoSkills = 64;
inline constexpr int kFramesPerSecond = 60;

// A status on a character; the battle reads and writes these.
struct StatusEntry {
    std::int32_t framesLeft = 0;
    std::int32_t power = 0;
    std::int32_t source = 0;
};

// Two values gathered from the auto skills that carry one effect key.
struct AutoSkillEffect {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// What a change of hit points reports: the amount as shown (rounded), and
// what went past the bound (below 0 on damage, above the maximum on recovery).
struct HpChange {
    std::int32_t shown = 0;
    std::int32_t beyond = 0;
};

struct SkillRange {
    double min = 0;
    double max = 0;
};

struct SkillArea {
    std::int32_t shape = 0;
    double radius = 0;
};

// The thirteen parameters the comparison windows read, by slot.
namespace CompareSlot {
inline constexpr int kMaxHp = 0;
inline constexpr int kMaxMp = 1;
inline constexpr int kAttackRate = 2;
inline constexpr int kDefence = 3;
inline constexpr int kStrength = 4;
inline constexpr int kMagic = 5;
inline constexpr int kSpeed = 6;
inline constexpr int kMovement = 7;
inline constexpr int kMinRange = 8;
inline constexpr int kMaxRange = 9;
inline constexpr int kAccuracy = 10;
inline constexpr int kEvasion = 11;
inline constexpr int kCritical = 12;
inline constexpr int kCount = 13;
}  // namespace CompareSlot

// How the comparison windows see a character: whole numbers, except the
// attack rate and the movement, which keep their fraction.
class CCompareParamInterface {
public:
    virtual ~CCompareParamInterface() = default;

    virtual std::int32_t CompareMaxHp() const = 0;
    virtual std::int32_t CompareMaxMp() const = 0;
    virtual double CompareAttackRate() const = 0;
    virtual std::int32_t CompareDefence() const = 0;
    virtual std::int32_t CompareStrength() const = 0;
    virtual std::int32_t CompareMagic() const = 0;
    virtual std::int32_t CompareSpeed() const = 0;
    virtual double CompareMovement() const = 0;
    virtual std::int32_t CompareMinRange() const = 0;
    virtual std::int32_t CompareMaxRange() const = 0;
    virtual std::int32_t CompareAccuracy() const = 0;
    virtual std::int32_t CompareEvasion() const = 0;
    virtual std::int32_t CompareCritical() const = 0;
    virtual const CBattleCharacter* GetCompareOwner() const = 0;

    // The parameter of CompareSlot `slot`; 0 for a slot outside 0..12.
    double CompareParam(int slot) const;
};

class CBattleCharacter : public CBaseStatus, public CCompareParamInterface {
public:
    // --- the parameter computation -----------------------------------------
    // Forgets every auto skill, then starts the block afresh.
    void Reset() override;
    // Keys below 256 change the block. A higher key grants auto skill `value`
    // at level `mode` (1 when not above 0); with `refuse`, auto skill 87 is
    // not granted and the result is false.
    bool ApplyModifier(const ModifierRecord& record, bool refuse = false) override;
    // The first step, which sets the base values (players and enemies).
    virtual void ComputeBaseParams(bool nineAccessories);
    // The second step: auto skills, terrain and the gathered percentages
    // make the final parameters. `final` is set by a player's full
    // computation and lets two order states act.
    virtual void ApplyEffects(bool final);

    // --- virtual getters -----------------------------------------------------
    virtual bool UseItem(std::int32_t useItemIndex, bool inBattle);
    // In battle: whether use item `useItemIndex` is in stock, taking one with
    // `take`. Characters without a stock always have it.
    virtual bool TakeUseItem(std::int32_t /*useItemIndex*/, bool /*take*/) { return true; }
    virtual std::int32_t GetAttackSkill() const { return -1; }
    virtual std::int32_t GetAttackLevel() const { return 1; }
    virtual std::string GetName() const { return name; }
    virtual std::int32_t GetStrength() const;
    virtual std::int32_t GetMagic() const;
    virtual std::int32_t GetSpeed() const;
    virtual bool IsInfoOpen(std::int32_t /*flag*/) const { return true; }
    virtual void OpenInfo(std::int32_t /*flag*/) {}
    // Whether this is a party member (a player character): the rules that
    // only members obey (HP above the maximum) ask it.
    virtual bool IsPlayerCharacter() const { return false; }

    // --- auto skills -----------------------------------------------------------
    // Grants auto skill `number` at `level`, or raises the level of one held.
    // Nothing happens for a level of 0 or less, an unknown number, or while
    // 64 are held. Returns whether anything was inserted or raised.
    bool AddAutoSkill(std::int32_t number, std::int32_t level);
    // Drops a held auto skill; returns whether it was held.
    bool RemoveAutoSkill(std::int32_t number);
    // The held level (0 when not held). Asking reveals: it opens the holder's
    // information flag of the skill and marks the skill seen.
    std::int32_t GetAutoSkillLevel(std::int32_t number);
    // The held level without revealing anything; for the computations.
    std::int32_t HeldAutoSkillLevel(std::int32_t number) const;
    bool HoldsAutoSkill(std::int32_t number) const { return HeldAutoSkillLevel(number) > 0; }
    // The values of every held auto skill of `effectKey` combined by `mode`
    // (0 maximum, 1 smallest non-zero, 2 sum, 3 or, 4 percentage product);
    // opens the information flag of each one counted.
    AutoSkillEffect GetAutoSkillEffect(std::int32_t effectKey, int mode);
    // The same without revealing anything; for the computations.
    AutoSkillEffect PeekAutoSkillEffect(std::int32_t effectKey, int mode) const;
    // The auto skill's first and second value at the level held (0 and 0 when
    // not held), without revealing anything.
    AutoSkillEffect HeldAutoSkillValues(std::int32_t number) const;
    // Applies the item's modifiers in order; false at the first one refused.
    bool ApplyItemModifiers(const CEquipmentData& item, bool refuse);
    bool ApplyItemModifiers(std::span<const ItemAttribute> attributes, bool refuse);

    // --- statuses ------------------------------------------------------------
    StatusEntry* FindStatus(std::int32_t status);
    const StatusEntry* FindStatus(std::int32_t status) const;
    bool HasStatus(std::int32_t status) const;
    // Puts a status on the character, or refreshes one it has, by the
    // status's rule. Returns the entry, or null when refused (also for a
    // status number outside 0..95).
    StatusEntry* AddStatus(std::int32_t status, std::int32_t seconds, std::int32_t power, std::int32_t source,
                           bool forced, bool mayRefresh, bool accumulate);
    // Returns whether it was present.
    bool RemoveStatus(std::int32_t status);
    using StatusMap = std::map<std::int32_t, StatusEntry>;
    StatusMap::iterator EraseStatusEntry(StatusMap::iterator position);
    void ClearStatuses();
    // Rebuilds the status flags and the status mask from the status map.
    void RefreshStatusFlags();
    // Brings the statuses that auto skills keep on the character up to date.
    void RefreshAutoStatuses();
    bool HasAutoStatus(int status) const;
    // The statuses worth listing (not those marked unlisted), in map order,
    // in `columns` x `rows` cells from window point (x, y), filled row by
    // row: each its icon and its seconds left (at most 99, unless the status
    // shows no time). The `detailed` form has wider cells (88 x 30) with
    // "%d s" ("??? s" from 256 seconds on), or the power and its unit for a
    // status that shows a power instead of a time. Reaching the last cell,
    // the list writes "etc..." there and ends.
    void DrawStatusList(const CPlaneWindow& window, int x, int y, int columns, int rows, bool detailed) const;
    // One status icon at screen point (x, y): the listed statuses take turns,
    // each shown for 30 ticks of the game clock, with its time packed into
    // the icon's data word (drawn as digits for statuses that show it).
    void DrawStatusIcons(int x, int y) const;

    // --- hit points and magic points -------------------------------------------
    void TakeDamage(double amount, HpChange& change);
    // A negative maximum means MaxHp.
    void RecoverHP(double amount, double maximum, HpChange& change);
    void SpendMP(double amount);
    // A negative maximum means MaxMp.
    void RecoverMP(double amount, double maximum);
    // Ends the battle-only statuses and cuts MP by auto skill 86.
    void ResetAfterBattle();

    // --- skill figures -----------------------------------------------------------
    // How wide the character is, in pixels, from its job's sprite word.
    std::int32_t GetBodySize() const;
    // The reach of command skill `skill` at `level` (1..3): the level's
    // range, the character's own where the level says -1, lengthened by
    // effect 0x4600; `shortened` applies auto skill 210, `byBodySize` adds a
    // quarter of the body size in squares. The maximum is above the minimum.
    SkillRange GetSkillRange(std::int32_t skill, std::int32_t level, bool shortened, bool byBodySize) const;
    // The area shape and radius; a radius of -1 reaches as far as MaxRange.
    SkillArea GetSkillArea(std::int32_t skill, std::int32_t level) const;
    // The MP the skill costs this character; 1024 for skills without a cost.
    std::int32_t GetSkillMPCost(std::int32_t skill, std::int32_t level) const;
    // The wait before the skill acts, in the battle's time units.
    std::int32_t GetSkillWaitTime(std::int32_t skill, std::int32_t level) const;
    // Why equipment cannot be changed now: 0x60 for the auto skills that
    // forbid it, the remaining seconds of status 64 shifted left by 16, or
    // the number of a status that forbids it; 0 when it can.
    std::int32_t GetEquipChangeBlock() const;

    // --- comparison ----------------------------------------------------------
    std::int32_t CompareMaxHp() const override;
    std::int32_t CompareMaxMp() const override;
    double CompareAttackRate() const override;
    std::int32_t CompareDefence() const override;
    std::int32_t CompareStrength() const override;
    std::int32_t CompareMagic() const override;
    std::int32_t CompareSpeed() const override;
    double CompareMovement() const override;
    std::int32_t CompareMinRange() const override;
    std::int32_t CompareMaxRange() const override;
    std::int32_t CompareAccuracy() const override;
    std::int32_t CompareEvasion() const override;
    std::int32_t CompareCritical() const override;
    const CBattleCharacter* GetCompareOwner() const override { return this; }

    // A unit in play reads the running game's record (its orders, calendar,
    // upgrades, learned skills, fallen and living members) and records the
    // statuses it meets as seen by the player. A figure built only to be
    // described (the adventure record's recruits) names the record it is
    // described from: it reads that one instead, counts no unit of the field
    // and records nothing, so describing it neither sees nor changes the
    // running game.
    virtual const CGameRecord* DescribedFrom() const { return nullptr; }
    // The record the character's rules read: the one it is described from,
    // or the running game's.
    const CGameRecord& ReadRecord() const;

    std::string name;                          // CP932
    const CJobData* jobRecord = nullptr;       // a player job or an enemy kind
    CLNumber hp;
    CNumber mp;
    CTacticsSet* tactics = nullptr;
    std::int32_t subTactics = kNoSubTactics;   // enemies only; kNoSubTactics = none
    // (effect key << 32 | auto-skill number) to (position << 16 | level); at most 64.
    std::map<std::uint64_t, std::uint32_t> autoSkills;
    StatusMap statuses;                        // by status number 0..95
    std::array<std::uint8_t, kStatusCount> statusFlags{};  // 1 while the status is in the map
    std::bitset<kStatusCount> autoStatuses;    // statuses kept on by auto skills
    std::uint64_t statusMask = 0;
    std::int32_t terrainKind = -1;             // -1 none
    std::uint32_t unitWord = 0;                // kept for the character's field unit

protected:
    // Whether the company's orders have `state` on, in the record the character reads.
    bool OrderStateOn(int state) const;

private:
    // The steps of ApplyEffects, in order.
    void ApplyHeldAutoSkillModifiers();
    void ApplyProtectiveAutoSkills();
    void ApplyStrengthInNumbers();
    void FoldElementBonuses();
    void ApplyTerrain(bool final);
    void ApplyPercentages();
    void ApplyParameterTransfers();
    void ApplyAttackAndDefencePercentages();
    void BoundParameters(bool final);
    void HoldInTenths();
    void BoundTotals();

    std::map<std::uint64_t, std::uint32_t>::const_iterator FindAutoSkill(std::int32_t number) const;
};

// A timed state packed for its icon: the seconds left (rounded up; at most
// 255, 0 beyond 65536 or when the time has run out) in the low byte, the
// source above it.
std::int32_t MakeStateTimeParam(const StatusEntry& entry);
// A status icon's data word for `entry`: MakeStateTimeParam's word.
std::uint32_t StatusIconData(const StatusEntry& entry);

// The field's battle counter (a battle is on while it is above -32). The
// field links its reader at start-up; unlinked, no battle is on.
void SetBattleCounterReader(std::int32_t (*reader)());
using BattleCounterReader = std::int32_t (*)();
BattleCounterReader LinkedBattleCounterReader();

// How many living party units share `job`, for auto skill 182. The field
// knows which units are down; it links its count at start-up. Unlinked, or
// with null, a character counts itself alone.
void SetLivingUnitsOfJobCounter(int (*counter)(const CJobData* job));
using LivingUnitsOfJobCounter = int (*)(const CJobData* job);
LivingUnitsOfJobCounter LinkedLivingUnitsOfJobCounter();

}  // namespace qm
