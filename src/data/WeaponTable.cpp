// The weapons: 175 definitions among item ids 0..206; every other id up to 223
// stays an empty record (id 2048).
//
// Rows typed out in full (marked "fixed"): 0, 4, 7, 13, 15, 32, 79, 96, 113,
// 121, 131, 153, 169, 182, 191, 203, 205, 206. Every weapon's name, reading
// and kind are fixed too. The other rows give their base level, stage count,
// weapon skill, theme element, theme material and attributes in an outline
// line; their numbers follow these rules:
// - Plain series: the first five ids of each of the five kinds (bronze, iron,
//   silver, mithril, world tree) have base levels 0..4, one stage, no skill
//   and the plain attack of their tier (kPlainAttack); bronze to mithril need
//   no materials (the placeholder recipe), the world-tree weapon one sap (623).
// - Attack: stage 0 takes its kind's attack at the base level (kKindAttack),
//   a quarter more for the legendary finds and a fifth more for a
//   two-handed sword, lance, axe or staff (kTwoHandedIds), which leaves its
//   wearer no shield; each upgrade adds 30 % of it, rounded to 5.
// - "ウィザードハンター" (146) hunts casters: its hits silence (status 5) one
//   time in five, as its own skill "魔封じの矢" does more surely. (A lowered
//   rate for the wizards' creature family did nothing: a hit takes the
//   highest rate among its elements, and a wizard's blow carries its
//   weapon's element beside its family.)
// - Added and resisted statuses follow the names: the aconite sickle (108)
//   and the corroding spear (75) poison (the spear's wielder proof against
//   it), the cactus mace (177) stuns, and the staff that cures all (194)
//   halves every common ailment (statuses 0 to 6); none lays sleep for want
//   of a status.
// - Breakable weapons: "硝子の斧" (93) grants "脆弱" (45, a chance that a
//   critical breaks it) from its first stage, and "冷凍マグロ" (90)
//   "冷凍食品" (44, it thaws in fire and heals its holder), each at level 1.
// - Elements: the kind's own blows (sword slash, lance and bow pierce, axe
//   slash and blunt, staff blunt) with the theme element. In the late-element
//   weapons (kLateElementIds) the theme element joins at the last stage only.
// - Attributes: a two-handed weapon (every bow, and kTwoHandedIds) grants
//   auto skill 21 first, on at every stage; the other attributes switch on
//   one an upgrade, so the last stage has them all.
// - Recipes: the creation recipe asks 10 x (base level + 1) of the kind's
//   material of that level and 5 x (base level + 1) of the theme material;
//   stage s asks 10 x (base level + s) of the kind's material of level
//   base level + s (at most 4) and 10 x s of the theme material. Legendary
//   finds (kLegendaryRanges) have no creation recipe, and their second upgrade
//   (or their only one) also needs one sap of the world tree (623).
// - Ranges: 0..1, and for bows 4..5, except the rows of kRanges.
// - Job masks: every job, except the rows of kJobMasks.
// - Weapon skills: a skill the weapon's name suggests that works in a
//   member's hands, as a learned skill must: no call of enemies, no blow on
//   friend and foe, no ailment or field effect on the wielder's own side,
//   nothing that kills or drains its user, and a cost a wearer can pay.
//   General Winter (97) casts the freezing blade "フローズンソード" (no cold
//   wave over the wielder's own party), the charging lance (77) charges,
//   "アサルトチャージ" (no last order that sends the allies to die), the
//   necromancer's staff (197) steals souls, "ソウルスティール" (no risen
//   dead around the party), and the great axe (109) swings round at the
//   enemies about it, "振り回し". The berserker's own axe (114) offers no
//   skill: the berserker, kept berserk by its "狂気の衝動", only ever
//   rampages and follows no tactics, so no skill of its weapon would ever
//   start (the swing it offered cost 3 MP of the berserker's none). The
//   grenade crossbow (149) fires the charge "炸薬", a fixed 3,000 at no MP:
//   an archer who first has the crossbow (about level 24) shoots plainly
//   with it for about 900, so the charge is some three plain shots over the
//   same time, as the mobile suit's ion shot is to its blow. A cost
//   a wearer can pay is MP within the MP of every job with MP that wears
//   the weapon, and HP below its HP at level 60: the burning axe (89) sets
//   its blade aflame, "フレイムウェポン" (not the 9999-HP "オーバーヒート"),
//   the silver flare (35) makes it shine, "シャインウェポン" (not the 45-MP
//   "スターフレア"), and the lava axe (116) kindles, "発火" (not the 40-MP
//   "メルトラーヴァ"), each within a warrior's, thief's or barbarian's 30 MP.
//   A weapon that is no caster's strikes with its wielder's arm, not with a
//   spell a fighter's 魔力 cannot carry: the devil's axe (100) swings the
//   dark blow "邪動撃" (no wave of darkness), the dictator's blood axe (106)
//   tortures, "拷問", a blow that injures arm and leg (no life-stealing
//   spell), the blade that heralds twilight (39) cuts a flash through the
//   air, "閃空斬" (no twilight spell), and the twin-headed dragon (159)
//   rains arrows of its fire and ice, "アローレイン" (no four-element shot).
#include "data/WeaponTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"

