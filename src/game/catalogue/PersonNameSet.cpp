/*
 * Makes up given and family names for generated people. Both generators first choose a name set
 * from the name word and the ten weights, then draw from that set's lists or build text from
 * random characters, syllables or the machine counter. A given name is redrawn while it is empty
 * or taken, up to a fixed number of tries; a family name is drawn once. The draws share one
 * RandInt sequence, so adding, dropping or reordering one changes the names that follow from the
 * same seed.
 */
#include "game/catalogue/PersonNameSet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Random.h"

namespace qm {

CPersonNameSetTable g_PersonNameSets;

namespace {

constexpr char kMiddleDot = '\xA5';  // half-width katakana middle dot
constexpr unsigned char kKatakanaLead = 0x83;
constexpr unsigned char kFirstKatakanaTrail = 0x40;  // "ァ"
constexpr int kKatakanaTrailCount = 86;
constexpr unsigned char kNoTrailByte = 0x7F;  // not a CP932 trail byte
constexpr std::array<std::string_view, 6> kSyllables = {"パ", "ピ", "プ", "ペ", "ポ", "ル"};
constexpr int kFewestSyllables = 4;
constexpr int kSyllableSpread = 3;
constexpr int kByteStringLength = 12;
constexpr int kFirstPrintableByte = 32;
constexpr int kPrintableByteSpread = 224;
constexpr unsigned char kDelete = 127;

std::string_view PickName(std::span<const std::string_view> names) {
    // Keeps RandInt from being asked for a number out of zero entries.
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(RandInt(static_cast<std::int32_t>(names.size())))];
}

}  // namespace

std::string RandomName(std::span<const std::string_view> names) { return std::string(PickName(names)); }

std::string RandomTwoPartName(std::span<const std::string_view> names) {
    const std::string_view first = PickName(names);
    // Compares text rather than position, so a list that repeats one name has no second name. The
    // redraw loop below can end only because this check has passed.
    const bool hasOther = std::ranges::any_of(names, [first](std::string_view name) { return name != first; });
    if (!hasOther) return std::string(first);
    std::string_view second = PickName(names);
    while (second == first) second = PickName(names);
    std::string name(first);
    name += kMiddleDot;
    name += second;
    return name;
}

std::string RandomKatakana(std::int32_t maximum, std::int32_t minimum) {
    // Both bounds can come up: 6 and 3 give RandInt(4) + 3, so 3 to 6 characters of two bytes
    // each.
    const std::int32_t length = RandInt(maximum - minimum + 1) + minimum;
    std::string text;
    for (std::int32_t i = 0; i < length; ++i) {
        auto trail = static_cast<unsigned char>(kFirstKatakanaTrail + RandInt(kKatakanaTrailCount));
        // Draws 0 to 85 give trail bytes 0x40 to 0x95. Draw 63 lands on 0x7F and moves up to 0x80,
        // the same character as draw 64.
        if (trail == kNoTrailByte) ++trail;
        text += static_cast<char>(kKatakanaLead);
        text += static_cast<char>(trail);
    }
    return text;
}

std::string RandomSyllableName() {
    const std::int32_t count = kFewestSyllables + RandInt(kSyllableSpread);
    std::string name;
    for (std::int32_t i = 0; i < count; ++i)
        name += kSyllables[static_cast<std::size_t>(RandInt(static_cast<std::int32_t>(kSyllables.size())))];
    return name;
}

std::string RandomByteString() {
    std::string text;
    for (int i = 0; i < kByteStringLength; ++i) {
        auto byte = static_cast<unsigned char>(kFirstPrintableByte + RandInt(kPrintableByteSpread));
        if (byte == kDelete) --byte;
        text += static_cast<char>(byte);
    }
    return text;
}

