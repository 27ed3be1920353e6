/*
 * Copies the whole game record and takes the easy mode from its help-text option word, any nonzero
 * value meaning on.
 */
#include "export/ExportSnapshot.h"

#include "windows/HelpSources.h"

namespace qm {

CExportSnapshot TakeExportSnapshot(const CGameRecord& record) {
    CExportSnapshot snapshot;
    snapshot.record = record;
    snapshot.easyMode = record.OptionWord(kHelpTextOptionWord) != 0;
    return snapshot;
}

CExportSnapshot TakeExportSnapshot() { return TakeExportSnapshot(g_GameRecord); }

}  // namespace qm
