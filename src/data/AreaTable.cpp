// The places of the world: ids 0 to 592 (slots 593 to 599 stay default
// rows), their regions, world-map points, outdoor marks, map options and
// hunted monsters, then the links between them and the regions' warp points.
//
// Every name, region, outdoor mark, map option and hunt target is typed as
// designed, one row an area, listed by region in ascending id; the hundred
// tower floors follow their own rule (below). The areas are set in ascending
// id, so an area's number within its region is its rank there by id.
//
// World-map points, by these rules:
// - Village buildings (regions 0 to 7) and the tutorial rooms stand at (0, 0);
//   the lost city 235, though counted with the first village, stands on the
//   point of the ruins 231 it is found in.
// - Tower floor n (area 443 + n) stands at x = 872 + 4 x ((n - 1) mod 10),
//   y = 686 - n: ten floors a row, climbing north.
// - A few points are set as designed, and the tower's roof stands a step
//   above its top floor, over floor 100 (kFixedPoints).
// - Every other area takes a cell of a grid around its region's own
//   world-map point: as many columns as the square root of the number of
//   such areas rounded up and as many rows as they fill, then a row (a
//   column) more while the places named for one side (below) outnumber the
//   cells of that half of the grid; the grid centred on the region's point,
//   cells `spread` apart (4 for buildings, caves and dungeons, 8 for open
//   country, 12 for the seas) and the whole grid moved by the layout's
//   shift (only the castle ruins, whose rooms lie north-east of the point).
//   Every cell lies well within 80 units of the region's point along x and
//   along y. North is up (y falls northward, as the tower climbs). Which
//   cell:
//   * a place named for a side ("北", "南", "東", "西" in its name, but not
//     before "国": "南国の楽園" is a paradise of the southern lands) takes a
//     cell on that side of the grid's middle, and the places named for sides
//     keep a compass's order among themselves: one named for a side another
//     does not name lies further that way, each axis on its own ("北" above
//     "東", "西" and "南", "東" right of "北", "西" and "南"); a place named
//     for none that leads into other regions (villages among them) takes the
//     side where their points lie, summed over its links, an axis counting
//     when it is at least half the other (the gate toward a region due
//     north, north);
//   * the areas are placed walking the links between the region's own
//     areas from its first area, nearest first and lower ids first (an area
//     no link reaches starts the walk again, from the next id on), each in
//     the free cell on its side (any free cell when that side is full)
//     beside the most of its placed linked rooms, then nearest them, then
//     nearest the middle, then first in reading order;
//   * then, first move first, an area moves to another cell (swapping with
//     the area there) while that makes the layout cheaper: a place off its
//     side, and each pair of named places out of order, costs most, then a
//     room beside none of its linked rooms, then each step along a link;
//     when no single move helps, a room beside none of its linked rooms
//     tries moving with one of them to two neighbouring cells;
//   * while some room still lies beside none of its linked rooms, the walk
//     starts again from the region's next area, and the cheapest layout
//     stands (the first of equals);
//   * while that layout leaves named places out of order, the grid takes a
//     row and a column more and is laid again, at most three times (the
//     iron mine's three places named north need a row of their own above
//     its east and west).
//
// Tower floors: "１階" to "１００階" (the number in full-width digits); no
// floor is outdoors; floors 11-20, 61-70 and 91-100 are open to the sky,
// the even floors 22-30 are crossed by ship, floors 40-50 are drawn as the
// ship's decks and floors 71-80 limit the view; the hundredth floor is where
// the god-king lives.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/AreaLinkTable.h"
#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"
#include "platform/Cp932.h"

