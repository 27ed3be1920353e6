#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace field_table_test {

constexpr int kKindCount = 36;
// The element bits a terrain kind may strengthen or weaken: fire, ice, wind,
// earth and dark.
constexpr std::int32_t kTerrainElementBits = 16 | 32 | 64 | 128 | 512;
constexpr std::int32_t kElementIndexCount = 29;

const CFieldData& Kind(int index) { return g_FieldTable[static_cast<std::size_t>(index)]; }

using Entries = std::vector<FieldAttribute>;

// Fills the terrain kinds for one test and puts the tables back afterwards.
class FieldTable : public ::testing::Test {
protected:
    void SetUp() override { InitFieldTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(FieldTable, ThirtySixKindsThenDefaultRows) {
    for (int index = 0; index < kFieldKindCount; ++index) {
        SCOPED_TRACE(index);
        const CFieldData& kind = Kind(index);
        if (index < kKindCount) {
            EXPECT_EQ(kind.id, index);
            EXPECT_NE(kind.name, "");
        } else {
            EXPECT_EQ(kind.id, -1);
            EXPECT_EQ(kind.name, "");
            EXPECT_TRUE(kind.attributes.empty());
        }
    }
}

// What each entry kind allows of its value and third number.
void ExpectSoundEntry(const FieldAttribute& entry) {
    switch (entry.kind) {
        case kTerrainHit:
        case kTerrainEvasion:
        case kTerrainCritical: EXPECT_EQ(entry.flag, 0); break;
        case kTerrainMovement: EXPECT_EQ(entry.flag, 1); break;  // always a percentage
        case kTerrainAction:
            EXPECT_GE(entry.value, 1);
            EXPECT_LE(entry.value, 3);
            EXPECT_EQ(entry.flag, 0);
            break;
        case kTerrainDamage:
            EXPECT_GT(entry.value, 0);
            EXPECT_GE(entry.flag - 1, 0);
            EXPECT_LT(entry.flag - 1, kElementIndexCount);
            break;
        case kTerrainElementRate:
            EXPECT_NE(entry.value, 0);
            EXPECT_EQ(entry.value & ~kTerrainElementBits, 0);
            EXPECT_GT(entry.flag, 0);
            break;
        case kTerrainStepAction:
        case kTerrainFacing:
            EXPECT_GE(entry.value, 0);
            EXPECT_LE(entry.value, 3);
            EXPECT_EQ(entry.flag, 0);
            break;
        default: ADD_FAILURE() << "unknown entry kind " << entry.kind;
    }
}

TEST_F(FieldTable, EveryEntryIsAKnownKindWithinItsRange) {
    for (int index = 0; index < kKindCount; ++index) {
        SCOPED_TRACE(index);
        for (const FieldAttribute& entry : Kind(index).attributes) ExpectSoundEntry(entry);
    }
}

TEST_F(FieldTable, NamedKindsCarryTheirEntriesInOrder) {
    struct Case {
        int index;
        std::string name;
        Entries entries;
    };
    const Case cases[] = {
        {0, "undefined", {}},
        {1, "歩行不能", {}},
        {2, "通行不能", {}},
        {3, "障害物", {}},
        {4, "壁際", {}},
        {7, "傷ついた床", {}},
        {11, "砂地", {{8, -5, 0}, {10, -10, 1}, {130, 128, 110}}},
        {25, "氷", {{130, 32, 150}, {130, 16, 75}, {10, 50, 1}}},
        {29, "高温の溶岩", {{128, 2, 0}}},
        {31, "低温の溶岩", {{129, 200, 5}, {130, 16, 150}, {130, 32, 50}}},
        {33, "ツタ", {{7, -50, 0}, {8, -30, 0}, {10, -65, 1}, {132, 3, 0}}},
        {35, "鉄板", {{10, 20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cp932ToUtf8(c.name));
        EXPECT_EQ(Kind(c.index).name, c.name) << Cp932ToUtf8(Kind(c.index).name);
        EXPECT_EQ(Kind(c.index).attributes, c.entries);
    }
}

TEST_F(FieldTable, FindAttributeReadsTheRealRows) {
    const FieldAttribute* iceRate = Kind(25).FindAttribute(kTerrainElementRate);
    ASSERT_NE(iceRate, nullptr);
    EXPECT_EQ(*iceRate, (FieldAttribute{130, 32, 150}));  // the first of two element entries
    const FieldAttribute* lava = Kind(31).FindAttribute(kTerrainDamage);
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->value, 200);
    EXPECT_EQ(lava->flag, 5);  // fire, element index 4
    EXPECT_EQ(Kind(29).FindAttribute(kTerrainDamage), nullptr);
    EXPECT_EQ(Kind(7).FindAttribute(kTerrainMovement), nullptr);
}

TEST_F(FieldTable, FillingAgainGivesTheSameTableFromDefaultRows) {
    const auto first = g_FieldTable;
    g_FieldTable[40].name = "stale";
    g_FieldTable[40].id = 40;
    g_FieldTable[5].attributes.push_back({8, 1, 0});

    InitFieldTable();

    for (int index = 0; index < kFieldKindCount; ++index) {
        SCOPED_TRACE(index);
        const auto& before = first[static_cast<std::size_t>(index)];
        EXPECT_EQ(Kind(index).name, before.name);
        EXPECT_EQ(Kind(index).id, before.id);
        EXPECT_EQ(Kind(index).attributes, before.attributes);
    }
}

}  // namespace field_table_test
}  // namespace qm
