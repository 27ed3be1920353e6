#pragma once
// What the player has learnt of each enemy kind, piece by piece.
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kEnemyInfoFlagCount = 200;
inline constexpr int kSubTacticsFlagCount = 16;

// A set of information pieces that open one by one.
class IEnemyOpenData {
public:
    virtual ~IEnemyOpenData() = default;
    // Opens piece `index`; an index the set does not answer for is ignored.
    virtual void Set(std::int32_t index) = 0;
    virtual bool IsOpen(std::int32_t index) const = 0;
};

class CEnemyOpenData final : public IEnemyOpenData {
public:
    // Pieces 0..198. Piece 199 is only storage: it opens with all the others
    // at once and is never reported open.
    static constexpr std::int32_t kLastAnsweredPiece = 198;

    void Set(std::int32_t index) override {
        if (index >= 0 && index <= kLastAnsweredPiece) flags[static_cast<std::size_t>(index)] = 1;
    }
    bool IsOpen(std::int32_t index) const override {
        return index >= 0 && index <= kLastAnsweredPiece && flags[static_cast<std::size_t>(index)] != 0;
    }
    // Every piece, 199 included.
    void OpenAll() { flags.fill(1); }

    std::int32_t defeatCount = 0;
    std::int32_t defeatPoints = 0;  // the sum of the amounts of all defeats
    std::array<std::uint8_t, kEnemyInfoFlagCount> flags{};  // information pieces 0..199
};

// Which of an enemy's sub-tactics have been revealed (information 119..134).
class CEnemySubTactOpenData final : public IEnemyOpenData {
public:
    static constexpr std::int32_t kFirstPiece = 119;

    void Set(std::int32_t index) override {
        if (Answers(index)) flags[static_cast<std::size_t>(index - kFirstPiece)] = 1;
    }
    bool IsOpen(std::int32_t index) const override {
        return Answers(index) && flags[static_cast<std::size_t>(index - kFirstPiece)] != 0;
    }

    std::array<std::uint8_t, kSubTacticsFlagCount> flags{};

private:
    static bool Answers(std::int32_t index) { return index >= kFirstPiece && index < kFirstPiece + kSubTacticsFlagCount; }
};

}  // namespace qm
