// The status screens of a member (30) and of an enemy (31): what their
// parameters may name, their page, auto-skill and state lists under the list
// rule, the element rates against 100, the enemy's hidden values, its
// experience and defeat count, and stepping through a region's enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "game/character/PlayerCharacter.h"
#include "support/TextInk.h"
#include "menus/status/EnemyStatusMenu.h"
#include "menus/status/PlayerStatusMenu.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "ui/HelpMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;
using test::Outcome;

// An ordinary enemy kind of the real table, none of whose information is
// open to begin with.
constexpr std::int32_t kStatusEnemy = 0;
// A region that keeps found marks, and one more.
constexpr std::int32_t kStepRegion = 12;

std::int32_t AddStatusMember() { return AddPartyMember(g_GameRecord, 10, 2, 20, false); }

// The enemy number the screen shows.
std::int32_t EnemyOnScreen(const CMenuData* menu) {
    const auto* screen = dynamic_cast<const CEnemyStatusMenu*>(menu);
    if (screen == nullptr || screen->character == nullptr || screen->character->enemyRecord == nullptr) return -1;
    return screen->character->enemyRecord->EnemyNumber();
}

// The help menu open right above `menu`, or null.
const CHelpMenu* HelpAboveScreen(const CMenuData* menu) { return dynamic_cast<const CHelpMenu*>(menu->next.get()); }

// Draws one frame and returns what it drew.
const test::RecordingGraphicsDevice& DrawStatusFrame(ListMenuRig& rig) {
    rig.game.device.ClearRecord();
    rig.game.Frame();
    return rig.game.device;
}

void ClickStatusPage(ListMenuRig& rig, std::int32_t page) {
    // The page list's rows lie 32 apart from y 2 + 16.
    rig.ClickAt(2 + 40, 2 + 16 + 12 + 32 * page);
    rig.game.Frames(2);
    rig.MenuSounds();
}

// --- what the parameters may name -------------------------------------------------------

TEST(StatusMenusTest, AParameterNamingNoMemberNoFilledEnemyOrNoUnitIsRefusedWithSoundElevenAndClosesAtOnce) {
    struct Case {
        const char* name;
        std::int32_t id, param;
        bool opens;
    };
    const Case cases[] = {
        {"member in slot 0", kPlayerStatusMenuId, 0, true},
        {"empty slot 1", kPlayerStatusMenuId, 1, false},
        {"slot 5", kPlayerStatusMenuId, 5, false},
        {"slot -1", kPlayerStatusMenuId, -1, false},
        {"enemy 0", kEnemyStatusMenuId, kStatusEnemy, true},
        {"enemy 0 stepping in region 47", kEnemyStatusMenuId, kStatusEnemy | 47 << 12, true},
        {"region 48", kEnemyStatusMenuId, kStatusEnemy | 48 << 12, false},
        {"enemy 352, past the table", kEnemyStatusMenuId, kEnemyJobCount, false},
        {"enemy 4095", kEnemyStatusMenuId, 0xfff, false},
        {"map enemy 0, no unit there", kEnemyStatusMenuId, 0x10000000, false},
        {"map enemy 63, no unit there", kEnemyStatusMenuId, 0x10000000 | 63, false},
        {"map enemy 64, past the units", kEnemyStatusMenuId, 0x10000000 | 64, false},
        {"friend 15, no unit there", kEnemyStatusMenuId, 0x20000000 | 15, false},
        {"friend 16, past the units", kEnemyStatusMenuId, 0x20000000 | 16, false},
        {"both unit bits", kEnemyStatusMenuId, 0x30000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        ASSERT_EQ(AddStatusMember(), 0);
        ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

// The screen makes an enemy's conditions only to describe them: showing a
// kind whose special drop comes by chance ("確率", type 66) draws no random
// number.
TEST(StatusMenusTest, ShowingAnEnemyDrawsNoChanceForItsConditions) {
    constexpr std::int32_t kChanceType = 66;
    ListMenuRig rig;
    std::int32_t kind = -1;
    for (std::int32_t k = 0; k < kEnemyJobCount && kind < 0; ++k) {
        const CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(k)];
        if (row.specialDropCondition.type == kChanceType || row.appearance.type == kChanceType) kind = k;
    }
    ASSERT_GE(kind, 0) << "the table has a kind whose drop comes by chance";
    const DsfmtState before = g_Input->random;
    CMenuData* screen = OpenMenu(rig.opener, kEnemyStatusMenuId, kStatusEnemy + kind);
    ASSERT_EQ(EnemyOnScreen(screen), kind);
    EXPECT_EQ(g_Input->random, before);
}

TEST(StatusMenusTest, AMapUnitIsShownOnlyWhilePresent) {
    ListMenuRig rig;
    CEnemyObj unit;
    ASSERT_TRUE(unit.Setup(5, kStatusEnemy, 0, 0, nullptr, false, true, true, true, false));
    g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + 5)] = &unit;
    EXPECT_TRUE(DecodeEnemyStatusParam(0x10000000 | 5).has_value());
    EXPECT_FALSE(DecodeEnemyStatusParam(0x20000000 | 5).has_value());  // no friend in that slot
    CMenuData* menu = OpenMenu(rig.opener, kEnemyStatusMenuId, 0x10000000 | 5);
    rig.game.Frames(2);
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(static_cast<CEnemyStatusMenu*>(menu)->unit, &unit);
    CloseAllMenus(&g_MenuRoot);
    rig.game.Frames(8);

    unit.Deactivate();
    unit.appearCounter = -1;
    EXPECT_FALSE(DecodeEnemyStatusParam(0x10000000 | 5).has_value());
    g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + 5)] = nullptr;
}

