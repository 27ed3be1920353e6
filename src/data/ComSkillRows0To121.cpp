// Command skills 0 to 121: the plain attacks and the counter, the fall, the
// item uses, and the sword, bow and fist techniques, thief specials, healing
// and curing magic, the four schools' attack magic, bites, sprays and calls.
//
// Every row's name, class word, target word, effect mask and level count are
// fixed, and so are the statuses, cured statuses and called enemies they
// name. So are the rows typed out in full below (marked "fixed"): the plain
// attacks 0 to 5, 7 and 84, and 6, 8, 11, 14 to 17, 26 to 28, 31, 33, 34, 41,
// 44, 46, 59, 64, 83, 86, 88, 105, 115, 117 and 121.
//
// The other rows' numbers follow these rules (each helper below names the
// rows it serves):
// - Levels: a three-level row changes one or two columns across its levels
//   and keeps the rest. The changing column takes one of these triples: MP
//   falling (5,4,3 / 10,8,6 / 20,16,12 / 2,1,0), CT falling (25,20,15; 40,30,20
//   on the bow shots 20 and 22 to 25; 130,90,50 on 82), reach growing
//   (4,6,8; 4,8,16 on 76), area growing (0,2,4 on the curing magic 77 to 81
//   and 112), power growing (200,250,300 on the heavier techniques 18, 45,
//   47, 50, 52, 69, 89; 1, 1.25 and 1.5 times the first level on the schools'
//   attack magic 94 to 104), status success (45,55,65), duration (30,45,60),
//   value 1 (5,10,15) or recovery amount (300,400,500).
// - Costs and times by group: the schools' attack magic by tier (tier 1 MP 8,
//   CT 60, AT 10, one target, first power 12000; tier 2 MP 20, CT 120, AT 20,
//   area 1, 30000; tier 3 MP 45, CT 240, AT 30, area 2, 60000); the prayers 72
//   to 74 by tier (the tier's MP fall, CT 30, 40, 50, heal 300, 600, 1200)
//   and 76 "奇跡", the strongest single heal, a tier above them (救い's MP,
//   CT 90, heal 2400, reaching 4, 8, 16 as it grows);
//   the blessings 108 to 111 MP 8, CT 30, AT 10; the curing magic MP 4, CT 15,
//   AT 10; the other rows' costs and times are typed with the row. Spells
//   reach 0 to 8 unless the row sets a shorter reach (71, 92) or a growing
//   one (76); techniques strike at the user's own reach unless the row sets
//   one; rows acting on the user reach 0 to 1 around the user.
// - The acid 67, the soft bodies' magic blow, strikes at power 400, a
//   thirtieth of a first spell: the first field's slimes spit it at new
//   members, whose little magic a spell's power would fell at one stroke.
// - Attack flags by kind of attack: weapon techniques 0x9f100 (0x9b100 on
//   21, whose hit is not checked); thrown things and specials 0x9e100
//   (0x2009e100 where a creature or pet does it, 45); magic 0xa0200, and the
//   acid of 67 too (0x2a0200 on 87, 0x4a0200 on 93); a throw that is neither
//   physical nor magic drops the physical bit (0x8e100: the bomb 30 and the
//   tomato 90).
// - Powers on the member's scale: a blow the weapon's performance does not
//   multiply (thrown things and specials) takes several times a plain
//   attack's 100, since a weapon's rate (its attack over ten) multiplies a
//   plain attack: the fire bottle 37 300, the tomato 90 200, the chicken 45
//   its heavier-technique triple. 93's power is an exponent of 魔力: 150 at
//   every level (魔力 to the power 1.5), a blow's worth where power 100
//   would deal 魔力 itself.
// - Elements: every technique attack takes the weapon's, thrown or struck
//   (90's tomato too); the strikes 11 to 14 add blunt; items and specials
//   their own (the fire bottle 37 and the bomb 30 fire; the stone 28 blunt;
//   the chicken's peck 45 piercing; the acid 67 none); attack magic its
//   school's (school 6 dark, the schoolless 93 none), the third tier 102 to
//   105 adding a creature family (undead, desert, flying, mounted).
// - Hit sounds (named in ComSkillTemplates.h) by kind of blow: a cut for the
//   sword (43); blunt for fists and strikes (12, 13, 42, 47, 51); a stab for
//   spears, bites, the chicken, 48's pressure point and the magic of no
//   element school (93, 118); the bow's plain shot for the quick shots and
//   the snipe (19 to 21); the heavy blow for the heavy techniques and the
//   status arrows (18, 22 to 25, 49, 50, 52, 89, 120); splashes for slime and
//   acid and the tomato (67 to 69, 90); the crash for the bomb and the
//   explosion (30, 98); the schools' magic fire, ice, a gust (wind) and a
//   rumble (earth), 37's fire bottle fire. 87 drains a mind silently (128).
// - Statuses: a support skill's status succeeds at 100 with no operand, and
//   so does a status the spear breaks 60 to 63 and 65 lay for a time (30, 45,
//   60 seconds, as the blessings and 71, 106, 107 do); a status riding on a
//   blow succeeds at 45,55,65 through operand 5, as the strikes do (a fixed
//   50 on the status arrows 22 to 25); death by 48's pressure point takes
//   the same 45,55,65 at its face, with no operand, at any MP: the chance
//   of the user's spent MP (operand 7) is read once the cost is paid, so it
//   landed half of it at full MP and killed for sure once MP ran low, and a
//   contest of speed would kill a slow foe nearly every time. A spell's status (92's sleep,
//   114's silence, 118's darkness) takes 45,55,65 through operand 6, as the
//   designed spells with a status take it. What a status row does not set is the
//   status table's default.
// - Heals by who heals: the healing magic (72 to 76) through operand 6, the
//   healer's magic, as the designed magic heals do ("エンジェルフェザー",
//   "深緑の輝き"), so a mage's heal grows with its magic; the techniques and
//   specials of the body (53, 91) through operand 5, strength, as first aid
//   does (91 heals more in daytime). MP recovery is flat (operand 0), as the
//   designed MP recoveries are: 54 "精神統一" gives 10, 15, 20 MP, a third to
//   two thirds of a fighter's 30.
//
// Skill 26 "アローレイン" is designed with four of the attack's five values;
// the missing hit sound is the bow's plain shot, as "射抜く" plays.
#include <cstdint>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/ComSkillTemplates.h"
#include "data/EnemyNames.h"

