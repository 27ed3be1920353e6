// Fusion ("融合", status 77) on the running game with its own tables: an
// アカシオン fused four times over becomes an アカレギオン where it stands,
// outside a boss battle and while the hunt "【？】アカシオンの限界" runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Files.h"
#include "platform/TextureCache.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"

namespace qm {
namespace fusion_on_the_map {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kAkashion = 90;    // enemy id 122 "アカシオン", whose job is 122
constexpr std::int32_t kAkalegion = 228;  // enemy id 260 "アカレギオン"
constexpr std::int32_t kSlime = 0;        // enemy id 32 "ブルースライム"
constexpr std::int32_t kJin = 224;        // enemy id 256 "鉄球のジン", a boss met always
constexpr std::int32_t kFusion = 77;
constexpr std::int32_t kLegionHunt = 967;  // the request "【？】アカシオンの限界"
constexpr std::int32_t kPlainAttack = 0;

class FusionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::StartWithAMemberOnAField(game, kField, 20, kWarrior));
        // The two kinds' sheets, by the ids between the anchors (49, 110) and
        // (166, 176), and (248, 209) and (290, 251): アカシオン (id 122) draws
        // from sheet 151, アカレギオン (id 260) from 221.
        const std::vector<Colour> texels(384 * 256, 0xff3060a0u);
        for (const char* name : {"data_r\\character\\151", "data_r\\character\\221"})
            test::WriteGameImage(name, test::RgbaPicture(384, 256, texels));
    }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    // An enemy of `kind` `dx` tiles right of the member, up and about.
    CEnemyObj* Spawn(std::int32_t kind, std::int32_t dx, std::int32_t dy = 0) {
        const std::int32_t slot = g_MapMode.SpawnEnemy(kind, static_cast<std::int32_t>(Member().x) / 32 + dx,
                                                       static_cast<std::int32_t>(Member().y) / 32 + dy, 0, false,
                                                       true, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        auto* unit = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
        for (int frame = 0; frame < 120 && unit != nullptr && unit->active == 0; ++frame) game.Frame();
        return unit != nullptr && unit->active != 0 ? unit : nullptr;
    }
    static StatusEntry* Fuse(CBattleObj& unit, std::int32_t power) {
        return unit.InflictStatus(g_MapMode, kFusion, 99999, power, 0, false, true, false);
    }

    test::GameHarness game;
};

// The hunt runs; the アカシオン's blow at the member is still running when
// the fourth fusion lands. For the rest of that frame it is a fused
// アカシオン, whole again at five times its maximum HP; at its next step it is
// an アカレギオン in the same place and slot, at the HP of its row (a unique
// kind of level 35: 12 x the 9,300 of its band x (1 + 260 mod 5 / 4) =
// 111,600), without the status, drawn from its own sheet, and the map hails
// it as a hunted enemy. Then it fights as that kind: every action it takes
// for some hundreds of frames is one of its kind's rules.
TEST_F(FusionTest, AnAkashionFusedFourTimesBecomesAnAkalegionWhereItStands) {
    SetStockCount(g_GameRecord, kLegionHunt, 1);
    CEnemyObj* unit = Spawn(kAkashion, 3);
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->GetName(), "アカシオン");
    const std::int32_t ownMaxHp = unit->GetMaxHP();
    const double x = unit->x, y = unit->y;
    const std::int32_t index = unit->index;
    ASSERT_NE(CreateAction(g_MapMode, unit, kPlainAttack, 1, Member().index, 0, 1, 0), nullptr);
    game.Frames(2);

    ASSERT_NE(Fuse(*unit, 4), nullptr);
    EXPECT_EQ(unit->GetName(), "アカシオン") << "it changes at its own step";
    EXPECT_EQ(unit->GetHP(), 5 * ownMaxHp);

    game.Frame();
    EXPECT_EQ(unit->GetName(), "アカレギオン");
    EXPECT_EQ(unit->enemyKind, kAkalegion);
    EXPECT_EQ(unit->RecordNumber(), 260);
    EXPECT_EQ(unit->GetHP(), 111600);
    EXPECT_EQ(unit->GetMaxHP(), 111600);
    EXPECT_FALSE(unit->HasStatus(kFusion));
    EXPECT_EQ(unit->index, index);
    EXPECT_EQ(unit->x, x);
    EXPECT_EQ(unit->y, y);
    EXPECT_TRUE(unit->IsHostile());
    EXPECT_NE(unit->active, 0);
    EXPECT_EQ(g_MapMode.bossObject, unit) << "announced as the hunted enemy it is";
    ASSERT_NE(unit->spriteSheet, nullptr);
    EXPECT_TRUE(unit->spriteSheet->fileName.ends_with("character\\221")) << unit->spriteSheet->fileName;

    CTextureRecord* oldSheet = FindTexture(MakeDataPath("character\\151").c_str());
    game.device.ClearRecord();
    game.Frame();
    EXPECT_FALSE(game.device.QuadsWith(unit->spriteSheet->texture).empty()) << "drawn from its own sheet";
    if (oldSheet != nullptr) {
        EXPECT_TRUE(oldSheet->texture == 0 || game.device.QuadsWith(oldSheet->texture).empty());
        ReleaseTexture(oldSheet, nullptr);
    }

    std::set<std::int32_t> rules;
    for (const TacticsSlot& slot : g_EnemyJobTable[kAkalegion].tactics.slots)
        if (slot.enabled != 0) rules.insert(slot.action);
    std::set<std::int32_t> taken;
    for (int frame = 0; frame < 480; ++frame) {
        ASSERT_TRUE(game.Frame());
        if (unit->actionNumber >= 0) taken.insert(unit->actionNumber);
    }
    EXPECT_FALSE(taken.empty()) << "it fought";
    for (const std::int32_t action : taken) EXPECT_TRUE(rules.contains(action)) << action;
    EXPECT_EQ(g_MapMode.areaNumber, kField);
    EXPECT_EQ(unit->enemyKind, kAkalegion);
}

