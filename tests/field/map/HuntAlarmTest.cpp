// The hunted-monster alarm of the running game's map: a hunted enemy that
// appears is named under the alarm's heading, its name hidden until the party
// has found it where it first lives.
#include <gtest/gtest.h>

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

// A hunted enemy whose first region keeps the party's finds.
std::int32_t AHuntedEnemy() {
    for (std::int32_t e = 0; e < kEnemyJobCount; ++e) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(e)];
        if (kind.rareEntry >= 0 && !kind.regions.empty() && kind.regions.front() >= kFirstMarkedRegion &&
            kind.appearance.type != kAppearOrdinary)
            return e;
    }
    return -1;
}

void MarkFoundWhereItFirstLives(std::int32_t enemy) {
    const std::int32_t region = g_EnemyJobTable[static_cast<std::size_t>(enemy)].regions.front();
    const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    std::vector<std::uint8_t>& marks =
        g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    for (std::size_t k = 0; k < listed.size(); ++k)
        if (listed[k] == enemy) marks.at(k) = 1;
}

const test::RecordedText* TextAt(const test::RecordingGraphicsDevice& device, int x, int y) {
    for (const test::RecordedText& text : device.Texts())
        if (text.x == x && text.y == y) return &text;
    return nullptr;
}

// In view the alarm rests at (394, 678): its interior origin is (410, 694),
// so the enemy's row starts at (410, 714). With row flags 4 the name stands 1
// below the row's top, 6 in (without them it would stand in the middle of the
// row's 32, at 8).
TEST(HuntAlarmTest, TheAlarmDrawsItsEnemysRowHidingTheNameUntilFoundInItsFirstRegion) {
    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "not yet found");
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
        g_MapMode.EnterMap(5, 0);
        const std::int32_t enemy = AHuntedEnemy();
        ASSERT_GE(enemy, 0);
        if (found) MarkFoundWhereItFirstLives(enemy);
        g_MapMode.partySkillFlags[kRareAlarmSkillFlag] = 1;
        g_MapMode.mapFrameCounter = 0;
        g_MapMode.SpawnEnemy(enemy, 10, 10, 0, false, false, true);
        ASSERT_EQ(g_MapMode.rareAlarm.FrontCode(), enemy);
        for (int frame = 0; frame < 30; ++frame) g_MapMode.rareAlarm.Update();

        game.device.ClearRecord();
        g_MapMode.Draw();
        EndTextBatch();

        const test::RecordedText* heading = TextAt(game.device, 410, 694);
        ASSERT_NE(heading, nullptr) << game.device.TextList();
        EXPECT_EQ(heading->utf8, reinterpret_cast<const char*>(u8"討伐モンスター警報"));
        const test::RecordedText* name = TextAt(game.device, 416, 715);
        ASSERT_NE(name, nullptr) << game.device.TextList();
        const std::string shown = found ? g_EnemyJobTable[static_cast<std::size_t>(enemy)].GetText() : "? ? ?";
        EXPECT_EQ(name->bytes, shown);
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

}  // namespace
}  // namespace qm
