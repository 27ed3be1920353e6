// Enemy and guest units: set-up from an enemy record, the per-frame rhythm
// (appearing, deciding, wandering round home) and what a defeat brings.
#include "field/units/EnemyObj.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/resolution/DefeatRewards.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapDataReader.h"
#include "field/map/MapMode.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/EnemyInformation.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

using namespace unit_ids;

namespace Skill {
constexpr std::int32_t kAllied = 51;
constexpr std::int32_t kWounded = 52;
constexpr std::int32_t kDrained = 86;
constexpr std::int32_t kFused = 144;
constexpr std::int32_t kPeaceful = 83;
constexpr std::int32_t kDrawsAggression = 145;
constexpr std::int32_t kAlwaysEngaged = 153;
constexpr std::int32_t kRareLure = 191;
constexpr std::int32_t kRobber = 149;
constexpr std::int32_t kEndlessRebirth = 195;
}  // namespace Skill

constexpr std::int32_t kFarSight = 86;  // 千里眼
constexpr std::int32_t kNeverBossFirst = 239;
constexpr std::int32_t kNeverBossSecond = 240;
constexpr std::int32_t kSpecialMarkKind = 211;
constexpr std::int32_t kFirstEnemyUnitSlot = 21;
constexpr std::int32_t kAppearCheckFrames = 64;
constexpr std::int32_t kFieldEffectFrames = 8;
constexpr std::uint32_t kAnchoredMap = 0x2;

// Battle events handed to the special conditions.
constexpr std::int32_t kEnemyDestroyedEvent = 4;
constexpr std::int32_t kFriendDestroyedEvent = 5;
constexpr std::int32_t kEnemyDefeatedTrigger = 5;

// Enemy information pieces a defeat opens.
constexpr std::int32_t kInfoNormalDrop = 13;
constexpr std::int32_t kInfoSpecialDrop = 14;
constexpr std::int32_t kInfoRareDrop = 15;
constexpr std::int32_t kInfoSpecialCondition = 16;

// Achievement categories; the hunt-target and special-drop counts are sent
// as totals, so that every threshold passed is reached.
constexpr std::int32_t kFirstBossKillEvent = 2;
constexpr std::int32_t kSpecialDefeatEvent = 26;
constexpr std::int32_t kBossKindEvent = 43;
constexpr std::int32_t kBossDefeatEvent = 62;

constexpr std::int32_t kRareDropEffect = 0x9500;
constexpr std::int32_t kRareBonusFrom = 684;
constexpr std::int32_t kHuntReportMenu = 69;
constexpr std::uint32_t kDefeatColour = 0xffff4000;
constexpr std::uint32_t kFriendLostColour = 0xffff80ff;
constexpr std::int32_t kLogValueBase = 0x3fe0;
constexpr std::uint32_t kWingColourKey = 0xff008080;

// The game record's rare-bonus flag. Stand-in: clear until the record carries it.
constexpr bool kRareBonusFlag = false;

// Endless rebirth calls the fallen enemy's own kind (352 and up stands for
// it) within two tiles; how many is the skill's value at its level. (The
// radius is a guess: the nearest ring where a summon finds free ground.)
constexpr std::int32_t kOwnKind = 352;
constexpr std::int32_t kRebirthRadius = 64;

// Fusion: the kind that fuses (its job, the record id of アカシオン), how many
// fusions make it the kind made of them, and that kind (アカレギオン).
constexpr std::int32_t kFusingJob = 122;
constexpr std::int32_t kFusionsToChange = 4;
constexpr std::int32_t kFusedKind = 228;

// The map's operation for a fallen robber at its tile with the skill's level.
// A stand-in: nothing, until the map carries it (what it does is the map's own).
void RunRobberOperation(CMapMode&, std::int32_t, std::int32_t, std::int32_t) {}

// The map's action for an enemy that goes down: the map stages a boss's fall
// (the last boss's, which ends the game, or another's) or gives the region
// its music back, and the boss is no longer about. An enemy kept down only
// because it has not appeared yet has not fallen: nothing is staged for it.
// It runs once a fall: the staged fall ends in the enemy's defeat, which
// leaves it down, and a second scene would fell and pay it again.
void RunEnemyDownAction(CMapMode& map, CEnemyObj& enemy) {
    if (enemy.GetHP() > 0 || enemy.enemy.noDownAction != 0) return;
    enemy.enemy.noDownAction = 1;
    if (map.OnBossDefeated(enemy)) map.bossFlag = 0;
}

