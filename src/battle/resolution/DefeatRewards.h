#pragma once
// What a defeat brings: the chain of consecutive defeats of one enemy kind,
// the items the party obtains (drops, chests, gathering, event gifts) and the
// experience the party shares.
#include <cstdint>

namespace qm {

class CEnemyObj;
class CMapMode;
class CMoveObj;

// Drop grades: the log line's prefix, and for 2 and 3 a pop-up and a sound.
inline constexpr std::int32_t kDropNone = 0;
inline constexpr std::int32_t kDropNormal = 1;
inline constexpr std::int32_t kDropSpecial = 2;
inline constexpr std::int32_t kDropRare = 3;
inline constexpr std::int32_t kMaxDefeatChain = 999;

// One more defeat of `enemyKind`: the chain restarts on a new kind, grows to
// at most 999, and from 2 restarts the chain banner.
void CountDefeatChain(CMapMode& map, std::int32_t enemyKind);

// Gives `count` of `itemId` (2048 gives nothing); with the chain bonus the
// chain, the party's drop skill and the unit's own drop skill may add more.
// Logs the line, shows the pop-up of a special or rare drop over the unit and
// the item-get notice.
void ObtainItem(CMapMode& map, const CMoveObj* unit, std::int32_t itemId, std::int32_t count, std::int32_t grade,
                bool chainBonus);

// The experience of defeating `enemy`, shared among the party units that are
// up, each share raised by the member's bonuses (and by the level scaling of
// an ordinary kind above the member's level); the average pops up over the
// enemy and goes to the log, the total to the expedition, and every member
// whose level rose is announced.
void AwardExperience(CMapMode& map, const CEnemyObj& enemy, bool specialDrop);

// The whole party back on its feet after a sacrifice: every present party
// unit is freed from statuses 0 to 31, then healed to full HP (reviving a
// fallen one, without spread) and MP. Absent slots are left alone.
void RestoreParty(CMapMode& map);

// A unit that leaves the fight ends the links others hold toward its slot.
// When the unit in `slot` is marked as a link source, every present unit loses
// the taunts and covers aimed from this slot, and the mark is cleared.
void ReleaseTauntAndCover(CMapMode& map, std::int32_t slot);
// Every present unit is freed from carrying and being carried by the unit in
// `slot`; when it `fallen`, also from its domination, and units on its side
// that hold the seeker's skill take up the path. The unit itself stops being
// carried, and drops a pending carry action.
void ReleaseUnitLinks(CMapMode& map, std::int32_t slot, bool fallen);

}  // namespace qm
