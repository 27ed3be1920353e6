// The lists of the tactics editor: the condition rows, the four targets, the
// 32 control rows and the table of what each condition type allows.
//
// Targets and controls are fixed rows, typed as designed. The conditions are
// 512 rows: 0 to 487 named, 488 to 511 default rows. Every condition that the
// enemy tactics, the help and the menus name is typed exactly; the others
// fill the id ranges of the condition categories by these rules (a parameter
// is written (A, B); B is 0 where a rule names none):
//
// Operands. A value of a unit is read through its formula operand: 1 max HP,
// 3 HP, 4 MP, 5 strength, 6 magic, 7 speed, 11 attack rate, 12 defence,
// 13 HP ratio, 67 HP in percent (the candidate's), 69 damage dealt, 70 healing
// done, 72 defeat count, 76 MP lost in percent, 78 range, 80 HP lost in
// percent. The MP percentages go through "MP lost" (100 - MP%), MP% being a
// whole number: "ＭＰ≧X％" is MP lost < 101 - X, "ＭＰ＜X％" is MP lost
// >= 101 - X (a filter or gate of the opposite comparison), "ＭＰ＝100％" is
// MP lost < 1.
//
// Percent thresholds run X = 10, 20 ... 90 for "≧X％", then "＝100％", then
// "＜X％" for X = 10 ... 100, every family in that order:
//   56..75   "ＨＰ≧X％ の" / "ＨＰ＜X％ の" (type 10 / 11, operand 67)
//   76..95   "ＭＰ≧X％ の" / "ＭＰ＜X％ の" (type 11 / 10, operand 76)
//   180..199 "もしＨＰ≧X％ なら" / "もしＨＰ＜X％ なら" (type 17 / 18, operand 13)
//   200..219 "もしＭＰ≧X％ なら" / "もしＭＰ＜X％ なら" (type 18 / 17, operand 76)
// Amounts:
//   40..55   "最大ＨＰ≧N の" for N = 100, 200 ... 800, then "最大ＨＰ＜N の"
//            (type 10 / 11, operand 1)
//   470..487 "ＨＰ≧N の" for N = 100, 200 ... 900, then "ＨＰ＜N の"
//            (type 10 / 11, operand 3)
// Orders, 20..39: per operand 3 ＨＰ, 4 ＭＰ, 1 最大ＨＰ, 13 ＨＰの割合, 5 腕力,
//   6 魔力, 7 素早さ, 11 攻撃倍率, 12 防御力, 78 射程 a pair "…が高い順で"
//   (type 9, (operand, 1)) and "…が低い順で" ((operand, 0)); 333..335 the
//   "たくさん…した順で" orders by defeats, damage dealt and healing done.
// Targets and range, 0..19: no condition, the clicked unit, nearest,
//   farthest, in range, not the clicked unit, a random one, aiming at self,
//   aiming at allies / enemies, the four "…が狙っている / 狙っていない",
//   "範囲内にＮ体以上なら" for N = ２ to ５, clicked self, within 12 tiles.
// Actions, 96..109 (type 12, A the skill flags the action must hold): the
//   three action categories (attack 0x100, recovery 0x200, support 0x400),
//   songs (0x1000000); techniques (kind 1) alone and with each category, then
//   items (kind 4); magic (kind 2) alone and with each category, then the
//   special actions (kind 8).
// Statuses (A a status's bit in its block of 32, B 1 for "でない"):
//   110, 124  "何らかの悪性異常の / でない" (the designed mask 503316479)
//   111..121, 125..135  "「S」の / でない" for the bad statuses 0..10
//   447..451, 452..456  the same for the lowered abilities 16..20
//   352, 445  "能力低下状態の / でない" (statuses 16..20)
//   442, 446  "「挑発」の / でない"; 122, 123, 136, 137 the same for 重力 and
//             吹飛ばし; 256 "「解呪」の"
//   138       "能力上昇状態の" (the designed mask 47); 139..149 then 457..468
//             "「S」の" for the good statuses 36, 38..47, 49..54, 56..61 (type 14)
//   349..351  "能力上昇状態でない", "「障壁」でない", "「反射」でない"; 397
//             "「不死鳥」の", 400 "「吸着」の"
//   150, 469  "何らかの特殊異常の" (every named special status), "「不死化」の"
//             (type 31); 353..358 the same for 不撓不屈, 支配, 担ぐ, 担ぎ中,
//             天使の力, 反射貫通
//   220..239  "もし何らかの悪性異常なら", then "もし「S」なら" for 0..10, 16..20,
//             24, 25, 26 (type 19); 240..251 "もし能力上昇状態なら", then 36,
//             38..47 (type 20); 378..383 the same for 49..54; 252 "もし何らかの
//             特殊異常なら" (type 35)
// Elements: 151..159 "「E」属性が弱点の" (type 15) and 160..168 "「E」属性に
//   強い" (type 16) for the attack elements 斬 突 打 炎 氷 風 土 光 闇, 169
//   "「炎」属性を使った" (type 36); 314..329 "「F」属性が弱点の" for the sixteen
//   creature families in bit order; 330..332 "「F」属性に強い" for the last
//   three families (人間, 竜族, 神族).
// Kinds of unit, 170..179: flying, undead (auto skills 18, 28), large and
//   small (sprite size 64), player, allied, zombie, hunt or boss monster and
//   not, no defeats; 255 riding (auto skill 16).
// Records (type 21, A the record number): 260..284 the player classes 0..24,
//   285..287 the further job records 29..31, 288, 289 the enemy units named
//   after a class (占星術師, 錬金術師); 369..377 the nine zombies (records
//   295..303); 407..431 the 25 phantoms of the classes (records 353..377).
// Chances: 290..298 "X％の確率で" for X = 10 ... 90, 359..368 for X = 5, 15
//   ... 95 (type 23); 300..302 "「…」の確率で" by HP ratio, HP lost and MP
//   lost (type 25, coefficient 100).
// Surroundings: 303..310 "周辺の味方がN体以下なら" for N = 5 ... 12 (type 33);
//   299 and 311..313 "周辺の敵がN体以上なら" for N = 1 ... 4 (type 40, B 1).
// Defeats: 386 "0≦撃破数の下2桁≦49 なら", 387..396 the ten bands of ten
//   (type 43); 398, 399 "N回に限り" for N = 1, 2 (type 44).
// Bosses' own conditions: 336..341 "「…天使の片鱗」を未使用なら" for the six
//   shards named as the skills 461..466 are (bits 1, 2 ... 32, the bits of
//   the angel powers those skills give, type 48); 342..345 "「無の邪神
//   ヌル」のＨＰ＜X％ なら" for X = 80, 60, 40, 20 (type 47, record 237);
//   346..348 "「バビロンのオベリスク」がN体以上" for N = 2, 3, 4 (type 46,
//   record 347); 259 "「デモンズジェネラル」討伐中なら" (type 49, quest 84).
// The rest: 253, 254 in battle or not (type 34); 257, 258 option launched or
//   not (type 41); 384, 385 "16マス以上離れている" and "8マス以内の距離の"
//   (type 37); 432..439 "X％≦ＨＰ＜Y％ の" for the bands 10-20 ... 80-90
//   (type 39, B = Y << 16 | X); HP gates at the boss phase marks: 401, 402
//   "もしＨＰ≧X％ なら" for 25 and 75, 443 for 65; 403..405, 440, 441, 444
//   "もしＨＰ＜X％ なら" for 5, 15, 25, 35, 75, 65.
// 406 is the template of the conditions on one enemy kind (ids from 1000,
// type 50).
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/TacticsData.h"

