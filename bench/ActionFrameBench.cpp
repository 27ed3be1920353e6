// The busiest battle frames the generic actions make: five party units,
// sixteen options and 64 enemies on the map, one action of every generic
// class started at once through the factory (each class's first row in the
// recipe table, the party taking turns as actors, each aimed at its own
// enemy), 500 pop-ups showing and the map log full. One iteration is the
// whole life of that set, frame by frame until the last action has ended:
// the actions' walk and the pop-ups' update, then their drawing, once on the
// real GL device (Mesa llvmpipe when headless: run with LP_NUM_THREADS=2) and
// once on a device that only counts what it is handed. One life is run
// unmeasured first, so the device's first frame is not counted.
//
// cpu_time is the main thread's; the counters give, per frame, the worst and
// mean main-thread CPU of the update and of the draw (ms), the peak of live
// effects, the heap allocations of the first frame, of a later frame that
// makes an effect, an action or a pop-up, and of a steady frame (one that
// makes none), and the effect images looked up by name. A second benchmark
// makes and deletes every generic number once through the factory and gives
// the mean and worst cost per number.
//
// The final worst frame adds to that set the heaviest actions of the other
// families, all at their first level block: the holy light's 1,024 motes
// (409), the blades (102), the wind's jets (104), the storm's bolts (347),
// the whirlwind (297), the 88-strike series (484) and the 13-place dance
// (303); lines (untextured quads) and blend changes per frame join the
// counting device's figures. The terrain turn (359) is measured over a full
// 256 x 256 map, a cell a frame, and over one of chip 813 throughout, where
// its one step reads every cell. Each heavy action also runs alone (software
// and counting), to tell where the final frame's time goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/effects/ActionEffect.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/DamageResolution.h"
#include "BenchSupport.h"
#include "MenuFrameRun.h"
#include "data/ActionRecipeTable.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"

