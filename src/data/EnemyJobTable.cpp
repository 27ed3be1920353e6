// The enemy kinds, ids 32 to 380 in slots 0 to 348 (slot = id - 32); the
// last three slots stay default rows. Names come from the enemy name list,
// which is in the same order. Element and family bits are those of
// ElementBits.h.
//
// Eleven rows are typed in full, exactly as designed, and written first: the
// first slime, the wolf, the patrol rider, the giant slime, the sixth
// general, the demon king, the phoenix, the golden cockscomb, the decoy
// balloon, the debug scarecrow and the protector. Every other row is written
// from its tags (level, appearance, unique and hunt marks, creature, attack
// and weak elements) by these rules. "Rank": general (the generals and the
// final boss), boss, unique (appearance waits on a condition), always-there
// unique, placed, launched (324-326), or ordinary (everything else).
//
// Sheets and cells
// - Sheet: ids between two anchors take the sheets between them in id order,
//   sheet = s0 + (s1 - s0) x (id - i0) / (i1 - i0), anchors (id, sheet):
//   (32, 100) (35, 102) (49, 110) (166, 176) (215, 208); (216, 252)
//   (247, 283); (248, 209) (290, 251); (291, 284) (380, 303). The launched
//   balloon 326 takes the open-field balloon's sheet 220. A 32-pixel kind
//   that shares its sheet with the ids just before it stands at x 128 or 256
//   (the count of those ids mod 3, times 128); other kinds at x 0.
// - Cell, drawn size (magnification): the world tree 246 256 (4); 221, 224 and the
//   battleship 279 192 (3); generals and bosses 128 (2); level-60 dragons
//   144 (3); titled uniques 216-247 and other dragons 96 (3); other
//   uniques 64 (2); mounted and machine kinds 48; everything else 32 (0).
//   Every size over its magnification is a sheet cell of 32, 48 or 64
//   pixels, the only cells a unit's sprite layout cuts: the level-60
//   dragons read 48-pixel cells (at 4 they would read 36, which no layout
//   knows, and be drawn from a single pixel).
// - Sprite flags: 0x10000 the battleship; 0x20000 the fallen archangel 227;
//   0x40000 the world tree; 0x80000 the two placed obelisks 107, 108;
//   0x100000 the mud men 42, 43, the lava man 197 and the slimes 90, 140,
//   158, 315; 0x200000 32-pixel fliers that are no insect, plant or undead;
//   0x400000 the zombies 295-303; 0x800000 the angels 195, 227, 244, 270,
//   271, 272, 342; 0x8000000 the fairies and spirits 53, 69, 93, 114, 115,
//   136, 184, 196, 220, 273, 329; 0x10000000 fliers of 128 pixels or more and
//   the unique flying dragons; 0x20000000 the sea giants 221, 224.
//
// Parameters (L = the level, -1 counting as 0)
// - HP of ordinary kinds, by band (levels 0-9, 10-19, ... 50-59, 60) with
//   (lowest, middle, highest) = (25, 190, 2000) (90, 450, 3600)
//   (240, 1200, 9000) (1800, 9300, 40000) (3000, 12000, 60000)
//   (16000, 64000, 300000) (167000, 640000, 2560000): the band's rows are
//   sorted by toughness (8 L + id mod 5, +12 matter, machine or dragon, +6
//   reptile or mounted, +3 beast or human, -4 flying, -6 insect, -8 soft
//   body, +10 at a 100 percent chance, -10 at 50) and climb geometrically
//   from the lowest to just under the middle (middle - middle / 20), then
//   from just over it (middle + middle / 20) to the highest; the row or two
//   rows between take the middle (or under and over) so that, typed rows
//   counted, half the band lies on each side. Values of 1000 or more are
//   rounded to tens.
// - Other HP: the world tree 50112200; launched units, 235 and 273 1;
//   placed units by role (45 400, 60 800, 96 700, 100 300, the obelisks
//   3000, 172 and 190 8000, the tower's four 30000, 24000, 36000, 40000);
//   uniques 12 x the band's middle x (1 + (id mod 5) / 4); generals and
//   bosses 25 x the middle; kinds met always 3 x, on a condition 2 x the
//   middle x (1 + (id mod 4) / 4).
// - Strength (10.5 + L / 2 + 0.028 L^2) x (1 + 0.1 (id mod 5 - 2)); magic
//   (11 + L / 2 + 0.05 L^2) x (1 + 0.1 (id / 5 mod 5 - 2)). Casters (magical
//   family, or a plain attack of magic elements only) x 0.7 strength and
//   x 1.4 magic, other fighters x 0.8 magic; beasts, insects, reptiles and
//   dragons x 1.15 and x 0.7; matter and machines x 1.2 and x 0.6; then x 2
//   for generals and bosses, x 1.5 for uniques; at most 777 and 999.
// - Maximum MP: the world tree 99999; uniques, generals and bosses
//   100 + 20 L; others 10 + 4 L; casters x 3. Matter and machines that do
//   not cast hold twice what their dearest move costs (0 when every move is
//   free), and no kind holds less than its dearest move costs: each can pay
//   for every rule of its tactics at full MP.
// - Speed 100 + 5 (id mod 5 - 2), +15 beast or mounted, +10 flying or
//   insect, -30 plant, -25 matter, -20 soft body, -10 machine or undead,
//   within 50..255; the fleeing metal kurobo 252 255.
// - Move 4.5 + 0.3 (id mod 3 - 1), +1.5 flying, +2.5 mounted, +1.0 beast,
//   +0.5 insect, -2.5 plant or soft body, -1.5 matter, -0.5 machine or
//   undead, to a tenth, within 0.5..16.0; obelisks 0.5, the kurobo 16.0.
// - Hit (1 + 0.3 L) x 1.5 for archers (a plain attack carrying the flying
//   bit) x the might above, to a tenth; launched units 999.0.
// - Evasion 2 + L / 3, +10 uniques, generals and bosses, +5 flying, +8
//   insect, +3 beast, -2 matter or machine; the kurobo 120.
// - Critical: the blade masters 80 (2), 103 (3), 151 (3), 152 (4), 170 (3),
//   201 (3), 225 (2), 286 (6), 287 (6), 306 (6), 307 (2), 332 (3), 351 (4),
//   355 (2), 370 (4), 371 (4); 0 otherwise.
// - Range, first that holds: the battleship 25; archers 6; a plain attack of
//   magic elements only 4; casters that are not ordinary, and bosses, 3;
//   cells of 64 or more, uniques and generals, and shelled reptiles (a blunt
//   attack) 2; otherwise 1.
// - Experience (base, floor base, full kills, floor kills): generals and the
//   final boss 5000, 500, 1, 1; bosses 5000, 2000, 1, 3; uniques 1000, 500,
//   1, 3 (5 from level 40); always-there uniques 2000, 1000, 1, 5; placed
//   100, 10, 5, 10; launched 10, 5, 1, 5. Others: base 100, 120, 150, 200,
//   150, 120 by id mod 6, doubled at a 100 percent chance, 300 at 50, +250
//   at level 60; floor base 3/10, 3/8 or 1/2 of it by id mod 3 (at least
//   5); kills (10, 20), (20, 60), (10, 30), (20, 40) by id mod 4.
// - Unique number: the id for unique kinds, else -1. Appearance: the tag's
//   type; the kinds that wait on a condition take its parameters from
//   WaitingConditions, chosen by the kind's name, home region and request
//   title, so that every one can be met and its "出現条件" names real
//   things: a month of the element its name or home calls for (fire for the
//   berserker, ice for the sea monster, darkness for the black dragon and
//   the vampire lord); the ordinary kin it leads, to be felled in its own
//   region (ten mud men, thirty wolves, ten wild horses) or wiped out near it
//   (the water fairies, the ice field's dragons, the palace's rabbits and
//   angel knights); the job its title calls (a witch for the witches'
//   festival and its imp, a white mage or shrine maiden for the raising of
//   the dead); materials it would come for, which enemies drop (the four
//   gods' furs, shells, scales and feathers, fish for the runaway cat);
//   gear worn (desert garb for the mirage city); the fallen it avenges
//   (the archangel's two kin, the two wings before their chief); the area it
//   is entered from (the wreck's cabin for the ghost captain); and the event
//   text that brings it (the captain's call, the army rats, the fused
//   アカシオン, the white orbs and the woken seals of the two temples, the
//   treasure island's reef, the dark nest's torches, the hundred floors, the
//   halls of nothing). Conditions without parameters (wipe out the area,
//   divine arms, a death, a song, every class) keep (0, 0).
//
// Drops: every row written by rule takes its three drops and the condition
// its special drop waits on from the drop sheet (EnemyDropSheet.cpp), one
// row a kind.
//
// Tactics: the rows written by rule take the lists of EnemyJobTactics.cpp,
// whose head gives their rules.
//
// Attributes, in order
// - Uniques, generals and bosses: reach + 12, 16, 20 or 24 (by L / 20).
// - Effectiveness: each family at 200 (flying 125; uniques and bosses 150);
//   the weak elements at 150 (125); the elements it shrugs off (its own
//   magic elements, blunt for soft bodies, slash and thrust for matter, dark
//   for the undead, less its weak ones) at 75 (50 for the undead and the
//   strong).
// - Status resistance: uniques, generals and bosses (0x12000000, 50),
//   (0x210f03ff, 30 / 50 / 70 by L below 30 / below 50 / more), (0x1, 70 or
//   80 from 50), (0xc00, 100); others (0x200, 100) for matter, machines,
//   the undead and launched units, (0xf0060, 50) for beasts and insects,
//   (0x18, 50) from level 30, (0x1f0000, 50) from level 50.
// - Auto skills at level 1, 2 from 30, 3 from 50: 92 soft bodies without an
//   attack; 24 strong kinds and L >= 25; 25 strong kinds and L >= 25 when
//   L >= 45 or undead, matter, machine or plant; 64 strong kinds and nimble
//   (flying, beast, insect) kinds from 30; 32 casters from 40 and strong
//   kinds from 45; 192 casters from 20; 57 hunt targets below 50; 18 (flight)
//   every kind of the flying family, whatever its level: bats, birds, fairies,
//   ghosts, winged insects, dragons and the launched units cross water and
//   holes as the typed balloon does; 31 casters below 40.
// - Bonuses: evasion + 5 + L / 10 for beasts and insects; critical + 5 for
//   the blade masters. Last the plain attack's elements (kind 33).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyDropSheet.h"
#include "data/EnemyJobKinds.h"
#include "data/EnemyJobTactics.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm {
namespace {

using namespace qm::elements;
using namespace qm::enemy_kinds;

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
    {0, Ordinary(70), false, 0, kFlying | kBeast, kPierce, 0},  // 34 ワイルドチキン
    {-1, Placed(), false, 0, kMounted | kHuman, kPierce, kEarth},  // 35 巡回騎兵
    {5, Condition(8), true, 928, kSoftBody, kBlunt, kSlash},  // 36 ジャイアントスライム
    {4, Ordinary(100), false, 0, kMounted | kHuman, kPierce, kEarth},  // 37 修練官
    {2, Ordinary(70), false, 0, kBeast, kBlunt, 0},  // 38 暴れ馬
    {25, Condition(13), true, 938, kFlying, kPierce, kPierce | kWind},  // 39 マジックハンター
    {4, Ordinary(50), false, 0, kBeast, kPierce, 0},  // 40 家ねずみ
    {4, Ordinary(50), false, 0, kFlying | kInsect, kPierce, kPierce | kWind},  // 41 痺れ毒蛾
    {4, Ordinary(70), false, 0, kMatter | kSoftBody, kBlunt, kSlash | kBlunt},  // 42 マッドマン
    {10, Condition(18), true, 933, kMatter | kSoftBody, kBlunt | kEarth, kSlash | kBlunt},  // 43 マッドキング
    {14, Ordinary(70), false, 0, kUndead | kHuman, kPierce, kFire | kLight},  // 44 ゾンビ
    {-1, Placed(), false, 0, kHuman, kBlunt, 0},  // 45 癒し手
    {6, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt | kWind},  // 46 岩男
    {6, Ordinary(70), false, 0, kFlying, kPierce, kPierce | kWind},  // 47 おおこうもり
    {6, Ordinary(70), false, 0, kReptile, kPierce, kIce},  // 48 ポイズンスネイク
    {10, General(), true, 0, kReptile, kSlash, kIce},  // 49 第六魔将軍マーモムンド
    {8, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kPierce | kFire | kWind},  // 50 空飛ぶトマト
    {8, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 51 ウッドマン
    {8, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 52 マジカルきのこ
    {8, Ordinary(90), false, 0, kFlying | kMagical, kBlunt, kFire},  // 53 水の妖精
    {30, Condition(23), true, 939, kFlying | kMagical, kIce, kFire},  // 54 オンディーナ
    {10, Ordinary(70), false, 0, kBeast, kSlash | kFire, kIce},  // 55 ファイアフォックス
    {10, Ordinary(80), false, 0, kBeast, kSlash, 0},  // 56 ビーストウォーリア
    {10, Ordinary(80), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 57 山亀
    {12, Ordinary(90), false, 0, kReptile | kDragon, kPierce, kIce},  // 58 グリーンサウルス
    {15, Condition(8), true, 941, kBeast, kSlash, 0},  // 59 バーサークウォーリア
    {-1, Placed(), false, 0, kHuman, kSlash | kBlunt, 0},  // 60 蛮勇戦士
    {12, Ordinary(70), false, 0, kFlying | kSoftBody, kBlunt, kSlash | kLight},  // 61 クロボー
    {30, Ordinary(100), false, 0, kFlying | kSoftBody, kBlunt, kSlash | kLight},  // 62 ボスクロボー
    {12, Ordinary(70), false, 0, kPlant, kBlunt, kFire},  // 63 香りきのこ
    {12, Ordinary(80), false, 0, kReptile, kSlash, kIce},  // 64 リザードソルジャー
    {12, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt | kIce},  // 65 紅蓮岩男
    {15, Boss(), true, 0, kFlying | kMatter | kSoftBody, kBlunt, kSlash | kBlunt | kIce},  // 66 アカクロボー
    {14, Ordinary(90), false, 0, kBeast, kPierce, 0},  // 67 城ねずみ
    {14, Ordinary(90), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 68 スケルトンナイト
    {14, Ordinary(90), false, 0, kFlying | kMagical | kUndead, kDark, kFire | kLight},  // 69 ゴーストウィザード
    {20, General(), true, 0, kFlying | kMagical | kUndead, kDark, kPierce | kFire | kWind | kLight},  // 70 第五魔将軍ルカイム
    {14, Ordinary(80), false, 0, kFlying | kInsect, kPierce, kPierce | kWind},  // 71 ハイテンション・モス
    {16, Ordinary(70), false, 0, kAquatic, kBlunt, kFire},  // 72 アサルトフィッシュ
    {16, Ordinary(80), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 73 タコキング
    {16, Ordinary(70), false, 0, kFlying | kBeast, kPierce, kPierce | kWind},  // 74 シーバード
    {20, Ordinary(100), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 75 下っ端海賊
    {20, Ordinary(100), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 76 海賊チーフ
    {20, Boss(), true, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 77 海賊頭領
    {18, Ordinary(70), false, 0, kPlant, kPierce, kFire},  // 78 ワイルドローズ
    {18, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kPierce | kFire | kWind},  // 79 南国トマト
    {22, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 80 野盗の剣士
    {22, Ordinary(80), false, 0, kHuman, kPierce | kFlying, 0},  // 81 野盗の弓使い
    {20, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 82 グラスタートル
    {20, Ordinary(70), false, 0, kFlying | kMagical, kBlunt, kPierce | kFire | kWind},  // 83 空飛ぶ魔本
    {20, Ordinary(100), false, 0, kFlying | kMagical | kMatter, kBlunt, kBlunt | kDark},  // 84 魔法のランプ
    {20, Ordinary(80), false, 0, kMachine, kPierce | kBlunt, kFire},  // 85 カラクリ司書
    {35, Condition(16), true, 952, kMachine, kPierce | kBlunt, 0},  // 86 スプリンクラーの司書
    {35, Condition(16), false, 0, kFlying | kMatter, kBlunt, kBlunt},  // 87 補助消火ユニット
    {22, Ordinary(80), false, 0, kMachine, kPierce | kBlunt, kFire},  // 88 狂える司書
    {22, Ordinary(90), false, 0, kAquatic | kHuman, kPierce, kFire},  // 89 人魚
    {20, Ordinary(70), false, 0, kSoftBody | kAquatic, 0, kSlash | kFire},  // 90 イエロースライム
    {22, Ordinary(100), false, 0, kReptile | kMatter | kAquatic, kBlunt, kBlunt | kFire | kIce},  // 91 サンゴ獣
    {30, General(), true, 0, kAquatic, kPierce, kFire},  // 92 第四魔将軍レヴァイラ
    {30, Ordinary(90), false, 0, kFlying | kMagical | kDivine, kLight, kDark},  // 93 光の妖精
    {24, Ordinary(80), false, 0, kMounted | kHuman, kPierce, kEarth},  // 94 馬賊
    {24, Ordinary(70), false, 0, kBeast, kSlash, 0},  // 95 灰色狼
    {-1, Placed(), false, 0, kHuman, kPierce, 0},  // 96 衛士
    {26, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt},  // 97 銀の伯爵
    {26, Ordinary(70), false, 0, kFlying | kMatter, kPierce, kPierce | kWind},  // 98 ガーゴイル
    {26, Ordinary(70), false, 0, kMachine, kBlunt, kIce},  // 99 ボムボムボーイ
    {-1, Placed(), false, 0, kPlant, kBlunt, kFire},  // 100 安らぎきのこ
    {26, Ordinary(70), false, 0, kSoftBody, kBlunt, kSlash},  // 101 ミタメキノコ
    {30, General(), true, 0, kMatter, kBlunt, kBlunt | kWind},  // 102 第三魔将軍バフェゴット
    {30, Ordinary(90), false, 0, kInsect, kSlash, 0},  // 103 デスマンティス
    {28, Ordinary(70), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 104 ダークスケルトン
    {28, Ordinary(70), false, 0, kReptile, kPierce, kIce},  // 105 ベノムヴァイパー
    {28, Ordinary(70), false, 0, kFlying | kSoftBody, kLight, kSlash | kDark},  // 106 ピカボー
    {-1, Placed(), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 107 救命のオベリスク
    {-1, Placed(), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 108 速唱のオベリスク
    {28, Ordinary(70), false, 0, kBeast, kPierce, 0},  // 109 軍隊ねずみ
    {30, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 110 グリズリーナイト
    {28, Ordinary(70), false, 0, kFlying | kMagical, kFire, kIce},  // 111 フレイムマージ
    {28, Ordinary(70), false, 0, kFlying | kMagical, kIce, kFire},  // 112 フリーズマージ
    {28, Ordinary(70), false, 0, kFlying | kInsect, kPierce, kPierce | kWind},  // 113 地獄蝶
    {35, Boss(), true, 0, kFlying | kMagical, kLight, kDark},  // 114 白の守護精
    {35, Boss(), true, 0, kFlying | kMagical, kDark, kLight},  // 115 黒の守護精
    {32, Ordinary(70), false, 0, kMatter, kBlunt | kIce, kBlunt | kFire},  // 116 ユキダルマン
    {32, Ordinary(70), false, 0, kBeast, kBlunt, kFire | kEarth},  // 117 雪うさぎ
    {32, Ordinary(80), false, 0, kPlant | kUndead, kPierce, kFire},  // 118 ブルーローズ
    {40, Ordinary(80), false, 0, kFlying | kDragon, kPierce, kFire},  // 119 フリーズドラゴン
    {34, Ordinary(80), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 120 オクトエンペラー
    {34, Ordinary(70), false, 0, kFlying | kUndead | kAquatic | kHuman, kSlash | kDark, kFire | kLight},  // 121 亡霊船員
    {34, Ordinary(100), false, 0, kSoftBody | kAquatic, kBlunt, kSlash | kFire},  // 122 アカシオン
    {34, Ordinary(70), false, 0, kFlying, kPierce, kPierce | kWind},  // 123 ブラッドサッカー
    {34, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kPierce | kFire | kWind},  // 124 こんがりトマト
    {34, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 125 マングローブ
    {36, Ordinary(70), false, 0, kBeast | kDesert, kSlash, kIce},  // 126 砂狼
    {36, Ordinary(70), false, 0, kFlying | kBeast | kDesert, kPierce | kFire, kPierce | kIce | kWind},  // 127 デザートイーグル
    {36, Ordinary(70), false, 0, kPlant | kDesert, kPierce | kBlunt, kFire | kIce},  // 128 サボテン
    {36, Ordinary(70), false, 0, kInsect | kDesert, kPierce, kIce},  // 129 おおサソリ
    {36, Ordinary(80), false, 0, kBeast | kDesert, kSlash, kIce},  // 130 サンドベアー
    {35, Condition(8), true, 970, kReptile | kDesert | kDragon, kPierce, kIce},  // 131 デザートタイラント
    {38, Ordinary(70), false, 0, kUndead | kDesert | kHuman, kPierce, kFire | kLight},  // 132 殉葬者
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
    {42, Ordinary(100), false, 0, kHuman, kPierce | kLight | kDark, kLight | kDark},  // 147 悪魔崇拝者
    {42, Ordinary(80), false, 0, kMatter | kMachine, kSlash | kBlunt | kHuman, kBlunt},  // 148 汎用殺戮機兵
    {45, Condition(17), true, 976, kHuman, kPierce | kLight, kDark},  // 149 白銀の邪教神官
    {45, Condition(17), true, 977, kHuman, kPierce | kDark, kLight},  // 150 黒鉄の邪教神官
    {44, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 151 浪人
    {44, Ordinary(80), false, 0, kHuman, kSlash, 0},  // 152 抜け忍
    {44, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 153 千年亀
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 154 保守派きのこ
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 155 革新派きのこ
    {44, Ordinary(50), false, 0, kPlant, kBlunt, kFire},  // 156 中道派きのこ
    {50, General(), true, 0, 0, kSlash, 0},  // 157 第一魔将軍アスマス
    {45, Ordinary(70), false, 0, kSoftBody, 0, kSlash},  // 158 グリーンスライム
    {45, Ordinary(70), false, 0, kUndead | kHuman, kPierce, kFire | kLight},  // 159 アンデッドスレイブ
    {45, Ordinary(70), false, 0, kBeast, kSlash, 0},  // 160 魔界のペット
    {45, Ordinary(70), false, 0, 0, kBlunt, 0},  // 161 デモンズシビリアン
    {45, Ordinary(90), false, 0, kFlying, kPierce | kDark | kHuman, kPierce | kWind},  // 162 デモンズパトロール
    {45, Ordinary(70), false, 0, kMounted, kPierce | kDark | kHuman, kEarth},  // 163 デモンズキャプテン
    {45, Condition(38), true, 1012, kMounted, kPierce | kHuman, kEarth},  // 164 デモンズジェネラル
    {46, Ordinary(90), false, 0, kMounted, kPierce | kDark | kHuman, kEarth},  // 165 親衛隊
    {60, FinalBoss(), true, 0, 0, kSlash | kPierce | kBlunt, 0},  // 166 魔王
    {46, Ordinary(70), false, 0, kBeast, kPierce | kDark, 0},  // 167 山ねずみ
    {46, Ordinary(70), false, 0, kMounted | kBeast | kHuman, kPierce | kFlying, kEarth},  // 168 ケンタウロス
    {46, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 169 トレント
    {46, Ordinary(90), false, 0, kInsect, kSlash | kHuman, 0},  // 170 高原の蟷螂
    {48, Ordinary(90), false, 0, kReptile | kDragon, kPierce, kIce},  // 171 マウンテンサウルス
    {-1, Placed(), false, 0, kFlying | kMounted | kHuman | kDragon, kPierce, kPierce | kWind | kEarth},  // 172 修行中の竜騎士
    {48, Ordinary(80), false, 0, kMatter, kBlunt, kBlunt},  // 173 ミスリルデューク
    {48, Ordinary(70), false, 0, kMachine, kBlunt, kIce},  // 174 ボムボムダンディ
    {48, Ordinary(70), false, 0, kFlying | kUndead, kPierce, kPierce | kFire | kWind | kLight},  // 175 ソウルスティーラー
    {48, Ordinary(90), false, 0, kMagical | kMatter, kBlunt, kBlunt | kWind},  // 176 ミスリルのオベリスク
    {60, Ordinary(90), false, 0, kFlying | kDragon, kPierce, kWind},  // 177 グランドドラゴン
    {48, Ordinary(80), false, 0, kPlant, kPierce, kFire},  // 178 幼生イーター
    {55, Boss(), true, 0, kPlant, kPierce, kFire},  // 179 ミニマムイーター
    {60, Ordinary(90), false, 0, kFlying | kDragon, kPierce, kIce},  // 180 レッドドラゴン
    {55, Boss(), true, 0, kDragon, kPierce, 0},  // 181 竜神
    {50, Ordinary(70), false, 0, kFlying | kPlant, kBlunt, kPierce | kFire | kWind},  // 182 ファイナルトマト
    {50, Ordinary(70), false, 0, kPlant | kDesert, kPierce | kBlunt, kFire},  // 183 竜舌蘭
    {52, Ordinary(80), false, 0, kFlying | kMagical, kWind, kEarth},  // 184 風の妖精
    {50, Ordinary(70), false, 0, kReptile | kDragon, kSlash, kIce},  // 185 ディノリザード
    {50, Ordinary(80), false, 0, kDragon, kPierce, 0},  // 186 ドラゴンパピー
    {52, Ordinary(100), false, 0, kFlying | kDivine, kPierce, kPierce | kWind | kLight},  // 187 堕ちたる者
    {52, Ordinary(70), false, 0, kFlying | kBeast, kPierce, kPierce | kWind | kDark},  // 188 ゴールデンホーク
    {52, Ordinary(90), false, 0, kFlying | kBeast, kPierce, kPierce | kWind},  // 189 ロック鳥
    {-1, Placed(), false, 0, kFlying | kHuman, kPierce, kPierce | kWind},  // 190 天空の見張り番
    {55, Ordinary(90), false, 0, kMatter, kBlunt, kBlunt | kDark},  // 191 金色の皇帝
    {55, Ordinary(80), false, 0, kMounted | kBeast | kHuman, kPierce | kFlying, kEarth},  // 192 サジタリウス
    {55, Ordinary(80), false, 0, kInsect | kDesert, kPierce | kFire, kIce},  // 193 アンタレス
    {55, Ordinary(80), false, 0, kBeast | kMagical, kBlunt, kDark},  // 194 ホーリーラビット
    {60, Ordinary(100), false, 0, kFlying | kDivine, kSlash, kDark},  // 195 エンジェルナイト
    {55, Ordinary(90), false, 0, kFlying | kMagical, kFire, kIce},  // 196 炎の妖精
    {55, Ordinary(80), false, 0, kMatter | kSoftBody, kFire, kSlash | kBlunt | kIce},  // 197 溶岩魔人
    {55, Ordinary(90), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 198 キラーマシン
    {55, Ordinary(90), false, 0, kReptile | kMatter, kBlunt, kBlunt | kIce},  // 199 ボルカノンタートル
    {55, Ordinary(80), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 200 リッチ
    {55, Ordinary(80), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 201 ダークストーカー
    {55, Ordinary(80), false, 0, kMachine, kPierce, kFire},  // 202 カラクリ衛兵
    {55, Ordinary(70), false, 0, kUndead, kBlunt, kFire | kIce | kLight},  // 203 血袋爆弾
    {55, Ordinary(90), false, 0, kFlying | kUndead, kPierce, kFire | kLight},  // 204 ヴァンパイア
    {55, Ordinary(70), false, 0, kBeast | kUndead, kPierce, kFire | kLight},  // 205 地獄ねずみ
    {60, Ordinary(90), false, 0, kFlying | kUndead | kDragon, kPierce, kFire | kLight},  // 206 ドラゴンゾンビ
    {55, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 207 ミラクルきのこ
    {55, Ordinary(70), false, 0, kFlying | kInsect, kPierce, kPierce | kWind},  // 208 ピュラウスタ
    {55, Ordinary(80), false, 0, kPlant, kBlunt, kFire},  // 209 世界樹の枝
    {55, Ordinary(80), false, 0, kPlant, kPierce, kFire},  // 210 アンジャベル
    {55, Ordinary(70), false, 0, kFlying | kPlant | kSoftBody, kBlunt, kSlash | kFire},  // 211 もだま
    {55, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 212 トロール
    {60, Ordinary(90), false, 0, kFlying | kDragon, kPierce, kEarth},  // 213 スカイドラゴン
    {55, Ordinary(70), false, 0, kAquatic | kHuman, kPierce, kFire},  // 214 セイレーン
    {5, Ordinary(100), false, 0, kMounted | kHuman, kPierce, kEarth},  // 215 教官
    {45, Condition(18), true, 930, kBeast, kBlunt, 0},  // 216 草狼の長フェンリル
    {30, Condition(25), true, 932, kMounted | kUndead | kHuman, kPierce, kEarth},  // 217 伝説の騎士ランスロット
    {60, Condition(17), true, 934, kMagical, kBlunt, 0},  // 218 魔女の祭典ワルプルギス
    {55, Condition(29), true, 937, kFlying | kInsect, kBlunt, kLight},  // 219 堕天の眷属ベルゼビュート
    {50, Condition(32), true, 940, kFlying | kMagical, kSlash, 0},  // 220 泉の妖精ティターニア
    {55, Condition(8), true, 943, kReptile | kMatter, kPierce | kBlunt, kBlunt | kIce},  // 221 不沈魔獣アトラス
    {60, Condition(38), true, 945, kSoftBody, kDark | kSoftBody, kSlash},  // 222 這い寄る混沌ナイアーラ
    {40, Condition(26), true, 947, kFlying | kMagical | kUndead, kBlunt, kPierce | kFire | kWind | kLight},  // 223 始皇帝ノクレーン
    {45, Condition(8), true, 949, kAquatic, kPierce, kFire},  // 224 大海魔リバイアサン
    {35, Condition(25), true, 951, kHuman, kSlash, 0},  // 225 漂流者ガリバー
    {50, Condition(34), true, 953, kMachine, kPierce | kBlunt, kFire},  // 226 全知たるレ・トゥルグ・エイ
    {60, Condition(26), true, 955, kFlying | kDivine, kSlash | kPierce, 0},  // 227 堕ちた大天使ルシファー
    {35, Always(), true, 958, kHuman, kSlash | kBlunt, 0},  // 228 山賊の首魁ガント
    {45, Condition(24), true, 960, kPlant, kBlunt, kFire},  // 229 魅惑の芳香トリュフ
    {40, Condition(38), true, 962, kMagical, kLight, 0},  // 230 白の統率者アスクレピオス
    {40, Condition(38), true, 964, kMagical, kDark, 0},  // 231 黒の統率者アレイスター
    {55, Condition(23), true, 966, kFlying | kDragon, kSlash, 0},  // 232 邪眼竜ファフニール
    {45, Condition(38), true, 969, kMounted | kUndead | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 233 海賊王ドレイク
    {60, Condition(28), true, 971, kMagical | kMatter | kDesert, kBlunt, kBlunt | kWind},  // 234 悠久の都バビロニア
    {60, Condition(37), true, 973, kMatter | kMachine, kBlunt, kBlunt},  // 235 試作型幻創器Ｅ・Ｇ・Ｇ
    {55, Always(), true, 975, kFlying | kMagical | kUndead, kBlunt | kDark, kPierce | kFire | kWind | kLight},  // 236 名を奪われし王[????]
    {60, Condition(38), true, 979, 0, kBlunt, 0},  // 237 無の邪神ヌル
    {60, Always(), true, 984, kBeast, kBlunt, kDark},  // 238 四神を統べるもの麒麟
    {55, Condition(29), true, 986, kFlying | kDragon, kPierce, 0},  // 239 堕天の眷属アシュタロト
    {55, Condition(14), true, 988, kMachine, kBlunt, kIce},  // 240 爆裂博士ノーベル
    {55, Always(), true, 990, kDragon, kSlash | kPierce | kBlunt | kDivine, 0},  // 241 神殺しのツァラトゥストラ
    {55, Condition(8), true, 993, kReptile | kHuman | kDivine, kBlunt, 0},  // 242 誘惑者エヴァ
    {60, Condition(25), true, 994, kFlying | kBeast, kPierce | kFire, kPierce | kIce | kWind},  // 243 永遠の輪廻フェニックス
    {60, Condition(26), true, 997, kFlying | kHuman | kDivine, kSlash, 0},  // 244 天使長サキ
    {60, Condition(36), true, 999, kUndead | kDivine, kBlunt, kFire | kLight},  // 245 嘆きを叫ぶものイザナミ
    {60, Condition(25), true, 1001, kPlant, kBlunt, kFire},  // 246 大樹の精霊ユグドラシル
    {60, Condition(38), true, 1011, kHuman | kDivine, kSlash, 0},  // 247 現人神ジンム
    {15, Condition(9), true, 929, kFlying | kBeast, kPierce, 0},  // 248 黄金トサカ
    {5, Condition(18), true, 931, kBeast, kBlunt, 0},  // 249 セキト
    {10, Condition(8), true, 935, kMatter, kBlunt, kBlunt},  // 250 アイアンバロン
    {25, Condition(22), true, 942, kFlying | kBeast, kPierce, kPierce | kWind},  // 251 スカベンジャー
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
    {45, Condition(12), true, 982, kFlying | kDragon, kPierce, kEarth},  // 267 青龍
    {45, Condition(12), true, 983, kFlying | kBeast, kPierce, kPierce | kIce},  // 268 朱雀
    {50, Condition(8), true, 989, kDragon, kPierce, kLight},  // 269 黒竜
    {50, Always(), true, 992, kFlying | kDivine, kSlash, kDark},  // 270 はぐれ天使
    {55, Condition(23), true, 995, kFlying | kDivine, kSlash, kDark},  // 271 白翼の天使
    {55, Condition(23), true, 996, kFlying | kDivine, kSlash, kLight},  // 272 黒翼の天使
    {55, Always(), true, 998, kFlying | kMagical | kUndead, kDark, kFire | kLight},  // 273 死霊術士の怨霊
    {55, Condition(12), true, 1000, kFlying | kBeast, kPierce, kPierce | kWind | kDark},  // 274 ケツアルコアトル
    {55, Condition(12), true, 1002, kMounted | kHuman, kPierce, kEarth},  // 275 アレクサンドロス
    {55, Condition(8), true, 1003, kMounted | kBeast | kHuman, kPierce, kEarth},  // 276 ジンギスカン
    {55, Condition(25), true, 1004, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 277 ネルソン
    {55, Condition(27), true, 1005, kFlying | kMagical, kFire, kIce},  // 278 ネロ
    {55, Condition(17), true, 1006, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 279 ビスマルク
    {55, Condition(12), true, 1007, kHuman, kSlash, 0},  // 280 ギルガメシュ
    {55, Condition(17), true, 1008, kFlying | kBeast, kPierce, kPierce | kWind},  // 281 パチャクティ
    {55, Condition(8), true, 1009, kFlying | kUndead, kPierce, kFire | kLight},  // 282 ヴラド
    {55, Condition(12), true, 1010, kDragon, kPierce | kBlunt, kSlash | kPierce | kBlunt | kFire | kIce | kWind | kEarth | kDark},  // 283 ジギスムント
    {20, Condition(12), true, 950, kBeast | kHuman, kSlash, 0},  // 284 ケットシー
    {20, Condition(11), true, 936, kFlying | kInsect, kPierce, kPierce | kWind},  // 285 アグリアス
    {30, Condition(12), true, 961, kUndead | kHuman, kSlash, kFire | kLight},  // 286 太古の剣聖
    {50, Condition(17), true, 985, kInsect, kSlash | kHuman, 0},  // 287 プロトファスマ
    {50, Condition(9), true, 991, kPlant | kDesert, kPierce | kBlunt, kFire},  // 288 月下美人
    {40, Condition(31), true, 987, kPlant, kPierce, kFire},  // 289 臆病イーター
    {30, Condition(8), true, 959, kFlying | kBeast | kReptile, kBlunt, 0},  // 290 バシリスク
    {30, Always(), false, 0, kMounted | kUndead | kHuman, kPierce, kEarth},  // 291 円卓の騎士
    {38, Ordinary(80), false, 0, kReptile | kDesert | kHuman, kPierce, kIce},  // 292 ゴーゴン
    {0, Always(), false, 0, kFlying, 0, 0},  // 293 デコイバルーン
    {50, Always(), false, 0, kAquatic | kHuman, kPierce, kFire},  // 294 プロデューサさん
    {55, Always(), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 295 歩兵のゾンビ
    {55, Always(), false, 0, kMounted | kUndead | kHuman, kPierce, kFire | kLight},  // 296 騎兵のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kSlash | kDark, kFire | kLight},  // 297 剣士のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kSlash | kBlunt, kFire | kLight},  // 298 闘士のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kPierce, kFire | kLight},  // 299 狩人のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 300 癒術のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 301 破術のゾンビ
    {55, Always(), false, 0, kMagical | kUndead | kHuman, kBlunt, kFire | kLight},  // 302 巫術のゾンビ
    {55, Always(), false, 0, kUndead | kHuman, kBlunt, kFire | kLight},  // 303 徒手のゾンビ
    {55, Ordinary(90), false, 0, kMounted | kHuman, kPierce, kEarth},  // 304 コンクエスタ
    {55, Ordinary(90), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 305 バッカニア
    {55, Ordinary(100), false, 0, kHuman, kSlash, 0},  // 306 人斬り
    {55, Ordinary(90), false, 0, kHuman, kSlash, 0},  // 307 グラディエイター
    {55, Condition(7), false, 0, 0, kSlash, 0},  // 308 ■デバッグかかし
    {60, Ordinary(100), false, 0, kInsect, kSlash, 0},  // 309 リーブラ
    {55, Ordinary(90), false, 0, kBeast, kSlash, 0},  // 310 ケルベロス
    {55, Ordinary(90), false, 0, kFlying | kInsect, kPierce, kPierce | kWind},  // 311 あやみはびる
    {55, Ordinary(70), false, 0, kPlant | kDesert, kPierce | kBlunt, kFire},  // 312 松露玉
    {55, Ordinary(70), false, 0, kFlying | kUndead | kAquatic | kHuman, kSlash | kDark, kFire | kLight},  // 313 土左衛門
    {55, Ordinary(70), false, 0, kAquatic, kBlunt, kFire},  // 314 テッポウウオ
    {55, Ordinary(70), false, 0, kSoftBody | kAquatic, 0, kSlash | kFire},  // 315 パープルスライム
    {60, Ordinary(100), false, 0, kFlying | kBeast, kPierce, kPierce | kWind | kDark},  // 316 雷鳥
    {55, Ordinary(80), false, 0, kBeast | kDesert, kPierce, kIce},  // 317 火鼠
    {55, Ordinary(90), false, 0, kFlying | kDesert, kPierce, kPierce | kIce | kWind},  // 318 レッドデビル
    {60, Ordinary(100), false, 0, kReptile | kDesert | kDragon, kPierce, kIce},  // 319 ボルカサウルス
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
    {55, Ordinary(80), false, 0, kFlying | kBeast | kDivine, kPierce, kPierce | kWind},  // 330 ヤタガラス
    {55, Ordinary(90), false, 0, kMagical | kUndead | kDesert | kHuman, kPierce, kFire | kLight},  // 331 ファラオの従僕
    {55, Ordinary(90), false, 0, kUndead | kHuman, kSlash, kFire | kLight},  // 332 影に潜むもの
    {55, Ordinary(100), false, 0, kBeast | kMagical | kUndead, kBlunt, kFire | kLight},  // 333 カオスラビット
    {55, Ordinary(90), false, 0, kFlying | kUndead, kPierce, kPierce | kFire | kWind | kLight},  // 334 深淵の翼手
    {60, Ordinary(100), false, 0, kFlying | kUndead, kPierce, kFire | kLight},  // 335 エルダーヴァンパイア
    {60, Ordinary(100), false, 0, kFlying | kDragon, kPierce, kDark},  // 336 ゴールドドラゴン
    {55, Ordinary(90), false, 0, kReptile | kDragon, kSlash, kIce},  // 337 ドラコフェンサー
    {55, Ordinary(90), false, 0, kReptile, kPierce, kIce},  // 338 真実の瞳の蛇
    {55, Ordinary(90), false, 0, kFlying | kPlant | kDragon, kBlunt, kPierce | kFire | kWind},  // 339 ドラゴンフルーツ
    {55, Ordinary(90), false, 0, kReptile | kHuman | kDivine, kPierce, kIce},  // 340 メデューサ
    {55, Ordinary(90), false, 0, kBeast | kMagical | kDivine, kPierce, 0},  // 341 ユニコーン
    {60, Ordinary(100), false, 0, kFlying | kDivine, kSlash, 0},  // 342 片翼の天使
    {-1, Placed(), false, 0, kMounted | kHuman, kPierce, kEarth},  // 343 塔の騎士
    {-1, Placed(), false, 0, kHuman, kBlunt, 0},  // 344 塔の癒し手
    {-1, Placed(), false, 0, kHuman, kSlash | kBlunt, 0},  // 345 塔の蛮勇
    {-1, Placed(), false, 0, kHuman, kPierce, 0},  // 346 塔の守護者
    {55, Always(), false, 0, kMagical | kMatter | kDesert, kBlunt, kBlunt | kWind},  // 347 バビロンのオベリスク
    {55, Always(), false, 0, kDesert | kHuman, kSlash, 0},  // 348 バビロンの剣闘士
    {55, Always(), false, 0, kMounted | kDesert | kHuman, kPierce, kEarth},  // 349 バビロンの巡回兵
    {55, Always(), false, 0, kMagical | kDesert | kHuman, kBlunt, 0},  // 350 バビロンの魔術師
    {55, Always(), false, 0, kDesert | kHuman, kSlash, 0},  // 351 バビロンの暗殺者
    {55, Condition(17), false, 0, kFlying | kMagical, kBlunt, 0},  // 352 祭典の小悪魔
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 353 戦士の幻創
    {55, Always(), false, 0, kHuman, kPierce | kFlying, 0},  // 354 弓使いの幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 355 盗賊の幻創
    {55, Always(), false, 0, kHuman, kSlash | kBlunt, 0},  // 356 農家の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 357 格闘家の幻創
    {55, Always(), false, 0, kMounted | kHuman, kPierce | kLight, kEarth},  // 358 騎士の幻創
    {55, Always(), false, 0, kMounted | kHuman, kPierce, kEarth},  // 359 弓騎兵の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 360 白魔術師の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 361 黒魔術師の幻創
    {55, Always(), false, 0, kHuman, kSlash | kBlunt, 0},  // 362 蛮族の幻創
    {55, Always(), false, 0, kMounted | kAquatic | kHuman, kSlash | kBlunt, kFire | kEarth},  // 363 海賊の幻創
    {55, Always(), false, 0, kMounted | kAquatic | kHuman, kPierce, kFire | kEarth},  // 364 タコ魔術師の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 365 学者の幻創
    {55, Always(), false, 0, kHuman, kPierce, 0},  // 366 守護の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 367 賢者の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 368 魔女の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 369 狂戦士の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 370 侍の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 371 忍者の幻創
    {55, Always(), false, 0, kHuman, kBlunt, 0},  // 372 巫女の幻創
    {55, Always(), false, 0, kFlying | kMounted | kHuman | kDragon, kPierce, kPierce | kWind | kEarth},  // 373 竜騎士の幻創
    {55, Always(), false, 0, kFlying | kDivine, kBlunt, kPierce | kWind},  // 374 有翼人の幻創
    {55, Always(), false, 0, kMatter | kMachine, kSlash | kBlunt, kBlunt},  // 375 機動戦士の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 376 着飾り家の幻創
    {55, Always(), false, 0, kHuman, kSlash, 0},  // 377 覇者の幻創
    {60, Condition(38), false, 0, 0, kBlunt, 0},  // 378 無に付き従うもの
    {55, General(), true, 0, 0, kBlunt | kDark, 0},  // 379 第零魔将軍レクダウェル
    {-1, Placed(), false, 0, kFlying | kDivine, kSlash | kPierce, 0},  // 380 人類の庇護者ルシファー
};
// clang-format on

// The parameters of the conditions the waiting kinds appear on, chosen by
// each kind's name, home region and request title (see the head of the
// file). Enemy kinds are named, items and areas given by id with their names.
struct WaitingCondition {
    std::int32_t id;
    std::int32_t first, second;
};

std::int32_t Kind(std::string_view name) { return EnemyIndexByName(name); }
std::int32_t Kinds(std::string_view one, std::string_view two) { return Kind(one) | Kind(two) << 16; }
constexpr std::int32_t kNoParameter = 0;
// Job ids of the player's classes.
constexpr std::int32_t kWhiteMage = 7, kBlackMage = 8, kPirate = 10, kOctopusMage = 11, kSage = 14, kWitch = 15,
                       kFarmer = 3, kSamurai = 17, kNinja = 18, kShrineMaiden = 19, kMobileSoldier = 22;
constexpr std::int32_t kMagicKind = 0x2;         // an action's kind: magic
constexpr std::int32_t kLaunchedDecoyIndex = 294;  // the balloon a mobile soldier launches

const std::vector<WaitingCondition>& WaitingConditions() {
    static const std::vector<WaitingCondition> rows = {
        {39, kMagicKind, kNoParameter},                       // マジックハンター: hunts those who cast
        {43, Kind("マッドマン"), 10},                          // マッドキング: after ten of his mud men
        {54, Kind("水の妖精"), kNoParameter},                  // オンディーナ: the water fairies' gathering
        {59, kFire, kNoParameter},                            // バーサークウォーリア: the month of fire
        {86, kFire, kNoParameter},                            // スプリンクラーの司書: fire in the library
        {87, kFire, kNoParameter},                            // 補助消火ユニット: with it
        {131, kFire | kEarth, kNoParameter},                  // デザートタイラント: the hot, dry months
        {149, kWhiteMage, kShrineMaiden},                     // 白銀の邪教神官: drawn by those who raise the dead
        {150, kBlackMage, kSage},                             // 黒鉄の邪教神官: drawn by those of the strongest spells
        {164, 0, kNoParameter},                               // デモンズジェネラル: called by a captain
        {216, Kind("おおかみ"), 30},                           // 草狼の長フェンリル: after thirty of its wolves
        {218, kWitch, 0},                                     // 魔女の祭典ワルプルギス: a witch comes
        {221, kEarth, kNoParameter},                          // 不沈魔獣アトラス: the month of earth
        {222, 9, kNoParameter},                               // 這い寄る混沌ナイアーラ: torches in the dark nest
        {223, Kind("第五魔将軍ルカイム"), 0},                   // 始皇帝ノクレーン: his castle's general fallen
        {224, kIce, kNoParameter},                            // 大海魔リバイアサン: the month of ice (water)
        {226, 1, 0},                                          // 全知たるレ・トゥルグ・エイ: a lone reader
        {227, Kinds("堕天の眷属ベルゼビュート", "堕天の眷属アシュタロト"), 0},  // ルシファー: his two kin
        {229, kLaunchedDecoyIndex, kNoParameter},             // 魅惑の芳香トリュフ: the decoys felled
        {230, 3, kNoParameter},                               // 白の統率者アスクレピオス: the orbs made white
        {231, 4, kNoParameter},                               // 黒の統率者アレイスター: the seals awoken
        {232, Kind("フリーズドラゴン"), kNoParameter},         // 邪眼竜ファフニール: the ice field's dragons
        {233, 5, kNoParameter},                               // 海賊王ドレイク: the treasure island's reef
        {234, 395, kNoParameter},                             // 悠久の都バビロニア: wearing 砂塵のターバン
        {237, 10, kNoParameter},                              // 無の邪神ヌル: the halls walked in order
        {240, 209, kNoParameter},                             // 爆裂博士ノーベル: fire breathed by the mountain's dragons
        {242, kWind, kNoParameter},                           // 誘惑者エヴァ: the month of wind (the garden in bloom)
        {244, Kinds("白翼の天使", "黒翼の天使"), 0},           // 天使長サキ: after the two trials
        {245, 10, kNoParameter},                              // 嘆きを叫ぶものイザナミ: ten members lost
        {247, 8, kNoParameter},                               // 現人神ジンム: the hundred floors climbed
        {249, Kind("暴れ馬"), 10},                             // セキト: after ten wild horses
        {250, kEarth, kNoParameter},                          // アイアンバロン: the month of earth (ore)
        {252, 30, kNoParameter},                              // メタルクロボー: thirty seconds in escape mode
        {254, kPirate, kOctopusMage},                         // クラーケン: sailors aboard
        {258, 1, kNoParameter},                               // ねずみ大将軍: thirty army rats
        {259, 0, kNoParameter},                               // 雪女: only men
        {260, 2, kNoParameter},                               // アカレギオン: five アカシオン fused
        {261, 224, kNoParameter},                             // 亡霊船長: in from the wreck's cabin (廃船の一室)
        {263, 248, kNoParameter},                             // 八十五式浄殺機兵: wearing 自動機鎧メカニカル
        {265, 762, 10},                                       // 白虎: holding 灰色の毛皮 (the west's pale beast)
        {266, 837, 5},                                        // 玄武: holding 千年甲羅 (the tortoise of the north)
        {267, 779, 5},                                        // 青龍: holding 風竜の鱗 (the dragon of the east)
        {268, 814, 5},                                        // 朱雀: holding 紅蓮の羽 (the crimson bird of the south)
        {269, kDark, kNoParameter},                           // 黒竜: the month of darkness
        {271, Kind("ホーリーラビット"), kNoParameter},         // 白翼の天使: the palace's white rabbits
        {272, Kind("エンジェルナイト"), kNoParameter},         // 黒翼の天使: the palace's angel knights
        {274, 711, 5},                                        // ケツアルコアトル: holding 黄金の羽
        {275, 847, 5},                                        // アレクサンドロス: holding 馬脚 (a king's horse)
        {276, kWind, kNoParameter},                           // ジンギスカン: the month of wind (the steppe)
        {278, 1, kNoParameter},                               // ネロ: only women
        {279, kMobileSoldier, kPirate},                       // ビスマルク: a warship's crew
        {280, 785, 10},                                       // ギルガメシュ: holding 命の粉 (the herb of life)
        {281, kFarmer, 0},                                    // パチャクティ: a farmer of the terraces
        {282, kDark, kNoParameter},                           // ヴラド: the month of darkness
        {283, 848, 5},                                        // ジギスムント: holding 古代竜の牙 (the dragon's order)
        {284, 749, 3},                                        // ケットシー: holding 凍った魚 for the cat
        {285, 636, kNoParameter},                             // アグリアス: the mine's deed (鉄鉱山の権利書) won
        {286, 817, 1},                                        // 太古の剣聖: holding ぼろぼろの石剣 (a blade of old)
        {287, kSamurai, kNinja},                              // プロトファスマ: a blade to duel
        {288, 21, 2},                                         // 月下美人: blooms by night
        {289, kFarmer, kNoParameter},                         // 臆病イーター: only farmers around
        {290, kEarth, kNoParameter},                          // バシリスク: the month of earth
        {352, kWitch, 0},                                     // 祭典の小悪魔: the witches' festival
        {378, 10, kNoParameter},                              // 無に付き従うもの: with the god of nothing
    };
    return rows;
}

// The appearance condition of a row written by rule: its tags' type with the
// parameters above; the other kinds need none.
SpecialCondition AppearanceFor(std::int32_t id, const EnemyTags& tags) {
    const auto& rows = WaitingConditions();
    const auto found = std::ranges::find(rows, id, &WaitingCondition::id);
    if (found == rows.end()) return tags.appearance;
    return {tags.appearance.type, found->first, found->second};
}


std::array<EnemyJobDefinition, kEnemyKindCount> g_arguments{};

// Writes the record of an id and keeps the arguments it was written with.
class RowWriter {
public:
    explicit RowWriter(std::int32_t id) : id_(id) {}
    void Set(const EnemyJobDefinition& row, std::span<const TacticsEntry> tactics,
             std::span<const FieldAttribute> attributes) const {
        g_arguments[Index()] = row;
        g_EnemyJobTable[Index()].Set(row, tactics, attributes);
    }
    void Set(const EnemyJobDefinition& row, std::initializer_list<TacticsEntry> tactics,
             std::initializer_list<FieldAttribute> attributes) const {
        Set(row, std::span(tactics.begin(), tactics.size()), std::span(attributes.begin(), attributes.size()));
    }
    double HpOf() const { return g_EnemyJobTable[Index()].maxHp; }

private:
    std::size_t Index() const { return static_cast<std::size_t>(id_ - kFirstEnemyId); }
    std::int32_t id_;
};

RowWriter Slot(std::int32_t id) { return RowWriter(id); }

std::string_view NameOf(std::int32_t id) { return EnemyNames()[static_cast<std::size_t>(id - kFirstEnemyId)]; }

const EnemyTags& TagsOf(std::int32_t id) { return kTags[static_cast<std::size_t>(id - kFirstEnemyId)]; }

// ---- Sheets, cells and sprite flags ----

// Sheet plan: the ids of a block take the sheets between two anchors in id
// order, spread evenly (a sheet is shared when the block has more kinds than
// sheets).
struct SheetAnchor {
    std::int32_t id, sheet;
};
constexpr SheetAnchor kSheetAnchors[] = {{32, 100},  {35, 102},  {49, 110},  {166, 176}, {215, 208}, {216, 252},
                                         {247, 283}, {248, 209}, {290, 251}, {291, 284}, {380, 303}};

std::int32_t SheetOf(std::int32_t id) {
    if (id == kLaunchedDecoyId) return 220;  // the launched balloon is drawn as the one met in the open
    for (std::size_t i = 0; i + 1 < std::size(kSheetAnchors); ++i) {
        const SheetAnchor from = kSheetAnchors[i], to = kSheetAnchors[i + 1];
        if (id < from.id || id > to.id || to.sheet < from.sheet) continue;
        return from.sheet + (to.sheet - from.sheet) * (id - from.id) / (to.id - from.id);
    }
    return 100;
}

// The drawn side and the magnification: the sheet's cells are size / magnification.
struct Cell {
    std::int32_t size, magnification;
};

Cell CellOf(std::int32_t id, const EnemyTags& tags, Rank rank) {
    if (id == kWorldTreeId) return {256, 4};
    if (id == 221 || id == 224 || id == kBattleshipId) return {192, 3};
    if (rank == Rank::Boss || rank == Rank::General) return {128, 2};
    if (IsFamily(tags, kDragon) && tags.level >= 60) return {144, 3};
    if (id >= kFirstTitledId && id <= kLastTitledId) return {96, 3};
    if (IsFamily(tags, kDragon)) return {96, 3};
    if (IsStrong(rank)) return {64, 2};
    if (IsFamily(tags, kMounted) || IsFamily(tags, kMachine)) return {48, 0};
    return {32, 0};
}

// Sprite flags by kind.
constexpr std::int32_t kModeSwitchIds[] = {kBattleshipId};                      // 0x10000
constexpr std::int32_t kWingOverlayIds[] = {227};                               // 0x20000
constexpr std::int32_t kStandStillIds[] = {kWorldTreeId};                        // 0x40000
constexpr std::int32_t kSetLowerIds[] = {107, 108};                              // 0x80000
constexpr std::int32_t kQuarterLowerIds[] = {42, 43, 90, 140, 158, 197, 315};    // 0x100000
constexpr std::int32_t kZombieIds[] = {295, 296, 297, 298, 299, 300, 301, 302, 303};  // 0x400000
constexpr std::int32_t kAngelIds[] = {195, 227, 244, 270, 271, 272, 342};        // 0x800000
constexpr std::int32_t kGlowingIds[] = {53, 69, 93, 114, 115, 136, 184, 196, 220, 273, 329};  // 0x8000000
constexpr std::int32_t kEighthLowerIds[] = {221, 224};                           // 0x20000000

std::int32_t SpriteFlags(std::int32_t id, const EnemyTags& tags, Rank rank, Cell cell) {
    std::int32_t flags = 0;
    if (Contains(kModeSwitchIds, id)) flags |= 0x10000;
    if (Contains(kWingOverlayIds, id)) flags |= 0x20000;
    if (Contains(kStandStillIds, id)) flags |= 0x40000;
    if (Contains(kSetLowerIds, id)) flags |= 0x80000;
    if (Contains(kQuarterLowerIds, id)) flags |= 0x100000;
    // Small fliers (not insects, plants or the dead) sort by half their cell.
    if (IsFamily(tags, kFlying) && cell.size == 32 && !IsFamily(tags, kInsect) && !IsFamily(tags, kPlant) &&
        !IsFamily(tags, kUndead))
        flags |= 0x200000;
    if (Contains(kZombieIds, id)) flags |= 0x400000;
    if (Contains(kAngelIds, id)) flags |= 0x800000;
    if (Contains(kGlowingIds, id)) flags |= 0x8000000;
    // Big winged kinds hover, drawn raised: fliers of 128 pixels or more and
    // the unique flying dragons.
    if (IsFamily(tags, kFlying) && (cell.size >= 128 || (IsFamily(tags, kDragon) && IsStrong(rank))))
        flags |= 0x10000000;
    if (Contains(kEighthLowerIds, id)) flags |= 0x20000000;
    return flags;
}

// ---- Parameters ----

// The ordinary kinds' maximum HP by level band (levels 0-9, 10-19, ..., 60):
// lowest, middle and highest.
struct HpBand {
    std::int32_t low, middle, high;
};
constexpr HpBand kHpBands[] = {{25, 190, 2000},         {90, 450, 3600},         {240, 1200, 9000},
                               {1800, 9300, 40000},     {3000, 12000, 60000},    {16000, 64000, 300000},
                               {167000, 640000, 2560000}};

std::int32_t BandOf(std::int32_t level) { return std::clamp(level, 0, 60) / 10; }

// Orders the ordinary kinds of a band from weakest to toughest.
std::int32_t Toughness(std::int32_t id, const EnemyTags& tags) {
    std::int32_t key = tags.level * 8 + id % 5;
    if (IsFamily(tags, kMatter) || IsFamily(tags, kMachine) || IsFamily(tags, kDragon)) key += 12;
    if (IsFamily(tags, kReptile) || IsFamily(tags, kMounted)) key += 6;
    if (IsFamily(tags, kBeast) || IsFamily(tags, kHuman)) key += 3;
    if (IsFamily(tags, kFlying)) key -= 4;
    if (IsFamily(tags, kInsect)) key -= 6;
    if (IsFamily(tags, kSoftBody)) key -= 8;
    if (tags.appearance.first == 100) key += 10;
    if (tags.appearance.first == 50) key -= 10;
    return key;
}

std::int32_t RoundHp(double hp) {
    if (hp < 1000.0) return static_cast<std::int32_t>(std::lround(hp));
    return static_cast<std::int32_t>(std::lround(hp / 10.0)) * 10;
}

// The HP of the ordinary kinds written by rule, band by band: sorted by
// toughness, they climb geometrically from the band's lowest value to just
// below its middle, then from just above it to its highest, with the middle
// row (or the middle two, at the middle less and plus a twentieth) placed so
// that half the band, typed rows included, lies on either side.
std::map<std::int32_t, std::int32_t> OrdinaryHp(std::span<const std::int32_t> typedIds) {
    std::map<std::int32_t, std::int32_t> hp;
    for (std::int32_t band = 0; band < static_cast<std::int32_t>(std::size(kHpBands)); ++band) {
        const HpBand& range = kHpBands[band];
        std::vector<std::int32_t> ids;
        int typedBelow = 0, typedAbove = 0;
        for (std::int32_t id = kFirstEnemyId; id < kFirstEnemyId + kEnemyKindCount; ++id) {
            const EnemyTags& tags = TagsOf(id);
            if (tags.appearance.type != kAppearOrdinary || BandOf(tags.level) != band) continue;
            if (!Contains(typedIds, id)) {
                ids.push_back(id);
                continue;
            }
            const double typedHp = Slot(id).HpOf();
            if (typedHp < range.middle) ++typedBelow;
            if (typedHp > range.middle) ++typedAbove;
        }
        std::ranges::sort(ids, [](std::int32_t a, std::int32_t b) {
            return std::pair{Toughness(a, TagsOf(a)), a} < std::pair{Toughness(b, TagsOf(b)), b};
        });
        const int rows = static_cast<int>(ids.size()), all = rows + typedBelow + typedAbove;
        const int plateau = all % 2 == 1 ? 1 : 2;
        const int below = std::max((all - plateau) / 2 - typedBelow, 0);
        const int above = rows - below - plateau;
        const std::int32_t step = range.middle / 20;
        const double under = range.middle - step, over = range.middle + step;
        for (int i = 0; i < rows; ++i) {
            double value = range.middle;
            if (i < below)
                value = range.low * std::pow(under / range.low, static_cast<double>(i) / below);
            else if (i >= below + plateau)
                value = over * std::pow(range.high / over, static_cast<double>(i - below - plateau + 1) / above);
            else if (plateau == 2)
                value = i == below ? under : over;
            hp[ids[static_cast<std::size_t>(i)]] = RoundHp(value);
        }
    }
    return hp;
}

// Placed units by role: guards and healers of the villages, the resting
// mushroom, the obelisks, the dragon knight in training, the sky watch and
// the tower's four.
struct PlacedHp {
    std::int32_t id, hp;
};
constexpr PlacedHp kPlacedHp[] = {{45, 400},   {60, 800},   {96, 700},    {100, 300},   {107, 3000},  {108, 3000},
                                  {172, 8000}, {190, 8000}, {343, 30000}, {344, 24000}, {345, 36000}, {346, 40000}};
constexpr std::int32_t kOneHpIds[] = {235, 273};  // the prototype phantom device and the necromancer's wraith
constexpr std::int32_t kWorldTreeHp = 50112200;

std::int32_t HpFor(std::int32_t id, const EnemyTags& tags, Rank rank, const std::map<std::int32_t, std::int32_t>& ordinary) {
    if (id == kWorldTreeId) return kWorldTreeHp;
    if (rank == Rank::Launched || Contains(kOneHpIds, id)) return 1;
    if (const auto found = ordinary.find(id); found != ordinary.end()) return found->second;
    if (rank == Rank::Placed) {
        const auto placed = std::ranges::find(kPlacedHp, id, &PlacedHp::id);
        return placed != std::end(kPlacedHp) ? placed->hp : 600;
    }
    const double middle = kHpBands[BandOf(tags.level)].middle;
    switch (rank) {
    case Rank::Unique:
    case Rank::AlwaysUnique: return RoundHp(middle * 12.0 * (1.0 + (id % 5) / 4.0));
    case Rank::Boss:
    case Rank::General: return RoundHp(middle * 25.0);
    default: break;
    }
    // Kinds met without an appearance draw: a level's middle, three times over
    // for those that are always there, varied by id.
    const double times = tags.appearance.type == kAppearAlways ? 3.0 : 2.0;
    return RoundHp(middle * times * (1.0 + (id % 4) / 4.0));
}

struct Parameters {
    std::int32_t strength, magic, maxMp, speed;
    double move, hit;
    std::int32_t evasion, critical, range;
};

// Kinds that strike to kill: bandits, swordsmen, ninjas and mantises.
struct Critical {
    std::int32_t id, critical;
};
constexpr Critical kCriticalHitters[] = {{80, 2},  {103, 3}, {151, 3}, {152, 4}, {170, 3}, {201, 3},
                                         {225, 2}, {286, 6}, {287, 6}, {306, 6}, {307, 2}, {332, 3},
                                         {351, 4}, {355, 2}, {370, 4}, {371, 4}};
constexpr std::int32_t kObeliskIds[] = {107, 108, 176, 322, 347};
constexpr std::int32_t kRunnerId = 252;   // the metal kurobo, which flees
constexpr std::int32_t kArtilleryRange = 25;  // the battleship's guns

double Tenth(double value) { return std::round(value * 10.0) / 10.0; }

Parameters ParametersFor(std::int32_t id, const EnemyTags& tags, Rank rank, Cell cell) {
    const double level = std::max(tags.level, 0);
    const double variation = 1.0 + 0.1 * (id % 5 - 2);
    double strength = (10.5 + level / 2.0 + 0.028 * level * level) * variation;
    double magic = (11.0 + level / 2.0 + 0.05 * level * level) * (1.0 + 0.1 * (id / 5 % 5 - 2));
    const bool caster = IsCaster(tags);
    const bool brute = IsFamily(tags, kBeast) || IsFamily(tags, kInsect) || IsFamily(tags, kReptile) ||
                       IsFamily(tags, kDragon);
    const bool construct = IsFamily(tags, kMatter) || IsFamily(tags, kMachine);
    if (caster) strength *= 0.7, magic *= 1.4;
    else if ((tags.attack & kPhysicalBits) != 0) magic *= 0.8;  // fighters
    if (brute) strength *= 1.15, magic *= 0.7;
    if (construct) strength *= 1.2, magic *= 0.6;
    const double might = rank == Rank::Boss || rank == Rank::General ? 2.0 : IsStrong(rank) ? 1.5 : 1.0;
    Parameters p{};
    p.strength = std::min(static_cast<std::int32_t>(std::lround(strength * might)), 777);
    p.magic = std::min(static_cast<std::int32_t>(std::lround(magic * might)), 999);

    const bool noMind = construct && !caster;
    if (id == kWorldTreeId)
        p.maxMp = 99999;
    else if (IsStrong(rank))
        p.maxMp = static_cast<std::int32_t>((100 + 20 * level) * (caster ? 3 : 1));
    else
        p.maxMp = noMind ? 0 : static_cast<std::int32_t>((10 + 4 * level) * (caster ? 3 : 1));

    std::int32_t speed = 100 + (id % 5 - 2) * 5;
    if (IsFamily(tags, kBeast) || IsFamily(tags, kMounted)) speed += 15;
    if (IsFamily(tags, kFlying) || IsFamily(tags, kInsect)) speed += 10;
    if (IsFamily(tags, kPlant)) speed -= 30;
    if (IsFamily(tags, kMatter)) speed -= 25;
    if (IsFamily(tags, kSoftBody)) speed -= 20;
    if (IsFamily(tags, kMachine) || IsFamily(tags, kUndead)) speed -= 10;
    p.speed = id == kRunnerId ? 255 : std::clamp(speed, 50, 255);

    double move = 4.5 + (id % 3 - 1) * 0.3;
    if (IsFamily(tags, kFlying)) move += 1.5;
    if (IsFamily(tags, kMounted)) move += 2.5;
    if (IsFamily(tags, kBeast)) move += 1.0;
    if (IsFamily(tags, kInsect)) move += 0.5;
    if (IsFamily(tags, kPlant) || IsFamily(tags, kSoftBody)) move -= 2.5;
    if (IsFamily(tags, kMatter)) move -= 1.5;
    if (IsFamily(tags, kMachine) || IsFamily(tags, kUndead)) move -= 0.5;
    p.move = Contains(kObeliskIds, id) ? 0.5 : id == kRunnerId ? 16.0 : std::clamp(Tenth(move), 0.5, 16.0);

    double hit = (1.0 + level * 0.3) * (IsArcher(tags) ? 1.5 : 1.0) * might;
    p.hit = rank == Rank::Launched ? 999.0 : Tenth(hit);

    std::int32_t evasion = 2 + static_cast<std::int32_t>(level) / 3 + (IsStrong(rank) ? 10 : 0);
    if (IsFamily(tags, kFlying)) evasion += 5;
    if (IsFamily(tags, kInsect)) evasion += 8;
    if (IsFamily(tags, kBeast)) evasion += 3;
    if (construct) evasion -= 2;
    p.evasion = id == kRunnerId ? 120 : std::clamp(evasion, 0, 255);

    const auto hitter = std::ranges::find(kCriticalHitters, id, &Critical::id);
    p.critical = hitter != std::end(kCriticalHitters) ? hitter->critical : 0;

    if (id == kBattleshipId)
        p.range = kArtilleryRange;
    else if (IsArcher(tags))
        p.range = 6;
    else if ((tags.attack & kPhysicalBits) == 0 && (tags.attack & kMagicElementBits) != 0)
        p.range = 4;
    else if ((IsCaster(tags) && rank != Rank::Ordinary) || rank == Rank::Boss)
        p.range = 3;
    else if (cell.size >= 64 || IsStrong(rank) || (IsFamily(tags, kReptile) && AttacksWith(tags, kBlunt)))
        p.range = 2;
    else
        p.range = 1;
    return p;
}

struct ExperienceRule {
    std::int32_t base, floorBase, fullKills, floorKills;
};

ExperienceRule ExperienceFor(std::int32_t id, const EnemyTags& tags, Rank rank) {
    switch (rank) {
    case Rank::General: return {5000, 500, 1, 1};
    case Rank::Boss: return {5000, 2000, 1, 3};
    case Rank::Unique: return {1000, 500, 1, tags.level < 40 ? 3 : 5};
    case Rank::AlwaysUnique: return {2000, 1000, 1, 5};
    case Rank::Placed: return {100, 10, 5, 10};
    case Rank::Launched: return {10, 5, 1, 5};
    default: break;
    }
    constexpr std::int32_t kBases[] = {100, 120, 150, 200, 150, 120};
    std::int32_t base = kBases[id % 6];
    if (tags.appearance.first == 100) base *= 2;    // the kinds always met where they live
    if (tags.appearance.first == 50) base = 300;     // the rarely met
    if (tags.level >= 60) base += 250;
    // The floor base: three tenths, three eighths or a half of the base.
    constexpr std::pair<std::int32_t, std::int32_t> kFloorShares[] = {{3, 10}, {3, 8}, {1, 2}};
    const auto [numerator, denominator] = kFloorShares[id % 3];
    const std::int32_t floorBase = base * numerator / denominator;
    constexpr std::pair<std::int32_t, std::int32_t> kKills[] = {{10, 20}, {20, 60}, {10, 30}, {20, 40}};
    const auto [full, floor] = kKills[id % 4];
    return {base, std::max(floorBase, 5), full, floor};
}

// ---- Attributes ----

std::int32_t AutoSkillLevel(std::int32_t level) { return 1 + (level >= 30 ? 1 : 0) + (level >= 50 ? 1 : 0); }

std::vector<FieldAttribute> AttributesFor(std::int32_t id, const EnemyTags& tags, Rank rank) {
    std::vector<FieldAttribute> list;
    const std::int32_t level = std::max(tags.level, 0);
    const bool strong = IsStrong(rank);
    const auto bits = [](std::uint32_t mask) { return static_cast<std::int32_t>(mask); };
    if (strong) list.push_back({CEnemyJobData::kReachBonus, 12 + 4 * std::min(level / 20, 3), 0});

    // Effectiveness: each family it belongs to, the elements it is weak to,
    // and what it shrugs off.
    for (std::uint32_t bit = static_cast<std::uint32_t>(kFlying); bit <= static_cast<std::uint32_t>(kDivine); bit <<= 1)
        if ((tags.creature & bit) != 0)
            list.push_back({32, bits(bit), bit == static_cast<std::uint32_t>(kFlying) ? 125 : strong ? 150 : 200});
    if (tags.weak != 0) list.push_back({32, bits(tags.weak), strong ? 125 : 150});
    std::uint32_t resisted = tags.attack & kMagicElementBits;
    if (IsFamily(tags, kSoftBody)) resisted |= static_cast<std::uint32_t>(kBlunt);
    if (IsFamily(tags, kMatter)) resisted |= static_cast<std::uint32_t>(kSlash | kPierce);
    if (IsFamily(tags, kUndead)) resisted |= static_cast<std::uint32_t>(kDark);
    resisted &= ~tags.weak & kAttackElementBits;
    if (resisted != 0) list.push_back({32, bits(resisted), IsFamily(tags, kUndead) || strong ? 50 : 75});

    // Status resistance.
    if (strong) {
        list.push_back({64, 0x12000000, 50});
        list.push_back({64, 0x210f03ff, level < 30 ? 30 : level < 50 ? 50 : 70});
        list.push_back({64, 0x1, level < 50 ? 70 : 80});
        list.push_back({64, 0xc00, 100});
    } else {
        if (IsFamily(tags, kMatter) || IsFamily(tags, kMachine) || IsFamily(tags, kUndead) || rank == Rank::Launched)
            list.push_back({64, 0x200, 100});
        if (IsFamily(tags, kBeast) || IsFamily(tags, kInsect)) list.push_back({64, 0xf0060, 50});
        if (level >= 30) list.push_back({64, 0x18, 50});
        if (level >= 50) list.push_back({64, 0x1f0000, 50});
    }

    // Auto skills.
    const std::int32_t skillLevel = AutoSkillLevel(level);
    const bool caster = IsCaster(tags);
    const bool sturdy = IsFamily(tags, kUndead) || IsFamily(tags, kMatter) || IsFamily(tags, kMachine) ||
                        IsFamily(tags, kPlant);
    const bool nimble = IsFamily(tags, kFlying) || IsFamily(tags, kBeast) || IsFamily(tags, kInsect);
    const auto skill = [&list, skillLevel](std::int32_t autoSkill) { list.push_back({256, autoSkill, skillLevel}); };
    if (IsFamily(tags, kSoftBody) && tags.attack == 0) skill(92);
    if (strong || level >= 25) skill(24);                                         // 抗体
    if (strong || (level >= 25 && (level >= 45 || sturdy))) skill(25);            // 毒レジスト
    if (strong || (level >= 30 && nimble)) skill(64);                             // 軽業
    if ((caster && level >= 40) || (strong && level >= 45)) skill(32);            // [MP] 戦闘中・強
    if (caster && level >= 20) skill(192);                                        // [MP] 非戦闘時
    if (tags.huntItem != 0 && level < 50) skill(57);                              // ドロップアップ
    if (IsFamily(tags, kFlying)) skill(18);                                        // 飛行
    if (caster && level < 40) skill(31);                                          // [MP] 戦闘中

    // Parameter bonuses: beasts and insects dodge, blade masters strike true.
    if (IsFamily(tags, kBeast) || IsFamily(tags, kInsect)) list.push_back({8, 5 + level / 10, 0});
    if (std::ranges::find(kCriticalHitters, id, &Critical::id) != std::end(kCriticalHitters))
        list.push_back({9, 5, 0});

    if (tags.attack != 0) list.push_back({33, bits(tags.attack), 0});
    return list;
}

void WriteByRule(std::int32_t id, const EnemyTags& tags, const std::map<std::int32_t, std::int32_t>& ordinaryHp) {
    const Rank rank = RankOf(id, tags);
    const Cell cell = CellOf(id, tags, rank);
    const Parameters p = ParametersFor(id, tags, rank, cell);
    const ExperienceRule experience = ExperienceFor(id, tags, rank);
    const std::int32_t sheet = SheetOf(id);
    std::int32_t sheetX = 0;
    if (cell.size == 32) {
        // Small kinds sharing a sheet stand side by side in it.
        std::int32_t before = 0;
        for (std::int32_t other = id - 1; other >= kFirstEnemyId && SheetOf(other) == sheet; --other) ++before;
        sheetX = 128 * (before % 3);
    }
    EnemyJobDefinition row{.name = NameOf(id),
                           .id = id,
                           .sprite = sheet,
                           .sheetX = sheetX,
                           .imageCode = cell.size | (cell.magnification << 12) | SpriteFlags(id, tags, rank, cell),
                           .maxHp = HpFor(id, tags, rank, ordinaryHp),
                           .strength = p.strength,
                           .magic = p.magic,
                           .maxMp = p.maxMp,
                           .speed = p.speed,
                           .move = p.move,
                           .hit = p.hit,
                           .evasion = p.evasion,
                           .critical = p.critical,
                           .range = p.range,
                           .experienceBase = experience.base,
                           .experienceFloorBase = experience.floorBase,
                           .fullExperienceKills = experience.fullKills,
                           .floorKills = experience.floorKills,
                           .uniqueNumber = tags.unique ? id : -1,
                           .recommendedLevel = tags.level,
                           .appearance = AppearanceFor(id, tags)};
    const std::vector<TacticsEntry> tactics = EnemyTacticsByRule(id, tags);
    // Every kind can pay for each of its moves at full MP; a kind that does
    // not cast holds MP for two uses of its dearest move.
    const std::int32_t dearest = DearestTacticsCost(tactics);
    row.maxMp = p.maxMp == 0 ? 2 * dearest : std::max(p.maxMp, dearest);
    // A kind that heals its side carries MP for more than one heal.
    row.maxMp = std::max(row.maxMp, MpForItsHeals(tactics));
    const EnemyDropRow& drops = EnemyDropsOf(id);
    row.normalDrop = drops.normal;
    row.rareDrop = drops.rare;
    row.specialDrop = drops.special;
    row.specialDropCondition = drops.condition;
    Slot(id).Set(row, tactics, AttributesFor(id, tags, rank));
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
    // The typed rows first: the ordinary kinds' HP bands count them.
    WriteFullRows();
    const std::map<std::int32_t, std::int32_t> ordinaryHp = OrdinaryHp(kFullRowIds);
    for (std::int32_t id = kFirstEnemyId; id < kFirstEnemyId + kEnemyKindCount; ++id)
        if (!Contains(kFullRowIds, id)) WriteByRule(id, TagsOf(id), ordinaryHp);
}

std::span<const EnemyTags> EnemyJobTags() { return kTags; }

std::span<const EnemyJobDefinition> EnemyJobArguments() { return g_arguments; }

}  // namespace qm