namespace {

constexpr std::int32_t kChoiceDrawRange = 256;
// A set's weight counts towards mixing only above this.
constexpr std::int32_t kMixingThreshold = 20;
constexpr std::int32_t kGivenKatakanaMost = 6;
constexpr std::int32_t kGivenKatakanaFewest = 3;
constexpr std::int32_t kFamilyKatakanaMost = 8;
constexpr std::int32_t kFamilyKatakanaFewest = 4;
constexpr std::string_view kMachineSuffix = "号機";

std::int32_t PreferredSet(std::uint32_t nameWord) {
    const auto set = static_cast<std::int32_t>(nameWord & kPreferredSetMask);
    // The mask lets 0 to 15 through, so 10 to 15 must be turned away before the result indexes the
    // weights and the sets.
    return set < kPersonNameSetCount ? set : 0;
}

std::int64_t MixingShare(std::int32_t weight) {
    // Widened before subtracting so that a very low weight cannot overflow. A weight of 25 has
    // share 5; 20 or less has none.
    return std::max<std::int64_t>(0, std::int64_t{weight} - kMixingThreshold);
}

// A set drawn by the shares of all ten sets; the preferred one when no set
// has a share.
std::int32_t DrawMixedSet(std::int32_t preferred, NameSetWeights weights) {
    std::int64_t total = 0;
    for (std::int32_t weight : weights) total += MixingShare(weight);
    if (total < 1) return preferred;
    // Weights come from save files; a total past the draw's range is cut to it.
    const std::int64_t draw =
        RandInt(static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())));
    // Walks the shares as adjoining ranges. With weights 25 for set 0, 30 for set 2 and 0
    // elsewhere, the shares are 5 and 10: draws 0 to 4 pick set 0, draws 5 to 14 set 2. A set
    // without a share leaves the running sum unchanged and is never picked.
    std::int64_t running = 0;
    for (std::int32_t set = 0; set < kPersonNameSetCount; ++set) {
        running += MixingShare(weights[static_cast<std::size_t>(set)]);
        if (running > draw) return set;
    }
    return preferred;
}

const PersonNameList& NameList(std::int32_t set, int list) {
    return g_PersonNameSets[static_cast<std::size_t>(set)].lists[static_cast<std::size_t>(list)];
}

bool DrawsFemaleName(std::uint32_t nameWord) {
    const bool male = (nameWord & kMaleNames) != 0;
    const bool female = (nameWord & kFemaleNames) != 0;
    // Only a word with both bits spends a random number here.
    if (male && female) return RandInt(2) == 1;
    return female;
}

std::string MaleGivenName(std::int32_t set, std::int32_t machineCounter) {
    switch (set) {
    case kKatakanaNameSet: return RandomKatakana(kGivenKatakanaMost, kGivenKatakanaFewest);
    // The counter is read but not advanced, so every try that lands on this set within one call
    // gives the same text.
    case kMachineNameSet: return std::to_string(machineCounter) + std::string(kMachineSuffix);
    case kSyllableNameSet: return RandomSyllableName();
    case kByteNameSet: return RandomByteString();
    default: return RandomName(NameList(set, kMaleGivenNameList));
    }
}

}  // namespace

std::int32_t ChooseNameSet(std::uint32_t nameWord, NameSetWeights weights) {
    const std::int32_t preferred = PreferredSet(nameWord);
    const std::int32_t draw = RandInt(kChoiceDrawRange);
    // With a weight of 120, draws 101 to 255 keep the preferred set and draws 0 to 100 go on to
    // the shares, where it may still be picked. A weight below 20 always keeps it; from 275 up the
    // shares always decide.
    if (std::int64_t{draw} > std::int64_t{weights[static_cast<std::size_t>(preferred)]} - kMixingThreshold)
        return preferred;
    return DrawMixedSet(preferred, weights);
}

std::string GenerateGivenName(std::uint32_t nameWord, NameSetWeights weights, std::int32_t machineCounter,
                              const NameInUse& nameInUse) {
    std::string name;
    for (int attempt = 0; attempt < kGivenNameTries; ++attempt) {
        const std::int32_t set = ChooseNameSet(nameWord, weights);
        // The rule-made sets apply to male names only; a female draw reads the chosen set's female
        // list whatever the set. An empty list gives an empty name, which uses up the try.
        name = DrawsFemaleName(nameWord) ? RandomName(NameList(set, kFemaleGivenNameList))
                                         : MaleGivenName(set, machineCounter);
        if (!name.empty() && !nameInUse(name)) return name;
    }
    // A small set, or a fixed machine serial, may have no free name: the last
    // draw stands rather than trying forever.
    return name.empty() ? std::string(kNamelessName) : name;
}

std::string GenerateFamilyName(std::uint32_t nameWord, NameSetWeights weights) {
    // This choice is separate from the one made for the given name, so the two names can come from
    // different sets.
    const std::int32_t set = ChooseNameSet(nameWord, weights);
    switch (set) {
    case kArabicNameSet: return RandomTwoPartName(NameList(set, kMaleGivenNameList));
    case kKatakanaNameSet: return RandomKatakana(kFamilyKatakanaMost, kFamilyKatakanaFewest);
    case kMachineNameSet:
    case kSyllableNameSet: return {};
    case kByteNameSet: return RandomByteString();
    default: return RandomName(NameList(set, kFamilyNameList));
    }
}

}  // namespace qm
