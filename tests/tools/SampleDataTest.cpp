// The sample game folder writer, run as the real tool: every picture the game
// loads is there at its size, the cells the game cuts out of the sheets are
// painted and told apart, and the game started in the folder loads the sheets
// and draws its title and windows from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "field/map/MapDataReader.h"
#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/MapObj.h"
#include "field/objects/MapPoints.h"
#include "field/objects/Pickups.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/RareInfoData.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/ImageFile.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "platform/sound/AudioFile.h"
#include "SampleMaps.h"
#include "seed/StateSeeder.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/HeadlessGl.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/ScriptTestController.h"
#include "support/SoundFixtures.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"
#include "ui/PlaneWindow.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

bool WriteSampleFolder(const std::filesystem::path& folder) {
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

// A picture of the current game folder, read the way the game reads it.
std::optional<Image> ReadPicture(const std::string& gameName) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(gameName.c_str());
    if (!bytes) return std::nullopt;
    return DecodeImageFile(*bytes, gameName.c_str());
}

struct Area {
    int x, y, w, h;
};

std::vector<Colour> PixelsOf(const Image& image, const Area& area) {
    std::vector<Colour> pixels;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            pixels.push_back(image.pixels[static_cast<std::size_t>(y) * image.width + x]);
    return pixels;
}

bool AllOneColour(const std::vector<Colour>& pixels) {
    return std::set<Colour>(pixels.begin(), pixels.end()).size() == 1;
}

// The cases only read the folder: it is written once for them all.
class SampleDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<test::TempGameFolder>();
        written_ = WriteSampleFolder(folder_->Path());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(written_);
        SetGameFolder(folder_->Path());
    }

    static inline std::unique_ptr<test::TempGameFolder> folder_;
    static inline bool written_ = false;
};

struct ExpectedPicture {
    std::string name;
    int width, height;
};

// Sizes as the game cuts the pictures: the system and icon sheets are 256
// square (sixteen 16-pixel badge columns; badge rows 14 and 15 end at 256),
// the light sprite is drawn from 256 x 256, and the opening demo's sheet
// reaches x 1024 with its 64-pixel markers at x 960 and y 1024 with the 294
// pixels of the title logo from y 730.
std::vector<ExpectedPicture> ExpectedPictures() {
    std::vector<ExpectedPicture> pictures = {
        {"data_r\\otherimg\\system", 256, 256},    {"data_r\\otherimg\\itemicon", 256, 256},
        {"data_r\\otherimg\\skillicon", 256, 256}, {"data_r\\otherimg\\sticon", 256, 256},
        {"data_r\\otherimg\\light", 256, 256},     {"data_r\\otherimg\\op_demo", 1024, 1024},
    };
    // The opening demo loads sheets 0 to 15; a new game keeps sheet 75.
    for (int sheet : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 75}) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\character\\%03d", sheet);
        pictures.push_back({name, 256, 256});
    }
    // The weapons (three by three cells on a 21-pixel grid) and the enemies'
    // sheets: three 32-pixel kinds side by side, or one of 48 pixels.
    pictures.push_back({"data_r\\character\\weapons", 64, 64});
    pictures.push_back({"data_r\\character\\101", 384, 256});
    pictures.push_back({"data_r\\character\\102", 256, 256});
    // The last boss: four 64-pixel frames a row, three rows, then its
    // 96-pixel poses, two a row, from y 192 to 480.
    pictures.push_back({"data_r\\character\\176", 256, 512});
    // The map-chip sheets 0 to 16: sixteen rows of sixteen 16-pixel chips.
    for (int sheet = 0; sheet < 17; ++sheet) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\mapchip\\%02d", sheet);
        pictures.push_back({name, 256, 256});
    }
    return pictures;
}

TEST_F(SampleDataTest, WritesEveryPictureTheGameLoadsAtItsSize) {
    for (const ExpectedPicture& expected : ExpectedPictures()) {
        SCOPED_TRACE(expected.name);
        const std::optional<Image> picture = ReadPicture(expected.name);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, expected.width);
        EXPECT_EQ(picture->height, expected.height);
    }
}

// The window frame is nine draws of four 16 x 16 tiles, stretched: the edges
// along their length and the centre both ways, so any pattern along those
// directions would smear. The corner must differ from both edges.
TEST_F(SampleDataTest, TheWindowSkinStretchesCleanly) {
    const std::optional<Image> system = ReadPicture("data_r\\otherimg\\system");
    ASSERT_TRUE(system.has_value());
    const std::vector<Colour> corner = PixelsOf(*system, {0, 0, 16, 16});
    const std::vector<Colour> topEdge = PixelsOf(*system, {16, 0, 16, 16});
    const std::vector<Colour> leftEdge = PixelsOf(*system, {0, 16, 16, 16});
    const std::vector<Colour> centre = PixelsOf(*system, {16, 16, 16, 16});
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(AllOneColour(PixelsOf(*system, {16, i, 16, 1}))) << "top edge row";
        EXPECT_TRUE(AllOneColour(PixelsOf(*system, {i, 16, 1, 16}))) << "left edge column";
    }
    EXPECT_FALSE(AllOneColour(PixelsOf(*system, {16, 0, 1, 16}))) << "the top edge has a border";
    EXPECT_FALSE(AllOneColour(PixelsOf(*system, {0, 16, 16, 1}))) << "the left edge has a border";
    ASSERT_TRUE(AllOneColour(centre));
    EXPECT_NE(centre[0], kPictureColourKey);
    EXPECT_EQ(centre[0] >> 24, 0xffu) << "the body hides what lies under the window";
    EXPECT_NE(corner, topEdge);
    EXPECT_NE(corner, leftEdge);
    // The cursor's hot spot is its cell's top-left pixel, so the tip is there;
    // the far corner of its cell shows nothing.
    const std::vector<Colour> cursor = PixelsOf(*system, {32, 0, 32, 32});
    EXPECT_NE(cursor.front(), kPictureColourKey);
    EXPECT_EQ(cursor.back(), kPictureColourKey);
}

struct CellGrid {
    const char* what;
    const char* picture;
    int x, y, w, h, columns;
    int first, count;
};

