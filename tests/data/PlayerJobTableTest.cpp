#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "battle/resolution/DamageResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "data/DataTables.h"
#include "field/units/PlayerObj.h"
#include "game/character/EquipSet.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/ItemIds.h"
#include "game/catalogue/StatusData.h"
#include "platform/Cp932.h"
#include "support/BattleUnitFixture.h"
#include "support/CatalogueFixture.h"
#include "support/RunActions.h"

namespace qm {
namespace player_job_table_test {

constexpr std::int32_t kFirstAutoSkill = 2048;
constexpr std::int32_t kLastComSkill = 486;
constexpr int kLastColumn = 9;
constexpr int kLastTreeRow = 13;
constexpr std::int32_t kWeaponSkillItem = 572;  // stands for the weapon's own skill in a tactics list

// The tables a member's skills are read from: statuses, auto and command
// skills, the jobs, the weapons and the usable items.
void InitMemberTables() {
    InitStatusTable();
    InitAutoSkillTable();
    InitComSkillTable();
    InitPlayerJobTable();
    InitWeaponTable();
    InitUseItemTable();
}

// The jobs with the command and auto skills their trees name (the command
// skills are filled after construction, so the test fills them itself).
class PlayerJobTable : public ::testing::Test {
protected:
    void SetUp() override { InitMemberTables(); }

    static const CPlayerJobData& Job(std::size_t row) { return g_PlayerJobTable[row]; }

private:
    test::CatalogueSnapshot saved_;
};

// The designed columns of every job, as the design lists them.
struct DesignedJob {
    std::size_t row;
    std::int32_t id;
    std::string_view name;
    std::int32_t picture;
    std::int32_t offset;
    std::int32_t cellWord;
    std::int32_t sexAndClass;
    std::int32_t jobLevel;
    double hp, strength, magic;
    std::int32_t mp, speed;
    double movement;
    std::int32_t equipment;
    std::size_t entries;
};

const DesignedJob kDesigned[] = {
    {0, 0, "戦士", 0, 0, 0x20, 0x100, 0, 200, 5, 10, 30, 100, 4.0, 0x5f721, 25},
    {1, 1, "弓使い", 0, 128, 0x20, 0x100, 0, 80, 18, 5, 30, 100, 4.0, 0x7d628, 18},
    {2, 2, "盗賊", 1, 0, 0x20, 0x100, 0, 100, 14, 10, 30, 135, 4.5, 0x5f621, 24},
    {3, 3, "農家", 1, 128, 0x5000020, 0x200, 0, 50, 10, 16, 100, 100, 4.0, 0x5d430, 24},
    {4, 4, "格闘家", 2, 0, 0x20, 0x100, 2, 240, 18, 5, 30, 100, 4.0, 0x5d420, 27},
    {5, 5, "騎士", 3, 0, 0x30, 0x101, 5, 500, 20, 15, 60, 100, 6.5, 0x4f722, 33},
    {6, 6, "弓騎兵", 4, 0, 0x30, 0x101, 30, 2500, 70, 35, 40, 100, 7.0, 0x6d628, 26},
    {7, 7, "白魔術師", 2, 128, 0x20, 0x201, 10, 700, 20, 25, 60, 100, 4.0, 0x5f630, 34},
    {8, 8, "黒魔術師", 5, 0, 0x20, 0x101, 10, 500, 10, 25, 70, 100, 4.0, 0x5d430, 23},
    {9, 9, "蛮族", 5, 128, 0x20, 0x106, 15, 1200, 45, 5, 30, 100, 4.0, 0x5f624, 22},
    {10, 10, "海賊", 6, 0, 0x30, 0x102, 20, 1700, 45, 25, 30, 100, 5.0, 0x4f724, 32},
    {11, 11, "タコ魔術師", 7, 0, 0x30, 0x202, 20, 1200, 40, 35, 70, 100, 5.0, 0x4f622, 30},
    {12, 12, "学者", 8, 0, 0x20, 0x105, 25, 1500, 25, 60, 200, 100, 4.0, 0x5d430, 30},
    {13, 13, "守護", 8, 128, 0x20, 0x105, 25, 4000, 30, 25, 50, 100, 4.0, 0x5f722, 24},
    {14, 14, "賢者", 9, 0, 0x20, 0x101, 30, 2300, 50, 90, 100, 100, 4.0, 0x5d430, 30},
    {15, 15, "魔女", 9, 128, 0x20, 0x201, 30, 1900, 30, 65, 100, 100, 4.0, 0x5d430, 29},
    {16, 16, "狂戦士", 10, 0, 0x20, 0x106, 35, 4200, 100, 5, 0, 100, 4.0, 0x5f724, 8},
    {17, 17, "侍", 10, 128, 0x20, 0x103, 35, 2200, 100, 60, 50, 100, 4.0, 0x5d421, 23},
    {18, 18, "忍者", 11, 0, 0x20, 0x103, 40, 3700, 75, 75, 60, 160, 5.0, 0x5f621, 36},
    {19, 19, "巫女", 11, 128, 0x20, 0x203, 40, 3300, 75, 75, 70, 100, 4.0, 0x5d430, 30},
    {20, 20, "竜騎士", 12, 0, 0x30, 0x102, 50, 5000, 150, 105, 40, 100, 7.0, 0x4d622, 30},
    {21, 21, "有翼人", 13, 0, 0x20, 0x304, 55, 4900, 130, 140, 80, 100, 5.0, 0x7d428, 32},
    {22, 22, "機動戦士", 14, 0, 0x20, 0x7, 55, 6500, 150, 5, 0, 100, 4.0, 0x80024, 16},
    {23, 23, "着飾り家", 13, 128, 0x1000020, 0x200, 55, 3800, 75, 75, 50, 100, 4.0, 0x5f421, 25},
    {24, 24, "覇者", 14, 128, 0x1000020, 0x104, 55, 4800, 130, 130, 100, 100, 4.0, 0x5f437, 4},
    {29, 29, "けつばん", 16, 0, 0x200020, 0x1009, 55, 9999, 99, 99, 99, 99, 9.9, 0x40840, 5},
    {30, 30, "小人", 15, 128, 0x200020, 0x108, 40, 1800, 40, 40, 10, 100, 4.0, 0x40840, 5},
    {31, 0, "画像テスト", 100, 128, 0x20, 0x0, 55, 7692, 160, 160, 100, 100, 5.0, 0xff737, 1},
};

bool IsJobRow(std::size_t row) { return row < 25 || row >= 29; }

// The name of a skill a tree names, or null when no such skill exists.
const char* SkillName(std::int32_t skillId) {
    if (skillId >= 0 && skillId <= kLastComSkill) return g_ComSkillTable[static_cast<std::size_t>(skillId)].GetText();
    if (skillId >= kFirstAutoSkill && skillId - kFirstAutoSkill < kDefinedAutoSkillCount)
        return g_AutoSkillTable[static_cast<std::size_t>(skillId - kFirstAutoSkill)].GetText();
    return nullptr;
}

std::int32_t LevelCount(std::int32_t skillId) {
    if (skillId < kFirstAutoSkill) return g_ComSkillTable[static_cast<std::size_t>(skillId)].levelCount;
    return g_AutoSkillTable[static_cast<std::size_t>(skillId - kFirstAutoSkill)].levelCount;
}

TEST_F(PlayerJobTable, DesignedColumnsOfEveryJob) {
    for (const DesignedJob& d : kDesigned) {
        const CPlayerJobData& job = Job(d.row);
        SCOPED_TRACE(testing::Message() << "row " << d.row);
        EXPECT_EQ(job.id, d.id);
        EXPECT_EQ(Cp932ToUtf8(job.GetText()), Cp932ToUtf8(d.name));
        EXPECT_EQ(job.picture.number, d.picture);
        EXPECT_EQ(job.picture.originX, d.offset);
        EXPECT_EQ(job.picture.originY, 0);
        EXPECT_EQ(job.picture.cellWord, d.cellWord);
        EXPECT_EQ(job.sexAndClass, d.sexAndClass);
        EXPECT_EQ(job.jobLevel, d.jobLevel);
        EXPECT_EQ(job.base, (std::array<double, 3>{d.hp, d.strength, d.magic}));
        EXPECT_EQ(job.baseMp, d.mp);
        EXPECT_EQ(job.speed, d.speed);
        EXPECT_DOUBLE_EQ(job.movement, d.movement);
        EXPECT_EQ(job.equipmentMask, d.equipment);
        EXPECT_EQ(job.skills.size(), d.entries);
    }
}

TEST_F(PlayerJobTable, RowsTwentyFiveToTwentyEightHoldNoJob) {
    for (std::size_t row = 25; row <= 28; ++row) {
        EXPECT_STREQ(Job(row).GetText(), "") << row;
        EXPECT_TRUE(Job(row).skills.empty()) << row;
    }
    EXPECT_EQ(Job(31).id, Job(0).id);
}

// Growth rates and below-level factors worked by hand from the curves.
TEST_F(PlayerJobTable, GrowthOfTheWarriorAndTheBerserker) {
    const CPlayerJobData& warrior = Job(0);  // job level 0: curves from 16² and 0
    EXPECT_NEAR(warrior.growth[0], 7300.5 / 5520, 1e-12);
    EXPECT_NEAR(warrior.growth[1], 135.5 / 540, 1e-12);
    EXPECT_NEAR(warrior.growth[2], 190.5 / 540, 1e-12);
    EXPECT_EQ(warrior.belowStartFactor, (std::array<double, 2>{1.0, 1.0}));

    // Job level 35, heavy armour: parameter 1 falls to 200 at level 0;
    // -C1(0) * g1 = 2345 * 4300.5 / 3175 = 3176.27.
    const CPlayerJobData& berserker = Job(16);
    EXPECT_NEAR(berserker.growth[0], 4300.5 / 3175, 1e-12);
    EXPECT_NEAR(berserker.belowStartFactor[0], 4000.0 / 3176, 1e-12);
}

using Entry = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t>;

std::vector<Entry> Tree(const CPlayerJobData& job) {
    std::vector<Entry> entries;
    for (const JobSkillEntry& e : job.skills)
        entries.emplace_back(e.skillId, e.column, e.row, e.levelCosts[0], e.levelCosts[1], e.levelCosts[2],
                             e.prerequisite);
    return entries;
}

// Prerequisites as stored: the index of the earlier entry (-1 none).
TEST_F(PlayerJobTable, DesignedSkillTrees) {
    EXPECT_EQ(Tree(Job(24)), (std::vector<Entry>{{2169, 0, 0, 0, 5000, 9999, -1},
                                                 {2219, 4, 0, 0, -1, -1, -1},
                                                 {2089, 0, 2, 1000, -1, -1, -1},
                                                 {2079, 8, 0, 0, -1, -1, -1}}));
    EXPECT_EQ(Tree(Job(16)), (std::vector<Entry>{{2, 0, 0, 0, -1, -1, -1},
                                                 {2108, 4, 0, 0, -1, -1, -1},
                                                 {2048, 0, 2, 80, 320, 800, -1},
                                                 {2054, 4, 2, 120, 360, -1, -1},
                                                 {2050, 8, 2, 0, 280, 600, -1},
                                                 {2109, 0, 4, 120, 400, 1200, -1},
                                                 {2089, 4, 4, 50, 200, -1, -1},
                                                 {2161, 8, 4, 99999, -1, -1, -1}}));
    const std::vector<Entry> warrior = Tree(Job(0));
    ASSERT_EQ(warrior.size(), 25u);
    EXPECT_EQ(std::vector<Entry>(warrior.begin(), warrior.begin() + 5),
              (std::vector<Entry>{{0, 3, 0, 0, -1, -1, -1},
                                  {2078, 9, 0, 0, 50, 200, -1},
                                  {2081, 9, 1, 150, -1, -1, 1},
                                  {11, 3, 1, 14, 80, 160, 0},
                                  {12, 0, 2, 20, 80, 160, 3}}));
    EXPECT_EQ(warrior.back(), (Entry{156, 8, 13, 99999, -1, -1, -1})) << "a prerequisite of -2 is none";
}

// Every tree names existing skills, once each, on distinct cells of the
// screen, starts free and only leans on earlier entries; costs are asked only
// for levels the skill has.
TEST_F(PlayerJobTable, SkillTreesNameExistingSkillsInPlace) {
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        const CPlayerJobData& job = Job(row);
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(job.GetText()));
        ASSERT_FALSE(job.skills.empty());
        EXPECT_EQ(job.skills.front().levelCosts[0], 0) << "the first entry is free";
        std::set<std::int32_t> ids;
        std::set<std::pair<std::int32_t, std::int32_t>> cells;
        for (std::size_t k = 0; k < job.skills.size(); ++k) {
            const JobSkillEntry& e = job.skills[k];
            SCOPED_TRACE(testing::Message() << "entry " << k << " skill " << e.skillId);
            const char* name = SkillName(e.skillId);
            ASSERT_NE(name, nullptr);
            EXPECT_STRNE(name, "");
            EXPECT_EQ(Cp932ToUtf8(name).find("ボツ"), std::string::npos);
            EXPECT_TRUE(ids.insert(e.skillId).second) << "named twice";
            EXPECT_TRUE(cells.insert({e.column, e.row}).second) << "cell taken";
            EXPECT_GE(e.column, 0);
            EXPECT_LE(e.column, kLastColumn);
            EXPECT_GE(e.row, 0);
            EXPECT_LE(e.row, kLastTreeRow);
            EXPECT_LT(e.prerequisite, static_cast<std::int32_t>(k));
            EXPECT_GE(e.prerequisite, -1);
            for (std::int32_t level = 0; level < 3; ++level) {
                if (e.levelCosts[static_cast<std::size_t>(level)] >= 0) {
                    EXPECT_LT(level, LevelCount(e.skillId)) << "a cost for level " << level + 1;
                }
            }
        }
    }
}

