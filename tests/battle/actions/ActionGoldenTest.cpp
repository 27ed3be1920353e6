// Every action number 0 to 486 at level blocks 1 to 3 on three seeds, run
// frame by frame through the factory against committed transcripts, one file
// per family folder (the generic classes one per file pair; QM_UPDATE_GOLDENS=1
// rewrites them). A party unit at (100, 200) acts with the real skill records
// on an enemy at (300, 200), or on itself for a skill aimed at its own side,
// each run on a fresh map with the game record as it was.
//
// A run is its number, level, class and seed, then a line for each frame on
// which anything but the counters changed: the frame, then each running
// action's frame (and end countdown once it counts down), then the actions
// (number, class, ending or not), live effects, pop-ups, new log lines, HP
// and MP of both units, their status keys, both units' positions and extra
// heights, the blend words of the live pictures (and the map objects' blend
// word when an action sets one), then after "!" what the player met in that
// frame: each new pop-up's text, place and colour, each new line of the map
// log (in UTF-8) and each sound played,
// and last the draw calls of the actions. The acting unit hits hard enough
// for every damage to show as a number, and the enemy has HP enough to take
// a run's hits without falling at once. A field
// action that lasts until something removes it runs a fixed number of frames,
// and its run says so. A run whose lines equal an earlier seed's or level's
// says so instead of repeating them. Updating without drawing gives the same
// lines less the draw counts, and the sound option off gives the same lines
// as on, with no sound played.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <typeinfo>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MapDataWriter.h"
#include "battle/actions/special/FieldActions.h"
#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/core/ActionTargets.h"
#include "battle/effects/ActionEffect.h"
#include "battle/resolution/BattleMessage.h"
#include "data/ActionRecipeTable.h"
#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "sound/GameSound.h"
#include "support/BattleUnitFixture.h"
#include "support/CreatedActions.h"
#include "support/ImageFixtures.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/RunActions.h"
#include "support/ScriptTestController.h"
#include "support/SoundLibraryLog.h"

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

// The classes of the other family folders; every other class (the special
// results, staged and field actions, and any stand-in) is the special family's.
const std::set<C> kMagic = {
    C::Action_BM_Ice2,   C::Action_BM_BabyronSword, C::Action_BM_Fire1,   C::Action_BM_Fire2,  C::Action_BM_Fire3,
    C::Action_BM_Ice1,   C::Action_BM_Ice3,         C::Action_BM_Wind1,   C::Action_BM_Wind2,  C::Action_BM_Wind3,
    C::Action_BM_Earth1, C::Action_BM_Earth2,       C::Action_BM_Earth3,  C::Action_Punish,    C::Action_MultiPunish,
    C::Action_Miracle,   C::Action_AllCure,         C::Action_CureWave,   C::Action_Phoenix,   C::Action_StealMagic,
    C::Action_BM_Light1, C::Action_BM_Light2,       C::Action_BM_Light3,  C::Action_BM_Dark2,  C::Action_DarkBurst,
    C::Action_Twilight,  C::Action_AngelFeather,    C::Action_Meteor,     C::Action_204,       C::Action_262,
    C::Action_EternalForce, C::Action_ThunderStorm, C::Action_Mycotoxin,  C::SpotLightAction,  C::Action_193,
    C::Action_155,       C::Action_Beam,            C::Action_SilentWorld};
const std::set<C> kBody = {C::Action_58,  C::Action_Submission, C::Action_122, C::Action_295, C::Action_300,
                           C::Action_SwordDance, C::Action_BloodDance, C::Action_303, C::Action_133, C::Action_191,
                           C::Action_124, C::Action_135, C::Action_59,  C::Action_50,  C::Action_258,
                           C::Action_314, C::Action_386, C::Action_46,  C::Action_268, C::Action_267,
                           C::Action_313};

constexpr std::uint32_t kSeeds[] = {1, 20240, 777777};
// Long enough for the longest staged action (the last boss's fall).
constexpr int kFrameLimit = 1200;
// A field action that never ends by itself runs this long.
constexpr int kFieldFrames = 160;
constexpr int kEffectImages = 111;

