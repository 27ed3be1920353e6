#pragma once
// Start-up steps of the catalogue that belong to the game model.

namespace qm {

// Points the item table's 1024 ids at the records of the six item kinds.
void FillItemTable();
// Builds the tactics categories (the last table builder of the start-up).
void InitTacticsCategoryTable();

}  // namespace qm
