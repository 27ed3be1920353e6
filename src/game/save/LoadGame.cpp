#include "game/save/LoadGame.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "game/catalogue/Achievement.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/FieldHold.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/Upgrades.h"
#include "game/record/VillageLevel.h"
#include "game/save/SaveFormat.h"
#include "game/save/SaveGame.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "sound/GameSound.h"

namespace qm {
namespace {

static_assert(sizeof(CGameRecord) == kCheckedGameRecordSize,
              "CGameRecord changed: read the new field here, write it in MakeSaveFile and show it in the test dump, "
              "then update kCheckedGameRecordSize");

// What each layout holds; the reader follows these rather than the version
// number, so each difference is named once.
struct SaveLayout {
    bool clockIsNumber = false;      // versions 0..3 keep the clock as a stored number
    bool headLengthsMeanSlots = true;  // version 0 takes 16 equipment slots and 10 counters as written
    int keptLowOptions = 12;         // of the twelve option bytes in the head
    bool itemSortSettings = true;
    bool wideDefeatCounts = true;    // versions 0 and 1 keep them in 16 bits
    bool endsAfterStatistics = false;
    int keptHighOptions = 7;         // of the seven option bytes for words 14..20
    std::int32_t historyFormat = kCurrentSaveVersion;
    bool orderFlagsAndBench = true;
    // Earlier builds of this game wrote versions 5 and 6: the smith's soul
    // and parts switches after the bench (5), then the rare-drops-shown flag
    // (6).
    bool craftSwitches = false;
    bool rareDropsFlag = false;
};

SaveLayout LayoutOf(std::int32_t version) {
    SaveLayout layout;
    layout.clockIsNumber = version <= 3;
    layout.historyFormat = version;
    layout.craftSwitches = version >= 5;
    layout.rareDropsFlag = version >= 6;
    if (version <= 2) {
        layout.keptHighOptions = 5;
        layout.orderFlagsAndBench = false;
    }
    if (version <= 1) layout.wideDefeatCounts = false;
    if (version == 0) {
        layout.headLengthsMeanSlots = false;
        layout.keptLowOptions = 4;
        layout.itemSortSettings = false;
        layout.endsAfterStatistics = true;
    }
    return layout;
}

// The equipment slots and counters a version-0 file holds.
constexpr int kFirstLayoutEquipSlots = 16;
constexpr int kFirstHighOptionWord = 14;
constexpr int kHighOptionBytes = 7;
// Older files take these where their head gives 0 or less.
constexpr int kDefaultMemberSlots = 16;
constexpr int kDefaultBookmarkSlots = 8;
constexpr int kDefaultCounterCount = 9;
constexpr int kMostEquipSlots = 16;
// The battle actions' option word, which no save carries.
constexpr int kLoadKeepsBattleWord = 13;

// Bytes of the smallest entry of each counted list: a count the rest of the
// file cannot hold is a damaged count.
constexpr std::size_t kAchievementEntrySize = 4 + 9 + 9 + 1;
constexpr std::size_t kSmallestLegacySize = 9 + 4 + 16;
constexpr std::size_t kSmallestCardSize = 1 + 1 + 20 + 4;

// What a game reaches: its clock runs from the new game's start and stops at
// the largest int, its years run from the first to the clock's last; no one
// is born after the year it is, nor lives to an age past which the age rules
// change nothing. Counts that grow without a cap stop at the largest int, as
// the game reads them as ints; so does the distance walked, in kilometres.
constexpr double kEarliestClock = kNewGameClock;
constexpr double kLargestInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kOldestAge = 200;
constexpr std::int32_t kEarliestBirthYear = kFirstYear - kOldestAge;

// A card's icon: none (-1; 0 shows none too) or a medal grade 1..3.
bool IsCardIcon(std::int32_t icon) { return icon >= -1 && icon <= kOrderRankCount; }

// Where a death happened: a place of the table, or -1 (on no map).
bool IsDeathPlace(double place) { return place >= -1 && place < kPlaceCount && place == std::trunc(place); }

// --- numbers held to what a game reaches ----------------------------------------
//
// Numbers no game writes, which the rules would overflow on or show as
// nonsense, are held; the rest of the file is good. Each field is named once.

void HoldClock(CGameRecord& record) {
    FieldHold clock("the clock");
    record.clock = clock.Hold(record.clock, kNewGameClock, std::numeric_limits<std::int32_t>::max());
}

// A member's stored numbers, in the party or on the bench.
struct MemberNumbers {
    CNumber& level;
    CNumber& experience;
    CNumber& birthYear;
    std::array<CNumber, kMemberValueCount>& values;
};

// Levels 1..99, experience up to what the next level needs, ages 0..200 in
// the year of the (held) clock, and the counters from 0.
void HoldMembers(CGameRecord& record) {
    const std::int32_t year = GameYear(record.clock);
    FieldHold level("a member's level");
    FieldHold experience("a member's experience");
    FieldHold born("a member's birth year");
    FieldHold counters("a member's counters");
    const auto hold = [&](const MemberNumbers& member) {
        level.HoldNumber(member.level, 1, kMaxMemberLevel);
        experience.HoldNumber(member.experience, 0, CPlayerCharacter::GetExpForNextLevel(WholeOf(member.level)));
        born.HoldNumber(member.birthYear, year - kOldestAge, year);
        for (CNumber& value : member.values) counters.HoldNumber(value, 0, kLargestInt);
    };
    for (CPlayerCharacter& member : record.party) {
        if (member.inUse == 0) continue;
        hold({member.level, member.experience, member.birthYear, member.values});
        member.departureLevel.Set(member.level.Get());
    }
    for (CBenchRecord& stored : record.bench)
        if (stored.inUse != 0) hold({stored.level, stored.experience, stored.birthYear, stored.values});
}

// The village's experience (with its fractions) runs up to what its level
// needs; the mine has its levels; each class's CP is 0 or more and its skills
// are learned to level 3 at most.
void HoldVillageAndClasses(CGameRecord& record) {
    {
        FieldHold experience("the village experience");
        const auto needed = static_cast<double>(GetVillageLevelExp(GetVillageLevel(record)));
        experience.HoldNumber(record.village.experience, 0, needed, Fractions::kKept);
    }
    {
        FieldHold mine("the mine level");
        mine.HoldNumber(record.mineLevel, 0, kHighestMineLevel);
    }
    {
        FieldHold cp("a class's CP");
        for (CNumber& points : record.village.cp) cp.HoldNumber(points, 0, kLargestInt);
    }
    {
        FieldHold learned("a class's skill level");
        for (std::vector<CNumber>& levels : record.skillLevels)
            for (CNumber& level : levels) learned.HoldNumber(level, 0, kSkillLevelCount);
    }
}

void HoldItems(CGameRecord& record) {
    {
        FieldHold stock("the stock");
        for (CNumber& count : record.stock) stock.HoldNumber(count, 0, kMaxStockCount);
    }
    {
        FieldHold upgrades("an upgrade level");
        for (std::size_t id = 0; id < record.upgradeLevels.size(); ++id)
            upgrades.HoldNumber(record.upgradeLevels[id], 0, LastUpgradeStep(static_cast<std::int32_t>(id)));
    }
}

// A card joins in a year of the calendar no later than the (held) clock's,
// for no one joins in a year yet to come (the pages count the years served
// while serving up to the clock's year); it leaves (-1 while serving) no
// earlier than it joined and, for the same reason, no later than the clock's
// year; its adventurer was born as members are. Its highest level is a
// member's level. Its merit is what the achievements give; its achievements
// keep a clock from 0 (shown as a play time) to the (held) clock, for none is
// reached in a time yet to come (the pages show its year beside the clock's).
// Each keeps the level it was reached at, a member's level as the highest is
// (its row draws the level from 8 bits: 300 would show as 44), but for a
// death, which keeps the place it happened at: a place of the table or -1 (on
// no map), the row telling that place's region; a number naming no place is
// read as -1, so the row names no region. Its icon is none (-1, or 0) or the
// grade of a medal of its own class: the load counts grade g of class j as
// order 3j + g - 1, so a grade past the last would count a medal of the next
// class (and its bonus for every class); such an icon is read as none.
void HoldRoster(CGameRecord& record) {
    const std::int32_t year = GameYear(record.clock);
    FieldHold years("a roster card's years");
    FieldHold level("a roster card's highest level");
    FieldHold merit("a roster card's merit");
    FieldHold reached("a roster card's achievement clock");
    FieldHold reachedAt("a roster card's achievement level");
    FieldHold diedAt("a roster card's place of death");
    FieldHold icons("a roster card's icon");
    const std::int32_t highestMerit = HighestMeritScore();
    for (CPersonalHistory& card : record.roster) {
        card.birthYear = years.Hold(card.birthYear, kEarliestBirthYear, kLastYear);
        card.startYear = years.Hold(card.startYear, kFirstYear, year);
        card.endYear = card.endYear < 0 ? years.Hold(card.endYear, -1, -1)
                                        : years.Hold(card.endYear, card.startYear, year);
        card.highestLevel = level.Hold(card.highestLevel, 1, kMaxMemberLevel);
        card.meritScore = merit.Hold(card.meritScore, 0, highestMerit);
        if (!IsCardIcon(card.icon)) {
            icons.LeaveOut(card.icon);
            card.icon = -1;
        }
        for (auto& [id, entry] : card.results) {
            reached.HoldNumber(entry.clock, 0, record.clock);
            if (id != kDiedAchievementId) {
                reachedAt.HoldNumber(entry.value, 1, kMaxMemberLevel);
            } else if (!IsDeathPlace(entry.value.Get())) {
                diedAt.LeaveOut(entry.value.Get());
                entry.value.Set(-1);
            }
        }
    }
}

// The game's achievements keep the clock they were reached at, from the new
// game's start to the (held) clock, and the village level then.
void HoldAchievements(CGameRecord& record) {
    FieldHold clock("an achievement's clock");
    FieldHold level("an achievement's village level");
    for (auto& [id, entry] : record.achievements) {
        clock.HoldNumber(entry.clock, kEarliestClock, record.clock);
        level.HoldNumber(entry.value, 1, kMaxVillageLevel);
    }
}

// A bag was left, or last added to, at a time of the game: from its start to
// the (held) clock. (Its place is checked against its map's size when the
// party comes there: the file does not know it.)
void HoldLostProperty(CGameRecord& record) {
    FieldHold clock("a lost-property bag's clock");
    for (auto& [map, bag] : record.lostProperty) bag.clock = clock.Hold(bag.clock, kNewGameClock, record.clock);
}

// An enemy's defeat count counts up from 0, as an int.
void HoldEnemyKnowledge(CGameRecord& record) {
    FieldHold defeats("an enemy's defeat count");
    for (CEnemyOpenData& info : record.enemyInfo)
        info.defeatCount = defeats.Hold(info.defeatCount, 0, std::numeric_limits<std::int32_t>::max());
}

// A macro's command names a function of the table. One that names none would
// show as a nameless row whose parameters no editor takes: it is read as no
// function, its parameters cleared, as choosing " - - - " leaves it; the
// macro's other commands, its confirmation and the command's switch are kept.
void HoldMacros(CGameRecord& record) {
    FieldHold functions("a macro's function");
    for (CMacro& macro : record.macros)
        for (CMacroFunction& command : macro.functions) {
            if (IsMacroFunction(command.function)) continue;
            functions.LeaveOut(command.function);
            command.function = kMacroNone;
            command.ClearParams();
        }
}

// A schedule's type is read the same way: one naming none is " - - - ".
// (Its alarm and macros are held as they are read.)
void HoldSchedules(CGameRecord& record) {
    FieldHold types("a schedule's type");
    for (CSchedule& schedule : record.schedules) {
        if (IsScheduleType(schedule.function)) continue;
        types.LeaveOut(schedule.function);
        schedule.function = kScheduleNone;
        schedule.ClearParams();
    }
}

// Names are typed in the game as CP932 text. One holding bytes that are not
// CP932 is kept as saved (it is the player's, and saving again must write it
// back unchanged): the game's text drawing skips such bytes and the exported
// record writes each as "?". One line names how many and the first.
void NoteNamesNotCp932(const CGameRecord& record) {
    int count = 0;
    std::string first;
    const auto note = [&](const std::string& name, const char* holder, std::size_t index, const char* part) {
        if (IsCp932Text(name)) return;
        if (count++ == 0) first = std::string(holder) + " " + std::to_string(index) + "'s " + part;
    };
    for (std::size_t slot = 0; slot < record.party.size(); ++slot) {
        const CPlayerCharacter& member = record.party[slot];
        if (member.inUse == 0) continue;
        note(member.name, "party slot", slot, "name");
        note(member.secondName, "party slot", slot, "epithet");
    }
    for (std::size_t b = 0; b < record.bench.size(); ++b) {
        const CBenchRecord& stored = record.bench[b];
        if (stored.inUse == 0) continue;
        note(stored.name, "bench record", b, "name");
        note(stored.secondName, "bench record", b, "epithet");
    }
    for (std::size_t c = 0; c < record.roster.size(); ++c) {
        note(record.roster[c].name, "roster card", c, "name");
        note(record.roster[c].secondText, "roster card", c, "epithet");
    }
    if (count > 0)
        Log(LogLevel::Warning, "save file: a name: %d holding bytes that are not CP932, kept as saved (the first, %s)",
            count, first.c_str());
}

// The counts run from 0 and stop at the largest int, as play counts them.
void HoldStatistics(CGameRecord& record) {
    GameStatistics& statistics = record.statistics;
    FieldHold walked("the distance walked");
    statistics.distanceWalked = walked.Hold(statistics.distanceWalked, 0, kLongestWalk, Fractions::kKept);
    const auto holdCount = [](std::int32_t& count, const char* field) {
        FieldHold hold(field);
        count = hold.Hold(count, 0, std::numeric_limits<std::int32_t>::max());
    };
    holdCount(statistics.enemiesDefeated, "the enemies defeated");
    holdCount(statistics.totalDamage, "the total damage");
    holdCount(statistics.specialDrops, "the special drops");
    holdCount(statistics.partiesWipedOut, "the parties wiped out");
}

// The name serial counts up from 1 and stops at the largest int.
void HoldNameSerial(CGameRecord& record) {
    FieldHold serial("the name serial");
    record.nameSerial = serial.Hold(record.nameSerial, kFirstNameSerial, kLastNameSerial);
}

void HoldToReach(CGameRecord& record) {
    HoldClock(record);  // first: the ages and years count from its year, the achievements' clocks stop at it
    HoldMembers(record);
    HoldVillageAndClasses(record);
    HoldItems(record);
    HoldRoster(record);
    HoldAchievements(record);
    HoldLostProperty(record);
    HoldEnemyKnowledge(record);
    HoldMacros(record);
    HoldSchedules(record);
    HoldStatistics(record);
    HoldNameSerial(record);
    NoteNamesNotCp932(record);
}

// Reads the file, keeping the first error that makes it unusable.
class SaveReader {
public:
    SaveReader(std::span<const std::uint8_t> body, CGameRecord& record, std::string& error)
        : in_(body, "save file"), record_(record), error_(error) {}

