// The medal notices: the award that counts the medal as it closes and
// announces the medal skills the class did not know yet, gold first; the
// skill notice over its jingle, which gives the music back as it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue/Achievement.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "menus/church/MedalMenus.h"
#include "menus/church/OrderListMenu.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "seed/StateSeeder.h"
#include "sound/GameSound.h"
#include "support/ImageFixtures.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr int kMedalDecideKey = 0x2E;  // C

std::int32_t& Medals(std::int32_t job, std::int32_t gradeIndex) {
    return g_GameRecord.orderCounts[static_cast<std::size_t>(3 * job + gradeIndex)];
}

// The menus above the opener, bottom first.
std::vector<CMenuData*> MenusOpenAbove(CMenuData* opener) {
    std::vector<CMenuData*> menus;
    for (CMenuData* m = opener->next.get(); m != nullptr; m = m->next.get()) menus.push_back(m);
    return menus;
}

class MedalMenusTest : public ::testing::Test {
protected:
    MedalMenusTest() {
        tools::SeedSampleState(g_GameRecord);
        g_GameRecord.orderCounts.fill(0);
    }

    ListMenuRig rig;
};

// Skill help codes: 2048 + 216 + 3 x class + grade index.
TEST_F(MedalMenusTest, ClosingTheAwardCountsTheMedalAndAnnouncesTheNewSkillsGoldFirst) {
    struct AwardCase {
        const char* name;
        std::int32_t job;
        std::int32_t heldIndex;  // a medal of this grade index held before, -1 none
        std::int32_t grade;
        std::vector<std::int32_t> noticeCodes;  // bottom to top
    };
    const AwardCase cases[] = {
        {"first gold", 0, -1, 3, {2266, 2265, 2264}},
        {"silver after gold", 0, 2, 2, {}},
        {"bronze after silver", 0, 1, 1, {}},
        {"silver over bronze", 5, 0, 2, {2280}},
        {"gold of the last class with skills", 24, -1, 3, {2338, 2337, 2336}},
        {"gold of a class without skills", 26, -1, 3, {}},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_GameRecord.orderCounts.fill(0);
        if (c.heldIndex >= 0) Medals(c.job, c.heldIndex) = 1;
        g_GameRecord.roster[1].jobId = c.job;
        g_GameRecord.roster[1].icon = -1;
        CMenuData* award = rig.Open(kGetOrderMenuId, c.grade + 65536 * 1);
        ASSERT_EQ(award->state, 0);
        // Nothing counts until it closes.
        EXPECT_EQ(Medals(c.job, c.grade - 1), c.heldIndex == c.grade - 1 ? 1 : 0);
        rig.game.Tap(kMedalDecideKey);
        EXPECT_GE(award->state, 1);
        EXPECT_EQ(rig.MenuSounds()[0], 10);
        EXPECT_EQ(Medals(c.job, c.grade - 1), c.heldIndex == c.grade - 1 ? 2 : 1);
        EXPECT_EQ(g_GameRecord.roster[1].icon, c.grade);
        std::vector<std::int32_t> codes;
        for (CMenuData* menu : MenusOpenAbove(rig.opener))
            if (auto* notice = dynamic_cast<CGetOrderSkillMenu*>(menu)) codes.push_back(notice->help().code);
        EXPECT_EQ(codes, c.noticeCodes);
        CloseAllMenus(rig.opener);
        rig.game.Frames(10);
        rig.MenuSounds();
    }
}

// The company bonuses follow the new count at once: class 0's bronze skill
// gives HP +150 to the whole company (the party's leader is of class 0).
TEST_F(MedalMenusTest, ClosingTheAwardRecomputesTheCompanyBonuses) {
    g_GameRecord.roster[1].jobId = 0;
    g_GameRecord.orderStatus.Recalculate(g_GameRecord);
    const double leaderHp = g_GameRecord.party[0].maxHp.Get();
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 0);
    rig.Open(kGetOrderMenuId, 1 + 65536 * 1);
    rig.game.Tap(kMedalDecideKey);
    EXPECT_EQ(Medals(0, 0), 1);
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 150);
    EXPECT_EQ(g_GameRecord.party[0].maxHp.Get(), leaderHp + 150);
}

