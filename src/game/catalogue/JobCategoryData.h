#pragma once
// The groups the class lists sort the classes into: every class, the
// classes of one weapon, or those of one armour kind, picked from the
// class's equipment word by a mask and the value it must give. The first
// group, "パーティー", is not picked by the word: it holds the classes of
// the members in the party.
#include <array>
#include <cstdint>

#include "game/catalogue/JobData.h"
#include "game/catalogue/NamedRecord.h"

namespace qm {

inline constexpr int kJobCategoryCount = 10;
inline constexpr int kPartyJobCategory = 0;

class CJobCategoryData : public CNamedRecord {
public:
    CJobCategoryData() = default;
    CJobCategoryData(const char* categoryName, std::int32_t categoryId, std::int32_t pickMask,
                     std::int32_t pickValue);

    // Whether the class's equipment word, masked, gives this group's value.
    bool Holds(const CPlayerJobData& job) const { return (job.equipmentMask & mask) == value; }

    std::int32_t mask = 0;
    std::int32_t value = 0;
};

extern std::array<CJobCategoryData, kJobCategoryCount> g_JobCategoryTable;

}  // namespace qm
