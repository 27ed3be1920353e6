// The terrain kinds: what each kind of tile does to the units standing on it.
//
// Every row is fixed: typed as designed, nothing generated. Rows 0 to 35 are
// the kinds; 36 to 63 stay default rows. An entry is (kind, value, third):
//   7 hit, 8 evasion, 9 critical: value added (third 0);
//   10 movement: value in percent of the unit's own (third 1);
//   128 terrain action: 1 water, 2 hot lava, 3 hole or sky;
//   129 terrain damage: value 200 in the element whose index is third - 1;
//   130 element rate: element bits (16 fire, 32 ice, 64 wind, 128 earth,
//       512 dark) at third percent;
//   131 the action a unit starts when stepping on, value its sub-index;
//   132 the facing after a move.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"

namespace qm {
namespace {

void Terrain(std::int32_t index, const char* name, std::initializer_list<FieldAttribute> entries = {}) {
    g_FieldTable[static_cast<std::size_t>(index)] = CFieldData(name, index, std::vector<FieldAttribute>(entries));
}

}  // namespace

void InitFieldTable() {
    g_FieldTable.fill(CFieldData{});
    Terrain( 0, "undefined");
    Terrain( 1, "歩行不能");
    Terrain( 2, "通行不能");
    Terrain( 3, "障害物");
    Terrain( 4, "壁際");
    Terrain( 5, "床・道",         {{10, 10, 1}});
    Terrain( 6, "絨毯",           {{10, 5, 1}});
    Terrain( 7, "傷ついた床");
    Terrain( 8, "地肌",           {{130, 128, 110}});
    Terrain( 9, "畳",             {{130, 64, 110}, {10, 10, 1}});
    Terrain(10, "草地",           {{130, 64, 110}});
    Terrain(11, "砂地",           {{8, -5, 0}, {10, -10, 1}, {130, 128, 110}});
    Terrain(12, "荒地",           {{130, 128, 110}});
    Terrain(13, "寒々しい荒地",   {{130, 32, 110}, {130, 128, 110}});
    Terrain(14, "金網",           {{8, -10, 0}});
    Terrain(15, "鉄道",           {{10, -30, 1}});
    Terrain(16, "骨",             {{10, -30, 1}, {130, 512, 150}});
    Terrain(17, "畑",             {{10, -30, 1}, {130, 128, 110}});
    Terrain(18, "茂み",           {{8, 10, 0}, {10, -10, 1}, {130, 64, 110}});
    Terrain(19, "燃える水",       {{8, -20, 0}, {10, -50, 1}, {130, 16, 200}});
    Terrain(20, "階段",           {{7, -15, 0}, {8, -15, 0}, {10, -50, 1}});
    Terrain(21, "水上",           {{128, 1, 0}});
    Terrain(22, "湿地",           {{10, -30, 1}, {130, 16, 50}});
    Terrain(23, "深い穴",         {{128, 3, 0}});
    Terrain(24, "雪",             {{8, -10, 0}, {10, -30, 1}, {130, 32, 110}});
    Terrain(25, "氷",             {{130, 32, 150}, {130, 16, 75}, {10, 50, 1}});
    Terrain(26, "段差",           {{7, -15, 0}, {8, -15, 0}, {10, -50, 1}});
    Terrain(27, "花畑",           {{9, 10, 0}, {10, -10, 1}});
    Terrain(28, "つり橋",         {{8, -15, 0}, {10, -20, 1}, {130, 64, 150}});
    Terrain(29, "高温の溶岩",     {{128, 2, 0}});
    Terrain(30, "空",             {{128, 3, 0}});
    Terrain(31, "低温の溶岩",     {{129, 200, 5}, {130, 16, 150}, {130, 32, 50}});
    Terrain(32, "間欠泉",         {{131, 1, 0}});
    Terrain(33, "ツタ",           {{7, -50, 0}, {8, -30, 0}, {10, -65, 1}, {132, 3, 0}});
    Terrain(34, "木肌",           {{130, 128, 110}});
    Terrain(35, "鉄板",           {{10, 20, 1}});
}

}  // namespace qm
