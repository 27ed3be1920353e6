// The hunting-request menus through the real frame driver: the offer and its
// banner, the answers a waiting script gets, the fallen target's notice, the
// report's pay, giving up, failure, and the explorer's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Quests.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "MapScriptRun.h"
#include "menus/events/ExplorerMenu.h"
#include "menus/events/QuestMenus.h"
#include "menus/maps/RegionMapMenu.h"
#include "platform/KeyCodes.h"
#include "sound/GameSound.h"
#include "support/TextInk.h"
#include "ui/RowStyle.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

constexpr std::int32_t kPlainHunt = 0;        // item 928: a hunt reported for three rewards
constexpr std::int32_t kInformationHunt = 2;  // item 930: information only
constexpr std::int32_t kLongRewardHunt = 1;   // item 929: "蒼穹のアルカンシェル" x1, "海鳥の羽" x15, "狂騒カビ" x1
constexpr std::int32_t kInfoEntry69 = 69;     // item 997: information only

std::int32_t Progress(std::int32_t entry) { return GetStoredCount(g_GameRecord, kFirstHuntEntryId + entry); }
void SetQuestProgress(std::int32_t entry, std::int32_t progress) {
    SetStockCount(g_GameRecord, kFirstHuntEntryId + entry, progress);
}
void MarkQuestKnown(std::int32_t entry) {
    g_GameRecord.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + entry)] = 1;
}

// The rig's game on an expedition's map with one member (with none the
// party's end would open its own notice), running `source`.
void RunQuestScript(ListMenuRig& rig, const std::string& source) {
    ASSERT_GE(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    test::RunScriptOnMap(rig, source);
}

// The first frame of a key: down for one frame, then up.
void PressOnce(ListMenuRig& rig, int key) {
    rig.game.KeyDown(key);
    rig.game.Frame();
    rig.game.KeyUp(key);
}

// A script whose command 0 stores 3 and ends, and whose command `far`
// stores 7 and ends: where a thread resumed shows in Flag[0].
std::string TwoLandingScript(int far) {
    std::string source = "Store Flag[0], 3\nEnd\n";
    for (int i = 2; i < far; ++i) source += "Store Flag[5], 0\n";
    source += "Store Flag[0], 7\nEnd\n";
    return source;
}

// The request's target standing on the map in the first enemy slot, as a
// boss, at the map's start; null when it cannot be placed.
CEnemyObj* PlaceTarget(std::int32_t entry) {
    const std::int32_t kind = g_RareInfoTable[static_cast<std::size_t>(entry)].enemyIndex;
    CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(kind)];
    row.appearance = {kAppearAlways, 0, 0};
    row.uniqueNumber = 7;
    row.rareEntry = entry;
    auto* enemy = dynamic_cast<CEnemyObj*>(&g_MapMode.Unit(kFirstEnemySlot));
    if (enemy == nullptr) return nullptr;
    const std::int32_t x = g_MapMode.startX * 32, y = g_MapMode.startY * 32;
    if (!enemy->Setup(0, kind, x, y, &g_MapMode, false, true, true, false, false)) return nullptr;
    return enemy;
}

// ---- the offer ----

