#pragma once
// Party members, and the members kept in reserve on the bench. A member's
// parameters come from its job's growth curves at its level (shifted by age),
// its equipment and the orders the company holds; equipment it can no longer
// wear comes off (back to the stock for the five party records only, never
// for the copies the menus preview changes on).
#include <array>
#include <cstdint>
#include <string>

#include "game/character/BattleCharacter.h"
#include "game/character/EquipSet.h"
#include "game/record/Number.h"

namespace qm {

class BinaryReader;
class BinaryWriter;
class CBenchRecord;
class CGameRecord;
class CPlayerJobData;

inline constexpr int kPartySize = 5;
inline constexpr int kBenchSize = 10;
inline constexpr int kMaxMemberLevel = 99;
// Five numbers kept with a member and in its save form; the field and the
// menus give them their meaning.
inline constexpr int kMemberValueCount = 5;

// Usable slots of each equipment group, as slotCounts holds them.
enum class EquipGroup : int { Weapon, Armour, ThirdGroup, Accessory, Count };

class CPlayerCharacter : public CBattleCharacter {
public:
    // --- joining and leaving ---------------------------------------------------
    // A new member of job `job` (a row of the player job table) at `level`,
    // aged `age`, with default names and the job's default equipment, healed
    // in full. False, leaving the member as it was, for a job outside the table.
    bool CreateNew(int slot, int job, int memberLevel, int age, std::int32_t history);
    // The same member for a preview that joins nothing, born in `born`: no
    // names are drawn (so the shared random numbers are left alone), no party
    // slot and no roster card. False for a job outside the table.
    bool CreateUnnamed(int job, int memberLevel, std::int32_t born);
    // Leaves the party: a death is counted when `died`; the roster card is
    // closed with its merit, the equipment goes back to the stock and the
    // record recounts what depends on the party.
    void LeaveParty(bool died);
    // Leaving without a death.
    void LeaveQuietly() { LeaveParty(false); }
    // Gone with a new game: what the member wears goes with it, since the
    // stock it would go back to is cleared next, and the roster card with
    // the roster.
    void DropForNewGame();
    // Statuses gone, parameters afresh, HP and MP full.
    void HealFull();
    // Adds one to the member's own counter `counter` (one of `values`) and
    // tells the achievements of `category` the new count, crediting this
    // member (also for achievements reached before). Only a member with a
    // roster card keeps such counts; a counter outside the five counts nothing.
    void CountRecord(int counter, std::int32_t category);
    // Leaving a map: a member at 0 HP, or under a fatal status or auto skill,
    // dies; the others get back MP by their auto skills and lose the
    // battle-only statuses.
    void OnMapChange();

    // --- level and age ---------------------------------------------------------
    // The experience from `level` to the next; 0 at 99.
    static std::int32_t GetExpForNextLevel(int level);
    // Levels the age adds or takes (before the bounds of 0..99).
    static int AgeCurve(int age, bool longerLife);
    // Adds experience and climbs levels; returns whether the level rose.
    bool GainExp(double amount);
    void SetAge(int age);
    int GetAge() const;
    int GetAgeLevelBonus() const;

    // --- equipment ---------------------------------------------------------------
    // Puts `item` (kNoItem: none) into `slot`. With `useStock` the item must be
    // in the stock (else nothing changes and the result is false), the old item
    // goes back and the new one is taken; a worn item whose count is full
    // cannot go back, so nothing changes and the result is false. With `checkKinds`, slots from 4 on
    // refuse a kind whose limit is reached. Without `useStock` a refused item
    // is put all the same and the result is false. With `mark`, the member
    // counts as having changed equipment.
    bool SetEquipment(int slot, std::int32_t item, bool useStock, bool checkKinds, bool mark);
    // Whether putting `item` into `slot` would make another item fall off
    // that the stock cannot take back (its count full). Such an item would
    // stay on unused; the player's own change is refused instead.
    bool DropsIntoFullStock(int slot, std::int32_t item) const;
    // Previews an accessory: true when one is worn already; otherwise it goes
    // into the first accessory slot that is empty or holds one of its kind
    // (or the one after the last), the parameters are computed with nine
    // accessories, and the result is false.
    bool EquipItem(std::int32_t item);
    // Every slot empty; the party records give their items back to the
    // stock (a copy a full stock cannot take is named in the log).
    void UnequipAll();
    // Whether the stock could take back every copy worn: a menu whose move
    // takes everything off (bench, retiring, forgetting) refuses it otherwise.
    bool CanUnequipAll() const;
    // The item kinds the member may wear.
    std::uint32_t GetEquipKinds() const;
    // The accessory kinds the member can wear no more of, leaving `skipSlot`
    // out of the count. With `wornKinds`, every accessory kind worn instead.
    std::uint32_t GetFullAccessoryKinds(int skipSlot, bool wornKinds) const;
    // Whether the slot lies within its group's usable count.
    bool IsSlotUsable(int slot) const;
    // Whether this is one of the five party records (not a menu's copy).
    bool IsPartyMember() const;

    // --- the parameter computation ----------------------------------------------
    void ComputeBaseParams(bool nineAccessories = false) override;

    // --- getters -------------------------------------------------------------------
    bool IsPlayerCharacter() const override { return true; }
    std::int32_t GetStrength() const override;
    std::int32_t GetMagic() const override;
    // In battle under the status that turns items into spells, the item's MP
    // cost is paid when MP suffices; otherwise a consumable slot pays a charge
    // (less by the saving auto skill).
    bool UseItem(std::int32_t useItemIndex, bool inBattle) override;
    bool TakeUseItem(std::int32_t useItemIndex, bool take) override;
    std::int32_t GetAttackSkill() const override;
    std::int32_t GetAttackLevel() const override;
    // The row of the player job table; -1 without a job.
    int JobNumber() const;

