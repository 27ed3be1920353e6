// The class pages: a block per class the player has opened (years served in
// it, medals won in it, what a recruit of it brings, the skills it teaches)
// and their index. Each class becomes a source of the skills it teaches, which
// the skill pages list and sort by.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/EquipSet.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

constexpr int kRecruitAge = 15;
constexpr int kMedalGrades = 3;  // bronze, silver, gold
constexpr int kRecruitWeaponSlots = 2;

const char* ElementText(const CElement& element) {
    const char* text = element.GetText();
    return text != nullptr ? text : "";
}

bool IsClassOpened(const CGameRecord& record, int job) { return record.jobUnlocked[static_cast<std::size_t>(job)] != 0; }

int MedalCount(const CGameRecord& record, int job, int grade) {
    return record.orderCounts[static_cast<std::size_t>(job * kMedalGrades + grade)];
}

// The learned level of a class's skill entry as a whole level 1..3, 0 when
// not learned (also for an entry the record keeps no level of).
int LearnedLevel(const CGameRecord& record, int job, std::size_t entry) {
    const std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    if (entry >= levels.size()) return 0;
    const double level = levels[entry].Get();
    if (!(level >= 1)) return 0;
    // A damaged save's level past the last is held there.
    return level >= kSkillLevelCount ? kSkillLevelCount : static_cast<int>(level);
}

// --- the recruit ---------------------------------------------------------------------

// A fresh member of the class at the village level, aged 15 in the
// snapshot's year, without weapons: the figures a recruit would bring. It is
// worked from the snapshot alone (its learned skills, orders, medals,
// upgrades), so the running game may change meanwhile. No name is drawn, so
// the export takes nothing from the shared random numbers.
std::unique_ptr<CPlayerCharacter> MakeRecruit(const CGameRecord& record, int job) {
    auto recruit = std::make_unique<CDescribedMember>(record);
    const int villageLevel = static_cast<int>(record.village.level.Get());
    recruit->CreateUnnamed(job, villageLevel, CurrentYear(record) - kRecruitAge);
    for (int slot = kFirstWeaponSlot; slot < kFirstWeaponSlot + kRecruitWeaponSlots; ++slot)
        recruit->SetEquipment(slot, kNoItem, false, false, false);
    return recruit;
}

// --- the block's tables -----------------------------------------------------------------

void WriteServiceAndMedalRows(const CAdventureDataExporter& exporter, CExportPage& page, int job) {
    const CGameRecord& record = exporter.Record();
    const int years = exporter.yearsPerClass[static_cast<std::size_t>(job)];
    WriteRowOpen(page);
    AppendFormat(page, "<th colspan='2'>延べ使用年数</th><td colspan='2'>%d 年 (%.1f ％)</td>", years,
                 years * 100.0 / exporter.totalYears);
    WriteRowOpen(page);
    AppendFormat(page,
                 "<th colspan='1' rowspan='3'>勲章</th><th colspan='2' >ブロンズ</th><td class='num'>%d コ</td >",
                 MedalCount(record, job, 0));
    WriteRowOpen(page);
    AppendFormat(page, "<th colspan='2' >シルバー</th><td class='num'>%d コ</td >", MedalCount(record, job, 1));
    WriteRowOpen(page);
    AppendFormat(page, "<th colspan='2' >ゴールド</th><td class='num'>%d コ</td >", MedalCount(record, job, 2));
}

void WriteRecruitRows(CExportPage& page, const CPlayerCharacter& recruit) {
    WriteRowOpen(page);
    AppendFormat(page, "<th>最大HP</th><td class='num'>%d</td ><th>命中</th><td class='num'>%d ％</td >",
                 recruit.CompareMaxHp(), recruit.CompareAccuracy());
    WriteRowOpen(page);
    AppendFormat(page, "<th>最大MP</th><td class='num'>%d</td ><th>回避</th><td class='num'>%d ％</td >",
                 recruit.CompareMaxMp(), recruit.CompareEvasion());
    WriteRowOpen(page);
    AppendFormat(page, "<th>腕力</th><td class='num'>%d</td ><th>CRT</th><td class='num'>%d ％</td >",
                 recruit.GetStrength(), recruit.CompareCritical());
    WriteRowOpen(page);
    AppendFormat(page, "<th>魔力</th><td class='num'>%d</td ><th>移動力</th><td class='num'>%.01f</td >",
                 recruit.GetMagic(), recruit.CompareMovement());
    WriteRowOpen(page);
    AppendFormat(page, "<th>素早さ</th><td class='num' >%d</td><th>アクセサリ</th><td  class='num'>%d コ</td>",
                 recruit.GetSpeed(), recruit.slotCounts[static_cast<std::size_t>(EquipGroup::Accessory)]);
}

