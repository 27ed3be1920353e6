// What the party learns of an enemy it meets on a map marks that enemy found
// in the region; learning of it from a preview in a menu does not. Played on
// the game as it starts, with its own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "MapDataWriter.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

constexpr std::int32_t kDiscoveryPlace = 100;
constexpr std::int32_t kDiscoveryRegion = 10;  // the first region that keeps found enemies
constexpr std::int32_t kDefeatInfo = 13;       // what a defeat teaches: the normal drop

TEST(EnemyDiscoveryTest, AnEnemyMetOnTheMapIsFoundInTheRegionAPreviewIsNot) {
    test::GameHarness game;
    test::CatalogueSnapshot catalogue;
    ASSERT_TRUE(game.Start());
    g_ModeChangeRequest.fadeCounter = 255;
    g_GameRecord.Reset();
    g_AreaTable[kDiscoveryPlace].region = kDiscoveryRegion;
    const std::vector<std::int32_t>& listed = g_RegionTable[kDiscoveryRegion].enemies;
    ASSERT_GE(listed.size(), 2u);
    const std::int32_t previewed = listed[0];
    const std::int32_t met = listed[1];
    char name[32];
    std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(kDiscoveryPlace));
    ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), tools::MapDataWriter(40, 30, 1).Bytes()));
    ChangeMap(kDiscoveryPlace, 1, 0);
    for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, kDiscoveryPlace);
    const std::vector<std::uint8_t>& marks = g_GameRecord.regionEnemyMarks[kDiscoveryRegion - kFirstMarkedRegion];
    ASSERT_EQ(marks.size(), listed.size());
    ASSERT_EQ(std::count(marks.begin(), marks.end(), 1), 0);

    CEnemyObj preview;
    ASSERT_TRUE(preview.Setup(0, previewed, 0, 0, nullptr, false, true, true, true, false));
    preview.character->OpenInfo(kDefeatInfo);
    EXPECT_EQ(marks[0], 0) << "a preview was met nowhere";

    // The unit the spawn set up: an inactive slot may still carry the kind of
    // an enemy it held before, with no record.
    const std::int32_t slot = g_MapMode.SpawnEnemy(met, 10, 10, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* unit = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->enemyKind, met);
    unit->character->OpenInfo(kDefeatInfo);
    EXPECT_EQ(marks[1], 1) << "met on the map";
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
