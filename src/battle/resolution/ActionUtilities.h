#pragma once
// Small services several actions share: a random bright colour, draining the
// party's consumables and taking a piece of a party unit's equipment.
#include <cstdint>

namespace qm {

class CBattleObj;
class CMapMode;

// Opaque black with 32, 128 and 255 put, in this order, into channels drawn
// one by one (0 blue, 1 green, 2 red); two values in one channel are ORed.
// Three draws.
std::uint32_t RandomBrightColour();

// Drains up to `count` of the party's charged consumable slots, chosen at
// random, to 0 %, each with a log line; the slots keep their items. Whether
// any was drained.
bool StealConsumables(CMapMode& map, std::int32_t count);

// Takes the item in equipment slot `equipSlot` from a party unit: it lies
// where the thief stands as lost property, and the unit is told. Whether
// something was taken; enemies and guests lose nothing and hear nothing, a
// bare slot is reported only with `reportWhenBare`.
bool StealEquipment(CMapMode& map, CBattleObj& target, const CBattleObj& thief, std::int32_t equipSlot,
                    bool reportWhenBare);

}  // namespace qm
