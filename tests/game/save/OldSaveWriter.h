#pragma once
// Save files of the older layouts (versions 0 to 3), written byte by byte
// from the layout's description and sharing nothing with the game's writer,
// so that a mistake made alike in the game's writer and reader cannot hide.
//
// Every file holds the same small game; OldSaveWriter.cpp lists its values,
// which the tests check field by field.
#include <cstdint>
#include <vector>

namespace qm::test {

struct OldSaveCatalogue {
    int jobZeroSkills = 0;   // entries in job 0's skill list
    int regionTenEnemies = 0;  // entries in region 10's enemy list
};

std::vector<std::uint8_t> WriteOldSave(int version, const OldSaveCatalogue& catalogue);

// Some of the values the file holds.
namespace old_save {
inline constexpr double kClock = 12345.9;
inline constexpr double kVillageLevel = 7;
inline constexpr std::int32_t kMemberJob = 1;
inline constexpr std::int32_t kMemberAccessory = 472;
inline constexpr std::int32_t kStockItem = 599;
inline constexpr std::int32_t kOldDefeatCount = 300;   // in 16 bits before version 2
inline constexpr std::int32_t kDefeatCount = 70000;
inline constexpr std::int32_t kEnemyKind = 4;
inline constexpr std::int32_t kSecondMenuWord = 213;
inline constexpr std::int32_t kBenchJob = 2;
}  // namespace old_save

}  // namespace qm::test
