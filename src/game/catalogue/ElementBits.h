#pragma once
// The element bits: one vocabulary for every table that names an element or a
// creature family in a mask. Element n of the element table is bit n; the
// element table's rows carry these same bits as their ids.
#include <cstdint>

namespace qm::elements {

// The attack elements.
inline constexpr std::int32_t kSlash = 0x1;  // 斬
inline constexpr std::int32_t kPierce = 0x2;  // 突
inline constexpr std::int32_t kBlunt = 0x4;  // 打
inline constexpr std::int32_t kFire = 0x10;  // 炎
inline constexpr std::int32_t kIce = 0x20;  // 氷
inline constexpr std::int32_t kWind = 0x40;  // 風
inline constexpr std::int32_t kEarth = 0x80;  // 土
inline constexpr std::int32_t kLight = 0x100;  // 光
inline constexpr std::int32_t kDark = 0x200;  // 闇

// The creature families.
inline constexpr std::int32_t kFlying = 0x1000;  // 飛行
inline constexpr std::int32_t kMounted = 0x2000;  // 騎乗
inline constexpr std::int32_t kBeast = 0x4000;  // 野獣
inline constexpr std::int32_t kInsect = 0x8000;  // 昆虫
inline constexpr std::int32_t kReptile = 0x10000;  // 爬虫
inline constexpr std::int32_t kPlant = 0x20000;  // 植物
inline constexpr std::int32_t kMagical = 0x40000;  // 魔術
inline constexpr std::int32_t kUndead = 0x80000;  // 不死
inline constexpr std::int32_t kMatter = 0x100000;  // 物質
inline constexpr std::int32_t kSoftBody = 0x200000;  // 軟体
inline constexpr std::int32_t kMachine = 0x400000;  // 機械
inline constexpr std::int32_t kAquatic = 0x800000;  // 水棲
inline constexpr std::int32_t kDesert = 0x1000000;  // 砂漠
inline constexpr std::int32_t kHuman = 0x2000000;  // 人間
inline constexpr std::int32_t kDragon = 0x4000000;  // 竜族
inline constexpr std::int32_t kDivine = 0x8000000;  // 神族

// Whatever the weapon's own elements are.
inline constexpr std::int32_t kWeaponElement = 0x10000000;  // 武器依存

// The element's number (its bit's position), as statuses and effects name one element.
inline constexpr int IndexOf(std::int32_t bit) {
    int index = 0;
    while (index < 31 && (bit >> index) != 1) ++index;
    return index;
}

}  // namespace qm::elements
