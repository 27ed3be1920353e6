// The confirmations of leaving: the game exit, the opening's skip question and
// the forced wipe-out with its two questions, refused in the village.
#include <gtest/gtest.h>

#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "ListMenuRig.h"
#include "menus/field/ForceDeathMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Opens three confirmation menus through the rig and checks what they draw, how they answer keys
// and what state they leave behind. One table-driven test compares texts, positions and colours;
// the rest follow the wipe-out menu, first where the village flag or the map's entry counter
// refuses it, then through both of its questions. The fixture puts members in the global record
// and units on the map before opening the menu, because the answer is checked in both. Sounds are
// read and the device's record cleared between steps, so that an expectation covers only what came
// after.
constexpr std::int32_t kFallenStatus = 75;

TEST(ExitMenusTest, QuestionsAndRowsAreDrawnInTheirWindows) {
    const struct {
        std::int32_t id;
        const char* question;
        Colour colour;  // 0: not red
        int questionX;
        std::vector<const char*> rows;
    } cases[] = {
        {kGameExitMenuId, "ゲームを終了しますか？", 0, 392, {"シャットダウン", "タイトルに戻る", "いいえ"}},
        {kOpeningExitMenuId, "オープニングを飛ばしますか？", 0, 392, {"はい", "いいえ"}},
        {kForceDeathMenuId, "本当に全滅させますか？", 0xffff0000, 352, {"はい", "いいえ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        ListMenuRig rig;
        rig.Open(c.id);
        // Drops what was drawn while the menu opened, so the texts found below come from the one
        // frame that follows.
        rig.game.device.ClearRecord();
        rig.game.Frame();
        // Window interiors start 16 in; a row's text 6 in and 8 down from its
        // top, the first row 2 below the interior's top.
        const auto* question = rig.game.device.FindText(c.question);
        ASSERT_NE(question, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(question->x, c.questionX + 16);
        EXPECT_EQ(question->y, 268 + 16);
        if (c.colour != 0) {
            EXPECT_EQ(question->colour, c.colour);
        } else {
            EXPECT_NE(question->colour, 0xffff0000u);
        }
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            const auto* text = rig.game.device.FindText(c.rows[row]);
            ASSERT_NE(text, nullptr) << c.rows[row];
            EXPECT_EQ(text->x, c.questionX + 16 + 6);
            // Rows are 32 apart: the first text stands at 346, the second at 378, the third at
            // 410.
            EXPECT_EQ(text->y, 320 + 16 + 2 + 8 + 32 * static_cast<int>(row));
        }
    }
}

TEST(ExitMenusTest, TheForcedWipeOutIsRefusedInTheVillageAndOnlyCancelCloses) {
    ListMenuRig rig;
    g_MapMode.villageFlag = 1;
    // Opened directly instead of through rig.Open, so that the opening sounds can be checked here;
    // rig.menu then has to be set by hand.
    auto* menu = static_cast<CForceDeathMenu*>(OpenMenu(rig.opener, kForceDeathMenuId, 0));
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    rig.menu = menu;
    rig.game.Frames(7);
    EXPECT_TRUE(menu->refused());
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* text = rig.game.device.FindText("村の中では使用できません。");
    ASSERT_NE(text, nullptr) << rig.game.device.TextList();
    EXPECT_NE(text->colour, 0xffff0000u);
    EXPECT_EQ(rig.game.device.FindText("はい"), nullptr);

    // Where the first row would be, and the Space key: nothing.
    rig.ClickAt(352 + 40, 320 + 20);
    rig.game.Tap(Key::Space);
    EXPECT_EQ(menu->state, 0);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});

    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});

    // On the map it is not refused; the map coming into view (its counter
    // outside -16..16) counts as the village.
    g_MapMode.villageFlag = 0;
    // The village flag is cleared first, so the counter alone decides. The values tried are the
    // first ones outside the range on either side, and 16 below is the last one inside.
    for (const std::int32_t timer : {-17, 17}) {
        g_MapMode.entryTimer = timer;
        EXPECT_TRUE(static_cast<CForceDeathMenu*>(OpenMenu(rig.opener, kForceDeathMenuId, 0))->refused());
    }
    g_MapMode.entryTimer = 16;
    EXPECT_FALSE(static_cast<CForceDeathMenu*>(OpenMenu(rig.opener, kForceDeathMenuId, 0))->refused());
}

