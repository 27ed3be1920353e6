/*
 * Holds the action recipe table to written-out expectations: which class builds each action number
 * at each of three levels, which sound and flags go with the number, and which literals the class
 * receives. Two tests use a helper that turns the table round, from number-to-class into
 * class-to-numbers, and compare complete lists, so a number that moves between classes breaks both
 * lists. The other tests walk the table directly, for sounds and flags, for chosen literal rows
 * and for the general shape of the rows. The tests share no state and only read the table, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/ActionRecipeTable.h"

namespace qm {
namespace action_recipe_table_test {

using C = ActionClass;

// Every (number, level) a class serves; a number that serves one class at
// every level counts once.
std::map<C, std::vector<std::int32_t>> ServedNumbers() {
    // A class gets a key only when some number reaches it, so the size of the map is the number of
    // classes in use. Numbers are visited in ascending order, and the expected lists below must be
    // ascending too, because vectors are compared element by element.
    std::map<C, std::vector<std::int32_t>> out;
    for (std::int32_t n = 0; n < kActionRecipeCount; ++n) {
        const auto& levels = ActionRecipeFor(n).levels;
        // Two comparisons show that all three levels agree. Number 0 is NormalAttack at every
        // level and so adds one entry, not three.
        if (levels[0].cls == levels[1].cls && levels[1].cls == levels[2].cls) {
            out[levels[0].cls].push_back(n);
            continue;
        }
        // Levels that differ add one entry each, repeats included. Number 6 is ParticleAction at
        // levels 1 and 2 and NoEffectAction at level 3, so it lands twice in the first list and
        // once in the second. Number 261 is UpParticleAction at level 1 and NoEffectAction at the
        // other two.
        for (const auto& level : levels) out[level.cls].push_back(n);
    }
    return out;
}

TEST(ActionRecipeTableTest, EachClassServesExactlyItsNumbers) {
    // The repeats of 6 and 261 carry meaning: they count the levels at which the class serves the
    // number. Removing one as a duplicate would make the vector comparison fail.
    const std::map<C, std::vector<std::int32_t>> expected = {
        {C::ParticleAction, {6, 6, 10, 30, 35, 37, 38, 39, 41, 56, 57, 67, 72, 90, 91, 106, 114, 126, 134, 144, 174, 202,
                             206, 213, 223, 225, 226, 247, 248, 249, 250, 251, 255, 269, 279, 281, 283, 286, 291, 311,
                             317, 360, 382, 428, 431, 440, 446, 449, 469, 470}},
        {C::NormalAction, {8, 9, 15, 16, 17, 27, 28, 40, 53, 54, 55, 66, 108, 109, 110, 111, 119, 125, 143, 149, 150,
                           151, 152, 153, 154, 165, 169, 197, 198, 212, 218, 244, 277, 289, 293, 294, 331, 357, 361,
                           379, 398, 402, 443, 450}},
        {C::NoEffectAction, {6, 88, 113, 116, 117, 129, 140, 141, 168, 216, 217, 228, 229, 230, 261, 261, 306, 316, 322,
                             336, 340, 351, 353, 356, 375, 378, 380, 393, 394, 395, 405, 408, 413, 433, 459, 474, 486}},
        {C::ParticleAttack, {18, 22, 23, 24, 25, 43, 47, 48, 49, 51, 68, 69, 70, 85, 89, 128, 184, 185, 199, 200, 221, 231,
                             236, 266, 410, 452}},
        {C::UpParticleAction, {32, 33, 74, 75, 77, 78, 79, 80, 81, 82, 156, 164, 172, 175, 187, 224, 261, 298, 299, 411,
                               414, 435, 436, 437, 442}},
        {C::NormalAttack, {0, 1, 2, 3, 4, 7, 11, 12, 13, 14, 19, 20, 42, 84, 142, 163, 186, 194, 235, 325, 352}},
        {C::MultiSpreadAction, {73, 139, 146, 159, 222, 272, 273, 274, 275, 276, 292, 326, 350, 354, 358, 374, 419, 432,
                                485}},
        {C::SpinParticleAttack, {60, 61, 62, 63, 64, 65, 123, 136, 178, 179, 180, 181, 182, 183, 284, 376, 441}},
        {C::FlashAction, {162, 190, 195, 264, 327, 349, 363, 364, 420, 430, 456, 457}},
        {C::SpreadAction, {71, 92, 173, 210, 245, 278, 321, 332, 333, 399, 424, 476}},
        {C::BreathAction, {115, 188, 196, 209, 237, 242, 263, 348, 389, 390, 406}},
        {C::SpotLightAction, {34, 131, 132, 253, 260, 270, 296, 427}},
        {C::Action_AngelPower, {461, 462, 463, 464, 465, 466, 467}},
        {C::ShortenAction, {31, 36, 44, 148, 329, 355, 381}},
        {C::FadeInOutAction, {137, 145, 280, 282, 396, 444}},
        {C::SpreadAttack, {120, 334, 388, 404, 455, 477}},
        {C::SpinShotAction, {121, 201, 257, 400, 483}},
        {C::ShotAction, {45, 93, 238, 343}},
        {C::SpinParticleAction, {176, 304, 312, 438}},
        {C::ConcentrateAction, {160, 227, 288}},
        {C::ShotAttack, {158, 368, 397}},
        {C::WeaponRainAction, {177, 265, 479}},
        {C::BambooAction, {157, 205}},
        {C::EachObjParticleAction, {422, 473}},
        {C::MAEffectAction, {445, 447}},
        {C::MCSpinParticleAction, {112, 287}},
        {C::ShortenAttack, {21, 401}},
        {C::SubConcentrateAction, {118, 475}},
        {C::CounterAttack, {5}},
        {C::WeaponRainAttack, {26}},
        {C::BambooAttack, {52}},
        {C::SubSpreadAction, {107}},
        {C::SubConcentrateAttack, {127}},
        {C::FadeOutAttack, {192}},
        {C::MultiShotAction, {211}},
        {C::AdditionAction, {290}},
        {C::ConcentrateAttack, {387}},
    };
    const auto served = ServedNumbers();
    // Walks the expected classes, not the served ones. A class that the table uses and neither
    // list names is caught by the total of 141 in the next test.
    for (const auto& [cls, numbers] : expected) {
        const auto it = served.find(cls);
        // ASSERT leaves the test at once, which is needed here: the next line dereferences the
        // iterator, and for a class that no number reaches it would be end().
        ASSERT_NE(it, served.end()) << ActionClassName(cls);
        EXPECT_EQ(it->second, numbers) << ActionClassName(cls);
    }
    // These are 49 different numbers and 50 entries, as 6 is counted for two levels. The loop
    // above has already found the key, so at() does not throw.
    EXPECT_EQ(served.at(C::ParticleAction).size(), 50u);
}

// The named classes, each with the few numbers it is written for; a number
// moved to a neighbour's class, or a class left without its number, shows here.
TEST(ActionRecipeTableTest, EachNamedClassServesExactlyItsNumbers) {
    // The number in a class name is no guide to what the class serves. Action_244 is expected at
    // 243, while 244 belongs to NormalAction in the test above, and Action_58 also serves 189, 219
    // and 341.
    const std::map<C, std::vector<std::int32_t>> expected = {
        {C::Action_AllCure, {29, 83, 215}}, {C::Action_46, {46}}, {C::Action_50, {50, 392}},
        {C::Action_58, {58, 189, 219, 341}}, {C::Action_59, {59, 305}}, {C::Action_Miracle, {76, 409}},
        {C::Action_StealMagic, {86, 87, 241}}, {C::Action_BM_Fire1, {94, 256}}, {C::Action_BM_Ice1, {95, 369}},
        {C::Action_BM_Wind1, {96, 335}}, {C::Action_BM_Earth1, {97}}, {C::Action_BM_Fire2, {98, 161}},
        {C::Action_BM_Ice2, {99}}, {C::Action_BM_Wind2, {100}}, {C::Action_BM_Earth2, {101}},
        {C::Action_BM_Fire3, {102}}, {C::Action_BM_Ice3, {103}}, {C::Action_BM_Wind3, {104}},
        {C::Action_BM_Earth3, {105}}, {C::Action_122, {122}}, {C::Action_124, {124}},
        {C::Action_Phoenix, {130, 166, 171, 254, 412}}, {C::Action_133, {133, 315, 484}},
        {C::Action_135, {135, 285}}, {C::Action_138, {138}}, {C::Action_Meteor, {147}}, {C::Action_155, {155}},
        {C::Action_Punish, {167}}, {C::Action_SilentWorld, {170, 460}}, {C::Action_191, {191, 362}},
        {C::Action_193, {193}}, {C::Action_203, {203}}, {C::Action_204, {204}}, {C::Action_BM_Light2, {207, 458}},
        {C::Action_BM_Dark2, {208}}, {C::Action_214, {214}}, {C::Action_220, {220}},
        {C::Action_CurseWord, {232, 233, 234, 471}}, {C::Action_Carry, {239}}, {C::Action_DropOff, {240}},
        {C::Action_244, {243}}, {C::Action_BM_Light1, {246}}, {C::Action_AngelFeather, {252}},
        {C::Action_258, {258}}, {C::Action_259, {259}}, {C::Action_262, {262}}, {C::Action_267, {267}},
        {C::Action_268, {268}}, {C::Action_SwordDance, {271}}, {C::Action_295, {295}}, {C::Action_DarkBurst, {297}},
        {C::Action_300, {300}}, {C::Action_A_Runic, {301}}, {C::Action_BloodDance, {302}}, {C::Action_303, {303}},
        {C::Action_KillLastBoss, {307}}, {C::Action_308, {308}}, {C::Action_309, {309}}, {C::Action_310, {310}},
        {C::Action_313, {313}}, {C::Action_314, {314}}, {C::Action_Submission, {318, 319, 328}},
        {C::Action_320, {320}}, {C::Action_323, {323}}, {C::Action_Beam, {324, 391}}, {C::Action_Twilight, {330}},
        {C::Action_337, {337}}, {C::Action_338, {338}}, {C::Action_339, {339}}, {C::Action_CureWave, {342, 403}},
        {C::Action_344, {344, 345}}, {C::Action_346, {346}}, {C::Action_ThunderStorm, {347}}, {C::Action_359, {359}},
        {C::Action_365, {365}}, {C::Action_366, {366}}, {C::Action_367, {367}}, {C::Action_370, {370}},
        {C::Action_371, {371}}, {C::Action_372, {372}}, {C::Action_373, {373}}, {C::Action_377, {377}},
        {C::Action_Mycotoxin, {383}}, {C::Action_384, {384}}, {C::Action_EternalForce, {385}},
        {C::Action_386, {386}}, {C::Action_407, {407}}, {C::Action_415, {415}}, {C::Action_416, {416}},
        {C::Action_417, {417, 418}}, {C::Action_421, {421}}, {C::Action_BM_Light3, {423}},
        {C::Action_Babyron, {425, 426}}, {C::Action_BM_BabyronSword, {429}}, {C::Action_434, {434}},
        {C::Action_439, {439}}, {C::Action_448, {448}}, {C::Action_451, {451}}, {C::Action_453, {453, 454}},
        {C::Action_SuperDispel, {468}}, {C::Action_Timestop, {472}}, {C::Action_Sanctuary, {478, 480}},
        {C::Action_MultiPunish, {481}}, {C::Action_KillBoss, {482}},
    };
    const auto served = ServedNumbers();
    for (const auto& [cls, numbers] : expected) {
        const auto it = served.find(cls);
        ASSERT_NE(it, served.end()) << ActionClassName(cls);
        EXPECT_EQ(it->second, numbers) << ActionClassName(cls);
    }
    // 104 named classes and the 37 generic ones of the test above: every
    // class the factory builds, 491 (number, class) pairs in all.
    EXPECT_EQ(expected.size(), 104u);
    // The loops of the two tests look up 104 and 37 different classes, and 104 + 37 = 141, so this
    // equality leaves no room for a class that is in neither list. A new class needs an entry in
    // one of them and a new total here.
    EXPECT_EQ(served.size(), 141u);
    std::size_t pairs = 0;
    for (const auto& [cls, numbers] : served) pairs += numbers.size();
    // The numbers run from 0 to 486, which gives 487 pairs at one each. Numbers 6 and 261 give
    // three pairs instead of one, so the sum is 487 + 2 + 2 = 491.
    EXPECT_EQ(pairs, 491u);
}

TEST(ActionRecipeTableTest, BuildSoundsAndFlagsAreExact) {
    // Keyed by sound, with the numbers that carry it in ascending order. Numbers without a build
    // sound do not appear, so giving a recipe a sound means adding its number here, under a new
    // key if the sound is new.
    const std::map<std::int16_t, std::vector<std::int32_t>> sounds = {
        {12, {217}},
        {16, {21, 31, 34, 36, 44, 88, 131, 132, 148, 171, 253, 254, 260, 270, 296, 401, 405, 412, 413, 427, 459}},
        {23, {360, 431}}, {26, {45, 121, 158, 201, 238, 343, 368, 483}}, {28, {26}}, {31, {41, 222, 400}},
        {33, {160, 288}}, {36, {38}}, {37, {159, 276}}, {38, {397}}, {41, {378, 408}}, {43, {265}}, {44, {324, 411}},
        {46, {71, 92, 321, 322, 393, 394, 395, 399, 419, 422}}, {50, {173}}, {51, {162, 195, 363, 364}},
        {54, {118, 127, 129, 130, 166, 177, 227, 329, 349, 355, 381, 387, 420, 475, 479}}, {56, {470}},
        {66, {391, 432}}, {68, {327}}, {69, {146, 272, 273, 274, 275, 350, 354, 485}}, {72, {435}}, {77, {316}},
        {78, {228}}, {79, {116}}, {80, {113, 336}}, {81, {380}}, {82, {351, 353}}, {83, {375}}, {84, {141, 168, 230}},
    };
    std::map<std::int16_t, std::vector<std::int32_t>> seen;
    std::vector<std::int32_t> early, base;
    for (std::int32_t n = 0; n < kActionRecipeCount; ++n) {
        const ActionRecipe& r = ActionRecipeFor(n);
        // The marker for no sound has to be skipped, or all the silent numbers would gather under
        // one extra key and the maps would differ.
        if (r.sound != kNoBuildSound) seen[r.sound].push_back(n);
        if (r.blockingEndsEarly) early.push_back(n);
        if (r.baseConstructor) base.push_back(n);
    }
    // Comparing whole maps covers both directions: a listed number that loses or changes its
    // sound, and an unlisted number that gains one.
    EXPECT_EQ(seen, sounds);
    EXPECT_EQ(early, (std::vector<std::int32_t>{407, 415}));
    // The flag belongs to the number, not to a level. Number 388 returns in the last test, where
    // its literals need a layout of their own.
    EXPECT_EQ(base, (std::vector<std::int32_t>{99, 127, 192, 370, 371, 388, 482}));
}

// One expectation of the literal test. Levels count from 1 here while the table's array counts
// from 0, which leaves 0 free to stand for no particular level.
struct Told {
    std::int32_t number;
    std::int32_t level;  // 0: every level
    // Whole numbers, hex words and fractions share one list. A double holds every 32-bit integer
    // exactly, so 0xff4040ff arrives as 4282401023 with nothing lost.
    std::vector<double> literals;
};

TEST(ActionRecipeTableTest, TheGivenRowsAreTypedAsGiven) {
    // Used in places where other rows have a 32-bit hex word. As a double it is -1 and not
    // 4294967295, which is what 0xffffffff would become, so the two spellings cannot be exchanged
    // in these rows.
    const double W = -1;
    // A row with level 0 stands for three checks. Where the literals change with the level a row
    // names the level it was worked out for, and not every level has a row: 77 is pinned at level
    // 1, 78 at level 2 and 79 at level 3.
    std::vector<Told> told = {
        {0, 0, {0}}, {1, 0, {2}}, {2, 0, {3}}, {3, 0, {4}}, {4, 0, {1}}, {42, 0, {16}},
        {8, 0, {5, 0xff4040ff, 2}}, {15, 0, {7, W, 2}}, {17, 0, {6, 0xff40ff40, 2}},
        {6, 1, {16, 8, 24, 2, 0xff101040, 1, 3.0, 0.5}}, {6, 2, {24, 13, 32, 2, W, 1, 4.0, 0.3}},
        {10, 0, {32, 9, 8, 2, 0xff2080ff, 0, 16.0, 0.0}}, {18, 0, {0xffff2020, 2, 8, 9, 16, 24.0, 0.0}},
        {261, 1, {8, 14, 16, 24, 2, 0x80ffffff, 10.0}}, {290, 0, {34, 32, 0}},
        {137, 0, {36}}, {145, 0, {48}}, {282, 0, {88}}, {31, 0, {12, W}}, {329, 0, {92, 0xb0ffffff}},
        {355, 0, {97, 0xb0200040}}, {162, 0, {16, W}}, {264, 0, {16, 0xff000000}}, {327, 0, {64, W}},
        {363, 0, {8, 0x80ffffff}}, {45, 0, {17, 1, 0, 0, W}}, {93, 0, {26, 1, 1, 2, W}},
        {158, 0, {W, 0, 31}}, {397, 0, {0xff4040ff, 1, 23}}, {121, 0, {30, 3, 0.5}}, {257, 0, {82, 1, 0.5}},
        {160, 0, {28, 16, 80, 0, 0xff808080}}, {227, 0, {19, 32, 80, 0, W}}, {118, 0, {16, 80}},
        {475, 0, {128, 640}}, {127, 0, {16, 80}}, {71, 0, {22, 24, 8, 2, 0xff208020}},
        {210, 0, {52, 24, 3, 0, W}}, {424, 0, {108, W}}, {334, 0, {0xffff00ff, 8}}, {388, 0, {41, 0xff808080}},
        {73, 0, {1, 24, 16, 3, 48, 16, 2, 0xff20ff20, 32}}, {432, 0, {2, 52, 8, 4, 256, 16, 0, 0xffff8000, 64}},
        {115, 0, {18, 6, 120, 5, 2, 0xff208020}}, {177, 0, {16, 79, 1, 128, 64, 0}}, {265, 0, {24, 86, 2, 24, 128, 0}},
        {157, 0, {37, 6, 1, 5, 3, 32}}, {205, 0, {25, 5, 1, 17, 2, 48}},
        {422, 0, {14, 48, 2, 0xffb0b010, 6.0, 0}}, {473, 0, {9, 64, 0, 0xff80ff80, 20.0, 0}},
        {176, 0, {16, 80, 24, 2, 0xff80ff80, 5.0, 0.0}}, {438, 0, {64, 80, 32, 2, 0xffff8080, 8.0, -0.5}},
        {60, 0, {0x80ff4040, 0, 32, 21, 4.0, 0.0}}, {112, 0, {4.0, 0.0}}, {287, 0, {4.0, 0.0}},
        {32, 0, {16, 23, 24, 32, 2, 0xff808080, 6.0}}, {33, 0, {128, 24, 24, 192, 2, 0xff505050, 6.0}},
        // By level, worked out: 77-81 count 16, 48, 80 and radius 24, 96, 216; 164 count 16, 24, 32;
        // 358 interval 3, 2, 1, radius 64, 160, 320, count 8, 16, 24; 52 radius 96, 128, 160; 120 scale 5, 6, 7.
        {77, 1, {16, 23, 24, 24, 2, 0xff208020, 6.0}}, {78, 2, {48, 23, 24, 96, 2, 0xff202080, 6.0}},
        {79, 3, {80, 23, 24, 216, 2, 0xff802020, 6.0}}, {80, 1, {16, 23, 24, 24, 2, 0xff808020, 6.0}},
        {81, 3, {80, 23, 24, 216, 2, 0xff802080, 6.0}}, {437, 2, {48, 23, 24, 96, 0x21002, W, 6.0}},
        {164, 1, {16, 23, 24, 32, 2, 0xf2080080, 6.0}}, {164, 3, {32, 23, 24, 32, 2, 0xf2080080, 6.0}},
        {358, 1, {3, 100, 16, 4, 64, 8, 0, W, 32}}, {358, 2, {2, 100, 16, 4, 160, 16, 0, W, 32}},
        {358, 3, {1, 100, 16, 4, 320, 24, 0, W, 32}}, {52, 1, {96, 1}}, {52, 3, {160, 3}},
        {120, 1, {W, 5}}, {120, 2, {W, 6}}, {120, 3, {W, 7}},
    };
    for (const Told& t : told) {
        for (std::int32_t level = 1; level <= 3; ++level) {
            // Lets a level 0 row through on all three passes and any other row on one. The second
            // row of number 6 is compared at level 2 alone, which is index 1 of the array.
            if (t.level != 0 && t.level != level) continue;
            const ActionLiterals& l = ActionRecipeFor(t.number).levels[static_cast<std::size_t>(level - 1)].literals;
            // The length is settled first, and fatally, because the loop below indexes the stored
            // values by the length of the expected row.
            ASSERT_EQ(l.count, t.literals.size()) << t.number << " level " << level;
            // Equality is exact, with no tolerance. A fraction such as 0.3 matches only the same
            // double, and a value that had been rounded to float would differ.
            for (std::size_t i = 0; i < t.literals.size(); ++i)
                EXPECT_EQ(l.values[i], t.literals[i]) << t.number << " level " << level << " literal " << i;
        }
    }
}

TEST(ActionRecipeTableTest, GenericRowsHoldTheirClassesParameterCountsAndImagesInRange) {
    // Parameter count of each generic class's constructor (the spread action
    // also has its two-literal short form, which 424 and 388 use); and where
    // its image numbers sit in the tuple.
    struct Shape {
        std::set<std::uint8_t> counts;
        // Positions of the literals that must be image numbers: none for a class such as
        // FlashAction, two for ShotAction, at 0 and 1.
        std::vector<std::size_t> images;
    };
    // SpotLightAction and Action_AngelPower are the two classes of the first test that have no
    // shape here. Adding a class to this map puts its rows under both checks with no other change.
    const std::map<C, Shape> shapes = {
        {C::NormalAction, {{3}, {0}}}, {C::NormalAttack, {{1}, {0}}}, {C::AdditionAction, {{3}, {0}}},
        {C::CounterAttack, {{0}, {}}}, {C::FadeOutAttack, {{0}, {}}}, {C::FadeInOutAction, {{1}, {0}}},
        {C::ShortenAction, {{2}, {0}}}, {C::ShortenAttack, {{0}, {}}}, {C::FlashAction, {{2}, {}}},
        {C::NoEffectAction, {{0}, {}}}, {C::MAEffectAction, {{0}, {}}}, {C::ParticleAction, {{8}, {1}}},
        {C::ParticleAttack, {{7}, {3}}}, {C::EachObjParticleAction, {{6}, {0}}}, {C::SpinParticleAction, {{7}, {1}}},
        {C::SpinParticleAttack, {{6}, {3}}}, {C::MCSpinParticleAction, {{2}, {}}}, {C::UpParticleAction, {{7}, {1}}},
        {C::BreathAction, {{6}, {0}}}, {C::WeaponRainAction, {{6}, {1}}}, {C::WeaponRainAttack, {{0}, {}}},
        {C::BambooAction, {{6}, {0}}}, {C::BambooAttack, {{2}, {}}}, {C::ShotAction, {{5}, {0, 1}}},
        {C::ShotAttack, {{3}, {1, 2}}}, {C::SpinShotAction, {{3}, {0, 1}}}, {C::MultiShotAction, {{0}, {}}},
        {C::ConcentrateAction, {{5}, {0}}}, {C::ConcentrateAttack, {{0}, {}}}, {C::SubConcentrateAction, {{2}, {}}},
        {C::SubConcentrateAttack, {{2}, {}}}, {C::SpreadAction, {{5, 2}, {0}}}, {C::SpreadAttack, {{2}, {}}},
        {C::MultiSpreadAction, {{9}, {1}}}, {C::SubSpreadAction, {{0}, {}}},
    };
    // The battle effect images the sample data provides.
    constexpr std::int32_t kLastImage = 110;
    for (std::int32_t n = 0; n < kActionRecipeCount; ++n) {
        // The shape is looked up per level, since the class can change within one number: 6 must
        // have 8 literals at levels 1 and 2 and none at level 3.
        for (const ActionRecipeLevel& level : ActionRecipeFor(n).levels) {
            const auto it = shapes.find(level.cls);
            // Named classes have no shape, so their literals are not examined here.
            if (it == shapes.end()) continue;
            EXPECT_TRUE(it->second.counts.contains(level.literals.count)) << n << " " << ActionClassName(level.cls);
            // A copy, so that the exception below changes the positions for one number and not for
            // its whole class.
            std::vector<std::size_t> images = it->second.images;
            // 388 is a SpreadAttack, a class whose rows can begin with a value that is no image,
            // such as 0xffff00ff for 334; hence its empty list of positions. The row of 388 is
            // {41, 0xff808080}, with the image first, so position 0 is set for it alone.
            if (n == 388) images = {0};  // the spread action's short form
            // Both limits are allowed values, 0 as well as 110. For number 45 this checks the 17
            // and the 1 at the front of its row.
            for (const std::size_t i : images) {
                EXPECT_GE(level.literals.Int(i), 0) << n;
                EXPECT_LE(level.literals.Int(i), kLastImage) << n;
            }
        }
    }
}

}  // namespace action_recipe_table_test
}  // namespace qm