// The banner after "はい": counted from 1 on the accepting frame, faded in
// over 16 frames and out over the last 16, its text sliding from 488 left of
// the centre to 488 right of it (d = (c - 64)^3 / 512), its shadow 4 lower
// right at half the alpha; the band under it in orange at two thirds. No
// input is taken while it runs, and the offer closes by itself after it.
TEST(StartQuestMenuTest, TheBannerSlidesAcrossWithoutInputThenTheOfferCloses) {
    ListMenuRig rig;
    auto* menu = static_cast<CStartQuestMenu*>(rig.Open(kStartQuestMenuId, kPlainHunt));
    rig.game.MoveMouse(10, 10);
    rig.game.device.ClearRecord();
    PressOnce(rig, Key::Space);  // "はい": counter 1 drawn in this frame
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(Progress(kPlainHunt), 1);
    const struct {
        int counter;
        int x;
        Colour text, shadow, band;
    } cases[] = {
        {1, -488, 0x0fffffff, 0x07000000, 0x0aff8000},    // 255 / 16 = 15; 15 x 2 / 3 = 10
        {16, -216, 0xffffffff, 0x7f000000, 0xaaff8000},   // (-48)^3 / 512 = -216; 255 / 2, 255 x 2 / 3
        {64, 0, 0xffffffff, 0x7f000000, 0xaaff8000},
        {120, 343, 0x7fffffff, 0x3f000000, 0x54ff8000},  // 8 x 255 / 16 = 127; 56^3 / 512 = 343
        {127, 488, 0x0fffffff, 0x07000000, 0x0aff8000},
    };
    int counter = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        while (counter < c.counter) {
            rig.game.device.ClearRecord();
            rig.game.KeyDown(test::kCancelKey);  // held through the banner: never taken
            rig.game.Frame();
            rig.game.KeyUp(test::kCancelKey);
            ++counter;
        }
        EXPECT_EQ(menu->BannerCounter(), c.counter);
        std::vector<const test::RecordedText*> drawn = rig.game.device.FindTexts("　討 伐 開 始 ！");
        ASSERT_EQ(drawn.size(), 2u) << rig.game.device.TextList();
        EXPECT_EQ(drawn[0]->slot, 9);
        EXPECT_EQ(drawn[0]->x, c.x + 4);
        EXPECT_EQ(drawn[0]->y, 324);
        EXPECT_EQ(drawn[0]->colour, c.shadow);
        EXPECT_EQ(drawn[1]->x, c.x);
        EXPECT_EQ(drawn[1]->y, 320);
        EXPECT_EQ(drawn[1]->colour, c.text);
        const std::vector<test::RecordedQuad> quads = rig.game.device.FilledQuads();
        const auto band = std::ranges::find_if(quads, [](const test::RecordedQuad& q) {
            return q.top < 368 && q.bottom >= 416 && q.Width() >= 1024 && (q.colours.topLeft & 0xffffff) == 0xff8000;
        });
        ASSERT_NE(band, quads.end());
        EXPECT_EQ(band->colours.topLeft, c.band);
        EXPECT_EQ(menu->state, 0);
    }
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});  // the held cancel was never taken
    rig.game.device.ClearRecord();
    rig.game.Frame();  // 128: no banner
    EXPECT_EQ(rig.game.device.FindText("　討 伐 開 始 ！"), nullptr);
    EXPECT_EQ(menu->state, 0);
    rig.game.Frame();  // past 128: the offer closes
    EXPECT_EQ(menu->state, 1);
}

// The banner holds the offer's own input, not the help's: its map button
// opens the target's region map while the banner still runs. The help is
// centred: (1024 - 500) / 2 = 262, (768 - 400) / 2 = 184, its interior 16
// further in, the button at 340, 330 there.
TEST(StartQuestMenuTest, TheHelpsButtonsAnswerWhileTheBannerRuns) {
    ListMenuRig rig;
    auto* menu = static_cast<CStartQuestMenu*>(rig.Open(kStartQuestMenuId, kInformationHunt));
    ASSERT_GE(menu->BannerCounter(), 0);
    ASSERT_NE(menu->Help().mapButton.element, nullptr);
    rig.ClickAt(262 + 16 + 340 + 60, 184 + 16 + 330 + 16);
    ASSERT_LT(menu->BannerCounter(), 128);
    const auto* map = dynamic_cast<const CRegionMapMenu*>(ListMenuRig::Top());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->region(), menu->Help().targetRegion);
}

