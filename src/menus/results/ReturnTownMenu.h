#pragma once
// The results of an expedition on the return to the village. The experience
// brought home goes into the village at once; the screen then counts it up on
// a copy of the village, with pop-ups for the village's levels and the CP the
// members' levels earn their jobs.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/resolution/BattleMessage.h"
#include "field/objects/MapObj.h"
#include "game/record/VillageStatus.h"
#include "ui/MenuData.h"

namespace qm {

class CGameRecord;
class CPlayerCharacter;

// Raises a shown copy of the village by `experience` as the real village
// would rise, paying nothing to anyone. Returns the CP its levels are worth
// to each job (0 when no level is reached or the copy is at the top).
std::int32_t AddShownVillageExp(CVillageStatus& shown, double experience, const CGameRecord& record);

class CReturnTownMenu final : public CMenuData {
public:
    enum Phase : std::int32_t { kWaiting, kCounting, kDone };
    static constexpr std::int32_t kWaitFrames = 121;
    static constexpr std::int32_t kCountFrames = 128;

    CReturnTownMenu();
    ~CReturnTownMenu() override;

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t phase() const { return phase_; }
    std::int32_t counter() const { return counter_; }
    const CVillageStatus& shownVillage() const { return shown_; }
    std::int32_t villageCPGained() const { return villageCP_; }
    std::int32_t memberCPGained(int slot) const { return memberCP_[static_cast<std::size_t>(slot)]; }
    std::size_t popupCount() const { return popups_.size(); }

private:
    void CountStep(std::int32_t c);
    // The last step of the count: the shown village one level nearer the real one.
    std::int32_t FinishStep();
    bool MemberStep(int slot, std::int32_t most, std::int32_t c);
    bool MemberSteps(std::int32_t most, std::int32_t c);
    void AddPopup(std::int32_t x, std::int32_t y, std::uint32_t colour, const char* text);
    void AddNumberPopup(std::int32_t x, std::int32_t y, std::int32_t value);
    void UpdatePopups();
    void DrawFigures() const;
    void DrawMembers();
    void DrawJobs() const;

    std::int32_t phase_ = kWaiting;
    std::int32_t counter_ = 0;
    CPlaneWindow window_;
    std::vector<std::unique_ptr<CBattleMessage>> popups_;
    CVillageStatus shown_;
    std::int32_t villageCP_ = 0;
    std::array<std::int32_t, 5> memberCP_{};
    std::array<std::int32_t, 5> recordedLevel_{};
    std::array<CPlayerCharacter*, 5> members_{};
    std::array<CMapObj, 5> sprites_;
};

}  // namespace qm
