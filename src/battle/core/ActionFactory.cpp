/*
 * Turns an action number into a running action. CreateAction rejects bad input, looks up the
 * recipe for the asked level, packs the request into a prototype and hands both to
 * MakeActionOfClass, which asks the family makers in turn. The result is reported to the optional
 * creation listener, moved into map.runningActions and only then announced to the actor's
 * conditions and the map's special conditions, so those handlers run with the action already in
 * the list.
 */
#include "battle/core/ActionFactory.h"

#include <array>
#include <bitset>
#include <string_view>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/generic/PlainActions.h"
#include "battle/core/Action.h"
#include "battle/core/ActionTargets.h"
#include "battle/resolution/BattleMessage.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "platform/sound/GGSound.h"

namespace qm {
namespace {

// The number whose first level sends the fall's event before it is built.
constexpr std::int32_t kFallAction = 6;
// Special-condition events the factory sends.
constexpr std::int32_t kPartyActionEvent = 0;
constexpr std::int32_t kHostileActionEvent = 1;
constexpr std::int32_t kFallEvent = 6;
constexpr std::int32_t kFellowAttackEvent = 7;
constexpr std::int32_t kActionStartCondition = 0x11;
constexpr std::uint32_t kAttackBit = 0x100;
constexpr std::int32_t kPartySlots = 5;

ActionCreationListener g_creationListener = nullptr;

// The first maker to return an action wins, so the order matters only where two makers answer for
// the same class.
constexpr std::array<FamilyActionMaker, 8> kFamilies = {
    MakeGenericAction, MakeParticleFamilyAction, MakeShotFamilyAction, MakeMagicAction,
    MakeMagicAction2,  MakeBodyAction,           MakeSpecialAction,    MakeSpecialAction2,
};

}  // namespace

std::span<const FamilyActionMaker> ActionFamilyMakers() { return kFamilies; }

void SetActionCreationListener(ActionCreationListener listener) { g_creationListener = listener; }

std::unique_ptr<CAction> MakeActionOfClass(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map) {
    for (const FamilyActionMaker family : kFamilies) {
        if (std::unique_ptr<CAction> made = family(cls, literals, prototype, map)) return made;
    }
    // A recipe naming a class no family builds: said once per class, and the
    // hit still resolves, without an effect of its own.
    static std::bitset<256> reported;
    // The bitset's operator[] does no range check, so class values must stay below 256.
    const auto index = static_cast<std::size_t>(cls);
    if (!reported[index]) {
        reported[index] = true;
        const std::string_view name = ActionClassName(cls);
        Log(LogLevel::Error, "action class %.*s (%u) is built by no family: made as the no-effect action",
            static_cast<int>(name.size()), name.data(), static_cast<unsigned>(index));
    }
    return std::make_unique<CNoEffectAction>(prototype);
}

CAction* CreateAction(CMapMode& map, CBattleObj* actor, std::int32_t number, std::int32_t level,
                      std::int32_t targetSlot, std::int32_t countsForRecord, std::int32_t showName,
                      std::int32_t blocking) {
    if (actor == nullptr) return nullptr;
    if (number < 0 || number >= kActionNumberCount) {
        Log(LogLevel::Warning, "action %d of slot %d not made: no such action", static_cast<int>(number),
            static_cast<int>(actor->index));
        return nullptr;
    }
    // Every number reads the record's level block, so a level outside it
    // builds nothing (the recipe table has no class for it either).
    if (level < 1 || level > 3) {
        Log(LogLevel::Warning, "action %d of slot %d not made: level %d is not 1 to 3", static_cast<int>(number),
            static_cast<int>(actor->index), static_cast<int>(level));
        return nullptr;
    }
    if (showName != 0) LogActionUse(map, *actor, number, level);

    // The prototype dies when this call returns while the action lives on in the map, so a maker
    // has to copy what it needs from it.
    const CAction prototype(map, actor, number, level, targetSlot, countsForRecord != 0, blocking != 0);
    ActionRecipeLevel recipe;  // the empty rows build the no-effect action
    std::int16_t sound = kNoBuildSound;
    bool endsEarly = false;
    // A number past the recipe table but below kActionNumberCount keeps the defaults above: no
    // sound, no early end and the default recipe.
    if (number < kActionRecipeCount) {
        const ActionRecipe& row = ActionRecipeFor(number);
        // The level check above keeps this index in range: level 1 reads levels[0] and level 3
        // reads levels[2].
        recipe = row.levels[static_cast<std::size_t>(level - 1)];
        sound = row.sound;
        endsEarly = row.blockingEndsEarly;
    }
    if (sound != kNoBuildSound && g_GameRecord.OptionWord(kSeVolumeWord) != 0)
        GGSound_Play(static_cast<unsigned>(sound), false);
    // Unlike the events after the build, this one carries the target slot as its value, not the
    // action number or the skill word.
    if (number == kFallAction && level == 1) map.NotifySpCondEvent(kFallEvent, targetSlot);

    std::unique_ptr<CAction> action = MakeActionOfClass(recipe.cls, recipe.literals, prototype, map);
    // The flag is only ever raised here; a row without it leaves whatever the maker set.
    if (endsEarly) action->blockingEndsEarly = true;
    if (g_creationListener != nullptr) {
        // An action that counts for the record and blocks, but shows no name, gives 1 | 0 | 4 = 5.
        const std::int32_t flags =
            (countsForRecord != 0 ? 1 : 0) | (showName != 0 ? 2 : 0) | (blocking != 0 ? 4 : 0);
        g_creationListener({map.mapFrameCounter, actor->index, number, level, targetSlot, flags, recipe.cls});
    }

    // Taken before the move, which leaves the unique_ptr null.
    CAction* made = action.get();
    map.runningActions.push_back(std::move(action));

    actor->NotifyCondition(kActionStartCondition, number);
    if (actor->IsHostile()) {
        map.NotifySpCondEvent(kHostileActionEvent, number);
    } else {
        const CComSkillData* record = ActionRecord(number);
        // Without a skill record the word is 0: the party event still goes out, and the fellow
        // attack test below fails.
        const std::uint32_t word = record != nullptr ? record->skillClass : 0;
        const auto flagWord = static_cast<std::int32_t>(word);
        map.NotifySpCondEvent(kPartyActionEvent, flagWord);
        // Slots 0 to 4 count as fellows here. An actor in slot 2 with an attack aimed at slot 4
        // sends the event; the same attack aimed at slot 2 or slot 7 does not.
        if (targetSlot >= 0 && targetSlot < kPartySlots && targetSlot != actor->index && (word & kAttackBit) != 0)
            map.NotifySpCondEvent(kFellowAttackEvent, flagWord);
    }
    return made;
}

}  // namespace qm
