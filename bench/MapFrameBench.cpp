// One map frame with everything walking: the sample hill (40 x 40 tiles with
// twelve rock blocks), the five party units following a camera that circles
// the map, 80 friend and enemy units sent to a new point of the map each time
// they arrive, and all 128 heap slots filled (chests, gathering points and
// wandering people), every object drawn from one 256 x 256 sheet. Measured
// apart and together: `CMapMode::Update`, `CMapMode::Draw` (on the real GL
// device, Mesa llvmpipe when headless; run with LP_NUM_THREADS=2), the
// objects' own updates as the frame update calls them, and the heap
// allocations a steady frame makes (allocs_per_frame; allocs_setup shows the
// counter at work). px_walked is how far the units walked in all.
//
// The fighting variants put the 85 units in one crowd round the camera, the
// party and the guests against the enemies, each deciding by a one-rule
// tactics set (strike the nearest of the other side) and taking its turn:
// charging, starting its action (a recording action while no action class is
// built), acting and choosing again. Their HP is high enough that nobody
// falls while measured; starts counts the actions started.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/ObjectRecord.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Input.h"
#include "platform/TextureCache.h"
#include "SampleMaps.h"

namespace {

using namespace qm;

constexpr std::int32_t kHillMap = 6;
constexpr const char* kSheetName = "bench map sprites";
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredWarmUpFrames = 10;
constexpr std::int32_t kStrike = 500;      // a skill row the table leaves unused
constexpr std::int32_t kNearestRow = 500;  // a condition row the table leaves unused

// A small deterministic generator for the walkers' goals.
struct Lcg {
    std::uint32_t seed = 2024;
    std::int32_t Next(std::int32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::int32_t>((seed >> 8) % static_cast<std::uint32_t>(range));
    }
};

class WalkingMap {
public:
    explicit WalkingMap(bool fighting = false) : fighting_(fighting) {
        folder_ = std::filesystem::temp_directory_path() / "qm-map-frame-bench";
        SetGameFolder(folder_);
        for (const auto& [number, writer] : tools::SampleMaps()) {
            if (number != kHillMap) continue;
            WriteGameFile(MakeDataPath("mapdata\\006").c_str(), writer.Bytes());
        }
        g_Input = &g_GlobalInput;
        g_Input->mouseX = 512;  // mid-screen: the edges do not scroll
        g_Input->mouseY = 384;

        std::vector<Colour> texels(256 * 256, 0xffc08040);
        for (int i = 0; i < 256 * 256; i += 7) texels[static_cast<std::size_t>(i)] = 0;
        AddTexture(sheet_, g_Framework.device->CreateTexture(256, 256, texels), kSheetName, 256, 256, false, 0);
        std::vector<Colour> chips(256 * 256, 0xff608040);
        AddTexture(chips_, g_Framework.device->CreateTexture(256, 256, chips), "bench map chips", 256, 256, false, 0);

        map_ = std::make_unique<CMapMode>();
        map_->Setup(false);
        for (TextureSlot& chip : map_->mapChips) {
            ReleaseTexture(chip, nullptr);
            chip = FindTexture("bench map chips");
        }
        map_->ClearMap();
        map_->gatheringFlag = 1;
        map_->LoadMapData(kHillMap, 0, false);
        map_->cameraX = map_->goalX = 20 * 32;
        map_->cameraY = map_->goalY = 20 * 32;
        if (fighting_) PrepareTactics();
        PlaceUnits();
        PlaceHeapObjects();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Update();
        FillDrawList();
    }

    ~WalkingMap() {
        map_->ClearMap();
        map_->ResetToStart();
        persons_.clear();
        map_.reset();
        ReleaseTexture(chips_, nullptr);
        ReleaseTexture(sheet_, nullptr);
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_ObjectRecord.Reset();
        std::filesystem::remove_all(folder_);
    }

    // One update with the camera a step further round its circle and every
    // walker that has arrived sent on.
    void Update() {
        ++frame_;
        if (fighting_) {
            map_->Update();
            return;
        }
        const double angle = frame_ * 0.01;
        map_->cameraX = 640 + 320 * std::cos(angle);
        map_->cameraY = 640 + 320 * std::sin(angle);
        for (std::int32_t slot = kFirstFriendSlot; slot < kUnitSlotCount; ++slot) {
            CMoveObj& unit = map_->Unit(slot);
            if (std::hypot(unit.x - unit.goalX, unit.y - unit.goalY) < unit.outerRadius * 32 + 8) SendOn(unit);
        }
        map_->Update();
    }

    void Draw() { map_->Draw(); }

