// Walkers with goals drawn from the input on maps drawn from the input and
// written by the map-data writer: every frame each walker must stay on the
// map with finite numbers, face one of the four facings and show a frame of
// its sheet; the sanitizers watch the tables and the block layer, and the
// run is bounded (at most 8 walkers for 600 frames).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSetup.h"
#include "MapDataWriter.h"
#include "field/map/MapMode.h"
#include "field/objects/MoveObj.h"
#include "field/objects/MoveRules.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// A walker whose drift, speed and availability the input sets.
class FuzzWalker final : public qm::CMoveObj {
public:
    // Without a drift the out values are left untouched, so the caller must look at the result
    // first.
    bool GetForcedDrift(double& outAngle, double& outRate) const override {
        if (!drifts) return false;
        outAngle = driftAngle;
        outRate = driftRate;
        return true;
    }
    bool drifts = false;
    double driftAngle = 0.0;
    double driftRate = 0.0;
};

qm::CMapMode& Map() {
    // One map serves all runs, which is why each run empties it before loading its own. StartGame
    // comes before the map is constructed.
    static qm::CMapMode* map = [] {
        qm::fuzz::StartGame();
        return new qm::CMapMode();
    }();
    return *map;
}

// Any double the input gives, the strange ones included.
double AnyDouble(FuzzedDataProvider& in, double low, double high) {
    // One draw in eight spans all finite doubles and one gives NaN; the other six stay in the
    // range asked for, so most goals are ones a walker can pursue.
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return in.ConsumeFloatingPoint<double>();
    case 1: return std::nan("");
    default: return in.ConsumeFloatingPointInRange(low, high);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    qm::CMapMode& map = Map();
    qm::SeedRandomState(qm::g_Input->random, in.ConsumeIntegral<std::uint32_t>());

    const std::int32_t width = in.ConsumeIntegralInRange<std::int32_t>(1, 64);
    const std::int32_t height = in.ConsumeIntegralInRange<std::int32_t>(1, 64);
    qm::tools::MapDataWriter writer(width, height, 2);
    const int blockCount = in.ConsumeIntegralInRange<int>(0, 24);
    for (int i = 0; i < blockCount; ++i) {
        // The left edge may equal the width and the block may reach 8 cells further: on a map 64
        // wide, 64 to 72 lies wholly outside. Blocks of no width or height occur too.
        const std::int32_t left = in.ConsumeIntegralInRange<std::int32_t>(0, width);
        const std::int32_t top = in.ConsumeIntegralInRange<std::int32_t>(0, height);
        const std::int32_t right = left + in.ConsumeIntegralInRange<std::int32_t>(0, 8);
        const std::int32_t bottom = top + in.ConsumeIntegralInRange<std::int32_t>(0, 8);
        const std::int32_t kinds[] = {qm::kBlockWater, qm::kBlockHole, qm::kBlockFlying, qm::kBlockImpassable, 4,
                                      qm::kBlockMapEdge};
        const std::int32_t type = kinds[in.ConsumeIntegralInRange<int>(0, 5)];
        // Few link numbers for up to 24 blocks, so that several blocks often share one and the
        // grouping below has work to do.
        const std::int32_t link = in.ConsumeIntegralInRange<std::int32_t>(-1, 3);
        writer.AddBlock({left, right, top, bottom, 0, 0, 0, 0, left * 32, top * 32, link, type});
    }

    // As a map change: empty layers, the file, the four edge blocks and the
    // centres of the links.
    map.ClearMap();
    // The layers keep the last run's cells otherwise. In the block layer -1 marks a cell without a
    // block, since 0 is a valid block index.
    std::fill(map.tiles.begin(), map.tiles.end(), 0);
    std::fill(map.blockLayer.begin(), map.blockLayer.end(), -1);
    map.linkCentres.clear();
    map.ParseMapData(writer.Bytes(), 0, false);
    // The edge blocks and the position ranges below need at least one cell each way.
    if (map.width <= 0) map.width = 1;
    if (map.height <= 0) map.height = 1;
    // Taken from the map after loading rather than from the numbers drawn, so the bounds tested
    // are those the map itself works with.
    const std::int32_t w = map.width, h = map.height;
    // The edges are one cell thick and overlap in the corners; the two coordinates before the kind
    // are in pixels, 32 to a cell. The kind comes before the link here, the reverse of the
    // writer's block.
    map.AddBlock(0, w, 0, 1, 0, 0, 0, 0, w * 32 / 2, 0, qm::kBlockMapEdge, -1);
    map.AddBlock(0, w, h - 1, h, 0, 0, 0, 0, w * 32 / 2, h * 32, qm::kBlockMapEdge, -1);
    map.AddBlock(0, 1, 0, h, 0, 0, 0, 0, 0, h * 32 / 2, qm::kBlockMapEdge, -1);
    map.AddBlock(w - 1, w, 0, h, 0, 0, 0, 0, w * 32, h * 32 / 2, qm::kBlockMapEdge, -1);
    // Walks the links one group at a time: equal_range gives all blocks under one link, and the
    // jump to its end keeps a group from being handled again.
    for (auto it = map.blockLinks.begin(); it != map.blockLinks.end();) {
        const auto [first, last] = map.blockLinks.equal_range(it->first);
        // Starting values beyond any cell on these maps, so the first block of the group replaces
        // all four.
        std::int32_t l = 1 << 30, r = -(1 << 30), t = 1 << 30, b = -(1 << 30);
        for (auto piece = first; piece != last; ++piece) {
            const qm::CMapBlock& block = map.blocks[static_cast<std::size_t>(piece->second)];
            l = std::min(l, block.left), r = std::max(r, block.right);
            t = std::min(t, block.top), b = std::max(b, block.bottom);
        }
        // The centre of the box around all pieces, in cells: pieces spanning 2 to 6 and 10 to 14
        // give (2 + 14) / 2 = 8, which may lie on none of them.
        map.linkCentres[it->first] = {(l + r) / 2, (t + b) / 2};
        it = last;
    }
    const double mapRight = w * 32.0, mapBottom = h * 32.0;

    std::vector<std::unique_ptr<FuzzWalker>> walkers;
    const int walkerCount = in.ConsumeIntegralInRange<int>(1, 8);
    for (int i = 0; i < walkerCount; ++i) {
        auto walker = std::make_unique<FuzzWalker>();
        const std::uint32_t options = in.ConsumeBool() ? qm::CMapObj::kFloating : 0;
        // Starts are in pixels and inside the map: one cell of width gives 16 to 31. The frame
        // tests below rely on a start within bounds.
        walker->Init(i, options | (in.ConsumeBool() ? qm::CMoveObj::kShiftLeft : 0),
                     in.ConsumeIntegralInRange<std::int32_t>(16, std::max(16, w * 32 - 1)),
                     in.ConsumeIntegralInRange<std::int32_t>(16, std::max(16, h * 32 - 1)));
        const std::int32_t sizes[] = {32, 48, 64, 96, 256};
        walker->cellSize = sizes[in.ConsumeIntegralInRange<int>(0, 4)];
        walker->speed = in.ConsumeFloatingPointInRange(0.0, 15.0);
        walker->keepAway = in.ConsumeBool() ? 1 : 0;
        walker->keepAwaySense = in.ConsumeBool() ? 1 : 0;
        walker->secondX = in.ConsumeFloatingPointInRange(0.0, mapRight);
        walker->secondY = in.ConsumeFloatingPointInRange(0.0, mapBottom);
        // Goals may lie up to 100 pixels outside the map, or be NaN or enormous; the walker must
        // still stay inside.
        walker->SetGoal(&map, AnyDouble(in, -100.0, mapRight + 100.0), AnyDouble(in, -100.0, mapBottom + 100.0),
                        AnyDouble(in, 0.0, 8.0), AnyDouble(in, 0.0, 8.0));
        walkers.push_back(std::move(walker));
    }

    const int frames = in.ConsumeIntegralInRange<int>(1, 600);
    for (int frame = 0; frame < frames; ++frame) {
        // A byte a frame may steer one walker: a new goal, a drift, a hold.
        const std::uint8_t steer = in.ConsumeIntegralInRange<std::uint8_t>(0, 255);
        FuzzWalker& steered = *walkers[static_cast<std::size_t>(steer) % walkers.size()];
        // The top three bits choose the act and the whole byte the walker: 70 gives 70 >> 5 = 2, a
        // drift, and with 8 walkers 70 % 8 = 6.
        switch (steer >> 5) {
        case 1:
            steered.SetGoal(&map, AnyDouble(in, -100.0, mapRight + 100.0), AnyDouble(in, -100.0, mapBottom + 100.0),
                            AnyDouble(in, 0.0, 8.0), AnyDouble(in, 0.0, 8.0));
            break;
        case 2:
            steered.drifts = !steered.drifts;
            // Angle and rate are drawn when the drift is switched off as well, so both cases use
            // up the same input.
            steered.driftAngle = in.ConsumeFloatingPointInRange(-7.0, 7.0);
            steered.driftRate = in.ConsumeFloatingPointInRange(0.0, 15.0);
            break;
        case 3: steered.SetBusy(steered.IsBusy() != 0 ? 0 : 1); break;
        // Flips in the middle of a walk, so a walker may begin or cease to float while over any
        // kind of block.
        case 4: steered.options ^= qm::CMapObj::kFloating; break;
        default: break;
        }
        // Holds every walker for this one frame. 255 >> 5 is 7, so the same byte steers nobody.
        const bool hold = steer == 255;
        for (auto& walker : walkers) {
            walker->Update(0.0, 0.0, 1.0, map, hold ? 1 : 0);
            walker->UpdateSortKey();
            Require(std::isfinite(walker->x) && std::isfinite(walker->y));
            // Both ends are allowed: a walker may stand exactly on the right or bottom border.
            Require(walker->x >= 0.0 && walker->x <= mapRight && walker->y >= 0.0 && walker->y <= mapBottom);
            Require(std::isfinite(walker->facingAngle) && std::isfinite(walker->height));
            // Tested before the sprite call, which takes the direction as unsigned and would turn
            // a negative one into a huge number.
            Require(walker->direction >= 0 && walker->direction <= 3);
            const std::int32_t shown = walker->GetAnimFrame();
            Require(shown >= 0 && shown <= 3);
            std::int32_t flip = 0, sx = 0, sy = 0, cell = 0;
            // The results are not tested; the call is made so that the sanitizers see its reads.
            walker->GetSpriteRect(shown, static_cast<std::uint32_t>(walker->direction), flip, sx, sy, cell);
            double footX = 0.0, footY = 0.0;
            walker->GetFootPosition(map, footX, footY);
            Require(std::isfinite(footX) && std::isfinite(footY));
            const std::int32_t near = qm::FindBlockAt(map, walker->x, walker->y, 0, walker->drifts);
            // Either no block or a valid index into the blocks, the edge blocks included.
            Require(near >= -1 && near < static_cast<std::int32_t>(map.blocks.size()));
        }
    }
    // Any int at all, with the result unused: only a sanitizer can object here.
    qm::MarkerHopRaise(in.ConsumeIntegral<std::int32_t>());
    return 0;
}