TEST_F(MedalMenusTest, ParametersNamingNoGradeNoEntryOrNoMedalSkillAreRefused) {
    const std::int32_t beyondRoster = static_cast<std::int32_t>(g_GameRecord.roster.size());
    const struct {
        const char* name;
        std::int32_t id, param;
    } cases[] = {
        {"award grade 0", kGetOrderMenuId, 0},
        {"award grade 4", kGetOrderMenuId, 4},
        {"award past the roster", kGetOrderMenuId, 1 + 65536 * beyondRoster},
        {"award negative", kGetOrderMenuId, -1},
        {"skill of class 25", kGetOrderSkillMenuId, 65536 * 25 + 1},
        {"skill grade 0", kGetOrderSkillMenuId, 65536 * 3},
        {"skill grade 4", kGetOrderSkillMenuId, 65536 * 3 + 4},
        {"skill negative class", kGetOrderSkillMenuId, -65536 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_JingleLock = false;
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        EXPECT_GE(menu->state, 1);
        rig.game.Frames(10);
        // The refusal, then the opening's own sound.
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
        EXPECT_FALSE(rig.OnChain(menu));
        EXPECT_FALSE(g_JingleLock);
        for (const std::int32_t count : g_GameRecord.orderCounts) EXPECT_EQ(count, 0);
    }
}

// The 64 x 64 cell of grade g is at column g mod 2, row g div 2 of the
// picture; it fades in over 16 frames once the window stands open, as the
// award's sound plays (number 5).
TEST_F(MedalMenusTest, TheMedalPictureFadesInOverSixteenFramesOnceTheWindowIsOpen) {
    std::vector<Colour> teal(128 * 128, 0xff008080);
    test::WriteGameImage("data_r\\otherimg\\order", test::RgbaPicture(128, 128, teal));
    const struct {
        std::int32_t grade;
        int srcX, srcY;
        const char* gradeLine;
    } cases[] = {
        {1, 64, 0, "ブロンズ勲章が授与されました！"},
        {2, 0, 64, "シルバー勲章が授与されました！"},
        {3, 64, 64, "ゴールド勲章が授与されました！"},
    };
    g_GameRecord.roster[2].results[kDiedAchievementId] = AchievementEntry{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        auto* award = static_cast<CGetOrderMenu*>(OpenMenu(rig.opener, kGetOrderMenuId, c.grade + 65536 * 2));
        ASSERT_NE(award->picture(), nullptr);
        const TextureId texture = award->picture()->texture;
        std::vector<int> alphas;
        std::vector<std::vector<int>> sounds;
        for (int frame = 0; frame < 30; ++frame) {
            rig.game.device.ClearRecord();
            rig.game.Frame();
            const auto quads = rig.game.device.QuadsWith(texture);
            // Unseen while the window opens.
            if (quads.empty() || (alphas.empty() && quads[0].colours.topLeft >> 24 == 0)) continue;
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_EQ(quads[0].srcX, c.srcX);
            EXPECT_EQ(quads[0].srcY, c.srcY);
            EXPECT_EQ(quads[0].srcW, 64);
            EXPECT_EQ(quads[0].left, 302 + 16 + 302);
            EXPECT_EQ(quads[0].top, 284 + 16 + 14);
            alphas.push_back(static_cast<int>(quads[0].colours.topLeft >> 24));
            sounds.push_back(rig.MenuSounds());
        }
        // 255 x n / 16, truncated, for n = 1 .. 16, then held.
        const std::vector<int> expected = {15,  31,  47,  63,  79,  95,  111, 127, 143,
                                           159, 175, 191, 207, 223, 239, 255, 255};
        ASSERT_GE(alphas.size(), expected.size());
        EXPECT_EQ(std::vector<int>(alphas.begin(), alphas.begin() + 17), expected);
        // The opening's own sound, then the award's as the window stands open.
        EXPECT_EQ(sounds[0], (std::vector<int>{9, 5}));
        EXPECT_EQ(sounds[1], std::vector<int>{});
        const auto* fell = rig.game.device.FindText("戦死した");
        ASSERT_NE(fell, nullptr);
        EXPECT_EQ(fell->x, 302 + 126);
        EXPECT_EQ(fell->y, 284 + 106);
        const auto* gradeLine = rig.game.device.FindText(c.gradeLine);
        ASSERT_NE(gradeLine, nullptr);
        EXPECT_EQ(gradeLine->y, 284 + 156);
        CloseAllMenus(rig.opener);
        rig.game.Frames(10);
        CloseAllMenus(rig.opener);
        rig.game.Frames(10);
        rig.MenuSounds();
    }
}

// The title stands directly above the skill's help, as wide and 50 high,
// with its words centred in it.
TEST_F(MedalMenusTest, TheSkillNoticeTitleStandsOnTheHelp) {
    auto* notice = static_cast<CGetOrderSkillMenu*>(OpenMenu(rig.opener, kGetOrderSkillMenuId, 65536 * 2 + 1));
    rig.game.Frames(10);
    const CPlaneWindow& title = notice->title();
    const CAutoSkillHelpWindow& help = notice->help();
    const auto box = [](const auto& window) {
        return std::array<double, 4>{static_cast<double>(window.x), static_cast<double>(window.y),
                                     static_cast<double>(window.width), static_cast<double>(window.height)};
    };
    const std::array<double, 4> above = box(help);
    EXPECT_EQ(box(title), (std::array<double, 4>{above[0], above[1] - 50, above[2], 50}));
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* words = rig.game.device.FindText("新しい勲章スキルを習得した！");
    ASSERT_NE(words, nullptr) << rig.game.device.TextList();
    EXPECT_GT(words->y, title.y);
    EXPECT_LT(words->y, title.y + 50);
    CloseAllMenus(rig.opener);
    rig.game.Frames(10);
}

TEST_F(MedalMenusTest, TheSkillNoticeWaitsThirtyFramesAndGivesTheMusicBack) {
    g_MusicVolumeOption = 100;
    const struct {
        const char* name;
        std::int32_t track;
        int closingFrame;  // of the notice's own count
        std::int32_t trackAfter;
        std::int32_t countdownAfter;  // three frames after the close
    } cases[] = {
        // 450 - 34 = 416.
        {"early", 7, 34, 7, 413},
        // 450 - 441 = 9: never under 21.
        {"late", 7, 441, 7, 18},
        // The wipe-out music is left off.
        {"wipe-out music", 1, 34, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_BgmState = CBgmState{};
        g_BgmState.currentTrack = c.track;
        CMenuData* notice = OpenMenu(rig.opener, kGetOrderSkillMenuId, 65536 * 2 + 1);
        EXPECT_EQ(g_BgmState.currentTrack, 0);
        EXPECT_TRUE(g_JingleLock);
        // The cancel pressed in its 30th frame is not taken.
        rig.game.Frames(29);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{4, 9}));
        rig.game.Tap(test::kCancelKey);
        EXPECT_EQ(notice->state, 0);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
        // The tap took four frames: 33 so far.
        rig.game.Frames(c.closingFrame - 34);
        rig.game.Tap(test::kCancelKey);
        EXPECT_GE(notice->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        EXPECT_EQ(g_BgmState.currentTrack, c.trackAfter);
        EXPECT_EQ(g_BgmState.countdown, c.countdownAfter);
        EXPECT_FALSE(g_JingleLock);
        rig.game.Frames(10);
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The medal list over the seeded company (classes 0 to 3 unlocked), class 0
// shown first. Grade window at (390, 20), effects window at (390, 180): their
// interiors start 16 further in.
class OrderListMenuTest : public ::testing::Test {
protected:
    OrderListMenuTest() {
        tools::SeedSampleState(g_GameRecord);
        g_GameRecord.orderCounts.fill(0);
        g_GameRecord.orderFlags.fill(0);
    }
    COrderListMenu* OpenList() {
        g_GameRecord.orderStatus.Recalculate(g_GameRecord);
        auto* menu = static_cast<COrderListMenu*>(rig.Open(kOrderListMenuId, 0));
        rig.game.Frames(10);
        rig.MenuSounds();
        return menu;
    }
    const test::RecordingGraphicsDevice& DrawFrame() {
        rig.game.device.ClearRecord();
        rig.game.Frame();
        return rig.game.device;
    }

    ListMenuRig rig;
};

// Silver held 150 times teaches silver and bronze; gold stays unlearned. The
// count beside a medal stops at 99.
TEST_F(OrderListMenuTest, TheGradeRowsShowTheLearnedSkillsAndTheCountsUpTo99) {
    Medals(0, 1) = 150;
    COrderListMenu* menu = OpenList();
    ASSERT_EQ(menu->CurrentJob(), 0);
    ASSERT_NE(menu->GradeSkill(0), nullptr);
    EXPECT_EQ(menu->GradeSkill(0)->id, 216);
    ASSERT_NE(menu->GradeSkill(1), nullptr);
    EXPECT_EQ(menu->GradeSkill(1)->id, 217);
    EXPECT_EQ(menu->GradeSkill(2), nullptr);
    const auto& device = DrawFrame();
    const int left = 390 + 16, top = 20 + 16;
    const auto* unlearned = device.FindText("未習得");
    ASSERT_NE(unlearned, nullptr);
    EXPECT_EQ(unlearned->x, left + 240);
    EXPECT_EQ(unlearned->y, top + 21 + 80);
    EXPECT_EQ(unlearned->colour, 0xffb0b0b0);
    const auto* shown = device.FindText("99");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, left + 170);
    EXPECT_EQ(shown->y, top + 21 + 40);
    EXPECT_EQ(device.FindText("150"), nullptr);
    EXPECT_EQ(Medals(0, 1), 150);
    EXPECT_NE(device.FindText("無効化"), nullptr);
}

// A class past the 25 with medal skills still earns medals: class 30
// "小人", the only one unlocked and so shown first, counts its 3 bronze and
// 1 gold. It has no skill to switch off: each row shows "未習得", and no
// check box is drawn or answers a click.
TEST_F(OrderListMenuTest, AClassWithoutMedalSkillsShowsItsCounts) {
    const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
    AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
    g_GameRecord.jobUnlocked.fill(0);
    g_GameRecord.jobUnlocked[30] = 1;
    Medals(30, 0) = 3;
    Medals(30, 2) = 1;
    COrderListMenu* menu = OpenList();
    ASSERT_EQ(menu->CurrentJob(), 30);
    const auto& device = DrawFrame();
    const int left = 390 + 16, top = 20 + 16;
    std::vector<std::pair<std::string, int>> counts;  // the texts after the "×", top down
    for (const auto& text : device.Texts())
        if (text.x == left + 170) counts.emplace_back(text.utf8, text.y);
    EXPECT_EQ(counts, (std::vector<std::pair<std::string, int>>{{"3", top + 21}, {"0", top + 61}, {"1", top + 101}}));
    EXPECT_EQ(device.FindTexts("未習得").size(), 3u);
    // A box's mark is the system sheet's 16 x 16 cell at (208, 32) or (208, 48),
    // 4 pixels into the box at (530, 21 + 40 x grade).
    for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
        EXPECT_FALSE(quad.srcX == 208 && quad.srcW == 16 && static_cast<int>(quad.left) == left + 534)
            << "a check box at y " << quad.top;
    for (int grade = 0; grade < 3; ++grade) {
        rig.ClickAt(left + 530 + 12, top + 21 + 40 * grade + 12);
        EXPECT_TRUE(rig.MenuSounds().empty()) << grade;
    }
    for (int grade = 0; grade < 3; ++grade) EXPECT_EQ(g_GameRecord.orderFlags[static_cast<std::size_t>(90 + grade)], 0);
}

// Each grade row begins with its medal icon, bronze, silver and gold: the
// system sheet's 24 x 24 cells at (64, 0), (88, 0) and (112, 0), at (120, y - 6)
// of the grade window for the row at y = 21 + 40 x grade index.
TEST_F(OrderListMenuTest, EachGradeRowBeginsWithItsMedalIcon) {
    const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
    AddTexture(g_SystemTexture, sheet, "system", 256, 256, false, 0);
    OpenList();
    const auto& device = DrawFrame();
    std::vector<std::array<int, 3>> icons;  // source x, screen left, screen top
    for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
        if (quad.srcW == 24 && quad.srcH == 24 && quad.srcY == 0)
            icons.push_back({quad.srcX, static_cast<int>(quad.left), static_cast<int>(quad.top)});
    const int left = 390 + 16, top = 20 + 16;
    EXPECT_EQ(icons, (std::vector<std::array<int, 3>>{
                         {64, left + 120, top + 15}, {88, left + 120, top + 55}, {112, left + 120, top + 95}}));
}

// Class 0's bronze skill gives the company HP +150; the box and the two
// buttons switch it off and on, the buttons over all 96 switches.
TEST_F(OrderListMenuTest, TheSwitchesTurnTheSkillsOffAndOnAtOnce) {
    Medals(0, 0) = 1;
    // Gold of the archers teaches "撃墜": a medal effect the battle reads, off
    // under "すべて無効化" as every other.
    Medals(1, 2) = 1;
    COrderListMenu* menu = OpenList();
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 150);
    EXPECT_NE(menu->effectsText().GetText().find("HP:+150"), std::string::npos) << menu->effectsText().GetText();

    // Box 0 at (530, 21), 24 wide, in the grade window.
    rig.ClickAt(390 + 16 + 530 + 12, 20 + 16 + 21 + 12);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(g_GameRecord.orderFlags[0], 1);
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 0);
    EXPECT_EQ(menu->effectsText().GetText().find("HP:"), std::string::npos);

    // "すべて有効化" at (200, -8) and "すべて無効化" at (350, -8), 120 wide, in
    // the effects window.
    const int buttonY = 180 + 16 - 8 + 16;
    g_GameRecord.orderFlags[95] = 1;
    rig.ClickAt(390 + 16 + 200 + 60, buttonY);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    for (const std::uint8_t off : g_GameRecord.orderFlags) EXPECT_EQ(off, 0);
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 150);
    EXPECT_TRUE(OrderEffectOn(OrderState::kIgnoreFlyingEvasion));
    rig.ClickAt(390 + 16 + 350 + 60, buttonY);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    for (const std::uint8_t off : g_GameRecord.orderFlags) EXPECT_EQ(off, 1);
    EXPECT_EQ(g_GameRecord.orderStatus.maxHp.Get(), 0);
    for (int state = 0; state < kOrderStateCount; ++state) EXPECT_FALSE(OrderEffectOn(state)) << state;
    EXPECT_EQ(menu->state, 0);
}

