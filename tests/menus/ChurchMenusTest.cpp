// The church and recruiting through the frame driver: the church's rows
// following the party, the whole road from the church to a new member, the
// choices the join options settle, the level rows of a village, the single
// holder of class 24, the notices, and the parameters the menus refuse.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/catalogue/ItemIds.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/church/BenchMenu.h"
#include "menus/church/ChurchMenu.h"
#include "menus/church/JobSelectMenu.h"
#include "menus/church/MedalMenus.h"
#include "menus/church/NewMemberNotices.h"
#include "menus/church/NewMemberSelectMenu.h"
#include "menus/church/RetireMenu.h"
#include "menus/church/RosterMenu.h"
#include "platform/KeyCodes.h"
#include "sound/GameSound.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::uint32_t kGrey = CChurchMenu::kRefusedRow;

// Members of class 0 in the given slots, the others empty; classes 0..3
// unlocked; a village of level 23; both join choices asked.
void PartyInSlots(std::initializer_list<int> slots) {
    for (CPlayerCharacter& member : g_GameRecord.party) member.inUse = 0;
    for (const int slot : slots) {
        ASSERT_TRUE(g_GameRecord.party[static_cast<std::size_t>(slot)].CreateNew(slot, 0, 10, 20, -1));
    }
    g_GameRecord.jobUnlocked.fill(0);
    for (std::size_t job = 0; job < 4; ++job) g_GameRecord.jobUnlocked[job] = 1;
    g_GameRecord.village.level.Set(23);
    g_GameRecord.village.experience.Set(0);
    g_GameRecord.OptionWord(kJoinLevelOption) = kAskJoinLevel;
    g_GameRecord.OptionWord(kJoinAgeOption) = kAskJoinAge;
}

// The menus on the chain above the opener, by type.
std::vector<std::string> ChainAboveOpener(const ListMenuRig& rig) {
    std::vector<std::string> types;
    for (const CMenuData* menu = rig.opener->next.get(); menu != nullptr; menu = menu->next.get())
        types.push_back(typeid(*menu).name());
    return types;
}
template <class... Menus>
std::vector<std::string> Types() {
    return {typeid(Menus).name()...};
}

// Row 0 adds (a free slot needed), row 1 benches (always), row 2 retires
// (a member needed); the refused rows are drawn grey.
TEST(ChurchMenuTest, TheRowsFollowThePartySize) {
    const struct {
        std::initializer_list<int> slots;
        std::vector<std::uint32_t> states;
    } cases[] = {
        {{}, {0, 0, kGrey}},
        {{2}, {0, 0, 0}},
        {{0, 1, 2, 4}, {0, 0, 0}},
        {{0, 1, 2, 3, 4}, {kGrey, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots.size());
        ListMenuRig rig;
        PartyInSlots(c.slots);
        auto* church = static_cast<CChurchMenu*>(rig.Open(kChurchMenuId));
        EXPECT_EQ(church->List().rowData, c.states);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        for (const char* text : {"冒険者を加える", "村に待機させる", "引退させる"}) {
            ASSERT_NE(rig.game.device.FindText(text), nullptr) << text;
        }
        EXPECT_EQ(rig.game.device.FindText("冒険者を加える")->colour == kGrey, c.states[0] == kGrey);
        EXPECT_EQ(rig.game.device.FindText("引退させる")->colour == kGrey, c.states[2] == kGrey);
    }
}

// A refused row answers with sound 11 and opens nothing.
TEST(ChurchMenuTest, ARefusedRowPlaysElevenAndOpensNothing) {
    const struct {
        std::initializer_list<int> slots;
        int row;
    } cases[] = {{{0, 1, 2, 3, 4}, 0}, {{}, 2}};
    for (const auto& c : cases) {
        ListMenuRig rig;
        PartyInSlots(c.slots);
        CMenuData* church = rig.Open(kChurchMenuId);
        rig.ClickAt(180 + 40, 80 + 16 + 32 * c.row + 16);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11}) << c.row;
        EXPECT_EQ(church->next, nullptr);
        EXPECT_EQ(church->state, 0);
    }
}

