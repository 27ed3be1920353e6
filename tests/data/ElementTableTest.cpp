// The element table: its rows by bit, the names the design gives, the month
// names the calendar reads from it, and every element mask of every other
// table held to it (each set bit must name an element).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ElementBits.h"
#include "game/record/Calendar.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace element_table_test {

const CElementData& Element(int bit) { return g_ElementTable[static_cast<std::size_t>(bit)]; }
std::string Name(int bit) { return Element(bit).GetText(); }

// An element row that names something: a constant row with a name.
bool NamesAnElement(int bit) {
    return bit >= 0 && bit < kElementCount && Element(bit).id == static_cast<std::int32_t>(1u << bit) &&
           Name(bit) != "?" && !Name(bit).empty();
}

class ElementTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitElementTable();
        InitFieldTable();
        test::InitEnemyJobTableAndItsSources();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

TEST_F(ElementTable, RowsByBitWithTheNamesGiven) {
    const std::vector<std::pair<int, const char*>> named = {
        {0, "斬"},     {1, "突"},     {2, "打"},     {4, "炎"},     {5, "氷"},     {6, "風"},
        {7, "土"},     {8, "光"},     {9, "闇"},     {12, "飛行"},  {13, "騎乗"},  {14, "野獣"},
        {15, "昆虫"},  {16, "爬虫"},  {17, "植物"},  {18, "魔術"},  {19, "不死"},  {20, "物質"},
        {21, "軟体"},  {22, "機械"},  {23, "水棲"},  {24, "砂漠"},  {25, "人間"},  {26, "竜族"},
        {27, "神族"},  {28, "武器依存"},
    };
    for (const auto& [bit, name] : named) {
        EXPECT_EQ(Element(bit).id, static_cast<std::int32_t>(1u << bit)) << bit;
        EXPECT_EQ(Name(bit), name) << bit;
    }
    // 29 constant rows, each with its own bit; bits 3, 10 and 11 name nothing.
    for (int bit : {3, 10, 11}) {
        EXPECT_EQ(Element(bit).id, 1 << bit);
        EXPECT_FALSE(NamesAnElement(bit)) << bit;
    }
    // The three last rows are default rows.
    for (int bit = 29; bit < kElementCount; ++bit) {
        EXPECT_EQ(Element(bit).id, 0) << bit;
        EXPECT_STREQ(Element(bit).GetText(), "?") << bit;
        EXPECT_STREQ(Element(bit).secondText, "?") << bit;
    }
    // Each named row's English name is its own.
    for (const auto& [bit, name] : named) {
        EXPECT_STRNE(Element(bit).secondText, "?") << bit;
        for (const auto& [other, otherName] : named) {
            if (other != bit) {
                EXPECT_STRNE(Element(bit).secondText, Element(other).secondText) << bit;
            }
        }
    }
}

// The vocabulary every table writes its masks with is this table's bits.
TEST_F(ElementTable, TheVocabularyNamesTheTablesRows) {
    using namespace elements;
    const std::vector<std::pair<std::int32_t, const char*>> words = {
        {kSlash, "斬"},    {kFire, "炎"},     {kDark, "闇"},     {kFlying, "飛行"}, {kInsect, "昆虫"},
        {kPlant, "植物"},  {kUndead, "不死"}, {kDragon, "竜族"}, {kDivine, "神族"}, {kWeaponElement, "武器依存"},
    };
    for (const auto& [bit, name] : words) EXPECT_EQ(Name(IndexOf(bit)), name) << bit;
}

// The months come from rows 4 to 9; the start clock (1800) reads the first.
TEST_F(ElementTable, TheCalendarNamesTheMonthsByTheTable) {
    EXPECT_EQ(std::string(FormatGameDateTime(1800)), "1000年 炎の月 12:00");
    const std::vector<std::string> months = {"炎", "光", "風", "氷", "闇", "土"};
    for (std::size_t day = 0; day < months.size(); ++day)
        EXPECT_EQ(std::string(FormatGameDate(static_cast<std::int32_t>(day) * 7200)), "1000年 " + months[day] + "の月");
}