const CEnemyJobData* KindRecord(std::int32_t number) {
    if (number < 0 || number >= kEnemyJobCount) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(number)];
}

// What a defeat counts for in the kind's information: its experience at the
// party's progress against it.
std::int32_t DefeatWorth(const CEnemyJobData& kind) { return kind.GetLevelColour(kind.Progress(g_GameRecord)).experience; }

}  // namespace

CEnemyObj::~CEnemyObj() { CEnemyObj::Deactivate(); }

std::int32_t CEnemyObj::RecordNumber() const { return Record() != nullptr ? Record()->id : -1; }

std::int32_t CEnemyObj::GetClass() const { return Record() != nullptr ? Record()->appearance.type : -1; }

bool CEnemyObj::IsPlain() const { return Record() == nullptr || GetClass() == kClassPlain; }
bool CEnemyObj::IsHidden() const { return GetClass() >= kClassHiddenFirst && GetClass() <= kClassSecondMusic; }
bool CEnemyObj::StaysDown() const { return GetClass() >= kClassStaysDownFirst && GetClass() <= kClassSecondMusic; }
bool CEnemyObj::UsesSecondBossMusic() const { return GetClass() == kClassSecondMusic; }

bool CEnemyObj::IsAllied() const { return Record() != nullptr && (alliedFlag != 0 || GetClass() == kClassAllied); }

bool CEnemyObj::IsBoss() const { return Record() != nullptr && noBoss == 0 && Record()->uniqueNumber >= 0; }

bool CEnemyObj::IsBossOrHuntTarget() const { return IsBoss() || (Record() != nullptr && Record()->rareEntry >= 0); }

std::int32_t CEnemyObj::GetKillCount() const {
    if (enemyKind < 0 || enemyKind >= kEnemyRecordCount) return 0;
    return g_GameRecord.enemyInfo[static_cast<std::size_t>(enemyKind)].defeatCount;
}

bool CEnemyObj::AppearConditionMet() const { return appearCondition != nullptr && appearCondition->IsSatisfied(); }
bool CEnemyObj::DropConditionMet() const { return dropCondition != nullptr && dropCondition->IsSatisfied(); }

void CEnemyObj::ResetCondition() {
    // The new condition reads what the old one read: the unit's own map.
    const SpCondWorld world = dropCondition != nullptr ? dropCondition->world : GameSpCondWorld();
    dropCondition.reset();
    if (const CEnemyJobData* record = Record()) {
        const SpecialCondition& c = record->specialDropCondition;
        dropCondition = world.mode == SpCondWorld::Mode::kDescribe
                            ? CreateSpCondToDescribe(c.type, this, c.first, c.second)
                            : CreateSpCond(c.type, this, c.first, c.second, world);
    }
}

void CEnemyObj::NotifyCondition(std::int32_t code, std::int32_t value) {
    if (dropCondition != nullptr) dropCondition->Notify(code, value);
}

void CEnemyObj::OnFused(CMapMode& map, std::int32_t power) {
    if (enemy.jobRecord == nullptr || enemy.jobRecord->id != kFusingJob || power < kFusionsToChange) return;
    if (map.IsBossBattle() || index < kFirstEnemyUnitSlot) return;
    const CEnemyJobData* made = KindRecord(kFusedKind);
    if (made != nullptr && HuntRuns(g_GameRecord, made->rareEntry)) fusedFormDue = 1;
}

// The change waits for the unit's own step: a fusion lands while an action
// resolves its hit on the unit, and the hit, the status's report and the
// action go on with the unit as it was; the set-up would start its state
// afresh under them.
void CEnemyObj::TakeFusedForm(CMapMode& map) {
    // What ties the old form to the others goes first: the support its action
    // lends is given back, and a unit carrying it or carried by it lets go.
    // What others lend it stays on it, as they will take it back from this slot.
    EndSupportAction(map);
    ReleaseUnitLinks(map, index, false);
    const CModifierSet lent = received;
    Setup(index - kFirstEnemyUnitSlot, kFusedKind, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), &map,
          false, false, true, true, true);
    received = lent;
}