namespace qm {
namespace {

using C = ActionClass;

constexpr std::int32_t kParty = 5;
constexpr std::int32_t kOptions = 16;
constexpr std::int32_t kEnemies = 64;
constexpr int kPopups = 500;
constexpr int kEffectImages = 111;
constexpr int kFrameCap = 600;

const std::set<C> kGenericClasses = {
    C::NormalAction,     C::NormalAttack,        C::AdditionAction,       C::CounterAttack,
    C::FadeOutAttack,    C::FadeInOutAction,     C::ShortenAction,        C::ShortenAttack,
    C::FlashAction,      C::NoEffectAction,      C::MAEffectAction,       C::ParticleAction,
    C::ParticleAttack,   C::EachObjParticleAction, C::SpinParticleAction, C::SpinParticleAttack,
    C::MCSpinParticleAction, C::UpParticleAction, C::BreathAction,        C::WeaponRainAction,
    C::WeaponRainAttack, C::BambooAction,        C::BambooAttack,         C::ShotAction,
    C::ShotAttack,       C::SpinShotAction,      C::MultiShotAction,      C::ConcentrateAction,
    C::ConcentrateAttack, C::SubConcentrateAction, C::SubConcentrateAttack, C::SpreadAction,
    C::SpreadAttack,     C::MultiSpreadAction,   C::SubSpreadAction};

using bench::ThreadCpuMs;

// A number and level block of every generic class: its first row.
std::vector<std::array<std::int32_t, 2>> FirstRowOfEachClass() {
    std::vector<std::array<std::int32_t, 2>> rows;
    std::set<C> seen;
    for (std::int32_t number = 0; number < kActionRecipeCount; ++number)
        for (std::int32_t level = 1; level <= 3; ++level) {
            const C cls = ActionRecipeFor(number).levels[static_cast<std::size_t>(level - 1)].cls;
            if (kGenericClasses.count(cls) == 0 || !seen.insert(cls).second) continue;
            rows.push_back({number, level});
        }
    return rows;
}

// The generic set and the other families' heaviest actions.
std::vector<std::array<std::int32_t, 2>> FinalWorstRows() {
    auto rows = FirstRowOfEachClass();
    for (const std::int32_t number : {409, 102, 104, 347, 297, 484, 303}) rows.push_back({number, 1});
    return rows;
}

// Every generic number at its first generic level block.
std::vector<std::array<std::int32_t, 2>> EveryGenericNumber() {
    std::vector<std::array<std::int32_t, 2>> rows;
    for (std::int32_t number = 0; number < kActionRecipeCount; ++number)
        for (std::int32_t level = 1; level <= 3; ++level)
            if (kGenericClasses.count(ActionRecipeFor(number).levels[static_cast<std::size_t>(level - 1)].cls) != 0) {
                rows.push_back({number, level});
                break;
            }
    return rows;
}

// The units, the records and the effect images, on the device in use.
class BattleStage {
public:
    BattleStage() {
        InitComSkillTable();
        InitStatusTable();
        InitAutoSkillTable();
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 2024);
        map_->Setup(false);
        map_->unitTable.fill(nullptr);
        const std::int32_t units = kParty + kOptions + kEnemies;
        for (std::int32_t slot = 0; slot < units; ++slot) {
            auto& unit = units_[static_cast<std::size_t>(slot)] = std::make_unique<CEnemyObj>();
            const bool party = slot < kFirstEnemySlot;
            unit->notHostile = party ? 1 : 0;
            unit->enemy.maxHp.Set(1e7);
            unit->enemy.hp.Set(1e7);
            unit->enemy.maxMp.Set(1e4);
            unit->enemy.mp.Set(1e4);
            unit->enemy.strength.Set(20);
            // The party and options on the left, the enemies in a block on the right.
            const std::int32_t x = party ? 200 + (slot % 4) * 40 : 500 + ((slot - kFirstEnemySlot) % 8) * 48;
            const std::int32_t y = party ? 200 + (slot / 4) * 40 : 160 + ((slot - kFirstEnemySlot) / 8) * 48;
            unit->InitBattleState(slot, x, y);
            unit->active = 1;
            map_->unitTable[static_cast<std::size_t>(slot)] = unit.get();
        }
        const std::vector<Colour> texels(64 * 256, 0xffc0c0ff);
        for (int n = 0; n < kEffectImages; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "data_r\\battleeffect\\%03d", n);
            AddTexture(images_[static_cast<std::size_t>(n)], g_Framework.device->CreateTexture(64, 256, texels), name,
                       64, 256, false, kBattleEffectColourKey);
        }
        ForgetBattleEffectImages();
        for (std::size_t line = 0; line < CMapLog::kCapacity; ++line) map_->AddMapLog("log line", 0xffffffff);
    }
    ~BattleStage() {
        map_->runningActions.clear();
        map_->popups.clear();
        for (TextureSlot& image : images_) ReleaseTexture(image, nullptr);
        ForgetBattleEffectImages();
        map_->unitTable.fill(nullptr);
    }

