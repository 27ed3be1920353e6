#pragma once
// The status screen of an enemy kind, or of an enemy or a guest ally on the
// map: what it gives and has been defeated, its drops and where it lives,
// each hidden ("? ? ?") until the player has learned it. Opened from a
// region's enemy list it steps, with Prev and Next, through the enemies found
// in that region.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "menus/status/StatusMenu.h"

namespace qm {

class CEnemyCharacter;
class CEnemyObj;

// What the parameter of menu 31 names: bits 0..11 an enemy number (or a unit
// index), bits 12..19 a region to step through (0 none), bit 28 an enemy unit
// of the map, bit 29 a guest ally of the map.
struct EnemyStatusParam {
    std::int32_t number = 0;
    std::int32_t region = 0;
    CEnemyObj* unit = nullptr;  // the map's unit shown; none: the menu builds its own
    bool friendUnit = false;
};
// None unless the enemy's record is filled, a unit named is on the map and
// the region is one of the 48.
std::optional<EnemyStatusParam> DecodeEnemyStatusParam(std::int32_t param);

// The experience an enemy gives now against its first value, in percent;
// none when the first value is 0.
std::optional<std::int32_t> ExperiencePercent(std::int32_t experience, std::int32_t first);

class CEnemyStatusMenu : public CStatusMenu {
public:
    static constexpr std::int32_t kMostShownDefeats = 999;

    explicit CEnemyStatusMenu(std::int32_t param);
    ~CEnemyStatusMenu() override;

    void Show(std::int32_t step, std::int32_t key) override;

    std::int32_t openedWith = 0;           // the parameter, as the opener gave it
    CEnemyCharacter* character = nullptr;
    CEnemyObj* unit = nullptr;             // the unit shown: the map's, or ownUnit
    std::unique_ptr<CEnemyObj> ownUnit;    // built by the menu, deleted with it
    std::int32_t regionNumber = 0;         // 0: no stepping
    std::uint8_t mapUnit = 0;
    std::uint8_t friendUnit = 0;
    std::uint8_t rareInfo = 0;             // the record names a hunt entry
    std::array<CSelectElement, 3> dropRows{};
    std::array<CSelectElement, 4> regionRows{};
    CHelpText dropCondition;
    CHelpText rareCondition;

protected:
    void DrawHeader() override;
    CMapObj* GetSpriteUnit() override;
    void DrawBasicExtra() override;
    CTacticsSet* GetTacticsSet(std::int32_t number) override;
    CBattleCharacter* GetCharacter() override;
    void UpdateOwn() override;

private:
    std::int32_t EnemyNumber() const;
    void BuildOwnUnit(std::int32_t number);
    void StepInRegion(std::int32_t step);
    void FillDrops();
    void FillRegions();
    void DescribeCondition(CHelpText& text, bool known, std::int32_t type, std::int32_t first, std::int32_t second,
                           std::int32_t y);
};

}  // namespace qm
