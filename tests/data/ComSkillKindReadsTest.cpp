#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "support/CatalogueFixture.h"

// Every effect kind of every level a skill has must hold as many parameters
// as the hit resolution reads for that kind; a short list makes the hit read
// zeros (a damaging skill that does no damage). The levels a skill lacks stay
// empty; the hit resolution reads the skill's last level for them.
namespace qm {
namespace com_skill_kind_reads_test {

constexpr std::int32_t kLastSkill = 486;

// Parameters each kind's worker reads, from the kinds' parameter lists.
const std::map<std::uint64_t, std::size_t> kReads = {
    {0x1, 5},         // power, flags, elements, notes, hit sound
    {0x2, 5},         // as 0x1, on MP
    {0x4, 6},         // status, success, operand keys, duration, value 1, value 2
    {0x8, 2},         // amount, heal flags
    {0x10, 2},        // as 0x8, on MP
    {0x20, 3},        // status mask, success, operand
    {0x40, 4},        // percent, success, operand, of the current value
    {0x80, 2},        // amount, operand
    {0x100, 2},       // enemy kind, count
    {0x200, 6},       // as 0x4 with a mask
    {0x400, 6},       //
    {0x1000, 2},      // two positions
    {0x2000, 3},      // status, success, operand
    {0x10000, 6},     //
    {0x20000, 1},     // hits
    {0x40000, 1},     // variant
    {0x200000, 3},    // value, success, operand keys
    {0x400000, 3},    //
    {0x40000000, 1},  // map option bits
    {0x80000000, 2},  // option class, count
    {std::uint64_t{1} << 32, 2},  // amount, operand
};

class ComSkillKindReads : public ::testing::Test {
protected:
    void SetUp() override { InitComSkillTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(ComSkillKindReads, EveryLevelHoldsWhatEachKindReads) {
    std::set<std::int32_t> shortRows;
    std::ostringstream where;
    for (std::int32_t id = 0; id <= kLastSkill; ++id) {
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(id)];
        ASSERT_EQ(skill.id, id);
        for (std::int32_t level = 0; level < skill.levelCount; ++level) {
            const CComSkillLevel& block = skill.levels[static_cast<std::size_t>(level)];
            for (std::uint64_t mask = skill.effectMask; mask != 0; mask &= mask - 1) {
                const std::uint64_t kind = std::uint64_t{1} << std::countr_zero(mask);
                const auto read = kReads.find(kind);
                if (read == kReads.end()) continue;
                const auto entry = block.effectParams.find(kind);
                const std::size_t held = entry == block.effectParams.end() ? 0 : entry->second.params.size();
                if (held >= read->second) continue;
                shortRows.insert(id);
                where << " " << id << "/" << level + 1 << "/0x" << std::hex << kind << std::dec << ":" << held;
            }
        }
    }
    EXPECT_TRUE(shortRows.empty()) << shortRows.size() << " rows short (id/level/kind:held):" << where.str();
}

}  // namespace com_skill_kind_reads_test
}  // namespace qm