// The アカシオン carries a slime ("担ぎ中" on it, "担ぐ" on the slime, each
// naming the other's slot) when it is fused. Changed, it carries nobody: the
// slime is let go and walks its own way instead of riding on the アカレギオン,
// and the map runs on.
TEST_F(FusionTest, TheChangeLetsGoOfWhatHeldTheOldForm) {
    constexpr std::int32_t kHeld = 79, kHolding = 80;
    SetStockCount(g_GameRecord, kLegionHunt, 1);
    CEnemyObj* unit = Spawn(kAkashion, 2);
    CEnemyObj* slime = Spawn(kSlime, 5, 2);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(slime->InflictStatus(g_MapMode, kHeld, 600, unit->index, 0, true, true, false), nullptr);
    ASSERT_NE(unit->InflictStatus(g_MapMode, kHolding, 600, slime->index, 0, true, true, false), nullptr);
    // A carried unit stands where its carrier's facing puts it.
    const auto carried = [&] {
        const double dx = slime->x - unit->x, dy = slime->y - unit->y;
        return (dx == -16 && dy == -1) || (dx == 0 && dy == -16) || (dx == 16 && dy == -1) || (dx == 0 && dy == 12);
    };
    game.Frame();
    ASSERT_TRUE(carried());

    ASSERT_NE(Fuse(*unit, 4), nullptr);
    game.Frame();
    ASSERT_EQ(unit->enemyKind, kAkalegion);
    EXPECT_FALSE(slime->HasStatus(kHeld));
    EXPECT_FALSE(unit->HasStatus(kHolding));
    bool apart = false;
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_TRUE(game.Frame());
        apart = apart || !carried();
    }
    EXPECT_TRUE(apart) << "the slime no longer rides on it";
    EXPECT_EQ(g_MapMode.areaNumber, kField);
}

// Felled in the frame it was fused, before its step came, the アカシオン
// falls as an アカシオン: the change stands no fallen unit up.
TEST_F(FusionTest, AnAkashionFelledBeforeItsStepFallsAsItWas) {
    SetStockCount(g_GameRecord, kLegionHunt, 1);
    CEnemyObj* unit = Spawn(kAkashion, 3);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(Fuse(*unit, 4), nullptr);
    unit->SetHP(0);
    game.Frames(60);
    EXPECT_EQ(unit->enemyKind, kAkashion);
    EXPECT_EQ(unit->GetName(), "アカシオン");
    EXPECT_FALSE(unit->IsPresent()) << "it fell and left the map";
}

// Each case lacks one of the things the change needs; the unit keeps its kind
// and is simply fused: whole again at (power + 1) times its maximum HP.
struct KeptCase {
    const char* name;
    std::int32_t kind;
    std::int32_t power;
    std::int32_t hunt;  // the request's stock count: 0 not taken, 1 running, 2 to report
    bool bossAbout;
    bool guest;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class FusionKeepsTheKind : public FusionTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(FusionKeepsTheKind, AndTheUnitIsFusedOnly) {
    const KeptCase& c = GetParam();
    SetStockCount(g_GameRecord, kLegionHunt, c.hunt);
    if (c.bossAbout) {
        const CEnemyObj* jin = Spawn(kJin, 5, 2);
        ASSERT_NE(jin, nullptr);
        ASSERT_EQ(jin->GetName(), "鉄球のジン");
        ASSERT_TRUE(g_MapMode.IsBossBattle());
    }
    CEnemyObj* unit = nullptr;
    if (c.guest) {
        const std::int32_t slot = g_MapMode.AddEnemyAt(c.kind, static_cast<std::int32_t>(Member().x) / 32 + 3,
                                                       static_cast<std::int32_t>(Member().y) / 32);
        ASSERT_LT(slot, kFriendUnitCount);
        unit = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstFriendSlot + slot)]);
        game.Frames(10);
    } else {
        unit = Spawn(c.kind, 3);
    }
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->active, 0);
    const std::string name = unit->GetName();
    const std::int32_t maxHp = unit->GetMaxHP();

    ASSERT_NE(Fuse(*unit, c.power), nullptr);
    game.Frames(60);
    EXPECT_EQ(unit->enemyKind, c.kind);
    EXPECT_EQ(unit->GetName(), name);
    EXPECT_EQ(unit->StatusPower(kFusion), c.power);
    EXPECT_EQ(unit->GetMaxHP(), maxHp * (c.power + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FusionKeepsTheKind,
    ::testing::Values(KeptCase{"PowerThree", kAkashion, 3, 1, false, false},
                      KeptCase{"InABossBattle", kAkashion, 4, 1, true, false},
                      KeptCase{"HuntNotTaken", kAkashion, 4, 0, false, false},
                      KeptCase{"HuntToReport", kAkashion, 4, 2, false, false},
                      KeptCase{"AnotherKind", kSlime, 4, 1, false, false},
                      KeptCase{"AGuestAlly", kAkashion, 4, 1, false, true}),
    [](const ::testing::TestParamInfo<KeptCase>& p) { return std::string(p.param.name); });

}  // namespace fusion_on_the_map
}  // namespace qm
