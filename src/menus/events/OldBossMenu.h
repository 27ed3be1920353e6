#pragma once
// The bosses the company has defeated, to be fought again: a choice sends the
// party to the rematch arena, where the map mode places the chosen boss.
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CEnemyJobData;

class COldBossMenu final : public CMenuData {
public:
    static constexpr std::int32_t kArenaMap = 589;

    COldBossMenu();

    bool Update() override;
    void Draw() override;
    void Close() override;

    const std::vector<CEnemyJobData*>& bosses() const { return bosses_; }

private:
    CListWindow list_;
    CPlaneWindow info_;
    std::vector<CEnemyJobData*> bosses_;
};

// Every boss kind (appearance types 4 to 6) defeated at least once, in table order.
std::vector<CEnemyJobData*> DefeatedBosses();

}  // namespace qm
