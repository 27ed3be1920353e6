// The test programs' entry: GoogleTest's own, with the game's random draws
// seeded by a fixed number instead of the clock the game seeds them from, so
// that a test which draws without scripting its draws runs alike on every
// machine and in every run.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Random.h"
#include "support/GameHarness.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qm::SeedRandomState(qm::g_GlobalInput.random, qm::test::GameHarness::kTestSeed);
    return RUN_ALL_TESTS();
}