// A skill switched off in the list stays off in the saved game: a new game
// turns every switch on again, and loading the save turns it off once more.
TEST_F(OrderListMenuTest, ASwitchLastsThroughASaveAndANewGameClearsIt) {
    constexpr std::int32_t kSlot = 6;
    Medals(0, 0) = 1;
    OpenList();
    rig.ClickAt(390 + 16 + 530 + 12, 20 + 16 + 21 + 12);
    ASSERT_EQ(g_GameRecord.orderFlags[0], 1);
    ASSERT_TRUE(SaveGame(g_GameRecord, kSlot));

    g_GameRecord.Reset();
    for (const std::uint8_t off : g_GameRecord.orderFlags) EXPECT_EQ(off, 0);

    ASSERT_TRUE(LoadGame(kSlot));
    EXPECT_EQ(g_GameRecord.orderFlags[0], 1);
    EXPECT_EQ(std::count(g_GameRecord.orderFlags.begin(), g_GameRecord.orderFlags.end(), 1), 1);
}

// Every class's gold: the bonuses, then a trait a line; a line that would
// start past y 530 starts a new column 200 to the right, at y 50.
TEST_F(OrderListMenuTest, TheEffectsRunOnInColumnsTwoHundredApart) {
    for (std::int32_t job = 0; job < 25; ++job) Medals(job, 2) = 1;
    COrderListMenu* menu = OpenList();
    const auto& segments = menu->effectsText().segments;
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.front().x, 0);
    EXPECT_EQ(segments.front().y, 50);
    std::vector<int> columnTops;
    int lowest = 0;
    for (const HelpSegment& segment : segments) {
        if (segment.y == 50) columnTops.push_back(segment.x);
        lowest = std::max(lowest, segment.y);
    }
    ASSERT_GE(columnTops.size(), 2u);
    for (std::size_t c = 0; c < columnTops.size(); ++c) EXPECT_EQ(columnTops[c], 200 * static_cast<int>(c));
    // No line starts below 530 + one line.
    EXPECT_LE(lowest, 530 + 30);
    EXPECT_GT(lowest, 530 - 30);
    // A full column's last line starts at 530 at most, and the next line
    // would have started past it.
    std::map<int, std::vector<int>> lineTops;
    for (const HelpSegment& segment : segments) lineTops[segment.x].push_back(segment.y);
    for (auto& [x, tops] : lineTops) {
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    }
    ASSERT_GE(lineTops.at(0).size(), 2u);
    const int lineHeight = lineTops.at(0)[1] - lineTops.at(0)[0];
    for (const auto& [x, tops] : lineTops) {
        if (x == columnTops.back()) continue;
        SCOPED_TRACE(x);
        EXPECT_LE(tops.back(), 530);
        EXPECT_GT(tops.back() + lineHeight, 530);
    }
}

