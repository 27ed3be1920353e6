#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MapDataWriter.h"
#include "data/ChipTerrainTable.h"
#include "field/map/MapMode.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "support/CatalogueFixture.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

std::vector<std::uint8_t> FromHex(std::string hex) {
    std::erase_if(hex, [](char c) { return c == ' ' || c == '|'; });
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class MapDataTest : public ::testing::Test {
protected:
    MapDataTest() { map->Setup(false); }

    void WriteMap(std::int32_t number, const std::vector<std::uint8_t>& bytes) {
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), bytes));
    }
    std::int32_t Load(const std::vector<std::uint8_t>& bytes, std::int32_t entry = 0, bool spawn = true) {
        WriteMap(7, bytes);
        map->ClearMap();  // as entering a map does
        return map->LoadMapData(7, entry, spawn);
    }

    test::TempGameFolder folder;
    test::CatalogueSnapshot tables;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(MapDataTest, TheWorkedExampleFileLoadsAsDesigned) {
    const auto bytes = FromHex(
        "00000000 05000000 04000000 01000000 | 0000 0900 1300 0500 0100 0201 | 02000000 03000000 01000000 "
        "02000000 00000000 00000000 00000000 00000000 50000000 30000000 FFFFFFFF 03000000 | FFFFFFFF | "
        "00000000 00000000 03000000 02000000 FFFFFFFF | 04000000 01000000 02000000 07000200 03000000 "
        "01000000 FFFFFFFF");
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(Load(bytes, 4, false), 4);

    EXPECT_EQ(map->width, 5);
    EXPECT_EQ(map->height, 4);
    for (std::int32_t x = 0; x < 5; ++x)
        for (std::int32_t y = 0; y < 4; ++y) {
            EXPECT_EQ(map->Tile(0, x, y), x == 4 && y == 3 ? 0x102 : 5) << x << "," << y;
            EXPECT_EQ(map->Tile(1, x, y), 0);
        }
    EXPECT_EQ(map->tiles[4 * 256 + 3], 0x102);
    ASSERT_EQ(map->blocks.size(), 5u);
    EXPECT_EQ(map->blocks[0], (CMapBlock{64, 96, 32, 64, 3, -1, 80, 48, 0, 0, 0, 0}));
    const std::int32_t targets[4][2] = {
        {80, kBeforeEdgeMark}, {80, kBeyondEdgeMark}, {kBeforeEdgeMark, 64}, {kBeyondEdgeMark, 64}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(map->blocks[i + 1].targetX, targets[i][0]) << i;
        EXPECT_EQ(map->blocks[i + 1].targetY, targets[i][1]) << i;
        EXPECT_EQ(map->blocks[i + 1].type, kBlockMapEdge);
    }
    EXPECT_EQ(map->BlockAt(2, 1), 0);
    EXPECT_EQ(map->BlockAt(1, 0), 1);
    EXPECT_EQ(map->BlockAt(1, 3), 2);
    EXPECT_EQ(map->BlockAt(0, 0), 3);
    EXPECT_EQ(map->BlockAt(4, 0), 4);
    EXPECT_EQ(map->BlockAt(1, 1), -1);
    EXPECT_EQ(map->startX, 1);
    EXPECT_EQ(map->startY, 2);
    ASSERT_NE(map->objects[220], nullptr);
    EXPECT_EQ(map->objects[220]->index, 220);
    EXPECT_EQ(map->objects[219], nullptr);
    EXPECT_EQ(map->Unit(kFirstEnemySlot).active, 0);  // spawning was off
    EXPECT_EQ(map->MovePoint(4).active, 1);
}

TEST_F(MapDataTest, TileRunsSkipEmptyPairsAndTheEndOfFileGivesZeros) {
    tools::MapDataWriter full(4, 1, 1);
    full.Fill(0, 0, 0, 4, 1, 9);
    Load(full.Bytes());

    std::vector<std::uint8_t> bytes;
    for (std::int32_t v : {0, 4, 1, 1}) tools::MapDataWriter::Int32(bytes, v);
    for (std::int16_t v : {0, 9, 2, 5}) tools::MapDataWriter::Int16(bytes, v);
    Load(bytes);  // ends after two cells: the rest 0, and no block but the edges
    const std::int32_t expected[] = {5, 5, 0, 0};
    for (std::int32_t x = 0; x < 4; ++x) EXPECT_EQ(map->Tile(0, x, 0), expected[x]) << x;
    EXPECT_EQ(map->blocks.size(), 4u);
}