namespace qm {
namespace {

constexpr std::uint32_t kSword = 0x1;
constexpr std::uint32_t kLance = 0x2;
constexpr std::uint32_t kAxe = 0x4;
constexpr std::uint32_t kBow = 0x8;
constexpr std::uint32_t kStaff = 0x10;
constexpr std::uint32_t kOther = 0x20;
constexpr std::uint32_t kDwarfKind = 0x40;

// Attack elements and creature families, from the one vocabulary of the element table.
using elements::kAquatic;
using elements::kBeast;
using elements::kBlunt;
using elements::kDark;
using elements::kDesert;
using elements::kDragon;
using elements::kEarth;
using elements::kFire;
using elements::kFlying;
using elements::kHuman;
using elements::kIce;
using elements::kLight;
using elements::kMachine;
using elements::kMagical;
using elements::kPierce;
using elements::kPlant;
using elements::kSlash;
constexpr std::int32_t kSoft = elements::kSoftBody;
using elements::kUndead;
using elements::kWind;

// Attribute keys.
constexpr std::int32_t kHp = 0;
constexpr std::int32_t kMp = 1;
constexpr std::int32_t kDefence = 3;
constexpr std::int32_t kStrength = 4;
constexpr std::int32_t kMagic = 5;
constexpr std::int32_t kSpeed = 6;
constexpr std::int32_t kHit = 7;
constexpr std::int32_t kEvasion = 8;
constexpr std::int32_t kCritical = 9;
constexpr std::int32_t kMovement = 10;
constexpr std::int32_t kRange = 11;
constexpr std::int32_t kElementRate = 32;
constexpr std::int32_t kAddElement = 33;
constexpr std::int32_t kElementBoost = 34;
constexpr std::int32_t kStatusResist = 64;
constexpr std::int32_t kAddStatus = 65;
constexpr std::int32_t kGrant = 256;

constexpr std::int32_t kTwoHands = 21;
constexpr std::int32_t kSilence = 1 << 5;  // status 5, 沈黙
constexpr std::int32_t kPoison = 1 << 3;   // status 3, 毒
constexpr std::int32_t kStun = 1 << 7;     // status 7, 気絶
// Statuses 0 to 6: 睡眠, 暴走, 混乱, 毒, 麻痺, 沈黙, 暗闇.
constexpr std::int32_t kCommonAilments = 0x7f;
constexpr std::int32_t kFrozenFood = 44;  // 冷凍食品: thaws in fire, healing its holder
constexpr std::int32_t kFragile = 45;     // 脆弱: may break on a critical
constexpr std::int32_t kWorldTreeSap = 623;
constexpr std::int32_t kNoSkill = -1;

// ---- Fixed rows -------------------------------------------------------------

using Pairs = std::vector<ItemAmount>;
const Pairs kNoMaterials = {{kNoItem, 0}};

void AddFixedRows(std::vector<WeaponRow>& rows) {
    auto set = [&rows](std::int32_t id, const WeaponDef& def) { rows.push_back({id, def}); };
    set(0, {"ブロンズソード", "ﾌﾞﾛﾝｽﾞｿｰﾄﾞ", kSword, 0, 0, 1, kNoSkill, 0, 0, {{40, 0, 0x1, kNoMaterials}}, {}});
    set(4, {"世界樹の剣", "ｾｶｲｼﾞｭﾉﾂﾙｷﾞ", kSword, 0, 0, 1, kNoSkill, 0, 4, {{210, 0, 0x1, {{623, 1}}}}, {}});
    set(7, {"大草原のナイフ", "ﾀｲｿｳｹﾞﾝﾉﾅｲﾌ", kSword, 0, 0, 1, 202, 2, 0,
            {{80, 2, 0x1, {{684, 150}, {686, 120}, {688, 80}}}, {125, 3, 0x41, {{685, 50}, {687, 30}, {689, 30}}}},
            {{6, 20, 0}, {10, 20, 0}, {7, 30, 0}}});
    set(13, {"ツヴァイハンダー", "ﾂｳﾞｧｲﾊﾝﾀﾞｰ", kSword, 0, 0, 1, 89, 2, 1,
             {{100, 2, 0x1, {{727, 10}, {729, 10}}}, {140, 3, 0x1, {{727, 10}, {809, 10}}}},
             {{256, 21, 0}, {4, 5, 0}, {4, 5, 0}}});
    set(15, {"アイスソード", "ｱｲｽｿｰﾄﾞ", kSword, 0, 0, 1, 188, 2, 1,
             {{220, 5, 0x21, {{797, 300}, {718, 200}, {802, 100}}}, {255, 6, 0x21, {{798, 200}, {801, 200}, {803, 100}}}},
             {{256, 21, 0}, {256, 213, 0}, {9, 15, 0}, {32, 0x20, 50}, {65, 0x4000000, 100}, {34, 0x20, 15}}});
    set(32, {"泉の聖剣", "ｲｽﾞﾐﾉｾｲｹﾝ", kSword, 0x1, 0, 1, kNoSkill, 0, 3,
             {{240, 2, 0x101, {}}, {300, 3, 0x101, {{623, 1}, {772, 15}, {816, 30}}}, {320, 4, 0x101, {{816, 500}}}},
             {{256, 21, 0}, {256, 55, 1}, {64, 0x380, 100}, {0, 10, 1}}});
    set(79, {"ジャベリン", "ｼﾞｬﾍﾞﾘﾝ", kLance, 0, 0, 1, kNoSkill, 0, 0,
             {{50, 0, 0x2, kNoMaterials},
              {60, 0, 0x2, {{776, 50}, {757, 30}, {774, 20}, {738, 20}}},
              {75, 0, 0x2, {{818, 50}, {803, 30}, {845, 20}}},
              {100, 0, 0x2, {{690, 20}, {765, 20}, {869, 20}, {871, 20}}},
              {500, 0, 0x2, {{623, 20}}},
              {700, 0, 0x2, {{40, 100}, {41, 100}, {42, 100}, {43, 100}, {44, 100}}}},
             {}});
    set(96, {"レジスタンス", "ﾚｼﾞｽﾀﾝｽ", kAxe, 0, 0, 2, 56, 2, 2,
             {{110, 0, 0x5, {{820, 10}, {824, 20}}}, {180, 1, 0x5, {{399, 10}}}}, {{3, 12, 0}}});
    set(113, {"大海賊の秘宝", "ﾀﾞｲｶｲｿﾞｸﾉﾋﾎｳ", kAxe, 0x400, 0, 1, kNoSkill, 0, 2,
              {{145, 1, 0x5, {}}, {200, 2, 0x5, {{721, 20}}}, {220, 3, 0x5, {{623, 1}, {721, 50}}}, {250, 4, 0x5, {{746, 100}}}},
              {{65, 0x4000000, 40}, {65, 0x4000000, 30}, {65, 0x4000000, 30}, {65, 0x4000000, 30}}});
    set(121, {"ブロンズボウ", "ﾌﾞﾛﾝｽﾞﾎﾞｳ", kBow, 0, 4, 5, kNoSkill, 0, 0, {{50, 1, 0x2, kNoMaterials}}, {{256, 21, 0}}});
    set(131, {"リトルカタパルト", "ﾘﾄﾙｶﾀﾊﾟﾙﾄ", kBow, 0, 2, 3, kNoSkill, 0, 1,
              {{90, 3, 0x4, {{705, 15}, {773, 15}}}, {150, 3, 0x84, {{781, 10}, {800, 10}}}},
              {{256, 21, 0}, {256, 75, 0}, {7, -15, 0}}});
    set(153, {"妖精王のクレセント", "ﾖｳｾｲｵｳﾉｸﾚｾﾝﾄ", kBow, 0x2, 4, 16, kNoSkill, 0, 2,
              {{160, 2, 0x2, {}},
               {220, 3, 0x2, {{717, 15}, {823, 15}}},
               {260, 4, 0x2, {{623, 1}, {870, 20}}},
               {290, 5, 0x2, {{821, 200}, {730, 200}, {872, 200}}}},
              {{256, 21, 0}, {7, 50, 0}, {7, 50, 0}, {7, 100, 0}, {11, 4, 0}}});
    set(169, {"ファイアロッド", "ﾌｧｲｱﾛｯﾄﾞ", kStaff, 0, 0, 1, 224, 1, 1,
              {{50, 2, 0x4, {{716, 5}, {767, 20}}}, {90, 3, 0x4, {{770, 30}}}},
              {{34, 0x10, 35}, {32, 0x20, 115}, {65, 0x10, 30}}});
    set(182, {"吸魔の杖", "ｷｭｳﾏﾉﾂｴ", kStaff, 0, 0, 1, 87, 1, 2,
              {{10, 4, 0x4, {{789, 30}, {808, 30}}}, {10, 3, 0x4, {{852, 30}, {720, 30}}}},
              {{256, 21, 0}, {5, -20, 1}, {32, 0x100, 150}, {5, -10, 1}}});
    set(191, {"大地主の鍬", "ｵｵｼﾞﾇｼﾉｸﾜ", kStaff, 0x8, 0, 1, kNoSkill, 0, 0,
              {{50, 1, 0x20006, {}},
               {60, 2, 0x20006, {{696, 20}, {712, 20}}},
               {100, 3, 0x20006, {{758, 40}, {770, 20}}},
               {180, 4, 0x20006, {{753, 100}}},
               {220, 5, 0x20006, {{623, 1}, {690, 5}}},
               {250, 6, 0x20006, {{700, 500}}}},
              {{256, 23, 0}, {4, 5, 0}, {4, 5, 0}, {4, 5, 0}, {4, 10, 0}, {4, 10, 0}}});
    set(203, {"剣の魔術書", "ﾂﾙｷﾞﾉﾏｼﾞｭﾂｼｮ", kOther, static_cast<std::int32_t>(0xffdfffadu), 0, 1, kNoSkill, 0, 0,
              {{0, 1, 0xf0, {}}}, {{256, 49, 3}}});
    set(205, {"バランスブレイカー", "ﾊﾞﾗﾝｽﾌﾞﾚｲｶｰ", kOther, 0, 0, 10, kNoSkill, 0, 0, {{2550, 14, 0x7, {}}},
              {{0, 99999, 0}, {1, 999, 0}, {4, 255, 0}, {5, 255, 0}, {6, 255, 0}, {7, 999, 0}, {9, 100, 0},
               {33, 0x3f0, 0}, {33, 0x3f000, 0}, {33, 0xfc0000, 0}, {33, 0xf000000, 0}, {65, 0xf, 100},
               {65, 0xf0, 100}, {65, 0xb00, 100}}});
    set(206, {"小人のピッケル", "ｺﾋﾞﾄﾉﾋﾟｯｹﾙ", kDwarfKind, 0x40000000, 0, 1, kNoSkill, 0, 0,
              {{120, 1, 0x2, kNoMaterials}}, {{65, 0x300, 25}}});
}

// ---- Kind rules -------------------------------------------------------------

struct KindRule {
    std::uint32_t kind;
    std::uint32_t blows;                       // the kind's own attack elements
    std::array<std::int32_t, 5> plainAttack;   // bronze .. world tree
    std::array<std::int32_t, 5> attack;        // stage 0 by base level
    std::array<std::int32_t, 5> material;      // the kind's material by level
};

constexpr KindRule kKindRules[] = {
    // swords: rock, broken katana, broken greatsword, mossy sword, titanium
    {kSword, kSlash, {40, 70, 100, 140, 210}, {60, 95, 135, 180, 230}, {704, 834, 727, 772, 860}},
    // lances: sea-rusted lance, sturdy wood, bloody lance, ancient wood, hihiirokane
    {kLance, kPierce, {45, 75, 105, 150, 220}, {65, 100, 140, 185, 235}, {774, 714, 845, 754, 861}},
    // axes: sturdy wood, bone, giant bone, shipwreck anchor, titanium
    {kAxe, kSlash | kBlunt, {50, 85, 120, 165, 230}, {75, 115, 160, 210, 265}, {714, 742, 720, 807, 860}},
    // bows: broken arrow, white feather, broken bow, sturdy vine, giant feather
    {kBow, kPierce, {50, 80, 110, 150, 200}, {55, 90, 130, 170, 215}, {846, 688, 874, 800, 719}},
    // staffs: magic scrap, magic essence, mystic powder, magic inscription, ruin inscription
    {kStaff, kBlunt, {35, 55, 80, 110, 160}, {40, 65, 95, 130, 170}, {766, 716, 836, 855, 862}},
    // other: black cloth, gear, spring, electric engine, chaos stone
    {kOther, kBlunt, {0, 0, 0, 0, 0}, {80, 120, 170, 220, 280}, {833, 769, 825, 743, 866}},
};

const KindRule& RuleOf(std::uint32_t kind) {
    return *std::ranges::find(kKindRules, kind, &KindRule::kind);
}

// ---- Plain series -----------------------------------------------------------

struct PlainRow {
    std::int32_t id;
    std::uint32_t kind;
    int tier;  // 0 bronze .. 4 world tree
    const char* name;
    const char* reading;
};

constexpr PlainRow kPlainRows[] = {
    {1, kSword, 1, "アイアンソード", "ｱｲｱﾝｿｰﾄﾞ"},
    {2, kSword, 2, "シルバーソード", "ｼﾙﾊﾞｰｿｰﾄﾞ"},
    {3, kSword, 3, "ミスリルソード", "ﾐｽﾘﾙｿｰﾄﾞ"},
    {40, kLance, 0, "ブロンズランス", "ﾌﾞﾛﾝｽﾞﾗﾝｽ"},
    {41, kLance, 1, "アイアンランス", "ｱｲｱﾝﾗﾝｽ"},
    {42, kLance, 2, "シルバーランス", "ｼﾙﾊﾞｰﾗﾝｽ"},
    {43, kLance, 3, "ミスリルランス", "ﾐｽﾘﾙﾗﾝｽ"},
    {44, kLance, 4, "世界樹の槍", "ｾｶｲｼﾞｭﾉﾔﾘ"},
    {80, kAxe, 0, "ブロンズアックス", "ﾌﾞﾛﾝｽﾞｱｯｸｽ"},
    {81, kAxe, 1, "アイアンアックス", "ｱｲｱﾝｱｯｸｽ"},
    {82, kAxe, 2, "シルバーアックス", "ｼﾙﾊﾞｰｱｯｸｽ"},
    {83, kAxe, 3, "ミスリルアックス", "ﾐｽﾘﾙｱｯｸｽ"},
    {84, kAxe, 4, "世界樹の斧", "ｾｶｲｼﾞｭﾉｵﾉ"},
    {122, kBow, 1, "アイアンボウ", "ｱｲｱﾝﾎﾞｳ"},
    {123, kBow, 2, "シルバーボウ", "ｼﾙﾊﾞｰﾎﾞｳ"},
    {124, kBow, 3, "ミスリルボウ", "ﾐｽﾘﾙﾎﾞｳ"},
    {125, kBow, 4, "世界樹の弓", "ｾｶｲｼﾞｭﾉﾕﾐ"},
    {161, kStaff, 0, "ブロンズロッド", "ﾌﾞﾛﾝｽﾞﾛｯﾄﾞ"},
    {162, kStaff, 1, "アイアンロッド", "ｱｲｱﾝﾛｯﾄﾞ"},
    {163, kStaff, 2, "シルバーロッド", "ｼﾙﾊﾞｰﾛｯﾄﾞ"},
    {164, kStaff, 3, "ミスリルロッド", "ﾐｽﾘﾙﾛｯﾄﾞ"},
    {165, kStaff, 4, "世界樹の杖", "ｾｶｲｼﾞｭﾉﾂｴ"},
};

constexpr int kWorldTreeTier = 4;

WeaponDef PlainWeapon(const PlainRow& row) {
    const KindRule& rule = RuleOf(row.kind);
    const bool bow = row.kind == kBow;
    WeaponDef def{row.name, row.reading, row.kind, 0, bow ? 4 : 0, bow ? 5 : 1, kNoSkill, 0, row.tier, {}, {}};
    const Pairs recipe = row.tier == kWorldTreeTier ? Pairs{{kWorldTreeSap, 1}} : kNoMaterials;
    if (bow) def.attributes.push_back({kGrant, kTwoHands, 0});
    def.stages.push_back({rule.plainAttack[static_cast<std::size_t>(row.tier)],
                          static_cast<std::int32_t>(def.attributes.size()), rule.blows, recipe});
    return def;
}

// ---- Outlined rows ----------------------------------------------------------

struct OutlineRow {
    std::int32_t id;
    std::uint32_t kind;
    const char* name;
    const char* reading;
    int baseLevel;
    int stageCount;
    std::int32_t skill;
    std::int32_t skillLevel;
    std::uint32_t theme;         // element or creature bits of the weapon's theme
    std::int32_t themeMaterial;  // 0: none
    std::vector<ItemAttribute> attributes;
};

// Two-handed weapons that are not bows: the great swords, heavy lances and
// most axes, and three heavy maces.
constexpr std::int32_t kTwoHandedIds[] = {
    12, 17, 19, 24, 26, 27, 35, 37, 38, 39,                           // swords
    47, 53, 57, 59, 64, 67, 68, 74, 77, 78,                           // lances
    89, 92, 97, 98, 100, 101, 105, 106, 107, 109, 112, 114, 116, 118, 120,  // axes
    173, 178, 189,                                                    // staffs
};

// The theme element wakes at the last upgrade.
constexpr std::int32_t kLateElementIds[] = {8, 16, 19, 56, 59, 64, 89, 97, 99, 132, 140, 150, 170, 171};

// Found, never made: no creation recipe.
constexpr std::pair<std::int32_t, std::int32_t> kLegendaryRanges[] = {
    {32, 39}, {72, 78}, {112, 120}, {153, 159}, {191, 200}, {202, 205},
};

// Weapons made without materials besides the plain series.
constexpr std::int32_t kNoMaterialIds[] = {91, 174};

struct RangeRow {
    std::int32_t id;
    std::int32_t minRange;
    std::int32_t maxRange;
};
// Long lances and throwing weapons, the far-reaching legends and three odd bows.
constexpr RangeRow kRanges[] = {
    {45, 0, 2},  {48, 0, 2},  {53, 0, 2},  {57, 0, 2},  {77, 0, 2},  {74, 0, 3},   {95, 0, 3},   {108, 0, 3},
    {116, 0, 4}, {199, 0, 4}, {204, 0, 4}, {193, 0, 6}, {138, 3, 7}, {142, 5, 8},
};

struct JobRow {
    std::int32_t id;
    std::int32_t jobMask;
};
// Weapons made for one job (bit n: job n), and the emperor's sword that the
// bow and fist jobs cannot hold.
constexpr JobRow kJobMasks[] = {
    {34, 1 << 18},   // ninja
    {38, 1 << 17},   // samurai
    {72, 1 << 5},    // knight
    {73, 1 << 13},   // guardian
    {74, 1 << 20},   // dragon knight
    {112, 1 << 9},   // barbarian
    {114, 1 << 16},  // berserker
    {115, 1 << 22},  // mobile soldier
    {154, 1 << 6},   // horse archer
    {156, 1 << 21},  // winged one
    {192, 1 << 7},   // white mage
    {193, 1 << 12},  // scholar
    {194, 1 << 14},  // sage
    {195, 1 << 15},  // witch
    {196, 1 << 19},  // shrine maiden
    {202, 1 << 4},   // fighter
    {204, static_cast<std::int32_t>(0xffdfffadu)},
};

template <typename Range>
bool Contains(const Range& ids, std::int32_t id) {
    return std::ranges::find(ids, id) != std::ranges::end(ids);
}

bool IsLegendary(std::int32_t id) {
    return std::ranges::any_of(kLegendaryRanges, [id](const auto& r) { return id >= r.first && id <= r.second; });
}

std::int32_t RoundTo5(std::int32_t value) { return (value + 2) / 5 * 5; }

std::int32_t StageAttack(const OutlineRow& row, int stage) {
    const KindRule& rule = RuleOf(row.kind);
    std::int32_t first = rule.attack[static_cast<std::size_t>(row.baseLevel)];
    if (IsLegendary(row.id)) first = first * 5 / 4;
    // Both hands on it, no shield beside it: a fifth more than the one-handed
    // weapons of its kind and level. (Every bow takes two hands: its kind's
    // attack already counts them.)
    if (Contains(kTwoHandedIds, row.id)) first = first * 6 / 5;
    return RoundTo5(first * (100 + 30 * stage) / 100);
}

std::uint32_t StageElements(const OutlineRow& row, int stage) {
    const std::uint32_t blows = row.kind == kOther ? 0 : RuleOf(row.kind).blows;
    const bool late = Contains(kLateElementIds, row.id);
    return blows | (!late || stage == row.stageCount - 1 ? row.theme : 0);
}

Pairs CreationRecipe(const OutlineRow& row) {
    if (IsLegendary(row.id)) return {};
    if (Contains(kNoMaterialIds, row.id)) return kNoMaterials;
    const std::int32_t scale = row.baseLevel + 1;
    Pairs recipe = {{RuleOf(row.kind).material[static_cast<std::size_t>(row.baseLevel)], 10 * scale}};
    if (row.themeMaterial != 0) recipe.push_back({row.themeMaterial, 5 * scale});
    return recipe;
}

Pairs UpgradeRecipe(const OutlineRow& row, int stage) {
    Pairs recipe;
    if (IsLegendary(row.id) && stage == std::min(2, row.stageCount - 1)) recipe.push_back({kWorldTreeSap, 1});
    const int level = std::min(row.baseLevel + stage, 4);
    recipe.push_back({RuleOf(row.kind).material[static_cast<std::size_t>(level)], 10 * (row.baseLevel + stage)});
    if (row.themeMaterial != 0) recipe.push_back({row.themeMaterial, 10 * stage});
    return recipe;
}

std::int32_t ActiveAttributes(int granted, int others, int stage, int stageCount) {
    return granted + std::max(0, others - (stageCount - 1 - stage));
}

WeaponDef OutlinedWeapon(const OutlineRow& row) {
    const bool twoHanded = row.kind == kBow || Contains(kTwoHandedIds, row.id);
    WeaponDef def{row.name, row.reading, row.kind, 0, 0, row.kind == kBow ? 5 : 1,
                  row.skill, row.skillLevel, row.baseLevel, {}, {}};
    if (row.kind == kBow) def.minRange = 4;
    if (const auto* range = std::ranges::find(kRanges, row.id, &RangeRow::id); range != std::end(kRanges)) {
        def.minRange = range->minRange;
        def.maxRange = range->maxRange;
    }
    if (const auto* job = std::ranges::find(kJobMasks, row.id, &JobRow::id); job != std::end(kJobMasks))
        def.jobMask = job->jobMask;
    if (twoHanded) def.attributes.push_back({kGrant, kTwoHands, 0});
    def.attributes.insert(def.attributes.end(), row.attributes.begin(), row.attributes.end());
    const int granted = twoHanded ? 1 : 0;
    const int others = static_cast<int>(row.attributes.size());
    for (int stage = 0; stage < row.stageCount; ++stage) {
        def.stages.push_back({StageAttack(row, stage), ActiveAttributes(granted, others, stage, row.stageCount),
                              StageElements(row, stage), stage == 0 ? CreationRecipe(row) : UpgradeRecipe(row, stage)});
    }
    return def;
}

// id, kind, name, reading, base level, stages, skill, skill level, theme
// elements, theme material, attributes.
const std::vector<OutlineRow>& OutlineRows() {
    static const std::vector<OutlineRow> rows = {
        // Swords
        {5, kSword, "牙の短剣", "ｷﾊﾞﾉﾀﾝｹﾝ", 1, 1, 43, 1, kBeast, 686, {{kSpeed, 10, 0}}},
        {8, kSword, "フランベルジュ", "ﾌﾗﾝﾍﾞﾙｼﾞｭ", 2, 2, 191, 1, kFire, 788, {{kElementBoost, kFire, 10}}},
        {9, kSword, "珊瑚の剣", "ｻﾝｺﾞﾉﾂﾙｷﾞ", 1, 2, 136, 2, kAquatic, 775, {{kMp, 20, 0}}},
        {10, kSword, "祈りの剣", "ｲﾉﾘﾉﾂﾙｷﾞ", 1, 1, 72, 1, kLight, 776, {{kMagic, 5, 0}}},
        {11, kSword, "野盗の刀", "ﾔﾄｳﾉｶﾀﾅ", 0, 1, kNoSkill, 0, 0, 0, {}},
        {12, kSword, "岩の大剣", "ｲﾜﾉﾀｲｹﾝ", 1, 2, 89, 1, kEarth, 704, {{kDefence, 5, 0}}},
        {16, kSword, "マジカルソード", "ﾏｼﾞｶﾙｿｰﾄﾞ", 2, 2, 93, 1, kMagical, 716, {{kMagic, 10, 0}, {kMp, 20, 0}}},
        {17, kSword, "罪と罰", "ﾂﾐﾄﾊﾞﾂ", 3, 2, 124, 2, kDark, 747, {{kStrength, 10, 0}, {kDefence, -10, 0}}},
        {18, kSword, "燕返し", "ﾂﾊﾞﾒｶﾞｴｼ", 2, 2, 192, 2, 0, 752, {{kSpeed, 10, 0}, {kCritical, 10, 0}}},
        {19, kSword, "竜人の剣", "ﾘｭｳｼﾞﾝﾉﾂﾙｷﾞ", 3, 2, 183, 2, kDragon, 702, {{kHp, 10, 1}}},
        {20, kSword, "デザートブレード", "ﾃﾞｻﾞｰﾄﾌﾞﾚｰﾄﾞ", 2, 2, kNoSkill, 0, kDesert, 701, {{kEvasion, 10, 0}}},
        {21, kSword, "柳生", "ﾔｷﾞｭｳ", 2, 2, 193, 3, 0, 834, {{kCritical, 15, 0}}},
        {24, kSword, "黒曜石の剣", "ｺｸﾖｳｾｷﾉﾂﾙｷﾞ", 2, 2, kNoSkill, 0, kDark, 745, {{kStrength, 10, 0}}},
        {25, kSword, "永劫の刀", "ｴｲｺﾞｳﾉｶﾀﾅ", 3, 2, 200, 2, 0, 834, {{kCritical, 10, 0}, {kHit, 10, 0}}},
        {26, kSword, "ヴァルキリーソード", "ｳﾞｧﾙｷﾘｰｿｰﾄﾞ", 2, 2, kNoSkill, 0, kLight, 737, {{kHp, 10, 1}, {kDefence, 5, 0}}},
        {27, kSword, "斬鉄剣", "ｻﾞﾝﾃﾂｹﾝ", 3, 2, 382, 1, kMachine, 860, {{kCritical, 20, 0}}},
        {28, kSword, "フォレストガード", "ﾌｫﾚｽﾄｶﾞｰﾄﾞ", 1, 1, kNoSkill, 0, kPlant, 714, {{kDefence, 8, 0}}},
        {29, kSword, "麝香撫子", "ｼﾞｬｺｳﾅﾃﾞｼｺ", 2, 2, kNoSkill, 0, 0, 757, {{kEvasion, 10, 0}, {kSpeed, 5, 0}}},
        {33, kSword, "舞姫", "ﾏｲﾋﾒ", 2, 2, 271, 3, 0, 765, {{kEvasion, 15, 0}, {kSpeed, 10, 0}}},
        {34, kSword, "隠刀・鳳仙花", "ｲﾝﾄｳﾎｳｾﾝｶ", 3, 3, 189, 3, 0, 868, {{kCritical, 15, 0}, {kEvasion, 10, 0}, {kSpeed, 10, 0}}},
        {35, kSword, "神剣シルバーフレア", "ｼﾝｹﾝｼﾙﾊﾞｰﾌﾚｱ", 3, 4, 247, 2, kLight, 730,
         {{kElementBoost, kLight, 20}, {kMagic, 10, 1}, {kHp, 10, 1}}},
        {36, kSword, "メリア大時計の長針", "ﾒﾘｱｵｵﾄﾞｹｲﾉﾁｮｳｼﾝ", 3, 4, 303, 1, 0, 769,
         {{kSpeed, 10, 0}, {kHit, 15, 0}, {kCritical, 10, 0}}},
        {37, kSword, "剛剣エスリシアル", "ｺﾞｳｹﾝｴｽﾘｼｱﾙ", 3, 4, 410, 2, 0, 861,
         {{kStrength, 10, 1}, {kStrength, 10, 0}, {kDefence, 10, 0}}},
        {38, kSword, "誇り高き岩流斎", "ﾎｺﾘﾀｶｷｶﾞﾝﾘｭｳｻｲﾞ", 3, 4, 368, 2, 0, 834,
         {{kCritical, 20, 0}, {kHit, 20, 0}, {kStrength, 10, 0}}},
        {39, kSword, "黄昏を告げるもの", "ﾀｿｶﾞﾚｦﾂｹﾞﾙﾓﾉ", 4, 5, 368, 1, kLight | kDark, 862,
         {{kElementBoost, kLight | kDark, 20}, {kStrength, 10, 1}, {kMagic, 10, 1}, {kHp, 20, 1}}},
        // Lances
        {45, kLance, "騎士団の槍", "ｷｼﾀﾞﾝﾉﾔﾘ", 1, 2, 58, 1, 0, 0, {{kDefence, 5, 0}}},
        {47, kLance, "千年帝国の槍", "ｾﾝﾈﾝﾃｲｺｸﾉﾔﾘ", 2, 2, 294, 1, 0, 721, {{kHp, 5, 1}, {kDefence, 5, 0}}},
        {48, kLance, "スネイクスピア", "ｽﾈｲｸｽﾋﾟｱ", 1, 1, kNoSkill, 0, 0, 706, {{kHit, 10, 0}}},
        {49, kLance, "聖者の槍", "ｾｲｼﾞｬﾉﾔﾘ", 2, 2, 73, 1, kLight | kUndead, 733, {{kMagic, 5, 0}}},
        {50, kLance, "網元のモリ", "ｱﾐﾓﾄﾉﾓﾘ", 0, 1, kNoSkill, 0, kAquatic, 748, {}},
        {51, kLance, "ユメウツツ", "ﾕﾒｳﾂﾂ", 2, 2, 92, 2, 0, 823, {{kMp, 30, 0}}},
        {52, kLance, "ルーンランス", "ﾙｰﾝﾗﾝｽ", 1, 2, kNoSkill, 0, kMagical, 855, {{kMagic, 10, 0}}},
        {53, kLance, "ファランクス", "ﾌｧﾗﾝｸｽ", 1, 2, kNoSkill, 0, 0, 735, {{kDefence, 10, 0}}},
        {55, kLance, "鋼丸一貫", "ﾊｶﾞﾈﾏﾙﾋﾄﾇｷ", 2, 2, 219, 1, 0, 860, {{kStrength, 8, 0}}},
        {56, kLance, "サンダースピア", "ｻﾝﾀﾞｰｽﾋﾟｱ", 2, 2, 347, 1, kWind, 694, {{kElementBoost, kWind, 10}}},
        {57, kLance, "ジェネラルランス", "ｼﾞｪﾈﾗﾙﾗﾝｽ", 3, 2, kNoSkill, 0, 0, 786, {{kHp, 10, 1}, {kStrength, 5, 0}}},
        {58, kLance, "風車", "ｶｻﾞｸﾞﾙﾏ", 1, 1, kNoSkill, 0, kWind, 694, {{kEvasion, 5, 0}}},
        {59, kLance, "狂炎のランス", "ｷｮｳｴﾝﾉﾗﾝｽ", 3, 2, 94, 2, kFire, 788, {{kElementBoost, kFire, 15}}},
        {60, kLance, "ブラッディーフォーク", "ﾌﾞﾗｯﾃﾞｨｰﾌｫｰｸﾞ", 1, 1, kNoSkill, 0, 0, 820, {{kCritical, 5, 0}}},
        {61, kLance, "宝蔵院", "ﾎｳｿﾞｳｲﾝ", 3, 2, 142, 3, 0, 845, {{kHit, 10, 0}, {kEvasion, 10, 0}}},
        {64, kLance, "氷竜爪牙", "ﾋｮｳﾘｭｳｿｳｶﾞ", 3, 2, 95, 2, kIce, 803, {{kElementBoost, kIce, 15}, {kStrength, 5, 0}}},
        {65, kLance, "魔石槍", "ﾏｾｷｿｳ", 2, 2, kNoSkill, 0, kFire | kIce | kWind | kEarth, 811, {{kMagic, 10, 0}}},
        {66, kLance, "サディスティックランス", "ｻﾃﾞｨｽﾃｨｯｸﾗﾝｽ", 1, 2, kNoSkill, 0, 0, 822, {{kCritical, 10, 0}}},
        {67, kLance, "いにしえの槍", "ｲﾆｼｴﾉﾔﾘ", 3, 2, kNoSkill, 0, 0, 818, {{kStrength, 10, 0}, {kHp, 10, 1}}},
        {68, kLance, "ゲンナ式機械槍", "ｹﾞﾝﾅｼｷｷｶｲﾔﾘ", 2, 2, kNoSkill, 0, kMachine, 769, {{kHit, 15, 0}}},
        {69, kLance, "トネリコの木槍", "ﾄﾈﾘｺﾉｷﾔﾘ", 0, 1, kNoSkill, 0, kPlant, 714, {}},
        {72, kLance, "ノブレスオブリージュ", "ﾉﾌﾞﾚｽｵﾌﾞﾘｰｼﾞｭ", 2, 2, 304, 1, 0, 849, {{kDefence, 10, 0}, {kHp, 10, 1}}},
        {73, kLance, "精霊の槍ミコト", "ｾｲﾚｲﾉﾔﾘﾐｺﾄ", 3, 3, 222, 2, kLight, 736, {{kMagic, 10, 0}, {kMp, 30, 0}}},
        {74, kLance, "竜槍アマカケル", "ﾘｭｳｿｳｱﾏｶｹﾙ", 3, 4, 300, 1, kWind | kDragon, 779,
         {{kMovement, 10, 0}, {kSpeed, 10, 0}, {kElementBoost, kWind, 20}}},
        {75, kLance, "レイデの蝕み槍", "ﾚｲﾃﾞﾉﾑｼﾊﾞﾐﾔﾘ", 3, 4, 419, 2, kDark, 808,
         {{kStatusResist, kPoison, 100}, {kAddStatus, kPoison, 30}, {kStrength, 10, 0}}},
        {76, kLance, "怨恨のレクイエム", "ｴﾝｺﾝﾉﾚｸｲｴﾑ", 3, 4, 354, 1, kDark | kUndead, 841,
         {{kElementBoost, kDark, 20}, {kMagic, 10, 0}, {kMp, 50, 0}}},
        {77, kLance, "マセイオの突撃槍", "ﾏｾｲｵﾉﾄﾂｹﾞｷﾔﾘ", 3, 3, 219, 1, 0, 786, {{kSpeed, 10, 0}, {kStrength, 10, 0}}},
        {78, kLance, "自由人の凱歌", "ｼﾞﾕｳﾆﾝﾉｶﾞｲｶ", 4, 4, 274, 3, kWind, 865,
         {{kSpeed, 15, 0}, {kHp, 15, 1}, {kStrength, 10, 1}}},
        // Axes
        {85, kAxe, "スライム殺し", "ｽﾗｲﾑｺﾞﾛｼ", 0, 1, kNoSkill, 0, kSoft, 684, {}},
        {87, kAxe, "荒原のイエィガー", "ｺｳｹﾞﾝﾉｲｴｨｶﾞｰ", 1, 1, 185, 1, kBeast, 762, {{kHit, 10, 0}}},
        {88, kAxe, "木こりの斧", "ｷｺﾘﾉｵﾉ", 0, 1, 268, 1, kPlant, 714, {}},
        {89, kAxe, "バーニングアックス", "ﾊﾞｰﾆﾝｸﾞｱｯｸｽ", 2, 2, 248, 1, kFire, 788, {{kElementBoost, kFire, 15}}},
        {90, kAxe, "冷凍マグロ", "ﾚｲﾄｳﾏｸﾞﾛ", 1, 1, kNoSkill, 0, kIce | kAquatic, 749, {{kGrant, kFrozenFood, 1}}},
        {91, kAxe, "ハンマー", "ﾊﾝﾏｰ", 0, 1, kNoSkill, 0, 0, 0, {}},
        {92, kAxe, "ハルベルト", "ﾊﾙﾍﾞﾙﾄ", 1, 2, 59, 2, 0, 807, {{kStrength, 5, 0}}},
        {93, kAxe, "硝子の斧", "ｶﾞﾗｽﾉｵﾉ", 2, 2, kNoSkill, 0, 0, 759,
         {{kGrant, kFragile, 1}, {kCritical, 20, 0}, {kDefence, -10, 0}}},
        {95, kAxe, "山賊のフランキスカ", "ｻﾝｿﾞｸﾉﾌﾗﾝｷｽｶ", 1, 1, 121, 2, 0, 746, {{kHit, 5, 0}}},
        {97, kAxe, "冬将軍", "ﾌﾕｼｮｳｸﾞﾝ", 3, 2, 99, 1, kIce, 798, {{kElementBoost, kIce, 15}, {kDefence, 10, 0}}},
        {98, kAxe, "ドラゴンスレイヤー", "ﾄﾞﾗｺﾞﾝｽﾚｲﾔｰ", 3, 2, 183, 3, kDragon, 848, {{kStrength, 10, 0}}},
        {99, kAxe, "暗闇の斧", "ｸﾗﾔﾐﾉｵﾉ", 2, 2, kNoSkill, 0, kDark, 747, {{kElementBoost, kDark, 10}}},
        {100, kAxe, "ディアボロの斧", "ﾃﾞｨｱﾎﾞﾛﾉｵﾉ", 3, 2, 231, 1, kDark, 844, {{kStrength, 10, 0}, {kMagic, 10, 0}}},
        {101, kAxe, "坂田金時", "ｻｶﾀｷﾝﾄｷ", 2, 2, 123, 2, kBeast, 721, {{kStrength, 10, 0}}},
        {104, kAxe, "ヒートアックス", "ﾋｰﾄｱｯｸｽ", 1, 2, kNoSkill, 0, kFire, 767, {{kElementBoost, kFire, 10}}},
        {105, kAxe, "乱獲者の大ナタ", "ﾗﾝｶｸｼｬﾉｵｵﾅﾀ", 1, 2, kNoSkill, 0, kBeast | kPlant, 843, {{kCritical, 5, 0}}},
        {106, kAxe, "独裁者の血斧", "ﾄﾞｸｻｲｼｬﾉｹｯﾌﾟ", 2, 2, 124, 2, kHuman, 867, {{kStrength, 10, 0}}},
        {107, kAxe, "命断の斧", "ﾒｲﾀﾞﾝﾉｵﾉ", 3, 2, 65, 3, 0, 794, {{kCritical, 15, 0}, {kStrength, 5, 0}}},
        {108, kAxe, "烏頭の鎖鎌", "ｳｽﾞﾉｸｻﾘｶﾞﾏ", 2, 2, kNoSkill, 2, 0, 796, {{kAddStatus, kPoison, 20}}},
        {109, kAxe, "グレートアックス", "ｸﾞﾚｰﾄｱｯｸｽ", 1, 2, 59, 1, 0, 720, {{kStrength, 5, 0}}},
        {110, kAxe, "蒼黒の斧", "ｿｳｺｸﾉｵﾉ", 2, 2, kNoSkill, 0, kIce | kDark, 831, {{kDefence, 5, 0}}},
        {112, kAxe, "荒涼たるバルバロッサ", "ｺｳﾘｮｳﾀﾙﾊﾞﾙﾊﾞﾛｯｻ", 2, 2, kNoSkill, 0, kDesert, 813,
         {{kStrength, 10, 0}, {kHp, 10, 1}}},
        {114, kAxe, "皆殺しのベルセルク", "ﾐﾅｺﾞﾛｼﾉﾍﾞﾙｾﾙｸ", 3, 3, kNoSkill, 0, kHuman, 867,
         {{kStrength, 15, 1}, {kDefence, -20, 0}}},
        {115, kAxe, "マジンスラッガー", "ﾏｼﾞﾝｽﾗｯｶﾞｰ", 3, 3, 387, 1, kMachine, 743, {{kStrength, 10, 0}, {kHit, 10, 0}}},
        {116, kAxe, "迫り来る斧ラーヴァ", "ｾﾏﾘｸﾙｵﾉﾗｰｳﾞｧ", 3, 4, 114, 1, kFire | kEarth, 739,
         {{kElementBoost, kFire | kEarth, 20}, {kStrength, 10, 0}, {kDefence, 10, 0}}},
        {117, kAxe, "サティオの統べる斧", "ｻﾃｨｵﾉｽﾍﾞﾙｵﾉ", 3, 3, kNoSkill, 0, 0, 849, {{kHp, 10, 1}, {kStrength, 10, 1}}},
        {118, kAxe, "デバンドンの戦斧", "ﾃﾞﾊﾞﾝﾄﾞﾝﾉｾﾝﾌﾟ", 3, 4, 386, 2, 0, 807,
         {{kStrength, 10, 0}, {kHit, 10, 0}, {kCritical, 10, 0}}},
        {119, kAxe, "魂刈", "ﾀﾏｼｲｶﾞﾘ", 3, 3, 241, 1, kUndead, 793, {{kMp, 30, 0}, {kCritical, 10, 0}}},
        {120, kAxe, "ゴールデンアックス", "ｺﾞｰﾙﾃﾞﾝｱｯｸｽ", 4, 4, kNoSkill, 0, kLight, 721,
         {{kStrength, 15, 1}, {kHp, 20, 1}, {kDefence, 15, 0}}},
        // Bows
        {126, kBow, "羽飾り弓", "ﾊﾈｶｻﾞﾘﾕﾐ", 1, 1, kNoSkill, 0, 0, 752, {{kEvasion, 5, 0}}},
        {128, kBow, "ローレライの竪琴", "ﾛｰﾚﾗｲﾉﾀﾃｺﾞﾄ", 2, 2, kNoSkill, 0, kAquatic, 773, {{kMagic, 10, 0}}},
        {129, kBow, "バタフライショット", "ﾊﾞﾀﾌﾗｲｼｮｯﾄ", 1, 1, kNoSkill, 0, 0, 699, {{kEvasion, 5, 0}}},
        {130, kBow, "野盗の弓", "ﾔﾄｳﾉﾕﾐ", 0, 1, kNoSkill, 0, 0, 0, {}},
        {132, kBow, "氷の弓", "ｺｵﾘﾉﾕﾐ", 1, 2, kNoSkill, 0, kIce, 718, {{kElementBoost, kIce, 10}}},
        {133, kBow, "コンポジットボウ", "ｺﾝﾎﾟｼﾞｯﾄﾎﾞｳ", 1, 2, kNoSkill, 0, 0, 742, {{kHit, 10, 0}}},
        {134, kBow, "クロスボウ", "ｸﾛｽﾎﾞｳ", 1, 2, 18, 1, 0, 769, {{kCritical, 5, 0}}},
        {136, kBow, "蜃気楼の弓", "ｼﾝｷﾛｳﾉﾕﾐ", 2, 2, kNoSkill, 0, kDesert, 701, {{kEvasion, 10, 0}}},
        {137, kBow, "遊牧民の短弓", "ﾕｳﾎﾞｸﾐﾝﾉﾀﾝｷｭｳ", 1, 1, 19, 2, 0, 847, {{kSpeed, 5, 0}}},
        {138, kBow, "複合剛弓ステイシス", "ﾌｸｺﾞｳｺﾞｳｷｭｳｽﾃｲｼｽ", 3, 2, kNoSkill, 0, 0, 837, {{kStrength, 10, 0}}},
        {140, kBow, "地獄の弓", "ｼﾞｺﾞｸﾉﾕﾐ", 3, 2, kNoSkill, 0, kFire | kDark, 782, {{kElementBoost, kFire, 15}}},
        {141, kBow, "那須与一", "ﾅｽﾉﾖｲﾁ", 2, 2, 21, 3, 0, 752, {{kHit, 20, 0}}},
        {142, kBow, "魔界石の大弓", "ﾏｶｲｾｷﾉﾀｲｷｭｳ", 3, 2, kNoSkill, 0, kDark, 840, {{kStrength, 10, 0}}},
        {145, kBow, "閃空の弓", "ｾﾝｸｳﾉﾕﾐ", 2, 2, 184, 2, kFlying, 857, {{kCritical, 10, 0}}},
        {146, kBow, "ウィザードハンター", "ｳｨｻﾞｰﾄﾞﾊﾝﾀｰ", 2, 2, 236, 1, kMagical, 863, {{kAddStatus, kSilence, 20}}},
        {147, kBow, "マメ鉄砲", "ﾏﾒﾃｯﾎﾟｳ", 1, 1, kNoSkill, 0, kBlunt, 768, {{kHit, -10, 0}}},
        {148, kBow, "月影の弓", "ﾂｷｶｹﾞﾉﾕﾐ", 2, 2, 155, 1, kDark, 864, {{kEvasion, 10, 0}}},
        {149, kBow, "グレネードクロスボウ", "ｸﾞﾚﾈｰﾄﾞｸﾛｽﾎﾞｳ", 2, 2, 291, 1, kFire, 784, {{kAddElement, kFire, 0}}},
        {150, kBow, "鳳凰の弓", "ﾎｳｵｳﾉﾕﾐ", 3, 2, kNoSkill, 0, kFire, 814, {{kElementBoost, kFire, 15}}},
        {154, kBow, "草原の狼", "ｿｳｹﾞﾝﾉｵｵｶﾐ", 2, 2, kNoSkill, 0, kBeast, 872, {{kSpeed, 10, 0}, {kMovement, 10, 0}}},
        {155, kBow, "天上琴", "ﾃﾝｼﾞｮｳｷﾝ", 3, 3, kNoSkill, 0, kLight, 737, {{kMagic, 10, 1}, {kMp, 30, 0}}},
        {156, kBow, "蒼穹のアルカンシェル", "ｿｳｷｭｳﾉｱﾙｶﾝｼｪﾙ", 3, 3, 369, 2, kLight | kFlying, 871,
         {{kHit, 20, 0}, {kRange, 2, 0}}},
        {157, kBow, "ファイファの守護弓", "ﾌｧｲﾌｧﾉｼｭｺﾞｷｭｳ", 3, 4, kNoSkill, 0, 0, 865,
         {{kDefence, 10, 0}, {kEvasion, 10, 0}, {kHp, 10, 1}}},
        {159, kBow, "ツインヘッドドラゴン", "ﾂｲﾝﾍｯﾄﾞﾄﾞﾗｺﾞﾝ", 4, 4, 26, 1, kFire | kIce | kDragon, 848,
         {{kElementBoost, kFire | kIce, 20}, {kStrength, 10, 0}, {kHit, 20, 0}}},
        // Staffs
        {166, kStaff, "吸血の杖", "ｷｭｳｹﾂﾉﾂｴ", 1, 1, 86, 1, kDark, 709, {{kMagic, 5, 0}}},
        {168, kStaff, "森の息吹の枝", "ﾓﾘﾉｲﾌﾞｷﾉｴﾀﾞ", 0, 1, kNoSkill, 0, kPlant, 690, {}},
        {170, kStaff, "アイスロッド", "ｱｲｽﾛｯﾄﾞ", 1, 2, kNoSkill, 0, kIce, 718, {{kElementBoost, kIce, 20}}},
        {171, kStaff, "ウインドロッド", "ｳｲﾝﾄﾞﾛｯﾄﾞ", 1, 2, kNoSkill, 0, kWind, 694, {{kElementBoost, kWind, 20}}},
        {172, kStaff, "アースロッド", "ｱｰｽﾛｯﾄﾞ", 1, 2, kNoSkill, 0, kEarth, 827, {{kElementBoost, kEarth, 20}}},
        {173, kStaff, "振動式マッサージャー", "ｼﾝﾄﾞｳｼｷﾏｯｻｰｼﾞｬｰ", 2, 2, kNoSkill, 0, kMachine, 825, {{kHp, 5, 1}}},
        {174, kStaff, "メイス", "ﾒｲｽ ", 0, 1, kNoSkill, 0, 0, 0, {}},
        {176, kStaff, "ジュラシックメイス", "ｼﾞｭﾗｼｯｸﾒｲｽ", 1, 2, kNoSkill, 0, 0, 724, {{kStrength, 5, 0}}},
        {177, kStaff, "サボテンメイス", "ｻﾎﾞﾃﾝﾒｲｽ", 1, 1, kNoSkill, 0, kDesert, 815, {{kAddStatus, kStun, 10}}},
        {178, kStaff, "モーニングスター", "ﾓｰﾆﾝｸﾞｽﾀｰ", 1, 1, kNoSkill, 0, 0, 822, {{kStrength, 5, 0}}},
        {179, kStaff, "精霊の杖", "ｾｲﾚｲﾉﾂｴ", 2, 2, kNoSkill, 0, 0, 736, {{kMagic, 10, 0}, {kMp, 20, 0}}},
        {180, kStaff, "解放者の旗", "ｶｲﾎｳｼｬﾉﾊﾀ", 2, 2, kNoSkill, 0, 0, 833, {{kDefence, 5, 0}, {kSpeed, 5, 0}}},
        {181, kStaff, "ナイトメアロッド", "ﾅｲﾄﾒｱﾛｯﾄﾞ", 3, 2, 92, 2, kDark, 747, {{kElementBoost, kDark, 20}}},
        {185, kStaff, "星屑の杖", "ﾎｼｸｽﾞﾉﾂｴ", 3, 2, kNoSkill, 0, kLight, 730, {{kMagic, 10, 1}}},
        {186, kStaff, "マスターロッド", "ﾏｽﾀｰﾛｯﾄﾞ", 3, 2, kNoSkill, 1, 0, 855, {{kMagic, 15, 0}, {kMp, 30, 0}}},
        {187, kStaff, "隠者の杖", "ｲﾝｼﾞｬﾉﾂｴ", 2, 2, kNoSkill, 0, 0, 863, {{kMp, 20, 0}}},
        {188, kStaff, "美食家のスプーン", "ﾋﾞｼｮｸｶﾉｽﾌﾟｰﾝ", 1, 2, kNoSkill, 0, 0, 751, {{kHp, 10, 1}}},
        {189, kStaff, "翼もぎの戦棍", "ﾂﾊﾞｻﾓｷﾞﾉｾﾝｺﾝ", 2, 2, kNoSkill, 0, kFlying, 763, {{kStrength, 5, 0}}},
        {192, kStaff, "白金の星", "ｼﾛｶﾞﾈﾉﾎｼ", 2, 2, kNoSkill, 0, kLight, 873, {{kMagic, 10, 1}, {kMp, 30, 0}}},
        {193, kStaff, "破滅の書", "ﾊﾒﾂﾉｼｮ", 3, 3, kNoSkill, 0, kDark, 862, {{kMagic, 15, 1}, {kHp, -10, 1}}},
        {194, kStaff, "万治の杖", "ﾊﾞﾝﾁﾉﾂｴ", 3, 3, kNoSkill, 0, kLight, 785, {{kMagic, 10, 1}, {kStatusResist, kCommonAilments, 50}}},
        {195, kStaff, "幽闇の錫杖", "ﾕｳﾔﾐﾉｼｬｸｼﾞｮｳ", 3, 3, kNoSkill, 0, kDark, 841,
         {{kElementBoost, kDark, 25}, {kMagic, 10, 0}}},
        {196, kStaff, "穢れし大幣", "ｹｶﾞﾚｼｵｵﾇｻ", 2, 3, kNoSkill, 0, kDark | kUndead, 833,
         {{kMagic, 10, 1}, {kElementRate, kLight, 150}}},
        {197, kStaff, "死霊術師の魔杖", "ｼﾘｮｳｼﾞｭﾂｼﾉﾏｼﾞｮｳ", 3, 4, 241, 1, kUndead, 744,
         {{kMagic, 10, 1}, {kMp, 50, 0}, {kElementBoost, kDark, 20}}},
        {198, kStaff, "デルタ・メイガス", "ﾃﾞﾙﾀﾒｲｶﾞｽ", 3, 3, kNoSkill, 0, kFire | kIce | kWind, 811,
         {{kElementBoost, kFire | kIce | kWind, 15}, {kMagic, 10, 1}}},
        {199, kStaff, "破壊の神笏", "ﾊｶｲﾉｼﾝｼｬｸ", 3, 3, 208, 1, kDark, 866, {{kMagic, 15, 1}, {kElementBoost, kDark, 20}}},
        {200, kStaff, "セラフィックウイング", "ｾﾗﾌｨｯｸｳｲﾝｸﾞ", 4, 5, kNoSkill, 0, kLight | kWind, 737,
         {{kMagic, 10, 1}, {kMp, 50, 0}, {kElementBoost, kLight | kWind, 20}, {kMovement, 10, 0}}},
        // Other
        {202, kOther, "カイザーナックル", "ｶｲｻﾞｰﾅｯｸﾙ", 2, 1, kNoSkill, 0, kBlunt, 0, {{kStrength, 10, 0}}},
        {204, kOther, "皇帝剣インペリアル", "ｺｳﾃｲｹﾝｲﾝﾍﾟﾘｱﾙ", 4, 1, kNoSkill, 0, kSlash | kLight, 0,
         {{kStrength, 10, 1}, {kDefence, 10, 0}}},
    };
    return rows;
}

std::vector<WeaponRow> BuildRows() {
    std::vector<WeaponRow> rows;
    AddFixedRows(rows);
    for (const PlainRow& row : kPlainRows) rows.push_back({row.id, PlainWeapon(row)});
    for (const OutlineRow& row : OutlineRows()) rows.push_back({row.id, OutlinedWeapon(row)});
    std::ranges::sort(rows, {}, &WeaponRow::id);
    return rows;
}

}  // namespace

std::span<const WeaponRow> WeaponRows() {
    static const std::vector<WeaponRow> rows = BuildRows();
    return rows;
}

// Ids without a row keep the empty record (id 2048).
void InitWeaponTable() {
    g_WeaponTable = {};
    for (const WeaponRow& row : WeaponRows()) g_WeaponTable[static_cast<std::size_t>(row.id)].Set(row.id, row.def);
}

}  // namespace qm