namespace qm {
namespace {

using namespace skillrows;

// ---- Growth triples (one value per level) ----------------------------------
constexpr PerLevel kMpFall5{5, 4, 3};
constexpr PerLevel kMpFall10{10, 8, 6};
constexpr PerLevel kMpFall20{20, 16, 12};
constexpr PerLevel kMpFall2{2, 1, 0};
constexpr PerLevel kCtFall25{25, 20, 15};
constexpr PerLevel kCtFall40{40, 30, 20};   // the bow shots 20, 22 to 25
constexpr PerLevel kCtFall130{130, 90, 50};  // 82, the slow stone cure
constexpr PerLevel kReachGrow{4, 6, 8};
constexpr PerLevel kMiracleReach{4, 8, 16};  // 76 only
constexpr PerLevel kCureAreaGrow{0, 2, 4};   // curing magic 77 to 81, 112
constexpr PerLevel kHeavyPower{200, 250, 300};
constexpr PerLevel kSuccessGrow{45, 55, 65};
constexpr PerLevel kDurationGrow{30, 45, 60};
constexpr PerLevel kValueGrow{5, 10, 15};
constexpr PerLevel kHealGrow{300, 400, 500};
constexpr PerLevel kFocusMp{10, 15, 20};  // 54, on a fighter's MP of 30

// The schools' attack magic: the second and third levels hit 1.25 and 1.5
// times as hard as the first (94 to 105).
constexpr PerLevel MagicPower(std::int32_t first) { return {first, first * 5 / 4, first * 3 / 2}; }

// ---- Flags and operands of these rows ---------------------------------------
constexpr std::int32_t kCounterFlags = 0x109f100;     // 5: a plain attack counted as a counter
constexpr std::int32_t kNeutralThrownFlags = 0x8e100;  // 30, 90: thrown, neither physical nor magic
constexpr std::int32_t kMindStealFlags = 0x2a0200;     // 87
constexpr std::int32_t kMagicShootFlags = 0x4a0200;    // 93
// 93 raises 魔力 to the power 1.5 (the power is an exponent).
constexpr std::int32_t kMagicShootPower = 150;
// Thrown things the weapon does not multiply hit at a few times a plain
// attack's power: 37's fire bottle 300, 90's tomato 200.
constexpr std::int32_t kFireBottlePower = 300, kTomatoPower = 200;


constexpr std::int32_t kBodyHealOperand = 5;   // strength, as first aid heals
constexpr std::int32_t kMagicHealOperand = 6;  // magic
constexpr std::int32_t kFlatAmount = 0;
constexpr std::int32_t kDaytimeHeal = 0x4000000;
constexpr std::int32_t kAcidPower = 400;  // a slime's spit, not a spell
constexpr std::int32_t kMiracleHeal = 2400;  // 76: the prayers' 300, 600, 1200 doubled once more

// Reaches that recur.
constexpr Reach kSelf{0, 1, 0, kAroundUser};  // user-only rows acting on the user
constexpr Reach kItemReach{0, 4};

constexpr std::uint32_t kAttackTechnique = kAttack | kTechnique;
constexpr std::uint32_t kSupportSpecial = kSupport | kSpecial;

// ---- Group templates --------------------------------------------------------

// The plain one-level attacks 0 to 4, 7 and 84: the user's weapon, range and
// element; they differ only in class word and hit sound.
ComSkillRow PlainAttack(std::int32_t id, std::uint32_t classWord, const char* name, std::int32_t hitSound) {
    return Row(id, classWord, kNoSide, name, kHpAttack,
               {Level(0, 40, 10, kUsersReach, Attack(100, kPlainFlags, kWeaponElement, 0, hitSound))});
}

// Stances the user takes on itself (9, 10, 56, 119): がまん's form (8), the
// status's own values left to the status table.
ComSkillRow SelfStance(std::int32_t id, const char* name, std::int32_t status) {
    return Row(id, kSupportSpecial, kUserOnly, name, kOneStatus, ThreeLevels([=](int lv) {
                   return Level(kMpFall5[lv], 25, 10, kSelf, Status(status, 100, 0, kDurationGrow[lv]));
               }));
}

// The strikes 12 and 13: 面打ち's form (11) with another status.
ComSkillRow Strike(std::int32_t id, const char* name, std::int32_t status) {
    return Row(id, kAttackTechnique | School(1), kNoSide, name, kHpAttack | kOneStatus, ThreeLevels([=](int lv) {
                   return Level(5, 40, 10, kUsersReach,
                                Params({Attack(100, kTechniqueFlags, kWeaponElement | kBlunt, 0, kBluntSound),
                                        Status(status, kSuccessGrow[lv], kTechniqueKeys)}));
               }));
}

// The status arrows 22 to 25: CT falls 40, 30, 20; the status takes hold
// half the time through the strikes' operand.
ComSkillRow StatusShot(std::int32_t id, const char* name, std::int32_t status) {
    return Row(id, kAttackTechnique | School(4), kNoSide, name, kHpAttack | kOneStatus, ThreeLevels([=](int lv) {
                   return Level(3, kCtFall40[lv], 10, kUsersReach,
                                Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kHeavyBlowSound),
                                        Status(status, 50, kTechniqueKeys)}));
               }));
}