namespace qm {
namespace {

constexpr std::uint8_t kOutdoor = 1;
constexpr std::uint8_t kIndoor = 0;

// A map that loses hit points over time: `amount` in bits 8 to 15, the kind
// in bits 16 to 19, daytime only when asked.
constexpr std::uint32_t HpDecrease(std::uint32_t amount, std::uint32_t kind, bool daytimeOnly) {
    return amount << 8 | kind << 16 | (daytimeOnly ? kMapHpDecreaseDaytime : 0);
}

constexpr std::uint32_t kViewLimited = kMapViewLimited;
constexpr std::uint32_t kShipCrossing = kMapShipCrossing;
constexpr std::uint32_t kShipDrawing = kMapShipDrawing;
constexpr std::uint32_t kFixedTint = kMapFixedTint;
// Option words of the open heights; their bits above 0x40 belong to the map mode.
constexpr std::uint32_t kOpenLedge = 0x40;
constexpr std::uint32_t kCrater = 0x200040;
constexpr std::uint32_t kOpenSky = 0x400040;
constexpr std::uint32_t kMountainSky = 0x600040;
constexpr std::uint32_t kTreetops = 0x1c00040;
constexpr std::uint32_t kLavaHeat = HpDecrease(200, 5, false);
constexpr std::uint32_t kDesertHeat = HpDecrease(100, 5, true);
constexpr std::uint32_t kOasisHeat = HpDecrease(30, 5, true);

struct AreaRow {
    std::int32_t region;
    std::int32_t id;
    const char* name;
    std::uint8_t outdoor;
    std::uint32_t mapOptions = 0;
    std::int32_t huntTarget = kNoHuntTarget;
};

constexpr std::int32_t kTowerRegion = 42;
constexpr std::int32_t kTowerBase = 443;  // floor n is area kTowerBase + n
constexpr std::int32_t kTowerFloors = 100;
constexpr std::int32_t kGodKing = 215;    // the hunted monster of the top floor

// clang-format off
constexpr AreaRow kAreaRows[] = {
    // 0 始まりの村 フィーレス
    {0, 0, "外観", kOutdoor},
    {0, 1, "教会", kIndoor},
    {0, 2, "農場", kIndoor},
    {0, 3, "工房", kIndoor},
    {0, 4, "記録室", kIndoor},
    {0, 235, "悠久の都バビロニア", kOutdoor},
    {0, 559, "決起集会", kIndoor},
    // 1 騎士の村 クレンドル
    {1, 13, "外観", kOutdoor},
    {1, 14, "騎士団長の屋敷", kIndoor},
    {1, 556, "西の民家", kIndoor},
    {1, 561, "東の民家", kIndoor},
    {1, 562, "団長の屋敷・二階", kIndoor},
    // 2 魔術師の村 ナーナ
    {2, 35, "外観", kOutdoor},
    {2, 36, "長老の屋敷", kIndoor},
    {2, 552, "魂の館", kOutdoor, kFixedTint},
    {2, 557, "長屋・東棟", kIndoor},
    {2, 558, "長屋・西棟", kIndoor},
    // 3 未開の村 ディンデダン
    {3, 71, "外観", kOutdoor},
    {3, 560, "テント", kIndoor},
    {3, 570, "砂漠への道", kOutdoor},
    {3, 580, "テント", kIndoor},
    {3, 592, "テント", kIndoor},
    // 4 学問の村 サヴァリド
    {4, 125, "外観", kOutdoor},
    {4, 126, "アカデミー", kIndoor},
    {4, 544, "ゲンナの工房", kIndoor},
    {4, 563, "アカデミー・二階", kIndoor},
    {4, 564, "老婆の家", kIndoor},
    {4, 565, "納屋", kIndoor},
    {4, 574, "青年の家", kIndoor},
    {4, 575, "外観", kOutdoor},
    // 5 最果ての村 ナナツボシ
    {5, 220, "船着場", kOutdoor},
    {5, 221, "外観", kOutdoor},
    {5, 222, "武家屋敷", kIndoor},
    {5, 223, "神社", kIndoor},
    {5, 569, "民家", kIndoor},
    // 6 竜の村 ハンダバ
    {6, 343, "外観", kIndoor},
    {6, 344, "竜騎士団長の洞穴", kIndoor},
    {6, 591, "老人の洞窟", kIndoor},
    // 7 天空の村 レラ
    {7, 381, "外観", kOutdoor, kOpenSky},
    {7, 382, "見張り番たちの詰所", kIndoor},
    // 10 ラクリア平原
    {10, 5, "千里の一歩", kOutdoor},
    {10, 6, "小高い丘", kOutdoor},
    {10, 7, "海岸沿いの小道", kOutdoor},
    {10, 8, "騎士の演舞場", kOutdoor},
    {10, 9, "ラクリア湖畔", kOutdoor},
    {10, 10, "中央平原", kOutdoor},
    {10, 11, "山間の隘路", kOutdoor},
    {10, 12, "湿原へ続く道", kOutdoor},
    // 11 騎士の修練場
    {11, 15, "気高き者達の登竜門", kOutdoor},
    {11, 16, "制動技術試験場", kOutdoor},
    {11, 17, "跳躍技術試験場", kOutdoor},
    {11, 18, "直線走行試験場", kOutdoor},
    {11, 19, "跳ね橋", kOutdoor},
    {11, 20, "第１戦技試験場", kOutdoor},
    {11, 21, "休憩所", kOutdoor},
    {11, 22, "道徳心試験場", kOutdoor},
    {11, 23, "継戦技術試験場", kOutdoor},
    {11, 24, "第２戦技試験場", kOutdoor},
    {11, 25, "称号授与式場", kOutdoor},
    // 12 ノクレシア湿原
    {12, 26, "失われた想い出たち", kOutdoor},
    {12, 27, "旧第二市街区", kOutdoor},
    {12, 28, "案山子の幻影", kOutdoor},
    {12, 29, "祭の後", kOutdoor},
    {12, 30, "大森林への旅路", kOutdoor},
    {12, 31, "旧第三市街区", kOutdoor},
    {12, 32, "旧第一市街区", kOutdoor},
    {12, 33, "消えた金槌の音", kOutdoor},
    {12, 34, "王城前広場", kOutdoor},
    // 13 ドーニア鉄鉱山
    {13, 37, "鋼の魂", kOutdoor},
    {13, 38, "正面通路", kIndoor},
    {13, 39, "南部集積場", kIndoor},
    {13, 40, "東部第一坑道", kIndoor},
    {13, 41, "東部第二坑道", kIndoor},
    {13, 42, "第一避難施設", kIndoor},
    {13, 43, "西部第一坑道", kIndoor},
    {13, 44, "西部第二坑道", kIndoor},
    {13, 45, "中央連絡路", kIndoor},
    {13, 46, "西部第三坑道", kIndoor},
    {13, 47, "第二避難施設", kIndoor},
    {13, 48, "北部集積場", kIndoor},
    {13, 49, "北部第一坑道", kIndoor},
    {13, 50, "北部第二坑道", kIndoor},
    // 14 魔法使いの森
    {14, 51, "子供の幻想", kOutdoor},
    {14, 52, "木漏れ日の散歩道", kOutdoor},
    {14, 53, "あおぞら野菜畑", kOutdoor},
    {14, 54, "妖精たちの集会場", kOutdoor},
    {14, 55, "五つ星交差路", kOutdoor},
    {14, 56, "正直者の泉", kOutdoor},
    {14, 57, "クローバー回廊", kOutdoor},
    {14, 58, "樹精の舞踏会", kOutdoor},
    {14, 59, "木こりの道", kOutdoor},
    {14, 60, "キノコ広場", kOutdoor},
    {14, 61, "神殿への小道", kOutdoor},
    {14, 590, "木こり小屋", kIndoor},
    // 15 ドルトック荒野
    {15, 64, "命枯れる大地", kOutdoor},
    {15, 65, "石柱通り", kOutdoor},
    {15, 66, "憩いの広場", kOutdoor},
    {15, 67, "燃える水の泉", kOutdoor},
    {15, 68, "砂漠へと続く道", kOutdoor},
    {15, 69, "蛮勇達の集う所", kOutdoor},
    {15, 70, "勇者の試練へ", kOutdoor},
    // 16 クロボーの巣
    {16, 72, "暗闇より這い寄る者", kOutdoor},
    {16, 73, "上層・南部", kIndoor},
    {16, 74, "下層・南部", kIndoor, kViewLimited},
    {16, 75, "下層・南西部", kIndoor, kViewLimited},
    {16, 76, "上層・南東部", kIndoor},
    {16, 77, "上層・北西部", kIndoor},
    {16, 78, "下層・北西部", kIndoor, kViewLimited, 190},
    {16, 79, "下層・北東部", kIndoor, kViewLimited},
    {16, 80, "上層・北東部", kIndoor},
    {16, 81, "上層・北部", kIndoor},
    {16, 82, "下層・北部", kIndoor, kViewLimited},
    {16, 83, "最深部", kIndoor},
    // 17 ノクレース城跡
    {17, 84, "千年帝国が夢の跡", kOutdoor},
    {17, 85, "エントランス", kIndoor},
    {17, 86, "食堂", kIndoor},
    {17, 87, "バルコニー", kOutdoor},
    {17, 88, "東の尖塔", kIndoor},
    {17, 89, "兵士たちの詰め所", kIndoor},
    {17, 90, "地下牢", kIndoor},
    {17, 91, "拷問室", kIndoor},
    {17, 92, "二階の回廊", kIndoor},
    {17, 93, "図書室", kIndoor},
    {17, 94, "西の尖塔", kIndoor},
    {17, 95, "姫君たちの円舞場", kIndoor},
    {17, 96, "玉座の間", kIndoor},
    {17, 97, "隠し部屋", kIndoor},
    {17, 98, "下水管理室", kIndoor},
    {17, 99, "下水道・西部", kIndoor, kViewLimited},
    {17, 100, "下水道・東部", kIndoor, kViewLimited},
    // 18 セベリア海
    {18, 101, "大海への船出", kOutdoor, kShipCrossing},
    {18, 102, "魚の楽園", kOutdoor, kShipCrossing},
    {18, 103, "岩礁海域", kOutdoor, kShipCrossing},
    {18, 104, "漂流者の島", kOutdoor, kShipCrossing},
    {18, 105, "蛸壺海域", kOutdoor, kShipCrossing},
    {18, 106, "海鳥たちの安らぐ所", kOutdoor, kShipCrossing},
    {18, 107, "新大陸へ", kOutdoor, kShipCrossing},
    {18, 108, "海賊の浅瀬", kOutdoor, kShipCrossing},
    {18, 109, "人魚の渦", kOutdoor},
    {18, 331, "高原への海路", kOutdoor, kShipCrossing},
    // 19 海賊の砦
    {19, 110, "船着場", kOutdoor},
    {19, 111, "五の丸", kIndoor},
    {19, 112, "四の丸", kIndoor},
    {19, 113, "三の丸", kIndoor},
    {19, 114, "ニの丸", kIndoor},
    {19, 115, "本丸", kIndoor},
    {19, 588, "見張り小屋", kIndoor},
    // 20 ベルルーグ海岸
    {20, 116, "新世界への玄関口", kOutdoor},
    {20, 117, "蛇の背登山道", kOutdoor},
    {20, 118, "白い渚", kOutdoor},
    {20, 119, "東の入り江", kOutdoor},
    {20, 120, "海の家", kOutdoor},
    {20, 121, "椰子の木通り", kOutdoor},
    {20, 122, "飛び石小路", kOutdoor},
    {20, 123, "はぐれ潮溜まり", kOutdoor},
    {20, 124, "凍える風の通り道", kOutdoor},
    {20, 581, "船着き場の小屋", kIndoor},
    // 21 古代図書館
    {21, 127, "全知の殿堂", kOutdoor},
    {21, 128, "Ｊ,Ｋ,Ｌ", kIndoor, kViewLimited},
    {21, 129, "Ｇ,Ｈ,Ｉ", kIndoor, kViewLimited},
    {21, 130, "Ｍ,Ｎ,Ｏ", kIndoor, kViewLimited},
    {21, 131, "Ａ,Ｂ,Ｃ", kIndoor, kViewLimited},
    {21, 132, "Ｄ,Ｅ,Ｆ", kIndoor, kViewLimited},
    {21, 133, "Ｐ,Ｑ,Ｒ,Ｓ", kIndoor, kViewLimited},
    {21, 134, "Ｔ,Ｕ,Ｖ", kIndoor, kViewLimited},
    {21, 135, "Ｗ,Ｘ,Ｙ,Ｚ", kIndoor, kViewLimited},
    {21, 136, "１～９,０", kIndoor, kViewLimited},
    {21, 137, "館長室", kIndoor},
    // 22 ミラニス水上遺跡
    {22, 138, "在りし日の栄光", kOutdoor},
    {22, 139, "水音絶えぬ道", kIndoor},
    {22, 140, "観衆の広場", kOutdoor},
    {22, 141, "歌姫の演壇", kIndoor},
    {22, 142, "安らぎの廊下", kIndoor},
    {22, 143, "庭師の仕事場", kOutdoor},
    {22, 144, "赤と青の交わる処", kIndoor},
    {22, 145, "鳥のさえずる園", kOutdoor},
    {22, 146, "惑いの路", kIndoor},
    {22, 147, "傅く者の集い", kOutdoor},
    {22, 148, "緑と黄の交わる処", kIndoor},
    {22, 149, "愚者の広間", kIndoor},
    {22, 150, "四界の交わる処", kIndoor},
    {22, 151, "舞い踊る羽の間", kIndoor},
    {22, 152, "光り輝く王の座", kIndoor},
    // 23 セントティル丘陵
    {23, 153, "無法者どもの聖地", kOutdoor},
    {23, 154, "絹の道", kOutdoor},
    {23, 155, "銀鉱山への坂", kOutdoor},
    {23, 156, "枯れた田園", kOutdoor},
    {23, 157, "木綿の道", kOutdoor},
    {23, 158, "盗賊の隠れ家・山岳支部", kOutdoor},
    {23, 159, "盗賊の隠れ家・森林支部", kOutdoor},
    {23, 160, "聖女のいた教会", kOutdoor},
    {23, 161, "東の港", kOutdoor},
    {23, 162, "盗賊の隠れ家・本拠地", kOutdoor},
    {23, 553, "廃教会・一階", kIndoor, kViewLimited},
    {23, 554, "廃教会・二階", kIndoor, kViewLimited},
    {23, 555, "廃教会・地下", kIndoor, kViewLimited},
    {23, 566, "廃教会・エントランス", kIndoor, kViewLimited},
    {23, 567, "テント", kIndoor},
    // 24 バルアル銀山
    {24, 163, "魔を討つ白き心", kOutdoor},
    {24, 164, "正面通路", kIndoor, kShipDrawing},
    {24, 165, "第一採掘場", kIndoor, kShipDrawing},
    {24, 166, "東部集積所", kIndoor, kShipDrawing},
    {24, 167, "第二採掘場", kIndoor, kShipDrawing},
    {24, 168, "坑道管理者の部屋", kIndoor},
    {24, 169, "第三採掘場", kIndoor, kShipDrawing},
    {24, 170, "西部集積場", kIndoor},
    {24, 171, "南部新坑道", kIndoor, kShipDrawing},
    {24, 172, "北部新坑道", kIndoor, kShipDrawing},
    // 25 白の神殿
    {25, 62, "白き封印", kOutdoor},
    {25, 173, "宝珠の間", kIndoor, 0, 198},
    {25, 174, "祈りの間", kIndoor},
    {25, 175, "癒しの間", kIndoor},
    {25, 176, "救いの間", kIndoor},
    {25, 177, "浄化の間", kIndoor},
    {25, 178, "理知の間", kIndoor},
    {25, 179, "活性の間", kIndoor},
    {25, 180, "解放の間", kIndoor},
    {25, 181, "初心の間", kIndoor},
    {25, 182, "祝福の間", kIndoor},
    {25, 183, "奇跡の間", kIndoor},
    {25, 184, "天罰の間", kIndoor},
    // 26 黒の神殿
    {26, 63, "黒き封印", kOutdoor},
    {26, 185, "封印の間", kIndoor, 0, 199},
    {26, 186, "炎の間", kIndoor},
    {26, 187, "風の間", kIndoor},
    {26, 188, "爆炎の間", kIndoor, 0, 226},
    {26, 189, "斬風の間", kIndoor, 0, 226},
    {26, 190, "氷の間", kIndoor},
    {26, 191, "土の間", kIndoor, 0, 226},
    {26, 192, "氷剣の間", kIndoor, 0, 226},
    {26, 193, "土壊の間", kIndoor, 0, 226},
    {26, 194, "闇の間", kIndoor},
    {26, 195, "魔装の間", kIndoor, 0, 226},
    // 27 ノイス氷原
    {27, 196, "氷原までの休息所", kOutdoor},
    {27, 197, "静寂たる白銀", kOutdoor},
    {27, 198, "山際の小道", kOutdoor},
    {27, 199, "凍てつく大河", kOutdoor},
    {27, 200, "樹氷の森", kOutdoor},
    {27, 201, "潮風の届く処", kOutdoor},
    {27, 202, "氷竜のねぐら", kOutdoor},
    {27, 203, "氷の泉", kOutdoor},
    {27, 204, "高き塔への道", kOutdoor},
    {27, 205, "雪女の庵", kOutdoor},
    {27, 206, "死臭漂う地", kOutdoor},
    {27, 568, "雪小屋", kIndoor},
    // 28 フィーラ諸島
    {28, 209, "南国の楽園", kOutdoor, kShipCrossing},
    {28, 210, "順風航路", kOutdoor, kShipCrossing, 228},
    {28, 211, "異国の風の吹く所", kOutdoor, kShipCrossing, 228},
    {28, 212, "森島", kOutdoor},
    {28, 213, "宝島", kOutdoor, 0, 201},
    {28, 214, "死神島", kOutdoor, 0, 228},
    {28, 215, "山島", kOutdoor, 0, 228},
    {28, 216, "船の墓場", kOutdoor},
    {28, 217, "魔の海域", kOutdoor, 0, 228},
    {28, 218, "伝説への航路", kOutdoor, 0, 228},
    {28, 219, "はぐれ小島", kOutdoor},
    {28, 224, "廃船の一室", kIndoor},
    // 29 ティトニーノ大砂漠
    {29, 225, "二度と帰れぬ大地", kOutdoor, kDesertHeat},
    {29, 226, "熱砂の情景", kOutdoor, kDesertHeat},
    {29, 227, "岩の荒野", kOutdoor, kDesertHeat},
    {29, 228, "ひと時の安らぎ", kOutdoor, kOasisHeat},
    {29, 229, "蛮王の山", kOutdoor, kDesertHeat},
    {29, 230, "仙人掌の盆地", kOutdoor, kDesertHeat},
    {29, 231, "悠久の遺跡", kOutdoor, kDesertHeat},
    {29, 232, "王家の谷", kOutdoor, kDesertHeat},
    {29, 233, "砂塵迷路", kOutdoor, kDesertHeat},
    {29, 234, "色をなくした地", kOutdoor, kDesertHeat},
    {29, 571, "学者たちのテント", kIndoor},
    {29, 572, "休息用テント", kIndoor},
    // 30 氷水晶の塔
    {30, 207, "鏡写しの水晶", kOutdoor},
    {30, 249, "右手の塔・１Ｆ", kIndoor},
    {30, 250, "右手の塔・２Ｆ", kIndoor},
    {30, 251, "右手の塔・３Ｆ", kIndoor, kShipDrawing},
    {30, 252, "右手の塔・４Ｆ", kIndoor},
    {30, 253, "右手の塔・５Ｆ", kIndoor},
    {30, 254, "右手の塔・６Ｆ", kIndoor},
    {30, 255, "右手の塔・７Ｆ", kIndoor},
    {30, 256, "右手の塔・８Ｆ", kIndoor},
    {30, 257, "連絡通路・２Ｆ", kOutdoor, kOpenSky},
    {30, 258, "連絡通路・４Ｆ", kOutdoor, kOpenSky},
    {30, 259, "連絡通路・６Ｆ", kOutdoor, kOpenSky},
    {30, 260, "連絡通路・８Ｆ", kOutdoor, kOpenSky},
    {30, 261, "左手の塔・１Ｆ", kIndoor},
    {30, 262, "左手の塔・２Ｆ", kIndoor},
    {30, 263, "左手の塔・３Ｆ", kIndoor, kShipDrawing},
    {30, 264, "左手の塔・４Ｆ", kIndoor},
    {30, 265, "左手の塔・５Ｆ", kIndoor},
    {30, 266, "左手の塔・６Ｆ", kIndoor},
    {30, 267, "左手の塔・７Ｆ", kIndoor},
    {30, 268, "左手の塔・８Ｆ", kIndoor},
    {30, 269, "狂気の工房", kIndoor},
    {30, 549, "地下通路", kIndoor},
    {30, 550, "地下倉庫", kIndoor},
    // 31 砂の王墓
    {31, 236, "忘れ去られた支配者達", kOutdoor},
    {31, 237, "緑色の迷路", kIndoor},
    {31, 238, "緑色の歯車", kIndoor},
    {31, 239, "歯車の集まる処", kIndoor},
    {31, 240, "赤色の迷路", kIndoor},
    {31, 241, "赤色の歯車", kIndoor},
    {31, 242, "青色の迷路", kIndoor},
    {31, 243, "青色の歯車", kIndoor},
    {31, 244, "透明な迷路", kIndoor, kShipDrawing},
    {31, 245, "透明な歯車", kIndoor},
    {31, 246, "狂気の魂", kIndoor},
    {31, 247, "封印の迷廊", kIndoor},
    {31, 248, "亡王の玄室", kIndoor},
    // 32 灰色の祭壇
    {32, 270, "異教の崇拝者", kOutdoor},
    {32, 271, "無の間", kIndoor},
    {32, 272, "日の間", kIndoor},
    {32, 273, "熊の間", kIndoor},
    {32, 274, "月の間", kIndoor},
    {32, 275, "右肩の間", kIndoor},
    {32, 276, "白銀の間", kIndoor},
    {32, 277, "狼の間", kIndoor},
    {32, 278, "火の間", kIndoor},
    {32, 279, "右足の間", kIndoor},
    {32, 280, "水の間", kIndoor},
    {32, 281, "機械の間", kIndoor},
    {32, 282, "木の間", kIndoor},
    {32, 283, "左足の間", kIndoor},
    {32, 284, "金の間", kIndoor},
    {32, 285, "骨の間", kIndoor},
    {32, 286, "黒鉄の間", kIndoor},
    {32, 287, "左肩の間", kIndoor},
    {32, 288, "坊の間", kIndoor},
    {32, 289, "土の間", kIndoor},
    {32, 290, "束の間", kIndoor},
    {32, 587, "種を撒く者の家", kIndoor},
    // 33 四天院
    {33, 291, "四神を奉る聖域", kOutdoor},
    {33, 292, "麒麟の間", kIndoor},
    {33, 293, "阿形の客間", kIndoor},
    {33, 294, "吽形の客間", kIndoor},
    {33, 295, "篝火燻る渡殿", kOutdoor},
    {33, 296, "朱雀の庵", kIndoor},
    {33, 297, "森の薫る渡殿", kOutdoor},
    {33, 298, "青龍の庵", kIndoor},
    {33, 299, "鐘の音響く渡殿", kOutdoor},
    {33, 300, "白虎の庵", kIndoor},
    {33, 301, "水の流れる渡殿", kOutdoor},
    {33, 302, "玄武の庵", kIndoor},
    {33, 303, "裏手の庭園", kOutdoor},
    {33, 304, "離れ", kIndoor},
    // 34 ハーザック高地
    {34, 332, "野生の大地", kOutdoor},
    {34, 333, "断崖の入り江", kOutdoor},
    {34, 334, "大渓谷", kOutdoor},
    {34, 335, "狩人たちのキャンプ", kOutdoor},
    {34, 336, "恐竜の巣窟", kOutdoor},
    {34, 337, "針葉樹の森", kOutdoor},
    {34, 338, "竜騎士の修練場", kOutdoor},
    {34, 339, "天然が生んだ橋梁", kOutdoor},
    {34, 340, "魔法銀の工房", kOutdoor},
    {34, 341, "山岳地帯への登山道", kOutdoor},
    {34, 342, "ハーザック大滝", kOutdoor},
    {34, 582, "漁師の家", kIndoor},
    // 35 ミスリル山
    {35, 346, "青灰色の輝き", kOutdoor},
    {35, 347, "小人の隠れ家", kIndoor},
    {35, 348, "第一坑道", kIndoor},
    {35, 349, "北部集積場", kIndoor},
    {35, 350, "北部露天採掘場", kOutdoor},
    {35, 351, "第二坑道", kIndoor},
    {35, 352, "中央集積場", kIndoor},
    {35, 353, "第三坑道", kIndoor},
    {35, 354, "南部露天採掘場", kOutdoor},
    {35, 355, "東部集積場", kIndoor},
    {35, 356, "第四坑道", kIndoor},
    {35, 357, "南部集積場", kIndoor},
    {35, 358, "護衛官の詰め所", kIndoor},
    {35, 583, "新坑道・北部", kIndoor, kShipDrawing},
    {35, 584, "新坑道・南部", kIndoor, kShipDrawing},
    // 36 竜神迷宮
    {36, 359, "竜神の試練", kIndoor},
    {36, 360, "二百二十五の迷宮", kIndoor},
    {36, 361, "北の行き止まり", kIndoor},
    {36, 362, "東の行き止まり", kIndoor},
    {36, 363, "南の行き止まり", kIndoor},
    {36, 364, "西の行き止まり", kIndoor},
    {36, 365, "鱗の石碑", kIndoor},
    {36, 366, "爪の石碑", kIndoor},
    {36, 367, "牙の石碑", kIndoor},
    {36, 368, "竜神の膝元", kIndoor},
    {36, 369, "竜神の間", kIndoor},
    {36, 573, "神殺しの間", kIndoor, 0, 209},
    // 37 サンゲイト山脈
    {37, 370, "天上の神の座へ", kOutdoor, kMountainSky},
    {37, 371, "五合目の登山洞", kIndoor},
    {37, 372, "天空の道", kOutdoor, kMountainSky},
    {37, 373, "草木茂る洞穴", kIndoor},
    {37, 374, "七合目の登山洞", kIndoor},
    {37, 375, "怪鳥の楽園", kOutdoor, kMountainSky},
    {37, 376, "堕天使の峰", kOutdoor, kMountainSky},
    {37, 377, "九合目の登山洞", kIndoor},
    {37, 378, "翼を持つ者の庭園", kOutdoor, kMountainSky},
    {37, 379, "妖精の洞穴", kIndoor},
    {37, 380, "はぐれ者の空", kOutdoor, kMountainSky},
    {37, 585, "テント", kIndoor},
    {37, 586, "魅惑の花園", kIndoor, 0, 210},
    // 38 マルゴー活火山
    {38, 345, "大地の衝動", kOutdoor, kMountainSky},
    {38, 400, "燃え滾る玄関", kIndoor, kLavaHeat},
    {38, 401, "山麓の荒野", kOutdoor},
    {38, 402, "裾野の洞窟", kIndoor, kLavaHeat},
    {38, 403, "マグマ溜り・西", kIndoor, kLavaHeat},
    {38, 404, "マグマ溜り・中央", kIndoor, kLavaHeat},
    {38, 405, "マグマ溜り・東", kIndoor, kLavaHeat},
    {38, 406, "中央空洞", kIndoor, kLavaHeat},
    {38, 407, "小空洞", kIndoor, kLavaHeat},
    {38, 408, "東斜面の外壁", kOutdoor, kOpenLedge},
    {38, 409, "赤熱回廊", kIndoor, kLavaHeat},
    {38, 410, "村の見える高台", kOutdoor, kOpenLedge},
    {38, 411, "カルデラ僻洞・西", kIndoor, kLavaHeat},
    {38, 412, "カルデラ僻洞・東", kIndoor, kLavaHeat},
    {38, 413, "火口", kOutdoor, kCrater},
    // 39 セレスティア天上宮
    {39, 383, "全能の根源", kOutdoor, kOpenSky},
    {39, 384, "尾羽の間", kIndoor, kOpenSky},
    {39, 385, "背骨の廊下", kOutdoor, kOpenSky},
    {39, 386, "剣の間", kIndoor, kOpenSky},
    {39, 387, "右耳の廊下", kOutdoor, kOpenSky},
    {39, 388, "左耳の廊下", kOutdoor, kOpenSky},
    {39, 389, "右目の間", kIndoor, kOpenSky},
    {39, 390, "左目の間", kIndoor, kOpenSky},
    {39, 391, "嘴の間", kIndoor, kOpenSky},
    {39, 392, "右翼の廊下", kOutdoor, kOpenSky},
    {39, 393, "右風切の間", kIndoor, kOpenSky},
    {39, 394, "玉の間", kIndoor, kOpenSky},
    {39, 395, "黒翼の間", kIndoor, kOpenSky},
    {39, 396, "左翼の廊下", kOutdoor, kOpenSky},
    {39, 397, "左風切の間", kIndoor, kOpenSky},
    {39, 398, "鏡の間", kIndoor, kOpenSky},
    {39, 399, "白翼の間", kIndoor, kOpenSky},
    // 40 死霊術研究所跡
    {40, 208, "背徳の使徒達", kOutdoor},
    {40, 414, "守衛室", kIndoor, kViewLimited},
    {40, 415, "東昇降機・上部", kIndoor, kViewLimited},
    {40, 416, "上層部管理室", kIndoor, kViewLimited},
    {40, 417, "東昇降機・下部", kIndoor, kViewLimited},
    {40, 418, "中層東部管理室", kIndoor, kViewLimited},
    {40, 419, "東研究棟", kIndoor, kViewLimited},
    {40, 420, "所長室", kIndoor, kViewLimited},
    {40, 421, "機材・技術部", kIndoor, kViewLimited},
    {40, 422, "西昇降機・上部", kIndoor, kViewLimited},
    {40, 423, "西昇降機・下部", kIndoor, kViewLimited},
    {40, 424, "中層西部管理室", kIndoor, kViewLimited},
    {40, 425, "西研究棟", kIndoor, kViewLimited},
    {40, 426, "深層昇降機・上部", kIndoor, kViewLimited},
    {40, 427, "深層昇降機・下部", kIndoor, kViewLimited},
    {40, 428, "浄化水槽", kIndoor, kViewLimited},
    {40, 429, "隔離研究棟", kIndoor, kViewLimited},
    // 41 世界樹
    {41, 430, "青天の深緑", kOutdoor, kTreetops},
    {41, 431, "幹の中・上部", kIndoor},
    {41, 432, "枝の梢", kOutdoor, kTreetops},
    {41, 433, "幹の中・中部", kIndoor},
    {41, 434, "獣の梢", kOutdoor, kTreetops},
    {41, 435, "茸の梢", kOutdoor, kTreetops},
    {41, 436, "豆の梢", kOutdoor, kTreetops},
    {41, 437, "花の梢", kOutdoor, kTreetops},
    {41, 438, "幹の中・下部", kIndoor},
    {41, 439, "蛾の梢", kOutdoor, kTreetops},
    {41, 440, "針の梢", kOutdoor, kTreetops},
    {41, 441, "竜の梢", kOutdoor, kTreetops},
    {41, 442, "天頂の梢", kOutdoor, kTreetops},
    // 42 覇者の塔
    {42, 443, "百の試練", kOutdoor},
    // floors 1 to 100 (444 to 543) by rule
    {42, 551, "屋上", kIndoor, kOpenSky},
    {42, 589, "幻影闘技場", kIndoor},
    // 45 チュートリアル
    {45, 545, "１・基本操作編", kIndoor},
    {45, 546, "２・戦闘編", kIndoor},
    {45, 547, "３・施設編", kIndoor},
    {45, 548, "４・ヘルプ編", kIndoor},
    // 46 悪魔都市ディーモニア
    {46, 305, "西部第一スラム", kOutdoor, kFixedTint, 132},
    {46, 306, "西部第ニスラム", kOutdoor, kFixedTint, 132},
    {46, 307, "西部第三スラム", kOutdoor, kFixedTint, 132},
    {46, 308, "南大通り", kOutdoor, kFixedTint, 132},
    {46, 309, "正門", kOutdoor, kFixedTint},
    {46, 310, "監視塔", kIndoor, 0, 132},
    {46, 311, "東部第三スラム", kOutdoor, kFixedTint, 132},
    {46, 312, "東部第ニスラム", kOutdoor, kFixedTint, 132},
    {46, 313, "東部第一スラム", kOutdoor, kFixedTint, 132},
    {46, 314, "北大通り", kOutdoor, kFixedTint, 132},
    {46, 315, "商店街", kOutdoor, kFixedTint, 132},
    {46, 316, "魔城の門", kOutdoor, kFixedTint, 132},
    {46, 317, "ジオの商店", kIndoor},
    // 47 魔王城
    {47, 318, "最終決戦の地", kOutdoor, kFixedTint},
    {47, 319, "エントランス", kIndoor},
    {47, 320, "食堂", kIndoor},
    {47, 321, "東の廊下", kIndoor},
    {47, 322, "西の廊下", kIndoor},
    {47, 323, "勝手口", kIndoor},
    {47, 324, "地下宝物庫", kIndoor},
    {47, 325, "北の廊下", kIndoor},
    {47, 326, "三階のホール", kIndoor},
    {47, 327, "東の広間", kIndoor},
    {47, 328, "西の広間", kIndoor},
    {47, 329, "玉座への階段", kIndoor},
    {47, 330, "魔王の座", kIndoor},
    {47, 576, "始まりへの廊下", kIndoor},
    {47, 577, "零の領域", kIndoor},
    {47, 578, "残留思念の路", kIndoor},
    {47, 579, "封印の間", kIndoor},
};
// clang-format on

std::string FloorName(std::int32_t floor) {
    static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string name;
    for (char digit : std::to_string(floor)) name += kDigits[digit - '0'];
    return name + "階";
}

std::uint32_t FloorOptions(std::int32_t floor) {
    const auto within = [floor](std::int32_t first, std::int32_t last) { return floor >= first && floor <= last; };
    if (within(11, 20) || within(61, 70) || within(91, 100)) return kOpenSky;
    if (within(22, 30) && floor % 2 == 0) return kShipCrossing;
    if (within(40, 50)) return kShipDrawing;
    if (within(71, 80)) return kViewLimited;
    return 0;
}

struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct FixedPoint {
    std::int32_t area;
    MapPoint point;
};

constexpr std::int32_t kLostCity = 235;
constexpr std::int32_t kLostCityRuins = 231;

// clang-format off
constexpr FixedPoint kFixedPoints[] = {
    {5, {508, 329}},    // the first field, by the road out of the first village
    {38, {463, 128}},
    {228, {126, 308}},
    {kLostCityRuins, {102, 344}},
    {305, {535, 229}},
    {576, {568, 126}}, {577, {568, 126}}, {578, {568, 126}}, {579, {568, 126}},  // the sealed way, one place
    {551, {908, 585}},  // the tower's roof, a step above its top floor
};
// clang-format on

struct RegionLayout {
    std::int32_t region;
    std::int32_t spread;
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
};

constexpr std::int32_t kRooms = 4;
constexpr std::int32_t kCountry = 8;
constexpr std::int32_t kSeas = 12;

// clang-format off
constexpr RegionLayout kLayouts[] = {
    {10, kCountry}, {11, kCountry}, {12, kCountry}, {13, kRooms}, {14, kCountry}, {15, kCountry}, {16, kRooms},
    {17, kRooms, 3, -5}, {18, kSeas}, {19, kRooms}, {20, kCountry}, {21, kRooms}, {22, kRooms}, {23, kCountry},
    {24, kRooms}, {25, kRooms}, {26, kRooms}, {27, kCountry}, {28, kSeas}, {29, kCountry}, {30, kRooms},
    {31, kRooms}, {32, kRooms}, {33, kRooms}, {34, kCountry}, {35, kRooms}, {36, kRooms}, {37, kCountry},
    {38, kRooms}, {39, kRooms}, {40, kRooms}, {41, kRooms}, {42, kRooms}, {46, kCountry}, {47, kRooms},
};
// clang-format on

bool HasNoMapPoint(std::int32_t region) {
    const CRegionData* home = FindRegion(region);
    return home == nullptr || home->village != 0 || (home->view.x == 0 && home->view.y == 0);
}

bool IsTowerFloor(std::int32_t area) { return area > kTowerBase && area <= kTowerBase + kTowerFloors; }

MapPoint TowerFloorPoint(std::int32_t area) {
    const std::int32_t floor = area - kTowerBase;
    return {872 + 4 * ((floor - 1) % 10), 686 - floor};
}

const FixedPoint* FindFixedPoint(std::int32_t area) {
    const auto found = std::ranges::find(kFixedPoints, area, &FixedPoint::area);
    return found == std::end(kFixedPoints) ? nullptr : &*found;
}

RegionLayout LayoutOf(std::int32_t region) {
    const auto found = std::ranges::find(kLayouts, region, &RegionLayout::region);
    return found == std::end(kLayouts) ? RegionLayout{region, kRooms} : *found;
}

// The areas of a region that take a grid cell, in id order.
std::vector<std::int32_t> GridAreas(std::span<const std::int32_t> regionAreas) {
    std::vector<std::int32_t> grid;
    for (std::int32_t area : regionAreas)
        if (!IsTowerFloor(area) && FindFixedPoint(area) == nullptr) grid.push_back(area);
    return grid;
}

// A side of the region's point, in grid steps: x east, y south (north is up
// on the world map, as the tower climbs it); 0 on an axis the place leaves
// open.
struct Side {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool Open() const { return x == 0 && y == 0; }
};

// Whether CP932 `name` names the side `character`: the character anywhere in
// it (compared a character at a time, so a trail byte never starts a match)
// but before "国", which makes a land of it ("南国の楽園", a paradise of
// the southern lands, lies on no side).
bool NamesSide(std::string_view name, std::string_view character) {
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(rest[0])) ? 2 : 1;
        if (rest.substr(0, width) == character && !rest.substr(width).starts_with("国")) return true;
        rest.remove_prefix(std::min(width, rest.size()));
    }
    return false;
}