// Church, class list, level, age: the member joins the first free slot (1)
// at the chosen level and age, the chain goes back to the church with the
// status screen and the notice above it, and the church, its party now full,
// refuses to add another.
TEST(ChurchMenuTest, TheRoadFromTheChurchAddsTheMemberInTheFirstFreeSlot) {
    ListMenuRig rig;
    PartyInSlots({0, 2, 3, 4});
    CMenuData* church = rig.Open(kChurchMenuId);
    rig.ClickAt(180 + 40, 96 + 16);  // "冒険者を加える"
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CJobSelectMenu>()));
    rig.game.Frames(7);
    rig.ClickAt(170 + 40, 86 + 3 * 32 + 16);  // "全て": the fourth class, 3
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CJobSelectMenu, CLvSelectMenu>()));
    rig.game.Frames(7);
    rig.ClickAt(380 + 40, 136 + 32 + 16);  // "Lv.20"
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CJobSelectMenu, CLvSelectMenu, CAgeSelectMenu>()));
    rig.game.Frames(7);
    rig.MenuSounds();
    rig.ClickAt(480 + 40, 186 + 2 * 32 + 16);  // "17才 (Lv +2)"
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{9, 9, 30}));
    const CPlayerCharacter& member = g_GameRecord.party[1];
    ASSERT_NE(member.inUse, 0);
    EXPECT_EQ(member.JobNumber(), 3);
    EXPECT_EQ(static_cast<int>(member.level.Get()), 20);
    EXPECT_EQ(member.GetAge(), 17);
    rig.game.Frames(8);
    EXPECT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CNewMemberStatusMenu, CNewMemberMenu>()));
    // The notice, then the status screen close; the church has the focus again.
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(7);
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    EXPECT_EQ(ChainAboveOpener(rig), Types<CChurchMenu>());
    EXPECT_EQ(static_cast<CChurchMenu*>(church)->List().rowData, (std::vector<std::uint32_t>{kGrey, 0, 0}));
    rig.MenuSounds();
    rig.ClickAt(180 + 40, 96 + 16);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(ChainAboveOpener(rig), Types<CChurchMenu>());
}

// Retiring the only member from the church: the retire menu, its question,
// then the medal award (the member's merit, 60789 at level 10, reaches the
// bronze) under the farewell. Once they are closed the church, its party
// empty, refuses "引退させる" and still opens the class list.
TEST(ChurchMenuTest, RetiringTheLastMemberLeavesTheChurchRefusingToRetire) {
    ListMenuRig rig;
    PartyInSlots({});
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    g_GameRecord.roster[0].meritScore = 60789;
    auto* church = static_cast<CChurchMenu*>(rig.Open(kChurchMenuId));
    EXPECT_EQ(church->List().rowData, (std::vector<std::uint32_t>{0, 0, 0}));
    rig.ClickAt(180 + 40, 96 + 2 * 32 + 16);  // "引退させる"
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CRetireMenu>()));
    rig.game.Frames(7);
    rig.ClickAt(150 + 240, 168 + 50);  // slot 0's panel
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CRetireMenu, CRetireYesNoMenu>()));
    rig.game.Frames(7);
    rig.ClickAt(630 + 60, 168 + 32);  // "はい"
    rig.game.Frames(8);
    EXPECT_EQ(g_GameRecord.party[0].inUse, 0);
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CGetOrderMenu, CRetireAfterMenu>()));
    // The farewell, then the award: its bronze skill notice opens and waits
    // 30 frames before cancel closes it.
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(40);
    ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CGetOrderSkillMenu>()));
    rig.game.Tap(test::kCancelKey);
    rig.game.Frames(8);
    ASSERT_EQ(ChainAboveOpener(rig), Types<CChurchMenu>());
    EXPECT_EQ(church->List().rowData, (std::vector<std::uint32_t>{0, 0, kGrey}));
    rig.ClickAt(180 + 40, 96 + 2 * 32 + 16);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(ChainAboveOpener(rig), Types<CChurchMenu>());
    rig.ClickAt(180 + 40, 96 + 16);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CJobSelectMenu>()));
}