// Where a waiting script goes on: the accepted place (bits 8..19) when the
// request then runs, else the declined place (bits 20..31). An entry that
// only informs is started at once, with its green banner and no question;
// once the banner has passed, the hint shows and cancel closes.
TEST(StartQuestMenuTest, TheWaitingScriptGoesOnByTheRequestsProgress) {
    enum Answer { kYes, kNo, kCancelAfterBanner };
    const struct {
        const char* name;
        std::int32_t entry;
        std::int32_t progressBefore;
        Answer answer;
        std::int32_t flagAfter;  // 7: resumed at 291; 3: at 0
        std::int32_t progressAfter;
    } cases[] = {
        {"information entry 69", kInfoEntry69, 0, kCancelAfterBanner, 7, 1},
        {"accepted", kPlainHunt, 0, kYes, 7, 1},
        {"declined", kPlainHunt, 0, kNo, 3, 0},
        {"declined while running", kPlainHunt, 1, kNo, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        RunQuestScript(rig, TwoLandingScript(291));
        g_GameRecord.eventVariables[0] = 0;
        SetQuestProgress(c.entry, c.progressBefore);
        rig.MenuSounds();
        auto* menu = static_cast<CStartQuestMenu*>(OpenMenu(&g_MenuRoot, kStartQuestMenuId, c.entry | 291 << 8));
        ASSERT_NE(menu, nullptr);
        rig.game.Frames(7);
        EXPECT_EQ(menu->Entry(), c.entry);
        EXPECT_EQ(menu->Help().hunt, &g_RareInfoTable[static_cast<std::size_t>(c.entry)]);
        EXPECT_EQ(g_GameRecord.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + c.entry)], 1);
        if (c.answer == kCancelAfterBanner) {
            EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{15, 9}));
            EXPECT_EQ(menu->YesNo().active, 0);
            rig.game.device.ClearRecord();
            rig.game.Frame();
            EXPECT_NE(rig.game.device.FindText("　討伐情報入手！"), nullptr);
            rig.game.Frames(128 - 8);
            EXPECT_EQ(menu->Hint().active, 1);
            EXPECT_EQ(menu->state, 0);
            PressOnce(rig, test::kCancelKey);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        } else {
            rig.MenuSounds();
            rig.game.MoveMouse(10, 10);
            if (c.answer == kNo) rig.game.Tap(Key::Down);
            PressOnce(rig, Key::Space);
            rig.game.Frames(130);
        }
        rig.game.Frames(kMenuClosingFrames + 2);
        EXPECT_EQ(g_MenuRoot.next, nullptr);
        EXPECT_EQ(Progress(c.entry), c.progressAfter);
        EXPECT_EQ(g_GameRecord.eventVariables[0], c.flagAfter);
    }
}

// The map's StartQuest command packs the command after it as the declined
// place: at index 2099 that is 2100, which needs all twelve top bits.
TEST(StartQuestMenuTest, ADeclinedOfferResumesAtACommandAbove2047) {
    ListMenuRig rig;
    std::string source;
    for (int i = 0; i < 2099; ++i) source += "Store Flag[5], 0\n";
    source += "StartQuest 0, accepted\nStore Flag[0], 1\nEnd\naccepted: Store Flag[0], 2\nEnd\n";
    RunQuestScript(rig, source);
    for (int f = 0; f < 60 && g_MenuRoot.next == nullptr; ++f) rig.game.Frame();
    auto* menu = dynamic_cast<CStartQuestMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(menu, nullptr);
    rig.game.Frames(7);
    rig.game.MoveMouse(10, 10);
    rig.game.Tap(Key::Down);
    PressOnce(rig, Key::Space);  // "いいえ"
    rig.game.Frames(kMenuClosingFrames + 4);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 1);
}

// ---- the rest of a request's life ----