// The side a name points to: "北" north, "南" south, "東" east, "西" west.
Side NamedSide(std::string_view name) {
    Side side;
    if (NamesSide(name, "北")) side.y = -1;
    if (NamesSide(name, "南")) side.y = 1;
    if (NamesSide(name, "東")) side.x = 1;
    if (NamesSide(name, "西")) side.x = -1;
    return side;
}

std::int32_t Sign(std::int32_t value) { return (value > 0) - (value < 0); }

// The side of the regions a place leads into (villages among them), summed
// over its links to areas of other regions: an axis counts when its share is
// at least half the other's, so a region due north sets only y.
Side RoadSide(std::int32_t area, const CRegionData& home) {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    for (std::int32_t id = 0; id < kAreaLinkCount; ++id) {
        const AreaLink& link = g_AreaLinkTable[static_cast<std::size_t>(id)];
        if (link.areaA != area && link.areaB != area) continue;
        const std::int32_t other = link.areaA == area ? link.areaB : link.areaA;
        const std::int32_t region = g_AreaTable[static_cast<std::size_t>(other)].region;
        const CRegionData* there = FindRegion(region);
        if (region == home.id || there == nullptr || (there->view.x == 0 && there->view.y == 0)) continue;
        dx += there->view.x - home.view.x;
        dy += there->view.y - home.view.y;
    }
    return {2 * std::abs(dx) >= std::abs(dy) ? Sign(dx) : 0, 2 * std::abs(dy) >= std::abs(dx) ? Sign(dy) : 0};
}

