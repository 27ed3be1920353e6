/*
 * Turns a row of the enemy table into a fighting character and writes what the player learns of it
 * into the running game's record. SetEnemyJob comes first: it picks the row that the other methods
 * read through enemyRecord, then has the parameters computed from it. OpenInfo sets a flag in the
 * record and, while discovery is set, goes on to mark the enemy in the current region's list.
 */
#include "game/character/EnemyCharacter.h"

#include <algorithm>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"

namespace qm {
namespace {

constexpr std::int32_t kFirstSubTacticsPiece = 119;
constexpr std::int32_t kLastSubTacticsPiece = 134;

bool IsSubTacticsPiece(std::int32_t flag) { return flag >= kFirstSubTacticsPiece && flag <= kLastSubTacticsPiece; }

// The region of the place the party is on; -1 off the map.
std::int32_t CurrentRegion() {
    const std::int32_t place = CurrentMapPlace();
    if (place < 0 || place >= kPlaceCount) return -1;
    return g_AreaTable[static_cast<std::size_t>(place)].region;
}

}  // namespace

bool CEnemyCharacter::SetEnemyJob(std::int32_t enemyId, std::uint32_t word) {
    const std::int32_t number = enemyId - kFirstEnemyId;
    if (number < 0 || number >= kEnemyJobCount) return false;
    CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(number)];
    enemyRecord = &kind;
    jobRecord = &kind;
    discovery = 0;
    noDownAction = 0;
    // Points into the table row itself, so enemies of one kind share a single tactics set.
    tactics = &kind.tactics;
    subTactics = kNoSubTactics;
    // Must come before ComputeBaseParams, whose last step puts on the statuses that auto skills
    // keep up.
    ClearStatuses();
    unitWord = word;
    ComputeBaseParams(false);
    // The maxima exist only after the computation, which itself leaves current HP and MP alone.
    hp.Set(maxHp.Get());
    mp.Set(maxMp.Get());
    return true;
}

// The table's columns are named for the row as shown; what the parameter
// block takes from them: the "hit" column is the attack rate and the
// "evasion" and "critical" columns the defence and the minimum range.
void CEnemyCharacter::ComputeBaseParams(bool) {
    if (enemyRecord == nullptr) return;
    const CEnemyJobData& kind = *enemyRecord;
    Reset();
    maxHp.Set(kind.maxHp);
    maxMp.Set(kind.maxMp);
    strength.Set(kind.strength);
    magic.Set(kind.magic);
    speed.Set(kind.speed);
    // Held at ten times the column, as movement is: 12 in the row becomes 120.
    attackRate.Set(kind.hit * 10);
    defence.Set(kind.evasion);
    movement.Set(kind.move * 10);
    minRange.Set(kind.critical);
    maxRange.Set(kind.range);
    // Runs between the base values, which modifiers may change, and ApplyEffects, which needs the
    // auto skills granted here.
    for (const FieldAttribute& attribute : kind.attributes)
        ApplyModifier({.key = attribute.kind, .value = attribute.value, .mode = attribute.flag}, false);
    ApplyEffects(false);
    RefreshAutoStatuses();
}

std::string CEnemyCharacter::GetName() const { return enemyRecord != nullptr ? enemyRecord->name : name; }

bool CEnemyCharacter::IsInfoOpen(std::int32_t flag) const {
    if (enemyRecord == nullptr) return true;
    if (enemyRecord->appearance.type == kAppearPlaced) return true;
    const std::int32_t number = enemyRecord->EnemyNumber();
    // A record outside the catalogue (an id below the first enemy's) keeps
    // no information: nothing is known of it.
    if (number < 0 || number >= kEnemyRecordCount) return false;
    return g_GameRecord.enemyInfo[static_cast<std::size_t>(number)].IsOpen(flag);
}

void CEnemyCharacter::OpenInfo(std::int32_t flag) {
    if (enemyRecord == nullptr) return;
    const bool onSubTactics = subTactics >= 0 && subTactics < kSubTacticsCount;
    // With subTactics 5, flag 120 goes to subTacticsInfo[5]; without sub-tactics in use the same
    // flag lands in the enemy's own information.
    if (IsSubTacticsPiece(flag) && onSubTactics)
        g_GameRecord.subTacticsInfo[static_cast<std::size_t>(subTactics)].Set(flag);
    else if (const std::int32_t number = enemyRecord->EnemyNumber(); number >= 0 && number < kEnemyRecordCount)
        g_GameRecord.enemyInfo[static_cast<std::size_t>(number)].Set(flag);
    // Off the map the region is -1, which MarkFoundInRegion refuses.
    if (discovery != 0) MarkFoundInRegion(CurrentRegion(), false);
}

bool CEnemyCharacter::MarkFoundInRegion(std::int32_t region, bool force) {
    if (enemyRecord == nullptr || (!force && discovery == 0)) return false;
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    const auto found = std::ranges::find(listed, enemyRecord->EnemyNumber());
    // Marks start at the first marked region and run parallel to its enemy list.
    std::vector<std::uint8_t>& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    const auto position = static_cast<std::size_t>(found - listed.begin());
    if (found == listed.end()) return false;
    // Marks may be shorter than the list; growing them keeps the old marks and adds unfound ones.
    if (marks.size() < listed.size()) marks.resize(listed.size(), 0);
    const bool fresh = marks[position] == 0;
    marks[position] = 1;
    return fresh;
}

}  // namespace qm