// The item uses 27 to 34: one level, MP 0, CT 5, reach 0 to 4; the usable
// item supplies the amount, power or mask at position 0.
ComSkillRow ItemRow(std::int32_t id, std::uint32_t classWord, std::uint32_t target, const char* name,
                    std::uint64_t mask, std::int32_t actionTime, std::int32_t area, Values values) {
    return Row(id, classWord, target, name, mask,
               {Level(0, 5, actionTime, {0, 4, area, kAroundTarget}, std::move(values))});
}

// Thrown balls 38 and 39: a status on whoever is hit; the reach grows.
ComSkillRow ThrownBall(std::int32_t id, const char* name, std::int32_t status, std::int32_t area) {
    return Row(id, kSupportSpecial, kEnemySide, name, kOneStatus, ThreeLevels([=](int lv) {
                   return Level(2, 20, 15, ReachTo(kReachGrow[lv], area), Status(status, 100, 0));
               }));
}

// Stat-lowering spear blows 60 to 63: the status lasts 30, 45, 60 seconds.
ComSkillRow Break(std::int32_t id, const char* name, std::int32_t status) {
    return Row(id, kAttackTechnique | School(2), kNoSide, name, kHpAttack | kOneStatus, ThreeLevels([=](int lv) {
                   return Level(5, 40, 10, kUsersReach,
                                Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kStabSound),
                                        Status(status, 100, 0, kDurationGrow[lv])}));
               }));
}

// Self-buffs of statuses 32 to 34 (55, 57): mask 7 = 腕力↑, 魔力↑, 早さ↑.
ComSkillLevelRow SelfBoostLevel(std::int32_t mp, std::int32_t duration) {
    return Level(mp, 40, 10, kSelf, Status(0x7, 100, 0, duration));
}

// The single-target prayers 72 to 74, tier 1 to 3: the tier's MP fall, CT
// 30, 40, 50, and 300 HP doubled per tier.
ComSkillRow HealingPrayer(std::int32_t id, const char* name, int tier) {
    static constexpr PerLevel kTierMp[] = {kMpFall5, kMpFall10, kMpFall20};
    const PerLevel mp = kTierMp[tier - 1];
    const std::int32_t ct = 20 + 10 * tier;
    const std::int32_t amount = 300 << (tier - 1);
    return Row(id, kRecovery | kMagic | School(5), kNoSide, name, kHpRecovery, ThreeLevels([=](int lv) {
                   return Level(mp[lv], ct, 10, kSpellReach, Recover(amount, kMagicHealOperand));
               }));
}

// The curing magic 77 to 81: the area grows 0, 2, 4.
ComSkillRow CuringMagic(std::int32_t id, const char* name, std::int32_t cured) {
    return Row(id, kRecovery | kMagic | School(5), kNoSide, name, kCure, ThreeLevels([=](int lv) {
                   return Level(4, 15, 10, ReachTo(8, kCureAreaGrow[lv]), Cure(cured, 100, 0));
               }));
}

// The schools' attack magic 94 to 104 by tier (1 to 3): cost, wait and area
// rise with the tier; 105, the heaviest, is typed out in full.
struct MagicTier {
    std::int32_t mp, ct, at, area, firstPower;
};
constexpr MagicTier kMagicTiers[] = {
    {8, 60, 10, 0, 12000},
    {20, 120, 20, 1, 30000},
    {45, 240, 30, 2, 60000},
};
constexpr std::int32_t kSchoolElement[] = {0, kFire, kIce, kWind, kEarth};
constexpr std::int32_t kSchoolSound[] = {0, kFireSound, kIceSound, kGustSound, kRumbleSound};
// The third tier adds a creature family to the school's element.
constexpr std::int32_t kThirdTierFamily[] = {0, kUndead, elements::kDesert, kFlying, elements::kMounted};

ComSkillRow AttackMagic(std::int32_t id, const char* name, int school, int tier, std::int32_t hitSound) {
    const MagicTier& t = kMagicTiers[tier - 1];
    const std::int32_t element = kSchoolElement[school] | (tier == 3 ? kThirdTierFamily[school] : 0);
    const PerLevel power = MagicPower(t.firstPower);
    return Row(id, kAttack | kMagic | School(static_cast<std::uint32_t>(school)), kNoSide, name, kHpAttack,
               ThreeLevels([=](int lv) {
                   return Level(t.mp, t.ct, t.at, ReachTo(8, t.area),
                                Attack(power[lv], kMagicFlags, element, 0, hitSound));
               }));
}
ComSkillRow AttackMagic(std::int32_t id, const char* name, int school, int tier) {
    return AttackMagic(id, name, school, tier, kSchoolSound[school]);
}

// The schools' blessings 108 to 111: one raised stat for 30, 45, 60 seconds.
ComSkillRow StatBoost(std::int32_t id, const char* name, int school, std::int32_t status) {
    return Row(id, kSupport | kMagic | School(static_cast<std::uint32_t>(school)), kAllySide, name, kOneStatus,
               ThreeLevels([=](int lv) { return Level(8, 30, 10, kSpellReach, Status(status, 100, 0, kDurationGrow[lv])); }));
}

// Calls for followers (113, 116): 毒蛇召喚's form (88) with its own reach;
// what comes and how many change by level.
ComSkillRow SummonCall(std::int32_t id, const char* name, Reach reach, Call l1, Call l2, Call l3) {
    const Call calls[] = {l1, l2, l3};
    return Row(id, kSupportSpecial, kUserOnly, name, kSummon, ThreeLevels([=](int lv) {
                   return Level(0, 20, 10, reach, Summon(calls[lv].enemy, calls[lv].count));
               }));
}

// Physical technique attack levels with no status: MP, CT, AT, reach,
// power and sound vary by row.
ComSkillLevelRow TechniqueLevel(std::int32_t mp, std::int32_t ct, std::int32_t at, Reach reach, std::int32_t power,
                                std::int32_t hitSound) {
    return Level(mp, ct, at, reach, Attack(power, kTechniqueFlags, kWeaponElement, 0, hitSound));
}

