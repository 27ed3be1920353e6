#pragma once
// The ending: three closing lines, then a roll of every achievement of the
// play-through with the adventurers who reached it, timed to the ending music
// in milliseconds; at its end the save question opens and the opening demo
// follows.
#include <cstdint>
#include <vector>

#include "game/modes/Mode.h"
#include "sound/GameSound.h"

namespace qm {

enum class EndingVariant { Normal, Alternate };

class CEndingMode final : public CMode {
public:
    explicit CEndingMode(EndingVariant variant);
    ~CEndingMode() override;
    void Update() override;
    void Draw() override;

    // The roll: achievement ids ascending, then four blanks (-1).
    const std::vector<std::int32_t>& Roll() const { return roll_; }
    std::uint32_t PhaseTwoMs() const { return phaseTwoMs_; }
    std::uint32_t EndMs() const { return endMs_; }
    double ScrollMsPerEntry() const { return scrollMsPerEntry_; }
    int MusicState() const { return musicState_; }

private:
    void BuildRoll();
    void ComputeTiming();
    void StartMusic();
    void StepMusic();
    bool UpdateMusicTime(int state, bool loop, std::uint32_t sectionStartMs, std::uint32_t sectionEndMs);
    void DrawClosingLine() const;
    void DrawRoll() const;
    void DrawRollEntry(std::size_t entry, int y) const;

    EndingVariant variant_;
    int musicState_ = 0;
    std::vector<std::int32_t> roll_;
    std::vector<std::vector<std::size_t>> achievers_;  // roster indexes, per roll entry
    CCharacterSheets characters_;
    double scrollMsPerEntry_ = 0;
    std::uint32_t phaseTwoMs_ = 0;
    std::uint32_t endMs_ = 0;
    std::uint32_t startMs_ = 0;
    std::uint32_t elapsedMs_ = 0;
    std::int32_t frame_ = 0;
    // The next tracks of the ending music, loaded on worker threads.
    BgmLoadJob mainJob_;
    BgmLoadJob finaleJob_;
};

}  // namespace qm
