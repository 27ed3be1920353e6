#include <gtest/gtest.h>

#include <vector>

#include "game/catalogue/JobData.h"

#include "game/record/GameRecord.h"
#include "support/RowDrawingRig.h"

namespace qm {
namespace {

PlayerJobDefinition Definition(std::int32_t jobLevel, std::array<double, 3> base, std::array<double, 3> target,
                               std::int32_t equipmentMask) {
    return {.id = 3,
            .name = "剣士",
            .picture = {},
            .jobLevel = jobLevel,
            .base = base,
            .target = target,
            .equipmentMask = equipmentMask};
}

TEST(JobRecordTest, CurvesStartAtZeroAndStopRisingAtSixty) {
    for (std::int32_t start : {1, 10, 35}) {
        const CPlayerJobData job(Definition(start, {400, 60, 50}, {2000, 300, 250}, 0), {});
        EXPECT_DOUBLE_EQ(job.FirstCurve(start), 0) << "start " << start;
        EXPECT_DOUBLE_EQ(job.SecondCurve(start), 0) << "start " << start;
        EXPECT_DOUBLE_EQ(job.FirstCurve(61), job.FirstCurve(60));
        EXPECT_DOUBLE_EQ(job.SecondCurve(99), job.SecondCurve(60));
        // Each parameter reaches its level-60 target (plus the rounding half).
        EXPECT_DOUBLE_EQ(400 + job.growth[0] * job.FirstCurve(60), 2000.5);
        EXPECT_DOUBLE_EQ(50 + job.growth[2] * job.SecondCurve(60), 250.5);
    }
}

TEST(JobRecordTest, GrowthRatesAndLevelZeroFloors) {
    struct Case {
        std::int32_t startLevel;
        std::array<double, 3> base, target;
        std::int32_t flags;
        std::array<double, 3> growth;
        double firstFactor, secondFactor;
    };
    const Case cases[] = {
        // No floor flag: parameter 1 falls to 0, 15 shared by parameters 2 and 3;
        // parameter 3's drop truncates to 0, so parameter 2 alone sets the factor.
        {1, {100, 20, 15}, {900, 200, 150}, 0, {0.14589028613085475, 0.33618923449431926, 0.2523747439001676}, 25.0, 12.0},
        {10, {400, 60, 50}, {2000, 300, 250}, 0x100, {0.3138235294117647, 0.481, 0.401}, 1.5267175572519085, 3.0},
        {10, {400, 60, 50}, {2000, 300, 250}, 0x300, {0.3138235294117647, 0.481, 0.401}, 1.5267175572519085, 3.0},
        {10, {400, 60, 50}, {2000, 300, 250}, 0x200, {0.3138235294117647, 0.481, 0.401}, 2.2900763358778624, 2.875},
        // Starting at level 0 there is nothing below the start to scale.
        {0, {400, 60, 50}, {2000, 300, 250}, 0, {1600.5 / 5520, 240.5 / 540, 200.5 / 540}, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        const CPlayerJobData job(Definition(c.startLevel, c.base, c.target, c.flags), {});
        SCOPED_TRACE(testing::Message() << "start " << c.startLevel << " flags " << c.flags);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(job.growth[i], c.growth[i]);
        EXPECT_DOUBLE_EQ(job.belowStartFactor[0], c.firstFactor);
        EXPECT_DOUBLE_EQ(job.belowStartFactor[1], c.secondFactor);
    }
}

TEST(JobRecordTest, FactorsScaleTheCurvesOnlyBelowTheStart) {
    const CPlayerJobData job(Definition(10, {400, 60, 50}, {2000, 300, 250}, 0x100), {});
    // Start 10: the first curve is (level + 16)^2 - 26^2, the second falls 4 a
    // level; below the start they take the factors of the table above, 200/131
    // and 3 for this job.
    EXPECT_DOUBLE_EQ(job.FirstCurve(0), -84000.0 / 131);  // (256 - 676) x 200/131
    EXPECT_DOUBLE_EQ(job.SecondCurve(0), -120.0);         // -40 x 3
    EXPECT_DOUBLE_EQ(job.FirstCurve(11), 53.0);           // 729 - 676, unscaled above the start
}

TEST(JobRecordTest, ParameterOneFallsToItsFloorAtLevelZero) {
    const CPlayerJobData job(Definition(10, {400, 60, 50}, {2000, 300, 250}, 0x100), {});
    EXPECT_NEAR(400 + job.growth[0] * job.FirstCurve(0), 200, 2.0);  // the factor is a ratio of truncations
}

TEST(JobRecordTest, SkillsResolveTheirPrerequisitesToEarlierEntries) {
    const CPlayerJobData job(Definition(1, {1, 1, 1}, {2, 2, 2}, 0), {{10, 7, 8, {0, 100, 200}, -1},
                                                                      {11, 1, 2, {3, 4, 5}, 10},
                                                                      {12, 0, 0, {}, 13},  // comes later: none
                                                                      {13, 0, 0, {}, 11},
                                                                      {14, 0, 0, {}, 99}});
    std::vector<std::int32_t> prerequisites;
    for (const JobSkillEntry& entry : job.skills) prerequisites.push_back(entry.prerequisite);
    EXPECT_EQ(prerequisites, (std::vector<std::int32_t>{-1, 0, -1, 1, -1}));
    EXPECT_EQ(job.skills[0].levelCosts, (std::array<std::int32_t, 3>{0, 100, 200}));
    EXPECT_EQ(job.skills[0].column, 7);
    EXPECT_EQ(job.skills[0].row, 8);
}

// The frame count a row sits in bits 12..14 of the cell word, above the size.
TEST(JobRecordTest, ThePictureCellSizeLeavesTheFramesARowOut) {
    EXPECT_EQ((JobPicture{.cellWord = 0x2030}).CellSize(), 48);
    EXPECT_EQ((JobPicture{.cellWord = 0x40}).CellSize(), 64);
}

// The column holds four digits: 10000 to 99990 read as 9999.
TEST(JobRecordTest, JobCpReadsAsInfinityAbove99990) {
    const struct {
        std::int32_t job;
        double cp;
        const char* text;
    } cases[] = {{4, 0, "0"},          {4, 1234, "1234"},   {4, 9999, "9999"}, {4, 10000, "9999"},
                 {4, 99990, "9999"},   {4, 99991, "∞"},      {31, 1e9, "∞"}};
    for (const auto& c : cases) {
        g_GameRecord.village.cp[static_cast<std::size_t>(c.job)].Set(c.cp);
        EXPECT_EQ(FormatJobCP(c.job, g_GameRecord), c.text) << c.cp;
    }
    EXPECT_EQ(FormatJobCP(-1, g_GameRecord), "0");
    EXPECT_EQ(FormatJobCP(kPlayerJobCount, g_GameRecord), "0");
    g_GameRecord.village.cp = {};
}

TEST(JobRecordTest, TheRowGreysTheNameAndShowsTheCpOnRequest) {
    test::RowDrawingRig rig;
    CPlayerJobData job(Definition(1, {1, 1, 1}, {2, 2, 2}, 0), {});  // "剣士"
    g_GameRecord.village.cp[3].Set(250);
    EXPECT_EQ(rig.Draw(job, 0)[0xff000000].size(), 2u);
    EXPECT_EQ(rig.Draw(job, CPlayerJobData::kGreyed)[0xffb0b0b0].size(), 2u);
    const auto glyphs = rig.Draw(job, CPlayerJobData::kShowCp);
    ASSERT_EQ(glyphs.at(0xff000000).size(), 2u + 2 + 3);  // the name, "CP" and "250"
    // The CP end at the row's right end.
    EXPECT_FLOAT_EQ(glyphs.at(0xff000000).back().left, 16 + test::RowDrawingRig::kRowWidth - 8 - 0.5f);
    g_GameRecord.village.cp = {};
}

}  // namespace
}  // namespace qm