    // What the frame update does for the objects: each one's update and sort
    // key, in table order. Measured on its own while the map's update does
    // not run the objects yet.
    void UpdateObjects() {
        ++frame_;
        for (std::int32_t slot = kFirstFriendSlot; slot < kUnitSlotCount; ++slot) {
            CMoveObj& unit = map_->Unit(slot);
            if (std::hypot(unit.x - unit.goalX, unit.y - unit.goalY) < unit.outerRadius * 32 + 8) SendOn(unit);
        }
        map_->UpdatePartyGoal();
        for (CMapObj* object : map_->objects) {
            if (object == nullptr) continue;
            object->Update(map_->cameraX, map_->cameraY, map_->zoom, *map_, 0);
            object->UpdateSortKey();
        }
    }

    // Pixels the units walked in total, to show that they walk.
    double UnitTravel() const {
        double total = 0.0;
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
            const CMapObj& unit = *map_->unitTable[static_cast<std::size_t>(slot)];
            total += std::hypot(unit.x - start_[static_cast<std::size_t>(slot)][0],
                                unit.y - start_[static_cast<std::size_t>(slot)][1]);
        }
        return total;
    }
    void MarkStart() {
        for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot)
            start_[static_cast<std::size_t>(slot)] = {map_->unitTable[static_cast<std::size_t>(slot)]->x,
                                                      map_->unitTable[static_cast<std::size_t>(slot)]->y};
    }

    std::int32_t ActiveObjects() const {
        std::int32_t count = 0;
        for (const CMapObj* object : map_->objects) count += object != nullptr && object->active != 0 ? 1 : 0;
        return count;
    }

    std::int64_t ActionsStarted() const { return bench::StartedActions(); }

