// Learning and forgetting skills through the real frame driver: the learning
// question with the skill's help at the level held and the next, what "はい"
// pays, the forgetting question's refund and warning, and the stock rule that
// keeps a class from forgetting while its members wear an item the stock
// could not take back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "support/TextInk.h"
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/LearnSkillMenu.h"
#include "game/record/JobSkills.h"
#include "menus/events/GainNotices.h"
#include "menus/church/SkillTree.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Class 0's tree as the game data has it: entry 1 is auto skill 30
// (2078, levels free / 50 / 200; a new game knows its first), entry 3 is
// command skill 11 (14 / 80 / 160), entry 24 the secret art 156.
constexpr int kTreeJob = 0;
constexpr std::int32_t kTreeAutoEntry = 1;
constexpr std::int32_t kTreeCommandEntry = 3;
constexpr std::int32_t kTreeSecretEntry = 24;

int SkillLevelOf(std::int32_t entry) {
    return static_cast<int>(g_GameRecord.skillLevels[kTreeJob][static_cast<std::size_t>(entry)].Get());
}
void SetSkillLevelOf(std::int32_t entry, int level) {
    g_GameRecord.skillLevels[kTreeJob][static_cast<std::size_t>(entry)].Set(level);
}
double TreeJobCp() { return g_GameRecord.village.cp[kTreeJob].Get(); }
void SetTreeJobCp(double cp) { g_GameRecord.village.cp[kTreeJob].Set(cp); }

const test::RecordingGraphicsDevice& DrawSkillFrame(ListMenuRig& rig) {
    rig.game.device.ClearRecord();
    rig.game.Frame();
    return rig.game.device;
}

// The skill trees opened with the pointer off every window; the first tab is
// "全て" (no one in the party), its first row class 0.
CSkillLearnMenu* OpenSkillTrees(ListMenuRig& rig) {
    rig.game.MoveMouse(5, 760);
    auto* menu = dynamic_cast<CSkillLearnMenu*>(rig.Open(kSkillLearnMenuId));
    EXPECT_NE(menu, nullptr);
    if (menu != nullptr) {
        EXPECT_EQ(menu->CurrentJob(), kTreeJob);
    }
    rig.MenuSounds();
    return menu;
}

// Class 0's nodes on screen: the panel's interior starts at (406, 36), a
// node at (column x 50, row x 50) from there.
struct TreeNodeBox {
    int x, y;
};
constexpr TreeNodeBox kFirstNodeBox{556, 36};     // entry 0, column 3, row 0
constexpr TreeNodeBox kCommandNodeBox{556, 86};   // entry 3, column 3, row 1
constexpr TreeNodeBox kLockedNodeBox{406, 136};   // entry 4, column 0, row 2, behind entry 3
constexpr TreeNodeBox kSecretNodeBox{806, 686};   // entry 24, column 8, row 13
constexpr std::int32_t kTreeLockedEntry = 4;


// The question's "はい" is its first row, highlighted when it opens.
void AnswerQuestionYes(ListMenuRig& rig) {
    rig.game.MoveMouse(10, 10);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
}

TEST(SkillMenusTest, TheQuestionsOpenOnlyForASkillOrClassTheyCanAskAbout) {
    ASSERT_EQ(g_PlayerJobTable.size(), 32u);
    struct Case {
        const char* name;
        std::int32_t id, param;
        bool opens;
    };
    const Case cases[] = {
        {"an entry to buy", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, kTreeCommandEntry), true},
        {"the last entry, a secret art", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, kTreeSecretEntry), true},
        {"past the last entry", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, 25), false},
        {"a skill learned to its top", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, 0), false},
        {"a row with no class", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(25, 0), false},
        {"class 255", kSkillLearnYesNoMenuId, 255, false},
        {"a negative entry", kSkillLearnYesNoMenuId, -1, false},
        {"the largest int", kSkillLearnYesNoMenuId, 0x7fffffff, false},
        {"class 0", kForgetYesNoMenuId, 0, true},
        {"class 24", kForgetYesNoMenuId, 24, true},
        {"class 25, a row with no class", kForgetYesNoMenuId, 25, false},
        {"class 32", kForgetYesNoMenuId, 32, false},
        {"class -1", kForgetYesNoMenuId, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        ExpectParameterAnswer(rig, c.id, c.param, c.opens);
    }
}

