// The mode switch is the heap mode's only owner: every way a heap mode can go
// (replaced, changed away from in the fade, reset, shutdown) destroys it
// exactly once, and never while the current mode still points at it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/modes/TitleMode.h"
#include "platform/Framework.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

struct Death {
    int id;
    const CMode* currentAtDeath;  // what the current mode pointed at as it went
    bool deviceReady;             // whether it could still give its pictures back
};
std::vector<Death> g_deaths;

class CountedMode final : public CMode {
public:
    explicit CountedMode(int id) : id_(id) {}
    ~CountedMode() override { g_deaths.push_back({id_, g_CurrentMode, g_Framework.deviceReady}); }
    void Update() override {}
    void Draw() override {}

private:
    int id_;
};

class HeapModeOwnershipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        g_deaths.clear();
    }

    // Runs the full fade of a pending change.
    void FinishFade() {
        for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game_.Frame();
        ASSERT_FALSE(g_ModeChangeRequest.pending);
    }

    test::GameHarness game_;
};

TEST_F(HeapModeOwnershipTest, ReplacingAHeapModeDestroysTheOldOneOnce) {
    SetHeapMode(std::make_unique<CountedMode>(1));
    g_deaths.clear();  // (the opening demo was the one replaced)
    SetHeapMode(std::make_unique<CountedMode>(2));
    ASSERT_EQ(g_deaths.size(), 1u);
    EXPECT_EQ(g_deaths[0].id, 1);
    EXPECT_EQ(g_deaths[0].currentAtDeath, nullptr);
    EXPECT_EQ(g_CurrentMode, HeapMode());

    ResetModes();
    ASSERT_EQ(g_deaths.size(), 2u);
    EXPECT_EQ(g_deaths[1].id, 2);
    EXPECT_EQ(g_CurrentMode, nullptr);
    EXPECT_EQ(HeapMode(), nullptr);
    ResetModes();  // nothing left to destroy
    EXPECT_EQ(g_deaths.size(), 2u);
}

TEST_F(HeapModeOwnershipTest, AChangeToAMapOrAnotherHeapModeDestroysTheHeapModeOnce) {
    SetHeapMode(std::make_unique<CountedMode>(1));
    g_deaths.clear();
    ChangeMap(20, 0, 0);
    FinishFade();
    ASSERT_EQ(g_deaths.size(), 1u);
    EXPECT_EQ(g_deaths[0].currentAtDeath, nullptr);
    EXPECT_EQ(g_CurrentMode, &g_MapMode);

    // The map mode is static: leaving it for the title destroys nothing.
    ChangeMap(kTargetTitle, 20, 0);
    FinishFade();
    EXPECT_EQ(g_deaths.size(), 1u);
    EXPECT_NE(dynamic_cast<CTitleMode*>(g_CurrentMode), nullptr);

    SetHeapMode(std::make_unique<CountedMode>(2));
    ChangeMap(kTargetTitle, 0, 0);
    FinishFade();
    ASSERT_EQ(g_deaths.size(), 2u);
    EXPECT_EQ(g_deaths[1].id, 2);
    EXPECT_EQ(g_deaths[1].currentAtDeath, nullptr);
}

TEST_F(HeapModeOwnershipTest, ShutdownDestroysTheHeapModeWhileTheDeviceStillExists) {
    SetHeapMode(std::make_unique<CountedMode>(1));
    g_deaths.clear();
    game_.Stop();
    ASSERT_EQ(g_deaths.size(), 1u);
    EXPECT_TRUE(g_deaths[0].deviceReady);
    EXPECT_EQ(HeapMode(), nullptr);
}

}  // namespace
}  // namespace qm