    // Each row's action, the party members taking turns, each at its own enemy.
    void StartActions(const std::vector<std::array<std::int32_t, 2>>& rows) {
        map_->runningActions.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* actor = units_[i % kParty].get();
            const auto target = static_cast<std::int32_t>(kFirstEnemySlot + i % kEnemies);
            CreateAction(*map_, actor, rows[i][0], rows[i][1], target, 0, 1, 0);
        }
    }
    void ShowPopups() {
        map_->popups.clear();
        for (int i = 0; i < kPopups; ++i)
            ShowNumberPopup(*map_, 100 + i, "", 500 + (i % 20) * 20, 160 + (i / 20) * 16, 0xffffffff);
    }

    // The map's walk over its actions (ended ones removed after it) and the pop-ups.
    void Update() {
        ended_.assign(map_->runningActions.size(), 0);
        for (std::size_t i = 0; i < map_->runningActions.size(); ++i) {
            CAction* action = map_->runningActions[i].get();
            const bool alive = action->endCountdown < 0 ? action->Update(*map_) : action->CAction::Update(*map_);
            ended_.resize(map_->runningActions.size(), 0);
            if (!alive) ended_[i] = 1;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < map_->runningActions.size(); ++i)
            if (ended_[i] == 0) map_->runningActions[kept++] = std::move(map_->runningActions[i]);
        map_->runningActions.resize(kept);
        UpdatePopups(map_->popups);
    }
    void Draw() {
        for (const auto& action : map_->runningActions) action->Draw(0, 0, 1.0, *map_);
        DrawPopups(map_->popups, 0, 0, 1.0);
    }
    std::size_t LiveEffects() const {
        std::size_t live = 0;
        for (const auto& action : map_->runningActions) live += action->effects.size();
        return live;
    }
    bool Running() const { return !map_->runningActions.empty(); }

    // What tells a frame that makes something (an effect, an action, a
    // pop-up) from a steady one: every effect there was before the frame (a
    // new one is appended, so an action's last effect is new only when it
    // made one), every action (one that replaces an ended one leaves the
    // count as it was, but is new all the same) and the pop-ups.
    void Snapshot() {
        actionsBefore_.clear();
        for (const auto& action : map_->runningActions) actionsBefore_.push_back(action.get());
        std::sort(actionsBefore_.begin(), actionsBefore_.end());
        before_.clear();
        for (const auto& action : map_->runningActions)
            for (const auto& effect : action->effects) before_.push_back(effect.get());
        std::sort(before_.begin(), before_.end());
        actions_ = map_->runningActions.size();
        popups_ = map_->popups.size();
    }
    bool MadeSomething() const {
        if (map_->runningActions.size() > actions_ || map_->popups.size() != popups_) return true;
        for (const auto& action : map_->runningActions)
            if (!std::binary_search(actionsBefore_.begin(), actionsBefore_.end(), action.get())) return true;
        for (const auto& action : map_->runningActions)
            if (!action->effects.empty() &&
                !std::binary_search(before_.begin(), before_.end(), action->effects.back().get()))
                return true;
        return false;
    }
    CMapMode& Map() { return *map_; }
    CEnemyObj& Unit(std::size_t slot) { return *units_[slot]; }

private:
    std::unique_ptr<CMapMode> map_ = std::make_unique<CMapMode>();
    std::array<std::unique_ptr<CEnemyObj>, kUnitSlotCount> units_;
    std::array<TextureSlot, kEffectImages> images_{};
    std::vector<char> ended_;
    std::vector<const CActionEffect*> before_ = std::vector<const CActionEffect*>(4096);
    std::vector<const CAction*> actionsBefore_ = std::vector<const CAction*>(256);
    std::size_t actions_ = 0, popups_ = 0;
};

