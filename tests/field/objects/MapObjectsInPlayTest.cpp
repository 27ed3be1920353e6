// Map objects as the game itself runs and draws them on its own field: a
// still object turned by its script shows another frame, an exit keeps
// pulsing on a dark map, a gathering point shows only while the map is in
// view, over the upper tile layer, an ice block's plates hold their slots
// and tell the block's event the side that was touched, refused at once or
// after a slide, and a person or an idle enemy that gives its walk up at the
// river stands where it gave up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/MapPoints.h"
#include "field/units/EnemyObj.h"
#include "field/objects/Pickups.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace objects_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;

class MapObjectsInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kWarrior, 20, false), 0);
        ASSERT_TRUE(game_.EnterMap(kField));
        if (g_SystemTexture == nullptr)
            AddTexture(g_SystemTexture, game_.device.CreateTexture(256, 512, {}), "system", 256, 512, false, 0);
    }
    void TearDown() override { test::ResetGlobals(); }

    // Runs a script on the map's own controller, from its first command.
    static void RunScript(const std::string& source) {
        const tools::AsmResult assembled = tools::AssembleEventScript(source);
        ASSERT_TRUE(assembled.ok) << (assembled.errors.empty() ? "" : assembled.errors.front());
        ASSERT_TRUE(g_MapMode.eventController.LoadEventScriptBytes(assembled.bytes, "test"));
        ASSERT_NE(g_MapMode.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr), nullptr);
    }
    // A picture of its own for an object whose sheet the test folder lacks.
    void GiveSheet(CMapObj& object, const char* name) {
        if (object.spriteSheet == nullptr)
            AddTexture(object.spriteSheet, game_.device.CreateTexture(256, 256, {}), name, 256, 256, false, 0);
    }
    // One frame, drawn, and the quads drawn from a texture in it.
    std::vector<test::DrawnQuad> FrameQuadsFrom(TextureSlot sheet, int width, int height) {
        game_.device.ClearRecord();
        game_.Frame();
        return game_.device.QuadsFrom(sheet->texture, width, height);
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// "SetIceBlock" takes the block's slot and the four after it for its plates,
// whatever stood there: the still object set in the block's third slot goes
// and the plate below the block is there to touch. Against the map's top
// edge that plate's push is refused and the block's own event (label 30)
// runs with the side touched, 1, in its ParamB; the plate's own event (label
// 32) hears its trigger as usual, with 0 there.
TEST_F(MapObjectsInPlay, AnIceBlocksPlatesHoldTheirSlotsAndItsEventLearnsTheSide) {
    RunScript("label 2, 30, 0, block\n"
              "label 2, 32, 0, plate\n"
              "SetObj 32, 5, 5, 0, 0, 0\n"
              "SetIceBlock 30, 10, 0, 0, 4, 5, 0\n"
              "End\n"
              "block:\n"
              "Store Flag[1], ParamB + 100\n"
              "End\n"
              "plate:\n"
              "Store Flag[2], ParamB + 100\n"
              "End\n");
    game_.Frame();
    auto* block = dynamic_cast<CIceBlockObj*>(g_MapMode.objects[CMapObj::kFirstEventSlot + 30]);
    ASSERT_NE(block, nullptr);
    CMapObj* plate = g_MapMode.objects[CMapObj::kFirstEventSlot + 32];
    ASSERT_EQ(plate, &block->Plate(1)) << "the plate below the block, not the still object";
    EXPECT_FALSE(plate->Activate(g_MapMode, 0)) << "no push, but the plate's event started";
    EXPECT_EQ(block->pushDirection, -1);
    game_.Frames(2);
    EXPECT_EQ(g_GameRecord.eventVariables[1], 101) << "the block's event knows the side";
    EXPECT_EQ(g_GameRecord.eventVariables[2], 100);
}

// Pushed from below, a block four tiles down the field slides up a tile every
// three frames (10 pixels a frame) and stops against the field's border (a
// block along its edge tiles) with its top on tile row 1, its middle 32 + 96
// = 128 pixels down: three tiles in nine frames. Only then does its own event
// run, and it too learns the side touched, 1, in its ParamB.
TEST_F(MapObjectsInPlay, AnIceBlockThatSlidesAndStopsTellsItsEventTheSide) {
    RunScript("label 2, 30, 0, block\n"
              "SetIceBlock 30, 10, 4, 0, 4, 5, 0\n"
              "End\n"
              "block:\n"
              "Store Flag[1], ParamB + 100\n"
              "End\n");
    game_.Frame();
    auto* block = dynamic_cast<CIceBlockObj*>(g_MapMode.objects[CMapObj::kFirstEventSlot + 30]);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->y, 4 * 32 + 96);
    EXPECT_TRUE(block->Plate(1).Activate(g_MapMode, 0)) << "the push is taken";
    int frames = 0;
    while (block->pushDirection >= 0 && frames < 60) {
        EXPECT_EQ(g_GameRecord.eventVariables[1], 0) << "no event while it slides";
        game_.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 9) << "three tiles, three frames each";
    EXPECT_EQ(block->y, 128);
    game_.Frames(2);
    EXPECT_EQ(g_GameRecord.eventVariables[1], 101) << "the block's event knows the side";
}

