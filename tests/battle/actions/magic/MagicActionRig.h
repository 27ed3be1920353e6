#pragma once
// Runs a named action on the two-fighter map frame by frame and writes down
// what each frame did: the hits resolved, the sounds played, the screen tint,
// the effects alive and the random draws taken.
//
// The action number under test gets a record whose one kind is the field
// effect: every resolution logs one line and draws nothing, so the hits can
// be counted without disturbing the draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/BattleUnitFixture.h"
#include "support/SoundLibraryLog.h"

namespace qm::test {

struct ActionFrame {
    std::int32_t frame = 0;  // the frame value the class's step saw
    int hits = 0;
    std::vector<int> sounds;
    std::array<std::uint32_t, 4> tint{};
    std::size_t effects = 0;  // alive after the frame
    int draws = 0;
    bool running = true;
    std::vector<std::string> log;  // the map log lines the frame wrote
};

class MagicActionRig : public BattleUnitFixture {
protected:
    static constexpr std::uint64_t kFieldEffect = 0x40000000;
    static constexpr std::uint64_t kSpecialResult = 0x40000;

    MagicActionRig() {
        g_Input = &g_GlobalInput;
        SeedRandomState(g_GlobalInput.random, 97);
        g_GameRecord.OptionWord(kSeVolumeWord) = 50;
        enemy.x = 264.0;  // right of the actor
    }

    ~MagicActionRig() override {
        if (secondPlaced) map->unitTable[kSecondSlot] = savedSecond;
    }

    // A second enemy beside the first (slot 22), inside a 3-tile area round it.
    void PlaceSecondEnemy() {
        second.enemy.hp.Set(50);
        second.enemy.maxHp.Set(100);
        second.character = &second.enemy;
        second.InitBattleState(kSecondSlot, 296, 96);
        second.active = 1;
        savedSecond = map->unitTable[kSecondSlot];
        map->unitTable[kSecondSlot] = &second;
        secondPlaced = true;
    }

    // A record for `number`: area radius `area` tiles (0: the aimed unit only).
    static void DefineRecord(std::int32_t number, std::uint64_t mask = kFieldEffect, std::int32_t area = 0) {
        const std::vector<std::int32_t> values(static_cast<std::size_t>(EffectValueCount(mask)), 0);
        const ComSkillLevelDef level{0, 0, 0, 0, 5, area, 0, values};
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(number, 0, 0, "test", mask, {level, level, level});
    }

    // The factory's prototype: `user` acts on the unit in `slot`.
    std::unique_ptr<CAction> Prototype(std::int32_t number, CBattleObj& user, std::int32_t slot) {
        return std::make_unique<CAction>(*map, &user, number, 1, slot, false, false);
    }
    std::unique_ptr<CAction> Prototype(std::int32_t number) { return Prototype(number, unit, kEnemySlot); }

    // Resolutions so far (and forgets them and the other log lines, which
    // go to `lines` when given).
    int TakeHits(std::vector<std::string>* lines = nullptr) {
        int n = 0;
        // The log keeps the newest line first: read it oldest first.
        for (std::size_t i = map->log.size(); i-- > 0;) {
            if (map->log[i].message.find("フィールドが特殊な力に包まれた") != std::string::npos)
                ++n;
            else if (lines != nullptr)
                lines->push_back(map->log[i].message);
        }
        map->log.Clear();
        return n;
    }

    // Sound numbers played since the last call.
    std::vector<int> TakeSounds() {
        const std::string mark = "サウンド番号";
        std::vector<int> played;
        const std::vector<std::string> lines = sounds.Lines();
        for (std::size_t i = soundLinesSeen; i < lines.size(); ++i) {
            const std::size_t at = lines[i].find(mark);
            if (at != std::string::npos) played.push_back(std::stoi(lines[i].substr(at + mark.size())));
        }
        soundLinesSeen = lines.size();
        return played;
    }

    ActionFrame Step(CAction& action) {
        ActionFrame out;
        out.frame = action.frame;
        map->screenTint = {};
        g_GlobalInput.random.idx = 0;  // the pool was filled when seeded
        // As the map runs it: the class's own step only until the countdown starts.
        out.running = action.endCountdown < 0 ? action.Update(*map) : action.CAction::Update(*map);
        out.draws = g_GlobalInput.random.idx;
        out.tint = map->screenTint;
        out.effects = action.effects.size();
        out.hits = TakeHits(&out.log);
        out.sounds = TakeSounds();
        return out;
    }

    // Every frame until the action answers false (or `limit` frames).
    std::vector<ActionFrame> Run(CAction& action, int limit = 400) {
        std::vector<ActionFrame> frames;
        for (int i = 0; i < limit; ++i) {
            frames.push_back(Step(action));
            if (!frames.back().running) break;
        }
        return frames;
    }

    // The frames at which something happened.
    static std::vector<std::int32_t> HitFrames(const std::vector<ActionFrame>& frames) {
        std::vector<std::int32_t> at;
        for (const ActionFrame& f : frames)
            for (int i = 0; i < f.hits; ++i) at.push_back(f.frame);
        return at;
    }
    static std::vector<std::int32_t> SoundFrames(const std::vector<ActionFrame>& frames, int sound) {
        std::vector<std::int32_t> at;
        for (const ActionFrame& f : frames)
            for (int s : f.sounds)
                if (s == sound) at.push_back(f.frame);
        return at;
    }

    static constexpr std::int32_t kSecondSlot = 22;
    CEnemyObj second;
    CMoveObj* savedSecond = nullptr;
    bool secondPlaced = false;
    SoundLibraryLog sounds{folder.Path() / "sound.log"};
    std::size_t soundLinesSeen = 0;
};

}  // namespace qm::test
