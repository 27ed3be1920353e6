#pragma once
// The smith's door: make equipment from materials, or upgrade what the
// company has. Upgrading waits until the mine has given the smith a level:
// until then its row is grey and refused.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CShopMenu final : public CMenuData {
public:
    static constexpr std::int32_t kListX = 180, kListY = 420, kListWidth = 220;
    static constexpr std::uint32_t kRefusedRow = 0xffb0b0b0;

    // The parameter is not used.
    explicit CShopMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // The smith's level may have changed while a list was open.
    void OnFocus() override;
    void Close() override;

    const CListWindow& List() const { return list_; }

private:
    CListWindow list_;
};

}  // namespace qm
