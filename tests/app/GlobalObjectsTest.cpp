// The start-up list of global objects: its order, the default rows every
// table has before the game initialiser fills it, fills that can run twice,
// and a release that brings every table back to its default rows.
//
// The tables' contents belong to their own tests; these compare tables only
// with their default rows and with themselves, so they hold whatever rows the
// fillers write.
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "data/DataTables.h"
#include "app/GlobalObjects.h"
#include "game/catalogue/Catalogue.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMenu.h"
#include "ui/HelpText.h"
#include "ui/HelpWindow.h"
#include "windows/HelpSources.h"

namespace qm {
namespace {

// A table written out field by field, so two states of a table compare as
// text. Rows are read through the members catalogue rows have; a list inside
// a row is written whole, so a row a filler appended to twice shows.
template <typename T>
void Write(std::ostream& out, const T& value);

#define QM_WRITE_MEMBER(member)                          \
    if constexpr (requires { record.member; }) {         \
        out << #member "=";                              \
        Write(out, record.member);                       \
        out << ' ';                                      \
    }

template <typename Record>
void WriteRecord(std::ostream& out, const Record& record) {
    out << '{';
    if constexpr (requires { record.GetText(); }) {
        out << "text=";
        Write(out, record.GetText());
        out << ' ';
    }
    QM_WRITE_MEMBER(name)
    QM_WRITE_MEMBER(id)
    QM_WRITE_MEMBER(number)
    QM_WRITE_MEMBER(setNumber)
    QM_WRITE_MEMBER(index)
    QM_WRITE_MEMBER(kind)
    QM_WRITE_MEMBER(flag)
    QM_WRITE_MEMBER(threshold)
    QM_WRITE_MEMBER(points)
    QM_WRITE_MEMBER(region)
    QM_WRITE_MEMBER(values)
    QM_WRITE_MEMBER(village)
    QM_WRITE_MEMBER(view)
    QM_WRITE_MEMBER(x)
    QM_WRITE_MEMBER(y)
    QM_WRITE_MEMBER(zoom)
    QM_WRITE_MEMBER(secondZoom)
    QM_WRITE_MEMBER(musicTrack)
    QM_WRITE_MEMBER(borders)
    QM_WRITE_MEMBER(areas)
    QM_WRITE_MEMBER(places)
    QM_WRITE_MEMBER(ids)
    QM_WRITE_MEMBER(enemies)
    QM_WRITE_MEMBER(links)
    QM_WRITE_MEMBER(areaA)
    QM_WRITE_MEMBER(areaB)
    QM_WRITE_MEMBER(pointA)
    QM_WRITE_MEMBER(pointB)
    QM_WRITE_MEMBER(oneWay)
    QM_WRITE_MEMBER(outdoor)
    QM_WRITE_MEMBER(mapX)
    QM_WRITE_MEMBER(mapY)
    QM_WRITE_MEMBER(mapOptions)
    QM_WRITE_MEMBER(huntTarget)
    QM_WRITE_MEMBER(area)
    QM_WRITE_MEMBER(tileX)
    QM_WRITE_MEMBER(tileY)
    QM_WRITE_MEMBER(attributes)
    QM_WRITE_MEMBER(value)
    QM_WRITE_MEMBER(lists)
    QM_WRITE_MEMBER(conditions)
    QM_WRITE_MEMBER(conditionType)
    QM_WRITE_MEMBER(parameters)
    QM_WRITE_MEMBER(flags)
    QM_WRITE_MEMBER(skills)
    QM_WRITE_MEMBER(skillId)
    QM_WRITE_MEMBER(category)
    QM_WRITE_MEMBER(levelCount)
    QM_WRITE_MEMBER(effectKey)
    QM_WRITE_MEMBER(levels)
    QM_WRITE_MEMBER(slots)
    QM_WRITE_MEMBER(enabled)
    QM_WRITE_MEMBER(condition)
    QM_WRITE_MEMBER(target)
    QM_WRITE_MEMBER(action)
    QM_WRITE_MEMBER(choices)
    QM_WRITE_MEMBER(setting)
    QM_WRITE_MEMBER(packedWord)
    QM_WRITE_MEMBER(sortKey)
    QM_WRITE_MEMBER(kindFlags)
    QM_WRITE_MEMBER(jobMask)
    QM_WRITE_MEMBER(recipe)
    QM_WRITE_MEMBER(itemId)
    QM_WRITE_MEMBER(description)
    QM_WRITE_MEMBER(secondText)
    QM_WRITE_MEMBER(statusFlags)
    QM_WRITE_MEMBER(colour)
    QM_WRITE_MEMBER(duration)
    QM_WRITE_MEMBER(power)
    QM_WRITE_MEMBER(enemyIndex)
    QM_WRITE_MEMBER(informationFlag)
    QM_WRITE_MEMBER(reportFlag)
    QM_WRITE_MEMBER(hiddenRegionFlag)
    QM_WRITE_MEMBER(counterFlag)
    QM_WRITE_MEMBER(sprite)
    QM_WRITE_MEMBER(sheetX)
    QM_WRITE_MEMBER(sheetY)
    QM_WRITE_MEMBER(imageCode)
    QM_WRITE_MEMBER(maxHp)
    QM_WRITE_MEMBER(strength)
    QM_WRITE_MEMBER(magic)
    QM_WRITE_MEMBER(maxMp)
    QM_WRITE_MEMBER(speed)
    QM_WRITE_MEMBER(move)
    QM_WRITE_MEMBER(hit)
    QM_WRITE_MEMBER(evasion)
    QM_WRITE_MEMBER(critical)
    QM_WRITE_MEMBER(range)
    QM_WRITE_MEMBER(reach)
    QM_WRITE_MEMBER(firstExperience)
    QM_WRITE_MEMBER(floorExperience)
    QM_WRITE_MEMBER(lowThreshold)
    QM_WRITE_MEMBER(highThreshold)
    QM_WRITE_MEMBER(normalDrop)
    QM_WRITE_MEMBER(rareDrop)
    QM_WRITE_MEMBER(specialDrop)
    QM_WRITE_MEMBER(specialDropCondition)
    QM_WRITE_MEMBER(uniqueNumber)
    QM_WRITE_MEMBER(rareEntry)
    QM_WRITE_MEMBER(recommendedLevel)
    QM_WRITE_MEMBER(appearance)
    QM_WRITE_MEMBER(regions)
    QM_WRITE_MEMBER(picture)
    QM_WRITE_MEMBER(originX)
    QM_WRITE_MEMBER(extra)
    QM_WRITE_MEMBER(cellWord)
    QM_WRITE_MEMBER(sexAndClass)
    QM_WRITE_MEMBER(jobLevel)
    QM_WRITE_MEMBER(base)
    QM_WRITE_MEMBER(baseMp)
    QM_WRITE_MEMBER(movement)
    QM_WRITE_MEMBER(growth)
    QM_WRITE_MEMBER(curveBase)
    QM_WRITE_MEMBER(belowStartFactor)
    QM_WRITE_MEMBER(equipmentMask)
    QM_WRITE_MEMBER(levelCosts)
    QM_WRITE_MEMBER(column)
    QM_WRITE_MEMBER(row)
    QM_WRITE_MEMBER(prerequisite)
    if constexpr (requires { record.HasOwnName(); }) {  // a hunt request's own title
        out << "ownName=";
        Write(out, record.text);
        out << ' ';
    }
    out << '}';
}

#undef QM_WRITE_MEMBER

template <typename T>
void Write(std::ostream& out, const T& value) {
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        out << '"' << (value != nullptr ? value : "(null)") << '"';
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out << '"' << std::string_view(value) << '"';
    } else if constexpr (std::is_pointer_v<T>) {
        out << static_cast<const void*>(value);
    } else if constexpr (std::is_enum_v<T>) {
        out << static_cast<long long>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out << +value;
    } else if constexpr (std::ranges::range<const T>) {
        out << '[';
        for (const auto& element : value) {
            Write(out, element);
            out << ',';
        }
        out << ']';
    } else if constexpr (requires { value.first; value.second; }) {
        Write(out, value.first);
        out << ':';
        Write(out, value.second);
    } else {
        WriteRecord(out, value);
    }
}

template <typename T>
std::string Text(const T& value) {
    std::ostringstream out;
    Write(out, value);
    return out.str();
}

// Every catalogue table, in the catalogue's own order.
std::vector<std::string> CatalogueText() {
    std::vector<std::string> tables;
    ForEachCatalogueTable([&](const auto& table) { tables.push_back(Text(table)); });
    return tables;
}

// Every catalogue table as its type's default rows.
std::vector<std::string> DefaultCatalogueText() {
    std::vector<std::string> tables;
    ForEachCatalogueTable([&](const auto& table) {
        using Table = std::remove_cvref_t<decltype(table)>;
        tables.push_back(Text(*std::make_unique<Table>()));
    });
    return tables;
}

// The tables built in full with the global objects, before the game
// initialiser; every other table waits for it in its default rows.
std::set<const void*> TablesBuiltAtConstruction() {
    return {&g_FieldTable,     &g_OptionTable,    &g_RegionWarpPoints, &g_RegionTable,   &g_NoItemRecord,
            &g_AutoSkillTable, &g_AccessoryTable, &g_ArmorTable,       &g_MaterialTable, &g_UseItemTable,
            &g_WeaponTable,    &g_RareInfoTable,  &g_PlayerJobTable,  &g_ParamNameList, &g_TraitNameList,
            &g_ElementTable,   &g_StatusTable,
            &g_TacticsDataTable, &g_TacticsTargetTable, &g_TacticsControlTable};
}

std::vector<bool> BuiltAtConstructionFlags() {
    const std::set<const void*> built = TablesBuiltAtConstruction();
    std::vector<bool> flags;
    ForEachCatalogueTable([&](const auto& table) { flags.push_back(built.contains(&table)); });
    return flags;
}

// Table by table, so that a failure names the table rather than printing
// every table whole.
void ExpectSameTables(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                      const char* what) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i] == expected[i]) << "catalogue table " << i << ": " << what;
}

class GlobalObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetGlobals(); }
    void TearDown() override { test::ResetGlobals(); }
};

TEST_F(GlobalObjectsTest, StepsRunInTheStartUpOrder) {
    // Objects this game does not have yet keep their place as named steps.
    const std::vector<std::string_view> expected = {
        "map mode", "script registers", "object record", "menu root", "game record", "input",
        "system texture", "item icon texture", "skill icon texture", "status icon texture", "light texture",
        "information windows", "scene snapshot texture", "terrain kinds", "job lists by weapon kind",
        "battle tactics sets", "menu picture texture", "name label cache", "party tab panels",
        "spare texture", "option categories", "option settings", "default consumable slot", "music loader",
        "ending state records", "help categories", "achievement table", "achievement triggers",
        "parameter names", "area table", "region warp points", "region table", "enemy job table",
        "job categories", "player job table", "person name sets", "tactics conditions", "tactics targets",
        "tactics controls", "tactics categories", "auto skill table", "trait names", "command skill table",
        "element table", "status table", "accessory table", "armour table", "no-item record",
        "item categories", "material table", "rare enemy information", "usable item table", "weapon table",
        "item pointers", "macro and schedule lists", "enemy tactics slots", "platform",
    };
    std::vector<std::string_view> names;
    for (const GlobalObjectStep& step : GlobalObjectSteps()) {
        names.push_back(step.name);
        EXPECT_NE(step.construct, nullptr) << step.name;
        EXPECT_NE(step.release, nullptr) << step.name;
    }
    EXPECT_EQ(names, expected);

    const std::vector<std::string_view> expectedFills = {
        "item pointers", "areas", "person names", "command skills", "achievements",
        "enemy jobs", "enemy tactics", "player job groups", "tactics categories",
    };
    std::vector<std::string_view> fills;
    for (const CatalogueFillStep& step : CatalogueFillSteps()) fills.push_back(step.name);
    EXPECT_EQ(fills, expectedFills);
}

