// The end of an expedition: the results screen that counts the experience
// brought home into the village and pays the members' levels to their jobs,
// and the notices of a wiped-out or emptied party that send it home.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/results/ReturnTownMenu.h"
#include "menus/results/WipeOutNotices.h"
#include "support/CatalogueFixture.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr int kDecideKey = 0x2E;  // C
constexpr int kWarrior = 0;
constexpr std::size_t kCPBonusState = 49;

class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_GameRecord.jobUnlocked.fill(0);
        g_GameRecord.jobUnlocked[kWarrior] = 1;
        for (CNumber& cp : g_GameRecord.village.cp) cp.Set(0);
        SetVillage(1, 0);
        g_GameRecord.spoilsBag.total.Set(0);
    }
    static void SetVillage(int level, double experience) {
        g_GameRecord.village.level.Set(level);
        g_GameRecord.village.experience.Set(experience);
    }
    static std::array<double, 32> JobCP() {
        std::array<double, 32> cp{};
        for (std::size_t j = 0; j < cp.size(); ++j) cp[j] = g_GameRecord.village.cp[j].Get();
        return cp;
    }
    CReturnTownMenu* OpenResults() {
        auto* menu = static_cast<CReturnTownMenu*>(OpenMenu(rig.opener, kReturnToTownMenuId, 0));
        rig.MenuSounds();
        return menu;
    }
    // Frames until the count has ended (at most `most`).
    void RunToTheEnd(CReturnTownMenu* menu, int most = 400) {
        for (int i = 0; i < most && menu->phase() != CReturnTownMenu::kDone; ++i) rig.game.Frame();
        ASSERT_EQ(menu->phase(), CReturnTownMenu::kDone);
    }
    static int Count(const std::vector<int>& sounds, int number) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), number));
    }

    ListMenuRig rig;
};

TEST_F(ResultsTest, NothingBroughtHomeStillCountsAndEndsAtCounter161) {
    CReturnTownMenu* menu = OpenResults();
    // The tenth added on opening is what is left to count.
    EXPECT_DOUBLE_EQ(g_GameRecord.spoilsBag.total.Get(), 0.1);
    rig.game.Frames(121);
    ASSERT_EQ(menu->phase(), CReturnTownMenu::kCounting);
    EXPECT_EQ(menu->counter(), 0);
    EXPECT_NEAR(g_GameRecord.spoilsBag.total.Get(), 0.1 * 127 / 128, 1e-12);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    // A tick at counters 1, 5, ..., 125 and nothing else.
    rig.game.Frame();
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
    rig.game.Frames(124);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>(31, 8));
    // Counters 0 to 127 each count down an equal share of the 0.1: after
    // counter 126 one share of 128 is left, the last goes at 127.
    rig.game.Frame();
    EXPECT_NEAR(g_GameRecord.spoilsBag.total.Get(), 0.1 / 128, 1e-12);
    rig.game.Frame();
    EXPECT_NEAR(g_GameRecord.spoilsBag.total.Get(), 0.0, 1e-12);
    rig.game.Frames(160 - 127);
    EXPECT_EQ(menu->phase(), CReturnTownMenu::kCounting);
    EXPECT_EQ(menu->counter(), 160);
    rig.game.Frame();
    EXPECT_EQ(menu->phase(), CReturnTownMenu::kDone);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 0);
    EXPECT_EQ(menu->shownVillage().level.Get(), 1);

    // Done: the button closes it with the cancel sound.
    rig.game.Tap(kDecideKey);
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
}

// Level 5 needs 50,000; 2,000 of it gathered. Right-aligned figures end at
// their edge from the window's corner (112, 64).
TEST_F(ResultsTest, TheVillageFiguresStandAtTheirPlaces) {
    SetVillage(5, 2000);
    OpenResults();
    rig.game.Frames(7);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const struct {
        const char* text;
        int right;
        int y;
    } figures[] = {{"5", 142, 91}, {"48000", 342, 156}};
    for (const auto& f : figures) {
        const auto* drawn = rig.game.device.FindText(f.text);
        ASSERT_NE(drawn, nullptr) << f.text << "\n" << rig.game.device.TextList();
        EXPECT_EQ(drawn->Right(), 112 + f.right) << f.text;
        EXPECT_EQ(drawn->y, 64 + f.y) << f.text;
    }
    const auto* title = rig.game.device.FindText("冒険の成果");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 112 + 16);
    EXPECT_EQ(title->y, 64 + 16);
}