void WriteSkillRow(CExportPage& page, const char* pageName, std::int32_t skill, const char* name, int level) {
    WriteRowOpen(page);
    AppendFormat(page, "<td><a href='%s.html#%d'>", pageName, skill);
    AppendEscaped(page, name);
    AppendFormat(page, "</a></td><td>Lv.%d</td>", level);
}

// The command skills the class has taught in this play-through, in the
// order of its list.
void WriteCommandSkills(CAdventureDataExporter& exporter, CExportPage& page, int job) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    WriteTableOpen(page, "in");
    for (std::size_t entry = 0; entry < skills.size(); ++entry) {
        const std::int32_t skill = skills[entry].skillId;
        const int level = LearnedLevel(exporter.Record(), job, entry);
        if (level == 0 || skill < 0 || skill >= kComSkillCount) continue;
        AddSkillSource(exporter, skill, false, job, level);
        WriteSkillRow(page, "cskill", skill, ElementText(g_ComSkillTable[static_cast<std::size_t>(skill)]), level);
    }
    WriteTableClose(page);
}

// The auto skills the recruit holds, in the order the member keeps them. The
// level is read without revealing anything, its low 4 bits held to 1..3.
void WriteAutoSkills(CAdventureDataExporter& exporter, CExportPage& page, int job, const CPlayerCharacter& recruit) {
    WriteTableOpen(page, "in");
    for (const auto& held : recruit.autoSkills) {
        const auto skill = static_cast<std::int32_t>(held.first & 0xffffffffu);
        if (skill < 0 || skill >= kAutoSkillCount) continue;
        const std::int32_t level = std::clamp(recruit.HeldAutoSkillLevel(skill) & 0xf, 1, kSkillLevelCount);
        AddSkillSource(exporter, skill, true, job, level);
        WriteSkillRow(page, "askill", skill, ElementText(g_AutoSkillTable[static_cast<std::size_t>(skill)]), level);
    }
    WriteTableClose(page);
}

void WriteClassBlock(CAdventureDataExporter& exporter, CExportPage& page, int job) {
    const char* name = g_PlayerJobTable[static_cast<std::size_t>(job)].name.c_str();
    AppendFormat(page, "<a name='%d'></a><h3>", job);
    AppendEscaped(page, name);
    Append(page, "</h3>");
    const std::unique_ptr<CPlayerCharacter> recruit = MakeRecruit(exporter.Record(), job);
    WriteTableOpen(page, "std");
    WriteServiceAndMedalRows(exporter, page, job);
    WriteRecruitRows(page, *recruit);
    WriteTableClose(page);

    Append(page, "<br><table class='std'><tr><th>技・魔法・特殊</th><th>オートスキル</th></tr>");
    Append(page, "<tr class='bg'><td class='bg'>");
    WriteCommandSkills(exporter, page, job);
    Append(page, "</td><td class='bg'>");
    WriteAutoSkills(exporter, page, job, *recruit);
    Append(page, "</td></tr></table><br>");
}

void WriteClassIndex(CAdventureDataExporter& exporter) {
    const CGameRecord& record = exporter.Record();
    CExportPage page = exporter.OpenPage("class_i.html", false);
    WriteIndexTableOpen(page);
    for (int job = 0; job < kExportClassCount; ++job) {
        if (!IsClassOpened(record, job)) continue;
        WriteRowOpen(page);
        AppendFormat(page, "<td><a href='class.html#%d' target='main'>", job);
        AppendEscaped(page, g_PlayerJobTable[static_cast<std::size_t>(job)].name);
        Append(page, "</a></td>");
    }
    WriteTableClose(page);
    exporter.ClosePage(page);
}

}  // namespace

void WriteClassPage(CAdventureDataExporter& exporter) {
    const CGameRecord& record = exporter.Record();
    CExportPage page = exporter.OpenPage("class.html", false);
    for (int job = 0; job < kExportClassCount; ++job)
        if (IsClassOpened(record, job)) WriteClassBlock(exporter, page, job);
    exporter.ClosePage(page);
    WriteClassIndex(exporter);
}

}  // namespace qm