// The only member sent to the bench and brought back, each time through the
// church's "村に待機させる": the church follows the party each time it has
// the focus again.
TEST(ChurchMenuTest, TheBenchTakesTheMemberOutAndBackAndTheChurchFollows) {
    ListMenuRig rig;
    PartyInSlots({0});
    for (CBenchRecord& stored : g_GameRecord.bench) stored.Clear();
    auto* church = static_cast<CChurchMenu*>(rig.Open(kChurchMenuId));
    const struct {
        int x, y;  // the panel clicked in the bench
        int sound;
        std::uint8_t inParty, onBench;
        std::vector<std::uint32_t> rows;  // the church's afterwards
    } steps[] = {
        {100 + 240, 160 + 50, 42, 0, 1, {0, 0, kGrey}},  // party slot 0 out
        {580 + 210, 160 + 25, 30, 1, 0, {0, 0, 0}},      // bench record 0 back
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sound);
        rig.ClickAt(180 + 40, 96 + 32 + 16);
        ASSERT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CBenchMenu>()));
        rig.game.Frames(7);
        rig.ClickAt(step.x, step.y);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{step.sound});
        EXPECT_EQ(g_GameRecord.party[0].inUse, step.inParty);
        EXPECT_EQ(g_GameRecord.bench[0].inUse, step.onBench);
        rig.game.Tap(test::kCancelKey);
        rig.game.Frames(8);
        ASSERT_EQ(ChainAboveOpener(rig), Types<CChurchMenu>());
        EXPECT_EQ(church->List().rowData, step.rows);
    }
}

