#pragma once
// A mutator for save-slot bodies that reaches the stored numbers. Most bytes
// of a slot are flags, ids and counts, and a stored number's eight bytes are
// masked by its factor, so a flipped bit turns it into a random double that
// rarely means anything. Half the mutations therefore find the stored numbers
// of the body (nine bytes that decode, under a factor other than 0, to a whole
// number of the size a game keeps) and give one of them a value no game
// writes: NaN, an infinity, a number past any cap, a fraction. The other half
// are libFuzzer's own. The targets close every body with its checksum, so
// each mutant is a slot that the load reads through to its records.
#include <cstddef>
#include <cstdint>

namespace qm::fuzz {

std::size_t MutateSaveSlot(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed);

}  // namespace qm::fuzz
