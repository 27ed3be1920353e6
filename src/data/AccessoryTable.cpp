// Accessories, item ids 320..571: shields, gloves, hats, shoes, arrows,
// amulets, parts and souls. Ids 558..571 and the gaps between rows keep their
// default records.
//
// Rows written in full: 320, 321, 326, 346, 378, 399, 415, 449, 472, 514,
// 520, 525 and 530.
//
// Every other row gives its name, reading, base level, materials (the main one
// first) and its own attributes; the rest follows these rules:
//
// - Kind rule: shields, gloves, hats and shoes carry the parameter their kind
//   is known for, put first in the list unless the row names that parameter
//   itself: a shield defence 3 + 6 * L, gloves strength 4 + 6 * L, a hat magic
//   5 + 5 * L and shoes speed 5 + 5 * L, for a base level L. Arrows, amulets,
//   parts and souls carry only their own attributes.
// - Making rule: the main material 10 + 10 * L times and each other material
//   5 + 5 * L times; a row without materials is a find, which cannot be made.
// - Soul rule: a soul grants the auto skill of its own name ("…の魂") at level
//   0 first, then its own parameter changes. No auto skill carries the name of
//   "不惑なる強者の魂" (551), a find of level 4: the strong one is a fighter
//   and grants the fighter's soul (37, as "猪突な闘士の魂" does), and "不惑",
//   the unwavering, resists confusion in full besides its HP and strength.
//   (The undying soul, 160, which keeps its holder standing at 0 HP, is no
//   find's to give: a wearer who cannot fall would end every fight.)
// - Job rule: no row is restricted to jobs but the two the design names (378
//   and 514).
// - Scale rule: what a worn piece starts stays on its wearer's scale. The
//   bomber glove (366) makes its wearer's blows burst, fire that now and
//   then passes the foe's defence ("防御力無視"); it no longer grants
//   "炸薬弾", which chained the enemies' fixed 3,000-point charge "炸薬" to
//   every blow, where a member who first has the glove (about level 36)
//   strikes for 100 to 600. The reactive armour part (527) keeps its
//   "リアクティブアーマー": only the mobile suit wears parts, from level 55,
//   and its own blow is of the 1,500 that answers each blow it takes.
// - Movement rule: movement (key 10) counts in tenths of a tile, where a job
//   moves 40 to 70, and the design's own horseshoe (514) adds 20. The shoes
//   and parts named for speed add a share that shows: the jet boots (428) 20,
//   the wing shoes (434), the conqueror's boots (442) and the booster (522)
//   10, the echo shoes (419) 5. (At 1 or 2 they added 2 to 4 percent of a
//   job's movement, nothing a player could see.)
#include "data/AccessoryTable.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"

