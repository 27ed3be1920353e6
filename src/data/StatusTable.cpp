// The statuses, by id: 0 to 31 the ailments, 32 to 63 the raised states, 64 to
// 93 the special states; rows 94 and 95 stay default rows. Status n is bit n
// (of its block of 32) of a status mask.
//
// Typed as designed: every name by id (ids 12 to 15, 21 to 23, 27, 37, 48 and
// 63 have none and keep an empty name, so the lists that show only named
// states skip them); the pop-up texts of the unnamed 21 "MMP-%d", 37 "MMP+%d"
// and 48 "SCAPEGOAT"; status 16 lowers strength by 30 percent of the
// target's own with its defaults.
// Rules for what the design leaves open:
// - Id: the row. Icon: the id (the status icon sheet holds one cell per id).
// - Kind (the flag word's low four bits): 0 bad for 0 to 31, 1 good for 32 to
//   63, 2 special for 64 to 93.
// - Pop-up text: the name (a row without name or text of its own keeps the
//   unnamed "?"); a status that carries a number takes it after the
//   name ("名前(%d)"), one that carries an element the element's name
//   ("名前(%s)").
// - Colour of the pop-up, by kind: bad 0xffff6060 (red), good 0xff60a0ff
//   (blue), special 0xffffe060 (yellow).
// - Default duration in seconds, by kind: bad 20, good 60, special 30; 11
//   (instant death) 0, it acts at once; 25 "吹飛ばし" 1, a push as short as
//   the designed blows (1 to 3 s); the counters 89, 90 and 91 99999.
// - Flags:
//   * the lowering statuses 16 to 20 and the raising ones 32 to 36 take their
//     first value from the target's strength, magic, speed, defence and
//     maximum HP in that order (0x40000 to 0x400000), 30 percent by default;
//     21 and 37 (maximum MP) carry their number (0x10), 30 by default;
//   * 38 "属性防御", 39 "属性付与" and 92 "天使の力" carry an element number,
//     shown by name and as the icon's badge (0x10 | 0x40);
//   * the links toward the user (the first value is the user's slot, 0x20):
//     26 "挑発", 48 (the scapegoat), 59 "かばう", 76 "支配", 79 "担ぐ", 80 "担ぎ中";
//   * 25 "吹飛ばし" carries a direction (0x100) and a speed in thousandths
//     (0x200);
//   * 30 "見破る" and 31 "調査" count in no record of their user (0x4000):
//     they open what the party knows of an enemy kind (its drops, its
//     particulars) and harm nothing, so the record of ailments put on (74),
//     which the strategist's achievements count, leaves them out;
//   * 87 "禁止" forbids the target's current command, named as its source
//     (bit 23);
//   * 29 "盗み" is the thief's status (0x8000): a steal counts in the
//     member's steal record (76, the one the thief's achievements read)
//     rather than the record of statuses put on (74), and "ダブルスティール"
//     doubles what it takes;
//   * the counters 89 "永劫", 90 "幻創進度" and 91 "求道": their time does not
//     run (0x80); 90 shows its count (0x10, unit "段階");
//   * 71 "不撓不屈" does not run out either (0x80): it holds while the battle
//     runs, until a reviving heal frees it or the battle's end takes it;
//   * put on a unit that is out (0x800): 71 "不撓不屈", 74 "復活待ち",
//     75 "不死者化" (不撓不屈 is what stands a unit up at 0 HP, so it must
//     take on a unit that has just gone down);
//   * survive going down (0x20000): 55 "不死鳥", 64 "装備変更×", 65 "作戦変更×",
//     74, 75 and 89.
// - Default values: 50 for the percentages of 42 "我慢", 43 "護り", 44 "怒り",
//   58 "免疫" and 82 "呪力"; 1 for 29 "盗み", how many of its prize a steal
//   takes (none would be no steal; "ダブルスティール" makes it 2). A state
//   that a skill lays with its defaults does what its name says:
//   "諸刃" 50 (damage dealt +50 %, against its recoil), "高速移動" 50
//   (movement +50 %), "早口" 30 (charge a third quicker, 100 / 70, against
//   its cut of magic damage), "痛み分け" 50 (half the damage shared), "不死鳥"
//   1000 (the HP it stands its holder up with, the middle of "安全確保"'s
//   100 / 1000 / 100000), "慈愛" 300 (HP flowing back as "HP自動回復"'s
//   middle level), "暗視" 3 (light as "照明"'s middle level); each 0 made
//   the state empty (no speed, no revival) or all cost ("早口", "諸刃").
//   "吹飛ばし" 10, the push (a speed falling to nothing over the second) of
//   the designed blows' middle level and of the trap's form, so a skill
//   that takes the default ("芭蕉の扇") pushes its target some five tiles.
//   Second values 50 for 45 "諸刃" (the recoil), 30 for 51 "早口" (the
//   magic damage given up), 3 for 53 "痛み分け" (the reach); otherwise 0.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/DataTables.h"
#include "game/catalogue/StatusData.h"