bool CEnemyObj::Setup(std::int32_t slot, std::int32_t kind, std::int32_t atX, std::int32_t atY, CMapMode* map,
                      bool refuseOnBlock, bool ignoreClass, bool appearAtOnce, bool forceAppearance,
                      bool loadSprite) {
    // 1. The character and the battle state.
    // A map or script may name any kind: one outside the table names no enemy
    // (and is checked before the id is formed, which it would overflow). The
    // unit's character served earlier enemies: it stands on no ground until
    // its first frame finds one.
    enemy.terrainKind = -1;
    fusedFormDue = 0;
    if (kind < 0 || kind >= kEnemyJobCount ||
        !enemy.SetEnemyJob(kind + kFirstEnemyId, map != nullptr ? map->mapOption : 0)) {
        Log(LogLevel::Warning, "enemy: no enemy kind %d in the table; the unit stays out", static_cast<int>(kind));
        Deactivate();
        return false;
    }
    character = &enemy;
    enemyKind = kind;
    // An enemy met on a map counts as found in the region when the party
    // learns of it; a preview in a menu was met nowhere.
    enemy.discovery = map != nullptr ? 1 : 0;
    InitBattleState(slot + kFirstEnemyUnitSlot, atX, atY);
    homeX = atX;
    homeY = atY;
    // 2. Refused on a block.
    if (refuseOnBlock && map != nullptr && FindBlockUnder(*map, GetKind(nullptr)) >= 0) {
        Deactivate();
        return false;
    }
    // 3. The conditions.
    // They read the unit's own map, never the running game's. A unit with no
    // map is a menu's preview: its conditions are there to be described, and
    // making them must not draw a chance or write the record.
    const CEnemyJobData& record = *Record();
    const SpCondWorld world{map, &g_GameRecord, SpCondWorld::Mode::kPlay, -1};
    const auto make = [&](const SpecialCondition& c) {
        return map != nullptr ? CreateSpCond(c.type, this, c.first, c.second, world)
                              : CreateSpCondToDescribe(c.type, this, c.first, c.second);
    };
    dropCondition = make(record.specialDropCondition);
    appearCondition = make(record.appearance);
    noBoss = 0;
    active = 0;
    // Until the conditions are built no enemy has one: it shows.
    bool show = appearCondition == nullptr || appearCondition->IsSatisfied();
    // 4. The class.
    if (!ignoreClass) {
        if (!IsHidden()) show = true;
        if (kind == kNeverBossFirst || kind == kNeverBossSecond) noBoss = 1;
    }
    // 5. Into play.
    if (forceAppearance || show) {
        if (map == nullptr) {
            active = 1;
        } else {
            map->AnnounceBoss(*this);
            if (map->mapFrameCounter < 2 || appearAtOnce)
                active = 1;
            else
                StartAppearing();
        }
    }
    if (map != nullptr) map->RegisterSpCondEnemy(*this);
    // 6. Allied.
    alliedFlag = enemy.HoldsAutoSkill(Skill::kAllied) ? 1 : 0;
    sureRare = 0;
    // 7. Starting wounds.
    if (enemy.HoldsAutoSkill(Skill::kWounded)) {
        HpChange change;
        enemy.TakeDamage(enemy.CompareMaxHp() * 0.01 * GetSkillLevelValue(Skill::kWounded).first, change);
    }
    if (enemy.HoldsAutoSkill(Skill::kDrained))
        enemy.SpendMP(enemy.CompareMaxMp() * 0.01 * GetSkillLevelValue(Skill::kDrained).first);
    if (enemy.HoldsAutoSkill(Skill::kFused) && map != nullptr)
        InflictStatus(*map, Status::kFusion, 99999, GetSkillLevelValue(Skill::kFused).first, 0, false, true, false);
    // 8. The sprite.
    if (loadSprite) {
        LoadCharacterSprite(*this, static_cast<std::uint32_t>(record.imageCode), record.sprite, record.sheetX,
                            record.sheetY);
        LoadWings();
        if ((spriteFlags & kSpriteShiftRight) != 0) x += 16;
        if ((spriteFlags & kSpriteFacesDown) != 0) direction = 1;
    }
    // 9. Done.
    setUp = 1;
    return true;
}