// Every element mask of every table: each set bit names an element row.
TEST_F(ElementTable, EveryMaskOfEveryTableNamesElements) {
    std::vector<std::string> faults;
    const auto check = [&](std::uint32_t mask, const std::string& where) {
        for (int bit = 0; bit < 32; ++bit)
            if ((mask >> bit & 1u) != 0 && !NamesAnElement(bit))
                faults.push_back(where + " bit " + std::to_string(bit));
    };
    // The keys whose first number is an element mask: rates (32, 130),
    // attack elements (33), boosts (34).
    const auto isElementKey = [](std::int32_t key) { return key == 32 || key == 33 || key == 34 || key == 130; };
    const auto checkAttributes = [&](const std::vector<ItemAttribute>& list, const std::string& where) {
        for (const ItemAttribute& a : list)
            if (isElementKey(a.key)) check(static_cast<std::uint32_t>(a.amount), where + " key " + std::to_string(a.key));
    };
    for (const CWeaponData& w : g_WeaponTable) {
        const std::string where = "weapon " + std::to_string(w.id);
        for (std::uint32_t mask : w.stageElements) check(mask, where + " stage");
        checkAttributes(w.attributes, where);
    }
    for (const CArmorData& a : g_ArmorTable) checkAttributes(a.attributes, "armour " + std::to_string(a.id));
    for (const CAccessoryData& a : g_AccessoryTable) checkAttributes(a.attributes, "accessory " + std::to_string(a.id));
    for (const CAutoSkillData& a : g_AutoSkillTable)
        if (isElementKey(a.effectKey))
            for (const AutoSkillLevel& level : a.levels)
                check(static_cast<std::uint32_t>(level.first), "auto skill " + std::to_string(a.id));
    for (const CComSkillData& s : g_ComSkillTable)
        for (const CComSkillLevel& level : s.levels)
            for (const auto& [kind, effect] : level.effectParams)
                if ((kind == 0x1 || kind == 0x2) && effect.params.size() == 5)
                    check(static_cast<std::uint32_t>(effect.params[2]), "skill " + std::to_string(s.id));
    for (const CEnemyJobData& e : g_EnemyJobTable)
        for (const FieldAttribute& a : e.attributes)
            if (isElementKey(a.kind)) check(static_cast<std::uint32_t>(a.value), "enemy " + std::to_string(e.id));
    for (const CFieldData& f : g_FieldTable)
        for (const FieldAttribute& a : f.attributes)
            if (isElementKey(a.kind)) check(static_cast<std::uint32_t>(a.value), "terrain " + std::to_string(f.id));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The accessories made against a creature family name that family: the
// dragon's charm and the spirit arrow dragons, the holy crown the undead.
TEST_F(ElementTable, AccessoriesNameTheCreatureFamiliesTheyAreMadeFor) {
    struct Case {
        std::int32_t id;
        std::int32_t key;
        std::vector<const char*> elements;
    } const cases[] = {
        {410, 32, {"闇", "不死"}},  // 聖教の鉄王冠: dark and undead at 50 percent
        {469, 33, {"竜族"}},        // 神霊箭: strikes as dragon-slaying
        {494, 32, {"竜族"}},        // ドラゴンの護符: dragons at 50 percent
    };
    for (const Case& c : cases) {
        const CAccessoryData& accessory = g_AccessoryTable[static_cast<std::size_t>(c.id - kFirstAccessoryId)];
        std::vector<std::string> named;
        for (const ItemAttribute& a : accessory.attributes) {
            if (a.key != c.key) continue;
            for (int bit = 0; bit < 32; ++bit)
                if ((static_cast<std::uint32_t>(a.amount) >> bit & 1u) != 0) named.push_back(Name(bit));
        }
        const std::vector<std::string> expected(c.elements.begin(), c.elements.end());
        EXPECT_EQ(named, expected) << c.id;
    }
}

// A boost (key 34) reaches the eight entries of bits 4 to 11 only.
TEST_F(ElementTable, BoostsNameTheBoostedElements) {
    for (const auto* table : {&g_AccessoryTable})
        for (const CAccessoryData& a : *table)
            for (const ItemAttribute& attribute : a.attributes) {
                if (attribute.key == 34) {
                    EXPECT_EQ(attribute.amount & ~0x3f0, 0) << a.id;
                }
            }
}

}  // namespace element_table_test
}  // namespace qm
