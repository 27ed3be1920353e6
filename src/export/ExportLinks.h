#pragma once
// Links between the pages of the adventure record. A page links to another
// page's block only when that page writes the block's anchor; any other
// target is written as its plain name, so no link of the site leads nowhere.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qm {

class CGameRecord;
struct CExportPage;

// Whether the equipment page writes a block (and its anchor) for the item.
bool EquipAnchorWritten(const CGameRecord& record, std::int32_t item);
// Whether the material page writes a block for the material item id.
bool MaterialAnchorWritten(const CGameRecord& record, std::int32_t item);
// Whether the enemy page lists the region (10..47): the company has reached it.
bool EnemyRegionListed(const CGameRecord& record, int region);
// Whether the enemy at `position` of the region's enemy list was found there.
bool EnemyFoundAt(const CGameRecord& record, int region, std::size_t position);
// Whether the enemy page writes a block for the enemy id (table row + 32):
// the enemy was found in a region the page lists.
bool EnemyAnchorWritten(const CGameRecord& record, std::int32_t enemyId);

// The item's name, linked to its block on the equipment or material page
// when that page writes one; escaped either way.
void WriteItemLink(CExportPage& page, const CGameRecord& record, std::int32_t item);
// The enemy's name, linked to its block when the enemy page writes one.
void WriteEnemyLink(CExportPage& page, const CGameRecord& record, std::int32_t enemyId);

}  // namespace qm