// Cells as the reading code places them.
constexpr CellGrid kNumberedCells[] = {
    // Icons: cell n % 10, n / 10 of 24 pixels; icons 90 to 99 share their
    // strip with the first badge row, so they are left out.
    {"item icons", "data_r\\otherimg\\itemicon", 0, 0, 24, 24, 10, 0, 90},
    {"skill icons", "data_r\\otherimg\\skillicon", 0, 0, 24, 24, 10, 0, 90},
    {"status icons", "data_r\\otherimg\\sticon", 0, 0, 24, 24, 10, 0, 90},
    // Badges: 16-pixel cells in sixteen columns from row 14.
    {"badges", "data_r\\otherimg\\itemicon", 0, 224, 16, 16, 16, 0, 32},
    // The digits of the 8 x 12 bitmap font: '0' is character 48, column 16 of row 1.
    {"font digits", "data_r\\otherimg\\system", 0, 52, 8, 12, 32, '0', 10},
    {"scroll knob at rest and dragged", "data_r\\otherimg\\system", 16, 32, 16, 16, 1, 0, 2},
    // The graves of party and hostile units, one under the other.
    {"graves", "data_r\\otherimg\\system", 224, 32, 32, 16, 1, 0, 2},
    // A skill-tree node's level marks, a level learned and one still to learn.
    {"skill level marks", "data_r\\otherimg\\system", 160, 104, 12, 8, 2, 0, 2},
    // The lists' medal icons, bronze, silver and gold: 24 x 24 from (64, 0).
    {"medal icons", "data_r\\otherimg\\system", 64, 0, 24, 24, 3, 0, 3},
    // Weapon cells: 20 x 20 on a 21-pixel grid, three by three.
    {"weapons", "data_r\\character\\weapons", 0, 0, 21, 21, 3, 0, 9},
    // Walking frames of the middle kind of a shared enemy sheet.
    {"enemy frames", "data_r\\character\\101", 128, 0, 32, 32, 4, 0, 12},
    // Markers: x 960, y 128 + kind x 192 + frame x 64, kinds and frames 0 to 2.
    {"map markers", "data_r\\otherimg\\op_demo", 960, 128, 64, 64, 1, 0, 9},
    // Title choices: 320 x 64 at x 640, y 736, 800 and 864.
    {"title choices", "data_r\\otherimg\\op_demo", 640, 736, 320, 64, 1, 0, 3},
    // Map chips: chip n of a sheet at column n % 16, row n / 16, 16 pixels.
    {"map chips of sheet 0", "data_r\\mapchip\\00", 0, 0, 16, 16, 16, 0, 256},
    {"map chips of sheet 6", "data_r\\mapchip\\06", 0, 0, 16, 16, 16, 0, 256},
    {"map chips of sheet 16", "data_r\\mapchip\\16", 0, 0, 16, 16, 16, 0, 256},
    // The map objects' sheet: a gathering point's frames 0 to 2 (32 pixels
    // along the top, facing left: row 0); a warp point's frames 0 to 2 (48
    // pixels from x 96, row 0); a chest's closed and open cells, 32 pixels,
    // in the common row 160 and the rare row 192.
    {"gathering point frames", "data_r\\character\\099", 0, 0, 32, 32, 3, 0, 3},
    {"warp point frames", "data_r\\character\\099", 96, 0, 48, 48, 3, 0, 3},
    {"chests", "data_r\\character\\099", 0, 160, 32, 32, 2, 0, 4},
    // The ship's facings, 64-pixel cells: left at (0, 0), up at (64, 0),
    // down at (0, 64). Its left and down cells once held the same blob.
    {"ship facings", "data_r\\character\\097", 0, 0, 64, 64, 2, 0, 3},
    // The tutorial's pictures, 256 x 128 each.
    {"tutorial picture 0", "data_r\\tutorial\\00", 0, 0, 256, 128, 1, 0, 1},
    {"tutorial picture 1", "data_r\\tutorial\\01", 0, 0, 256, 128, 1, 0, 1},
    {"tutorial picture 2", "data_r\\tutorial\\02", 0, 0, 256, 128, 1, 0, 1},
    {"tutorial picture 3", "data_r\\tutorial\\03", 0, 0, 256, 128, 1, 0, 1},
    // The first hunt entry's target, the giant slime, is the slime three times
    // its size: its panel reads the slime's first 32-pixel cell of sheet 100.
    {"hunt target", "data_r\\character\\100", 0, 0, 32, 32, 1, 0, 1},
};

// The world, region and area maps draw marker n from the system sheet's
// 32 x 32 cell at (0, (n + 2) x 32), centred on the place: a place is marker
// 0, a neighbouring region (and an area map's exit) marker 1, whose lower
// half is the map objects' marker row at y 112. Each marker is one shape
// around its middle and nothing else: the bitmap font's glyphs, which share
// those rows, once showed there as labels cut to a few pixels.
TEST_F(SampleDataTest, TheMapMarkersCellsHoldOnlyTheirMarker) {
    const std::optional<Image> system = ReadPicture("data_r\\otherimg\\system");
    ASSERT_TRUE(system.has_value());
    const struct {
        const char* what;
        Area area;
        double centreX, centreY, radius;
    } markers[] = {
        {"place", {0, 64, 32, 32}, 16, 80, 13},
        {"neighbour, above the marker row", {0, 96, 32, 16}, 16, 104, 10},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.what);
        const auto at = [&](int x, int y) { return system->pixels[static_cast<std::size_t>(y) * system->width + x]; };
        EXPECT_NE(at(static_cast<int>(m.centreX), static_cast<int>(m.centreY)), kPictureColourKey) << "no marker";
        for (int y = m.area.y; y < m.area.y + m.area.h; ++y)
            for (int x = m.area.x; x < m.area.x + m.area.w; ++x) {
                if (at(x, y) == kPictureColourKey) continue;
                EXPECT_LE(std::hypot(x + 0.5 - m.centreX, y + 0.5 - m.centreY), m.radius) << x << ", " << y;
            }
    }
}

TEST_F(SampleDataTest, NumberedCellsArePaintedAndToldApart) {
    for (const CellGrid& grid : kNumberedCells) {
        SCOPED_TRACE(grid.what);
        const std::optional<Image> picture = ReadPicture(grid.picture);
        ASSERT_TRUE(picture.has_value());
        std::set<std::vector<Colour>> seen;
        for (int n = grid.first; n < grid.first + grid.count; ++n) {
            const Area area{grid.x + n % grid.columns * grid.w, grid.y + n / grid.columns * grid.h, grid.w, grid.h};
            const std::vector<Colour> cell = PixelsOf(*picture, area);
            EXPECT_FALSE(AllOneColour(cell)) << "cell " << n << " is blank";
            EXPECT_TRUE(seen.insert(cell).second) << "cell " << n << " repeats an earlier one";
        }
    }
}

// The map objects' sheet shows things, not people: no cell of the gathering
// point, the warp point or the chests shows the face every figure of the
// sample has (a person's cell, such as the harbour hand's, shows it). Each
// of them once held the same teal villager, so the village's warp point
// read as one more person and the hill's chest as a person. The sample's
// chests are read where the game places them: no chest table gives their
// items, so they take the later items' cells, the gathering point's first
// two frames. Outside the top-left corner where its number stands, each
// frame of the gathering point and of the warp point differs from the
// others (they animate), a chest's open cell from its shut one, and a rare
// chest from a common one, in its colour: the colour most of it shows.
TEST_F(SampleDataTest, TheMapObjectsCellsShowThingsNotPeople) {
    constexpr Colour kFace = 0xfff0d0b0;
    const std::optional<Image> person = ReadPicture("data_r\\character\\011");
    ASSERT_TRUE(person.has_value());
    const std::vector<Colour> hand = PixelsOf(*person, {0, 0, 32, 32});
    ASSERT_NE(std::ranges::find(hand, kFace), hand.end()) << "a person shows a face";

    const std::optional<Image> sheet = ReadPicture("data_r\\character\\099");
    ASSERT_TRUE(sheet.has_value());
    constexpr int kMarkCorner = 12;
    // The cell's pixels with the corner of its number blanked out.
    const auto unmarked = [&](const Area& cell) {
        std::vector<Colour> pixels = PixelsOf(*sheet, cell);
        for (int y = 0; y < kMarkCorner; ++y)
            for (int x = 0; x < kMarkCorner; ++x) pixels[static_cast<std::size_t>(y * cell.w + x)] = 0;
        return pixels;
    };
    // The colour most of the cell shows, the see-through key aside.
    const auto commonest = [&](const Area& cell) {
        std::map<Colour, int> counts;
        for (const Colour pixel : PixelsOf(*sheet, cell))
            if (pixel != kPictureColourKey) ++counts[pixel];
        return std::ranges::max_element(counts, {}, &std::pair<const Colour, int>::second)->first;
    };
    CTresureObj hillChest;
    hillChest.Setup(kFirstHeapSlot, tools::kSampleHillChest, 0, 0);
    const int placed = hillChest.sheetRow;
    const struct {
        const char* what;
        std::vector<Area> cells;  // each told apart from the others outside the mark
    } objects[] = {
        {"gathering point frames", {{0, 0, 32, 32}, {32, 0, 32, 32}, {64, 0, 32, 32}}},
        {"warp point frames", {{96, 0, 48, 48}, {144, 0, 48, 48}, {192, 0, 48, 48}}},
        {"common chest, shut and open", {{0, 160, 32, 32}, {32, 160, 32, 32}}},
        {"rare chest, shut and open", {{0, 192, 32, 32}, {32, 192, 32, 32}}},
        {"shut chests, common and rare", {{0, 160, 32, 32}, {0, 192, 32, 32}}},
        {"the hill's chest where the game places it, shut and open", {{0, placed, 32, 32}, {32, placed, 32, 32}}},
    };
    EXPECT_NE(commonest({0, 160, 32, 32}), commonest({0, 192, 32, 32})) << "a rare chest's colour";
    for (const auto& object : objects) {
        SCOPED_TRACE(object.what);
        std::set<std::vector<Colour>> seen;
        for (const Area& cell : object.cells) {
            SCOPED_TRACE("cell at " + std::to_string(cell.x) + ", " + std::to_string(cell.y));
            const std::vector<Colour> pixels = PixelsOf(*sheet, cell);
            EXPECT_EQ(std::ranges::find(pixels, kFace), pixels.end()) << "a face shows";
            EXPECT_TRUE(seen.insert(unmarked(cell)).second) << "alike another but for its number";
        }
    }
}