    bool Read();

private:
    bool Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool Ok() const { return error_.empty() && !in_.Failed(); }
    // A length from the head: 0..`most`, where 0 or less reads nothing.
    bool CheckLength(int index, std::int32_t most);
    // A count read from the file, which must fit both the array and the rest of the file.
    bool CheckCount(std::int32_t count, std::size_t most, std::size_t entrySize, const char* what);
    std::int32_t Length(int index) const { return std::max(lengths_[static_cast<std::size_t>(index)], 0); }
    template <std::size_t N>
    void ReadFlags(std::array<std::uint8_t, N>& flags, std::int32_t count) {
        in_.ReadPackedFlags(std::span(flags).first(static_cast<std::size_t>(std::min<std::int32_t>(count, N))));
    }

    bool ReadHead();
    void HoldVillageLevel();
    bool ReadLengths();
    bool ReadPartyAndItems();
    bool ReadLostProperty();
    bool ReadItemSortSettings();
    bool ReadJobs();
    bool ReadSkillLevels(std::size_t job);
    bool ReadCountersAndEnemies();
    bool ReadRegionMarks();
    bool ReadWorldFlags();
    bool ReadAchievements();
    bool ReadRoster();
    void ReadStatistics();
    bool ReadLaterRecords();
    bool ReadBench();
    bool ReadSubTactics();
    bool ReadPlaceMaps();
    bool CheckIndexes();

