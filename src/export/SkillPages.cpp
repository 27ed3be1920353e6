// "cskill.html" / "cskill_i.html" and "askill.html" / "askill_i.html": every
// skill an earlier page listed, one switchable variant per level some source
// gives, and the classes and equipment that give it. These pages only read
// what the class, equipment and enemy pages collected.
#include "export/SkillPages.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "ui/HelpHtml.h"
#include "windows/HelpFormatters.h"
#include "windows/SkillDescription.h"

namespace qm {

namespace {

// The heading of skills no class or equipment gives, and its anchor.
constexpr char kEnemyOnlyHeading[] = "敵専用";
constexpr int kEnemyOnlyAnchor = 2147483647;
// Auto skills whose effect is a command skill: their block shows its figures.
constexpr std::int32_t kGrantedSkillKeys[] = {0x1700, 0x4700, 0x6500};
// The help entries of auto skills follow those of the command skills.
constexpr std::int32_t kAutoSkillHelpBase = 2048;
// Far below any description's last line: the export never cuts one short.
constexpr std::int32_t kNoDescriptionLimit = 1 << 30;

// The part of the kind word a section stands for: its use (bits 8-11) and its
// medium (bits 0-3), the two parts the sort key orders by first and the
// heading names, so that each section is one run of the sorted list.
constexpr std::uint32_t kSectionBits = 0xF0F;

// The listed skills in page order. A skill no class or equipment gives sorts
// after every other: the key's source bit shares its place with a kind bit,
// so it cannot order them on its own.
std::vector<SkillOrderEntry> SortedListing(const CAdventureDataExporter& exporter, const SkillOrderEntry* order,
                                           int count, int listOffset) {
    std::vector<SkillOrderEntry> listed;
    for (int i = 0; i < count; ++i)
        if (order[i].id >= 0 && order[i].id < count) listed.push_back(order[i]);
    const auto sourceless = [&](const SkillOrderEntry& entry) {
        return exporter.skillSources[static_cast<std::size_t>(listOffset + entry.id)].empty();
    };
    std::sort(listed.begin(), listed.end(), [&](const SkillOrderEntry& a, const SkillOrderEntry& b) {
        return std::make_tuple(sourceless(a), a.key, a.id) < std::make_tuple(sourceless(b), b.key, b.id);
    });
    return listed;
}

const char* SkillSourceClassName(std::int32_t job) {
    if (job < 0 || job >= kExportClassCount) return nullptr;
    return g_PlayerJobTable[static_cast<std::size_t>(job)].GetText();
}

const char* SkillSourceItemName(std::int32_t item) {
    if (item < 0 || item >= kItemCount) return nullptr;
    const CItemData* data = g_ItemTable[static_cast<std::size_t>(item)];
    return data != nullptr ? data->GetText() : nullptr;
}

// The "使用手段" table of a source list (a command skill's id, or 512 + an
// auto skill's id); nothing when no class or equipment gives the skill.
void WriteSkillSources(const CAdventureDataExporter& exporter, CExportPage& page, int list) {
    const std::vector<SkillSource>& sources = exporter.skillSources[static_cast<std::size_t>(list)];
    if (sources.empty()) return;
    Append(page, "<td class='bg'>");
    WriteTableOpen(page, "in", 320);
    WriteRowOpen(page);
    Append(page, "<th colspan='2'>使用手段</th>");
    for (const SkillSource& source : sources) {
        WriteRowOpen(page);
        const bool isClass = source.source < kEquipmentSkillSource;
        const std::int32_t target = isClass ? source.source : source.source - kEquipmentSkillSource;
        const char* name = isClass ? SkillSourceClassName(target) : SkillSourceItemName(target);
        if (name != nullptr) {
            AppendFormat(page, "<td><a href='%s.html#%d'>", isClass ? "class" : "equip", target);
            AppendEscaped(page, name);
            Append(page, "</a></td>");
        } else {
            Append(page, "<td></td>");  // a damaged source: nothing to name or link
        }
        AppendFormat(page, "<td>Lv.%d</th>", source.level);
    }
    WriteTableClose(page);
    Append(page, "</td>");
}

void WriteBlockHead(CExportPage& page, std::int32_t id, const char* name) {
    AppendFormat(page, "<a name='%d'></a>", id);
    Append(page, "<table class='std'><tr><th class='h' colspan='2'>");
    AppendEscaped(page, name);
    Append(page, "</th></tr><tr class='bg'><td class='bg'>");
}

void WriteComSkillBlock(CAdventureDataExporter& exporter, CExportPage& page, std::int32_t skill,
                        std::uint32_t levelMask) {
    const CComSkillData& data = g_ComSkillTable[static_cast<std::size_t>(skill)];
    WriteBlockHead(page, skill, data.GetText());
    const std::int32_t levels = std::clamp(data.levelCount, 0, kComSkillLevelCount);
    bool first = true;
    for (std::int32_t level = 1; level <= levels; ++level) {
        if ((levelMask & (std::uint32_t{1} << level)) == 0) continue;
        WriteVariantOpen(exporter, page, skill, level - 1, first);
        first = false;
        WriteTableOpen(page, "in", 400);
        WriteComSkillLevelRows(exporter, page, skill, level, 0, true);
        WriteTableClose(page);
        WriteVariantClose(page);
    }
    WriteButtonBar(exporter, page, skill, "SLv.");
    Append(page, "</td>");
    WriteSkillSources(exporter, page, skill);
    Append(page, "</tr></table>");
}

// The heading is the game's own text (its markup is meant), not the record's.
void WriteSectionHeading(CExportPage& page, CExportPage& index, int anchor, const std::string& heading,
                         bool gapBefore) {
    WriteRowOpen(index);
    AppendFormat(index, "<td><a href='cskill.html#c_%d' target='main'>", anchor);
    Append(index, heading);
    Append(index, "</a></td>");
    if (gapBefore) Append(page, "<br><br>");
    AppendFormat(page, "<a name='c_%d'></a><h3>", anchor);
    Append(page, heading);
    Append(page, "</h3>");
}

void WriteAutoSkillBlock(CAdventureDataExporter& exporter, CExportPage& page, std::int32_t skill) {
    const CAutoSkillData& data = g_AutoSkillTable[static_cast<std::size_t>(skill)];
    WriteBlockHead(page, skill, data.GetText());
    WriteTableOpen(page, "in", 500);
    WriteRowOpen(page);
    const bool grantsSkill = std::find(std::begin(kGrantedSkillKeys), std::end(kGrantedSkillKeys), data.effectKey) !=
                             std::end(kGrantedSkillKeys);
    Append(page, grantsSkill ? "<td colspan='6'>" : "<td>");
    WriteDescription(exporter, page, kAutoSkillHelpBase + skill, 0, true);
    if (grantsSkill) WriteComSkillLevelRows(exporter, page, data.levels[0].first, data.levels[0].second, 0, false);
    WriteTableClose(page);
    Append(page, "</td>");
    WriteSkillSources(exporter, page, kExportComSkillCount + skill);
    Append(page, "</tr></table>");
}

}  // namespace

void WriteComSkillLevelRows(const CAdventureDataExporter& exporter, CExportPage& page, std::int32_t skill,
                            std::int32_t level, std::int32_t useItem, bool headerRows) {
    if (skill < 0 || skill >= kComSkillCount) return;
    const CComSkillData& data = g_ComSkillTable[static_cast<std::size_t>(skill)];
    // A level the record does not have (a damaged grant, say) shows its nearest.
    const std::int32_t shown = std::clamp(level, 1, std::clamp(data.levelCount, 1, kComSkillLevelCount));
    const CComSkillLevel& record = data.levels[static_cast<std::size_t>(shown - 1)];
    const bool easy = exporter.Snapshot().easyMode;
    if (useItem < 0 || useItem >= kUseItemCount) useItem = 0;
    if (headerRows) {
        WriteRowOpen(page);
        Append(page, "<th>系統</th><td class='cs'>");
        Append(page, FormatSkillKind(data.skillClass));
        Append(page, "</td>");
        if (useItem == 0) {
            Append(page, "<th>MP</th><td class='cs'>");
            if (record.mpCost >= CComSkillLevel::kUnlimitedMp) {
                Append(page, "∞");
            } else {
                AppendFormat(page, "%d", record.mpCost);
            }
            Append(page, "</td>");
        } else {
            AppendFormat(page, "<th>消費</th><td class='cs'>%d ％</td>",
                         g_UseItemTable[static_cast<std::size_t>(useItem)].useCost);
        }
        if (!easy) {
            WriteRowOpen(page);
            AppendFormat(page, "<th>実行時間</th><td class='cs'>%0.1f</td>",
                         (record.chargeTime + record.actionTime) * 0.1);
            AppendFormat(page, "<th>CT</th><td class='cs'>%0.1f</td>", record.chargeTime * 0.1);
            AppendFormat(page, "<th>AT</th><td class='cs'>%0.1f</td>", record.actionTime * 0.1);
            Append(page, "</td>");
        }
    }
    if (!easy) {
        WriteRowOpen(page);
        Append(page, "<th>射程</th><td class='cs'>");
        Append(page, FormatSkillRange(record.minRange, record.maxRange));
        Append(page, "</td><th>範囲</th><td class='cs'>");
        // A fan keeps its angle in the area's size.
        Append(page, FormatSkillArea(record.areaShape, record.areaSize, record.areaSize));
        Append(page, "</td><th>対象</th><td class='cs'>");
        Append(page, FormatSkillTarget(data.targetRule));
        Append(page, "</td>");
    }
    Append(page, "<tr><td colspan='6'>");
    COutputHelpText help;
    help.lineBreaks = true;
    help.state = &exporter.HelpState();
    help.Reset(0, 0);
    help.code = skill;
    const SkillDescriptionTarget target{&help, skill, true, kNoDescriptionLimit, easy, &exporter.Record()};
    // The heading, cost and reach are the rows above: only the effect lines here.
    FormatSkillEffects(target, skill, PackSkillLevel(shown, useItem), 0);
    if (help.paragraphOpen) help.out += "</p>";
    page.text += help.out;
    Append(page, "</td>");
}

void WriteComSkillPage(CAdventureDataExporter& exporter) {
    CExportPage page = exporter.OpenPage("cskill.html", true);
    CExportPage index = exporter.OpenPage("cskill_i.html", false);
    WriteIndexTableOpen(index);
    std::uint32_t group = 0;
    bool enemyOnly = false;
    for (const SkillOrderEntry& entry :
         SortedListing(exporter, exporter.comSkillOrder.data(), kExportComSkillCount, 0)) {
        const CComSkillData& data = g_ComSkillTable[static_cast<std::size_t>(entry.id)];
        if (!enemyOnly && exporter.skillSources[static_cast<std::size_t>(entry.id)].empty()) {
            WriteSectionHeading(page, index, kEnemyOnlyAnchor, kEnemyOnlyHeading, group != 0);
            enemyOnly = true;
        } else if (!enemyOnly && (data.skillClass & kSectionBits) != group) {
            group = data.skillClass & kSectionBits;
            WriteSectionHeading(page, index, static_cast<int>(group), FormatSkillKind(data.skillClass), group != 0);
        }
        WriteComSkillBlock(exporter, page, entry.id, entry.levelMask);
    }
    Append(index, "</tr></table>");
    DropRowCounter(index);
    exporter.ClosePage(index);
    exporter.ClosePage(page);
}

void WriteAutoSkillPage(CAdventureDataExporter& exporter) {
    CExportPage page = exporter.OpenPage("askill.html", true);
    CExportPage index = exporter.OpenPage("askill_i.html", false);
    WriteIndexTableOpen(index);
    for (const SkillOrderEntry& entry :
         SortedListing(exporter, exporter.autoSkillOrder.data(), kExportAutoSkillCount, kExportComSkillCount))
        WriteAutoSkillBlock(exporter, page, entry.id);
    // The index has no rows: the page is short enough to scroll.
    Append(index, "</tr></table>");
    DropRowCounter(index);
    exporter.ClosePage(index);
    exporter.ClosePage(page);
}

}  // namespace qm