TEST_F(GlobalObjectsTest, EveryTableWaitsInDefaultRowsForTheGameInitialiser) {
    ReleaseGlobalObjects();
    ConstructGlobalObjects();
    const std::vector<std::string> constructed = CatalogueText();
    const std::vector<std::string> defaults = DefaultCatalogueText();
    const std::vector<bool> builtEarly = BuiltAtConstructionFlags();
    ASSERT_EQ(constructed.size(), defaults.size());
    for (std::size_t i = 0; i < constructed.size(); ++i) {
        if (builtEarly[i]) continue;
        EXPECT_TRUE(constructed[i] == defaults[i]) << "catalogue table " << i << " is not in its default rows";
    }
    // The person-name sets wait with their numbers and no names.
    for (std::size_t set = 0; set < g_PersonNameSets.size(); ++set) {
        EXPECT_EQ(g_PersonNameSets[set].setNumber, static_cast<std::int32_t>(set));
        for (const PersonNameList& list : g_PersonNameSets[set].lists) EXPECT_TRUE(list.empty());
    }
    // So do the enemy tactics: every rule empty.
    for (const CTacticsSet& tactics : g_EnemyTacticsTable)
        for (const TacticsSlot& slot : tactics.slots) {
            EXPECT_EQ(slot.enabled, 0);
            EXPECT_EQ(slot.condition, -1);
            EXPECT_EQ(slot.target, -1);
            EXPECT_EQ(slot.action, -1);
            EXPECT_EQ(slot.value, 1);
        }
}