    BinaryReader in_;
    CGameRecord& record_;
    std::string& error_;
    SaveLayout layout_;
    std::array<std::int32_t, kSaveLengthCount> lengths_{};
    int memberSlots_ = kSavedEquipSlotCount;
    int bookmarkSlots_ = kSavedEquipSlotCount;
    int counterCount_ = kCounterCount;
};

bool SaveReader::Fail(const char* format, ...) {
    if (!error_.empty()) return false;
    char text[160];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    error_ = text;
    return false;
}

bool SaveReader::CheckCount(std::int32_t count, std::size_t most, std::size_t entrySize, const char* what) {
    if (in_.Failed()) return false;
    if (count < 0 || static_cast<std::size_t>(count) > most ||
        static_cast<std::size_t>(count) > in_.Remaining() / entrySize)
        return Fail("%s: a count of %d is out of range", what, count);
    return true;
}

bool SaveReader::Read() {
    if (!ReadHead() || !ReadPartyAndItems() || !ReadJobs() || !ReadCountersAndEnemies() || !ReadWorldFlags() ||
        !ReadAchievements() || !ReadRoster())
        return false;
    ReadStatistics();
    if (!layout_.endsAfterStatistics && !ReadLaterRecords()) return false;
    if (in_.Failed()) return Fail("the file ends early");
    if (in_.Remaining() != 0) Log(LogLevel::Warning, "save file: %zu bytes after the last record", in_.Remaining());
    if (!CheckIndexes()) return false;
    HoldToReach(record_);
    return true;
}

bool SaveReader::ReadHead() {
    const std::int32_t version = in_.ReadInt32();
    if (in_.Failed()) return Fail("the file ends early");
    if (version < 0 || version > kLastReadSaveVersion) return Fail("unknown save version %d", version);
    layout_ = LayoutOf(version);
    if (version > kCurrentSaveVersion)
        Log(LogLevel::Info,
            "save file: version %d, written by an earlier build of the game; the next save writes version %d",
            version, kCurrentSaveVersion);
    if (layout_.clockIsNumber) {
        CNumber clock;
        in_.ReadNumber(clock);
        record_.clock = TruncatedToInt(clock.Get());
    } else {
        record_.clock = in_.ReadInt32();
    }
    in_.ReadNumber(record_.village.level);
    HoldVillageLevel();
    in_.Skip(4 * kPartySize);  // the party's jobs, for the slot lists only
    if (!ReadLengths()) return false;
    in_.ReadNumber(record_.spareNumber);
    in_.ReadNumber(record_.village.experience);
    in_.ReadNumber(record_.mineLevel);
    for (std::int32_t v = 0; v < Length(0); ++v) record_.eventVariables[static_cast<std::size_t>(v)] = in_.ReadInt32();
    for (int word = 1; word <= kSavedOptionWordsLow; ++word) {
        const std::uint8_t value = in_.ReadUint8();
        if (word <= layout_.keptLowOptions) record_.OptionWord(word) = value;
    }
    return Ok() || Fail("the file ends early");
}

// A level outside 1..99 would make every later experience gain climb (and
// pay CP) wrongly; the rest of the file is still good, so the level is held.
void SaveReader::HoldVillageLevel() {
    if (in_.Failed()) return;
    const double stored = record_.village.level.Get();
    ClampVillageLevel(record_.village);
    if (record_.village.level.Get() != stored)
        Log(LogLevel::Warning, "save file: village level %g is outside 1..%d; taken as %g", stored, kMaxVillageLevel,
            record_.village.level.Get());
}

bool SaveReader::CheckLength(int index, std::int32_t most) {
    const std::int32_t length = lengths_[static_cast<std::size_t>(index)];
    if (length > most) return Fail("array length %d of %d is above %d", index + 1, length, most);
    return true;
}

bool SaveReader::ReadLengths() {
    for (std::int32_t& length : lengths_) length = in_.ReadInt32();
    if (in_.Failed()) return Fail("the file ends early");
    // The record's arrays bound what a file may hold.
    for (int i = 0; i < 13; ++i)
        if (!CheckLength(i, kSaveLengths[static_cast<std::size_t>(i)])) return false;
    if (!layout_.headLengthsMeanSlots) {
        memberSlots_ = bookmarkSlots_ = kFirstLayoutEquipSlots;
        counterCount_ = kCounterCount;
        return true;
    }
    memberSlots_ = lengths_[13] > 0 ? lengths_[13] : kDefaultMemberSlots;
    bookmarkSlots_ = lengths_[14] > 0 ? lengths_[14] : kDefaultBookmarkSlots;
    counterCount_ = lengths_[15] > 0 ? lengths_[15] : kDefaultCounterCount;
    if (memberSlots_ > kMostEquipSlots || bookmarkSlots_ > kMostEquipSlots)
        return Fail("equipment slot counts %d and %d: at most %d", memberSlots_, bookmarkSlots_, kMostEquipSlots);
    if (counterCount_ > kCounterCount) return Fail("%d counters: at most %d", counterCount_, kCounterCount);
    return true;
}

bool SaveReader::ReadPartyAndItems() {
    for (int slot = 0; slot < kPartySize; ++slot) {
        std::int32_t job = -1;
        if (!record_.party[static_cast<std::size_t>(slot)].Load(in_, slot, memberSlots_, job))
            return Fail("party slot %d: class %d is not in the class table", slot, job);
    }
    for (std::int32_t id = 0; id < Length(1); ++id) in_.ReadNumber(record_.stock[static_cast<std::size_t>(id)]);
    for (std::int32_t id = 0; id < Length(2); ++id)
        in_.ReadNumber(record_.upgradeLevels[static_cast<std::size_t>(id)]);
    if (!ReadLostProperty()) return false;
    ReadFlags(record_.obtainedFlags, Length(1));
    ReadFlags(record_.placeFlags, Length(3));
    if (layout_.itemSortSettings && !ReadItemSortSettings()) return false;
    return Ok() || Fail("the file ends early");
}

// A bag lies on a place of the game, one bag a map. A bag on a map no game
// has can never be reached, and is left out with its items. A second bag for
// a map already holding one joins it as a wipe-out's haul joins the bag lying
// where the party fell (every item into it, totals added); the later of the
// two gives the place and the time. Each is one line for all bags.
bool SaveReader::ReadLostProperty() {
    const std::int32_t count = in_.ReadInt32();
    if (!CheckCount(count, in_.Remaining(), kSmallestLegacySize, "lost property")) return false;
    BagHolds holds;
    int leftOut = 0, joined = 0;
    std::size_t itemsLeftOut = 0;
    std::int32_t firstLeftOut = 0, firstJoined = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        CLegacy legacy;
        if (!legacy.Load(in_, holds)) return Fail("lost property %d cannot be read", i);
        if (legacy.mapNumber < 0 || legacy.mapNumber >= kPlaceCount) {
            if (leftOut++ == 0) firstLeftOut = legacy.mapNumber;
            itemsLeftOut += legacy.entries.size();
            continue;
        }
        const auto [lying, added] = record_.lostProperty.try_emplace(legacy.mapNumber, legacy);
        if (added) continue;
        if (joined++ == 0) firstJoined = legacy.mapNumber;
        CLegacy& held = lying->second;
        if (legacy.clock >= held.clock) {
            held.x = legacy.x;
            held.y = legacy.y;
            held.clock = legacy.clock;
        }
        MergeTrophy(record_, held, legacy, true);
    }
    if (leftOut > 0)
        Log(LogLevel::Warning,
            "save file: lost property on no map of the game: %d bags, holding %zu kinds of item, left out (the first, "
            "on map %d)",
            leftOut, itemsLeftOut, firstLeftOut);
    if (joined > 0)
        Log(LogLevel::Warning,
            "save file: lost property: %d bags for a map already holding one, joined to that bag (the first, on map %d)",
            joined, firstJoined);
    return true;
}

bool SaveReader::ReadItemSortSettings() {
    for (ItemSortSetting& setting : record_.itemSortSettings) {
        in_.ReadPackedFlags(setting.filters);
        setting.order = in_.ReadInt32();
    }
    return Ok() || Fail("the file ends early");
}

bool SaveReader::ReadJobs() {
    TacticsHolds tactics;
    for (std::size_t job = 0; job < static_cast<std::size_t>(Length(4)); ++job) {
        in_.ReadNumber(record_.village.cp[job]);
        record_.jobTactics[job].Load(in_, tactics);
        if (!ReadSkillLevels(job)) return false;
        for (std::size_t b = job * kBookmarksPerJob; b < (job + 1) * kBookmarksPerJob; ++b)
            record_.equipBookmarks[b].Load(in_, bookmarkSlots_);
        for (std::size_t b = job * kBookmarksPerJob; b < (job + 1) * kBookmarksPerJob; ++b)
            record_.bookmarkTactics[b].Load(in_, tactics);
    }
    ReadFlags(record_.jobUnlocked, Length(4));
    ReadFlags(record_.helpFlags, Length(12));
    in_.ReadPackedFlags(record_.eventFlags);
    return Ok() || Fail("the file ends early");
}

// Levels past the job's list are read and dropped: the list is the table's.
bool SaveReader::ReadSkillLevels(std::size_t job) {
    const std::int32_t count = in_.ReadInt32();
    if (!CheckCount(count, in_.Remaining(), 9, "skill levels")) return false;
    std::vector<CNumber>& levels = record_.skillLevels[job];
    for (std::int32_t k = 0; k < count; ++k) {
        CNumber level;
        in_.ReadNumber(level);
        if (static_cast<std::size_t>(k) < levels.size()) levels[static_cast<std::size_t>(k)] = level;
    }
    return true;
}

bool SaveReader::ReadCountersAndEnemies() {
    for (int c = 0; c < counterCount_; ++c) record_.counters[static_cast<std::size_t>(c)] = in_.ReadInt32();
    record_.nameSerial = in_.ReadInt32();
    for (std::size_t kind = 0; kind < static_cast<std::size_t>(Length(5)); ++kind) {
        CEnemyOpenData& info = record_.enemyInfo[kind];
        in_.ReadPackedFlags(info.flags);
        info.defeatCount = layout_.wideDefeatCounts ? in_.ReadInt32() : in_.ReadInt16();
        info.defeatPoints = layout_.wideDefeatCounts ? in_.ReadInt32() : in_.ReadInt16();
    }
    return ReadRegionMarks();
}

// Each list keeps the length of its region's enemy list; a file may mark
// fewer enemies, never more.
bool SaveReader::ReadRegionMarks() {
    const std::int32_t lists = std::max(Length(6) - kFirstMarkedRegion, 0);
    for (std::int32_t r = 0; r < lists; ++r) {
        std::vector<std::uint8_t>& marks = record_.regionEnemyMarks[static_cast<std::size_t>(r)];
        const std::int32_t count = in_.ReadInt32();
        if (in_.Failed()) return Fail("the file ends early");
        if (count < 0 || static_cast<std::size_t>(count) > marks.size())
            return Fail("region %d: %d enemy marks for a list of %zu", r + kFirstMarkedRegion, count, marks.size());
        in_.ReadBitSet(std::span(marks).first(static_cast<std::size_t>(count)));
    }
    return Ok() || Fail("the file ends early");
}

bool SaveReader::ReadWorldFlags() {
    ReadFlags(record_.warpFlags, Length(6));
    ReadFlags(record_.regionFlags, Length(6));
    ReadFlags(record_.placeSeenFlags, Length(7));
    ReadFlags(record_.mapFlags, Length(8));
    ReadFlags(record_.statusesSeen, Length(9));
    ReadFlags(record_.skillsSeen, Length(10));
    ReadFlags(record_.autoSkillsSeen, Length(11));
    return Ok() || Fail("the file ends early");
}

bool SaveReader::ReadAchievements() {
    const std::int32_t count = in_.ReadInt32();
    if (!CheckCount(count, in_.Remaining(), kAchievementEntrySize, "achievements")) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t key = in_.ReadInt32();
        AchievementEntry entry;
        in_.ReadNumber(entry.clock);
        in_.ReadNumber(entry.value);
        entry.flag = in_.ReadBool() ? 1 : 0;
        record_.achievements.emplace(key, entry);
    }
    return Ok() || Fail("the file ends early");
}

