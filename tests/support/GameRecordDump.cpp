/*
 * Turns a whole game record into a map from field name to text, and lists the fields in which two
 * such maps differ. The Text overloads render single values, while Runs, Listed and Joined build
 * sequences and groups by calling back into Text, so nested structures pass through the same few
 * helpers. DumpGameRecord fills the map field by field. DifferingFields then compares texts only,
 * so two values count as different exactly when they print differently.
 */
#include "support/GameRecordDump.h"

#include <array>
#include <concepts>
#include <cstdio>
#include <vector>

#include "game/save/SaveFormat.h"

namespace qm::test {
namespace {

// Every field of the record is in the dump below. A field added to the record
// changes its size and stops the build here (and at the save writer and
// reader) until the dump shows it.
static_assert(sizeof(CGameRecord) == kCheckedGameRecordSize,
              "CGameRecord changed: show the new field in DumpGameRecord, write and read it in the save slots, then "
              "update kCheckedGameRecordSize");

// Text already made, such as a nested list.
struct Rendered {
    // Joined and Runs pass what they are given to Text, which would put a plain std::string in
    // quotes as if it were a name. Wrapped in this type, finished text goes through unchanged.
    std::string text;
};

// Every kind of field has a Text; they call one another through Runs, Listed
// and Joined, so all are declared first.
template <std::integral Integer>
std::string Text(Integer value) {
    // Takes bool and the 8-bit types too: std::to_string sees them promoted to int, so a flag
    // prints as 0 or 1 and a byte as a number, not as a character.
    return std::to_string(value);
}
std::string Text(double value);
std::string Text(const Rendered& rendered) { return rendered.text; }
std::string Text(const CNumber& number) { return Text(number.Get()); }
// The quotes keep an empty name visible as "" and a name made of digits apart from a number.
std::string Text(const std::string& value) { return '"' + value + '"'; }
std::string Text(const AchievementEntry& entry);
template <class Value>
std::string Text(const std::map<std::int32_t, Value>& map);
std::string Text(const CTrophy& bag);
std::string Text(const CLegacy& legacy);
std::string Text(const TacticsSlot& slot);
std::string Text(const CTacticsSet& set);
std::string Text(const CEquipSet& set);
std::string Text(const CBookmarkEquipSet& set);
std::string Text(const CConsumableSlot& slot);
std::string Text(const CMacroFunction& function);
std::string Text(const CSchedule& schedule);
std::string Text(const CMacro& macro);
std::string Text(const BattleMemberTotals& member);
std::string Text(const CBattleTotals& totals);
std::string Text(const ItemSortSetting& setting);
std::string Text(const CEnemyOpenData& info);
std::string Text(const CEnemySubTactOpenData& info);
std::string Text(const std::optional<PlaceMap>& map);
std::string Text(const CBaseStatus& status);
std::string Text(const CPlayerCharacter& member);
std::string Text(const CBenchRecord& stored);
std::string Text(const CPersonalHistory& entry);
std::string Text(const GameStatistics& statistics);
std::string Text(const CMacroRunState& run);

// The values joined by spaces, each run of equal values as "value*count".
template <class Range>
std::string Runs(const Range& values) {
    // Values are rendered first and compared as text, so the element types need no operator==, and
    // values that print alike fall into one run.
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(Text(value));
    std::string out;
    // Each round handles one run and jumps to its end. For 0 0 0 1 0 the runs end at 3, 4 and 5
    // and the result is "0*3 1 0"; an empty range gives an empty string.
    for (std::size_t i = 0; i < texts.size();) {
        std::size_t end = i + 1;
        while (end < texts.size() && texts[end] == texts[i]) ++end;
        if (!out.empty()) out += ' ';
        out += texts[i];
        if (end - i > 1) out += '*' + std::to_string(end - i);
        i = end;
    }
    return out;
}

template <class Range>
Rendered Listed(const Range& values) {
    // The brackets hold a list together as one part when Joined puts commas around it: 0 0 5
    // becomes "[0*2 5]", and an empty list still shows as "[]".
    return {'[' + Runs(values) + ']'};
}

template <class... Parts>
std::string Joined(const Parts&... parts) {
    // The fold runs from left to right, so parts appear in argument order, and the comma is left
    // out while nothing has been written yet. Joined(3, 0, 7) gives "(3,0,7)".
    std::string out;
    ((out += (out.empty() ? "" : ",") + Text(parts)), ...);
    return '(' + out + ')';
}

std::string Text(double value) {
    char text[32];
    // Seventeen significant digits tell any two different doubles apart, so a tiny change still
    // shows; 0.1 prints as 0.10000000000000001. The longest result, with sign, point and exponent,
    // takes 24 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Text(const AchievementEntry& entry) { return Joined(entry.clock, entry.value, entry.flag); }

template <class Value>
std::string Text(const std::map<std::int32_t, Value>& map) {
    std::string out;
    // std::map walks its keys in ascending order, so the order of insertion cannot make two dumps
    // differ. Keys 3 and 1 with values 7 and 5 give "{1:5 3:7}".
    for (const auto& [key, value] : map) out += (out.empty() ? "" : " ") + std::to_string(key) + ':' + Text(value);
    return '{' + out + '}';
}

std::string Text(const CTrophy& bag) { return Joined(bag.total, Rendered{Text(bag.entries)}); }

std::string Text(const CLegacy& legacy) {
    // Bound as a CTrophy so that overload resolution picks the bag's Text below; Text(legacy)
    // would call this function again without end.
    const CTrophy& bag = legacy;
    return Joined(legacy.mapNumber, legacy.x, legacy.y, legacy.clock, Rendered{Text(bag)});
}

std::string Text(const TacticsSlot& slot) {
    return Joined(slot.enabled, slot.condition, slot.target, slot.action, slot.value);
}

std::string Text(const CTacticsSet& set) { return Text(Listed(set.slots)); }

std::string Text(const CEquipSet& set) { return Text(Listed(set.items)); }

std::string Text(const CBookmarkEquipSet& set) { return Joined(Listed(set.items), Listed(set.switches)); }

std::string Text(const CConsumableSlot& slot) { return Joined(slot.itemId, slot.charge); }

std::string Text(const CMacroFunction& function) {
    return Joined(function.enabled, function.function, function.firstParameter, function.secondParameter);
}

std::string Text(const CSchedule& schedule) {
    // The cast picks the CMacroFunction overload, so the shared part appears as a nested group in
    // front of the schedule's own fields. Without it the call would recurse into this function.
    return Joined(Rendered{Text(static_cast<const CMacroFunction&>(schedule))}, schedule.alarmSounding,
                  schedule.alarmTimer, schedule.lastState, schedule.pauseOnStart, schedule.alarm,
                  schedule.macroOnStart, schedule.macroOnEnd);
}

std::string Text(const CMacro& macro) { return Joined(macro.confirmBeforeRunning, Listed(macro.functions)); }

std::string Text(const BattleMemberTotals& member) {
    // Gathered into one array so that equal neighbours collapse: a member with no activity shows
    // "[0*9]". The dump carries no labels here, so this order is what tells a reader which number
    // is which.
    const std::array<std::int32_t, 9> counters{member.dealt,    member.dealtEffective, member.healed,
                                               member.healedEffective, member.taken, member.maxTaken,
                                               member.maxTakenEnemy, member.maxTakenAction, member.badStates};
    return Joined(member.frames, member.member, Listed(counters));
}

std::string Text(const CBattleTotals& totals) { return Joined(totals.frames, Listed(totals.member)); }

std::string Text(const ItemSortSetting& setting) { return Joined(Listed(setting.filters), setting.order); }

std::string Text(const CEnemyOpenData& info) { return Joined(info.defeatCount, info.defeatPoints, Listed(info.flags)); }

std::string Text(const CEnemySubTactOpenData& info) { return Text(Listed(info.flags)); }

std::string Text(const std::optional<PlaceMap>& map) {
    // A place without a map prints as "-", which cannot be mistaken for an empty map, since that
    // still prints its width, height and "[]".
    return map ? Joined(map->width, map->height, Listed(map->cells)) : "-";
}

std::string Text(const CBaseStatus& s) {
    // Serves both a member's base part and the record's orderStatus, so a field added here appears
    // in both texts.
    return Joined(s.maxHp.Get(), s.maxMp, s.strength, s.magic, s.speed, s.attackRate, s.defence, s.minRange,
                  s.maxRange, s.movement, s.accuracy, s.evasion, s.critical, s.attackElements, Listed(s.elementRates),
                  Listed(s.elementBoosts), Listed(s.statusResists), Listed(s.statusAdds));
}

// The job last, where a reader of the dump finds it after any name.
std::string Text(const CPlayerCharacter& m) {
    // Leaving early keeps leftovers in an unused entry from making two records differ. It also
    // lets neighbouring unused entries collapse in Runs, four of them to "-*4".
    if (!m.inUse) return "-";
    // The equipment and the base status go in as finished groups, so their commas stay inside
    // their own brackets. The cast to CBaseStatus avoids calling this same overload again.
    return Joined(m.name, m.secondName, m.partySlot, m.historyIndex, m.level, m.experience, m.departureLevel,
                  m.birthYear, m.hp.Get(), m.mp, Rendered{Text(m.equipment)}, Listed(m.slotCounts), Listed(m.values),
                  Rendered{Text(static_cast<const CBaseStatus&>(m))}, m.JobNumber());
}

std::string Text(const CBenchRecord& b) {
    // Follows the same rule as a party member: only an entry in use shows its contents.
    if (!b.inUse) return "-";
    return Joined(b.name, b.secondName, b.job, b.historyIndex, b.level, b.experience, b.birthYear, Listed(b.values));
}

std::string Text(const CPersonalHistory& h) {
    // There is no in-use test here, so an entry prints in full whatever it holds.
    return Joined(h.name, h.secondText, h.id, h.jobId, h.birthYear, h.highestLevel, h.startYear, h.endYear,
                  h.meritScore, h.icon, Rendered{Text(h.results)});
}

std::string Text(const GameStatistics& s) {
    return Joined(s.enemiesDefeated, s.distanceWalked, s.totalDamage, s.chestsFound, s.specialDrops,
                  s.huntTargetsDefeated, s.membersLost, s.partiesWipedOut, Listed(s.equipmentKindsObtained));
}

std::string Text(const CMacroRunState& run) {
    return Joined(run.mapEntered, run.menuEvent, run.counter1, run.counter2);
}

template <class Array>
void AddEach(RecordDump& dump, const std::string& name, const Array& lists) {
    // Gives each inner list its own entry, such as "skillLevels[0]" and "skillLevels[1]", so a
    // difference points at one row instead of a whole table. An empty table adds no entry.
    for (std::size_t i = 0; i < lists.size(); ++i) dump[name + '[' + std::to_string(i) + ']'] = Runs(lists[i]);
}

}  // namespace

RecordDump DumpGameRecord(const CGameRecord& r) {
    // Assigning through operator[] means a name used twice would silently replace the earlier
    // text, so each field needs a name of its own. The map sorts by name, so the order of the
    // lines below has no effect on the result.
    RecordDump d;
    d["clock"] = Text(r.clock);
    // A sequence that fills a whole entry goes through Runs directly; it needs no brackets, as
    // nothing stands beside it.
    d["stock"] = Runs(r.stock);
    d["eventVariables"] = Runs(r.eventVariables);
    d["spoilsBag"] = Text(r.spoilsBag);
    d["setAsideBag"] = Text(r.setAsideBag);
    d["lostProperty"] = Text(r.lostProperty);
    d["spareNumber"] = Text(r.spareNumber);
    // The village is spread over three entries, so a change in its experience does not drag the
    // level and the points into the report.
    d["villageLevel"] = Text(r.village.level);
    d["villageExperience"] = Text(r.village.experience);
    d["jobCp"] = Runs(r.village.cp);
    d["mineLevel"] = Text(r.mineLevel);
    d["mapModeBytes"] = Runs(r.mapModeBytes);
    d["party"] = Runs(r.party);
    d["bench"] = Runs(r.bench);
    d["consumableSlots"] = Runs(r.consumableSlots);
    d["consumableSlotsInUse"] = Text(r.consumableSlotsInUse);
    d["returnedMark"] = Text(r.returnedMark);
    d["pendingOrderChecks"] = Runs(r.pendingOrderChecks);
    d["orderCounts"] = Runs(r.orderCounts);
    d["orderFlags"] = Runs(r.orderFlags);
    // Rendered as its CBaseStatus part followed by the list of states that the base text does not
    // contain.
    const CBaseStatus& orderBonuses = r.orderStatus;
    d["orderStatus"] = Joined(Rendered{Text(orderBonuses)}, Listed(r.orderStatus.states));
    d["fallenCount"] = Text(r.fallenCount);
    d["macros"] = Runs(r.macros);
    d["schedules"] = Runs(r.schedules);
    d["scheduleMarks"] = Runs(r.scheduleMarks);
    d["macroRunState"] = Text(r.macroRunState);
    d["battleTotalsIndex"] = Text(r.battleTotalsIndex);
    d["battleTotals"] = Runs(r.battleTotals);
    // Option words count from 1 and the last one is included, so a count of 3 gives option1 to
    // option3. Names sort as text, which puts option10 before option2.
    for (int word = 1; word <= kOptionWordCount; ++word) d["option" + std::to_string(word)] = Text(r.OptionWord(word));
    d["newItemMarks"] = Runs(r.newItemMarks);
    d["obtainedFlags"] = Runs(r.obtainedFlags);
    d["upgradeLevels"] = Runs(r.upgradeLevels);
    d["placeFlags"] = Runs(r.placeFlags);
    d["itemSortSettings"] = Runs(r.itemSortSettings);
    d["previewedUpgradeItem"] = Text(r.previewedUpgradeItem);
    d["chosenAttackSkill"] = Text(r.chosenAttackSkill);
    d["jobUnlocked"] = Runs(r.jobUnlocked);
    AddEach(d, "skillLevels", r.skillLevels);
    d["counters"] = Runs(r.counters);
    d["nameSerial"] = Text(r.nameSerial);
    d["equipBookmarks"] = Runs(r.equipBookmarks);
    // AddEach hands each element to Runs as it is, but here the sequence is the slots member, so
    // the same naming is done by hand.
    for (std::size_t job = 0; job < r.jobTactics.size(); ++job)
        d["jobTactics[" + std::to_string(job) + ']'] = Runs(r.jobTactics[job].slots);
    d["bookmarkTactics"] = Runs(r.bookmarkTactics);
    d["helpFlags"] = Runs(r.helpFlags);
    d["eventFlags"] = Runs(r.eventFlags);
    d["enemyInfo"] = Runs(r.enemyInfo);
    d["subTacticsInfo"] = Runs(r.subTacticsInfo);
    AddEach(d, "regionEnemyMarks", r.regionEnemyMarks);
    d["regionList"] = Runs(r.regionList);
    d["warpFlags"] = Runs(r.warpFlags);
    d["regionFlags"] = Runs(r.regionFlags);
    d["placeSeenFlags"] = Runs(r.placeSeenFlags);
    d["placeMaps"] = Runs(r.placeMaps);
    d["mapFlags"] = Runs(r.mapFlags);
    d["statusesSeen"] = Runs(r.statusesSeen);
    d["skillsSeen"] = Runs(r.skillsSeen);
    d["autoSkillsSeen"] = Runs(r.autoSkillsSeen);
    d["enemyStatusMark"] = Text(r.enemyStatusMark);
    d["soulSlotOpen"] = Text(r.soulSlotOpen);
    d["lostAngelMonth"] = Text(r.lostAngelMonth);
    d["mapWord"] = Text(r.mapWord);
    d["achievements"] = Text(r.achievements);
    d["roster"] = Runs(r.roster);
    d["statistics"] = Text(r.statistics);
    d["serviceYears"] = Runs(r.serviceYears);
    d["soulCraftOpen"] = Text(r.soulCraftOpen);
    d["partsCraftOpen"] = Text(r.partsCraftOpen);
    d["rareDropsShown"] = Text(r.rareDropsShown);
    return d;
}

std::string DifferingFields(const RecordDump& a, const RecordDump& b) {
    std::string out;
    // Writes one line as "name: first  vs  second", with "(none)" for a side that lacks the field.
    // FieldNames in InputScriptPlayer.cpp takes the name back out as the text before the first
    // colon, so the two must change together.
    const auto describe = [&](const std::string& field) {
        const auto inA = a.find(field);
        const auto inB = b.find(field);
        out += field + ": " + (inA != a.end() ? inA->second : "(none)") + "  vs  " +
               (inB != b.end() ? inB->second : "(none)") + '\n';
    };
    // Covers fields that changed and fields that only a has. The contains test must come first,
    // because at() throws for a missing name.
    for (const auto& [field, text] : a)
        if (!b.contains(field) || b.at(field) != text) describe(field);
    // Adds only what b alone has, so no field is listed twice.
    for (const auto& [field, text] : b)
        if (!a.contains(field)) describe(field);
    // Empty when the two dumps are equal.
    return out;
}

}  // namespace qm::test