// A walking party member reads frames 0 to 2 of three rows (facing left,
// down, up) of cells of its job's size from the job's column: a 48-pixel
// job's frame 1 facing left is the cell at (originX + 48, 0). Each of those
// cells has something in its middle, and no two are the same.
TEST_F(SampleDataTest, EveryPartyJobsWalkingCellsArePainted) {
    InitPlayerJobTable();
    int jobs = 0, wideJobs = 0;
    for (const CPlayerJobData& job : g_PlayerJobTable) {
        const int side = job.picture.CellSize();
        if (side == 0) continue;  // a row that holds no job
        ++jobs;
        wideJobs += side == 48 ? 1 : 0;
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\character\\%03d", job.picture.number);
        SCOPED_TRACE(std::string(name) + " job " + std::to_string(job.id) + " x " +
                     std::to_string(job.picture.originX));
        const std::optional<Image> sheet = ReadPicture(name);
        ASSERT_TRUE(sheet.has_value());
        std::set<std::vector<Colour>> seen;
        for (int row = 0; row < 3; ++row)
            for (int frame = 0; frame < 3; ++frame) {
                const Area cell{job.picture.originX + frame * side, job.picture.originY + row * side, side, side};
                ASSERT_LE(cell.x + side, sheet->width);
                ASSERT_LE(cell.y + side, sheet->height);
                const Colour middle =
                    sheet->pixels[static_cast<std::size_t>(cell.y + side / 2) * sheet->width + cell.x + side / 2];
                EXPECT_NE(middle, kPictureColourKey) << "row " << row << " frame " << frame;
                EXPECT_TRUE(seen.insert(PixelsOf(*sheet, cell)).second) << "row " << row << " frame " << frame;
            }
    }
    // Rows 25 to 28 hold no job; 騎士, 弓騎兵, 海賊, タコ魔術師 and 竜騎士 draw 48-pixel cells.
    EXPECT_EQ(jobs, 28);
    EXPECT_EQ(wideJobs, 5);
}

MapFileContents ReadSampleMap(std::int32_t number);
std::vector<std::int32_t> SampleMapNumbers(const std::filesystem::path& folder);

// A cell of a character sheet that some user reads.
struct SheetCell {
    std::string user;
    Area area;
};

bool SameArea(const Area& a, const Area& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Overlap(const Area& a, const Area& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The cells a unit of the enemy kind reads, as its drawing asks for them:
// the kind's picture loaded as the unit's set-up loads it, the walking
// frames 0 to 3 and the poses 4 and 5 in every facing.
std::vector<Area> EnemyKindCellsRead(const CEnemyJobData& kind) {
    CMapObj unit;
    LoadCharacterSprite(unit, static_cast<std::uint32_t>(kind.imageCode), kind.sprite, kind.sheetX, kind.sheetY);
    std::vector<Area> cells;
    for (std::uint32_t facing = 0; facing < 4; ++facing)
        for (int frame = 0; frame < 6; ++frame) {
            std::int32_t flip = 0, x = 0, y = 0, size = 0;
            unit.GetSpriteRect(frame, facing, flip, x, y, size);
            const Area cell{unit.sheetX + x, unit.sheetY + y, size, size};
            if (std::ranges::none_of(cells, [&](const Area& seen) { return SameArea(seen, cell); }))
                cells.push_back(cell);
        }
    return cells;
}

// The enemies a game's hunts name, each shown in the explorer's panel: the
// targets of the requests it holds that the enemy table holds.
std::set<std::int32_t> HuntTargetsOf(const CGameRecord& record) {
    std::set<std::int32_t> targets;
    for (std::int32_t entry = 0; entry < kRareInfoCount; ++entry) {
        const std::int32_t enemy = g_RareInfoTable[static_cast<std::size_t>(entry)].enemyIndex;
        if (record.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + entry)] != 0 && enemy > 0 &&
            enemy < kEnemyJobCount)
            targets.insert(enemy);
    }
    return targets;
}