// The gauge under the figures: 340 long and 2 high at (16, 116) from the
// window's corner, orange for the share of level 5's 50,000 gathered, held
// at the requirement.
TEST_F(ResultsTest, TheGaugeIs340LongAndFillsWithTheShareGathered) {
    const struct {
        double experience;
        float orange;
    } cases[] = {{2000, 13}, {25000, 170}, {49999, 339}, {60000, 340}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.experience);
        SetVillage(5, c.experience);
        CReturnTownMenu* menu = OpenResults();
        rig.game.Frames(7);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        // Colour and length of each fill from the gauge's start (a fill from x
        // covers x - 0.5 to x + its length).
        std::vector<std::pair<Colour, float>> bars;
        for (const auto& quad : rig.game.device.FilledQuads())
            if (quad.top == 64 + 116 - 0.5f && quad.bottom == 64 + 116 + 2 && quad.left == 112 + 16 - 0.5f)
                bars.emplace_back(quad.colours.topLeft, quad.right - (112 + 16));
        EXPECT_EQ(bars, (std::vector<std::pair<Colour, float>>{{0xff404040u, 340.0f}, {0xffff8000u, c.orange}}));
        menu->Close();
        rig.game.Frames(16);
    }
}

// 576 brought home to a village at level 1 with nothing gathered: the
// results screen adds its tenth (576.1 paid in), and every screen then shows
// 576 of level 1's 10,000: the results 9,424 to go (not 9,423), the field
// menu "576" over "10000", the skill screen's header "576" as well.
TEST_F(ResultsTest, EveryScreenShowsTheVillagesExperienceByOneRule) {
    g_GameRecord.spoilsBag.total.Set(576);
    CReturnTownMenu* menu = OpenResults();
    RunToTheEnd(menu);
    ASSERT_NEAR(g_GameRecord.village.experience.Get(), 576.1, 1e-9);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* left = rig.game.device.FindText("9424");
    ASSERT_NE(left, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(left->Right(), 112 + 342);
    EXPECT_EQ(left->y, 64 + 156);
    rig.game.Tap(kDecideKey);
    rig.game.Frames(16);

    for (const std::int32_t id : {kStartMenuId, kSkillLearnMenuId}) {
        SCOPED_TRACE(id);
        CMenuData* screen = rig.Open(id);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        EXPECT_NE(rig.game.device.FindText("576"), nullptr) << rig.game.device.TextList();
        EXPECT_NE(rig.game.device.FindText("10000"), nullptr) << rig.game.device.TextList();
        EXPECT_EQ(rig.game.device.FindText("575"), nullptr);
        screen->Close();
        rig.game.Frames(16);
    }
}

// Levels 11 and 12 are worth 8 and 10; the bonus makes 18 into 23 (23.4).
TEST_F(ResultsTest, AMembersLevelsFrom10To12PayItsJob) {
    const struct {
        bool bonus;
        bool finishEarly;  // skip the wait, then end the count at once
        std::int32_t cp;
    } cases[] = {{false, false, 18}, {true, false, 23}, {false, true, 18}, {true, true, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " early " << c.finishEarly);
        SetUp();
        for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarrior, 20, false), 0);
        g_GameRecord.party[0].level.Set(12);
        g_GameRecord.orderStatus.states[kCPBonusState] = c.bonus ? 1 : 0;
        CReturnTownMenu* menu = OpenResults();
        if (c.finishEarly) {
            rig.game.Tap(kDecideKey);
            EXPECT_EQ(menu->phase(), CReturnTownMenu::kCounting);
            rig.game.Tap(kDecideKey);
        }
        RunToTheEnd(menu);
        EXPECT_EQ(menu->memberCPGained(0), c.cp);
        EXPECT_EQ(g_GameRecord.village.cp[kWarrior].Get(), c.cp);
        // Level 11 is paid at counter 1 either way; level 12 at counter 41 or
        // with the button.
        EXPECT_EQ(Count(rig.MenuSounds(), 30), 2);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        // The row reads "Lv. 12 >> 12" once paid and the CP gained ends at 352,
        // all from the window's corner x 112.
        std::vector<int> rights;
        for (const auto* text : rig.game.device.FindTexts("12")) rights.push_back(text->Right());
        EXPECT_EQ(rights, (std::vector<int>{112 + 162, 112 + 212})) << rig.game.device.TextList();
        bool cpShown = false;
        for (const auto* text : rig.game.device.FindTexts(c.bonus ? "23" : "18")) cpShown |= text->Right() == 112 + 352;
        EXPECT_TRUE(cpShown) << rig.game.device.TextList();
        rig.game.Tap(kDecideKey);
        rig.game.Frames(8);
        g_GameRecord.orderStatus.states[kCPBonusState] = 0;
    }
}