// One region's grid: `columns` x `rows` cells, each holding an area or -1.
class RegionGrid {
public:
    // A grid for these sides, one an area: columns by the square root of
    // their number, rows as they fill, then a row (a column) more while one
    // half holds fewer cells than the areas that ask for it.
    explicit RegionGrid(const std::vector<Side>& sides)
        : columns_(static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(sides.size()))))),
          rows_((static_cast<std::int32_t>(sides.size()) + columns_ - 1) / std::max(columns_, 1)) {
        const auto asking = [&sides](auto axis, std::int32_t way) {
            return static_cast<std::int32_t>(std::ranges::count_if(sides, [&](const Side& s) { return axis(s) == way; }));
        };
        const auto x = [](const Side& s) { return s.x; };
        const auto y = [](const Side& s) { return s.y; };
        while (columns_ * (rows_ / 2) < std::max(asking(y, -1), asking(y, 1))) ++rows_;
        while (rows_ * (columns_ / 2) < std::max(asking(x, -1), asking(x, 1))) ++columns_;
        cells_.assign(static_cast<std::size_t>(columns_ * rows_), -1);
    }

    // The same grid with a row and a column more, empty.
    RegionGrid Grown() const { return RegionGrid(columns_ + 1, rows_ + 1); }

    std::int32_t Columns() const { return columns_; }
    std::int32_t Rows() const { return rows_; }

    // Whether the cell lies on `side` of the grid's middle (an open axis
    // takes any cell).
    bool OnSide(std::int32_t cell, Side side) const {
        const std::int32_t across = 2 * (cell % columns_) - (columns_ - 1);
        const std::int32_t down = 2 * (cell / columns_) - (rows_ - 1);
        return (side.x == 0 || Sign(across) == side.x) && (side.y == 0 || Sign(down) == side.y);
    }

    // Puts `area` in the free cell on its side (any free cell when that side
    // is full) that lies next to the most of its placed linked rooms, then
    // nearest them, then nearest the middle, then first in reading order.
    std::int32_t Place(std::int32_t area, Side side, const std::vector<std::int32_t>& placedLinks) {
        bool sideFree = false;
        for (std::int32_t cell = 0; cell < Size(); ++cell)
            sideFree = sideFree || (Free(cell) && OnSide(cell, side));
        std::int32_t best = -1;
        std::array<std::int32_t, 3> bestKey{};
        for (std::int32_t cell = 0; cell < Size(); ++cell) {
            if (!Free(cell) || (sideFree && !OnSide(cell, side))) continue;
            std::array<std::int32_t, 3> key{0, 0, Middle(cell)};
            for (std::int32_t linkedCell : placedLinks) {
                const std::int32_t steps = Steps(cell, linkedCell);
                key[0] += steps > 1 ? 1 : 0;
                key[1] += steps;
            }
            if (best < 0 || key < bestKey) {
                best = cell;
                bestKey = key;
            }
        }
        cells_[static_cast<std::size_t>(best)] = area;
        return best;
    }

    std::int32_t Size() const { return static_cast<std::int32_t>(cells_.size()); }
    // Cells between two, a diagonal step counting one.
    std::int32_t Steps(std::int32_t a, std::int32_t b) const {
        return std::max(std::abs(a % columns_ - b % columns_), std::abs(a / columns_ - b / columns_));
    }

    // How far the cell lies toward `side` from the other cell, in cells (an
    // open axis counting nothing).
    std::int32_t Toward(std::int32_t cell, std::int32_t other, Side side) const {
        return side.x * (cell % columns_ - other % columns_) + side.y * (cell / columns_ - other / columns_);
    }