// What a member learns works for it: no summon (a summon calls enemies,
// hostile to the member's party), no item use whose statuses, cures or
// amount only the used item names (learned as a command, it would do
// nothing), and MP the job can pay at level 1: the job's own MP, or 30
// percent more for a skill that sits below "MPアップ" (its first level).
TEST_F(PlayerJobTable, EveryLearnedSkillWorksForItsMember) {
    constexpr std::uint64_t kSummon = 0x100, kItemUse = 0x1000;
    constexpr std::int32_t kMpUp = kFirstAutoSkill + 1;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        const CPlayerJobData& job = Job(row);
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(job.GetText()));
        for (const JobSkillEntry& e : job.skills) {
            if (e.skillId >= kFirstAutoSkill) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(e.skillId)];
            SCOPED_TRACE(testing::Message() << "skill " << e.skillId << " " << Cp932ToUtf8(skill.GetText()));
            EXPECT_EQ(skill.effectMask & kSummon, 0u) << "calls enemies";
            if ((skill.effectMask & kItemUse) != 0) {
                bool acts = false;
                for (const auto& [kind, effect] : skill.levels[0].effectParams) {
                    if (kind == kItemUse) continue;
                    const EffectParams params = GetSkillEffectParams(skill.levels[0], kind);
                    acts = acts || (!params.empty() && params[0] != 0);
                }
                EXPECT_TRUE(acts) << "only an item says what it does";
            }
            const std::int32_t cost = skill.levels[0].mpCost;
            if (cost >= CComSkillLevel::kUnlimitedMp) continue;
            const bool belowMpUp = e.prerequisite >= 0 &&
                                   job.skills[static_cast<std::size_t>(e.prerequisite)].skillId == kMpUp;
            const std::int32_t mp = belowMpUp ? job.baseMp * 130 / 100 : job.baseMp;
            EXPECT_LE(cost, mp) << "MP the job cannot pay";
        }
    }
}