TEST_F(MapDataTest, WriterSplitsLongRunsAndRoundTrips) {
    tools::MapDataWriter writer(256, 256, 2);
    writer.Fill(1, 0, 0, 256, 256, 7);
    writer.SetCell(0, 255, 254, 42);
    writer.AddBlock({1, 3, 2, 4, 0, 0, 0, 0, 100, 100, 5, kBlockHole});
    const auto bytes = writer.Bytes();
    // Layer 0: 65279 zeros (2 runs), the 42, 256 zeros; layer 1: 65536 sevens
    // (32767, 32767, 2): 7 pairs; one block; three terminators.
    EXPECT_EQ(bytes.size(), 16u + 7 * 4 + 12 * 4 + 3 * 4);
    std::vector<std::int32_t> tiles(kMapLayerCells * 2, 0);
    const MapFileContents file = ReadMapData(bytes, tiles);
    EXPECT_TRUE(file.problem.empty());
    EXPECT_EQ(tiles[TileIndex(0, 255, 254)], 42);
    EXPECT_EQ(tiles[TileIndex(1, 0, 0)], 7);
    EXPECT_EQ(tiles[TileIndex(1, 255, 255)], 7);
    ASSERT_EQ(file.blocks.size(), 1u);
    EXPECT_EQ(file.blocks[0].link, 5);
    EXPECT_EQ(file.blocks[0].type, kBlockHole);
}

TEST_F(MapDataTest, BlockOperations) {
    tools::MapDataWriter writer(10, 8, 1);
    writer.AddBlock({10, 12, 1, 2, 0, 0, 0, 0, 100, 100, 3, 3});  // left = width: refused
    writer.AddBlock({2, 4, 2, 3, 1, 2, 3, 4, 10, 500, 3, 0});      // target x 10, y beyond
    writer.AddBlock({5, 6, 5, 6, 0, 0, 0, 0, 100, 100, 3, 1});     // the same link
    writer.AddBlock({0, 300, 6, 7, 0, 0, 0, 0, 100, 100, -1, 2});  // clipped to the layer
    Load(writer.Bytes());
    ASSERT_EQ(map->blocks.size(), 3u + 4u);
    EXPECT_EQ(map->blocks[0].targetX, kBeforeEdgeMark);
    EXPECT_EQ(map->blocks[0].targetY, kBeyondEdgeMark);
    EXPECT_EQ(map->blocks[0].a, 1);
    EXPECT_EQ(map->blocks[0].d, 4);
    EXPECT_EQ(map->BlockAt(11, 1), -1);
    EXPECT_EQ(map->blockLinks.count(3), 2u);
    EXPECT_EQ(map->BlockAt(255, 6), 2);
    EXPECT_EQ(map->BlockAt(0, 6), 5);  // the left edge took it over

    map->blocksChanged = 0;
    EXPECT_EQ(map->AddBlock(10, 11, 0, 1, 0, 0, 0, 0, 0, 0, 3, 8), -1);
    EXPECT_EQ(map->AddBlock(0, 1, 8, 9, 0, 0, 0, 0, 0, 0, 3, 8), -1);
    EXPECT_EQ(map->blocksChanged, 0);
    EXPECT_EQ(map->blockLinks.count(8), 0u);
    map->DelBlock(0);
    EXPECT_EQ(map->BlockAt(2, 2), -1);
    EXPECT_EQ(map->BlockAt(5, 5), 1);
    EXPECT_EQ(map->blocksChanged, 1);
    map->SetBlockType(1, 7);
    EXPECT_EQ(map->blocks[1].type, 7);
    map->DelBlock(-1);
    map->DelBlock(99);
    map->SetBlockType(99, 1);
    EXPECT_EQ(map->blocks.size(), 7u);  // numbers are never reused
}

TEST_F(MapDataTest, HeapPointsComeFromSlot220DownAndGatheringNeedsItsFlag) {
    tools::MapDataWriter writer(10, 8, 1);
    writer.AddGatheringPoint(1, 1);
    writer.AddChest(3, 2, 2);
    writer.AddGatheringPoint(1, 2);
    writer.AddChest(4, 3, 3);
    writer.AddMovePoint(2, 6, 5);
    writer.AddMovePoint(2, 7, 6);  // the last point of the entry wins
    map->gatheringFlag = 0;
    Load(writer.Bytes(), 2);
    EXPECT_NE(map->objects[220], nullptr);
    EXPECT_NE(map->objects[219], nullptr);
    EXPECT_EQ(map->objects[218], nullptr);
    EXPECT_EQ(map->objects[219]->x, 3 * 32 + 16);
    EXPECT_EQ(map->startX, 7);
    EXPECT_EQ(map->startY, 6);
    EXPECT_EQ(map->MovePoint(2).x, 7 * 32);
}

