// Every action number built by a generic class, at each level block whose
// class is generic, on three seeds, run frame by frame through the factory
// against committed transcripts, one file per family (QM_UPDATE_GOLDENS=1
// rewrites them). A party unit at (100, 200) acts with the real skill records
// on an enemy at (300, 200), or on itself for a skill aimed at its own side.
//
// A run is its number, level, class and seed, then a line for each frame on
// which anything but the counters changed: the frame, then each running
// action's frame (and end countdown once it counts down), then the actions
// (number, class, ending or not), live effects, pop-ups, new log lines, HP
// and MP of both units, their status keys and the draw calls of the actions.
// A run whose lines equal an earlier seed's or level's says so instead of
// repeating them. Updating without drawing gives the same lines less the
// draw counts.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/core/ActionTargets.h"
#include "battle/resolution/BattleMessage.h"
#include "data/ActionRecipeTable.h"
#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "support/BattleUnitFixture.h"
#include "support/ImageFixtures.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/RunActions.h"
#include "support/ScriptTestController.h"

namespace qm {
namespace {

using C = ActionClass;

// The generic classes by the file pair that builds them.
const std::set<C> kPlain = {C::NormalAction,    C::NormalAttack,  C::AdditionAction, C::CounterAttack,
                            C::FadeOutAttack,   C::FadeInOutAction, C::ShortenAction, C::ShortenAttack,
                            C::FlashAction,     C::NoEffectAction, C::MAEffectAction};
const std::set<C> kParticle = {C::ParticleAction,      C::ParticleAttack,      C::EachObjParticleAction,
                               C::SpinParticleAction,  C::SpinParticleAttack,  C::MCSpinParticleAction,
                               C::UpParticleAction,    C::BreathAction,        C::WeaponRainAction,
                               C::WeaponRainAttack,    C::BambooAction,        C::BambooAttack};
const std::set<C> kShot = {C::ShotAction,           C::ShotAttack,           C::SpinShotAction,
                           C::MultiShotAction,      C::ConcentrateAction,    C::ConcentrateAttack,
                           C::SubConcentrateAction, C::SubConcentrateAttack, C::SpreadAction,
                           C::SpreadAttack,         C::MultiSpreadAction,    C::SubSpreadAction};

constexpr std::uint32_t kSeeds[] = {1, 20240, 777777};
constexpr int kFrameLimit = 600;
constexpr int kEffectImages = 111;

class GenericGolden : public test::BattleUnitFixture {
protected:
    GenericGolden() {
        InitComSkillTable();
        InitStatusTable();
        InitAutoSkillTable();
        g_Input = &g_GlobalInput;
        g_Framework.device = &device;
        ForgetBattleEffectImages();
        // Four 64-pixel cells a picture, as the sample images have them.
        const std::vector<Colour> texels(64 * 256, 0xffc0c0c0);
        const test::PngPicture picture = test::RgbaPicture(64, 256, texels);
        for (int n = 0; n < kEffectImages; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "data_r\\battleeffect\\%03d", n);
            test::WriteGameImage(name, picture);
        }
    }
    ~GenericGolden() override {
        map->runningActions.clear();
        map->popups.clear();
        DestroyTextureCache();
        ForgetBattleEffectImages();
        g_Framework.Reset();
        ClearCreatedActions();
    }

    void ResetUnits() {
        for (CBattleCharacter* who : {static_cast<CBattleCharacter*>(&character), static_cast<CBattleCharacter*>(&enemy.enemy)}) {
            who->hp.Set(50);
            who->mp.Set(20);
            who->ClearStatuses();
            who->RefreshStatusFlags();
        }
        // A fresh map each run: a summon or anything else the last run left
        // there goes, and the two units start again where they stand.
        map->runningActions.clear();
        map = std::make_unique<CMapMode>();
        map->Setup(false);
        for (auto [who, slot] : {std::pair<CBattleObj*, std::int32_t>{&unit, kUnitSlot}, {&enemy, kEnemySlot}}) {
            who->InitBattleState(slot, 64, 96);
            who->active = 1;
            map->unitTable[static_cast<std::size_t>(slot)] = who;
        }
        unit.x = 100;
        unit.y = 200;
        enemy.x = 300;
        enemy.y = 200;
    }

    static int Whole(double value) { return static_cast<int>(value); }
    static std::string Keys(const CBattleCharacter& who) {
        std::string out;
        for (const auto& [status, entry] : who.statuses) out += (out.empty() ? "" : ",") + std::to_string(status);
        return out.empty() ? "-" : out;
    }

