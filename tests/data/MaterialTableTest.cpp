/*
 * Checks the written rows for materials and valuables, and the table filled from them. The
 * MaterialRows tests read the rows directly, while the MaterialTable tests run InitMaterialTable
 * first and then read g_MaterialTable, where an item sits at its id less 604. RowsById and Row
 * find a written row by its id, so that filled records can be compared with their source. Ids with
 * no written row must hold default records. The later tests follow readings and order values
 * through to sort keys and to the order of a mixed list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTables.h"
#include "data/MaterialTable.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace material_table_test {

// Ids 604 to 927 make 324 records, but rows are written only up to 875; the records after that
// keep their defaults.
constexpr std::int32_t kFirstId = 604;
constexpr std::int32_t kFirstMaterial = 684;  // below it the valuables
constexpr std::int32_t kLastWrittenId = 875;
constexpr std::int32_t kLastId = 927;
const std::set<std::int32_t> kSkippedIds = {639, 640, 668};
// Rows written with no name: no reading either.
const std::set<std::int32_t> kNamelessIds = {670, 671, 819, 875};

// Item 607 is at index 3. The id must be at least 604, since a smaller one would turn into a huge
// index in the cast.
const CMaterialData& Record(std::int32_t itemId) {
    return g_MaterialTable[static_cast<std::size_t>(itemId - kFirstId)];
}

// If an id were written twice, emplace would keep the first row; the test of rising ids is what
// catches a repeat.
std::map<std::int32_t, MaterialRow> RowsById() {
    std::map<std::int32_t, MaterialRow> rows;
    for (const MaterialRow& row : MaterialRows()) rows.emplace(row.id, row);
    return rows;
}

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. An id without a row, such as 639, makes at() throw.
const MaterialRow& Row(std::int32_t itemId) {
    static const std::map<std::int32_t, MaterialRow> rows = RowsById();
    return rows.at(itemId);
}

// The byte must come in unsigned: as a signed char, a kana byte such as 0xc4 would be negative and
// fail the lower bound.
bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xa6 && byte <= 0xdf; }

// Half-width katakana bytes, a blank allowed only as the last byte.
::testing::AssertionResult IsReading(std::string_view reading) {
    // An empty reading passes this loop, so callers that need a reading test for emptiness
    // themselves.
    for (std::size_t i = 0; i < reading.size(); ++i) {
        const auto byte = static_cast<unsigned char>(reading[i]);
        if (IsHalfWidthKana(byte) || (byte == ' ' && i + 1 == reading.size())) continue;
        return ::testing::AssertionFailure() << "byte " << i << " of \"" << Cp932ToUtf8(reading) << "\"";
    }
    return ::testing::AssertionSuccess();
}

class MaterialTable : public ::testing::Test {
protected:
    void SetUp() override { InitMaterialTable(); }

private:
    // Built together with the fixture, and so before SetUp fills the table.
    test::CatalogueSnapshot saved_;
};

TEST(MaterialRows, IdsRiseWithinTheRangeLeavingOutThreeIds) {
    // Starting at 603 lets 604 through as the first id and fails anything lower.
    std::int32_t previous = kFirstId - 1;
    int valuables = 0;
    int materials = 0;
    for (const MaterialRow& row : MaterialRows()) {
        EXPECT_GT(row.id, previous) << "ids out of order or repeated";
        EXPECT_LE(row.id, kLastWrittenId);
        EXPECT_FALSE(kSkippedIds.contains(row.id)) << row.id;
        previous = row.id;
        (row.id < kFirstMaterial ? valuables : materials) += 1;
    }
    // Ids 604 to 683 are 80, less the three skipped ones: 77. Ids 684 to 875 are 192 with no gap.
    EXPECT_EQ(valuables, 77);
    EXPECT_EQ(materials, 192);
}

TEST(MaterialRows, ReadingsAreHalfWidthKanaForEveryNamedRow) {
    for (const MaterialRow& row : MaterialRows()) {
        SCOPED_TRACE(row.id);
        const std::string_view name = row.name;
        const std::string_view reading = row.reading;
        // This holds both ways: a listed id must have no name, and a row without a name must be
        // listed.
        EXPECT_EQ(name.empty(), kNamelessIds.contains(row.id));
        if (name.empty()) {
            EXPECT_TRUE(reading.empty());
            continue;
        }
        EXPECT_FALSE(reading.empty());
        EXPECT_TRUE(IsReading(reading));
        // A named row has to get a real key, below the one that stands for having no reading, or
        // it would not sort by its reading.
        EXPECT_LT(SortKeyFromReading(row.reading), kUnsortedKey);
    }
}

TEST(MaterialRows, ReadingsGivenByTheDesign) {
    EXPECT_STREQ(Row(700).reading, "ﾄﾞﾛ ");
    EXPECT_STREQ(Row(784).reading, "ｶﾔｸ ");
    EXPECT_STREQ(Row(742).reading, "ﾎﾈ");
    EXPECT_STREQ(Row(695).reading, "ｱﾛｴ");
}

TEST(MaterialRows, OrderValuesKeepMaterialsBeforeValuables) {
    std::map<std::int32_t, std::int32_t> owner;
    for (const MaterialRow& row : MaterialRows()) {
        SCOPED_TRACE(row.id);
        if (row.orderValue == 0) {
            // Only the empty rows share an order value.
            EXPECT_TRUE(std::string_view(row.name).empty());
            continue;
        }
        // When the value is already taken, emplace leaves the first owner in place, so the message
        // can name the row it clashes with.
        const auto [where, added] = owner.emplace(row.orderValue, row.id);
        EXPECT_TRUE(added) << "order value " << row.orderValue << " also used by " << where->second;
        // A nameless row can still have an order value of its own, outside both ranges: row 819
        // has 999, listed as 1603 after the 604 is added.
        if (std::string_view(row.name).empty()) continue;
        if (row.id < kFirstMaterial) {
            EXPECT_GE(row.orderValue, 8000);
            EXPECT_LE(row.orderValue, 9240);
        } else {
            EXPECT_GE(row.orderValue, 1000);
            EXPECT_LE(row.orderValue, 7620);
        }
    }
    // The sixteen manuals and the three mine titles stand together.
    for (std::int32_t id = 644; id <= 659; ++id) EXPECT_EQ(Row(id).orderValue, 8200 + (id - 644)) << id;
    EXPECT_EQ(Row(636).orderValue, 8600);
    EXPECT_EQ(Row(637).orderValue, 8610);
    EXPECT_EQ(Row(638).orderValue, 8620);
}

TEST_F(MaterialTable, WrittenRowsAndDefaultRecords) {
    const std::map<std::int32_t, MaterialRow> rows = RowsById();
    // Running on to 927 takes in the 52 ids after the last written row; with the three skipped
    // ids, 55 records must be defaults.
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        const CMaterialData& record = Record(id);
        const auto row = rows.find(id);
        if (row == rows.end()) {
            EXPECT_EQ(record.id, kNoItem);
            EXPECT_STREQ(record.GetText(), "");
            EXPECT_EQ(record.kindFlags, 0u);
            EXPECT_EQ(record.valuable, 0);
            EXPECT_EQ(record.sortKey, kUnsortedKey);
            EXPECT_EQ(record.listOrder, 0);
            continue;
        }
        EXPECT_EQ(record.id, id);
        EXPECT_STREQ(record.GetText(), row->second.name);
        EXPECT_EQ(record.jobMask, 0);
        // Row 604, for example, has order value 8300 and list order 8904. A written row with order
        // value 0 gets 604, which tells it from a default record's 0.
        EXPECT_EQ(record.listOrder, row->second.orderValue + 604);
        const bool valuable = id < kFirstMaterial;
        EXPECT_EQ(record.valuable, valuable ? 1 : 0);
        EXPECT_EQ(record.kindFlags, valuable ? 0x400000u : 0x200000u);
    }
}

TEST_F(MaterialTable, KnownRows) {
    struct Known {
        std::int32_t id;
        const char* name;
        std::uint32_t kind;
        int valuable;
        std::int32_t listOrder;
    };
    const Known known[] = {
        {604, "騎士の証し", 0x400000, 1, 8904},          {629, "皇帝の印", 0x400000, 1, 8754},
        {669, "世界樹の苗", 0x400000, 1, 9844},          {670, "", 0x400000, 1, 604},
        {683, "ラピスラズリ", 0x400000, 1, 9315},        {684, "ミントゼリー", 0x200000, 0, 1704},
        {787, "黒き力の証", 0x200000, 0, 1604},          {808, "ヴァンパイアウイルス", 0x200000, 0, 5714},
        {819, "", 0x200000, 0, 1603},                    {874, "壊れた弓", 0x200000, 0, 3399},
        {875, "", 0x200000, 0, 604},
    };
    for (const Known& row : known) {
        SCOPED_TRACE(row.id);
        const CMaterialData& record = Record(row.id);
        // Both sides are converted so that a failure prints readable text.
        EXPECT_EQ(Cp932ToUtf8(record.GetText()), Cp932ToUtf8(row.name));
        EXPECT_EQ(record.kindFlags, row.kind);
        EXPECT_EQ(record.valuable, row.valuable);
        EXPECT_EQ(record.GetListOrder(), row.listOrder);
        EXPECT_EQ(record.GetIcon(), 59);
    }
}

TEST_F(MaterialTable, SortKeysOfTheGivenReadings) {
    // Each byte's low seven bits at 21, 14, 7 and 0: ﾄ 0x44, ﾞ 0x5e, ﾛ 0x5b,
    // blank 0x20; ｶ 0x36, ﾔ 0x54, ｸ 0x38; ﾎ 0x4e, ﾈ 0x48; ｱ 0x31, ｴ 0x34.
    EXPECT_EQ(Record(700).sortKey, 0x897ada0);
    // A reading shorter than four bytes leaves the low places zero: ﾎﾈ gives 0x4e << 21 plus 0x48
    // << 14, which is 0x9d20000.
    EXPECT_EQ(Record(784).sortKey, 0x6d51c20);
    EXPECT_EQ(Record(742).sortKey, 0x9d20000);
    EXPECT_EQ(Record(695).sortKey, 0x636da00);
    EXPECT_EQ(Record(670).sortKey, kUnsortedKey);
    EXPECT_EQ(Record(875).sortKey, kUnsortedKey);
}

std::vector<std::int32_t> SortedIds(std::vector<std::int32_t> ids, std::int32_t mode) {
    // The mode only changes the key each id is compared by; ids with equal keys would keep the
    // order they were given in.
    std::ranges::stable_sort(ids, {}, [mode](std::int32_t id) { return Record(id).GetSortKey(mode); });
    return ids;
}

TEST_F(MaterialTable, MixedListInListOrderAndByReading) {
    const std::vector<std::int32_t> list = {742, 695, 670, 700, 784};
    // List orders 5404, 8104, 604, 2304, 2114.
    EXPECT_EQ(SortedIds(list, kSortByListOrder), (std::vector<std::int32_t>{670, 784, 700, 742, 695}));
    // First reading bytes ﾎ, ｱ, none, ﾄ, ｶ: the empty reading last.
    EXPECT_EQ(SortedIds(list, kSortByReading), (std::vector<std::int32_t>{695, 784, 700, 742, 670}));
}

TEST_F(MaterialTable, FillingAgainChangesNothing) {
    // Indices 3 and 40 are items 607 and 644. Both are spoiled so that a second fill has to write
    // them anew rather than leave existing records alone.
    g_MaterialTable[3].listOrder = 1;
    g_MaterialTable[40].text = "x";
    InitMaterialTable();
    EXPECT_EQ(Record(607).listOrder, 8315 + 604);
    EXPECT_STREQ(Record(644).GetText(), "戦士の奥義書");
}

}  // namespace material_table_test
}  // namespace qm
