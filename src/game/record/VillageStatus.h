#pragma once
// The village: its level, the experience gathered towards the next one, and
// the CP each job has to spend on skills.
#include <array>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/Number.h"

namespace qm {

class CVillageStatus {
public:
    CNumber level;
    CNumber experience;
    std::array<CNumber, kPlayerJobCount> cp;  // by job, in job-table order
};

}  // namespace qm
