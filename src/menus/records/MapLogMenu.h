#pragma once
// The field's log screen: the map log's lines, each opening the help entry it
// names, and the battle totals of the running battle, of the recent battles
// added together and of each of the last eight battles.
#include <cstdint>
#include <vector>

#include "field/map/MapLog.h"
#include "game/record/BattleTotals.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CMapLogMenu final : public CMenuData {
public:
    // Battle row ids: 0..7 the battle so many back, then these.
    static constexpr std::int32_t kSummaryRow = 8;
    static constexpr std::int32_t kCurrentRow = 9;

    explicit CMapLogMenu(std::int32_t param = 0);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& categoryList() const { return categoryList_; }
    const CListWindow& logList() const { return logList_; }
    const CListWindow& battleList() const { return battleList_; }
    const CPlaneWindow& totalsView() const { return totalsView_; }
    const CBattleTotals& summary() const { return summary_; }
    // The record a battle row id names; null for none.
    const CBattleTotals* TotalsOf(std::int32_t rowId) const;

private:
    void ChooseBattleRows();
    void StepCategory();
    void ActOnLine();
    void DrawTotals(const CBattleTotals& totals) const;

    CListWindow categoryList_;
    CListWindow logList_;
    CListWindow battleList_;
    CPlaneWindow totalsView_;
    CBattleTotals summary_;
    CBattleTotals current_;
    std::vector<CBattleLog> lines_;  // oldest first, copied when the menu opens
    std::vector<CElement*> battleRows_;
};

}  // namespace qm
