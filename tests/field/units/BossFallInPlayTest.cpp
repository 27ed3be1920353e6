// Bosses on the running game's own field, with the game's own enemy table:
// a general that stays down falls once, through its staged fall, and pays
// once; a boss or a hunted monster coming into play is announced with the
// banner of its kind and marked by the hunt search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/core/Action.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

constexpr int kCancelKey = 0x2C;  // Z

class BossInPlay : public ::testing::Test {
protected:
    static constexpr std::int32_t kField = 5;
    static constexpr std::int32_t kWarrior = 0;
    static constexpr std::int32_t kStagedFall = 482;  // "魔将軍を倒した！"
    static constexpr int kWaitOption = 12;           // "行動時ウェイト"

    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
        ASSERT_GE(AddPartyMember(g_GameRecord, 20, kWarrior, 20, false), 0);
        ASSERT_TRUE(game_.EnterMap(kField));
    }
    void TearDown() override { test::ResetGlobals(); }

    // Puts enemy `kind` into play at a tile, as a script's forced spawn does,
    // and lets it finish appearing.
    CEnemyObj* Spawn(std::int32_t kind, std::int32_t tileX, std::int32_t tileY) {
        const std::int32_t slot = g_MapMode.SpawnEnemy(kind, tileX, tileY, 0, false, false, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
        for (int frame = 0; frame < 20 && enemy != nullptr && enemy->active == 0; ++frame) game_.Frame();
        return enemy;
    }
    static std::int32_t LinesReading(const std::string& words) {
        std::int32_t count = 0;
        for (const CBattleLog& entry : g_MapMode.log)
            if (entry.message.find(words) != std::string::npos) ++count;
        return count;
    }
    static const CAction* StagedFall() {
        for (const auto& action : g_MapMode.runningActions)
            if (action != nullptr && action->actionNumber == kStagedFall) return action.get();
        return nullptr;
    }
    static std::int32_t StagedFalls() {
        std::int32_t count = 0;
        for (const auto& action : g_MapMode.runningActions)
            if (action != nullptr && action->actionNumber == kStagedFall) ++count;
        return count;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// Each of the seven generals that stay down (class 5) is felled in a battle
// with the wait during actions off: it goes down, its fall is staged, and
// at the scene's end (frame 402) it is defeated: one defeat line, one
// experience line, one kill, one scene. The staged fall holds the map's time
// while the battle is on (the scene asks for the wait on every action), and
// those held frames neither stage nor count anything more. Long after, the map goes on: its
// clock runs, no scene runs, and the general is gone.
TEST_F(BossInPlay, AGeneralThatStaysDownFallsAndPaysOnce) {
    for (const std::int32_t kind : {17, 38, 60, 70, 111, 125, 347}) {
        const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        SCOPED_TRACE(testing::Message() << "kind " << kind << " " << Cp932ToUtf8(record.GetText()));
        ASSERT_EQ(record.appearance.type, 5) << "a class that stays down";
        g_GameRecord.OptionWord(kWaitOption) = 0;
        g_MapMode.log.Clear();
        const std::int32_t killsBefore = g_GameRecord.enemyInfo[static_cast<std::size_t>(kind)].defeatCount;
        CEnemyObj* general = Spawn(kind, 12, 12);
        ASSERT_NE(general, nullptr);
        ASSERT_EQ(general->active, 1);
        ASSERT_TRUE(general->StaysDown());
        const std::string defeated = general->GetName() + " を倒した！";

        g_MapMode.BeginBattle();
        general->SetHP(0);
        std::int32_t mostAtOnce = 0;
        std::int32_t scenesBegun = 0;
        std::int32_t heldFrames = 0;
        std::int32_t highestDownCount = -1;
        bool running = false;
        for (int frame = 0; frame < 1200; ++frame) {
            // A general that drops a valuable brings its notice, which the
            // player closes with the cancel key once it has stood a while.
            if (g_MenuRoot.next != nullptr && frame % 40 == 0) {
                game_.Tap(kCancelKey);
                continue;
            }
            game_.Frame();
            highestDownCount = std::max(highestDownCount, general->downCounter);
            const CAction* scene = StagedFall();
            if (scene != nullptr && !running) ++scenesBegun;
            running = scene != nullptr;
            mostAtOnce = std::max(mostAtOnce, StagedFalls());
            if (scene != nullptr && scene->blocking && g_MapMode.battleCounter > -32 &&
                g_GameRecord.OptionWord(kWaitOption) >= 1)
                ++heldFrames;
        }
        EXPECT_GT(heldFrames, 0) << "the scene held some frames";
        // Held frames hold the general whole: its down counter, which would
        // go down and fall again at 1 and 32, stays where its stay-down step
        // set it.
        EXPECT_EQ(highestDownCount, 0);
        EXPECT_EQ(scenesBegun, 1);
        EXPECT_EQ(mostAtOnce, 1) << "never two scenes at once";
        EXPECT_EQ(LinesReading(defeated), 1);
        EXPECT_EQ(LinesReading("の経験値を獲得！"), 1);
        EXPECT_EQ(g_GameRecord.enemyInfo[static_cast<std::size_t>(kind)].defeatCount, killsBefore + 1);
        EXPECT_EQ(StagedFall(), nullptr);
        EXPECT_EQ(general->active, 0) << "gone";
        EXPECT_EQ(g_MapMode.bossObject, nullptr);
        const std::int32_t clock = g_MapMode.mapFrameCounter;
        game_.Frames(10);
        EXPECT_EQ(g_MapMode.mapFrameCounter, clock + 10) << "the map goes on";
        g_MapMode.EndBattle();
    }
}

// A general that stays down (kind 17, class 5) under "不死鳥" is felled: its
// fall is staged, and at the scene's end the phoenix stands it up again
// instead of its defeat. Standing, it may fall once more: felled again, its
// fall is staged a second time and it is defeated and paid once, and the
// battle, with no enemy left, ends.
TEST_F(BossInPlay, AGeneralRevivedAtTheEndOfItsFallFallsAgain) {
    constexpr std::int32_t kPhoenix = 55;
    g_GameRecord.OptionWord(kWaitOption) = 0;
    g_MapMode.log.Clear();
    const std::int32_t kind = 17;
    const std::int32_t killsBefore = g_GameRecord.enemyInfo[static_cast<std::size_t>(kind)].defeatCount;
    CEnemyObj* general = Spawn(kind, 12, 12);
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(general->StaysDown());
    const std::string defeated = general->GetName() + " を倒した！";
    ASSERT_NE(general->InflictStatus(g_MapMode, kPhoenix, 600, 50, 0, true, true, false), nullptr);

    g_MapMode.BeginBattle();
    general->SetHP(0);
    std::int32_t scenesBegun = 0;
    bool running = false;
    bool felledAgain = false;
    for (int frame = 0; frame < 2400; ++frame) {
        if (g_MenuRoot.next != nullptr && frame % 40 == 0) {
            game_.Tap(kCancelKey);
            continue;
        }
        game_.Frame();
        const CAction* scene = StagedFall();
        if (scene != nullptr && !running) ++scenesBegun;
        running = scene != nullptr;
        if (!running && scenesBegun == 1 && !felledAgain) {
            ASSERT_EQ(general->active, 1) << "stood up by the phoenix";
            ASSERT_GT(general->GetHP(), 0);
            EXPECT_EQ(LinesReading("不死鳥の加護により蘇った！"), 1);
            EXPECT_EQ(LinesReading(defeated), 0);
            game_.Frames(10);
            general->SetHP(0);
            felledAgain = true;
        }
    }
    EXPECT_TRUE(felledAgain);
    EXPECT_EQ(scenesBegun, 2) << "its second fall is staged too";
    EXPECT_EQ(LinesReading(defeated), 1);
    EXPECT_EQ(LinesReading("の経験値を獲得！"), 1);
    EXPECT_EQ(g_GameRecord.enemyInfo[static_cast<std::size_t>(kind)].defeatCount, killsBefore + 1);
    EXPECT_EQ(general->active, 0) << "gone";
    EXPECT_LE(g_MapMode.battleCounter, -32) << "the battle is over";
}

// A hunted monster (a hunt entry names the kind; class 8, shown by its own
// condition) and a hidden boss (class 4) put into play each bring the boss
// banner, whose first line names the kind of boss: "討伐モンスター" for the
// hunted one, "ボスモンスター" for the hidden boss. The white-winged angel is
// hunted without ever counting as a boss: the hunt entry alone announces it.
// With the hunt search on, the map marks each from the screen's edge
// (0x60ff4080) while it stands out of view.
TEST_F(BossInPlay, AHuntedMonsterAndAHiddenBossAreAnnouncedAndMarked) {
    const struct {
        const char* what;
        std::int32_t kind;
        std::int32_t type;
        bool boss;
        const char8_t* firstLine;
    } cases[] = {
        {"hunted ジャイアントスライム", 4, 8, true, u8"討伐モンスター"},
        {"hunted 白翼の天使, never a boss", 239, 23, false, u8"討伐モンスター"},
        {"hidden boss アカクロボー", 34, 4, true, u8"ボスモンスター"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(c.kind)];
        ASSERT_EQ(record.appearance.type, c.type);
        ASSERT_TRUE(c.type == 4 || record.rareEntry >= 0) << "a hunt entry names it";
        g_MapMode.bossBannerCounter = -1;
        g_MapMode.bossObject = nullptr;
        g_MapMode.partySkillFlags[2] = 1;  // the hunt search (auto skill 54)
        CEnemyObj* enemy = Spawn(c.kind, 12, 12);
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->active, 1);
        ASSERT_EQ(enemy->IsBoss(), c.boss);
        EXPECT_EQ(g_MapMode.bossObject, enemy) << "announced";
        game_.Frames(30);
        // Out of view, 2000 pixels right of the view's left edge.
        double originX = 0.0, originY = 0.0;
        g_MapMode.GetViewOrigin(originX, originY);
        enemy->x = originX + 2000.0;
        enemy->y = originY + 384.0;
        game_.device.ClearRecord();
        g_MapMode.Draw();
        EndTextBatch();
        EXPECT_NE(game_.device.FindText(std::u8string_view(c.firstLine)), nullptr) << game_.device.TextList();
        std::int32_t marked = 0;
        for (const test::RecordedCall* draw : game_.device.Draws())
            for (const Vertex& vertex : draw->vertices)
                if (vertex.colour == 0x60ff4080u) ++marked;
        EXPECT_GT(marked, 0) << "marked by the hunt search";
        enemy->Deactivate();
    }
}

}  // namespace
}  // namespace qm