// The statuses one level of a skill lays: the one status of kind 0x4 and
// those of the three masks (statuses 0 to 31, 32 to 63, 64 to 95).
std::vector<std::int32_t> LaidStatuses(const CComSkillLevel& level) {
    std::vector<std::int32_t> laid;
    const EffectParams one = GetSkillEffectParams(level, 0x4);
    if (!one.empty()) laid.push_back(one[0]);
    const std::pair<std::uint64_t, std::int32_t> masks[] = {{0x200, 0}, {0x400, 32}, {0x10000, 64}};
    for (const auto& [kind, first] : masks) {
        const EffectParams params = GetSkillEffectParams(level, kind);
        if (params.empty()) continue;
        for (std::int32_t bit = 0; bit < 32; ++bit)
            if ((static_cast<std::uint32_t>(params[0]) >> bit & 1u) != 0) laid.push_back(first + bit);
    }
    return laid;
}

bool IsAilment(std::int32_t status) {
    return status >= 0 && status < kStatusCount &&
           g_StatusTable[static_cast<std::size_t>(status)].Kind() == CStatusData::kBadKind;
}

// The command skills of a job's tree, with their entries.
std::vector<const CComSkillData*> LearnedCommandSkills(const CPlayerJobData& job) {
    std::vector<const CComSkillData*> skills;
    for (const JobSkillEntry& e : job.skills)
        if (e.skillId < kFirstAutoSkill) skills.push_back(&g_ComSkillTable[static_cast<std::size_t>(e.skillId)]);
    return skills;
}

// Whether job `row` may wear `item`: a kind its equipment holds, and a job
// mask of every job or one whose bit for the job is set (a positive mask
// names the jobs that may; a negative one clears those that may not).
bool Wears(std::size_t row, const CItemData& item) {
    const auto equipment = static_cast<std::uint32_t>(g_PlayerJobTable[row].equipmentMask);
    const auto jobBit = std::uint32_t{1} << row;
    return (item.kindFlags & equipment) != 0 &&
           (item.jobMask == 0 || (static_cast<std::uint32_t>(item.jobMask) & jobBit) != 0);
}

// A command skill a member can start, and what gives it the skill.
struct Startable {
    const CComSkillData* skill;
    std::string from;
};

// Every command skill a member of job `row` can start: the job's own tree,
// the skill of every weapon the job wears, and every usable item's action
// (572 stands for the weapon's skill, not an action of its own).
std::vector<Startable> StartableSkills(std::size_t row) {
    std::vector<Startable> startable;
    for (const CComSkillData* skill : LearnedCommandSkills(g_PlayerJobTable[row])) startable.push_back({skill, "learned"});
    for (const CWeaponData& weapon : g_WeaponTable) {
        if (weapon.id == kNoItem || weapon.weaponSkill < 0 || !Wears(row, weapon)) continue;
        startable.push_back({&g_ComSkillTable[static_cast<std::size_t>(weapon.weaponSkill)],
                             "weapon " + std::to_string(weapon.id) + " " + Cp932ToUtf8(weapon.GetText())});
    }
    for (const CUseItemData& item : g_UseItemTable) {
        if (item.id == kNoItem || item.id == kWeaponSkillItem) continue;
        startable.push_back({&g_ComSkillTable[static_cast<std::size_t>(item.action)],
                             "item " + std::to_string(item.id) + " " + Cp932ToUtf8(item.GetText())});
    }
    return startable;
}

std::string Named(const Startable& s) {
    return "skill " + std::to_string(s.skill->id) + " " + Cp932ToUtf8(s.skill->GetText()) + " (" + s.from + ")";
}

// ---- What worn gear starts ----------------------------------------------------

// The auto-skill keys whose pair names a command skill and its level, which
// the wearer then acts: every second, after each of its weapon blows, and in
// answer to each blow it takes.
constexpr std::int32_t kEverySecond = 0x1700, kAfterEachBlow = 0x4700, kAnswerToEachBlow = 0x6500;

// What a worn item's grant starts, and the item's level where the grant is
// first in force (its base level, plus the upgrades it takes to switch the
// grant on).
struct WornAction {
    const CEquipmentData* item;
    std::int32_t autoSkill;
    std::int32_t key;
    const CComSkillData* skill;
    std::int32_t level;  // 1 to 3
    std::int32_t itemLevel;
};

// The first stage at which attribute `index` of `item` is in force; -1 when
// none is (an accessory has all of its attributes at once).
std::int32_t StageSwitchingOn(const CEquipmentData& item, std::size_t index) {
    const auto* upgradable = dynamic_cast<const CUpgradeEquipmentData*>(&item);
    if (upgradable == nullptr) return 0;
    for (std::size_t stage = 0; stage < upgradable->stages.size(); ++stage)
        if (static_cast<std::size_t>(upgradable->stages[stage].activeAttributes) > index)
            return static_cast<std::int32_t>(stage);
    return -1;
}

// Every command skill a weapon, armour or accessory starts through the auto
// skills it grants, read from the game's own tables.
std::vector<WornAction> WornActions() {
    std::vector<WornAction> actions;
    const auto visit = [&actions](const CEquipmentData& item) {
        if (item.id == kNoItem || item.GetText()[0] == '\0') return;
        for (std::size_t i = 0; i < item.attributes.size(); ++i) {
            const ItemAttribute& grant = item.attributes[i];
            if (grant.key != 256 || grant.amount < 0 || grant.amount >= kAutoSkillCount) continue;
            const CAutoSkillData& autoSkill = g_AutoSkillTable[static_cast<std::size_t>(grant.amount)];
            if (autoSkill.effectKey != kEverySecond && autoSkill.effectKey != kAfterEachBlow &&
                autoSkill.effectKey != kAnswerToEachBlow)
                continue;
            const std::int32_t held = std::clamp(grant.value, 1, 3);
            const AutoSkillLevel pair = autoSkill.levels[static_cast<std::size_t>(held - 1)];
            const std::int32_t stage = StageSwitchingOn(item, i);
            if (pair.first < 0 || pair.first > kLastComSkill || pair.second <= 0 || stage < 0) continue;
            actions.push_back({&item, grant.amount, autoSkill.effectKey,
                               &g_ComSkillTable[static_cast<std::size_t>(pair.first)], pair.second,
                               item.baseLevel + stage});
        }
    };
    for (const CWeaponData& weapon : g_WeaponTable) visit(weapon);
    for (const CArmorData& armour : g_ArmorTable) visit(armour);
    for (const CAccessoryData& accessory : g_AccessoryTable) visit(accessory);
    return actions;
}

std::string Named(const WornAction& w) {
    return "skill " + std::to_string(w.skill->id) + " " + Cp932ToUtf8(w.skill->GetText()) + " level " +
           std::to_string(w.level) + " (worn " + std::to_string(w.item->id) + " " + Cp932ToUtf8(w.item->GetText()) +
           ", auto skill " + std::to_string(w.autoSkill) + ")";
}

// A member's skill lays no ailment where its own party stands: what lays one
// aims at the enemies' side alone, never at friend and foe alike (a shrine
// maiden's "静寂の世界" put her own party to sleep around her). This holds for
// whatever a member starts: its job's skills, its weapon's and its items'.
TEST_F(PlayerJobTable, NoSkillAMemberStartsLaysAnAilmentOnItsOwnSide) {
    constexpr std::uint64_t kFriendAndFoe = 0x80000;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(Job(row).GetText()));
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData* skill = s.skill;
            const bool othersOnly = (skill->targetRule & CComSkillData::kSideBits) == CComSkillData::kSideEnemies &&
                                    (skill->effectMask & kFriendAndFoe) == 0;
            for (std::int32_t level = 0; level < skill->levelCount; ++level)
                for (const std::int32_t status : LaidStatuses(skill->levels[static_cast<std::size_t>(level)]))
                    EXPECT_TRUE(!IsAilment(status) || othersOnly)
                        << Named(s) << " lays " << Cp932ToUtf8(g_StatusTable[static_cast<std::size_t>(status)].GetText())
                        << " on the member's own side";
        }
    }
}