// With the level option "常に最高Lv" and the age option "常に20才" (or
// "常に15才"), deciding a class adds a member of the village level at once;
// class 22 joins with no age whatever the option.
TEST(ChurchMenuTest, SettledChoicesAddTheMemberAtOnce) {
    const struct {
        std::int32_t ageOption;
        std::int32_t job;
        int age;
    } cases[] = {{1, 2, 20}, {0, 2, 15}, {2, 22, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        ListMenuRig rig;
        PartyInSlots({0});
        g_GameRecord.jobUnlocked[static_cast<std::size_t>(c.job)] = 1;
        g_GameRecord.OptionWord(kJoinLevelOption) = 0;
        g_GameRecord.OptionWord(kJoinAgeOption) = c.ageOption;
        rig.Open(kChurchMenuId);
        rig.ClickAt(180 + 40, 96 + 16);
        rig.game.Frames(7);
        const auto* list = dynamic_cast<const CJobSelectMenu*>(rig.opener->next->next.get());
        ASSERT_NE(list, nullptr);
        const auto& shown = list->ShownJobs();
        const auto at = std::find_if(shown.begin(), shown.end(), [&](const CPlayerJobData* j) { return j->id == c.job; });
        ASSERT_NE(at, shown.end());
        rig.MenuSounds();
        rig.ClickAt(170 + 40, 86 + 32 * static_cast<int>(at - shown.begin()) + 16);
        const CPlayerCharacter& member = g_GameRecord.party[1];
        ASSERT_NE(member.inUse, 0);
        EXPECT_EQ(member.JobNumber(), c.job);
        EXPECT_EQ(static_cast<int>(member.level.Get()), 23);
        EXPECT_EQ(member.GetAge(), c.age);
        rig.game.Frames(8);
        EXPECT_EQ(ChainAboveOpener(rig), (Types<CChurchMenu, CNewMemberStatusMenu, CNewMemberMenu>()));
    }
}

// Cancel on the age choice goes back to the level choice, or to the class
// list when the level was settled; nothing joins.
TEST(ChurchMenuTest, CancellingTheAgeGoesBackAStep) {
    for (const std::int32_t levelOption : {kAskJoinLevel, 0}) {
        SCOPED_TRACE(levelOption);
        ListMenuRig rig;
        PartyInSlots({0});
        g_GameRecord.OptionWord(kJoinLevelOption) = levelOption;
        rig.Open(kChurchMenuId);
        rig.ClickAt(180 + 40, 96 + 16);
        rig.game.Frames(7);
        rig.ClickAt(170 + 40, 86 + 16);
        rig.game.Frames(7);
        if (levelOption == kAskJoinLevel) {
            rig.ClickAt(380 + 40, 136 + 16);
            rig.game.Frames(7);
        }
        ASSERT_EQ(ChainAboveOpener(rig).back(), typeid(CAgeSelectMenu).name());
        rig.game.Tap(test::kCancelKey);
        rig.game.Frames(8);
        const std::vector<std::string> expected = levelOption == kAskJoinLevel
                                                      ? Types<CChurchMenu, CJobSelectMenu, CLvSelectMenu>()
                                                      : Types<CChurchMenu, CJobSelectMenu>();
        EXPECT_EQ(ChainAboveOpener(rig), expected);
        EXPECT_EQ(g_GameRecord.party[1].inUse, 0);
    }
}

// The level rows of a village: its level (Max), the multiples of 5 from
// min(L - 1, 60) down, and 1 unless the village is at 1.
TEST(LevelChoiceTest, TheRowsFollowTheVillageLevel) {
    const struct {
        double village;
        std::vector<std::string> texts;
    } cases[] = {
        {23, {"Lv.23 (Max)", "Lv.20", "Lv.15", "Lv.10", "Lv.5", "Lv.1"}},
        {61, {"Lv.61 (Max)", "Lv.60", "Lv.55", "Lv.50", "Lv.45", "Lv.40", "Lv.35", "Lv.30", "Lv.25", "Lv.20", "Lv.15",
              "Lv.10", "Lv.5", "Lv.1"}},
        {80, {"Lv.80 (Max)", "Lv.60", "Lv.55", "Lv.50", "Lv.45", "Lv.40", "Lv.35", "Lv.30", "Lv.25", "Lv.20", "Lv.15",
              "Lv.10", "Lv.5", "Lv.1"}},
        {6, {"Lv.6 (Max)", "Lv.5", "Lv.1"}},
        {5, {"Lv.5 (Max)", "Lv.1"}},
        {1, {"Lv.1 (Max)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.village);
        ListMenuRig rig;
        PartyInSlots({0});
        g_GameRecord.village.level.Set(c.village);
        auto* menu = static_cast<CLvSelectMenu*>(rig.Open(kLevelSelectMenuId, 3));
        std::vector<std::string> texts;
        for (const CElement* row : menu->List().rows) texts.emplace_back(row->GetText());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(menu->List().visibleRows, static_cast<std::int32_t>(c.texts.size()));
    }
}

// The bare class (from the class list) means the village level; a packed
// level is taken as it is, the rows still following the village. The
// preview wears no weapon or armour, takes nothing from the stock, and
// follows the highlighted row.
TEST(LevelChoiceTest, TheBareClassTakesTheVillageLevelAndThePreviewFollowsTheRow) {
    for (const auto& [param, level] : {std::pair{3, 23}, std::pair{3 + 10 * 256, 10}}) {
        SCOPED_TRACE(param);
        ListMenuRig rig;
        PartyInSlots({0});
        const std::vector<std::int32_t> stockBefore = [] {
            std::vector<std::int32_t> counts;
            for (const CNumber& count : g_GameRecord.stock) counts.push_back(static_cast<std::int32_t>(count.Get()));
            return counts;
        }();
        auto* menu = static_cast<CLvSelectMenu*>(rig.Open(kLevelSelectMenuId, param));
        EXPECT_EQ(menu->Job(), 3);
        EXPECT_EQ(menu->Level(), level);
        EXPECT_EQ(menu->List().RowCount(), 6);
        const CPlayerCharacter& shown = *menu->Preview().preview;
        EXPECT_EQ(shown.equipment.items[kFirstWeaponSlot], kNoItem);
        EXPECT_EQ(shown.equipment.items[kFirstArmourSlot], kNoItem);
        EXPECT_EQ(static_cast<int>(shown.level.Get()), 23);  // the first row
        rig.game.Tap(Key::Down);
        rig.game.Tap(Key::Down);
        EXPECT_EQ(static_cast<int>(menu->Preview().preview->level.Get()), 15);
        std::vector<std::int32_t> stockAfter;
        for (const CNumber& count : g_GameRecord.stock) stockAfter.push_back(static_cast<std::int32_t>(count.Get()));
        EXPECT_EQ(stockAfter, stockBefore);
    }
}

// The age rows; the preview takes the highlighted age.
TEST(AgeChoiceTest, TheRowsAreTheAgesFifteenToTwentyAndThePreviewAges) {
    ListMenuRig rig;
    PartyInSlots({0});
    auto* menu = static_cast<CAgeSelectMenu*>(rig.Open(kAgeSelectMenuId, 2 + 12 * 256));
    EXPECT_EQ(menu->Level(), 12);
    std::vector<std::string> texts;
    for (const CElement* row : menu->List().rows) texts.emplace_back(row->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"15才 (Lv +0)", "16才 (Lv +1)", "17才 (Lv +2)", "18才 (Lv +3)",
                                               "19才 (Lv +4)", "20才 (Lv +5)"}));
    EXPECT_EQ(menu->Preview().preview->GetAge(), 15);
    rig.game.Tap(Key::Up);  // wraps to 20
    EXPECT_EQ(menu->Preview().preview->GetAge(), 20);
    EXPECT_EQ(menu->Preview().preview->equipment.items[kFirstWeaponSlot], kNoItem);
}

// While a party member holds class 24 its row is grey (mode 6: greyed, with
// the order icon) and refused with sound 11. Only the party counts: with the
// holder waiting on the bench a second one can be recruited (the one who
// waits then cannot rejoin while the second is in the party).
TEST(ClassListTest, ClassTwentyFourTakenIsGreyAndRefused) {
    enum class Holder { kInParty, kOnBench, kNone };
    for (const Holder holder : {Holder::kInParty, Holder::kOnBench, Holder::kNone}) {
        const bool taken = holder == Holder::kInParty;
        SCOPED_TRACE(static_cast<int>(holder));
        ListMenuRig rig;
        PartyInSlots({0});
        g_GameRecord.jobUnlocked[24] = 1;
        g_GameRecord.OptionWord(kJoinLevelOption) = kAskJoinLevel;
        if (holder == Holder::kInParty) {
            ASSERT_TRUE(g_GameRecord.party[3].CreateNew(3, 24, 60, 20, -1));
        }
        if (holder == Holder::kOnBench) {
            g_GameRecord.bench[0].inUse = 1;
            g_GameRecord.bench[0].job = 24;
            g_GameRecord.bench[0].level.Set(60);
        }
        auto* list = static_cast<CJobSelectMenu*>(rig.Open(kJobSelectMenuId));
        EXPECT_EQ(list->SingleHolderTaken(), taken);
        const auto& shown = list->ShownJobs();
        ASSERT_EQ(shown.size(), 5u);  // "全て": 0, 1, 2, 3, 24
        ASSERT_EQ(shown[4]->id, 24);
        EXPECT_EQ(list->JobList().rowData[4], taken ? 6u : 4u);
        EXPECT_EQ(list->JobList().rowData[0], 4u);
        rig.ClickAt(170 + 40, 86 + 4 * 32 + 16);
        if (taken) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
            EXPECT_EQ(list->next, nullptr);
        } else {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
            EXPECT_NE(dynamic_cast<CLvSelectMenu*>(list->next.get()), nullptr);
        }
    }
}

