/*
 * Chooses name sets and makes default names from a name word, weighted by the record's leading
 * counters. A given name also gets the record's serial and a test for names already borne in the
 * party; a family name gets neither.
 */
#include "game/record/DefaultNames.h"

#include <algorithm>
#include <span>

#include "game/catalogue/PersonNameSet.h"

namespace qm {
namespace {

static_assert(kCounterCount >= kPersonNameSetCount, "each name set has a year counter");

NameSetWeights Weights(const CGameRecord& record) {
    return std::span(record.counters).first<kPersonNameSetCount>();
}

}  // namespace

std::int32_t ChooseNameSet(std::uint32_t nameWord, const CGameRecord& record) {
    return ChooseNameSet(nameWord, Weights(record));
}

std::string MakeDefaultName(const CGameRecord& record, std::uint32_t nameWord) {
    // Party entries not in use are passed over, so a name left in one stays free.
    const auto borne = [&record](std::string_view name) {
        return std::ranges::any_of(record.party, [name](const CPlayerCharacter& member) {
            return member.inUse != 0 && member.name == name;
        });
    };
    return GenerateGivenName(nameWord, Weights(record), record.nameSerial, borne);
}

std::string MakeDefaultSubName(const CGameRecord& record, std::uint32_t nameWord) {
    return GenerateFamilyName(nameWord, Weights(record));
}

}  // namespace qm