// Nothing a member starts turns on its own party or on itself: no call of
// enemies (hostile to the party that called them), no blow on friend and foe
// unless its attack spares allies ("エンジェルフェザー"), no death of the
// user, no field effect (the cold wave "大寒波" drained every unit not
// hostile: the wielder's party), and no special result on the member's own
// side aimed beyond the user (the last order "最終突撃命令" sent every ally
// around to die; "お色直し" dressed an enemy that stood for a job and did
// nothing for a member), nor, from a weapon, even on its user alone (the
// necromancy "死霊操術" raised hostile dead around its wielder's party and
// emptied the wielder's MP).
TEST_F(PlayerJobTable, NothingAMemberStartsTurnsOnItsOwnParty) {
    constexpr std::uint64_t kSummon = 0x100, kSpecialResult = 0x40000, kFriendAndFoe = 0x80000;
    constexpr std::uint64_t kUserDies = 0x100000, kFieldEffect = 0x40000000;
    constexpr std::int32_t kSparesAllies = 0x100;
    constexpr std::uint32_t kChooserBits = 0xf, kUserOnly = 0x7;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        // The placeholder job (29) and the picture test (31) are no member's.
        if (!IsJobRow(row) || row == 29 || row == 31) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(Job(row).GetText()));
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData& skill = *s.skill;
            EXPECT_EQ(skill.effectMask & kSummon, 0u) << Named(s) << " calls enemies";
            EXPECT_EQ(skill.effectMask & kUserDies, 0u) << Named(s) << " kills its user";
            EXPECT_EQ(skill.effectMask & kFieldEffect, 0u) << Named(s) << " lays a field effect";
            const bool ownSide = (skill.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideAllies;
            const bool userOnly = (skill.targetRule & kChooserBits) == kUserOnly;
            const bool weapons = s.from.starts_with("weapon");
            EXPECT_FALSE(ownSide && (!userOnly || weapons) && (skill.effectMask & kSpecialResult) != 0)
                << Named(s) << " has a special result on the member's own side";
            if ((skill.effectMask & kFriendAndFoe) != 0) {
                const EffectParams attack = GetSkillEffectParams(skill.levels[0], 0x1);
                EXPECT_TRUE(attack.size() > 3 && (attack[3] & kSparesAllies) != 0)
                    << Named(s) << " strikes friend and foe";
            }
        }
    }
}

// A blow that swings the member's weapon hits on the scale of the job's other
// weapon blows: at each level its power (per hit) is at most four times the
// strongest of the others ("鉄球投げ", a boss's throw of 2500 to 7500, beside
// a pirate's 100 to 300). A blow paid in HP is left out: the mobile suit's
// designed "オーバーヒート" (600 to 1000) costs 9999 HP and its user's arm.
TEST_F(PlayerJobTable, EveryLearnedBlowHitsOnTheJobsOwnScale) {
    constexpr std::uint64_t kHpAttack = 0x1;
    constexpr std::int32_t kWeaponCounts = 0x1000;
    constexpr std::uint64_t kHpCost = std::uint64_t{1} << 32;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(Job(row).GetText()));
        const std::vector<const CComSkillData*> skills = LearnedCommandSkills(Job(row));
        const auto weaponPower = [](const CComSkillData& skill, std::int32_t level) -> std::int32_t {
            if ((skill.effectMask & kHpAttack) == 0 || (skill.effectMask & kHpCost) != 0 || level >= skill.levelCount)
                return 0;
            const EffectParams attack = GetSkillEffectParams(skill.levels[static_cast<std::size_t>(level)], kHpAttack);
            return attack.size() > 1 && (attack[1] & kWeaponCounts) != 0 ? attack[0] : 0;
        };
        for (std::int32_t level = 0; level < 3; ++level) {
            for (const CComSkillData* skill : skills) {
                const std::int32_t power = weaponPower(*skill, level);
                std::int32_t strongestOther = 0;
                for (const CComSkillData* other : skills)
                    if (other != skill) strongestOther = std::max(strongestOther, weaponPower(*other, level));
                if (power == 0 || strongestOther == 0) continue;
                EXPECT_LE(power, 4 * strongestOther)
                    << "skill " << skill->id << " " << Cp932ToUtf8(skill->GetText()) << " at level " << level + 1;
            }
        }
    }
}

// --- Damage on the member's own scale -------------------------------------
//
// What a member's damaging skills deal, worked out by the battle's own damage
// routine for a member of the job at the level it takes the job at, wearing
// the job's own weapon (or, for a weapon's skill, that weapon), on a target
// with neither defence nor 魔力 and with no element, spread, hit roll or
// critical: a plain attack of the design (power 100, flags 0x89f100) with the
// same weapon is the measure.

constexpr std::uint64_t kHpAttack = 0x1, kItemUseKind = 0x1000;
constexpr std::uint64_t kHpCostKind = std::uint64_t{1} << 32;
constexpr std::uint32_t kEvadable = 0x4000, kCriticalRoll = 0x8000, kNoSpread = 0x40000;
constexpr std::uint32_t kPlainAttackFlags = 0x89f100;

struct ScaleUser {
    CPlayerCharacter member;
    CPlayerObj unit;
};

class MemberSkillScale : public test::BattleUnitFixture {
protected:
    void SetUp() override {
        InitMemberTables();
        InitArmorTable();
        InitAccessoryTable();
        enemy.enemy.maxHp.Set(1e8);
    }
    // A member of job `row` at `level`, its first weapon `weapon` (kNoItem:
    // the job's own), standing in the party's unit slot.
    void Become(std::size_t row, std::int32_t level, std::int32_t weapon) {
        user_.member = CPlayerCharacter();
        ASSERT_TRUE(user_.member.CreateUnnamed(static_cast<int>(row), level, CurrentYear(g_GameRecord) - 20));
        if (weapon != kNoItem) user_.member.SetEquipment(kFirstWeaponSlot, weapon, false, false, false);
        user_.member.ComputeBaseParams();
        user_.unit.member = &user_.member;
        user_.unit.character = &user_.member;
        user_.unit.InitBattleState(kUnitSlot, 64, 96);
        user_.unit.active = 1;
        map->unitTable[kUnitSlot] = &user_.unit;
    }
    // What one hit of `params` deals the target: no roll, no spread, no element.
    std::int32_t Hit(const EffectParams& params) {
        enemy.enemy.hp.Set(1e8);
        const DamageParams p = ReadDamageParams(params);
        const std::uint32_t flags = (p.flags & ~(kEvadable | kCriticalRoll)) | kNoSpread;
        const std::int32_t dealt = ResolveDamage(*map, nullptr, &user_.unit, &enemy, p.power, flags, 0, 0, -1, false, 1);
        return dealt < 0 ? 0 : dealt & ~kDamageDefeatedBit;
    }
    std::int32_t PlainAttack() { return Hit({100, static_cast<std::int32_t>(kPlainAttackFlags), 0, 0, -1}); }

    ScaleUser user_;
};

// The level at which a member takes job `row` (1 for a starting job).
std::int32_t EntryLevel(std::size_t row) { return std::max(g_PlayerJobTable[row].jobLevel, 1); }

// The index in the usable items' table of the first item of grade 0 (the
// commonest: a stone, the farm's first tomato) whose action is `skill`; 0
// when none is.
int CommonestItemPerforming(std::int32_t skill) {
    for (std::size_t index = 1; index < g_UseItemTable.size(); ++index) {
        const CUseItemData& item = g_UseItemTable[index];
        if (item.id != kNoItem && item.action == skill && item.grade == 0) return static_cast<int>(index);
    }
    return 0;
}

