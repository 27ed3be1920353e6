#pragma once
// What the adventure-record pages read, copied once on the main thread when
// the player asks for the export: the game record (with the roster, the
// achievements reached and what is known of the enemies) and the help-text
// mode. The pages are then written from this copy a frame at a time, so the
// game may go on changing its own record meanwhile, and the export never
// writes back.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

struct CExportSnapshot {
    CGameRecord record;    // a copy: the roster, achievements and enemy knowledge with it
    bool easyMode = false; // the help-text option's easy mode, as it was
};

// The snapshot of the running game (g_GameRecord).
CExportSnapshot TakeExportSnapshot();
CExportSnapshot TakeExportSnapshot(const CGameRecord& record);

}  // namespace qm