// A wandering person and an idle slime, each sent east across the field's
// river (its water a block from tile 22 on), meet the river's block and, once
// walking round it, give their walk up: the goal becomes where they stand and
// there they stay, frame after frame, until they choose a new goal.
TEST_F(MapObjectsInPlay, AWalkGivenUpAtTheRiverStandsWhereItWasGivenUp) {
    RunScript("SetPerson 3, 18, 8, 1, 0, 0\nEnd\n");
    game_.Frame();
    auto* person = dynamic_cast<CMoveObj*>(g_MapMode.objects[CMapObj::kFirstEventSlot + 3]);
    ASSERT_NE(person, nullptr);
    const std::int32_t slot = g_MapMode.SpawnEnemy(0, 18, 12, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    CMoveObj* slime = &g_MapMode.Unit(kFirstEnemySlot + slot);
    for (int frame = 0; frame < 20 && slime->active == 0; ++frame) game_.Frame();
    ASSERT_EQ(slime->active, 1);
    for (CMoveObj* walker : {person, slime}) {
        SCOPED_TRACE(walker == person ? "the person" : "the slime");
        walker->SetGoal(&g_MapMode, 30 * 32, walker->y, 1.0, 0.0);
        int frame = 0;
        while (walker->detourHeading == 0 && frame < 600) {
            game_.Frame();
            ++frame;
        }
        ASSERT_NE(walker->detourHeading, 0) << "it met the river";
        ASSERT_LT(walker->x, 22 * 32);
        const double atX = walker->x, atY = walker->y;
        game_.Frame();
        ASSERT_EQ(walker->goalX, atX) << "it gave the walk up";
        ASSERT_EQ(walker->goalY, atY);
        for (int still = 0; still < 60 && walker->goalX == atX && walker->goalY == atY; ++still) {
            EXPECT_EQ(walker->x, atX) << still;
            EXPECT_EQ(walker->y, atY) << still;
            game_.Frame();
        }
    }
}

// A still object's frame is its direction: "SetObj" places it showing frame
// 2 of its 32-pixel sheet (column 0, row 2: y 64), and "SetObjDir" to 5 shows
// frame 5 (column 1, row 1: x 32, y 32), as a lever or a door turns.
TEST_F(MapObjectsInPlay, TurningAStillObjectShowsAnotherFrame) {
    RunScript("SetObj 0, 10, 10, 2, 5, 0\nWait 30\nSetObjDir 0, 5\n");
    game_.Frame();
    CMapObj* still = g_MapMode.objects[CMapObj::kFirstEventSlot];
    ASSERT_NE(still, nullptr);
    GiveSheet(*still, "still");
    std::vector<test::DrawnQuad> quads = FrameQuadsFrom(still->spriteSheet, 256, 256);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].srcX, 0);
    EXPECT_EQ(quads[0].srcY, 64);
    game_.Frames(40);
    quads = FrameQuadsFrom(still->spriteSheet, 256, 256);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].srcX, 32);
    EXPECT_EQ(quads[0].srcY, 32);
}