// 9,990 of 10,000 and 20 brought home: level 2, worth 3 x 3 CP to each job,
// paid as the screen opens and never again while the screen counts it up.
TEST_F(ResultsTest, AVillageLevelUpReachesEachJobOnce) {
    for (const bool finishEarly : {false, true}) {
        SCOPED_TRACE(finishEarly);
        SetUp();
        SetVillage(1, 9990);
        g_GameRecord.spoilsBag.total.Set(20);
        CReturnTownMenu* menu = OpenResults();
        EXPECT_EQ(g_GameRecord.village.level.Get(), 2);
        EXPECT_NEAR(g_GameRecord.village.experience.Get(), 10.1, 1e-6);
        EXPECT_EQ(g_GameRecord.village.cp[kWarrior].Get(), 9);
        EXPECT_EQ(menu->shownVillage().level.Get(), 1);
        const auto paid = JobCP();
        if (finishEarly) {
            rig.game.Tap(kDecideKey);
            rig.game.Frames(3);
            rig.game.Tap(kDecideKey);
        }
        RunToTheEnd(menu);
        EXPECT_EQ(JobCP(), paid);
        EXPECT_EQ(g_GameRecord.village.level.Get(), 2);
        EXPECT_EQ(menu->shownVillage().level.Get(), 2);
        EXPECT_EQ(menu->villageCPGained(), 9);
        EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 0);
        EXPECT_EQ(Count(rig.MenuSounds(), 30), 1);
        rig.game.Tap(kDecideKey);
        rig.game.Frames(8);
    }
}

// Level 9 holds 65,990 of the 66,000 it needs and 70,020 come home: 66,000
// to level 10, then 70,000 of the 70,010.1 left to level 11. The achievement
// of village level 10 is reached on the way; the one of level 30 is not.
TEST_F(ResultsTest, AVillageRisingTwoLevelsAtOnceReachesTheLevelBetween) {
    constexpr std::int32_t kVillageLevel10 = 21;
    constexpr std::int32_t kVillageLevel30 = 22;
    SetVillage(9, 65990);
    g_GameRecord.spoilsBag.total.Set(70020);
    ASSERT_FALSE(g_GameRecord.achievements.contains(kVillageLevel10));
    CReturnTownMenu* menu = OpenResults();
    EXPECT_EQ(g_GameRecord.village.level.Get(), 11);
    EXPECT_TRUE(g_GameRecord.achievements.contains(kVillageLevel10));
    EXPECT_FALSE(g_GameRecord.achievements.contains(kVillageLevel30));
    RunToTheEnd(menu);
    rig.game.Tap(kDecideKey);
    rig.game.Frames(8);
}

