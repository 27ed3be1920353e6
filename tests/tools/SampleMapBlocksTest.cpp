// The sample world's blocks as a walker meets them: blocks too close to pass
// between are one obstacle (they share a link), and no ground that burns a
// unit lies open to a party that only follows the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SampleAreaMaps.h"
#include "SampleMaps.h"
#include "SampleWorld.h"
#include "SampleWorldBoss.h"

namespace qm {
namespace sample_map_blocks_test {

std::vector<std::pair<std::int32_t, tools::MapDataWriter>> AllSampleMaps() {
    auto maps = tools::SampleMaps();
    for (auto* more : {tools::SampleWorldMaps, tools::AreaMapSampleMaps, tools::SampleBossRoadMaps})
        for (auto& place : more()) maps.push_back(std::move(place));
    return maps;
}

const MapFileBlock* BlockAt(const tools::MapDataWriter& map, std::int32_t left, std::int32_t top) {
    for (const MapFileBlock& block : map.Blocks())
        if (block.left == left && block.top == top) return &block;
    return nullptr;
}

const tools::MapDataWriter& SampleMap(const std::vector<std::pair<std::int32_t, tools::MapDataWriter>>& maps,
                                      std::int32_t number) {
    for (const auto& [n, map] : maps)
        if (n == number) return map;
    ADD_FAILURE() << "no sample map " << number;
    return maps.front().second;
}

// A walker keeps a tile clear of every block, so it cannot pass between two
// blocks with fewer than three free tiles between them: every such pair of
// one type is one obstacle, on every sample map.
TEST(SampleMapBlocks, BlocksNoWalkerPassesBetweenShareALink) {
    for (const auto& [number, map] : AllSampleMaps()) {
        const std::vector<MapFileBlock>& blocks = map.Blocks();
        for (std::size_t a = 0; a < blocks.size(); ++a)
            for (std::size_t b = a + 1; b < blocks.size(); ++b) {
                const MapFileBlock& p = blocks[a];
                const MapFileBlock& q = blocks[b];
                const std::int32_t across = std::max({0, q.left - p.right, p.left - q.right});
                const std::int32_t down = std::max({0, q.top - p.bottom, p.top - q.bottom});
                if (p.type != q.type || std::max(across, down) >= 3) continue;
                EXPECT_GE(p.link, 0) << "map " << number << " blocks " << a << " and " << b;
                EXPECT_EQ(p.link, q.link) << "map " << number << " blocks " << a << " and " << b;
            }
    }
}

// Blocks of different kinds share no link, so no walker may be wedged
// between two of them: they stand at least three free tiles apart, on every
// sample map (the area map's arena among them, a block of every kind in a
// row).
TEST(SampleMapBlocks, BlocksOfDifferentKindsStandThreeTilesApart) {
    int maps = 0;
    for (const auto& [number, map] : AllSampleMaps()) {
        ++maps;
        const std::vector<MapFileBlock>& blocks = map.Blocks();
        for (std::size_t a = 0; a < blocks.size(); ++a)
            for (std::size_t b = a + 1; b < blocks.size(); ++b) {
                const MapFileBlock& p = blocks[a];
                const MapFileBlock& q = blocks[b];
                if (p.type == q.type) continue;
                const std::int32_t across = std::max({0, q.left - p.right, p.left - q.right});
                const std::int32_t down = std::max({0, q.top - p.bottom, p.top - q.bottom});
                EXPECT_GE(std::max(across, down), 3) << "map " << number << " blocks " << a << " and " << b;
            }
    }
    EXPECT_GE(maps, 20);  // the area map's places too
}

// Read off the maps as drawn: the pairs that wedge a walker and the pairs a
// walker passes between.
TEST(SampleMapBlocks, TheHillsCloseRocksAreLinkedAndTheFordStaysOpen) {
    struct Case {
        const char* name;
        std::int32_t map;
        std::int32_t left1, top1, left2, top2;
        bool linked;
    };
    constexpr std::int32_t kVillage = 0, kField = 5, kHill = 6;
    const Case cases[] = {
        {"the hill's rocks a row apart by the west road", kHill, 18, 26, 17, 29, true},
        {"the hill's rocks a row apart in the west", kHill, 11, 15, 10, 18, true},
        {"the hill's rocks eight columns apart", kHill, 14, 6, 4, 4, false},
        {"the village houses three columns apart, on the east", kVillage, 22, 4, 32, 8, false},
        {"the village houses three columns apart", kVillage, 4, 4, 13, 4, false},
        // Three rows of ford between the halves: a walker crosses there.
        {"the river's halves", kField, 22, -tools::kSampleRiverBeyond, 22, 19, false},
    };
    const auto maps = AllSampleMaps();
    for (const Case& c : cases) {
        const tools::MapDataWriter& map = SampleMap(maps, c.map);
        const MapFileBlock* first = BlockAt(map, c.left1, c.top1);
        const MapFileBlock* second = BlockAt(map, c.left2, c.top2);
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_NE(second, nullptr) << c.name;
        if (c.linked) {
            EXPECT_GE(first->link, 0) << c.name;
            EXPECT_EQ(first->link, second->link) << c.name;
        } else {
            EXPECT_TRUE(first->link < 0 || first->link != second->link) << c.name;
        }
    }
}

// Hot and cold lava kill a party that walks in: on every sample map each
// lava tile lies under a block, so walking goes round it (the first field's
// pool in its crust, the forge, the strip before the throne).
TEST(SampleMapBlocks, EveryLavaTileLiesUnderABlock) {
    std::vector<std::int32_t> tiles(kMapLayers * kMapLayerCells, 0);
    int lava = 0;
    for (const auto& [number, writer] : AllSampleMaps()) {
        std::fill(tiles.begin(), tiles.end(), 0);
        const MapFileContents map = ReadMapData(writer.Bytes(), tiles);
        ASSERT_EQ(map.problem, "") << number;
        for (std::int32_t x = 0; x < map.width; ++x)
            for (std::int32_t y = 0; y < map.height; ++y) {
                const std::int32_t chip = tiles[TileIndex(0, x, y)];
                if (chip != tools::sample_chips::kLava && chip != tools::sample_chips::kColdLava) continue;
                ++lava;
                bool covered = false;
                for (const MapFileBlock& b : map.blocks)
                    covered = covered || (x >= b.left && x < b.right && y >= b.top && y < b.bottom);
                EXPECT_TRUE(covered) << "map " << number << " tile " << x << ", " << y;
            }
    }
    // The first field's pool alone is 9 x 9 tiles.
    EXPECT_GE(lava, 81);
}

}  // namespace sample_map_blocks_test
}  // namespace qm
