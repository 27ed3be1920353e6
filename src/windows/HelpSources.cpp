/*
 * Fills the help category table at start-up with functions and objects that reach the game's data.
 * A category gets a function from entry number to record and, where the game record tracks its
 * entries, an object that tells which are known. The text links, for the easy mode and the event
 * variables, are handed over next, and the window makers are linked last. The answers come from
 * the global catalogue tables and the one global game record.
 */
#include "windows/HelpSources.h"

#include <memory>
#include <span>

#include "game/catalogue/Catalogue.h"
#include "game/macro/MacroData.h"
#include "game/record/EnemyInformation.h"
#include "game/record/GameRecord.h"
#include "ui/HelpCategories.h"
#include "ui/HelpText.h"
#include "ui/HelpTypeKnown.h"
#include "windows/HelpWindowMakers.h"

namespace qm {

namespace {

// The record of an entry of a table of records, null beyond the table (some
// tables are shorter than their category's count).
template <auto& Table>
CElement* RecordOf(std::int32_t entry) {
    // A table of 40 records answers for 0 to 39; entry 40 or -1 gives null.
    if (entry < 0 || static_cast<std::size_t>(entry) >= Table.size()) return nullptr;
    return &Table[static_cast<std::size_t>(entry)];
}

// The macro and schedule rows are constant; the help only reads them (title
// text and state), never writes.
template <auto& Table>
CElement* ConstRecordOf(std::int32_t entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= Table.size()) return nullptr;
    // The inner cast goes to the base class with const kept, and the outer one drops const to fit
    // the record function's type. Nothing may write through the result.
    return const_cast<CElement*>(static_cast<const CElement*>(&Table[static_cast<std::size_t>(entry)]));
}

// The item table holds pointers; ids without a record stay null.
CElement* ItemRecordOf(std::int32_t entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= g_ItemTable.size()) return nullptr;
    return g_ItemTable[static_cast<std::size_t>(entry)];
}

// The length is deduced and travels in the span, so flag arrays of different sizes share this one
// maker.
template <std::size_t N>
std::unique_ptr<CHelpTypeKnown> FlagsOf(const std::array<std::uint8_t, N>& flags) {
    return std::make_unique<CArrayHTKnown>(std::span<const std::uint8_t>(flags));
}

// Works the answer out from the game record when asked, as there is no flag array for enemies to
// pass to FlagsOf.
bool EnemyKnown(std::int32_t kind) { return IsEnemyFoundAnywhere(g_GameRecord, kind); }

// Replaces both parts of the category's row, and the row takes over the known object. The category
// is used as an index without a check, so it must name a row of the table.
void Install(HelpCategory category, CElement* (*record)(std::int32_t), std::unique_ptr<CHelpTypeKnown> known) {
    HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(category)];
    row.record = record;
    row.known = std::move(known);
}

}  // namespace

void LinkHelpSources() {
    CGameRecord& record = g_GameRecord;
    Install(kComSkillHelpCategory, &RecordOf<g_ComSkillTable>, FlagsOf(record.skillsSeen));
    Install(kAutoSkillHelpCategory, &RecordOf<g_AutoSkillTable>, FlagsOf(record.autoSkillsSeen));
    Install(kItemHelpCategory, &ItemRecordOf, FlagsOf(record.obtainedFlags));
    Install(kJobHelpCategory, &RecordOf<g_PlayerJobTable>, FlagsOf(record.jobUnlocked));
    Install(kStatusHelpCategory, &RecordOf<g_StatusTable>, FlagsOf(record.statusesSeen));
    // With null the row holds no known object: no flags of the game record are tied to this
    // category here.
    Install(kBasicHelpCategory, &RecordOf<g_ParamNameList>, nullptr);
    Install(kTacticsHelpCategory, &RecordOf<g_TacticsDataTable>, FlagsOf(record.helpFlags));
    Install(kRegionHelpCategory, &RecordOf<g_RegionTable>, FlagsOf(record.regionFlags));
    Install(kEnemyHelpCategory, &RecordOf<g_EnemyJobTable>, std::make_unique<CEnemyHTKnown>(&EnemyKnown));
    Install(kAchievementHelpCategory, &RecordOf<g_AchievementTable>, nullptr);
    Install(kTacticsControlHelpCategory, &RecordOf<g_TacticsControlTable>, FlagsOf(record.eventFlags));
    Install(kOptionHelpCategory, &RecordOf<g_OptionTable>, nullptr);
    Install(kMacroHelpCategory, &ConstRecordOf<g_MacroDataTable>, nullptr);
    Install(kScheduleHelpCategory, &ConstRecordOf<g_ScheduleDataTable>, nullptr);
    Install(kExplorerHelpCategory, &RecordOf<g_RareInfoTable>, nullptr);

    HelpTextLinks links;
    // The option is read at each call, so a change of it counts without linking again.
    links.easyMode = [] { return g_GameRecord.OptionWord(kHelpTextOptionWord) != 0; };
    // The index goes to the array unchecked; the caller must keep it in range.
    links.eventVariable = [](std::int32_t index) {
        return g_GameRecord.eventVariables[static_cast<std::size_t>(index)];
    };
    SetHelpTextLinks(links);
    LinkHelpWindows();
}

}  // namespace qm