TEST(SkillMenusTest, TheLearningQuestionShowsTheLevelHeldBesideTheNextAndWhatItCosts) {
    struct Case {
        const char* name;
        std::int32_t entry;
        int learned;
        double cp;
        std::int32_t helpCode;  // the skill's help code in both windows
        int heldShown;          // the level the left window shows; 0 none
        const char* cpText;
        const char* costText;
    };
    const Case cases[] = {
        {"a command skill at level 1", kTreeCommandEntry, 1, 50000, 11, 1, "9999", "80"},
        {"not learned yet, unlimited CP", kTreeCommandEntry, 0, 99995, 11, 0, "∞", "14"},
        {"an auto skill at level 1, CP at the limit", kTreeAutoEntry, 1, 99990, 2078, 1, "9999", "50"},
        {"an auto skill at level 2", kTreeAutoEntry, 2, 1234, 2078, 2, "1234", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetSkillLevelOf(c.entry, c.learned);
        SetTreeJobCp(c.cp);
        const auto* menu = dynamic_cast<CSkillLearnYesNoMenu*>(rig.Open(kSkillLearnYesNoMenuId,
                                                                        EncodeSkillLearnParam(kTreeJob, c.entry)));
        ASSERT_NE(menu, nullptr);
        // Both windows 350 wide, meeting at x 412, 150 down.
        const CSkillHelpWindow& held = *menu->currentHelp();
        const CSkillHelpWindow& next = *menu->nextHelp();
        EXPECT_EQ(held.GetDefaultSize().width, 350);
        EXPECT_EQ(std::make_pair(held.x, held.y), std::make_pair(62.0, 150.0));
        EXPECT_EQ(std::make_pair(next.x, next.y), std::make_pair(412.0, 150.0));
        EXPECT_EQ(next.code, c.helpCode);
        EXPECT_EQ(next.param, c.learned + 1);
        if (c.heldShown == 0) {
            EXPECT_LT(held.code, 0);
        } else {
            EXPECT_EQ(held.code, c.helpCode);
            EXPECT_EQ(held.param, c.heldShown);
        }

        // The prompt at (762, 150): its interior starts at (778, 166) and
        // ends 176 across, where the numbers end.
        const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
        const struct {
            const char* text;
            int x, y;
            bool rightAligned;
        } texts[] = {{"CP", 778, 166, false},      {c.cpText, 778, 166, true}, {"必要CP", 778, 186, false},
                     {c.costText, 778, 186, true}, {"習得しますか？", 778, 216, false}};
        for (const auto& t : texts) {
            SCOPED_TRACE(t.text);
            const std::vector<const test::RecordedText*> found = device.FindTexts(t.text);
            ASSERT_FALSE(found.empty()) << device.TextList();
            const test::RecordedText& drawn = *found.back();
            EXPECT_EQ(drawn.y, t.y);
            if (t.rightAligned) {
                EXPECT_EQ(drawn.Right(), 954);
            } else {
                EXPECT_EQ(drawn.x, t.x);
            }
        }
    }
}

// A white arrow, 40 wide and 100 high, points from the held level's help to
// the next level's across the gap at x 417, its tip at the middle of the
// windows' height h: (397, 100 + h/2), (437, 150 + h/2), (397, 200 + h/2).
TEST(SkillMenusTest, TheLearningQuestionPointsFromTheLevelHeldToTheNext) {
    ListMenuRig rig;
    SetSkillLevelOf(kTreeCommandEntry, 1);
    const auto* menu = dynamic_cast<CSkillLearnYesNoMenu*>(
        rig.Open(kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, kTreeCommandEntry)));
    ASSERT_NE(menu, nullptr);
    const float middle = static_cast<float>(menu->nextHelp()->GetDefaultSize().height / 2);
    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    std::vector<std::vector<std::pair<float, float>>> triangles;
    for (const test::RecordedCall* draw : device.Draws()) {
        if (draw->texture != 0 || draw->vertices.size() != 3) continue;
        std::vector<std::pair<float, float>> points;
        for (const Vertex& v : draw->vertices) {
            EXPECT_EQ(v.colour, 0xffffffffu);
            points.emplace_back(v.x, v.y);
        }
        triangles.push_back(points);
    }
    const std::vector<std::vector<std::pair<float, float>>> expected = {
        {{397.0f, 100 + middle}, {437.0f, 150 + middle}, {397.0f, 200 + middle}}};
    EXPECT_EQ(triangles, expected);
}