// The class help stands at (390, 20) and shows the highlighted class.
TEST(ClassListTest, TheHelpShowsTheHighlightedClass) {
    ListMenuRig rig;
    PartyInSlots({0});
    auto* list = static_cast<CJobSelectMenu*>(rig.Open(kJobSelectMenuId));
    EXPECT_EQ((std::pair{static_cast<int>(list->Help().x), static_cast<int>(list->Help().y)}), (std::pair{390, 20}));
    EXPECT_EQ(list->Help().job, 0);
    rig.game.MoveMouse(10, 10);
    rig.game.Tap(Key::Down);
    EXPECT_EQ(list->CurrentJob(), 1);
    EXPECT_EQ(list->Help().job, 1);
}

// Parameters that name nothing: a class without a record, a level above 99,
// a class of the help past the table. Each is refused with sound 11.
TEST(RecruitParamTest, ParametersThatNameNothingAreRefused) {
    const struct {
        std::int32_t id, param;
    } cases[] = {
        {kLevelSelectMenuId, 25},           {kLevelSelectMenuId, 255},       {kLevelSelectMenuId, 2 + 100 * 256},
        {kAgeSelectMenuId, 27},             {kAgeSelectMenuId, 2 + 100 * 256}, {kNewJobMenuId, 32},
        {kNewJobMenuId, -1},                {kNewMemberStatusMenuId, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.param);
        ListMenuRig rig;
        PartyInSlots({0});
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        // Refused as it is made, before the opening's sound.
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
        EXPECT_GE(menu->state, 1);
        rig.game.Frames(8);
        EXPECT_EQ(rig.opener->next, nullptr);
    }
    // Levels 0 and below mean the village's, 1 to 99 are taken.
    for (const auto& [param, level] : {std::pair{2 + 99 * 256, 99}, std::pair{2 - 5 * 256, 23}}) {
        ListMenuRig rig;
        PartyInSlots({0});
        auto* menu = static_cast<CAgeSelectMenu*>(rig.Open(kAgeSelectMenuId, param));
        EXPECT_EQ(menu->state, 0);
        EXPECT_EQ(menu->Level(), level);
    }
}