std::int32_t CEnemyObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    // A held frame (an action holding the map's time, the map change's
    // fade) holds the enemy whole: none of its steps runs, its down counter
    // among them, which would otherwise fell an enemy that stays down again.
    if (held != 0) return -1;
    if (fusedFormDue != 0) {
        fusedFormDue = 0;
        // One that fell or left meanwhile stays as it was.
        if (!IsAbsentOrDown(false)) TakeFusedForm(map);
    }
    const CEnemyJobData* record = Record();
    // 1. A hidden enemy looks whether it may appear.
    if (active == 0) {
        if (map.mapFrameCounter % kAppearCheckFrames == 0 && appearCounter < 0 && fadeCounter < 0 &&
            (GetHP() > 0 || HasStatus(Status::kUnyielding)) && AppearConditionMet()) {
            StartAppearing();
            map.AnnounceBoss(*this);
        }
    } else {
        // 2. The decision byte.
        previousDecision = decisionByte;
        decisionByte = 1;
        // The ground acts every 8 frames on an enemy whose body keeps to a
        // ground of its own (flying, riding, floating: the body's low byte),
        // where the map holds every unit to the ground or where a block of its
        // kind lies under it.
        if (map.mapFrameCounter % kFieldEffectFrames == 0 && (bodyFlags & kBodyKindMask) != 0 &&
            ((map.mapOption & kAnchoredMap) != 0 || FindBlockUnder(map, GetKind(nullptr)) >= 0)) {
            ApplyFieldEffect(map);
        }
        // 3. The decision rhythm: bosses decide four times as often.
        const std::int64_t period = record != nullptr && record->uniqueNumber >= 0 ? 8 : 32;
        if ((static_cast<std::int64_t>(map.mapFrameCounter) * 7) % period == index % period &&
            (actionState == 0 || (abilityFlags & kDecidesWhileBusy) != 0)) {
            EvaluateTactics(map, false, cameraX, cameraY, zoom);
            if (actionState != 0) alliedFlag = 0;
        }
        if (actionState == 0 && (abilityFlags & kRides) != 0 && owner != nullptr)
            SetGoal(&map, owner->x, owner->y, 2.0, 1.0);
        // 4. Wandering round home: y is drawn before x.
        if ((abilityFlags & kStationary) == 0) {
            if (walking == 0) {
                if (RandInt(50) == 1) {
                    const std::int32_t toY = homeY + RandInt(300) - 150;
                    const std::int32_t toX = homeX + RandInt(300) - 150;
                    SetGoal(&map, toX, toY, 1.0, 0.0);
                }
            } else if (actionState == 0 && detourHeading != 0) {
                // Idle and walking round a block, it gives the walk up where it stands.
                GiveUpWalk(map);
            }
        }
    }
    // 5. An enemy that stays down skips its turn while down.
    const bool down = (active == 0 && appearCounter < 0) ||
                      (GetHP() <= 0 && (abilityFlags & kNeverDown) == 0 && !HasStatus(Status::kUnyielding));
    // Standing again (revived), the enemy may fall and be staged once more.
    if (!down) enemy.noDownAction = 0;
    if (StaysDown() && down) {
        if (downCounter < 0) {
            DownStep(map);
            downCounter = 0;
        }
        CountDownTimers();
        return -1;
    }
    // 6. The unit's turn.
    return CBattleObj::Update(cameraX, cameraY, zoom, map, held);
}

void CEnemyObj::LoadWings() {
    if ((spriteFlags & kSpriteWings) == 0 || !TextureCacheExists()) return;
    if (overlaySheet != nullptr) ReleaseTexture(overlaySheet, nullptr);
    LoadTexture(MakeDataPath("character\\angel_wing").c_str(), overlaySheet, kWingColourKey);
}

void CEnemyObj::Deactivate() {
    CBattleObj::Deactivate();
    fusedFormDue = 0;
    targetSlot = -1;
    actingTarget = -1;
    enemy.enemyRecord = nullptr;
    enemy.jobRecord = nullptr;
    dropCondition.reset();
    appearCondition.reset();
    if (overlaySheet != nullptr && TextureCacheExists()) ReleaseTexture(overlaySheet, nullptr);
    overlaySheet = nullptr;
}

