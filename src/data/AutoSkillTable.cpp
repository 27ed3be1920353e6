// The auto skills: 298 defined records (ids 0 to 297), then 22 empty ones.
//
// Every name and effect key is fixed, and so are the pairs of the rows the
// game's rules were tuned on (0, 1, 4, 6, 8, 9, 14, 18, 19, 21, 37, 41, 55,
// 70, 86, 100, 101, 109, 127, 162, 184, 199, 202, 207, 216, 217, 232, 292,
// 294). Skill 19 has no name; it is stored as the empty name, like 100, so
// that every reader may show it.
//
// The other pairs follow these rules (a pair is written (first, second);
// "by level" means the level-1 amount doubled and tripled at levels 2 and 3):
// - Parameter ups: strength, magic and speed as percentages like the defence
//   up, (5, 1) (10, 1) (15, 1); evasion flat like the hit up, 10 by level;
//   critical 5 by level; range +1, +1, +2, and so the blast's radius of
//   "巻き込み" (122, cells added to an attack's area), +1, +1, +2.
// - MP gains (0x200 to 0x800): plain rows 1 by level; "・強" rows and the
//   status row 35 2 by level; "・弱" rows 1, 1, 2; out of battle (area move,
//   victory, 192) 5 by level. The weak status row 119 is the plain one.
// - Strengths read as a percentage grow 10 by level: drain (22, 165),
//   experience (48), magic blade (49; its second value 100 at every level:
//   the blade meets the target's whole 魔力 in place of its defence, where 0
//   would let every hit pass all defence), two-hand stance (59), agility (64),
//   magic evasion (89), heal booster (93), saving (13), quick throw (15),
//   breeding (17), fast horse (209) and the rule-changing skills whose
//   strength is a chance (107, 108, 111, 112, 113, 114, 115, 123, 151,
//   158, 161, 163, 179, 180, 182, 188, 193, 205, 210, 211).
// - Command skills granted (0x1700 acted every second, 0x6500 the reply to a
//   hit): the skill and its level, 1, 2, 3 by level (a skill of one level
//   acts at that level): the lure 136 306 "デコイ", the fearsome look 203
//   433 "サニティー・ダウン", the heavy field 296 486 "重力場", reactive
//   armour 146 455 "インパルス".
// - Added-effect chances (43, 85, 125, 157, 177): 20, 35, 50 percent.
//   Resistances (25, 47): 30, 60, 100.
// - Counts that are the level itself: gathering (7), bag slots (12), the
//   searches (36, 53, 54), rare finds (50, 96). Light and night sight (27,
//   174): 2, 3, 4 cells.
// - Drops: 11 "タナボタの加護" (5, 1) (10, 2) (15, 3) (drop and rare rate);
//   57 drop rate 5 by level; 191 rare rate (0, 1) (0, 2) (0, 3).
// - Regeneration and loss: 152 400, 600, 1000; 208 800, 1200, 2000 (after
//   55's 200, 300, 500); 206 100 by level; MP recovery hindered (65) 25 by
//   level.
// - Body flags (0xc000, or'ed over the held skills): the low byte is a height
//   that makes its holder airborne, so only what flies holds one: flight (18)
//   and dragon riding (76, flying like 18). The ground switches take the bits
//   that mean what they name, one at every level: amphibious (20) and water
//   walking (181) 0x1000 (kind 1: across water, not over holes and blocks),
//   immobile (56) 0x400 (it walks on the spot), terrain ignored (91) 0x800.
//   A horse (16, riding) is ridden on the ground: no bit; an octopus (212)
//   swims: 0x1000. The mounts keep the second values 20, 30, 50 that grow
//   with the level, as flight's do; no rule reads a mount's.
// - First strike (173): 25 by level with the 256 bit beside it.
// - "魔剣の加護" (214, its value the share of 魔力 added to 腕力): 30 at
//   every level, the magic sword's strength; a switch's 1 added a
//   hundredth of 魔力, nothing.
// - "冷凍食品" (44): the frozen food thawed by a fire hit heals its holder
//   a meal's worth, 30 percent of its maximum HP at every level (a
//   switch's 1 gave a tuna of 2,421 HP back 24).
// - Falling with the level (the weaker at higher levels): 45 "脆弱" 30, 20,
//   10 (the chance in percent that a critical breaks "硝子の斧"); 46 "頑強"
//   40, 30, 20 (the share of maximum HP below which a hit wounds: half for
//   one without, so level 1 is already sturdier); 71 (90, 1) (80, 1)
//   (70, 1) as a product like 9; 102 50, 30, 10 (a minimum over the party).
// - Level 1 only: 110 "炸薬弾" names the command skill 291 "炸薬", as 109
//   names 290 "タコ足".
// - Rows with no single order: 140 dice faces 6, 1, 4; 195 a cycle 1, 3, 2;
//   129 and 134 trade the second value against the first.
// - Item kinds granted (0x7400) and refused (0x7900), one kind mask at every
//   level: 94 parts, 95 every weapon, 99 amulets, 178 heavy armour; 26 hats,
//   72 every accessory kind (shields to parts: "持たざる者の矜持" wears
//   nothing it could own; a refusal reaches only the third group and the
//   accessories, so a mask of weapons refused nothing), 75 arrows, 148 heavy
//   and light armour, 176 souls.
//   Kinds worn twice (0x7700: how many of a kind, and the kinds so worn):
//   98 "前衛ファッション" shields, 105 "拡張スロット" parts, 126 "ダブルアロー"
//   arrows, (2, kind) at every level.
// - Statuses kept on the holder (0x9f00: the first value statuses 0 to 31,
//   the second 32 to 63; 0xa000: 64 to 95): one status at every level, the
//   one the name says: 60 "狂気の衝動" 1 暴走, 73 "猛毒の呪い" 3 毒, 74
//   "ルーンスペル" 51 早口 (spells cast from runes come quickly), 81
//   "臆病者の絶対障壁" 46 障壁, 90 "反撃の体勢" 52 反撃, 137 "霧隠れ" 49 隠遁,
//   142 "盲目" 6 暗闇, 168 "ミラーコート" 47 反射, 196 "過剰抗呪作用" 28 解呪
//   (the ribbon's ward turned on every spell: no raised state takes), 197
//   "減衰" 43 護り (blows come damped), 293 "無の障壁" 66 不変 (a barrier no
//   status passes, good or bad; the magic ward 85 魔力遮断 kept for good
//   would leave its holder untouched by every spell).
// - Products (0xa200, the time of good statuses): "前向き" (10) (125, 1),
//   "前向き・強" (147) (150, 1) at every level, longer as the names ask, the
//   second value 1 as in 9. Frailty (175) 20 at every level; weakness (133)
//   70, a wounding point above the half of one without; the 1000-point guard
//   (172) 1000.
// - Souls (0x1f400): one bit each at every level; 37 bit 0, 199 and 207 bit
//   20, 297 bit 23, the others bits 1 to 19 and 21 in id order.
// - Paired souls (0x1f500), the two items worn: 184 (36, 350), then 185
//   (75, 284), 186 (117, 510), 187 (382, 414); 294 (512, -1).
// - Order-wide upgrades 216 to 290, tiers "の助言", "の法則", "の定理" in
//   turn, one pair at every level: order flags (0x25800) number 217 as 31.
//   Each state that a rule reads goes to the upgrade whose name says what
//   the rule does: 218 "免疫強化" 0 (four element rates capped), 265
//   "両手武器" 1, 256 "重装" 2, 223 "脱兎" 3 (+5 for each accessory kind left
//   off: the rabbit runs unburdened), 228 "徒手空拳" 4 (unarmed), 229
//   "裸一貫" 5 (no armour), 230 "孤高" 6 (guarded when the others are down),
//   252 "教導" 7 (a job's best strength and magic taught to the rest), 225
//   "採集" 10 (more gathering points), 260 "超回復" 12 (HP above its
//   maximum), 272 "疾風迅雷" 13 (speed past its cap to hit and critical),
//   220 "望遠" 15 (range), 240 "殲滅" 16 (wider attack spells), 237 "救護"
//   17 (wider recovery spells), 281 "古代文字" 18 (attack spells cheaper:
//   the old script says more in fewer words), 238 "活力" 19 (recovery spells
//   cheaper), 236 "炙り出し" 20 (more enemies), 242 "精霊魔術" 25 (element
//   boosts), 248 "雁字搦め" 26 (statuses laid stronger), 274 "免疫不全" 28
//   (the enemies shake off ailments slower), 259 "不死鳥" 29 (status
//   不死鳥 on setting out), 275 "八百万" 32 (numbers past 255 kept), 283
//   "耐久" 35 (a death sentence lasts longer), 286 "お色直し" 36 (equipment
//   locked for a shorter time), 233 "万端" 38 (half MP for support out of
//   battle: ready for the next fight), 243 "荒野" 41 (rough ground slows
//   less), 226 "詰め込み" 45 (fuller item slots), 227 "携行栽培" 46 (item
//   slots grown back on each map), 253 "勉学" 49 (CP +30 %), 231 "斥候" 52
//   (the enemies' statuses shown), 247 "秘宝" 54 (the mine's deepest level,
//   where the treasures lie), 282 "不朽" 55 (a longer life), 288 "受勲" 56
//   and 289 "名誉" 57 (cheaper orders), 290 "栄光" 58 (orders as
//   parameters). The other names keep the numbers left over, in id
//   order, and each is the medal effect or turn switch its name says: 221
//   "撃墜" 8 (a flier's evasion ignored), 222 "収集" 9 (special drops give
//   more experience), 235 "先取り" 14 (charging out of range), 239 "神聖" 21
//   (heals +20 %), 245 "森羅万象" 22 (terrain and hazard halved), 246 "船頭"
//   23 (charging twice as fast outside battle), 249 "水泳" 24 (drowning
//   halved), 250 "迷彩" 27 (the foes' ailments land less), 217 "誘導" 31
//   (the taunt strengthened), 254 "大学" 33 and 280 "神啓" 48 (experience
//   +15 and +50 %), 261 "背教" 34 (MP damage +20 %), 264 "制心" 39 (a
//   confused member's blows halved), 268 "快心" 40 and 269 "一刀両断" 42
//   (MP on a critical taken; criticals through defence), 273 "蠱毒" 43
//   (spells lay ailments more, and poison bites the party harder), 276
//   "竜鱗" 44 (criticals taken halved), 277 "調教" 47 (pets +25 %), 284
//   "復活" 50 (the revived warded), 285 "身嗜み" 51 (heals +50 % outside
//   battle); 224 "成金" 11, 251 "複製" 30, 262 "堕落" 37 and 287 "伝説" 53
//   read the rules of 受勲, 携行栽培, 免疫不全 and 秘宝. Parameter keys
//   give the key's base times 1, 3 and 5 by tier, flat (HP 150 as 216 and
//   232 give; defence, strength, magic 10; speed, hit, evasion 5; critical,
//   movement 2).
// - Every other row is a switch: (1, 0) at every level.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/AutoSkillData.h"