// Accepted, the target falls on the map and its notice opens on the root
// with the jingle; the report pays; given up from the explorer.
TEST(QuestLifeTest, AcceptedFallenReportedThenTakenAgainAndGivenUp) {
    ListMenuRig rig;
    RunQuestScript(rig, "StartQuest 0, accepted\nStore Flag[0], 1\nEnd\naccepted: Store Flag[0], 2\nEnd\n");
    ASSERT_NE(dynamic_cast<CStartQuestMenu*>(g_MenuRoot.next.get()), nullptr);
    rig.game.Frames(7);
    rig.game.MoveMouse(10, 10);
    PressOnce(rig, Key::Space);
    rig.game.Frames(140);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_EQ(Progress(kPlainHunt), 1);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 2);

    // The target falls.
    CEnemyObj* target = PlaceTarget(kPlainHunt);
    ASSERT_NE(target, nullptr);
    g_MusicVolumeOption = 100;
    g_BgmState.currentTrack = 12;
    rig.MenuSounds();
    HpChange change;
    target->enemy.TakeDamage(1.0e9, change);
    for (int f = 0; f < 120 && g_MenuRoot.next == nullptr; ++f) rig.game.Frame();
    auto* notice = dynamic_cast<CResultQuestMenu*>(g_MenuRoot.next.get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Progress(kPlainHunt), 2);
    const std::vector<int> sounds = rig.MenuSounds();
    EXPECT_NE(std::ranges::find(sounds, 4), sounds.end());  // the jingle
    EXPECT_TRUE(g_JingleLock);
    // The hunted target was announced with its own music; its fall gave the
    // region its music back, which the notice keeps to play after the jingle.
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(g_MapMode.areaNumber)].region;
    EXPECT_EQ(notice->KeptTrack(), g_RegionTable[static_cast<std::size_t>(region)].musicTrack);
    rig.game.device.ClearRecord();
    rig.game.Frames(7);
    EXPECT_NE(rig.game.device.FindText("討伐終了しました！　依頼人に報告しましょう。"), nullptr);
    PressOnce(rig, test::kCancelKey);
    rig.game.Frames(kMenuClosingFrames + 2);
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_FALSE(g_JingleLock);
    EXPECT_EQ(Progress(kPlainHunt), 2);  // the notice changes nothing

    // Reported at home (where materials go to the stock, not the spoils
    // bag): 191 x 1, 692 x 20, 712 x 10; 692 stops at 999.
    g_MapMode.villageFlag = 1;
    SetStockCount(g_GameRecord, 191, 0);
    SetStockCount(g_GameRecord, 692, 995);
    SetStockCount(g_GameRecord, 712, 3);
    OpenMenu(&g_MenuRoot, kEndQuestMenuId, kPlainHunt);
    rig.game.Frames(7);
    EXPECT_EQ(GetStoredCount(g_GameRecord, 191), 0);  // paid only as it closes
    PressOnce(rig, test::kCancelKey);
    EXPECT_EQ(GetStoredCount(g_GameRecord, 191), 1);
    EXPECT_EQ(GetStoredCount(g_GameRecord, 692), 999);
    EXPECT_EQ(GetStoredCount(g_GameRecord, 712), 13);
    EXPECT_EQ(Progress(kPlainHunt), 0);
    rig.game.Frames(kMenuClosingFrames + 2);
    g_MapMode.villageFlag = 0;

    // Taken again, then given up from the explorer's list.
    StartQuest(g_GameRecord, kPlainHunt);
    target->Deactivate();
    g_MapMode.battleCounter = -33;
    g_MenuRoot.next = std::make_unique<test::OpenerMenu>();
    rig.opener = static_cast<test::OpenerMenu*>(g_MenuRoot.next.get());
    auto* explorer = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
    ASSERT_EQ(explorer->Rows().size(), 1u);
    const std::uint32_t flagsBefore = explorer->Rows()[0].listFlags;
    rig.ClickAt(510 + 40, 50 + 20);
    auto* giveUp = dynamic_cast<CCancelQuestMenu*>(explorer->next.get());
    ASSERT_NE(giveUp, nullptr);
    EXPECT_EQ(giveUp->Entry(), kPlainHunt);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    rig.game.Frames(7);
    rig.game.MoveMouse(10, 10);
    PressOnce(rig, Key::Space);  // "はい"
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    EXPECT_EQ(Progress(kPlainHunt), 0);
    rig.game.Frames(kMenuClosingFrames + 2);
    EXPECT_EQ(explorer->next, nullptr);
    // Nothing is built again while the explorer stays open.
    EXPECT_EQ(explorer->Rows()[0].sortKey, 2 * 65536);
    EXPECT_EQ(explorer->Rows()[0].listFlags, flagsBefore);
}

// The fallen target's notice brings the music back over what is left of 450
// frames, never quicker than 21.
TEST(QuestResultMenuTest, TheMusicComesBackOverWhatIsLeftOfTheJingle) {
    const struct {
        int framesOpen;
    } cases[] = {{5}, {440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesOpen);
        ListMenuRig rig;
        g_MusicVolumeOption = 100;
        g_BgmState.currentTrack = 12;
        g_BgmState.countdown = -1;
        auto* notice = static_cast<CResultQuestMenu*>(OpenMenu(rig.opener, kQuestResultMenuId, kPlainHunt));
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{4, 9}));
        EXPECT_EQ(g_BgmState.currentTrack, 0);
        rig.game.Frames(c.framesOpen - 1);
        EXPECT_EQ(notice->FramesShown(), c.framesOpen - 1);
        g_BgmState.countdown = -1;
        PressOnce(rig, test::kCancelKey);  // shown c.framesOpen frames
        EXPECT_EQ(g_BgmState.currentTrack, 12);
        const int fade = c.framesOpen == 5 ? 445 : 21;
        EXPECT_TRUE(g_BgmState.countdown == fade || g_BgmState.countdown == fade - 1) << g_BgmState.countdown;
        EXPECT_FALSE(g_JingleLock);
    }
}

