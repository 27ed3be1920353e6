// The seeded play-through's learned skills and unlocked class: what the
// tactics screens list from it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "seed/StateSeeder.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

class SeededSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        tools::SeedSampleState(g_GameRecord);
    }

    // The learned level of a skill in the class's list, -1 when not listed.
    static double LearnedLevelOf(int job, std::int32_t skillId) {
        const auto& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
        for (std::size_t entry = 0; entry < skills.size(); ++entry)
            if (skills[entry].skillId == skillId)
                return g_GameRecord.skillLevels[static_cast<std::size_t>(job)][entry].Get();
        return -1;
    }

    test::GameHarness game;
};

TEST_F(SeededSkillsTest, EachSeededClassHasSkillsAtLevelsOneToThree) {
    const struct {
        int job;
        std::int32_t skill;
        double level;
    } expected[] = {
        {0, 0, 1},  // 切り裂く: its one free level
        {0, 11, 3}, {0, 12, 2}, {0, 13, 1}, {0, 15, 3}, {0, 14, 0},
        {1, 18, 3}, {1, 19, 2}, {1, 20, 1}, {2, 35, 3}, {2, 37, 2},
        {2, 43, 1}, {3, 90, 3}, {3, 91, 2}, {3, 28, 1},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << "class " << e.job << " skill " << e.skill);
        EXPECT_EQ(LearnedLevelOf(e.job, e.skill), e.level);
    }
}

// Class 24 besides the four starting classes, unlocked with no notice open.
TEST_F(SeededSkillsTest, ClassTwentyFourIsUnlockedWithNoMenuOpen) {
    for (int job = 0; job < kPlayerJobCount; ++job) {
        const bool unlocked = job <= 3 || job == 24;
        EXPECT_EQ(g_GameRecord.jobUnlocked[static_cast<std::size_t>(job)], unlocked ? 1 : 0) << job;
    }
    EXPECT_EQ(g_MenuRoot.next, nullptr);
}

}  // namespace
}  // namespace qm