private:
    RegionGrid(std::int32_t columns, std::int32_t rows)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), -1) {}

    bool Free(std::int32_t cell) const { return cells_[static_cast<std::size_t>(cell)] < 0; }
    // The squared distance from the grid's middle, in half cells.
    std::int32_t Middle(std::int32_t cell) const {
        const std::int32_t across = 2 * (cell % columns_) - (columns_ - 1);
        const std::int32_t down = 2 * (cell / columns_) - (rows_ - 1);
        return across * across + down * down;
    }

    std::int32_t columns_;
    std::int32_t rows_;
    std::vector<std::int32_t> cells_;
};

// The grid areas of one region in the order they are placed: from the
// region's first area outward along the links between its own areas (a
// linked room placed beside the one that leads to it), nearest first, lower
// ids first; an area no link reaches starts the walk again.
std::vector<std::int32_t> WalkOrder(const std::vector<std::int32_t>& grid,
                                    const std::vector<std::vector<std::int32_t>>& neighbours, std::size_t first) {
    std::vector<std::int32_t> order;
    std::vector<bool> seen(grid.size(), false);
    for (std::size_t step = 0; step < grid.size(); ++step) {
        const std::size_t start = (first + step) % grid.size();
        if (seen[start]) continue;
        seen[start] = true;
        std::vector<std::size_t> queue{start};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            order.push_back(grid[queue[next]]);
            for (std::int32_t index : neighbours[queue[next]]) {
                const auto at = static_cast<std::size_t>(index);
                if (seen[at]) continue;
                seen[at] = true;
                queue.push_back(at);
            }
        }
    }
    return order;
}