TEST(StatusMenusTest, ShowingAKnownEnemyMarksItFoundInTheRegionThePartyIsIn) {
    for (const std::uint8_t discovery : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(discovery));
        ListMenuRig rig;
        std::int32_t place = -1;
        for (std::int32_t p = 0; p < kPlaceCount && place < 0; ++p)
            if (g_AreaTable[static_cast<std::size_t>(p)].region >= kFirstMarkedRegion) place = p;
        ASSERT_GE(place, 0);
        const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
        g_MapMode.areaNumber = place;
        g_RegionTable[static_cast<std::size_t>(region)].enemies = {3, kStatusEnemy};
        auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
        marks.clear();
        CEnemyObj unit;
        ASSERT_TRUE(unit.Setup(5, kStatusEnemy, 0, 0, nullptr, false, true, true, true, false));
        unit.enemy.discovery = discovery;
        g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + 5)] = &unit;
        rig.Open(kEnemyStatusMenuId, 0x10000000 | 5);
        const bool found = marks.size() == 2 && marks[1] != 0;
        EXPECT_EQ(found, discovery != 0);
        CloseAllMenus(&g_MenuRoot);
        rig.game.Frames(8);
        g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + 5)] = nullptr;
    }
}

// --- the lists under the list rule ---------------------------------------------------------------

struct StatusListCase {
    const char* name;
    std::int32_t id;
    std::int32_t page;          // the page the list is on
    int x, y, width, rows;      // the list window, rows of 32 and 32 more for the frame
    std::function<void(CMenuData*)> prepare;  // after opening
    std::function<bool(ListMenuRig&)> firstRowTaken;
    std::function<bool(ListMenuRig&)> lastRowTaken;
};

// The page list decides the page; started on the middle page, the first row
// goes back to the first, the last on to the last.
std::function<bool(ListMenuRig&)> DecidedPage(std::int32_t page) {
    return [page](ListMenuRig& rig) {
        return static_cast<CStatusMenu*>(rig.menu)->page == page && rig.menu->next == nullptr &&
               rig.MenuSounds().empty();
    };
}

// A help menu of `menuId` opened above for the list's row `row`, with sound 9.
std::function<bool(ListMenuRig&)> HelpOfRow(std::int32_t menuId, bool autoSkills, int row) {
    return [=](ListMenuRig& rig) {
        auto* screen = static_cast<CStatusMenu*>(rig.menu);
        const CListWindow& list = autoSkills ? screen->autoSkillList : screen->stateList;
        const CHelpMenu* help = HelpAboveScreen(rig.menu);
        return help != nullptr && help->menuId == menuId && help->param % 4096 == list.rows[static_cast<std::size_t>(row)]->id &&
               rig.MenuSounds() == std::vector<int>{9};
    };
}

// Twenty rows in each of the member's side lists: exactly a list's height.
void GiveTwentyStatusRows() {
    CPlayerCharacter& member = g_GameRecord.party[0];
    member.autoSkills.clear();
    for (std::int32_t number = 1; number <= 20; ++number) member.AddAutoSkill(number, 1);
    member.statuses.clear();
    for (std::int32_t status = 0; status < 20; ++status) member.statuses[status] = StatusEntry{600, 1, 0};
}

const std::vector<StatusListCase>& StatusScreenLists() {
    // As after a click on the page's row of the page list.
    auto toPage = [](std::int32_t page) {
        return [page](CMenuData* menu) {
            auto* screen = static_cast<CStatusMenu*>(menu);
            screen->page = page;
            screen->pageList.SetSelection(page);
        };
    };
    auto toMiddlePage = toPage(CStatusMenu::kResistPage);
    static const std::vector<StatusListCase> cases = {
        {"member pages", kPlayerStatusMenuId, CStatusMenu::kResistPage, 2, 2, 120, 3, toMiddlePage, DecidedPage(0),
         DecidedPage(2)},
        {"enemy pages", kEnemyStatusMenuId, CStatusMenu::kResistPage, 2, 2, 120, 3, toMiddlePage, DecidedPage(0),
         DecidedPage(2)},
        {"member auto skills", kPlayerStatusMenuId, CStatusMenu::kResistPage, 622, 42, 390, 20, toMiddlePage,
         HelpOfRow(kAutoSkillHelpMenuId, true, 0), HelpOfRow(kAutoSkillHelpMenuId, true, 19)},
        {"member states", kPlayerStatusMenuId, CStatusMenu::kStatePage, 622, 42, 390, 20, toPage(CStatusMenu::kStatePage),
         HelpOfRow(kStatusHelpMenuId, false, 0), HelpOfRow(kStatusHelpMenuId, false, 19)},
    };
    return cases;
}

// Opens the case's menu on the member in slot 0 or on the enemy.
void OpenStatusListCase(ListMenuRig& rig, const StatusListCase& c) {
    ASSERT_EQ(AddStatusMember(), 0);
    GiveTwentyStatusRows();
    rig.Open(c.id, c.id == kPlayerStatusMenuId ? 0 : kStatusEnemy);
    c.prepare(rig.menu);
    rig.game.Frame();
    rig.MenuSounds();
}