// Giving up: asked only of a running request nobody fights; the others are
// refused with their reason in its colour.
TEST(CancelQuestMenuTest, FourStatesWithTheirTexts) {
    const struct {
        const char* name;
        std::int32_t entry;
        std::int32_t progress;
        bool fighting;
        std::int32_t state;
        const char* text;
        Colour colour;  // 0: not checked (the slot's own)
        std::vector<int> sounds;
    } cases[] = {
        {"running", kPlainHunt, 1, false, 0, "討伐を取り消しますか？", 0, {9}},
        {"information", kInformationHunt, 1, false, 1, "この討伐は取り消せません！", 0xffff0000, {11, 9}},
        {"defeated", kPlainHunt, 2, false, 2, "討伐済みです。依頼人に報告してください。", 0xff0000ff, {11, 9}},
        {"fighting", kPlainHunt, 1, true, 3, "交戦中です！", 0xffff0000, {11, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        RunQuestScript(rig, "End\n");
        g_MenuRoot.next = std::make_unique<test::OpenerMenu>();
        rig.opener = static_cast<test::OpenerMenu*>(g_MenuRoot.next.get());
        SetQuestProgress(c.entry, c.progress);
        if (c.fighting) {
            ASSERT_NE(PlaceTarget(c.entry), nullptr);
            g_MapMode.battleCounter = 0;
        }
        auto* menu = static_cast<CCancelQuestMenu*>(OpenMenu(rig.opener, kCancelQuestMenuId, c.entry));
        EXPECT_EQ(rig.MenuSounds(), c.sounds);
        EXPECT_EQ(menu->GiveUpState(), c.state);
        rig.game.Frames(7);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const test::RecordedText* drawn = rig.game.device.FindText(c.text);
        ASSERT_NE(drawn, nullptr) << rig.game.device.TextList();
        if (c.colour != 0) {
            EXPECT_EQ(drawn->colour, c.colour);
        }
        // "はい" gives up only the running request.
        rig.game.MoveMouse(10, 10);
        PressOnce(rig, Key::Space);
        EXPECT_EQ(Progress(c.entry), c.state == 0 ? 0 : c.progress);
        g_MapMode.battleCounter = -33;
    }
}

// Failed: sound 42 as it opens, its title, and the request ends on closing.
TEST(ErrQuestMenuTest, FailedRequestEndsOnClosing) {
    ListMenuRig rig;
    SetQuestProgress(kPlainHunt, 1);
    CMenuData* menu = OpenMenu(rig.opener, kQuestErrorMenuId, kPlainHunt);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{42, 9}));
    rig.game.device.ClearRecord();
    rig.game.Frames(7);
    EXPECT_NE(rig.game.device.FindText("討伐に失敗しました……。"), nullptr);
    EXPECT_EQ(Progress(kPlainHunt), 1);
    PressOnce(rig, test::kCancelKey);
    EXPECT_EQ(menu->state, 1);
    EXPECT_EQ(Progress(kPlainHunt), 0);
}

// A reward's name and its count share the hunt window's left column: the
// name from x 28, the count ending at 150. A name that does not fit stops,
// at a whole character, 6 pixels before its count: in the tests' font (13
// pixels a full-width character, 6 a narrow one, in the small slot) "×1"
// starts at 138, which leaves "蒼穹のアルカンシ" its 104 pixels; the short
// names stay whole. The long name once ran into its "×1".
TEST(ErrQuestMenuTest, ARewardsNameStopsBeforeItsCount) {
    ListMenuRig rig;
    SetQuestProgress(kLongRewardHunt, 1);
    OpenMenu(rig.opener, kQuestErrorMenuId, kLongRewardHunt);
    rig.game.Frames(10);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const test::RecordingGraphicsDevice& device = rig.game.device;
    std::vector<const test::RecordedText*> rows;  // name, count, name, count...
    for (const test::RecordedText& text : device.Texts())
        if (text.slot == kRowSmallFont) rows.push_back(&text);
    const struct {
        const char8_t* name;
        const char8_t* count;
    } wanted[] = {{u8"蒼穹のアルカンシ", u8"×1"}, {u8"海鳥の羽", u8"×15"}, {u8"狂騒カビ", u8"×1"}};
    ASSERT_EQ(rows.size(), 2 * std::size(wanted)) << device.TextList();
    for (std::size_t i = 0; i < std::size(wanted); ++i) {
        const test::RecordedText& name = *rows[2 * i];
        const test::RecordedText& count = *rows[2 * i + 1];
        EXPECT_EQ(name.utf8, reinterpret_cast<const char*>(wanted[i].name));
        EXPECT_EQ(count.utf8, reinterpret_cast<const char*>(wanted[i].count));
        EXPECT_EQ(name.y, count.y);
        EXPECT_LE(test::InkOf(name).right + 6, test::InkOf(count).left) << name.utf8 << " and " << count.utf8;
    }
}

