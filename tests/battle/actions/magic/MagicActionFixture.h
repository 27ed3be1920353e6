#pragma once
// The magic actions on a small battle: the party unit in slot 3 at (100, 200)
// acts on the enemy in slot 21 at (300, 200). The action record of the number
// under test has only the special-result kind, so a hit draws nothing and
// shows itself through the counting action below. A run records, frame by
// frame, the hits, the sounds played, the tint and the effects.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "field/map/MapMode.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/BattleUnitFixture.h"
#include "support/SoundLibraryLog.h"

namespace qm::test {

// The action class under test, counting its hits: the frame each came at
// (the frame value its Update started with; 0 also for a hit made while it
// was built) and the unit it landed on.
template <class A>
class Counted final : public A {
public:
    using A::A;
    bool ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj& target, std::int32_t) override {
        hitFrames.push_back(this->frame);
        hitUnits.push_back(&target);
        return true;
    }
    std::vector<std::int32_t> hitFrames;
    std::vector<CBattleObj*> hitUnits;
};

struct RunTrace {
    std::map<int, std::vector<int>> soundFrames;  // sound number -> frames it played in
    std::vector<std::size_t> effectsBefore;       // per frame, before its update
    std::vector<std::array<std::uint32_t, 4>> tint;  // per frame, blended onto a clear tint
    std::vector<int> missFrames;  // a frame once for each "ミス！" line it logged
    int finishFrame = -1;                         // the frame whose update started the end
    int lastFrame = -1;                           // the frame whose update answered false

    std::vector<int> Sounds(int number) const {
        const auto it = soundFrames.find(number);
        return it == soundFrames.end() ? std::vector<int>{} : it->second;
    }
};

class MagicActionTest : public BattleUnitFixture {
protected:
    MagicActionTest() {
        g_Input = &g_GlobalInput;
        DsfmtInitGenRand(g_GlobalInput.random, 777);
        unit.x = 100;
        unit.y = 200;
        enemy.x = 300;
        enemy.y = 200;
        g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    }

    // Action `number` of one target (or an area of every unit of the aimed
    // side with `everyone`), its hit the special result.
    static void Define(std::int32_t number, bool everyone = false) {
        const ComSkillLevelDef level{0, 0, 0, 0, 5, everyone ? 9 : 0, everyone ? 3 : 0, {0}};
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(number, 0, 0, "test", 0x40000, {level, level, level});
    }
    // The factory's prototype: the party unit acting on `slot`.
    std::unique_ptr<CAction> Prototype(std::int32_t number, std::int32_t slot = kEnemySlot, std::int32_t lvl = 1) {
        return std::make_unique<CAction>(*map, &unit, number, lvl, slot, false, false);
    }

    // Draws taken from the pool since `before`; -1 beyond `limit`.
    static int DrawsSince(DsfmtState before, int limit = 4000) {
        for (int k = 0; k <= limit; ++k) {
            if (before == g_GlobalInput.random) return k;
            DsfmtNextDouble(before);
        }
        return -1;
    }

    // Updates as the map mode does (the class's own Update while it runs, the
    // base one in the end countdown) until it answers false or `frames` ran.
    RunTrace Run(CAction& action, int frames) {
        RunTrace trace;
        for (int f = 0; f < frames; ++f) {
            map->screenTint = {};
            sounds.Clear();
            trace.effectsBefore.push_back(action.effects.size());
            const bool running = action.endCountdown < 0;
            const bool alive = running ? action.Update(*map) : action.CAction::Update(*map);
            trace.tint.push_back(map->screenTint);
            for (const int number : PlayedSounds()) trace.soundFrames[number].push_back(f);
            for (int missed = Misses(); misses < missed; ++misses) trace.missFrames.push_back(f);
            if (running && action.endCountdown >= 0) trace.finishFrame = f;
            if (!alive) {
                trace.lastFrame = f;
                break;
            }
        }
        return trace;
    }

    // "ミス！" lines in the map log: a hit of the base special result, which
    // applies nothing, logs one for each unit it reaches.
    int Misses() const {
        int n = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            n += map->log[i].message.find("ミス！") != std::string::npos ? 1 : 0;
        return n;
    }

    // The sound numbers played since the log was cleared, in order.
    std::vector<int> PlayedSounds() const {
        const std::string mark = "サウンド番号";
        std::vector<int> numbers;
        for (const std::string& line : sounds.Lines()) {
            const std::size_t at = line.find(mark);
            if (at != std::string::npos) numbers.push_back(std::atoi(line.c_str() + at + mark.size()));
        }
        return numbers;
    }

    static std::vector<int> Every(int from, int to, int step) {
        std::vector<int> frames;
        for (int f = from; f <= to; f += step) frames.push_back(f);
        return frames;
    }

    int misses = 0;
    SoundLibraryLog sounds{folder.Path() / "sound.log"};
};

}  // namespace qm::test