// ---- Rows -------------------------------------------------------------------

void AddPlainAttacksAndStances(std::vector<ComSkillRow>& rows) {
    rows.push_back(PlainAttack(0, kAttackTechnique | School(1), "切り裂く", kSlashSound));  // fixed
    rows.push_back(PlainAttack(1, kAttackTechnique | School(2), "突き刺す", kStabSound));   // fixed
    rows.push_back(PlainAttack(2, kAttackTechnique | School(3), "叩っ切る", kStabSound));   // fixed
    rows.push_back(PlainAttack(3, kAttackTechnique | School(4), "射抜く", kShotSound));    // fixed
    rows.push_back(PlainAttack(4, kAttackTechnique, "叩く", kBluntSound));                // fixed
    rows.push_back(Row(5, 0x101, 0, "反撃", 0x1,                                   // fixed
                       {Level(0, 40, 10, kUsersReach, Attack(100, kCounterFlags, kWeaponElement, 0, kBluntSound))}));
    {
        // 6, fixed: the fall hurts by an operand; worse, fiery, then crushing.
        constexpr std::int32_t kFallFlags = 0x21c0f41;
        rows.push_back(Row(6, 0x110, 0, "転落した", 0x1,
                           {Level(0, 0, 5, ReachTo(1), Attack(20, kFallFlags, 0, 0, kFallSound)),
                            Level(0, 0, 5, ReachTo(1), Attack(50, kFallFlags, kFire, 0, kHeavyBlowSound)),
                            Level(0, 0, 5, ReachTo(1), Attack(100, kFallFlags, 0, 0x8, kHardFallSound))}));
    }
    rows.push_back(PlainAttack(7, kAttackTechnique, "暴れる", kBluntSound));  // fixed
    rows.push_back(Row(8, 0x408, 0x100007, "がまん", 0x4, ThreeLevels([](int lv) {  // fixed
                           return Level(PerLevel{5, 4, 3}[lv], 25, 10, {0, 1, 0, 1},
                                        Status(42, 100, 0, PerLevel{30, 45, 60}[lv], 20, kDefault));
                       })));
    rows.push_back(SelfStance(9, "いかり", 44));
    rows.push_back(SelfStance(10, "免疫", 58));
    rows.push_back(Row(11, 0x10101, 0, "面打ち", 0x5, ThreeLevels([](int lv) {  // fixed
                           return Level(5, 40, 10, kUsersReach,
                                        Params({Attack(100, 0x9f100, kWeaponElement | kBlunt, 0, kBluntSound),
                                                Status(2, PerLevel{45, 55, 65}[lv], 5)}));
                       })));
    rows.push_back(Strike(12, "胴打ち", 5));
    rows.push_back(Strike(13, "小手打ち", 8));
    rows.push_back(Row(14, 0x101, 0, "吹き飛ばし", 0x5, ThreeLevels([](int lv) {  // fixed
                           return Level(2, 20, 30, kUsersReach,
                                        Params({Attack(100, 0x9f100, kWeaponElement | kBlunt, 0, kHeavyBlowSound),
                                                Status(25, 100, 5, 1, kValueGrow[lv])}));
                       })));
    rows.push_back(Row(15, 0x408, 0x20000d, "挑発", 0x4, ThreeLevels([](int lv) {  // fixed
                           return Level(0, 15, 25, ReachTo(PerLevel{4, 6, 8}[lv]), Status(26, 100, 0));
                       })));
    rows.push_back(Row(16, 0x408, 0x20000d, "大声", 0x4, ThreeLevels([](int lv) {  // fixed
                           return Level(2, 20, 25, ReachTo(PerLevel{4, 6, 8}[lv], PerLevel{1, 1, 2}[lv]),
                                        Status(26, 75, 0));
                       })));
    rows.push_back(Row(17, 0x201, 0x100007, "応急手当", 0x8, ThreeLevels([](int lv) {  // fixed
                           return Level(1, 45, 5, kSelf, Recover(PerLevel{300, 400, 500}[lv], 5));
                       })));
}

void AddBowShots(std::vector<ComSkillRow>& rows) {
    constexpr std::uint32_t kBow = kAttackTechnique | School(4);
    rows.push_back(Row(18, kBow, kNoSide, "ヘビーショット", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(4, 50, 10, kUsersReach, kHeavyPower[lv], kHeavyBlowSound);
                       })));
    rows.push_back(Row(19, kBow, kNoSide, "クイックショット", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(2, kCtFall25[lv], 5, kUsersReach, 100, kShotSound);
                       })));
    rows.push_back(Row(20, kBow, kNoSide, "ショートショット", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(2, kCtFall40[lv], 10, kUsersReach, 100, kShotSound);
                       })));
    rows.push_back(Row(21, kBow, kNoSide, "スナイプショット", kHpAttack, ThreeLevels([](int lv) {
                           return Level(kMpFall5[lv], 40, 10, kUsersReach,
                                        Attack(100, kSureHitFlags, kWeaponElement, 0, kShotSound));
                       })));
    rows.push_back(StatusShot(22, "ポイズンショット", 3));
    rows.push_back(StatusShot(23, "パラライズショット", 4));
    rows.push_back(StatusShot(24, "アームショット", 8));
    rows.push_back(StatusShot(25, "レッグショット", 9));
    // 26, fixed but for the hit sound, which the design leaves out: the bow's
    // plain shot sound, as 3 "射抜く" plays.
    rows.push_back(Row(26, 0x40101, 0, "アローレイン", 0x1, ThreeLevels([](int lv) {
                           return Level(10, 55, 10, {-1, -1, 4, 0},
                                        Attack(PerLevel{100, 120, 140}[lv], 0x9f100, kWeaponElement, 0, kShotSound));
                       })));
}