// The five menus take a request of 0..95 (the offer in its low byte); any
// other value is refused with sound 11 and nothing changes.
TEST(QuestMenuParameterTest, RequestsOutsideTheTableAreRefused) {
    const struct {
        std::int32_t id;
        std::int32_t param;
        bool opens;
    } cases[] = {
        {kStartQuestMenuId, 95 | 5 << 8, true}, {kStartQuestMenuId, 96, false}, {kStartQuestMenuId, 255, false},
        {kQuestResultMenuId, 95, true},         {kQuestResultMenuId, -1, false},
        {kEndQuestMenuId, 0, true},             {kEndQuestMenuId, 96, false},
        {kCancelQuestMenuId, 95, true},         {kCancelQuestMenuId, 0x7fffffff, false},
        {kQuestErrorMenuId, 0, true},           {kQuestErrorMenuId, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.param);
        ListMenuRig rig;
        SetQuestProgress(kPlainHunt, 2);
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        const std::vector<int> sounds = rig.MenuSounds();
        EXPECT_EQ(std::ranges::find(sounds, 11) != sounds.end(), !c.opens || c.id == kCancelQuestMenuId);
        if (!c.opens) {
            EXPECT_GE(menu->state, 1);
            PressOnce(rig, test::kCancelKey);
            rig.game.Frames(7);
            EXPECT_FALSE(rig.OnChain(menu));
            EXPECT_EQ(Progress(kPlainHunt), 2);
        } else {
            EXPECT_EQ(menu->state, 0);
        }
    }
}

// A script that opens the report or the failure with a value outside the
// table goes on once the refused menu has closed.
TEST(QuestMenuParameterTest, AScriptOpeningARefusedRequestGoesOn) {
    for (const char* command : {"EndQuest -1", "ErrerQuest 0x7fffffff"}) {
        SCOPED_TRACE(command);
        ListMenuRig rig;
        RunQuestScript(rig, std::string(command) + "\nStore Flag[0], 1\nEnd\n");
        rig.game.Frames(kMenuClosingFrames + 4);
        EXPECT_EQ(g_MenuRoot.next, nullptr);
        EXPECT_EQ(g_GameRecord.eventVariables[0], 1);
        EXPECT_EQ(g_MapMode.inputLock & kLockMenu, 0u);
    }
}

// ---- the explorer ----

// Enemy rows shaped for the orders, put back as they were.
class ExplorerOrderTest : public ::testing::Test {
protected:
    struct Target {
        std::int32_t entry;
        std::int32_t level;
        std::int32_t region;
        std::int32_t progress;
    };
    static constexpr std::int32_t kFirstKind = 40;