TEST(StatusMenusTest, ListClicksDecideOnlyInsideTheRowArea) {
    for (const StatusListCase& c : StatusScreenLists()) {
        for (const auto& click : test::RowAreaProbes(c.width, c.rows * 32 + 32)) {
            SCOPED_TRACE(testing::Message() << c.name << " click at +(" << click.dx << ", " << click.dy << ")");
            ListMenuRig rig;
            OpenStatusListCase(rig, c);
            rig.ClickAt(c.x + click.dx, c.y + click.dy);
            test::ExpectOutcome(rig, c, click.outcome);
            if (click.outcome == Outcome::kNothing) {
                EXPECT_EQ(static_cast<CStatusMenu*>(rig.menu)->page, c.page);
            }
        }
    }
}

TEST(StatusMenusTest, SpaceDecidesTheHighlightedRowAndCancelCloses) {
    for (const StatusListCase& c : StatusScreenLists()) {
        SCOPED_TRACE(c.name);
        {
            ListMenuRig rig;
            OpenStatusListCase(rig, c);
            rig.game.MoveMouse(c.x + 40, c.y + 20);  // over the first row
            rig.MenuSounds();
            rig.game.Tap(Key::Space);
            test::ExpectOutcome(rig, c, Outcome::kFirstRow);
        }
        {
            ListMenuRig rig;
            OpenStatusListCase(rig, c);
            rig.game.KeyDown(test::kCancelKey);
            rig.game.Frame();
            rig.game.KeyUp(test::kCancelKey);
            EXPECT_TRUE(test::ClosedWithCancelSound(rig));
        }
    }
}

TEST(StatusMenusTest, AnAutoSkillNotYetRevealedIsListedAsUnknownAndRefusesItsHelp) {
    ListMenuRig rig;
    CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
    record.attributes.push_back({.kind = CEnemyJobData::kAutoSkill, .value = 3, .flag = 1});
    auto* menu = static_cast<CEnemyStatusMenu*>(rig.Open(kEnemyStatusMenuId, kStatusEnemy));
    ASSERT_GE(menu->autoSkillList.RowCount(), 1);
    EXPECT_STREQ(menu->autoSkillList.rows[0]->GetText(), " ? ? ? ");
    ClickStatusPage(rig, CStatusMenu::kResistPage);
    rig.ClickAt(622 + 40, 42 + 16 + 12);
    EXPECT_EQ(menu->next, nullptr);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
}

// Auto skill row r is known by information piece 135 + r: with only piece
// 136 known, the first row stays hidden and the second shows its skill.
TEST(StatusMenusTest, EachAutoSkillRowIsKnownByItsOwnPiece) {
    ListMenuRig rig;
    CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
    record.attributes.push_back({.kind = CEnemyJobData::kAutoSkill, .value = 3, .flag = 1});
    record.attributes.push_back({.kind = CEnemyJobData::kAutoSkill, .value = 5, .flag = 1});
    g_GameRecord.enemyInfo[kStatusEnemy].Set(136);
    auto* menu = static_cast<CEnemyStatusMenu*>(rig.Open(kEnemyStatusMenuId, kStatusEnemy));
    ASSERT_GE(menu->autoSkillList.RowCount(), 2);  // the enemy's own auto skills follow
    EXPECT_STREQ(menu->autoSkillList.rows[0]->GetText(), " ? ? ? ");
    EXPECT_STREQ(menu->autoSkillList.rows[1]->GetText(), g_AutoSkillTable[5].GetText());
}

// --- what the pages show ---------------------------------------------------------------------

TEST(StatusMenusTest, AMembersElementRatesCompareWithOneHundred) {
    ListMenuRig rig;
    ASSERT_EQ(AddStatusMember(), 0);
    CPlayerCharacter& member = g_GameRecord.party[0];
    member.elementRates[4].Set(50);   // 炎: takes half
    member.elementRates[5].Set(150);  // 氷: takes half as much again
    rig.Open(kPlayerStatusMenuId, 0);
    ClickStatusPage(rig, CStatusMenu::kResistPage);
    const auto& device = DrawStatusFrame(rig);
    const auto* half = device.FindText(u8"50％");
    const auto* more = device.FindText(u8"150％");
    ASSERT_NE(half, nullptr) << device.TextList();
    ASSERT_NE(more, nullptr) << device.TextList();
    EXPECT_EQ(half->colour, 0xff0000ffu);  // blue: better than 100
    EXPECT_EQ(more->colour, 0xffff0000u);  // red: worse
}

