/*
 * Checks the tables behind the tactics editor and the battle's conditions: the condition rows,
 * their categories, the targets, the controls and the rules per condition type. A row is a name, a
 * type and two parameters whose meaning depends on the type, so much of the work is proving that
 * the parameters say what the name says. The fixture fills the four tactics tables before each
 * test; tests that compare with jobs, enemies or skills fill those tables themselves. Small
 * helpers decode status masks, element numbers and percent rows for the tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/Quests.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace tactics_lists_test {

// Rows from this index on must still hold their defaults. The first test ties the number to the
// program's own constant.
constexpr int kNamedRows = 488;

const CTacticsData& Condition(int id) { return g_TacticsDataTable[static_cast<std::size_t>(id)]; }

std::string Utf8(const std::string& cp932) { return Cp932ToUtf8(cp932); }

// The id of the named row of that name, or -1.
int IdOf(const std::string& name) {
    // A linear search that returns the first match. The first test requires the names to be
    // unique, so a match is unambiguous.
    for (int id = 0; id < kNamedRows; ++id)
        if (Condition(id).name == name) return id;
    return -1;
}

struct Expected {
    int id;  // -1: the row is known by its name only
    const char* name;
    std::int32_t type;
    std::int32_t a;  // -1: the design gives no value
    std::int32_t b;
};

// Statuses that have a name, by block of 32.
bool StatusHasName(int status) {
    // The numbers run through three blocks of 32, so block 1 starts at status 32 and block 2 at
    // status 64.
    static const std::set<int> unnamed = {12, 13, 14, 15, 21, 22, 23, 27, 37, 48, 63, 94, 95};
    return status >= 0 && status < 94 && !unnamed.contains(status);
}

// True if the mask has at least one bit and each set bit stands for a named status. In block 1,
// bit 23 is status 55, which has a name; in block 0, bit 12 is status 12, which has none, so that
// mask fails.
bool MaskNamesStatuses(std::int32_t mask, int block) {
    if (mask == 0) return false;
    for (int bit = 0; bit < 32; ++bit)
        if ((static_cast<std::uint32_t>(mask) >> bit & 1u) != 0 && !StatusHasName(32 * block + bit)) return false;
    return true;
}

// Elements of the element table: the attack elements, the creature families
// and the weapon's own element.
bool IsElementNumber(std::int32_t number) {
    // The gaps are 3, 10 and 11; a row that names one of these fails, as does a number above 28.
    return number == 0 || number == 1 || number == 2 || (number >= 4 && number <= 9) ||
           (number >= 12 && number <= 28);
}

// The operands a condition reads (formula operands of the battle).
bool IsConditionOperand(std::int32_t operand) {
    static const std::set<std::int32_t> operands = {1, 3, 4, 5, 6, 7, 11, 12, 13, 67, 69, 70, 72, 76, 78, 80};
    return operands.contains(operand);
}

// Whether a percent row holds for a unit at `percent` (HP or MP in percent),
// as the battle evaluates it: operands 13 and 67 read the percentage, 76 the
// MP lost (100 - MP%).
bool PercentRowHolds(const CTacticsData& row, int percent) {
    const std::int32_t operand = row.parameters[0];
    // Rows on lost MP turn the comparison round. "MP < 30%" is stored as type 17 with threshold
    // 71: at 29% the loss is 71 and the row holds, at 30% it is 70 and it does not. "MP = 100%" is
    // type 18 with threshold 1, met only by a loss of 0.
    const int value = operand == 76 ? 100 - percent : percent;
    const std::int32_t threshold = row.parameters[1];
    switch (row.conditionType) {
        // Types 10 and 17 share "at least", 11 and 18 share "below". The pairs differ in whose
        // value is tested, a candidate's or one's own, which does not matter for the arithmetic
        // here.
        case 10:
        case 17: return value >= threshold;
        case 11:
        case 18: return value < threshold;
        // ADD_FAILURE does not leave the function, so a value must still be returned; the test has
        // failed by then whatever that value is.
        default: ADD_FAILURE() << "not a percent row: type " << row.conditionType; return false;
    }
}

// Refills the four tactics tables for each test, so no test depends on another's order. The
// snapshot member is built before SetUp and destroyed after the test body.
class TacticsLists : public ::testing::Test {
protected:
    void SetUp() override {
        InitTacticsConditionTable();
        InitTacticsTargetTable();
        InitTacticsControlTable();
        InitTacticsCategoryTable();
    }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(TacticsLists, NamedRowsThenDefaultRows) {
    std::set<std::string> names;
    for (int id = 0; id < kTacticsConditionCount; ++id) {
        SCOPED_TRACE(id);
        const CTacticsData& row = Condition(id);
        if (id < kNamedRows) {
            EXPECT_EQ(row.id, id);
            EXPECT_FALSE(row.name.empty());
            // The set refuses a name it already holds. Lookup by name relies on this uniqueness.
            EXPECT_TRUE(names.insert(row.name).second) << "name twice: " << Utf8(row.name);
        } else {
            EXPECT_EQ(row.id, -1);
            EXPECT_EQ(row.name, "");
            EXPECT_EQ(row.conditionType, 0);
            EXPECT_EQ(row.parameters, (std::array<std::int32_t, 2>{0, 0}));
        }
    }
    EXPECT_EQ(kNamedTacticsConditionCount, kNamedRows);
}

TEST_F(TacticsLists, RowsPerConditionType) {
    // The counts add up to the 488 named rows, and type 42 has no row. Comparing whole maps also
    // catches a row of a type that is not listed here.
    const std::map<std::int32_t, int> expected = {
        {0, 1},   {1, 1},   {2, 1},   {3, 1},   {4, 1},   {5, 2},  {6, 1},  {7, 4},  {8, 4},  {9, 23},
        {10, 37}, {11, 37}, {12, 14}, {13, 43}, {14, 29}, {15, 25}, {16, 12}, {17, 23}, {18, 26}, {19, 20},
        {20, 18}, {21, 64}, {22, 1},  {23, 19}, {24, 1},  {25, 3},  {26, 3},  {27, 2},  {28, 1},  {29, 2},
        {30, 1},  {31, 8},  {32, 1},  {33, 8},  {34, 2},  {35, 1},  {36, 1},  {37, 3},  {38, 1},  {39, 8},
        {40, 4},  {41, 2},  {43, 11}, {44, 2},  {45, 1},  {46, 3},  {47, 4},  {48, 6},  {49, 1},  {50, 1},
    };
    std::map<std::int32_t, int> counts;
    for (int id = 0; id < kNamedRows; ++id) ++counts[Condition(id).conditionType];
    EXPECT_EQ(counts, expected);
    // Only the first row is met without a condition; only the template stands for one enemy kind.
    EXPECT_EQ(Condition(0).conditionType, 0);
    EXPECT_EQ(Condition(406).conditionType, 50);
}

TEST_F(TacticsLists, DesignedRowsAsTheyAreNamed) {
    // Names must match in full, with their full-width signs and endings. Status and action
    // parameters are bit masks, written as a shift or as a plain number.
    const Expected rows[] = {
        // By id: the rows that enemy tactics, help and menus name.
        {0, "（無条件の）", 0, 0, 0},
        {2, "近い順で", 2, 0, 0},
        {8, "味方を狙う", 5, 0, 0},
        {15, "範囲内に３体以上なら", 8, 3, 0},
        {22, "ＭＰが高い順で", 9, 4, 1},
        {23, "ＭＰが低い順で", 9, 4, 0},
        {66, "ＨＰ＜10％ の", 11, 67, 10},
        {68, "ＨＰ＜30％ の", 11, 67, 30},
        {70, "ＨＰ＜50％ の", 11, 67, 50},
        {72, "ＨＰ＜70％ の", 11, 67, 70},
        {96, "攻撃を行う", 12, 256, 0},
        {97, "回復を行う", 12, 512, 0},
        {100, "技を使う", 12, 1, 0},
        {105, "魔法を使う", 12, 2, 0},
        {110, "何らかの悪性異常の", 13, 503316479, 0},
        {129, "「麻痺」でない", 13, 1 << 4, 1},
        {130, "「沈黙」でない", 13, 1 << 5, 1},
        {176, "討伐・ボスモンスターでない", 29, 1, 0},
        {183, "もしＨＰ≧40％ なら", 17, 13, 40},
        {186, "もしＨＰ≧70％ なら", 17, 13, 70},
        {187, "もしＨＰ≧80％ なら", 17, 13, 80},
        {192, "もしＨＰ＜30％ なら", 18, 13, 30},
        {193, "もしＨＰ＜40％ なら", 18, 13, 40},
        {194, "もしＨＰ＜50％ なら", 18, 13, 50},
        {209, "もしＭＰ＝100％ なら", 18, 76, 1},
        {212, "もしＭＰ＜30％ なら", 17, 76, 71},
        {239, "もし「挑発」なら", 19, 1 << 26, 0},
        {270, "「海賊」の", 21, 10, 0},
        {291, "20％の確率で", 23, 20, 0},
        {292, "30％の確率で", 23, 30, 0},
        {293, "40％の確率で", 23, 40, 0},
        {294, "50％の確率で", 23, 50, 0},
        {295, "60％の確率で", 23, 60, 0},
        {300, "「HPの割合」の確率で", 25, 13, 100},
        {303, "周辺の味方が5体以下なら", 33, 5, 0},
        {334, "たくさんダメージを与えた順で", 9, 69, 1},
        {335, "たくさん回復をした順で", 9, 70, 1},
        {360, "15％の確率で", 23, 15, 0},
        {366, "75％の確率で", 23, 75, 0},
        {387, "0≦撃破数の下2桁≦9 なら", 43, 0, 9},
        {388, "10≦撃破数の下2桁≦19 なら", 43, 10, 19},
        {389, "20≦撃破数の下2桁≦29 なら", 43, 20, 29},
        {390, "30≦撃破数の下2桁≦39 なら", 43, 30, 39},
        {391, "40≦撃破数の下2桁≦49 なら", 43, 40, 49},
        {392, "50≦撃破数の下2桁≦59 なら", 43, 50, 59},
        {393, "60≦撃破数の下2桁≦69 なら", 43, 60, 69},
        {394, "70≦撃破数の下2桁≦79 なら", 43, 70, 79},
        {395, "80≦撃破数の下2桁≦89 なら", 43, 80, 89},
        {396, "90≦撃破数の下2桁≦99 なら", 43, 90, 99},
        {397, "「不死鳥」の", 14, 1 << 23, 0},
        {398, "1回に限り", 44, 1, 0},
        {406, "「<<特定の敵>>」の", 50, 0, 0},
        {444, "もしＨＰ＜65％ なら", 18, 13, 65},
        // By name: one row of each kind of condition.
        {-1, "クリックした", 1, 0, 0},
        {-1, "遠い順で", 3, 0, 0},
        {-1, "射程内の", 4, 0, 0},
        {-1, "敵を狙う", 5, 1, 0},
        {-1, "自分を狙う", 6, 0, 0},
        {-1, "味方が狙っている", 7, 0, 1},
        {-1, "敵が狙っていない", 7, 1, 0},
        {-1, "範囲内に２体以上なら", 8, 2, 0},
        {-1, "ＨＰが高い順で", 9, 3, 1},
        {-1, "素早さが低い順で", 9, 7, 0},
        {-1, "最大ＨＰ≧300 の", 10, 1, 300},
        {-1, "ＨＰ≧10％ の", 10, 67, 10},
        {-1, "最大ＨＰ＜300 の", 11, 1, 300},
        {-1, "補助を行う", 12, 1024, 0},
        {-1, "「睡眠」の", 13, 1, 0},
        {-1, "能力上昇状態の", 14, 47, 0},
        {-1, "「斬」属性が弱点の", 15, 0, 0},
        {-1, "「斬」属性に強い", 16, 0, 0},
        {-1, "もしＨＰ≧10％ なら", 17, 13, 10},
        {-1, "もしＨＰ＜10％ なら", 18, 13, 10},
        {-1, "もし「睡眠」なら", 19, 1, 0},
        {-1, "もし能力上昇状態なら", 20, 47, 0},
        {-1, "「戦士」の", 21, 0, 0},
        {-1, "もしクリックされていたら", 22, 0, 0},
        {-1, "10％の確率で", 23, 10, 0},
        {-1, "クリックしていない", 24, 0, 0},
        {-1, "空を飛ぶ", 26, 18, 0},
        {-1, "アンデッドの", 26, 28, 0},
        {-1, "大型の", 27, 64, 0},
        {-1, "小型の", 27, 64, 1},
        {-1, "倒した数が０の", 28, 0, 0},
        {-1, "討伐・ボスモンスターの", 29, 0, 0},
        {-1, "友軍の", 30, 0, 0},
        {-1, "「不死化」の", 31, 2048, 0},
        {-1, "プレイヤーの", 32, 0, 0},
        {-1, "戦闘中なら", 34, 0, 0},
        {-1, "戦闘中でなければ", 34, 1, 0},
        {-1, "もし何らかの特殊異常なら", 35, -1, 0},
        {-1, "「炎」属性を使った", 36, 16, 0},
        {-1, "12マス以内の距離の", 37, 12, 0},
        {-1, "16マス以上離れている", 37, 16, 1},
        {-1, "各種ゾンビの", 38, 0, 0},
        {-1, "10％≦ＨＰ＜20％ の", 39, 67, 1310730},
        {-1, "周辺の敵が2体以上なら", 40, 2, 1},
        {-1, "もしオプション射出中なら", 41, 1, 0},
        {-1, "ランダムな", 45, 0, 0},
        {-1, "「バビロンのオベリスク」が4体以上", 46, 4, 347},
        {-1, "「無の邪神ヌル」のＨＰ＜80％ なら", 47, 80, 237},
        {-1, "「紅き天使の片鱗」を未使用なら", 48, 1, 0},
        {-1, "「デモンズジェネラル」討伐中なら", 49, 84, 0},
    };
    for (const Expected& expected : rows) {
        SCOPED_TRACE(Utf8(expected.name));
        const int id = expected.id >= 0 ? expected.id : IdOf(expected.name);
        // This must stop the test before the row is read: an id of -1 cast to an unsigned index
        // would point far outside the table.
        ASSERT_GE(id, 0) << "no row of this name";
        const CTacticsData& row = Condition(id);
        EXPECT_EQ(row.name, expected.name);
        EXPECT_EQ(row.conditionType, expected.type);
        // A negative expected value skips the check of the first parameter, as for the row on
        // special ailments. The second parameter is compared for each row.
        if (expected.a >= 0) {
            EXPECT_EQ(row.parameters[0], expected.a);
        }
        EXPECT_EQ(row.parameters[1], expected.b);
    }
}

// The macro ratio lists offer the ratios whose condition the player knows:
// choice c stands for condition 56 + c - 1 (HP) and 76 + c - 1 (MP), and the
// gates of one's own state follow the same order from 180 and 200. Each must
// be the ratio of its name, for every percentage a unit can be at.
TEST_F(TacticsLists, PercentRowsMeanTheRatioTheyName) {
    // The choices supply both the text that goes into the row's name and a packed value that says
    // what the ratio means.
    const std::span<const CParamElement> choices = RatioChoices();
    const struct {
        int first;
        const char* prefix;
        const char* suffix;
    } families[] = {
        {kHpRatioTactics, "ＨＰ", " の"},
        {kMpRatioTactics, "ＭＰ", " の"},
        {180, "もしＨＰ", " なら"},
        {200, "もしＭＰ", " なら"},
    };
    // Choice 0 has no row in these runs, so counting starts at 1 and choice 1 falls on the first
    // row of each family.
    for (const auto& family : families)
        for (int choice = 1; choice < kRatioChoiceCount; ++choice) {
            const CTacticsData& row = Condition(family.first + choice - 1);
            const std::string ratio = choices[static_cast<std::size_t>(choice)].GetText();
            SCOPED_TRACE(Utf8(row.name));
            EXPECT_EQ(row.name, family.prefix + ratio + family.suffix);
            const std::int32_t value = choices[static_cast<std::size_t>(choice)].value;
            // The packed value holds the direction in the kRatioBelow bit and the threshold in the
            // low eight bits, which is room enough for 100.
            const bool below = (value & kRatioBelow) != 0;
            const int threshold = value & 0xff;
            // The row is tried at each whole percentage instead of comparing parameters, because
            // rows on lost MP store a reversed comparison and a shifted threshold that still mean
            // the same ratio.
            for (int percent = 0; percent <= 100; ++percent)
                EXPECT_EQ(PercentRowHolds(row, percent), below ? percent < threshold : percent >= threshold)
                    << "at " << percent << "%";
        }
}

// Every named row reads parameters its type can use.
TEST_F(TacticsLists, ParametersLieInWhatTheirTypeReads) {
    // The fixture does not fill the job table, and the class rows below are compared with its
    // names.
    InitPlayerJobTable();
    const std::span<const std::string_view> enemies = EnemyNames();
    for (int id = 0; id < kNamedRows; ++id) {
        const CTacticsData& row = Condition(id);
        const std::int32_t a = row.parameters[0];
        const std::int32_t b = row.parameters[1];
        SCOPED_TRACE(testing::Message() << id << " " << Utf8(row.name));
        // Types without a case pass unchecked through the default.
        switch (row.conditionType) {
            case 5: case 7: case 27: case 29: case 34: case 41:
                // Type 27 is let off the check of the first parameter, which is 64 in its rows;
                // its second must still be 0 or 1.
                EXPECT_TRUE(a == 0 || a == 1 || row.conditionType == 27);
                EXPECT_TRUE(b == 0 || b == 1);
                break;
            case 8: case 33: case 40: EXPECT_GE(a, 1); break;
            case 9: EXPECT_TRUE(IsConditionOperand(a)); EXPECT_TRUE(b == 0 || b == 1); break;
            case 10: case 11: case 17: case 18:
                EXPECT_TRUE(IsConditionOperand(a));
                // These operands are compared with a percentage. The limit is 101 because a bound
                // on MP becomes 101 minus that bound when stored as lost MP: 30 becomes 71, and 0
                // would become 101. Other operands, such as maximum HP with 300, have no such
                // limit.
                if (a == 13 || a == 67 || a == 76 || a == 80) {
                    EXPECT_GE(b, 0);
                    EXPECT_LE(b, 101);
                }
                break;
            case 12: EXPECT_EQ(a & ~0x1000f0f, 0); EXPECT_NE(a, 0); break;
            // The wide mask 503316479 has bits 0 to 24 and 26 to 28 set. Some of these, such as 12
            // and 27, are statuses without a name, so the mask would fail the helper and is
            // accepted as a whole.
            case 13: case 19: EXPECT_TRUE(a == 503316479 || MaskNamesStatuses(a, 0)); break;
            // 47 sets bits 0 to 3 and 5, which are statuses 32 to 35 and 37 in this block. Status
            // 37 has no name, hence the exception.
            case 14: case 20: EXPECT_TRUE(a == 47 || MaskNamesStatuses(a, 1)); break;
            // Block 2 covers statuses 64 to 95: a mask of 2048 is bit 11, status 75.
            case 31: case 35: EXPECT_TRUE(MaskNamesStatuses(a, 2)); break;
            case 15: case 16: EXPECT_TRUE(IsElementNumber(a)); break;
            // Here the elements form a mask, not a number as in types 15 and 16. Bits 0 to 28 are
            // allowed, matching the highest element number, 28.
            case 36: EXPECT_NE(a, 0); EXPECT_EQ(a & ~0x1fffffff, 0); break;
            case 21:
                // One parameter serves two tables: values below kPlayerJobCount are player jobs,
                // the others are enemy kinds stored 32 higher, so kind 5 is written as 37.
                if (a < kPlayerJobCount) {
                    ASSERT_GE(a, 0);
                    const CPlayerJobData& job = g_PlayerJobTable[static_cast<std::size_t>(a)];
                    EXPECT_NE(job.name, "") << "a class without a job";
                    EXPECT_EQ(row.name, "「" + job.name + "」の");
                } else {
                    ASSERT_LT(a - 32, kEnemyKindCount);
                    EXPECT_EQ(row.name, "「" + std::string(enemies[static_cast<std::size_t>(a - 32)]) + "」の");
                }
                break;
            // Both ends are excluded, since a chance of 0 or 100 percent would leave nothing to
            // draw.
            case 23: EXPECT_GT(a, 0); EXPECT_LT(a, 100); break;
            case 25: EXPECT_TRUE(a == 13 || a == 76 || a == 80); EXPECT_EQ(b, 100); break;
            case 26: EXPECT_TRUE(a == 16 || a == 18 || a == 28); break;
            case 37: EXPECT_GT(a, 0); EXPECT_TRUE(b == 0 || b == 1); break;
            case 39:
                // The second parameter packs two bounds: the upper one in the high 16 bits, the
                // lower one in the low 16. 1310730 is 20 * 65536 + 10, the row "10% ≦ HP < 20%".
                EXPECT_EQ(a, 67);
                EXPECT_LT(b & 0xffff, b >> 16);
                EXPECT_LE(b >> 16, 100);
                break;
            // The two parameters are an inclusive range of the last two digits of a count, so they
            // must be in order and stay within 0 to 99.
            case 43: EXPECT_LE(0, a); EXPECT_LE(a, b); EXPECT_LE(b, 99); break;
            case 44: EXPECT_GE(a, 1); break;
            case 46: case 47:
                // The enemy kind is again stored 32 higher, so 347 is kind 315. Both bounds are
                // asserted before the name list is indexed with it.
                ASSERT_GE(b - 32, 0);
                ASSERT_LT(b - 32, kEnemyKindCount);
                EXPECT_NE(row.name.find(enemies[static_cast<std::size_t>(b - 32)]), std::string::npos);
                EXPECT_GT(a, 0);
                break;
            // A power of two clears to zero when combined with the number below it: 8 & 7 is 0,
            // while 6 & 5 is 4. So exactly one bit may be set.
            case 48: EXPECT_TRUE(a > 0 && (a & (a - 1)) == 0); break;
            case 49: EXPECT_GE(a, 0); EXPECT_LT(a, kQuestCount); break;
            default: break;
        }
    }
}

TEST_F(TacticsLists, CategoriesListNamedRowsOnceEach) {
    const char* names[] = {"全て", "射程・対象など", "能力値比較", "HP 最大値・現在値", "割合 - HP", "割合 - MP",
                           "行動内容", "属性 - 汎用", "属性 - 種族", "タイプ", "ST異常 - 悪性", "ST異常 - 良性",
                           "ST異常 - 特殊", "自分の状態 - HP", "自分の状態 - MP", "自分の状態 - ST異常",
                           "自分の状態 - その他", "クラス", "特定の敵"};
    for (std::size_t category = 0; category < g_TacticsCategoryTable.size(); ++category)
        EXPECT_EQ(g_TacticsCategoryTable[category].name, names[category]) << category;
    std::set<std::int32_t> listed;
    // Category 0 is the list of everything and would repeat the others' ids, so the check for
    // duplicates starts at 1.
    for (std::size_t category = 1; category < g_TacticsCategoryTable.size(); ++category)
        for (std::int32_t id : g_TacticsCategoryTable[category].conditions) {
            SCOPED_TRACE(id);
            ASSERT_GE(id, 0);
            ASSERT_LT(id, kNamedRows);
            EXPECT_FALSE(Condition(id).name.empty());
            EXPECT_TRUE(listed.insert(id).second) << "listed twice";
        }
    // Not each named row is offered: 343 of the 488 appear in a category. The complete list in
    // category 0 must have the same length.
    EXPECT_EQ(listed.size(), 343u);
    EXPECT_EQ(g_TacticsCategoryTable[0].conditions.size(), 343u);
    // The conditions on one's own state are gates; the others choose among the candidates.
    for (std::size_t category : {13u, 14u, 15u}) {
        SCOPED_TRACE(category);
        for (std::int32_t id : g_TacticsCategoryTable[category].conditions)
            EXPECT_TRUE((std::set<std::int32_t>{17, 18, 19, 20, 35}).contains(Condition(id).conditionType)) << id;
    }
    // Category 17 lists the classes, so its rows must all be of the type that tests a job or enemy
    // kind.
    for (std::int32_t id : g_TacticsCategoryTable[17].conditions) EXPECT_EQ(Condition(id).conditionType, 21) << id;
}

TEST_F(TacticsLists, TacticsSetsNameRowsThatEvaluate) {
    InitEnemyJobTable();
    InitEnemyTacticsTable();
    // The ASSERT macros return from this lambda only, so a bad slot ends the check of its own set
    // while the loops below go on to the next one.
    const auto check = [](const CTacticsSet& set, const char* what, std::size_t index) {
        for (const TacticsSlot& slot : set.slots) {
            // A disabled slot may hold any condition number, so it is left out.
            if (!slot.enabled) continue;
            SCOPED_TRACE(testing::Message() << what << " " << index << " condition " << slot.condition);
            if (slot.condition >= 1000) continue;  // one enemy kind
            ASSERT_GE(slot.condition, 0);
            ASSERT_LT(slot.condition, kNamedRows);
            const CTacticsData& row = Condition(slot.condition);
            EXPECT_FALSE(row.name.empty());
            // Type 42 has no rows, and type 50 is the template, which a set must not name
            // directly. Type 0 is accepted through row 0 alone.
            EXPECT_TRUE((row.conditionType >= 1 && row.conditionType <= 49 && row.conditionType != 42) ||
                        slot.condition == 0);
        }
    };
    for (std::size_t set = 0; set < g_EnemyTacticsTable.size(); ++set)
        check(g_EnemyTacticsTable[set], "enemy tactics set", set);
    for (std::size_t enemy = 0; enemy < g_EnemyJobTable.size(); ++enemy)
        check(g_EnemyJobTable[enemy].tactics, "enemy", enemy);
}

// The angel's six shards: each "…を未使用なら" row names its skill (461 to 466)
// as the skill table names it and gates on that skill's power bit.
TEST_F(TacticsLists, TheShardRowsNameTheirSkills) {
    // The names are read from the skill table, which the fixture does not fill.
    InitComSkillTable();
    // Three runs advance together: row 336 + k, skill 461 + k and bit k. The last step pairs row
    // 341 with skill 466 and the value 32.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(336 + k);
        const std::string skill = g_ComSkillTable[static_cast<std::size_t>(461 + k)].GetText();
        EXPECT_EQ(Condition(336 + k).name, "「" + skill + "」を未使用なら") << Utf8(Condition(336 + k).name);
        EXPECT_EQ(Condition(336 + k).conditionType, 48);
        EXPECT_EQ(Condition(336 + k).parameters[0], 1 << k);
    }
    // A name written out in full, so the test does not rest solely on two tables agreeing with
    // each other.
    EXPECT_EQ(Condition(341).name, "「輝く天使の片鱗」を未使用なら") << Utf8(Condition(341).name);
}

TEST_F(TacticsLists, TargetsAndControls) {
    const char* targets[] = {"味方に", "敵に", "敵味方に", "自分に"};
    for (int target = 0; target < kTacticsTargetCount; ++target) {
        EXPECT_EQ(g_TacticsTargetTable[static_cast<std::size_t>(target)].name, targets[target]);
        EXPECT_EQ(g_TacticsTargetTable[static_cast<std::size_t>(target)].id, target);
    }
    const std::vector<std::pair<std::string, std::int32_t>> controls = {
        {"無視", 256}, {"のみ", 256}, {"除く", 1}, {"かつ", 1}, {"いれば", 1}, {"いなければ", 1},
        {"優先", 0},   {"後回し", 0}, {"", 0},     {"", 0},     {"", 0},       {"", 0},
        {"", 0},       {"", 0},       {"", 0},     {"", 0},     {"２行目へ", 0}, {"３行目へ", 0},
        {"４行目へ", 0}, {"５行目へ", 0}, {"６行目へ", 0}, {"７行目へ", 0}, {"８行目へ", 0}, {"９行目へ", 0},
        {"１０行目へ", 0}, {"１１行目へ", 0}, {"１２行目へ", 0}, {"１３行目へ", 0}, {"１４行目へ", 0},
        {"１５行目へ", 0}, {"１６行目へ", 0}, {"終了", 0},
    };
    // Checked first, because the loop below indexes the global table by the length of this list.
    ASSERT_EQ(controls.size(), static_cast<std::size_t>(kTacticsControlCount));
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const CTacticsControl& control = g_TacticsControlTable[index];
        SCOPED_TRACE(index);
        // Control ids start at 2000, unlike the ids of targets and conditions, which equal their
        // index.
        EXPECT_EQ(control.id, 2000 + static_cast<std::int32_t>(index));
        EXPECT_EQ(control.name, controls[index].first);
        EXPECT_EQ(control.flags, controls[index].second);
    }
}

TEST_F(TacticsLists, WhatEachConditionTypeAllows) {
    for (int type = 0; type < kTacticsTypeCount; ++type) {
        SCOPED_TRACE(type);
        const TacticsTypeRule& rule = g_TacticsTypeTable[static_cast<std::size_t>(type)];
        // Types not named below must forbid nothing. 0b0110 sets bits 1 and 2; 0b1101 sets bits 0,
        // 2 and 3, leaving bit 1 as the sole clear one of the four.
        std::uint32_t forbidden = 0;
        if (type == 21 || type == 30) forbidden = 0b0110;
        if (type == 27 || type == 28 || type == 29) forbidden = 0b1101;
        EXPECT_EQ(rule.forbiddenTargets, forbidden);
        // Type 8, the count of units within range, is the one type that must refuse a control.
        EXPECT_EQ(rule.allowsControl, type != 8);
    }
}

}  // namespace tactics_lists_test
}  // namespace qm