TEST_F(MapDataTest, DeletingAHeapObjectClearsEveryReferenceAndDropsItsSheet) {
    struct Counted : CMapObj {
        explicit Counted(int& count) : count_(count) {}
        ~Counted() override { ++count_; }
        int& count_;
    };
    tools::MapDataWriter writer(10, 8, 1);
    writer.AddChest(1, 2, 2);
    Load(writer.Bytes());
    CMapObj* chest = map->objects[220];
    ASSERT_NE(chest, nullptr);
    map->hoveredObject = chest;
    map->selectedObject = chest;
    map->drawList[0] = chest;
    map->drawList[1] = map->objects[0];

    TextureSlot sheet = nullptr;
    AddTexture(sheet, 0, "data_r\\character\\097", 1, 1, false, 0);
    chest->spriteSheet = FindTexture("data_r\\character\\097");
    ASSERT_EQ(sheet->refCount, 2);
    map->DeleteObject(220);
    EXPECT_EQ(map->objects[220], nullptr);
    EXPECT_EQ(map->hoveredObject, nullptr);
    EXPECT_EQ(map->selectedObject, nullptr);
    EXPECT_EQ(map->drawList[0], map->objects[0]);
    EXPECT_EQ(map->drawList[1], nullptr);
    EXPECT_EQ(sheet->refCount, 1);
    ReleaseTexture(sheet, nullptr);

    map->DeleteObject(5);  // not a heap slot
    EXPECT_EQ(map->objects[5], &map->Unit(5));
}

TEST_F(MapDataTest, EnemiesFillTheirSlotsAndTheSixtyFifthIsRefused) {
    g_EnemyJobTable[4].appearance.type = kAppearAlways;
    g_EnemyJobTable[4].rareEntry = -1;
    g_EnemyJobTable[6].appearance.type = kAppearPlaced;
    g_EnemyJobTable[6].rareEntry = -1;
    tools::MapDataWriter writer(10, 8, 1);
    writer.AddEnemy(6, 0, 20);  // to the friends, held inside the edges
    for (int i = 0; i < 66; ++i) writer.AddEnemy(4, 3, 3);
    Load(writer.Bytes());
    for (std::int32_t slot = 0; slot < kEnemyUnitCount; ++slot) EXPECT_EQ(map->Unit(kFirstEnemySlot + slot).active, 1);
    EXPECT_EQ(map->SpawnEnemy(4, 3, 3, 0, true, false, false), 64);
    EXPECT_EQ(map->SpawnEnemy(4, 3, 3, 70, true, false, false), 64);
    CMoveObj& friendUnit = map->Unit(kFirstFriendSlot);
    EXPECT_EQ(friendUnit.active, 1);
    EXPECT_EQ(friendUnit.x, 32.0);
    EXPECT_EQ(friendUnit.y, 6 * 32.0);
    EXPECT_EQ(map->Unit(kFirstFriendSlot + 1).active, 0);
    EXPECT_EQ(map->SpawnEnemy(6, 3, 3, 17, false, false, false), 17);  // the start slot it was given
    EXPECT_EQ(map->Unit(kFirstFriendSlot + 1).active, 1);
}

TEST_F(MapDataTest, RareEnemiesWaitForTheirHuntAndBossBattles) {
    g_EnemyJobTable[8].appearance.type = kAppearAlways;
    g_EnemyJobTable[8].rareEntry = 3;
    tools::MapDataWriter writer(10, 8, 1);
    Load(writer.Bytes());
    EXPECT_EQ(map->SpawnEnemy(8, 3, 3, 5, true, false, false), 5);  // hunt 3 not taken
    g_GameRecord.stock[928 + 3].Set(1);
    map->bossFlag = 1;
    EXPECT_EQ(map->SpawnEnemy(8, 3, 3, 5, true, false, false), 5);
    EXPECT_EQ(map->SpawnEnemy(8, 3, 3, 5, true, false, true), 5);  // forced: slot 5 itself
    EXPECT_EQ(map->Unit(kFirstEnemySlot + 5).active, 1);
    map->bossFlag = 0;
    EXPECT_EQ(map->SpawnEnemy(8, 3, 3, 5, true, false, false), 6);
    g_GameRecord.stock[928 + 3].Set(0);
}

