// The free-space skill choice through the frame driver: which skills it lists
// (learned to level 3, command skills only, at most 129), the class list and
// what moves it, what a choice writes from the tactics action list and from
// the equipment screen, and the parameters it refuses.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/JobData.h"
#include "game/macro/Macro.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/tactics/FreeSpaceMenu.h"
#include "platform/KeyCodes.h"
#include "platform/Window.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr int kWarriorClass = 0, kArcherClass = 1;
// Entries of the warrior's skill list: 3 面打ち (11), 4 胴打ち (12), 11 挑発 (15,
// which may only aim at enemies), 13 応急手当 (17); 1 is the auto skill 2078.
constexpr std::size_t kMenUchi = 3, kDouUchi = 4, kChouhatsu = 11, kOuQuTeate = 13, kAutoEntry = 1;

void SetLearnedLevel(int job, std::size_t entry, double level) {
    g_GameRecord.skillLevels[static_cast<std::size_t>(job)][entry].Set(level);
}

// The free-space word: level x 65536 + rule row x 256 + class.
constexpr std::int32_t FreeSpaceWord(std::int32_t level, std::int32_t row, std::int32_t job) {
    return level * 65536 + row * 256 + job;
}

CFreeSpaceMenu& OpenFreeSpace(ListMenuRig& rig, std::int32_t word) {
    return *static_cast<CFreeSpaceMenu*>(rig.Open(kFreeSpaceMenuId, word));
}

TEST(FreeSpaceMenuTest, ListsTheCommandSkillsLearnedToLevelThreeWithTheFreeSpaceLevel) {
    ListMenuRig rig;
    SetLearnedLevel(kWarriorClass, kMenUchi, 2);
    SetLearnedLevel(kWarriorClass, kDouUchi, 3);
    SetLearnedLevel(kWarriorClass, kChouhatsu, 3);
    SetLearnedLevel(kWarriorClass, kOuQuTeate, 3);
    SetLearnedLevel(kWarriorClass, kAutoEntry, 3);  // an auto skill is never listed
    CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(2, 3, kWarriorClass));
    ASSERT_EQ(menu.state, 0);
    EXPECT_EQ(menu.shownJob(), kWarriorClass);
    EXPECT_EQ(menu.skillIds(), (std::vector<std::int32_t>{12, 15, 17}));
    ASSERT_EQ(menu.skillList().RowCount(), 3);
    for (const std::uint32_t word : menu.skillList().rowData) EXPECT_EQ(word, 0x20000002u);
    EXPECT_EQ(menu.skillHelp().code, 12);  // the help shows the highlighted skill
}

// Choosing for rule row 3 of the warriors: the skill and the level go into
// the rule, its target moves off what the skill forbids, and every warrior
// is marked; the archer is not, nor the free-space skill.
TEST(FreeSpaceMenuTest, ARuleTakesTheSkillAndLevelWithAnAllowedTargetAndTheClassIsMarked) {
    const struct {
        const char* name;
        std::size_t entry;
        std::int32_t skill;
        std::int32_t condition;
        std::int32_t targetBefore, targetAfter;
    } cases[] = {
        {"挑発 aims at enemies only: 味方に becomes 敵に", kChouhatsu, 15, -1, 0, 1},
        {"応急手当 aims at oneself only: 敵味方に becomes 自分に", kOuQuTeate, 17, -1, 2, 3},
        {"胴打ち forbids nothing: 自分に stays", kDouUchi, 12, -1, 3, 3},
        // Condition 260 「戦士」の (type 21) forbids 敵に and 敵味方に.
        {"「戦士」の with 胴打ち: 敵に becomes 味方に", kDouUchi, 12, 260, 1, 0},
        {"「戦士」の with 挑発 forbids all four: 敵に becomes none", kChouhatsu, 15, 260, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorClass, 20, false), 0);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kArcherClass, 20, false), 1);
        ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorClass, 20, false), 2);
        for (CPlayerCharacter& member : g_GameRecord.party) member.reevaluate = 0;
        SetLearnedLevel(kWarriorClass, c.entry, 3);
        g_GameRecord.jobTactics[kWarriorClass].slots[3] = {1, c.condition, c.targetBefore, 0, 1};
        g_GameRecord.chosenAttackSkill = 5;
        CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(2, 3, kWarriorClass));
        ASSERT_EQ(menu.skillIds(), std::vector<std::int32_t>{c.skill});
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        EXPECT_GE(menu.state, 1);
        const TacticsSlot& rule = g_GameRecord.jobTactics[kWarriorClass].slots[3];
        EXPECT_EQ(rule.action, c.skill);
        EXPECT_EQ(rule.value, 2);
        EXPECT_EQ(rule.target, c.targetAfter);
        EXPECT_EQ(g_GameRecord.party[0].reevaluate, 1);
        EXPECT_EQ(g_GameRecord.party[1].reevaluate, 0);
        EXPECT_EQ(g_GameRecord.party[2].reevaluate, 1);
        EXPECT_EQ(g_GameRecord.chosenAttackSkill, 5);
    }
}

