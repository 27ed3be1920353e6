// The jobs the party can take: 32 rows, row = job id (row 31 is the picture
// test job, whose id is 0 like row 0's). Rows 25 to 28 hold no job and stay
// default rows; row 29 is a placeholder job with 9999 and 99 in every value.
//
// Every job's parameters are typed as designed. The skill trees of 狂戦士 and
// 覇者, and the first five entries and the last entry of 戦士, are typed as
// designed too; every other entry is filled by one rule:
//
// * Skills: the job's own list of command skills (its "line", below) in order,
//   then, for the entries past the line, the shared auto skills in order
//   (HP, MP, strength, magic, hit, evasion, defence, speed, critical, ...)
//   that the line does not name already. A job without MP skips those that
//   work through MP or 魔力 ("MPアップ", "魔力アップ", "魔力の刃"): the mobile
//   suit (MP 0, 魔力 5) would gain nothing by them; its line ends with its
//   own "強制廃熱機構", a third off the HP its techniques cost.
// * A line holds what a member can use: no summon (a summon calls enemies,
//   hostile to the party that called them: the farmer's pruning "剪定" gave
//   way to the sickle "必殺のカマ", the barbarian's howl "遠吠え" to the roar
//   "咆哮"), no item use whose effect the item alone names (the thief's
//   "アナライズ" gave way to "調査", which surveys without an item), and no
//   skill the job's MP cannot pay, unless it sits below "MPアップ": the
//   winged class (MP 80) casts "エンジェルフェザー" (MP 100), the black mage
//   (MP 70) "メテオストライク" (MP 90), once MPアップ has raised its MP by 30
//   percent, so each sits under it. Nor does it hold a skill that lays an
//   ailment where the member's own party stands (the shrine maiden's
//   "静寂の世界", on friend and foe, gave way to "解放の癒"), nor a blow on
//   another scale than the job's other blows (the boss's "鉄球投げ", 2500 to
//   7500, left the pirate's line), nor a creature's own blow on a person
//   (the octopus's "締め付ける", a pet's blow at the breaths' scale, gave way
//   on the pirate's line to the plunderer's "盗む"), nor a skill that does
//   nothing in a member's hands (the dresser's "服飾の啓蒙" laid 装備変更×,
//   which only the party reads, and "お色直し" dressed only an enemy standing
//   for a job: the dresser charms, "チャーム", and cheers an ally, "鼓舞"),
//   nor a blow of fixed points far beyond the job's own (the octopus mage's
//   charge "炸薬", a fixed 3,000 at no MP, twelve plain blows of a level-20
//   member, gave way to the tentacles' "足がらめ").
//   A line starts with the
//   plain attack of a weapon the job wears: the pirate, who wears axes,
//   "叩っ切る".
// * Places: filled entry m (counted from the first filled entry) sits in
//   column 3 * (m % 4) and row firstRow + m / 4; firstRow is 0, or 3 for
//   戦士, whose designed entries take rows 0 to 2 and row 13. The learning
//   menu draws a node 140 pixels wide on cells of 50: three cells apart,
//   neighbours keep 10 pixels between them, and four columns (0, 3, 6, 9)
//   fill the panel's 598-pixel interior to 590.
// * Prerequisite: the entry straight above (m - 4); on the top row the job's
//   first entry; the job's first entry none.
// * The farmer's last entry is its breeding skill (auto skill 17) in place of
//   the shared one.
// * Costs: the job's first entry is free; any other costs, at tree row r,
//   c = 20 * (r + 1) + 2 * job level for level 1, 3c for level 2 and 8c for
//   level 3, with -1 for the levels a skill does not have (the line marks
//   the one-level skills).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/JobData.h"

