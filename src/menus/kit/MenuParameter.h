#pragma once
// The parameter rule of the menus. Scripts, records and other menus may open
// any menu id with any value: a menu that reads an index out of its parameter
// reads it in one decode function of its own, which says whether the index
// names something the menu can show, and refuses the parameter when it names
// nothing.
#include "ui/MenuData.h"

namespace qm {

// The refused sound, and the menu closes as it is made: the menu below deletes
// it after the usual closing frames and gets the focus back, its OnFocus
// running, as after a cancel.
void RefuseMenuParameter(CMenuData& menu);

}  // namespace qm
