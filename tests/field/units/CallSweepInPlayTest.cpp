// Every kind whose tactics call followers, fought for three minutes on the
// running game beside a member of its level held at full HP, with the caller
// held at full HP, under half and under a third: the most enemies the field
// holds at once. Too long for the suite (some 200 three-minute fights); run
// it by hand, with the field tests' --gtest_also_run_disabled_tests and
// --gtest_filter='CallSweepInPlay.*'.
// It prints one line a kind and fails for each fight whose field passed 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "data/EnemyJobTags.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Cp932.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace call_sweep_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::uint64_t kSummonEffect = 0x100;
constexpr std::int32_t kRaiseTheFallen = 372;  // 死霊操術: brings the party's shadows by its own action
constexpr int kSecond = 60;
constexpr int kFightFrames = 180 * kSecond;
constexpr int kBound = 16;

bool Calls(const CEnemyJobData& row) {
    for (const TacticsSlot& rule : row.tactics.slots) {
        if (rule.enabled == 0 || rule.action < 0 || rule.action >= kComSkillCount) continue;
        if ((g_ComSkillTable[static_cast<std::size_t>(rule.action)].effectMask & kSummonEffect) != 0 ||
            rule.action == kRaiseTheFallen)
            return true;
    }
    return false;
}

// The units up on the enemies' side over the whole field.
int EnemiesOnField() {
    int count = 0;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        const CBattleObj* unit = CBattleObj::UnitInSlot(g_MapMode, slot);
        if (unit != nullptr && unit->IsPresent() && unit->IsHostile()) ++count;
    }
    return count;
}

void ClearEnemies(test::GameHarness& game) {
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(g_MapMode, slot);
        if (unit != nullptr && unit->IsPresent() && unit->IsHostile()) unit->Deactivate();
    }
    for (int frame = 0; frame < kSecond; ++frame) game.Frame();
}

TEST(CallSweepInPlay, DISABLED_NoCallingKindFillsTheField) {
    std::vector<std::int32_t> kinds;
    {
        test::GameHarness probe;
        ASSERT_TRUE(probe.Start());
        for (std::int32_t kind = 0; kind < kEnemyJobCount; ++kind)
            if (Calls(g_EnemyJobTable[static_cast<std::size_t>(kind)])) kinds.push_back(kind);
        probe.Stop();
        test::ResetGlobals();
    }
    constexpr std::array<double, 3> kShares = {1.0, 0.49, 0.32};
    int worst = 0;
    for (const std::int32_t kind : kinds) {
        const CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        const std::int32_t level =
            static_cast<std::size_t>(kind) < EnemyJobTags().size()
                ? std::clamp(EnemyJobTags()[static_cast<std::size_t>(kind)].level, 1, 99)
                : 1;
        test::GameHarness game;
        game.drawing = false;
        ASSERT_TRUE(test::StartWithAMemberOnAField(game, kField, level, kWarrior));
        auto& member = dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0));
        std::array<int, 3> most{};
        std::array<int, 3> passedAt{-1, -1, -1};
        for (std::size_t s = 0; s < kShares.size(); ++s) {
            ClearEnemies(game);
            CEnemyObj* caller = test::SpawnEnemyEastOf(game, member, kind, 4);
            if (caller == nullptr) {
                most[s] = -1;
                continue;
            }
            for (int frame = 0; frame < kFightFrames; ++frame) {
                member.SetHP(member.GetMaxHP());
                if (caller->IsPresent())
                    caller->SetHP(std::max(1, static_cast<std::int32_t>(caller->GetMaxHP() * kShares[s])));
                if (!game.Frame()) break;
                const int n = EnemiesOnField();
                most[s] = std::max(most[s], n);
                if (n > kBound && passedAt[s] < 0) passedAt[s] = frame / kSecond;
            }
            EXPECT_LE(most[s], kBound) << row.id << " " << Cp932ToUtf8(row.GetText()) << " at " << kShares[s]
                                       << " of its HP passed the bound at " << passedAt[s] << " s";
        }
        std::printf("%d %s Lv%d: most %d / %d / %d (full, half, third); past %d at %d / %d / %d s\n", row.id,
                    Cp932ToUtf8(row.GetText()).c_str(), level, most[0], most[1], most[2], kBound, passedAt[0],
                    passedAt[1], passedAt[2]);
        std::fflush(stdout);
        worst = std::max({worst, most[0], most[1], most[2]});
        game.Stop();
        test::ResetGlobals();
    }
    std::printf("%zu calling kinds; the most on the field in any fight: %d\n", kinds.size(), worst);
}

}  // namespace call_sweep_in_play
}  // namespace qm
