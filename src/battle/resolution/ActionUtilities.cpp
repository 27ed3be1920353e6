/*
 * Provides helpers that spawn a particle, pick a colour and take things from the party. The
 * particle is handed to the action's effect list, which owns it from then on. The stealing helpers
 * change the shared game record or a member's equipment, report through the map's log and return
 * whether anything was taken. Random draws are made one per statement, which fixes their order.
 */
#include "battle/resolution/ActionUtilities.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "battle/core/Action.h"
#include "battle/effects/MoveEffects.h"
#include "battle/resolution/BattleMessage.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::uint32_t kOpaque = 0xff000000;
// Angles are drawn in 512ths of a turn.
constexpr double kAngleStep = 2.0 * std::numbers::pi / 512.0;
constexpr std::array<std::uint32_t, 3> kBrightValues{32, 128, 255};
constexpr std::uint32_t kDrainLogColour = 0xff800000;
constexpr std::uint32_t kStolenPartyColour = 0xff800000;
constexpr std::uint32_t kStolenEnemyColour = 0xff000080;
constexpr std::uint32_t kBareColour = 0xff404040;

// An unknown id gives an empty string instead of null, because the result goes straight to a %s in
// the log lines.
const char* ItemName(std::int32_t itemId) {
    const CItemData* record = FindItem(itemId);
    return record != nullptr ? record->GetText() : "";
}

}  // namespace

void SpawnAccelarateEffect(CAction& action, std::int32_t image, std::int32_t spread, std::int32_t blend,
                           std::uint32_t colour, double x, double y, double speed, double acceleration) {
    const double flight = RandInt(512) * kAngleStep;
    const double push = RandInt(512) * kAngleStep;
    const std::int32_t pushSize = RandInt(256);
    // The factor runs from 256/512 to 511/512, so the push is at least half of the acceleration
    // and just under all of it.
    const double size = (256 + pushSize) * acceleration / 512;
    const std::int32_t aside = RandInt(192);
    // The offset is -96 to 95 steps of 1/512 turn, about 67 degrees to either side of the flight
    // direction. The start point lies backwards along this angle.
    const double back = flight + (aside - 96) * kAngleStep;
    const std::int32_t distance = RandInt(512);
    // With a spread of 64 and a draw of 256 the particle starts 32 pixels away. The full spread is
    // never quite reached.
    const double d = static_cast<double>(distance) * spread / 512;
    const double startX = std::trunc(x - std::cos(back) * d);
    const double startY = std::trunc(y - std::sin(back) * d);
    action.effects.push_back(std::make_unique<CAccelarateEffect>(image, startX, startY, blend, colour,
                                                                 speed * std::cos(flight), speed * std::sin(flight),
                                                                 size * std::cos(push), size * std::sin(push)));
}

std::uint32_t RandomBrightColour() {
    std::uint32_t colour = kOpaque;
    for (const std::uint32_t value : kBrightValues) {
        const std::int32_t channel = RandInt(3);
        // Draws of 2, 0, 2 put 32 in red, 128 in blue and 255 in red, giving 0xffff0080. Since 255
        // always lands somewhere, at least one channel is at full strength.
        colour |= value << (8 * channel);
    }
    return colour;
}

bool StealConsumables(CMapMode& map, std::int32_t count) {
    std::array<std::int32_t, kConsumableSlotCount> charged{};
    std::int32_t left = 0;
    for (std::int32_t slot = 0; slot < kConsumableSlotCount; ++slot) {
        const CConsumableSlot& consumable = g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)];
        // Collects the indices of slots that hold an item with charge left, packed at the front,
        // so the draws below cannot pick an empty or drained slot.
        if (consumable.itemId != kNoItem && consumable.charge.Get() > 0) charged[static_cast<std::size_t>(left++)] = slot;
    }
    // A zero or negative count skips the loop, and the function returns false.
    const std::int32_t drained = count < left ? count : left;
    for (std::int32_t n = 0; n < drained; ++n) {
        const std::int32_t r = RandInt(left);
        CConsumableSlot& consumable = g_GameRecord.consumableSlots[static_cast<std::size_t>(charged[static_cast<std::size_t>(r)])];
        const auto before = static_cast<std::int32_t>(consumable.charge.Get());
        consumable.charge.Set(0);
        char line[256];
        std::snprintf(line, sizeof line, "　%s : %d％ -> 0％", ItemName(consumable.itemId), static_cast<int>(before));
        map.AddMapLog(line, kDrainLogColour, -1, 0);
        // Closes the gap so that no slot is drawn twice: {0, 2, 5} with r = 1 becomes {0, 5}, and
        // left drops to 2.
        for (std::int32_t i = r; i + 1 < left; ++i)
            charged[static_cast<std::size_t>(i)] = charged[static_cast<std::size_t>(i + 1)];
        --left;
    }
    return drained > 0;
}

bool StealEquipment(CMapMode& map, CBattleObj& target, const CBattleObj& thief, std::int32_t equipSlot,
                    bool reportWhenBare) {
    auto* player = dynamic_cast<CPlayerObj*>(&target);
    if (player == nullptr || player->member == nullptr) return false;
    // Checked before the slot is used as an index. The member's equipment is untouched on this
    // path.
    if (equipSlot < 0 || equipSlot >= kEquipSlotCount) {
        Log(LogLevel::Warning, "Equipment slot %d to steal from does not exist; nothing taken",
            static_cast<int>(equipSlot));
        return false;
    }
    CPlayerCharacter& member = *player->member;
    std::int32_t& held = member.equipment.items[static_cast<std::size_t>(equipSlot)];
    // held is a reference into the equipment, so the id has to be saved before the slot is
    // emptied.
    const std::int32_t itemId = held;
    held = kNoItem;
    // Recomputed after the slot is emptied so that the parameters no longer include the item. This
    // also runs for a slot that was already bare.
    member.ComputeBaseParams();
    if (itemId == kNoItem) {
        if (reportWhenBare) AddUnitLog(map, target, "装備を身につけていない！", kBareColour, kBareColour, -1);
        return false;
    }
    AddLegacy(g_GameRecord, map.areaNumber, TruncatedToInt(thief.x), TruncatedToInt(thief.y)).Add(itemId, 1);
    char line[256];
    std::snprintf(line, sizeof line, "%sを奪われた！", ItemName(itemId));
    AddUnitLog(map, target, line, kStolenPartyColour, kStolenEnemyColour, -1);
    // Flags and automatic statuses are refreshed only after a real theft, once the item is off the
    // member.
    target.RefreshFlags();
    member.RefreshAutoStatuses();
    return true;
}

}  // namespace qm