void CEnemyObj::ResetBattleState(CMapMode& map) {
    CBattleObj::ResetBattleState(map);
    appearCondition.reset();
    RunEnemyDownAction(map, *this);
}

bool CEnemyObj::GoDown(CMapMode& map) {
    if (!CBattleObj::GoDown(map)) return false;
    RunEnemyDownAction(map, *this);
    return true;
}

bool CEnemyObj::DownStep(CMapMode& map) {
    GoDown(map);
    return true;
}

bool CEnemyObj::IsUpForTests() const {
    if (active == 0 && appearCounter < 0) return false;
    return GetHP() > 0 || (abilityFlags & kNeverDown) != 0 || HasStatus(Status::kUnyielding);
}

bool CEnemyObj::IsEngaged(const CMapMode& map) const {
    // Every test here only reads, so the cheap ones come first: the map asks
    // each unit every frame, and most are not engaged.
    if (!IsHostile()) return false;
    const bool alwaysEngaged = enemy.HoldsAutoSkill(Skill::kAlwaysEngaged);
    if (!alwaysEngaged && (actionState == 0 || targetSlot > 20)) return false;
    if (!IsUpForTests() || IsIncapacitated()) return false;
    if (alwaysEngaged) return true;
    if (enemy.HoldsAutoSkill(Skill::kPeaceful)) return false;
    if (targetSlot > 4) {
        const CBattleObj* target = UnitInSlot(map, targetSlot);
        return target != nullptr && target->character != nullptr &&
               target->character->HoldsAutoSkill(Skill::kDrawsAggression);
    }
    return true;
}

double CEnemyObj::GetSpeed(const CMapMode* map) const {
    if ((abilityFlags & kRides) != 0 && owner != nullptr && owner->active != 0) return owner->GetSpeed(map);
    return GetMoveSpeed();
}

void CEnemyObj::GetViewTarget(const CMapMode& map, double, double, double, double& outX, double& outY,
                              double& outRadius) const {
    outX = x;
    outY = y;
    double r = 10.0;
    if (HasStatus(kFarSight)) r = 512.0;
    if (map.battleCounter > -32) {
        r *= 1.4;
    } else if (!IsBoss()) {
        r = r * map.partyEffectValue / 100.0;
    }
    outRadius = r * 32.0;
}

