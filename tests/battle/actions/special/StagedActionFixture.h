#pragma once
// The battle fixture's two fighters on a 40 x 30 field: the actor (slot 3) at
// (64, 96), the enemy (slot 21) at (224, 96). Every action number a test
// builds gets a record whose kind writes one map-log line per hit (and the
// special result when asked), so the hits of a frame can be counted. The
// sound option is off unless a test turns it on.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/core/Action.h"
#include "battle/effects/ActionEffect.h"
#include "battle/resolution/ActionHit.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "sound/GameSound.h"
#include "support/BattleUnitFixture.h"

namespace qm::test {

class StagedActionFixture : public BattleUnitFixture {
protected:
    static constexpr std::uint64_t kSpecialResult = 0x40000;

    StagedActionFixture() {
        enemy.x = 224.0;
        map->width = 40;
        map->height = 30;
        g_GameRecord.OptionWord(kSeVolumeWord) = 0;
        g_GameRecord.OptionWord(kMusicVolumeWord) = 0;
    }
    ~StagedActionFixture() override { g_BgmState = savedBgm_; }

    static void Define(std::int32_t number, std::uint64_t extraKinds = 0) {
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(number, 0, 0, "staged",
                                                              hit_kinds::kFieldEffect | extraKinds,
                                                              {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {}}});
    }
    std::unique_ptr<CAction> Prototype(std::int32_t number, std::uint64_t extraKinds = 0,
                                       std::int32_t slot = kEnemySlot) {
        Define(number, extraKinds);
        return std::make_unique<CAction>(*map, &unit, number, 1, slot, false, false);
    }

    int HitLines() const {
        int n = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find("フィールドが特殊な力に包まれた") != std::string::npos) ++n;
        return n;
    }
    // One frame as the map runs it, on a clear screen tint.
    bool Step(CAction& action) {
        map->screenTint.fill(0);
        return action.endCountdown < 0 ? action.Update(*map) : action.CAction::Update(*map);
    }
    // Runs until the end countdown starts (at most `limit` frames): the
    // frames that resolved hits and the frame Finish came at.
    struct Run {
        std::vector<std::int32_t> hits;
        std::int32_t finish = -1;
    };
    Run RunToFinish(CAction& action, int limit = 1000) {
        Run run;
        for (int i = 0; i < limit && action.endCountdown < 0; ++i) {
            const std::int32_t f = action.frame;
            const int before = HitLines();
            Step(action);
            for (int n = HitLines() - before; n > 0; --n) run.hits.push_back(f);
            if (action.endCountdown >= 0) run.finish = f;
        }
        return run;
    }
    // The effects made in the frame just run.
    static int Fresh(const CAction& action) {
        int n = 0;
        for (const auto& e : action.effects) n += e->frame == 1 ? 1 : 0;
        return n;
    }

private:
    CBgmState savedBgm_ = g_BgmState;
};

}  // namespace qm::test