// Every enemy kind the sample's maps place, and every target of a hunt its
// saved games hold (the explorer's panel draws it and opens its status
// screen), shows a whole figure in each cell its drawing reads (on the map,
// walking and posing, and on its status screen, which draws frame 0):
// something in the cell's middle, nothing in its corners (a cell cut out of
// a larger picture shows a piece of it), no two of its cells alike, and none
// like a cell of another kind but the very cell both read (the giant slime
// reads the slime's). No cell of another kind or of a party job's walk lies
// across one of them; a user that reads the very same cell (the tables give
// the picture-test job the wolf's column) sees the same figure. The first
// enemies once read the middle of the hunt target's 96-pixel figure, and four
// of the seeded game's targets read sheets the sample did not have.
TEST_F(SampleDataTest, EveryPlacedOrHuntedEnemyKindsCellsHoldAWholeFigureOfItsOwn) {
    const test::CatalogueSnapshot saved;
    test::InitEnemyJobTableAndItsSources();
    InitPlayerJobTable();
    std::set<std::int32_t> placed;
    for (const std::int32_t number : SampleMapNumbers(folder_->Path()))
        for (const MapFileEnemy& enemy : ReadSampleMap(number).enemies) placed.insert(enemy.enemyIndex);
    // The first field's slime, wolf and chicken, and the last boss.
    EXPECT_EQ(placed, (std::set<std::int32_t>{0, 1, 2, 134}));
    // The saved games as a load reads their files. The seeded game offers the
    // giant slime, runs the golden cockscomb, has the magic hunter to report
    // and has settled the legendary knight, the berserk warrior and the
    // scavenger; the older game holds no hunt; the damaged copy does not load.
    std::map<int, std::set<std::int32_t>> hunted;  // by slot
    for (int slot = 0; slot < 3; ++slot) {
        const std::optional<std::vector<std::uint8_t>> file = ReadGameFile(SaveSlotName(slot).c_str());
        ASSERT_TRUE(file.has_value()) << "slot " << slot;
        std::string error;
        if (const std::unique_ptr<CGameRecord> record = ReadSaveFile(*file, error))
            hunted[slot] = HuntTargetsOf(*record);
    }
    EXPECT_EQ(hunted, (std::map<int, std::set<std::int32_t>>{{0, {4, 7, 27, 185, 216, 219}}, {1, {}}}));
    std::set<std::int32_t> kinds = placed;
    for (const auto& [slot, targets] : hunted) kinds.insert(targets.begin(), targets.end());

    std::map<std::int32_t, std::vector<SheetCell>> users;  // by sheet
    for (const std::int32_t kind : kinds) {
        const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        for (const Area& cell : EnemyKindCellsRead(record))
            users[record.sprite].push_back({"enemy " + std::to_string(kind), cell});
    }
    for (const CPlayerJobData& job : g_PlayerJobTable) {
        const int side = job.picture.CellSize();
        if (side == 0) continue;
        for (int row = 0; row < 3; ++row)
            for (int frame = 0; frame < 3; ++frame)
                users[job.picture.number].push_back(
                    {"job " + std::to_string(job.id),
                     {job.picture.originX + frame * side, job.picture.originY + row * side, side, side}});
    }

    std::map<std::vector<Colour>, SheetCell> shown;  // each figure seen, with the sheet and cell it stands in
    for (const std::int32_t kind : kinds) {
        const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\character\\%03d", static_cast<int>(record.sprite));
        const std::string user = "enemy " + std::to_string(kind);
        SCOPED_TRACE(std::string(name) + " " + user);
        const std::optional<Image> sheet = ReadPicture(name);
        if (!sheet.has_value()) {
            ADD_FAILURE() << "the sheet is missing";
            continue;
        }
        const auto at = [&](int x, int y) { return sheet->pixels[static_cast<std::size_t>(y) * sheet->width + x]; };
        std::set<std::vector<Colour>> seen;
        for (const Area& cell : EnemyKindCellsRead(record)) {
            SCOPED_TRACE("cell at " + std::to_string(cell.x) + ", " + std::to_string(cell.y) + " of " +
                         std::to_string(cell.w));
            ASSERT_LE(cell.x + cell.w, sheet->width);
            ASSERT_LE(cell.y + cell.h, sheet->height);
            EXPECT_NE(at(cell.x + cell.w / 2, cell.y + cell.h / 2), kPictureColourKey) << "nothing in the middle";
            for (const auto& [x, y] : {std::pair{0, 0}, {cell.w - 1, 0}, {0, cell.h - 1}, {cell.w - 1, cell.h - 1}})
                EXPECT_EQ(at(cell.x + x, cell.y + y), kPictureColourKey) << "a piece of a larger picture";
            const std::vector<Colour> pixels = PixelsOf(*sheet, cell);
            EXPECT_TRUE(seen.insert(pixels).second) << "repeats another of its cells";
            const auto [first, fresh] = shown.try_emplace(pixels, SheetCell{name, cell});
            EXPECT_TRUE(fresh || (first->second.user == name && SameArea(first->second.area, cell)))
                << "looks like the cell at " << first->second.area.x << ", " << first->second.area.y << " of "
                << first->second.user;
            for (const SheetCell& other : users[record.sprite])
                if (other.user != user && Overlap(other.area, cell)) {
                    EXPECT_TRUE(SameArea(other.area, cell)) << other.user << " reads a cell across it at "
                                                            << other.area.x << ", " << other.area.y;
                }
        }
    }
}

// Every person the sample's scripts put on its maps shows a whole figure in
// each cell it reads (frames 0 to 2 in every facing), as its set-up on the
// map loads its sheet: something in the middle, nothing in the corners. The
// priests and the harbour hand once stood on sheets a party job paints with
// 48-pixel cells, and showed a body over a head.
TEST(SampleDataGameTest, EveryPersonOnTheSampleMapsShowsAWholeFigure) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    game.drawing = false;
    ASSERT_TRUE(game.Start());
    int persons = 0;
    for (const std::int32_t number : SampleMapNumbers(game.folder.Path())) {
        g_MapMode.EnterMap(number, 0);
        game.Frames(2);  // the entry script sets its people
        for (const CMapObj* object : g_MapMode.objects) {
            const auto* person = dynamic_cast<const CPersonObj*>(object);
            if (person == nullptr || person->active == 0 || person->enemyPicture >= 0) continue;
            ++persons;
            char name[32];
            std::snprintf(name, sizeof name, "data_r\\character\\%03d", static_cast<int>(person->imageFile));
            SCOPED_TRACE("map " + std::to_string(number) + ": a person of " + name);
            const std::optional<Image> sheet = ReadPicture(name);
            ASSERT_TRUE(sheet.has_value());
            const auto at = [&](int x, int y) { return sheet->pixels[static_cast<std::size_t>(y) * sheet->width + x]; };
            for (std::uint32_t facing = 0; facing < 4; ++facing)
                for (int frame = 0; frame < 3; ++frame) {
                    std::int32_t flip = 0, x = 0, y = 0, size = 0;
                    person->GetSpriteRect(frame, facing, flip, x, y, size);
                    const Area cell{person->sheetX + x, person->sheetY + y, size, size};
                    SCOPED_TRACE("cell at " + std::to_string(cell.x) + ", " + std::to_string(cell.y));
                    ASSERT_EQ(size, 32);
                    ASSERT_LE(cell.x + cell.w, sheet->width);
                    ASSERT_LE(cell.y + cell.h, sheet->height);
                    EXPECT_NE(at(cell.x + 16, cell.y + 16), kPictureColourKey) << "nothing in the middle";
                    for (const auto& [cx, cy] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
                        EXPECT_EQ(at(cell.x + cx, cell.y + cy), kPictureColourKey) << "a piece of a larger picture";
                }
        }
    }
    EXPECT_GE(persons, 8);  // the village's three, the church's priest, farmer, smith, keeper, harbour hand
}

// Sheet 6 animates: the map draws chip c, c + 4, c + 8 in turn, so those
// three cells must differ in more than their printed numbers: their ground,
// here the bottom-right pixel, which no digit reaches.
TEST_F(SampleDataTest, TheFramesOfAnAnimatedMapChipDifferInTheirGround) {
    const std::optional<Image> sheet = ReadPicture("data_r\\mapchip\\06");
    ASSERT_TRUE(sheet.has_value());
    const auto ground = [&](int chip) {
        return sheet->pixels[static_cast<std::size_t>(chip / 16 * 16 + 15) * sheet->width + chip % 16 * 16 + 15];
    };
    for (int chip : {0, 3, 16 * 7 + 1, 16 * 15 + 2}) {
        SCOPED_TRACE(chip);
        EXPECT_NE(ground(chip), ground(chip + 4));
        EXPECT_NE(ground(chip + 4), ground(chip + 8));
        EXPECT_NE(ground(chip), ground(chip + 8));
    }
}