class ActionGolden : public test::BattleUnitFixture {
protected:
    ActionGolden() {
        InitComSkillTable();
        InitStatusTable();
        InitAutoSkillTable();
        g_Input = &g_GlobalInput;
        g_Framework.device = &device;
        // The sound front-end reads the record's effects option, as the game
        // links it, so the sounds it gates show whatever ran before.
        SetSoundSettings({.effectsVolume = &g_SeVolumeOption});
        ForgetBattleEffectImages();
        // Four 64-pixel cells a picture, as the sample images have them.
        const std::vector<Colour> texels(64 * 256, 0xffc0c0c0);
        const test::PngPicture picture = test::RgbaPicture(64, 256, texels);
        for (int n = 0; n < kEffectImages; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "data_r\\battleeffect\\%03d", n);
            test::WriteGameImage(name, picture);
        }
        // The second maps that 425 and 426 bring over: open ground of chips 7
        // and 9, so their runs show a map that loads.
        for (const char* name : {"mapdata\\235", "mapdata\\231"}) {
            tools::MapDataWriter file(30, 20);
            file.Fill(0, 0, 0, 30, 20, 7);
            file.Fill(1, 0, 0, 30, 20, 9);
            EXPECT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), file.Bytes()));
        }
    }
    ~ActionGolden() override {
        map->runningActions.clear();
        map->popups.clear();
        DestroyTextureCache();
        ForgetBattleEffectImages();
        g_Framework.Reset();
        test::ClearCreatedActions();
        SetSoundSettings({});
    }

    void ResetUnits() {
        g_GameRecord = startRecord;
        for (CBattleCharacter* who : {static_cast<CBattleCharacter*>(&character), static_cast<CBattleCharacter*>(&enemy.enemy)}) {
            who->hp.Set(50);
            who->mp.Set(20);
            who->ClearStatuses();
            who->RefreshStatusFlags();
        }
        // The actor hits hard and surely (腕力 60, 魔力 80, 攻撃倍率 3, 命中
        // 100, no critical hits); the enemy takes it with 90000 of 99999 HP,
        // 防御力 10, no evasion and every element at 100 percent.
        character.strength.Set(60);
        character.magic.Set(80);
        character.attackRate.Set(3);
        character.accuracy.Set(100);
        character.critical.Set(0);
        enemy.enemy.maxHp.Set(99999);
        enemy.enemy.hp.Set(90000);
        enemy.enemy.defence.Set(10);
        enemy.enemy.evasion.Set(0);
        for (auto& rate : enemy.enemy.elementRates) rate.Set(100);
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

    // One run's lines; `withDraws` draws every frame and lists the draw calls,
    // `withPlaces` the units' positions and extra heights.
    std::string Run(std::int32_t number, std::int32_t level, std::uint32_t seed, bool withDraws,
                    bool withPlaces = false) {
        ResetUnits();
        SeedRandomState(g_Input->random, seed);
        const CComSkillData* record = ActionRecord(number);
        const bool ownSide = record != nullptr && (record->targetRule & CComSkillData::kSideBits) ==
                                                      CComSkillData::kSideAllies;
        std::string text;
        std::string last;
        const std::uint64_t popupsBefore = map->popups.Added();
        CreateAction(*map, &unit, number, level, ownSide ? kUnitSlot : kEnemySlot, 0, 0, 0);
        std::size_t logSeen = 0;
        std::uint64_t popupsSeen = popupsBefore;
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
            if (withPlaces) {
                std::snprintf(part, sizeof part, " at %.1f,%.1f^%.1f/%.1f,%.1f^%.1f", unit.x, unit.y,
                              unit.extraHeight, enemy.x, enemy.y, enemy.extraHeight);
                state += part;
            }
            state += Blends();
            std::string events = NewPopups(popupsSeen);
            // The new lines of the map log, oldest first (the newest is line 0).
            for (std::size_t i = newLines; i-- > 0;) events += " log \"" + Cp932ToUtf8(map->log[i].message) + "\"";
            events += NewSounds();
            if (withDraws) {
                device.ClearRecord();
                for (const auto& action : map->runningActions) action->Draw(0.0, 0.0, 1.0, *map);
                state += " draws " + std::to_string(device.Draws().size());
            }
            if (state != last || !events.empty()) {
                std::string frames;
                for (const auto& action : map->runningActions)
                    frames += " " + std::to_string(action->frame) +
                              (action->endCountdown >= 0 ? "/" + std::to_string(action->endCountdown) : "");
                std::string line = state;
                if (!events.empty()) line.insert(withDraws ? line.rfind(" draws ") : line.size(), " !" + events);
                text += std::to_string(f) + (frames.empty() ? "" : " @" + frames) + " | " + line + "\n";
                last = state;
            }
            if (map->runningActions.empty()) break;
            if (f == kFieldFrames && dynamic_cast<const CScheduledFieldAction*>(map->runningActions[0].get())) {
                text += "stopped after " + std::to_string(kFieldFrames) + " frames: it runs until removed\n";
                return text;
            }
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

    // The blend words of the live pictures, each once, smallest first, and
    // the map objects' word while an action has set one.
    std::string Blends() const {
        std::set<std::int32_t> words;
        for (const auto& action : map->runningActions)
            for (const auto& effect : action->effects)
                if (const auto* picture = dynamic_cast<const CTextureEffect*>(effect.get())) words.insert(picture->blend);
        std::string out;
        char part[24];
        for (const std::int32_t word : words) {
            std::snprintf(part, sizeof part, "%s%#x", out.empty() ? " bl " : ",", static_cast<unsigned>(word));
            out += part;
        }
        if (map->objectBlendWord != 0) {
            std::snprintf(part, sizeof part, " obj %#x", map->objectBlendWord);
            out += part;
        }
        return out;
    }

    // The pop-ups shown since the last call: text, place and colour.
    std::string NewPopups(std::uint64_t& seen) const {
        std::string out;
        const std::uint64_t added = map->popups.Added();
        const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(added - seen, map->popups.size()));
        for (std::size_t i = map->popups.size() - fresh; i < map->popups.size(); ++i) {
            const CBattleMessage& p = *map->popups[i];
            char part[120];
            std::snprintf(part, sizeof part, "\"@%d,%d#%08x", p.x, p.y, p.colour);
            out += " pop \"" + Cp932ToUtf8(p.text.c_str()) + part;
        }
        seen = added;
        return out;
    }

    // The sounds played since the last call, from the sound library's log
    // (no sound is loaded, so each play leaves its warning line).
    std::string NewSounds() {
        if (sounds == nullptr) return {};
        std::error_code error;
        const auto size = std::filesystem::file_size(sounds->File(), error);
        if (error || size <= soundBytesSeen) return {};
        std::ifstream in(sounds->File(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(soundBytesSeen));
        std::string out;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("GGSound_Play:", 0) != 0) continue;
            const std::size_t digit = line.find_first_of("0123456789");
            if (digit != std::string::npos) out += " snd " + std::to_string(std::atoi(line.c_str() + digit));
        }
        soundBytesSeen = size;
        return out;
    }

    // A drawn run's lines less the draw counts, a line kept only where the
    // rest changed or something was shown or played: what the run gives
    // without drawing.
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
            std::string state = bar == std::string::npos ? line : line.substr(bar);
            const std::size_t bang = state.find(" !");
            const bool events = bang != std::string::npos;
            if (events) state.erase(bang);
            if (bar != std::string::npos && state == last && !events) continue;
            last = state;
            out += line + "\n";
        }
        return out;
    }

    // The transcript of a family's numbers, each run drawn; each run is
    // checked against the same run updated only.
    std::string Family(const std::function<bool(C)>& inFamily, bool withPlaces = true) {
        test::SoundLibraryLog log{folder.Path() / "golden-sound.log"};
        sounds = &log;
        startRecord.OptionWord(kSeVolumeWord) = 1;
        std::string text;
        for (std::int32_t number = 0; number < kActionRecipeCount; ++number) {
            const ActionRecipe& recipe = ActionRecipeFor(number);
            std::vector<std::string> levels;
            for (std::int32_t level = 1; level <= 3; ++level) {
                const C cls = recipe.levels[static_cast<std::size_t>(level - 1)].cls;
                if (!inFamily(cls)) continue;
                std::vector<std::string> seeds;
                std::string body;
                for (const std::uint32_t seed : kSeeds) {
                    test::ClearCreatedActions();
                    log.Clear();
                    soundBytesSeen = 0;
                    const std::string run = Run(number, level, seed, true, withPlaces);
                    log.Clear();
                    soundBytesSeen = 0;
                    EXPECT_EQ(Run(number, level, seed, false, withPlaces), WithoutDraws(run))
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
        sounds = nullptr;
        return text;
    }

    // One run as the family transcripts write it: drawn, with places and sounds.
    std::string Recorded(std::int32_t number, std::int32_t level = 1) {
        test::SoundLibraryLog log{folder.Path() / "golden-sound.log"};
        sounds = &log;
        startRecord.OptionWord(kSeVolumeWord) = 1;
        log.Clear();
        soundBytesSeen = 0;
        test::ClearCreatedActions();
        std::string run = Run(number, level, kSeeds[0], true, true);
        sounds = nullptr;
        return run;
    }
    // The line of frame f, "" when nothing changed in that frame.
    static std::string LineOf(const std::string& run, int f) {
        const std::string head = std::to_string(f) + " ";
        std::size_t from = 0;
        while (from < run.size()) {
            std::size_t end = run.find('\n', from);
            if (end == std::string::npos) end = run.size();
            if (run.compare(from, head.size(), head) == 0) return run.substr(from, end - from);
            from = end + 1;
        }
        return {};
    }
    // The frame of the first line that shows a pop-up, -1 for none.
    static int FirstShown(const std::string& run) {
        const std::size_t at = run.find(" pop \"");
        if (at == std::string::npos) return -1;
        const std::size_t start = run.rfind('\n', at);
        return std::atoi(run.c_str() + (start == std::string::npos ? 0 : start + 1));
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    static bool Generic(C cls) { return kPlain.count(cls) + kParticle.count(cls) + kShot.count(cls) != 0; }

    // The game record each run starts from (an action may spend or give).
    CGameRecord startRecord = g_GameRecord;
    test::RecordingGraphicsDevice device;
    // While a family is written: the sound library's log and how much of it
    // the run has read.
    test::SoundLibraryLog* sounds = nullptr;
    std::uintmax_t soundBytesSeen = 0;
};

// The generic numbers, a family of each kind of picture they make: each a
// case of its own, so the three share the processors and each is timed alone.
TEST_F(ActionGolden, EveryPlainNumberRunsAsRecordedDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/generic/goldens/plain.trace",
                           Family([](C cls) { return kPlain.count(cls) != 0; }));
}

TEST_F(ActionGolden, EveryParticleNumberRunsAsRecordedDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/generic/goldens/particle.trace",
                           Family([](C cls) { return kParticle.count(cls) != 0; }));
}

TEST_F(ActionGolden, EveryShotNumberRunsAsRecordedDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/generic/goldens/shot.trace",
                           Family([](C cls) { return kShot.count(cls) != 0; }));
}