void AddItemUses(std::vector<ComSkillRow>& rows) {
    constexpr std::uint32_t kRecoveryItem = kRecovery | kItem;
    rows.push_back(ItemRow(27, 0x204, 0, "ライフリカバリー", 0x1008, 45, 0,  // fixed
                           Params({Recover(0, 0x20000000), ItemUse(0, 255)})));
    rows.push_back(ItemRow(28, 0x104, 0, "投石", 0x1001, 30, 0,  // fixed
                           Params({Attack(100, 0x9e100, kBlunt, 0, kBluntSound), ItemUse(0, 255)})));
    // 29, 32: the cure item form, 27's action time; the item names the statuses.
    rows.push_back(ItemRow(29, kRecoveryItem, kNoSide, "クリアランス", kCure | kItemUse, 45, 0,
                           Params({Cure(0, 100, 0), ItemUse(0, kNoPosition)})));
    // 30: a planted bomb, the slowest item use; 28's form with the neutral
    // thrown flags, fire and a blast.
    rows.push_back(ItemRow(30, kAttack | kItem, kNoSide, "プラントボム", kHpAttack | kItemUse, 70, 0,
                           Params({Attack(100, kNeutralThrownFlags, kFire, 0, kCrashSound),
                                   ItemUse(0, kNoPosition)})));
    rows.push_back(ItemRow(31, 0x404, 0x20000d, "アナライズ", 0x1200, 30, 0,  // fixed
                           Params({Status(0, 100, 0), ItemUse(0, 4)})));
    rows.push_back(ItemRow(32, kRecoveryItem, kPetrifiedOnly, "クリアストーン", kCure | kItemUse, 45, 0,
                           Params({Cure(0, 100, 0), ItemUse(0, kNoPosition)})));
    rows.push_back(ItemRow(33, 0x204, 0, "エリアヒール", 0x1008, 45, 6,  // fixed
                           Params({Recover(0, 0x20000000), ItemUse(0, 255)})));
    rows.push_back(ItemRow(34, 0x204, 0x110006, "リザレクション", 0x1008, 55, 0,  // fixed
                           Params({Recover(0, 0x22000000), ItemUse(0, 255)})));
}

void AddSpecialsAndFists(std::vector<ComSkillRow>& rows) {
    rows.push_back(Row(35, kSupportSpecial, kEnemiesOnly, "盗む", kOneStatus, ThreeLevels([](int lv) {
                           return Level(0, kCtFall25[lv], 15, ReachTo(1), Status(29, 100, 0));
                       })));
    rows.push_back(Row(36, kSupportSpecial, kEnemiesOnly, "見破る", kOneStatus, ThreeLevels([](int lv) {
                           return Level(kMpFall2[lv], 15, 15, ReachTo(6), Status(30, 100, 0));
                       })));
    rows.push_back(Row(37, kAttack | kSpecial, kNoSide, "火炎ビン", kHpAttack, ThreeLevels([](int lv) {
                           return Level(kMpFall5[lv], 30, 15, ReachTo(5, 1),
                                        Attack(kFireBottlePower, kWeaponlessFlags, kFire, 0, kFireSound));
                       })));
    rows.push_back(ThrownBall(38, "粘着ダマ", 18, 1));
    rows.push_back(ThrownBall(39, "煙ダマ", 6, 2));
    rows.push_back(Row(40, kSupportSpecial, kAlliesOnly, "とんずら", kOneStatus, ThreeLevels([](int lv) {
                           return Level(2, 10, 10, kItemReach, Status(50, 100, 0, kDurationGrow[lv]));
                       })));
    rows.push_back(Row(41, 0x30402, 0x100008, "ラピッドラビット", 0xc0, ThreeLevels([](int lv) {  // fixed
                           return Level(0, 2, 33, ReachTo(8),
                                        Params({CtChange(100, 100, 128, 0),
                                                ExtraCost(PerLevel{150, 125, 100}[lv], 15)}));
                       })));
    rows.push_back(Row(42, kAttackTechnique, kNoSide, "足払い", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(3, 30, 15, kUsersReach,
                                        Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kBluntSound),
                                                Status(7, kSuccessGrow[lv], kTechniqueKeys)}));
                       })));
    rows.push_back(Row(43, kAttackTechnique | School(1), kNoSide, "不意打ち", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(4, kCtFall25[lv], 10, kUsersReach, 100, kSlashSound);
                       })));
    // 44, fixed: a placeholder the design kept, complete with three levels.
    rows.push_back(Row(44, 0x408, 0x10000e, "[ボツ]44", 0x4004, ThreeLevels([](int lv) {
                           return Level(10, 35, 15, ReachTo(6), Status(48, 100, 0, PerLevel{20, 30, 40}[lv]));
                       })));
    rows.push_back(Row(45, kAttack | kSpecial, kNoSide, "ニワトリストライク", kHpAttack, ThreeLevels([](int lv) {
                           return Level(10, 10, 30, ReachTo(6),
                                        Attack(kHeavyPower[lv], kCreatureFlags, kPierce, 0, kStabSound));
                       })));
    rows.push_back(Row(46, 0x108, 0, "モーモーラッシュ", 0x820044001, ThreeLevels([](int lv) {  // fixed
                           return Level(20, 10, 40, ReachTo(6, 5),
                                        Params({Attack(PerLevel{5000, 7500, 10000}[lv], 0x3009e100, kBlunt, 0x200000,
                                                       kHeavyBlowSound),
                                                SpecialResult(12)}));
                       })));
    rows.push_back(Row(47, kAttackTechnique, kNoSide, "正拳突き", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(3, 30, 10, kUsersReach, kHeavyPower[lv], kBluntSound);
                       })));
    rows.push_back(Row(48, kAttackTechnique, kNoSide, "秘孔突き", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(10, 40, 10, kUsersReach,
                                        Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kStabSound),
                                                Status(11, kSuccessGrow[lv], kPlainKeys)}));
                       })));
    rows.push_back(Row(49, kAttackTechnique, kNoSide, "波動撃", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(5, 35, 10, ReachTo(kReachGrow[lv]), 100, kHeavyBlowSound);
                       })));
    rows.push_back(Row(50, kAttackTechnique, kNoSide, "真空波動撃", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(10, 45, 10, ReachTo(6), kHeavyPower[lv], kHeavyBlowSound);
                       })));
    rows.push_back(Row(51, kAttackTechnique, kNoSide, "削岩撃", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(5, 40, 15, kUsersReach,
                                        Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kBluntSound),
                                                Status(19, kSuccessGrow[lv], kTechniqueKeys)}));
                       })));
    // 52: the ground heaves around the user.
    rows.push_back(Row(52, kAttackTechnique, kNoSide, "地隆撃", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(8, 45, 15, {0, 1, 3, kAroundUser}, kHeavyPower[lv], kHeavyBlowSound);
                       })));
    rows.push_back(Row(53, kRecovery | kTechnique, kUserOnly, "練気法", kHpRecovery, ThreeLevels([](int lv) {
                           return Level(kMpFall5[lv], 45, 5, kSelf, Recover(kHealGrow[lv], kBodyHealOperand));
                       })));
    rows.push_back(Row(54, kSupportSpecial, kUserOnly, "精神統一", kMpRecovery, ThreeLevels([](int lv) {
                           return Level(0, 45, 5, kSelf, Recover(kFocusMp[lv], kFlatAmount));
                       })));
    rows.push_back(Row(55, kSupport | kTechnique, kUserOnly, "明鏡止水", kMidStatuses, ThreeLevels([](int lv) {
                           return SelfBoostLevel(10, kDurationGrow[lv]);
                       })));
    rows.push_back(SelfStance(56, "反撃の構え", 52));
    rows.push_back(Row(57, kSupportSpecial, kUserOnly, "タイムアップ", kMidStatuses, ThreeLevels([](int lv) {
                           return SelfBoostLevel(kMpFall20[lv], 30);
                       })));
}

