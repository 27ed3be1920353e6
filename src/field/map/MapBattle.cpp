/*
 * Decides when a battle begins and ends and keeps its records, the boss announcements and the map
 * option word. StepBattleCounter drives the battle from a single counter: above zero it counts
 * combat frames, below zero quiet ones. BeginBattle and EndBattle are called from there, and
 * EndBattle stores what GetBattleTotals collects before clearing the units. Questions about a unit
 * go through unitSeam.
 */
#include "field/map/MapBattle.h"

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

// The region of the map now loaded, or -1.
std::int32_t CurrentRegion(std::int32_t area) {
    if (area < 0 || area >= kPlaceCount) return -1;
    return g_AreaTable[static_cast<std::size_t>(area)].region;
}

}  // namespace

// To be called once a frame. After combat the counter drops to 0 and then by one each quiet frame,
// so EndBattle runs once, on the 32nd, as the counter goes from -31 to -32.
void CMapMode::StepBattleCounter(bool inCombat) {
    if (inCombat) {
        if (battleCounter < 0) BeginBattle();
        ++battleCounter;
        return;
    }
    if (battleCounter > 0) battleCounter = 0;
    if (battleCounter == -(kBattleEndGap - 1)) EndBattle();
    --battleCounter;
}

void CMapMode::BeginBattle() {
    // Combat resuming within the gap skips this, so the start frame and the totals carry on from
    // the same battle.
    if (battleCounter < -(kBattleEndGap - 1)) {
        battleStartFrame = mapFrameCounter;
        for (CMoveObj* unit : unitTable)
            if (unit != nullptr) unitSeam->ClearTotals(*unit);
    }
    battleCounter = 0;
}

void CMapMode::GetBattleTotals(CBattleTotals& out) const {
    for (std::int32_t m = 0; m < kPartyUnitCount; ++m) {
        BattleMemberTotals& slot = out.member[static_cast<std::size_t>(m)];
        CMoveObj* unit = unitTable[static_cast<std::size_t>(m)];
        if (unit == nullptr || unit->active == 0) {
            slot = BattleMemberTotals{};
            continue;
        }
        slot = unitSeam->ReadTotals(*unit);
        slot.member = unitSeam->MemberId(*unit);
    }
    std::int32_t length = mapFrameCounter - battleStartFrame;
    // A frame counter that now stands before the stored start would give a negative length; 1 is
    // used instead.
    if (length < 0) length = 1;
    out.frames = length;
    for (BattleMemberTotals& slot : out.member) slot.frames = length;
}

bool CMapMode::IsInBattle() const { return battleCounter > -kBattleEndGap; }

void CMapMode::EndBattle() {
    CBattleTotals record;
    GetBattleTotals(record);
    // The records form a ring: the index moves on first and then names the newest record,
    // overwriting the oldest once all are used.
    g_GameRecord.battleTotalsIndex = (g_GameRecord.battleTotalsIndex + 1) % kBattleTotalsCount;
    if (g_GameRecord.battleTotalsIndex < 0) g_GameRecord.battleTotalsIndex = 0;  // a damaged save's index
    g_GameRecord.battleTotals[static_cast<std::size_t>(g_GameRecord.battleTotalsIndex)] = record;
    // Clearing must follow the copy above, or the stored record would be empty.
    for (CMoveObj* unit : unitTable) {
        if (unit == nullptr || unit->active == 0) continue;
        unitSeam->ClearTotals(*unit);
        unitSeam->ClearPerBattleByte(*unit);
        if (!unitSeam->KeepsStateAfterBattle(*unit)) unitSeam->ResetCharacterAfterBattle(*unit);
    }
}

void CMapMode::RegisterSpCondEnemy(CMoveObj& enemy) {
    const std::int32_t kind = unitSeam->EnemyRecordKind(enemy);
    // Enemies of record kinds 2 and 3 are never added as listeners.
    if (kind == 2 || kind == 3) return;
    spCondListeners.push_back(&enemy);
}

void CMapMode::NotifySpCondEvent(std::int32_t code, std::int32_t value) {
    // By index: a listener's conditions may register another enemy.
    for (std::size_t i = 0; i < spCondListeners.size(); ++i) unitSeam->NotifyCondition(*spCondListeners[i], code, value);
}

bool CMapMode::AnnounceBoss(CMoveObj& enemy) {
    // A map read only for its contents plays no music and opens nothing.
    if (loadOnly_ || !unitSeam->AnnounceTest(enemy)) return false;
    ChangeBgm(unitSeam->SecondTest(enemy) ? kBossMusic : kHuntTargetMusic, g_BgmState, kBossMusicFade);
    bossFlag = 1;
    bossBannerCounter = 0;
    bossObject = &enemy;
    unitSeam->OpenInfoAndMarkFound(enemy, kBossInfoFlag, CurrentRegion(areaNumber));
    return true;
}

// The first two cases start a victory action and leave the music alone; otherwise the region's own
// track returns, if the area has a valid region. False means the enemy was not an announced kind
// and the banner state is untouched.
bool CMapMode::OnBossDefeated(CMoveObj& enemy) {
    if (!unitSeam->AnnounceTest(enemy)) return false;
    if (unitSeam->SecondTest(enemy)) {
        unitSeam->CreateAction(*this, enemy, kBossVictoryAction, 1);
    } else if (unitSeam->ThirdTest(enemy)) {
        unitSeam->CreateAction(*this, enemy, kOtherVictoryAction, 1);
    } else {
        const std::int32_t region = CurrentRegion(areaNumber);
        if (region >= 0 && region < kRegionCount)
            ChangeBgm(g_RegionTable[static_cast<std::size_t>(region)].musicTrack, g_BgmState, kRegionMusicFade);
    }
    bossBannerCounter = -1;
    bossObject = nullptr;
    return true;
}

void CMapMode::SetMapOption(std::uint32_t word) {
    mapOption = word;
    for (CMoveObj* unit : unitTable)
        if (unit != nullptr && unit->active != 0) unitSeam->ApplyMapOption(*this, *unit, word);
    fieldWindow.SetMapEffects(word);
}

}  // namespace qm
