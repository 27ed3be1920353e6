/*
 * Plays two boss-fall scenes frame by frame and checks when they flash, shake, fade the boss and
 * finish. A scene takes hold of state outside itself, the map's event pause bit and the action
 * wait option, and has to give both back whichever way it ends. The tests therefore read them
 * again after a normal end, a forced finish and a deletion. Watch gathers the flashes and the
 * shake over a whole run, while the loops look at single frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actions/special/BossActions.h"
#include "battle/actions/special/StagedActionFixture.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "sound/GameSound.h"

namespace qm {
namespace {

class BossActionsTest : public test::StagedActionFixture {
protected:
    // The wait option starts at 1, which can be told from the 2 the scene sets, so reading 1
    // afterwards shows that it was given back.
    BossActionsTest() {
        g_GameRecord.OptionWord(kMusicVolumeWord) = 0;
        g_GameRecord.OptionWord(kActionWaitOption) = 1;
        g_ModeChangeRequest = {};
    }
    // The request is global: left pending, it would reach whichever test runs next.
    ~BossActionsTest() override { g_ModeChangeRequest = {}; }

    // Frames whose top-left tint is a flash's first (pure white).
    struct Seen {
        std::vector<std::int32_t> flashStarts;
        // -1 stands for no shake seen, since 0 is a real frame.
        std::int32_t firstShake = -1;
        std::int32_t lastShake = -1;
    };
    void Watch(CAction& action, Seen& seen) {
        // Read before Step, which moves the counter on: f is the frame being played, as is
        // action.frame - 1 after the loops.
        const std::int32_t f = action.frame;
        Step(action);
        if (map->screenTint[0] == 0xffffffffu) seen.flashStarts.push_back(f);
        if (map->shakeX != 0) {
            if (seen.firstShake < 0) seen.firstShake = f;
            seen.lastShake = f;
        }
    }
};

TEST_F(BossActionsTest, TheLastBossFallsOnItsScheduleAndAsksForTheEnding) {
    auto prototype = Prototype(307);
    CAction_KillLastBoss action(*prototype, *map);
    EXPECT_NE(map->flagWord & CMapMode::kEventPause, 0u);
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitOption), 2);
    Seen seen;
    // A countdown of 0 or more means the scene is over; 900 stops the loop if that does not
    // happen.
    while (action.endCountdown < 0 && action.frame < 900) {
        const std::int32_t f = action.frame;
        Watch(action, seen);
        // 27 is 7 frames into the flash that began at 20, and 143 is 0x8f.
        if (f == 27) { EXPECT_EQ(map->screenTint[0], 0x8fffffffu) << "(16 - 7) x 255 / 16 = 143"; }
        if (f == 150) { EXPECT_EQ(map->shakeX, -4); }
        if (f == 151) { EXPECT_EQ(map->shakeX, 4); }
        // One fade step per 16 frames from 150: the first comes at 166, and where a 32nd would
        // fall, 150 + 32 x 16 = 662, the boss is gone.
        if (f == 166) { EXPECT_EQ(enemy.fadeCounter, 1); }
        if (f == 661) { EXPECT_EQ(enemy.active, 1); }
        if (f == 662) { EXPECT_EQ(enemy.active, 0); }
        if (f < 812) { EXPECT_FALSE(g_ModeChangeRequest.pending); }
    }
    EXPECT_EQ(seen.flashStarts, (std::vector<std::int32_t>{20, 80, 220, 280, 420, 480, 540}));
    EXPECT_EQ(seen.firstShake, 150);
    EXPECT_EQ(seen.lastShake, 661);
    EXPECT_EQ(enemy.fadeCounter, 31) << "(646 - 150) / 16";
    EXPECT_EQ(action.frame - 1, 812);
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.sourceMap, -1);
    EXPECT_EQ(g_ModeChangeRequest.target, -3);
    EXPECT_EQ(g_ModeChangeRequest.entryArgument, 0);
    EXPECT_EQ(g_ModeChangeRequest.fadeCounter, 0);
    EXPECT_EQ(map->flagWord & CMapMode::kEventPause, 0u);
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitOption), 1);
}

// Ended early from outside (Finish) or deleted (a map clear, a new game, an
// angel power), the scene still gives back the pause bit, the wait and the shake.
TEST_F(BossActionsTest, TheLastBossSceneGivesTheMapBackHoweverItEnds) {
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted at 300" : "finished at 300");
        auto prototype = Prototype(307);
        auto action = std::make_unique<CAction_KillLastBoss>(*prototype, *map);
        while (action->frame < 300) Step(*action);
        // 300 lies inside the shake of 150 to 661; without this check a shake of 0 at the end
        // would prove nothing.
        ASSERT_NE(map->shakeX, 0);
        if (deleted)
            action.reset();
        else
            action->Finish();
        EXPECT_EQ(map->flagWord & CMapMode::kEventPause, 0u);
        EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitOption), 1);
        // The pause bit and the wait have to be back as soon as Finish returns, but the shake is
        // checked once the action is gone. In the deleted case this reset does nothing.
        action.reset();
        EXPECT_EQ(map->shakeX, 0);
        EXPECT_FALSE(g_ModeChangeRequest.pending);
    }
}

TEST_F(BossActionsTest, AnotherBossFallsShorterAndIsDefeatedAt402) {
    auto prototype = Prototype(482);
    CAction_KillBoss action(*prototype, *map);
    Seen seen;
    while (action.endCountdown < 0 && action.frame < 900) {
        const std::int32_t f = action.frame;
        Watch(action, seen);
        // A fade step takes 6 frames here: 150 + 6 = 156 is the first, and 150 + 32 x 6 = 342 is
        // the frame the sprite flag comes on.
        if (f == 156) { EXPECT_EQ(enemy.fadeCounter, 1); }
        if (f == 336) { EXPECT_EQ(enemy.fadeCounter, 31) << "(336 - 150) / 6"; }
        if (f == 341) { EXPECT_EQ(enemy.spriteFlags & 0x400000u, 0u); }
        if (f == 342) { EXPECT_NE(enemy.spriteFlags & 0x400000u, 0u); }
    }
    EXPECT_EQ(seen.flashStarts, (std::vector<std::int32_t>{20, 80}));
    EXPECT_EQ(seen.firstShake, 150);
    EXPECT_EQ(seen.lastShake, 341);
    EXPECT_EQ(action.frame - 1, 402);
    // The track number is set even though the fixture put the music volume at 0.
    EXPECT_EQ(g_BgmState.currentTrack, 40);
    EXPECT_EQ(map->flagWord & CMapMode::kEventPause, 0u);
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitOption), 1);
}

}  // namespace
}  // namespace qm
