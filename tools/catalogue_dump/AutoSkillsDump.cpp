#include <cstdio>
#include <string>

#include "TableDumps.h"
#include "game/catalogue/AutoSkillData.h"
#include "platform/Cp932.h"

namespace qm::dump {
namespace {

std::string PairText(const CAutoSkillData& skill, int level) {
    char text[40];
    std::snprintf(text, sizeof text, "(%d, %d)", skill.QueryState(CAutoSkillData::kQueryFirst, level),
                  skill.QueryState(CAutoSkillData::kQuerySecond, level));
    return text;
}

// The three levels' pairs, or one pair when every level has it.
std::string LevelsText(const CAutoSkillData& skill) {
    const std::string first = PairText(skill, 1);
    const std::string second = PairText(skill, 2);
    const std::string third = PairText(skill, 3);
    if (first == second && second == third) return first + " at every level";
    return first + " " + second + " " + third;
}

}  // namespace

// Every auto skill by id: its effect key in hex (below 0x100 a parameter
// key, else an effect number), its name and its (first, second) pair per
// level; the empty records at the end as one line.
void PrintAutoSkills(std::ostream& out) {
    out << "id   key      name / levels 1 2 3\n";
    int empty = 0;
    for (const CAutoSkillData& skill : g_AutoSkillTable) {
        if (skill.id < 0) {
            ++empty;
            continue;
        }
        char columns[32];
        std::snprintf(columns, sizeof columns, "%3d  0x%-6x ", skill.id, static_cast<unsigned>(skill.effectKey));
        const std::string name = Cp932ToUtf8(skill.GetText());
        out << columns << (name.empty() ? "(no name)" : name) << "  " << LevelsText(skill) << '\n';
    }
    out << empty << " empty records\n";
}

}  // namespace qm::dump