TEST(SkillMenusTest, YesPaysTheNextLevelUnlessTheCpAreUnlimitedAndRefusesALevelTheCpNoLongerBuy) {
    struct Case {
        const char* name;
        double cp;
        double cpWhenAnswered;  // a script may change the CP meanwhile
        int levelAfter;
        double cpAfter;
        std::vector<int> sounds;
        bool closes;
    };
    const Case cases[] = {
        {"pays level 2's 80", 100, 100, 2, 20, {30}, true},
        {"exactly the cost", 80, 80, 2, 0, {30}, true},
        {"unlimited CP pay nothing", 99991, 99991, 2, 99991, {30}, true},
        {"99990 still pay", 99990, 99990, 2, 99910, {30}, true},
        {"CP spent meanwhile", 100, 79, 1, 79, {11}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetSkillLevelOf(kTreeCommandEntry, 1);
        SetTreeJobCp(c.cp);
        CMenuData* menu = rig.Open(kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kTreeJob, kTreeCommandEntry));
        SetTreeJobCp(c.cpWhenAnswered);
        AnswerQuestionYes(rig);
        EXPECT_EQ(SkillLevelOf(kTreeCommandEntry), c.levelAfter);
        EXPECT_EQ(TreeJobCp(), c.cpAfter);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(menu->state >= 1, c.closes);
    }
}

TEST(SkillMenusTest, TheForgetQuestionNamesTheClassTheRefundAndWarnsInRed) {
    ListMenuRig rig;
    // Entry 3 to level 3 (14 + 80 + 160) and entry 1 to level 2 (its free
    // first level is kept: 50 back).
    SetSkillLevelOf(kTreeCommandEntry, 3);
    SetSkillLevelOf(kTreeAutoEntry, 2);
    const auto* menu = dynamic_cast<CForgetYesNoMenu*>(rig.Open(kForgetYesNoMenuId, kTreeJob));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->refund(), 304);
    EXPECT_EQ(SkillLevelOf(kTreeCommandEntry), 3);  // only counted

    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    // The question window at (252, 256), the class window at (452, 320).
    const struct {
        const char* text;
        int x, y;
        Colour colour;
    } texts[] = {{"本当に忘れさせますか？", 268, 272, 0xff000000},
                 {"※作戦と装備は全てリセットされます！", 268, 292, 0xffff0000},
                 {"戦士", 468, 336, 0xff000000},
                 {"獲得できるCP : 304", 468, 360, 0xff000000}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const test::RecordedText* drawn = device.FindText(t.text);
        ASSERT_NE(drawn, nullptr) << device.TextList();
        EXPECT_EQ(drawn->x, t.x);
        EXPECT_EQ(drawn->y, t.y);
        EXPECT_EQ(drawn->colour, t.colour);
    }

    AnswerQuestionYes(rig);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    EXPECT_EQ(SkillLevelOf(kTreeCommandEntry), 0);
    EXPECT_EQ(SkillLevelOf(kTreeAutoEntry), 1);
    EXPECT_EQ(TreeJobCp(), 304);
}

