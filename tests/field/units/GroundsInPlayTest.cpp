// A member walking over the sample's first field, east of the river, onto the
// grounds drawn there: each is the ground the chip shows, and each does to
// the member what its row of the terrain table says.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SampleMaps.h"
#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"

namespace qm {
namespace grounds_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kGeyserAction = 261;

// What a ground does beyond the movement it gives.
enum class Extra { None, Burns, Geyser, FacesUp };

struct Ground {
    const char* name;
    std::int32_t fromX, toX, y;  // the member walks along row y from tile fromX to tile toX
    double movementPercent;      // 100 plus the ground's movement entry
    Extra extra;
};

class GroundsInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior}));
        game_.MoveMouse(512, 384);  // away from the edges, which would scroll the view
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }
    static CPlayerObj& Unit() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    static std::string GroundUnder() {
        const std::int32_t kind = Unit().character->terrainKind;
        return kind >= 0 && kind < kFieldKindCount ? g_FieldTable[static_cast<std::size_t>(kind)].name : "";
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// The member comes in on the west road's floor (movement +10 %). Put down a
// few tiles from a ground, with the view (where the party goes) a tile past
// the one it is sent to, it walks there and stops on it (a first member
// stops 25.6 pixels short of its goal): its movement is the ground's share
// of the floor's, 100 + m against 110. The lava pool's crust of cold lava
// is a block that walking goes round, so the member is put on it (as one
// blown there is) with the view on its tile: cold lava burns it (its HP falls
// while it stands there), in vines it faces up (direction 3) once it has
// moved, though it walked sideways; the geyser starts its action under it
// as it steps on, a jet that burns it and throws it off.
TEST_F(GroundsInPlay, AMemberWalkingOntoEachGroundFeelsIt) {
    ASSERT_EQ(GroundUnder(), "床・道");
    const double onFloor = Unit().character->movement.Get();
    const Ground grounds[] = {
        {"草地", 31, 28, 10, 100, Extra::None},
        {"茂み", 28, 31, 6, 90, Extra::None},
        {"ツタ", 29, 33, 11, 35, Extra::FacesUp},
        {"間欠泉", 26, tools::kSampleGeyserX, tools::kSampleGeyserY, 100, Extra::Geyser},
        {"砂地", 34, 37, 7, 90, Extra::None},
        {"雪", 34, 37, 14, 70, Extra::None},
        {"氷", 42, 39, 11, 150, Extra::None},
        {"燃える水", 25, 28, 27, 50, Extra::None},
        {"低温の溶岩", 37, 37, 23, 100, Extra::Burns},
    };
    for (const Ground& ground : grounds) {
        SCOPED_TRACE(ground.name);
        CPlayerObj& unit = Unit();
        unit.x = unit.goalX = ground.fromX * 32 + 16;
        unit.y = unit.goalY = ground.y * 32 + 16;
        const bool put = ground.fromX == ground.toX;
        if (put) {
            g_MapMode.cameraX = unit.x;
            g_MapMode.cameraY = unit.y;
        }
        game_.Frames(2);
        test::ClearCreatedActions();
        const double hp = unit.GetHP();
        const std::int32_t past = put ? ground.toX : ground.toX + (ground.toX > ground.fromX ? 1 : -1);
        g_MapMode.cameraX = past * 32 + 16;
        g_MapMode.cameraY = ground.y * 32 + 16;
        for (int frame = 0; frame < 600 && !put && (unit.walking != 0 || unit.x == ground.fromX * 32 + 16); ++frame)
            game_.Frame();
        game_.Frames(30);
        bool geyser = false;
        for (const CreatedAction& action : test::CreatedActions())
            if (action.number == kGeyserAction && action.actorSlot == 0) geyser = true;
        EXPECT_EQ(geyser, ground.extra == Extra::Geyser) << "the geyser's action, under the member";
        if (ground.extra == Extra::Geyser) {
            // The jet burns and throws the member off: it stands elsewhere.
            EXPECT_LT(unit.GetHP(), hp);
            continue;
        }
        ASSERT_EQ(static_cast<std::int32_t>(unit.x) / 32, ground.toX) << "it stops on the tile it was sent to";
        ASSERT_EQ(static_cast<std::int32_t>(unit.y) / 32, ground.y);
        EXPECT_EQ(GroundUnder(), ground.name);
        EXPECT_NEAR(unit.character->movement.Get() / onFloor, ground.movementPercent / 110.0, 1e-3);
        if (ground.extra == Extra::Burns) {
            EXPECT_LT(unit.GetHP(), hp);
        } else {
            EXPECT_EQ(unit.GetHP(), hp) << "no other ground hurts";
        }
        EXPECT_EQ(unit.direction == 3, ground.extra == Extra::FacesUp) << unit.direction;
    }
}

}  // namespace grounds_in_play
}  // namespace qm