bool SaveReader::ReadRoster() {
    const std::int32_t count = in_.ReadInt32();
    if (!CheckCount(count, in_.Remaining(), kSmallestCardSize, "roster")) return false;
    record_.roster.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        CPersonalHistory card;
        if (!card.Load(in_, i, layout_.historyFormat)) return Fail("roster card %d cannot be read", i);
        record_.roster.push_back(std::move(card));
    }
    return true;
}

void SaveReader::ReadStatistics() {
    GameStatistics& statistics = record_.statistics;
    statistics.enemiesDefeated = in_.ReadInt32();
    statistics.distanceWalked = in_.ReadDouble();
    statistics.totalDamage = in_.ReadInt32();
    statistics.specialDrops = in_.ReadInt32();
}

bool SaveReader::ReadLaterRecords() {
    for (CConsumableSlot& slot : record_.consumableSlots) slot.itemId = in_.ReadInt32();
    for (CMacro& macro : record_.macros) macro.Load(in_);
    {
        ScheduleHolds holds;
        for (CSchedule& schedule : record_.schedules) schedule.Load(in_, holds);
    }
    record_.statistics.partiesWipedOut = in_.ReadInt32();
    record_.chosenAttackSkill = in_.ReadInt32();
    for (int i = 0; i < kHighOptionBytes; ++i) {
        const std::uint8_t value = in_.ReadUint8();
        if (i < layout_.keptHighOptions) record_.OptionWord(kFirstHighOptionWord + i) = value;
    }
    in_.ReadUint8();
    record_.lostAngelMonth = in_.ReadInt32();
    if (!ReadSubTactics() || !ReadPlaceMaps()) return false;
    if (layout_.orderFlagsAndBench) {
        in_.ReadPackedFlags(record_.orderFlags);
        if (!ReadBench()) return false;
    }
    if (layout_.craftSwitches) {
        record_.soulCraftOpen = in_.ReadInt32();
        record_.partsCraftOpen = in_.ReadUint8();
    }
    if (layout_.rareDropsFlag) record_.rareDropsShown = in_.ReadUint8();
    return Ok() || Fail("the file ends early");
}