constexpr std::int64_t kOutOfPlace = 1000000;
// A grid grows by a row and a column at a time, at most this often, while
// the layout leaves named places out of order.
constexpr std::int32_t kMostGrowth = 3;

// The sides each area takes: the one its name points to, else the one its
// roads lead to; and which areas are named for a side, which the layout
// keeps in order among themselves.
struct RegionSides {
    std::vector<Side> taken;
    std::vector<Side> named;
};

// How often the named place `a` lies out of order with the named place `b`:
// once for each side `a` is named for and `b` is not, where `a` does not lie
// further that way than `b` ("北" above "南" and above "東", "東" right of
// "北"), each axis counted on its own.
std::int64_t OutOfOrderWith(const RegionGrid& cells, const std::vector<Side>& named,
                            const std::vector<std::int32_t>& cellOf, std::size_t a, std::size_t b) {
    std::int64_t wrong = 0;
    if (named[a].x != 0 && named[b].x != named[a].x && cells.Toward(cellOf[a], cellOf[b], {named[a].x, 0}) <= 0)
        ++wrong;
    if (named[a].y != 0 && named[b].y != named[a].y && cells.Toward(cellOf[a], cellOf[b], {0, named[a].y}) <= 0)
        ++wrong;
    return wrong;
}

// Named places out of order with each other, each ordered pair counted.
std::int64_t PlacesOutOfOrder(const RegionGrid& cells, const std::vector<Side>& named,
                              const std::vector<std::int32_t>& cellOf) {
    std::int64_t wrong = 0;
    for (std::size_t a = 0; a < cellOf.size(); ++a)
        for (std::size_t b = 0; b < cellOf.size(); ++b)
            if (a != b && !named[a].Open() && !named[b].Open()) wrong += OutOfOrderWith(cells, named, cellOf, a, b);
    return wrong;
}

// Whether the room has linked rooms and lies beside none of them.
bool Apart(const RegionGrid& cells, const std::vector<std::vector<std::int32_t>>& neighbours,
           const std::vector<std::int32_t>& cellOf, std::size_t index) {
    bool beside = neighbours[index].empty();
    for (std::int32_t other : neighbours[index])
        beside = beside || cells.Steps(cellOf[index], cellOf[static_cast<std::size_t>(other)]) <= 1;
    return !beside;
}

// A room beside none of its linked rooms costs less than a place off its side.
constexpr std::int64_t kApartCost = 1000;

// What a layout costs: a place off its side or out of order with another
// named place most, then a room next to none of its linked rooms, then the
// steps along every link.
std::int64_t LayoutCost(const RegionGrid& cells, const RegionSides& sides,
                        const std::vector<std::vector<std::int32_t>>& neighbours,
                        const std::vector<std::int32_t>& cellOf) {
    std::int64_t cost = kOutOfPlace * PlacesOutOfOrder(cells, sides.named, cellOf);
    for (std::size_t index = 0; index < cellOf.size(); ++index) {
        if (!cells.OnSide(cellOf[index], sides.taken[index])) cost += kOutOfPlace;
        for (std::int32_t other : neighbours[index])
            if (static_cast<std::size_t>(other) > index)
                cost += cells.Steps(cellOf[index], cellOf[static_cast<std::size_t>(other)]);
        if (Apart(cells, neighbours, cellOf, index)) cost += kApartCost;
    }
    return cost;
}

// The rooms beside none of their linked rooms.
std::int32_t Apart(const RegionGrid& cells, const std::vector<std::vector<std::int32_t>>& neighbours,
                   const std::vector<std::int32_t>& cellOf) {
    std::int32_t apart = 0;
    for (std::size_t index = 0; index < cellOf.size(); ++index) apart += Apart(cells, neighbours, cellOf, index) ? 1 : 0;
    return apart;
}