// Prepares a party with a gap and opens the wipe-out menu on its first question. Slot 1 is emptied
// only after all three members are added, so its HP stays, and a unit is placed for it as well; a
// wipe-out that ignored inUse would show on both.
class ForcedWipeOutTest : public ::testing::Test {
protected:
    // Members in slots 0 and 2; slot 1 left by a member who still has HP.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), i);
        g_GameRecord.party[1].inUse = 0;
        for (int slot = 0; slot < 3; ++slot) g_MapMode.PlacePartyMember(slot);
        menu = static_cast<CForceDeathMenu*>(rig.Open(kForceDeathMenuId));
    }
    CBattleObj* UnitOf(int slot) { return g_MapMode.Unit(slot).AsBattleObj(); }
    void TapSpace() {
        rig.game.Tap(Key::Space);
    }

    ListMenuRig rig;
    CForceDeathMenu* menu = nullptr;
};

TEST_F(ForcedWipeOutTest, TakesYesThenReallyAndFellsOnlyTheSlotsHoldingMembers) {
    // Must be above 0, or the later comparison could not tell an untouched slot from a felled one.
    const double emptySlotHp = g_GameRecord.party[1].hp.Get();
    ASSERT_GT(emptySlotHp, 0);
    TapSpace();  // "はい"
    // The first yes only moves on to the second question: the stage becomes 1 while state stays 0,
    // so the menu is still open.
    EXPECT_EQ(menu->stage(), 1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
    EXPECT_EQ(menu->state, 0);
    rig.game.device.ClearRecord();
    rig.game.Frames(7);
    ASSERT_NE(rig.game.device.FindText("本当に、本当に全滅させますか！？"), nullptr) << rig.game.device.TextList();
    EXPECT_EQ(rig.game.device.FindText("本当に、本当に全滅させますか！？")->colour, 0xffff0000u);
    EXPECT_NE(rig.game.device.FindText("本当に全滅させる"), nullptr);
    EXPECT_NE(rig.game.device.FindText("やめる"), nullptr);

    TapSpace();  // "本当に全滅させる"
    for (const int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(g_GameRecord.party[static_cast<std::size_t>(slot)].hp.Get(), 0);
        ASSERT_NE(UnitOf(slot), nullptr);
        EXPECT_TRUE(UnitOf(slot)->HasStatus(kFallenStatus));
    }
    EXPECT_EQ(g_GameRecord.party[1].hp.Get(), emptySlotHp);
    EXPECT_FALSE(UnitOf(1)->HasStatus(kFallenStatus));
    // Every menu closes, the opener too.
    EXPECT_GE(rig.opener->state, 1);
    EXPECT_GE(menu->state, 1);
}

TEST_F(ForcedWipeOutTest, StopAtTheSecondQuestionClosesWithoutHarm) {
    TapSpace();
    rig.game.Frames(7);
    // Discards the first answer's sound, leaving 8 for the moved highlight and 10 for the refusal.
    rig.MenuSounds();
    rig.game.Tap(Key::Down);
    TapSpace();  // "やめる"
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{8, 10}));
    EXPECT_GE(menu->state, 1);
    // Stopping closes this menu alone, whereas the confirmed wipe-out closes the opener too.
    EXPECT_EQ(rig.opener->state, 0);
    for (const int slot : {0, 2}) {
        EXPECT_GT(g_GameRecord.party[static_cast<std::size_t>(slot)].hp.Get(), 0);
        EXPECT_FALSE(UnitOf(slot)->HasStatus(kFallenStatus));
    }
}

}  // namespace
}  // namespace qm
