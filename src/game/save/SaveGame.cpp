/*
 * Turns a game record into the bytes of a save slot and reads back just enough of a slot to list
 * it. MakeSaveFile passes one BinaryWriter through the head, the party and jobs, the knowledge and
 * the later records, then closes the bytes with a checksum; SaveGame puts the result on disk.
 * Nothing in the bytes names a field, so the order of the write calls is the format itself. On the
 * way back, ReadHeadFields decodes the head for two callers: one that demands a matching checksum
 * over the whole file, and one that looks only at the first bytes.
 */
#include "game/save/SaveGame.h"

#include <algorithm>
#include <cstdio>

#include "game/record/BinaryIO.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/VillageLevel.h"
#include "game/save/SaveFormat.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace qm {
namespace {

// A field added to the record must be written here (or be known not to be
// saved) and shown by the test dump; the size check makes that a build error.
static_assert(sizeof(CGameRecord) == kCheckedGameRecordSize,
              "CGameRecord changed: write the new field in MakeSaveFile (or note why it is not saved), read it in "
              "LoadGame, show it in the test dump, then update kCheckedGameRecordSize");

// Words 14 to 20 are written late in the file, not beside words 1 to 12 in the head. Words 13 and
// 21 fall in neither range.
constexpr int kSaveFirstHighOptionWord = 14;
constexpr int kSaveLastHighOptionWord = 20;

// Keeps the low eight bits only: 255 stays 255, 256 becomes 0 and -1 becomes 255.
std::uint8_t OptionByte(std::int32_t word) { return static_cast<std::uint8_t>(word & 0xff); }

std::int32_t PartyJob(const CPlayerCharacter& member) { return member.inUse != 0 ? member.JobNumber() : -1; }

// ReadHeadFields reads the first four items back in this order, so the two must change together.
void WriteHead(BinaryWriter& out, const CGameRecord& record) {
    out.WriteInt32(kCurrentSaveVersion);
    out.WriteInt32(record.clock);
    out.WriteNumber(record.village.level);
    for (const CPlayerCharacter& member : record.party) out.WriteInt32(PartyJob(member));
    // These come from the constant table, not from the containers, so the table must agree with
    // what the later loops really write.
    for (std::int32_t length : kSaveLengths) out.WriteInt32(length);
    out.WriteNumber(record.spareNumber);
    out.WriteNumber(record.village.experience);
    out.WriteNumber(record.mineLevel);
    for (std::int32_t variable : record.eventVariables) out.WriteInt32(variable);
    for (int word = 1; word <= kSavedOptionWordsLow; ++word) out.WriteUint8(OptionByte(record.OptionWord(word)));
}

// Writes no count of its own. Where the length can vary, the caller writes it first, as WriteJobs
// does for the skill levels.
template <class Numbers>
void WriteNumbers(BinaryWriter& out, const Numbers& numbers) {
    for (const CNumber& number : numbers) out.WriteNumber(number);
}

void WriteItemSortSettings(BinaryWriter& out, const CGameRecord& record) {
    for (const ItemSortSetting& setting : record.itemSortSettings) {
        out.WritePackedFlags(setting.filters);
        out.WriteInt32(setting.order);
    }
}

void WriteJobs(BinaryWriter& out, const CGameRecord& record) {
    for (std::size_t job = 0; job < kPlayerJobCount; ++job) {
        out.WriteNumber(record.village.cp[job]);
        record.jobTactics[job].Save(out);
        out.WriteInt32(static_cast<std::int32_t>(record.skillLevels[job].size()));
        WriteNumbers(out, record.skillLevels[job]);
        // The bookmarks of all jobs lie in one flat array, a run for each job. With three to a
        // job, job 2 would own indexes 6 to 8. The job's equipment run is written whole before its
        // tactics run.
        for (std::size_t b = job * kBookmarksPerJob; b < (job + 1) * kBookmarksPerJob; ++b)
            record.equipBookmarks[b].Save(out);
        for (std::size_t b = job * kBookmarksPerJob; b < (job + 1) * kBookmarksPerJob; ++b)
            record.bookmarkTactics[b].Save(out);
    }
}

void WriteEnemyInformation(BinaryWriter& out, const CGameRecord& record) {
    for (const CEnemyOpenData& info : record.enemyInfo) {
        out.WritePackedFlags(info.flags);
        out.WriteInt32(info.defeatCount);
        out.WriteInt32(info.defeatPoints);
    }
    // The size goes ahead of the marks because each region's list has its own length.
    for (const std::vector<std::uint8_t>& marks : record.regionEnemyMarks) {
        out.WriteInt32(static_cast<std::int32_t>(marks.size()));
        out.WriteBitSet(marks);
    }
}

void WriteAchievements(BinaryWriter& out, const AchievementMap& achievements) {
    out.WriteInt32(static_cast<std::int32_t>(achievements.size()));
    for (const auto& [key, entry] : achievements) {
        out.WriteInt32(key);
        out.WriteNumber(entry.clock);
        out.WriteNumber(entry.value);
        out.WriteBool(entry.flag != 0);
    }
}

// The count of parties wiped out is not written here but in WriteLaterRecords; adding it here
// would move everything that follows.
void WriteStatistics(BinaryWriter& out, const GameStatistics& statistics) {
    out.WriteInt32(statistics.enemiesDefeated);
    out.WriteDouble(statistics.distanceWalked);
    out.WriteInt32(statistics.totalDamage);
    out.WriteInt32(statistics.specialDrops);
}

void WritePlaceMaps(BinaryWriter& out, const CGameRecord& record) {
    for (const std::optional<PlaceMap>& map : record.placeMaps) {
        if (!map) {
            // A missing map is this single -1 where the width would stand, with no height or cells
            // after it. A 3 by 2 map gives 3, 2 and then six cell bits.
            out.WriteInt32(-1);
            continue;
        }
        out.WriteInt32(map->width);
        out.WriteInt32(map->height);
        const std::size_t cells = static_cast<std::size_t>(map->width) * static_cast<std::size_t>(map->height);
        // The bits always number width times height: a shorter cell list is filled up with zeros
        // and a longer one is cut, so the data agrees with the size just written.
        std::vector<std::uint8_t> bits(cells, 0);
        std::copy_n(map->cells.begin(), std::min(cells, map->cells.size()), bits.begin());
        out.WriteBitSet(bits);
    }
}

// Records 1 to 11: the party, the items, the jobs and their flags.
void WritePartyItemsAndJobs(BinaryWriter& out, const CGameRecord& record) {
    for (const CPlayerCharacter& member : record.party) member.Save(out);
    WriteNumbers(out, record.stock);
    WriteNumbers(out, record.upgradeLevels);
    out.WriteInt32(static_cast<std::int32_t>(record.lostProperty.size()));
    // Only the legacy is saved; the map key it is filed under is not written separately.
    for (const auto& [map, legacy] : record.lostProperty) legacy.Save(out);
    out.WritePackedFlags(record.obtainedFlags);
    out.WritePackedFlags(record.placeFlags);
    WriteItemSortSettings(out, record);
    WriteJobs(out, record);
    out.WritePackedFlags(record.jobUnlocked);
    out.WritePackedFlags(record.helpFlags);
    out.WritePackedFlags(record.eventFlags);
}

// Records 12 to 21: counters, what is known of enemies and the world, the
// achievements, the roster and the statistics.
void WriteKnowledgeAndHistory(BinaryWriter& out, const CGameRecord& record) {
    for (std::int32_t counter : record.counters) out.WriteInt32(counter);
    out.WriteInt32(record.nameSerial);
    WriteEnemyInformation(out, record);
    out.WritePackedFlags(record.warpFlags);
    out.WritePackedFlags(record.regionFlags);
    out.WritePackedFlags(record.placeSeenFlags);
    out.WritePackedFlags(record.mapFlags);
    out.WritePackedFlags(record.statusesSeen);
    out.WritePackedFlags(record.skillsSeen);
    out.WritePackedFlags(record.autoSkillsSeen);
    WriteAchievements(out, record.achievements);
    out.WriteInt32(static_cast<std::int32_t>(record.roster.size()));
    for (const CPersonalHistory& card : record.roster) card.Save(out);
    WriteStatistics(out, record.statistics);
}

// Records 22 to 33: what later layouts added.
void WriteLaterRecords(BinaryWriter& out, const CGameRecord& record) {
    // Of each slot only the item id is kept.
    for (const CConsumableSlot& slot : record.consumableSlots) out.WriteInt32(slot.itemId);
    for (const CMacro& macro : record.macros) macro.Save(out);
    for (const CSchedule& schedule : record.schedules) schedule.Save(out);
    out.WriteInt32(record.statistics.partiesWipedOut);
    out.WriteInt32(record.chosenAttackSkill);
    for (int word = kSaveFirstHighOptionWord; word <= kSaveLastHighOptionWord; ++word)
        out.WriteUint8(OptionByte(record.OptionWord(word)));
    // Follows the seven option bytes and brings the group to eight. Without it every later field
    // would sit one byte earlier than in existing files.
    out.WriteUint8(0);
    out.WriteInt32(record.lostAngelMonth);
    out.WriteInt32(kSubTacticsCount);
    for (const CEnemySubTactOpenData& info : record.subTacticsInfo) out.WritePackedFlags(info.flags);
    WritePlaceMaps(out, record);
    out.WritePackedFlags(record.orderFlags);
    for (const CBenchRecord& stored : record.bench) stored.Save(out);
}

}  // namespace

