// The enemy pages of the adventure record ("enemy.html" and its index
// "enemy_i.html"): region by region, a block per enemy the company has found,
// showing only what the player has learned of it. While writing, every
// revealed drop that is a material becomes one of its sources, and the skills
// enemies use are listed for the skill pages.
#include <array>
#include <string>

#include "battle/conditions/SpCond.h"
#include "export/AdventureDataExporter.h"
#include "export/ExportCatalogue.h"
#include "export/ExportLinks.h"
#include "export/ExportPages.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/EnemyCharacter.h"
#include "game/record/EnemyOpenData.h"
#include "ui/HelpHtml.h"
#include "windows/HelpFormatters.h"

namespace qm {

namespace {

// The pieces of enemy information each part of a block waits for.
namespace Info {
constexpr std::int32_t kMaxHp = 0;
constexpr std::int32_t kMaxMp = 1;
constexpr std::int32_t kStrength = 4;
constexpr std::int32_t kMagic = 5;
constexpr std::int32_t kSpeed = 6;
constexpr std::int32_t kMovement = 7;
constexpr std::int32_t kHit = 10;
constexpr std::int32_t kEvasion = 11;
constexpr std::int32_t kCritical = 12;
constexpr std::int32_t kDropCondition = 16;
constexpr std::int32_t kAppearCondition = 17;
constexpr std::int32_t kAttackElements = 18;
constexpr std::int32_t kFirstElementRate = 19;    // elements 0..27
constexpr std::int32_t kFirstElementBoost = 47;   // elements 4..11
constexpr std::int32_t kFirstStatusAdd = 55;      // statuses 0..31
constexpr std::int32_t kFirstStatusResist = 87;   // statuses 0..31
constexpr std::int32_t kFirstTacticsSlot = 119;   // slots 1..16
constexpr std::int32_t kFirstAutoSkill = 135;     // in the order of the unit's auto skills
constexpr std::int32_t kAlwaysShown = -1;
}  // namespace Info

// Auto skills an enemy enters battle weakened by: HP, MP lowered by their
// value in per cent.
constexpr std::int32_t kWoundedSkill = 52;
constexpr std::int32_t kDrainedSkill = 86;

// Appearance types of the bosses, whose header has no recommended level.
constexpr bool IsBossAppearance(std::int32_t type) {
    return type == kAppearBoss || type == kAppearGeneral || type == kAppearFinalBoss;
}

// Action ids of a change of tactics count the variant it shows from here.
constexpr std::int32_t kFirstTacticsVariantAction = 3000;
// Help codes of a change of tactics: this base plus the tactics set.
constexpr std::int32_t kTacticsChangeCode = 32768;
// The script hides variants 0..19 only: a higher one would stay shown.
constexpr std::int32_t kSwitchableVariants = 20;

constexpr int kElementRows = 28;
constexpr int kNeutralFromElement = 12;  // elements from here on are neutral at 0, below at 100
constexpr int kFirstBoostedElement = 4;
constexpr int kStatusRows = 32;
constexpr int kCellsPerRow = 6;
constexpr int kFigureTableWidth = 840;
constexpr int kTacticsTableWidth = 600;

const char* NameOr(const char* name) { return name != nullptr ? name : ""; }

// What one block is written with: the exporter, the page, the enemy and the
// unit built for it, and what the player has learned of it.
struct EnemyBlock {
    CAdventureDataExporter& exporter;
    CExportPage& page;
    const CEnemyJobData& kind;
    const CEnemyCharacter& unit;
    const CEnemyOpenData& open;
};

// Help markup (a condition's text, element names) laid out by `layout`
// without line breaks; an open paragraph is closed after it.
template <typename Layout>
void WriteHelpLines(const CAdventureDataExporter& exporter, CExportPage& page, Layout layout) {
    COutputHelpText help;
    help.lineBreaks = false;
    help.state = &exporter.HelpState();
    help.Reset(0, 0);
    layout(help);
    if (help.paragraphOpen) help.out += "</p>";
    page.text += help.out;
}

void WriteCondition(const CAdventureDataExporter& exporter, CExportPage& page, bool revealed,
                    const SpecialCondition& condition) {
    if (!revealed) {
        page.text += "? ? ?";
        return;
    }
    WriteHelpLines(exporter, page, [&condition](COutputHelpText& help) {
        HelpPen pen;
        DescribeSpCond(condition.type, condition.first, condition.second, &help, pen, true);
    });
}

// --- figures -----------------------------------------------------------------------------

enum class FigureForm { Whole, Percent, Tenths };

struct Figure {
    const char* label;
    std::int32_t info;  // Info::kAlwaysShown for none
    double value;
    FigureForm form = FigureForm::Whole;
    int span = 1;
};

void WriteFigure(const EnemyBlock& block, const Figure& figure) {
    CExportPage& page = block.page;
    AppendFormat(page, "<th>%s</th><td class='num'", figure.label);
    if (figure.span > 1) AppendFormat(page, " colspan='%d'", figure.span);
    page.text += ">";
    if (figure.info != Info::kAlwaysShown && !block.open.IsOpen(figure.info)) {
        page.text += "???";
    } else if (figure.form == FigureForm::Tenths) {
        AppendFormat(page, "%.01lf", figure.value);
    } else {
        AppendFormat(page, "%d", static_cast<std::int32_t>(figure.value));
    }
    if (figure.form == FigureForm::Percent) page.text += " ％";
    page.text += "</td>";
}

void WriteFigures(const EnemyBlock& block, std::int32_t experience) {
    const CEnemyCharacter& unit = block.unit;
    const Figure rows[3][4] = {
        {{"最大HP", Info::kMaxHp, unit.hp.Get(), FigureForm::Whole, 3},
         {"最大MP", Info::kMaxMp, unit.mp.Get()},
         {"EXP", Info::kAlwaysShown, static_cast<double>(experience)},
         {}},
        {{"腕力", Info::kStrength, static_cast<double>(unit.CompareStrength())},
         {"魔力", Info::kMagic, static_cast<double>(unit.CompareMagic())},
         {"素早さ", Info::kSpeed, static_cast<double>(unit.CompareSpeed())},
         {}},
        {{"命中", Info::kHit, static_cast<double>(unit.CompareAccuracy()), FigureForm::Percent},
         {"回避", Info::kEvasion, static_cast<double>(unit.CompareEvasion()), FigureForm::Percent},
         {"CRT", Info::kCritical, static_cast<double>(unit.CompareCritical()), FigureForm::Percent},
         {"移動力", Info::kMovement, unit.CompareMovement(), FigureForm::Tenths}},
    };
    CExportPage& page = block.page;
    page.text += "<tr class='bg'><td class='bg' colspan='3'>";
    WriteTableOpen(page, "in", kFigureTableWidth);
    for (const auto& row : rows) {
        WriteRowOpen(page);
        for (const Figure& figure : row)
            if (figure.label != nullptr) WriteFigure(block, figure);
    }
    WriteTableClose(page);
    page.text += "</td></tr>";
}

// --- drops and conditions ----------------------------------------------------------------

// A drop the player has seen names its item (linked where a page has its
// block); a material becomes one of its sources.
void WriteDropCell(const EnemyBlock& block, std::int32_t item, std::int32_t info) {
    CExportPage& page = block.page;
    page.text += "<td>";
    if (!block.open.IsOpen(info)) {
        page.text += "? ? ? </td>";
        return;
    }
    if (item == kNoDrop) {
        page.text += "- - - </td>";
        return;
    }
    const std::int32_t slot = item - kFirstExportMaterial;
    if (slot >= 0 && slot < kExportMaterialCount)
        block.exporter.materialSources[static_cast<std::size_t>(slot)].push_back({block.kind.id, info});
    WriteItemLink(page, block.exporter.Record(), item);
    page.text += "</td>";
}

void WriteDrops(const EnemyBlock& block) {
    CExportPage& page = block.page;
    const CEnemyJobData& kind = block.kind;
    page.text += "<tr class='bg'><td class='bg' colspan='3'>";
    WriteTableOpen(page, "in", kFigureTableWidth);
    WriteRowOpen(page);
    page.text += "<th>通常ドロップ</th>";
    WriteDropCell(block, kind.normalDrop, kNormalDropSource);
    if (block.exporter.Record().rareDropsShown != 0) {
        page.text += "<th>レアドロップ</th>";
        WriteDropCell(block, kind.rareDrop, kRareDropSource);
    }
    WriteRowOpen(page);
    page.text += "<th rowspan='2'>特殊ドロップ</th>";
    WriteDropCell(block, kind.specialDrop, kSpecialDropSource);
    // The condition's row continues the special drop's heading.
    page.text += "<tr class='even'><td colspan='3'>";
    WriteCondition(block.exporter, page, block.open.IsOpen(Info::kDropCondition), kind.specialDropCondition);
    page.text += "</td>";
    if (kind.uniqueNumber >= 0) {
        WriteRowOpen(page);
        page.text += "<th>出現条件</th><td colspan='3'>";
        WriteCondition(block.exporter, page, block.open.IsOpen(Info::kAppearCondition), kind.appearance);
        page.text += "</td>";
    }
    WriteTableClose(page);
    page.text += "</td></tr>";
}

// --- tactics -----------------------------------------------------------------------------

void WriteConditionName(CExportPage& page, std::int32_t condition) {
    if (condition >= kFirstEnemyConditionId && condition - kFirstEnemyConditionId < kEnemyJobCount) {
        // One condition row stands for every enemy kind: it names the kind.
        page.text += "「";
        AppendEscaped(page, g_EnemyJobTable[static_cast<std::size_t>(condition - kFirstEnemyConditionId)].GetText());
        page.text += "」の";
    } else if (condition < kTacticsConditionCount) {
        AppendEscaped(page, NameOr(g_TacticsDataTable[static_cast<std::size_t>(condition)].GetText()));
    }
}

// A change of tactics links to the variant showing it, and a change to one
// of the shared sets queues that variant. The return to the enemy's own
// tactics links too (every block writes variant 0); a variant past those the
// page's script switches stays text, as its link would show nothing.
void WriteTacticsChange(const EnemyBlock& block, const TacticsSlot& slot, std::int32_t code) {
    CExportPage& page = block.page;
    const std::int32_t set = code - kTacticsChangeCode;
    const std::int32_t variant = slot.action - kFirstTacticsVariantAction;
    const bool shown = variant >= 0 && variant < kSwitchableVariants;
    const bool queued = shown && set < kEnemyTacticsCount;
    if (queued) block.exporter.pendingTactics.emplace(variant, set);
    if (!queued && variant != 0) {
        AppendFormat(page, "作戦 %d に変更", variant + 1);
        return;
    }
    AppendFormat(page, "<a href='#-1' onClick=\"change(%d,%d); return false;\">", block.kind.id, variant);
    AppendFormat(page, "作戦 %d に変更</a>", variant + 1);
}

void WriteTacticsAction(const EnemyBlock& block, const TacticsSlot& slot) {
    CExportPage& page = block.page;
    const TacticsElementCode code = GetTacticsElementCode(slot);
    if (code.code >= kTacticsChangeCode) {
        WriteTacticsChange(block, slot, code.code);
    } else if (slot.action < kComSkillCount) {
        const std::int32_t skill = slot.action;
        if (code.value > 0) MarkSkill(block.exporter, skill, false, SkillLevelBit(code.value));
        const bool linked = skill < kExportComSkillCount && block.exporter.comSkillOrder[static_cast<std::size_t>(skill)].id >= 0;
        if (linked) AppendFormat(page, "<a href='cskill.html#%d'>", skill);
        AppendEscaped(page, NameOr(g_ComSkillTable[static_cast<std::size_t>(skill)].GetText()));
        if (linked) page.text += "</a>";
        if (code.value > 0) AppendFormat(page, "　Lv.%d", code.value);
    } else if (slot.action > kOwnChoiceAction && slot.action < kFirstInvalidAction) {
        WriteItemLink(page, block.exporter.Record(), slot.action);
    } else {
        AppendEscaped(page, NameOr(ResolveTacticsElement(slot.action).GetText()));
    }
    page.text += "</td>";
}

// Variant `variant` of the block's tactics: the slots of `set` up to the
// first one not in use, each shown when `open` reveals it.
void WriteTacticsVariant(const EnemyBlock& block, std::int32_t variant, const CTacticsSet& set,
                         const IEnemyOpenData& open) {
    CExportPage& page = block.page;
    WriteVariantOpen(block.exporter, page, block.kind.id, variant, variant == 0);
    WriteTableOpen(page, "in", kTacticsTableWidth);
    for (std::size_t k = 0; k < set.slots.size(); ++k) {
        const TacticsSlot& slot = set.slots[k];
        if (slot.enabled == 0 || slot.condition < 0 || slot.target < 0 || slot.action < 0) break;
        WriteRowOpen(page);
        AppendFormat(page, "<th>%d</th>", static_cast<int>(k) + 1);
        if (!open.IsOpen(Info::kFirstTacticsSlot + static_cast<std::int32_t>(k))) {
            page.text += "<td>? ? ?</td><td>? ? ?</td><td>? ? ?</td>";
            continue;
        }
        page.text += "<td>";
        WriteConditionName(page, slot.condition);
        page.text += "</td><td>";
        if (slot.target < kTacticsTargetCount)
            AppendEscaped(page, NameOr(g_TacticsTargetTable[static_cast<std::size_t>(slot.target)].GetText()));
        page.text += "</td><td>";
        WriteTacticsAction(block, slot);
    }
    WriteTableClose(page);
    WriteVariantClose(page);
}

// The enemy's own tactics, then every shared set its switches lead to, each
// once, lowest variant first.
void WriteTactics(const EnemyBlock& block) {
    CAdventureDataExporter& exporter = block.exporter;
    const CGameRecord& record = exporter.Record();
    WriteTacticsVariant(block, 0, block.kind.tactics, block.open);
    while (!exporter.pendingTactics.empty()) {
        const auto [variant, set] = *exporter.pendingTactics.begin();
        exporter.pendingTactics.erase(exporter.pendingTactics.begin());
        if (exporter.variants.contains(variant)) continue;
        WriteTacticsVariant(block, variant, g_EnemyTacticsTable[static_cast<std::size_t>(set)],
                            record.subTacticsInfo[static_cast<std::size_t>(set)]);
    }
    WriteButtonBar(exporter, block.page, block.kind.id, "作戦");
}

void WriteAutoSkills(const EnemyBlock& block) {
    CExportPage& page = block.page;
    WriteTableOpen(page, "in");
    std::int32_t row = 0;
    for (const auto& [key, entry] : block.unit.autoSkills) {
        WriteRowOpen(page);
        const auto skill = static_cast<std::int32_t>(key & 0xffffffffu);
        const bool known = block.open.IsOpen(Info::kFirstAutoSkill + row) && skill >= 0 && skill < kExportAutoSkillCount;
        ++row;
        if (!known) {
            page.text += "<td>? ? ?</td><td> Lv.?</td>";
            continue;
        }
        // The level is the entry's low bits; anything else there is no level.
        const std::int32_t level = block.unit.HeldAutoSkillLevel(skill) & 0xf;
        AppendFormat(page, "<td><a href='askill.html#%d'>", skill);
        AppendEscaped(page, NameOr(g_AutoSkillTable[static_cast<std::size_t>(skill)].GetText()));
        AppendFormat(page, "</a></td><td> Lv.%d</td>", level);
        MarkSkill(block.exporter, skill, true, SkillLevelBit(level));
    }
    WriteTableClose(page);
}

// --- elements and statuses ---------------------------------------------------------------

// A run of cells laid out six to a row under one title; nothing without a cell.
class CCellGroup {
public:
    CCellGroup(CExportPage& page, const char* title) : page_(page), title_(title) {}

