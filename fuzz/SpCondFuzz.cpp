// Special conditions of any type with any parameters: made for an enemy on a
// map, told any events, asked, and described, and described alone. Nothing
// may read outside a table (the sanitizers watch); a description is one or
// two lines and draws nothing from the pool; the text alone and the text of
// the made condition agree.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSetup.h"
#include "battle/conditions/SpCond.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

struct World {
    qm::CMapMode* map = nullptr;
    qm::CEnemyObj enemy;
};

World& TheWorld() {
    static World* world = [] {
        qm::fuzz::StartGame();
        auto* w = new World();
        w->map = new qm::CMapMode();
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    FuzzedDataProvider in(data, size);
    // The world the conditions read.
    qm::g_GameRecord.clock = in.ConsumeIntegral<std::int32_t>();
    qm::g_GameRecord.lostAngelMonth = in.ConsumeIntegral<std::int32_t>();
    world.map->areaNumber = in.ConsumeIntegralInRange<std::int32_t>(-2, 700);
    world.map->defeatChain = in.ConsumeIntegral<std::int32_t>();
    world.map->slideCounter = in.ConsumeIntegral<std::int32_t>();
    world.map->mapOption = in.ConsumeIntegral<std::uint32_t>();
    world.enemy.enemyKind = in.ConsumeIntegralInRange<std::int32_t>(-2, 400);

    const std::int32_t type = in.ConsumeIntegralInRange<std::int32_t>(-3, 75);
    const std::int32_t p1 = in.ConsumeIntegral<std::int32_t>();
    const std::int32_t p2 = in.ConsumeIntegral<std::int32_t>();
    const qm::SpCondWorld play{world.map, &qm::g_GameRecord, qm::SpCondWorld::Mode::kPlay, -1};
    const std::unique_ptr<qm::CSpCond> condition = qm::CreateSpCond(type, &world.enemy, p1, p2, play);
    Require(condition != nullptr);
    while (in.remaining_bytes() >= 8) {
        const std::int32_t event = in.ConsumeIntegralInRange<std::int32_t>(-1, 19);
        condition->Notify(event, in.ConsumeIntegral<std::int32_t>());
        condition->IsSatisfied();
    }
    const std::int32_t drawn = qm::g_GlobalInput.random.idx;
    const auto lines = qm::SpCondTextLines(type, p1, p2);
    Require(!lines.empty() && lines.size() <= 2);
    Require(qm::g_GlobalInput.random.idx == drawn);
    // Events never change a text.
    Require(condition->TextLines() == lines);
    return 0;
}