bool SaveReader::ReadBench() {
    for (std::size_t b = 0; b < record_.bench.size(); ++b) {
        CBenchRecord& stored = record_.bench[b];
        switch (stored.Load(in_)) {
            case BenchRecordRead::kRead: break;
            case BenchRecordRead::kNoClass:
                Log(LogLevel::Warning, "save file: bench record %zu: class %d, read as empty", b, stored.job);
                break;
            case BenchRecordRead::kUnknownClass:
                return Fail("bench record %zu: class %d is not in the class table", b, stored.job);
        }
    }
    return true;
}

bool SaveReader::ReadSubTactics() {
    const std::int32_t count = in_.ReadInt32();
    if (!CheckCount(count, kSubTacticsCount, kSubTacticsFlagCount / 8, "enemy sub-tactics")) return false;
    for (std::int32_t i = 0; i < count; ++i)
        in_.ReadPackedFlags(record_.subTacticsInfo[static_cast<std::size_t>(i)].flags);
    return true;
}

// A map keeps whole bytes of cells: floor(w * h / 8) * 8 + 8 of them.
bool SaveReader::ReadPlaceMaps() {
    for (std::size_t place = 0; place < static_cast<std::size_t>(Length(7)); ++place) {
        std::optional<PlaceMap>& map = record_.placeMaps[place];
        map.reset();
        const std::int32_t width = in_.ReadInt32();
        if (width < 0) continue;
        const std::int32_t height = in_.ReadInt32();
        if (in_.Failed()) return Fail("the file ends early");
        const std::int64_t cells = std::int64_t{width} * height;
        if (height < 0 || static_cast<std::uint64_t>(cells / 8 + 1) > in_.Remaining())
            return Fail("place %zu: a map of %d x %d cells is out of range", place, width, height);
        map.emplace();
        map->width = width;
        map->height = height;
        map->cells.assign(static_cast<std::size_t>(cells / 8 * 8 + 8), 0);
        in_.ReadBitSet(std::span(map->cells).first(static_cast<std::size_t>(cells)));
    }
    return Ok() || Fail("the file ends early");
}