    // --- the bench and the save form ------------------------------------------
    void StoreToRecord(CBenchRecord& stored);
    // False (nothing changes) for a record not in use or of a job outside the table.
    bool LoadFromRecord(CBenchRecord& stored);
    void Save(BinaryWriter& writer) const;
    // Reads a member saved with `savedSlotCount` equipment slots into party
    // slot `slot`, `job` taking the job word as read. False for a member in
    // use whose job the table does not hold: no game writes one, and the
    // member is left empty, so the reader refuses the file rather than drop
    // the member with what it wears.
    bool Load(BinaryReader& reader, int slot, int savedSlotCount, std::int32_t& job);

    std::int32_t partySlot = 0;  // 0..4
    std::uint8_t inUse = 0;      // 0: the party slot is empty
    std::string secondName;
    const CPlayerJobData* playerJob = nullptr;
    std::int32_t historyIndex = -1;  // roster entry, -1 none
    CNumber level;                   // 1..99
    CNumber experience;              // towards the next level
    CNumber departureLevel;          // the level when the party set out (not saved)
    CNumber birthYear;               // in game years
    CEquipSet equipment;
    // Usable slots by EquipGroup.
    std::array<std::int32_t, static_cast<int>(EquipGroup::Count)> slotCounts{};
    std::uint8_t equipmentChanged = 0;
    std::uint8_t reevaluate = 0;  // the job's tactics changed; the field unit reads and clears it
    // The member's unit, when it falls, leaves the party as dead and turned
    // to ash instead of lying down. Nothing in the game sets it yet.
    std::uint8_t turnedToAsh = 0;
    // The member's light has a fixed radius, wide only while it holds the
    // light auto skill, instead of growing with its light value. Nothing in
    // the game sets it yet.
    std::uint8_t fixedLight = 0;
    std::array<CNumber, kMemberValueCount> values;

private:
    // The roster card keeps the highest level its adventurer reached.
    void RecordHighestLevel();
    // The first steps of a new member: job, level, birth year, counters.
    bool StartInJob(int slot, int job, int memberLevel, std::int32_t born, std::int32_t history);
    // The last ones: the job's default equipment, the parameters, full HP and MP.
    void EquipAndHeal();
    void AttachJob(int job);
    void PutIntoSlot(int slot, std::int32_t item, bool useStock);
    // Takes off an item the computation refuses. One the stock could not
    // take back (its count full) stays in its slot, giving nothing, rather
    // than be lost. False when it stayed.
    bool TakeOffFallen(int slot);
    // TakeOffFallen, counting as a change of equipment when it came off.
    bool TakeOffMarked(int slot);
    void PutDefaultEquipment();
    // One pass of the computation; false when something came off and the
    // pass must start again.
    bool ComputePass(bool nineAccessories);
    // The job's and the level's values; the levels the age and the necklace added.
    int StartFromJob();
    // What the level (with `bonus` levels) gives the maximum HP, strength and magic.
    struct LevelGrowth {
        double maxHp = 0;
        double strength = 0;
        double magic = 0;
    };
    LevelGrowth GrowthAt(int bonus) const;
    bool WearsAgeBonusAccessory() const;
    void CountGrantedYouth(int levelBonus);
    AutoSkillEffect WornEffect(std::int32_t effectKey) const;
    void CountSlots(bool nineAccessories);
    void ApplyWeapons();
    bool ApplyArmour();
    bool ApplyThirdGroup(std::uint32_t refusedKinds);
    bool ApplyAccessories(std::uint32_t refusedKinds);
    void ApplyBareHandedBonuses();
    void ApplyFallenProtection();
    void DropIncompleteSets();
    void AddOrderBonuses();
    void ApplyOrderStateRules();
    void BoundFinalParameters();
    bool Wears(std::int32_t item) const;
    std::int32_t SharedJobBest(CNumber CBaseStatus::* parameter) const;

    bool armed_ = false;
    bool armoured_ = false;
    // Slots whose refused item stayed on in the last computation, and those
    // already named in the log.
    std::uint16_t keptOnSlots_ = 0;
    std::uint16_t reportedKeptSlots_ = 0;
    // A trial copy keeps refused items on as the party member it copies would.
    bool keepsLikeMember_ = false;
};

// A member built only to be described (the adventure record's recruits,
// worked from its snapshot): its rules read `record` alone, so the running
// game may change meanwhile; it counts no unit of the field, runs no tactics
// and records nothing.
class CDescribedMember final : public CPlayerCharacter {
public:
    explicit CDescribedMember(const CGameRecord& record) : record_(record) {}
    const CGameRecord* DescribedFrom() const override { return &record_; }

private:
    const CGameRecord& record_;
};

// A member stored away in the village.
// What reading a bench record found. A record in use without a class (a
// negative one) is empty by design; one of a class past the table's end is
// written by no game. Either is left empty, with `job` kept for the reader's
// line.
enum class BenchRecordRead { kRead, kNoClass, kUnknownClass };

class CBenchRecord {
public:
    void Clear() { *this = CBenchRecord(); }
    void Save(BinaryWriter& writer) const;
    BenchRecordRead Load(BinaryReader& reader);

    std::uint8_t inUse = 0;
    std::string name;
    std::string secondName;
    std::int32_t job = -1;
    std::int32_t historyIndex = -1;
    CNumber level;
    CNumber experience;
    CNumber birthYear;
    std::array<CNumber, kMemberValueCount> values;
};

}  // namespace qm
