// Saving and loading a full game: a company of five, every item obtained and
// stocked, every enemy known, a long roster with results, lost property on
// many maps and explored maps of every place. "Save" makes the file and writes
// it to a save slot (temporary file, flush to disk, rename); "Load" reads it
// back into a fresh record, checks it and settles the state after loading.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"

namespace {

using namespace qm;

void FillFullGame(CGameRecord& record) {
    record.Reset();
    for (int slot = 0; slot < kPartySize; ++slot) AddPartyMember(record, 30 + slot, slot, 20, false);
    for (std::int32_t id = 0; id < kItemCount; ++id) record.stock[static_cast<std::size_t>(id)].Set(999);
    record.obtainedFlags.fill(1);
    for (CEnemyOpenData& info : record.enemyInfo) {
        info.OpenAll();
        info.defeatCount = 500;
        info.defeatPoints = 1500;
    }
    for (std::int32_t map = 0; map < 200; ++map) AddLegacy(record, map, 3, 4).Add(700 + map % 200, 5);
    for (int card = 0; card < 300; ++card) {
        CPersonalHistory entry = record.roster.front();
        for (std::int32_t key = 0; key < 20; ++key) RecordAchievement(entry.results, key, card, key);
        record.roster.push_back(entry);
    }
    for (std::int32_t id = 0; id < 200; ++id) RecordAchievement(record.achievements, id, 1000 + id, 5);
    for (std::optional<PlaceMap>& map : record.placeMaps) map = PlaceMap{64, 48, std::vector<std::uint8_t>(3080, 1)};
}

class FullGame {
    bench::TempGame game_;

public:
    FullGame() { FillFullGame(g_GameRecord); }
};

FullGame& Game() {
    static FullGame game;
    return game;
}

void BM_SaveFullGame(benchmark::State& state) {
    Game();
    for (auto _ : state) benchmark::DoNotOptimize(SaveGame(g_GameRecord, 0));
    state.counters["bytes"] = static_cast<double>(MakeSaveFile(g_GameRecord).size());
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

void BM_LoadFullGame(benchmark::State& state) {
    Game();
    SaveGame(g_GameRecord, 1);
    for (auto _ : state) benchmark::DoNotOptimize(LoadGame(1));
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond);

}  // namespace
