#pragma once
// The field's main menu: the village's standing and the clock, eight commands
// that open the feature menus, the consumables carried, and the five member
// panels. Opening it takes the terrain off the members' shown values; closing
// it keeps what changed of equipment and tactics as each job's last change.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CElement;

class CStartMenu final : public CMenuData {
public:
    // The command ids (the menu each opens is chosen by id, not by row).
    enum Command : std::int32_t {
        kTactics = 0, kEquipment = 1, kMapLog = 2, kMaps = 4, kOptions = 6, kSpecial = 7, kAllItems = 8,
        kExplorers = 9,
    };

    CStartMenu();

    bool Update() override;
    void Draw() override;
    void OnFocus() override;
    void Close() override;

    const CListWindow& commands() const { return commands_; }
    const CListWindow& consumables() const { return consumables_; }

private:
    void FillConsumables();
    void DecideCommand(std::int32_t row);
    void OpenMaps();
    void DrawStatusPanel();
    static void KeepLastChanges();

    CPlaneWindow panel_;
    CListWindow commands_;
    CListWindow consumables_;
    std::array<std::uint32_t, 8> commandData_{};
    std::vector<CElement*> consumableRows_;
    std::vector<std::uint32_t> consumableData_;
};

}  // namespace qm