TEST_F(MapDataTest, DamagedFilesLoadWhatFitsWithOneLogLine) {
    struct Case {
        const char* name;
        std::int32_t width, height, layers;
        std::int32_t heldWidth, heldHeight;
    };
    const Case cases[] = {
        {"width 300", 300, 3, 1, 256, 3},
        {"three layers", 4, 3, 3, 4, 3},
        {"no size", 0, -5, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tools::MapDataWriter writer(c.width, c.height, c.layers);
        for (std::int32_t layer = 0; layer < c.layers; ++layer)
            for (std::int32_t y = 0; y < c.height; ++y)
                for (std::int32_t x = 0; x < c.width; ++x) writer.SetCell(layer, x, y, layer * 1000 + x);
        writer.AddBlock({0, 1, 0, 1, 0, 0, 0, 0, 100, 100, 9, 3});
        writer.AddMovePoint(9, 1, 1);
        writer.AddEnemy(5000, 1, 1);
        writer.AddChest(600, 1, 1);
        writer.AddChest(2, 1, 1);
        test::LogCapture log;
        Load(writer.Bytes());
        EXPECT_EQ(map->width, c.heldWidth);
        EXPECT_EQ(map->height, c.heldHeight);
        if (c.width > 0) {
            EXPECT_EQ(map->Tile(0, c.heldWidth - 1, c.heldHeight - 1), c.heldWidth - 1);
            EXPECT_EQ(map->Tile(1, 2, 0), c.layers > 1 ? 1002 : 0);
        }
        EXPECT_EQ(map->blockLinks.count(9), 1u);  // the records after the cells are still found
        ASSERT_NE(map->objects[220], nullptr);  // chest 2 after the ignored chest 600
        EXPECT_EQ(map->objects[219], nullptr);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
    }
}

TEST_F(MapDataTest, EveryCutOfAFileLoadsSafely) {
    tools::MapDataWriter writer(6, 5, 2);
    writer.Fill(0, 0, 0, 6, 5, 0x7fff);
    writer.Fill(1, 1, 1, 3, 3, -1);
    writer.AddBlock({1, 2, 1, 2, 0, 0, 0, 0, 40, 40, 2, 1});
    writer.AddEnemy(0, 2, 2);
    writer.AddMovePoint(1, 2, 3);
    writer.AddChest(5, 3, 3);
    const auto bytes = writer.Bytes();
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        test::LogCapture log;
        map->ClearMap();
        Load(part);
        EXPECT_GE(map->width, 1);
        EXPECT_LE(map->blocks.size(), 5u);
        // A cut anywhere, inside a tile run, a record or before an end mark,
        // is one line; the whole file none.
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), cut < bytes.size() ? 1u : 0u) << cut << log.Text();
    }
    EXPECT_EQ(map->Tile(0, 5, 4), 0x7fff);
    EXPECT_EQ(map->Tile(1, 2, 2), -1);
}

// A later block takes a cell over from an earlier one, a refused block takes
// no number, and the edges come last.
TEST_F(MapDataTest, OverlappingFileBlocksLeaveTheLaterOneOnTheirCommonCells) {
    tools::MapDataWriter writer(10, 10, 1);
    writer.AddBlock({1, 4, 1, 4, 0, 0, 0, 0, 0, 0, -1, 3});
    writer.AddBlock({10, 12, 1, 4, 0, 0, 0, 0, 0, 0, -1, 3});  // left = width: refused
    writer.AddBlock({2, 6, 2, 6, 0, 0, 0, 0, 0, 0, -1, 0});
    Load(writer.Bytes(), 0, false);
    ASSERT_EQ(map->blocks.size(), 6u);
    EXPECT_EQ(map->BlockAt(1, 1), 0);
    EXPECT_EQ(map->BlockAt(3, 1), 0);
    EXPECT_EQ(map->BlockAt(3, 3), 1);
    EXPECT_EQ(map->BlockAt(5, 5), 1);
    EXPECT_EQ(map->BlockAt(6, 6), -1);
    EXPECT_EQ(map->BlockAt(0, 0), 4);  // the top edge (2), then the left edge (4)
}

