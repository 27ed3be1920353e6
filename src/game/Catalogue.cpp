/*
 * Gives two start-up steps empty bodies, so calling them changes nothing.
 */
#include "game/Catalogue.h"

namespace qm {

void FillItemTable() {}
void InitTacticsCategoryTable() {}

}  // namespace qm
