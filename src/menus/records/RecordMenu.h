#pragma once
// The adventure record: a short list that opens the achievements, the
// adventurers' roster and the lost property, each over this menu.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CRecordMenu final : public CMenuData {
public:
    static constexpr std::int32_t kRowCount = 3;

    // The parameter is not used.
    explicit CRecordMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& List() const { return list_; }

private:
    CListWindow list_;
};

}  // namespace qm