// Whether a member of the job can pay for `level` at all.
bool Payable(const CComSkillLevel& level, const CPlayerCharacter& member) {
    return level.mpCost <= 0 || (member.maxMp.Get() > 0 && (level.mpCost >= CComSkillLevel::kUnlimitedMp ||
                                                            level.mpCost <= member.maxMp.Get()));
}

// Every damaging skill a member starts (its job's tree, the skill of every
// weapon the job wears, every usable item's action) deals, over the time it
// takes (CT and AT), at least half of what a plain attack (CT 4.0, AT 1.0)
// deals over the same time with the same weapon, counting every hit of a
// flurry. So no blow or spell is a hundredth of its peers: "マジックシュート"
// (power 100 as an exponent: 魔力 to the power 1), or a thrown blow that the
// weapon's performance does not multiply at a power of 100 to 250
// ("火炎ビン", "手裏剣", "ヘッドバット", "ニワトリストライク"). Left out: what
// the member cannot pay, blows whose base is not the member's own (the
// revenge of the last damage taken, a formula, a consumable's charge), blows
// paid in HP, and the usable items' own actions (their powers are the
// design's own). An item use a job learns as a command ("投石", "プラントボム")
// throws what the member carries and counts with the commonest item that
// performs it, the stone or the farm's first tomato; the dwarf's stone is
// the one left out (see below).
TEST_F(MemberSkillScale, EveryDamagingSkillAMemberStartsHitsOnItsOwnScale) {
    constexpr std::uint64_t kHits = 0x20000;
    constexpr std::uint32_t kBaseSelector = 0xf00, kRevenge = 0x400, kFormula = 0xf00, kCharge = 0x10000000;
    constexpr double kPlainTime = 40 + 10;
    int measured = 0;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row) || row == 29 || row == 31) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(g_PlayerJobTable[row].GetText()) << " at level "
                                        << EntryLevel(row));
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData& skill = *s.skill;
            if ((skill.effectMask & kHpAttack) == 0 || (skill.effectMask & kHpCostKind) != 0) continue;
            const bool fromWeapon = s.from.starts_with("weapon"), fromItem = s.from.starts_with("item");
            if (fromItem) continue;
            // An item use learned as a command throws what the member carries:
            // counted with the commonest item that performs it.
            const int useItem = (skill.effectMask & kItemUseKind) != 0 ? CommonestItemPerforming(skill.id) : 0;
            if ((skill.effectMask & kItemUseKind) != 0 && useItem <= 0) continue;
            // The dwarf takes its job at level 40 with a weapon rate of 12,
            // and the stone it throws (power 200, 腕力 twice, no weapon
            // rate) is the design's row as the throw is: a sixth of its blow.
            if (g_PlayerJobTable[row].GetText() == std::string_view("小人") && skill.id == 28) continue;
            const std::int32_t weapon = fromWeapon ? std::stoi(s.from.substr(7)) : kNoItem;
            Become(row, EntryLevel(row), weapon);
            const double plainRate = PlainAttack() / kPlainTime;
            for (std::int32_t level = 0; level < skill.levelCount; ++level) {
                const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(level)];
                const EffectParams attack = GetSkillEffectParams(l, kHpAttack, useItem);
                if (attack.size() < 2 || !Payable(l, user_.member)) continue;
                const auto flags = static_cast<std::uint32_t>(attack[1]);
                if ((flags & kBaseSelector) == kRevenge || (flags & kBaseSelector) == kFormula || (flags & kCharge) != 0)
                    continue;
                const EffectParams hits = GetSkillEffectParams(l, kHits);
                const std::int32_t count = hits.empty() ? 1 : std::max(hits[0] & 0xff, 1);
                const double rate = static_cast<double>(Hit(attack)) * count / std::max(l.chargeTime + l.actionTime, 1);
                ++measured;
                EXPECT_GE(rate, plainRate / 2)
                    << Named(s) << " level " << level + 1 << ": " << rate * kPlainTime << " over a plain attack's time, "
                    << "a plain attack " << plainRate * kPlainTime;
            }
        }
    }
    EXPECT_GT(measured, 500) << "the jobs' blows and spells, the weapons' skills and the items were measured";
}

// Death laid by whatever a member starts lands at about its success, the
// chance a player reads, at full MP as with the last of it: worked out by the
// battle's own chance rule for a member of the job with all of its MP and
// with 1 MP left (the cost is paid before the chance is read). The fist's
// "秘孔突き" rolled on the user's spent MP: 22.5 percent at full MP, a sure
// kill at 20 MP of 60, 975 percent on a third use from 30 MP; through a
// contest of speed a slow foe dies up to one and a half times as often.
TEST_F(MemberSkillScale, DeathAMemberLaysLandsAtItsSuccessAtAnyMp) {
    constexpr std::int32_t kDeath = 11;
    int deaths = 0;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row) || row == 29 || row == 31) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(g_PlayerJobTable[row].GetText()));
        bool become = false;
        for (const Startable& s : StartableSkills(row)) {
            for (std::int32_t level = 0; level < s.skill->levelCount; ++level) {
                const EffectParams status =
                    GetSkillEffectParams(s.skill->levels[static_cast<std::size_t>(level)], 0x4);
                if (status.size() < 3 || status[0] != kDeath) continue;
                if (!become) Become(row, EntryLevel(row), kNoItem);
                become = true;
                ++deaths;
                const std::int32_t code = status[2] & 0xff, success = status[1] * 10;
                for (const std::int32_t mp : {user_.unit.GetMaxMP(), 1}) {
                    user_.unit.SetMP(mp);
                    const std::int32_t chance = ComputeStatusChance(code, status[1], &user_.unit, &enemy, nullptr);
                    EXPECT_GE(chance, success * 4 / 5) << Named(s) << " level " << level + 1 << " at " << mp << " MP";
                    EXPECT_LE(chance, success * 6 / 5) << Named(s) << " level " << level + 1 << " at " << mp << " MP";
                }
            }
        }
    }
    EXPECT_GT(deaths, 0) << "the fist learns \"秘孔突き\"";
}

// The level at which a player first has equipment of level `itemLevel`:
// equipment falls from the kinds of the fifth of the levels that answers its
// base level, so a piece of level L comes at about member level 12 L.
std::int32_t FirstHeldAt(std::int32_t itemLevel) { return std::max(1, 12 * itemLevel); }

