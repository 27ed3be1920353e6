/*
 * Holds the one game record and brings it to the state of a new game. A reset first runs the steps
 * outside the record, the linked field step and the release of the title's picture, and then the
 * record's own steps, split into helpers that each take one area. The order of the own steps
 * matters: the broad clears come before the steps that set single starting flags, and the derived
 * values are worked out last, from the party and roster the other steps leave. The service years
 * are summed here too, from the roster.
 */
#include "game/record/GameRecord.h"

#include <algorithm>
#include <span>

#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/JobSkills.h"
#include "game/record/Number.h"
#include "game/save/GlobalSave.h"

namespace qm {

CGameRecord g_GameRecord;
// Both references are bound to words inside g_GameRecord, so they must stay defined after it. They
// keep following the record when a reset assigns the whole option array, since that changes the
// values and not their place.
std::int32_t& g_MusicVolumeOption = g_GameRecord.OptionWord(kMusicVolumeWord);
std::int32_t& g_SeVolumeOption = g_GameRecord.OptionWord(kSeVolumeWord);
std::unique_ptr<TextureSlot> g_NewGamePicture;

namespace {

constexpr std::int32_t kLastBattleTotals = kBattleTotalsCount - 1;
constexpr std::array kStartingStatusesSeen = {7, 8, 9};
constexpr int kStartingJobCount = 4;  // jobs 0..3
// Flags 260..263 are the unlocked entries (260 + job) of the starting jobs 0..3, so this list has
// to change together with kStartingJobCount.
constexpr std::array kStartingHelpFlags = {0, 1, 2, 3, 260, 261, 262, 263};
constexpr std::array kStartingConsumables = {573, 573, 585};
constexpr std::array kStartingObtainedItems = {572, 573, 585};

// The battle's own option word, which a new game leaves as it is.
constexpr int kBattleOptionWord = 13;
// The settings of a new game, words 1..21 (but word 13).
constexpr std::array<std::int32_t, kOptionWordCount> kDefaultOptions = {
    kDefaultVolume, kDefaultVolume, 1, 10, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 2, 1, 0, -1};

// A skill whose first levels cost nothing starts learned up to them.
int FreeLevels(const JobSkillEntry& skill) {
    // The index of the first cost other than 0 equals the number of free levels before it: costs
    // 0, 0, 3 give 2. With no such cost the search ends at the end of the array and every level is
    // free.
    const auto paid = std::ranges::find_if(skill.levelCosts, [](std::int32_t cost) { return cost != 0; });
    return static_cast<int>(paid - skill.levelCosts.begin());
}

void SetAll(std::span<CNumber> numbers, double value) {
    for (CNumber& number : numbers) number.Set(value);
}

void EmptyPartyBenchAndPlaceMaps(CGameRecord& record) {
    for (CPlayerCharacter& member : record.party) member.DropForNewGame();
    for (CBenchRecord& stored : record.bench) stored.inUse = 0;
    for (std::optional<PlaceMap>& map : record.placeMaps) map.reset();
}

void ResetMapModeState(CGameRecord& record) {
    record.mapModeBytes.fill(0);
    record.returnedMark = 0;
    record.macroRunState = {};
    record.battleTotalsIndex = kLastBattleTotals;
    record.battleTotals.fill({});
}

// Stays null until the game links the field's step; ResetOutsideState then skips it.
void (*g_NewGameFieldReset)() = nullptr;

void ReleaseNewGamePicture() {
    if (g_NewGamePicture) {
        // The texture is released through its slot, so this has to come before the slot itself is
        // destroyed.
        ReleaseTexture(*g_NewGamePicture, nullptr);
        g_NewGamePicture.reset();
    }
}

void ClearFlagsAndCounters(CGameRecord& record) {
    record.counters.fill(0);
    record.helpFlags.fill(0);
    record.eventFlags.fill(0);
    record.statusesSeen.fill(0);
    record.skillsSeen.fill(0);
    record.autoSkillsSeen.fill(0);
    record.regionFlags.fill(0);
    record.placeSeenFlags.fill(0);
    record.mapFlags.fill(0);
    record.placeFlags.fill(0);
    record.eventVariables.fill(0);
    record.warpFlags.fill(0);
    record.orderFlags.fill(0);
    record.enemyStatusMark = 0;
    // Set after the fill above, which would wipe them.
    for (int status : kStartingStatusesSeen) record.statusesSeen[static_cast<std::size_t>(status)] = 1;
    record.nameSerial = kFirstNameSerial;
    record.fallenCount = 0;
    // -1 stands for no pending check, because 0 is a valid roster index.
    record.pendingOrderChecks.fill(-1);
    record.orderCounts.fill(0);
}

void ResetVillage(CGameRecord& record) {
    record.village.experience.Set(0);
    record.village.level.Set(1);
    record.mineLevel.Set(0);
    record.soulCraftOpen = 0;
    record.partsCraftOpen = 0;
    record.rareDropsShown = 0;
    record.clock = kNewGameClock;
}

void ResetMacrosAndSchedules(CGameRecord& record) {
    for (CMacro& macro : record.macros) macro.Reset();
    for (CSchedule& schedule : record.schedules) schedule.Reset();
    record.scheduleMarks.fill(0);
}

void ClearHistory(CGameRecord& record) {
    record.lostProperty.clear();
    record.achievements.clear();
    record.roster.clear();
    record.statistics = {};
}

void ClearEnemyInformation(CGameRecord& record) {
    record.enemyInfo.fill({});
    record.subTacticsInfo.fill({});
    // Entry r belongs to region kFirstMarkedRegion + r. Each list is made anew with one mark per
    // enemy of that region, so the marks and the region's enemy list share their indices.
    for (std::size_t r = 0; r < record.regionEnemyMarks.size(); ++r)
        record.regionEnemyMarks[r].assign(g_RegionTable[kFirstMarkedRegion + r].enemies.size(), 0);
}

void ResetJob(CGameRecord& record, std::size_t job) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[job].skills;
    std::vector<CNumber>& levels = record.skillLevels[job];
    // One level per entry of the job's skill list, all made anew, so that the same index serves
    // both lists.
    levels.assign(skills.size(), CNumber());
    record.village.cp[job].Set(0);
    for (std::size_t k = 0; k < skills.size(); ++k) levels[k].Set(FreeLevels(skills[k]));

