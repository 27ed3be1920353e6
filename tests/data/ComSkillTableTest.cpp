/*
 * Tests that compare the filled global g_ComSkillTable with the row lists it is filled from, then
 * drive the fill directly with small hand-made ranges. Before each test the fixture runs
 * InitComSkillTable and holds its own copies of the four range lists, so a check can walk the
 * source rows, the stored slots or both side by side. Id, slot index and position in the joined
 * lists are the same number, and much of the indexing leans on that. The table is global, so a
 * test that rewrites it relies on the next SetUp filling it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTable.h"
#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/LogCapture.h"

// The command-skill table as start-up fills it, over whatever rows the range
// files supply: every check holds for an empty range, a range in progress and
// the finished table. The counts that a range's design states are checked
// once that range is complete.
namespace qm {
namespace com_skill_table_test {

// Doubles as a count: ids start at 0, so the first range is 0 to 121, and twice this value, 244,
// is one past the end of the second.
constexpr std::int32_t kFirstIdOfSecondRange = 122;
// Holds for the first three ranges. The fourth, 366 to 486, is one row shorter, which gives 3 *
// 122 + 121 = 487 rows in all.
constexpr std::size_t kRangeSize = 122;

// Effect kinds are single bits: a skill's effectMask is the union of its kinds, and the same bit
// is the key of that kind's entry in a level's effectParams.
constexpr std::uint64_t kAttackHp = 0x1;
constexpr std::uint64_t kAttackMp = 0x2;
constexpr std::uint64_t kOneStatus = 0x4;
constexpr std::uint64_t kSummon = 0x100;
constexpr std::uint64_t kUnused = 0x800;  // a kind no row sets
// Bit 31. The hexadecimal literal is unsigned, so widening it to 64 bits leaves the upper half
// zero.
constexpr std::uint64_t kOptionLaunch = 0x80000000;
// (1 << 37) - 1 sets bits 0 to 36 and the complement leaves the rest. The one has to be 64 bits
// wide, since shifting a 32-bit int by 37 is undefined.
constexpr std::uint64_t kBitsNeverSet = ~((std::uint64_t{1} << 37) - 1);  // bits 37 to 63

constexpr std::int32_t kEnemyKinds = 349;
constexpr std::int32_t kUsersOwnKind = 352;  // and above: the summoner's own kind
// Every bit of the element table: the blows, the six elements, the creature
// families and the weapon's own element.
constexpr std::uint32_t kElementBits = 0x7 | 0x3f0 | 0xffff000 | 0x10000000;

// The id must be from 0 to kComSkillCount - 1; a negative one would turn into a huge index in the
// cast.
const CComSkillData& Slot(std::int32_t id) { return g_ComSkillTable[static_cast<std::size_t>(id)]; }

// Names are stored in code page 932, so they are converted to UTF-8 before they go into a failure
// message.
std::string Describe(const CComSkillData& skill) {
    return std::to_string(skill.id) + " " + Cp932ToUtf8(skill.GetText());
}

// The class words the design lists: a medium with a category, or a song;
// only some carry a school number (0 to 9).
bool KnownClassWord(std::uint32_t word) {
    static const std::set<std::uint32_t> plain = {0x101, 0x102, 0x104, 0x108, 0x110, 0x201, 0x202, 0x204,
                                                  0x208, 0x401, 0x402, 0x404, 0x408, 0x1000202, 0x1000402};
    static const std::set<std::uint32_t> withSchool = {0x101, 0x102, 0x202, 0x401, 0x402};
    // Bits 16 to 23 hold the school. For 0x40101 the school is 4 and the base 0x101, which is
    // accepted; 0x40104 has the base 0x104, which takes no school, and is refused. 0x1000202 keeps
    // its bit 24 in the base and counts as having school 0.
    const std::uint32_t school = (word >> 16) & 0xff;
    const std::uint32_t base = word & ~0xff0000u;
    if (school == 0) return plain.contains(base);
    return school <= 9 && withSchool.contains(base);
}

// The target words the rows pass to the writer.
const std::set<std::uint32_t> kPassedTargetWords = {
    0,        0x8,      0x20000,  0x80000,  0x100000, 0x100006,  0x100007, 0x100008, 0x10000e, 0x110006,
    0x140000, 0x180000, 0x180007, 0x1100008, 0x200000, 0x200008, 0x20000d, 0x210000, 0x21000d};

// Fixture for the whole suite. Its helpers work out from the range lists alone how many slots
// should be filled, so the table is judged against its source and not against itself.
class ComSkillTable : public ::testing::Test {
protected:
    // Runs before each test, so a test may leave the table in any state.
    void SetUp() override { InitComSkillTable(); }

    // Rows written: each range in turn, the next only when this one is whole
    // (the fill stops at a gap).
    std::vector<const ComSkillRow*> WrittenRows() const {
        // The pointers refer to the fixture's own vectors, which are const and outlive the test
        // body, so they stay valid as long as a test needs them.
        std::vector<const ComSkillRow*> rows;
        for (const std::vector<ComSkillRow>* range : {&first_, &second_, &third_, &fourth_}) {
            // The rows of a short range are added before the size check ends the loop: with 50
            // rows in the second range the result has 122 + 50 = 172 entries and the later ranges
            // are ignored.
            for (const ComSkillRow& row : *range) rows.push_back(&row);
            if (range->size() != kRangeSize) break;
        }
        return rows;
    }
    std::size_t WrittenCount() const { return WrittenRows().size(); }
    std::vector<const CComSkillData*> WrittenSkills() const {
        std::vector<const CComSkillData*> skills;
        // Ids run without a gap from 0, so the first WrittenCount() slots are exactly the ones
        // that should be filled.
        for (std::size_t id = 0; id < WrittenCount(); ++id) skills.push_back(&g_ComSkillTable[id]);
        return skills;
    }

    const std::vector<ComSkillRow> first_ = ComSkillRows0To121();
    const std::vector<ComSkillRow> second_ = ComSkillRows122To243();
    const std::vector<ComSkillRow> third_ = ComSkillRows244To365();
    const std::vector<ComSkillRow> fourth_ = ComSkillRows366To486();

private:
    // As a member it is constructed before SetUp fills the table and destroyed only after the test
    // body has finished.
    test::CatalogueSnapshot saved_;
};

TEST_F(ComSkillTable, EachRangeSuppliesItsIdsInOrderWithoutAGap) {
    // An ASSERT that fails inside the lambda returns from the lambda only, so the other ranges are
    // still checked.
    const auto check = [](const std::vector<ComSkillRow>& rows, std::int32_t firstId, const char* range) {
        // Every range is whole: 122 rows, the last ending at 486 with 121.
        ASSERT_EQ(rows.size(), firstId == 366 ? kRangeSize - 1 : kRangeSize) << range;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Position fixes the id: in the range that starts at 244, the row at index 3 must be
            // 247. This catches gaps, duplicates and swapped rows alike.
            EXPECT_EQ(rows[i].id, firstId + static_cast<std::int32_t>(i)) << range;
            EXPECT_STRNE(rows[i].name, "") << range << " row " << rows[i].id;
        }
    };
    check(first_, 0, "0-121");
    check(second_, kFirstIdOfSecondRange, "122-243");
    check(third_, 244, "244-365");
    check(fourth_, 366, "366-486");
}

// Walks every slot, not only the written ones, so a row stored past the expected end is caught as
// well as one that is missing.
TEST_F(ComSkillTable, SlotsHoldTheirOwnIdOnceAndTheRestStayDefault) {
    const std::vector<const ComSkillRow*> rows = WrittenRows();
    for (std::int32_t id = 0; id < kComSkillCount; ++id) {
        const CComSkillData& skill = Slot(id);
        if (static_cast<std::size_t>(id) < rows.size()) {
            const ComSkillRow& row = *rows[static_cast<std::size_t>(id)];
            EXPECT_EQ(skill.id, id);
            EXPECT_STREQ(skill.GetText(), row.name) << id;
            EXPECT_EQ(skill.skillClass, row.classWord) << id;
            EXPECT_EQ(skill.effectMask, row.effectMask) << id;
            // Slots that have a source row end here; the checks below describe a slot the fill
            // never wrote.
            continue;
        }
        EXPECT_EQ(skill.id, -1) << id;
        EXPECT_STREQ(skill.GetText(), "") << id;
        EXPECT_EQ(skill.levelCount, 0) << id;
        EXPECT_EQ(skill.effectMask, 0u) << id;
        EXPECT_EQ(skill.skillClass, 0u) << id;
        EXPECT_EQ(skill.targetRule, 0u) << id;
        for (const CComSkillLevel& level : skill.levels) EXPECT_TRUE(level.effectParams.empty()) << id;
    }
}

TEST_F(ComSkillTable, FillingAgainWritesTheSameTable) {
    // Takes a full copy by value, names as std::string included, so the first digest is unaffected
    // by the refill and names compare by content, not by address.
    const auto digest = [] {
        std::vector<std::tuple<std::int32_t, std::string, std::uint32_t, std::uint32_t, std::uint64_t,
                               std::int32_t, std::vector<std::map<std::uint64_t, SkillEffect>>>>
            rows;
        for (const CComSkillData& skill : g_ComSkillTable) {
            std::vector<std::map<std::uint64_t, SkillEffect>> effects;
            for (const CComSkillLevel& level : skill.levels) effects.push_back(level.effectParams);
            rows.emplace_back(skill.id, skill.GetText(), skill.skillClass, skill.targetRule, skill.effectMask,
                              skill.levelCount, effects);
        }
        return rows;
    };
    const auto once = digest();
    // SetUp has already filled the table once, so this is the second fill. Entries left over or
    // added twice would make the digests differ.
    InitComSkillTable();
    EXPECT_EQ(digest(), once);
}

TEST_F(ComSkillTable, ClassAndTargetWordsAreOnesTheDesignUses) {
    for (const ComSkillRow* row : WrittenRows()) {
        EXPECT_TRUE(KnownClassWord(row->classWord)) << row->id << std::hex << " class 0x" << row->classWord;
        EXPECT_TRUE(kPassedTargetWords.contains(row->targetWord))
            << row->id << std::hex << " target 0x" << row->targetWord;
    }
    for (const CComSkillData* skill : WrittenSkills()) {
        // Who may be chosen: only the words the help can name.
        const std::uint32_t chooser = skill->targetRule & 0xffff;
        // The low 16 bits of the target word: 0x20000d gives 13 and 0x10000e gives 14, while a
        // word such as 0x180000 gives 0.
        EXPECT_TRUE(std::set<std::uint32_t>({0, 6, 7, 8, 13, 14}).contains(chooser)) << Describe(*skill);
        // Every attack and recovery ends up with a side; a support skill may
        // keep either.
        const std::uint32_t side = skill->targetRule & CComSkillData::kSideBits;
        // The two sides exclude each other, so a word with both side bits set fails.
        EXPECT_TRUE(side == 0 || side == CComSkillData::kSideAllies || side == CComSkillData::kSideEnemies)
            << Describe(*skill);
        // The fill supplies a side for these two classes when the row gives none, so a zero here
        // means that step did not happen.
        if (skill->skillClass & (CComSkillData::kAttack | CComSkillData::kRecovery)) {
            EXPECT_NE(side, 0u) << Describe(*skill);
        }
    }
}

// Works out the expected target word from the row and compares the whole word, which also shows
// that the fill leaves the other bits alone. Row 164 passes 0 and reads back as 0x100000.
TEST_F(ComSkillTable, ARowPassedWithoutASideReadsBackWithTheSideOfItsClass) {
    const std::vector<const ComSkillRow*> rows = WrittenRows();
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const ComSkillRow& row = *rows[id];
        const CComSkillData& skill = g_ComSkillTable[id];
        // A side given by the row wins over the one its class implies, and the word is stored
        // unchanged.
        if ((row.targetWord & CComSkillData::kSideBits) != 0) {
            EXPECT_EQ(skill.targetRule, row.targetWord) << Describe(skill);
            continue;
        }
        // Stays 0 for a class with neither bit, such as 0x401, so that a support skill passed
        // without a side remains without one.
        std::uint32_t side = 0;
        if (row.classWord & 0x100) side = 0x200000;
        else if (row.classWord & 0x200) side = 0x100000;
        EXPECT_EQ(skill.targetRule, row.targetWord | side) << Describe(skill);
    }
}

// Looks at the stored masks, bit 11 and bits 37 to 63, so one stray digit in a row's mask shows up
// with the skill's name.
TEST_F(ComSkillTable, MasksSetOnlyKindsTheTableKnows) {
    for (const CComSkillData* skill : WrittenSkills()) {
        EXPECT_EQ(skill->effectMask & kBitsNeverSet, 0u) << Describe(*skill);
        EXPECT_EQ(skill->effectMask & kUnused, 0u) << Describe(*skill);
    }
}

// Checks the lengths twice: first in the source rows, then in the table after the flat value list
// has been split up by kind. For mask 0x1, which takes five values, a level must hold one entry
// with five parameters.
TEST_F(ComSkillTable, EveryLevelHoldsExactlyTheValuesItsKindsTake) {
    for (const ComSkillRow* row : WrittenRows()) {
        // A row without levels, or with more than three, ends the test at once.
        ASSERT_GE(row->levels.size(), 1u) << row->id;
        ASSERT_LE(row->levels.size(), 3u) << row->id;
        // The mask belongs to the row, so every level of a skill needs the same number of values.
        const auto need = static_cast<std::size_t>(EffectValueCount(row->effectMask));
        for (std::size_t level = 0; level < row->levels.size(); ++level) {
            const ComSkillLevelRow& given = row->levels[level];
            EXPECT_GE(given.mpCost, 0) << row->id << " level " << level + 1;  // a negative one ends the levels
            EXPECT_EQ(given.values.size(), need) << row->id << " level " << level + 1;
            for (std::int32_t value : given.values) EXPECT_GE(value, 0) << row->id << " level " << level + 1;
        }
    }
    for (const CComSkillData* skill : WrittenSkills()) {
        EXPECT_GE(skill->levelCount, 1) << Describe(*skill);
        EXPECT_LE(skill->levelCount, 3) << Describe(*skill);
        const std::int32_t need = EffectValueCount(skill->effectMask);
        // One map entry is due for each set bit, so a kind that was skipped while splitting the
        // list lowers the size below this count.
        const int kinds = std::popcount(skill->effectMask);
        // Runs over all the level slots, so that those past levelCount are shown to hold no
        // effects.
        for (std::int32_t level = 0; level < kComSkillLevelCount; ++level) {
            const CComSkillLevel& stored = skill->levels[static_cast<std::size_t>(level)];
            if (level >= skill->levelCount) {
                EXPECT_TRUE(stored.effectParams.empty()) << Describe(*skill) << " level " << level + 1;
                continue;
            }
            EXPECT_EQ(stored.valueCount, need) << Describe(*skill) << " level " << level + 1;
            EXPECT_EQ(static_cast<int>(stored.effectParams.size()), kinds) << Describe(*skill);
            // The total can be right while the split is wrong, so each kind's share is checked by
            // itself.
            for (const auto& [kind, effect] : stored.effectParams) {
                EXPECT_EQ(static_cast<int>(effect.params.size()), EffectValueCount(kind))
                    << Describe(*skill) << std::hex << " kind 0x" << kind;
                for (std::int32_t param : effect.params) EXPECT_GE(param, 0) << Describe(*skill);
            }
        }
    }
}

// Level fields within what the design ever uses: MP up to 500 or the
// unlimited 1024, CT up to 40 seconds, AT from 0.1 to 11 seconds (the
// longest, 484's eighty-eight blows), ranges of the user's own (-1) or 0 to 99
// and the unlimited 999, areas up to radius 24 (and the one circle of 99,
// 460's) or a fan of up to a full turn.
TEST_F(ComSkillTable, LevelFieldsStayWithinTheirBounds) {
    for (const CComSkillData* skill : WrittenSkills()) {
        for (std::int32_t level = 0; level < skill->levelCount; ++level) {
            const CComSkillLevel& l = skill->levels[static_cast<std::size_t>(level)];
            const std::string where = Describe(*skill) + " level " + std::to_string(level + 1);
            EXPECT_TRUE((l.mpCost >= 0 && l.mpCost <= 500) || l.mpCost == CComSkillLevel::kUnlimitedMp) << where;
            // Times are stored in tenths of a second: 400 is 40 seconds, and the action time below
            // runs from 1 (0.1 seconds) to 110 (11 seconds).
            EXPECT_TRUE(l.chargeTime >= 0 && l.chargeTime <= 400) << where;
            EXPECT_TRUE(l.actionTime >= 1 && l.actionTime <= 110) << where;
            EXPECT_TRUE(l.maxRange == -1 || (l.maxRange >= 0 && l.maxRange <= 99) ||
                        l.maxRange == CComSkillLevel::kUnlimitedRange)
                << where;
            EXPECT_TRUE(l.minRange >= -1 && l.minRange <= 99) << where;
            if (l.minRange == -1) {
                EXPECT_EQ(l.maxRange, -1) << where << ": the user's own range is both ends";
            }
            // Only real distances are compared, since -1 is a marker. The unlimited maximum passes
            // with any minimum.
            if (l.minRange >= 0 && l.maxRange >= 0) {
                EXPECT_LE(l.minRange, l.maxRange) << where;
            }
            EXPECT_TRUE(l.areaShape >= 0 && l.areaShape <= 3) << where;
            // The shape decides what the size means: for shape 2 it is the fan's angle in degrees,
            // so 360 is a full turn; for the others it is a radius.
            if (l.areaShape == 2) {
                EXPECT_TRUE(l.areaSize >= 1 && l.areaSize <= 360) << where;
            } else {
                EXPECT_TRUE((l.areaSize >= -1 && l.areaSize <= 24) || l.areaSize == 99) << where;
            }
        }
    }
}

TEST_F(ComSkillTable, ParametersNameThingsThatExist) {
    for (const CComSkillData* skill : WrittenSkills()) {
        for (std::int32_t level = 0; level < skill->levelCount; ++level) {
            const CComSkillLevel& l = skill->levels[static_cast<std::size_t>(level)];
            const std::string where = Describe(*skill) + " level " + std::to_string(level + 1);
            for (const auto& [kind, effect] : l.effectParams) {
                // The meaning of each position depends on the kind, so every check below first
                // requires the exact length. That keeps the indexing in bounds; a wrong length is
                // reported by EveryLevelHoldsExactlyTheValuesItsKindsTake.
                const EffectParams& p = effect.params;
                if ((kind == kAttackHp || kind == kAttackMp) && p.size() == 5) {
                    // The element is a set of bits, so any combination of known ones passes; a
                    // value with bit 3 set, such as 0x8, fails.
                    EXPECT_EQ(static_cast<std::uint32_t>(p[2]) & ~kElementBits, 0u) << where << " element";
                    EXPECT_LE(p[4], 128) << where << " hit sound";
                }
                if (kind == kOneStatus && !p.empty()) {
                    EXPECT_LE(p[0], 93) << where << " status id";
                }
                // A summon names an enemy by its index or the user's own kind;
                // a name that did not resolve would show here as -1.
                if ((kind == kSummon || kind == kOptionLaunch) && p.size() == 3) {
                    // Indices 349 to 351 are neither an enemy nor one of the user's own kinds, and
                    // are refused.
                    EXPECT_TRUE(p[0] < kEnemyKinds || p[0] >= kUsersOwnKind) << where << " enemy " << p[0];
                    EXPECT_GE(p[1], 1) << where << " count";
                }
                // Item-use positions lie in the level's list (255: none).
                if (kind == kEffectItemUse && p.size() == 2) {
                    // Positions count from 0 in the level's whole value list, not in this kind's
                    // share: with a valueCount of 7, positions 0 to 6 pass and 7 fails.
                    for (std::int32_t position : p)
                        EXPECT_TRUE(position < l.valueCount || position == kNoItemPosition)
                            << where << " position " << position;
                }
            }
        }
    }
}

// Counts that the design states for the rows 0 to 121.
TEST_F(ComSkillTable, TheFirstRangeHasItsStatedLevels) {
    // Unless the range is whole, some ids below would be default slots with levelCount 0, and each
    // would fail separately.
    ASSERT_EQ(first_.size(), kRangeSize);
    // Sixteen ids; the other 106 skills of the range must have three levels.
    const std::set<std::int32_t> oneLevel = {0, 1, 2, 3, 4, 5, 7, 27, 28, 29, 30, 31, 32, 33, 34, 84};
    for (std::int32_t id = 0; id < kFirstIdOfSecondRange; ++id)
        EXPECT_EQ(Slot(id).levelCount, oneLevel.contains(id) ? 1 : 3) << Describe(Slot(id));
    // Hit sounds come from one short list (128 plays nothing).
    const std::set<std::int32_t> sounds = {5, 16, 17, 19, 20, 24, 28, 35, 36, 37, 40, 45, 48, 128};
    // Visits all level slots without looking at levelCount, as an unused one has an empty map and
    // find simply returns end.
    for (std::int32_t id = 0; id < kFirstIdOfSecondRange; ++id)
        for (const CComSkillLevel& level : Slot(id).levels)
            for (std::uint64_t kind : {kAttackHp, kAttackMp})
                if (const auto found = level.effectParams.find(kind);
                    found != level.effectParams.end() && found->second.params.size() == 5) {
                    EXPECT_TRUE(sounds.contains(found->second.params[4])) << Describe(Slot(id));
                }
}

// Counts that the design states for the rows 122 to 243.
TEST_F(ComSkillTable, TheSecondRangeHasItsStatedCountsAndDistributions) {
    // The first range has to be whole too: the fill stops at a gap, so a short first range would
    // leave slots 122 to 243 unwritten.
    ASSERT_EQ(first_.size(), kRangeSize);
    ASSERT_EQ(second_.size(), kRangeSize);
    const std::set<std::int32_t> oneLevel = {131, 132, 138, 155, 156, 163, 167, 186};
    int levels = 0, at10 = 0, max8 = 0, usersRange = 0, area0 = 0, shape0 = 0;
    // A set of ids, so a skill with a fan at several levels is recorded once.
    std::set<std::int32_t> fans;
    for (std::int32_t id = kFirstIdOfSecondRange; id < 2 * kFirstIdOfSecondRange; ++id) {
        const CComSkillData& skill = Slot(id);
        EXPECT_EQ(skill.levelCount, oneLevel.contains(id) ? 1 : 3) << Describe(skill);
        EXPECT_EQ(std::string(skill.GetText()).find("[ボツ]"), std::string::npos) << Describe(skill);
        for (std::int32_t level = 0; level < skill.levelCount; ++level) {
            const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(level)];
            ++levels;
            // A comparison adds 1 when true and 0 when false, so each counter is the number of
            // levels that match.
            at10 += l.actionTime == 10;
            max8 += l.maxRange == 8;
            usersRange += l.minRange == -1 && l.maxRange == -1;
            area0 += l.areaSize == 0;
            shape0 += l.areaShape == 0;
            EXPECT_NE(l.areaShape, 3) << Describe(skill);
            EXPECT_LT(l.mpCost, CComSkillLevel::kUnlimitedMp) << Describe(skill);
            if (l.areaShape == 2) {
                fans.insert(id);
                EXPECT_EQ(l.areaSize, 120) << Describe(skill);
            }
        }
    }
    // Follows from the level counts: 8 skills with one level and 114 with three make 8 + 3 * 114 =
    // 350. The totals below are out of these 350 levels.
    EXPECT_EQ(levels, 350);
    EXPECT_EQ(at10, 154);
    EXPECT_EQ(max8, 138);
    EXPECT_EQ(usersRange, 66);
    EXPECT_EQ(area0, 259);
    EXPECT_EQ(shape0, 298);
    EXPECT_EQ(fans, (std::set<std::int32_t>{188, 196, 209, 237, 242}));
}

TEST_F(ComSkillTable, TheSecondRangePassesTargetZeroOnFortySevenAttacksAndOneRecovery) {
    ASSERT_EQ(first_.size(), kRangeSize);
    ASSERT_EQ(second_.size(), kRangeSize);
    int attacks = 0;
    // Keeps the ids instead of a count, so a failure shows which rows are not attacks.
    std::vector<std::int32_t> others;
    for (const ComSkillRow& row : second_) {
        if (row.targetWord != 0) continue;
        if (row.classWord & 0x100) ++attacks;
        else others.push_back(row.id);
    }
    EXPECT_EQ(attacks, 47);
    EXPECT_EQ(others, (std::vector<std::int32_t>{164}));
    // The row passed 0, so this side comes from the fill.
    EXPECT_EQ(Slot(164).targetRule, 0x100000u);
    EXPECT_EQ(Slot(122).targetRule, 0x200000u);
}

// The fill itself, on hand-made rows: a range that does not continue where
// the last one ended stops the fill with a log line, and nothing after it is
// written.
TEST_F(ComSkillTable, AGapBetweenRangesStopsTheFillAndIsLogged) {
    // Builds the smallest useful row; only the id differs between calls, so the order of ids alone
    // decides what the fill does.
    const auto row = [](std::int32_t id) {
        return ComSkillRow{.id = id, .classWord = 0x101, .targetWord = 0, .name = "row", .effectMask = 0x8,
                           .levels = {{.mpCost = 1, .values = {300, 5}}}};
    };
    test::LogCapture log;
    // The return value is the number of rows written. Rows 0 and 1 go in, id 2 is due next, and
    // the 3 that opens the second range stops the fill.
    EXPECT_EQ(WriteComSkillRanges({{row(0), row(1)}, {row(3), row(4)}}), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "row 3 where 2 was due")) << log.Text();
    EXPECT_EQ(Slot(1).id, 1);
    // SetUp had filled this slot from the real rows, so -1 also shows that the table was cleared
    // before the hand-made rows went in.
    EXPECT_EQ(Slot(3).id, -1);
    EXPECT_EQ(Slot(4).id, -1);
    // A table filled before is emptied first.
    EXPECT_EQ(WriteComSkillRanges({{row(0)}}), 1);
    EXPECT_EQ(Slot(1).id, -1);
}

// A short value list is a warning, not a reason to stop: the row is still written and counted.
TEST_F(ComSkillTable, AValueListOfTheWrongLengthIsLoggedAndKeptShort) {
    test::LogCapture log;
    // An attack with four of its five values.
    const ComSkillRow shortRow{.id = 0, .classWord = 0x40101, .targetWord = 0, .name = "rain", .effectMask = 0x1,
                               .levels = {{.mpCost = 10, .values = {100, 0x9f100, 0x10000000, 0}}}};
    EXPECT_EQ(WriteComSkillRanges({{shortRow}}), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "command skill 0")) << log.Text();
    // The stored count is the number of values given, not the five the kind takes, and nothing is
    // padded. Code that reads a parameter by position must therefore check the size first.
    EXPECT_EQ(Slot(0).levels[0].valueCount, 4);
    EXPECT_EQ(Slot(0).levels[0].effectParams.at(0x1).params.size(), 4u);
}

}  // namespace com_skill_table_test
}  // namespace qm