// What worn gear starts is on the scale of its wearer, a member of any job
// that wears it at the level where a player first has the item (or the
// job's own level, if later), worked out by the battle's damage routine: an
// action after each weapon blow, or in answer to each blow taken, deals at
// most twice a plain attack of the member, and one every second at most
// twice what a plain attack deals per second (CT 4.0, AT 1.0); and nothing
// acted every second lays an ailment over an area, which would hold every
// foe around for good (the lure's taunt has no area: its wearer alone). (The bomber glove's "炸薬弾" chained a fixed 3,000 to every blow of a
// level-20 warrior whose own blow took 115 to 168; the skull armour's
// "恐怖の姿" confused every enemy within 24 tiles every second; the reactive
// part's "インパルス" answered each blow taken with 1,500.)
TEST_F(MemberSkillScale, WhatWornGearStartsStaysOnTheMembersScale) {
    constexpr double kPlainTime = 40 + 10, kSecond = 10;
    constexpr double kMost = 2;
    const std::vector<WornAction> worn = WornActions();
    EXPECT_GE(worn.size(), 2u) << "the lure and the reactive armour at least act a skill";
    int measured = 0;
    for (const WornAction& w : worn) {
        SCOPED_TRACE(Named(w));
        const CComSkillLevel& l = w.skill->levels[static_cast<std::size_t>(w.level - 1)];
        if (w.key == kEverySecond && l.areaSize != 0) {
            for (const std::int32_t status : LaidStatuses(l))
                EXPECT_FALSE(IsAilment(status))
                    << "lays " << Cp932ToUtf8(g_StatusTable[static_cast<std::size_t>(status)].GetText())
                    << " every second on all around";
        }
        if ((w.skill->effectMask & kHpAttack) == 0) continue;
        const bool weapon = w.item->id < kFirstArmorId;
        for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
            if (!IsJobRow(row) || row == 29 || row == 31 || !Wears(row, *w.item)) continue;
            const std::int32_t level = std::max(EntryLevel(row), FirstHeldAt(w.itemLevel));
            Become(row, level, weapon ? w.item->id : kNoItem);
            const double plain = PlainAttack();
            const EffectParams attack = GetSkillEffectParams(l, kHpAttack);
            const EffectParams hits = GetSkillEffectParams(l, 0x20000);
            const std::int32_t count = hits.empty() ? 1 : std::max(hits[0] & 0xff, 1);
            const double dealt = static_cast<double>(Hit(attack)) * count;
            const double most = w.key == kEverySecond ? kMost * plain * kSecond / kPlainTime : kMost * plain;
            ++measured;
            EXPECT_LE(dealt, most) << Cp932ToUtf8(g_PlayerJobTable[row].GetText()) << " at level " << level
                                   << ": " << dealt << (w.key == kEverySecond ? " a second" : " a blow")
                                   << ", a plain attack " << plain;
        }
    }
    EXPECT_GT(measured, 0);
}

// A blow of fixed points, which none of the member's parameters raise,
// deals over its time at most four times what a plain attack deals over the
// same time, for a member of the job at the level where it first has the
// skill: a learned skill at the job's own level, a weapon's at the level
// where a player first has the weapon (or the job's own, if later), each at
// every level it is started at. The octopus mage learned the enemies' charge
// "炸薬" (a fixed 3,000 at no MP, CT 4.0, AT 1.0): twelve plain blows of a
// level-20 member; the grenade crossbow offered it to every bow user.
TEST_F(MemberSkillScale, AFixedBlowStaysWithinAFewPlainAttacks) {
    constexpr std::uint32_t kBaseSelector = 0xf00;
    constexpr double kPlainTime = 40 + 10, kMost = 4;
    int measured = 0;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row) || row == 29 || row == 31) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(g_PlayerJobTable[row].GetText()));
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData& skill = *s.skill;
            if ((skill.effectMask & kHpAttack) == 0 || (skill.effectMask & kHpCostKind) != 0) continue;
            const bool fromWeapon = s.from.starts_with("weapon");
            if (!fromWeapon && s.from != "learned") continue;
            const std::int32_t weapon = fromWeapon ? std::stoi(s.from.substr(7)) : kNoItem;
            const std::int32_t memberLevel =
                fromWeapon ? std::max(EntryLevel(row),
                                      FirstHeldAt(g_WeaponTable[static_cast<std::size_t>(weapon)].baseLevel))
                           : EntryLevel(row);
            bool become = false;
            double plainRate = 0;
            for (std::int32_t level = 0; level < skill.levelCount; ++level) {
                if (fromWeapon &&
                    level != std::max(g_WeaponTable[static_cast<std::size_t>(weapon)].weaponSkillLevel, 1) - 1)
                    continue;
                const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(level)];
                const EffectParams attack = GetSkillEffectParams(l, kHpAttack);
                if (attack.size() < 2 || (static_cast<std::uint32_t>(attack[1]) & kBaseSelector) != 0) continue;
                if (!become) {
                    Become(row, memberLevel, weapon);
                    plainRate = PlainAttack() / kPlainTime;
                    become = true;
                }
                if (!Payable(l, user_.member)) continue;
                const EffectParams hits = GetSkillEffectParams(l, 0x20000);
                const std::int32_t count = hits.empty() ? 1 : std::max(hits[0] & 0xff, 1);
                const double rate = static_cast<double>(Hit(attack)) * count / std::max(l.chargeTime + l.actionTime, 1);
                ++measured;
                EXPECT_LE(rate, kMost * plainRate)
                    << Named(s) << " level " << level + 1 << " at member level " << memberLevel << ": "
                    << rate * kPlainTime << " over a plain attack's time, a plain attack " << plainRate * kPlainTime;
            }
        }
    }
    EXPECT_GT(measured, 0) << "the mobile suit's ion shot at least";
}

// Nothing a member starts calls units onto the map, however the call is
// made: every command skill a member of any job can start (its tree, its
// weapons' skills, the usable items and what its worn gear starts) is acted
// by a member of the job on a map with free enemy slots, and run to its end;
// afterwards no unit stands in the enemies' slots but the one it was aimed
// at. (The necromancy "死霊操術" raised hostile dead round the party through
// its own action, with no summoning kind a table could see.)
TEST_F(MemberSkillScale, NothingAMemberStartsCallsUnitsOntoTheMap) {
    test::InitEnemyJobTableAndItsSources();
    std::set<std::int32_t> acted;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row) || row == 29 || row == 31) continue;
        std::vector<Startable> startable = StartableSkills(row);
        for (const WornAction& w : WornActions())
            if (Wears(row, *w.item)) startable.push_back({w.skill, "worn " + std::to_string(w.item->id)});
        for (const Startable& s : startable) {
            if (!acted.insert(s.skill->id).second) continue;
            SCOPED_TRACE(testing::Message() << Named(s) << ", job " << Cp932ToUtf8(g_PlayerJobTable[row].GetText()));
            Become(row, EntryLevel(row), kNoItem);
            user_.unit.x = user_.unit.y = 640;
            enemy.x = 672;
            enemy.y = 640;
            const bool onUser = (s.skill->targetRule & 0xf) == 0x7;
            CreateAction(*map, &user_.unit, s.skill->id, 1, onUser ? kUnitSlot : kEnemySlot, 0, 0, 0);
            for (int frame = 0; frame < 1200 && !map->runningActions.empty(); ++frame) test::RunActionsOnce(*map);
            map->runningActions.clear();
            for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) {
                auto* called = dynamic_cast<CBattleObj*>(map->unitTable[static_cast<std::size_t>(slot)]);
                if (called == nullptr || called == &enemy || called->active == 0) continue;
                ADD_FAILURE() << "slot " << slot << " holds a unit it called";
                called->active = 0;
            }
        }
    }
    EXPECT_GT(acted.size(), 200u) << "the skills of every job, weapon, item and worn piece were acted";
}

// A blow the weapon does not multiply, beside the job's own blow that it
// does, for a member fighting as the job is made to fight: the fist goes
// bare-handed, so its weapon rate is 1 and both multiply the same 腕力. The
// head-butt costs more MP (4 against 3) and more time (CT 35 + AT 15 = 50
// against 30 + 10 = 40) than the straight punch and reaches no further, so
// level for level it deals at least as much over the same time: by the
// design's powers 300, 400, 500 against the punch's 200, 250, 300, per
// tenth of a second 3/50 = 0.06 >= 2/40 = 0.05, 4/50 = 0.08 >= 2.5/40 =
// 0.0625, 5/50 = 0.1 >= 3/40 = 0.075. (At 150, 200, 250 the head-butt gave
// 0.03, 0.04, 0.05: three fifths to two thirds of the punch.)
TEST_F(MemberSkillScale, AnUnmultipliedBlowMatchesTheJobsOwnBlowBareHanded) {
    constexpr std::size_t kFist = 4;
    constexpr std::int32_t kHeadButt = 235, kStraightPunch = 47;
    const struct {
        std::size_t job;
        std::int32_t level;
        std::int32_t blow, peer;
    } cases[] = {{kFist, 2, kHeadButt, kStraightPunch}, {kFist, 30, kHeadButt, kStraightPunch}};
    const auto rate = [this](const CComSkillLevel& l) {
        return static_cast<double>(Hit(GetSkillEffectParams(l, kHpAttack))) / (l.chargeTime + l.actionTime);
    };
    for (const auto& c : cases) {
        Become(c.job, c.level, kNoItem);
        ASSERT_EQ(user_.member.equipment.items[kFirstWeaponSlot], kNoItem) << "the fist fights bare-handed";
        const CComSkillData& blow = g_ComSkillTable[static_cast<std::size_t>(c.blow)];
        const CComSkillData& peer = g_ComSkillTable[static_cast<std::size_t>(c.peer)];
        for (std::int32_t level = 0; level < 3; ++level) {
            const auto& b = blow.levels[static_cast<std::size_t>(level)];
            const auto& p = peer.levels[static_cast<std::size_t>(level)];
            EXPECT_GE(rate(b), rate(p)) << Cp932ToUtf8(blow.GetText()) << " beside " << Cp932ToUtf8(peer.GetText())
                                        << " level " << level + 1 << ", member level " << c.level;
        }
    }
}

