#include "data/ChipTerrainTable.h"

namespace qm {

// Stand-in until the chip table is written: every chip reads terrain 5
// ("床・道").
#define QM_ROW {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}
#define QM_SHEET {QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, \
                  QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW, QM_ROW}
const std::int8_t g_ChipTerrainTable[17][16][16] = {QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET,
                                                    QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET,
                                                    QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET, QM_SHEET};
#undef QM_SHEET
#undef QM_ROW

}  // namespace qm