namespace qm {
namespace {

// Each kind is a single bit and a row carries exactly one of them. KindParameterOf compares the
// whole value, not single bits, so a row given two kinds joined together would match no case and
// lose its kind parameter.
constexpr std::uint32_t kSoul = 0x1000;
constexpr std::uint32_t kShield = 0x2000;
constexpr std::uint32_t kGloves = 0x4000;
constexpr std::uint32_t kHat = 0x8000;
constexpr std::uint32_t kShoes = 0x10000;
constexpr std::uint32_t kArrows = 0x20000;
constexpr std::uint32_t kAmulet = 0x40000;
constexpr std::uint32_t kPart = 0x80000;

// Element bits, from the one vocabulary of the element table.
using elements::kBlunt;
using elements::kDark;
using elements::kDragon;
using elements::kEarth;
using elements::kFire;
using elements::kIce;
using elements::kPierce;
using elements::kSlash;
using elements::kUndead;
using elements::kWind;
constexpr std::int32_t kLightElement = elements::kLight;
// One attribute entry can serve several elements at once: row 349 covers slash, pierce and blunt
// with the single entry Rate(kPhysical, 60).
constexpr std::int32_t kPhysical = kSlash | kPierce | kBlunt;
// Dragon and undead belong to neither this mask nor kPhysical. A piece rated for kMagicElements
// therefore says nothing about those two, and a row that means them must name them, as 410 and 494
// do.
constexpr std::int32_t kMagicElements = kFire | kIce | kWind | kEarth | kLightElement | kDark;

// Status bits (the status id is the bit number).
constexpr std::int32_t kSleep = 1 << 0;
// The names skip some status ids. Rows that need an unnamed one write the shift themselves: 1 << 8
// in row 357, 1 << 9 in 421 and 1 << 25 in 422.
constexpr std::int32_t kConfusion = 1 << 2;
constexpr std::int32_t kPoison = 1 << 3;
constexpr std::int32_t kParalysis = 1 << 4;
constexpr std::int32_t kSilence = 1 << 5;
constexpr std::int32_t kBlind = 1 << 6;
constexpr std::int32_t kStun = 1 << 7;
constexpr std::int32_t kPetrify = 1 << 10;
constexpr std::int32_t kDeath = 1 << 11;
constexpr std::int32_t kParameterDowns = 0xf0000;  // statuses 16..19

// The builders from here to AddStatus fix the meaning of an attribute's three fields by its key,
// so the two numbers after the key can't be read without it. For key 256 they are the auto skill's
// id and its level, and level 0 is a real level: the souls grant theirs at 0.
constexpr ItemAttribute Grant(std::int32_t autoSkill, std::int32_t level) { return {256, autoSkill, level}; }
// The key is the parameter's own number, such as 0 for HP, 3 for defence or 10 for movement. The
// last argument is a 0 or 1 switch, not the size of the change: Param(0, 10, 1) means 10 percent
// of HP and Param(0, 10) would mean 10 points.
constexpr ItemAttribute Param(std::int32_t key, std::int32_t amount, std::int32_t percent = 0) {
    return {key, amount, percent};
}
// The percent is a rate, and rows use values on both sides of 100: row 321 holds one of 50 and one
// of 125. Don't read it like the percent of Resist, where a larger number protects more.
constexpr ItemAttribute Rate(std::int32_t elements, std::int32_t percent) { return {32, elements, percent}; }
constexpr ItemAttribute AttackElement(std::int32_t elements) { return {33, elements, 0}; }
// Unlike AttackElement, which leaves the last field 0, this entry needs an amount beside the
// element. Rows that want both write both, as 457 does with AttackElement(kIce) and Boost(kIce,
// 10).
constexpr ItemAttribute Boost(std::int32_t elements, std::int32_t amount) { return {34, elements, amount}; }
// 100 resists in full. Statuses and elements are both plain integers, so the compiler won't notice
// an element mask passed here or a status mask passed to Rate; the bits would simply be read as
// the wrong thing.
constexpr ItemAttribute Resist(std::int32_t statuses, std::int32_t percent) { return {64, statuses, percent}; }
constexpr ItemAttribute AddStatus(std::int32_t statuses, std::int32_t amount) { return {65, statuses, amount}; }

// A recipe with one entry for no item, used by the full rows 399 and 472. It is not the same as an
// empty recipe, which marks a find that can't be made, so the two must not be swapped. It is built
// with this file's other globals, and FullRows reads it, so AccessoryRows must not be called
// before that.
const std::vector<ItemAmount> kFree = {{kNoItem, 0}};

// The short form of a row, holding only what the rules can't work out. It has no kind, which comes
// from the list the plan stands in, no job restriction, and no material amounts, which follow from
// the base level.
struct AccessoryPlan {
    std::int32_t id;
    const char* name;
    const char* reading;
    std::int32_t baseLevel;
    std::vector<std::int32_t> materials;  // the main material first; none: found only
    std::vector<ItemAttribute> attributes;
};

// The amount at base level L is base + step * L, so a shield's {3, 3, 6} gives 3 defence at level
// 0 and 3 + 6 * 4 = 27 at level 4.
struct KindParameter {
    std::int32_t key;
    std::int32_t base;
    std::int32_t step;
};

// The kind rule's parameter, or key -1 for kinds without one.
KindParameter KindParameterOf(std::uint32_t kind) {
    switch (kind) {
    case kShield: return {3, 3, 6};
    case kGloves: return {4, 4, 6};
    case kHat: return {5, 5, 5};
    case kShoes: return {6, 5, 5};
    // No attribute has key -1, so the value can't be mistaken for a real parameter. RuleAttributes
    // tests for it before adding anything.
    default: return {-1, 0, 0};
    }
}

// Joins the kind's own parameter with the row's list. The order is part of the result: the kind
// parameter comes first, then the row's attributes as written.
std::vector<ItemAttribute> RuleAttributes(std::uint32_t kind, const AccessoryPlan& plan) {
    std::vector<ItemAttribute> attributes;
    const KindParameter parameter = KindParameterOf(kind);
    // Only the key is compared, so a percent change counts as naming the parameter too. Hat 411
    // holds Param(5, 20, 1) and so goes without the flat 5 + 5 * 4 = 25 magic its level would have
    // given; to have both, a row must write both.
    const bool named = std::ranges::any_of(plan.attributes, [&](const ItemAttribute& a) { return a.key == parameter.key; });
    // For kinds without a parameter the search above finds nothing, so "not named" alone would be
    // true for them. The key test is what keeps a meaningless entry with key -1 out of arrows,
    // amulets, parts and souls.
    if (parameter.key >= 0 && !named)
        attributes.push_back(Param(parameter.key, parameter.base + parameter.step * plan.baseLevel));
    attributes.insert(attributes.end(), plan.attributes.begin(), plan.attributes.end());
    return attributes;
}

// The amounts depend on position, so reordering a row's materials changes its cost. Row 338, level
// 4 with {779, 802, 850}, needs 50 of 779 and 25 of each of the others. No materials give an empty
// recipe, which is how a find is marked.
std::vector<ItemAmount> RuleRecipe(const AccessoryPlan& plan) {
    std::vector<ItemAmount> recipe;
    for (std::size_t i = 0; i < plan.materials.size(); ++i)
        recipe.push_back({plan.materials[i], i == 0 ? 10 + 10 * plan.baseLevel : 5 + 5 * plan.baseLevel});
    return recipe;
}

// The 0 after the base level is the job field, meaning no restriction. A piece limited to certain
// jobs can't be written as a plan and has to stand in FullRows, like 378 with its 4 and 514 with
// its 96.
AccessoryRow FromPlan(std::uint32_t kind, const AccessoryPlan& plan) {
    return {plan.id, kind,
            {plan.name, plan.reading, plan.baseLevel, 0, RuleRecipe(plan), RuleAttributes(kind, plan)}};
}

// The rows the design gives in full.
std::vector<AccessoryRow> FullRows() {
    // These rows bypass RuleAttributes and RuleRecipe, so nothing is filled in: each must state
    // its kind parameter, amounts and job field itself. Row 346 gets the 32 defence written here,
    // not the 27 of a level 4 shield. Some status masks are plain numbers: 524552 is bits 3, 8 and
    // 19, and the five masks of row 415 cover statuses 0 to 9 and 16 to 19, but not petrify (10)
    // or death (11).
    return {
        {320, kShield, {"スライムシールド", "ｽﾗｲﾑｼｰﾙﾄﾞ", 0, 0, {{684, 15}}, {Param(3, 2), Param(8, 10)}}},
        {321, kShield,
         {"岩の盾", "ｲﾜﾉﾀﾃ", 0, 0, {{704, 10}}, {Param(3, 5), Param(6, -30), Rate(128, 50), Rate(64, 125)}}},
        {326, kShield,
         {"紅薔薇の盾", "ﾍﾞﾆﾊﾞﾗﾉﾀﾃ", 1, 0, {{756, 20}, {757, 5}}, {Param(3, 9), Param(8, 15), Param(1, 15)}}},
        {346, kShield, {"ガーディアンシールド", "ｶﾞｰﾃｨｱﾝｼｰﾙﾄﾞ", 4, 0, {}, {Param(3, 32), Resist(524552, 100)}}},
        {378, kGloves, {"大盗賊の右腕", "ﾀﾞｲﾄｳｿﾞｸﾉﾐｷﾞｳﾃﾞ", 4, 4, {}, {Grant(139, 0), Param(6, 30)}}},
        {399, kHat, {"灰色の仮面", "ﾊｲｲﾛﾉｶﾒﾝ", 2, 0, kFree, {Param(5, 20), Param(3, 4), Rate(768, 60)}}},
        {415, kHat,
         {"リボン", "ﾘﾎﾞﾝ", 4, 0, {},
          {Grant(196, 0), Param(5, 15, 1), Resist(7, 90), Resist(24, 90), Resist(96, 90), Resist(896, 90),
           Resist(983040, 90)}}},
        {449, kArrows, {"吸血の矢", "ｷｭｳｹﾂﾉﾔ", 0, 0, {{709, 40}}, {Grant(22, 1)}}},
        {472, kAmulet, {"木彫りのお守り", "ｷﾎﾞﾘﾉｵﾏﾓﾘ", 0, 0, kFree, {Param(3, 1), Param(8, 5)}}},
        {514, kAmulet, {"赤鋼の蹄鉄", "ｾｯｺｳﾉﾃｲﾃﾂ", 4, 96, {}, {Grant(209, 0), Param(10, 20)}}},
        {520, kPart,
         {"強化装甲プレート", "ｷｮｳｶｿｳｺｳﾌﾟﾚｰﾄ", 0, 0, {{826, 20}}, {Grant(47, 0), Param(0, 25, 1), Param(3, 10, 1)}}},
        {525, kPart,
         {"廃品回収アーム", "ﾊｲﾋﾝｶｲｼｭｳｱｰﾑ", 0, 0,
          {{693, 5}, {727, 5}, {735, 5}, {774, 5}, {817, 5}, {846, 5}, {746, 10}},
          {Grant(7, 2), Grant(11, 2), Grant(96, 0)}}},
        {530, kSoul,
         {"猪突な闘士の魂", "ﾁｮﾄﾂﾅﾄｳｼﾉﾀﾏｼｲ", 0, 0, {{744, 5}}, {Grant(37, 0), Param(0, 10, 1), Param(1, -10, 1)}}},
    };
}

// No row here names defence, so each gets the rule's amount ahead of its own list. Row 330 at
// level 1 becomes 3 + 6 = 9 defence, then Param(7, 10), made from 20 of 781 and 10 of 714. Adding
// a Param(3, ...) to a row would replace that defence, not add to it.
std::vector<AccessoryPlan> Shields() {
    return {
        {323, "男爵の盾", "ﾀﾞﾝｼｬｸﾉﾀﾃ", 0, {705, 714}, {Param(7, 5)}},
        {324, "トマトシールド", "ﾄﾏﾄｼｰﾙﾄﾞ", 0, {712, 713}, {Param(0, 5, 1)}},
        {325, "ホワイトシールド", "ﾎﾜｲﾄｼｰﾙﾄﾞ", 0, {741, 688}, {Rate(kLightElement, 75)}},
        {328, "不思議なたいまつ", "ﾌｼｷﾞﾅﾀｲﾏﾂ", 1, {}, {Grant(27, 1), AttackElement(kFire)}},
        {329, "ノクレシア百科事典", "ﾉｸﾚｼｱﾋｬｯｶｼﾞﾃﾝ", 3, {}, {Grant(48, 1), Param(5, 10, 1)}},
        {330, "伯爵の盾", "ﾊｸｼｬｸﾉﾀﾃ", 1, {781, 714}, {Param(7, 10)}},
        {331, "フレイムシールド", "ﾌﾚｲﾑｼｰﾙﾄﾞ", 1, {788, 703}, {Rate(kFire, 50)}},
        {332, "アイスシールド", "ｱｲｽｼｰﾙﾄﾞ", 1, {718, 802}, {Rate(kIce, 50)}},
        {333, "甲殻の盾", "ｺｳｶｸﾉﾀﾃ", 0, {812, 728}, {Rate(kPierce, 75)}},
        {334, "結晶の盾", "ｹｯｼｮｳﾉﾀﾃ", 4, {829, 801}, {Rate(kMagicElements, 80)}},
        {335, "マンゴーシュ", "ﾏﾝｺﾞｰｼｭ", 1, {834, 772}, {Param(8, 15), Param(9, 5)}},
        {336, "砂の石版", "ｽﾅﾉｾｷﾊﾞﾝ", 3, {}, {Rate(kEarth, 50), Param(5, 10)}},
        {337, "公爵の盾", "ｺｳｼｬｸﾉﾀﾃ", 3, {849, 721}, {Param(7, 15), Param(0, 10, 1)}},
        {338, "ドラゴンシールド", "ﾄﾞﾗｺﾞﾝｼｰﾙﾄﾞ", 4, {779, 802, 850}, {Rate(kFire | kIce | kWind | kEarth, 70)}},
        {339, "黒曜石の盾", "ｺｸﾖｳｾｷﾉﾀﾃ", 3, {745, 739}, {Rate(kFire, 60), Rate(kDark, 60)}},
        {340, "クロスシールド", "ｸﾛｽｼｰﾙﾄﾞ", 2, {733, 735}, {Rate(kDark, 50), Resist(kDeath, 50)}},
        {341, "白亜貝の盾", "ﾊｸｱｶﾞｲﾉﾀﾃ", 3, {790, 775}, {Rate(kIce, 50)}},
        {342, "スライムシールド改", "ｽﾗｲﾑｼｰﾙﾄﾞｶｲ", 2, {684, 830, 804}, {Param(8, 20), Rate(kBlunt, 50)}},
        {347, "フェザーシールド", "ﾌｪｻﾞｰｼｰﾙﾄﾞ", 3, {737, 711}, {Param(8, 25), Param(6, 10)}},
        {348, "彩無", "ｻｲﾑ", 4, {}, {Grant(293, 1), Rate(kMagicElements, 50)}},
        {349, "マテリアルバリアー", "ﾏﾃﾘｱﾙﾊﾞﾘｱｰ", 4, {855, 811, 860}, {Rate(kPhysical, 60)}},
        {350, "メリア大時計の短針", "ﾒﾘｱｵｵﾄﾞｹｲﾉﾀﾝｼﾝ", 4, {}, {Param(4, 15), Param(9, 10)}},
        {351, "神盾クリスタルムーン", "ｼﾝｼﾞｭﾝｸﾘｽﾀﾙﾑｰﾝ", 4, {}, {Grant(168, 2), Rate(kMagicElements, 50), Param(8, 20)}},
    };
}

// An empty attribute list is not an empty result: row 352 still gets strength 4 from the rule.
// Only row 364 names strength itself, so at level 2 it has its own 20 in place of 4 + 6 * 2 = 16.
std::vector<AccessoryPlan> Gloves() {
    return {
        {352, "皮の手袋", "ｶﾜﾉﾃﾌﾞｸﾛ", 0, {687}, {}},
        {353, "陶作りの腕輪", "ｽｴﾂｸﾘﾉｳﾃﾞﾜ", 0, {700, 701}, {Param(3, 2)}},
        {355, "バンタムグローブ", "ﾊﾞﾝﾀﾑｸﾞﾛｰﾌﾞ", 0, {762, 689}, {Param(6, 5)}},
        {356, "農家の軍手", "ﾉｳｶﾉｸﾞﾝﾃ", 0, {692, 800}, {Grant(7, 1)}},
        {357, "アームガード", "ｱｰﾑｶﾞｰﾄﾞ", 0, {735, 687}, {Param(3, 5), Resist(1 << 8, 50)}},
        {358, "吸着グローブ", "ｷｭｳﾁｬｸｸﾞﾛｰﾌﾞ", 1, {750}, {Grant(190, 1)}},
        {359, "ワカメグローブ", "ﾜｶﾒｸﾞﾛｰﾌﾞ", 0, {773, 748}, {Rate(kIce, 75)}},
        {360, "漆黒の手袋", "ｼｯｺｸﾉﾃﾌﾞｸﾛ", 1, {833, 747}, {Boost(kDark, 10)}},
        {361, "海賊船長のフック", "ｶｲｿﾞｸｾﾝﾁｮｳﾉﾌｯｸ", 2, {807, 774}, {Param(9, 5)}},
        {362, "ウェルターグローブ", "ｳｪﾙﾀｰｸﾞﾛｰﾌﾞ", 1, {813, 843}, {Param(6, 10)}},
        {363, "精密手袋", "ｾｲﾐﾂﾃﾌﾞｸﾛ", 1, {825, 769}, {Param(7, 15)}},
        {364, "怨恨のバンテージ", "ｴﾝｺﾝﾉﾊﾞﾝﾃｰｼﾞ", 2, {820, 841}, {Param(4, 20), Param(0, -10, 1)}},
        {365, "デモンズクロウ", "ﾃﾞﾓﾝｽﾞｸﾛｳ", 4, {844, 782}, {AttackElement(kDark), Param(9, 10)}},
        {366, "ボンバーグローブ", "ﾎﾞﾝﾊﾞｰｸﾞﾛｰﾌﾞ", 3, {784, 853}, {AttackElement(kFire), Grant(157, 1)}},
        {367, "マジックハンド", "ﾏｼﾞｯｸﾊﾝﾄﾞ", 0, {825, 766}, {Param(11, 1)}},
        {368, "聖銀細工師の手袋", "ｾｲｷﾞﾝｻｲｸｼﾉﾃﾌﾞｸﾛ", 3, {733, 872}, {AttackElement(kLightElement), Param(7, 10)}},
        {369, "アブソリュートグローブ", "ｱﾌﾞｿﾘｭｰﾄｸﾞﾛｰﾌﾞ", 3, {829, 798}, {Boost(kIce, 15)}},
        {370, "紅炎のガントレット", "ｺｳｴﾝﾉｶﾞﾝﾄﾚｯﾄ", 4, {703, 788}, {Boost(kFire, 15), Param(3, 5)}},
        {371, "死伝の腕輪", "ｼﾃﾞﾝﾉｳﾃﾞﾜ", 3, {794, 793}, {AddStatus(kDeath, 5)}},
        {372, "緑風のミトン", "ﾘｮｸﾌｳﾉﾐﾄﾝ", 2, {771, 694}, {Boost(kWind, 10), Param(6, 5)}},
        {373, "インシュレイター", "ｲﾝｼｭﾚｲﾀｰ", 2, {857, 743}, {Rate(kWind, 25)}},
        {374, "フラッシュリング", "ﾌﾗｯｼｭﾘﾝｸﾞ", 1, {776, 759}, {AddStatus(kBlind, 20)}},
        {375, "ワイヤーショット", "ﾜｲﾔｰｼｮｯﾄ", 3, {822, 825}, {Param(11, 1), AddStatus(kParalysis, 15)}},
        {376, "バイオレットローズ", "ﾊﾞｲｵﾚｯﾄﾛｰｽﾞ", 3, {757, 805}, {Param(5, 15), AddStatus(kPoison, 20)}},
        {379, "光り輝く彼の手", "ﾋｶﾘｶｶﾞﾔｸｶﾚﾉﾃ", 4, {}, {Param(7, 10), Param(9, 10)}},
        {380, "フォースディメンジョン", "ﾌｫｰｽﾃﾞｨﾒﾝｼﾞｮﾝ", 4, {}, {Grant(157, 1)}},
        {381, "大喝采ポンポン", "ﾀﾞｲｶｯｻｲﾎﾟﾝﾎﾟﾝ", 3, {711, 799}, {Param(6, 10)}},
        {382, "グリメアの小指", "ｸﾞﾘﾒｱﾉｺﾕﾋﾞ", 4, {}, {Param(5, 20, 1), Param(1, 20, 1)}},
        {383, "大魔導師の指輪", "ﾀﾞｲﾏﾄﾞｳｼﾉﾕﾋﾞﾜ", 4, {}, {Grant(108, 1), Param(5, 25)}},
    };
}

// Three rows name magic and so lose the rule's flat amount. Row 392 has 20 where level 1 would
// give 10, while 411 and 413 have only a percent change. For 413 that leaves a plain 20 percent
// loss with no flat 25 to soften it.
std::vector<AccessoryPlan> Hats() {
    return {
        {384, "麦藁帽子", "ﾑｷﾞﾜﾗﾎﾞｳｼ", 0, {692}, {}},
        {385, "毒蛾の帽子", "ﾄﾞｸｶﾞﾉﾎﾞｳｼ", 0, {698, 699}, {Resist(kPoison, 50)}},
        {386, "鉱山夫のヘルメット", "ｺｳｻﾞﾝﾌﾉﾍﾙﾒｯﾄ", 1, {735, 704}, {Grant(27, 1), Param(3, 3)}},
        {387, "明星の帽子", "ﾐｮｳｼﾞｮｳﾉﾎﾞｳｼ", 0, {730, 688}, {Param(1, 10, 1)}},
        {388, "ハチガネ", "ﾊﾁｶﾞﾈ", 0, {735}, {Param(3, 3), Param(4, 3)}},
        {389, "防塵マスク", "ﾎﾞｳｼﾞﾝﾏｽｸ", 0, {833, 701}, {Resist(kPoison | kSleep, 50)}},
        {390, "ゴーグル", "ｺﾞｰｸﾞﾙ", 0, {759, 816}, {Resist(kBlind, 80)}},
        {391, "静寂のハンチング", "ｾｲｼﾞｬｸﾉﾊﾝﾁﾝｸﾞ", 1, {762, 833}, {Resist(kSilence, 80)}},
        {392, "茨の冠", "ｲﾊﾞﾗﾉｶﾝﾑﾘ", 1, {756, 805}, {Param(5, 20), Param(0, -10, 1)}},
        {394, "歳星の帽子", "ｻｲｾｲﾉﾎﾞｳｼ", 2, {730, 811}, {Param(1, 15, 1)}},
        {395, "砂塵のターバン", "ｻｼﾞﾝﾉﾀｰﾊﾞﾝ", 1, {813, 701}, {Rate(kEarth, 60), Resist(kBlind, 50)}},
        {396, "悟りの冠", "ｻﾄﾘﾉｶﾝﾑﾘ", 2, {855, 733}, {Resist(kConfusion, 100), Param(1, 15, 1)}},
        {397, "茶聖の帽子", "ﾁｬｾｲﾉﾎﾞｳｼ", 2, {690, 714}, {Grant(9, 1)}},
        {398, "うさみみフード", "ｳｻﾐﾐﾌｰﾄﾞ", 1, {799, 687}, {Param(8, 10)}},
        {400, "エンジェルハイロゥ", "ｴﾝｼﾞｪﾙﾊｲﾛｩ", 4, {737, 776}, {Boost(kLightElement, 10), Grant(198, 1)}},
        {401, "太陽の帽子", "ﾀｲﾖｳﾉﾎﾞｳｼ", 2, {788, 692}, {Rate(kFire, 75)}},
        {402, "ゴールドヘルム", "ｺﾞｰﾙﾄﾞﾍﾙﾑ", 3, {721, 735}, {Param(3, 10)}},
        {403, "スナイパーアイ", "ｽﾅｲﾊﾟｰｱｲ", 3, {755, 870}, {Param(11, 1), Param(7, 10)}},
        {404, "赤黒いシルクハット", "ｱｶｸﾞﾛｲｼﾙｸﾊｯﾄ", 4, {}, {Grant(95, 1), Param(9, 10)}},
        {405, "平安の烏帽子", "ﾍｲｱﾝﾉｴﾎﾞｼ", 1, {833, 752}, {Resist(kConfusion | kSleep, 60)}},
        {406, "黒羽頭巾", "ｸﾛﾊﾞﾈｽﾞｷﾝ", 3, {864, 833}, {Param(8, 10)}},
        {407, "プリンセスティアラ", "ﾌﾟﾘﾝｾｽﾃｨｱﾗ", 3, {730, 801, 721}, {Param(1, 20, 1)}},
        {409, "怪盗の片眼鏡", "ｶｲﾄｳﾉｶﾀﾒｶﾞﾈ", 4, {}, {Grant(191, 1), Param(7, 15)}},
        {410, "聖教の鉄王冠", "ｾｲｷｮｳﾉﾃﾂｵｳｶﾝ", 4, {}, {Rate(kDark | kUndead, 50), Resist(kDeath | kPetrify, 100)}},
        {411, "黄金宮のサークレット", "ｵｳｺﾞﾝｷｭｳﾉｻｰｸﾚｯﾄ", 4, {}, {Grant(141, 1), Param(5, 20, 1)}},
        {412, "先陣の羽根", "ｾﾝｼﾞﾝﾉﾊﾈ", 3, {865, 814}, {Param(6, 10)}},
        {413, "絶魔のマスク", "ｾﾞﾂﾏﾉﾏｽｸ", 4, {}, {Grant(89, 2), Param(5, -20, 1)}},
        {414, "グリメアの左目", "ｸﾞﾘﾒｱﾉﾋﾀﾞﾘﾒ", 4, {}, {Grant(158, 1), Param(9, 15)}},
    };
}

// Speed (key 6) and movement (key 10) are separate parameters. Row 419 names only movement, so it
// still gets speed 5 by the rule. Rows 435 and 447 name speed: 435 ends at -10 where level 2 would
// have given +15, and 447 has 20 percent and no flat amount.
std::vector<AccessoryPlan> Shoes() {
    return {
        {416, "羽付きブーツ", "ﾊﾈﾂｷﾌﾞｰﾂ", 0, {688, 687}, {}},
        {417, "簡易型騎士脚甲", "ｶﾝｲｶﾞﾀｷｼｷｬｯｺｳ", 0, {735}, {Param(3, 3)}},
        {418, "アビスウォーカー", "ｱﾋﾞｽｳｫｰｶｰ", 3, {747, 782}, {Grant(91, 1)}},
        {419, "山彦の靴", "ﾔﾏﾋﾞｺﾉｸﾂ", 0, {771, 800}, {Param(10, 5)}},
        {420, "健康サンダル", "ｹﾝｺｳｻﾝﾀﾞﾙ", 1, {714, 695}, {Param(0, 10, 1)}},
        {421, "帝国式脚甲", "ﾃｲｺｸｼｷｷｬｯｺｳ", 2, {735, 826}, {Param(3, 6), Resist(1 << 9, 80)}},
        {422, "吸着ブーツ", "ｷｭｳﾁｬｸﾌﾞｰﾂ", 1, {750, 687}, {Resist(1 << 25, 100)}},
        {423, "ガラスの靴", "ｶﾞﾗｽﾉｸﾂ", 1, {759, 801}, {Param(8, 15), Param(0, -10, 1)}},
        {424, "小悪魔のブーツ", "ｺｱｸﾏﾉﾌﾞｰﾂ", 2, {782, 708}, {Param(8, 10)}},
        {426, "閃光の靴", "ｾﾝｺｳﾉｸﾂ", 3, {776, 857}, {Grant(63, 2)}},
        {427, "雪藁靴", "ﾕｷﾜﾗｸﾞﾂ", 0, {797, 692}, {Rate(kIce, 75)}},
        {428, "ジェットブーツ", "ｼﾞｪｯﾄﾌﾞｰﾂ", 3, {743, 784}, {Param(10, 20)}},
        {429, "シノビの足袋", "ｼﾉﾋﾞﾉﾀﾋﾞ", 2, {833, 864}, {Grant(83, 1), Param(8, 10)}},
        {430, "ホースシューズ", "ﾎｰｽｼｭｰｽﾞ", 2, {847, 735}, {Grant(16, 1)}},
        {431, "スカイウォーカー", "ｽｶｲｳｫｰｶｰ", 3, {719, 857}, {Grant(18, 1)}},
        {433, "希望の靴", "ｷﾎﾞｳﾉｸﾂ", 4, {}, {Grant(10, 1), Param(0, 10, 1)}},
        {434, "ウイングシューズ", "ｳｲﾝｸﾞｼｭｰｽﾞ", 3, {737, 719}, {Param(10, 10), Param(8, 10)}},
        {435, "鉄人の高下駄", "ﾃﾂｼﾞﾝﾉﾀｶｹﾞﾀ", 2, {714, 735}, {Param(6, -10), Param(3, 10)}},
        {436, "サラマンダー", "ｻﾗﾏﾝﾀﾞｰ", 3, {703, 722}, {Rate(kFire, 50)}},
        {437, "蹂躙のグリーブ", "ｼﾞｭｳﾘﾝﾉｸﾞﾘｰﾌﾞ", 4, {826, 843}, {Param(4, 10)}},
        {438, "地霊の靴", "ﾁﾚｲﾉｸﾂ", 2, {827, 754}, {Rate(kEarth, 50)}},
        {439, "リトルフェアリー", "ﾘﾄﾙﾌｪｱﾘｰ", 3, {717, 823}, {Param(8, 15), Param(1, 10, 1)}},
        {442, "コンキスタドール", "ｺﾝｷｽﾀﾄﾞｰﾙ", 4, {}, {Grant(121, 1), Param(10, 10)}},
        {444, "朋友の絆", "ﾎｳﾕｳﾉｷｽﾞﾅ", 4, {}, {Grant(103, 1)}},
        {445, "ホバークラフト", "ﾎﾊﾞｰｸﾗﾌﾄ", 4, {743, 807, 860}, {Grant(181, 1)}},
        {447, "クイッククロック", "ｸｲｯｸｸﾛｯｸ", 4, {}, {Param(6, 20, 1)}},
    };
}

// From here on no kind rule applies, so a row's list is all the piece does and an empty one would
// make it do nothing. The base level still sets the recipe: row 453, level 1 with one material,
// needs 20 of 759.
std::vector<AccessoryPlan> Arrows() {
    return {
        {448, "白矢羽の矢", "ｼﾛﾔﾊﾞﾈﾉﾔ", 0, {688, 714}, {Param(2, 5)}},
        {451, "恐竜の矢", "ｷｮｳﾘｭｳﾉﾔ", 1, {725, 714}, {Param(2, 10), Param(9, 5)}},
        {452, "毒矢", "ﾄﾞｸﾔ", 0, {707, 698}, {AddStatus(kPoison, 25)}},
        {453, "硝子の矢", "ｶﾞﾗｽﾉﾔ", 1, {759}, {Param(9, 10), Param(2, 5)}},
        {454, "修練の矢", "ｼｭｳﾚﾝﾉﾔ", 1, {846, 714}, {Grant(48, 1)}},
        {456, "トゲトゲの矢", "ﾄｹﾞﾄｹﾞﾉﾔ", 1, {815, 756}, {AttackElement(kPierce), Param(2, 10)}},
        {457, "水晶の矢", "ｽｲｼｮｳﾉﾔ", 2, {829, 801}, {AttackElement(kIce), Boost(kIce, 10)}},
        {458, "紅蓮の矢", "ｸﾞﾚﾝﾉﾔ", 2, {814, 788}, {AttackElement(kFire), Boost(kFire, 10)}},
        {459, "悪夢の矢", "ｱｸﾑﾉﾔ", 2, {793, 823}, {AddStatus(kSleep | kConfusion, 15)}},
        {460, "四方神の破魔矢", "ｼﾎｳｼﾞﾝﾉﾊﾏﾔ", 4, {}, {AttackElement(kLightElement), Grant(202, 1), Param(2, 20)}},
        {461, "天馬の矢", "ﾃﾝﾏﾉﾔ", 3, {737, 847}, {AttackElement(kWind), Param(11, 1)}},
        {462, "金鳥の矢", "ｷﾝﾁｮｳﾉﾔ", 3, {711, 721}, {Param(2, 15)}},
        {463, "古代の矢", "ｺﾀﾞｲﾉﾔ", 4, {}, {Grant(157, 1), Param(2, 15)}},
        {464, "燐粉の矢", "ﾘﾝﾌﾟﾝﾉﾔ", 2, {764, 698}, {AttackElement(kFire), AddStatus(kParalysis, 15)}},
        {465, "導きの矢", "ﾐﾁﾋﾞｷﾉﾔ", 2, {865, 714}, {Param(7, 30)}},
        {466, "一撃の矢", "ｲﾁｹﾞｷﾉﾔ", 3, {848, 754}, {Grant(177, 1), Param(7, -20)}},
        {468, "シューティングスター", "ｼｭｰﾃｨﾝｸﾞｽﾀｰ", 4, {}, {Grant(126, 1), AttackElement(kLightElement)}},
        {469, "神霊箭", "ｼﾝﾚｲｾﾝ", 4, {}, {Grant(179, 1), Param(2, 25), AttackElement(kDragon)}},
    };
}

// Rows that share a main material differ in cost by level alone: 492 at level 1 takes 20 of 824,
// 488 at level 2 takes 30, and 493 at level 3 takes 40. A list may hold more than one Grant, as
// row 515 does. Check the builder as well as the mask when copying a row: 488 resists confusion,
// while 502 inflicts it through AddStatus.
std::vector<AccessoryPlan> Amulets() {
    return {
        {473, "安全祈願のお守り", "ｱﾝｾﾞﾝｷｶﾞﾝﾉｵﾏﾓﾘ", 0, {714, 692}, {Param(0, 5, 1)}},
        {476, "命のお守り", "ｲﾉﾁﾉｵﾏﾓﾘ", 1, {785, 714}, {Param(0, 10, 1)}},
        {477, "力のお守り", "ﾁｶﾗﾉｵﾏﾓﾘ", 1, {686, 714}, {Param(4, 10, 1)}},
        {478, "魔のお守り", "ﾏﾉｵﾏﾓﾘ", 1, {716, 714}, {Param(5, 10, 1)}},
        {480, "耐炎の御札", "ﾀｲｴﾝﾉｵﾌﾀﾞ", 1, {766, 788}, {Rate(kFire, 50)}},
        {481, "耐氷の御札", "ﾀｲﾋｮｳﾉｵﾌﾀﾞ", 1, {766, 718}, {Rate(kIce, 50)}},
        {482, "耐風の御札", "ﾀｲﾌｳﾉｵﾌﾀﾞ", 1, {766, 694}, {Rate(kWind, 50)}},
        {483, "耐土の御札", "ﾀｲﾄﾞﾉｵﾌﾀﾞ", 1, {766, 827}, {Rate(kEarth, 50)}},
        {484, "耐光の御札", "ﾀｲｺｳﾉｵﾌﾀﾞ", 2, {766, 776}, {Rate(kLightElement, 50)}},
        {485, "耐闇の御札", "ﾀｲｱﾝﾉｵﾌﾀﾞ", 2, {766, 747}, {Rate(kDark, 50)}},
        {488, "理知の宝玉", "ﾘﾁﾉﾎｳｷﾞｮｸ", 2, {824, 855}, {Resist(kConfusion, 100)}},
        {489, "浄化の宝玉", "ｼﾞｮｳｶﾉﾎｳｷﾞｮｸ", 2, {824, 816}, {Resist(kPoison, 100)}},
        {490, "解放の宝玉", "ｶｲﾎｳﾉﾎｳｷﾞｮｸ", 2, {824, 822}, {Resist(kParalysis | kStun, 100)}},
        {491, "活性の宝玉", "ｶｯｾｲﾉﾎｳｷﾞｮｸ", 2, {824, 785}, {Resist(kSleep, 100)}},
        {492, "初心の宝玉", "ｼｮｼﾝﾉﾎｳｷﾞｮｸ", 1, {824}, {Resist(kParameterDowns, 100)}},
        {493, "石削の宝玉", "ｾｷｻｸﾉﾎｳｷﾞｮｸ", 3, {824, 866}, {Resist(kPetrify, 100)}},
        {494, "ドラゴンの護符", "ﾄﾞﾗｺﾞﾝﾉｺﾞﾌ", 3, {848, 869}, {Rate(kDragon, 50), Grant(76, 1)}},
        {496, "生命の紋章", "ｾｲﾒｲﾉﾓﾝｼｮｳ", 3, {785, 733}, {Param(0, 20, 1)}},
        {497, "精神の紋章", "ｾｲｼﾝﾉﾓﾝｼｮｳ", 3, {716, 733}, {Grant(1, 2)}},
        {498, "駿速の紋章", "ｼｭﾝｿｸﾉﾓﾝｼｮｳ", 3, {865, 733}, {Grant(63, 2)}},
        {499, "陽の護封印", "ﾖｳﾉｺﾞﾌｳｲﾝ", 3, {776, 862}, {Rate(kLightElement | kFire | kWind, 60)}},
        {500, "陰の護封印", "ｲﾝﾉｺﾞﾌｳｲﾝ", 3, {747, 862}, {Rate(kDark | kIce | kEarth, 60)}},
        {501, "命護の宝珠", "ﾒｲｺﾞﾉﾎｳｼﾞｭ", 4, {811, 785}, {Resist(kDeath, 100), Grant(112, 1)}},
        {502, "混濁の宝珠", "ｺﾝﾀﾞｸﾉﾎｳｼﾞｭ", 2, {824, 770}, {AddStatus(kConfusion, 20)}},
        {505, "英雄の偶像", "ｴｲﾕｳﾉｸﾞｳｿﾞｳ", 4, {}, {Grant(176, 1), Param(0, 15, 1)}},
        {506, "神玉ミリオンスター", "ｼﾝｷﾞｮｸﾐﾘｵﾝｽﾀｰ", 4, {}, {Grant(41, 1)}},
        {507, "決意の首飾り", "ｹﾂｲﾉｸﾋﾞｶｻﾞﾘ", 3, {821, 854}, {Grant(129, 1)}},
        {508, "天使のバッチ", "ﾃﾝｼﾉﾊﾞｯﾁ", 2, {737, 821}, {Resist(kDeath, 50), Rate(kLightElement, 75)}},
        {509, "ヒッキーコの聖印", "ﾋｯｷｰｺﾉｾｲｲﾝ", 4, {}, {Grant(106, 1), Param(5, 15, 1)}},
        {510, "サティオの統べる護符", "ｻﾃｨｵﾉｽﾍﾞﾙｺﾞﾌ", 4, {}, {Grant(199, 1), Rate(kMagicElements, 70)}},
        {511, "愛のペンダント", "ｱｲﾉﾍﾟﾝﾀﾞﾝﾄ", 4, {}, {Grant(180, 1), Param(0, 20, 1)}},
        {512, "聖ティルリアの首飾り", "ｾｲﾃｨﾙﾘｱﾉｸﾋﾞｶｻﾞﾘ", 4, {}, {Grant(198, 1), Resist(kDeath | kPetrify, 100)}},
        {513, "悠久のメダリオン", "ﾕｳｷｭｳﾉﾒﾀﾞﾘｵﾝ", 4, {}, {Grant(152, 1), Param(3, 10, 1)}},
        {515, "竜神のコンパス", "ﾘｭｳｼﾞﾝﾉｺﾝﾊﾟｽ", 4, {}, {Grant(84, 1), Grant(76, 1)}},
        {516, "トレジャーサーチャー", "ﾄﾚｼﾞｬｰｻｰﾁｬｰ", 2, {828, 769}, {Grant(36, 1)}},
        {517, "ルートサーチャー", "ﾙｰﾄｻｰﾁｬｰ", 2, {828, 865}, {Grant(53, 1)}},
        {518, "ハントサーチャー", "ﾊﾝﾄｻｰﾁｬｰ", 2, {828, 843}, {Grant(54, 1)}},
    };
}

// Flat and percent changes stand side by side here: row 521 adds 15 percent to strength but takes
// 5 points from speed. With three materials both side ones cost the same, so row 526 at level 3
// needs 40 of 743 and 20 each of 853 and 860.
std::vector<AccessoryPlan> Parts() {
    return {
        {521, "ハイパワーギア", "ﾊｲﾊﾟﾜｰｷﾞｱ", 1, {769, 743}, {Param(4, 15, 1), Param(6, -5)}},
        {522, "加速ブースター", "ｶｿｸﾌﾞｰｽﾀｰ", 1, {743, 784}, {Param(6, 15, 1), Param(10, 10)}},
        {523, "三次元カメラ", "ｻﾝｼﾞｹﾞﾝｶﾒﾗ", 2, {755, 759}, {Param(7, 20), Param(11, 1)}},
        {524, "耐魔法フィルム", "ﾀｲﾏﾎｳﾌｨﾙﾑ", 2, {766, 826}, {Rate(kMagicElements, 70)}},
        {526, "飛翔用スラスター", "ﾋｼｮｳﾖｳｽﾗｽﾀｰ", 3, {743, 853, 860}, {Grant(18, 1), Param(8, 10)}},
        {527, "爆発反応装甲", "ﾊﾞｸﾊﾂﾊﾝﾉｳｿｳｺｳ", 3, {826, 853}, {Grant(146, 1), Param(3, 15, 1)}},
    };
}

// The skill is kept outside the plan's attributes because FromSoul adds it, at level 0 and in
// first place. A soul that also listed it as a Grant would carry it twice.
struct SoulPlan {
    AccessoryPlan plan;
    std::int32_t autoSkill;  // the soul of the same name
};

// Only row 551 uses this name. Row 530, the fighter's soul itself, writes 37 directly in FullRows,
// so a change of the skill's id has to be made in both places.
constexpr std::int32_t kFightersSoul = 37;

// The skill ids don't run in step with the item ids: 543 has 143 although its neighbours have 77
// and 79. A new row's id must be looked up by the soul's name, not counted on from the row above.
// Souls with materials follow the common recipe, so 536 at level 1 needs 20 of 744 and 10 of 793.
std::vector<SoulPlan> Souls() {
    return {
        {{531, "遠謀な策士の魂", "ｴﾝﾎﾞｳﾅｻｸｼﾉﾀﾏｼｲ", 0, {744}, {Param(5, 10, 1), Param(4, -10, 1)}}, 38},
        {{532, "軽率な若者の魂", "ｹｲｿﾂﾅﾜｶﾓﾉﾉﾀﾏｼｲ", 0, {744}, {Param(6, 10, 1), Param(3, -10, 1)}}, 39},
        {{533, "頑固な老人の魂", "ｶﾞﾝｺﾅﾛｳｼﾞﾝﾉﾀﾏｼｲ", 0, {744}, {Param(3, 10, 1), Param(6, -10, 1)}}, 40},
        {{536, "健忘性な翁の魂", "ｹﾝﾎﾞｳｾｲﾅｵｷﾅﾉﾀﾏｼｲ", 1, {744, 793}, {Param(1, 15, 1), Param(7, -10)}}, 66},
        {{537, "心配性な嫗の魂", "ｼﾝﾊﾟｲｼｮｳﾅｵｳﾅﾉﾀﾏｼｲ", 1, {744, 793}, {Param(0, 15, 1), Param(4, -10, 1)}}, 67},
        {{538, "恋慕する少女の魂", "ﾚﾝﾎﾞｽﾙｼｮｳｼﾞｮﾉﾀﾏｼｲ", 1, {744, 765}, {Param(8, 10), Param(3, -10, 1)}}, 68},
        {{539, "反抗する少年の魂", "ﾊﾝｺｳｽﾙｼｮｳﾈﾝﾉﾀﾏｼｲ", 1, {744, 686}, {Param(4, 10, 1), Param(8, -10)}}, 69},
        {{542, "臨応な奇術師の魂", "ﾘﾝｵｳﾅｷｼﾞｭﾂｼﾉﾀﾏｼｲ", 2, {}, {Param(8, 15), Param(0, -10, 1)}}, 77},
        {{543, "厳格な教官の魂", "ｹﾞﾝｶｸﾅｷｮｳｶﾝﾉﾀﾏｼｲ", 2, {}, {Param(7, 15), Param(6, -10, 1)}}, 143},
        {{544, "無思慮な闘争者の魂", "ﾑｼﾘｮﾅﾄｳｿｳｼｬﾉﾀﾏｼｲ", 2, {793, 843}, {Param(4, 20, 1), Param(3, -20, 1)}}, 79},
        {{545, "根気無い怠け者の魂", "ｺﾝｷﾅｲﾅﾏｹﾓﾉﾉﾀﾏｼｲ", 2, {793, 870}, {Param(6, -20, 1), Param(0, 20, 1)}}, 80},
        {{547, "失われた聖女の魂", "ｳｼﾅﾜﾚﾀｾｲｼﾞｮﾉﾀﾏｼｲ", 4, {}, {Param(5, 20, 1), Param(1, 20, 1)}}, 294},
        {{548, "重ね合せな博士の魂", "ｶｻﾈｱﾜｾﾅﾊｶｾﾉﾀﾏｼｲ", 3, {}, {Param(5, 15, 1), Param(0, -15, 1)}}, 166},
        {{549, "気紛れな秘書の魂", "ｷﾏｸﾞﾚﾅﾋｼｮﾉﾀﾏｼｲ", 3, {}, {Param(6, 15, 1), Param(7, -10)}}, 167},
        {{550, "裏切る生贄の魂", "ｳﾗｷﾞﾙｲｹﾆｴﾉﾀﾏｼｲ", 3, {}, {Param(0, -30, 1), Param(5, 30, 1)}}, 183},
        {{551, "不惑なる強者の魂", "ﾌﾜｸﾅﾙﾂﾜﾓﾉﾉﾀﾏｼｲ", 4, {}, {Param(0, 20, 1), Param(4, 20, 1), Resist(kConfusion, 100)}},
         kFightersSoul},
        {{552, "精緻な技師の魂", "ｾｲﾁﾅｷﾞｼﾉﾀﾏｼｲ", 3, {}, {Param(7, 20), Param(9, 10)}}, 184},
        {{553, "狂える科学者の魂", "ｸﾙｴﾙｶｶﾞｸｼｬﾉﾀﾏｼｲ", 4, {}, {Param(5, 25, 1), Param(3, -25, 1)}}, 185},
        {{554, "統べる執行者の魂", "ｽﾍﾞﾙｼｯｺｳｼｬﾉﾀﾏｼｲ", 4, {}, {Param(4, 25, 1), Param(8, -10)}}, 186},
        {{555, "大いなる博徒の魂", "ｵｵｲﾅﾙﾊﾞｸﾄﾉﾀﾏｼｲ", 4, {}, {Param(9, 20), Param(7, -10)}}, 187},
    };
}

// Turns a soul into an ordinary plan and lets FromPlan do the rest. Row 531 ends up with Grant(38,
// 0), Param(5, 10, 1) and Param(4, -10, 1), in that order.
AccessoryRow FromSoul(const SoulPlan& soul) {
    AccessoryPlan plan = soul.plan;
    // The soul's skill leads the plan's own attributes.
    std::vector<ItemAttribute> attributes{Grant(soul.autoSkill, 0)};
    attributes.insert(attributes.end(), soul.plan.attributes.begin(), soul.plan.attributes.end());
    plan.attributes = std::move(attributes);
    // kSoul has no kind parameter, so FromPlan puts nothing ahead of the Grant and the skill stays
    // first.
    return FromPlan(kSoul, plan);
}

// Each id must appear once over the full rows and all the lists. Nothing here merges duplicates:
// two rows with one id would both be kept, and the sort doesn't promise which comes last and so
// stays in the table.
std::vector<AccessoryRow> BuildRows() {
    std::vector<AccessoryRow> rows = FullRows();
    const auto add = [&rows](std::uint32_t kind, const std::vector<AccessoryPlan>& plans) {
        for (const AccessoryPlan& plan : plans) rows.push_back(FromPlan(kind, plan));
    };
    // The kind is given here and nowhere in the plans. A plan moved to another list changes its
    // kind, and with it the parameter the rule adds.
    add(kShield, Shields());
    add(kGloves, Gloves());
    add(kHat, Hats());
    add(kShoes, Shoes());
    add(kArrows, Arrows());
    add(kAmulet, Amulets());
    add(kPart, Parts());
    for (const SoulPlan& soul : Souls()) rows.push_back(FromSoul(soul));
    // The rows arrive grouped, the full ones first, so 530 stands before 323 until this sort puts
    // them in order of id.
    std::ranges::sort(rows, {}, &AccessoryRow::id);
    return rows;
}

}  // namespace

// The rows are built once, on the first call, and kept for the rest of the program, so the span
// stays valid and later calls cost nothing.
std::span<const AccessoryRow> AccessoryRows() {
    static const std::vector<AccessoryRow> rows = BuildRows();
    return rows;
}

// Clearing first gives the ids without a row their default record and makes a repeated call yield
// the same table. The index is the distance from the first accessory id and is not checked here,
// so a new row's id must lie within 320..571.
void InitAccessoryTable() {
    g_AccessoryTable.fill(CAccessoryData{});
    for (const AccessoryRow& row : AccessoryRows())
        g_AccessoryTable[static_cast<std::size_t>(row.id - kFirstAccessoryId)].Set(row.id, row.kind, row.def);
}

}  // namespace qm