    // Opens the group's row before its first cell; the caller writes the cell.
    void CellOpen() {
        if (cells_ != 0) return;
        WriteRowOpen(page_);
        AppendFormat(page_, "<th>%s</th>", title_);
    }
    // After every sixth cell the group goes on in a new row, behind a spacer.
    void CellDone() {
        if (++cells_ % kCellsPerRow != 0) return;
        WriteRowOpen(page_);
        page_.text += "<td class='bg'></td>";
    }

private:
    CExportPage& page_;
    const char* title_;
    int cells_ = 0;
};

void WriteElements(const EnemyBlock& block) {
    CExportPage& page = block.page;
    const CEnemyCharacter& unit = block.unit;
    CCellGroup rates(page, "属性有効度");
    for (int i = 0; i < kElementRows; ++i) {
        const std::int32_t value = WholeOf(unit.elementRates[static_cast<std::size_t>(i)]);
        const std::int32_t neutral = i < kNeutralFromElement ? 100 : 0;
        if (!block.open.IsOpen(Info::kFirstElementRate + i) || value == neutral) continue;
        rates.CellOpen();
        page.text += "<th>";
        AppendEscaped(page, NameOr(g_ElementTable[static_cast<std::size_t>(i)].GetText()));
        page.text += value < 100 ? "</th><td><font color='blue'>" : "</th><td><font color='red'>";
        AppendFormat(page, "%d ％</font></td>", value);
        rates.CellDone();
    }
    CCellGroup boosts(page, "属性ブースト");
    for (int i = kFirstBoostedElement; i < kFirstBoostedElement + kElementBoostCount; ++i) {
        const std::int32_t value = WholeOf(unit.elementBoosts[static_cast<std::size_t>(i - kFirstBoostedElement)]);
        if (!block.open.IsOpen(Info::kFirstElementBoost + i - kFirstBoostedElement) || value == 0) continue;
        boosts.CellOpen();
        page.text += "<th>";
        AppendEscaped(page, NameOr(g_ElementTable[static_cast<std::size_t>(i)].GetText()));
        AppendFormat(page, "</th><td><font color='red'>%d ％</font></td>", value);
        boosts.CellDone();
    }
}

bool StatusNamed(int status) {
    const char* name = g_StatusTable[static_cast<std::size_t>(status)].GetText();
    return name != nullptr && name[0] != '\0';
}

void WriteStatuses(const EnemyBlock& block) {
    CExportPage& page = block.page;
    const CEnemyCharacter& unit = block.unit;
    CCellGroup adds(page, "追加効果");
    for (int i = 0; i < kStatusRows; ++i) {
        const std::int32_t value = WholeOf(unit.statusAdds[static_cast<std::size_t>(i)]);
        if (!StatusNamed(i) || !block.open.IsOpen(Info::kFirstStatusAdd + i) || value == 0) continue;
        adds.CellOpen();
        page.text += "<th>";
        AppendEscaped(page, g_StatusTable[static_cast<std::size_t>(i)].GetText());
        AppendFormat(page, "</th><td>%d ％</td>", value);
        adds.CellDone();
    }
    CCellGroup resists(page, "異常耐性");
    for (int i = 0; i < kStatusRows; ++i) {
        const std::int32_t value = WholeOf(unit.statusResists[static_cast<std::size_t>(i)]);
        if (!StatusNamed(i) || !block.open.IsOpen(Info::kFirstStatusResist + i) || value == 0) continue;
        resists.CellOpen();
        page.text += "<th>";
        AppendEscaped(page, g_StatusTable[static_cast<std::size_t>(i)].GetText());
        page.text += "</th><td>";
        if (value >= 100) {
            AppendFormat(page, "<font color='red'>%d ％</font>", value);
        } else {
            AppendFormat(page, "%d ％", value);
        }
        page.text += "</td>";
        resists.CellDone();
    }
}

void WriteElementsAndStatuses(const EnemyBlock& block) {
    CExportPage& page = block.page;
    page.text += "<tr class='bg'><td class='bg' colspan='3'>";
    WriteTableOpen(page, "in");
    WriteRowOpen(page);
    page.text += "<th>攻撃属性</th><td colspan='6'>";
    if (block.open.IsOpen(Info::kAttackElements)) {
        const std::string names = FormatElementMask(block.unit.attackElements, 32);
        WriteHelpLines(block.exporter, page, [&names](COutputHelpText& help) {
            HelpPen pen;
            help.Layout(-1, pen, names, true, true);
        });
    } else {
        page.text += "? ? ?";
    }
    page.text += "</td>";
    WriteElements(block);
    WriteStatuses(block);
    WriteTableClose(page);
    page.text += "</td></tr>";
}

// --- the block ---------------------------------------------------------------------------

void WriteHeader(const EnemyBlock& block) {
    CExportPage& page = block.page;
    const CEnemyJobData& kind = block.kind;
    AppendFormat(page, "<a name='%d'></a><table class='std'><tr><th class='h'", kind.id);
    if (kind.uniqueNumber >= 0) {
        const bool boss = IsBossAppearance(kind.appearance.type);
        if (!boss) page.text += " rowspan='2'";
        page.text += ">★ ";
        AppendEscaped(page, kind.GetText());
        page.text += "</th>";
        if (!boss) AppendFormat(page, "<th>推奨Lv</th><td class='num'>%d</td></tr><tr>", kind.recommendedLevel);
    } else {
        page.text += ">";
        AppendEscaped(page, kind.GetText());
        page.text += "</th>";
    }
    AppendFormat(page, "<th>撃破数</th><td class='num'>%d</td></tr>", block.open.defeatCount);
}

void WriteEnemyBlock(CAdventureDataExporter& exporter, CExportPage& page, const CEnemyJobData& kind) {
    const CGameRecord& record = exporter.Record();
    // The unit the enemy enters battle as, without a map: its figures as
    // computed, lowered by the wounds it starts with.
    CEnemyCharacter unit;
    if (!unit.SetEnemyJob(kind.id, 0)) return;
    if (const std::int32_t wounds = unit.HeldAutoSkillValues(kWoundedSkill).first; wounds != 0) {
        HpChange change;
        unit.TakeDamage(unit.CompareMaxHp() * 0.01 * wounds, change);
    }
    if (const std::int32_t drain = unit.HeldAutoSkillValues(kDrainedSkill).first; drain != 0)
        unit.SpendMP(unit.CompareMaxMp() * 0.01 * drain);
    const EnemyBlock block{exporter, page, kind, unit,
                           record.enemyInfo[static_cast<std::size_t>(kind.EnemyNumber())]};
    WriteHeader(block);
    WriteFigures(block, kind.GetLevelColour(kind.Progress(record)).experience);
    WriteDrops(block);
    page.text += "<tr><th>作戦</th><th colspan='2'>オートスキル</th></tr><tr class='bg'><td class='bg'>";
    WriteTactics(block);
    page.text += "</td><td class='bg' colspan='2'>";
    WriteAutoSkills(block);
    page.text += "</td></tr>";
    WriteElementsAndStatuses(block);
    page.text += "</table><br>";
}

}  // namespace

void WriteEnemyPage(CAdventureDataExporter& exporter) {
    CExportPage page = exporter.OpenPage("enemy.html", true);
    CExportPage index = exporter.OpenPage("enemy_i.html", false);
    WriteIndexTableOpen(index);
    const CGameRecord& record = exporter.Record();
    // The region under which each enemy's block stands; later regions link to it.
    std::array<std::int32_t, kEnemyJobCount> blockRegion;
    blockRegion.fill(-1);
    bool firstRegion = true;
    for (int region = kFirstMarkedRegion; region < kRegionCount; ++region) {
        if (!EnemyRegionListed(record, region)) continue;
        const CRegionData& data = g_RegionTable[static_cast<std::size_t>(region)];
        WriteRowOpen(index);
        AppendFormat(index, "<td><a href='enemy.html#r_%d' target='main'>", region);
        AppendEscaped(index, data.GetText());
        index.text += "</a></td>";
        if (!firstRegion) page.text += "<br><br>";
        firstRegion = false;
        AppendFormat(page, "<a name='r_%d'></a><h3>", region);
        AppendEscaped(page, data.GetText());
        page.text += "</h3>";
        for (std::size_t position = 0; position < data.enemies.size(); ++position) {
            const std::int32_t number = data.enemies[position];
            if (number < 0 || number >= kEnemyJobCount || !EnemyFoundAt(record, region, position)) continue;
            const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(number)];
            std::int32_t& written = blockRegion[static_cast<std::size_t>(number)];
            // Listed twice in one region: its block is right here already.
            if (written == region) continue;
            if (written < 0) {
                WriteEnemyBlock(exporter, page, kind);
                written = region;
                continue;
            }
            AppendFormat(page, "<h4><a href='#%d'>", kind.id);
            AppendEscaped(page, kind.GetText());
            page.text += " (@ ";
            AppendEscaped(page, g_RegionTable[static_cast<std::size_t>(written)].GetText());
            page.text += ")</a></h4><br>";
        }
    }
    WriteTableClose(index);
    exporter.ClosePage(page);
    exporter.ClosePage(index);
}

}  // namespace qm
