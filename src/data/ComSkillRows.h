#pragma once
// Command skills as the table's writer takes them: one row per skill, its
// arguments in the writer's order. The rows live in one file per range of ids
// and InitComSkillTable writes them in id order.
#include <cstdint>
#include <vector>

namespace qm {

struct ComSkillLevelRow {
    std::int32_t mpCost = 0;
    std::int32_t chargeTime = 0;  // tenths of a second
    std::int32_t actionTime = 0;  // tenths of a second
    std::int32_t minRange = 0;    // -1: the user's own
    std::int32_t maxRange = 0;    // -1: the user's own; 999: unlimited
    std::int32_t areaSize = 0;
    std::int32_t areaShape = 0;
    // Every effect kind's parameters, the kinds in ascending bit order.
    std::vector<std::int32_t> values;
};

struct ComSkillRow {
    std::int32_t id = -1;
    std::uint32_t classWord = 0;
    std::uint32_t targetWord = 0;
    const char* name = "";
    std::uint64_t effectMask = 0;
    std::vector<ComSkillLevelRow> levels;  // one to three
};

// Each in id order.
std::vector<ComSkillRow> ComSkillRows0To121();
std::vector<ComSkillRow> ComSkillRows122To243();
std::vector<ComSkillRow> ComSkillRows244To365();
std::vector<ComSkillRow> ComSkillRows366To486();

}  // namespace qm
