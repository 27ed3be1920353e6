#pragma once
// The status screen of a party member (opened by the member panels, the tab
// bar and a right click on the member on the map): its header with level,
// age and experience, its equipment as rows that open item help, and how far
// its merit has come towards the next order. Prev and Next step through the
// members of the party.
#include <array>
#include <cstdint>
#include <optional>

#include "game/record/Membership.h"
#include "menus/status/StatusMenu.h"

namespace qm {

class CPlayerCharacter;

// The party slot menu 30 shows, or none for a slot that holds no member.
std::optional<std::int32_t> DecodePlayerStatusParam(std::int32_t param);

class CPlayerStatusMenu : public CStatusMenu {
public:
    static constexpr int kItemRowCount = 14;

    explicit CPlayerStatusMenu(std::int32_t param);

    void Show(std::int32_t step, std::int32_t key) override;
    // A macro changed equipment (0) or tactics (2): the member is shown anew.
    void OnNotify(std::int32_t code) override;

    std::int32_t partySlot = 0;
    std::array<CSelectElement, kItemRowCount> itemRows{};
    std::array<std::int32_t, kOrderRankCount> orderThresholds{};
    std::int32_t nextThreshold = -1;  // -1: no merit shown
    std::int32_t merit = 0;

protected:
    void DrawHeader() override;
    CMapObj* GetSpriteUnit() override;
    void DrawBasicExtra() override;
    CTacticsSet* GetTacticsSet(std::int32_t) override { return nullptr; }
    CBattleCharacter* GetCharacter() override;
    void UpdateOwn() override;

private:
    CPlayerCharacter& Member() const;
    void StepThroughParty(std::int32_t step);
    void FillItemRows();
    void FillMerit();
};

}  // namespace qm
