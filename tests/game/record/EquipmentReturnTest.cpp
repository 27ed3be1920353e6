// Whether the stock can take back what a member wears: each worn copy of an
// item needs its own place below the stock's 999.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/EquipmentReturn.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

TEST(EquipmentReturnTest, EveryWornCopyNeedsAPlaceInTheStock) {
    constexpr std::int32_t kSword = 1, kRing = 400;
    const struct {
        const char* name;
        std::int32_t swords, rings;  // in the stock
        bool fits;
    } cases[] = {
        {"room for all", 998, 997, true},
        {"the sword's count is full", 999, 0, false},
        {"two rings need two places", 0, 998, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord record;
        record.stock[kSword].Set(c.swords);
        record.stock[kRing].Set(c.rings);
        CPlayerCharacter member;
        member.equipment.items.fill(kNoItem);
        member.equipment.items[0] = kSword;
        member.equipment.items[6] = kRing;
        member.equipment.items[7] = kRing;
        EXPECT_EQ(EquipmentFitsInStock(record, member), c.fits);
    }
}

}  // namespace
}  // namespace qm
