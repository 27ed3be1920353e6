// Body armour, item ids 224..319: heavy armour, light armour, clothes and the
// dwarf's clothes.
//
// Rows written in full: 224, 225, 229, 250, 282, 283, 291, 312, 313. Written
// stage by stage, with their defences from the defence rule below like every
// other piece of their kind and level: the four pieces whose upgrades switch an
// attribute off again (239, 252, 265, 267), "Ｎ．Ｐ．Ｅ" (274, made from fifty
// grey masks) and "千枚単" (318, upgraded with the three plain robes).
//
// Every other row gives its name, reading, kind, base level, stage count, how
// it is obtained, its materials (the main one first) and its attributes; the
// stages follow these rules:
//
// - Defence rule: stage s of a piece of level L has
//       base + 10 * L + growth * L * L + step * s
//   with (base, growth, step) = (8, 5, 8) for heavy armour, (6, 1, 6) for
//   light armour and (3, 1, 4) for clothes; defence never falls from one
//   stage to the next. The square makes the late armour worth its finding,
//   as the design's own rows show: heavy armour of level 1 starts at 23 (the
//   emperor's armour of that level at 24), light armour of level 2 at 30 (the
//   Rosetta armour's 30), and the heavy armour of level 4 reaches 128, the
//   top of the design's range, where a rule linear in the level stopped at
//   54.
// - Making rule (stage 0): a crafted piece takes its main material
//   10 + 10 * L times and each other material 5 + 5 * L times; a given piece
//   (the plain starting sets) takes the free recipe of item 2048; a found
//   piece has no recipe and cannot be made.
// - Upgrade rule (stage s >= 1): the main material 20 * s + 10 * L times and
//   each other material 10 * s + 5 * L times.
// - Named grants: "冷凍食品" (44, thawing in fire) belongs to the frozen tuna
//   that it thaws, not to "スノーアーマー"; "ホワイトミスト" grants "魔法回避"
//   (89) at its upgrade, so the design's count of 65 grants holds: the mist
//   blurs its wearer to blows (its evasion) and to spells, where "霧隠れ"
//   would keep the wearer hidden for good, never picked by an enemy nor by
//   its own party's heals.
// - What a worn piece gives stays on its wearer's scale: no piece grants
//   "恐怖の姿" (203), which confuses every foe within 24 tiles every second,
//   nor "減衰" (197), which keeps 護り on its holder and halves every hit for
//   good. The skull armour (264), a shell of bone, and the attenuating chain
//   mail (280) guard their wearer's vitals with "クリティカル回避" (47).
// - Movement (key 10, in tenths of a tile, where a job moves 40 to 70): the
//   ranger's leather (278) adds 5, the immovable great armour (255) takes
//   10, on the scale of the design's horseshoe (+20); at 1 they moved a
//   member by a fortieth of its stride.
// - Switch-on rule: with n attributes and k stages, stage s has the first
//   n - (k - 1 - s) attributes in effect (at least none): each upgrade switches
//   one more on, and the last stage has them all.
#include "data/ArmorTable.h"

#include <algorithm>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"

