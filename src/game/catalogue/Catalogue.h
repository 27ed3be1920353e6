#pragma once
// Start-up steps of the catalogue that belong to the game model.

namespace qm {

// Points the item table's 1024 ids at the records of the six item kinds.
void FillItemTable();

}  // namespace qm