TEST_F(GlobalObjectsTest, DefaultRowsAreUnnamedWithIdMinusOne) {
    const auto expectEmpty = [](const auto& table, const char* what) {
        for (const auto& row : table) {
            EXPECT_STREQ(row.GetText(), "") << what;
            EXPECT_EQ(row.id, -1) << what;
        }
    };
    expectEmpty(g_AchievementTable, "achievement");
    expectEmpty(g_EnemyJobTable, "enemy job");
    // The player jobs are built with the global objects; rows 25 to 28 hold no job.
    expectEmpty(std::span(g_PlayerJobTable).subspan(25, 4), "player job");
    expectEmpty(g_ComSkillTable, "command skill");
    // The condition rows are built with the global objects; 488 to 511 are default rows.
    expectEmpty(std::span(g_TacticsDataTable).subspan(kNamedTacticsConditionCount), "tactics condition");
    expectEmpty(g_TacticsCategoryTable, "tactics category");
    for (const CAreaData& area : g_AreaTable) {
        EXPECT_EQ(area.name, "");
        EXPECT_EQ(area.id, -1);
        EXPECT_EQ(area.region, -1);
    }
    // Rows of the tables built early that no builder writes are default rows too.
    const CRegionData region;
    EXPECT_STREQ(region.GetText(), "");
    EXPECT_EQ(region.id, -1);
    const CFieldData field;
    EXPECT_STREQ(field.GetText(), "");
    EXPECT_EQ(field.id, -1);
    const COptionSettingData option;
    EXPECT_STREQ(option.GetText(), "");
    EXPECT_EQ(option.id, -1);
    EXPECT_EQ(option.kind, 0);
    EXPECT_TRUE(option.choices.empty());
}

TEST_F(GlobalObjectsTest, FillingTwiceGivesTheSameTables) {
    // The builders of the global objects' own tables, run once more...
    const std::vector<std::string> constructed = CatalogueText();
    InitFieldTable();
    InitOptionSettingTable();
    InitRegionTriples();
    InitRegionTable();
    InitAutoSkillTable();
    InitAccessoryTable();
    InitArmorTable();
    InitMaterialTable();
    InitUseItemTable();
    InitWeaponTable();
    InitRareInfoTable();
    InitParamNameList();
    InitTraitNameList();
    InitElementTable();
    InitStatusTable();
    InitTacticsConditionTable();
    InitTacticsTargetTable();
    InitTacticsControlTable();
    ExpectSameTables(CatalogueText(), constructed, "changed when built again");

    // ...and the game initialiser's.
    FillCatalogue();
    const std::vector<std::string> filled = CatalogueText();
    FillCatalogue();
    ExpectSameTables(CatalogueText(), filled, "changed on a second fill");
}

