// The test programs' entry: GoogleTest's own, with the game's random draws
// seeded by a fixed number instead of the clock the game seeds them from, so
// that a test which draws without scripting its draws runs alike on every
// machine and in every run. The factory's creation listener keeps the list of
// the actions made, which the tests read and the game does not keep.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qm::SeedRandomState(qm::g_GlobalInput.random, qm::test::GameHarness::kTestSeed);
    qm::test::ClearCreatedActions();
    return RUN_ALL_TESTS();
}
