#pragma once
// The list of the hunting requests the company has been offered, beside the
// help of the one chosen, in region or level order. Clicking a request that
// has been taken opens the question of giving it up.
#include <array>
#include <cstdint>
#include <vector>

#include "game/catalogue/RareInfoData.h"
#include "ui/CheckBoxWindow.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/ExplorerHelpWindow.h"

namespace qm {

// One request in the list, with the word its row is drawn with and the key
// that brings defeated targets first, running requests next, offered last.
struct ExplorerRow {
    CRareInfoData* hunt = nullptr;
    std::uint32_t listFlags = 0;
    std::int32_t sortKey = 0;
};

// The sort key of a request: (3 - progress) x 65536, an information-only
// entry whose target has fallen counting as not taken.
std::int32_t ExplorerSortKey(const CRareInfoData& hunt, const CGameRecord& record);
// Three-way comparisons of rows a and b (negative: a first).
std::int32_t ExplorerCompareByRegion(const std::vector<ExplorerRow>& rows, std::int32_t a, std::int32_t b);
std::int32_t ExplorerCompareByLevel(const std::vector<ExplorerRow>& rows, std::int32_t a, std::int32_t b);

class CExplorerMenu final : public CMenuData {
public:
    enum Order : std::int32_t { kRegionOrder = 0, kLevelOrder = 1 };
    static constexpr std::uint32_t kPlaceholderFlags = 0x4000002;

    explicit CExplorerMenu(std::int32_t param = 0);

    bool Update() override;
    void Draw() override;
    void OnFocus() override;
    void Close() override;

    const std::vector<ExplorerRow>& Rows() const { return rows_; }
    const std::vector<std::int32_t>& Ordering(Order order) const {
        return order == kRegionOrder ? byRegion_ : byLevel_;
    }
    const CListWindow& List() const { return list_; }
    const CSingleCheckBoxWindow& SortChoice() const { return sortChoice_; }
    const CExplorerHelpWindow& Help() const { return help_; }
    bool HintGreyed() const { return hintGreyed_ != 0; }

private:
    void BuildRows();
    // The rows and their words in an ordering, as the list is to show them.
    void FillList(const std::vector<std::int32_t>& order);
    // The selected row's request in the help window; `refresh` shows it again
    // even when it is the one already shown.
    void ShowSelected(bool refresh);

    std::vector<ExplorerRow> rows_;
    std::vector<std::int32_t> byRegion_;
    std::vector<std::int32_t> byLevel_;
    std::vector<CElement*> shownRows_;
    std::vector<std::uint32_t> shownData_;
    CRareInfoData placeholder_;
    std::int32_t shownEntry_ = -2;
    std::uint8_t hintGreyed_ = 0;
    CListWindow list_;
    CSingleCheckBoxWindow sortChoice_;
    CExplorerHelpWindow help_;
    CPlaneWindow hint_;
};

}  // namespace qm
