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
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/LearnSkillMenu.h"
#include "platform/KeyCodes.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Class 0's tree as the game data has it: entry 1 is auto skill 30
// (2078, levels free / 50 / 200; a new game knows its first), entry 3 is
// command skill 11 (14 / 80 / 160), entry 24 the secret art 156.
constexpr int kWarrior = 0;
constexpr std::int32_t kAutoEntry = 1;
constexpr std::int32_t kCommandEntry = 3;
constexpr std::int32_t kSecretEntry = 24;

int SkillLevelOf(std::int32_t entry) {
    return static_cast<int>(g_GameRecord.skillLevels[kWarrior][static_cast<std::size_t>(entry)].Get());
}
void SetSkillLevelOf(std::int32_t entry, int level) {
    g_GameRecord.skillLevels[kWarrior][static_cast<std::size_t>(entry)].Set(level);
}
double WarriorCp() { return g_GameRecord.village.cp[kWarrior].Get(); }
void SetWarriorCp(double cp) { g_GameRecord.village.cp[kWarrior].Set(cp); }

const test::RecordingGraphicsDevice& DrawSkillFrame(ListMenuRig& rig) {
    rig.game.device.ClearRecord();
    rig.game.Frame();
    return rig.game.device;
}

// The question's "はい" is its first row, highlighted when it opens.
void AnswerYes(ListMenuRig& rig) {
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
        {"an entry to buy", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kWarrior, kCommandEntry), true},
        {"the last entry, a secret art", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kWarrior, kSecretEntry), true},
        {"past the last entry", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kWarrior, 25), false},
        {"a skill learned to its top", kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kWarrior, 0), false},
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
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        const std::vector<int> sounds = rig.MenuSounds();
        if (c.opens) {
            EXPECT_EQ(menu->state, 0);
            EXPECT_EQ(sounds, std::vector<int>{9});
            continue;
        }
        EXPECT_GE(menu->state, 1);
        EXPECT_EQ(sounds, (std::vector<int>{11, 9}));
        rig.game.Frames(7);
        EXPECT_FALSE(rig.OnChain(menu));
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
        {"a command skill at level 1", kCommandEntry, 1, 50000, 11, 1, "9999", "80"},
        {"not learned yet, unlimited CP", kCommandEntry, 0, 99995, 11, 0, "∞", "14"},
        {"an auto skill at level 1, CP at the limit", kAutoEntry, 1, 99990, 2078, 1, "9999", "50"},
        {"an auto skill at level 2", kAutoEntry, 2, 1234, 2078, 2, "1234", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        SetSkillLevelOf(c.entry, c.learned);
        SetWarriorCp(c.cp);
        const auto* menu = dynamic_cast<CSkillLearnYesNoMenu*>(rig.Open(kSkillLearnYesNoMenuId,
                                                                        EncodeSkillLearnParam(kWarrior, c.entry)));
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
        SetSkillLevelOf(kCommandEntry, 1);
        SetWarriorCp(c.cp);
        CMenuData* menu = rig.Open(kSkillLearnYesNoMenuId, EncodeSkillLearnParam(kWarrior, kCommandEntry));
        SetWarriorCp(c.cpWhenAnswered);
        AnswerYes(rig);
        EXPECT_EQ(SkillLevelOf(kCommandEntry), c.levelAfter);
        EXPECT_EQ(WarriorCp(), c.cpAfter);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(menu->state >= 1, c.closes);
    }
}

TEST(SkillMenusTest, TheForgetQuestionNamesTheClassTheRefundAndWarnsInRed) {
    ListMenuRig rig;
    // Entry 3 to level 3 (14 + 80 + 160) and entry 1 to level 2 (its free
    // first level is kept: 50 back).
    SetSkillLevelOf(kCommandEntry, 3);
    SetSkillLevelOf(kAutoEntry, 2);
    const auto* menu = dynamic_cast<CForgetYesNoMenu*>(rig.Open(kForgetYesNoMenuId, kWarrior));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->refund(), 304);
    EXPECT_EQ(SkillLevelOf(kCommandEntry), 3);  // only counted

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

    AnswerYes(rig);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    EXPECT_EQ(SkillLevelOf(kCommandEntry), 0);
    EXPECT_EQ(SkillLevelOf(kAutoEntry), 1);
    EXPECT_EQ(WarriorCp(), 304);
}

// Forgetting takes off what the class's members wear: an item whose count
// would pass 999 cannot go back, so the class cannot forget until the stock
// has room.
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
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarrior, 20, false), 0);
        CPlayerCharacter& member = g_GameRecord.party[0];
        SetStockCount(g_GameRecord, kSword, 1);
        ASSERT_TRUE(member.SetEquipment(0, kSword, true, true, false));
        SetStockCount(g_GameRecord, kSword, c.held);
        SetSkillLevelOf(kCommandEntry, 1);
        SetWarriorCp(5);

        CMenuData* menu = rig.Open(kForgetYesNoMenuId, kWarrior);
        AnswerYes(rig);
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(menu->state == 0, !c.forgets);
        EXPECT_EQ(member.equipment.items[0], c.forgets ? kNoItem : kSword);
        EXPECT_EQ(GetStockCount(g_GameRecord, kSword), 999);  // kept, or the sword back on 998
        EXPECT_EQ(SkillLevelOf(kCommandEntry), c.forgets ? 0 : 1);
        EXPECT_EQ(WarriorCp(), c.forgets ? 19 : 5);
    }
}

}  // namespace
}  // namespace qm