TEST_F(GlobalObjectsTest, ReleaseBringsEveryTableBackToItsDefaultRows) {
    const std::vector<std::string> constructed = CatalogueText();
    FillCatalogue();
    // As a game in progress leaves them.
    g_AchievementTable[3].name = "初陣";
    g_AchievementTriggers[7] = 3;
    g_RegionTable[2].borders.insert(5);
    g_PersonNameSets[4].lists[0].push_back("ハンス");
    g_EnemyTacticsTable[9].slots[2].enabled = 1;
    g_NoItemRecord.sortKey = 5;

    ReleaseGlobalObjects();
    ExpectSameTables(CatalogueText(), DefaultCatalogueText(), "kept rows after the release");

    ConstructGlobalObjects();
    ExpectSameTables(CatalogueText(), constructed, "not built again as at program start");
}

// The comparison above must see a row appended twice, wherever the list sits.
TEST_F(GlobalObjectsTest, TheTableTextShowsListsInsideRows) {
    const test::CatalogueSnapshot saved;
    const struct {
        const char* what;
        void (*change)();
    } changes[] = {
        {"a name in a set's list", [] { g_PersonNameSets[1].lists[2].push_back("ベネット"); }},
        {"a trigger", [] { g_AchievementTriggers[0x01000005] = 4; }},
        {"a region's border", [] { g_RegionTable[6].borders.insert(7); }},
        {"a terrain effect", [] { g_FieldTable[40].attributes.push_back({7, 10, 0}); }},
        {"a category's condition", [] { g_TacticsCategoryTable[3].conditions.push_back(12); }},
        {"an enemy rule", [] { g_EnemyTacticsTable[0].slots[15].action = 8; }},
        {"an item pointer", [] { g_ItemTable[600] = &g_UseItemTable[2]; }},
    };
    for (const auto& change : changes) {
        const std::vector<std::string> before = CatalogueText();
        change.change();
        EXPECT_TRUE(CatalogueText() != before) << change.what;
    }
}

// Globals that are not tables: the help categories with what the game data
// links into them (records, checkers, what the markup reads of the game, the
// help menus' windows) go with the release and come back as at program start,
// so nothing of one game's help outlives a reset.
TEST_F(GlobalObjectsTest, ReleaseEmptiesTheHelpCategoriesAndTheirLinks) {
    FillCatalogue();
    InitHelpCategories();
    LinkHelpSources();
    ASSERT_EQ(g_HelpCategories[0].letter, 'c');
    ASSERT_NE(g_HelpCategories[0].known, nullptr);

    ReleaseGlobalObjects();
    for (const HelpCategoryRow& row : g_HelpCategories) {
        EXPECT_EQ(row.known, nullptr);  // the checkers are deleted at exit
        EXPECT_EQ(row.record, nullptr);
    }
    ConstructGlobalObjects();
    for (const HelpCategoryRow& row : g_HelpCategories) {
        EXPECT_EQ(row.base, 0);
        EXPECT_EQ(row.count, 0);
        EXPECT_EQ(row.letter, ' ');
        EXPECT_EQ(row.fileName, nullptr);
        EXPECT_EQ(row.record, nullptr);
        EXPECT_EQ(row.known, nullptr);
    }
    EXPECT_EQ(FindHelpCategory('c'), -1);
    EXPECT_STREQ(GetHelpRecord(12).GetText(), " - - - ");

    // Unlinked, the markup reads the easy mode as off and every variable as 0.
    g_GameRecord.OptionWord(kHelpTextOptionWord) = 1;
    g_GameRecord.eventVariables[3] = 7;
    EXPECT_FALSE(HelpEasyMode());
    EXPECT_EQ(CHelpText().EvalHelpValue("v3", -1), 0);
    // And a help menu shows its entry in the plain window, not the category's own.
    const std::unique_ptr<CMenuData> menu = CreateHelpMenu(79, 12);
    const auto* help = dynamic_cast<const CHelpMenu*>(menu.get());
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->window, nullptr);
    const CHelpWindow& shown = *help->window;
    EXPECT_EQ(typeid(shown), typeid(CHelpWindow));
}

}  // namespace
}  // namespace qm
