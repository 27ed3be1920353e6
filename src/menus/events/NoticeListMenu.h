#pragma once
// The notices that list what the map's commands gave (new tactics, new enemy
// information): a title over the list and the close hint below it. Deciding
// a row opens that row's help; cancel closes.
#include <cstdint>
#include <optional>
#include <span>

#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"

namespace qm {

class CNoticeListMenu : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& List() const { return list_; }

protected:
    explicit CNoticeListMenu(const char* title) : titleText_(title) {}

    // The title at (x, 100), `width` wide, over the list of `rows` (sixteen
    // shown), the hint at its lower right; the notice opens with its sound.
    void OpenNotice(std::int32_t x, std::int32_t width, std::span<CElement* const> rows);
    // The help a decided row opens, or none.
    virtual std::optional<std::int32_t> HelpOfRow(std::int32_t row) const = 0;

private:
    const char* titleText_;
    CPlaneWindow title_;
    CListWindow list_;
    CRightCloseWindow hint_;
};

}  // namespace qm