// 20,000 blocks over the whole map: the first 16,384 are kept, with one log
// line, and the load takes one pass over the map instead of one per block.
TEST_F(MapDataTest, AFileOfTooManyBlocksKeepsTheFirst16384) {
    tools::MapDataWriter writer(256, 256, 1);
    for (int i = 0; i < 20000; ++i) writer.AddBlock({0, 256, 0, 256, 0, 0, 0, 0, 0, 0, -1, 3});
    test::LogCapture log;
    Load(writer.Bytes(), 0, false);
    EXPECT_EQ(map->blocks.size(), 16384u + 4u);
    EXPECT_EQ(map->BlockAt(100, 100), 16383);
    EXPECT_EQ(map->BlockAt(100, 0), 16384);  // the top edge
    EXPECT_EQ(map->BlockAt(0, 0), 16386);    // the left edge, after the top
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "blocks beyond the limit, count 20000")) << log.Text();
}

// A map file over 4 MiB is refused unread with one line, leaving the empty
// map a missing file leaves; one of exactly 4 MiB loads. Nothing after the
// map points' end is read, so padding shows the size alone.
TEST_F(MapDataTest, AFileOverFourMebibytesIsRefusedWithOneLine) {
    tools::MapDataWriter writer(10, 10, 1);
    writer.AddBlock({2, 4, 2, 4, 0, 0, 0, 0, 0, 0, -1, 3});
    for (const std::size_t size : {std::size_t{4} << 20, (std::size_t{4} << 20) + 1}) {
        std::vector<std::uint8_t> bytes = writer.Bytes();
        bytes.resize(size, 0);
        test::LogCapture log;
        Load(bytes, 0, false);
        const bool whole = size == std::size_t{4} << 20;
        EXPECT_EQ(map->blocks.size(), whole ? 5u : 4u) << size;
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), whole ? 0u : 1u) << size << log.Text();
    }
}

// A move point or a chest a file puts on row 100,000,000 stands at the end
// of the 32-bit range, not wrapped round to its start, and its draw-order
// key stays a sound number (the map-load fuzzer found both sums overflowing).
TEST_F(MapDataTest, AnObjectAtTheFarEndOfTheRangeKeepsASoundSortKey) {
    tools::MapDataWriter writer(10, 10, 1);
    writer.AddMovePoint(0, 2, 100000000);
    writer.AddChest(3, 2, 100000000);
    Load(writer.Bytes(), 0, false);
    for (const std::size_t slot : {std::size_t{85}, std::size_t{220}}) {
        ASSERT_NE(map->objects[slot], nullptr) << slot;
        EXPECT_EQ(map->objects[slot]->y, 2147483647.0) << slot;
        EXPECT_GT(map->objects[slot]->UpdateSortKey(), 999999999) << slot;
    }
}

TEST_F(MapDataTest, TerrainKindReadsBlocksThenChipsLookingDownward) {
    // A chip the table gives a kind above 4.
    std::int32_t chip = -1;
    for (std::int32_t c = 0; c < kChipCount && chip < 0; ++c)
        if (g_ChipTerrainTable[c / 256][c / 16 % 16][c % 16] > 4) chip = c;
    ASSERT_GE(chip, 0);
    const std::int32_t kind = g_ChipTerrainTable[chip / 256][chip / 16 % 16][chip % 16];

    tools::MapDataWriter writer(8, 8, 2);
    writer.Fill(0, 0, 0, 8, 8, chip);
    writer.SetCell(0, 2, 2, 4352);  // beyond the last sheet: terrain 0
    writer.SetCell(0, 3, 2, -1);
    writer.SetCell(0, 3, 3, -1);
    writer.Fill(0, 4, 1, 5, 8, 0x7fff);  // to the map's foot
    writer.SetCell(1, 5, 2, 4352);
    writer.AddBlock({1, 2, 1, 2, 0, 0, 0, 0, 40, 40, -1, kBlockFlying});
    writer.AddBlock({1, 2, 2, 3, 0, 0, 0, 0, 40, 40, -1, kBlockImpassable});
    writer.AddBlock({1, 2, 3, 4, 0, 0, 0, 0, 40, 40, -1, kBlockHole});
    writer.AddBlock({1, 2, 4, 5, 0, 0, 0, 0, 40, 40, -1, kBlockWater});
    Load(writer.Bytes());

    struct Case {
        std::uint32_t option;
        std::int32_t x, y;  // pixels
        std::int32_t kind;
    };
    const Case cases[] = {
        {0, 40, 40, 1},
        {0, 40, 70, 2},
        {0, 40, 100, kind},                            // a hole without its option falls to the chip
        {CMapMode::kHoleIsTerrain30, 40, 100, 30},
        {0, 40, 130, kind},                            // water
        {0, 0, 0, 2},                                  // the edge blocks
        {0, 70, 70, kind},                             // chip 4352 reads 0: the tile below decides
        {0, 100, 70, kind},                            // two -1 chips, then the chip
        {0, 140, 40, 2},                               // 0x7fff down to the foot of the map
        {0, 170, 70, kind},                            // the upper layer is read only with its option
        {CMapMode::kTerrainFromUpper, 170, 70, kind},  // 4352 above reads 0, then the tile below
        {0, 8192, 40, 2},
        {0, 40, 8200, 2},
        {0, -40, 40, 2},
    };
    for (const Case& c : cases) {
        map->mapOption = c.option;
        EXPECT_EQ(map->GetTerrainKind(c.x, c.y), c.kind) << c.x << "," << c.y << " option " << c.option;
    }
}