void AddSpearsAndCreatures(std::vector<ComSkillRow>& rows) {
    rows.push_back(Row(58, kAttackTechnique | School(2), kNoSide, "突撃", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(4, 35, 15, ReachTo(kReachGrow[lv]), 100, kStabSound);
                       })));
    // 59, fixed: swung around the user, over the user's own reach and area.
    rows.push_back(Row(59, 0x30101, 0, "振り回し", 0x1, ThreeLevels([](int lv) {
                           return Level(3, 35, 15, {0, -1, -1, 1},
                                        Attack(PerLevel{80, 100, 120}[lv], 0x9f100, kWeaponElement, 0, kStabSound));
                       })));
    rows.push_back(Break(60, "パワーブレイク", 16));
    rows.push_back(Break(61, "マジックブレイク", 17));
    rows.push_back(Break(62, "スピードブレイク", 18));
    rows.push_back(Break(63, "ガードブレイク", 19));
    rows.push_back(Row(64, 0x20101, 0, "マインドブレイク", 0x2, ThreeLevels([](int lv) {  // fixed
                           return Level(8, 10, 30, kUsersReach,
                                        Attack(PerLevel{16, 20, 24}[lv], 0x84000, kDark, 0, kStabSound));
                       })));
    // 65: a break that only lowers HP, no blow.
    rows.push_back(Row(65, kAttackTechnique | School(2), kNoSide, "ライフブレイク", kOneStatus, ThreeLevels([](int lv) {
                           return Level(8, 40, 10, kUsersReach, Status(20, 100, 0, kDurationGrow[lv]));
                       })));
    // 66: 腕力↑ and 魔力↑ (mask 3) on the allies around the chosen one.
    rows.push_back(Row(66, kSupport | kTechnique | School(2), kAllySide, "鼓舞", kMidStatuses, ThreeLevels([](int lv) {
                           return Level(10, 30, 20, ReachTo(4, 2), Status(0x3, 100, 0, kDurationGrow[lv]));
                       })));
    rows.push_back(Row(67, kAttack | kSpecial, kNoSide, "溶解液", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(6, 30, 15, ReachTo(3),
                                        Params({Attack(kAcidPower, kMagicFlags, 0, 0, kSplashSound),
                                                Status(19, kSuccessGrow[lv], kTechniqueKeys)}));
                       })));
    rows.push_back(Row(68, kAttackTechnique, kNoSide, "ゼリーボム", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(3, 30, 15, ReachTo(kReachGrow[lv], 1), 100, kSplashSound);
                       })));
    rows.push_back(Row(69, kAttackTechnique, kNoSide, "ヘドロ爆弾", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(5, 40, 15, ReachTo(6, 2), kHeavyPower[lv], kSplashSound);
                       })));
    rows.push_back(Row(70, kAttackTechnique, kNoSide, "足をかじる", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(0, 30, 10, kUsersReach,
                                        Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kStabSound),
                                                Status(9, kSuccessGrow[lv], kTechniqueKeys)}));
                       })));
    rows.push_back(Row(71, kSupport | kMagic | School(3), kEnemySide, "毒霧", kOneStatus, ThreeLevels([](int lv) {
                           return Level(6, 40, 15, ReachTo(4, 2), Status(3, 100, 0, kDurationGrow[lv]));
                       })));
}