bool CEnemyObj::OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) {
    // 1. The phoenix and the other revivals come first.
    if (!CBattleObj::OnDefeated(viewX, viewY, viewZoom, map)) return false;
    const CEnemyJobData* record = Record();
    if (record == nullptr) return true;
    // 2. The event.
    const std::int32_t n = record->id - kFirstEnemyId;
    const bool boss = IsBoss();
    map.NotifySpCondEvent(kEnemyDestroyedEvent, n);
    // The script holds no object: its end must not take the player's
    // selection off the felled enemy.
    map.StartEventByTrigger(kEnemyDefeatedTrigger, n, nullptr);
    // 3. The log.
    map.AddMapLog(GetName() + " を倒した！", kDefeatColour, record->id + kLogValueBase, 0);
    // 4. What the defeat counts for.
    const bool met = DropConditionMet();
    const std::int32_t worth = DefeatWorth(*record);
    AwardExperience(map, *this, met);
    RecordEnemyDefeat(g_GameRecord, worth, n);
    CountDefeatChain(map, n);
    // 5. The normal drop.
    ObtainItem(map, this, record->normalDrop, 1, kDropNormal, true);
    enemy.OpenInfo(kInfoNormalDrop);
    // 6. The special drop.
    bool specialMark = false;
    if (met) {
        ObtainItem(map, this, record->specialDrop, 1, kDropSpecial, false);
        enemy.OpenInfo(kInfoSpecialDrop);
        enemy.OpenInfo(kInfoSpecialCondition);
        std::int32_t& drops = g_GameRecord.statistics.specialDrops;
        drops = HeldToInt(std::int64_t{drops} + 1);  // a loaded count at the top stays there
        NotifyAchievementTotal(g_GameRecord, kSpecialDefeatEvent, g_GameRecord.statistics.specialDrops);
        if (enemyKind == kSpecialMarkKind) specialMark = true;
    }
    // 7. The rare drop.
    std::int32_t p = GetPartyEffect(g_GameRecord, kRareDropEffect, PartyEffectMode::Sum).first;
    std::int32_t rareItem = record->rareDrop;
    if (sureRare != 0) {
        p = 100;
        sureRare = 0;
    } else if (rareItem >= kRareBonusFrom && kRareBonusFlag) {
        p += 5;
    }
    if (enemy.HoldsAutoSkill(Skill::kRareLure)) {
        const AutoSkillEffect lure = GetSkillLevelValue(Skill::kRareLure);
        if (lure.first > 0) p *= lure.first;
        if (const CEnemyJobData* other = KindRecord(lure.second - kFirstEnemyId)) rareItem = other->rareDrop;
    }
    if (RandInt(100) < p) {
        ObtainItem(map, this, rareItem, 1, kDropRare, false);
        enemy.OpenInfo(kInfoRareDrop);
    }
    // 8. A robber leaves what it took where it fell.
    if (enemy.HoldsAutoSkill(Skill::kRobber)) {
        RunRobberOperation(map, static_cast<std::int32_t>(x) / 32, static_cast<std::int32_t>(y) / 32,
                           enemy.HeldAutoSkillLevel(Skill::kRobber));
    }
    // 9. The rest is for bosses only.
    if (!boss) return true;
    // 10. The first kill of a boss.
    if (!IsHidden() && GetKillCount() == 1) {
        ++g_GameRecord.statistics.huntTargetsDefeated;
        NotifyAchievementTotal(g_GameRecord, kFirstBossKillEvent, g_GameRecord.statistics.huntTargetsDefeated);
    }
    // 11. The boss's kind, for the party; then again for each member
    // present, so that one who joined after the kind first fell earns its
    // merit when it falls again.
    if (enemyKind != kSpecialMarkKind || specialMark) {
        NotifyAchievementEvent(g_GameRecord, kBossKindEvent, enemyKind);
        for (std::int32_t m = 0; m < kPartyUnitCount; ++m) {
            const CBattleObj* member = UnitInSlot(map, m);
            if (member == nullptr || !member->IsPresent() || member->character == nullptr) continue;
            NotifyAchievementEvent(g_GameRecord, kBossKindEvent, enemyKind,
                                   {.memberMask = 1 << m, .meritForAll = true});
        }
    }
    NotifyAchievementEvent(g_GameRecord, kBossDefeatEvent, enemyKind);
    // 12. Endless rebirth: unless its special condition was met, more of its
    // kind come where it fell.
    if (!met && enemy.HoldsAutoSkill(Skill::kEndlessRebirth)) {
        map.summonByte = 0;
        SummonEnemies(map, GetSkillLevelValue(Skill::kEndlessRebirth).first, nullptr, this, kOwnKind,
                      kRebirthRadius, 0);
    }
    // 13. The hunting request the boss answers; an index outside the table is passed over.
    const std::int32_t quest = record->rareEntry;
    if (quest >= 0 && quest < kRareInfoCount) {
        const CRareInfoData& row = g_RareInfoTable[static_cast<std::size_t>(quest)];
        if (row.informationFlag == 0) {
            g_GameRecord.stock[static_cast<std::size_t>(kFirstHuntEntryId + quest)].Set(HuntState::kUnreported);
            if (row.reportFlag != 0) OpenMenu(&g_MenuRoot, kHuntReportMenu, quest);
        }
    }
    return true;
}

bool CFriendObj::OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) {
    if (!CBattleObj::OnDefeated(viewX, viewY, viewZoom, map)) return false;
    const std::int32_t number = RecordNumber();
    map.NotifySpCondEvent(kFriendDestroyedEvent, number - kFirstEnemyId);
    map.AddMapLog(GetName() + " はやられてしまった！", kFriendLostColour, number + kLogValueBase, 0);
    return true;
}

void CFriendObj::GetViewTarget(const CMapMode&, double viewX, double viewY, double viewZoom, double& outX,
                               double& outY, double& outRadius) const {
    if ((abilityFlags & kRides) != 0) {
        outX = viewX;
        outY = viewY;
        outRadius = (10.0 / viewZoom + 0.5) * 32.0;
        return;
    }
    outX = x;
    outY = y;
    outRadius = 32.0 * viewValue;
}

}  // namespace qm
