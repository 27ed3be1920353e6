/*
 * Turns help codes into records through one table row per category. InitHelpCategories has to run
 * before lookups, as rows start with no entries, and before the game installs record callbacks and
 * checkers, as it empties them. GetHelpRecord lets IsHelpEntry vet the code before a callback sees
 * the entry, and falls back to a fixed record, so callers get a usable reference.
 */
#include "ui/HelpCategories.h"

#include "ui/Element.h"
#include "ui/HelpTypeKnown.h"

namespace qm {

std::array<HelpCategoryRow, kHelpCategoryCount> g_HelpCategories;

CElement g_NoHelpRecord{" - - - ", -1};
CElement g_OmittedHelpRecord{"省略されました", 0};

namespace {

struct CategorySetup {
    std::int32_t count;
    char letter;
    const char* fileName;
};

// In category order.
constexpr CategorySetup kCategories[] = {
    {512, 'c', "cskill"},   {320, 'a', "askill"},  {1024, 'i', "item"},       {32, 'j', "job"},
    {96, 's', "status"},    {96, 'b', "basic"},    {512, 't', "tactics"},     {48, 'r', "region"},
    {352, 'e', "enemy"},    {256, 'm', "achievement"}, {32, 'n', "control"},  {20, 'o', "option"},
    {16, 'd', "macro"},     {16, 'p', "schedule"}, {96, 'x', "explorer"},
};

}  // namespace

void EmptyHelpCategories() {
    // Replacing a row destroys the checker it owns, which needs the full CHelpTypeKnown type here.
    for (HelpCategoryRow& row : g_HelpCategories) row = HelpCategoryRow{};
}

void InitHelpCategories() {
    EmptyHelpCategories();
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        HelpCategoryRow& row = g_HelpCategories[i];
        row.base = static_cast<std::int32_t>(i) * kHelpCodesPerCategory;
        row.count = kCategories[i].count;
        row.letter = kCategories[i].letter;
        row.fileName = kCategories[i].fileName;
    }
}

// After InitHelpCategories a space finds row 15, which keeps the default letter, rather than
// giving -1.
int FindHelpCategory(char letter) {
    for (int i = 0; i < kHelpCategoryCount; ++i)
        if (g_HelpCategories[static_cast<std::size_t>(i)].letter == letter) return i;
    return -1;
}

bool IsHelpEntry(std::int32_t code) {
    // The upper limit is 16 * 2048, which keeps the category within the 16 rows. Code 6143 passes
    // it but is refused below: category 2, entry 2047, count 1024.
    if (code < 0 || code >= kOmittedHelpCode) return false;
    return HelpEntryOf(code) < g_HelpCategories[static_cast<std::size_t>(HelpCategoryOf(code))].count;
}

// Codes beyond a category's entries would reach past the end of its table, so
// they get the no-help record like codes without a category.
CElement& GetHelpRecord(std::int32_t code) {
    if (code == kOmittedHelpCode) return g_OmittedHelpRecord;
    if (!IsHelpEntry(code)) return g_NoHelpRecord;
    const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(HelpCategoryOf(code))];
    CElement* record = row.record != nullptr ? row.record(HelpEntryOf(code)) : nullptr;
    return record != nullptr ? *record : g_NoHelpRecord;
}

}  // namespace qm
