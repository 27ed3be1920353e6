#pragma once
// The area information bar's panel, shared by the region and area maps: the
// share of the region's chests already opened and the enemies that appear in
// the region. An enemy not yet found there is refused; a found one opens its
// help, or during an enemy pick for a tactics rule becomes that rule's
// enemy-specific condition and closes the pick's menus.
#include <cstdint>
#include <vector>

#include "ui/Element.h"
#include "ui/ListWindow.h"

namespace qm {

struct CAreaPanel {
    std::int32_t region = -1;     // whose enemies are listed; -1 the panel is off
    std::int32_t chestRate = -1;  // whole percent of the region's chests opened; -1 no chests
    std::int32_t pickJob = -1;    // the enemy pick's class and rule row; -1 no pick
    std::int32_t pickRow = -1;
    CListWindow list;
    std::vector<CElement*> rows;
    std::vector<std::uint32_t> rowData;  // CEnemyJobData row flags
};

// Where the enemy list stands and how many rows it shows.
inline constexpr std::int32_t kAreaPanelListX = 725, kAreaPanelListY = 60;
inline constexpr std::int32_t kAreaPanelListWidth = 290, kAreaPanelListRows = 21;

// Fills the panel for its region and opens the list.
void SetupAreaPanel(CAreaPanel& panel, std::int32_t pickJob, std::int32_t pickRow);
// The list's frame; true whenever the list handled it.
bool UpdateAreaPanel(CAreaPanel& panel, bool focus);
// The chest rate and the enemy heading in `window` (the bar), then the list.
void DrawAreaPanel(CAreaPanel& panel, const CPlaneWindow& window);

}  // namespace qm
