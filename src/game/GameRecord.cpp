/*
 * Holds the single game record and returns it to a fresh state, with the volumes taken from the
 * global save.
 */
#include "game/GameRecord.h"

#include <algorithm>

#include "game/GlobalSave.h"

namespace qm {

CGameRecord g_GameRecord;
std::int32_t& g_MusicVolumeOption = g_GameRecord.optionWords[1];
std::int32_t& g_SeVolumeOption = g_GameRecord.optionWords[2];

bool CMacro::NeedsConfirmation() const {
    // An enabled slot with function 0 does not count.
    return confirmBeforeRunning && std::any_of(functions.begin(), functions.end(), [](const CMacroFunction& f) {
               return f.enabled && f.function != 0;
           });
}

void CGameRecord::Reset() {
    macroRunState = {};
    optionWords.fill(0);
    macros = {};
    schedules = {};
    const GlobalSettings settings = ReadGlobalSave();
    // Both volumes are references into optionWords, so they must be set after the fill.
    g_MusicVolumeOption = settings.musicVolume;
    g_SeVolumeOption = settings.seVolume;
}

}  // namespace qm