// Hand-picked chips of the chip-terrain table: 0 is floor (5), sheet 0's
// row 15 holds wall faces (0xf0: 4) and rocks (0xf8: 2), sheet 6 water (21),
// sheet 7 lava (29).
TEST_F(MapDataTest, OnlyAKindAboveFourStopsTheLookDownAndBit23ReadsTheUpperLayer) {
    constexpr std::int32_t kFloor = 0, kWallFace = 0xf0, kRock = 0xf8, kWater = 6 * 256, kLava = 7 * 256;
    tools::MapDataWriter writer(8, 8, 2);
    writer.SetCell(0, 2, 2, kWallFace);
    writer.SetCell(0, 2, 3, kWater);
    writer.SetCell(0, 3, 2, kFloor);
    writer.SetCell(0, 3, 3, kWater);
    writer.SetCell(0, 4, 2, kRock);
    writer.SetCell(0, 4, 3, kWallFace);
    writer.SetCell(0, 4, 4, kLava);
    writer.SetCell(0, 5, 2, kFloor);
    writer.SetCell(1, 5, 2, kWater);
    writer.SetCell(0, 5, 3, kLava);  // nothing above it
    Load(writer.Bytes());
    const auto at = [](std::int32_t tile) { return tile * 32 + 16; };
    const struct {
        std::uint32_t option;
        std::int32_t tx, ty;
        std::int32_t kind;
        const char* why;
    } cases[] = {
        {0, 2, 2, 21, "a wall face (4) is read a tile lower"},
        {0, 3, 2, 5, "floor (5) is above 4: it stands"},
        {0, 4, 2, 29, "rock (2) and a wall face (4): two tiles lower"},
        {0, 5, 2, 5, "the lower layer without bit 23"},
        {0x800000, 5, 2, 21, "the upper layer's chip with bit 23"},
        {0x800000, 5, 3, 29, "an empty upper chip falls back to the lower"},
        {0x400000, 5, 2, 5, "bit 22 is not bit 23"},
    };
    for (const auto& c : cases) {
        map->mapOption = c.option;
        EXPECT_EQ(map->GetTerrainKind(at(c.tx), at(c.ty)), c.kind) << c.why;
    }
}

// A block's target left of 32 pixels or right of the last tile's left edge
// becomes a mark; on a 10 x 8 map the last tiles start at 288 and 224.
TEST_F(MapDataTest, BlockTargetsAreMarkedFromThirtyOneDownAndPastTheLastTile) {
    map->width = 10;
    map->height = 8;
    const struct {
        std::int32_t x, y;
        std::int32_t markedX, markedY;
    } cases[] = {
        {31, 31, kBeforeEdgeMark, kBeforeEdgeMark},
        {32, 32, 32, 32},
        {288, 224, 288, 224},
        {289, 225, kBeyondEdgeMark, kBeyondEdgeMark},
    };
    for (const auto& c : cases) {
        const std::int32_t number = map->AddBlock(2, 3, 2, 3, 0, 0, 0, 0, c.x, c.y, kBlockWater, -1);
        ASSERT_GE(number, 0);
        const CMapBlock& block = map->blocks[static_cast<std::size_t>(number)];
        EXPECT_EQ(block.targetX, c.markedX) << c.x;
        EXPECT_EQ(block.targetY, c.markedY) << c.y;
    }
}

}  // namespace
}  // namespace qm
