#pragma once
// The help window of an achievement: the entry's text and, for one the
// player holds, when it was reached (in game time and the real time it
// stands for), at which village level and for how much merit. Achievements
// credited by id keep to their text.
#include <cstdint>

#include "ui/HelpWindow.h"

namespace qm {

class CAchievementData;

class CAchievementHelpWindow final : public CHelpWindow {
public:
    void SetEntry(std::int32_t achievement, std::int32_t value) override;
    void Draw(Colour frameColour) override;
    Size GetDefaultSize() const override { return {500, 200}; }
    bool HasDetailLink() const override { return false; }

    const CAchievementData* record = nullptr;
    // What the game record kept when the player reached it.
    std::uint8_t obtained = 0;
    std::int32_t obtainedClock = 0;
    std::int32_t obtainedVillageLevel = 0;
    std::uint8_t secret = 0;
};

}  // namespace qm