// The numbers of the maps the sample folder holds ("data_r\\mapdata\\<number>").
std::vector<std::int32_t> SampleMapNumbers(const std::filesystem::path& folder) {
    std::vector<std::int32_t> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data_r" / "mapdata"))
        numbers.push_back(std::stoi(entry.path().filename().string()));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

MapFileContents ReadSampleMap(std::int32_t number) {
    char name[32];
    std::snprintf(name, sizeof name, "data_r\\mapdata\\%03d", static_cast<int>(number));
    const std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(name);
    EXPECT_TRUE(bytes.has_value()) << name;
    std::vector<std::int32_t> tiles(kMapLayers * kMapLayerCells, 0);
    return bytes ? ReadMapData(*bytes, tiles) : MapFileContents{};
}

// Every sample map read whole: sizes inside what the map holds and at least
// one screen at the normal zoom (32 x 24 tiles, 1024 x 768 pixels), so the
// view never shows past a map's edge; every block, enemy and point
// understood (the reader names the first thing it had to leave out); the
// village has its seven map points.
TEST_F(SampleDataTest, SampleMapsReadWithNothingLeftOutAndFillTheScreen) {
    const std::vector<std::int32_t> numbers = SampleMapNumbers(folder_->Path());
    EXPECT_EQ(numbers.size(), 23u);
    for (const std::int32_t number : numbers) {
        SCOPED_TRACE("map " + std::to_string(number));
        const MapFileContents map = ReadSampleMap(number);
        EXPECT_EQ(map.problem, "");
        EXPECT_GE(map.width, 32);
        EXPECT_LE(map.width, kMapSide);
        EXPECT_GE(map.height, 24);
        EXPECT_LE(map.height, kMapSide);
        EXPECT_EQ(map.layerCount, kMapLayers);
        if (number == 0) {
            EXPECT_EQ(map.points.size(), 7u);
        }
    }
}

// Every sample map has its event script, as the game reads it on entering
// the map ("data_r\\event\\event<number>"): a map without one logs a missing
// file to the player, and its people and objects answer nothing.
TEST_F(SampleDataTest, EverySampleMapHasItsEventScript) {
    for (const std::int32_t number : SampleMapNumbers(folder_->Path())) {
        char name[40];
        std::snprintf(name, sizeof name, "data_r\\event\\event%04d", static_cast<int>(number));
        SCOPED_TRACE(name);
        test::ScriptTestController controller;
        EXPECT_TRUE(controller.LoadEventScript(name) && !controller.Labels().empty());
    }
}

// The sample world's exits as the game's link table joins them: a house door
// (a tile below a house's block) leads into its building of the same region,
// a road at the map's edge leads out of the region; an exit into a map the
// sample writes arrives at a point that map has; every exit has a link, but
// in the two places their scripts take the party out of. The ways a new game walks:
// the village's south road to the first field's west road and back, the
// field's east road to the hill.
TEST_F(SampleDataTest, SampleExitsAgreeWithTheLinkTable) {
    // The first lesson's yard and a new game's gathering place, left by their scripts.
    const std::set<std::int32_t> leftByScript{545, 559};
    const test::CatalogueSnapshot saved;
    InitRegionTriples();
    InitRegionTable();
    InitAreaTable();
    std::map<std::int32_t, MapFileContents> maps;
    for (const std::int32_t number : SampleMapNumbers(folder_->Path())) maps[number] = ReadSampleMap(number);
    const auto point = [&](std::int32_t area, std::int32_t number) -> std::optional<MapFilePoint> {
        for (const MapFilePoint& p : maps.at(area).points)
            if (p.code == number) return p;
        return std::nullopt;
    };
    // A door stands a tile clear of its house's wall, where the party
    // arriving through it has room.
    const auto belowHouse = [](const MapFileContents& map, const MapFilePoint& p) {
        for (const MapFileBlock& block : map.blocks)
            if (block.type == 3 && p.x >= block.left && p.x < block.right && p.y == block.bottom + 1) return true;
        return false;
    };
    for (const auto& [area, map] : maps) {
        for (const MapFilePoint& p : map.points) {
            if (p.code >= 0x10000) continue;  // gathering points and chests
            SCOPED_TRACE("map " + std::to_string(area) + " point " + std::to_string(p.code));
            const std::optional<LinkEnd> link = g_AreaTable[static_cast<std::size_t>(area)].FindLink(p.code);
            if (!link.has_value()) {
                EXPECT_TRUE(leftByScript.contains(area)) << "an exit with no link";
                continue;
            }
            const bool crosses = g_AreaTable[static_cast<std::size_t>(link->area)].region !=
                                 g_AreaTable[static_cast<std::size_t>(area)].region;
            const bool edge = p.x <= 2 || p.y <= 2 || p.x >= map.width - 3 || p.y >= map.height - 3;
            if (area == 0) {
                if (crosses) {
                    EXPECT_TRUE(edge) << "a way out of the village is a road at its edge";
                } else {
                    EXPECT_TRUE(belowHouse(map, p)) << "a building's door stands below its house";
                }
            }
            if (maps.contains(link->area)) {
                EXPECT_TRUE(point(link->area, link->point).has_value())
                    << "arrives at point " << link->point << " of map " << link->area;
            }
        }
    }
    struct Way {
        std::int32_t area, number, toArea, toNumber;
    };
    for (const Way& way : {Way{0, 4, 5, 0}, Way{5, 0, 0, 4}, Way{5, 1, 6, 0}, Way{6, 0, 5, 1}}) {
        SCOPED_TRACE("map " + std::to_string(way.area) + " point " + std::to_string(way.number));
        const std::optional<LinkEnd> link = g_AreaTable[static_cast<std::size_t>(way.area)].FindLink(way.number);
        ASSERT_TRUE(link.has_value());
        EXPECT_EQ(link->area, way.toArea);
        EXPECT_EQ(link->point, way.toNumber);
    }
    // The village's south road, the field's west road.
    ASSERT_TRUE(point(0, 4) && point(5, 0));
    EXPECT_EQ(point(0, 4)->y, 28);
    EXPECT_EQ(point(5, 0)->x, 2);
}

// Textures the recording device was asked to make at a size.
std::set<TextureId> TexturesOfSize(const test::RecordingGraphicsDevice& device, int width, int height) {
    std::set<TextureId> textures;
    for (const test::RecordedCall& call : device.calls)
        if (call.kind == test::RecordedCall::Kind::CreateTexture && call.width == width && call.height == height)
            textures.insert(call.texture);
    return textures;
}

int VerticesDrawnFrom(const test::RecordingGraphicsDevice& device, const std::set<TextureId>& textures) {
    int vertices = 0;
    for (const test::RecordedCall* draw : device.Draws())
        if (textures.contains(draw->texture)) vertices += static_cast<int>(draw->vertices.size());
    return vertices;
}

std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The loudest of the 16-bit samples from byte `from` on.
int LoudestSample(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    int loudest = 0;
    for (std::size_t at = from; at + 1 < bytes.size(); at += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(Le(bytes, at, 2)))));
    return loudest;
}

// Every effect the game loads is a short, audible 16-bit mono PCM tone of its
// own: not silent, fading to quiet at its end, no two files alike.
TEST_F(SampleDataTest, EverySoundEffectIsAShortToneOfItsOwn) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int number = 0; number < 128; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\se\\%02d.wav", number);
        SCOPED_TRACE(name);
        const std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(name);
        ASSERT_TRUE(bytes);
        ASSERT_GT(bytes->size(), 44u);
        EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes->begin() + 8, bytes->begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(*bytes, 20, 2), 1u);   // PCM
        EXPECT_EQ(Le(*bytes, 22, 2), 1u);   // mono
        EXPECT_EQ(Le(*bytes, 34, 2), 16u);  // bits a sample
        EXPECT_EQ(std::string(bytes->begin() + 36, bytes->begin() + 40), "data");
        const std::uint32_t byteRate = Le(*bytes, 28, 4), dataSize = Le(*bytes, 40, 4);
        ASSERT_EQ(bytes->size(), 44u + dataSize);
        const double seconds = static_cast<double>(dataSize) / byteRate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 0.4);
        EXPECT_GT(LoudestSample(*bytes, 44), 3000) << "audible";
        EXPECT_LT(std::abs(static_cast<int>(static_cast<std::int16_t>(Le(*bytes, bytes->size() - 2, 2)))), 300)
            << "ends quiet, without a click";
        EXPECT_TRUE(seen.insert(*bytes).second) << "alike another effect";
    }
}