namespace qm {
namespace {

constexpr std::uint32_t kHeavy = 0x100;
constexpr std::uint32_t kLight = 0x200;
constexpr std::uint32_t kClothes = 0x400;
constexpr std::uint32_t kDwarfClothes = 0x800;

// Auto skills the armour grants.
constexpr std::int32_t kSturdy = 46;       // 頑強
constexpr std::int32_t kFullArmour = 26;   // 全身鎧
constexpr std::int32_t kCritGuard = 47;    // クリティカル回避
constexpr std::int32_t kSeaGodVoice = 131; // 海神の声
constexpr std::int32_t kDecoy = 136;       // おとり
constexpr std::int32_t kMagicEvasion = 89; // 魔法回避

// Element bits of the rate attributes, from the one vocabulary of the element table.
using elements::kDark;
using elements::kEarth;
using elements::kFire;
using elements::kIce;
using elements::kWind;
constexpr std::int32_t kPhysical = elements::kSlash | elements::kPierce | elements::kBlunt;
constexpr std::int32_t kLightElement = elements::kLight;

constexpr ItemAttribute Grant(std::int32_t autoSkill, std::int32_t level) { return {256, autoSkill, level}; }
constexpr ItemAttribute Param(std::int32_t key, std::int32_t amount, std::int32_t percent = 0) {
    return {key, amount, percent};
}
constexpr ItemAttribute Rate(std::int32_t elements, std::int32_t percent) { return {32, elements, percent}; }
constexpr ItemAttribute Boost(std::int32_t elements, std::int32_t amount) { return {34, elements, amount}; }
constexpr ItemAttribute Resist(std::int32_t statuses, std::int32_t percent) { return {64, statuses, percent}; }

UpgradeStageDef Stage(std::int32_t defence, std::int32_t active, std::vector<ItemAmount> recipe) {
    return {defence, active, 0, std::move(recipe)};
}

const std::vector<ItemAmount> kFree = {{kNoItem, 0}};
const std::vector<ItemAmount> kFoundOnly = {};

enum class Source { kCrafted, kGiven, kFound };

struct ArmorPlan {
    std::int32_t id;
    const char* name;
    const char* reading;
    std::uint32_t kind;
    std::int32_t baseLevel;
    int stageCount;
    Source source;
    std::vector<std::int32_t> materials;  // the main material first
    std::vector<ItemAttribute> attributes;
};

struct DefenceRule {
    std::int32_t base;
    std::int32_t growth;
    std::int32_t step;
};

DefenceRule DefenceRuleOf(std::uint32_t kind) {
    if (kind == kHeavy) return {8, 5, 8};
    if (kind == kLight) return {6, 1, 6};
    return {3, 1, 4};
}

std::int32_t RuleDefence(std::uint32_t kind, std::int32_t level, int stage) {
    const DefenceRule rule = DefenceRuleOf(kind);
    return rule.base + 10 * level + rule.growth * level * level + rule.step * stage;
}

std::vector<ItemAmount> Materials(const std::vector<std::int32_t>& materials, std::int32_t mainCount,
                                  std::int32_t otherCount) {
    std::vector<ItemAmount> recipe;
    for (std::size_t i = 0; i < materials.size(); ++i)
        recipe.push_back({materials[i], i == 0 ? mainCount : otherCount});
    return recipe;
}

std::vector<ItemAmount> StageRecipe(const ArmorPlan& plan, int stage) {
    const std::int32_t level = plan.baseLevel;
    if (stage > 0) return Materials(plan.materials, 20 * stage + 10 * level, 10 * stage + 5 * level);
    switch (plan.source) {
    case Source::kGiven: return kFree;
    case Source::kFound: return kFoundOnly;
    case Source::kCrafted: break;
    }
    return Materials(plan.materials, 10 + 10 * level, 5 + 5 * level);
}

std::int32_t ActiveAttributes(const ArmorPlan& plan, int stage) {
    const int count = static_cast<int>(plan.attributes.size());
    return std::max(0, count - (plan.stageCount - 1 - stage));
}

ArmorRow FromPlan(const ArmorPlan& plan) {
    ArmorDef def{plan.name, plan.reading, plan.kind, 0, plan.baseLevel, {}, plan.attributes};
    for (int stage = 0; stage < plan.stageCount; ++stage)
        def.stages.push_back(Stage(RuleDefence(plan.kind, plan.baseLevel, stage), ActiveAttributes(plan, stage),
                                   StageRecipe(plan, stage)));
    return {plan.id, std::move(def)};
}

// The rows the design gives in full, and the pieces whose stages break the rules.
std::vector<ArmorRow> FullRows() {
    return {
        {224, {"ブロンズアーマー", "ﾌﾞﾛﾝｽﾞｱｰﾏｰ", kHeavy, 0, 0, {Stage(8, 0, kFree)}, {}}},
        {225, {"アイアンアーマー", "ｱｲｱﾝｱｰﾏｰ", kHeavy, 0, 1, {Stage(18, 1, kFree)}, {Grant(kSturdy, 1)}}},
        {229,
         {"ジョウモンアーマー", "ｼﾞｮｳﾓﾝｱｰﾏｰ", kHeavy, 0, 0,
          {Stage(10, 0, {{700, 20}}), Stage(18, 1, {{700, 30}, {701, 20}, {715, 10}})},
          {Rate(128, 50)}}},
        // Gold pays for everything but the wearer's nerve: the last upgrade
        // buys the speed back and drops the lucky find.
        {239,
         {"金満の鎧", "ｷﾝﾏﾝﾉﾖﾛｲ", kHeavy, 0, 3,
          {Stage(RuleDefence(kHeavy, 3, 0), 3, {{721, 40}, {854, 20}}),
           Stage(RuleDefence(kHeavy, 3, 1), 3, {{721, 50}, {854, 25}}),
           Stage(RuleDefence(kHeavy, 3, 2), 2, {{721, 70}, {854, 35}})},
          {Param(3, 10, 1), Param(6, -20), Grant(11, 1)}}},
        {250,
         {"千年皇帝の鎧", "ｾﾝﾈﾝｺｳﾃｲﾉﾖﾛｲ", kHeavy, 0, 1,
          {Stage(24, 2, kFoundOnly), Stage(40, 2, {{826, 15}}), Stage(55, 2, {{721, 15}}),
           Stage(62, 3, {{623, 1}, {629, 1}, {837, 20}}), Stage(65, 3, {{735, 500}, {744, 200}})},
          {Grant(kSturdy, 3), Rate(7, 80), Grant(kCritGuard, 0)}}},
        // The copy settles on its wearer: later stages keep the copying and
        // drop the borrowed strength.
        {252,
         {"移し身のドッペル", "ｳﾂｼﾐﾉﾄﾞｯﾍﾟﾙ", kHeavy, 0, 3,
          {Stage(RuleDefence(kHeavy, 3, 0), 2, kFoundOnly), Stage(RuleDefence(kHeavy, 3, 1), 3, {{828, 50}, {823, 25}}),
           Stage(RuleDefence(kHeavy, 3, 2), 1, {{828, 70}, {823, 35}})},
          {Grant(130, 1), Param(4, 10, 1), Param(5, 10, 1)}}},
        {265,
         {"魔障の胸当て", "ﾏｼｮｳﾉﾑﾈｱﾃ", kLight, 0, 2,
          {Stage(RuleDefence(kLight, 2, 0), 2, {{716, 30}, {855, 15}}),
           Stage(RuleDefence(kLight, 2, 1), 3, {{716, 40}, {855, 20}}),
           Stage(RuleDefence(kLight, 2, 2), 1, {{716, 60}, {855, 30}})},
          {Rate(kLightElement | kDark, 60), Param(1, -20, 1), Param(5, 8)}}},
        {267,
         {"鈍亀の甲羅", "ﾄﾞﾝｶﾞﾒﾉｺｳﾗ", kLight, 0, 0,
          {Stage(RuleDefence(kLight, 0, 0), 2, {{728, 10}}), Stage(RuleDefence(kLight, 0, 1), 2, {{728, 20}}),
           Stage(RuleDefence(kLight, 0, 2), 1, {{728, 40}, {837, 5}})},
          {Param(3, 20, 1), Param(6, -30)}}},
        {274,
         {"Ｎ．Ｐ．Ｅ", "ｴﾇﾋﾟｰｲｰ", kLight, 0, 3, {Stage(RuleDefence(kLight, 3, 0), 2, {{399, 50}, {743, 20}})},
          {Param(5, 15), Resist(896, 50)}}},
        {282,
         {"海神の藻屑鎧", "ﾜﾀﾞﾂﾐﾉﾓｸｽﾞﾖﾛｲ", kLight, 2048, 2,
          {Stage(26, 1, kFoundOnly), Stage(38, 2, {{775, 20}, {802, 10}}),
           Stage(42, 3, {{623, 1}, {771, 15}, {790, 15}}), Stage(46, 3, {{773, 250}, {775, 200}})},
          {Grant(kSeaGodVoice, 0), Rate(16, 0), Rate(32, 0)}}},
        {283,
         {"ロゼッタアーマー", "ﾛｾﾞｯﾀｱｰﾏｰ", kLight, 0, 2,
          {Stage(30, 2, kFoundOnly), Stage(42, 5, {{855, 20}}), Stage(44, 8, {{623, 1}, {862, 20}}),
           Stage(48, 8, {{766, 250}, {863, 250}})},
          {Param(0, 5, 1), Param(1, 5, 1), Param(4, 5, 1), Param(5, 5, 1), Param(6, 5, 1), Param(7, 5), Param(8, 5),
           Param(9, 5)}}},
        {291, {"小人の服", "ｺﾋﾞﾄﾉﾌｸ", kDwarfClothes, 0, 0, {Stage(1, 0, kFree)}, {}}},
        {312,
         {"血吸い悪魔", "ﾁｽｲｱｸﾏ", kClothes, 256, 2,
          {Stage(0, 2, kFoundOnly), Stage(0, 3, {{820, 20}, {709, 15}}), Stage(0, 4, {{623, 1}, {867, 15}}),
           Stage(5, 5, {{709, 200}, {852, 200}, {867, 100}})},
          {Param(0, -50, 1), Boost(240, 50), Param(5, 10), Param(5, 10), Param(5, 10)}}},
        {313,
         {"銀幕のスターライト", "ｷﾞﾝﾏｸﾉｽﾀｰﾗｲﾄ", kClothes, 8388608, 3,
          {Stage(0, 2, kFoundOnly), Stage(0, 4, {{623, 1}, {730, 20}, {811, 20}}), Stage(0, 5, {{730, 500}})},
          {Grant(kDecoy, 0), Param(3, -100, 1), Rate(256, 25), Boost(256, 15), Boost(256, 15)}}},
        {318,
         {"千枚単", "ｾﾝﾏｲﾋﾄｴ", kClothes, 0, 3,
          {Stage(RuleDefence(kClothes, 3, 0), 1, kFoundOnly),
           Stage(RuleDefence(kClothes, 3, 1), 2, {{288, 333}, {289, 333}, {290, 333}})},
          {Param(8, 15), Param(3, 10, 1)}}},
    };
}

// The rows filled by the rules above.
std::vector<ArmorPlan> RuleRows() {
    using enum Source;
    return {
        // Heavy armour.
        {226, "シルバーアーマー", "ｼﾙﾊﾞｰｱｰﾏｰ", kHeavy, 2, 1, kGiven, {}, {Grant(kSturdy, 1)}},
        {227, "ミスリルアーマー", "ﾐｽﾘﾙｱｰﾏｰ", kHeavy, 3, 1, kGiven, {}, {Grant(kSturdy, 2)}},
        {228, "世界樹の鎧", "ｾｶｲｼﾞｭﾉﾖﾛｲ", kHeavy, 1, 2, kCrafted, {714, 690}, {Grant(kSturdy, 1), Param(0, 10, 1)}},
        {231, "聖騎士の甲冑", "ｾｲｷｼﾉｶｯﾁｭｳ", kHeavy, 3, 2, kCrafted, {735, 733},
         {Grant(kFullArmour, 0), Rate(kDark, 50)}},
        {232, "ブラック＆ブラインド", "ﾌﾞﾗｯｸｱﾝﾄﾞﾌﾞﾗｲﾝﾄﾞ", kHeavy, 1, 2, kCrafted, {732, 833},
         {Grant(kSturdy, 1), Param(8, 10)}},
        {233, "ジェルアーマー", "ｼﾞｪﾙｱｰﾏｰ", kHeavy, 0, 2, kCrafted, {684, 777}, {Rate(4, 50)}},
        {234, "ゲンナ式無接合鎧", "ｹﾞﾝﾅｼｷﾑｾﾂｺﾞｳﾖﾛｲ", kHeavy, 1, 2, kCrafted, {735, 769},
         {Grant(kSturdy, 1), Param(6, 5)}},
        {235, "セグメンタタ", "ｾｸﾞﾒﾝﾀﾀ", kHeavy, 2, 2, kCrafted, {735, 826}, {Grant(kFullArmour, 0), Param(3, 10, 1)}},
        {238, "フォッシルメイル", "ﾌｫｯｼﾙﾒｲﾙ", kHeavy, 2, 2, kCrafted, {818, 859}, {Grant(kSturdy, 2), Rate(kEarth, 50)}},
        {240, "産土神の奉り鎧", "ｳﾌﾞｽﾅｶﾞﾐﾉﾏﾂﾘﾖﾛｲ", kHeavy, 2, 2, kCrafted, {827, 850},
         {Grant(kSturdy, 2), Rate(kEarth, 25), Param(0, 10, 1)}},
        {241, "当世具足", "ﾄｳｾｲｸﾞｿｸ", kHeavy, 3, 2, kCrafted, {834, 735}, {Grant(kFullArmour, 0), Param(9, 5)}},
        {242, "クリスタルアーマー", "ｸﾘｽﾀﾙｱｰﾏｰ", kHeavy, 3, 3, kCrafted, {829, 801},
         {Grant(kSturdy, 2), Rate(kIce, 50), Rate(kLightElement, 75)}},
        {244, "コフィンアーマー", "ｺﾌｨﾝｱｰﾏｰ", kHeavy, 2, 2, kCrafted, {761, 792},
         {Grant(kSturdy, 1), Grant(112, 1), Rate(kDark, 50)}},
        {245, "竜鱗の鎧", "ﾘｭｳﾘﾝﾉﾖﾛｲ", kHeavy, 1, 2, kCrafted, {702, 703}, {Rate(kFire, 50), Param(0, 5, 1), Grant(kCritGuard, 0)}},
        {246, "タイタンの鎧", "ﾀｲﾀﾝﾉﾖﾛｲ", kHeavy, 3, 2, kCrafted, {720, 860},
         {Grant(kSturdy, 3), Param(4, 10, 1), Param(6, -10)}},
        {247, "ホワイトミスト", "ﾎﾜｲﾄﾐｽﾄ", kHeavy, 3, 2, kCrafted, {741, 797},
         {Grant(kSturdy, 2), Param(8, 15), Rate(kIce, 50), Grant(kMagicEvasion, 1)}},
        {248, "自動機鎧メカニカル", "ｼﾞﾄﾞｳｷｶﾞｲﾒｶﾆｶﾙ", kHeavy, 4, 1, kCrafted, {743, 769, 825},
         {Grant(kFullArmour, 0), Grant(115, 1), Param(4, 15, 1)}},
        {249, "マクシミリアン", "ﾏｸｼﾐﾘｱﾝ", kHeavy, 3, 2, kCrafted, {735, 860},
         {Grant(kFullArmour, 0), Rate(kPhysical, 85)}},
        {251, "コン・ジョーの鉛鎧", "ｺﾝｼﾞｮｰﾉﾅﾏﾘﾖﾛｲ", kHeavy, 4, 1, kFound, {826, 866},
         {Grant(kFullArmour, 0), Param(6, -30), Rate(kPhysical, 70), Resist(983040, 100)}},
        {253, "ライフストリーム", "ﾗｲﾌｽﾄﾘｰﾑ", kHeavy, 3, 1, kFound, {785, 690}, {Grant(55, 2), Param(0, 20, 1)}},
        {255, "大鎧「不動」", "ｵｵﾖﾛｲﾌﾄﾞｳ", kHeavy, 4, 1, kFound, {837, 861},
         {Grant(kFullArmour, 0), Grant(112, 2), Param(10, -10), Rate(kPhysical, 75)}},
        // Light armour.
        {256, "銅の胸当て", "ﾄﾞｳﾉﾑﾈｱﾃ", kLight, 0, 1, kGiven, {}, {}},
        {257, "鉄の胸当て", "ﾃﾂﾉﾑﾈｱﾃ", kLight, 1, 1, kGiven, {}, {Grant(kSturdy, 1)}},
        {258, "銀の胸当て", "ｷﾞﾝﾉﾑﾈｱﾃ", kLight, 2, 1, kGiven, {}, {Grant(kSturdy, 1)}},
        {259, "ミスリルの胸当て", "ﾐｽﾘﾙﾉﾑﾈｱﾃ", kLight, 3, 1, kGiven, {}, {Grant(kSturdy, 2)}},
        {261, "蛇皮の鎧", "ﾍﾋﾞｶﾜﾉﾖﾛｲ", kLight, 0, 2, kCrafted, {706}, {Param(8, 5), Resist(7, 30)}},
        {263, "ビキニアーマー", "ﾋﾞｷﾆｱｰﾏｰ", kLight, 2, 2, kCrafted, {721, 735}, {Grant(148, 1), Param(8, 15)}},
        {264, "スカルアーマー", "ｽｶﾙｱｰﾏｰ", kLight, 0, 2, kCrafted, {742, 720}, {Param(4, 5), Rate(kDark, 75), Grant(kCritGuard, 1)}},
        {266, "バイキングメイル", "ﾊﾞｲｷﾝｸﾞﾒｲﾙ", kLight, 1, 2, kCrafted, {687, 807}, {Grant(kSturdy, 1), Param(4, 5)}},
        {270, "ハードスケイル", "ﾊｰﾄﾞｽｹｲﾙ", kLight, 2, 2, kCrafted, {724, 850}, {Grant(kSturdy, 2), Rate(1, 70)}},
        {271, "スノーアーマー", "ｽﾉｰｱｰﾏｰ", kLight, 1, 2, kCrafted, {797, 798}, {Rate(kIce, 25), Rate(kFire, 125)}},
        {272, "バブルチェイン", "ﾊﾞﾌﾞﾙﾁｪｲﾝ", kLight, 1, 2, kCrafted, {816, 775}, {Param(8, 10), Rate(kFire, 75), Grant(20, 1)}},
        {273, "デフレチェイン", "ﾃﾞﾌﾚﾁｪｲﾝ", kLight, 2, 2, kCrafted, {835, 840}, {Grant(13, 1), Param(6, 5)}},
        {276, "フェザーメイル", "ﾌｪｻﾞｰﾒｲﾙ", kLight, 1, 2, kCrafted, {688, 752}, {Param(6, 10), Rate(kWind, 50), Grant(5, 1)}},
        {277, "スカーレットシェル", "ｽｶｰﾚｯﾄｼｪﾙ", kLight, 2, 2, kCrafted, {731, 814},
         {Grant(kSturdy, 2), Rate(kFire, 25)}},
        {278, "野伏の皮鎧", "ﾉﾌﾞｾﾉｶﾜﾖﾛｲ", kLight, 1, 2, kCrafted, {762, 771}, {Param(7, 10), Param(10, 5), Grant(174, 1)}},
        {279, "アグレッサー", "ｱｸﾞﾚｯｻｰ", kLight, 3, 2, kCrafted, {843, 812},
         {Grant(kSturdy, 2), Param(4, 10, 1), Param(9, 5)}},
        {280, "減衰の鎖帷子", "ｹﾞﾝｽｲﾉｸｻﾘｶﾀﾋﾞﾗ", kLight, 2, 2, kCrafted, {822, 735},
         {Grant(kCritGuard, 1), Rate(kPhysical, 80)}},
        {284, "レイデの締上げ鎧", "ﾚｲﾃﾞﾉｼﾒｱｹﾞﾖﾛｲ", kLight, 3, 4, kFound, {822, 860},
         {Param(4, 10, 1), Param(6, 10, 1), Grant(153, 1), Param(0, -10, 1)}},
        {285, "カース・オブ・ツインズ", "ｶｰｽｵﾌﾞﾂｲﾝｽﾞ", kLight, 3, 4, kFound, {841, 789},
         {Rate(kLightElement, 150), Param(5, 15, 1), Grant(132, 1), Rate(kDark, 25)}},
        {287, "アンビバレンツ", "ｱﾝﾋﾞﾊﾞﾚﾝﾂ", kLight, 3, 1, kFound, {871, 866},
         {Grant(134, 1), Rate(kLightElement | kDark, 50)}},
        // Clothes.
        {288, "ローブ", "ﾛｰﾌﾞ", kClothes, 0, 1, kGiven, {}, {}},
        {289, "鉄糸のローブ", "ﾃｯｼﾉﾛｰﾌﾞ", kClothes, 1, 1, kGiven, {}, {Param(1, 5, 1)}},
        {290, "銀糸のローブ", "ｷﾞﾝｼﾉﾛｰﾌﾞ", kClothes, 2, 1, kGiven, {}, {Param(1, 10, 1)}},
        {292, "毛皮のコート", "ｹｶﾞﾜﾉｺｰﾄ", kClothes, 0, 2, kCrafted, {687, 726}, {Rate(kIce, 75), Grant(9, 1)}},
        {293, "虐げられし者の衣", "ｼｲﾀｹﾞﾗﾚｼﾓﾉﾉｺﾛﾓ", kClothes, 2, 2, kCrafted, {833, 820},
         {Grant(129, 1), Param(0, 10, 1)}},
        {294, "火狐の毛皮", "ﾋｷﾞﾂﾈﾉｹｶﾞﾜ", kClothes, 1, 1, kCrafted, {723, 722}, {Rate(kFire, 50), Boost(kFire, 10)}},
        {295, "人魚の水着", "ﾆﾝｷﾞｮﾉﾐｽﾞｷﾞ", kClothes, 2, 2, kCrafted, {773, 748}, {Grant(181, 1), Rate(kIce, 75)}},
        {296, "怪鳥の羽衣", "ｶｲﾁｮｳﾉﾊｺﾞﾛﾓ", kClothes, 2, 2, kCrafted, {719, 711}, {Param(8, 15), Param(6, 10)}},
        {297, "地母神の小袖", "ｼﾞﾎﾞｼﾝﾉｺｿﾃﾞ", kClothes, 2, 3, kCrafted, {800, 827},
         {Param(0, 15, 1), Rate(kEarth, 50), Grant(55, 1)}},
        {300, "理力の法衣", "ﾘﾘｮｸﾉﾎｳｴ", kClothes, 2, 2, kCrafted, {766, 855}, {Param(5, 10, 1), Param(1, 10, 1), Grant(3, 1)}},
        {301, "格闘王の胴着", "ｶｸﾄｳｵｳﾉﾄﾞｳｷﾞ", kClothes, 2, 2, kCrafted, {856, 833}, {Grant(8, 1), Param(4, 10)}},
        {302, "真闇の幻衣", "ｼﾝｱﾝﾉｹﾞﾝｲ", kClothes, 3, 1, kCrafted, {747, 823},
         {Rate(kDark, 25), Boost(kDark, 15), Param(8, 10)}},
        {303, "命脈の羽織", "ﾒｲﾐｬｸﾉﾊｵﾘ", kClothes, 3, 1, kCrafted, {785, 736}, {Grant(55, 1), Param(0, 15, 1)}},
        {304, "白き魔導の衣", "ｼﾛｷﾏﾄﾞｳﾉｺﾛﾓ", kClothes, 3, 1, kCrafted, {776, 737},
         {Boost(kLightElement, 15), Param(1, 15, 1), Rate(kLightElement, 50)}},
        {305, "黒き魔導の衣", "ｸﾛｷﾏﾄﾞｳﾉｺﾛﾓ", kClothes, 3, 1, kCrafted, {747, 782},
         {Boost(kDark, 15), Param(5, 15, 1), Rate(kDark, 50)}},
        {306, "ゴーレムコート", "ｺﾞｰﾚﾑｺｰﾄ", kClothes, 1, 1, kCrafted, {704, 739}, {Grant(kSturdy, 1), Rate(kEarth, 75)}},
        {307, "天界のローブ", "ﾃﾝｶｲﾉﾛｰﾌﾞ", kClothes, 3, 1, kCrafted, {737, 730},
         {Param(5, 20, 1), Rate(kLightElement, 50), Resist(96, 50)}},
        {308, "横綱のふんどし", "ﾖｺﾂﾞﾅﾉﾌﾝﾄﾞｼ", kClothes, 1, 1, kCrafted, {856}, {Param(4, 15), Param(0, 10, 1)}},
        {309, "雷鳴のローブ", "ﾗｲﾒｲﾉﾛｰﾌﾞ", kClothes, 3, 1, kCrafted, {857, 694}, {Boost(kWind, 15), Rate(kWind, 50), Grant(74, 1)}},
        {310, "樹霊のローブ", "ｼﾞｭﾚｲﾉﾛｰﾌﾞ", kClothes, 2, 1, kCrafted, {754, 690}, {Grant(55, 1), Boost(kEarth, 10)}},
        {311, "ドラ猫の着ぐるみ", "ﾄﾞﾗﾈｺﾉｷｸﾞﾙﾐ", kClothes, 2, 1, kCrafted, {762, 799},
         {Grant(kFullArmour, 0), Grant(64, 1), Param(8, 20)}},
        {314, "堕落せし衣ルミナス", "ﾀﾞﾗｸｾｼｺﾛﾓﾙﾐﾅｽ", kClothes, 3, 4, kFound, {864, 844},
         {Param(5, 10, 1), Boost(kDark, 10), Grant(71, 1), Param(0, -10, 1)}},
        {315, "一人ぼっちの雪振袖", "ﾋﾄﾘﾎﾞｯﾁﾉﾕｷﾌﾘｿﾃﾞ", kClothes, 3, 1, kFound, {798, 797},
         {Grant(204, 1), Rate(kIce, 0), Boost(kIce, 20)}},
        {316, "天橋立羽衣", "ｱﾏﾉﾊｼﾀﾞﾃﾊｺﾞﾛﾓ", kClothes, 2, 1, kFound, {737, 865},
         {Grant(18, 1), Param(8, 20), Rate(kWind, 50)}},
        {317, "不死王の真紅", "ﾌｼｵｳﾉｼﾝｸ", kClothes, 4, 1, kFound, {867, 852},
         {Grant(28, 1), Grant(55, 3), Param(5, 20, 1), Rate(kDark, 0)}},
    };
}

std::vector<ArmorRow> BuildRows() {
    std::vector<ArmorRow> rows = FullRows();
    for (const ArmorPlan& plan : RuleRows()) rows.push_back(FromPlan(plan));
    std::ranges::sort(rows, {}, &ArmorRow::id);
    return rows;
}

}  // namespace

std::span<const ArmorRow> ArmorRows() {
    static const std::vector<ArmorRow> rows = BuildRows();
    return rows;
}

void InitArmorTable() {
    g_ArmorTable.fill(CArmorData{});
    for (const ArmorRow& row : ArmorRows())
        g_ArmorTable[static_cast<std::size_t>(row.id - kFirstArmorId)].Set(row.id, row.def);
}

}  // namespace qm