    // One run's lines; `withDraws` draws every frame and lists the draw calls.
    std::string Run(std::int32_t number, std::int32_t level, std::uint32_t seed, bool withDraws) {
        ResetUnits();
        SeedRandomState(g_Input->random, seed);
        const CComSkillData* record = ActionRecord(number);
        const bool ownSide = record != nullptr && (record->targetRule & CComSkillData::kSideBits) ==
                                                      CComSkillData::kSideAllies;
        std::string text;
        std::string last;
        CreateAction(*map, &unit, number, level, ownSide ? kUnitSlot : kEnemySlot, 0, 0, 0);
        std::size_t logSeen = 0;
        for (int f = 0; f <= kFrameLimit; ++f) {
            std::string state;
            char part[96];
            for (const auto& action : map->runningActions) {
                std::snprintf(part, sizeof part, "%d:%s%s ", action->actionNumber, ClassOf(*action).c_str(),
                              action->endCountdown >= 0 ? ":ending" : "");
                state += part;
            }
            std::size_t effects = 0;
            for (const auto& action : map->runningActions) effects += action->effects.size();
            const std::size_t newLines = map->log.size() - std::min(logSeen, map->log.size());
            logSeen = map->log.size();
            std::snprintf(part, sizeof part, "fx %zu pop %zu log +%zu hp %d/%d mp %d/%d st %s/%s", effects,
                          map->popups.size(), newLines, Whole(character.hp.Get()), Whole(enemy.enemy.hp.Get()),
                          Whole(character.mp.Get()), Whole(enemy.enemy.mp.Get()), Keys(character).c_str(), Keys(enemy.enemy).c_str());
            state += part;
            if (withDraws) {
                device.ClearRecord();
                for (const auto& action : map->runningActions) action->Draw(0.0, 0.0, 1.0, *map);
                state += " draws " + std::to_string(device.Draws().size());
            }
            if (state != last) {
                std::string frames;
                for (const auto& action : map->runningActions)
                    frames += " " + std::to_string(action->frame) +
                              (action->endCountdown >= 0 ? "/" + std::to_string(action->endCountdown) : "");
                text += std::to_string(f) + (frames.empty() ? "" : " @" + frames) + " | " + state + "\n";
                last = state;
            }
            if (map->runningActions.empty()) break;
            test::RunActionsOnce(*map);
            UpdatePopups(map->popups);
        }
        if (!map->runningActions.empty()) text += "still running\n";
        return text;
    }

    // The action's own type, as "CParticleAction".
    static std::string ClassOf(const CAction& action) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(action).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name != nullptr ? name : typeid(action).name();
        std::free(name);
        if (out.rfind("qm::", 0) == 0) out.erase(0, 4);
        return out;
    }

    // A drawn run's lines less the draw counts, a line kept only where the
    // rest changed: what the run gives without drawing.
    static std::string WithoutDraws(const std::string& drawn) {
        std::string out, last;
        std::size_t from = 0;
        while (from < drawn.size()) {
            std::size_t end = drawn.find('\n', from);
            if (end == std::string::npos) end = drawn.size();
            std::string line = drawn.substr(from, end - from);
            from = end + 1;
            if (const std::size_t at = line.find(" draws "); at != std::string::npos) line.erase(at);
            const std::size_t bar = line.find(" | ");
            const std::string state = bar == std::string::npos ? line : line.substr(bar);
            if (bar != std::string::npos && state == last) continue;
            last = state;
            out += line + "\n";
        }
        return out;
    }

    // The transcript of a family's numbers, each run drawn; each run is
    // checked against the same run updated only.
    std::string Family(const std::set<C>& family) {
        std::string text;
        for (std::int32_t number = 0; number < kActionRecipeCount; ++number) {
            const ActionRecipe& recipe = ActionRecipeFor(number);
            std::vector<std::string> levels;
            for (std::int32_t level = 1; level <= 3; ++level) {
                const C cls = recipe.levels[static_cast<std::size_t>(level - 1)].cls;
                if (family.count(cls) == 0) continue;
                std::vector<std::string> seeds;
                std::string body;
                for (const std::uint32_t seed : kSeeds) {
                    ClearCreatedActions();
                    const std::string run = Run(number, level, seed, true);
                    EXPECT_EQ(Run(number, level, seed, false), WithoutDraws(run))
                        << number << " level " << level << " seed " << seed << ": drawing changed the run";
                    std::string line = "seed " + std::to_string(seed);
                    bool same = false;
                    for (std::size_t i = 0; i < seeds.size() && !same; ++i)
                        if (seeds[i] == run) {
                            line += ": as seed " + std::to_string(kSeeds[i]) + "\n";
                            same = true;
                        }
                    seeds.push_back(run);
                    body += same ? line : line + "\n" + run;
                }
                std::string head = "== " + std::to_string(number) + " level " + std::to_string(level) + " " +
                                   std::string(ActionClassName(cls)) + "\n";
                bool same = false;
                for (std::size_t i = 0; i < levels.size() && !same; ++i)
                    if (levels[i] == body) {
                        text += head + "as level " + std::to_string(i + 1) + "\n";
                        same = true;
                    }
                levels.push_back(same ? std::string() : body);
                if (!same) text += head + body;
            }
        }
        return text;
    }

    test::RecordingGraphicsDevice device;
};

TEST_F(GenericGolden, EveryGenericNumberRunsAsRecordedDrawnOrNot) {
    const std::pair<const char*, const std::set<C>*> families[] = {
        {"battle/actions/generic/goldens/plain.trace", &kPlain},
        {"battle/actions/generic/goldens/particle.trace", &kParticle},
        {"battle/actions/generic/goldens/shot.trace", &kShot}};
    for (const auto& [golden, classes] : families) test::ExpectGoldenFile(golden, Family(*classes));
}

}  // namespace
}  // namespace qm