// No mastered skill: the list's one row "項目がありません。" writes -1.
// A macro that loads a favourite set of tactics replaces the set the list
// was opened for: the list closes, as the other tactics choice lists do, and
// its choice can no longer go into the new set.
TEST(FreeSpaceMenuTest, AMacroThatChangesTacticsClosesIt) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorClass, 20, false), 0);
    SetLearnedLevel(kWarriorClass, kDouUchi, 3);
    CMacroFunction& load = g_GameRecord.macros[0].functions[0];
    load.function = 4;         // "作戦の変更"
    load.firstParameter = 1;   // party slot 1
    load.secondParameter = 0;  // favourite file 1
    CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(2, 3, kWarriorClass));
    ASSERT_EQ(menu.state, 0);
    ASSERT_TRUE(RunMacro(g_GameRecord, 0));
    EXPECT_EQ(menu.state, 1);
    rig.game.Frames(8);
    EXPECT_FALSE(rig.OnChain(&menu));
}

TEST(FreeSpaceMenuTest, TheEmptyListWritesNoSkill) {
    for (const std::int32_t job : {kWarriorClass, CFreeSpaceMenu::kFreeSpaceSkillJob}) {
        SCOPED_TRACE(job);
        ListMenuRig rig;
        g_GameRecord.jobTactics[kWarriorClass].slots[0].action = 11;
        g_GameRecord.chosenAttackSkill = 11;
        CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(1, 0, job));
        EXPECT_EQ(menu.skillList().RowCount(), 1);
        rig.game.Tap(Key::Space);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        const bool rule = job != CFreeSpaceMenu::kFreeSpaceSkillJob;
        EXPECT_EQ(g_GameRecord.jobTactics[kWarriorClass].slots[0].action, rule ? -1 : 11);
        EXPECT_EQ(g_GameRecord.chosenAttackSkill, rule ? 11 : -1);
    }
}