namespace qm {
namespace {

constexpr int kFilledStatuses = 94;

struct NamedStatus {
    std::int32_t id;
    const char* name;
};

constexpr NamedStatus kNames[] = {
    {0, "睡眠"},      {1, "暴走"},       {2, "混乱"},       {3, "毒"},          {4, "麻痺"},
    {5, "沈黙"},      {6, "暗闇"},       {7, "気絶"},       {8, "腕負傷"},      {9, "足負傷"},
    {10, "石化"},     {11, "即死"},      {16, "腕力↓"},     {17, "魔力↓"},      {18, "早さ↓"},
    {19, "防御↓"},    {20, "HP↓"},       {24, "重力"},      {25, "吹飛ばし"},   {26, "挑発"},
    {28, "解呪"},     {29, "盗み"},      {30, "見破る"},    {31, "調査"},       {32, "腕力↑"},
    {33, "魔力↑"},    {34, "早さ↑"},     {35, "防御↑"},     {36, "HP↑"},        {38, "属性防御"},
    {39, "属性付与"}, {40, "浮遊"},      {41, "水上移動"},  {42, "我慢"},       {43, "護り"},
    {44, "怒り"},     {45, "諸刃"},      {46, "障壁"},      {47, "反射"},       {49, "隠遁"},
    {50, "高速移動"}, {51, "早口"},      {52, "反撃"},      {53, "痛み分け"},   {54, "導き"},
    {55, "不死鳥"},   {56, "慈愛"},      {57, "土竜"},      {58, "免疫"},       {59, "かばう"},
    {60, "瞬迅"},     {61, "暗視"},      {62, "吸着"},      {64, "装備変更×"},  {65, "作戦変更×"},
    {66, "不変"},     {67, "リサイクル"}, {68, "虚無"},     {69, "韋駄天"},     {70, "神風"},
    {71, "不撓不屈"}, {72, "虚脱"},      {73, "猛攻"},      {74, "復活待ち"},   {75, "不死者化"},
    {76, "支配"},     {77, "融合"},      {78, "逆転"},      {79, "担ぐ"},       {80, "担ぎ中"},
    {81, "帰還"},     {82, "呪力"},      {83, "呪殻"},      {84, "物理遮断"},   {85, "魔力遮断"},
    {86, "千里眼"},   {87, "禁止"},      {88, "耐性無視"},  {89, "永劫"},       {90, "幻創進度"},
    {91, "求道"},     {92, "天使の力"},  {93, "反射貫通"},
};

// The pop-up texts the design gives for rows without a name.
constexpr NamedStatus kOwnPopups[] = {{21, "MMP-%d"}, {37, "MMP+%d"}, {48, "SCAPEGOAT"}};

// Flag words beyond the kind.
constexpr std::uint32_t kCarriesNumber = CStatusData::kShowSource;  // 0x10
constexpr std::uint32_t kUserSlot = 0x20;
constexpr std::uint32_t kCarriesElement = CStatusData::kShowSource | CStatusData::kIconByElement;
constexpr std::uint32_t kTimeStands = CStatusData::kHideTime;  // 0x80
constexpr std::uint32_t kDirection = 0x100;
constexpr std::uint32_t kThousandths = 0x200;
constexpr std::uint32_t kMayBeOut = 0x800;
constexpr std::uint32_t kNoRecord = 0x4000;
constexpr std::uint32_t kCountsAsSteal = 0x8000;
constexpr std::uint32_t kSurvivesDown = 0x20000;
constexpr std::uint32_t kFromStrength = 0x40000;  // then magic, speed, defence, maximum HP
constexpr std::uint32_t kCurrentCommand = CStatusData::kSourceIsSkillOrItem;

struct FlaggedStatus {
    std::int32_t id;
    std::uint32_t flags;
};

constexpr FlaggedStatus kFlags[] = {
    {21, kCarriesNumber},  {37, kCarriesNumber},  {38, kCarriesElement}, {39, kCarriesElement},
    {92, kCarriesElement}, {26, kUserSlot},       {48, kUserSlot},       {59, kUserSlot},
    {76, kUserSlot},       {79, kUserSlot},       {80, kUserSlot},       {25, kDirection | kThousandths},
    {87, kCurrentCommand}, {29, kCountsAsSteal},  {30, kNoRecord},       {31, kNoRecord},
    {89, kTimeStands},     {90, kTimeStands | kCarriesNumber},           {91, kTimeStands},
    {71, kMayBeOut | kTimeStands},                {74, kMayBeOut},       {75, kMayBeOut},
    {55, kSurvivesDown},   {64, kSurvivesDown},   {65, kSurvivesDown},   {74, kSurvivesDown},
    {75, kSurvivesDown},   {89, kSurvivesDown},
};

constexpr FlaggedStatus kFirstValues[] = {
    {42, 50}, {43, 50}, {44, 50}, {58, 50}, {82, 50},  {29, 1},   {25, 10},
    {45, 50}, {50, 50}, {51, 30}, {53, 50}, {55, 1000}, {56, 300}, {61, 3},
};
constexpr FlaggedStatus kSecondValues[] = {{45, 50}, {51, 30}, {53, 3}};

constexpr std::int32_t kParameterPercent = 30;
constexpr std::int32_t kCounterSeconds = 99999;

constexpr std::uint32_t KindOf(int id) {
    if (id < 32) return CStatusData::kBadKind;
    if (id < 64) return CStatusData::kGoodKind;
    return CStatusData::kSpecialKind;
}

constexpr std::uint32_t kColours[] = {0xffff6060, 0xff60a0ff, 0xffffe060};
constexpr std::int32_t kDurations[] = {20, 60, 30};

// The pop-up formats made from the names, kept for the whole run as the rows
// point at them.
std::array<std::string, kFilledStatuses> g_popupTexts;

CStatusData& Row(std::int32_t id) { return g_StatusTable[static_cast<std::size_t>(id)]; }

}  // namespace

void InitStatusTable() {
    g_StatusTable = {};
    for (std::int32_t id = 0; id < kFilledStatuses; ++id) {
        CStatusData& row = Row(id);
        row.id = id;
        row.icon = id;
        row.text = "";
        row.statusFlags = KindOf(id);
        row.colour = kColours[KindOf(id)];
        row.duration = kDurations[KindOf(id)];
    }
    for (const NamedStatus& named : kNames) Row(named.id).text = named.name;
    for (const FlaggedStatus& flagged : kFlags) Row(flagged.id).statusFlags |= flagged.flags;
    for (int step = 0; step < 5; ++step) {
        for (const std::int32_t id : {16 + step, 32 + step}) {
            Row(id).statusFlags |= kFromStrength << step;
            Row(id).power = kParameterPercent;
        }
    }
    Row(21).power = Row(37).power = kParameterPercent;
    for (const FlaggedStatus& value : kFirstValues) Row(value.id).power = static_cast<std::int32_t>(value.flags);
    for (const FlaggedStatus& value : kSecondValues) Row(value.id).thirdValue = static_cast<std::int32_t>(value.flags);
    Row(11).duration = 0;
    Row(25).duration = 1;
    for (const std::int32_t id : {89, 90, 91}) Row(id).duration = kCounterSeconds;
    Row(90).valueUnits[0] = "段階";

    for (std::int32_t id = 0; id < kFilledStatuses; ++id) {
        CStatusData& row = Row(id);
        if (row.text[0] == '\0') continue;
        std::string& popup = g_popupTexts[static_cast<std::size_t>(id)];
        popup = row.text;
        if ((row.statusFlags & CStatusData::kIconByElement) != 0) popup += "(%s)";
        else if ((row.statusFlags & CStatusData::kShowSource) != 0) popup += "(%d)";
        row.description = popup.c_str();
    }
    for (const NamedStatus& own : kOwnPopups) Row(own.id).description = own.name;
}

}  // namespace qm
