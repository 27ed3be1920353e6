#pragma once
// The fall of a boss as a scene: white flashes, the ground shaking while the
// boss fades, then the boss gone. The last boss's scene ends in the ending;
// the other bosses' in their defeat with its own music.
#include <array>
#include <cstdint>
#include <span>

#include "battle/core/Action.h"

namespace qm {

// Frames of a boss scene.
struct BossSchedule {
    std::span<const std::int32_t> flashes;  // start frames of the white flashes
    std::int32_t shakeFirst = 150;          // the shake runs shakeFirst..shakeLast
    std::int32_t shakeLast = 661;
    std::int32_t fadeDivisor = 16;  // the fade counter steps every this many frames of the shake
    std::int32_t end = 812;         // the frame of the last step
};

// The last boss's fall. From construction to Finish the map holds its event
// pause and waits during every blocking action; both come back whenever the
// scene ends, early or not.
class CAction_KillLastBoss : public CAction {
public:
    static constexpr std::int32_t kFlashFrames = 16;
    static constexpr std::int32_t kMusicFrame = 25;
    static constexpr std::int32_t kLastBossTrack = 36;
    static constexpr std::int32_t kBossOffFrame = 662;
    static const BossSchedule kSchedule;

    CAction_KillLastBoss(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    void Finish() override;

protected:
    // Flashes, shake and fade of `schedule` at the current frame.
    void RunScene(CMapMode& map, const BossSchedule& schedule);

private:
    CMapMode* map_ = nullptr;  // not owned: the map the scene holds
    bool musicStarted_ = false;
};

// Another boss's fall: two flashes, a shorter shake, no shadow at 342, and
// at 402 its own music and its defeat.
class CAction_KillBoss : public CAction_KillLastBoss {
public:
    static constexpr std::int32_t kNoShadowFrame = 342;
    static constexpr std::int32_t kDefeatFrame = 402;
    static constexpr std::int32_t kDefeatTrack = 40;
    static constexpr std::uint32_t kNoShadowFlag = 0x400000;
    static const BossSchedule kSchedule;

    CAction_KillBoss(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