TEST_F(ActionGolden, EveryMagicNumberRunsAsRecordedDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/magic/goldens/magic.trace",
                           Family([](C cls) { return kMagic.count(cls) != 0; }));
}

TEST_F(ActionGolden, EveryBodyNumberRunsAsRecordedWithPlacesDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/body/goldens/body.trace",
                           Family([](C cls) { return kBody.count(cls) != 0; }));
}

TEST_F(ActionGolden, EverySpecialNumberRunsAsRecordedDrawnOrNot) {
    test::ExpectGoldenFile("battle/actions/special/goldens/special.trace", Family([](C cls) {
                               return !Generic(cls) && kMagic.count(cls) == 0 && kBody.count(cls) == 0;
                           }));
}

// One line of each family's transcript against what the family's rules give
// by hand: the frame of the hit (the line after the update that resolves it,
// as a frame f step shows on line f + 1), the pictures made, their blend, the
// sounds and a damage worked out from the record.
TEST_F(ActionGolden, EachFamilysTranscriptShowsWhatItsRulesGive) {
    // Generic plain: 137 resolves at frame 16, with one fading picture (blend
    // 0) on its one target from the start.
    std::string run = Recorded(137);
    EXPECT_EQ(FirstShown(run), 17) << run;
    EXPECT_NE(LineOf(run, 0).find("fx 1 "), std::string::npos) << run;
    EXPECT_NE(LineOf(run, 0).find(" bl 0 "), std::string::npos) << run;

    // Particle: 18 makes its 16 particles (blend 2) at once and hits at frame 0.
    run = Recorded(18);
    EXPECT_EQ(FirstShown(run), 1) << run;
    EXPECT_NE(LineOf(run, 0).find("fx 16 "), std::string::npos) << run;
    EXPECT_NE(LineOf(run, 0).find(" bl 0x2 "), std::string::npos) << run;

    // Shot: 211 plays sound 18 with each of its 16 shots (frames 0, 3 ... 45)
    // and resolves at frame 40. Power 1000 on base 100, with no spread, no
    // boosts, no defence and a piercing rate of 100 %: 1000 of the 90000 HP.
    run = Recorded(211);
    EXPECT_EQ(FirstShown(run), 41) << run;
    EXPECT_EQ(Count(run, " snd 18"), 16) << run;
    EXPECT_NE(LineOf(run, 41).find(" pop \"1000\"@"), std::string::npos) << run;
    EXPECT_NE(LineOf(run, 41).find("hp 50/89000 "), std::string::npos) << run;

    // Magic: 99 launches 8 blades with sound 13 and resolves once, when the
    // first strikes at frame 54; the even blades' strikes sound 56.
    run = Recorded(99);
    EXPECT_EQ(FirstShown(run), 55) << run;
    EXPECT_EQ(Count(run, " snd 13"), 8) << run;
    EXPECT_GE(Count(run, " snd 56"), 4) << run;

    // Body: 124 slashes at frames 0, 8 and 16 with sound 27 each, and only the
    // third slash hits.
    run = Recorded(124);
    EXPECT_EQ(FirstShown(run), 17) << run;
    EXPECT_EQ(Count(run, " snd 27"), 4) << "the third slash's and its hit's" << run;
    for (const int f : {1, 9, 17}) EXPECT_NE(LineOf(run, f).find(" snd 27"), std::string::npos) << f << run;

    // Special: 203 used on oneself makes 48 particles of blend 0 and at frame
    // 0 sends the user home: status 81 on the actor.
    run = Recorded(203);
    EXPECT_NE(LineOf(run, 0).find("fx 48 "), std::string::npos) << run;
    EXPECT_NE(LineOf(run, 0).find(" bl 0 "), std::string::npos) << run;
    EXPECT_NE(LineOf(run, 1).find(" st 81/"), std::string::npos) << run;
    EXPECT_EQ(LineOf(run, 0).find(" st 81/"), std::string::npos) << run;
}

