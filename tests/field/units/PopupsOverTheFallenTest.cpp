// What pops up over an enemy as it falls, on the running game's field with
// its own tables: the number of the blow that fells it (down, still on the
// map), and its special drop's "SP DROP!" when the defeat is counted (which
// has taken it off the map by then).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/record/GameRecord.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kFallField = 5;
constexpr std::int32_t kFallWarrior = 0;
constexpr std::int32_t kFallStrike = 0;  // the plain attack
constexpr std::int32_t kFallNoCondition = 0;  // "無条件": the special drop comes with every defeat

struct SeenPopup {
    std::string text;
    std::int32_t x, y;
    std::uint32_t colour;
    std::int64_t frame;
};

class PopupsOverTheFallen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kFallField, 30, kFallWarrior));
    }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    // Keeps the pop-ups added since the last look, with the frame count.
    void Take() {
        const std::uint64_t added = g_MapMode.popups.Added() - seenUpTo_;
        seenUpTo_ = g_MapMode.popups.Added();
        const std::size_t live = g_MapMode.popups.size();
        for (std::size_t i = live - std::min<std::size_t>(added, live); i < live; ++i) {
            const CBattleMessage& popup = *g_MapMode.popups[i];
            seen_.push_back({std::string(std::string_view(popup.text)), popup.x, popup.y, popup.colour,
                             game_.FrameCount()});
        }
    }
    void Frame() {
        game_.Frame();
        Take();
    }

    test::GameHarness game_;
    std::vector<SeenPopup> seen_;
    std::uint64_t seenUpTo_ = 0;
};

bool PopupIsANumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_F(PopupsOverTheFallen, TheFellingBlowsNumberAndTheSpecialDropPopUpOverTheEnemy) {
    const std::int32_t kind = test::FirstOrdinaryKindWhoseSpecialDropAsks(kFallNoCondition);
    ASSERT_GE(kind, 0) << "the table has a kind whose special drop needs no condition";
    CEnemyObj* enemy = test::SpawnEnemyEastOf(game_, UnitOf(), kind, 1);
    ASSERT_NE(enemy, nullptr);
    enemy->enemy.hp.Set(1);  // any blow fells it

    // Strikes until one lands (a strike may miss), then the fall is counted.
    seenUpTo_ = g_MapMode.popups.Added();
    for (int tries = 0; tries < 20 && enemy->GetHP() > 0; ++tries) {
        ASSERT_NE(CreateAction(g_MapMode, &UnitOf(), kFallStrike, 1, enemy->index, 0, 0, 0), nullptr);
        Take();
        for (int frame = 0; frame < 40 && enemy->GetHP() > 0; ++frame) Frame();
    }
    ASSERT_LE(enemy->GetHP(), 0) << "a strike landed";
    const std::int64_t felledOn = game_.FrameCount();
    for (int frame = 0; frame < 60; ++frame) Frame();
    ASSERT_EQ(g_MapMode.lastDefeatedKind, kind) << "the defeat was counted";

    // Pop-ups stand within 16 pixels of the unit's draw position.
    double x = 0, y = 0;
    enemy->GetDrawPosition(x, y);
    const auto over = [&](const SeenPopup& p) {
        return std::abs(p.x - static_cast<std::int32_t>(x)) <= 16 && std::abs(p.y - static_cast<std::int32_t>(y)) <= 16;
    };
    int numbers = 0, drops = 0;
    for (const SeenPopup& p : seen_) {
        if (!over(p)) continue;
        if (PopupIsANumber(p.text) && p.frame == felledOn) ++numbers;
        if (p.text == "SP DROP!") {
            ++drops;
            EXPECT_EQ(p.colour, 0xffff8000u);
        }
    }
    EXPECT_EQ(numbers, 1) << "the felling blow's number, on the frame it fell";
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace qm