void WorstFrame(benchmark::State& state, bool software, const std::vector<std::array<std::int32_t, 2>>& rows) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    if (!bench::UseBenchDevice(state, loan, software, counter)) return;
    GlGraphicsDevice* gl = software ? bench::SharedBenchDevice() : nullptr;
    bench::DrawCheck drawn(software, counter);
    double worstUpdate = 0, worstDraw = 0, totalUpdate = 0, totalDraw = 0;
    int worstUpdateFrame = 0, worstDrawFrame = 0;
    long frames = 0, steadyAllocations = 0, firstAllocations = 0, makingAllocations = 0, runs = 0;
    long steadyFrames = 0, makingFrames = 0;
    std::int64_t lookups = 0;
    std::size_t peak = 0;
    long worstQuads = 0, worstLines = 0, worstBlends = 0, worstPopups = 0;
    {
        BattleStage stage;
        // One life unmeasured first: the device's own first frame (its
        // programs, buffers and the pictures' upload) is not a battle frame.
        stage.StartActions(rows);
        stage.ShowPopups();
        for (int frame = 0; frame < kFrameCap && stage.Running(); ++frame) {
            stage.Update();
            if (software) BeginFrame();
            stage.Draw();
            if (software) {
                EndFrame();
                gl->Finish();
            }
        }
        bench::ResetStartedActions();
        drawn.Restart();
        for (auto _ : state) {
            state.PauseTiming();
            stage.StartActions(rows);
            stage.ShowPopups();
            bench::ResetStartedActions();
            state.ResumeTiming();
            ++runs;
            for (int frame = 0; frame < kFrameCap && stage.Running(); ++frame, ++frames) {
                peak = std::max(peak, stage.LiveEffects());
                stage.Snapshot();
                const long before = bench::AllocationCount();
                const std::int64_t lookupsBefore = BattleEffectImageNameLookups();
                const long quads = counter.quads, lines = counter.lines, blends = counter.blendChanges;
                const double t0 = ThreadCpuMs();
                stage.Update();
                const double t1 = ThreadCpuMs();
                worstPopups = std::max(worstPopups, static_cast<long>(stage.Map().popups.size()));
                if (software) BeginFrame();
                stage.Draw();
                if (software) {
                    EndFrame();
                    gl->Finish();
                }
                const double t2 = ThreadCpuMs();
                const long made = bench::AllocationCount() - before;
                worstQuads = std::max(worstQuads, counter.quads - quads);
                worstLines = std::max(worstLines, counter.lines - lines);
                worstBlends = std::max(worstBlends, counter.blendChanges - blends);
                if (frame == 0) firstAllocations += made;
                else if (stage.MadeSomething()) makingAllocations += made, ++makingFrames;
                else steadyAllocations += made, ++steadyFrames;
                lookups += BattleEffectImageNameLookups() - lookupsBefore;
                totalUpdate += t1 - t0;
                totalDraw += t2 - t1;
                if (t1 - t0 > worstUpdate) worstUpdate = t1 - t0, worstUpdateFrame = frame;
                if (t2 - t1 > worstDraw) worstDraw = t2 - t1, worstDrawFrame = frame;
            }
        }
    }
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    const double r = runs > 0 ? static_cast<double>(runs) : 1.0;
    state.counters["classes"] = static_cast<double>(rows.size());
    state.counters["frames_per_run"] = static_cast<double>(frames) / r;
    state.counters["update_worst_ms"] = worstUpdate;
    state.counters["update_worst_at"] = worstUpdateFrame;
    state.counters["update_mean_ms"] = totalUpdate / n;
    state.counters["draw_worst_ms"] = worstDraw;
    state.counters["draw_worst_at"] = worstDrawFrame;
    state.counters["draw_mean_ms"] = totalDraw / n;
    state.counters["peak_live_effects"] = static_cast<double>(peak);
    state.counters["allocs_first_frame"] = static_cast<double>(firstAllocations) / r;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames) / r;
    state.counters["allocs_per_steady_frame"] = static_cast<double>(steadyAllocations) / std::max(1.0, static_cast<double>(steadyFrames));
    state.counters["allocs_per_making_frame"] = static_cast<double>(makingAllocations) / std::max(1.0, static_cast<double>(makingFrames));
    state.counters["name_lookups_per_frame"] = static_cast<double>(lookups) / n;
    state.counters["allocs_per_frame"] =
        static_cast<double>(firstAllocations + makingAllocations + steadyAllocations) / n;
    state.counters["popups_worst"] = static_cast<double>(worstPopups);
    if (!software) {
        state.counters["quads_per_frame"] = static_cast<double>(counter.quads) / n;
        state.counters["quads_worst"] = static_cast<double>(worstQuads);
        state.counters["lines_per_frame"] = static_cast<double>(counter.lines) / n;
        state.counters["lines_worst"] = static_cast<double>(worstLines);
        state.counters["blend_changes_per_frame"] = static_cast<double>(counter.blendChanges) / n;
        state.counters["blend_changes_worst"] = static_cast<double>(worstBlends);
    }
    drawn.Require(state);
}

