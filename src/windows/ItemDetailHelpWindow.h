#pragma once
// The full help of an item: the item help, and beside it panels of what the
// help file cannot hold. A material lists the enemies seen dropping it and
// what it is used for; other items show what making them takes and, for
// weapons and armour, what the next upgrade takes. A hunt entry adds where
// its target lives and the level recommended.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/SubTextHelpWindow.h"

namespace qm {

class CElement;

class CItemDetailHelpWindow final : public CItemHelpWindow {
public:
    struct PanelRow {
        CElement* record = nullptr;
        std::uint32_t data = 0;  // the record's row data word
        std::int32_t mark = 0;   // why a drop row is listed: the information piece, or 16 a hunt reward
    };
    struct Panel {
        std::string heading;
        std::vector<PanelRow> rows;
        std::string note;  // a line under the heading in place of rows ("作成できません！")
        std::int32_t shownRows = 0;
        bool shown = false;
        std::int32_t Height() const;
    };

    void SetEntry(std::int32_t item, std::int32_t value) override;
    void Draw(Colour frameColour) override;
    Size GetDefaultSize() const override;
    bool HasDetailLink() const override { return false; }

    std::int32_t item = -1;
    Panel first, second;

private:
    void BuildMaterialPanels(std::int32_t material);
    void BuildMakingPanels(std::int32_t made);
    void AddHuntLines(std::int32_t entry);
    void DrawPanel(const Panel& panel, int top) const;
};

}  // namespace qm