// A pet's blow (attack flag 0x20000000: a creature's own, at the breaths'
// scale) is learned only by a job with creatures at its side: the farmer's
// chicken and cattle, the octopus mage, the dragon knight's dragon. (The
// pirate learned the octopus's "締め付ける".)
TEST_F(PlayerJobTable, OnlyAJobWithCreaturesLearnsAPetsBlow) {
    constexpr std::int32_t kPetsBlow = 0x20000000;
    const std::set<std::string_view> withCreatures = {"農家", "タコ魔術師", "竜騎士"};
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        if (withCreatures.contains(Job(row).GetText())) continue;  // both in CP932
        const std::string name = Cp932ToUtf8(Job(row).GetText());
        for (const CComSkillData* skill : LearnedCommandSkills(Job(row))) {
            const EffectParams attack = GetSkillEffectParams(skill->levels[0], 0x1);
            EXPECT_FALSE(attack.size() > 1 && (attack[1] & kPetsBlow) != 0)
                << name << " learns " << Cp932ToUtf8(skill->GetText());
        }
    }
}

// A skill costs by what it does: one that lays an ailment on the enemies of
// an area costs MP at every level ("ブラックアウト", a sure blind on every
// enemy within 10 to 20, cost nothing beside "夜の帳"'s 6 MP for radius 2;
// "スポットライト" and "高笑い", taunts over an area, nothing beside
// "大声"'s 2). "大声", the cheapest area ailment the design gives, sets the
// floor: 2 MP, never less.
TEST_F(PlayerJobTable, AnAilmentOverAnAreaIsNeverFree) {
    constexpr std::int32_t kShoutMp = 2;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(Job(row).GetText()));
        for (const CComSkillData* skill : LearnedCommandSkills(Job(row))) {
            for (std::int32_t level = 0; level < skill->levelCount; ++level) {
                const CComSkillLevel& l = skill->levels[static_cast<std::size_t>(level)];
                if (l.areaSize <= 0 || l.areaShape > 1 || !std::ranges::any_of(LaidStatuses(l), IsAilment))
                    continue;
                EXPECT_GE(l.mpCost, kShoutMp) << "skill " << skill->id << " " << Cp932ToUtf8(skill->GetText())
                                       << " level " << level + 1;
            }
        }
    }
}

// Every auto skill a member learns does something for its job: those that
// work through MP or 魔力 ("MPアップ", "魔力アップ", "魔力の刃") only for a
// job with MP, and a job whose techniques cost HP learns "強制廃熱機構", which
// takes a third off those costs. Those that work on a pet, "属性ペット" (the
// pet strikes with its keeper's element) and "追加効果ペット" (the pet's blows
// lay their status more often), only for a job with creatures at its side:
// the farmer's chicken and cattle, the octopus mage, the dragon knight's
// dragon (on an archer they did nothing).
TEST_F(PlayerJobTable, EveryLearnedAutoSkillDoesSomethingForTheJob) {
    constexpr std::int32_t kMagicWorkers[] = {kFirstAutoSkill + 1, kFirstAutoSkill + 3, kFirstAutoSkill + 49};
    constexpr std::int32_t kPetWorkers[] = {kFirstAutoSkill + 42, kFirstAutoSkill + 43};
    const std::set<std::string_view> withCreatures = {"農家", "タコ魔術師", "竜騎士"};
    constexpr std::int32_t kForcedCooling = kFirstAutoSkill + 124;
    constexpr std::uint64_t kHpCost = std::uint64_t{1} << 32;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        const CPlayerJobData& job = Job(row);
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(job.GetText()));
        const auto learns = [&job](std::int32_t id) {
            return std::ranges::any_of(job.skills, [id](const JobSkillEntry& e) { return e.skillId == id; });
        };
        for (const std::int32_t id : kMagicWorkers) {
            if (job.baseMp == 0) {
                EXPECT_FALSE(learns(id)) << Cp932ToUtf8(SkillName(id)) << " without MP";
            }
        }
        for (const std::int32_t id : kPetWorkers) {
            if (!withCreatures.contains(job.GetText())) {  // both in CP932
                EXPECT_FALSE(learns(id)) << Cp932ToUtf8(SkillName(id)) << " without a creature";
            }
        }
        const std::vector<const CComSkillData*> skills = LearnedCommandSkills(job);
        const auto costsHp = [](const CComSkillData* s) { return (s->effectMask & kHpCost) != 0; };
        const std::size_t hpCosting = static_cast<std::size_t>(std::ranges::count_if(skills, costsHp));
        EXPECT_EQ(learns(kForcedCooling), hpCosting * 2 > skills.size())
            << hpCosting << " of " << skills.size() << " techniques cost HP";
    }
}

// A job's first entry, its default tactics slot, strikes with a weapon the
// job wears: the plain attacks of the sword, lance, axe and bow (schools 1
// to 4) only for a job whose equipment holds that kind ("海賊" wears no
// sword, and its first entry was "切り裂く").
TEST_F(PlayerJobTable, TheFirstEntryStrikesWithAWeaponTheJobWears) {
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        const CPlayerJobData& job = Job(row);
        const std::int32_t first = job.skills.front().skillId;
        if (first >= kFirstAutoSkill) continue;
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(first)];
        const std::uint32_t school = skill.skillClass >> 16 & 0xff;
        if (school < 1 || school > 4) continue;
        EXPECT_NE(static_cast<std::uint32_t>(job.equipmentMask) & (1u << (school - 1)), 0u)
            << Cp932ToUtf8(job.GetText()) << " starts with " << Cp932ToUtf8(skill.GetText());
    }
}

// The learning menu draws node e as a 140 x 40 box at (column x 50, row x 50)
// of its panel's interior, 598 pixels wide: in every tree each box stays
// inside that width and no two boxes share a pixel, so no node hides its
// neighbour's name or "CP.x".
TEST_F(PlayerJobTable, NoTwoNodesOfATreeOverlap) {
    constexpr int kNodeWidth = 140, kNodeHeight = 40, kCell = 50, kPanelInterior = 630 - 2 * 16;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        const CPlayerJobData& job = Job(row);
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(job.GetText()));
        for (std::size_t a = 0; a < job.skills.size(); ++a) {
            const JobSkillEntry& e = job.skills[a];
            EXPECT_LE(e.column * kCell + kNodeWidth, kPanelInterior) << "entry " << a;
            for (std::size_t b = a + 1; b < job.skills.size(); ++b) {
                const JobSkillEntry& f = job.skills[b];
                const bool apart = std::abs(e.column - f.column) * kCell >= kNodeWidth ||
                                   std::abs(e.row - f.row) * kCell >= kNodeHeight;
                EXPECT_TRUE(apart) << "entries " << a << " (" << e.column << ", " << e.row << ") and " << b << " ("
                                   << f.column << ", " << f.row << ")";
            }
        }
    }
}