namespace qm {
namespace {

using AutoSkillLevels = std::array<AutoSkillLevel, kAutoSkillLevelCount>;

struct AutoSkillRow {
    std::int32_t id;
    const char* name;
    std::int32_t effectKey;
    AutoSkillLevels levels;
};

constexpr AutoSkillLevels Same(std::int32_t first, std::int32_t second) {
    return {{{first, second}, {first, second}, {first, second}}};
}

constexpr AutoSkillLevels Levels(std::int32_t first1, std::int32_t second1, std::int32_t first2,
                                 std::int32_t second2, std::int32_t first3, std::int32_t second3) {
    return {{{first1, second1}, {first2, second2}, {first3, second3}}};
}

// Every auto skill has category 0.
constexpr std::int32_t kCategory = 0;
// The four spirits' elements (240), boosted by key 0x22.
constexpr std::int32_t kSpirits = elements::kFire | elements::kIce | elements::kWind | elements::kEarth;

// clang-format off
constexpr AutoSkillRow kRows[] = {
    {  0, "HPアップ",               0x0,     Levels(10, 1, 20, 1, 30, 1)},
    {  1, "MPアップ",               0x1,     Levels(30, 1, 50, 1, 100, 1)},
    {  2, "腕力アップ",             0x4,     Levels(5, 1, 10, 1, 15, 1)},
    {  3, "魔力アップ",             0x5,     Levels(5, 1, 10, 1, 15, 1)},
    {  4, "命中アップ",             0x7,     Levels(10, 0, 20, 0, 30, 0)},
    {  5, "回避アップ",             0x8,     Levels(10, 0, 20, 0, 30, 0)},
    {  6, "防御アップ",             0x3,     Levels(5, 1, 10, 1, 15, 1)},
    {  7, "採集",                   0x8700,  Levels(1, 0, 2, 0, 3, 0)},
    {  8, "格闘",                   0x1500,  Levels(9, 13, 10, 17, 11, 20)},
    {  9, "元気印",                 0xa100,  Levels(80, 1, 65, 1, 50, 1)},
    { 10, "前向き",                 0xa200,  Same(125, 1)},
    { 11, "タナボタの加護",         0x9400,  Levels(5, 1, 10, 2, 15, 3)},
    { 12, "大型バッグ",             0x8800,  Levels(1, 0, 2, 0, 3, 0)},
    { 13, "節約",                   0x8c00,  Levels(10, 0, 20, 0, 30, 0)},
    { 14, "強肩",                   0x4600,  Levels(2, 4, 4, 4, 8, 4)},
    { 15, "クイック投法",           0x8c00,  Levels(10, 0, 20, 0, 30, 0)},
    { 16, "騎乗",                   0xc000,  Levels(0, 20, 0, 30, 0, 50)},
    { 17, "品種改良",               0x12c00, Levels(10, 0, 20, 0, 30, 0)},
    { 18, "飛行",                   0xc000,  Levels(24, 30, 48, 50, 72, 100)},
    { 19, "",                       0xc000,  Same(0, 0)},
    { 20, "水陸両用",               0xc000,  Same(0x1000, 0)},
    { 21, "両手持ち",               0x7900,  Same(0x2000, 0)},
    { 22, "吸収攻撃",               0x4800,  Levels(10, 0, 20, 0, 30, 0)},
    { 23, "根こそぎ採集",           0x19000, Same(1, 0)},
    { 24, "抗体",                   0xc800,  Same(1, 0)},
    { 25, "毒レジスト",             0xaa00,  Levels(30, 0, 60, 0, 100, 0)},
    { 26, "全身鎧",                 0x7900,  Same(0x8000, 0)},
    { 27, "照明",                   0x19000, Levels(2, 0, 3, 0, 4, 0)},
    { 28, "アンデッド",             0xc800,  Same(1, 0)},
    { 29, "[MP] 攻撃",              0x200,   Levels(1, 0, 2, 0, 3, 0)},
    { 30, "[MP] ダメージ",          0x400,   Levels(1, 0, 2, 0, 3, 0)},
    { 31, "[MP] 戦闘中",            0x700,   Levels(1, 0, 2, 0, 3, 0)},
    { 32, "[MP] 戦闘中・強",        0x700,   Levels(2, 0, 4, 0, 6, 0)},
    { 33, "[MP] 戦闘中・弱",        0x700,   Levels(1, 0, 1, 0, 2, 0)},
    { 34, "[MP] エリア移動",        0x600,   Levels(5, 0, 10, 0, 15, 0)},
    { 35, "[MP] ST異常",            0x300,   Levels(2, 0, 4, 0, 6, 0)},
    { 36, "トレジャーサーチ",       0x19000, Levels(1, 0, 2, 0, 3, 0)},
    { 37, "闘士の魂",               0x1f400, Same(0x1, 0)},
    { 38, "策士の魂",               0x1f400, Same(0x2, 0)},
    { 39, "若者の魂",               0x1f400, Same(0x4, 0)},
    { 40, "老人の魂",               0x1f400, Same(0x8, 0)},
    { 41, "アクセサリアップ",       0xd,     Levels(1, 0, 2, 0, 3, 0)},
    { 42, "属性ペット",             0x5000,  Same(1, 0)},
    { 43, "追加効果ペット",         0x5000,  Levels(20, 0, 35, 0, 50, 0)},
    { 44, "冷凍食品",               0x8100,  Same(30, 0)},
    { 45, "脆弱",                   0x8100,  Levels(30, 0, 20, 0, 10, 0)},
    { 46, "頑強",                   0xa500,  Levels(40, 0, 30, 0, 20, 0)},
    { 47, "クリティカル回避",       0x6400,  Levels(30, 0, 60, 0, 100, 0)},
    { 48, "知者の経験",             0x9600,  Levels(10, 0, 20, 0, 30, 0)},
    { 49, "魔力の刃",               0x1600,  Levels(10, 100, 20, 100, 30, 100)},
    { 50, "レアハンター",           0x9500,  Levels(1, 0, 2, 0, 3, 0)},
    { 51, "擬態",                   0xc900,  Same(1, 0)},
    { 52, "手負い",                 0xc900,  Same(1, 0)},
    { 53, "ルートサーチ",           0x19000, Levels(1, 0, 2, 0, 3, 0)},
    { 54, "ハントサーチ",           0x19000, Levels(1, 0, 2, 0, 3, 0)},
    { 55, "HP自動回復",             0x6e00,  Levels(200, 0, 300, 0, 500, 0)},
    { 56, "移動不能",               0xc000,  Same(0x400, 0)},
    { 57, "ドロップアップ",         0x9400,  Levels(5, 0, 10, 0, 15, 0)},
    { 58, "射程アップ",             0xb,     Levels(1, 0, 1, 0, 2, 0)},
    { 59, "両手構え",               0x7a00,  Levels(10, 0, 20, 0, 30, 0)},
    { 60, "狂気の衝動",             0x9f00,  Same(0x2, 0)},
    { 61, "CRTアップ",              0x9,     Levels(5, 0, 10, 0, 15, 0)},
    { 62, "[MP] 勝利",              0x500,   Levels(5, 0, 10, 0, 15, 0)},
    { 63, "素早さアップ",           0x6,     Levels(5, 1, 10, 1, 15, 1)},
    { 64, "軽業",                   0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    { 65, "MP回復阻害",             0x7000,  Levels(25, 0, 50, 0, 75, 0)},
    { 66, "翁の魂",                 0x1f400, Same(0x10, 0)},
    { 67, "嫗の魂",                 0x1f400, Same(0x20, 0)},
    { 68, "少女の魂",               0x1f400, Same(0x40, 0)},
    { 69, "少年の魂",               0x1f400, Same(0x80, 0)},
    { 70, "龍脈",                   0x4600,  Levels(2, 2, 4, 2, 99, 2)},
    { 71, "不信心",                 0xa200,  Levels(90, 1, 80, 1, 70, 1)},
    { 72, "持たざる者の矜持",       0x7900,  Same(0xfe000, 0)},
    { 73, "猛毒の呪い",             0x9f00,  Same(0x8, 0)},
    { 74, "ルーンスペル",           0x9f00,  Same(0, 0x80000)},
    { 75, "特別製の矢",             0x7900,  Same(0x20000, 0)},
    { 76, "ドラゴン騎乗",           0xc000,  Levels(24, 30, 48, 50, 72, 100)},
    { 77, "奇術師の魂",             0x1f400, Same(0x100, 0)},
    { 78, "任侠の魂",               0x1f400, Same(0x200, 0)},
    { 79, "闘争者の魂",             0x1f400, Same(0x400, 0)},
    { 80, "怠け者の魂",             0x1f400, Same(0x800, 0)},
    { 81, "臆病者の絶対障壁",       0x9f00,  Same(0, 0x4000)},
    { 82, "サイズ違い",             0x8200,  Same(1, 0)},
    { 83, "警戒対象外",             0x19000, Same(1, 0)},
    { 84, "座標把握",               0x19000, Same(1, 0)},
    { 85, "魔法に追加効果",         0x5000,  Levels(20, 0, 35, 0, 50, 0)},
    { 86, "スロースターター",       0xc900,  Levels(25, 0, 50, 0, 100, 0)},
    { 87, "片手専用",               0x8200,  Same(1, 0)},
    { 88, "命器の崩壊",             0x6400,  Same(1, 0)},
    { 89, "魔法回避",               0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    { 90, "反撃の体勢",             0x9f00,  Same(0, 0x100000)},
    { 91, "地形効果無視",           0xc000,  Same(0x800, 0)},
    { 92, "[MP] 攻撃・弱",          0x200,   Levels(1, 0, 1, 0, 2, 0)},
    { 93, "ヒールブースター",       0x6c00,  Levels(10, 0, 20, 0, 30, 0)},
    { 94, "開拓者の友",             0x7400,  Same(0x80000, 0)},
    { 95, "芸達者",                 0x7400,  Same(0x3f, 0)},
    { 96, "レアの香り",             0x9500,  Levels(1, 0, 2, 0, 3, 0)},
    { 97, "重ね着",                 0x7600,  Same(1, 0)},
    { 98, "前衛ファッション",       0x7700,  Same(2, 0x2000)},
    { 99, "ユビキタス",             0x7400,  Same(0x40000, 0)},
    {100, "",                       0x7400,  Same(0x20000, 0)},
    {101, "二刀流",                 0x7500,  Same(1, 0)},
    {102, "隠密の道案内",           0x18f00, Levels(50, 0, 30, 0, 10, 0)},
    {103, "合流",                   0x19000, Same(1, 0)},
    {104, "ナノスキン・コート",     0xc800,  Same(1, 0)},
    {105, "拡張スロット",           0x7700,  Same(2, 0x80000)},
    {106, "孤高の求道者",           0x1e00,  Same(1, 0)},
    {107, "パルティアン射術",       0x1e00,  Levels(10, 0, 20, 0, 30, 0)},
    {108, "魔力の奔流",             0x1e00,  Levels(10, 0, 20, 0, 30, 0)},
    {109, "人蛸一体",               0x4700,  Levels(290, 1, 0, 0, 0, 0)},
    {110, "炸薬弾",                 0x4700,  Levels(291, 1, 0, 0, 0, 0)},
    {111, "ウィークマスター",       0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {112, "不撓不屈",               0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {113, "限りなき力",             0x1e00,  Levels(10, 0, 20, 0, 30, 0)},
    {114, "陰陽の秘術",             0xaa00,  Levels(10, 0, 20, 0, 30, 0)},
    {115, "再起動",                 0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {116, "演技派の誉れ",           0x8200,  Same(1, 0)},
    {117, "マルチエレメント",       0x5000,  Same(1, 0)},
    {118, "精神殺し",               0x5000,  Same(1, 0)},
    {119, "[MP] ST異常・弱",        0x300,   Levels(1, 0, 2, 0, 3, 0)},
    {120, "フリースペース",         0x8400,  Same(1, 0)},
    {121, "征服者の大権",           0x1400,  Same(1, 0)},
    {122, "巻き込み",               0x5000,  Levels(1, 0, 1, 0, 2, 0)},
    {123, "乱闘術",                 0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {124, "強制廃熱機構",           0x1e00,  Same(1, 0)},
    {125, "ダブルヒット",           0x5000,  Levels(20, 0, 35, 0, 50, 0)},
    {126, "ダブルアロー",           0x7700,  Same(2, 0x20000)},
    {127, "先取り回復",             0x2800,  Levels(50, 512, 70, 512, 90, 512)},
    {128, "パーフェクトヒール",     0x7300,  Same(1, 0)},
    {129, "根性論",                 0x6400,  Levels(30, 10, 50, 5, 70, 1)},
    {130, "移し身",                 0x1e00,  Same(1, 0)},
    {131, "海神の声",               0x5000,  Same(1, 0)},
    {132, "呪詛の増幅",             0x1e00,  Same(1, 0)},
    {133, "貧弱",                   0xa500,  Same(70, 0)},
    {134, "相反の加護",             0x6400,  Levels(10, 30, 20, 20, 30, 10)},
    {135, "ボツ",                   0x1e00,  Same(1, 0)},
    {136, "おとり",                 0x1700,  Levels(306, 1, 306, 2, 306, 3)},
    {137, "霧隠れ",                 0x9f00,  Same(0, 0x20000)},
    {138, "他者依存",               0x1e00,  Same(1, 0)},
    {139, "ダブルスティール",       0x9b00,  Same(1, 0)},
    {140, "殺人サイコロ",           0xaa00,  Levels(6, 0, 1, 0, 4, 0)},
    {141, "黄金律",                 0x1e00,  Same(1, 0)},
    {142, "盲目",                   0x9f00,  Same(0x40, 0)},
    {143, "教官の魂",               0x1f400, Same(0x1000, 0)},
    {144, "集合体",                 0xc900,  Same(1, 0)},
    {145, "オプションの魂",         0x1f400, Same(0x2000, 0)},
    {146, "リアクティブアーマー",   0x6500,  Levels(455, 1, 455, 2, 455, 3)},
    {147, "前向き・強",             0xa200,  Same(150, 1)},
    {148, "開放感",                 0x7900,  Same(0x300, 0)},
    {149, "強奪者",                 0xc900,  Same(1, 0)},
    {150, "教育者の魂",             0x1f400, Same(0x4000, 0)},
    {151, "エール",                 0xaa00,  Levels(10, 0, 20, 0, 30, 0)},
    {152, "HP自動回復・強",         0x6e00,  Levels(400, 0, 600, 0, 1000, 0)},
    {153, "臨戦態勢",               0x19000, Same(1, 0)},
    {154, "ST能力依存無視",         0xaa00,  Same(1, 0)},
    {155, "深刻なエラー",           0x1e00,  Same(1, 0)},
    {156, "生命力の喪失",           0xc800,  Same(1, 0)},
    {157, "防御力無視",             0x5000,  Levels(20, 0, 35, 0, 50, 0)},
    {158, "未来予知",               0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {159, "破滅の理",               0x5000,  Same(1, 0)},
    {160, "不滅の魂",               0x1f400, Same(0x8000, 0)},
    {161, "不可視への干渉",         0xaa00,  Levels(10, 0, 20, 0, 30, 0)},
    {162, "精霊の加護（ボツ）",     0x22,    Levels(kSpirits, 5, kSpirits, 10, kSpirits, 15)},
    {163, "空戦技術",               0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {164, "[MP] 攻撃・強",          0x200,   Levels(2, 0, 4, 0, 6, 0)},
    {165, "吸収魔法",               0x4800,  Levels(10, 0, 20, 0, 30, 0)},
    {166, "博士の魂",               0x1f400, Same(0x10000, 0)},
    {167, "秘書の魂",               0x1f400, Same(0x20000, 0)},
    {168, "ミラーコート",           0x9f00,  Same(0, 0x8000)},
    {169, "完全ST防御",             0xaa00,  Same(1, 0)},
    {170, "風船の脆さ",             0xaa00,  Same(1, 0)},
    {171, "不倶戴天",               0x19000, Same(1, 0)},
    {172, "1000ptガード",           0x6400,  Same(1000, 0)},
    {173, "先制攻撃",               0x2800,  Levels(25, 256, 50, 256, 75, 256)},
    {174, "夜目",                   0x19000, Levels(2, 0, 3, 0, 4, 0)},
    {175, "病弱",                   0xa300,  Same(20, 0)},
    {176, "英雄の遺志",             0x7900,  Same(0x1000, 0)},
    {177, "必殺の一撃",             0x5000,  Levels(20, 0, 35, 0, 50, 0)},
    {178, "重厚な備え",             0x7400,  Same(0x100, 0)},
    {179, "貫通魔術",               0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {180, "傷だらけの愛",           0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {181, "水上移動",               0xc000,  Same(0x1000, 0)},
    {182, "友情パワー",             0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {183, "生贄の魂",               0x1f400, Same(0x40000, 0)},
    {184, "技師の魂",               0x1f500, Same(36, 350)},
    {185, "科学者の魂",             0x1f500, Same(75, 284)},
    {186, "執行者の魂",             0x1f500, Same(117, 510)},
    {187, "博徒の魂",               0x1f500, Same(382, 414)},
    {188, "スタートダッシュ",       0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {189, "塔の魂",                 0x1f400, Same(0x80000, 0)},
    {190, "装備固定",               0x8300,  Same(1, 0)},
    {191, "レアアップ",             0x9400,  Levels(0, 1, 0, 2, 0, 3)},
    {192, "[MP] 非戦闘時",          0x800,   Levels(5, 0, 10, 0, 15, 0)},
    {193, "気高き精神",             0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {194, "過ぎ去りし幻影",         0x9b00,  Same(1, 0)},
    {195, "永遠の輪廻",             0xc900,  Levels(1, 0, 3, 0, 2, 0)},
    {196, "過剰抗呪作用",           0x9f00,  Same(0x10000000, 0)},
    {197, "減衰",                   0x9f00,  Same(0, 0x800)},
    {198, "聖女の加護",             0xc900,  Same(1, 0)},
    {199, "官吏の魂",               0x1f400, Same(0x100000, 0)},
    {200, "幻影の魂",               0x1f400, Same(0x200000, 0)},
    {201, "反省の心",               0x5000,  Same(1, 0)},
    {202, "除霊術",                 0x21,    Same(elements::kLight, 0)},
    {203, "恐怖の姿",               0x1700,  Levels(433, 1, 433, 2, 433, 3)},
    {204, "孤独な求道者",           0x1e00,  Same(1, 0)},
    {205, "限りなき魔力",           0x1e00,  Levels(10, 0, 20, 0, 30, 0)},
    {206, "HP自動減少",             0x6f00,  Levels(100, 0, 200, 0, 300, 0)},
    {207, "無限の魂",               0x1f400, Same(0x100000, 0)},
    {208, "HP自動回復・最強",       0x6e00,  Levels(800, 0, 1200, 0, 2000, 0)},
    {209, "早馬の心得",             0x19000, Levels(10, 0, 20, 0, 30, 0)},
    {210, "深淵の霧",               0x6400,  Levels(10, 0, 20, 0, 30, 0)},
    {211, "属性防御無視",           0x5000,  Levels(10, 0, 20, 0, 30, 0)},
    {212, "タコ騎乗",               0xc000,  Levels(0x1000, 20, 0x1000, 30, 0x1000, 50)},
    {213, "不幸",                   0x6400,  Same(1, 0)},
    {214, "魔剣の加護",             0x1e00,  Same(30, 0)},
    {215, "仮初めの栄光",           0xc900,  Same(1, 0)},
    {216, "護身術の助言",           0x0,     Same(150, 0)},
    {217, "誘導の法則",             0x25800, Same(31, 0)},
    {218, "免疫強化の定理",         0x25800, Same(0, 0)},
    {219, "観察眼の助言",           0x7,     Same(5, 0)},
    {220, "望遠の法則",             0x25800, Same(15, 0)},
    {221, "撃墜の定理",             0x25800, Same(8, 0)},
    {222, "収集の助言",             0x25800, Same(9, 0)},
    {223, "脱兎の法則",             0x25800, Same(3, 0)},
    {224, "成金の定理",             0x25800, Same(11, 0)},
    {225, "採集の助言",             0x25800, Same(10, 0)},
    {226, "詰め込みの法則",         0x25800, Same(45, 0)},
    {227, "携行栽培の定理",         0x25800, Same(46, 0)},
    {228, "徒手空拳の助言",         0x25800, Same(4, 0)},
    {229, "裸一貫の法則",           0x25800, Same(5, 0)},
    {230, "孤高の定理",             0x25800, Same(6, 0)},
    {231, "斥候の助言",             0x25800, Same(52, 0)},
    {232, "陣形の法則",             0x0,     Same(450, 0)},
    {233, "万端の定理",             0x25800, Same(38, 0)},
    {234, "狩猟の助言",             0xa,     Same(2, 0)},
    {235, "先取りの法則",           0x25800, Same(14, 0)},
    {236, "炙り出しの定理",         0x25800, Same(20, 0)},
    {237, "救護の助言",             0x25800, Same(17, 0)},
    {238, "活力の法則",             0x25800, Same(19, 0)},
    {239, "神聖の定理",             0x25800, Same(21, 0)},
    {240, "殲滅の助言",             0x25800, Same(16, 0)},
    {241, "魔導の法則",             0x5,     Same(30, 0)},
    {242, "精霊魔術の定理",         0x25800, Same(25, 0)},
    {243, "荒野の助言",             0x25800, Same(41, 0)},
    {244, "野生の法則",             0x4,     Same(30, 0)},
    {245, "森羅万象の定理",         0x25800, Same(22, 0)},
    {246, "船頭の助言",             0x25800, Same(23, 0)},
    {247, "秘宝の法則",             0x25800, Same(54, 0)},
    {248, "雁字搦めの定理",         0x25800, Same(26, 0)},
    {249, "水泳の助言",             0x25800, Same(24, 0)},
    {250, "迷彩の法則",             0x25800, Same(27, 0)},
    {251, "複製の定理",             0x25800, Same(30, 0)},
    {252, "教導の助言",             0x25800, Same(7, 0)},
    {253, "勉学の法則",             0x25800, Same(49, 0)},
    {254, "大学の定理",             0x25800, Same(33, 0)},
    {255, "護衛の助言",             0x3,     Same(10, 0)},
    {256, "重装の法則",             0x25800, Same(2, 0)},
    {257, "鉄人の定理",             0x0,     Same(750, 0)},
    {258, "生命力の助言",           0x0,     Same(150, 0)},
    {259, "不死鳥の法則",           0x25800, Same(29, 0)},
    {260, "超回復の定理",           0x25800, Same(12, 0)},
    {261, "背教の助言",             0x25800, Same(34, 0)},
    {262, "堕落の法則",             0x25800, Same(37, 0)},
    {263, "魔人の定理",             0x5,     Same(50, 0)},
    {264, "制心の助言",             0x25800, Same(39, 0)},
    {265, "両手武器の法則",         0x25800, Same(1, 0)},
    {266, "粉砕の定理",             0x4,     Same(50, 0)},
    {267, "必殺の助言",             0x9,     Same(2, 0)},
    {268, "快心の法則",             0x25800, Same(40, 0)},
    {269, "一刀両断の定理",         0x25800, Same(42, 0)},
    {270, "隠密の助言",             0x6,     Same(5, 0)},
    {271, "暗躍の法則",             0x6,     Same(15, 0)},
    {272, "疾風迅雷の定理",         0x25800, Same(13, 0)},
    {273, "蠱毒の助言",             0x25800, Same(43, 0)},
    {274, "免疫不全の法則",         0x25800, Same(28, 0)},
    {275, "八百万の定理",           0x25800, Same(32, 0)},
    {276, "竜鱗の助言",             0x25800, Same(44, 0)},
    {277, "調教の法則",             0x25800, Same(47, 0)},
    {278, "竜王の定理",             0x3,     Same(50, 0)},
    {279, "飛翔の助言",             0x8,     Same(5, 0)},
    {280, "神啓の法則",             0x25800, Same(48, 0)},
    {281, "古代文字の定理",         0x25800, Same(18, 0)},
    {282, "不朽の助言",             0x25800, Same(55, 0)},
    {283, "耐久の法則",             0x25800, Same(35, 0)},
    {284, "復活の定理",             0x25800, Same(50, 0)},
    {285, "身嗜みの助言",           0x25800, Same(51, 0)},
    {286, "お色直しの法則",         0x25800, Same(36, 0)},
    {287, "伝説の定理",             0x25800, Same(53, 0)},
    {288, "受勲の助言",             0x25800, Same(56, 0)},
    {289, "名誉の法則",             0x25800, Same(57, 0)},
    {290, "栄光の定理",             0x25800, Same(58, 0)},
    {291, "砂上の楼閣",             0x6400,  Same(1, 0)},
    {292, "記憶喪失",               0x9600,  Same(-10000, 0)},
    {293, "無の障壁",               0xa000,  Same(0x4, 0)},
    {294, "聖女の魂",               0x1f500, Same(512, -1)},
    {295, "自動追尾サービス",       0x1e00,  Same(1, 0)},
    {296, "高重力フィールド",       0x1700,  Levels(486, 1, 486, 2, 486, 3)},
    {297, "世捨人の魂",             0x1f400, Same(0x800000, 0)},
};
// clang-format on

constexpr bool RowsRunInIdOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].id != static_cast<std::int32_t>(i)) return false;
    return true;
}

static_assert(std::size(kRows) == kDefinedAutoSkillCount);
static_assert(RowsRunInIdOrder());

}  // namespace

void InitAutoSkillTable() {
    g_AutoSkillTable.fill(CAutoSkillData{});
    for (const AutoSkillRow& row : kRows)
        g_AutoSkillTable[static_cast<std::size_t>(row.id)].Set(row.name, row.id, kCategory, row.effectKey,
                                                               row.levels);
}

}  // namespace qm