    void Shape(const std::vector<Target>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Target& t = targets[i];
            const auto kind = static_cast<std::size_t>(kFirstKind + static_cast<std::int32_t>(i));
            CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(t.entry)];
            saved_.push_back({t.entry, hunt.enemyIndex, hunt.informationFlag, g_EnemyJobTable[kind].recommendedLevel,
                              g_EnemyJobTable[kind].regions});
            hunt.enemyIndex = static_cast<std::int32_t>(kind);
            hunt.informationFlag = 0;
            g_EnemyJobTable[kind].recommendedLevel = t.level;
            g_EnemyJobTable[kind].regions = {t.region};
            MarkQuestKnown(t.entry);
            SetQuestProgress(t.entry, t.progress);
        }
    }
    ~ExplorerOrderTest() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            const Saved& s = saved_[i];
            CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(s.entry)];
            hunt.enemyIndex = s.enemyIndex;
            hunt.informationFlag = s.informationFlag;
            const auto kind = static_cast<std::size_t>(kFirstKind + static_cast<std::int32_t>(i));
            g_EnemyJobTable[kind].recommendedLevel = s.level;
            g_EnemyJobTable[kind].regions = s.regions;
        }
    }
    // The entries the list shows, top to bottom.
    static std::vector<std::int32_t> ShownEntries(const CExplorerMenu& menu) {
        std::vector<std::int32_t> entries;
        for (const CElement* row : menu.List().rows) entries.push_back(row->id - kFirstHuntEntryId);
        return entries;
    }

    struct Saved {
        std::int32_t entry, enemyIndex;
        std::uint8_t informationFlag;
        std::int32_t level;
        std::vector<std::int32_t> regions;
    };
    std::vector<Saved> saved_;
};

TEST_F(ExplorerOrderTest, LevelOrderPutsRunningRequestsBeforeOfferedOnes) {
    ListMenuRig rig;
    Shape({{10, 30, 1, 1}, {11, 12, 1, 1}, {12, 5, 1, 0}});
    auto* menu = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
    EXPECT_TRUE(menu->SortChoice().IsBoxSet(CExplorerMenu::kLevelOrder));
    EXPECT_EQ(ShownEntries(*menu), (std::vector<std::int32_t>{11, 10, 12}));
}

TEST_F(ExplorerOrderTest, RegionOrderWeighsARegionAboveThirtyLevels) {
    ListMenuRig rig;
    Shape({{10, 10, 2, 1}, {11, 40, 1, 1}});
    auto* menu = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
    EXPECT_EQ(ShownEntries(*menu), (std::vector<std::int32_t>{10, 11}));  // level order first
    // "地域順", the first box, at the sort window's interior left: (238 + 16, 50 + 16).
    rig.ClickAt(238 + 16 + 30, 50 + 16 + 10);
    rig.game.Frame();
    EXPECT_EQ(ShownEntries(*menu), (std::vector<std::int32_t>{11, 10}));
}

// An information entry whose target has fallen sorts with the offered ones.
TEST_F(ExplorerOrderTest, SortKeysFollowProgress) {
    ListMenuRig rig;
    Shape({{10, 5, 1, 0}, {11, 5, 1, 1}, {12, 5, 1, 2}, {13, 5, 1, 1}});
    g_RareInfoTable[13].informationFlag = 1;
    g_GameRecord.enemyInfo[static_cast<std::size_t>(kFirstKind + 3)].defeatCount = 1;
    auto* menu = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
    std::vector<std::int32_t> keys;
    for (const ExplorerRow& row : menu->Rows()) keys.push_back(row.sortKey);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{196608, 131072, 65536, 196608}));
}

// Nothing known: one placeholder row, whose click asks about entry 95.
TEST(ExplorerMenuTest, WithNothingKnownThePlaceholderRowStandsAlone) {
    const struct {
        std::int32_t progress95;
        bool opens;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress95);
        ListMenuRig rig;
        for (std::int32_t e = 0; e < kRareInfoCount; ++e)
            g_GameRecord.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + e)] = 0;
        SetQuestProgress(95, c.progress95);
        auto* menu = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
        ASSERT_EQ(menu->List().RowCount(), 1);
        EXPECT_EQ(menu->List().rows[0]->id, 1023);
        EXPECT_EQ(menu->List().rowData[0], 0x4000002u);
        EXPECT_TRUE(menu->HintGreyed());
        // It names itself, with no target to hide and no level to recommend.
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto inTheList = [&](std::u8string_view text) {
            int count = 0;
            for (const test::RecordedText* drawn : rig.game.device.TextsContaining(text)) count += drawn->x >= 510;
            return count;
        };
        EXPECT_EQ(inTheList(u8"項目がありません"), 1);
        EXPECT_EQ(inTheList(u8"？？？"), 0);
        EXPECT_EQ(inTheList(u8"推奨Lv"), 0);
        EXPECT_EQ(inTheList(u8"出現地域：- - -"), 1);
        rig.ClickAt(510 + 40, 50 + 20);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{c.opens ? 9 : 11});
        EXPECT_EQ(menu->next != nullptr, c.opens);
    }
}

}  // namespace
}  // namespace qm