bool IsItemOrNone(std::int32_t id) { return id == kNoItem || (id >= 0 && id < kItemCount); }

bool WearsKnownItems(const CEquipSet& set) { return std::ranges::all_of(set.items, IsItemOrNone); }

// What the rest of the game uses as an index must name something.
bool SaveReader::CheckIndexes() {
    const auto cardOrNone = [&](std::int32_t index) {
        return index == -1 || (index >= 0 && static_cast<std::size_t>(index) < record_.roster.size());
    };
    for (const CPlayerCharacter& member : record_.party) {
        if (member.inUse == 0) continue;
        if (!cardOrNone(member.historyIndex))
            return Fail("party slot %d: roster card %d", member.partySlot, member.historyIndex);
        if (!WearsKnownItems(member.equipment)) return Fail("party slot %d wears an unknown item", member.partySlot);
    }
    for (std::size_t b = 0; b < record_.bench.size(); ++b)
        if (record_.bench[b].inUse != 0 && !cardOrNone(record_.bench[b].historyIndex))
            return Fail("bench record %zu: roster card %d", b, record_.bench[b].historyIndex);
    for (std::size_t b = 0; b < record_.equipBookmarks.size(); ++b)
        if (!WearsKnownItems(record_.equipBookmarks[b])) return Fail("equipment bookmark %zu: an unknown item", b);
    for (const CConsumableSlot& slot : record_.consumableSlots)
        if (!IsItemOrNone(slot.itemId)) return Fail("a consumable slot holds item %d", slot.itemId);
    const std::int32_t attack = record_.chosenAttackSkill;
    if (attack != -1 && (attack < 0 || attack >= kCommandSkillCount))
        return Fail("the chosen attack skill %d is no command skill", attack);
    for (const CPersonalHistory& card : record_.roster) {
        if (card.icon < 1 || !IsCardIcon(card.icon)) continue;  // none, or read as none when held
        const std::int64_t order = std::int64_t{3} * card.jobId + card.icon - 1;
        if (card.jobId < 0 || order >= kOrderCount)
            return Fail("roster card %d: order %lld", card.id, static_cast<long long>(order));
    }
    return true;
}