// From the equipment screen (auto skill 120 at level 5 on a warrior): the
// word 5 x 65536 + 32 is accepted with the level held at 3, and the choice
// changes the free-space skill and not a single rule of any class.
TEST(FreeSpaceMenuTest, FromTheEquipmentScreenOnlyTheFreeSpaceSkillChangesAndLevelFiveIsHeldAtThree) {
    ListMenuRig rig;
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, kWarriorClass, 20, false), 0);
    auto& skills = g_PlayerJobTable[kWarriorClass].skills;
    auto& levels = g_GameRecord.skillLevels[kWarriorClass];
    skills.push_back({.skillId = kFirstAutoSkillId + 120});
    levels.resize(skills.size());
    levels.back().Set(5);
    SetLearnedLevel(kWarriorClass, kDouUchi, 3);
    g_GameRecord.party[0].ComputeBaseParams();
    const auto tacticsBefore = g_GameRecord.jobTactics;
    auto* screen = static_cast<CEquipMenu*>(rig.Open(kEquipMenuId, 0));
    ASSERT_EQ(screen->freeSpaceLevel(), 5);
    rig.ClickAt(270 + 16 + 100 + 10, 92 + 16 - 8 + 10);  // the free-space row
    rig.game.Frames(7);
    auto* menu = dynamic_cast<CFreeSpaceMenu*>(screen->next.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(menu->param().level, 3);
    EXPECT_EQ(menu->skillList().rowData[0], 0x20000003u);
    rig.MenuSounds();

    rig.game.Tap(Key::Space);
    const std::vector<int> sounds = rig.MenuSounds();  // the screen below may hover after it
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), 9);
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(g_GameRecord.chosenAttackSkill, 12);
    for (std::size_t job = 0; job < tacticsBefore.size(); ++job)
        for (std::size_t i = 0; i < kTacticsSlotCount; ++i) {
            const TacticsSlot& now = g_GameRecord.jobTactics[job].slots[i];
            const TacticsSlot& was = tacticsBefore[job].slots[i];
            EXPECT_TRUE(now.enabled == was.enabled && now.condition == was.condition && now.target == was.target &&
                        now.action == was.action && now.value == was.value)
                << "class " << job << " rule " << i;
        }
}

// The class list shows the unlocked classes; the skills are those of its
// first row, also when class 0 is locked.
TEST(FreeSpaceMenuTest, WithClassZeroLockedItOpensOnTheFirstListedClass) {
    ListMenuRig rig;
    g_GameRecord.jobUnlocked[kWarriorClass] = 0;
    SetLearnedLevel(kWarriorClass, kDouUchi, 3);
    SetLearnedLevel(kArcherClass, 1, 3);  // ヘビーショット (18)
    CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(1, 0, kWarriorClass));
    ASSERT_EQ(menu.classList().RowCount(), 3);  // archer, thief, farmer
    EXPECT_EQ(menu.classList().rows[0], &g_PlayerJobTable[kArcherClass]);
    EXPECT_EQ(menu.shownJob(), kArcherClass);
    EXPECT_EQ(menu.skillIds(), std::vector<std::int32_t>{18});
}

// Left and right step the classes (wrapping) and refill the skills; the
// wheel turns the class list only while the pointer is left of x 260.
TEST(FreeSpaceMenuTest, TheClassListStepsWithLeftAndRightAndTurnsWithTheWheelLeftOfTheSkills) {
    {
        ListMenuRig rig;
        SetLearnedLevel(kArcherClass, 1, 3);
        CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(1, 0, kWarriorClass));
        rig.game.Tap(Key::Right);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
        EXPECT_EQ(menu.shownJob(), kArcherClass);
        EXPECT_EQ(menu.skillIds(), std::vector<std::int32_t>{18});
        rig.game.Tap(Key::Left);
        rig.game.Tap(Key::Left);
        EXPECT_EQ(menu.shownJob(), 3);  // wrapped to the last of the four
        EXPECT_EQ(menu.skillList().RowCount(), 1);
    }
    for (const int x : {259, 260}) {
        SCOPED_TRACE(x);
        ListMenuRig rig;
        g_GameRecord.jobUnlocked.fill(1);  // 32 classes: more than the 22 shown
        CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(1, 0, kWarriorClass));
        rig.game.MoveMouse(x, 400);
        rig.game.window.events.push_back({.type = WindowEventType::MouseWheel, .wheel = -120});
        rig.game.Frame();
        EXPECT_EQ(menu.classList().scrollTop, x < 260 ? 1 : 0);
    }
}

// However many mastered skills a class lists, the list holds 129.
TEST(FreeSpaceMenuTest, HoldsAtMostOneHundredTwentyNineSkills) {
    ListMenuRig rig;
    auto& skills = g_PlayerJobTable[kWarriorClass].skills;
    auto& levels = g_GameRecord.skillLevels[kWarriorClass];
    for (std::int32_t id = 200; id < 340; ++id) skills.push_back({.skillId = id});
    levels.resize(skills.size());
    for (CNumber& level : levels) level.Set(3);
    CFreeSpaceMenu& menu = OpenFreeSpace(rig, FreeSpaceWord(1, 0, kWarriorClass));
    EXPECT_EQ(menu.skillList().RowCount(), 129);
    EXPECT_EQ(menu.skillIds().front(), 0);  // 切り裂く, the list's first entry
}

