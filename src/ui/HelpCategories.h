#pragma once
// Help codes: every help entry of the game is named by one number, its
// category times kHelpCodesPerCategory plus its entry within the category. A
// negative code means there is no help.
#include <cstdint>

namespace qm {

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

// Sets up the help categories at start-up.
void InitHelpCategories();

}  // namespace qm