// --- the state after loading ------------------------------------------------------

constexpr std::int32_t kMembersLostEvent = 21;
constexpr std::int32_t kVillageLevelEvent = 70;
constexpr std::int32_t kTopVillageLevel = 99;
constexpr std::int32_t kNobodyInParty = 0x40;
constexpr std::int32_t kVillageLevelCredit = 0x400;
constexpr int kLastBookmark = kBookmarksPerJob - 1;
constexpr std::int32_t kLoadRecharge = 1000;
constexpr std::array kUncountedEnemyClasses = {kAppearBoss, kAppearGeneral, kAppearFinalBoss};

struct ItemRange {
    std::int32_t first;
    std::int32_t last;
    std::int32_t excepted;
};
// The four kinds of equipment counted by the statistics, with the achievement
// event each is sent as.
constexpr std::array<ItemRange, 4> kEquipmentKindRanges = {{{0, 204, -1}, {224, 319, 291}, {530, 571, -1}, {320, 529, -1}}};
constexpr std::array<std::int32_t, 4> kEquipmentKindEvents = {30, 31, 32, 33};
constexpr std::size_t kAccessoryKindCounter = 2;

void (*g_LoadedGameMapChange)() = nullptr;

void ComputeParty(CGameRecord& record) {
    for (CPlayerCharacter& member : record.party) member.ComputeBaseParams(false);
}

std::int32_t CountHuntTargetsDefeated(const CGameRecord& record) {
    std::int32_t count = 0;
    for (std::size_t kind = 0; kind < record.enemyInfo.size() && kind < g_EnemyJobTable.size(); ++kind) {
        const CEnemyJobData& enemy = g_EnemyJobTable[kind];
        if (record.enemyInfo[kind].defeatCount <= 0 || enemy.uniqueNumber < 0) continue;
        if (std::ranges::find(kUncountedEnemyClasses, enemy.appearance.type) != kUncountedEnemyClasses.end()) continue;
        ++count;
    }
    return count;
}

// Deaths are counted from the roster, and each card's order icon counts its order.
void CountRosterResults(CGameRecord& record) {
    record.statistics.membersLost = 0;
    for (const CPersonalHistory& card : record.roster) {
        if (card.results.contains(kDiedAchievementId)) ++record.statistics.membersLost;
        if (card.icon >= 1) ++record.orderCounts[static_cast<std::size_t>(3 * card.jobId + card.icon - 1)];
    }
    NotifyAchievementTotal(record, kMembersLostEvent, record.statistics.membersLost,
                           {.memberMask = kNobodyInParty});
}

bool IsNamedItem(std::int32_t id) {
    const CItemData* item = FindItem(id);
    if (item == nullptr || item->id < 0) return false;
    const char* name = item->GetText();
    return name != nullptr && name[0] != '\0';
}

void CountEquipmentKinds(CGameRecord& record) {
    for (std::size_t k = 0; k < kEquipmentKindRanges.size(); ++k) {
        const ItemRange& range = kEquipmentKindRanges[k];
        std::int32_t count = 0;
        for (std::int32_t id = range.first; id <= range.last; ++id)
            if (id != range.excepted && record.obtainedFlags[static_cast<std::size_t>(id)] != 0 && IsNamedItem(id))
                ++count;
        record.statistics.equipmentKindsObtained[k] = count;
        NotifyAchievementTotal(record, kEquipmentKindEvents[k], count);
    }
    if (record.statistics.equipmentKindsObtained[kAccessoryKindCounter] > 0) record.soulSlotOpen = 1;
}