// A rate the player has not learned has no row at all: with flag 20 (the
// piercing rate) unknown the "突" row is gone; with nothing known the page
// has no rate rows, and never a "???％".
TEST(StatusMenusTest, AnEnemysUnlearnedRatesHaveNoRows) {
    const struct {
        const char* what;
        bool othersKnown, piercingKnown;
    } cases[] = {
        {"everything known", true, true},
        {"all but the piercing rate", true, false},
        {"nothing known", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        CEnemyOpenData& info = g_GameRecord.enemyInfo[kStatusEnemy];
        if (c.othersKnown) info.OpenAll();
        if (!c.piercingKnown) info.flags[20] = 0;
        rig.Open(kEnemyStatusMenuId, kStatusEnemy);
        ClickStatusPage(rig, CStatusMenu::kResistPage);
        const auto& device = DrawStatusFrame(rig);
        EXPECT_EQ(device.FindText(u8"突") != nullptr, c.piercingKnown) << device.TextList();
        EXPECT_EQ(device.FindText(u8"斬") != nullptr, c.othersKnown) << device.TextList();
        EXPECT_TRUE(device.FindTexts(u8"???％").empty()) << device.TextList();
    }
}

struct EnemyExperienceCase {
    std::int32_t first, floor, progress;
    const char8_t* experience;
    const char8_t* percent;  // null: no percentage
    std::uint32_t colour;
};

TEST(StatusMenusTest, TheEnemysExperienceAndItsShareOfTheFirstValue) {
    constexpr std::uint32_t kPlain = 0;
    const EnemyExperienceCase cases[] = {
        {100, 50, 10, u8"100", u8"100％", 0xffff4000},
        {100, 50, 11, u8"99", u8"99％", kPlain},  // -50 / 100 truncates to 0: 100, then one less
        {100, 50, 60, u8"75", u8"75％", kPlain},
        {100, 50, 109, u8"51", u8"51％", kPlain},
        {100, 50, 110, u8"50", u8"50％", 0xff0000ff},
        {0, 50, 10, u8"0", nullptr, kPlain},  // a first value of 0 gives no share
    };
    for (const EnemyExperienceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " progress " << c.progress);
        ListMenuRig rig;
        CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
        record.firstExperience = c.first;
        record.floorExperience = c.floor;
        record.lowThreshold = 10;
        record.highThreshold = 110;
        g_GameRecord.enemyInfo[kStatusEnemy].defeatPoints = c.progress;
        rig.Open(kEnemyStatusMenuId, kStatusEnemy);
        const auto& device = DrawStatusFrame(rig);
        const auto* label = device.FindText(u8"EXP：");
        ASSERT_NE(label, nullptr) << device.TextList();
        bool experienceShown = false;
        for (const auto* text : device.FindTexts(std::u8string_view(c.experience)))
            experienceShown = experienceShown || text->y == label->y;
        EXPECT_TRUE(experienceShown) << device.TextList();
        const auto percents = device.TextsContaining(u8"％");
        if (c.percent == nullptr) {
            EXPECT_TRUE(percents.empty()) << device.TextList();
            continue;
        }
        const auto* percent = device.FindText(std::u8string_view(c.percent));
        ASSERT_NE(percent, nullptr) << device.TextList();
        if (c.colour != kPlain) {
            EXPECT_EQ(percent->colour, c.colour);
        } else {
            EXPECT_NE(percent->colour, 0xffff4000u);
            EXPECT_NE(percent->colour, 0xff0000ffu);
        }
    }
}

TEST(StatusMenusTest, TheDefeatCountShowsAtMost999) {
    for (const auto& [count, shown] : {std::pair{998, u8"998"}, {999, u8"999"}, {1500, u8"999"}}) {
        SCOPED_TRACE(count);
        ListMenuRig rig;
        g_GameRecord.enemyInfo[kStatusEnemy].defeatCount = count;
        rig.Open(kEnemyStatusMenuId, kStatusEnemy);
        const auto& device = DrawStatusFrame(rig);
        const auto* label = device.FindText(u8"撃破数：");
        ASSERT_NE(label, nullptr);
        bool found = false;
        for (const auto* text : device.FindTexts(std::u8string_view(shown))) found = found || text->y == label->y;
        EXPECT_TRUE(found) << device.TextList();
    }
}

// The rare-drop row follows the record's rare-drops-shown flag.
TEST(StatusMenusTest, HiddenDropsShowQuestionMarksAndTheRareRowOnlyWithTheRecordsFlag) {
    for (const bool rareShown : {false, true}) {
        SCOPED_TRACE(rareShown ? "rare drops shown" : "rare drops not shown");
        ListMenuRig rig;
        g_GameRecord.rareDropsShown = rareShown ? 1 : 0;
        auto* menu = static_cast<CEnemyStatusMenu*>(rig.Open(kEnemyStatusMenuId, kStatusEnemy));
        const auto& device = DrawStatusFrame(rig);
        // A text on the line of a label: at its height, give or take a row's inset.
        auto onLineOf = [&](const char8_t* label, const char8_t* text) {
            const auto* at = device.FindText(std::u8string_view(label));
            if (at == nullptr) return false;
            for (const auto* drawn : device.FindTexts(std::u8string_view(text)))
                if (drawn->y >= at->y - 4 && drawn->y <= at->y + 12) return true;
            return false;
        };
        EXPECT_TRUE(onLineOf(u8"通常ドロップ：", u8" ? ? ? ")) << device.TextList();
        EXPECT_TRUE(onLineOf(u8"特殊ドロップ：", u8" ? ? ? "));
        EXPECT_TRUE(onLineOf(u8"条件：", u8"? ? ?"));  // the special drop's condition
        EXPECT_EQ(onLineOf(u8"レアドロップ：", u8" ? ? ? "), rareShown);
        EXPECT_EQ(menu->dropRows[2].element != nullptr, rareShown);
    }
}

// After "功績点：", one medal icon for each rank up to the next one to
// earn, 28 apart: bronze, silver, gold are the system sheet's 24 x 24 cells at
// (64, 0), (88, 0), (112, 0); the first stands at (264, 93) of the screen's
// main window (at (2, 2), its interior 16 further in). A new member's next
// rank is the first; past every threshold, the ranks its level reaches show
// (silver from level 20, gold from 40).
TEST(StatusMenusTest, TheMeritLineShowsTheMedalIconsUpToTheNextRank) {
    const int left = 2 + 16 + 264, top = 2 + 16 + 93;
    const struct {
        std::int32_t level, merit;
        std::vector<std::array<int, 3>> icons;  // source x, screen left, screen top
    } cases[] = {
        {40, 0, {{64, left, top}}},
        {19, 1000000000, {{64, left, top}}},
        {20, 1000000000, {{64, left, top}, {88, left + 28, top}}},
        {40, 1000000000, {{64, left, top}, {88, left + 28, top}, {112, left + 56, top}}},
    };
    for (const auto& c : cases) {
        ListMenuRig rig;
        const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, c.level, 2, 20, false), 0);
        for (auto& card : g_GameRecord.roster) card.meritScore = c.merit;
        rig.Open(kPlayerStatusMenuId, 0);
        rig.game.Frames(10);
        const test::RecordingGraphicsDevice& device = DrawStatusFrame(rig);
        std::vector<std::array<int, 3>> icons;
        for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
            if (quad.srcW == 24 && quad.srcH == 24 && quad.srcY == 0)
                icons.push_back({quad.srcX, static_cast<int>(quad.left), static_cast<int>(quad.top)});
        EXPECT_EQ(icons, c.icons) << c.level << " " << c.merit;
    }
}