void AddHealingAndCuring(std::vector<ComSkillRow>& rows) {
    constexpr std::uint32_t kHealing = kRecovery | kMagic | School(5);
    rows.push_back(HealingPrayer(72, "祈り", 1));
    rows.push_back(HealingPrayer(73, "癒し", 2));
    rows.push_back(HealingPrayer(74, "救い", 3));
    // 75: the first tier's heal over an area, the amount growing.
    rows.push_back(Row(75, kHealing, kNoSide, "祝福", kHpRecovery, ThreeLevels([](int lv) {
                           return Level(20, 55, 10, ReachTo(8, 2), Recover(kHealGrow[lv], kMagicHealOperand));
                       })));
    // 76: the strongest single heal, the prayers' doubling carried a tier on
    // (2400, twice 救い's 1200) for 救い's MP and a charge of 9 seconds; its
    // reach grows 4, 8, 16 with the level, the one row whose reach doubles.
    rows.push_back(Row(76, kHealing, kNoSide, "奇跡", kHpRecovery, ThreeLevels([](int lv) {
                           return Level(kMpFall20[lv], 90, 10, ReachTo(kMiracleReach[lv]),
                                        Recover(kMiracleHeal, kMagicHealOperand));
                       })));
    rows.push_back(CuringMagic(77, "浄化の癒", 0x18));             // 毒, 麻痺
    rows.push_back(CuringMagic(78, "理知の癒", 0x7));              // 睡眠, 暴走, 混乱
    rows.push_back(CuringMagic(79, "活性の癒", 0x300));            // 腕負傷, 足負傷
    rows.push_back(CuringMagic(80, "解放の癒", 0x60));             // 沈黙, 暗闇
    rows.push_back(CuringMagic(81, "初心の癒", 0xf0000));          // 腕力↓ to 防御↓
    rows.push_back(Row(82, kHealing, kPetrifiedOnly, "石削の癒", kCure, ThreeLevels([](int lv) {
                           return Level(8, kCtFall130[lv], 10, kSpellReach, Cure(0x400, 100, 0));  // 石化
                       })));
    rows.push_back(Row(83, 0x50202, 0, "万能の癒", 0x20, ThreeLevels([](int lv) {  // fixed
                           return Level(PerLevel{12, 9, 6}[lv], 15, 10, ReachTo(8), Cure(0x100f037f, 100, 0));
                       })));
}

void AddBitesAndCalls(std::vector<ComSkillRow>& rows) {
    rows.push_back(PlainAttack(84, kAttackTechnique, "噛み付く", kStabSound));  // fixed
    // 85: 毒 and 麻痺 (mask 0x18) on a bite.
    rows.push_back(Row(85, kAttackTechnique, kNoSide, "毒牙", kHpAttack | kLowStatuses, ThreeLevels([](int lv) {
                           return Level(3, 30, 10, kUsersReach,
                                        Params({Attack(100, kTechniqueFlags, kWeaponElement, 0, kStabSound),
                                                Status(0x18, kSuccessGrow[lv], kTechniqueKeys)}));
                       })));
    rows.push_back(Row(86, 0x60102, 0x20000d, "ライフスティール", 0x9, ThreeLevels([](int lv) {  // fixed
                           return Level(6, PerLevel{55, 45, 35}[lv], 10, ReachTo(8),
                                        Params({Attack(PerLevel{600, 900, 1200}[lv], 0xa0200, kDark, 0x40, kStabSound),
                                                Recover(100, 0x30200040)}));
                       })));
    // 87: 86's twin on MP, silent: a drained mind makes no sound.
    rows.push_back(Row(87, kAttack | kMagic | School(6), kEnemiesOnly, "マインドスティール", kMpAttack | kMpRecovery,
                       ThreeLevels([](int lv) {
                           return Level(6, PerLevel{55, 45, 35}[lv], 10, kSpellReach,
                                        Params({Attack(PerLevel{600, 900, 1200}[lv], kMindStealFlags, kDark, 0x40, kNoSound),
                                                Recover(100, 0x30200040)}));
                       })));
    {
        // 88, fixed: poison snakes, then a swarm of them, then two vipers.
        const std::int32_t snake = EnemyIndexByName("ポイズンスネイク");
        const std::int32_t viper = EnemyIndexByName("ベノムヴァイパー");
        rows.push_back(Row(88, 0x408, 0x100007, "毒蛇召喚", 0x100,
                           {Level(0, 20, 10, ReachTo(4), Summon(snake, 1, 0)),
                            Level(0, 20, 10, ReachTo(4), Summon(snake, 10, 0)),
                            Level(0, 40, 10, ReachTo(4), Summon(viper, 2, 0))}));
    }
    rows.push_back(Row(89, kAttackTechnique, kNoSide, "強撃", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(5, 40, 15, kUsersReach, kHeavyPower[lv], kHeavyBlowSound);
                       })));
    rows.push_back(Row(90, kAttackTechnique, kNoSide, "トマト投げ", kHpAttack, ThreeLevels([](int lv) {
                           return Level(0, 20, 15, ReachTo(kReachGrow[lv]),
                                        Attack(kTomatoPower, kNeutralThrownFlags, kWeaponElement, 0, kSplashSound));
                       })));
    // 91: heals more in daytime.
    rows.push_back(Row(91, kRecovery | kSpecial, kUserOnly, "光合成", kHpRecovery, ThreeLevels([](int lv) {
                           return Level(0, 40, 10, kSelf, Recover(kHealGrow[lv], kDaytimeHeal | kBodyHealOperand));
                       })));
    rows.push_back(Row(92, kSupport | kMagic | School(2), kEnemySide, "睡魔", kOneStatus, ThreeLevels([](int lv) {
                           return Level(6, 40, 15, ReachTo(6, 1), Status(0, kSuccessGrow[lv], kSpellKeys));
                       })));
}