void BM_GenericActionsWorstFrame(benchmark::State& state, bool software) {
    WorstFrame(state, software, FirstRowOfEachClass());
}
void BM_FinalWorstFrame(benchmark::State& state, bool software) { WorstFrame(state, software, FinalWorstRows()); }

BENCHMARK_CAPTURE(BM_GenericActionsWorstFrame, software, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_GenericActionsWorstFrame, counting, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FinalWorstFrame, software, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FinalWorstFrame, counting, false)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each of the heavy actions alone, to tell where the final frame's time goes.
void BM_HeavyActionAlone(benchmark::State& state) {
    WorstFrame(state, state.range(1) != 0, {{static_cast<std::int32_t>(state.range(0)), 1}});
}
BENCHMARK(BM_HeavyActionAlone)
    ->ArgsProduct({{409, 102, 104, 347, 297, 484, 303}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The terrain turn over a full 256 x 256 map: `allPassed` fills the upper
// layer with chip 813, which the scan passes within its one step.
void BM_TerrainTurn256(benchmark::State& state, bool allPassed) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    loan.Lend(&counter);
    double worst = 0, total = 0;
    long frames = 0, allocations = 0;
    {
        BattleStage stage;
        CMapMode& map = stage.Map();
        map.width = 256;
        map.height = 256;
        map.tiles.assign(2 * 256 * 256, 3);
        for (auto _ : state) {
            state.PauseTiming();
            std::fill(map.tiles.begin() + 256 * 256, map.tiles.end(), allPassed ? 813 : 783);
            std::fill(map.tiles.begin(), map.tiles.begin() + 256 * 256, 3);
            map.runningActions.clear();
            CreateAction(map, &stage.Unit(0), 359, 1, kFirstEnemySlot, 0, 0, 0);
            state.ResumeTiming();
            while (!map.runningActions.empty()) {
                const long before = bench::AllocationCount();
                const double t0 = ThreadCpuMs();
                stage.Update();
                const double t1 = ThreadCpuMs();
                allocations += bench::AllocationCount() - before;
                total += t1 - t0;
                worst = std::max(worst, t1 - t0);
                ++frames;
            }
            state.PauseTiming();
            map.popups.clear();
            bench::ResetStartedActions();
            state.ResumeTiming();
        }
    }
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["update_mean_us"] = total * 1e3 / n;
    state.counters["update_worst_us"] = worst * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
}
BENCHMARK_CAPTURE(BM_TerrainTurn256, cell_a_frame, false)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_TerrainTurn256, all_passed, true)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every generic number made through the factory and deleted, one after the
// other; the counters are per number.
void BM_GenericNumbersCreateAndDestroy(benchmark::State& state) {
    bench::CountingDevice counter;  // made first: it outlives the loan
    bench::DeviceLoan loan;
    loan.Lend(&counter);
    const auto rows = EveryGenericNumber();
    double worst = 0, total = 0;
    std::int32_t worstNumber = -1;
    long allocations = 0, made = 0;
    {
        BattleStage stage;
        for (auto _ : state) {
            for (const auto& [number, level] : rows) {
                const long before = bench::AllocationCount();
                const double t0 = ThreadCpuMs();
                CreateAction(stage.Map(), &stage.Unit(0), number, level, kFirstEnemySlot, 0, 0, 0);
                stage.Map().runningActions.clear();
                const double t1 = ThreadCpuMs();
                allocations += bench::AllocationCount() - before;
                total += t1 - t0;
                ++made;
                if (t1 - t0 > worst) worst = t1 - t0, worstNumber = number;
            }
            state.PauseTiming();
            stage.Map().popups.clear();
            bench::ResetStartedActions();
            state.ResumeTiming();
        }
    }
    const double n = made > 0 ? static_cast<double>(made) : 1.0;
    state.counters["numbers"] = static_cast<double>(rows.size());
    state.counters["per_number_us"] = total * 1e3 / n;
    state.counters["worst_us"] = worst * 1e3;
    state.counters["worst_number"] = worstNumber;
    state.counters["allocs_per_number"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_GenericNumbersCreateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
