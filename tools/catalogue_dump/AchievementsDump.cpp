#include <cstdio>

#include "TableDumps.h"
#include "game/catalogue/Achievement.h"
#include "platform/Cp932.h"

namespace qm::dump {

// The achievement list as the player sees it, in catalogue order: number,
// what earns it (event kind and threshold), merit points and name.
void PrintAchievements(std::ostream& out) {
    out << "No.     kind  threshold  points  name\n";
    ForEachListedAchievement([&out](const CAchievementData& record) {
        char columns[64];
        std::snprintf(columns, sizeof columns, "No.%-4d %4d %10u %7d  ", record.number + 1, record.kind,
                      record.threshold, record.points);
        out << columns << Cp932ToUtf8(record.name) << '\n';
    });
}

}  // namespace qm::dump