std::string SaveSlotName(int slot) {
    char name[16];
    // Two digits with a leading zero, so slot 7 ends in 07.
    std::snprintf(name, sizeof name, "save\\%02d", slot);
    return name;
}

std::vector<std::uint8_t> MakeSaveFile(const CGameRecord& record) {
    BinaryWriter out;
    WriteHead(out, record);
    WritePartyItemsAndJobs(out, record);
    WriteKnowledgeAndHistory(out, record);
    WriteLaterRecords(out, record);
    // Must come last: ParseSaveSlotHead cuts the checksum off the end of the file before reading.
    out.AppendChecksum();
    return out.Bytes();
}

bool SaveGame(CGameRecord& record, std::int32_t slot) {
    if (slot < 0 || slot >= kSaveSlotCount) {
        Log(LogLevel::Warning, "save: no slot %d", slot);
        return false;
    }
    // Both fields are set before the write and keep their new values even when it fails.
    record.OptionWord(kAutoSaveSlotWord) = slot;
    record.macroRunState.counter2 = 0;
    const std::string name = SaveSlotName(slot);
    return WriteGameFile(name.c_str(), MakeSaveFile(record));
}

namespace {

// The longest head: an old clock as a stored number (9 bytes), then the level
// (9) and the five party jobs.
constexpr std::size_t kLongestSlotHeadBytes = 4 + 9 + 9 + 5 * 4;

// Reads run on without a check each, and Failed is asked once at the end, so a head cut short
// anywhere gives nothing rather than half-filled fields.
std::optional<SaveSlotHead> ReadHeadFields(BinaryReader& in) {
    SaveSlotHead head;
    head.version = in.ReadInt32();
    // Up to version 3 the clock is a stored number, later a plain 32-bit integer. Taking the wrong
    // branch would misplace the level and jobs too.
    if (head.version <= 3) {
        CNumber clock;
        in.ReadNumber(clock);
        head.clock = TruncatedToInt(clock.Get());
    } else {
        head.clock = in.ReadInt32();
    }
    // Both shown as the load will hold them.
    head.clock = std::max(head.clock, kNewGameClock);
    CNumber level;
    in.ReadNumber(level);
    // A stored 7.9 shows as 7, and 0.5 truncates to 0 and is raised to 1.
    head.villageLevel = std::clamp(TruncatedToInt(level.Get()), 1, kMaxVillageLevel);
    for (std::int32_t& job : head.partyJobs) job = in.ReadInt32();
    if (in.Failed()) return std::nullopt;
    return head;
}

}  // namespace