// Forgetting takes off what the class's members wear: an item whose count
// would pass 999 cannot go back, so the class cannot forget until the stock
// has room, and the question says so.
TEST(SkillMenusTest, AClassWhoseMemberWearsAnItemHeld999TimesCannotForget) {
    constexpr std::int32_t kSword = 1;
    struct Case {
        std::int32_t held;
        std::vector<int> sounds;
        bool forgets;
    };
    const Case cases[] = {{999, {11}, false}, {998, {42}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " held");
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kTreeJob, 20, false), 0);
        CPlayerCharacter& member = g_GameRecord.party[0];
        SetStockCount(g_GameRecord, kSword, 1);
        ASSERT_TRUE(member.SetEquipment(0, kSword, true, true, false));
        SetStockCount(g_GameRecord, kSword, c.held);
        SetSkillLevelOf(kTreeCommandEntry, 1);
        SetTreeJobCp(5);

        CMenuData* menu = rig.Open(kForgetYesNoMenuId, kTreeJob);
        AnswerQuestionYes(rig);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(menu->state == 0, !c.forgets);
        EXPECT_EQ(member.equipment.items[0], c.forgets ? kNoItem : kSword);
        EXPECT_EQ(GetStockCount(g_GameRecord, kSword), 999);  // kept, or the sword back on 998
        EXPECT_EQ(SkillLevelOf(kTreeCommandEntry), c.forgets ? 0 : 1);
        EXPECT_EQ(TreeJobCp(), c.forgets ? 19 : 5);
        if (c.forgets) continue;
        // The question stays and its red line says why, in place of the warning.
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto* why = rig.game.device.FindText("装備品が倉庫に入りきりません！");
        ASSERT_NE(why, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(why->colour, 0xffff0000u);
        EXPECT_EQ(rig.game.device.FindText("※作戦と装備は全てリセットされます！"), nullptr);
    }
}

// --- the skill trees -------------------------------------------------------------

