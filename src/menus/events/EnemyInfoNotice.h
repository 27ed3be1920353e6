#pragma once
// The notice of new enemy information: one row per piece the map's commands
// opened, each naming the enemy, the piece and what it says, in three
// columns. Deciding a row opens the enemy's help.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/character/EnemyCharacter.h"
#include "menus/events/NoticeListMenu.h"
#include "ui/Element.h"

namespace qm {

// One piece of information about one enemy. Pieces: 0 maximum HP, 1..12 not
// in use, 13..15 the drops, 16 and 17 the special-drop and appearance
// conditions, 18 the attack element, 19..46 the element efficacies, 55..86
// the added effects, 87..118 the status resistances, 119..134 the tactics
// slots, 1024 + r the region r the enemy was found in (r 0..47).
class CEnemyInfoElement final : public CElement {
public:
    // Fills the row. An enemy number outside the table, or a piece that names
    // nothing, leaves an empty row.
    void Set(std::int32_t enemyNumber, std::int32_t piece);

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::int32_t enemyNumber() const { return enemyNumber_; }
    std::int32_t piece() const { return piece_; }
    // Whether the row names an enemy (and so has its help).
    bool HasEnemy() const { return character_.enemyRecord != nullptr; }
    const std::string& name() const { return name_; }
    const std::string& label() const { return label_; }
    const std::string& value() const { return value_; }

private:
    void DescribePiece();

    std::int32_t enemyNumber_ = -1;
    std::int32_t piece_ = -1;
    CEnemyCharacter character_;
    std::string name_, label_, value_;
};

// The map's new enemy information, read and emptied as the notice opens.
class CGetEnemyInfoMenu final : public CNoticeListMenu {
public:
    // The parameter is not used.
    explicit CGetEnemyInfoMenu(std::int32_t param);

    std::span<const CEnemyInfoElement> Rows() const { return {rows_.get(), rowCount_}; }

private:
    // A row that names no enemy has no help.
    std::optional<std::int32_t> HelpOfRow(std::int32_t row) const override;

    std::unique_ptr<CEnemyInfoElement[]> rows_;
    std::size_t rowCount_ = 0;
    std::vector<CElement*> pointers_;
};

}  // namespace qm