// The jobs a new member may take: men, women, both (有翼人) or neither
// (機動戦士; the placeholder 0x1009 too), by the word's two bits.
TEST_F(PlayerJobTable, WhoMayHoldAJob) {
    const struct {
        std::size_t row;
        bool men, women;
    } cases[] = {{0, true, false}, {3, false, true}, {21, true, true}, {22, false, false}, {29, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ((Job(c.row).sexAndClass & CPlayerJobData::kMaleMayHold) != 0, c.men) << c.row;
        EXPECT_EQ((Job(c.row).sexAndClass & CPlayerJobData::kFemaleMayHold) != 0, c.women) << c.row;
    }
}

// ---- What a member starts works where it lands --------------------------------

// The statuses only the party's units read: "装備変更×" bars a member's
// equipment menu and "作戦変更×" its tactics editor; an enemy has neither,
// so on an enemy they do nothing.
constexpr std::int32_t kReadOnlyByTheParty[] = {64, 65};

// Nothing a member starts lays on the enemies' side a status only the party
// reads (the dresser's "服飾の啓蒙" barred enemies from changing equipment
// they never change).
TEST_F(PlayerJobTable, NothingAMemberStartsLaysOnEnemiesAStatusOnlyThePartyReads) {
    constexpr std::uint64_t kFriendAndFoe = 0x80000;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        if (!IsJobRow(row)) continue;
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(Job(row).GetText()));
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData& skill = *s.skill;
            const bool onEnemies = (skill.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideEnemies ||
                                   (skill.effectMask & kFriendAndFoe) != 0;
            if (!onEnemies) continue;
            for (std::int32_t level = 0; level < skill.levelCount; ++level)
                for (const std::int32_t status : LaidStatuses(skill.levels[static_cast<std::size_t>(level)]))
                    EXPECT_FALSE(std::ranges::find(kReadOnlyByTheParty, status) != std::end(kReadOnlyByTheParty))
                        << Named(s) << " lays "
                        << Cp932ToUtf8(g_StatusTable[static_cast<std::size_t>(status)].GetText()) << " on enemies";
        }
    }
}

// Each job's HP at level 60, as the design gives them (rows 25 to 31 unused).
constexpr std::array<std::int32_t, 25> kHpAtLevel60 = {7500, 5700, 5800, 5500, 7000, 8400, 5800, 6800, 5000,
                                                       7000, 7200, 5900, 4500, 11000, 5600, 4800, 8500, 4200,
                                                       5900, 5200, 5700, 5400, 6600, 4000, 5000};

// The level a weapon's skill is started at, for a startable skill given by
// weapon `from` ("weapon ID NAME").
std::int32_t WeaponSkillLevel(const std::string& from) {
    const auto id = static_cast<std::size_t>(std::stoi(from.substr(std::string_view("weapon ").size())));
    return g_WeaponTable[id].weaponSkillLevel;
}

// Whatever a member starts costs what a member of its job can pay, at the
// level it is started at (a weapon's skill at the weapon's level, an item's
// action at its one level, a learned skill at each level): MP within the
// job's MP (30 percent more below "MPアップ", as the learned spells that sit
// there; a job without MP starts no skill that costs MP, and its weapon's
// skill simply waits), and a flat HP cost below the job's HP at level 60, the
// most a member of the job ever has (the burning axe offered "オーバーヒート",
// 9999 HP, to every job that wears axes: the cost takes all but the last
// point and the blow hits for the share paid). Only a job's own line may hold such
// a last resort: the mobile suit's designed "オーバーヒート" is its own.
TEST_F(PlayerJobTable, WhatAMemberStartsCostsWhatItsJobCanPay) {
    constexpr std::uint64_t kHpCost = std::uint64_t{1} << 32;
    constexpr std::int32_t kFlat = 0;
    for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row) {
        // The placeholder job (29) and the picture test (31) are no member's.
        if (row >= kHpAtLevel60.size()) continue;
        const CPlayerJobData& job = Job(row);
        SCOPED_TRACE(testing::Message() << "job " << Cp932ToUtf8(job.GetText()));
        const std::int32_t mostMp = job.baseMp * 130 / 100;
        const std::int32_t mostHp = kHpAtLevel60[row];
        for (const Startable& s : StartableSkills(row)) {
            const CComSkillData& skill = *s.skill;
            std::vector<std::int32_t> levels;
            if (s.from.starts_with("weapon")) {
                levels.push_back(WeaponSkillLevel(s.from) - 1);
            } else if (s.from.starts_with("item")) {
                levels.push_back(0);
            } else {
                for (std::int32_t level = 0; level < skill.levelCount; ++level) levels.push_back(level);
            }
            for (const std::int32_t level : levels) {
                ASSERT_GE(level, 0) << Named(s);
                const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(level)];
                if (job.baseMp > 0 && l.mpCost < CComSkillLevel::kUnlimitedMp) {
                    EXPECT_LE(l.mpCost, mostMp) << Named(s) << " level " << level + 1 << " MP";
                }
                if ((skill.effectMask & kHpCost) == 0 || s.from == "learned") continue;
                const EffectParams cost = GetSkillEffectParams(l, kHpCost);
                if (cost.size() < 2 || cost[1] != kFlat) continue;
                EXPECT_LT(cost[0], mostHp) << Named(s) << " level " << level + 1 << " HP";
            }
        }
    }
}

// Every weapon's skill is one some wearer starts through its tactics: a job
// that wears the weapon, follows its own tactics (no auto skill its tree
// gives it free keeps it berserk or confused, whose fixed rules act in place
// of its own), and pays the skill's MP at the weapon's level (its MP, 30
// percent more with "MPアップ"). The berserker's own axe offered "振り回し"
// at 3 MP: the berserker has none, and its free "狂気の衝動" keeps it berserk
// for good, rampaging by the berserk rule alone.
TEST_F(PlayerJobTable, EveryWeaponsSkillSomeWearerStartsThroughItsTactics) {
    constexpr std::int32_t kKeptStatuses = 0x9f00;
    constexpr std::uint32_t kBerserkOrConfused = (1u << 1) | (1u << 2);
    const auto followsTactics = [](std::size_t row) {
        for (const JobSkillEntry& e : g_PlayerJobTable[row].skills) {
            if (e.skillId < kFirstAutoSkill || e.levelCosts[0] != 0) continue;
            const CAutoSkillData& held = g_AutoSkillTable[static_cast<std::size_t>(e.skillId - kFirstAutoSkill)];
            if (held.effectKey == kKeptStatuses &&
                (static_cast<std::uint32_t>(held.levels[0].first) & kBerserkOrConfused) != 0)
                return false;
        }
        return true;
    };
    int skills = 0;
    for (const CWeaponData& weapon : g_WeaponTable) {
        if (weapon.id == kNoItem || weapon.weaponSkill < 0) continue;
        ++skills;
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(weapon.weaponSkill)];
        const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(std::max(weapon.weaponSkillLevel, 1) - 1)];
        bool started = false;
        for (std::size_t row = 0; row < kHpAtLevel60.size() && !started; ++row) {
            if (!IsJobRow(row) || !Wears(row, weapon) || !followsTactics(row)) continue;
            started = l.mpCost <= 0 || l.mpCost >= CComSkillLevel::kUnlimitedMp ||
                      l.mpCost <= Job(row).baseMp * 130 / 100;
        }
        EXPECT_TRUE(started) << "weapon " << weapon.id << " " << Cp932ToUtf8(weapon.GetText()) << ": skill "
                             << skill.id << " " << Cp932ToUtf8(skill.GetText()) << " at " << l.mpCost << " MP";
    }
    EXPECT_EQ(skills, 70) << "the weapons with a skill of their own";
}

}  // namespace player_job_table_test
}  // namespace qm