// With the music on, the tune that plays goes on through the load (the map
// that comes next changes it when its own differs). With the music off the
// current track is started at the faintest volume, as the options menu does,
// so that the player who turns the music up hears it at once.
void RestartSound(const CGameRecord& record) {
    ApplySoundVolumes();
    if (record.OptionWord(kMusicVolumeWord) == 0 && g_BgmState.currentTrack != 0) PlayBgm();
}

// The last bookmark of each member's job keeps what the member wears now:
// the fourteen saved slots (the ninth accessory is only ever a preview).
void KeepWornEquipment(CGameRecord& record) {
    for (const CPlayerCharacter& member : record.party) {
        const int job = member.inUse != 0 ? member.JobNumber() : -1;
        if (job < 0) continue;
        CBookmarkEquipSet& bookmark = record.equipBookmarks[static_cast<std::size_t>(job * kBookmarksPerJob + kLastBookmark)];
        std::copy_n(member.equipment.items.begin(), kSavedEquipSlotCount, bookmark.items.begin());
    }
    for (std::size_t job = 0; job < kPlayerJobCount; ++job)
        record.bookmarkTactics[job * kBookmarksPerJob + kLastBookmark] = record.jobTactics[job];
}

void SettleLoadedGame(CGameRecord& record) {
    ComputeParty(record);
    RefreshEnemyStatusMark(record);
    record.statistics.chestsFound = static_cast<std::int32_t>(std::ranges::count(record.placeFlags, 1));
    record.statistics.huntTargetsDefeated = CountHuntTargetsDefeated(record);
    CountRosterResults(record);
    CountEquipmentKinds(record);
    UpdateConsumableSlotCount(record);
    record.orderStatus.Recalculate(record);
    ComputeParty(record);
    if (g_LoadedGameMapChange) g_LoadedGameMapChange();
    RestartSound(record);
    KeepWornEquipment(record);
    if (TruncatedToInt(record.village.level.Get()) >= kTopVillageLevel)
        NotifyAchievementEvent(record, kVillageLevelEvent, kTopVillageLevel, {.memberMask = kVillageLevelCredit});
    RecomputeServiceYears(record);
    for (CPlayerCharacter& member : record.party) member.HealFull();
    for (int slot = 0; slot < record.consumableSlotsInUse; ++slot) RechargeConsumableSlot(record, slot, kLoadRecharge);
}

}  // namespace

std::unique_ptr<CGameRecord> ReadSaveFile(std::span<const std::uint8_t> file, std::string& error) {
    error.clear();
    if (!ChecksumMatches(file)) {
        error = "the checksum does not match";
        return nullptr;
    }
    // Zeros sum to a trailer of zeros. No game writes such a slot; it is
    // what a crash leaves of a file.
    if (std::ranges::all_of(file, [](std::uint8_t byte) { return byte == 0; })) {
        error = "every byte of it is zero";
        return nullptr;
    }
    auto record = std::make_unique<CGameRecord>();
    record->ResetOwnState();
    SaveReader reader(file.first(file.size() - kChecksumSize), *record, error);
    if (!reader.Read()) {
        if (error.empty()) error = "the file ends early";
        return nullptr;
    }
    return record;
}

bool LoadGame(std::int32_t slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return false;
    // The frames since the last load and save restart before anything can
    // fail: a missing or broken file leaves only them changed.
    g_GameRecord.macroRunState.counter1 = 0;
    g_GameRecord.macroRunState.counter2 = 0;
    const std::string name = SaveSlotName(slot);
    const auto bytes = ReadGameFile(name.c_str(), nullptr, kMaxSaveSlotBytes);
    if (!bytes) {
        // A file there that was refused (too large, not a file) has had its line.
        if (!GameFileExists(name.c_str()))
            Log(LogLevel::Info, "load: %s does not exist", ShownGamePath(name.c_str()).c_str());
        return false;
    }
    std::string error;
    std::unique_ptr<CGameRecord> loaded = ReadSaveFile(*bytes, error);
    if (!loaded) {
        Log(LogLevel::Warning, "load: %s is broken: %s", ShownGamePath(name.c_str()).c_str(), error.c_str());
        return false;
    }
    // The new game's own steps outside the record (the field's actions, the
    // title's picture) run as for any new game; then the file's record takes
    // over whole. The game being replaced is not taken apart first: its
    // members' equipment would go back to a stock that is about to be replaced
    // (and be reported lost where that stock is full).
    // What a new game leaves alone stays as the running game had it: the
    // souls' slot once a soul opened it, the current region's counters taken
    // on entering it, and the battle word. No save carries them.
    const std::uint8_t soulSlotOpen = g_GameRecord.soulSlotOpen;
    std::vector<std::int32_t> regionList = std::move(g_GameRecord.regionList);
    const std::int32_t battleWord = g_GameRecord.OptionWord(kLoadKeepsBattleWord);
    g_GameRecord.ResetOutsideState();
    g_GameRecord = std::move(*loaded);
    g_GameRecord.soulSlotOpen = soulSlotOpen;
    g_GameRecord.regionList = std::move(regionList);
    g_GameRecord.OptionWord(kLoadKeepsBattleWord) = battleWord;
    g_GameRecord.OptionWord(kAutoSaveSlotWord) = slot;
    SettleLoadedGame(g_GameRecord);
    return true;
}

void SetLoadedGameMapChange(void (*change)()) { g_LoadedGameMapChange = change; }
LoadedGameMapChange LinkedLoadedGameMapChange() { return g_LoadedGameMapChange; }

}  // namespace qm