// A node's fill and frame tell how far it is learned and whether the CP buy
// its next level now; a node the CP buy pulses under a white overlay.
TEST(SkillMenusTest, ANodesFillAndFrameFollowItsLevelsItsPrerequisiteAndTheCp) {
    struct Case {
        const char* name;
        int commandLevel;  // entry 3's; entry 4 stands behind it
        double cp;
        TreeNodeBox box;
        Colour fill;
        int frame;  // the frame's thickness
        Colour frameColour;
        bool pulses;
        const char* cost;  // "Master!", "CP.n" or "？？？"
        Colour costColour;
    };
    const Case cases[] = {
        {"not learned, bought with the CP at hand", 0, 14, kCommandNodeBox, 0xffc0ffc0, 3, 0xffff0080, true, "CP.14",
         0xff000000},
        {"level 1, the CP short of level 2", 1, 79, kCommandNodeBox, 0xffffff40, 1, 0xff404040, false, "CP.80",
         0xffff0000},
        {"all three levels", 3, 5000, kCommandNodeBox, 0xffffb000, 1, 0xff404040, false, "Master!", 0xffff0000},
        {"behind an unlearned prerequisite", 0, 5000, kLockedNodeBox, 0xffb0b0b0, 1, 0xff404040, false, "？？？",
         0xff000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetSkillLevelOf(kTreeCommandEntry, c.commandLevel);
        SetTreeJobCp(c.cp);
        OpenSkillTrees(rig);
        const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
        const std::vector<Colour> whole = device.FillColoursAt(c.box.x, c.box.y, 140, 40);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(whole.front(), c.fill);
        EXPECT_EQ(whole.size() == 2 && (whole.back() & 0x00ffffffu) == 0x00ffffffu, c.pulses);
        // The frame's top edge across the box.
        EXPECT_EQ(device.FillColoursAt(c.box.x, c.box.y, 140, c.frame), std::vector<Colour>{c.frameColour});
        // "？？？" stands where the name would, the rest below it.
        const bool locked = c.box.x == kLockedNodeBox.x;
        const std::pair<int, int> at =
            locked ? std::make_pair(c.box.x + 34, c.box.y + 4) : std::make_pair(c.box.x + 76, c.box.y + 24);
        bool shown = false;
        for (const test::RecordedText* cost : device.FindTexts(c.cost))
            shown |= std::make_pair(cost->x, cost->y) == at && cost->colour == c.costColour;
        EXPECT_TRUE(shown) << device.TextList();
    }
}

// The warriors' tree on screen, its filled rows included: no node's box
// overlaps another's, and no node drawn later covers a "CP.x" of one drawn
// before (nodes 100 pixels apart once hid 40 pixels of their left neighbour).
TEST(SkillMenusTest, NoNodeOfATreeCoversAnother) {
    ListMenuRig rig;
    SetTreeJobCp(5000);
    // Every level 1 learned: no node is locked, and most show the cost of their next.
    for (CNumber& level : g_GameRecord.skillLevels[kTreeJob]) level.Set(1);
    OpenSkillTrees(rig);
    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    std::vector<test::RecordedQuad> nodes;
    for (const test::RecordedQuad& quad : device.FilledQuads())
        if (quad.Width() == 140.5f && quad.Height() == 40.5f) nodes.push_back(quad);
    ASSERT_GE(nodes.size(), 20u);
    for (std::size_t a = 0; a < nodes.size(); ++a)
        for (std::size_t b = a + 1; b < nodes.size(); ++b) {
            // A node's pulse lies over its own fill at the same place.
            if (nodes[a].left == nodes[b].left && nodes[a].top == nodes[b].top) continue;
            EXPECT_FALSE(test::InkOf(nodes[a]).Overlaps(test::InkOf(nodes[b])))
                << test::InkOf(nodes[a]) << " and " << test::InkOf(nodes[b]);
        }
    int costs = 0;
    for (const test::RecordedText* cost : device.TextsContaining(u8"CP.")) {
        ++costs;
        for (const test::RecordedQuad& node : nodes)
            if (node.order > cost->order) {
                EXPECT_FALSE(test::InkOf(*cost).Overlaps(test::InkOf(node))) << cost->utf8 << " at " << test::InkOf(*cost);
            }
    }
    EXPECT_GE(costs, 10);
}

// Entry 4 (column 0, row 2) hangs from entry 3 (column 3, row 1): a bar 4
// wide down the entry's column centre (x 70) from the prerequisite's row
// centre (y 70) to its own (y 120), and one 4 high along y 70 between the
// column centres 70 and 220, all from the panel's interior at (406, 36);
// dark under bright, the bright pass 3 left and up. Red while entry 3 is
// learned, black and grey while not.
TEST(SkillMenusTest, ALinkRunsFromThePrerequisiteInTwoPasses) {
    const struct {
        int prerequisiteLevel;
        Colour under, over;
    } cases[] = {{0, 0xff000000, 0xffb0b0b0}, {1, 0xffb00000, 0xffff4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prerequisiteLevel);
        ListMenuRig rig;
        SetSkillLevelOf(kTreeCommandEntry, c.prerequisiteLevel);
        SetSkillLevelOf(kTreeLockedEntry, 0);
        ASSERT_NE(OpenSkillTrees(rig), nullptr);
        const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
        const int columnX = 406 + 70, fromX = 406 + 220, fromY = 36 + 70, toY = 36 + 120;
        for (const auto& [colour, shift] : {std::pair{c.under, 0}, std::pair{c.over, -3}}) {
            SCOPED_TRACE(shift);
            bool down = false, across = false;
            for (const test::RecordedQuad& q : device.FilledQuads()) {
                if (q.colours.topLeft != colour) continue;
                down |= q.left == columnX - 2 + shift - 0.5f && q.right == columnX + 2 + shift &&
                        q.top <= fromY + shift && q.bottom >= toY + shift;
                across |= q.top == fromY - 2 + shift - 0.5f && q.bottom == fromY + 2 + shift &&
                          q.left <= columnX + shift && q.right >= fromX + shift;
            }
            EXPECT_TRUE(down);
            EXPECT_TRUE(across);
        }
    }
}

TEST(SkillMenusTest, TheNodesPulseIsTheNearestWholeNumberTo192TimesTheSineOfAFrameTwentieth) {
    const struct {
        std::int32_t frame;
        int alpha;
    } cases[] = {{0, 0}, {10, 92}, {20, 162}, {31, 192}, {63, 2}, {-10, 92}};
    for (const auto& c : cases) EXPECT_EQ(SkillPulseAlpha(c.frame), c.alpha) << c.frame;
}

// One 12 x 8 mark a level from (35, 28) of the node, 12 apart: the system
// sheet's filled mark at (160, 104) for a level learned, the empty one
// beside it for a level still to learn.
TEST(SkillMenusTest, ANodeShowsAFilledMarkForEachLevelLearnedAndAnEmptyOneForTheRest) {
    ListMenuRig rig;
    const TextureId sheet = rig.game.device.CreateTexture(256, 256, {});
    AddTexture(g_SystemTexture, sheet, "level marks", 256, 256, false, 0);
    SetSkillLevelOf(kTreeCommandEntry, 1);
    OpenSkillTrees(rig);
    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    std::vector<std::pair<int, int>> marks;  // source x, screen x
    for (const test::RecordedQuad& quad : device.QuadsWith(sheet))
        if (quad.srcY == 104 && quad.srcW == 12 && quad.srcH == 8 && quad.top == kCommandNodeBox.y + 28 &&
            quad.left >= kCommandNodeBox.x && quad.left < kCommandNodeBox.x + 140)
            marks.emplace_back(quad.srcX, static_cast<int>(quad.left));
    const int left = kCommandNodeBox.x + 35;
    EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{160, left}, {172, left + 12}, {172, left + 24}}));
}

