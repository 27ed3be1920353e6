#pragma once
// The materials a recipe needs: one row an item with the count held over the
// count needed; a click on a row opens that item's help.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/PlaneWindow.h"

namespace qm {

struct MaterialNeed {
    std::int32_t item = 0;
    std::int32_t count = 0;
};

class CNeedMaterialWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kFirstRowY = 30;

    struct Row {
        MaterialNeed need;
        CSelectElement select;
    };

    // One row per pair, from the top; the window keeps its place and size.
    void SetMaterialRows(std::span<const MaterialNeed> needs);
    void AddMaterialRow(const MaterialNeed& need);
    // One frame of the rows (also the window's Update): true when a row was
    // clicked and its item's help opened.
    bool UpdateMaterialRows(bool mouseEnabled);
    void Draw(Colour colour) override;

    std::vector<Row> rows;
};

// Whether the stock holds every material of the window's rows in full; with
// `take`, the materials are taken from the stock then, and nothing is taken
// when one is short. Every row counts, and an item on two rows is needed in
// both counts at once: a row the window shows is never handed over free, nor
// taken twice from one count.
bool HasNeededMaterials(const CNeedMaterialWindow& window, bool take);

}  // namespace qm