// The sound option off makes the same runs as on, and plays nothing: every
// number at each level block, on one seed, with places.
TEST_F(ActionGolden, SoundOptionOffChangesNothingButTheSounds) {
    test::SoundLibraryLog soundLog{folder.Path() / "sound.log"};
    // No sound is loaded, so each play leaves the library's warning line.
    auto played = [&soundLog] {
        int n = 0;
        for (const std::string& line : soundLog.Lines()) n += line.rfind("GGSound_Play:", 0) == 0 ? 1 : 0;
        return n;
    };
    int playedInAll = 0;
    for (std::int32_t number = 0; number < kActionRecipeCount; ++number)
        for (std::int32_t level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::to_string(number) + " level " + std::to_string(level));
            startRecord.OptionWord(kSeVolumeWord) = 1;
            soundLog.Clear();
            const std::string on = Run(number, level, kSeeds[0], false, true);
            const int playedOn = played();
            playedInAll += playedOn;
            startRecord.OptionWord(kSeVolumeWord) = 0;
            soundLog.Clear();
            EXPECT_EQ(Run(number, level, kSeeds[0], false, true), on);
            EXPECT_EQ(played(), 0);
            if (ActionRecipeFor(number).sound != kNoBuildSound) {
                EXPECT_GT(playedOn, 0);
            }
        }
    EXPECT_GT(playedInAll, 0);
}

}  // namespace
}  // namespace qm