// The four jingles ("se\\0.ogg" to "se\\3.ogg") read through the game's Ogg
// reader: each a short, audible tune of its own, longer than an effect.
TEST_F(SampleDataTest, EveryJingleIsAnOggTuneOfItsOwn) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int number = 0; number < 4; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\se\\%d.ogg", number);
        SCOPED_TRACE(name);
        CTOggFile file;
        ASSERT_TRUE(file.Open(name));
        EXPECT_EQ(file.GetFormat().bitsPerSample, 16);
        EXPECT_GE(file.GetLengthMs(), 400u);
        EXPECT_LE(file.GetLengthMs(), 1500u);
        std::vector<std::uint8_t> pcm(file.GetSize());
        std::uint32_t length = static_cast<std::uint32_t>(pcm.size());
        ASSERT_TRUE(file.Read(kReadFromStart, pcm.data(), length));
        pcm.resize(length);
        EXPECT_GT(LoudestSample(pcm, 0), 3000) << "audible";
        EXPECT_TRUE(seen.insert(pcm).second) << "alike another jingle";
    }
}

// The lines at the default level that speak of missing files.
std::vector<std::string> MissingLinesShown(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const test::LoggedLine& line : log.lines)
        if (line.level >= LogLevel::Info && line.text.find("missing") != std::string::npos) lines.push_back(line.text);
    return lines;
}

// Started in the sample folder, the game finds every picture, effect and
// jingle it loads: no line speaks of a missing file, and every sound is
// loaded. The folder has no music, so the opening's track is the one file
// found missing later.
TEST(SampleDataGameTest, TheGameStartsInTheFolderWithNothingMissingAndItsSoundsLoaded) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    test::LogCapture log;
    ASSERT_TRUE(game.Start());
    for (int number = 0; number < 128; ++number) EXPECT_TRUE(test::HoldsSound(8 + number)) << "effect " << number;
    for (int number = 0; number < 4; ++number) EXPECT_TRUE(test::HoldsSound(4 + number)) << "jingle " << number;
    EXPECT_EQ(MissingLinesShown(log), std::vector<std::string>{}) << log.Text();
    game.Frames(30);
    game.Click();  // the opening demo gives way to the title
    game.Frames(60);
    const std::vector<std::string> music = {"1 sound file is missing (QM_DEBUG_OUTPUT=1 names each)"};
    EXPECT_EQ(MissingLinesShown(log), music) << log.Text();
}

// A player who walks the whole sample world meets no missing file but the
// music, which the sample does not have: every map entered finds its script,
// its pictures and its sounds (each missing file is named at debug level).
TEST(SampleDataGameTest, EverySampleMapIsEnteredWithNothingMissingButTheMusic) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    ASSERT_TRUE(game.Start());
    for (int member = 0; member < 5; ++member) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, member, 20, false), member);
    g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
    test::LogCapture log;
    for (const std::int32_t number : SampleMapNumbers(game.folder.Path())) {
        SCOPED_TRACE("map " + std::to_string(number));
        ChangeMap(number, g_MapMode.areaNumber, 0);
        for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game.Frame();
        game.Frames(10);
        // (The gathering place's script sends the party on at once.)
        EXPECT_EQ(g_GameRecord.placeSeenFlags[static_cast<std::size_t>(number)], 1) << "the map was entered";
    }
    for (const test::LoggedLine& line : log.lines)
        if (line.text.ends_with(" is missing")) {
            std::string named = line.text;  // the file named with either separator
            std::replace(named.begin(), named.end(), '\\', '/');
            EXPECT_TRUE(named.starts_with("sound data_r/bgm/")) << line.text;
        }
}

// Every way into every sample map puts the five members on open ground: the
// party stands 15 pixels either side of the arrival point (members 1 and 2 a
// tile above it, 2 and 4 a tile left of it), and a member put inside a block,
// such as the map's rock border, never comes out. So on arriving each member
// stands on a tile no block covers, and then walks with the others toward
// the view's centre, which the camera holds half a screen in from the map's
// edges: when the party walks, each member that starts farther from that
// centre than the party's line of five reaches (about 26 pixels a member) is
// nearer to it after a second.
TEST(SampleDataGameTest, EveryArrivalPutsThePartyOnOpenGroundAndItFollowsTheView) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    game.drawing = false;
    ASSERT_TRUE(game.Start());
    for (int member = 0; member < 5; ++member) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, member, 20, false), member);
    g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
    ChangeMap(0, g_MapMode.areaNumber, 0);
    for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, 0);
    game.MoveMouse(512, 384);  // the pointer away from the edges, which scroll the view
    int arrivals = 0;
    for (const std::int32_t number : SampleMapNumbers(game.folder.Path())) {
        for (const MapFilePoint& point : ReadSampleMap(number).points) {
            if (point.code >= 0x10000) continue;  // gathering points and chests
            SCOPED_TRACE("map " + std::to_string(number) + " point " + std::to_string(point.code));
            ++arrivals;
            g_MapMode.EnterMap(number, point.code);
            ASSERT_EQ(g_MapMode.startX, point.x);
            ASSERT_EQ(g_MapMode.startY, point.y);
            std::array<double, 5> before{};
            for (int member = 0; member < 5; ++member) {
                const CMoveObj& unit = g_MapMode.Unit(member);
                const auto tileX = static_cast<std::int32_t>(unit.x) / 32, tileY = static_cast<std::int32_t>(unit.y) / 32;
                EXPECT_LT(g_MapMode.BlockAt(tileX, tileY), 0)
                    << "member " << member << " stands in a block at tile " << tileX << ", " << tileY;
                before[member] = std::hypot(unit.x - g_MapMode.cameraX, unit.y - g_MapMode.cameraY);
            }
            game.Frames(60);
            if (g_MapMode.areaNumber != number || g_ModeChangeRequest.pending) continue;  // its script sent the party on
            std::array<double, 5> nearer{};
            for (int member = 0; member < 5; ++member) {
                const CMoveObj& unit = g_MapMode.Unit(member);
                nearer[member] = before[member] - std::hypot(unit.x - g_MapMode.cameraX, unit.y - g_MapMode.cameraY);
            }
            // A party held still (a crossing waits for its ship) or already
            // there has nowhere to walk.
            if (*std::ranges::max_element(nearer) < 16.0) continue;
            for (int member = 0; member < 5; ++member)
                if (before[member] > 160.0) {
                    EXPECT_GE(nearer[member], 8.0) << "member " << member << " did not follow the view";
                }
        }
    }
    EXPECT_GE(arrivals, 40);
}

