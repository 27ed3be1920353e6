// A stretch of play through the real start-up and frame driver, with the
// filled tables: a member joins in the village, the party sets out, fights
// stand-in battles while the year turns, comes home and the member retires;
// and a member who falls on a field and is told dead there.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "export/ExportPages.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Calendar.h"
#include "game/record/EnemyInformation.h"
#include "game/record/Membership.h"
#include "game/save/SaveGame.h"
#include "menus/church/MedalMenus.h"
#include "menus/church/NewMemberNotices.h"
#include "menus/church/RosterMenu.h"
#include "menus/results/ReturnTownMenu.h"
#include "support/CatalogueFixture.h"
#include "support/ExportPageRig.h"
#include "support/GameHarness.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr int kVillagePlace = 1;  // in the first village
constexpr int kPlainsPlace = 100; // in the plains, region 10
constexpr int kPlains = 10;
constexpr int kFirstFieldPlace = 5;  // 千里の一歩, also in the plains
constexpr int kWarrior = 0;
// The sixth general: falling to the party, it earns each member 99999 merit.
constexpr std::int32_t kGeneralDefeatKind = 62;
constexpr std::int32_t kSixthGeneral = 17;

struct Opened {
    std::int32_t id;
    std::int32_t param;
    bool operator==(const Opened&) const = default;
};

class PartyLifeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        g_ModeChangeRequest.fadeCounter = 255;
        g_AreaTable[kVillagePlace].region = 0;
        g_AreaTable[kPlainsPlace].region = kPlains;
        ASSERT_TRUE(g_RegionTable[0].village);
        ASSERT_FALSE(g_RegionTable[kPlains].village);
        ASSERT_FALSE(g_RegionTable[kPlains].enemies.empty());
        g_GameRecord.Reset();
    }

    void MoveTo(int place, int from) {
        ChangeMap(place, from, 0);
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game_.Frame();
        ASSERT_FALSE(g_ModeChangeRequest.pending);
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
    }

    static std::vector<Opened> OpenMenus() {
        std::vector<Opened> open;
        for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get()) {
            // The medal award and the farewell: their parameters as opened; any
            // other menu as {-1, -1}, so that a menu opened by mistake shows.
            if (const auto* award = dynamic_cast<const CGetOrderMenu*>(m))
                open.push_back({kGetOrderMenuId, award->grade() + 65536 * award->rosterIndex()});
            else if (const auto* farewell = dynamic_cast<const CRetireAfterMenu*>(m))
                open.push_back({kRetireAfterMenuId, farewell->panel().ShownEntry() * 2 + (farewell->byAge() ? 1 : 0)});
            else
                open.push_back({-1, -1});
        }
        return open;
    }

    // Back at the village from `from`, the return's menus clicked away.
    void ComeHome(int from) {
        ChangeMap(kVillagePlace, from, 0);
        for (int i = 0; i < 45 && g_MenuRoot.next == nullptr; ++i) game_.Frame();
        DismissMenus();
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game_.Frame();
        ASSERT_FALSE(g_ModeChangeRequest.pending);
    }

    // The player clicks the open menus away.
    void DismissMenus() {
        CloseAllMenus(&g_MenuRoot);
        game_.Frames(10);
        ASSERT_EQ(g_MenuRoot.next, nullptr);
    }

    // A fight: every enemy of the plains falls once, worth 3 points each.
    static void StandInBattle() {
        for (std::int32_t enemy : g_RegionTable[kPlains].enemies) RecordEnemyDefeat(g_GameRecord, 3, enemy);
        g_GameRecord.spoilsBag.total.Set(g_GameRecord.spoilsBag.total.Get() + 500);
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

TEST_F(PartyLifeRunTest, RecruitSetOutFightSeeTheYearTurnComeHomeAndRetire) {
    CGameRecord& record = g_GameRecord;
    MoveTo(kVillagePlace, kVillagePlace);

    // Recruited at the church: the new member's notice over its status screen.
    const int slot = AddPartyMember(record, 40, kWarrior, 18, true);
    ASSERT_EQ(slot, 0);
    const auto* status = dynamic_cast<const CNewMemberStatusMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->partySlot, 0);
    ASSERT_NE(status->next, nullptr);
    EXPECT_EQ(typeid(*status->next), typeid(CNewMemberMenu));
    EXPECT_EQ(status->next->next, nullptr);
    DismissMenus();
    ASSERT_EQ(record.roster.size(), 1u);

    // Setting out: the autosave writes slot 0, and the ticker says so.
    record.OptionWord(6) = 1;
    record.OptionWord(21) = 0;
    MoveTo(kPlainsPlace, kVillagePlace);
    EXPECT_TRUE(ReadSaveSlotHead(0).has_value());
    EXPECT_EQ(record.pendingOrderChecks[0], 0);
    EXPECT_EQ(g_InfoTicker.FrontCode(), 0);

    StandInBattle();
    StandInBattle();
    const std::int32_t first = g_RegionTable[kPlains].enemies.front();
    EXPECT_TRUE(record.enemyInfo[static_cast<std::size_t>(first)].IsOpen(0));
    NotifyAchievementEvent(record, kGeneralDefeatKind, kSixthGeneral, {.memberMask = 1 << slot, .meritForAll = true});

    // The year turns while the party is out, with time running fast.
    record.clock = 43200 - 12;
    g_MapMode.flagWord |= CMapMode::kFastTime;
    game_.Frames(6);
    g_MapMode.flagWord &= ~CMapMode::kFastTime;
    EXPECT_EQ(CurrentYear(record), 1001);
    int greetings = 0;
    for (const CBattleLog& line : g_MapMode.log) greetings += line.message == "Happy New Year! 新しい年が来ました。";
    EXPECT_EQ(greetings, 1);

    // Home: the spoils' experience is for the return-to-village menu.
    ChangeMap(kVillagePlace, kPlainsPlace, 0);
    for (int i = 0; i < 45 && g_MenuRoot.next == nullptr; ++i) game_.Frame();
    ASSERT_NE(g_MenuRoot.next, nullptr);
    EXPECT_NE(dynamic_cast<const CReturnTownMenu*>(g_MenuRoot.next.get()), nullptr);
    EXPECT_EQ(g_MenuRoot.next->next, nullptr);
    EXPECT_EQ(record.returnedMark, 1);
    DismissMenus();
    for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game_.Frame();
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    ASSERT_TRUE(record.party[0].inUse);  // still young enough to go on

    // Merit: 99999 for the general, 100 for the new year, 10 for the first win.
    const CPersonalHistory& card = record.roster[0];
    EXPECT_EQ(card.meritScore, 100109);
    // At level 40 the ranks need 43584, 196623 and 589869: rank 0 is earned.
    RetireMember(record, slot, true, false);
    EXPECT_FALSE(record.party[0].inUse);
    EXPECT_EQ(OpenMenus(), (std::vector<Opened>{{kGetOrderMenuId, 0 * 65536 + 0 + 1}, {kRetireAfterMenuId, 0}}));
    EXPECT_EQ(record.pendingOrderChecks[0], -1);  // the return will not check it again
}