// Moves areas to other cells (swapping with the area there, if any) while a
// move makes the layout cheaper, first move first: the walk's placing leaves
// a room away from its linked rooms where the cells beside them were taken.
// When no single move helps, a room beside none of its linked rooms tries
// moving together with one of them, the two to neighbouring cells.
//
// A move changes only the costs of the areas it moves: their sides, their
// order with the other named places, their links, and whether they and their
// linked rooms lie apart. A tried move is priced by those alone, before and
// after, so that the search stays cheap enough for every start of the game;
// the difference is the whole layout's, so the same moves are taken.
class Settler {
public:
    Settler(const RegionGrid& cells, const RegionSides& sides,
            const std::vector<std::vector<std::int32_t>>& neighbours, std::vector<std::int32_t>& cellOf)
        : cells_(cells), neighbours_(neighbours), cellOf_(cellOf), count_(cellOf.size()),
          cellCount_(static_cast<std::size_t>(cells.Size())), areaAt_(cellCount_, -1), column_(count_), row_(count_),
          namedX_(count_), namedY_(count_), offSide_(count_ * cellCount_), moved_(count_, 0), counted_(count_, 0) {
        for (std::size_t index = 0; index < count_; ++index) {
            Put(index, cellOf[index]);
            namedX_[index] = sides.named[index].x;
            namedY_[index] = sides.named[index].y;
            if (!sides.named[index].Open()) named_.push_back(index);
            for (std::size_t cell = 0; cell < cellCount_; ++cell)
                offSide_[index * cellCount_ + cell] =
                    cells.OnSide(static_cast<std::int32_t>(cell), sides.taken[index]) ? 0 : 1;
            linksFrom_.push_back(links_.size());
            for (std::int32_t other : neighbours[index]) links_.push_back(static_cast<std::size_t>(other));
        }
        linksFrom_.push_back(links_.size());
    }

    void Run() {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t index = 0; index < count_; ++index)
                for (std::int32_t cell = 0; cell < cells_.Size(); ++cell) {
                    if (cell == cellOf_[index]) continue;
                    moved = TryMoves({{index, cell}}) || moved;
                }
            if (moved) continue;
            for (std::size_t index = 0; index < count_ && !moved; ++index) {
                if (!Apart(index)) continue;
                for (std::int32_t other : neighbours_[index])
                    for (std::int32_t cell = 0; cell < cells_.Size() && !moved; ++cell)
                        for (std::int32_t next = 0; next < cells_.Size() && !moved; ++next) {
                            if (next == cell || cells_.Steps(cell, next) > 1) continue;
                            // Kept only while the second move leaves the first area in its cell.
                            moved = TryMoves({{index, cell}, {static_cast<std::size_t>(other), next}}, index);
                        }
            }
        }
    }

private:
    struct Move {
        std::size_t index;
        std::int32_t cell;
    };

    // Makes the moves in order and keeps them if the layout got cheaper (and
    // the area `firstStays`, when given, still stands where its move put it);
    // else puts every area back.
    bool TryMoves(std::initializer_list<Move> moves, std::size_t firstStays = kNoArea) {
        touched_.clear();
        for (const Move& move : moves) MoveTo(move.index, move.cell);
        bool kept = firstStays == kNoArea || cellOf_[firstStays] == moves.begin()->cell;
        if (kept) {
            after_.clear();
            for (std::size_t index : touched_) after_.push_back(cellOf_[index]);
            const std::int64_t afterCost = TouchedCost();
            Lay(before_);
            kept = afterCost < TouchedCost();
            if (kept) Lay(after_);
        } else {
            Lay(before_);
        }
        for (std::size_t index : touched_) moved_[index] = 0;
        return kept;
    }

    // Puts the area in `cell`, the area there (if any) taking its old cell;
    // notes each area moved with the cell it came from.
    void MoveTo(std::size_t index, std::int32_t cell) {
        const std::int32_t old = cellOf_[index];
        if (old == cell) return;
        const std::int32_t there = areaAt_[static_cast<std::size_t>(cell)];
        Touch(index);
        areaAt_[static_cast<std::size_t>(old)] = -1;
        if (there >= 0) {
            Touch(static_cast<std::size_t>(there));
            Put(static_cast<std::size_t>(there), old);
        }
        Put(index, cell);
    }

    void Put(std::size_t index, std::int32_t cell) {
        cellOf_[index] = cell;
        column_[index] = cell % cells_.Columns();
        row_[index] = cell / cells_.Columns();
        areaAt_[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(index);
    }

    void Touch(std::size_t index) {
        if (moved_[index] != 0) return;
        moved_[index] = 1;
        touched_.push_back(index);
        if (before_.size() < touched_.size()) before_.resize(touched_.size());
        before_[touched_.size() - 1] = cellOf_[index];
    }

    // The touched areas in the cells given, one a touched area in order.
    void Lay(const std::vector<std::int32_t>& cells) {
        for (std::size_t index : touched_) areaAt_[static_cast<std::size_t>(cellOf_[index])] = -1;
        for (std::size_t at = 0; at < touched_.size(); ++at) Put(touched_[at], cells[at]);
    }

    // Cells between two areas, a diagonal step counting one (RegionGrid::Steps).
    std::int32_t Steps(std::size_t a, std::size_t b) const {
        return std::max(std::abs(column_[a] - column_[b]), std::abs(row_[a] - row_[b]));
    }

    // Whether the room has linked rooms and lies beside none of them.
    bool Apart(std::size_t index) const {
        const std::size_t first = linksFrom_[index];
        const std::size_t last = linksFrom_[index + 1];
        if (first == last) return false;
        for (std::size_t link = first; link < last; ++link)
            if (Steps(index, links_[link]) <= 1) return false;
        return true;
    }

    // How often named place `a` lies out of order with named place `b`
    // (OutOfOrderWith).
    std::int64_t OutOfOrder(std::size_t a, std::size_t b) const {
        std::int64_t wrong = 0;
        if (namedX_[a] != 0 && namedX_[b] != namedX_[a] && namedX_[a] * (column_[a] - column_[b]) <= 0) ++wrong;
        if (namedY_[a] != 0 && namedY_[b] != namedY_[a] && namedY_[a] * (row_[a] - row_[b]) <= 0) ++wrong;
        return wrong;
    }

    // The layout's costs that involve a touched area, as LayoutCost counts them.
    std::int64_t TouchedCost() {
        std::int64_t cost = 0;
        apartChecked_.clear();
        for (std::size_t index : touched_) {
            if (namedX_[index] != 0 || namedY_[index] != 0)
                for (std::size_t other : named_) {
                    if (other == index) continue;
                    cost += kOutOfPlace * OutOfOrder(index, other);
                    // A pair of touched places is counted each way from each of them.
                    if (moved_[other] == 0) cost += kOutOfPlace * OutOfOrder(other, index);
                }
            cost += kOutOfPlace * offSide_[index * cellCount_ + static_cast<std::size_t>(cellOf_[index])];
            for (std::size_t link = linksFrom_[index]; link < linksFrom_[index + 1]; ++link) {
                const std::size_t other = links_[link];
                if (moved_[other] == 0 || other > index) cost += Steps(index, other);
                CountApart(other);
            }
            CountApart(index);
        }
        for (std::size_t index : apartChecked_) {
            counted_[index] = 0;
            if (Apart(index)) cost += kApartCost;
        }
        return cost;
    }

    void CountApart(std::size_t index) {
        if (counted_[index] != 0) return;
        counted_[index] = 1;
        apartChecked_.push_back(index);
    }

    static constexpr std::size_t kNoArea = static_cast<std::size_t>(-1);

    const RegionGrid& cells_;
    const std::vector<std::vector<std::int32_t>>& neighbours_;
    std::vector<std::int32_t>& cellOf_;
    std::size_t count_;
    std::size_t cellCount_;
    std::vector<std::int32_t> areaAt_;  // the area in each cell, -1 for none
    std::vector<std::int32_t> column_;  // each area's column and row
    std::vector<std::int32_t> row_;
    std::vector<std::int32_t> namedX_;  // the sides each area is named for
    std::vector<std::int32_t> namedY_;
    std::vector<std::size_t> named_;    // the areas named for a side
    std::vector<std::int64_t> offSide_;  // 1 where an area's cell (area x cells + cell) is off its side
    std::vector<std::size_t> linksFrom_;  // each area's linked rooms: links_ from linksFrom_[area] on
    std::vector<std::size_t> links_;
    std::vector<std::uint8_t> moved_;    // touched by the moves tried
    std::vector<std::uint8_t> counted_;  // in apartChecked_
    std::vector<std::size_t> touched_;   // the areas the moves tried moved, in order
    std::vector<std::int32_t> before_;   // their cells before the moves
    std::vector<std::int32_t> after_;    // and after them
    std::vector<std::size_t> apartChecked_;
};

void Settle(const RegionGrid& cells, const RegionSides& sides,
            const std::vector<std::vector<std::int32_t>>& neighbours, std::vector<std::int32_t>& cellOf) {
    Settler(cells, sides, neighbours, cellOf).Run();
}