// The hill's chest, clicked by a party that came in by the west road: the
// party walks to it, it opens, and the player reads what it held (its
// script gives three herbs, item 573) in the map log.
TEST(SampleDataGameTest, TheHillsChestOpensOnAClickAndGivesItsHerbs) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    ASSERT_TRUE(game.Start());
    for (int member = 0; member < 5; ++member) ASSERT_EQ(AddPartyMember(g_GameRecord, 10, member, 20, false), member);
    g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
    ChangeMap(6, 5, 0);
    for (int i = 0; i < 60 && (g_ModeChangeRequest.pending || g_MapMode.entryTimer != 0); ++i) game.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, 6);
    const CTresureObj* chest = nullptr;
    for (const CMapObj* object : g_MapMode.objects)
        if (const auto* found = dynamic_cast<const CTresureObj*>(object)) chest = found;
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->chestNumber, 3);
    EXPECT_EQ(g_GameRecord.placeFlags[3], 0);
    double left = 0.0, top = 0.0, atX = 0.0, atY = 0.0;
    g_MapMode.GetViewOrigin(left, top);
    chest->GetDrawPosition(atX, atY);
    game.window.events.push_back({.type = WindowEventType::MouseMove,
                                  .x = static_cast<int>((atX - left) * g_MapMode.zoom),
                                  .y = static_cast<int>((atY - top) * g_MapMode.zoom)});
    game.Frame();
    game.Click();
    std::vector<std::string> lines;
    std::uint64_t seen = g_MapMode.log.Added();
    const auto given = [&] {
        for (std::size_t i = std::min<std::size_t>(g_MapMode.log.Added() - seen, g_MapMode.log.size()); i-- > 0;)
            lines.push_back(g_MapMode.log[i].message);
        seen = g_MapMode.log.Added();
        return std::ranges::find(lines, std::string("　薬草 を 3 個入手！")) != lines.end();
    };
    for (int i = 0; i < 600 && !given(); ++i) game.Frame();
    EXPECT_EQ(g_GameRecord.placeFlags[3], 1) << "the chest is marked opened";
    EXPECT_NE(std::ranges::find(lines, std::string("宝箱を見つけた！")), lines.end());
    EXPECT_TRUE(given()) << "the log tells the herbs found";
}

// The harbour's ship answers the first click of a party of one to five. On
// a crossing the party stands where it came in and never walks, and the
// ship answers only within three tiles (96 pixels) of a member; member 0,
// whom every party has, stands on the arrival point. The ship sails after
// the middle of the view, which the player moves with the pointer at the
// screen's edges, and no block lets it through. So every open tile it can
// sail to from the point lies wholly within reach of the point, and
// whatever the view did while the pointer rested (at the left edge, where
// the village's west road was clicked; in a corner; in the middle), the
// first click on the ship brings its words.
TEST(SampleDataGameTest, TheHarboursShipAnswersTheFirstClickOfAPartyOfOneToFive) {
    constexpr std::int32_t kHarbour = 101;
    constexpr double kReach = 3 * 32.0;
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    game.drawing = false;
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
    ChangeMap(kHarbour, 0, 0);
    for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game.Frame();
    ASSERT_EQ(g_MapMode.areaNumber, kHarbour);

    // The open tiles joined to the point's, side by side, and the farthest
    // of their corners from the point.
    const double pointX = g_MapMode.startX * 32.0, pointY = g_MapMode.startY * 32.0;
    std::set<std::pair<std::int32_t, std::int32_t>> open{{g_MapMode.startX, g_MapMode.startY}};
    std::vector<std::pair<std::int32_t, std::int32_t>> next{{g_MapMode.startX, g_MapMode.startY}};
    double farthest = 0.0;
    std::pair<std::int32_t, std::int32_t> farthestTile;
    while (!next.empty()) {
        const auto [x, y] = next.back();
        next.pop_back();
        const double farX = std::max(std::abs(x * 32.0 - pointX), std::abs(x * 32.0 + 32.0 - pointX));
        const double farY = std::max(std::abs(y * 32.0 - pointY), std::abs(y * 32.0 + 32.0 - pointY));
        if (std::hypot(farX, farY) > farthest) farthest = std::hypot(farX, farY), farthestTile = {x, y};
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
            if (nx >= 0 && ny >= 0 && nx < g_MapMode.width && ny < g_MapMode.height && g_MapMode.BlockAt(nx, ny) < 0 &&
                open.insert({nx, ny}).second)
                next.push_back({nx, ny});
    }
    EXPECT_LT(farthest, kReach) << "the ship can sail to tile " << farthestTile.first << ", " << farthestTile.second;

    const struct {
        const char* where;
        int x, y;
    } rests[] = {{"the left edge", 64, 480}, {"the top left corner", 0, 0}, {"the bottom right corner", 1023, 767},
                 {"the bottom left corner", 0, 767}, {"the middle", 512, 384}};
    for (int size = 1; size <= 5; ++size) {
        if (size > 1) {
            ASSERT_EQ(AddPartyMember(g_GameRecord, 10, size - 1, 20, false), size - 1);
        }
        for (const auto& rest : rests) {
            SCOPED_TRACE("a party of " + std::to_string(size) + ", the pointer resting at " + rest.where);
            g_MapMode.EnterMap(kHarbour, 0);
            const CShipObj* ship = nullptr;
            for (const CMapObj* object : g_MapMode.objects)
                if (const auto* found = dynamic_cast<const CShipObj*>(object)) ship = found;
            ASSERT_NE(ship, nullptr);
            game.MoveMouse(rest.x, rest.y);
            game.Frames(240);  // the view goes where the pointer takes it, the ship after it
            // The pointer put on the ship where no member stands in front of it.
            bool onShip = false;
            for (int dy = -24; dy <= 24 && !onShip; dy += 8)
                for (int dx = -24; dx <= 24 && !onShip; dx += 8) {
                    double left = 0.0, top = 0.0, atX = 0.0, atY = 0.0;
                    g_MapMode.GetViewOrigin(left, top);
                    ship->GetDrawPosition(atX, atY);
                    game.window.events.push_back({.type = WindowEventType::MouseMove,
                                                  .x = static_cast<int>((atX - left) * g_MapMode.zoom) + dx,
                                                  .y = static_cast<int>((atY - top) * g_MapMode.zoom) + dy});
                    game.Frame();
                    onShip = g_MapMode.hoveredObject == ship;
                }
            ASSERT_TRUE(onShip) << "the pointer finds the ship";
            game.Click();
            bool answered = (g_MapMode.inputLock & kLockMessage) != 0;
            for (int i = 0; i < 30 && !answered; ++i) {
                game.Frame();
                answered = (g_MapMode.inputLock & kLockMessage) != 0;
            }
            EXPECT_TRUE(answered) << "the ship lies "
                                  << std::hypot(ship->x - g_MapMode.Unit(0).x, ship->y - g_MapMode.Unit(0).y)
                                  << " pixels from member 0";
            // Its words closed, the next arrival starts afresh.
            for (int i = 0; i < 10 && (g_MapMode.inputLock & kLockMessage) != 0; ++i) {
                game.MouseDown(0);
                game.Frames(2);
                game.MouseUp(0);
                game.Frame();
            }
        }
    }
}

// The enemy screen's third page reads the sample help of the enemy.
TEST(SampleDataGameTest, TheEnemyScreenShowsTheSampleHelpOfTheEnemy) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    ASSERT_TRUE(game.Start());
    CMenuData* menu = OpenMenu(&g_MenuRoot, kEnemyStatusMenuId, 0);
    ASSERT_NE(menu, nullptr);
    game.Frames(7);
    game.MoveMouse(2 + 40, 2 + 16 + 12 + 64);  // "状態・他"
    game.Click();
    game.Frames(2);
    game.device.ClearRecord();
    game.Frame();
    EXPECT_FALSE(game.device.TextsContaining(u8"草原に多い柔らかい魔物").empty()) << game.device.TextList();
}

