#pragma once
// A party unit at (100, 200) acting on an enemy at (300, 200), with two
// action records: one whose every hit writes the field-effect line into the
// map log (so a test counts hits without any random draw deciding them), and
// one with no effect kind, whose hits draw nothing (for the tests that script
// the draws of the pictures).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/core/Action.h"
#include "battle/effects/ActionEffect.h"
#include "battle/resolution/ActionHit.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/BattleUnitFixture.h"

namespace qm::test {

// Builds the action under test from the prototype.
using ActionMaker = std::function<std::unique_ptr<CAction>(const CAction&, CMapMode&)>;

// The maker of an action of type T, made with `params` after the prototype and
// the map, or with the two alone.
template <class T, class P>
ActionMaker Make(P params) {
    return [params](const CAction& prototype, CMapMode& map) { return std::make_unique<T>(prototype, map, params); };
}
template <class T>
ActionMaker Make() {
    return [](const CAction& prototype, CMapMode& map) { return std::make_unique<T>(prototype, map); };
}

class GenericActionRig : public BattleUnitFixture {
protected:
    static constexpr std::int32_t kHitNumber = 300;
    static constexpr std::int32_t kQuietNumber = 301;

    GenericActionRig() {
        const std::vector<std::int32_t> values(static_cast<std::size_t>(EffectValueCount(hit_kinds::kFieldEffect)), 0);
        g_ComSkillTable[kHitNumber].Set(kHitNumber, 0x100, 0, "hit", hit_kinds::kFieldEffect,
                                        {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, values}});
        unit.x = 100;
        unit.y = 200;
        enemy.x = 300;
        enemy.y = 200;
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 2024);
    }

    // The factory's prototype: the party unit aims `number` at the enemy.
    std::unique_ptr<CAction> Prototype(std::int32_t number = kHitNumber, std::int32_t slot = kEnemySlot) {
        return std::make_unique<CAction>(*map, &unit, number, 1, slot, false, false);
    }

    // One frame as the map runs it: the class's update until the end
    // countdown has started, the base one after.
    bool Step(CAction& action) { return action.endCountdown < 0 ? action.Update(*map) : action.CAction::Update(*map); }

    // Hits resolved since the last call.
    int TakeHits() {
        int hits = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find("フィールド") != std::string::npos) ++hits;
        map->log.Clear();
        return hits;
    }

    // When an action resolves and finishes, counted in updates (0: in the
    // constructor; update u sees frame u - 1).
    struct Schedule {
        int hitUpdate = -1;
        int hits = 0;
        int finishUpdate = -1;
        int lastUpdate = 0;
    };
    Schedule RunSchedule(const ActionMaker& make, std::int32_t slot = kEnemySlot) {
        auto prototype = Prototype(kHitNumber, slot);
        TakeHits();
        auto action = make(*prototype, *map);
        Schedule s;
        if ((s.hits = TakeHits()) > 0) s.hitUpdate = 0;
        for (int u = 1; u <= 400; ++u) {
            const bool alive = Step(*action);
            const int hits = TakeHits();
            if (hits > 0 && s.hitUpdate < 0) s.hitUpdate = u;
            s.hits += hits;
            if (s.finishUpdate < 0 && action->endCountdown >= 0) s.finishUpdate = u;
            s.lastUpdate = u;
            if (!alive) break;
        }
        return s;
    }

    // The frames at which an action makes effects, and how many each: a new
    // effect has been updated once when its first update is over.
    static std::vector<std::pair<int, int>> NewEffects(const CAction& action) {
        int made = 0;
        for (const auto& effect : action.effects) made += effect->frame == 1 ? 1 : 0;
        return made > 0 ? std::vector<std::pair<int, int>>{{action.frame - 1, made}} : std::vector<std::pair<int, int>>{};
    }
    std::vector<std::pair<int, int>> SpawnFrames(CAction& action, int updates) {
        std::vector<std::pair<int, int>> spawns;
        for (int u = 0; u < updates && Step(action); ++u)
            for (const auto& s : NewEffects(action)) spawns.push_back(s);
        return spawns;
    }
};

}  // namespace qm::test