std::optional<SaveSlotHead> ParseSaveSlotHead(std::span<const std::uint8_t> file) {
    if (!ChecksumMatches(file)) return std::nullopt;
    BinaryReader in(file.first(file.size() - kChecksumSize), "save slot head");
    return ReadHeadFields(in);
}

std::optional<SaveSlotHead> ReadSaveSlotHead(int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return std::nullopt;
    const std::string name = SaveSlotName(slot);
    // The whole file is needed here because the checksum covers more than the head.
    const auto bytes = ReadGameFile(name.c_str(), nullptr, kMaxSaveSlotBytes);
    if (!bytes) return std::nullopt;
    return ParseSaveSlotHead(*bytes);
}

std::optional<SaveSlotHead> ReadSaveSlotHeader(int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return std::nullopt;
    const std::string name = SaveSlotName(slot);
    std::FILE* file = OpenGameFile(name.c_str());
    if (file == nullptr) return std::nullopt;
    std::array<std::uint8_t, kLongestSlotHeadBytes> bytes{};
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    const std::string shown = ShownGamePath(name.c_str());
    // The span ends at the bytes really read, so the zeros left in the buffer after a short file
    // are not taken for data. A current head needs 37 of the 42 bytes.
    BinaryReader in(std::span<const std::uint8_t>(bytes.data(), got), shown.c_str());
    std::optional<SaveSlotHead> head = ReadHeadFields(in);
    if (!head) {
        Log(LogLevel::Warning, "save: %s is too short for its head", shown.c_str());
        return std::nullopt;
    }
    // No checksum was tested on this path, so a job number may be anything; the list can then use
    // what remains as an index once it has ruled out -1.
    for (std::int32_t& job : head->partyJobs)
        if (job < 0 || job >= static_cast<std::int32_t>(kPlayerJobCount)) job = -1;
    return head;
}

}  // namespace qm