// Grid points of one region's areas, by the rules at the head of the file.
void PlaceRegion(const CRegionData& home, const std::vector<std::int32_t>& grid,
                 std::array<MapPoint, kPlaceCount>& points) {
    if (grid.empty()) return;
    std::vector<std::int32_t> indexOfArea(kPlaceCount, -1);
    for (std::size_t index = 0; index < grid.size(); ++index)
        indexOfArea[static_cast<std::size_t>(grid[index])] = static_cast<std::int32_t>(index);
    const auto indexOf = [&indexOfArea](std::int32_t area) {
        return area >= 0 && area < kPlaceCount ? indexOfArea[static_cast<std::size_t>(area)] : -1;
    };
    std::vector<std::vector<std::int32_t>> neighbours(grid.size());
    for (std::int32_t id = 0; id < kAreaLinkCount; ++id) {
        const AreaLink& link = g_AreaLinkTable[static_cast<std::size_t>(id)];
        const std::int32_t a = indexOf(link.areaA);
        const std::int32_t b = indexOf(link.areaB);
        if (a < 0 || b < 0 || a == b) continue;
        neighbours[static_cast<std::size_t>(a)].push_back(b);
        neighbours[static_cast<std::size_t>(b)].push_back(a);
    }
    for (std::vector<std::int32_t>& list : neighbours) {
        std::ranges::sort(list);
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }

    RegionSides sides;
    for (std::size_t index = 0; index < grid.size(); ++index) {
        sides.named.push_back(NamedSide(g_AreaTable[static_cast<std::size_t>(grid[index])].name));
        sides.taken.push_back(sides.named.back().Open() ? RoadSide(grid[index], home) : sides.named.back());
    }
    RegionGrid shape(sides.taken);
    std::vector<std::int32_t> cellOf;
    for (std::int32_t growth = 0;; ++growth) {
        std::int64_t cost = 0;
        cellOf.clear();
        for (std::size_t first = 0; first < grid.size(); ++first) {
            RegionGrid cells = shape;
            std::vector<std::int32_t> laid(grid.size(), -1);
            for (std::int32_t area : WalkOrder(grid, neighbours, first)) {
                const auto index = static_cast<std::size_t>(indexOf(area));
                std::vector<std::int32_t> placedLinks;
                for (std::int32_t other : neighbours[index])
                    if (laid[static_cast<std::size_t>(other)] >= 0)
                        placedLinks.push_back(laid[static_cast<std::size_t>(other)]);
                laid[index] = cells.Place(area, sides.taken[index], placedLinks);
            }
            Settle(shape, sides, neighbours, laid);
            const std::int64_t laidCost = LayoutCost(shape, sides, neighbours, laid);
            if (cellOf.empty() || laidCost < cost) {
                cellOf = laid;
                cost = laidCost;
            }
            if (Apart(shape, neighbours, cellOf) == 0) break;
        }
        if (PlacesOutOfOrder(shape, sides.named, cellOf) == 0 || growth == kMostGrowth) break;
        shape = shape.Grown();
    }
    const RegionGrid& cells = shape;

    const RegionLayout layout = LayoutOf(home.id);
    for (std::size_t index = 0; index < grid.size(); ++index) {
        const std::int32_t column = cellOf[index] % cells.Columns();
        const std::int32_t row = cellOf[index] / cells.Columns();
        points[static_cast<std::size_t>(grid[index])] = {
            home.view.x + layout.shiftX + column * layout.spread - (cells.Columns() - 1) * layout.spread / 2,
            home.view.y + layout.shiftY + row * layout.spread - (cells.Rows() - 1) * layout.spread / 2};
    }
}

// Every area's world-map point by the rules at the head of the file; the
// areas and their links are in the tables already.
std::array<MapPoint, kPlaceCount> MapPoints() {
    std::array<MapPoint, kPlaceCount> points{};
    for (std::int32_t region = 0; region < kRegionCount; ++region) {
        if (HasNoMapPoint(region)) continue;
        std::vector<std::int32_t> regionAreas;
        for (std::int32_t id = 0; id < kPlaceCount; ++id)
            if (g_AreaTable[static_cast<std::size_t>(id)].id == id &&
                g_AreaTable[static_cast<std::size_t>(id)].region == region)
                regionAreas.push_back(id);
        PlaceRegion(g_RegionTable[static_cast<std::size_t>(region)], GridAreas(regionAreas), points);
        for (std::int32_t area : regionAreas) {
            if (IsTowerFloor(area)) points[static_cast<std::size_t>(area)] = TowerFloorPoint(area);
            if (const FixedPoint* fixed = FindFixedPoint(area)) points[static_cast<std::size_t>(area)] = fixed->point;
        }
    }
    points[kLostCity] = points[kLostCityRuins];
    return points;
}

struct WarpRow {
    std::int32_t area;
    std::int32_t tileX;
    std::int32_t tileY;
};

// The regions' warp points, by the area that holds one; regions not listed
// keep the default, which means none.
// clang-format off
constexpr WarpRow kWarpRows[] = {
    {0, 14, 13}, {13, 43, 18}, {26, 69, 112}, {35, 46, 25}, {37, 24, 12}, {62, 19, 18}, {63, 16, 18},
    {71, 36, 37}, {72, 12, 15}, {84, 16, 19}, {110, 30, 12}, {116, 64, 27}, {125, 49, 15}, {138, 30, 30},
    {163, 24, 13}, {196, 17, 17}, {207, 114, 23}, {208, 26, 13}, {221, 15, 37}, {236, 13, 22}, {270, 14, 33},
    {318, 44, 82}, {335, 27, 33}, {343, 9, 31}, {346, 24, 12}, {370, 32, 36}, {381, 20, 26}, {443, 45, 40},
    {566, 17, 13}, {572, 18, 14},
};
// clang-format on

// The regions' area maps and neighbour sets are this table's to fill.
void ClearRegionPlaces() {
    for (CRegionData& region : g_RegionTable) {
        region.areas.clear();
        region.borders.clear();
    }
}

struct AreaEntry {
    std::int32_t region;
    std::int32_t id;
    std::string name;
    std::uint8_t outdoor;
    std::uint32_t mapOptions;
    std::int32_t huntTarget;
};

std::vector<AreaEntry> AreaEntries() {
    std::vector<AreaEntry> entries;
    for (const AreaRow& row : kAreaRows)
        entries.push_back({row.region, row.id, row.name, row.outdoor, row.mapOptions, row.huntTarget});
    for (std::int32_t floor = 1; floor <= kTowerFloors; ++floor)
        entries.push_back({kTowerRegion, kTowerBase + floor, FloorName(floor), kIndoor, FloorOptions(floor),
                           floor == kTowerFloors ? kGodKing : kNoHuntTarget});
    std::ranges::sort(entries, {}, &AreaEntry::id);
    return entries;
}

// The areas' points wait for the links, which the points follow (SetMapPoints).
void SetAreas() {
    for (const AreaEntry& entry : AreaEntries())
        g_AreaTable[static_cast<std::size_t>(entry.id)].Set(
            entry.name, entry.region, entry.id,
            {.outdoor = entry.outdoor, .mapOptions = entry.mapOptions, .huntTarget = entry.huntTarget});
}

// What the points are laid from: every area's id, region and name, every
// link's ends, every region's id, village mark and point.
std::string LayoutInputs() {
    std::string inputs;
    const auto add = [&inputs](std::int32_t value) { inputs.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (const CAreaData& area : g_AreaTable) {
        add(area.id);
        add(area.region);
        add(static_cast<std::int32_t>(area.name.size()));
        inputs += area.name;
    }
    for (const AreaLink& link : g_AreaLinkTable) {
        add(link.areaA);
        add(link.areaB);
    }
    for (const CRegionData& region : g_RegionTable) {
        add(region.id);
        add(region.village);
        add(region.view.x);
        add(region.view.y);
    }
    return inputs;
}

// The same tables give the same points, and a program that starts the game
// many times (a test program) would search them again on every start: the
// points are kept with what they were laid from and searched again only when
// that differs.
std::array<MapPoint, kPlaceCount> KeptMapPoints() {
    static std::mutex guard;
    static std::string keptInputs;
    static std::array<MapPoint, kPlaceCount> kept{};
    const std::lock_guard lock(guard);
    std::string inputs = LayoutInputs();
    if (inputs != keptInputs) {
        kept = MapPoints();
        keptInputs = std::move(inputs);
    }
    return kept;
}

void SetMapPoints() {
    const std::array<MapPoint, kPlaceCount> points = KeptMapPoints();
    for (std::int32_t id = 0; id < kPlaceCount; ++id) {
        CAreaData& area = g_AreaTable[static_cast<std::size_t>(id)];
        if (area.id != id) continue;
        area.mapX = points[static_cast<std::size_t>(id)].x;
        area.mapY = points[static_cast<std::size_t>(id)].y;
    }
}

void SetWarpPoints() {
    for (const WarpRow& warp : kWarpRows) {
        const std::int32_t region = g_AreaTable[static_cast<std::size_t>(warp.area)].region;
        g_RegionWarpPoints[static_cast<std::size_t>(region)] = {.area = warp.area, .tileX = warp.tileX,
                                                                 .tileY = warp.tileY};
    }
}

}  // namespace

void InitAreaTable() {
    g_AreaTable = {};
    ClearRegionPlaces();
    SetAreas();
    LinkAllAreas();
    SetMapPoints();
    SetWarpPoints();
}

}  // namespace qm