// The rows and the help show the skill at one level, the level the choice
// writes: a skill has levels 1 to 3, so a free-space level above 3 is held
// at 3 (the equipment screen passes the level of the auto skill the member
// holds, which may be 5), and level 0 (none learned) is refused. Every
// "Lv." drawn, in the rows and in the help's heading, reads the level shown.
TEST(FreeSpaceMenuTest, TheRowsAndTheHelpShowOneLevelOfTheSkillsLevelsOneToThree) {
    const struct {
        std::int32_t level;
        const char* shown;  // "Lv." and the figure; null: refused
    } cases[] = {{1, "Lv.1"}, {3, "Lv.3"}, {5, "Lv.3"}, {15, "Lv.3"}, {0, nullptr}};
    for (const auto& c : cases) {
        for (const std::int32_t job : {CFreeSpaceMenu::kFreeSpaceSkillJob, kWarriorClass}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", class " << job);
            ListMenuRig rig;
            SetLearnedLevel(kWarriorClass, kDouUchi, 3);
            SetLearnedLevel(kWarriorClass, kChouhatsu, 3);
            CMenuData* opened = OpenMenu(rig.opener, kFreeSpaceMenuId, FreeSpaceWord(c.level, 2, job));
            rig.game.Frames(10);
            if (c.shown == nullptr) {
                EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
                EXPECT_FALSE(rig.OnChain(opened));
                continue;
            }
            rig.MenuSounds();
            rig.game.device.ClearRecord();
            rig.game.Frame();
            // A skill row draws "Lv." and then its figure on the same line.
            const std::vector<test::RecordedText>& texts = rig.game.device.Texts();
            int levels = 0;
            for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
                if (texts[k].bytes != "Lv.") continue;
                ++levels;
                EXPECT_EQ(texts[k + 1].y, texts[k].y);
                EXPECT_EQ(texts[k + 1].bytes, c.shown + 3) << "at " << texts[k + 1].x << ", " << texts[k + 1].y;
            }
            EXPECT_GE(levels, 3) << rig.game.device.TextList();  // two rows and the help
            rig.game.Tap(Key::Space);  // 胴打ち, the first row
            if (job == kWarriorClass) {
                EXPECT_EQ(g_GameRecord.jobTactics[kWarriorClass].slots[2].value, c.shown[3] - '0');
            } else {
                EXPECT_EQ(g_GameRecord.chosenAttackSkill, 12);
            }
        }
    }
}

// A class 0..32, a rule row 0..15 and a level from 1 open it (a level above
// 3 is held there); anything else is refused with sound 11 and closes at once.
TEST(FreeSpaceMenuTest, OpensOnlyForAClassARowAndALevelInRange) {
    const struct {
        std::int32_t word;
        bool opens;
    } cases[] = {
        {FreeSpaceWord(1, 0, 0), true},    {FreeSpaceWord(15, 15, 31), true}, {FreeSpaceWord(3, 0, 32), true},
        {FreeSpaceWord(1, 0, 33), false},  {FreeSpaceWord(1, 16, 0), false}, {FreeSpaceWord(16, 0, 0), true},
        {FreeSpaceWord(0, 0, 0), false},   {FreeSpaceWord(1, 255, 255), false}, {-1, false},
        {0x7fffffff, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ListMenuRig rig;
        CMenuData* menu = OpenMenu(rig.opener, kFreeSpaceMenuId, c.word);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->state, c.opens ? 0 : 1);
        EXPECT_EQ(rig.MenuSounds(), c.opens ? std::vector<int>({9}) : std::vector<int>({11, 9}));
        rig.game.Frames(10);
        EXPECT_EQ(rig.OnChain(menu), c.opens);
    }
}

}  // namespace
}  // namespace qm