// An exit draws its base and ring, then both again with a pulse a of 19 to
// 211. On a lit map the pulse is the alpha: 0xaa20ffff for the base. On a
// dark map the objects are blended by the target's alpha, which ignores the
// colour's: there the pulse scales the channels, (0xff, 0x20 a / 255, a, a).
TEST_F(MapObjectsInPlay, AnExitPulsesOnADarkMapThroughItsColour) {
    const CMapObj* exit = nullptr;
    for (std::int32_t slot = kFirstMovePointSlot; slot < CMapObj::kFirstEventSlot && exit == nullptr; ++slot)
        if (const CMapObj* object = g_MapMode.objects[static_cast<std::size_t>(slot)]; object && object->active)
            exit = object;
    ASSERT_NE(exit, nullptr) << "the field has an exit";
    ASSERT_NE(dynamic_cast<const CChangeMapObj*>(exit), nullptr);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        if (dark) g_MapMode.mapOption |= CMapMode::kDarkMap;
        std::vector<Colour> pulses;
        for (int frame = 0; frame < 8; ++frame) {
            std::vector<Colour> bases;
            for (const test::DrawnQuad& quad : FrameQuadsFrom(g_SystemTexture, 256, 512))
                if (quad.srcX == 48 && quad.srcY == 104) bases.push_back(quad.colour);
            // Each exit of the field draws its base twice, the plain colour
            // (0xff20ffff, or 0xff40ff40 into another region) and the pulse.
            ASSERT_FALSE(bases.empty());
            ASSERT_EQ(bases.size() % 2, 0u);
            for (std::size_t i = 0; i < bases.size(); i += 2) {
                const Colour plain = bases[i];
                const Colour pulse = bases[i + 1];
                ASSERT_TRUE(plain == 0xff20ffffu || plain == 0xff40ff40u) << std::hex << plain;
                if (!dark) {
                    EXPECT_EQ(pulse & 0xffffff, plain & 0xffffff);
                    const Colour a = pulse >> 24;
                    EXPECT_GE(a, 19u);
                    EXPECT_LE(a, 211u);
                } else {
                    const Colour a = (pulse >> 8) & 0xff;  // the full green channel, scaled
                    EXPECT_EQ(pulse >> 24, 0xffu);
                    EXPECT_EQ((pulse >> 16) & 0xff, ((plain >> 16) & 0xff) * a / 255);
                    EXPECT_EQ(pulse & 0xff, (plain & 0xff) * a / 255);
                    EXPECT_GE(a, 19u);
                    EXPECT_LE(a, 211u);
                }
            }
            pulses.push_back(bases[1]);
        }
        EXPECT_NE(pulses.front(), pulses.back()) << "it pulses";
    }
}

// A gathering point draws with the depth test off (over the upper tile layer),
// and not while the map's transition counter runs beyond 16: a scripted
// scene's fade hides it, and it shows again once the scene is over.
TEST_F(MapObjectsInPlay, AGatheringPointShowsOnlyWhileTheMapIsInView) {
    auto made = std::make_unique<CGrassObj>();
    CGrassObj& point = *made;
    const auto at = static_cast<std::int32_t>(g_MapMode.Unit(0).x);
    point.Setup(kLastHeapSlot, at, static_cast<std::int32_t>(g_MapMode.Unit(0).y));
    g_MapMode.PutEventObject(kLastHeapSlot, std::move(made));
    GiveSheet(point, "grass");
    game_.Frame();
    game_.device.ClearRecord();
    game_.Frame();
    std::vector<test::RecordedQuad> quads = game_.device.QuadsWith(point.spriteSheet->texture);
    ASSERT_EQ(quads.size(), 1u) << "in view";
    EXPECT_FALSE(quads[0].state.zEnable);

    RunScript("StartEvent 0, 0, 0\nWait 60\nEndEvent\n");
    bool hidden = false;
    for (int frame = 0; frame < 40 && !hidden; ++frame) {
        game_.device.ClearRecord();
        game_.Frame();
        if (g_MapMode.entryTimer > 16) {
            EXPECT_TRUE(game_.device.QuadsWith(point.spriteSheet->texture).empty()) << g_MapMode.entryTimer;
            hidden = true;
        }
    }
    EXPECT_TRUE(hidden) << "the scene's fade ran";
    for (int frame = 0; frame < 200 && g_MapMode.entryTimer != 0; ++frame) game_.Frame();
    ASSERT_EQ(g_MapMode.entryTimer, 0);
    game_.device.ClearRecord();
    game_.Frame();
    EXPECT_EQ(game_.device.QuadsWith(point.spriteSheet->texture).size(), 1u) << "in view again";
}

}  // namespace objects_in_play
}  // namespace qm