// The joined notice is centred in its 320 x 50 window at (352, 300); the
// status screen beneath it has no step buttons and the hint at (864, 728).
TEST(NewMemberNoticeTest, TheNoticeAndTheStatusScreenStandInPlace) {
    ListMenuRig rig;
    PartyInSlots({0, 2});
    auto* status = static_cast<CNewMemberStatusMenu*>(rig.Open(kNewMemberStatusMenuId, 2));
    EXPECT_EQ(status->stepButtonsShown, 0);
    EXPECT_EQ((std::pair{static_cast<int>(status->Hint().x), static_cast<int>(status->Hint().y)}),
              (std::pair{864, 728}));
    EXPECT_EQ(status->partySlot, 2);
    CMenuData* notice = OpenMenu(rig.opener, kNewMemberMenuId, 2);
    rig.game.Frames(7);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* text = rig.game.device.FindText("新しいメンバーが加わりました！");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->format & 1u, 1u);  // centred
    EXPECT_EQ(text->y, 300 + 16);
    // A click closes the notice with sound 9; the status screen stays.
    rig.MenuSounds();
    rig.game.Click();
    EXPECT_GE(notice->state, 1);
    EXPECT_EQ(status->state, 0);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
}

// The unlocked-class notice's words stand in a 240 x 48 window 30 left of
// and 40 above the class help's corner.
TEST(NewJobNoticeTest, TheNoticeStandsOverTheHelpsCorner) {
    ListMenuRig rig;
    auto* notice = static_cast<CNewJobMenu*>(OpenMenu(rig.opener, kNewJobMenuId, 5));
    rig.game.Frames(10);
    const CPlaneWindow& window = notice->Notice();
    EXPECT_EQ((std::array<double, 4>{window.x, window.y, static_cast<double>(window.width),
                                     static_cast<double>(window.height)}),
              (std::array<double, 4>{notice->window->x - 30, notice->window->y - 40, 240, 48}));
    CloseAllMenus(rig.opener);
    rig.game.Frames(10);
}

// The unlocked-class notice: the music goes to silence over 10 frames under
// the jingle (sound 4, which takes the lock); decide does not close it;
// cancel does, the music coming back over max(21, 450 - frames shown).
TEST(NewJobNoticeTest, TheJingleTakesTheMusicAndGivesItBack) {
    const struct {
        int framesOpen;
    } cases[] = {{20}, {440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesOpen);
        ListMenuRig rig;
        g_MusicVolumeOption = 100;
        g_BgmState.currentTrack = 12;
        g_BgmState.countdown = -1;
        auto* notice = static_cast<CNewJobMenu*>(OpenMenu(rig.opener, kNewJobMenuId, 5));
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{4, 9}));  // the jingle as it is made
        EXPECT_TRUE(g_JingleLock);
        EXPECT_EQ(g_BgmState.currentTrack, 0);
        EXPECT_EQ(notice->KeptTrack(), 12);
        rig.game.Frames(c.framesOpen - 4);
        EXPECT_NE(rig.game.device.FindText("新しいクラスが加わりました！"), nullptr);
        rig.game.Click();  // decide, four frames: stays open
        EXPECT_EQ(notice->state, 0);
        EXPECT_EQ(notice->FramesShown(), c.framesOpen);
        g_BgmState.countdown = -1;
        rig.game.KeyDown(test::kCancelKey);
        rig.game.Frame();
        EXPECT_GE(notice->state, 1);
        EXPECT_EQ(g_BgmState.currentTrack, 12);
        const int fade = std::max(21, 450 - (c.framesOpen + 1));
        EXPECT_TRUE(g_BgmState.countdown == fade || g_BgmState.countdown == fade - 1) << g_BgmState.countdown;
        EXPECT_FALSE(g_JingleLock);
        rig.game.KeyUp(test::kCancelKey);
    }
}

}  // namespace
}  // namespace qm
