#pragma once
// What the equipment and material pages of the adventure record share: the
// item kind headings, which items can be made now, and the material uses the
// equipment page collects for the material page.
#include <cstdint>

namespace qm {

class CAdventureDataExporter;
class CCreateItemData;
struct CExportPage;

// The equipment page lists items 0..603 but this one.
inline constexpr std::int32_t kSkippedEquipItem = 572;
// Kinds the equipment page writes no block for.
inline constexpr std::uint32_t kUnlistedEquipKinds = 0x40 | 0x800;
// The material page lists material records from this one on (item 684).
inline constexpr int kFirstListedMaterial = 80;
inline constexpr int kItemKindHeadingCount = 24;  // 0 is "すべて", unused here

// How an enemy gives a material (a material source's kind): its drops, in
// the numbers of the enemy information that reveals each, and the reward of
// a rare-enemy hunt.
inline constexpr std::int32_t kNormalDropSource = 13;
inline constexpr std::int32_t kSpecialDropSource = 14;
inline constexpr std::int32_t kRareDropSource = 15;
inline constexpr std::int32_t kHuntRewardSource = 512;

// The heading of kind index 1..23 ("" for an unnamed or other index).
const char* ItemKindHeading(int index);
// The index (1..23) of the heading whose bit equals the kind word; 0 none.
int ItemKindIndexOf(std::uint32_t kindFlags);
// The index (1..23) of the first heading whose bit is set in the kind word; 0 none.
int FirstItemKindIndexIn(std::uint32_t kindFlags);

// Whether the item can be made now by the snapshot's record: a recipe, the
// smith's mine level (souls and parts once opened) or the farm's production
// level for usable items.
bool CanMakeNow(const CAdventureDataExporter& exporter, const CCreateItemData& item);
// An item not yet known but makeable now adds its recipe to its materials' uses.
void AddUncraftedMaterialUses(CAdventureDataExporter& exporter, std::int32_t item);
// The required mine level of equipment as the snapshot stands (upgradable
// equipment needs one more per upgrade made).
std::int32_t RequiredMineLevel(const CAdventureDataExporter& exporter, const CCreateItemData& item);
// The upgrade stage the snapshot keeps for a weapon or armour (0 otherwise).
int SnapshotStage(const CAdventureDataExporter& exporter, const CCreateItemData& item);

}  // namespace qm
