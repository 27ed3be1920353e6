/*
 * Makes the boss, field, power and staged actions, the counterpart of MakeSpecialAction for a
 * separate set of classes. It picks the constructor by class, and four cases turn the recipe's
 * literals into a parameter struct first. Some constructors act as soon as they run, as the great
 * dispel does on the party, so an object made here must not be built just to be looked at.
 */
#include <memory>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/special/BossActions.h"
#include "battle/actions/special/FieldActions.h"
#include "battle/actions/special/PowerActions.h"
#include "battle/actions/special/StagedActions.h"

namespace qm {

// Ownership goes to the caller, who must be ready for null. A new class needs its own case in one
// of the two switches, or both answer null for it.
std::unique_ptr<CAction> MakeSpecialAction2(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                            CMapMode& map) {
    switch (cls) {
        case ActionClass::Action_CurseWord:
            return std::make_unique<CAction_CurseWord>(prototype, map, CurseWordParams::From(literals));
        case ActionClass::Action_A_Runic:
            return std::make_unique<CAction_A_Runic>(prototype, map);
        case ActionClass::Action_138:
            return std::make_unique<CAction_138>(prototype, map);
        case ActionClass::Action_214:
            return std::make_unique<CAction_214>(prototype, map);
        case ActionClass::Action_220:
            return std::make_unique<CAction_220>(prototype, map);
        case ActionClass::Action_259:
            return std::make_unique<CAction_259>(prototype, map);
        case ActionClass::Action_KillLastBoss:
            return std::make_unique<CAction_KillLastBoss>(prototype, map);
        case ActionClass::Action_KillBoss:
            return std::make_unique<CAction_KillBoss>(prototype, map);
        case ActionClass::Action_320:
            return std::make_unique<CAction_320>(prototype, map);
        case ActionClass::Action_323:
            return std::make_unique<CAction_323>(prototype, map);
        case ActionClass::Action_346:
            return std::make_unique<CAction_346>(prototype, map);
        case ActionClass::Action_359:
            return std::make_unique<CAction_359>(prototype, map);
        case ActionClass::Action_367:
            return std::make_unique<CAction_367>(prototype, map);
        case ActionClass::Action_377:
            return std::make_unique<CAction_377>(prototype, map);
        case ActionClass::Action_384:
            return std::make_unique<CAction_384>(prototype, map);
        case ActionClass::Action_407:
            return std::make_unique<CAction_407>(prototype, map);
        case ActionClass::Action_415:
            return std::make_unique<CAction_415>(prototype, map);
        case ActionClass::Action_416:
            return std::make_unique<CAction_416>(prototype, map);
        case ActionClass::Action_421:
            return std::make_unique<CAction_421>(prototype, map);
        case ActionClass::Action_Babyron:
            // Literals are read by position: the first is the map number and the second switches
            // the sacrifice on when it is not 0, so 7 and 1 mean map 7 with the sacrifice.
            return std::make_unique<CAction_Babyron>(prototype, map, BabyronParams::From(literals));
        case ActionClass::Action_AngelPower:
            // Expects colour, power bit and particle blend in that order; swapping the last two in
            // a recipe would mark the target with the wrong power.
            return std::make_unique<CAction_AngelPower>(prototype, map, AngelPowerParams::From(literals));
        case ActionClass::Action_SuperDispel:
            return std::make_unique<CAction_SuperDispel>(prototype, map);
        case ActionClass::Action_Sanctuary:
            // Takes the colour first and the blend second, with no bit between them as the angel
            // power has.
            return std::make_unique<CAction_Sanctuary>(prototype, map, SanctuaryParams::From(literals));
        case ActionClass::Action_Timestop:
            return std::make_unique<CAction_Timestop>(prototype, map);
        // A class outside this list is not an error here and is not logged; the caller just gets
        // null.
        default:
            return nullptr;
    }
}

}  // namespace qm
