#pragma once
// Name lists for new party members and other generated people, and the
// generators that make names up from random characters or syllables. Every
// generator draws from RandInt, so a seeded input state gives the same names.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr int kPersonNameSetCount = 10;
inline constexpr int kPersonNameListCount = 3;

// Names are CP932 text owned by the game data.
using PersonNameList = std::vector<std::string_view>;

struct CPersonNameSet {
    std::int32_t number = 0;
    std::array<PersonNameList, kPersonNameListCount> lists;
};

extern std::array<CPersonNameSet, kPersonNameSetCount> g_PersonNameSets;

// A random entry of the list; empty for an empty list.
std::string RandomName(std::span<const std::string_view> names);
// Two different entries joined by the half-width middle dot. A list without
// two different entries gives its one name alone rather than drawing forever.
std::string RandomTwoPartName(std::span<const std::string_view> names);
// minimum..maximum random full-width katakana from "ァ" on; empty when the
// drawn length is 0 or less.
std::string RandomKatakana(std::int32_t maximum, std::int32_t minimum);
// Four to six syllables of the pa-row and "ル".
std::string RandomSyllableName();
// Twelve random printable single bytes and upper-half bytes (never DEL).
std::string RandomByteString();

}  // namespace qm
