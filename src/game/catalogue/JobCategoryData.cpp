#include "game/catalogue/JobCategoryData.h"

namespace qm {

CJobCategoryData::CJobCategoryData(const char* categoryName, std::int32_t categoryId, std::int32_t pickMask,
                                   std::int32_t pickValue)
    : mask(pickMask), value(pickValue) {
    name = categoryName;
    id = categoryId;
}

// The armour groups read the three armour bits together: a heavy-armour
// class may also wear light armour and clothes, a light one clothes.
std::array<CJobCategoryData, kJobCategoryCount> g_JobCategoryTable{{
    {"パーティー", 0, 0, 0},
    {"全て", 1, 0, 0},
    {"剣術クラス", 2, 0x1, 0x1},
    {"槍術クラス", 3, 0x2, 0x2},
    {"斧術クラス", 4, 0x4, 0x4},
    {"弓術クラス", 5, 0x8, 0x8},
    {"杖術クラス", 6, 0x10, 0x10},
    {"重装備クラス", 7, 0xf00, 0x700},
    {"軽装備クラス", 8, 0xf00, 0x600},
    {"衣装備クラス", 9, 0xf00, 0x400},
}};

}  // namespace qm