// Two members set out to the first field; the newer falls there to a blow
// and leaves the party as it moves on. Its death keeps the place, and its
// card at the church and its entry on the exported roster tell the region
// of that place: the plains, not the village whose region number is the
// place's.
TEST_F(PartyLifeRunTest, AMemberWhoFallsOnAFieldIsToldDeadInThatFieldsRegion) {
    CGameRecord& record = g_GameRecord;
    MoveTo(kVillagePlace, kVillagePlace);
    AddPartyMember(record, 20, kWarrior, 18, false);
    const int fallen = AddPartyMember(record, 20, kWarrior, 18, false);
    ASSERT_EQ(fallen, 1);
    MoveTo(kFirstFieldPlace, kVillagePlace);

    CBattleObj* unit = CBattleObj::UnitInSlot(g_MapMode, fallen);
    ASSERT_NE(unit, nullptr);
    unit->DamageHP(unit->GetHP());
    game_.Frames(80);
    ASSERT_FALSE(g_MapMode.log.empty());
    EXPECT_EQ(g_MapMode.log[0].message, record.party[1].name + " は死んでしまった . . .");
    ComeHome(kFirstFieldPlace);
    ASSERT_FALSE(record.party[1].inUse);
    ASSERT_TRUE(record.party[0].inUse);
    EXPECT_EQ(record.roster[1].results.at(kDiedAchievementId).value.Get(), kFirstFieldPlace);

    const char* told = "【ラクリア平原】 にて戦死";
    ASSERT_NE(OpenMenu(&g_MenuRoot, kPersonalHistoryMenuId, 0), nullptr);
    game_.device.ClearRecord();
    game_.Frames(30);
    EXPECT_NE(game_.device.FindText(told), nullptr);
    EXPECT_EQ(game_.device.FindText("【最果ての村 ナナツボシ】 にて戦死"), nullptr);

    test::ExportPageRig rig(record);
    WriteMemberPage(rig.Exporter());
    EXPECT_NE(rig.Body("member.html").find(std::string("<td>") + told + "</td>"), std::string::npos);
}

}  // namespace
}  // namespace qm