// The header of page 0 with the longest names the name lists make, the
// oldest figures and all three order icons: every text, gauge and icon of it
// stands whole between the page list and the rule rows (from screen x 382)
// above the item headings (screen y 146), and none runs into another. The
// second name once stood under the first rule row, the icons and the merit
// bar in the rows.
TEST(StatusMenusTest, TheHeaderOfTheBasicPageOverlapsNothing) {
    ListMenuRig rig;
    const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
    AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 40, 2, 20, false), 0);
    CPlayerCharacter& member = g_GameRecord.party[0];
    member.name = "フェルディナンド";
    member.secondName = "ヴァルトシュタイン";
    member.experience.Set(99999);
    for (auto& card : g_GameRecord.roster) card.meritScore = 1000000000;
    rig.Open(kPlayerStatusMenuId, 0);
    rig.game.Frames(10);
    const test::RecordingGraphicsDevice& device = DrawStatusFrame(rig);
    constexpr int kRulesLeft = 382, kHeadingsTop = 2 + 16 + 128, kPageListRight = 2 + 120;
    struct Part {
        std::string what;
        test::InkBox ink;
    };
    std::vector<Part> header;
    for (const test::RecordedText& text : device.Texts()) {
        const test::InkBox ink = test::InkOf(text);
        if (ink.top >= kHeadingsTop || ink.left < kPageListRight || text.x >= kRulesLeft) continue;
        EXPECT_FALSE(test::Clipped(text)) << text.utf8;
        header.push_back({text.utf8, ink});
    }
    for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
        if (quad.srcW == 24 && quad.srcH == 24 && quad.srcY == 0) header.push_back({"order icon", test::InkOf(quad)});
    for (const test::RecordedQuad& quad : device.FilledQuads()) {
        const test::InkBox ink = test::InkOf(quad);
        if (quad.colours.topLeft == 0xff404040 && ink.left < kRulesLeft) header.push_back({"gauge", ink});
    }
    ASSERT_EQ(header.size(), 15u) << device.TextList();  // 10 texts, 2 gauges, 3 icons
    for (std::size_t i = 0; i < header.size(); ++i) {
        const Part& a = header[i];
        SCOPED_TRACE(a.what);
        EXPECT_LE(a.ink.right, kRulesLeft) << a.ink;
        EXPECT_LE(a.ink.bottom, kHeadingsTop) << a.ink;
        for (std::size_t j = i + 1; j < header.size(); ++j)
            EXPECT_FALSE(a.ink.Overlaps(header[j].ink)) << a.ink << " and " << header[j].what << " " << header[j].ink;
    }
    const auto* second = device.FindText(u8"・ヴァルトシュタイン");
    ASSERT_NE(second, nullptr);
}

// The header's lines, 18 apart from the top of the main window's interior
// (screen (18, 18): the window at (2, 2), its interior 16 further in), each
// starting at the column's x 200 (screen 218), the class name 70 further,
// after "クラス：".
TEST(StatusMenusTest, TheHeadersLinesStandEighteenApartFromTheColumnsLeft) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 40, 2, 20, false), 0);
    CPlayerCharacter& member = g_GameRecord.party[0];
    member.name = "フェルディナンド";
    member.secondName = "ヴァルトシュタイン";
    ASSERT_NE(member.playerJob, nullptr);
    rig.Open(kPlayerStatusMenuId, 0);
    const test::RecordingGraphicsDevice& device = DrawStatusFrame(rig);
    const struct {
        const char* text;  // as the game draws it
        int x, y;
    } lines[] = {
        {"フェルディナンド", 218, 18}, {"・ヴァルトシュタイン", 218, 36},
        {"クラス：", 218, 54},         {member.playerJob->GetText(), 288, 54},
        {"Lv.40", 218, 72},            {"Exp", 218, 90},
    };
    for (const auto& line : lines) {
        const test::RecordedText* text = device.FindText(std::string_view(line.text));
        ASSERT_NE(text, nullptr) << Cp932ToUtf8(line.text) << "\n" << device.TextList();
        EXPECT_EQ(std::make_pair(text->x, text->y), std::make_pair(line.x, line.y)) << text->utf8;
    }
}