namespace qm {
namespace {

// Condition types (what the battle does with a row).
enum ConditionType : std::int32_t {
    kNoCondition = 0,
    kClicked = 1,
    kNearest = 2,
    kFarthest = 3,
    kInRange = 4,
    kAimsAtSide = 5,
    kAimsAtSelf = 6,
    kAimedAtBySide = 7,
    kUnitsInArea = 8,
    kOrderBy = 9,
    kAtLeast = 10,
    kBelow = 11,
    kDoesAction = 12,
    kBadStatus = 13,
    kGoodStatus = 14,
    kWeakTo = 15,
    kStrongAgainst = 16,
    kIfAtLeast = 17,
    kIfBelow = 18,
    kIfBadStatus = 19,
    kIfGoodStatus = 20,
    kRecord = 21,
    kIfClicked = 22,
    kChance = 23,
    kNotClicked = 24,
    kChanceByValue = 25,
    kHasAutoSkill = 26,
    kSpriteSize = 27,
    kNoDefeats = 28,
    kHuntOrBoss = 29,
    kAllied = 30,
    kSpecialStatus = 31,
    kPlayer = 32,
    kFewAlliesAround = 33,
    kInBattle = 34,
    kIfSpecialStatus = 35,
    kUsedElement = 36,
    kWithinTiles = 37,
    kZombie = 38,
    kBetween = 39,
    kManyEnemiesAround = 40,
    kOptionLaunched = 41,
    kDefeatDigits = 43,
    kTimesPerBattle = 44,
    kRandom = 45,
    kRecordsAround = 46,
    kRecordHpBelow = 47,
    kShardUnused = 48,
    kQuestRunning = 49,
    kOneEnemyKind = 50,
};

// Formula operands.
constexpr std::int32_t kMaxHp = 1;
constexpr std::int32_t kHp = 3;
constexpr std::int32_t kMp = 4;
constexpr std::int32_t kStrength = 5;
constexpr std::int32_t kMagic = 6;
constexpr std::int32_t kSpeed = 7;
constexpr std::int32_t kAttackRate = 11;
constexpr std::int32_t kDefence = 12;
constexpr std::int32_t kHpRatio = 13;
constexpr std::int32_t kHpPercent = 67;
constexpr std::int32_t kDamageDealt = 69;
constexpr std::int32_t kHealingDone = 70;
constexpr std::int32_t kDefeats = 72;
constexpr std::int32_t kMpLostPercent = 76;
constexpr std::int32_t kRange = 78;
constexpr std::int32_t kHpLostPercent = 80;

// Status masks.
constexpr std::int32_t kAnyBadStatus = 503316479;
constexpr std::int32_t kAbilityUp = 47;
constexpr std::int32_t kAbilityDown = 0x1f0000;    // statuses 16..20
constexpr std::int32_t kAnySpecialStatus = 0x3fffffff;  // statuses 64..93

// Record numbers and other designed parameters.
constexpr std::int32_t kFlyingSkill = 18;
constexpr std::int32_t kUndeadSkill = 28;
constexpr std::int32_t kRidingSkill = 16;
constexpr std::int32_t kLargeSprite = 64;
constexpr std::int32_t kNullRecord = 237;
constexpr std::int32_t kObeliskRecord = 347;
constexpr std::int32_t kDemonGeneralQuest = 84;

struct Status {
    int id;
    std::string_view name;
};

// The statuses the rows name, by id.
constexpr Status kStatuses[] = {
    {0, "睡眠"},     {1, "暴走"},       {2, "混乱"},     {3, "毒"},         {4, "麻痺"},       {5, "沈黙"},
    {6, "暗闇"},     {7, "気絶"},       {8, "腕負傷"},   {9, "足負傷"},     {10, "石化"},      {16, "腕力↓"},
    {17, "魔力↓"},   {18, "早さ↓"},     {19, "防御↓"},   {20, "HP↓"},       {24, "重力"},      {25, "吹飛ばし"},
    {26, "挑発"},    {28, "解呪"},      {36, "HP↑"},     {38, "属性防御"},  {39, "属性付与"},  {40, "浮遊"},
    {41, "水上移動"}, {42, "我慢"},     {43, "護り"},    {44, "怒り"},      {45, "諸刃"},      {46, "障壁"},
    {47, "反射"},    {49, "隠遁"},      {50, "高速移動"}, {51, "早口"},     {52, "反撃"},      {53, "痛み分け"},
    {54, "導き"},    {55, "不死鳥"},    {56, "慈愛"},    {57, "土竜"},      {58, "免疫"},      {59, "かばう"},
    {60, "瞬迅"},    {61, "暗視"},      {62, "吸着"},    {71, "不撓不屈"},  {76, "支配"},      {79, "担ぐ"},
    {80, "担ぎ中"},  {92, "天使の力"},  {93, "反射貫通"},
};

std::string_view StatusName(int status) {
    for (const Status& entry : kStatuses)
        if (entry.id == status) return entry.name;
    return {};
}

// A status's bit within its block of 32.
constexpr std::int32_t StatusBit(int status) { return static_cast<std::int32_t>(1u << (status % 32)); }

std::string Number(int value) { return std::to_string(value); }

std::string Quoted(std::string_view name, std::string_view after) {
    return "「" + std::string(name) + "」" + std::string(after);
}

// Small counts of units are written in full-width digits.
std::string FullWidthDigit(int digit) {
    static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return kDigits[digit];
}

void Row(std::int32_t id, std::string name, std::int32_t type, std::int32_t a = 0, std::int32_t b = 0) {
    CTacticsData& row = g_TacticsDataTable[static_cast<std::size_t>(id)];
    row.name = std::move(name);
    row.id = id;
    row.conditionType = type;
    row.parameters = {a, b};
}

// One row per string of a run of ids.
void Rows(std::int32_t first, std::initializer_list<const char*> names, std::int32_t type) {
    for (const char* name : names) Row(first++, name, type);
}

// A status row of the block the status lies in; `negated` for "でない".
void StatusRow(std::int32_t id, int status, bool negated) {
    constexpr ConditionType kByBlock[] = {kBadStatus, kGoodStatus, kSpecialStatus};
    Row(id, Quoted(StatusName(status), negated ? "でない" : "の"), kByBlock[status / 32], StatusBit(status),
        negated ? 1 : 0);
}

void StatusRows(std::int32_t first, std::initializer_list<int> statuses, bool negated = false) {
    for (int status : statuses) StatusRow(first++, status, negated);
}

void StatusGates(std::int32_t first, std::initializer_list<int> statuses) {
    constexpr ConditionType kByBlock[] = {kIfBadStatus, kIfGoodStatus, kIfSpecialStatus};
    for (int status : statuses)
        Row(first++, "もし" + Quoted(StatusName(status), "なら"), kByBlock[status / 32], StatusBit(status));
}

// "≧X％" for X = 10 ... 90, "＝100％", then "＜X％" for X = 10 ... 100, each
// `prefix` + comparison + `suffix`. An operand that falls as the value rises
// (MP lost) takes the opposite comparisons with 101 - X.
struct PercentFamily {
    const char* prefix;
    const char* suffix;
    ConditionType atLeast;
    ConditionType below;
    std::int32_t operand;
    bool throughLoss;
};

void PercentRows(std::int32_t first, const PercentFamily& family) {
    for (int step = 1; step <= 10; ++step) {
        const int x = 10 * step;
        const std::string atLeast = x == 100 ? std::string("＝100％") : "≧" + Number(x) + "％";
        const std::string below = "＜" + Number(x) + "％";
        const std::int32_t id = first + step - 1;
        if (family.throughLoss) {
            Row(id, family.prefix + atLeast + family.suffix, family.below, family.operand, 101 - x);
            Row(id + 10, family.prefix + below + family.suffix, family.atLeast, family.operand, 101 - x);
        } else {
            Row(id, family.prefix + atLeast + family.suffix, family.atLeast, family.operand, x);
            Row(id + 10, family.prefix + below + family.suffix, family.below, family.operand, x);
        }
    }
}

// "…≧N の" for N = 100, 200 ... (count of them), then "…＜N の".
void AmountRows(std::int32_t first, const std::string& what, std::int32_t operand, int count) {
    for (int step = 1; step <= count; ++step) {
        const int n = 100 * step;
        Row(first + step - 1, what + "≧" + Number(n) + " の", kAtLeast, operand, n);
        Row(first + count + step - 1, what + "＜" + Number(n) + " の", kBelow, operand, n);
    }
}

void HpGates(std::int32_t first, ConditionType type, std::initializer_list<int> percents) {
    for (int x : percents)
        Row(first++, (type == kIfAtLeast ? "もしＨＰ≧" : "もしＨＰ＜") + Number(x) + "％ なら", type, kHpRatio, x);
}

void Chances(std::int32_t first, int from, int step, int count) {
    for (int k = 0; k < count; ++k) {
        const int x = from + step * k;
        Row(first + k, Number(x) + "％の確率で", kChance, x);
    }
}

struct NamedValue {
    const char* name;
    std::int32_t value;
};

// The attack elements and the creature families, by element number.
constexpr NamedValue kAttackElements[] = {
    {"斬", elements::IndexOf(elements::kSlash)}, {"突", elements::IndexOf(elements::kPierce)},
    {"打", elements::IndexOf(elements::kBlunt)}, {"炎", elements::IndexOf(elements::kFire)},
    {"氷", elements::IndexOf(elements::kIce)},   {"風", elements::IndexOf(elements::kWind)},
    {"土", elements::IndexOf(elements::kEarth)}, {"光", elements::IndexOf(elements::kLight)},
    {"闇", elements::IndexOf(elements::kDark)},
};
constexpr NamedValue kFamilies[] = {
    {"飛行", elements::IndexOf(elements::kFlying)},   {"騎乗", elements::IndexOf(elements::kMounted)},
    {"野獣", elements::IndexOf(elements::kBeast)},    {"昆虫", elements::IndexOf(elements::kInsect)},
    {"爬虫", elements::IndexOf(elements::kReptile)},  {"植物", elements::IndexOf(elements::kPlant)},
    {"魔術", elements::IndexOf(elements::kMagical)},  {"不死", elements::IndexOf(elements::kUndead)},
    {"物質", elements::IndexOf(elements::kMatter)},   {"軟体", elements::IndexOf(elements::kSoftBody)},
    {"機械", elements::IndexOf(elements::kMachine)},  {"水棲", elements::IndexOf(elements::kAquatic)},
    {"砂漠", elements::IndexOf(elements::kDesert)},   {"人間", elements::IndexOf(elements::kHuman)},
    {"竜族", elements::IndexOf(elements::kDragon)},   {"神族", elements::IndexOf(elements::kDivine)},
};

template <std::size_t N>
void ElementRows(std::int32_t first, const NamedValue (&list)[N], std::size_t from, ConditionType type,
                 const char* after) {
    for (std::size_t k = from; k < N; ++k) Row(first++, Quoted(list[k].name, after), type, list[k].value);
}

// Records by number: the player classes, then enemy units.
void RecordRows(std::int32_t first, std::int32_t firstRecord, std::initializer_list<const char*> names) {
    std::int32_t record = firstRecord;
    for (const char* name : names) Row(first++, Quoted(name, "の"), kRecord, record++);
}

void FillTargetsAndRanges() {
    Rows(0, {"（無条件の）"}, kNoCondition);
    Rows(1, {"クリックした"}, kClicked);
    Rows(2, {"近い順で"}, kNearest);
    Rows(3, {"遠い順で"}, kFarthest);
    Rows(4, {"射程内の"}, kInRange);
    Rows(5, {"クリックしていない"}, kNotClicked);
    Rows(6, {"ランダムな"}, kRandom);
    Rows(7, {"自分を狙う"}, kAimsAtSelf);
    Row(8, "味方を狙う", kAimsAtSide, 0);
    Row(9, "敵を狙う", kAimsAtSide, 1);
    Row(10, "味方が狙っている", kAimedAtBySide, 0, 1);
    Row(11, "味方が狙っていない", kAimedAtBySide, 0, 0);
    Row(12, "敵が狙っている", kAimedAtBySide, 1, 1);
    Row(13, "敵が狙っていない", kAimedAtBySide, 1, 0);
    for (int n = 2; n <= 5; ++n) Row(12 + n, "範囲内に" + FullWidthDigit(n) + "体以上なら", kUnitsInArea, n);
    Rows(18, {"もしクリックされていたら"}, kIfClicked);
    Row(19, "12マス以内の距離の", kWithinTiles, 12, 0);
}

void FillOrders() {
    const NamedValue operands[] = {{"ＨＰ", kHp},          {"ＭＰ", kMp},         {"最大ＨＰ", kMaxHp},
                                   {"ＨＰの割合", kHpRatio}, {"腕力", kStrength},   {"魔力", kMagic},
                                   {"素早さ", kSpeed},      {"攻撃倍率", kAttackRate}, {"防御力", kDefence},
                                   {"射程", kRange}};
    std::int32_t id = 20;
    for (const NamedValue& operand : operands) {
        Row(id++, std::string(operand.name) + "が高い順で", kOrderBy, operand.value, 1);
        Row(id++, std::string(operand.name) + "が低い順で", kOrderBy, operand.value, 0);
    }
    Row(333, "たくさん倒した順で", kOrderBy, kDefeats, 1);
    Row(334, "たくさんダメージを与えた順で", kOrderBy, kDamageDealt, 1);
    Row(335, "たくさん回復をした順で", kOrderBy, kHealingDone, 1);
}

void FillValues() {
    AmountRows(40, "最大ＨＰ", kMaxHp, 8);
    AmountRows(470, "ＨＰ", kHp, 9);
    PercentRows(56, {"ＨＰ", " の", kAtLeast, kBelow, kHpPercent, false});
    PercentRows(76, {"ＭＰ", " の", kAtLeast, kBelow, kMpLostPercent, true});
    PercentRows(180, {"もしＨＰ", " なら", kIfAtLeast, kIfBelow, kHpRatio, false});
    PercentRows(200, {"もしＭＰ", " なら", kIfAtLeast, kIfBelow, kMpLostPercent, true});
    HpGates(401, kIfAtLeast, {25, 75});
    HpGates(443, kIfAtLeast, {65});
    HpGates(403, kIfBelow, {5, 15, 25});
    HpGates(440, kIfBelow, {35, 75});
    HpGates(444, kIfBelow, {65});
    for (int band = 1; band <= 8; ++band) {
        const int low = 10 * band;
        const int high = low + 10;
        Row(431 + band, Number(low) + "％≦ＨＰ＜" + Number(high) + "％ の", kBetween, kHpPercent, high << 16 | low);
    }
}

void FillActions() {
    const NamedValue actions[] = {
        {"攻撃を行う", 0x100},     {"回復を行う", 0x200},     {"補助を行う", 0x400},     {"歌を歌う", 0x1000000},
        {"技を使う", 0x1},         {"攻撃技を使う", 0x101},   {"回復技を使う", 0x201},   {"補助技を使う", 0x401},
        {"アイテムを使う", 0x4},   {"魔法を使う", 0x2},       {"攻撃魔法を使う", 0x102}, {"回復魔法を使う", 0x202},
        {"補助魔法を使う", 0x402}, {"特技を使う", 0x8},
    };
    std::int32_t id = 96;
    for (const NamedValue& action : actions) Row(id++, action.name, kDoesAction, action.value);
}

void FillStatuses() {
    Row(110, "何らかの悪性異常の", kBadStatus, kAnyBadStatus, 0);
    StatusRows(111, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    StatusRows(122, {24, 25});
    Row(124, "何らかの悪性異常でない", kBadStatus, kAnyBadStatus, 1);
    StatusRows(125, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true);
    StatusRows(136, {24, 25}, true);
    StatusRows(256, {28});
    Row(352, "能力低下状態の", kBadStatus, kAbilityDown, 0);
    StatusRows(442, {26});
    Row(445, "能力低下状態でない", kBadStatus, kAbilityDown, 1);
    StatusRows(446, {26}, true);
    StatusRows(447, {16, 17, 18, 19, 20});
    StatusRows(452, {16, 17, 18, 19, 20}, true);

    Row(138, "能力上昇状態の", kGoodStatus, kAbilityUp, 0);
    StatusRows(139, {36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    StatusRows(457, {49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61});
    Row(349, "能力上昇状態でない", kGoodStatus, kAbilityUp, 1);
    StatusRows(350, {46, 47}, true);
    StatusRows(397, {55});
    StatusRows(400, {62});

    Row(150, "何らかの特殊異常の", kSpecialStatus, kAnySpecialStatus, 0);
    Row(469, "「不死化」の", kSpecialStatus, StatusBit(75), 0);
    StatusRows(353, {71, 76, 79, 80, 92, 93});

    Row(220, "もし何らかの悪性異常なら", kIfBadStatus, kAnyBadStatus);
    StatusGates(221, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 24, 25, 26});
    Row(240, "もし能力上昇状態なら", kIfGoodStatus, kAbilityUp);
    StatusGates(241, {36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    StatusGates(378, {49, 50, 51, 52, 53, 54});
    Row(252, "もし何らかの特殊異常なら", kIfSpecialStatus, kAnySpecialStatus);
}

void FillElements() {
    ElementRows(151, kAttackElements, 0, kWeakTo, "属性が弱点の");
    ElementRows(160, kAttackElements, 0, kStrongAgainst, "属性に強い");
    Row(169, "「炎」属性を使った", kUsedElement, elements::kFire);
    ElementRows(314, kFamilies, 0, kWeakTo, "属性が弱点の");
    ElementRows(330, kFamilies, std::size(kFamilies) - 3, kStrongAgainst, "属性に強い");
}

void FillUnitKinds() {
    Row(170, "空を飛ぶ", kHasAutoSkill, kFlyingSkill);
    Row(171, "アンデッドの", kHasAutoSkill, kUndeadSkill);
    Row(172, "大型の", kSpriteSize, kLargeSprite, 0);
    Row(173, "小型の", kSpriteSize, kLargeSprite, 1);
    Rows(174, {"プレイヤーの"}, kPlayer);
    Rows(175, {"友軍の"}, kAllied);
    Row(176, "討伐・ボスモンスターでない", kHuntOrBoss, 1);
    Row(177, "討伐・ボスモンスターの", kHuntOrBoss, 0);
    Rows(178, {"各種ゾンビの"}, kZombie);
    Rows(179, {"倒した数が０の"}, kNoDefeats);
    Row(255, "騎乗している", kHasAutoSkill, kRidingSkill);

    RecordRows(260, 0, {"戦士",   "弓使い", "盗賊",     "農家",     "格闘家", "騎士",     "弓騎兵",
                        "白魔術師", "黒魔術師", "蛮族",   "海賊",     "タコ魔術師", "学者", "守護",
                        "賢者",   "魔女",   "狂戦士",   "侍",       "忍者",   "巫女",     "竜騎士",
                        "有翼人", "機動戦士", "着飾り家", "覇者"});
    RecordRows(285, 29, {"けつばん", "小人", "画像テスト"});
    RecordRows(288, 327, {"占星術師", "錬金術師"});
    RecordRows(369, 295, {"歩兵のゾンビ", "騎兵のゾンビ", "剣士のゾンビ", "闘士のゾンビ", "狩人のゾンビ",
                          "癒術のゾンビ", "破術のゾンビ", "巫術のゾンビ", "徒手のゾンビ"});
    RecordRows(407, 353, {"戦士の幻創",   "弓使いの幻創", "盗賊の幻創",     "農家の幻創",   "格闘家の幻創",
                          "騎士の幻創",   "弓騎兵の幻創", "白魔術師の幻創", "黒魔術師の幻創", "蛮族の幻創",
                          "海賊の幻創",   "タコ魔術師の幻創", "学者の幻創", "守護の幻創",   "賢者の幻創",
                          "魔女の幻創",   "狂戦士の幻創", "侍の幻創",       "忍者の幻創",   "巫女の幻創",
                          "竜騎士の幻創", "有翼人の幻創", "機動戦士の幻創", "着飾り家の幻創", "覇者の幻創"});
}

void FillChancesAndSurroundings() {
    Chances(290, 10, 10, 9);
    Chances(359, 5, 10, 10);
    Row(300, "「HPの割合」の確率で", kChanceByValue, kHpRatio, 100);
    Row(301, "「HPの減少率」の確率で", kChanceByValue, kHpLostPercent, 100);
    Row(302, "「MPの減少率」の確率で", kChanceByValue, kMpLostPercent, 100);
    for (int n = 5; n <= 12; ++n) Row(298 + n, "周辺の味方が" + Number(n) + "体以下なら", kFewAlliesAround, n);
    Row(299, "周辺の敵が1体以上なら", kManyEnemiesAround, 1, 1);
    for (int n = 2; n <= 4; ++n) Row(309 + n, "周辺の敵が" + Number(n) + "体以上なら", kManyEnemiesAround, n, 1);
    Row(253, "戦闘中なら", kInBattle, 0);
    Row(254, "戦闘中でなければ", kInBattle, 1);
    Row(257, "もしオプション射出中なら", kOptionLaunched, 1);
    Row(258, "もしオプション射出中でなければ", kOptionLaunched, 0);
    Row(384, "16マス以上離れている", kWithinTiles, 16, 1);
    Row(385, "8マス以内の距離の", kWithinTiles, 8, 0);
}

void FillDefeatsAndBosses() {
    Row(386, "0≦撃破数の下2桁≦49 なら", kDefeatDigits, 0, 49);
    for (int band = 0; band < 10; ++band) {
        const int low = 10 * band;
        Row(387 + band, Number(low) + "≦撃破数の下2桁≦" + Number(low + 9) + " なら", kDefeatDigits, low, low + 9);
    }
    Row(398, "1回に限り", kTimesPerBattle, 1);
    Row(399, "2回に限り", kTimesPerBattle, 2);
    // The shards as the skills name them (461 to 466); 466 reads "輝く".
    const char* shards[] = {"紅き天使の片鱗", "蒼き天使の片鱗", "翠き天使の片鱗",
                            "黄き天使の片鱗", "暗き天使の片鱗", "輝く天使の片鱗"};
    for (int k = 0; k < 6; ++k) Row(336 + k, Quoted(shards[k], "を未使用なら"), kShardUnused, 1 << k);
    for (int k = 0; k < 4; ++k) {
        const int x = 80 - 20 * k;
        Row(342 + k, "「無の邪神ヌル」のＨＰ＜" + Number(x) + "％ なら", kRecordHpBelow, x, kNullRecord);
    }
    for (int n = 2; n <= 4; ++n)
        Row(344 + n, "「バビロンのオベリスク」が" + Number(n) + "体以上", kRecordsAround, n, kObeliskRecord);
    Row(259, "「デモンズジェネラル」討伐中なら", kQuestRunning, kDemonGeneralQuest);
    Row(406, "「<<特定の敵>>」の", kOneEnemyKind);
}

struct Control {
    const char* name;
    std::int32_t flags;
};

}  // namespace

void InitTacticsConditionTable() {
    g_TacticsDataTable = {};
    FillTargetsAndRanges();
    FillOrders();
    FillValues();
    FillActions();
    FillStatuses();
    FillElements();
    FillUnitKinds();
    FillChancesAndSurroundings();
    FillDefeatsAndBosses();
}

void InitTacticsTargetTable() {
    g_TacticsTargetTable = {};
    const char* names[] = {"味方に", "敵に", "敵味方に", "自分に"};
    for (std::int32_t target = 0; target < kTacticsTargetCount; ++target) {
        g_TacticsTargetTable[static_cast<std::size_t>(target)].name = names[target];
        g_TacticsTargetTable[static_cast<std::size_t>(target)].id = target;
    }
}

// Controls 2000 to 2031 by index; the eight after "後回し" have no name, and
// 2016 to 2030 jump to rules 2 to 16.
void InitTacticsControlTable() {
    g_TacticsControlTable = {};
    const Control named[] = {{"無視", 256}, {"のみ", 256},       {"除く", 1}, {"かつ", 1},
                             {"いれば", 1}, {"いなければ", 1}, {"優先", 0}, {"後回し", 0}};
    for (std::size_t index = 0; index < g_TacticsControlTable.size(); ++index) {
        CTacticsControl& control = g_TacticsControlTable[index];
        control.id = kFirstControlAction + static_cast<std::int32_t>(index);
        if (index < std::size(named)) {
            control.name = named[index].name;
            control.flags = named[index].flags;
        }
    }
    for (int rule = 2; rule <= 16; ++rule) {
        const std::string number = rule < 10 ? FullWidthDigit(rule) : FullWidthDigit(rule / 10) + FullWidthDigit(rule % 10);
        g_TacticsControlTable[static_cast<std::size_t>(14 + rule)].name = number + "行目へ";
    }
    g_TacticsControlTable.back().name = "終了";
}

// Types 21 and 30 leave allies and self, 27 to 29 enemies only; the area
// count of type 8 needs a skill as the action. Type 50, the template of the
// conditions on one enemy kind, forbids nothing, as every other type.
const std::array<TacticsTypeRule, kTacticsTypeCount> g_TacticsTypeTable = [] {
    std::array<TacticsTypeRule, kTacticsTypeCount> table{};
    for (TacticsTypeRule& rule : table) rule = {0, true};
    table[kRecord].forbiddenTargets = table[kAllied].forbiddenTargets = 0b0110;
    table[kSpriteSize].forbiddenTargets = table[kNoDefeats].forbiddenTargets = 0b1101;
    table[kHuntOrBoss].forbiddenTargets = 0b1101;
    table[kUnitsInArea].allowsControl = false;
    return table;
}();

}  // namespace qm
