#pragma once
// The rows the tactics editor lists: conditions, targets, control actions and
// the condition categories, with the codes that lists and help give a slot's
// action. The game data fills the condition, target and control rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/TacticsSet.h"

namespace qm {

inline constexpr int kTacticsConditionCount = 488;
inline constexpr int kTacticsTargetCount = 4;
inline constexpr int kTacticsControlCount = 32;
inline constexpr int kTacticsCategoryCount = 19;
inline constexpr int kEnemyTacticsCount = 64;

// Action id ranges past the command skills.
inline constexpr std::int32_t kFirstUseItemAction = 573;
inline constexpr std::int32_t kFirstInvalidAction = 604;
inline constexpr std::int32_t kFirstControlAction = 2000;
inline constexpr std::int32_t kFirstTacticsChangeAction = 2032;

class CTacticsData {
public:
    std::string name;  // CP932
    std::int32_t id = 0;
    std::int32_t conditionType = 0;
    std::array<std::int32_t, 2> parameters{};
};

class CTacticsTarget {
public:
    std::string name;
    std::int32_t id = 0;
};

class CTacticsControl {
public:
    std::string name;
    std::int32_t id = 0;  // 2000..2031
    std::int32_t flags = 0;
};

class CTacticsCategory {
public:
    std::string name;
    std::int32_t id = 0;
    std::vector<std::int32_t> conditions;  // condition rows, in listing order
};

extern std::array<CTacticsData, kTacticsConditionCount> g_TacticsDataTable;
extern std::array<CTacticsTarget, kTacticsTargetCount> g_TacticsTargetTable;
extern std::array<CTacticsControl, kTacticsControlCount> g_TacticsControlTable;
extern std::array<CTacticsCategory, kTacticsCategoryCount> g_TacticsCategoryTable;
extern std::array<CTacticsSet, kEnemyTacticsCount> g_EnemyTacticsTable;

// Names and numbers the categories and lists their conditions; category 0
// lists those of all the others, in category order.
void InitTacticsCategoryTable();

// What lists and help show for a slot's action: the skill id with the slot's
// value for a command skill (value 0 for every other action), -1 for the
// unit's own choice, then item, control and tactics-change codes in ranges of
// their own (a tactics change is coded by the set it changes to).
struct TacticsElementCode {
    std::int32_t code = -1;
    std::int32_t value = 0;
};
TacticsElementCode GetTacticsElementCode(const TacticsSlot& slot);

}  // namespace qm
