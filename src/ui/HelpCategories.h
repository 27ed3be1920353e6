#pragma once
// Help codes: every help entry of the game is named by one number, its
// category times kHelpCodesPerCategory plus its entry within the category. A
// negative code means there is no help.
#include <array>
#include <cstdint>
#include <memory>

namespace qm {

class CElement;
class CHelpTypeKnown;

inline constexpr std::int32_t kHelpCodesPerCategory = 2048;

enum HelpCategory : std::int32_t {
    kComSkillHelpCategory = 0,
    kAutoSkillHelpCategory = 1,
    kItemHelpCategory = 2,
    kJobHelpCategory = 3,
    kStatusHelpCategory = 4,
    kBasicHelpCategory = 5,  // the parameter names
    kTacticsHelpCategory = 6,
    kRegionHelpCategory = 7,
    kEnemyHelpCategory = 8,
    kAchievementHelpCategory = 9,
    kTacticsControlHelpCategory = 10,
    kOptionHelpCategory = 11,
    kMacroHelpCategory = 12,
    kScheduleHelpCategory = 13,
    kExplorerHelpCategory = 14,  // the rare enemies of the explorer
    kHelpCategoryCount = 16      // the last one is empty
};

// The help code of an entry of a category.
constexpr std::int32_t HelpCode(HelpCategory category, std::int32_t entry) {
    return category * kHelpCodesPerCategory + entry;
}
constexpr HelpCategory HelpCategoryOf(std::int32_t code) { return static_cast<HelpCategory>(code / kHelpCodesPerCategory); }
constexpr std::int32_t HelpEntryOf(std::int32_t code) { return code % kHelpCodesPerCategory; }

// The list of entries a help text left out; it has no category.
inline constexpr std::int32_t kOmittedHelpCode = 32768;

// One category: where its codes start, how many entries it has, its letter in
// the markup, the stem of its help files, its records and who knows which of
// its entries the player may follow a link to.
struct HelpCategoryRow {
    std::int32_t base = 0;
    std::int32_t count = 0;
    char letter = ' ';
    const char* fileName = nullptr;
    // The record of an entry, or null. The records are game tables, which this
    // layer cannot see: the game installs the lookup at start-up.
    CElement* (*record)(std::int32_t entry) = nullptr;
    // Null: every entry counts as known.
    std::unique_ptr<CHelpTypeKnown> known;
};

// Rows 0..14 are the categories above; row 15 stays empty.
extern std::array<HelpCategoryRow, kHelpCategoryCount> g_HelpCategories;

// Fills the codes, counts, letters and file names of rows 0..14 and empties
// their records and checkers (start-up; the game then installs those).
void InitHelpCategories();
// Every row as before InitHelpCategories: code 0, no entries, a space for its
// letter, no file, no records and no checker (the checkers are deleted).
void EmptyHelpCategories();

// The category whose letter this is, or -1.
int FindHelpCategory(char letter);

// Whether the code names an entry that exists: a category's entry below its count.
bool IsHelpEntry(std::int32_t code);

// The record of a code, for its title and its text: " - - - " for no help, a
// category without records or an entry beyond its category's count;
// "省略されました" for kOmittedHelpCode.
CElement& GetHelpRecord(std::int32_t code);

// " - - - " (value -1).
extern CElement g_NoHelpRecord;
// "省略されました" (value 0).
extern CElement g_OmittedHelpRecord;

}  // namespace qm