TEST(SkillMenusTest, AHiddenSecretArtIsNeitherDrawnNorHoveredUntilLearned) {
    ListMenuRig rig;
    CSkillLearnMenu* menu = OpenSkillTrees(rig);
    ASSERT_NE(menu, nullptr);
    rig.game.MoveMouse(kSecretNodeBox.x + 70, kSecretNodeBox.y + 20);
    EXPECT_EQ(menu->hovered(), -1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    const test::RecordingGraphicsDevice& hidden = DrawSkillFrame(rig);
    EXPECT_TRUE(hidden.FillColoursAt(kSecretNodeBox.x, kSecretNodeBox.y, 140, 40).empty());
    rig.game.Click();
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
    EXPECT_FALSE(menu->message().Running());

    // Taught by its item, it shows up, all levels learned.
    SetSkillLevelOf(kTreeSecretEntry, 1);
    rig.game.MoveMouse(kSecretNodeBox.x + 71, kSecretNodeBox.y + 20);
    EXPECT_EQ(menu->hovered(), kTreeSecretEntry);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
    const test::RecordingGraphicsDevice& shown = DrawSkillFrame(rig);
    EXPECT_EQ(shown.FillColoursAt(kSecretNodeBox.x, kSecretNodeBox.y, 140, 40), std::vector<Colour>{0xffffb000});
}

// The help waits at (-20 - 350, 200) and slides to x 10 on a hover, showing
// the skill at its level (at least 1); a node behind its prerequisite shows
// no help, and the pointer off the nodes sends it back.
TEST(SkillMenusTest, HoveringANodeBringsItsHelpInAndLeavingSendsItBack) {
    ListMenuRig rig;
    SetSkillLevelOf(kTreeAutoEntry, 2);
    CSkillLearnMenu* menu = OpenSkillTrees(rig);
    ASSERT_NE(menu, nullptr);
    const CSkillHelpWindow& help = menu->help();
    EXPECT_EQ(std::make_pair(help.x, help.y), std::make_pair(-370.0, 200.0));

    const struct {
        const char* name;
        TreeNodeBox box;
        std::vector<int> sounds;
        std::int32_t targetX;
        std::int32_t code, level;  // what the help shows afterwards
    } steps[] = {
        {"entry 3, not learned", kCommandNodeBox, {8}, 10, 11, 1},
        {"entry 3 again, a pixel further", {kCommandNodeBox.x + 1, kCommandNodeBox.y}, {}, 10, 11, 1},
        {"entry 1 at level 2", {856, 36}, {8}, 10, 2078, 2},
        {"entry 4, locked", kLockedNodeBox, {8}, -370, 2078, 2},
        {"off the nodes", {395, 400}, {}, -370, 2078, 2},
        {"entry 3 once more", kCommandNodeBox, {8}, 10, 11, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        rig.game.MoveMouse(step.box.x + 10, step.box.y + 10);
        EXPECT_EQ(rig.MenuSounds(), step.sounds);
        EXPECT_EQ(help.targetX, step.targetX);
        EXPECT_EQ(help.targetY, 200);
        EXPECT_EQ(help.code, step.code);
        EXPECT_EQ(help.param, step.level);
    }
}

// A click on a node asks to buy its next level, or names in the header, in
// red for 120 frames, why it cannot be bought: a missing prerequisite is
// named even when the levels have run out too.
TEST(SkillMenusTest, AClickOnANodeAsksToBuyItOrSaysWhyNotForTwoSeconds) {
    struct Case {
        const char* name;
        TreeNodeBox box;
        int commandLevel, lockedLevel;
        double cp;
        const char* message;  // null: the question opens
    };
    const Case cases[] = {
        {"levels run out", kFirstNodeBox, 0, 0, 5000, "レベル上限に達しています！"},
        {"prerequisite missing, levels run out too", kLockedNodeBox, 0, 3, 5000, "必要なスキルを習得していません！"},
        {"CP short", kCommandNodeBox, 0, 0, 13, "CPが足りません！"},
        {"bought", kCommandNodeBox, 0, 0, 14, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetSkillLevelOf(kTreeCommandEntry, c.commandLevel);
        SetSkillLevelOf(kTreeLockedEntry, c.lockedLevel);
        SetTreeJobCp(c.cp);
        CSkillLearnMenu* menu = OpenSkillTrees(rig);
        ASSERT_NE(menu, nullptr);
        rig.ClickAt(c.box.x + 20, c.box.y + 20);
        if (c.message == nullptr) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
            const auto* question = dynamic_cast<const CSkillLearnYesNoMenu*>(menu->next.get());
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(std::make_pair(question->job(), question->entry()), std::make_pair(kTreeJob, kTreeCommandEntry));
            continue;
        }
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
        EXPECT_EQ(menu->next, nullptr);
        // The click's frame showed it first, and three more followed it; the
        // 120th frame is the last to show it.
        rig.game.Frames(115);
        const test::RecordingGraphicsDevice& shown = DrawSkillFrame(rig);
        const test::RecordedText* text = shown.FindText(c.message);
        ASSERT_NE(text, nullptr) << shown.TextList();
        EXPECT_EQ(std::make_tuple(text->x, text->y, text->colour), std::make_tuple(26, 36, 0xffff0000u));
        EXPECT_EQ(shown.FindText("村レベル"), nullptr);
        const test::RecordingGraphicsDevice& gone = DrawSkillFrame(rig);
        EXPECT_EQ(gone.FindText(c.message), nullptr);
        EXPECT_NE(gone.FindText("村レベル"), nullptr);
    }
}

TEST(SkillMenusTest, MovingToAnotherNodeEndsTheMessage) {
    ListMenuRig rig;
    CSkillLearnMenu* menu = OpenSkillTrees(rig);
    ASSERT_NE(menu, nullptr);
    rig.ClickAt(kFirstNodeBox.x + 20, kFirstNodeBox.y + 20);
    EXPECT_TRUE(menu->message().Running());
    rig.game.MoveMouse(kCommandNodeBox.x + 20, kCommandNodeBox.y + 20);
    EXPECT_FALSE(menu->message().Running());
}

// Unlimited CP (above 99990) show "∞" and buy a level without losing any.
TEST(SkillMenusTest, UnlimitedCpLearnWithoutPaying) {
    ListMenuRig rig;
    SetTreeJobCp(99991);
    CSkillLearnMenu* menu = OpenSkillTrees(rig);
    ASSERT_NE(menu, nullptr);
    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    EXPECT_NE(device.FindText("∞"), nullptr) << device.TextList();
    rig.ClickAt(kCommandNodeBox.x + 20, kCommandNodeBox.y + 20);
    ASSERT_NE(menu->next, nullptr);
    rig.game.Frames(7);
    AnswerQuestionYes(rig);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{30});
    EXPECT_EQ(SkillLevelOf(kTreeCommandEntry), 1);
    EXPECT_EQ(TreeJobCp(), 99991);
    rig.game.Frames(8);
    EXPECT_EQ(menu->next, nullptr);
    // The tree reads the record: the node is at level 1 now.
    const test::RecordingGraphicsDevice& after = DrawSkillFrame(rig);
    EXPECT_EQ(after.FillColoursAt(kCommandNodeBox.x, kCommandNodeBox.y, 140, 40).front(), 0xffffff40u);
}

// On its first frame the list teaches a secret art whose item is in stock,
// using the item up and opening the notice; without the item nothing is
// taught, not even class 0's art.
TEST(SkillMenusTest, OpeningTeachesASecretArtOnlyWhenItsItemIsHeld) {
    for (const std::int32_t held : {0, 2}) {
        SCOPED_TRACE(testing::Message() << held << " of the item");
        ListMenuRig rig;
        SetStockCount(g_GameRecord, kFirstEsotericItem + kTreeJob, held);
        CSkillLearnMenu* menu = OpenSkillTrees(rig);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(SkillLevelOf(kTreeSecretEntry), held > 0 ? 1 : 0);
        EXPECT_EQ(GetStockCount(g_GameRecord, kFirstEsotericItem + kTreeJob), held > 0 ? held - 1 : 0);
        const auto* notice = dynamic_cast<const CEsotericLearnMenu*>(menu->next.get());
        EXPECT_EQ(notice != nullptr && notice->job() == kTreeJob, held > 0);
    }
}

// The forgetting list says what forgetting does in its header, and asks
// about the class decided.
TEST(SkillMenusTest, TheForgettingListExplainsItselfAndAsksAboutTheClassDecided) {
    ListMenuRig rig;
    rig.game.MoveMouse(5, 760);
    CMenuData* menu = rig.Open(kForgetMenuId);
    const test::RecordingGraphicsDevice& device = DrawSkillFrame(rig);
    const test::RecordedText* header = device.FindText("習得したスキルを全て忘れて、CP に戻します。");
    ASSERT_NE(header, nullptr) << device.TextList();
    EXPECT_EQ(std::make_pair(header->x, header->y), std::make_pair(26, 36));
    EXPECT_EQ(device.FindText("村レベル"), nullptr);
    rig.ClickAt(250, 86 + 32 + 16);  // the second row: class 1
    const auto* question = dynamic_cast<const CForgetYesNoMenu*>(menu->next.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->job(), 1);
}

}  // namespace
}  // namespace qm
