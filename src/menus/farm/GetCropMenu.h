#pragma once
// The consumable slots in use, one row each, with the help of the item in
// the highlighted slot; deciding a slot opens the choice of its crop (41).
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

class CGetCropMenu final : public CMenuData {
public:
    // The parameter is not used.
    explicit CGetCropMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // The rows follow the slots again (after a crop was chosen).
    void OnFocus() override;
    void Close() override;

    const CListWindow& List() const { return list_; }
    const CItemHelpWindow& Help() const { return help_; }

private:
    void FillRows();
    void ShowSelectedHelp();

    CListWindow list_;
    CItemHelpWindow help_;
    std::vector<CElement*> rows_;
};

}  // namespace qm
