#pragma once
// The two fighters of the battle fixture set apart: the actor (slot 3) at
// (64, 96) and the enemy (slot 21) at (224, 96), five tiles to its right. The
// action numbers the tests build get a record whose only kind writes one map
// log line per hit resolution, so the hits of a frame can be counted whatever
// the target list holds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/effects/ActionEffect.h"
#include "battle/resolution/ActionHit.h"
#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "support/BattleUnitFixture.h"
#include "support/SoundLibraryLog.h"

namespace qm::test {

class BodyActionFixture : public BattleUnitFixture {
protected:
    static constexpr double kEnemyX = 224.0;
    static constexpr double kActorX = 64.0;
    static constexpr double kRowY = 96.0;

    BodyActionFixture() {
        enemy.x = kEnemyX;
        g_GameRecord.OptionWord(kSeVolumeWord) = 0;
    }

    // Action `number` counts its hits; `extraKinds` adds kinds (the special result).
    static void Define(std::int32_t number, std::uint64_t extraKinds = 0) {
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(number, 0, 0, "body", hit_kinds::kFieldEffect | extraKinds,
                                                              {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {}}});
    }
    // The factory's prototype: `actor` uses `number` at `level` on the unit in `slot`.
    std::unique_ptr<CAction> Prototype(std::int32_t number, std::int32_t level = 1, std::int32_t slot = kEnemySlot,
                                       CBattleObj* actor = nullptr) {
        Define(number);
        return std::make_unique<CAction>(*map, actor != nullptr ? actor : &unit, number, level, slot, false, false);
    }

    int HitLines() const {
        int n = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find("フィールドが特殊な力に包まれた") != std::string::npos) ++n;
        return n;
    }
    // One frame as the map runs it: the class's Update while the action runs,
    // the base one during its end countdown.
    bool Step(CAction& action) {
        return action.endCountdown < 0 ? action.Update(*map) : action.CAction::Update(*map);
    }
    // Runs the action to its end (at most `limit` frames); the frames that
    // resolved hits, each as often as it resolved.
    std::vector<std::int32_t> HitFrames(CAction& action, int limit = 600) {
        std::vector<std::int32_t> frames;
        for (int i = 0; i < limit; ++i) {
            const std::int32_t f = action.frame;
            const int before = HitLines();
            const bool alive = Step(action);
            for (int n = HitLines() - before; n > 0; --n) frames.push_back(f);
            if (!alive) break;
        }
        return frames;
    }
    // The effects made in the frame just run (each has run one update).
    template <class T = CActionEffect>
    static std::vector<T*> Fresh(const CAction& action) {
        std::vector<T*> out;
        for (const auto& e : action.effects)
            if (e->frame == 1)
                if (auto* t = dynamic_cast<T*>(e.get())) out.push_back(t);
        return out;
    }
};

// How often sound `number` played since the log was opened (the library
// warns for every sound it cannot find, which is every sound here).
inline int Plays(const SoundLibraryLog& log, int number) {
    const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
    int count = 0;
    for (const std::string& line : log.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace qm::test
