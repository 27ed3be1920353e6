#pragma once
// Small services several actions share: an accelerating particle, a random bright colour, draining the
// party's consumables and taking a piece of a party unit's equipment.
#include <cstdint>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// Appends to the action's effects one particle of effect image `image` that
// starts up to `spread` pixels behind (x, y), roughly opposite its flight,
// flies through it at `speed` and speeds up by half to all of
// `acceleration` in a direction of its own. Five draws: the flight's angle,
// the acceleration's angle and size, the start's angle and distance.
void SpawnAccelarateEffect(CAction& action, std::int32_t image, std::int32_t spread, std::int32_t blend,
                           std::uint32_t colour, double x, double y, double speed, double acceleration);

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
