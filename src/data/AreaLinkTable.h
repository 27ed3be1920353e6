#pragma once
// The links between the areas' move points, written by the area table's
// start-up right after the areas.

namespace qm {

// Writes links 0 to 773 into g_AreaLinkTable, lists each with its two areas
// and makes regions joined by a link neighbours. The areas must be set first.
void LinkAllAreas();

}  // namespace qm
