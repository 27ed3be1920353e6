/*
 * Defines small condition classes that share one cycle: Store takes two raw numbers, Decide sets
 * the starting answer, IsSatisfied gives it and Write puts it into words. Store has to come first,
 * since the other steps read its fields. Some conditions settle their answer in Decide, some start
 * false and wait for an event through their Reactions rows, and others override IsSatisfied to
 * read the record or the map at each call. The inherited world supplies that record and map, and
 * the inherited satisfied holds an answer between calls. Where the record or map a condition needs
 * is missing, it is not met.
 */
#pragma once
// The expedition conditions: the calendar, the party, the stock, the region
// and map, and what happens on the expedition (actions used, attacks, chests
// opened, enemies and friends defeated, falls into water, time in escape
// mode). Mostly appearance conditions: they hear the map's events.
#include <array>
#include <cstdint>
#include <span>

#include "battle/conditions/SpCond.h"

namespace qm {

// Bits 4 to 9 of the mask stand for the elements of the six months, and several may be set to
// allow several months.
class CSPCMonth : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t mask = 0;
};

// Hours with both ends included; first may be greater than last for a span over midnight.
class CSPCInTime : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        first = param1;
        last = param2;
    }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

class CSPCChain : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        kind = param1;
        count = param2;
    }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    // Negative means any kind, which also drops the enemy's name from the text.
    std::int32_t kind = -1;
    std::int32_t count = 0;
};

class CSPCGetItem : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { item = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t item = 0;
};

class CSPCItem : public CSpCond {
public:
    // Stands for no item: nothing is looked up and the held number is 0.
    static constexpr std::int32_t kNoItemId = 2048;
    void Store(std::int32_t param1, std::int32_t param2) override {
        item = param1;
        count = param2;
    }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t item = 0;
    std::int32_t count = 0;
};

class CSPCUseAction : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    // Clears the answer at the start, so only an action begun afterwards can meet the condition.
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

class CSPCUseActionEnemy : public CSpCond {
public:
    // A single action number, compared for equality, unlike the bit mask of CSPCUseAction.
    void Store(std::int32_t param1, std::int32_t) override { action = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t action = 0;
};

// A song: the song bit of the action flag word.
class CSPCUseSong : public CSPCUseAction {
public:
    static constexpr std::int32_t kSongBit = 0x1000000;
    // Both parameters are ignored. The event row and the reset in Decide are inherited, so a song
    // differs from other actions only in its fixed mask and its text.
    void Store(std::int32_t, std::int32_t) override { mask = kSongBit; }
    void Write(SpCondText& text) const override;
};

class CSPCUseElement : public CSpCond {
public:
    // Element bits that must all be found in one attack; bits from separate attacks are not added
    // up.
    void Store(std::int32_t param1, std::int32_t) override { mask = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    std::int32_t mask = 0;
};

class CSPCJob : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        first = param1;
        second = param2;
    }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t first = 0;
    // 0 or less means there is no second choice.
    std::int32_t second = 0;
};

// Enemies of a kind defeated since the party entered the region.
class CSPCRegKillNo : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        kind = param1;
        count = param2;
        // Store drops the baseline, so Decide must run after it; until then the whole kill total
        // would count.
        baseline = 0;
    }
    void Decide() override;
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t kind = 0;
    std::int32_t count = 0;
    std::int32_t baseline = 0;
};

class CSPCEscape : public CSpCond {
public:
    // Kept wide: any parameter's frames are exact.
    void Store(std::int32_t param1, std::int32_t) override { frames = std::int64_t{param1} * 60; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int64_t frames = 0;
};

class CSPCTresure : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { percent = param1; }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    // Shared by Decide and the chest event, and read from the current region at each call. It is
    // public because the reaction row's test calls it from outside the class.
    bool Explored() const;
    std::int32_t percent = 0;
};

