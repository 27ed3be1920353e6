#pragma once
// Equipment bookmarks: four saved layouts per job. The player saves a member's
// equipment into bookmarks 0..2; bookmark 3 is the layout the automatic
// equipment option puts on new members.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// Marks LoadEquipBookmark leaves on a slot's result entry.
inline constexpr std::int32_t kBookmarkSlotChanged = 0x800000;
inline constexpr std::int32_t kBookmarkSlotRefused = 0x2000000;
// Bookmarks the player may save into.
inline constexpr int kSavableBookmarks = 3;

// Bookmark `bookmark` of the record: job * 4 + the job's bookmark 0..3;
// null outside the record.
CBookmarkEquipSet* FindEquipBookmark(CGameRecord& record, int bookmark);

// Stores the member's item of every switched-on slot (kNoItem for a slot past
// the member's usable count) into `bookmark`; only a job's bookmarks 0..2
// are saved into.
void SaveEquipBookmark(CGameRecord& record, int bookmark, const CPlayerCharacter& member);

// Empties every switched-on slot (its item back to the stock with
// `moveItems`), then puts the bookmark's item into each one the member can
// take. With `results` (null, or one entry per saved slot), a slot whose item
// could not be put on gets kBookmarkSlotRefused, and one whose item changed
// gets kBookmarkSlotChanged, or'ed into its entry. When the items taken off
// would push a stock past 999 the whole load is refused: the member and the
// stock stay as they were, the rows of those items get kBookmarkSlotRefused,
// and the answer is false (also for a bookmark outside the record).
bool LoadEquipBookmark(CGameRecord& record, CPlayerCharacter& member, int bookmark, bool moveItems = true,
                       std::int32_t* results = nullptr);

// The job's bookmark the automatic-equipment option chooses for members who
// join or come back from the bench: 0 for option value 1, 3 for value 2, else -1.
int AutoEquipBookmark(const CGameRecord& record);

}  // namespace qm