// Something set the village back while the screen was up: the screen's copy
// is ahead. Finishing the count moves only the copy, back to the real village.
TEST_F(ResultsTest, AShownVillageAheadIsPutBackAndTheRealOneKeepsItsLevel) {
    SetVillage(3, 0);
    CReturnTownMenu* menu = OpenResults();
    SetVillage(2, 5);
    const auto cp = JobCP();
    rig.game.Tap(kDecideKey);
    rig.game.Tap(kDecideKey);
    ASSERT_EQ(menu->phase(), CReturnTownMenu::kDone);
    EXPECT_EQ(g_GameRecord.village.level.Get(), 2);
    EXPECT_EQ(g_GameRecord.village.experience.Get(), 5);
    EXPECT_EQ(JobCP(), cp);
    EXPECT_EQ(menu->shownVillage().level.Get(), 2);
    EXPECT_EQ(menu->shownVillage().experience.Get(), 5);
    EXPECT_EQ(menu->villageCPGained(), 0);
}

// Leaving the screen is when the members too old to go on retire.
TEST_F(ResultsTest, ClosingRetiresTheMembersWhoseTimeIsUp) {
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 40, kWarrior, 18, false), 0);
    ASSERT_EQ(AddPartyMember(g_GameRecord, 40, kWarrior, 18, false), 1);
    g_GameRecord.party[1].SetAge(30);
    ASSERT_LT(g_GameRecord.party[1].GetAgeLevelBonus(), 0);
    CReturnTownMenu* menu = OpenResults();
    rig.game.Tap(kDecideKey);
    rig.game.Tap(kDecideKey);
    EXPECT_TRUE(g_GameRecord.party[1].inUse);
    rig.game.Tap(kDecideKey);
    EXPECT_GE(menu->state, 1);
    EXPECT_TRUE(g_GameRecord.party[0].inUse);
    EXPECT_FALSE(g_GameRecord.party[1].inUse);
}

TEST(WipeOutNoticesTest, EachAsksForTheVillageAsItOpensAndShowsItsMessage) {
    const struct {
        std::int32_t id;
        bool tutorial;
        std::int32_t target;
        const char* message;
    } cases[] = {
        {kAllDeadMenuId, false, 1, "全滅した･･････。"},
        {kAllDeadMenuId, true, kTargetOpeningDemo, "全滅した･･････。"},
        {kAllRetireMenuId, false, 1, "メンバーがいなくなりました。\n教会に戻ります。"},
        {kAllRetireMenuId, true, 1, "メンバーがいなくなりました。\n教会に戻ります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " tutorial " << c.tutorial);
        ListMenuRig rig;
        g_MapMode.areaNumber = 100;
        if (c.tutorial) g_Tutorial = std::make_unique<CTutorial>();
        g_ModeChangeRequest = {};
        CMenuData* menu = OpenMenu(rig.opener, c.id, 0);
        EXPECT_TRUE(g_ModeChangeRequest.pending);
        EXPECT_EQ(g_ModeChangeRequest.target, c.target);
        EXPECT_EQ(g_ModeChangeRequest.sourceMap, 100);
        EXPECT_EQ(g_ModeChangeRequest.entryArgument, 0);
        g_Tutorial.reset();
        g_ModeChangeRequest = {};
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.game.device.ClearRecord();
        rig.game.Frame();
        ASSERT_NE(rig.game.device.FindText(c.message), nullptr) << rig.game.device.TextList();
        rig.game.Tap(test::kCancelKey);
        EXPECT_GE(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    }
}

// The whole party fell: the notice opens, and once it is taken away the
// village is loaded; no further wipe-out follows.
TEST(WipeOutNoticesTest, AWipeOutOpensTheNoticeAndTheVillageFollows) {
    test::CatalogueSnapshot catalogue;
    ListMenuRig rig;
    g_MenuRoot.next.reset();
    g_ModeChangeRequest.fadeCounter = 255;
    HandlePartyWipeout(g_GameRecord);
    ASSERT_NE(g_MenuRoot.next, nullptr);
    EXPECT_NE(dynamic_cast<CAllDeathMenu*>(g_MenuRoot.next.get()), nullptr);
    EXPECT_TRUE(g_ModeChangeRequest.pending);
    rig.game.Frames(7);
    rig.game.Tap(test::kCancelKey);
    for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) rig.game.Frame();
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_CurrentMode, &g_MapMode);
    EXPECT_EQ(g_MapMode.areaNumber, 1);
    rig.game.Frames(200);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
}

}  // namespace
}  // namespace qm
