#pragma once
// Name lists for new party members and other generated people, and the
// generators that make names up from the lists or from random characters or
// syllables. Every generator draws from RandInt, so a seeded input state gives
// the same names.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

inline constexpr int kPersonNameSetCount = 10;
inline constexpr int kPersonNameListCount = 3;

// What each list of a set holds, as the generators read them.
inline constexpr int kMaleGivenNameList = 0;
inline constexpr int kFemaleGivenNameList = 1;
inline constexpr int kFamilyNameList = 2;

// Sets whose names are made by rule rather than drawn from lists.
inline constexpr std::int32_t kArabicNameSet = 5;   // family names join two of its given names
inline constexpr std::int32_t kKatakanaNameSet = 6;  // random katakana
inline constexpr std::int32_t kMachineNameSet = 7;   // "%d号機" with the machine counter
inline constexpr std::int32_t kSyllableNameSet = 8;  // pa-row syllables
inline constexpr std::int32_t kByteNameSet = 9;      // random bytes

// Names are CP932 text owned by the game data; a list only points at them.
using PersonNameList = std::vector<std::string_view>;

// The names of one culture or kind of being.
class CPersonNameSet {
public:
    explicit CPersonNameSet(std::int32_t number) : setNumber(number) {}

    std::int32_t setNumber;  // 0..9, the set's index in g_PersonNameSets
    std::array<PersonNameList, kPersonNameListCount> lists;
};

// The ten sets, numbered by their index. A new table (as at program start, or
// after a reset) holds every set with its number and empty lists.
class CPersonNameSetTable {
public:
    CPersonNameSetTable() : sets_(NumberedSets(std::make_index_sequence<kPersonNameSetCount>())) {}

    CPersonNameSet& operator[](std::size_t set) { return sets_[set]; }
    const CPersonNameSet& operator[](std::size_t set) const { return sets_[set]; }
    auto begin() { return sets_.begin(); }
    auto end() { return sets_.end(); }
    auto begin() const { return sets_.begin(); }
    auto end() const { return sets_.end(); }
    static constexpr std::size_t size() { return kPersonNameSetCount; }

private:
    template <std::size_t... Numbers>
    static std::array<CPersonNameSet, kPersonNameSetCount> NumberedSets(std::index_sequence<Numbers...>) {
        return {CPersonNameSet(static_cast<std::int32_t>(Numbers))...};
    }

    std::array<CPersonNameSet, kPersonNameSetCount> sets_;
};

extern CPersonNameSetTable g_PersonNameSets;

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

// Drawing a new member's names. A job's name word holds its preferred set in
// bits 0..3 and its members' gender in kMaleNames and kFemaleNames (neither
// bit: male; both: either, drawn at each try). The game record lends the ten
// set weights (which let the sets of the jobs that have joined mix into each
// other's names as the years pass) and the machine counter; the generators
// read nothing else of it.
inline constexpr std::uint32_t kPreferredSetMask = 0xF;
inline constexpr std::uint32_t kMaleNames = 0x100;
inline constexpr std::uint32_t kFemaleNames = 0x200;
inline constexpr int kGivenNameTries = 32;
inline constexpr std::string_view kNamelessName = "ナナシ";

using NameSetWeights = std::span<const std::int32_t, kPersonNameSetCount>;
// Whether a member in one of the party slots in use already bears the name.
using NameInUse = std::function<bool(std::string_view)>;

// The set of one draw: mostly the preferred set; once its weight passes 20,
// sometimes a set chosen by every set's weight above 20. A preferred set
// outside 0..9 counts as set 0.
std::int32_t ChooseNameSet(std::uint32_t nameWord, NameSetWeights weights);
// A given name no party member bears, each of up to 32 tries with a new set
// choice; after 32 failed tries the last text when it is not empty (so it may
// be a name in use), else "ナナシ". Always ends, even when every name is taken.
std::string GenerateGivenName(std::uint32_t nameWord, NameSetWeights weights, std::int32_t machineCounter,
                              const NameInUse& nameInUse);
// A family name of one set choice, without retry; empty for sets 7 and 8.
std::string GenerateFamilyName(std::uint32_t nameWord, NameSetWeights weights);

}  // namespace qm