// The enemy's header stands in the member's column, from the main window's
// interior x 200 (screen 218) to the rule rows at screen 382, with the
// widest figures the table gives: 20000 experience (its largest first
// value) at 100％ and 999 defeats; for a friend its name and "(友軍)". The
// closing bracket once stood at screen 393 and "(友軍)" at 418, under the
// first rule row.
TEST(StatusMenusTest, TheEnemysHeaderStandsInTheMembersColumn) {
    constexpr int kColumnLeft = 2 + 16 + 200, kRulesLeft = 382;
    const struct {
        const char* name;
        bool friendly;
        std::vector<const char8_t*> texts;
    } cases[] = {
        {"an enemy", false, {u8"ブルースライム", u8"EXP：", u8"20000", u8"(", u8"100％", u8")", u8"撃破数：", u8"999"}},
        {"a friend", true, {u8"ブルースライム", u8"(友軍)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
        record.firstExperience = 20000;
        record.floorExperience = 1500;
        if (c.friendly) record.appearance.type = CEnemyObj::kClassAllied;
        g_GameRecord.enemyInfo[kStatusEnemy].defeatCount = 1500;
        rig.Open(kEnemyStatusMenuId, kStatusEnemy);
        const auto& device = DrawStatusFrame(rig);
        std::vector<std::pair<std::string, test::InkBox>> header;
        for (const char8_t* wanted : c.texts) {
            const test::RecordedText* text = device.FindText(std::u8string_view(wanted));
            ASSERT_NE(text, nullptr) << reinterpret_cast<const char*>(wanted) << "\n" << device.TextList();
            const test::InkBox ink = test::InkOf(*text);
            EXPECT_GE(ink.left, kColumnLeft) << text->utf8 << " " << ink;
            EXPECT_LE(ink.right, kRulesLeft) << text->utf8 << " " << ink;
            EXPECT_FALSE(test::Clipped(*text)) << text->utf8;
            header.emplace_back(text->utf8, ink);
        }
        for (std::size_t a = 0; a < header.size(); ++a)
            for (std::size_t b = a + 1; b < header.size(); ++b) {
                const auto& [first, firstInk] = header[a];
                const auto& [second, secondInk] = header[b];
                EXPECT_FALSE(firstInk.Overlaps(secondInk)) << first << " " << firstInk << " and " << second << " " << secondInk;
            }
    }
}

TEST(StatusMenusTest, TheTableStandsWhereTheScreensPutIt) {
    ListMenuRig rig;
    ASSERT_EQ(AddStatusMember(), 0);
    auto* menu = static_cast<CStatusMenu*>(rig.Open(kPlayerStatusMenuId, 0));
    const CStatCompareTable& table = menu->table;
    // The parameter rows at x 20 from y 390, 300 wide; HP and MP have rows of
    // their own there, so the first row shown is the attack rate's, 58 lower.
    EXPECT_EQ(table.rows[StatRowIndex::kMaxHp].shown, 0);
    EXPECT_EQ(table.rows[StatRowIndex::kMaxMp].shown, 0);
    EXPECT_EQ(table.rows[StatRowIndex::kAttackRate].x, 20);
    EXPECT_EQ(table.rows[StatRowIndex::kAttackRate].y, 390 + 58);
    EXPECT_EQ(table.rows[StatRowIndex::kAttackRate].width, 300);
    // The element page from y 130, 480 wide; the state page from y 410, 600 wide.
    EXPECT_EQ(table.elementPageX, 20);
    EXPECT_EQ(table.elementPageY, 130);
    EXPECT_EQ(table.elementPageWidth, 480);
    EXPECT_EQ(table.statusPageX, 20);
    EXPECT_EQ(table.statusPageY, 410);
    EXPECT_EQ(table.statusPageWidth, 600);
    EXPECT_EQ(table.layoutKeep, 0);  // a member shows only the figures it has
    for (const auto& part : table.elementParts) {
        EXPECT_EQ(part.compareWith100, 1);
    }
}

TEST(StatusMenusTest, TheStateListsWordCarriesTheSecondsLeftCappedAt255) {
    const struct {
        std::int32_t frames;
        std::uint32_t seconds;
    } cases[] = {{60, 1}, {61, 2}, {255 * 60, 255}, {256 * 60, 255}, {300 * 60, 255}, {65536 * 60, 255},
                 {65537 * 60, 0}, {-60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        ListMenuRig rig;
        ASSERT_EQ(AddStatusMember(), 0);
        CPlayerCharacter& member = g_GameRecord.party[0];
        member.statuses.clear();
        member.statuses[0] = StatusEntry{c.frames, 3, 0};
        auto* menu = static_cast<CStatusMenu*>(rig.Open(kPlayerStatusMenuId, 0));
        ASSERT_EQ(menu->stateList.rowData.size(), 1u);
        EXPECT_EQ(menu->stateList.rowData[0] & 0xff, c.seconds);
    }
}

// The HP and MP rows' gauges on the basic page: 180 long, HP in green and MP
// in blue over the same red. A member at full HP and half its MP.
TEST(StatusMenusTest, TheHpAndMpGaugesAreTheirOwnColoursOverRed) {
    ListMenuRig rig;
    ASSERT_EQ(AddStatusMember(), 0);
    CPlayerCharacter& member = g_GameRecord.party[0];
    const std::int32_t maxMp = member.CompareMaxMp();
    ASSERT_EQ(maxMp % 2, 0) << "half of it must be whole";
    member.hp.Set(member.CompareMaxHp());
    member.mp.Set(maxMp / 2);
    rig.Open(kPlayerStatusMenuId, 0);
    rig.game.Frames(4);
    const test::RecordingGraphicsDevice& device = DrawStatusFrame(rig);
    // Each 2-high fill in a gauge colour, by colour and length (a fill from x
    // covers x - 0.5 to x + its length), in drawing order.
    std::vector<std::pair<Colour, int>> fills;
    for (const test::RecordedQuad& quad : device.FilledQuads()) {
        const Colour colour = quad.colours.topLeft;
        if (quad.bottom - quad.top == 2.5f && (colour == 0xffd00000u || colour == 0xff00d000u || colour == 0xff00b0ffu))
            fills.emplace_back(colour, static_cast<int>(quad.right - quad.left - 0.5f));
    }
    EXPECT_EQ(fills, (std::vector<std::pair<Colour, int>>{
                         {0xffd00000u, 180}, {0xff00d000u, 180}, {0xffd00000u, 180}, {0xff00b0ffu, 90}}));
}

// The headings over the item rows, each in its own colour; "Soul" only for a
// member with a soul slot.
TEST(StatusMenusTest, TheItemHeadingsHaveTheirColoursAndSoulOnlyWithASoulSlot) {
    for (const bool soulSlot : {false, true}) {
        SCOPED_TRACE(soulSlot ? "with a soul slot" : "without");
        ListMenuRig rig;
        g_GameRecord.soulSlotOpen = soulSlot ? 1 : 0;
        ASSERT_EQ(AddStatusMember(), 0);
        rig.Open(kPlayerStatusMenuId, 0);
        rig.game.Frames(4);
        const test::RecordingGraphicsDevice& device = DrawStatusFrame(rig);
        const struct {
            const char* heading;
            Colour colour;
        } headings[] = {{"Weapon", 0xffd00000}, {"Armor", 0xff0000d0}, {"Soul", 0xffb000b0}, {"Accessory", 0xff00b000}};
        for (const auto& h : headings) {
            SCOPED_TRACE(h.heading);
            const auto* drawn = device.FindText(h.heading);
            if (std::string_view(h.heading) == "Soul" && !soulSlot) {
                EXPECT_EQ(drawn, nullptr);
                continue;
            }
            ASSERT_NE(drawn, nullptr) << device.TextList();
            EXPECT_EQ(drawn->colour, h.colour);
        }
    }
}

TEST(StatusMenusTest, AMacrosEquipmentOrTacticsNoticeShowsTheMemberAgain) {
    for (const std::int32_t code : {0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        ListMenuRig rig;
        ASSERT_EQ(AddStatusMember(), 0);
        CPlayerCharacter& member = g_GameRecord.party[0];
        member.statuses.clear();
        auto* menu = static_cast<CStatusMenu*>(rig.Open(kPlayerStatusMenuId, 0));
        member.statuses[0] = StatusEntry{600, 1, 0};
        menu->OnNotify(code);
        const bool shownAgain = menu->stateList.rows.at(0) != &g_EmptyListElement;
        EXPECT_EQ(shownAgain, code == 0 || code == 2);
    }
}

TEST(StatusMenusTest, AnEnemysChangeOfTacticsShowsThatSetWithItsOwnRevealedRows) {
    ListMenuRig rig;
    CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
    record.tactics.slots[0] = TacticsSlot{1, 0, 0, kFirstTacticsChangeAction, 2};
    g_GameRecord.enemyInfo[kStatusEnemy].Set(119);         // its own first row is known
    g_GameRecord.subTacticsInfo[2].Set(119 + 1);          // of set 2 only the second
    auto* menu = static_cast<CStatusMenu*>(rig.Open(kEnemyStatusMenuId, kStatusEnemy));
    ASSERT_EQ(menu->rules.rows[0].rule.action, kFirstTacticsChangeAction);
    rig.ClickAt(382 + 500, 7 + 20);  // the first row's action
    // Decided with sound 9 (the new row under the pointer then hovers).
    const std::vector<int> sounds = rig.MenuSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), 9);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 11), 0);
    EXPECT_EQ(menu->next, nullptr);
    const CTacticsSet& set = g_EnemyTacticsTable[2];
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(menu->rules.rows[static_cast<std::size_t>(row)].rule.action,
                  set.slots[static_cast<std::size_t>(row)].action);
        EXPECT_EQ(menu->rules.rows[static_cast<std::size_t>(row)].usable, row == 1 ? 1 : 0) << row;
    }
}

