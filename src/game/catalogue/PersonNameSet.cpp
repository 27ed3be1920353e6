#include "game/catalogue/PersonNameSet.h"

#include <algorithm>

#include "platform/Random.h"

namespace qm {

std::array<CPersonNameSet, kPersonNameSetCount> g_PersonNameSets;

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
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(RandInt(static_cast<std::int32_t>(names.size())))];
}

}  // namespace

std::string RandomName(std::span<const std::string_view> names) { return std::string(PickName(names)); }

std::string RandomTwoPartName(std::span<const std::string_view> names) {
    const std::string_view first = PickName(names);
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
    const std::int32_t length = RandInt(maximum - minimum + 1) + minimum;
    std::string text;
    for (std::int32_t i = 0; i < length; ++i) {
        auto trail = static_cast<unsigned char>(kFirstKatakanaTrail + RandInt(kKatakanaTrailCount));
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

}  // namespace qm