namespace qm {
namespace {

constexpr std::int32_t kFree = 0;
constexpr std::int32_t kNone = -1;
constexpr std::int32_t kUnbuyable = 99999;
constexpr std::int32_t kAutoSkillBase = 2048;
constexpr std::int32_t kBreedingAutoSkill = 17;
constexpr std::int32_t kMpUp = kAutoSkillBase + 1;
// "強制廃熱機構": a third off the HP a skill costs.
constexpr std::int32_t kForcedCooling = kAutoSkillBase + 124;
// The column rule of the places above.
constexpr int kTreeColumns = 4;
constexpr int kTreeColumnStep = 3;
constexpr int kWarriorFirstFilledRow = 3;

// A skill of a job's line, with how many levels it has.
struct LineSkill {
    LineSkill(std::int32_t skill) : id(skill) {}  // implicit: lines read as plain ids
    LineSkill(std::int32_t skill, std::int32_t levelCount) : id(skill), levels(levelCount) {}
    std::int32_t id;
    std::int32_t levels = 3;
};
using Line = std::initializer_list<LineSkill>;

LineSkill Once(std::int32_t skill) { return {skill, 1}; }

// Auto skills every job can learn once its own line is used up (all have
// three levels).
constexpr std::array kSharedAutoSkills = {0, 1, 2, 3, 4, 5, 6, 63, 61, 64, 89, 48, 111, 112, 49, 46, 57, 13, 22, 7};
// Those that work through MP or 魔力: "MPアップ", "魔力アップ", "魔力の刃".
// A job without MP has next to no 魔力 either, and learns none of them.
constexpr std::array kMagicAutoSkills = {1, 3, 49};

std::int32_t FilledCost(std::int32_t treeRow, std::int32_t jobLevel) { return 20 * (treeRow + 1) + 2 * jobLevel; }

JobSkillListing FilledEntry(const LineSkill& skill, std::int32_t column, std::int32_t treeRow, std::int32_t jobLevel,
                            std::int32_t prerequisite, bool first) {
    const std::int32_t c = FilledCost(treeRow, jobLevel);
    const std::array<std::int32_t, 3> full = {first ? kFree : c, 3 * c, 8 * c};
    JobSkillListing entry{.skillId = skill.id, .column = column, .row = treeRow, .prerequisiteId = prerequisite};
    for (std::size_t level = 0; level < full.size(); ++level)
        entry.levelCosts[level] = static_cast<std::int32_t>(level) < skill.levels ? full[level] : kNone;
    return entry;
}

// `count` entries by the rule at the head of the file, after `before`.
std::vector<JobSkillListing> FillTree(std::vector<JobSkillListing> before, Line line, std::size_t count,
                                      std::int32_t jobLevel, std::int32_t firstRow, bool hasMp) {
    const std::vector<LineSkill> lineSkills(line);
    std::vector<std::int32_t> shared;
    for (const std::int32_t autoSkill : kSharedAutoSkills) {
        if (!hasMp && std::ranges::find(kMagicAutoSkills, autoSkill) != kMagicAutoSkills.end()) continue;
        const std::int32_t id = kAutoSkillBase + autoSkill;
        if (std::ranges::none_of(lineSkills, [id](const LineSkill& s) { return s.id == id; })) shared.push_back(id);
    }
    const std::size_t start = before.size();
    for (std::size_t m = 0; m < count; ++m) {
        const LineSkill skill =
            m < lineSkills.size() ? lineSkills[m] : LineSkill(shared[(m - lineSkills.size()) % shared.size()]);
        const bool first = before.empty();
        const std::int32_t above = m >= kTreeColumns ? before[start + m - kTreeColumns].skillId
                                   : first          ? -1
                                                    : before.front().skillId;
        before.push_back(FilledEntry(skill, kTreeColumnStep * static_cast<std::int32_t>(m % kTreeColumns),
                                     firstRow + static_cast<std::int32_t>(m / kTreeColumns), jobLevel, above,
                                     first));
    }
    return before;
}

void Write(std::size_t row, const PlayerJobDefinition& definition, std::span<const JobSkillListing> skills) {
    g_PlayerJobTable[row] = CPlayerJobData(definition, skills);
}

// A job whose whole tree follows the rule.
void WriteFilled(std::size_t row, const PlayerJobDefinition& definition, std::size_t entries, Line line) {
    Write(row, definition, FillTree({}, line, entries, definition.jobLevel, 0, definition.baseMp > 0));
}

// Columns: id, name, picture (sheet, x, y, cell word), sex and class, job
// level, HP / strength / magic at the job level, at level 60, MP, speed,
// movement, equipment mask.
PlayerJobDefinition Job(std::int32_t id, const char* name, JobPicture picture, std::int32_t sexAndClass,
                        std::int32_t jobLevel, std::array<double, 3> base, std::array<double, 3> target,
                        std::int32_t mp, std::int32_t speed, double movement, std::int32_t equipmentMask) {
    return {.id = id,
            .name = name,
            .picture = picture,
            .sexAndClass = sexAndClass,
            .jobLevel = jobLevel,
            .base = base,
            .target = target,
            .baseMp = mp,
            .speed = speed,
            .movement = movement,
            .equipmentMask = equipmentMask};
}

void WriteWarrior() {
    const PlayerJobDefinition warrior =
        Job(0, "戦士", {0, 0, 0, 0x20}, 0x100, 0, {200, 5, 10}, {7500, 140, 200}, 30, 100, 4.0, 0x5f721);
    std::vector<JobSkillListing> tree = {
        {0, 3, 0, {kFree, kNone, kNone}, -1},  {2078, 9, 0, {kFree, 50, 200}, -1},
        {2081, 9, 1, {150, kNone, kNone}, 2078}, {11, 3, 1, {14, 80, 160}, 0},
        {12, 0, 2, {20, 80, 160}, 11},
    };
    tree = FillTree(std::move(tree), {13, Once(5), 8, 9, 10, 14, 15, 16, 17, 42, 43, 56, 89}, 19, warrior.jobLevel,
                    kWarriorFirstFilledRow, true);
    tree.push_back({156, 8, 13, {kUnbuyable, kNone, kNone}, -2});
    Write(0, warrior, tree);
}

void WriteBerserker() {
    Write(16, Job(16, "狂戦士", {10, 0, 0, 0x20}, 0x106, 35, {4200, 100, 5}, {8500, 145, 5}, 0, 100, 4.0, 0x5f724),
          std::initializer_list<JobSkillListing>{{2, 0, 0, {0, -1, -1}, -1},
                                                 {2108, 4, 0, {0, -1, -1}, -1},
                                                 {2048, 0, 2, {80, 320, 800}, -1},
                                                 {2054, 4, 2, {120, 360, -1}, -1},
                                                 {2050, 8, 2, {0, 280, 600}, -1},
                                                 {2109, 0, 4, {120, 400, 1200}, -1},
                                                 {2089, 4, 4, {50, 200, -1}, -1},
                                                 {2161, 8, 4, {99999, -1, -1}, -1}});
}

void WriteConqueror() {
    Write(24,
          Job(24, "覇者", {14, 128, 0, 0x1000020}, 0x104, 55, {4800, 130, 130}, {5000, 140, 140}, 100, 100, 4.0,
              0x5f437),
          std::initializer_list<JobSkillListing>{{2169, 0, 0, {0, 5000, 9999}, -1},
                                                 {2219, 4, 0, {0, -1, -1}, -1},
                                                 {2089, 0, 2, {1000, -1, -1}, -1},
                                                 {2079, 8, 0, {0, -1, -1}, -1}});
}

void WriteFirstJobs() {
    WriteFilled(1, Job(1, "弓使い", {0, 128, 0, 0x20}, 0x100, 0, {80, 18, 5}, {5700, 160, 70}, 30, 100, 4.0, 0x7d628),
                18, {Once(3), 18, 19, 20, 21, 22, 23, 24, 25, 26, 17, 185});
    WriteFilled(2, Job(2, "盗賊", {1, 0, 0, 0x20}, 0x100, 0, {100, 14, 10}, {5800, 125, 160}, 30, 135, 4.5, 0x5f621),
                24, {Once(0), 35, 36, 43, 37, 38, 39, 40, 42, 196, 197, 17, 148, 199, 198});
    // The farmer's last entry is the breeding skill "品種改良": its level is
    // the farm's production level, which decides the crops the farm grows.
    std::vector<JobSkillListing> farmer =
        FillTree({}, {Once(4), Once(28), Once(30), 90, 91, 45, 46, 267, 268, 17, Once(163), 92}, 24, 0, 0, true);
    farmer.back().skillId = kAutoSkillBase + kBreedingAutoSkill;
    Write(3,
          Job(3, "農家", {1, 128, 0, 0x5000020}, 0x200, 0, {50, 10, 16}, {5500, 135, 180}, 100, 100, 4.0, 0x5d430),
          farmer);
}

void WriteVillageJobs() {
    WriteFilled(4, Job(4, "格闘家", {2, 0, 0, 0x20}, 0x100, 2, {240, 18, 5}, {7000, 140, 80}, 30, 100, 4.0, 0x5d420),
                27, {Once(4), 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 42, 235, 8, 9});
    WriteFilled(5, Job(5, "騎士", {3, 0, 0, 0x30}, 0x101, 5, {500, 20, 15}, {8400, 165, 90}, 60, 100, 6.5, 0x4f722),
                33, {Once(1), 58, 59, 60, 61, 62, 63, 64, 65, 66, 143, 144, 145, 15, 16, 10, 8, 17});
    WriteFilled(6,
                Job(6, "弓騎兵", {4, 0, 0, 0x30}, 0x101, 30, {2500, 70, 35}, {5800, 160, 70}, 40, 100, 7.0, 0x6d628),
                26, {Once(3), 19, 20, 21, 26, 184, 185, Once(186), 236, 343, 22, 23});
    WriteFilled(7,
                Job(7, "白魔術師", {2, 128, 0, 0x20}, 0x201, 10, {700, 20, 25}, {6800, 180, 170}, 60, 100, 4.0,
                    0x5f630),
                34, {Once(4), 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 83, 106, 112, 164, 153, 154, 172, 273});
    WriteFilled(8,
                Job(8, "黒魔術師", {5, 0, 0, 0x20}, 0x101, 10, {500, 10, 25}, {5000, 90, 140}, 70, 100, 4.0, 0x5d430),
                23, {Once(4), 93, 94, 95, 96, 97, 98, kMpUp, 99, 100, 101, 105, 102, 107});
    WriteFilled(9, Job(9, "蛮族", {5, 128, 0, 0x20}, 0x106, 15, {1200, 45, 5}, {7000, 180, 40}, 30, 100, 4.0, 0x5f624),
                22, {Once(2), Once(7), 9, 89, 404, 121, 122, 123, 126, 127, 8});
    WriteFilled(10,
                Job(10, "海賊", {6, 0, 0, 0x30}, 0x102, 20, {1700, 45, 25}, {7200, 160, 110}, 30, 100, 5.0, 0x4f724),
                32, {Once(2), 121, 14, 37, 89, 124, 128, 238, 16, 39, 43, 59, 15, 35, 324, 17});
    WriteFilled(11,
                Job(11, "タコ魔術師", {7, 0, 0, 0x30}, 0x202, 20, {1200, 40, 35}, {5900, 140, 140}, 70, 100, 5.0,
                    0x4f622),
                30, {Once(4), 133, 134, 135, Once(290), 289, 93, 95, 96, 109, 324, 71, 157, 188});
}

void WriteLaterJobs() {
    WriteFilled(12,
                Job(12, "学者", {8, 0, 0, 0x20}, 0x105, 25, {1500, 25, 60}, {4500, 80, 150}, 200, 100, 4.0, 0x5d430),
                30, {Once(4), 148, 108, 109, 110, 111, 112, 149, 150, 151, 152, 165, 169, 36, 177});
    WriteFilled(13,
                Job(13, "守護", {8, 128, 0, 0x20}, 0x105, 25, {4000, 30, 25}, {11000, 100, 80}, 50, 100, 4.0,
                    0x5f722),
                24, {Once(1), 143, 144, 145, 149, 150, 151, 152, 153, 154, 244, 245, 15});
    WriteFilled(14,
                Job(14, "賢者", {9, 0, 0, 0x20}, 0x101, 30, {2300, 50, 90}, {5600, 110, 180}, 100, 100, 4.0, 0x5d430),
                30, {Once(4), 102, 103, 104, 105, 207, 73, 74, 76, 112, 165, 177, 94, 95, 96});
    WriteFilled(15,
                Job(15, "魔女", {9, 128, 0, 0x20}, 0x201, 30, {1900, 30, 65}, {4800, 70, 140}, 100, 100, 4.0, 0x5d430),
                29, {Once(4), 92, 107, 118, 146, 159, 276, 355, 224, 225, 226, 232, 233, 264});
    WriteFilled(17,
                Job(17, "侍", {10, 128, 0, 0x20}, 0x103, 35, {2200, 100, 60}, {4200, 150, 120}, 50, 100, 4.0, 0x5d421),
                23, {Once(0), 11, 12, 13, 189, 191, 192, 193, 194, 55, 54});
    WriteFilled(18,
                Job(18, "忍者", {11, 0, 0, 0x20}, 0x103, 40, {3700, 75, 75}, {5900, 110, 100}, 60, 160, 5.0, 0x5f621),
                36, {Once(0), 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 223, 311, 140, 43, 35, 39, 40,
                     42, 38});
    WriteFilled(19,
                Job(19, "巫女", {11, 128, 0, 0x20}, 0x203, 40, {3300, 75, 75}, {5200, 135, 145}, 70, 100, 4.0,
                    0x5d430),
                30, {Once(4), 72, 73, 222, 187, 403, 207, 215, 153, 154, 74, 75, 77, 80, 172});
    WriteFilled(20,
                Job(20, "竜騎士", {12, 0, 0, 0x30}, 0x102, 50, {5000, 150, 105}, {5700, 185, 125}, 40, 100, 7.0,
                    0x4d622),
                30, {Once(1), 58, 60, 63, 183, 209, 188, 62, 61, 115, 66});
}

void WriteLastJobs() {
    WriteFilled(21,
                Job(21, "有翼人", {13, 0, 0, 0x20}, 0x304, 55, {4900, 130, 140}, {5400, 140, 150}, 80, 100, 5.0,
                    0x7d428),
                32, {Once(3), Once(186), kMpUp, 176, 19, 20, 252, 21, 26, 104, 96, 100, 110, 369, 162});
    WriteFilled(22,
                Job(22, "機動戦士", {14, 0, 0, 0x20}, 0x7, 55, {6500, 150, 5}, {6600, 160, 5}, 0, 100, 4.0, 0x80024),
                16, {Once(4), 386, 387, 388, 389, 390, 391, Once(397), Once(393), Once(394), Once(395), Once(396),
                     Once(kForcedCooling)});
    WriteFilled(23,
                Job(23, "着飾り家", {13, 128, 0, 0x1000020}, 0x200, 55, {3800, 75, 75}, {4000, 80, 80}, 50, 100, 4.0,
                    0x5f421),
                25, {Once(0), 270, 271, 272, 273, 274, 275, 159, 66, 269, 350});
    WriteFilled(29,
                Job(29, "けつばん", {16, 0, 0, 0x200020}, 0x1009, 55, {9999, 99, 99}, {9999, 99, 99}, 99, 99, 9.9,
                    0x40840),
                5, {Once(359), Once(360), 361, Once(362), 363});
    WriteFilled(30,
                Job(30, "小人", {15, 128, 0, 0x200020}, 0x108, 40, {1800, 40, 40}, {2000, 45, 45}, 10, 100, 4.0,
                    0x40840),
                5, {Once(4), 17, Once(28), 38, 40});
    WriteFilled(31,
                Job(0, "画像テスト", {100, 128, 0, 0x20}, 0x0, 55, {7692, 160, 160}, {7692, 160, 160}, 100, 100, 5.0,
                    0xff737),
                1, {Once(0)});
}

}  // namespace

void InitPlayerJobTable() {
    g_PlayerJobTable = {};
    WriteWarrior();
    WriteFirstJobs();
    WriteVillageJobs();
    WriteLaterJobs();
    WriteBerserker();
    WriteConqueror();
    WriteLastJobs();
}

}  // namespace qm
