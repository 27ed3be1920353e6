#pragma once
// Hunting requests: item-like records (ids 928..1023) that name one enemy to
// hunt and the rewards for reporting it. They sit in the item catalogue so the
// request lists show and sort like item lists; a request's progress is its
// stock count in the game record, never the record itself.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/catalogue/ItemData.h"

namespace qm {

class CGameRecord;

inline constexpr int kRareInfoCount = kItemCount - kFirstHuntEntryId;  // 96
inline constexpr std::int32_t kLastHuntEntryId = kItemCount - 1;

// Bits of a request's flag word as the table writes it.
namespace RareInfoFlag {
inline constexpr std::int32_t kInformation = 1;  // only tells where the enemy is met; no rewards
inline constexpr std::int32_t kNoReport = 2;     // a defeat waits unreported without the result notice
inline constexpr std::int32_t kHiddenRegion = 4; // region shown as "？？？" until the enemy is found
inline constexpr std::int32_t kCounter = 8;      // done by a game-record counter, not the defeat count
}  // namespace RareInfoFlag

// The hunt state kept as the request's stock count.
namespace HuntState {
inline constexpr std::int32_t kNotRunning = 0;
inline constexpr std::int32_t kRunning = 1;
inline constexpr std::int32_t kUnreported = 2;
}  // namespace HuntState

// The list-state word of a request (GetListFlags).
namespace HuntListState {
inline constexpr std::int32_t kFound = 0x1;
inline constexpr std::int32_t kUnreported = 0x2000000;  // the target is down, the report waits
inline constexpr std::int32_t kSettled = 0x4000000;     // not running, or an information request met
}  // namespace HuntListState

// The code of a listed reward: the count in bits 8 up, 0x80 marking a count given.
inline constexpr std::uint32_t kRewardCountTag = 0x80;

class CRareInfoData final : public CCreateItemData {
public:
    static constexpr std::uint32_t kHuntEntryKind = 0x800000;

    // An empty slot: the last id, no name, no target, no rewards.
    CRareInfoData();

    // A request for the enemy of row `enemy`; `ownName` may be null (listed
    // under the enemy's name). Rewards end at the first negative item id;
    // pairs of item 2048 are dropped, at most nine kept.
    void Set(std::int32_t itemId, std::int32_t enemy, const char* ownName, std::int32_t flags,
             std::span<const ItemAmount> rewardPairs);

    // The hunt row: target and state on the first line, region and
    // recommended level on the second. Reads the game record.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    // Requests are never shown through the plain text path.
    const char* GetText() const override;
    std::int32_t GetRowHeight(std::uint32_t /*data*/) const override { return 52; }

    // "項目がありません" without a target; the own name when there is one and
    // the caller does not ask for the enemy's; else the enemy's name.
    const char* GetName(bool enemyName) const;
    bool HasOwnName() const { return text != nullptr && text[0] != '\0'; }
    // Whether the table wrote this slot: a written request always has a target.
    bool IsWritten() const { return enemyIndex != 0; }
    // Whether the party has found the target: seen in the first region it lives in.
    bool IsFound(const CGameRecord& record) const;
    // The request's hunt state: the stock count of its item id.
    std::int32_t HuntStateIn(const CGameRecord& record) const;
    // Whether the target has been defeated at least once.
    bool TargetDefeated(const CGameRecord& record) const;
    // The list-state word: HuntListState bits.
    std::int32_t GetListFlags(const CGameRecord& record) const;
    // Appends the rewards still to be given, each with its code (count x 256
    // + kRewardCountTag): a one-off find already obtained is left out.
    // Returns the number appended.
    int ListRewards(const CGameRecord& record, std::vector<std::uint32_t>& codes,
                    std::vector<CItemData*>& records) const;

    const std::vector<ItemAmount>& Rewards() const { return recipe; }

    std::int32_t enemyIndex = 0;       // row of g_EnemyJobTable; 0 none
    std::uint8_t informationFlag = 0;  // flag bit 0
    std::uint8_t reportFlag = 0;       // neither bit 0 nor bit 1: the result notice opens
    std::uint8_t hiddenRegionFlag = 0; // flag bit 2
    std::uint8_t counterFlag = 0;      // flag bit 3
};

// Slot n holds item id 928 + n.
extern std::array<CRareInfoData, kRareInfoCount> g_RareInfoTable;

// Whether the hunt of request `entry` (0..95) runs in `record`: the stock
// count of its item id is 1. A hunted kind appears only then.
bool HuntRuns(const CGameRecord& record, std::int32_t entry);

// The slot of the written request that targets enemy row `enemy`, or -1.
// Empty slots carry enemy index 0 but target nothing, so they never match.
std::int32_t RareInfoSlotOfEnemy(std::int32_t enemy);

}  // namespace qm
