// The enemy kinds, ids 32 to 380 in slots 0 to 348 (slot = id - 32); the
// last three slots stay default rows. Names come from the enemy name list,
// which is in the same order.
//
// Eleven rows are typed in full, exactly as designed: the first slime, the
// wolf, the patrol rider, the giant slime, the sixth general, the demon king,
// the phoenix, the golden cockscomb, the decoy balloon, the debug scarecrow
// and the protector. Every other row is written from its tags (recommended
// level, appearance, unique and hunt marks, creature, attack and weak
// elements) by these rules:
//
// - Level band: the recommended level rounded down to a multiple of ten
//   (-1 counts as 0); maximum HP is the band's typical value (0: 190,
//   10: 450, 20: 1200, 30: 9300, 40: 12000, 50: 64000, 60: 167000), ten
//   times that for unique kinds, generals and bosses, and 600 for placed
//   units.
// - Strength 10 + 2 x level, magic 8 + 2 x level, maximum MP 10 + 5 x level;
//   speed 100, move 4.5, hit 1.0 + level / 5, evasion 3 + level / 5,
//   critical 0, range 1. Sprite 100 at sheet position 0, a 32-pixel cell.
// - Experience base, floor base, full-experience kills and floor kills by
//   appearance: ordinary 150, 45, 10, 30; generals and bosses 5000, 500, 1,
//   1; other unique kinds 1000, 500, 1, 3; placed units 100, 10, 5, 10;
//   anything else 120, 45, 10, 20.
// - Drops. Crafting materials are the material rows valued below the
//   valuables, in id order; a row's materials start at the place its level
//   takes in that list (level / 60 of the way along) plus id mod 4, and are
//   taken in turn for normal, rare and special drop. Equipment is a weapon or
//   an armour, in (base level, id) order: the last one whose base level the
//   row's level reaches, stepping back one place per equipment drop dealt so
//   far, six places round. Then:
//   * the rows that drop nothing (the resting mushroom, the demon king, both
//     decoy balloons, the auto bit, the recovery unit and the follower of
//     nothing) carry 2048 in all three drops;
//   * placed units but the two obelisks carry 684 in all three drops;
//   both with the never-met special condition (type 1);
//   * ordinary kinds, counted in id order from 0 over the rows written here:
//     every thirtieth from the 15th drops a material then two pieces of
//     equipment; of the rest, 74 spread evenly (the k-th of them when
//     (k + 1) x 74 / 175 passes a whole number) drop two materials and a
//     piece of equipment, the others three materials; every twentieth from
//     the 10th drops its normal material again as its rare drop;
//   * unique kinds, generals and bosses a material and two pieces of
//     equipment; every other row three materials.
// - Special-drop conditions: the never-met ones above; every other row, in
//   id order, is dealt the next type of kDealtConditions in turn (skipping
//   types used up), with the type's parameters. The deck holds the designed
//   count of each type less the typed rows' own conditions.
// - Unique number: the id for unique kinds, else -1. Appearance: the tag's
//   type with its chance for ordinary kinds; other parameters 0.
// - Tactics: the kind's own skills, each at level 1 with a 30 percent chance
//   in list order, then the plain attack on the opposing side,
//   unconditionally. The launched decoy balloon has no tactics at all.
//   Own skills: the skills of single bosses go to those bosses only
//   (359-365 the all-knowing machine 226, 351 and 354 the sea diva 255, 352
//   and 353 her producer 294, 356 the stray angel 270, 336-339 the wolf
//   chief 216); the machine skills 386-396 and 399 to the battleship 279,
//   which launches the units 324 (ion shot 397) and 325 (recovery 398); the
//   phantoms 353-377 in turn one of 440-448 each. The other unique kinds, in
//   id order, take one skill each, in turn, from the enemy skills of
//   244-358: every skill there that is neither an item's action, nor a
//   player job's skill (the listed kPlayerOnlySkills), nor a single boss's.
// - Attributes: one effectiveness triple rating the creature and weak
//   elements at 150 percent, and the plain attack's elements.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/ArmorTable.h"
#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "data/MaterialTable.h"
#include "data/WeaponTable.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm {
namespace {

// Element bits: the attack elements, then the creature families.
constexpr std::uint32_t kSlash = 0x1, kThrust = 0x2, kBlunt = 0x4, kFire = 0x10, kIce = 0x20, kWind = 0x40,
                        kEarth = 0x80, kLight = 0x100, kDark = 0x200;
constexpr std::uint32_t kFlying = 0x1000, kMounted = 0x2000, kBeast = 0x4000, kInsect = 0x8000,
                        kReptile = 0x10000, kPlant = 0x20000, kMagical = 0x40000, kUndead = 0x80000,
                        kMatter = 0x100000, kSoftBody = 0x200000, kMachine = 0x400000, kAquatic = 0x800000,
                        kDesert = 0x1000000, kHuman = 0x2000000, kDragon = 0x4000000, kDivine = 0x8000000;

constexpr SpecialCondition Ordinary(std::int32_t chance) { return {kAppearOrdinary, chance, 0}; }
constexpr SpecialCondition Always() { return {kAppearAlways, 0, 0}; }
constexpr SpecialCondition Placed() { return {kAppearPlaced, 0, 0}; }
constexpr SpecialCondition General() { return {kAppearGeneral, 0, 0}; }
constexpr SpecialCondition Boss() { return {kAppearBoss, 0, 0}; }
constexpr SpecialCondition FinalBoss() { return {kAppearFinalBoss, 0, 0}; }
constexpr SpecialCondition Condition(std::int32_t type) { return {type, 0, 0}; }

constexpr std::int32_t kNeverMet = 1;  // the special condition that never holds

// clang-format off
constexpr EnemyTags kTags[kEnemyKindCount] = {
    {0, Ordinary(70), false, 0, kSoftBody, kBlunt, 0},  // 32 ブルースライム
    {0, Ordinary(70), false, 0, kBeast, kSlash, 0},  // 33 おおかみ
    {0, Ordinary(70), false, 0, kFlying | kBeast, kThrust, 0},  // 34 ワイルドチキン
    {-1, Placed(), false, 0, kMounted | kHuman, kThrust, kEarth},  // 35 巡回騎兵
    {5, Condition(8), true, 928, kSoftBody, kBlunt, kSlash},  // 36 ジャイアントスライム
    {4, Ordinary(100), false, 0, kMounted | kHuman, kThrust, kEarth},  // 37 修練官
    {2, Ordinary(70), false, 0, kBeast, kBlunt, 0},  // 38 暴れ馬
    {25, Condition(13), true, 938, kFlying, kThrust, kThrust | kWind},  // 39 マジックハンター
    {4, Ordinary(50), false, 0, kBeast, kThrust, 0},  // 40 家ねずみ
    {4, Ordinary(50), false, 0, kFlying | kInsect, kThrust, kThrust | kWind},  // 41 痺れ毒蛾
    {4, Ordinary(70), false, 0, kMatter | kSoftBody, kBlunt, kSlash | kBlunt},  // 42 マッドマン
    {10, Condition(18), true, 933, kMatter | kSoftBody, kBlunt | kEarth, kSlash | kBlunt},  // 43 マッドキング
    {14, Ordinary(70), false, 0, kUndead | kHuman, kThrust, kFire | kLight},  // 44 ゾンビ
    {-1, Placed(), false, 0, kHuman, kBlunt, 0},  // 45 癒し手
    {6, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt | kWind},  // 46 岩男
    {6, Ordinary(70), false, 0, kFlying, kThrust, kThrust | kWind},  // 47 おおこうもり
    {6, Ordinary(70), false, 0, kReptile, kThrust, kIce},  // 48 ポイズンスネイク
    {10, General(), true, 0, kReptile, kSlash, kIce},  // 49 第六魔将軍マーモムンド
    {8, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kThrust | kFire | kWind},  // 50 空飛ぶトマト
    {8, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 51 ウッドマン
    {8, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 52 マジカルきのこ
    {8, Ordinary(90), false, 0, kFlying | kMagical, kBlunt, kFire},  // 53 水の妖精
    {30, Condition(23), true, 939, kFlying | kMagical, kIce, kFire},  // 54 オンディーナ
    {10, Ordinary(70), false, 0, kBeast, kSlash | kFire, kIce},  // 55 ファイアフォックス
    {10, Ordinary(80), false, 0, kBeast, kSlash, 0},  // 56 ビーストウォーリア
    {10, Ordinary(80), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 57 山亀
    {12, Ordinary(90), false, 0, kReptile | kDragon, kThrust, kIce},  // 58 グリーンサウルス
    {15, Condition(8), true, 941, kBeast, kSlash, 0},  // 59 バーサークウォーリア
    {-1, Placed(), false, 0, kHuman, kSlash | kBlunt, 0},  // 60 蛮勇戦士
    {12, Ordinary(70), false, 0, kFlying | kSoftBody, kBlunt, kSlash | kLight},  // 61 クロボー
    {30, Ordinary(100), false, 0, kFlying | kSoftBody, kBlunt, kSlash | kLight},  // 62 ボスクロボー
    {12, Ordinary(70), false, 0, kPlant, kBlunt, kFire},  // 63 香りきのこ
    {12, Ordinary(80), false, 0, kReptile, kSlash, kIce},  // 64 リザードソルジャー
    {12, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt | kIce},  // 65 紅蓮岩男
    {15, Boss(), true, 0, kFlying | kMatter | kSoftBody, kBlunt, kSlash | kBlunt | kIce},  // 66 アカクロボー
    {14, Ordinary(90), false, 0, kBeast, kThrust, 0},  // 67 城ねずみ
    {14, Ordinary(90), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 68 スケルトンナイト
    {14, Ordinary(90), false, 0, kFlying | kMagical | kUndead, kDark, kFire | kLight},  // 69 ゴーストウィザード
    {20, General(), true, 0, kFlying | kMagical | kUndead, kDark, kThrust | kFire | kWind | kLight},  // 70 第五魔将軍ルカイム
    {14, Ordinary(80), false, 0, kFlying | kInsect, kThrust, kThrust | kWind},  // 71 ハイテンション・モス
    {16, Ordinary(70), false, 0, kAquatic, kBlunt, kFire},  // 72 アサルトフィッシュ
    {16, Ordinary(80), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 73 タコキング
    {16, Ordinary(70), false, 0, kFlying | kBeast, kThrust, kThrust | kWind},  // 74 シーバード
    {20, Ordinary(100), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 75 下っ端海賊
    {20, Ordinary(100), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 76 海賊チーフ
    {20, Boss(), true, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 77 海賊頭領
    {18, Ordinary(70), false, 0, kPlant, kThrust, kFire},  // 78 ワイルドローズ
    {18, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kThrust | kFire | kWind},  // 79 南国トマト
    {22, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 80 野盗の剣士
    {22, Ordinary(80), false, 0, kHuman, kThrust | kFlying, 0},  // 81 野盗の弓使い
    {20, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 82 グラスタートル
    {20, Ordinary(70), false, 0, kFlying | kMagical, kBlunt, kThrust | kFire | kWind},  // 83 空飛ぶ魔本
    {20, Ordinary(100), false, 0, kFlying | kMagical | kMatter, kBlunt, kBlunt | kDark},  // 84 魔法のランプ
    {20, Ordinary(80), false, 0, kMachine, kThrust | kBlunt, kFire},  // 85 カラクリ司書
    {35, Condition(16), true, 952, kMachine, kThrust | kBlunt, 0},  // 86 スプリンクラーの司書
    {35, Condition(16), false, 0, kFlying | kMatter, kBlunt, kBlunt},  // 87 補助消火ユニット
    {22, Ordinary(80), false, 0, kMachine, kThrust | kBlunt, kFire},  // 88 狂える司書
    {22, Ordinary(90), false, 0, kAquatic | kHuman, kThrust, kFire},  // 89 人魚
    {20, Ordinary(70), false, 0, kSoftBody | kAquatic, 0, kSlash | kFire},  // 90 イエロースライム
    {22, Ordinary(100), false, 0, kReptile | kMatter | kAquatic, kBlunt, kBlunt | kFire | kIce},  // 91 サンゴ獣
    {30, General(), true, 0, kAquatic, kThrust, kFire},  // 92 第四魔将軍レヴァイラ
    {30, Ordinary(90), false, 0, kFlying | kMagical | kDivine, kLight, kDark},  // 93 光の妖精
    {24, Ordinary(80), false, 0, kMounted | kHuman, kThrust, kEarth},  // 94 馬賊
    {24, Ordinary(70), false, 0, kBeast, kSlash, 0},  // 95 灰色狼
    {-1, Placed(), false, 0, kHuman, kThrust, 0},  // 96 衛士
    {26, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt},  // 97 銀の伯爵
    {26, Ordinary(70), false, 0, kFlying | kMatter, kThrust, kThrust | kWind},  // 98 ガーゴイル
    {26, Ordinary(70), false, 0, kMachine, kBlunt, kIce},  // 99 ボムボムボーイ
    {-1, Placed(), false, 0, kPlant, kBlunt, kFire},  // 100 安らぎきのこ
    {26, Ordinary(70), false, 0, kSoftBody, kBlunt, kSlash},  // 101 ミタメキノコ
    {30, General(), true, 0, kMatter, kBlunt, kBlunt | kWind},  // 102 第三魔将軍バフェゴット
    {30, Ordinary(90), false, 0, kInsect, kSlash, 0},  // 103 デスマンティス
    {28, Ordinary(70), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 104 ダークスケルトン
    {28, Ordinary(70), false, 0, kReptile, kThrust, kIce},  // 105 ベノムヴァイパー
    {28, Ordinary(70), false, 0, kFlying | kSoftBody, kLight, kSlash | kDark},  // 106 ピカボー
    {-1, Placed(), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 107 救命のオベリスク
    {-1, Placed(), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 108 速唱のオベリスク
    {28, Ordinary(70), false, 0, kBeast, kThrust, 0},  // 109 軍隊ねずみ
    {30, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 110 グリズリーナイト
    {28, Ordinary(70), false, 0, kFlying | kMagical, kFire, kIce},  // 111 フレイムマージ
    {28, Ordinary(70), false, 0, kFlying | kMagical, kIce, kFire},  // 112 フリーズマージ
    {28, Ordinary(70), false, 0, kFlying | kInsect, kThrust, kThrust | kWind},  // 113 地獄蝶
    {35, Boss(), true, 0, kFlying | kMagical, kLight, kDark},  // 114 白の守護精
    {35, Boss(), true, 0, kFlying | kMagical, kDark, kLight},  // 115 黒の守護精
    {32, Ordinary(70), false, 0, kMatter, kBlunt | kIce, kBlunt | kFire},  // 116 ユキダルマン
    {32, Ordinary(70), false, 0, kBeast, kBlunt, kFire | kEarth},  // 117 雪うさぎ
    {32, Ordinary(80), false, 0, kPlant | kUndead, kThrust, kFire},  // 118 ブルーローズ
    {40, Ordinary(80), false, 0, kFlying | kDragon, kThrust, kFire},  // 119 フリーズドラゴン
    {34, Ordinary(80), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 120 オクトエンペラー
    {34, Ordinary(70), false, 0, kFlying | kUndead | kAquatic | kHuman, kSlash | kDark, kFire | kLight},  // 121 亡霊船員
    {34, Ordinary(100), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 122 アカシオン
    {34, Ordinary(70), false, 0, kFlying, kThrust, kThrust | kWind},  // 123 ブラッドサッカー
    {34, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kThrust | kFire | kWind},  // 124 こんがりトマト
    {34, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 125 マングローブ
    {36, Ordinary(70), false, 0, kBeast | kDesert, kSlash, kIce},  // 126 砂狼
    {36, Ordinary(70), false, 0, kFlying | kBeast | kDesert, kThrust | kFire, kThrust | kIce | kWind},  // 127 デザートイーグル
    {36, Ordinary(70), false, 0, kPlant | kDesert, kThrust | kBlunt, kFire | kIce},  // 128 サボテン
    {36, Ordinary(70), false, 0, kInsect | kDesert, kThrust, kIce},  // 129 おおサソリ
    {36, Ordinary(80), false, 0, kBeast | kDesert, kSlash, kIce},  // 130 サンドベアー
    {35, Condition(8), true, 970, kReptile | kDesert | kDragon, kThrust, kIce},  // 131 デザートタイラント
    {38, Ordinary(70), false, 0, kUndead | kDesert | kHuman, kThrust, kFire | kLight},  // 132 殉葬者
    {38, Ordinary(70), false, 0, kFlying | kUndead | kDesert | kHuman, kBlunt, kFire | kLight},  // 133 死せる祈祷師
    {38, Ordinary(70), false, 0, kBeast | kUndead | kDesert, kSlash, kFire | kLight},  // 134 墓所の番犬
    {38, Ordinary(80), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 135 汎用防衛機兵
    {38, Ordinary(80), false, 0, kFlying | kMagical | kDesert, kEarth, kWind},  // 136 砂の妖精
    {45, Boss(), true, 0, kFlying | kUndead | kDesert | kHuman, kSlash | kBlunt, kFire | kLight},  // 137 バーサーカーソウル
    {40, Ordinary(70), false, 0, kMagical, kBlunt, kFire},  // 138 ミラーマジシャン
    {40, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 139 クリスタルツリー
    {40, Ordinary(70), false, 0, kSoftBody, 0, kSlash},  // 140 レッドスライム
    {40, Ordinary(70), false, 0, kReptile, kSlash, kIce},  // 141 ブレードリザード
    {40, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt | kFire},  // 142 氷水晶のゴーレム
    {45, General(), true, 0, 0, kBlunt, 0},  // 143 第二魔将軍セヴーリン
    {45, Always(), false, 0, kMachine | kHuman, kBlunt, 0},  // 144 オートマタ・攻撃型
    {45, Always(), false, 0, kMachine | kHuman, kBlunt, 0},  // 145 オートマタ・防御型
    {45, Always(), false, 0, kMachine | kHuman, kBlunt, 0},  // 146 オートマタ・支援型
    {42, Ordinary(100), false, 0, kHuman, kThrust | kLight | kDark, kLight | kDark},  // 147 悪魔崇拝者
    {42, Ordinary(80), false, 0, kMatter | kMachine, kSlash | kBlunt | kHuman, kBlunt},  // 148 汎用殺戮機兵
    {45, Condition(17), true, 976, kHuman, kThrust | kLight, kDark},  // 149 白銀の邪教神官
    {45, Condition(17), true, 977, kHuman, kThrust | kDark, kLight},  // 150 黒鉄の邪教神官
    {44, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 151 浪人
    {44, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 152 抜け忍
    {44, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 153 千年亀
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 154 保守派きのこ
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 155 革新派きのこ
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 156 中道派きのこ
    {50, General(), true, 0, 0, kSlash, 0},  // 157 第一魔将軍アスマス
    {45, Ordinary(70), false, 0, kSoftBody, 0, kSlash},  // 158 グリーンスライム
    {45, Ordinary(70), false, 0, kUndead | kHuman, kThrust, kFire | kLight},  // 159 アンデッドスレイブ
    {45, Ordinary(70), false, 0, kBeast, kSlash, 0},  // 160 魔界のペット
    {45, Ordinary(70), false, 0, 0, kBlunt, 0},  // 161 デモンズシビリアン
    {45, Ordinary(90), false, 0, kFlying, kThrust | kDark | kHuman, kThrust | kWind},  // 162 デモンズパトロール
    {45, Ordinary(70), false, 0, kMounted, kThrust | kDark | kHuman, kEarth},  // 163 デモンズキャプテン
    {45, Condition(38), true, 1012, kMounted, kThrust | kHuman, kEarth},  // 164 デモンズジェネラル
    {46, Ordinary(90), false, 0, kMounted, kThrust | kDark | kHuman, kEarth},  // 165 親衛隊
    {60, FinalBoss(), true, 0, 0, kSlash | kThrust | kBlunt, 0},  // 166 魔王
    {46, Ordinary(70), false, 0, kBeast, kThrust | kDark, 0},  // 167 山ねずみ
    {46, Ordinary(70), false, 0, kMounted | kBeast | kHuman, kThrust | kFlying, kEarth},  // 168 ケンタウロス
    {46, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 169 トレント
    {46, Ordinary(90), false, 0, kInsect, kSlash | kHuman, 0},  // 170 高原の蟷螂
    {48, Ordinary(90), false, 0, kReptile | kDragon, kThrust, kIce},  // 171 マウンテンサウルス
    {-1, Placed(), false, 0, kFlying | kMounted | kHuman | kDragon, kThrust, kThrust | kWind | kEarth},  // 172 修行中の竜騎士
    {48, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt},  // 173 ミスリルデューク
    {48, Ordinary(70), false, 0, kMachine, kBlunt, kIce},  // 174 ボムボムダンディ
    {48, Ordinary(70), false, 0, kFlying | kUndead, kThrust, kThrust | kFire | kWind | kLight},  // 175 ソウルスティーラー
    {48, Ordinary(90), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 176 ミスリルのオベリスク
    {60, Ordinary(90), false, 0, kFlying | kDragon, kThrust, kWind},  // 177 グランドドラゴン
    {48, Ordinary(80), false, 0, kPlant, kThrust, kFire},  // 178 幼生イーター
    {55, Boss(), true, 0, kPlant, kThrust, kFire},  // 179 ミニマムイーター
    {60, Ordinary(90), false, 0, kFlying | kDragon, kThrust, kIce},  // 180 レッドドラゴン
    {55, Boss(), true, 0, kDragon, kThrust, 0},  // 181 竜神
    {50, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kThrust | kFire | kWind},  // 182 ファイナルトマト
    {50, Ordinary(70), false, 0, kPlant | kDesert, kThrust | kBlunt, kFire},  // 183 竜舌蘭
    {52, Ordinary(80), false, 0, kFlying | kMagical, kWind, kEarth},  // 184 風の妖精
    {50, Ordinary(70), false, 0, kReptile | kDragon, kSlash, kIce},  // 185 ディノリザード
    {50, Ordinary(80), false, 0, kDragon, kThrust, 0},  // 186 ドラゴンパピー
    {52, Ordinary(100), false, 0, kFlying | kDivine, kThrust, kThrust | kWind | kLight},  // 187 堕ちたる者
    {52, Ordinary(70), false, 0, kFlying | kBeast, kThrust, kThrust | kWind | kDark},  // 188 ゴールデンホーク
    {52, Ordinary(90), false, 0, kFlying | kBeast, kThrust, kThrust | kWind},  // 189 ロック鳥
    {-1, Placed(), false, 0, kFlying | kHuman, kThrust, kThrust | kWind},  // 190 天空の見張り番
    {55, Ordinary(90), false, 0, kMatter, kBlunt, kBlunt | kDark},  // 191 金色の皇帝
    {55, Ordinary(80), false, 0, kMounted | kBeast | kHuman, kThrust | kFlying, kEarth},  // 192 サジタリウス
    {55, Ordinary(80), false, 0, kInsect | kDesert, kThrust | kFire, kIce},  // 193 アンタレス
    {55, Ordinary(80), false, 0, kBeast | kMagical, kBlunt, kDark},  // 194 ホーリーラビット
    {60, Ordinary(100), false, 0, kFlying | kDivine, kSlash, kDark},  // 195 エンジェルナイト
    {55, Ordinary(90), false, 0, kFlying | kMagical, kFire, kIce},  // 196 炎の妖精
    {55, Ordinary(80), false, 0, kMatter | kSoftBody, kFire, kSlash | kBlunt | kIce},  // 197 溶岩魔人
    {55, Ordinary(90), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 198 キラーマシン
    {55, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 199 ボルカノンタートル
    {55, Ordinary(80), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 200 リッチ
    {55, Ordinary(80), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 201 ダークストーカー
    {55, Ordinary(80), false, 0, kMachine, kThrust, kFire},  // 202 カラクリ衛兵
    {55, Ordinary(70), false, 0, kUndead, kBlunt, kFire | kIce | kLight},  // 203 血袋爆弾
    {55, Ordinary(90), false, 0, kFlying | kUndead, kThrust, kFire | kLight},  // 204 ヴァンパイア
    {55, Ordinary(70), false, 0, kBeast | kUndead, kThrust, kFire | kLight},  // 205 地獄ねずみ
    {60, Ordinary(90), false, 0, kFlying | kUndead | kDragon, kThrust, kFire | kLight},  // 206 ドラゴンゾンビ
    {55, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 207 ミラクルきのこ
    {55, Ordinary(70), false, 0, kFlying | kInsect, kThrust, kThrust | kWind},  // 208 ピュラウスタ
    {55, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 209 世界樹の枝
    {55, Ordinary(80), false, 0, kPlant, kThrust, kFire},  // 210 アンジャベル
    {55, Ordinary(70), false, 0, kFlying | kPlant | kSoftBody, kBlunt, kSlash | kFire},  // 211 もだま
    {55, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 212 トロール
    {60, Ordinary(90), false, 0, kFlying | kDragon, kThrust, kEarth},  // 213 スカイドラゴン
    {55, Ordinary(70), false, 0, kAquatic | kHuman, kThrust, kFire},  // 214 セイレーン
    {5, Ordinary(100), false, 0, kMounted | kHuman, kThrust, kEarth},  // 215 教官
    {45, Condition(18), true, 930, kBeast, kBlunt, 0},  // 216 草狼の長フェンリル
    {30, Condition(25), true, 932, kMounted | kUndead | kHuman, kThrust, kEarth},  // 217 伝説の騎士ランスロット
    {60, Condition(17), true, 934, kMagical, kBlunt, 0},  // 218 魔女の祭典ワルプルギス
    {55, Condition(29), true, 937, kFlying | kInsect, kBlunt, kLight},  // 219 堕天の眷属ベルゼビュート
    {50, Condition(32), true, 940, kFlying | kMagical, kSlash, 0},  // 220 泉の妖精ティターニア
    {55, Condition(8), true, 943, kReptile | kMatter, kThrust | kBlunt, kBlunt | kIce},  // 221 不沈魔獣アトラス
    {60, Condition(38), true, 945, kSoftBody, kDark | kSoftBody, kSlash},  // 222 這い寄る混沌ナイアーラ
    {40, Condition(26), true, 947, kFlying | kMagical | kUndead, kBlunt, kThrust | kFire | kWind | kLight},  // 223 始皇帝ノクレーン
    {45, Condition(8), true, 949, kAquatic, kThrust, kFire},  // 224 大海魔リバイアサン
    {35, Condition(25), true, 951, kHuman, kSlash, 0},  // 225 漂流者ガリバー
    {50, Condition(34), true, 953, kMachine, kThrust | kBlunt, kFire},  // 226 全知たるレ・トゥルグ・エイ
    {60, Condition(26), true, 955, kFlying | kDivine, kSlash | kThrust, 0},  // 227 堕ちた大天使ルシファー
    {35, Always(), true, 958, kHuman, kSlash | kBlunt, 0},  // 228 山賊の首魁ガント
    {45, Condition(24), true, 960, kPlant, kBlunt, kFire},  // 229 魅惑の芳香トリュフ
    {40, Condition(38), true, 962, kMagical, kLight, 0},  // 230 白の統率者アスクレピオス
    {40, Condition(38), true, 964, kMagical, kDark, 0},  // 231 黒の統率者アレイスター
    {55, Condition(23), true, 966, kFlying | kDragon, kSlash, 0},  // 232 邪眼竜ファフニール
    {45, Condition(38), true, 969, kMounted | kUndead | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 233 海賊王ドレイク
    {60, Condition(28), true, 971, kMagical | kMatter | kDesert, kBlunt, kBlunt | kWind},  // 234 悠久の都バビロニア
    {60, Condition(37), true, 973, kMatter | kMachine, kBlunt, kBlunt},  // 235 試作型幻創器Ｅ・Ｇ・Ｇ
    {55, Always(), true, 975, kFlying | kMagical | kUndead, kBlunt | kDark, kThrust | kFire | kWind | kLight},  // 236 名を奪われし王[????]
    {60, Condition(38), true, 979, 0, kBlunt, 0},  // 237 無の邪神ヌル
    {60, Always(), true, 984, kBeast, kBlunt, kDark},  // 238 四神を統べるもの麒麟
    {55, Condition(29), true, 986, kFlying | kDragon, kThrust, 0},  // 239 堕天の眷属アシュタロト
    {55, Condition(14), true, 988, kMachine, kBlunt, kIce},  // 240 爆裂博士ノーベル
    {55, Always(), true, 990, kDragon, kSlash | kThrust | kBlunt | kDivine, 0},  // 241 神殺しのツァラトゥストラ
    {55, Condition(8), true, 993, kReptile | kHuman | kDivine, kBlunt, 0},  // 242 誘惑者エヴァ
    {60, Condition(25), true, 994, kFlying | kBeast, kThrust | kFire, kThrust | kIce | kWind},  // 243 永遠の輪廻フェニックス
    {60, Condition(26), true, 997, kFlying | kHuman | kDivine, kSlash, 0},  // 244 天使長サキ
    {60, Condition(36), true, 999, kUndead | kDivine, kBlunt, kFire | kLight},  // 245 嘆きを叫ぶものイザナミ
    {60, Condition(25), true, 1001, kPlant, kBlunt, kFire},  // 246 大樹の精霊ユグドラシル
    {60, Condition(38), true, 1011, kHuman | kDivine, kSlash, 0},  // 247 現人神ジンム
    {15, Condition(9), true, 929, kFlying | kBeast, kThrust, 0},  // 248 黄金トサカ
    {5, Condition(18), true, 931, kBeast, kBlunt, 0},  // 249 セキト
    {10, Condition(8), true, 935, kMatter, kBlunt, kBlunt},  // 250 アイアンバロン
    {25, Condition(22), true, 942, kFlying | kBeast, kThrust, kThrust | kWind},  // 251 スカベンジャー
    {15, Condition(19), true, 944, kFlying | kSoftBody, kBlunt, kSlash},  // 252 メタルクロボー
    {15, Always(), true, 946, kFlying | kUndead | kHuman, kSlash, kFire | kLight},  // 253 獄死した大盗賊
    {25, Condition(17), true, 948, kSoftBody | kAquatic, kBlunt | kSoftBody, kSlash | kFire},  // 254 クラーケン
    {50, Condition(15), true, 954, kAquatic | kHuman, kBlunt, kFire},  // 255 海歌姫
    {25, Always(), true, 956, kHuman, kBlunt, 0},  // 256 鉄球のジン
    {30, Always(), true, 957, kHuman, kBlunt, 0},  // 257 呪詛のゴーン
    {30, Condition(38), true, 963, kBeast, kSlash, 0},  // 258 ねずみ大将軍
    {40, Condition(27), true, 965, kHuman, kIce, kFire},  // 259 雪女
    {35, Condition(38), true, 967, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 260 アカレギオン
    {40, Condition(30), true, 968, kFlying | kUndead | kAquatic | kHuman, kSlash | kDark, kFire | kLight},  // 261 亡霊船長
    {40, Always(), true, 974, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 262 八十八式最終防衛機兵
    {50, Condition(28), true, 978, kMatter | kMachine, kSlash | kBlunt | kHuman, kBlunt},  // 263 八十五式浄殺機兵
    {45, Always(), true, 972, kMachine | kHuman, kBlunt, 0},  // 264 オートマタ・作成代行型
    {45, Condition(12), true, 980, kBeast, kSlash, kWind},  // 265 白虎
    {45, Condition(12), true, 981, kReptile | kMatter, kBlunt, kBlunt | kFire},  // 266 玄武
    {45, Condition(12), true, 982, kFlying | kDragon, kThrust, kEarth},  // 267 青龍
    {45, Condition(12), true, 983, kFlying | kBeast, kThrust, kThrust | kIce},  // 268 朱雀
    {50, Condition(8), true, 989, kDragon, kThrust, kLight},  // 269 黒竜
    {50, Always(), true, 992, kFlying | kDivine, kSlash, kDark},  // 270 はぐれ天使
    {55, Condition(23), true, 995, kFlying | kDivine, kSlash, kDark},  // 271 白翼の天使
    {55, Condition(23), true, 996, kFlying | kDivine, kSlash, kLight},  // 272 黒翼の天使
    {55, Always(), true, 998, kFlying | kMagical | kUndead, kDark, kFire | kLight},  // 273 死霊術士の怨霊
    {55, Condition(12), true, 1000, kFlying | kBeast, kThrust, kThrust | kWind | kDark},  // 274 ケツアルコアトル
    {55, Condition(12), true, 1002, kMounted | kHuman, kThrust, kEarth},  // 275 アレクサンドロス
    {55, Condition(8), true, 1003, kMounted | kBeast | kHuman, kThrust, kEarth},  // 276 ジンギスカン
    {55, Condition(25), true, 1004, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 277 ネルソン
    {55, Condition(27), true, 1005, kFlying | kMagical, kFire, kIce},  // 278 ネロ
    {55, Condition(17), true, 1006, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 279 ビスマルク
    {55, Condition(12), true, 1007, kHuman, kSlash, 0},  // 280 ギルガメシュ
    {55, Condition(17), true, 1008, kFlying | kBeast, kThrust, kThrust | kWind},  // 281 パチャクティ
    {55, Condition(8), true, 1009, kFlying | kUndead, kThrust, kFire | kLight},  // 282 ヴラド
    {55, Condition(12), true, 1010, kDragon, kThrust | kBlunt, kSlash | kThrust | kBlunt | kFire | kIce | kWind | kEarth | kDark},  // 283 ジギスムント
    {20, Condition(12), true, 950, kBeast | kHuman, kSlash, 0},  // 284 ケットシー
    {20, Condition(11), true, 936, kFlying | kInsect, kThrust, kThrust | kWind},  // 285 アグリアス
    {30, Condition(12), true, 961, kUndead | kHuman, kSlash, kFire | kLight},  // 286 太古の剣聖
    {50, Condition(17), true, 985, kInsect, kSlash | kHuman, 0},  // 287 プロトファスマ
    {50, Condition(9), true, 991, kPlant | kDesert, kThrust | kBlunt, kFire},  // 288 月下美人
    {40, Condition(31), true, 987, kPlant, kThrust, kFire},  // 289 臆病イーター
    {30, Condition(8), true, 959, kFlying | kBeast | kReptile, kBlunt, 0},  // 290 バシリスク
    {30, Always(), false, 0, kMounted | kUndead | kHuman, kThrust, kEarth},  // 291 円卓の騎士
    {38, Ordinary(80), false, 0, kReptile | kDesert | kHuman, kThrust, kIce},  // 292 ゴーゴン
    {0, Always(), false, 0, kFlying, 0, 0},  // 293 デコイバルーン
    {50, Always(), false, 0, kAquatic | kHuman, kThrust, kFire},  // 294 プロデューサさん
    {55, Always(), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 295 歩兵のゾンビ
    {55, Always(), false, 0, kMounted | kUndead | kHuman, kThrust, kFire | kLight},  // 296 騎兵のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kSlash | kDark, kFire | kLight},  // 297 剣士のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kSlash | kBlunt, kFire | kLight},  // 298 闘士のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kThrust, kFire | kLight},  // 299 狩人のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 300 癒術のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 301 破術のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 302 巫術のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kBlunt, kFire | kLight},  // 303 徒手のゾンビ
    {55, Ordinary(90), false, 0, kMounted | kHuman, kThrust, kEarth},  // 304 コンクエスタ
    {55, Ordinary(90), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 305 バッカニア
    {55, Ordinary(100), false, 0, kHuman, kSlash, 0},  // 306 人斬り
    {55, Ordinary(90), false, 0, kHuman, kSlash, 0},  // 307 グラディエイター
    {55, Condition(7), false, 0, 0, kSlash, 0},  // 308 ■デバッグかかし
    {60, Ordinary(100), false, 0, kInsect, kSlash, 0},  // 309 リーブラ
    {55, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 310 ケルベロス
    {55, Ordinary(90), false, 0, kFlying | kInsect, kThrust, kThrust | kWind},  // 311 あやみはびる
    {55, Ordinary(70), false, 0, kPlant | kDesert, kThrust | kBlunt, kFire},  // 312 松露玉
    {55, Ordinary(70), false, 0, kFlying | kUndead | kAquatic | kHuman, kSlash | kDark, kFire | kLight},  // 313 土左衛門
    {55, Ordinary(70), false, 0, kAquatic, kBlunt, kFire},  // 314 テッポウウオ
    {55, Ordinary(70), false, 0, kSoftBody | kAquatic, 0, kSlash | kFire},  // 315 パープルスライム
    {60, Ordinary(100), false, 0, kFlying | kBeast, kThrust, kThrust | kWind | kDark},  // 316 雷鳥
    {55, Ordinary(80), false, 0, kBeast | kDesert, kThrust, kIce},  // 317 火鼠
    {55, Ordinary(90), false, 0, kFlying | kDesert, kThrust, kThrust | kIce | kWind},  // 318 レッドデビル
    {60, Ordinary(100), false, 0, kReptile | kDesert | kDragon, kThrust, kIce},  // 319 ボルカサウルス
    {55, Ordinary(90), false, 0, kMatter, kBlunt, kBlunt | kLight},  // 320 オブシ男
    {60, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 321 メタルタートル
    {55, Ordinary(100), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 322 破滅のオベリスク
    {55, Ordinary(90), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 323 デストロイヤー
    {0, Placed(), false, 0, kFlying, 0, 0},  // 324 オートビット
    {0, Placed(), false, 0, kFlying, 0, 0},  // 325 リカバーユニット
    {0, Placed(), false, 0, kFlying, 0, 0},  // 326 デコイバルーン
    {55, Ordinary(90), false, 0, kFlying | kMagical, kBlunt, kLight},  // 327 占星術師
    {55, Ordinary(90), false, 0, kMagical, kBlunt, kDark},  // 328 錬金術師
    {55, Ordinary(100), false, 0, kFlying | kMagical | kDivine, kFire | kIce | kWind | kEarth | kLight | kDark, 0},  // 329 虹の妖精
    {55, Ordinary(80), false, 0, kFlying | kBeast | kDivine, kThrust, kThrust | kWind},  // 330 ヤタガラス
    {55, Ordinary(90), false, 0, kMagical | kUndead | kDesert | kHuman, kThrust, kFire | kLight},  // 331 ファラオの従僕
    {55, Ordinary(90), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 332 影に潜むもの
    {55, Ordinary(100), false, 0, kBeast | kMagical | kUndead, kBlunt, kFire | kLight},  // 333 カオスラビット
    {55, Ordinary(90), false, 0, kFlying | kUndead, kThrust, kThrust | kFire | kWind | kLight},  // 334 深淵の翼手
    {60, Ordinary(100), false, 0, kFlying | kUndead, kThrust, kFire | kLight},  // 335 エルダーヴァンパイア
    {60, Ordinary(100), false, 0, kFlying | kDragon, kThrust, kDark},  // 336 ゴールドドラゴン
    {55, Ordinary(90), false, 0, kReptile | kDragon, kSlash, kIce},  // 337 ドラコフェンサー
    {55, Ordinary(90), false, 0, kReptile, kThrust, kIce},  // 338 真実の瞳の蛇
    {55, Ordinary(90), false, 0, kFlying | kPlant | kDragon, kBlunt, kThrust | kFire | kWind},  // 339 ドラゴンフルーツ
    {55, Ordinary(90), false, 0, kReptile | kHuman | kDivine, kThrust, kIce},  // 340 メデューサ
    {55, Ordinary(90), false, 0, kBeast | kMagical | kDivine, kThrust, 0},  // 341 ユニコーン
    {60, Ordinary(100), false, 0, kFlying | kDivine, kSlash, 0},  // 342 片翼の天使
    {-1, Placed(), false, 0, kMounted | kHuman, kThrust, kEarth},  // 343 塔の騎士
    {-1, Placed(), false, 0, kHuman, kBlunt, 0},  // 344 塔の癒し手
    {-1, Placed(), false, 0, kHuman, kSlash | kBlunt, 0},  // 345 塔の蛮勇
    {-1, Placed(), false, 0, kHuman, kThrust, 0},  // 346 塔の守護者
    {55, Always(), false, 0, kMagical | kMatter | kDesert, kBlunt, kBlunt | kWind},  // 347 バビロンのオベリスク
    {55, Always(), false, 0, kDesert | kHuman, kSlash, 0},  // 348 バビロンの剣闘士
    {55, Always(), false, 0, kMounted | kDesert | kHuman, kThrust, kEarth},  // 349 バビロンの巡回兵
    {55, Always(), false, 0, kMagical | kDesert | kHuman, kBlunt, 0},  // 350 バビロンの魔術師
    {55, Always(), false, 0, kDesert | kHuman, kSlash, 0},  // 351 バビロンの暗殺者
    {55, Condition(17), false, 0, kFlying | kMagical, kBlunt, 0},  // 352 祭典の小悪魔
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 353 戦士の幻創
    {55, Always(), false, 0, kHuman, kThrust | kFlying, 0},  // 354 弓使いの幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 355 盗賊の幻創
    {55, Always(), false, 0, kHuman, kSlash | kBlunt, 0},  // 356 農家の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 357 格闘家の幻創
    {55, Always(), false, 0, kMounted | kHuman, kThrust | kLight, kEarth},  // 358 騎士の幻創
    {55, Always(), false, 0, kMounted | kHuman, kThrust, kEarth},  // 359 弓騎兵の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 360 白魔術師の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 361 黒魔術師の幻創
    {55, Always(), false, 0, kHuman, kSlash | kBlunt, 0},  // 362 蛮族の幻創
    {55, Always(), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 363 海賊の幻創
    {55, Always(), false, 0, kMounted | kAquatic | kHuman, kThrust, kFire | kEarth},  // 364 タコ魔術師の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 365 学者の幻創
    {55, Always(), false, 0, kHuman, kThrust, 0},  // 366 守護の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 367 賢者の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 368 魔女の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 369 狂戦士の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 370 侍の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 371 忍者の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 372 巫女の幻創
    {55, Always(), false, 0, kFlying | kMounted | kHuman | kDragon, kThrust, kThrust | kWind | kEarth},  // 373 竜騎士の幻創
    {55, Always(), false, 0, kFlying | kDivine, kBlunt, kThrust | kWind},  // 374 有翼人の幻創
    {55, Always(), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 375 機動戦士の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 376 着飾り家の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 377 覇者の幻創
    {60, Condition(38), false, 0, 0, kBlunt, 0},  // 378 無に付き従うもの
    {55, General(), true, 0, 0, kBlunt | kDark, 0},  // 379 第零魔将軍レクダウェル
    {-1, Placed(), false, 0, kFlying | kDivine, kSlash | kThrust, 0},  // 380 人類の庇護者ルシファー
};
// clang-format on

// Skills a kind keeps to itself, by enemy id.
struct OwnSkills {
    std::int32_t id;
    std::vector<std::int32_t> skills;
};

const std::vector<OwnSkills>& SingleOwners() {
    static const std::vector<OwnSkills> owners = {
        {216, {336, 337, 338, 339}},
        {226, {359, 360, 361, 362, 363, 364, 365}},
        {255, {351, 354}},
        {270, {356}},
        {279, {386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 399}},
        {294, {352, 353}},
        {324, {397}},
        {325, {398}},
    };
    return owners;
}

constexpr std::int32_t kFirstPhantomId = 353, kLastPhantomId = 377;
constexpr std::int32_t kFirstPhantomSkill = 440, kPhantomSkillCount = 9;
constexpr std::int32_t kLaunchedDecoyId = 326;

// Skills of 244-358 that only the player's jobs learn (the item actions
// 277-288 are left out separately).
constexpr std::int32_t kPlayerOnlySkills[] = {245, 247, 248, 249, 250, 251, 253, 254, 261, 266, 267, 268, 271,
                                              272, 273, 274, 275, 293, 294, 296, 302, 303, 307, 340, 343};
constexpr std::int32_t kFirstItemAction = 277, kLastItemAction = 288;
constexpr std::int32_t kFirstSharedSkill = 244, kLastSharedSkill = 358;

bool KeptBySingleOwner(std::int32_t skill) {
    return std::ranges::any_of(SingleOwners(),
                               [skill](const OwnSkills& owner) { return std::ranges::count(owner.skills, skill) != 0; });
}

// The skills the unique kinds without skills of their own share out.
const std::vector<std::int32_t>& SharedSkills() {
    static const std::vector<std::int32_t> shared = [] {
        std::vector<std::int32_t> skills;
        for (std::int32_t skill = kFirstSharedSkill; skill <= kLastSharedSkill; ++skill) {
            const bool itemAction = skill >= kFirstItemAction && skill <= kLastItemAction;
            if (itemAction || std::ranges::count(kPlayerOnlySkills, skill) != 0 || KeptBySingleOwner(skill)) continue;
            skills.push_back(skill);
        }
        return skills;
    }();
    return shared;
}

CEnemyJobData& Slot(std::int32_t id) { return g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)]; }

std::string_view NameOf(std::int32_t id) { return EnemyNames()[static_cast<std::size_t>(id - kFirstEnemyId)]; }

bool IsBossAppearance(std::int32_t type) {
    return type == kAppearBoss || type == kAppearGeneral || type == kAppearFinalBoss;
}

std::int32_t BandHp(std::int32_t level) {
    constexpr std::int32_t kHpByBand[] = {190, 450, 1200, 9300, 12000, 64000, 167000};
    return kHpByBand[std::clamp(level, 0, 60) / 10];
}

struct ExperienceRule {
    std::int32_t base, floorBase, fullKills, floorKills;
};

ExperienceRule ExperienceFor(const EnemyTags& tags) {
    if (tags.appearance.type == kAppearOrdinary) return {150, 45, 10, 30};
    if (IsBossAppearance(tags.appearance.type)) return {5000, 500, 1, 1};
    if (tags.unique) return {1000, 500, 1, 3};
    if (tags.appearance.type == kAppearPlaced) return {100, 10, 5, 10};
    return {120, 45, 10, 20};
}

std::int32_t HpFor(const EnemyTags& tags) {
    if (tags.appearance.type == kAppearPlaced) return 600;
    const bool strong = tags.unique || IsBossAppearance(tags.appearance.type);
    return BandHp(tags.level) * (strong ? 10 : 1);
}

// A special-drop condition type with how many rows carry it and its
// parameters; kFromRow marks a parameter the row decides (the elements it is
// weak to for a killing element, a job in turn for a job in the party, half
// its HP for a killing blow).
struct DealtCondition {
    std::int32_t type;
    std::int32_t rows;
    std::int32_t first = 0;
    std::int32_t second = 0;
};
constexpr std::int32_t kFromRow = -1;
constexpr std::int32_t kKillElement = 42, kJobInParty = 17, kKillDamage = 54;

// Every row's special-drop condition type but the never-met ones, most
// frequent first, as designed (the typed rows included).
constexpr DealtCondition kDealtConditions[] = {
    {kKillElement, 74, kFromRow}, {59, 58, 100}, {kJobInParty, 32, kFromRow}, {49, 27, 0x100}, {41, 24, 3},
    {39, 11}, {46, 10, 2}, {kKillDamage, 10, kFromRow}, {56, 9}, {0, 9}, {63, 8, 0}, {61, 7, 50}, {57, 5},
    {62, 5, 0}, {65, 5, 1}, {51, 4, 1}, {53, 4}, {8, 3, 32}, {43, 3, 2}, {70, 3, 1}, {29, 2}, {40, 2},
    {55, 2, 100}, {60, 2, 100}, {66, 2, 50}, {67, 2}, {68, 2}, {10, 1}, {47, 1}, {52, 1, 8}, {58, 1}, {64, 1},
    {69, 1, 24}};
// The condition types of the typed rows (32, 33, 35, 36, 49, 166, 243, 248,
// 293, 308, 380), which the deck leaves to them.
constexpr std::int32_t kTypedRowConditions[] = {46, 41, 1, 46, 59, 1, 60, 56, 1, 49, 1};

constexpr std::int32_t kPlacedDrop = 684;
constexpr std::int32_t kNoDropIds[] = {100, 166, 293, 324, 325, 326, 378};
constexpr std::int32_t kLootedPlacedIds[] = {107, 108};  // the obelisks
constexpr std::uint32_t kAttackElementBits = 0x3f7;
constexpr std::int32_t kPlayerJobsDealt = 28;

enum class DropStyle { ThreeMaterials, TwoMaterialsEquipment, MaterialTwoEquipment };

// Deals drops and special-drop conditions to the rows written from tags, in
// id order, by the rules at the head of the file.
class DropDealer {
public:
    DropDealer() {
        for (const MaterialRow& row : MaterialRows())
            if (row.orderValue > 0 && row.orderValue < kFirstValuableOrder) materials_.push_back(row.id);
        for (const WeaponRow& row : WeaponRows()) equipment_.push_back({row.def.baseLevel, row.id});
        for (const ArmorRow& row : ArmorRows()) equipment_.push_back({row.def.baseLevel, row.id});
        std::ranges::sort(equipment_);
        for (const DealtCondition& condition : kDealtConditions) deck_.push_back(condition);
        for (const std::int32_t type : kTypedRowConditions)
            for (DealtCondition& condition : deck_)
                if (condition.type == type) --condition.rows;
    }

    void Deal(std::int32_t id, const EnemyTags& tags, EnemyJobDefinition& row) {
        if (std::ranges::count(kNoDropIds, id) != 0) return NeverMet(row, kNoDrop);
        const bool placed = tags.appearance.type == kAppearPlaced;
        if (placed && std::ranges::count(kLootedPlacedIds, id) == 0) return NeverMet(row, kPlacedDrop);
        DealDrops(id, tags, row);
        row.specialDropCondition = NextCondition(row, tags);
    }

private:
    static constexpr std::int32_t kFirstValuableOrder = 8000;
    static constexpr int kOrdinaryWithEquipment = 74, kOrdinaryMixed = 175;

    static void NeverMet(EnemyJobDefinition& row, std::int32_t item) {
        row.normalDrop = row.rareDrop = row.specialDrop = item;
        row.specialDropCondition = {kNeverMet, 0, 0};
    }

    DropStyle StyleOf(const EnemyTags& tags, bool& rareRepeatsNormal) {
        rareRepeatsNormal = false;
        if (tags.appearance.type != kAppearOrdinary)
            return tags.unique || IsBossAppearance(tags.appearance.type) ? DropStyle::MaterialTwoEquipment
                                                                        : DropStyle::ThreeMaterials;
        const int j = ordinary_++;
        rareRepeatsNormal = j % 20 == 10;
        if (j % 30 == 15) return DropStyle::MaterialTwoEquipment;
        const int k = mixed_++;
        const bool equipment = (k + 1) * kOrdinaryWithEquipment / kOrdinaryMixed > k * kOrdinaryWithEquipment / kOrdinaryMixed;
        return equipment ? DropStyle::TwoMaterialsEquipment : DropStyle::ThreeMaterials;
    }

    void DealDrops(std::int32_t id, const EnemyTags& tags, EnemyJobDefinition& row) {
        bool rareRepeatsNormal = false;
        const DropStyle style = StyleOf(tags, rareRepeatsNormal);
        const std::int32_t level = std::clamp(tags.level, 0, 60);
        const auto count = static_cast<std::int32_t>(materials_.size());
        const std::int32_t start = std::min(level * (count - 4) / 60 + id % 4, count - 3);
        auto material = [&](std::int32_t step) { return materials_[static_cast<std::size_t>(start + step)]; };
        row.normalDrop = material(0);
        row.rareDrop = rareRepeatsNormal ? material(0) : material(1);
        row.specialDrop = material(2);
        if (style != DropStyle::ThreeMaterials) row.specialDrop = Equipment(level);
        if (style == DropStyle::MaterialTwoEquipment) row.rareDrop = Equipment(level);
    }

    std::int32_t Equipment(std::int32_t level) {
        const auto reached = std::ranges::upper_bound(equipment_, std::pair{level, kNoDrop});
        const auto last = static_cast<std::int32_t>(std::max<std::ptrdiff_t>(reached - equipment_.begin(), 1)) - 1;
        const std::int32_t back = equipmentTurn_++ % 6;
        return equipment_[static_cast<std::size_t>(std::max(last - back, 0))].second;
    }

    SpecialCondition NextCondition(const EnemyJobDefinition& row, const EnemyTags& tags) {
        for (std::size_t tried = 0; tried < deck_.size(); ++tried) {
            DealtCondition& condition = deck_[next_++ % deck_.size()];
            if (condition.rows <= 0) continue;
            --condition.rows;
            return {condition.type, FirstParameter(condition, row, tags), condition.second};
        }
        return {kNeverMet, 0, 0};  // the deck is exactly as long as the rows dealt; never reached
    }

    std::int32_t FirstParameter(const DealtCondition& condition, const EnemyJobDefinition& row,
                                const EnemyTags& tags) {
        if (condition.first != kFromRow) return condition.first;
        switch (condition.type) {
        case kKillElement: {
            const std::uint32_t weak = tags.weak & kAttackElementBits;
            return static_cast<std::int32_t>(weak != 0 ? weak : kFire);
        }
        case kJobInParty: return jobTurn_++ % kPlayerJobsDealt;
        case kKillDamage: return row.maxHp / 2;
        default: return 0;
        }
    }

    std::vector<std::int32_t> materials_;
    std::vector<std::pair<std::int32_t, std::int32_t>> equipment_;  // (base level, id)
    std::vector<DealtCondition> deck_;
    std::size_t next_ = 0;
    int ordinary_ = 0, mixed_ = 0;
    std::int32_t equipmentTurn_ = 0, jobTurn_ = 0;
};

// The tactics of a row written from its tags; sharedTurn counts the unique
// kinds that have taken a shared skill so far.
std::vector<TacticsEntry> TacticsFor(std::int32_t id, const EnemyTags& tags, std::size_t& sharedTurn) {
    constexpr TacticsEntry kPlainAttack{0, 1, 0, 1};
    constexpr std::int32_t kThirtyPercent = 292, kOpposingTarget = 1;
    if (id == kLaunchedDecoyId) return {};
    std::vector<std::int32_t> own;
    const auto owner = std::ranges::find(SingleOwners(), id, &OwnSkills::id);
    if (owner != SingleOwners().end())
        own = owner->skills;
    else if (id >= kFirstPhantomId && id <= kLastPhantomId)
        own = {kFirstPhantomSkill + (id - kFirstPhantomId) % kPhantomSkillCount};
    else if (tags.unique)
        own = {SharedSkills()[sharedTurn++ % SharedSkills().size()]};
    std::vector<TacticsEntry> tactics;
    for (const std::int32_t skill : own) tactics.push_back({kThirtyPercent, kOpposingTarget, skill, 1});
    tactics.push_back(kPlainAttack);
    return tactics;
}

void WriteFromTags(std::int32_t id, const EnemyTags& tags, std::size_t& sharedTurn, DropDealer& drops) {
    const std::int32_t level = std::max(tags.level, 0);
    const ExperienceRule experience = ExperienceFor(tags);
    EnemyJobDefinition row{.name = NameOf(id),
                           .id = id,
                           .sprite = 100,
                           .imageCode = 32,
                           .maxHp = HpFor(tags),
                           .strength = 10 + 2 * level,
                           .magic = 8 + 2 * level,
                           .maxMp = 10 + 5 * level,
                           .speed = 100,
                           .move = 4.5,
                           .hit = 1.0 + level / 5,
                           .evasion = 3 + level / 5,
                           .range = 1,
                           .experienceBase = experience.base,
                           .experienceFloorBase = experience.floorBase,
                           .fullExperienceKills = experience.fullKills,
                           .floorKills = experience.floorKills,
                           .uniqueNumber = tags.unique ? id : -1,
                           .recommendedLevel = tags.level,
                           .appearance = tags.appearance};
    drops.Deal(id, tags, row);
    const auto rated = static_cast<std::int32_t>(tags.creature | tags.weak);
    const auto attack = static_cast<std::int32_t>(tags.attack);
    std::vector<FieldAttribute> attributes;
    if (rated != 0) attributes.push_back({32, rated, 150});
    if (attack != 0) attributes.push_back({33, attack, 0});
    Slot(id).Set(row, TacticsFor(id, tags, sharedTurn), attributes);
}

// The rows typed in full; each is checked against its tags by the tests.
void WriteFullRows() {
    Slot(32).Set({.name = NameOf(32), .id = 32, .sprite = 100, .imageCode = 0x20, .maxHp = 50, .strength = 10,
                  .magic = 8, .maxMp = 10, .speed = 100, .move = 1.5, .hit = 1.0, .evasion = 3, .critical = 0,
                  .range = 1, .experienceBase = 100, .experienceFloorBase = 10, .fullExperienceKills = 15,
                  .floorKills = 200, .normalDrop = 684, .rareDrop = 685, .specialDrop = 320,
                  .specialDropCondition = {46, 2, 0}, .uniqueNumber = -1, .recommendedLevel = 0,
                  .appearance = {2, 70, 0}},
                 {{292, 1, 67, 1}, {0, 1, 4, 1}},
                 {{256, 92, 1}, {32, 0x4, 75}, {32, 0x200000, 200}, {33, 0x4, 0}});
    Slot(33).Set({.name = NameOf(33), .id = 33, .sprite = 100, .sheetX = 128, .imageCode = 0x20, .maxHp = 80,
                  .strength = 12, .magic = 10, .maxMp = 10, .speed = 110, .move = 4.3, .hit = 1.2, .evasion = 2,
                  .critical = 0, .range = 1, .experienceBase = 120, .experienceFloorBase = 15,
                  .fullExperienceKills = 30, .floorKills = 60, .normalDrop = 686, .rareDrop = 687,
                  .specialDrop = 723, .specialDropCondition = {41, 3, 0}, .uniqueNumber = -1,
                  .recommendedLevel = 0, .appearance = {2, 70, 0}},
                 {{0, 1, 0, 1}},
                 {{32, 0x4000, 200}, {64, 0xf0060, 50}, {33, 0x1, 0}, {8, 10, 0}, {9, 5, 0}});
    Slot(35).Set({.name = NameOf(35), .id = 35, .sprite = 102, .imageCode = 0x30, .maxHp = 600, .strength = 20,
                  .magic = 10, .maxMp = 10, .speed = 100, .move = 7.0, .hit = 4.0, .evasion = 8, .critical = 0,
                  .range = 1, .experienceBase = 100, .experienceFloorBase = 10, .fullExperienceKills = 5,
                  .floorKills = 10, .normalDrop = 684, .rareDrop = 684, .specialDrop = 684,
                  .specialDropCondition = {1, 0, 0}, .uniqueNumber = -1, .recommendedLevel = -1,
                  .appearance = {3, 0, 0}},
                 {{72, 3, 573, 0}, {68, 0, 573, 0}, {8, 1, 1, 1}},
                 {{32, 0x80, 150}, {32, 0x2000, 200}, {64, 0x200, 100}, {32, 0x2000000, 200},
                  {64, 0x20000000, 50}, {33, 0x2, 0}});
    Slot(36).Set({.name = NameOf(36), .id = 36, .sprite = 100, .imageCode = 0x3060, .maxHp = 5000, .strength = 25,
                  .magic = 22, .maxMp = 50, .speed = 100, .move = 3.0, .hit = 2.0, .evasion = 5, .critical = 0,
                  .range = 2, .experienceBase = 1000, .experienceFloorBase = 500, .fullExperienceKills = 1,
                  .floorKills = 3, .normalDrop = 684, .rareDrop = 778, .specialDrop = 235,
                  .specialDropCondition = {46, 2, 0}, .uniqueNumber = 9, .recommendedLevel = 5,
                  .appearance = {8, 32, 0}},
                 {{97, 1, 68, 1}, {292, 1, 67, 2}, {0, 1, 4, 1}},
                 {{32, 0x4, 25},          {32, 0x2, 75},         {32, 0x1, 125},       {32, 0x200000, 200},
                  {64, 0x780, 100},       {64, 0x1f0000, 50},    {64, 0x4000000, 50},  {64, 0x800, 100},
                  {64, 0x7, 100},         {64, 0x18, 50},        {96, 12, 0},          {256, 24, 1},
                  {256, 25, 2},           {256, 64, 3},          {64, 0x12000001, 50}, {64, 0x210f03ff, 30},
                  {64, 0xc00, 100},       {256, 57, 3},          {256, 192, 1},        {256, 92, 1},
                  {33, 0x4, 0}});
    Slot(49).Set({.name = NameOf(49), .id = 49, .sprite = 110, .imageCode = 0x2080, .maxHp = 10000, .strength = 24,
                  .magic = 16, .maxMp = 40, .speed = 100, .move = 7.0, .hit = 3.0, .evasion = 8, .critical = 0,
                  .range = 2, .experienceBase = 5000, .experienceFloorBase = 500, .fullExperienceKills = 1,
                  .floorKills = 1, .normalDrop = 614, .rareDrop = 636, .specialDrop = 614,
                  .specialDropCondition = {59, 100, 0}, .uniqueNumber = 48, .recommendedLevel = 10,
                  .appearance = {5, 0, 0}},
                 {{293, 1, 0, 1}, {291, 3, 88, 1}, {300, 1, 85, 2}, {192, 3, 55, 3}, {194, 1, 52, 2},
                  {212, 1, 0, 1}, {0, 1, 67, 2}},
                 {{32, 0x20, 150}, {32, 0x10000, 200}, {64, 0x18, 50}, {96, 16, 0}, {256, 24, 2}, {256, 25, 2},
                  {256, 64, 3}, {64, 0x12000000, 50}, {64, 0x210f03ff, 50}, {64, 0x1, 70}, {64, 0xc00, 100},
                  {256, 29, 3}, {33, 0x1, 0}});
    Slot(166).Set({.name = NameOf(166), .id = 166, .sprite = 176, .imageCode = 0x2080, .maxHp = 999999,
                   .strength = 80, .magic = 55, .maxMp = 1000, .speed = 100, .move = 6.0, .hit = 20.0,
                   .evasion = 32, .critical = 0, .range = 2, .experienceBase = 5000, .experienceFloorBase = 500,
                   .fullExperienceKills = 1, .floorKills = 1, .normalDrop = kNoDrop, .rareDrop = kNoDrop,
                   .specialDrop = kNoDrop, .specialDropCondition = {1, 100, 0}, .uniqueNumber = 330,
                   .recommendedLevel = 60, .appearance = {6, 0, 0}},
                  {{295, 3, 2022, 1}, {295, 3, 2019, 1}, {300, 1, 231, 2}, {22, 1, 234, 1}, {292, 1, 232, 3},
                   {294, 1, 233, 3}, {303, 3, 230, 3}, {193, 3, 2027, 1}, {186, 1, 211, 3}, {291, 1, 85, 3},
                   {292, 1, 101, 2}, {295, 1, 100, 2}, {291, 1, 120, 1}, {292, 1, 103, 1}, {295, 1, 102, 1},
                   {0, 1, 231, 2}},
                  {{96, 24, 0}, {256, 24, 3}, {256, 25, 3}, {256, 64, 3}, {64, 0x12000000, 50},
                   {64, 0x210f03ff, 70}, {64, 0x1, 80}, {64, 0xc00, 100}, {256, 74, 1}, {256, 32, 3}, {7, 20, 0},
                   {8, 10, 0}, {33, 0x7, 0}});
    Slot(243).Set({.name = NameOf(243), .id = 243, .sprite = 279, .imageCode = 0x40002080, .maxHp = 460000,
                   .strength = 255, .magic = 255, .maxMp = 1000, .speed = 150, .move = 9.0, .hit = 40.0,
                   .evasion = 95, .critical = 0, .range = 4, .experienceBase = 1000, .experienceFloorBase = 500,
                   .fullExperienceKills = 50, .floorKills = 100, .normalDrop = 691, .rareDrop = 678,
                   .specialDrop = 623, .specialDropCondition = {60, 100, 0}, .uniqueNumber = 413,
                   .recommendedLevel = 60, .appearance = {25, 0, 0}},
                  {{366, 1, 2003, 1}, {397, 1, 412, 1}, {387, 3, 3001, 6}, {388, 3, 3002, 7}, {389, 3, 3003, 8},
                   {390, 3, 3004, 9}, {391, 3, 3005, 10}, {392, 3, 3006, 11}, {393, 3, 3007, 12},
                   {394, 3, 3008, 13}, {395, 3, 3009, 14}, {396, 3, 3010, 15}},
                  {{96, 24, 0},          {256, 24, 3},         {256, 25, 3},        {256, 64, 3},
                   {64, 0x12000000, 50}, {64, 0x210f03ff, 70}, {64, 0x1, 80},       {64, 0xc00, 100},
                   {64, 0x9, 90},        {256, 192, 3},        {256, 191, 3},       {7, 20, 0},
                   {8, 10, 0},           {64, 0x4000000, 30},  {64, 0x100000, 100}, {32, 0x80, 50},
                   {32, 0x2, 125},       {32, 0x40, 150},      {32, 0x1000, 250},   {64, 0x200, 100},
                   {256, 18, 3},         {32, 0x1000, 200},    {32, 0x4000, 125},   {64, 0x20000000, 80},
                   {32, 0x10, 0},        {32, 0x20, 200},      {64, 0x61, 100},     {64, 0xf0000, 50},
                   {256, 128, 1},        {256, 93, 2},         {256, 211, 2},       {256, 195, 1},
                   {256, 32, 1},         {33, 0x12, 0},        {34, 0x10, 100}});
    Slot(248).Set({.name = NameOf(248), .id = 248, .sprite = 209, .imageCode = 0x20, .maxHp = 18000,
                   .strength = 34, .magic = 28, .maxMp = 100, .speed = 150, .move = 7.0, .hit = 10.0,
                   .evasion = 15, .critical = 0, .range = 10, .experienceBase = 1000, .experienceFloorBase = 500,
                   .fullExperienceKills = 1, .floorKills = 3, .normalDrop = 688, .rareDrop = 711,
                   .specialDrop = 865, .specialDropCondition = {56, 0, 0}, .uniqueNumber = 11,
                   .recommendedLevel = 15, .appearance = {9, 5, 7}},
                  {{194, 3, 202, 3}, {292, 1, 262, 3}, {130, 1, 2003, 1}, {105, 1, 236, 2}, {129, 1, 2003, 1},
                   {100, 1, 23, 1}, {0, 1, 18, 3}, {0, 1, 186, 1}},
                  {{96, 12, 0}, {256, 24, 1}, {256, 25, 2}, {256, 64, 3}, {64, 0x12000001, 50},
                   {64, 0x210f03ff, 30}, {64, 0xc00, 100}, {256, 57, 1}, {256, 31, 1}, {256, 38, 1}, {256, 70, 1},
                   {8, 15, 0}, {32, 0x1000, 125}, {32, 0x4000, 150}, {33, 0x2, 0}});
    Slot(293).Set({.name = NameOf(293), .id = 293, .sprite = 220, .imageCode = 0x200020, .maxHp = 1, .strength = 1,
                   .magic = 1, .maxMp = 0, .speed = 100, .move = 7.0, .hit = 1.0, .evasion = 1, .critical = 0,
                   .range = 1, .experienceBase = 10, .experienceFloorBase = 5, .fullExperienceKills = 1,
                   .floorKills = 5, .normalDrop = kNoDrop, .rareDrop = kNoDrop, .specialDrop = kNoDrop,
                   .specialDropCondition = {1, 0, 0}, .uniqueNumber = -1, .recommendedLevel = 0,
                   .appearance = {0, 0, 0}},
                  {}, {{64, 0x200, 100}, {256, 18, 1}, {32, 0x1000, 125}, {256, 136, 1}, {256, 145, 1}});
    Slot(308).Set({.name = NameOf(308), .id = 308, .sprite = 0, .imageCode = 0x2040, .maxHp = 50000000,
                   .strength = 255, .magic = 0, .maxMp = 50, .speed = 200, .move = 0.5, .hit = 0.1, .evasion = 70,
                   .critical = 0, .range = 1, .experienceBase = 10000, .experienceFloorBase = 1000,
                   .fullExperienceKills = 100, .floorKills = 100, .normalDrop = 822, .rareDrop = 3,
                   .specialDrop = 244, .specialDropCondition = {49, 65792, 0}, .uniqueNumber = -1,
                   .recommendedLevel = 55, .appearance = {7, 0, 0}},
                  {{270, 1, 142, 1}}, {{8, 10, 0}, {256, 32, 1}, {256, 143, 1}, {33, 0x1, 0}});
    Slot(380).Set({.name = NameOf(380), .id = 380, .sprite = 303, .imageCode = 0x820040, .maxHp = 4600000,
                   .strength = 255, .magic = 255, .maxMp = 9999, .speed = 125, .move = 10.0, .hit = 30.0,
                   .evasion = 95, .critical = 0, .range = 2, .experienceBase = 100, .experienceFloorBase = 10,
                   .fullExperienceKills = 5, .floorKills = 10, .normalDrop = 684, .rareDrop = 684,
                   .specialDrop = 684, .specialDropCondition = {1, 0, 0}, .uniqueNumber = -1,
                   .recommendedLevel = -1, .appearance = {3, 0, 0}},
                  {{0, 3, 2000, 3}, {291, 1, 368, 3}, {66, 0, 427, 1}, {0, 0, 83, 3}, {0, 0, 82, 3},
                   {70, 0, 252, 3}, {292, 0, 301, 1}, {105, 0, 169, 2}, {292, 0, 171, 3}, {292, 0, 137, 3},
                   {293, 0, 145, 3}, {23, 0, 331, 3}, {0, 0, 74, 3}, {0, 1, 368, 3}},
                  {{96, 24, 0},          {256, 24, 3},         {256, 25, 3},        {256, 64, 3},
                   {64, 0x12000000, 50}, {64, 0x210f03ff, 70}, {64, 0x1, 80},       {64, 0xc00, 100},
                   {64, 0x9, 90},        {256, 192, 3},        {256, 191, 3},       {7, 20, 0},
                   {8, 10, 0},           {64, 0x4000000, 30},  {64, 0x100000, 100}, {32, 0x8000000, 150},
                   {64, 0x20000c00, 100}, {64, 0x101f0fff, 50}, {64, 0x4000000, 50}, {256, 193, 1},
                   {64, 0x200, 100},     {256, 18, 1},         {32, 0x1000, 125},   {96, 100, 0},
                   {64, 0x150f0fff, 100}, {256, 166, 1},       {256, 161, 1},       {256, 32, 3},
                   {256, 160, 1},        {256, 10, 3},         {256, 93, 2},        {33, 0x3, 0}});
}

constexpr std::int32_t kFullRowIds[] = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};

}  // namespace

void InitEnemyJobTable() {
    g_EnemyJobTable = {};
    std::size_t sharedTurn = 0;
    DropDealer drops;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const std::int32_t id = slot + kFirstEnemyId;
        if (std::ranges::find(kFullRowIds, id) == std::end(kFullRowIds)) WriteFromTags(id, kTags[slot], sharedTurn, drops);
    }
    WriteFullRows();
}

std::span<const EnemyTags> EnemyJobTags() { return kTags; }

}  // namespace qm