    DefaultJobTactics(record, static_cast<int>(job));
    // The bookmarks of all jobs lie in one array, four to a job: job 2 owns entries 8..11.
    for (std::size_t b = job * kBookmarksPerJob; b < (job + 1) * kBookmarksPerJob; ++b) {
        record.bookmarkTactics[b].Reset();
        record.equipBookmarks[b].Clear();
    }
}

void ResetJobs(CGameRecord& record) {
    record.jobUnlocked.fill(0);
    for (std::size_t job = 0; job < kPlayerJobCount; ++job) ResetJob(record, job);
    for (int job = 0; job < kStartingJobCount; ++job) {
        record.jobUnlocked[static_cast<std::size_t>(job)] = 1;
        // Marks the skills with free levels as seen, together with their statuses. The seen flags
        // must therefore be cleared before the jobs are reset, or these marks would be lost.
        UpdateJobSkills(record, job);
    }
}

void ClearItems(CGameRecord& record) {
    SetAll(record.stock, 0);
    record.newItemMarks.fill(0);
    record.obtainedFlags.fill(0);
    SetAll(record.upgradeLevels, 0);
    record.itemSortSettings.fill({});
}

// The option words (the volumes as kept between games), the menu words and the
// map words.
void ResetSettings(CGameRecord& record) {
    // Taken out before the defaults overwrite the whole array and put back afterwards, because the
    // default table holds a plain 0 in its place.
    const std::int32_t battleWord = record.OptionWord(kBattleOptionWord);
    record.optionWords = kDefaultOptions;
    record.OptionWord(kBattleOptionWord) = battleWord;
    record.previewedUpgradeItem = -1;
    record.chosenAttackSkill = -1;
    record.lostAngelMonth = 0;
    record.mapWord = -1;
    // Read after the defaults are in, so that the kept volumes replace the default ones.
    const GlobalSettings settings = ReadGlobalSave();
    record.OptionWord(kMusicVolumeWord) = settings.musicVolume;
    record.OptionWord(kSeVolumeWord) = settings.seVolume;
}

void FillStartingItems(CGameRecord& record) {
    // The first three slots get 573, 573 and 585, and the slots after them are set to kNoItem.
    for (std::size_t slot = 0; slot < record.consumableSlots.size(); ++slot)
        record.consumableSlots[slot] =
            CConsumableSlot(slot < kStartingConsumables.size() ? kStartingConsumables[slot] : kNoItem);
    // Only the obtained flags are set here; the stock counts stay at the 0 that ClearItems gave
    // them.
    for (int item : kStartingObtainedItems) record.obtainedFlags[static_cast<std::size_t>(item)] = 1;
}

}  // namespace

void RecomputeDerivedValues(CGameRecord& record) {
    UpdateConsumableSlotCount(record);
    record.orderStatus.Recalculate(record);
    for (CPlayerCharacter& member : record.party) member.ComputeBaseParams();
    RecomputeServiceYears(record);
}

void SetNewGameFieldReset(void (*reset)()) { g_NewGameFieldReset = reset; }
NewGameFieldReset LinkedNewGameFieldReset() { return g_NewGameFieldReset; }

void CGameRecord::Reset() {
    ResetOutsideState();
    ResetOwnState();
}

void CGameRecord::ResetOutsideState() {
    if (g_NewGameFieldReset) g_NewGameFieldReset();
    ReleaseNewGamePicture();
}

void CGameRecord::ResetOwnState() {
    EmptyPartyBenchAndPlaceMaps(*this);
    spoilsBag.Clear();
    setAsideBag.Clear();
    ResetMapModeState(*this);
    ClearFlagsAndCounters(*this);
    ResetVillage(*this);
    ResetMacrosAndSchedules(*this);
    ClearHistory(*this);
    ClearEnemyInformation(*this);
    ResetJobs(*this);
    counters[0] = 1;  // the first year counter runs from the start
    ClearItems(*this);
    ResetSettings(*this);
    // Needs ClearFlagsAndCounters to have run, as it zeroes all help flags.
    for (int flag : kStartingHelpFlags) helpFlags[static_cast<std::size_t>(flag)] = 1;
    // Has to follow ClearItems, which clears the obtained flags that this step sets.
    FillStartingItems(*this);
    RecomputeDerivedValues(*this);
}

// Summed wide and held within the int range: a long roster of long
// services could pass it.
void RecomputeServiceYears(CGameRecord& record) {
    // Starts from 0 on each call, so the result replaces the stored years and never adds to them.
    // An entry with a negative end year is passed over; one from year 3 to year 8 adds 5 to its
    // job.
    std::array<std::int64_t, kPlayerJobCount> years{};
    for (const CPersonalHistory& entry : record.roster)
        if (entry.endYear >= 0 && IsPlayerJob(entry.jobId))
            years[static_cast<std::size_t>(entry.jobId)] += std::int64_t{entry.endYear} - entry.startYear;
    for (std::size_t job = 0; job < years.size(); ++job)
        record.serviceYears[job] = HeldToInt(years[job]);
}

bool IsAlternateEnding(const CGameRecord&) { return false; }

}  // namespace qm
