// The hunted-monster alarm of the running game's map: a hunted enemy that
// appears is named under the alarm's heading, its name hidden until the party
// has found it where it first lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Framework.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/RowStyle.h"

namespace qm {
namespace {

// A hunted enemy whose first region keeps the party's finds, and whose row
// draws its progress column (no boss, a unique number). Its appearance is
// announced, which marks it found in the region of the map it appears on:
// the enemy first lives in another region than `appearsIn`'s.
std::int32_t AHuntedEnemy(std::int32_t appearsIn) {
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(appearsIn)].region;
    for (std::int32_t e = 0; e < kEnemyJobCount; ++e) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(e)];
        const std::int32_t type = kind.appearance.type;
        if (kind.rareEntry >= 0 && !kind.regions.empty() && kind.regions.front() >= kFirstMarkedRegion &&
            kind.regions.front() != region &&
            type != kAppearOrdinary && (type < kAppearBoss || type > kAppearFinalBoss) && kind.uniqueNumber >= 0)
            return e;
    }
    return -1;
}

// An enemy that lives in three regions or more, all keeping the party's finds.
std::int32_t AnEnemyOfSeveralRegions() {
    for (std::int32_t e = 0; e < kEnemyJobCount; ++e) {
        const std::vector<std::int32_t>& regions = g_EnemyJobTable[static_cast<std::size_t>(e)].regions;
        if (regions.size() >= 3 && std::ranges::all_of(regions, [](std::int32_t r) { return r >= kFirstMarkedRegion; }))
            return e;
    }
    return -1;
}

// Marks the enemy found in `region` of its list.
void MarkFoundIn(std::int32_t enemy, std::int32_t region) {
    const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    std::vector<std::uint8_t>& marks =
        g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    for (std::size_t k = 0; k < listed.size(); ++k)
        if (listed[k] == enemy) marks.at(k) = 1;
}

void MarkFoundWhereItFirstLives(std::int32_t enemy) {
    MarkFoundIn(enemy, g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions.front());
}

const test::RecordedText* TextAt(const test::RecordingGraphicsDevice& device, int x, int y) {
    for (const test::RecordedText& text : device.Texts())
        if (text.x == x && text.y == y) return &text;
    return nullptr;
}

// Lets the alarm come into view, then draws the map alone on a clean record.
void DrawOnceTheAlarmIsInView(test::GameHarness& game) {
    for (int frame = 0; frame < 30; ++frame) g_MapMode.rareAlarm.Update();
    game.device.ClearRecord();
    g_MapMode.Draw();
    EndTextBatch();
}

// In view the alarm rests at (394, 678): its interior origin is (410, 694),
// so the enemy's row starts at (410, 714). With row flags 4 the name stands 1
// below the row's top, 6 in (without them it would stand in the middle of the
// row's 32, at 8). The row is 300 wide: its progress column starts 150 from
// its right end, at 410 + 300 - 150 = 560, on the row's second line 16 down.
TEST(HuntAlarmTest, TheAlarmDrawsItsEnemysRowHidingTheNameUntilFoundInItsFirstRegion) {
    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "not yet found");
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        g_MapMode.EnterMap(5, 0);
        const std::int32_t enemy = AHuntedEnemy(5);
        ASSERT_GE(enemy, 0);
        if (found) MarkFoundWhereItFirstLives(enemy);
        g_MapMode.partySkillFlags[kRareAlarmSkillFlag] = 1;
        g_MapMode.mapFrameCounter = 0;
        g_MapMode.SpawnEnemy(enemy, 10, 10, 0, false, false, true);
        ASSERT_EQ(g_MapMode.rareAlarm.FrontCode(), enemy);
        DrawOnceTheAlarmIsInView(game);

        const test::RecordedText* heading = TextAt(game.device, 410, 694);
        ASSERT_NE(heading, nullptr) << game.device.TextList();
        EXPECT_EQ(heading->utf8, reinterpret_cast<const char*>(u8"討伐モンスター警報"));
        const test::RecordedText* name = TextAt(game.device, 416, 715);
        ASSERT_NE(name, nullptr) << game.device.TextList();
        const std::string shown = found ? g_EnemyJobTable[static_cast<std::size_t>(enemy)].GetText() : "? ? ?";
        EXPECT_EQ(name->bytes, shown);
        const test::RecordedText* column = TextAt(game.device, 560, 730);
        ASSERT_NE(column, nullptr) << game.device.TextList();
        EXPECT_EQ(column->utf8, reinterpret_cast<const char*>(u8"推奨Lv."));
        // The row's underline, 3 high at its foot: 300 long, cut at the
        // interior's right edge, 296 in.
        std::optional<test::RecordedQuad> underline;
        for (const test::RecordedQuad& quad : game.device.FilledQuads())
            if (quad.colours.topLeft == kRowMarkerColour && quad.top == 743.5f) underline = quad;
        ASSERT_TRUE(underline.has_value());
        EXPECT_EQ(underline->left, 409.5f);
        EXPECT_EQ(underline->right, 706.0f);
    }
}

// The name shows once the enemy is found in the first region of its list;
// found only further down its list, it stays hidden. The enemy is queued
// straight in the alarm, as the map's entry queues its area's hunt target.
TEST(HuntAlarmTest, OnlyAFindInTheFirstRegionOfItsListShowsTheName) {
    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    const struct {
        const char* name;
        bool first, middle, last;  // of its regions, where it was found
        bool shown;
    } cases[] = {
        {"nowhere", false, false, false, false},
        {"in its first region", true, false, false, true},
        {"in its last region", false, false, true, false},
        {"in the regions after its first", false, true, true, false},
        {"everywhere", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        g_MapMode.EnterMap(5, 0);
        const std::int32_t enemy = AnEnemyOfSeveralRegions();
        ASSERT_GE(enemy, 0);
        const std::vector<std::int32_t>& regions = g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions;
        if (c.first) MarkFoundIn(enemy, regions.front());
        if (c.middle) MarkFoundIn(enemy, regions[1]);
        if (c.last) MarkFoundIn(enemy, regions.back());
        g_MapMode.rareAlarm.AddMessage(enemy);
        DrawOnceTheAlarmIsInView(game);

        const test::RecordedText* name = TextAt(game.device, 416, 715);
        ASSERT_NE(name, nullptr) << game.device.TextList();
        const std::string shown = c.shown ? g_EnemyJobTable[static_cast<std::size_t>(enemy)].GetText() : "? ? ?";
        EXPECT_EQ(name->bytes, shown);
    }
}

}  // namespace
}  // namespace qm