private:
    void PrepareTactics() {
        CComSkillData& strike = g_ComSkillTable[kStrike];
        strike = CComSkillData{};
        strike.targetRule = CComSkillData::kSideEnemies;
        strike.effectMask = 0x1;
        strike.levelCount = 1;
        strike.levels[0].chargeTime = 10;
        strike.levels[0].actionTime = 5;
        strike.levels[0].maxRange = 2;
        g_TacticsDataTable[kNearestRow].conditionType = 2;  // nearest first
        tactics_.slots[0] = {.enabled = 1, .condition = kNearestRow, .target = 1, .action = kStrike, .value = 1};
        bench::ResetStartedActions();
    }

    // The draw list as the frame update sorts it, made once here while the
    // map's update does not make it yet, so that the drawing has every object
    // to draw. Left alone once the update fills it.
    void FillDrawList() {
        if (map_->drawList[0] != nullptr) return;
        map_->drawList = map_->objects;
        std::sort(map_->drawList.begin(), map_->drawList.end(),
                  [](const CMapObj* a, const CMapObj* b) { return CompareSortKey(a, b) < 0; });
    }

    void SendOn(CMoveObj& unit) {
        unit.SetGoal(map_.get(), 48 + goals_.Next(38 * 32 - 32), 48 + goals_.Next(38 * 32 - 32), 1.0, 0.0);
    }

    void Dress(CMapObj& object) {
        ReleaseTexture(object.spriteSheet, nullptr);
        object.spriteSheet = FindTexture(kSheetName);
    }

    void PlaceUnits() {
        for (std::int32_t n = 0; n < kPartyUnitCount; ++n) {
            CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(n)];
            member.inUse = 1;
            member.hp.Set(fighting_ ? 1e7 : 100);
            member.maxHp.Set(fighting_ ? 1e7 : 100);
            member.movement.Set(2.0 + n * 0.5);
            if (fighting_) {
                member.strength.Set(1);
                member.speed.Set(60);
                member.tactics = &tactics_;
            }
            auto& unit = dynamic_cast<CPlayerObj&>(map_->Unit(n));
            unit.memberIndex = n;
            unit.member = &member;
            unit.character = &member;
            unit.InitBattleState(n, 600 + n * 20, 600);
            if (fighting_) {
                // Above the ground: no change of terrain recomputes the
                // members from their (empty) jobs.
                unit.bodyFlags |= 0x800;
                member.terrainKind = -2;
            }
            Dress(unit);
        }
        for (std::int32_t slot = kFirstFriendSlot; slot < kUnitSlotCount; ++slot) {
            // Enemy and guest units are what the map's factory makes of them:
            // battle units once the enemies come, plain walkers until then.
            CMoveObj& unit = map_->Unit(slot);
            std::int32_t x = 48 + goals_.Next(38 * 32 - 32);
            std::int32_t y = 48 + goals_.Next(38 * 32 - 32);
            if (fighting_) {
                // A crowd of 10 x 9 places round the camera, the enemies below.
                x = 640 - 5 * 40 + (slot % 10) * 40;
                y = 640 - 4 * 40 + (slot / 10) * 40;
            }
            if (auto* enemy = dynamic_cast<CEnemyObj*>(&unit)) {
                enemy->enemy.hp.Set(fighting_ ? 1e7 : 100);
                enemy->enemy.maxHp.Set(fighting_ ? 1e7 : 100);
                enemy->enemy.movement.Set(1.0 + slot % 4);
                if (fighting_) {
                    enemy->enemy.strength.Set(1);
                    enemy->enemy.speed.Set(40 + slot % 30);
                    enemy->enemy.tactics = &tactics_;
                }
                enemy->InitBattleState(slot, x, y);
                if (fighting_) enemy->abilityFlags = CEnemyObj::kStationary;
            } else {
                unit.Place(slot, 0, x, y);
                unit.speed = 1.0 + slot % 4;
            }
            unit.active = 1;
            Dress(unit);
            if (!fighting_) SendOn(unit);
        }
    }

    // Slots 220 down: a third chests, a third gathering points, a third
    // wandering people.
    void PlaceHeapObjects() {
        for (std::int32_t slot = kLastHeapSlot; slot >= kFirstHeapSlot; --slot) {
            const std::int32_t tileX = 2 + goals_.Next(36);
            const std::int32_t tileY = 2 + goals_.Next(36);
            switch (slot % 3) {
            case 0: map_->PlaceTreasure(slot, slot, tileX, tileY); break;
            case 1: map_->PlaceGrassObj(slot, tileX, tileY); break;
            default: {
                auto person = std::make_unique<CPersonObj>();
                person->Setup(slot, 0, tileX * 32 + 16, tileY * 32 + 16, true, 0);
                map_->objects[static_cast<std::size_t>(slot)] = person.get();
                persons_.push_back(std::move(person));
                break;
            }
            }
            if (CMapObj* object = map_->objects[static_cast<std::size_t>(slot)]) Dress(*object);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<CMapMode> map_;
    std::vector<std::unique_ptr<CPersonObj>> persons_;  // held here: the map owns only what it made
    TextureSlot sheet_ = nullptr;
    TextureSlot chips_ = nullptr;
    Lcg goals_;
    std::int64_t frame_ = 0;
    std::array<std::array<double, 2>, kUnitSlotCount> start_{};
    bool fighting_ = false;
    CTacticsSet tactics_;
};

enum class Part { Update, Draw, Both, Objects };

void RunMapFrame(benchmark::State& state, Part part, bool fighting = false) {
    GlGraphicsDevice* gl = bench::SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(gl);
    const long setupBefore = bench::AllocationCount();
    WalkingMap scene(fighting);
    const long setupAllocations = bench::AllocationCount() - setupBefore;
    const bool draws = part == Part::Draw || part == Part::Both;
    auto frame = [&] {
        if (part == Part::Objects) scene.UpdateObjects();
        if (part == Part::Update || part == Part::Both) scene.Update();
        if (draws) {
            BeginFrame();
            scene.Draw();
            EndFrame();
        }
    };
    // A few frames of the measured part first, uncounted: the scene's first
    // drawing (its pictures' upload, the batches' buffers) is not a steady frame.
    for (int f = 0; f < kMeasuredWarmUpFrames; ++f) frame();
    if (draws) gl->Finish();
    scene.MarkStart();
    long allocations = 0;
    const std::uint64_t trianglesBefore = gl->Stats().trianglesDrawn;
    const bench::DrawCheck drawn(gl);
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        // The GL queue is emptied outside the count, but inside the timing:
        // the rasterisation belongs to the frame.
        if (draws) gl->Finish();
    }
    state.counters["objects"] = scene.ActiveObjects();
    state.counters["quads_per_frame"] = benchmark::Counter(
        static_cast<double>(gl->Stats().trianglesDrawn - trianglesBefore) / 2, benchmark::Counter::kAvgIterations);
    state.counters["allocs_setup"] = static_cast<double>(setupAllocations);
    state.counters["px_walked"] = scene.UnitTravel();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (fighting) state.counters["starts"] = static_cast<double>(scene.ActionsStarted());
    if (draws) drawn.Require(state);
}

void BM_MapFrameUpdate(benchmark::State& state) { RunMapFrame(state, Part::Update); }
void BM_MapFrameDraw(benchmark::State& state) { RunMapFrame(state, Part::Draw); }
void BM_MapFrameUpdateAndDraw(benchmark::State& state) { RunMapFrame(state, Part::Both); }
void BM_MapFrameObjects(benchmark::State& state) { RunMapFrame(state, Part::Objects); }

void BM_MapFrameFightingUpdate(benchmark::State& state) { RunMapFrame(state, Part::Update, true); }
void BM_MapFrameFightingUpdateAndDraw(benchmark::State& state) { RunMapFrame(state, Part::Both, true); }

BENCHMARK(BM_MapFrameUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameFightingUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameFightingUpdateAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
