/*
 * Defines the player job table, whose rows start as default records.
 */
#include "game/catalogue/CatalogueTables.h"

namespace qm {

std::array<CPlayerJobData, kPlayerJobCount> g_PlayerJobTable;

}  // namespace qm