void AddAttackMagic(std::vector<ComSkillRow>& rows) {
    // 93: the schoolless bolt, no element; its cost falls.
    rows.push_back(Row(93, kAttack | kMagic, kNoSide, "マジックシュート", kHpAttack, ThreeLevels([](int lv) {
                           return Level(kMpFall5[lv], 30, 10, kSpellReach, Attack(kMagicShootPower, kMagicShootFlags, 0, 0, kStabSound));
                       })));
    rows.push_back(AttackMagic(94, "フレイムガイザー", 1, 1));
    rows.push_back(AttackMagic(95, "アイスニードル", 2, 1));
    rows.push_back(AttackMagic(96, "ウインドカッター", 3, 1));
    rows.push_back(AttackMagic(97, "ダートランス", 4, 1));
    rows.push_back(AttackMagic(98, "エクスプロード", 1, 2, kCrashSound));  // an explosion, not a flame
    rows.push_back(AttackMagic(99, "フローズンソード", 2, 2));
    rows.push_back(AttackMagic(100, "エアースラッシュ", 3, 2));
    rows.push_back(AttackMagic(101, "ロックブレイク", 4, 2));
    rows.push_back(AttackMagic(102, "スターフレア", 1, 3));
    rows.push_back(AttackMagic(103, "スノーマンプレス", 2, 3));
    rows.push_back(AttackMagic(104, "トルネード", 3, 3));
    rows.push_back(Row(105, 0x40102, 0, "メテオストライク", 0x1, ThreeLevels([](int lv) {  // fixed
                           return Level(90, 400, 40, ReachTo(8),
                                        Attack(PerLevel{80000, 100000, 120000}[lv], 0xa0200, kEarth | elements::kMounted, 0, kRumbleSound));
                       })));
}

void AddSupportMagicAndLast(std::vector<ComSkillRow>& rows) {
    rows.push_back(Row(106, kSupport | kMagic | School(5), kAllySide, "導きの光", kOneStatus, ThreeLevels([](int lv) {
                           return Level(6, 30, 10, kSpellReach, Status(54, 100, 0, kDurationGrow[lv]));
                       })));
    rows.push_back(Row(107, kSupport | kMagic | School(6), kEnemySide, "夜の帳", kOneStatus, ThreeLevels([](int lv) {
                           return Level(6, 40, 10, ReachTo(8, 2), Status(6, 100, 0, kDurationGrow[lv]));
                       })));
    rows.push_back(StatBoost(108, "ヒートパワー", 1, 32));
    rows.push_back(StatBoost(109, "クールマジック", 2, 33));
    rows.push_back(StatBoost(110, "ゲイルスピード", 3, 34));
    rows.push_back(StatBoost(111, "ストーンシールド", 4, 36));
    rows.push_back(Row(112, kSupport | kMagic, kEnemySide, "ディスペル", kOneStatus, ThreeLevels([](int lv) {
                           return Level(10, 40, 10, ReachTo(8, kCureAreaGrow[lv]), Status(28, 100, 0));
                       })));
    rows.push_back(SummonCall(113, "遠吠え", ReachTo(3), {kOwnKind, 1}, {EnemyIndexByName("ポイズンスネイク"), 3},
                              {EnemyIndexByName("おおかみ"), 16}));
    rows.push_back(Row(114, kAttack | kMagic | School(1), kNoSide, "発火", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(5, 30, 10, kSpellReach,
                                        Params({Attack(8000, kMagicFlags, kFire, 0, kFireSound),
                                                Status(5, kSuccessGrow[lv], kSpellKeys)}));
                       })));
    // 115, fixed: a breath over a fan of 120 degrees.
    rows.push_back(Row(115, 0x101, 0, "ストームブレス", 0x5, ThreeLevels([](int lv) {
                           return Level(16, 55, 10, {0, 3, 120, 2},
                                        Params({Attack(PerLevel{4000, 7000, 10000}[lv], 0x2009e100, kWind, 0, kGustSound),
                                                Status(19, PerLevel{45, 55, 65}[lv], 6)}));
                       })));
    // 116: the splits appear close by, from 1 to 2 away.
    rows.push_back(SummonCall(116, "分裂", {1, 2}, {kOwnKind, 1}, {EnemyIndexByName("マッドマン"), 4},
                              {EnemyIndexByName("アカシオン"), 2}));
    // 117, fixed: eats the target, healing and growing stronger when it falls.
    rows.push_back(Row(117, 0x101, 0x8, "捕食", 0x1004409, ThreeLevels([](int lv) {
                           return Level(0, 30, 20, kUsersReach,
                                        Params({Attack(PerLevel{100, 150, 200}[lv], 0x9f100, kWeaponElement, 0x200000,
                                                       kStabSound),
                                                Recover(500, 64),
                                                Status(7, 100, 0x400000, kDefault, PerLevel{1, 2, 3}[lv], kDefault)}));
                       })));
    rows.push_back(Row(118, kAttack | kMagic | School(6), kNoSide, "漆黒", kHpAttack | kOneStatus, ThreeLevels([](int lv) {
                           return Level(8, 40, 10, ReachTo(8, 1),
                                        Params({Attack(12000, kMagicFlags, kDark, 0, kStabSound),
                                                Status(6, kSuccessGrow[lv], kSpellKeys)}));
                       })));
    rows.push_back(SelfStance(119, "早口", 51));
    rows.push_back(Row(120, kAttackTechnique | School(3), kNoSide, "衝撃波", kHpAttack, ThreeLevels([](int lv) {
                           return TechniqueLevel(5, 40, 15, ReachTo(kReachGrow[lv]), 100, kHeavyBlowSound);
                       })));
    rows.push_back(Row(121, 0x30101, 0, "トマホーク", 0x1, ThreeLevels([](int lv) {  // fixed
                           return Level(2, 35, 15, ReachTo(5),
                                        Attack(PerLevel{100, 115, 130}[lv], 0x9f100, kWeaponElement, 0, kStabSound));
                       })));
}

}  // namespace

std::vector<ComSkillRow> ComSkillRows0To121() {
    std::vector<ComSkillRow> rows;
    rows.reserve(122);
    AddPlainAttacksAndStances(rows);
    AddBowShots(rows);
    AddItemUses(rows);
    AddSpecialsAndFists(rows);
    AddSpearsAndCreatures(rows);
    AddHealingAndCuring(rows);
    AddBitesAndCalls(rows);
    AddAttackMagic(rows);
    AddSupportMagicAndLast(rows);
    return rows;
}

}  // namespace qm
