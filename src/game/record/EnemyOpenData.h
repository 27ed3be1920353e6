#pragma once
// What the player has learnt of each enemy kind, piece by piece.
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kEnemyInfoFlagCount = 200;
inline constexpr int kSubTacticsFlagCount = 16;

class CEnemyOpenData {
public:
    std::int32_t defeatCount = 0;
    std::int32_t defeatPoints = 0;  // the sum of the amounts of all defeats
    std::array<std::uint8_t, kEnemyInfoFlagCount> flags{};  // information pieces 0..199
};

// Which of an enemy's sub-tactics have been revealed (information 119..134).
class CEnemySubTactOpenData {
public:
    std::array<std::uint8_t, kSubTacticsFlagCount> flags{};
};

}  // namespace qm
