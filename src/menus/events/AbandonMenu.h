#pragma once
// Leaving through a move point before every member has reached it: the
// members left behind are shown, and going on without them counts them dead.
#include <array>
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CAbandonMenu final : public CMenuData {
public:
    static constexpr std::int32_t kPanelX = 360;
    static constexpr std::int32_t kPanelTop = 240;
    static constexpr std::int32_t kPanelStep = 100;
    // Enough to fell any member.
    static constexpr double kAbandonDamage = 2147483647.0;

    // `param`: bit i (0 to 4) the member of slot i has not reached the move
    // point; bit 5 + i the member of slot i goes on. With nobody going on,
    // or nobody left behind, there is nothing to ask: sound 11 and it closes.
    explicit CAbandonMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    bool LeftBehind(std::int32_t slot) const { return leftBehind_[static_cast<std::size_t>(slot)] != 0; }

private:
    void AbandonMembers();

    CPlaneWindow question_;
    CListWindow list_;
    std::array<std::uint8_t, 5> leftBehind_{};
    std::uint8_t asking_ = 0;
};

}  // namespace qm
