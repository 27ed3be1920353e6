/*
 * Writes the action recipes as text, one line for a recipe whose level blocks agree and otherwise
 * one per level. PrintActions looks up each number in turn, prepares the parts shared by the
 * levels, then compares the blocks to choose the form. Literals turns a block's values into a
 * bracketed list for either form.
 */
#include <cstdio>
#include <string>

#include "TableDumps.h"
#include "data/ActionRecipeTable.h"

namespace qm::dump {
namespace {

std::string Literals(const ActionLiterals& literals) {
    std::string text = "(";
    for (std::size_t i = 0; i < literals.count; ++i) {
        char value[32];
        const double v = literals.values[i];
        // Whole numbers above 0xffff or below -1 go out in hex, since %g keeps only six
        // significant digits and would round a long one: 65535 prints as 65535, 65536 as
        // 0x00010000, 1234567 as 0x0012d687.
        if (v == static_cast<double>(static_cast<long long>(v)) && (v > 0xffff || v < -1))
            std::snprintf(value, sizeof value, "0x%08llx", static_cast<unsigned long long>(static_cast<long long>(v)));
        else
            std::snprintf(value, sizeof value, "%g", v);
        if (i > 0) text += ", ";
        text += value;
    }
    return text + ")";
}

}  // namespace

// Action recipes by number: the class, the build sound, the flags and the
// literals; a number whose level blocks differ gets one line per level.
void PrintActions(std::ostream& out) {
    for (std::int32_t number = 0; number < kActionRecipeCount; ++number) {
        const ActionRecipe& recipe = ActionRecipeFor(number);
        std::string flags;
        if (recipe.blockingEndsEarly) flags += " ends-early";
        if (recipe.baseConstructor) flags += " base-built";
        char sound[16];
        if (recipe.sound == kNoBuildSound) std::snprintf(sound, sizeof sound, "-");
        else std::snprintf(sound, sizeof sound, "%d", recipe.sound);
        const auto& levels = recipe.levels;
        // Comparing neighbours is enough, as equality of 0 with 1 and 1 with 2 covers 0 with 2.
        // Sound and flags belong to the whole recipe, so they cannot differ by level.
        const bool same = levels[0].cls == levels[1].cls && levels[1].cls == levels[2].cls &&
                          levels[0].literals.count == levels[1].literals.count &&
                          levels[1].literals.count == levels[2].literals.count &&
                          levels[0].literals.values == levels[1].literals.values &&
                          levels[1].literals.values == levels[2].literals.values;
        char head[48];
        std::snprintf(head, sizeof head, "%3d sound %-3s", static_cast<int>(number), sound);
        if (same) {
            out << head << ' ' << ActionClassName(levels[0].cls) << ' ' << Literals(levels[0].literals) << flags
                << '\n';
            continue;
        }
        for (std::size_t level = 0; level < levels.size(); ++level)
            out << head << " L" << level + 1 << ' ' << ActionClassName(levels[level].cls) << ' '
                << Literals(levels[level].literals) << flags << '\n';
    }
}

}  // namespace qm::dump
