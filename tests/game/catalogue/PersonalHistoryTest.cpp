/*
 * Checks how personal history cards and achievement rows start out, how a card is written to bytes
 * and read back, and what the rows show. The save tests turn a card into bytes with Saved, pass
 * these or an altered copy to Load, and compare the result with ExpectSameCard or with what the
 * card held before. The drawing tests count glyphs by colour, so they check the length of a text
 * and not its characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/PersonalHistory.h"
#include "game/record/BinaryIO.h"

#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"

namespace qm {
namespace {

// The saved bytes hold no format number, so the caller of Load has to supply it. Format 3 carries
// the counter and the icon; 0 to 2 are read without them.
constexpr std::int32_t kCurrentFormat = 3;

std::vector<std::uint8_t> Saved(const CPersonalHistory& card) {
    BinaryWriter writer;
    card.Save(writer);
    return writer.Bytes();
}

// The fields get differing values, so two of them swapped between Save and Load would show up.
// 65536 does not fit in 16 bits, and -2 and the key -5 need their sign kept.
CPersonalHistory FilledCard() {
    CPersonalHistory card("アル", 4, "剣聖", 7, -2, 1003, 65536);
    card.endYear = 1010;
    card.meritScore = 12;
    card.icon = 3;
    card.results[40].clock.Set(1234);
    card.results[40].value.Set(2.5);
    card.results[40].flag = 1;
    card.results[-5].value.Set(-8);
    return card;
}

void ExpectSameCard(const CPersonalHistory& a, const CPersonalHistory& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.secondText, b.secondText);
    EXPECT_EQ(a.jobId, b.jobId);
    EXPECT_EQ(a.birthYear, b.birthYear);
    EXPECT_EQ(a.highestLevel, b.highestLevel);
    EXPECT_EQ(a.startYear, b.startYear);
    EXPECT_EQ(a.endYear, b.endYear);
    EXPECT_EQ(a.meritScore, b.meritScore);
    EXPECT_EQ(a.icon, b.icon);
    // The loop steps both iterators but tests just the end of a, so unequal sizes could run j past
    // the end of b. ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_EQ(a.results.size(), b.results.size());
    for (auto i = a.results.begin(), j = b.results.begin(); i != a.results.end(); ++i, ++j) {
        EXPECT_EQ(i->first, j->first);
        EXPECT_EQ(i->second.clock.Get(), j->second.clock.Get());
        EXPECT_EQ(i->second.value.Get(), j->second.value.Get());
        EXPECT_EQ(i->second.flag, j->second.flag);
    }
}

TEST(PersonalHistoryTest, ANewCardIsOpenWithoutResultsOrIcon) {
    const CPersonalHistory card("アル", 4, "", 7, 1, 1003, 2);
    EXPECT_EQ(card.id, 4);
    EXPECT_EQ(card.startYear, 1003);
    EXPECT_EQ(card.endYear, -1);
    EXPECT_EQ(card.meritScore, 0);
    EXPECT_EQ(card.icon, -1);
    EXPECT_TRUE(card.results.empty());
}

TEST(PersonalHistoryTest, SaveFormBytes) {
    CPersonalHistory card("AB", 9, "", 1, 2, 1000, -1);
    card.results[0x01020304];
    card.results[0x01020304].flag = 1;
    const std::vector<std::uint8_t> zeroNumber(9, 0);
    // Numbers are stored low byte first: 1000 is 0x3E8 and gives E8 03 00 00. The id 9 is not
    // written.
    std::vector<std::uint8_t> expected = {2, 'A', 'B', 0,                    // name, no second text
                                          1, 0, 0, 0,    2, 0, 0, 0,         // job, first join value
                                          0xE8, 3, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,  // start year, open end
                                          0xFF, 0xFF, 0xFF, 0xFF,            // second join value
                                          0, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF,  // counter, no icon
                                          1, 0, 0, 0,    4, 3, 2, 1};        // one result, its key
    // An unset number takes nine zero bytes. With its key, two numbers and the flag, a result
    // comes to 4 + 9 + 9 + 1 = 23 bytes.
    expected.insert(expected.end(), zeroNumber.begin(), zeroNumber.end());
    expected.insert(expected.end(), zeroNumber.begin(), zeroNumber.end());
    expected.push_back(1);
    EXPECT_EQ(Saved(card), expected);
}

TEST(PersonalHistoryTest, RoundTripTakesTheCallersIdAndKeepsEverythingElse) {
    const CPersonalHistory card = FilledCard();
    const std::vector<std::uint8_t> bytes = Saved(card);
    CPersonalHistory loaded("old", 1, "old", 0, 0, 0, 0);
    BinaryReader reader(bytes);
    ASSERT_TRUE(loaded.Load(reader, 17, kCurrentFormat));
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(loaded.id, 17);
    ExpectSameCard(loaded, card);
}

TEST(PersonalHistoryTest, EmptySecondTextIsALengthZeroAndReadsBackEmpty) {
    const CPersonalHistory card("アル", 0, "", 0, 0, 0, 0);
    const std::vector<std::uint8_t> bytes = Saved(card);
    EXPECT_EQ(bytes[5], 0);
    CPersonalHistory loaded("x", 0, "epithet", 0, 0, 0, 0);
    BinaryReader reader(bytes);
    ASSERT_TRUE(loaded.Load(reader, 0, kCurrentFormat));
    EXPECT_EQ(loaded.name, "アル");
    EXPECT_TRUE(loaded.secondText.empty());
}

TEST(PersonalHistoryTest, OlderFormatsHaveNoCounterOrIcon) {
    CPersonalHistory card = FilledCard();
    std::vector<std::uint8_t> bytes = Saved(card);
    // Skips both texts with their length bytes, then five 32-bit numbers from the job to the
    // second join value: 30 bytes. The next eight are the counter and the icon, and cutting them
    // out leaves the older layout.
    const std::size_t counterAt = 1 + 4 + 1 + 4 + 5 * 4;  // "アル" and "剣聖" are four bytes each
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(counterAt),
                bytes.begin() + static_cast<std::ptrdiff_t>(counterAt + 8));
    for (std::int32_t format : {0, 1, 2}) {
        CPersonalHistory loaded;
        BinaryReader reader(bytes);
        ASSERT_TRUE(loaded.Load(reader, 2, format)) << "format " << format;
        EXPECT_EQ(reader.Remaining(), 0u);
        // The bytes were taken earlier, so this changes just the expectation: fields missing from
        // the data must hold a new card's values.
        card.meritScore = 0;
        card.icon = -1;
        ExpectSameCard(loaded, card);
    }
}

TEST(PersonalHistoryTest, ShortOrOverlongDataLeavesTheCardAsItWas) {
    // Dropping the last byte cuts off the final result's flag, so the data runs out only after the
    // name has been read.
    const std::vector<std::uint8_t> bytes = Saved(FilledCard());
    std::vector<std::uint8_t> hugeCount = Saved(CPersonalHistory("A", 0, "", 0, 0, 0, 0));
    // A card without results ends in its four-byte result count. Replacing that zero with
    // 0x7FFFFFFF announces 2147483647 results with no data behind them.
    hugeCount.resize(hugeCount.size() - 4);
    hugeCount.insert(hugeCount.end(), {0xFF, 0xFF, 0xFF, 0x7F});
    for (std::span<const std::uint8_t> data :
         {std::span<const std::uint8_t>(bytes).first(bytes.size() - 1), std::span<const std::uint8_t>(hugeCount)}) {
        CPersonalHistory card("keep", 5, "", 1, 0, 0, 0);
        BinaryReader reader(data);
        EXPECT_FALSE(card.Load(reader, 9, kCurrentFormat));
        EXPECT_EQ(card.name, "keep");
        EXPECT_EQ(card.id, 5);
    }
}

TEST(AchievementTextTest, TellsTheLevelOrTheRegion) {
    const test::CatalogueSnapshot saved;
    g_RegionTable[3].name = "北の森";
    struct Case {
        std::int32_t id;
        std::uint8_t kind;
        std::uint32_t state;
        std::string text;
        std::uint32_t colour;
    };
    // Bits 16 to 23 of the state hold the level or the region: 0x12 is level 18, 0x03 is region 3.
    // 0x02 in the top byte turns the level text grey. Kinds 1 and 127 tell the level; with kind
    // 128 the id decides, and of the ids tried here 254 alone names a region.
    const Case cases[] = {
        {10, 1, 0x00120000, "Lv.18で 【竜殺し】 を達成！", 0xff000000},
        {10, 1, 0x02120000, "Lv.18で 【竜殺し】 を達成！", 0xff808080},
        {252, 127, 0x00120000, "Lv.18で 【竜殺し】 を達成！", 0xff000000},  // the ending's: numbered
        {254, 128, 0x00030000, "【北の森】 にて竜殺し", 0xff000000},
        {254, 128, 0x00FF0000, "【】 にて竜殺し", 0xff000000},  // no such region
        {253, 128, 0x00030000, "竜殺し", 0xff000000},            // joining: the name alone
        {255, 128, 0x02030000, "竜殺し", 0xff000000},            // retiring likewise, never grey
        {200, 128, 0x02030000, "竜殺し", 0xff000000},
    };
    for (const Case& c : cases) {
        CAchievementData row;
        row.name = "竜殺し";
        row.id = c.id;
        row.kind = c.kind;
        const AchievedText result = row.FormatAchievedText(c.state);
        EXPECT_EQ(result.text, c.text) << "id " << c.id << " state " << c.state;
        EXPECT_EQ(result.colour, c.colour) << "id " << c.id << " state " << c.state;
    }
}

// Until the data tables fill it, every slot of the achievement table is an
// empty row, as is a card made without values: id -1 and no name.
TEST(AchievementTableTest, EverySlotStartsAsAnEmptyRow) {
    ASSERT_EQ(g_AchievementTable.size(), 256u);
    for (const CAchievementData& row : g_AchievementTable) {
        EXPECT_EQ(row.id, -1);
        EXPECT_EQ(row.name, "");
        EXPECT_EQ(row.kind, 0);
        EXPECT_EQ(row.threshold, 0u);
        EXPECT_EQ(row.number, 0);
        EXPECT_EQ(row.points, 0);
    }
    const CPersonalHistory card;
    EXPECT_EQ(card.id, -1);
    EXPECT_EQ(card.name, "");
    EXPECT_EQ(card.endYear, -1);
    EXPECT_EQ(card.icon, -1);
}

TEST(PersonalHistoryTest, TheCardRowWrapsItsNumberAtAThousand) {
    test::RowDrawingRig rig;
    const struct {
        std::int32_t id;
        std::size_t numberGlyphs;
    } cases[] = {{8, 4}, {998, 6}, {999, 6}, {9998, 6}};  // No.9, No.999, No.000, No.999
    // The number shown is the id plus one, reduced to its last three digits: 9998 becomes 9999 and
    // shows 999, while 999 becomes 1000 and shows 000.
    for (const auto& c : cases) {
        CPersonalHistory card("ab", c.id, "", 0, 0, 1200, 0);
        // The number, the name and "1200～".
        EXPECT_EQ(rig.Draw(card, 0)[0xff000000].size(), c.numberGlyphs + 2 + 5) << c.id;
    }
    CPersonalHistory card("ab", 0, "cd", 0, 0, 1200, 0);
    card.endYear = 1210;
    // Id 0 gives "No.1" with four glyphs, the joined names take five, "1200～" five and the end
    // year four.
    EXPECT_EQ(rig.Draw(card, 0)[0xff000000].size(), 4u + 5 + 5 + 4);  // "ab・cd" and "1210"
}

TEST(PersonalHistoryTest, AnAchievementRowShowsItsNumberOrTheYearReached) {
    test::RowDrawingRig rig;
    CAchievementData row;
    row.name = "abcd";
    row.number = 8;
    const auto black = [&](std::uint32_t state) { return rig.Draw(row, state)[0xff000000].size(); };
    EXPECT_EQ(black(0), 4u + 4);                        // "No.9" and the name
    // Spaces are not counted, so the hidden name adds three glyphs, and the number stays visible.
    EXPECT_EQ(black(CAchievementData::kHidden), 4u + 3);  // "? ? ?"
    row.kind = CAchievementData::kCreditedByIdKind;
    EXPECT_EQ(black(0), 6u + 4);  // "No.---"
    row.kind = 1;
    // "1203年", then "Lv.18で 【abcd】 を達成！", grey when greyed.
    EXPECT_EQ(black(0x00120000 | 1203), 5u + 6 + 6 + 4);
    // The low 16 bits hold the year 1203. Greying recolours the achievement text but leaves the
    // year black.
    const auto greyed = rig.Draw(row, CAchievementData::kGreyed | 0x00120000 | 1203);
    EXPECT_EQ(greyed.at(0xff000000).size(), 5u);
    EXPECT_EQ(greyed.at(0xff808080).size(), 6u + 6 + 4);
}

}  // namespace
}  // namespace qm