class CSPCNearTresure : public CSpCond {
public:
    // Forgets the chests found for earlier parameters, so the next question searches the map
    // afresh.
    void Store(std::int32_t, std::int32_t) override { scanned = false; }
    void Decide() override { satisfied = false; }
    void Notify(std::int32_t event, std::int32_t value) override;
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    // Whether the map's chests are all open; false when it has none.
    void Rescan();
    // True once a chest has been seen. It tells "all open" apart from "no chest found", which
    // satisfied alone cannot do.
    bool scanned = false;
};

class CSPCDeath : public CSpCond {
public:
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
};

// Every enemy of a kind gone from the map.
class CSPCNearDestroy : public CSpCond {
public:
    // The kind is kept without the kFirstEnemyId offset, which KindStanding adds when it compares
    // unit records.
    void Store(std::int32_t param1, std::int32_t) override { kind = param1; }
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
    // Whether a unit of the kind stands in slots [first, first + count).
    bool KindStanding(std::int32_t firstSlot, std::int32_t slotCount) const;
    std::int32_t kind = 0;
};

// Keeps the kind, the reset and the text of its base; only the row differs, listening for defeated
// friends and searching the friend slots.
class CSPCNearDestroyFriend : public CSPCNearDestroy {
public:
    std::span<const SpReaction> Reactions() const override;
};

class CSPCAllDestroy : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

class CSPCKillEnemyType : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override;
    void Decide() override;
    void Write(SpCondText& text) const override;
    // All the kinds given must have been defeated before; the order does not matter to the test,
    // only to the text.
    std::array<std::int32_t, 4> kinds{};  // 0: no kind
};

class CSPCOnlyMale : public CSpCond {
public:
    // 0 asks for men, any other value for women.
    void Store(std::int32_t param1, std::int32_t) override { male = param1 == 0; }
    void Decide() override;
    void Write(SpCondText& text) const override;
    bool male = true;
};

class CSPCEquip : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { item = param1; }
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
    std::int32_t item = 0;
};

class CSPCGodEquip : public CSpCond {
public:
    bool IsSatisfied() const override;
    void Write(SpCondText& text) const override;
};

class CSPCInFrom : public CSpCond {
public:
    // The area the party came from, compared with the map's previous area and not with the one it
    // is in.
    void Store(std::int32_t param1, std::int32_t) override { area = param1; }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t area = 0;
};

class CSPCJobAll : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t) override { job = param1; }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t job = 0;
};

class CSPCDropSword : public CSpCond {
public:
    // Item id looked for in the weapon slots of the member who falls in.
    static constexpr std::int32_t kSword = 3;
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

// Two years (12 months) since the last such encounter; the first always.
class CSPCLostAngel : public CSpCond {
public:
    // In play this also writes the month of a success into the record, so calling it has a lasting
    // effect.
    void Decide() override;
    void Write(SpCondText& text) const override;
};

class CSPCMemberNo : public CSpCond {
public:
    void Store(std::int32_t param1, std::int32_t param2) override {
        count = param1;
        // Chooses the direction: with count 3, a nonzero second parameter asks for 3 or more
        // members, and 0 asks for 3 or fewer.
        atLeast = param2 != 0;
    }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t count = 0;
    bool atLeast = false;
};

class CSPCPartyAttack : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::span<const SpReaction> Reactions() const override;
};

class CSPCDeathNo : public CSpCond {
public:
    // A lower limit on the members lost in the whole record, not just on this expedition.
    void Store(std::int32_t param1, std::int32_t) override { count = param1; }
    void Decide() override;
    void Write(SpCondText& text) const override;
    std::int32_t count = 0;
};

class CSPCAllJob : public CSpCond {
public:
    void Decide() override;
    void Write(SpCondText& text) const override;
};

// Enemies the map's scripts bring: never on their own.
class CSPCEvent : public CSpCond {
public:
    static constexpr std::int32_t kTextCount = 11;
    void Store(std::int32_t param1, std::int32_t) override { number = param1; }
    // No reaction row is given here to raise the answer again; the number only selects the text.
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
    std::int32_t number = 0;
};

}  // namespace qm
