#include <gtest/gtest.h>

#include <vector>

#include "data/ActionRecipeTable.h"

namespace qm {
namespace magic_recipe_rows_test {

// The literals of the fire, ice, wind, miracle and healing-wave rows, in the
// order their classes take them (colours as ARGB words).
TEST(MagicRecipeRows, LiteralsAreEachNumbersOwn) {
    struct Row {
        std::int32_t number, level;
        std::vector<double> literals;
    };
    const Row rows[] = {
        {94, 1, {13}},
        {256, 1, {81}},
        {95, 1, {27, 0}},
        {369, 1, {96, 2}},
        {96, 1, {160, 3, 31, 2, 0xff808080u}},
        {335, 1, {128, 5, 98, 0, 0xffffffffu}},
        {76, 1, {1, 0x80ffffffu}},
        {76, 2, {2, 0x80ffffffu}},
        {76, 3, {3, 0x80ffffffu}},
        {409, 2, {4, 0xff80ff80u}},
        {342, 1, {0x40808080u}},
        {403, 3, {0x3080ffffu}},
    };
    for (const Row& row : rows) {
        const ActionLiterals& literals = ActionRecipeFor(row.number).levels[static_cast<std::size_t>(row.level - 1)].literals;
        ASSERT_EQ(literals.count, row.literals.size()) << row.number << " level " << row.level;
        for (std::size_t i = 0; i < row.literals.size(); ++i)
            EXPECT_EQ(literals.values[i], row.literals[i]) << row.number << " literal " << i;
    }
    // Colours read back as their words.
    EXPECT_EQ(ActionRecipeFor(335).levels[0].literals.Colour(4), 0xffffffffu);
    EXPECT_EQ(ActionRecipeFor(403).levels[0].literals.Colour(0), 0x3080ffffu);
}

}  // namespace magic_recipe_rows_test
}  // namespace qm