TEST(StatusMenusTest, RegionRowsListWhereTheEnemyWasFoundAtMostFourOrWithAHuntOnlyTheFirst) {
    struct Case {
        const char* name;
        std::int32_t rareEntry;
        std::vector<std::uint8_t> found;  // in regions 12..16
        std::vector<std::array<int, 3>> rows;  // x, y, width of the rows shown
    };
    const Case cases[] = {
        {"five found, four rows", -1, {1, 1, 1, 1, 1}, {{80, 260, 230}, {80, 292, 230}, {80, 324, 230}, {80, 356, 230}}},
        {"the found ones only", -1, {0, 1, 0, 1, 0}, {{80, 260, 230}, {80, 292, 230}}},
        {"hunted, found first", 0, {1, 1, 1, 1, 1}, {{50, 260, 260}}},
        {"hunted, not found first", 0, {0, 1, 1, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        CEnemyJobData& record = g_EnemyJobTable[kStatusEnemy];
        record.rareEntry = c.rareEntry;
        record.regions = {12, 13, 14, 15, 16};
        for (std::int32_t region = 12; region <= 16; ++region) {
            g_RegionTable[static_cast<std::size_t>(region)].enemies = {kStatusEnemy};
            g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)] = {
                c.found[static_cast<std::size_t>(region - 12)]};
        }
        auto* menu = static_cast<CEnemyStatusMenu*>(rig.Open(kEnemyStatusMenuId, kStatusEnemy));
        std::vector<std::array<int, 3>> shown;
        for (const CSelectElement& row : menu->regionRows)
            if (row.element != nullptr) shown.push_back({row.x, row.y, row.width});
        EXPECT_EQ(shown, c.rows);
    }
}

