// The villages and regions of the world, and their warp points.
//
// Every row is fixed: typed as designed, nothing generated. Rows 0 to 9 are
// villages (8 and 9 unnamed and unused), 10 to 42 and 46, 47 the regions, 45
// the tutorial; 43 and 44 stay default rows. Places are visited-flag numbers,
// written as runs ({0, 4} is 0, 1, 2, 3, 4) in the order the region lists
// them; enemies are enemy numbers (enemy id - 32) in list order.
//
// Columns: row, name, village, world-map x, y, music, zoom, second zoom,
// places, enemies.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"

namespace qm {
namespace {

// One place, or a run of places from `first` to `last`.
struct PlaceRun {
    // Covers a lone place: first and last are equal, so the loop in ExpandRuns adds it exactly
    // once.
    PlaceRun(std::int32_t place) : first(place), last(place) {}  // implicit: rows read as plain numbers
    // Both ends belong to the run, so {5, 13} stands for nine places. The smaller number has to
    // come first: a reversed pair expands to nothing and gives no error.
    PlaceRun(std::int32_t from, std::int32_t to) : first(from), last(to) {}
    std::int32_t first;
    std::int32_t last;
};

using Places = std::initializer_list<PlaceRun>;
using Enemies = std::initializer_list<std::int32_t>;

// These two values go into the third column and reach CRegionData unchanged.
constexpr std::uint8_t kVillage = 1;
constexpr std::uint8_t kRegion = 0;

// Flattens the runs into single place numbers, keeping the order in which they are written: {{0,
// 4}, 359} becomes 0, 1, 2, 3, 4, 359. Nothing is sorted or merged, so overlapping runs would list
// a place twice. An empty list gives an empty vector, as for the villages.
std::vector<std::int32_t> ExpandRuns(Places runs) {
    std::vector<std::int32_t> places;
    for (const PlaceRun& run : runs)
        for (std::int32_t place = run.first; place <= run.last; ++place) places.push_back(place);
    return places;
}

// Builds one row and stores it under its own number. x, y and music are neighbouring integers of
// the same type, so the compiler will not notice if two of them are swapped in a row. Music stands
// between the position and the zooms here, but goes to the constructor after both.
void Region(std::int32_t row, const char* name, std::uint8_t village, std::int32_t x, std::int32_t y,
            std::int32_t music, double zoom, double secondZoom, Places places, Enemies enemies) {
    // The row number serves as index and is also passed to the constructor, so the two cannot
    // drift apart. The assignment replaces the whole row: using a number twice silently keeps only
    // the later call. Enemies are copied into a vector because the array behind an
    // initializer_list does not outlive the call.
    g_RegionTable[static_cast<std::size_t>(row)] =
        CRegionData(name, row, village, {.x = x, .y = y, .zoom = zoom, .secondZoom = secondZoom}, music,
                    ExpandRuns(places), std::vector<std::int32_t>(enemies));
}

void FillVillages() {
    Region(0, "始まりの村 フィーレス", kVillage, 568, 330,  2, 8.0,  5.0, {}, {});
    Region(1, "騎士の村 クレンドル",   kVillage, 366, 352,  5, 8.0,  4.0, {}, {});
    Region(2, "魔術師の村 ナーナ",     kVillage, 361, 161,  8, 8.0,  4.0, {}, {});
    Region(3, "未開の村 ディンデダン", kVillage, 219, 274, 12, 8.0,  4.0, {}, {});
    Region(4, "学問の村 サヴァリド",   kVillage, 502, 564,  8, 8.0,  4.0, {}, {});
    Region(5, "最果ての村 ナナツボシ", kVillage, 828, 576, 12, 8.0,  5.0, {}, {});
    Region(6, "竜の村 ハンダバ",       kVillage, 757, 297,  5, 8.0,  4.0, {}, {});
    Region(7, "天空の村 レラ",         kVillage, 762, 165, 32, 8.0,  4.0, {}, {});
    // Rows 8 and 9 are written out, unlike 43 and 44, so they carry the village flag whatever a
    // default row holds.
    Region(8, "",                      kVillage,   0,   0,  0, 1.0, -1.0, {}, {});
    Region(9, "",                      kVillage,   0,   0,  0, 1.0, -1.0, {}, {});
}

// No place number occurs in two regions. Together the rows use 0 to 496 except 397 to 399, so
// check a new number against all the rows, not just its neighbours. Enemy numbers may repeat
// between regions: 87, for example, is in rows 27, 30, 36 and 47.
void FillRegions() {
    Region(10, "ラクリア平原",         kRegion, 467, 320,  3,  6.0, 3.5, {{0, 4}, 359},
           {0, 1, 2, 4, 216, 184});
    Region(11, "騎士の修練場",         kRegion, 336, 426,  6,  6.0, 4.0, {{5, 13}},
           {2, 6, 5, 259, 217, 185});
    Region(12, "ノクレシア湿原",       kRegion, 426, 227,  7,  5.0, 3.0, {{14, 19}, 272},
           {0, 9, 8, 10, 12, 320, 11, 186});
    // Two runs make one list here: 20 to 31 gives twelve places and 65 to 68 four more, sixteen in
    // all.
    Region(13, "ドーニア鉄鉱山",       kRegion, 462, 115,  9,  7.0, 4.0, {{20, 31}, {65, 68}},
           {10, 14, 15, 16, 39, 218, 253, 187, 17});
    Region(14, "魔法使いの森",         kRegion, 263, 116, 10,  4.0, 3.0, {{32, 36}, 242, 273},
           {16, 18, 19, 20, 21, 7, 22, 188});
    Region(15, "ドルトック荒野",       kRegion, 275, 325, 11,  5.0, 3.0, {{37, 42}},
           {23, 24, 25, 26, 27, 219, 189});
    Region(16, "クロボーの巣",         kRegion, 307, 240, 14,  7.0, 5.0, {{43, 54}},
           {29, 31, 33, 32, 30, 220, 190, 34});
    Region(17, "ノクレース城跡",       kRegion, 496, 221, 15, 20.0, 8.0, {{55, 64}, 240, 241, 274},
           {12, 35, 36, 37, 0, 58, 108, 126, 221, 191, 38});
    Region(18, "セベリア海",           kRegion, 540, 410, 16,  3.5, 3.0, {{69, 73}},
           {40, 42, 41, 43, 57, 222, 192});
    // With single braces these are two separate places, not a run. The result is the same only
    // because 74 and 75 are adjacent; a longer run needs its own inner braces, as in {{69, 73}}
    // above.
    Region(19, "海賊の砦",             kRegion, 426, 404, 17, 24.0, 4.0, {74, 75},
           {43, 44, 45});
    Region(20, "ベルルーグ海岸",       kRegion, 505, 500, 18,  3.5, 3.0, {{76, 80}, 102, 103},
           {46, 47, 42, 58, 50, 48, 49, 252, 193});
    Region(21, "古代図書館",           kRegion, 502, 620, 19, 10.0, 5.0, {{81, 90}},
           {51, 52, 53, 56, 55, 54, 194});
    Region(22, "ミラニス水上遺跡",     kRegion, 624, 438, 20, 16.0, 5.0, {{91, 101}, 275},
           {41, 42, 57, 58, 59, 61, 262, 223, 195, 60});
    // Place numbers do not follow row order: 484 to 487 come straight after the last place of row
    // 42, yet belong to this region.
    Region(23, "セントティル丘陵",     kRegion, 627, 563,  3,  5.0, 3.0, {{104, 120}, {484, 487}},
           {48, 49, 63, 62, 81, 73, 91, 224, 225, 196});
    Region(24, "バルアル銀山",         kRegion, 679, 507,  9, 10.0, 5.0, {{121, 134}},
           {65, 66, 67, 69, 258, 197, 70});
    Region(25, "白の神殿",             kRegion, 285,  32, 21, 16.0, 5.0, {{135, 142}, 276},
           {72, 74, 81, 71, 254, 198, 82});
    Region(26, "黒の神殿",             kRegion, 205,  32, 21, 16.0, 5.0, {{143, 151}},
           {79, 80, 77, 73, 78, 226, 199, 83});
    Region(27, "ノイス氷原",           kRegion, 358, 594, 22,  4.0, 3.0, {{152, 160}},
           {63, 84, 85, 86, 72, 87, 227, 200});
    Region(28, "フィーラ諸島",         kRegion, 745, 626, 23,  4.0, 3.0, {{161, 169}, 360, 395, 396},
           {88, 89, 90, 91, 92, 93, 59, 182, 228, 229, 201});
    // The single place is written first on purpose of order: 361 stays ahead of 170 to 182 in the
    // expanded list of fourteen.
    Region(29, "ティトニーノ大砂漠",   kRegion, 128, 316, 24,  4.5, 3.0, {361, {170, 182}},
           {94, 97, 92, 95, 96, 98, 315, 316, 317, 318, 319, 99, 202});
    Region(30, "氷水晶の塔",           kRegion, 250, 600,  7, 16.0, 5.0, {{198, 211}, {400, 402}},
           {106, 107, 108, 109, 110, 87, 112, 113, 114, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330,
            331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 232, 203, 111});
    Region(31, "砂の王墓",             kRegion,  33, 316, 25, 16.0, 5.0, {{183, 197}, 278},
           {100, 101, 102, 96, 260, 103, 104, 261, 230, 204, 105});
    Region(32, "灰色の祭壇",           kRegion,  90, 440, 19,  8.0, 3.0, {{212, 226}},
           {115, 63, 72, 74, 78, 116, 346, 117, 118, 231, 205});
    Region(33, "四天院",               kRegion, 885, 510, 26, 16.0, 5.0, {{227, 239}, 277},
           {119, 120, 122, 123, 124, 121, 233, 234, 235, 236, 206, 125});
    Region(34, "ハーザック高地",       kRegion, 658, 305, 11,  4.0, 3.0, {271, {279, 288}},
           {135, 136, 137, 138, 139, 255, 207});
    Region(35, "ミスリル山",           kRegion, 688, 382,  9,  8.0, 4.0, {{289, 299}, {490, 496}},
           {141, 142, 143, 144, 145, 146, 257, 208, 147});
    Region(36, "竜神迷宮",             kRegion, 810, 230, 30, 12.0, 4.0, {{300, 310}},
           {150, 151, 152, 153, 154, 87, 145, 148, 237, 209, 149});
    Region(37, "サンゲイト山脈",       kRegion, 723, 225, 31,  5.0, 3.5, {{311, 316}, 403},
           {151, 150, 156, 155, 152, 157, 256, 238, 210});
    Region(38, "マルゴー活火山",       kRegion, 853, 275, 24, 10.0, 4.0, {{343, 358}},
           {153, 154, 166, 142, 165, 164, 150, 161, 167, 148, 211});
    Region(39, "セレスティア天上宮",   kRegion, 754,  89, 33, 12.0, 5.0, {{317, 342}},
           {156, 144, 162, 160, 161, 159, 163, 239, 240, 212});
    Region(40, "死霊術研究所跡",       kRegion, 369, 675, 14, 12.0, 5.0, {{362, 379}},
           {168, 169, 173, 171, 170, 172, 143, 174, 263, 264, 265, 266, 267, 268, 269, 270, 271, 241, 213});
    Region(41, "世界樹",               kRegion, 832, 174, 10,  8.0, 4.0, {{380, 394}},
           {150, 179, 176, 151, 175, 178, 177, 180, 181, 242, 214});
    // The longest run of the table: 404 to 483 expands to eighty places.
    Region(42, "覇者の塔",             kRegion, 890, 645, 34,  5.0, 3.0, {{404, 483}},
           {272, 275, 273, 274, 243, 278, 279, 280, 175, 177, 180, 277, 244, 283, 281, 282, 182, 284,
            245, 285, 286, 164, 287, 148, 246, 288, 291, 290, 289, 247, 295, 296, 297, 159, 248, 298,
            181, 249, 299, 300, 301, 302, 174, 303, 250, 306, 307, 305, 304, 251, 308, 309, 310, 215});
    // Rows 43 and 44 are default rows.
    Region(45, "チュートリアル",       kRegion,   0,   0, 39, 20.0, 20.0, {}, {});
    // The row number is explicit in each call, so skipping 43 and 44 shifts nothing; a new row can
    // be added anywhere in this function.
    Region(46, "悪魔都市ディーモニア", kRegion, 565, 233, 27,  5.0, 3.0, {{243, 254}},
           {129, 130, 131, 128, 127, 126, 132});
    Region(47, "魔王城",               kRegion, 565, 125, 28, 24.0, 5.0, {{255, 270}, 488, 489},
           {133, 78, 121, 87, 109, 72, 127, 347, 134});
}

}  // namespace

// Every region starts without a warp point of its own; the area table's
// start-up gives the regions that have one theirs.
void InitRegionTriples() { g_RegionWarpPoints.fill(RegionWarpPoint{}); }

// Rebuilds the table from nothing, so calling it again gives the same rows. It leaves
// g_RegionWarpPoints alone; InitRegionTriples resets those separately.
void InitRegionTable() {
    // Has to come before the two fill functions, as it would wipe their rows. Rows that neither of
    // them writes, such as 43 and 44, keep the default set here.
    g_RegionTable.fill(CRegionData{});
    // Villages write rows 0 to 9 and regions only rows from 10 up, so these two calls do not
    // depend on each other's order.
    FillVillages();
    FillRegions();
}

}  // namespace qm