// Inside the grade window, grade row i at (200, 13 + 40 i), 130 wide, and
// its box at (530, 21 + 40 i), 24 wide; inside the effects window the two
// buttons at (200, -8) and (350, -8), 120 wide.
TEST_F(OrderListMenuTest, TheRowsBoxesAndButtonsStandInPlace) {
    COrderListMenu* menu = OpenList();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int y = static_cast<int>(40 * i);
        const CSelectElement& row = menu->gradeRow(i);
        EXPECT_EQ((std::array<int, 3>{row.x, row.y, row.width}), (std::array<int, 3>{200, 13 + y, 130}));
        const CPointerCheckBox& box = menu->disableBox(i);
        EXPECT_EQ((std::array<int, 3>{box.x, box.y, box.width}), (std::array<int, 3>{530, 21 + y, 24}));
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const CSelectElement& button = menu->button(k);
        EXPECT_EQ((std::array<int, 3>{button.x, button.y, button.width}),
                  (std::array<int, 3>{k == 0 ? 200 : 350, -8, 120}));
    }
}

// Deciding a class row opens nothing and changes nothing: the list only shows.
TEST_F(OrderListMenuTest, DecidingAClassDoesNothing) {
    Medals(1, 0) = 1;
    COrderListMenu* menu = OpenList();
    const auto counts = g_GameRecord.orderCounts;
    const auto switches = g_GameRecord.orderFlags;
    rig.game.Tap(Key::Down);
    EXPECT_EQ(menu->CurrentJob(), 1);
    ASSERT_NE(menu->GradeSkill(0), nullptr);
    EXPECT_EQ(menu->GradeSkill(0)->id, 219);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    EXPECT_EQ(menu->next, nullptr);
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(g_GameRecord.orderCounts, counts);
    EXPECT_EQ(g_GameRecord.orderFlags, switches);
}

}  // namespace
}  // namespace qm
