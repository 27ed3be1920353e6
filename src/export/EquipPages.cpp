// The equipment pages of the adventure record ("equip.html" and its index
// "equip_i.html"): a block per known item that can be made, grouped by kind.
// While writing, the equipment becomes a source of the skills it gives and
// every recipe a use of its materials, for the pages that follow.
#include <algorithm>
#include <array>

#include "export/AdventureDataExporter.h"
#include "export/ExportCatalogue.h"
#include "export/ExportLinks.h"
#include "export/ExportPages.h"
#include "export/SkillPages.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/Upgrades.h"
#include "ui/HelpHtml.h"
#include "windows/HelpFormatters.h"
#include "windows/SkillDescription.h"

namespace qm {

namespace {

// Position in the table matters as much as content: the index becomes the number in the page's
// "c_N" anchors, and entry 0 doubles as the "not found" answer of the searches. A filled kind is
// the single bit one below its index, so 0x1000, bit 12, sits at index 13; the blank entries keep
// that spacing.
struct KindHeading {
    const char* name;
    std::uint32_t kind;
};

// The item menus' kind table (its entry 0, "すべて", is not searched).
constexpr std::array<KindHeading, kItemKindHeadingCount> kKindHeadings = {{
    {"すべて", 0},          {"武器-剣", 0x1},         {"武器-槍", 0x2},       {"武器-斧", 0x4},
    {"武器-弓", 0x8},       {"武器-杖", 0x10},        {"武器-その他", 0x20},  {"", 0},
    {"", 0x80},             {"防具-重鎧", 0x100},     {"防具-軽鎧", 0x200},   {"防具-衣", 0x400},
    {"", 0},                {"魂", 0x1000},           {"装飾品-盾", 0x2000},  {"装飾品-手袋", 0x4000},
    {"装飾品-帽子", 0x8000}, {"装飾品-靴", 0x10000},  {"装飾品-矢", 0x20000}, {"装飾品-護符", 0x40000},
    {"装飾品-部品", 0x80000}, {"消耗品", 0x100000},   {"素材", 0x200000},     {"貴重品", 0x400000},
}};

// Same bits as the table's 魂 and 装飾品-部品 entries; CanMakeNow ties each to its own flag in the
// record.
constexpr std::uint32_t kSoulKind = 0x1000;
constexpr std::uint32_t kPartsKind = 0x80000;
// For an effect with this key, amount holds the skill id and value the skill's level.
constexpr std::int32_t kAutoSkillGrant = 0x100;
constexpr std::int32_t kInnerTableWidth = 400;
constexpr std::int32_t kRecipeTableWidth = 240;

// The range check comes first because the id indexes the flag array directly; an id outside the
// range simply counts as unknown.
bool Knows(const CGameRecord& record, std::int32_t item) {
    return IsItemId(item) && record.obtainedFlags[static_cast<std::size_t>(item)] != 0;
}

// One line of help markup (a special effect's text) laid out as HTML with
// the snapshot's knowledge. It is no help entry: an entry's first line is its
// unshown heading, which would drop the whole text.
void WriteMarkupLine(const CAdventureDataExporter& exporter, CExportPage& page, const std::string& markup) {
    COutputHelpText help;
    help.lineBreaks = true;
    // Only a pointer to the exporter's state is kept, so it has to be set before Layout runs and
    // stay valid until the text is finished.
    help.state = &exporter.HelpState();
    help.Reset(0, 0);
    HelpPen pen{0, 0};
    help.Layout(-1, pen, markup, true, true);
    help.ClearPending();
    // Layout can leave a paragraph open; it is closed before the text is copied, or the HTML that
    // follows would fall inside it.
    if (help.paragraphOpen) help.out += "</p>";
    page.text += help.out;
}

// A recipe's rows; each material gets the item as a use.
void WriteMaterialList(CAdventureDataExporter& exporter, CExportPage& page, const std::vector<ItemAmount>& recipe,
                       std::int32_t item, bool upgrade) {
    // One use is added per recipe entry, so a material named twice gets two. The upgrade flag
    // tells the later pages whether the amount is spent on making the item or on improving it.
    for (const ItemAmount& pair : recipe) {
        WriteRowOpen(page);
        page.text += "<td>";
        WriteItemLink(page, exporter.Record(), pair.itemId);
        AppendFormat(page, " × %d</td>", pair.count);
        // Uses are indexed from the first exported material. An ingredient outside that range
        // still gets its row here but records no use.
        const std::int32_t slot = pair.itemId - kFirstExportMaterial;
        if (slot >= 0 && slot < kExportMaterialCount)
            exporter.materialUses[static_cast<std::size_t>(slot)].push_back({item, pair.count, upgrade});
    }
}

void WriteErasedRow(CExportPage& page, const char* text) {
    WriteRowOpen(page);
    AppendFormat(page, "<td><div class='erase'>%s</div></td>\n", text);
}

// Size of the inner figures table, filled in as its rows are written. Columns lets later rows span
// the full width, and rows becomes the rowspan of the recipe and upgrade cells beside it. The
// defaults stand for an item that writes no figures.
struct BlockShape {
    int rows = 0;
    int columns = 1;
};

// Starts inside a row the caller has opened and leaves its last row open for the caller to close.
// Stage must be a valid index, as SnapshotStage gives it; without stages the power is shown as 0.
void WriteWeaponRows(CAdventureDataExporter& exporter, CExportPage& page, const CWeaponData& weapon, int stage,
                     BlockShape& shape) {
    const std::int32_t power = weapon.stages.empty() ? 0 : weapon.stages[static_cast<std::size_t>(stage)].mainValue;
    // Power is stored in tenths, so 15 prints as 1.5. The element cell spans three columns, which
    // with its heading fills the four of the row above.
    AppendFormat(page, "<th>攻撃倍率</th><td>%.1f</td><th>射程</th><td>%d ～ %d</td></tr><tr><th>属性</th><td colspan='3'>",
                 power * 0.1, weapon.minRange, weapon.maxRange);
    page.text += FormatElementMask(weapon.stageElements[static_cast<std::size_t>(stage)], 4);
    page.text += "</td>";
    const std::int32_t skill = weapon.weaponSkill;
    if (skill >= 0 && skill < kExportComSkillCount) {
        // A stored level below 1 is shown and recorded as level 1.
        const std::int32_t level = std::max(weapon.weaponSkillLevel, 1);
        AppendFormat(page, "</tr><tr><th>武器固有技</th><td colspan='3'><a href='cskill.html#%d'>", skill);
        AppendEscaped(page, g_ComSkillTable[static_cast<std::size_t>(skill)].GetText());
        AppendFormat(page, "</a> Lv.%d</td>", level);
        AddSkillSource(exporter, skill, false, kEquipmentSkillSource + weapon.id, level);
    }
    shape.columns = 4;
    shape.rows = 2;
}

// A mask of 0 means no restriction and writes no row. Bit 31 turns the reading round: without it
// the set bits are the jobs listed, with it the clear bits are. So 0x5 lists jobs 0 and 2 as the
// exclusive users, while 0xFFFFFFFB lists only job 2 as barred.
void WriteClassRow(const CAdventureDataExporter& exporter, CExportPage& page, std::int32_t jobMask, BlockShape& shape) {
    if (jobMask == 0) return;
    // Unsigned, so that the shifts below bring in zeros even when bit 31 is set.
    const auto mask = static_cast<std::uint32_t>(jobMask);
    const bool forbidden = (mask >> 31) != 0;
    page.text += "<tr>";
    page.text += forbidden ? "<th>装備不可</th>" : "<th>専用装備</th>";
    // Heading and list need two columns. Equipment that is neither weapon nor armour arrives with
    // one and is widened here, which the effect row then follows; a weapon's four columns give the
    // list a colspan of 3.
    if (shape.columns <= 2) {
        shape.columns = 2;
        page.text += "<td>";
    } else {
        AppendFormat(page, "<td colspan='%d'>", shape.columns - 1);
    }
    bool first = true;
    for (int job = 0; job < 32; ++job) {
        if ((((mask >> job) & 1) != 0) == forbidden) continue;
        if (!first) page.text += ",";
        first = false;
        if (job < kPlayerJobCount && exporter.Record().jobUnlocked[static_cast<std::size_t>(job)] != 0) {
            AppendFormat(page, "<a href='class.html#%d'>", job);
            AppendEscaped(page, g_PlayerJobTable[static_cast<std::size_t>(job)].GetText());
            page.text += "</a> ";
        } else {
            page.text += "???";
        }
    }
    page.text += "</tr>";
    ++shape.rows;
}

// Has to run after the other rows, since its single cell spans whatever width they settled on.
void WriteEffectRow(CAdventureDataExporter& exporter, CExportPage& page, const CEquipmentData& equipment, int stage,
                    BlockShape& shape) {
    std::size_t active = equipment.attributes.size();
    if (const auto* upgradable = dynamic_cast<const CUpgradeEquipmentData*>(&equipment);
        upgradable != nullptr && !upgradable->stages.empty()) {
        // Attributes unlock in list order: with five attributes and a count of 3 at this stage,
        // the first three are shown. A negative count is treated as 0 and one too large as the
        // whole list. Equipment without stages shows them all.
        const std::int32_t count = upgradable->stages[static_cast<std::size_t>(stage)].activeAttributes;
        active = std::min(static_cast<std::size_t>(std::max(count, 0)), active);
    }
    if (active == 0) return;
    page.text += "<tr><td";
    if (shape.columns == 1) {
        page.text += ">";
    } else {
        AppendFormat(page, " colspan='%d'>", shape.columns);
    }
    for (std::size_t i = 0; i < active; ++i) {
        const ItemAttribute& effect = equipment.attributes[i];
        WriteMarkupLine(exporter, page, FormatSpecialEffect({effect.key, effect.amount, effect.value}));
        if (effect.key == kAutoSkillGrant)
            AddSkillSource(exporter, effect.amount, true, kEquipmentSkillSource + equipment.id, effect.value);
    }
    ++shape.rows;
    page.text += "</td></tr>";
}

// The order is fixed: the weapon or armour rows set the shape, then the class and effect rows read
// its width and add to its row count. The table's outer cell is closed here too.
void WriteEquipmentFigures(CAdventureDataExporter& exporter, CExportPage& page, const CEquipmentData& equipment,
                           int stage, BlockShape& shape) {
    AppendFormat(page, "<table class='in' width='%d'><tr>", kInnerTableWidth);
    if (const auto* weapon = dynamic_cast<const CWeaponData*>(&equipment)) {
        WriteWeaponRows(exporter, page, *weapon, stage, shape);
        page.text += "</tr>";
    } else if (const auto* armour = dynamic_cast<const CArmorData*>(&equipment)) {
        const std::int32_t defence = armour->stages.empty() ? 0 : armour->stages[static_cast<std::size_t>(stage)].mainValue;
        AppendFormat(page, "<th>防御力</th><td class='num'>%d</td>", defence);
        shape.columns = 2;
        shape.rows = 1;
        page.text += "</tr>";
    }
    WriteClassRow(exporter, page, equipment.jobMask, shape);
    WriteEffectRow(exporter, page, equipment, stage, shape);
    page.text += "</table></td>";
}

// Finishes a cell tag the caller has left open, so the closing bracket is written even when no
// rowspan is needed.
void WriteRowspan(CExportPage& page, const BlockShape& shape) {
    if (shape.rows > 1) AppendFormat(page, " rowspan='%d'", shape.rows);
    page.text += ">";
}

void WriteUpgradeColumn(CAdventureDataExporter& exporter, CExportPage& page, const CUpgradeEquipmentData& equipment,
                        int stage, const BlockShape& shape) {
    page.text += "</td><td class='bg'";
    WriteRowspan(page, shape);
    WriteTableOpen(page, "in", kRecipeTableWidth);
    WriteRowOpen(page);
    page.text += "<th>強化</th>";
    // Ruling out the last stage here is what makes the stage + 1 lookup below valid.
    if (equipment.stages.empty() || stage >= static_cast<int>(equipment.stages.size()) - 1) {
        WriteErasedRow(page, "これ以上強化できません！");
    } else if (RequiredMineLevel(exporter, equipment) >= GetMineLevel(exporter.Record())) {
        WriteErasedRow(page, "今は強化できません！");
    } else {
        // Each stage holds the recipe that leads to it, so the next stage's is listed. These uses
        // are recorded only when the recipe is actually shown.
        WriteMaterialList(exporter, page, equipment.stages[static_cast<std::size_t>(stage) + 1].recipe, equipment.id,
                          true);
    }
    WriteTableClose(page);
}

void WriteEquipBlock(CAdventureDataExporter& exporter, CExportPage& page, const CCreateItemData& item) {
    // The item id is the anchor, so links can jump straight to this block.
    AppendFormat(page, "<a name='%d'></a>", item.id);
    page.text += "<table class='std'><tr><th class='h' colspan='10'>";
    AppendEscaped(page, item.GetText());
    page.text += "</th></tr><tr class='bg'><td class='bg'>";
    // Passed on to the figures, which must be written before the recipe and upgrade cells because
    // those take their rowspan from it. A usable item leaves it untouched and gets no rowspan.
    BlockShape shape;
    const int stage = SnapshotStage(exporter, item);
    if (const auto* equipment = dynamic_cast<const CEquipmentData*>(&item)) {
        WriteEquipmentFigures(exporter, page, *equipment, stage, shape);
    } else if (const auto* usable = dynamic_cast<const CUseItemData*>(&item)) {
        WriteTableOpen(page, "in", kInnerTableWidth);
        WriteComSkillLevelRows(exporter, page, usable->action, 1, item.id - kFirstUseItemId, true);
        WriteTableClose(page);
    }
    page.text += "<td class='bg'";
    WriteRowspan(page, shape);
    WriteTableOpen(page, "in", kRecipeTableWidth);
    WriteRowOpen(page);
    page.text += "<th>作成</th>";
    // A known item shows its recipe even when the village cannot make it yet.
    if (!item.recipe.empty()) {
        WriteMaterialList(exporter, page, item.recipe, item.id, false);
    } else {
        WriteErasedRow(page, "作成不可！");
    }
    WriteTableClose(page);
    if (const auto* upgradable = dynamic_cast<const CUpgradeEquipmentData*>(&item))
        WriteUpgradeColumn(exporter, page, *upgradable, stage, shape);
    page.text += "</td></tr></table>";
}

// Gives null for an empty slot, a placeholder id or a nameless item. The id is not checked here,
// so the caller must keep it within the table.
const CItemData* ListedItem(std::int32_t id) {
    const CItemData* item = g_ItemTable[static_cast<std::size_t>(id)];
    if (item == nullptr || item->id == kNoItem || item->GetText() == nullptr || item->GetText()[0] == '\0')
        return nullptr;
    return item;
}

}  // namespace

// Walks the items in id order, writing blocks and index rows side by side. An unknown item gets no
// block, but its recipe may still count as a use of its materials. That test precedes the kind
// filter, so it also applies to kinds the page does not list.
void WriteEquipPage(CAdventureDataExporter& exporter) {
    CExportPage page = exporter.OpenPage("equip.html", false);
    CExportPage index = exporter.OpenPage("equip_i.html", false);
    WriteIndexTableOpen(index);
    const CGameRecord& record = exporter.Record();
    std::uint32_t previousKind = 0;
    for (std::int32_t id = 0; id < kFirstMaterialId; ++id) {
        if (id == kSkippedEquipItem) continue;
        const CItemData* item = ListedItem(id);
        if (item == nullptr) continue;
        if (!Knows(record, id)) {
            AddUncraftedMaterialUses(exporter, id);
            continue;
        }
        if ((item->kindFlags & kUnlistedEquipKinds) != 0) continue;
        const auto* made = dynamic_cast<const CCreateItemData*>(item);
        if (made == nullptr) continue;  // only items that can be made have a block
        // Headings appear when the kind changes from the last block written, so grouping relies on
        // items of one kind having neighbouring ids. Items skipped above never reach this point,
        // so no heading is left without a block.
        if (item->kindFlags != previousKind) {
            // The whole flag value must match an entry; an item with several kind bits set gets no
            // heading and its block follows the previous group.
            if (const int heading = ItemKindIndexOf(item->kindFlags); heading != 0) {
                WriteRowOpen(index);
                AppendFormat(index, "<td><a href='equip.html#c_%d' target='main'>%s</a></td>", heading,
                             ItemKindHeading(heading));
                if (previousKind != 0) page.text += "<br><br>";
                AppendFormat(page, "<a name='c_%d'></a><h3>%s</h3>", heading, ItemKindHeading(heading));
            }
            previousKind = item->kindFlags;
        }
        WriteEquipBlock(exporter, page, *made);
    }
    WriteTableClose(index);
    exporter.ClosePage(page);
    exporter.ClosePage(index);
}

// Gives an empty string for index 0 and for anything outside the table, so the result can be
// printed without a check.
const char* ItemKindHeading(int index) {
    if (index < 1 || index >= kItemKindHeadingCount) return "";
    return kKindHeadings[static_cast<std::size_t>(index)].name;
}

int ItemKindIndexOf(std::uint32_t kindFlags) {
    for (int index = 1; index < kItemKindHeadingCount; ++index) {
        if (kKindHeadings[static_cast<std::size_t>(index)].kind == kindFlags) return index;
    }
    return 0;
}

// Matches on any shared bit, unlike ItemKindIndexOf, and the lowest bit found in the table wins:
// 0x300 gives 9 here, but 0 there. Blank entries with kind 0 can never match.
int FirstItemKindIndexIn(std::uint32_t kindFlags) {
    for (int index = 1; index < kItemKindHeadingCount; ++index) {
        if ((kKindHeadings[static_cast<std::size_t>(index)].kind & kindFlags) != 0) return index;
    }
    return 0;
}

// The upgrade stage kept in the record, limited to the stages the item has: a kept 7 with three
// stages gives 2. Where there are no stages the answer is also 0, so callers must check for an
// empty list before using it as an index.
int SnapshotStage(const CAdventureDataExporter& exporter, const CCreateItemData& item) {
    const auto* upgradable = dynamic_cast<const CUpgradeEquipmentData*>(&item);
    if (upgradable == nullptr || upgradable->stages.empty() || item.id < 0 || item.id >= kUpgradableItemCount)
        return 0;
    const auto kept = static_cast<int>(exporter.Record().upgradeLevels[static_cast<std::size_t>(item.id)].Get());
    return std::clamp(kept, 0, static_cast<int>(upgradable->stages.size()) - 1);
}

// Each upgrade stage raises the need by one: base level 4 at stage 2 gives 6. An item without
// stages needs just its base level.
std::int32_t RequiredMineLevel(const CAdventureDataExporter& exporter, const CCreateItemData& item) {
    return item.baseLevel + SnapshotStage(exporter, item);
}

// Equipment is judged by mine level and the craft flags, usable items by the produce skill level
// alone; reaching the required level exactly is enough for both. An empty recipe or any other sort
// of item gives false.
bool CanMakeNow(const CAdventureDataExporter& exporter, const CCreateItemData& item) {
    if (item.recipe.empty()) return false;
    const CGameRecord& record = exporter.Record();
    if (dynamic_cast<const CEquipmentData*>(&item) != nullptr) {
        if (item.uncraftable != 0 || RequiredMineLevel(exporter, item) > GetMineLevel(record)) return false;
        if ((item.kindFlags & kSoulKind) != 0 && record.soulCraftOpen == 0) return false;
        if ((item.kindFlags & kPartsKind) != 0 && record.partsCraftOpen == 0) return false;
        return true;
    }
    if (dynamic_cast<const CUseItemData*>(&item) != nullptr) return item.baseLevel <= exporter.produceSkillLevel;
    return false;
}

// Counterpart of WriteMaterialList for items without a block, recording uses but writing nothing.
// Call it only for items whose recipe is not listed elsewhere, or their uses would be entered
// twice.
void AddUncraftedMaterialUses(CAdventureDataExporter& exporter, std::int32_t item) {
    if (!IsItemId(item)) return;
    // An empty table slot needs no test of its own, as dynamic_cast turns a null pointer into
    // null.
    const auto* made = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(item)]);
    if (made == nullptr || !CanMakeNow(exporter, *made)) return;
    for (const ItemAmount& pair : made->recipe) {
        const std::int32_t slot = pair.itemId - kFirstExportMaterial;
        if (slot < 0 || slot >= kExportMaterialCount) continue;
        exporter.materialUses[static_cast<std::size_t>(slot)].push_back({item, pair.count, false});
    }
}

}  // namespace qm