// The skill trees' help reads the sample help of each skill a class teaches:
// the pointer on class 0's entry 3 (command skill 11, at (556, 86)).
TEST(SampleDataGameTest, TheSkillTreesHelpShowsTheSampleHelpOfTheSkillHovered) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    ASSERT_TRUE(game.Start());
    ASSERT_NE(OpenMenu(&g_MenuRoot, kSkillLearnMenuId, 0), nullptr);
    game.Frames(7);
    game.MoveMouse(556 + 20, 86 + 20);
    game.device.ClearRecord();
    game.Frame();
    EXPECT_FALSE(game.device.TextsContaining(u8"クラスのスキルツリーで覚える技").empty()) << game.device.TextList();
}

TEST(SampleDataGameTest, TheGameStartedInTheFolderDrawsTheTitleAndWindowsFromItsPictures) {
    test::GameHarness game;
    ASSERT_TRUE(WriteSampleFolder(game.folder.Path()));
    ASSERT_TRUE(game.Start());
    for (TextureSlot slot : {g_SystemTexture, g_ItemIconTexture, g_SkillIconTexture, g_StatusIconTexture}) {
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->width, 256);
        EXPECT_EQ(slot->height, 256);
    }
    const std::set<TextureId> system = {g_SystemTexture->texture};
    const std::set<TextureId> demoSheet = TexturesOfSize(game.device, 1024, 1024);
    ASSERT_FALSE(demoSheet.empty());

    game.Click();     // the opening demo gives way to the title
    game.Frames(60);  // through the fade, until the title is in place
    game.device.ClearRecord();
    game.Frame();
    EXPECT_GT(VerticesDrawnFrom(game.device, demoSheet), 0) << "the title draws its logo and choices";
    const int titleSystemVertices = VerticesDrawnFrom(game.device, system);  // the mouse cursor

    game.Tap(Key::Escape);  // the exit confirmation: two framed windows
    game.Frames(10);
    game.device.ClearRecord();
    game.Frame();
    // Nine tiles a window, at least four corners a tile.
    EXPECT_GE(VerticesDrawnFrom(game.device, system) - titleSystemVertices, 2 * 9 * 4);
}

// The game started in a new sample folder, drawn by the real renderer; null,
// with the reason as a failure, when there is no GL window or it does not start.
std::unique_ptr<test::GameHarness> StartOnTheRealRenderer() {
    std::string error;
    IWindow* window = test::HeadlessGlWindow(&error);
    if (window == nullptr) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto game = std::make_unique<test::GameHarness>(window->Device());
    if (!WriteSampleFolder(game->folder.Path()) || !game->Start()) {
        ADD_FAILURE() << "the game does not start in the sample folder";
        return nullptr;
    }
    return game;
}

// The screen as the real renderer drew it, colours only: drawing leaves the
// target's alpha as it was.
Image ScreenColours() {
    std::vector<Colour> screen = g_Framework.device->ReadPixels(0);
    for (Colour& pixel : screen) pixel &= 0x00ffffff;
    return Image{1024, 768, screen};
}

// Two windows of one screen, the second laid over the text of the first, as
// a menu's lists and help windows lie over one another.
class OverlappingWindowsMenu final : public CMenuData {
public:
    static constexpr Area kLower{100, 100, 400, 200}, kUpper{300, 150, 300, 200};
    // The text's interior place: it starts left of the upper window and runs under it.
    static constexpr int kTextX = 150, kTextY = 50;

    OverlappingWindowsMenu() {
        lower_.Setup(kLower.x, kLower.y, kLower.w, kLower.h, CPlaneWindow::kOpenFrame);
        upper_.Setup(kUpper.x, kUpper.y, kUpper.w, kUpper.h, CPlaneWindow::kOpenFrame);
    }
    void Draw() override {
        lower_.Draw(0);
        DrawWindowText(lower_, 0, "生産量を上げる", kTextX, kTextY, 0xff000000, TextFormat::Left);
        upper_.Draw(0);
    }

private:
    CPlaneWindow lower_, upper_;
};

// Drawn on the real renderer with the sample's window skin, the upper
// window's body hides the text under it: one colour throughout, the skin's
// body. Beside the upper window the text shows, so it was drawn.
TEST(SampleDataGameTest, AWindowHidesTheTextOfTheWindowUnderIt) {
    const std::unique_ptr<test::GameHarness> game = StartOnTheRealRenderer();
    ASSERT_NE(game, nullptr);
    g_MenuRoot.next = std::make_unique<OverlappingWindowsMenu>();
    game->Frames(2);
    const Image shown = ScreenColours();

    using Menu = OverlappingWindowsMenu;
    const int textLeft = Menu::kLower.x + 16 + Menu::kTextX, textTop = Menu::kLower.y + 16 + Menu::kTextY;
    const std::vector<Colour> beside = PixelsOf(shown, {textLeft, textTop, Menu::kUpper.x - textLeft, 15});
    EXPECT_NE(std::ranges::find(beside, 0x000000u), beside.end()) << "the text beside the upper window";
    const std::vector<Colour> body =
        PixelsOf(shown, {Menu::kUpper.x + 16, Menu::kUpper.y + 16, Menu::kUpper.w - 32, Menu::kUpper.h - 32});
    const std::set<Colour> colours(body.begin(), body.end());
    EXPECT_EQ(colours, std::set<Colour>{0xf4ecd8}) << "the upper window's body";
}

// On the real renderer, the first enemy's status screen shows its figure: the
// cell of frame 0, twice its 32 pixels, in the square from (128, 18) beside
// the header (the screen at (2, 2); the cell's left edge 142 - 16 in from
// it and its top 32 - 16 down, both doubled, as the figure is drawn at twice
// its size). The figure covers at least a quarter of that square; once only
// the corner of a larger picture, its number mark, showed there.
TEST(SampleDataGameTest, TheEnemyStatusScreenShowsTheEnemysFigure) {
    const std::unique_ptr<test::GameHarness> game = StartOnTheRealRenderer();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(OpenMenu(&g_MenuRoot, kEnemyStatusMenuId, 0), nullptr);
    game->Frames(10);
    const Image shown = ScreenColours();
    const std::vector<Colour> figure = PixelsOf(shown, {128, 18, 64, 64});
    const auto drawn = std::ranges::count_if(figure, [](Colour c) { return c != 0xf4ecd8; });
    EXPECT_GE(drawn, 64 * 64 / 4) << "pixels of the figure's square drawn";
}

// On the real renderer, a row of the list of all items shows its icon: the
// icon's place in the second row (the list at (365, 50), its rows from 2 in
// the interior, the icon 4 in) holds more than the window's body.
TEST(SampleDataGameTest, AnItemListRowShowsItsIcon) {
    const std::unique_ptr<test::GameHarness> game = StartOnTheRealRenderer();
    ASSERT_NE(game, nullptr);
    tools::SeedSampleState(g_GameRecord);
    ASSERT_NE(OpenMenu(&g_MenuRoot, kAllItemsMenuId, 0), nullptr);
    game->Frames(10);
    const Image shown = ScreenColours();
    const std::vector<Colour> icon = PixelsOf(shown, {365 + 16 + 4, 50 + 16 + 2 + 32 + 4, 24, 24});
    std::set<Colour> colours(icon.begin(), icon.end());
    colours.erase(0xf4ecd8);
    EXPECT_FALSE(colours.empty()) << "the second row's icon";
}

}  // namespace
}  // namespace qm
