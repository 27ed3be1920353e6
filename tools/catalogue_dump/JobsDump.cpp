#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"

namespace qm::dump {
namespace {

constexpr std::int32_t kFirstAutoSkill = 2048;

// "M" men may hold it, "F" women may; "-" neither.
std::string Holders(std::int32_t sexAndClass) {
    std::string text;
    text += (sexAndClass & CPlayerJobData::kMaleMayHold) != 0 ? 'M' : '-';
    text += (sexAndClass & CPlayerJobData::kFemaleMayHold) != 0 ? 'F' : '-';
    return text;
}

std::string SkillName(std::int32_t skillId) {
    const char* name = nullptr;
    if (skillId >= 0 && skillId < kComSkillCount)
        name = g_ComSkillTable[static_cast<std::size_t>(skillId)].GetText();
    else if (skillId >= kFirstAutoSkill && skillId - kFirstAutoSkill < kAutoSkillCount)
        name = g_AutoSkillTable[static_cast<std::size_t>(skillId - kFirstAutoSkill)].GetText();
    return name != nullptr && name[0] != '\0' ? Cp932ToUtf8(name) : "?";
}

// A level's cost: "-" no such level, "∞" one that cannot be bought.
std::string Cost(std::int32_t cp) {
    if (cp < 0) return "-";
    if (cp >= 99999) return Cp932ToUtf8("∞");
    return std::to_string(cp);
}

void PrintSkill(std::ostream& out, const CPlayerJobData& job, const JobSkillEntry& entry) {
    char head[64];
    std::snprintf(head, sizeof head, "    (%d,%2d) %4d %s ", entry.column, entry.row, entry.skillId,
                  entry.skillId >= kFirstAutoSkill ? "auto" : "cmd ");
    out << head << SkillName(entry.skillId) << "  CP " << Cost(entry.levelCosts[0]) << " / "
        << Cost(entry.levelCosts[1]) << " / " << Cost(entry.levelCosts[2]);
    if (entry.prerequisite >= 0)
        out << "  after " << SkillName(job.skills[static_cast<std::size_t>(entry.prerequisite)].skillId);
    out << '\n';
}

}  // namespace

// One job a line: row, id, name, picture (sheet, x, cell word), who may hold
// it and its class byte, job level, HP / strength / magic at the job level and
// at 60, MP, speed, movement, equipment mask; then its skill tree, one entry a
// line (place, skill, CP of levels 1 to 3, the entry it follows). Empty rows
// are left out.
void PrintJobs(std::ostream& out) {
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        const CPlayerJobData& job = g_PlayerJobTable[row];
        if (job.GetText()[0] == '\0') continue;
        char line[256];
        std::snprintf(line, sizeof line,
                      "%2zu %2d %s pic %3d+%3d 0x%07x %s class %d  Lv %2d  HP %.0f  STR %.0f  MAG %.0f"
                      "  MP %d  SPD %d  MOV %.1f  equip 0x%05x  skills %zu\n",
                      row, job.id, Column(job.GetText(), 12).c_str(), job.picture.number, job.picture.originX,
                      static_cast<unsigned>(job.picture.cellWord), Holders(job.sexAndClass).c_str(),
                      job.sexAndClass & 0xff, job.jobLevel, job.base[0], job.base[1], job.base[2], job.baseMp,
                      job.speed, job.movement, static_cast<unsigned>(job.equipmentMask), job.skills.size());
        out << line;
        for (const JobSkillEntry& entry : job.skills) PrintSkill(out, job, entry);
    }
}

}  // namespace qm::dump
