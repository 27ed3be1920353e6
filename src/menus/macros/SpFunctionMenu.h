#pragma once
// The special functions: the doors to the macros, the schedules and the
// forced wipe-out.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CSpFunctionMenu final : public CMenuData {
public:
    enum RowId : std::int32_t { kMacros, kSchedules, kForceDeath };

    CSpFunctionMenu();

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& list() const { return list_; }

private:
    CListWindow list_;
};

}  // namespace qm