// A hunted enemy's one region row tells where in the region it is met: the
// one place there that names it as its hunted monster ("～ place ～"), else
// the whole region ("全域　"). In the game's table the hunted enemy of the
// slums (index 132) haunts eleven places of its region and an ordinary hunt
// none; the first place of its region made to name the latter gives that
// place's name.
TEST(StatusMenusTest, AHuntedEnemysRegionRowNamesThePlaceItHauntsOrTheWholeRegion) {
    constexpr std::int32_t kSlumsHunt = 132;
    enum class Case { NoPlace, ElevenPlaces, OnePlace };
    for (const Case c : {Case::NoPlace, Case::ElevenPlaces, Case::OnePlace}) {
        SCOPED_TRACE(static_cast<int>(c));
        ListMenuRig rig;  // its start fills the tables
        std::int32_t roaming = -1;
        for (std::int32_t e = 0; e < kEnemyJobCount && roaming < 0; ++e) {
            const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(e)];
            if (kind.rareEntry < 0 || kind.regions.empty() || kind.regions.front() < kFirstMarkedRegion) continue;
            if (std::ranges::none_of(g_AreaTable, [e](const CAreaData& area) { return area.id >= 0 && area.huntTarget == e; }))
                roaming = e;
        }
        ASSERT_GE(roaming, 0);
        ASSERT_GE(g_EnemyJobTable[kSlumsHunt].rareEntry, 0);
        const std::int32_t enemy = c == Case::ElevenPlaces ? kSlumsHunt : roaming;
        const std::int32_t region = g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions.front();
        // The first place of the region, made to name the enemy in the last case.
        std::int32_t place = -1;
        for (std::size_t a = 1; a < g_AreaTable.size() && place < 0; ++a)
            if (g_AreaTable[a].id >= 0 && g_AreaTable[a].region == region) place = static_cast<std::int32_t>(a);
        ASSERT_GT(place, 0);
        CAreaData& named = g_AreaTable[static_cast<std::size_t>(place)];
        const std::string expected = c == Case::OnePlace ? "～ " + named.name + " ～" : std::string("全域　");
        const std::int32_t kept = named.huntTarget;
        if (c == Case::OnePlace) named.huntTarget = enemy;
        const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
        auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
        for (std::size_t k = 0; k < listed.size(); ++k)
            if (listed[k] == enemy) marks.at(k) = 1;
        rig.Open(kEnemyStatusMenuId, enemy);
        const test::RecordingGraphicsDevice& drawn = DrawStatusFrame(rig);
        named.huntTarget = kept;
        const auto* shown = drawn.FindText(std::string_view(expected));
        ASSERT_NE(shown, nullptr) << drawn.TextList();
        const auto* name = drawn.FindText(std::string_view(g_RegionTable[static_cast<std::size_t>(region)].GetText()));
        ASSERT_NE(name, nullptr) << drawn.TextList();
        EXPECT_EQ(shown->y, name->y);  // on the region's row
    }
}

// --- stepping -------------------------------------------------------------------------------------

struct RegionStepCase {
    const char* name;
    std::vector<std::int32_t> listed;  // the region's enemies
    std::vector<std::uint8_t> found;   // their found marks
    std::int32_t key;                  // the step key
    std::int32_t shown;                // the enemy shown after the step
};

TEST(StatusMenusTest, StepsGoToTheNextFoundEnemyOfTheRegionOrStay) {
    const RegionStepCase cases[] = {
        {"alone in its region", {kStatusEnemy}, {1}, Key::Right, kStatusEnemy},
        {"empty region", {}, {}, Key::Right, kStatusEnemy},
        {"not in the region's list", {3, 4}, {1, 1}, Key::Right, kStatusEnemy},
        {"the next found", {kStatusEnemy, 3, 4}, {1, 0, 1}, Key::Right, 4},
        {"the previous, wrapping", {kStatusEnemy, 3, 4}, {1, 1, 0}, Key::Left, 3},
        {"none other found", {kStatusEnemy, 3, 4}, {1, 0, 0}, Key::Left, kStatusEnemy},
    };
    for (const RegionStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        g_RegionTable[kStepRegion].enemies = c.listed;
        g_GameRecord.regionEnemyMarks[kStepRegion - kFirstMarkedRegion] = c.found;
        CMenuData* menu = rig.Open(kEnemyStatusMenuId, kStatusEnemy | kStepRegion << 12);
        rig.game.Tap(c.key);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_EQ(EnemyOnScreen(menu), c.shown);
    }
}

TEST(StatusMenusTest, PrevAndNextStepThroughThePartyOrStayOnALoneMember) {
    ListMenuRig rig;
    ASSERT_EQ(AddStatusMember(), 0);
    ASSERT_EQ(AddStatusMember(), 1);
    ASSERT_EQ(AddStatusMember(), 2);
    g_GameRecord.party[1].LeaveQuietly();
    auto* menu = static_cast<CPlayerStatusMenu*>(rig.Open(kPlayerStatusMenuId, 0));
    rig.ClickAt(944 + 40, 727 + 20);  // Next
    EXPECT_EQ(menu->partySlot, 2);
    rig.game.Tap(Key::Right);  // wraps over the empty slots
    EXPECT_EQ(menu->partySlot, 0);
    rig.game.Tap(Key::Left);
    EXPECT_EQ(menu->partySlot, 2);
    g_GameRecord.party[0].LeaveQuietly();
    rig.game.Tap(Key::Left);
    EXPECT_EQ(menu->partySlot, 2);
}

}  // namespace
}  // namespace qm
