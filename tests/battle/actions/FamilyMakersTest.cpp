/*
 * Runs the classes of the two tables through their family's maker, first with no target and an
 * all-zero row, then with a filled row and a deletion after twelve updates. The first run goes
 * through the rig's RunSchedule, which counts the hits and notes when the end countdown starts.
 * The second steps the action by hand, so that the map can be looked at once the action is gone.
 */
#include <gtest/gtest.h>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/GenericActionRig.h"
#include "battle/core/ActionTargets.h"

namespace qm::test {
namespace {

using FamilyMakersTest = GenericActionRig;

// RunSchedule dereferences the action without testing it for null, and a maker can answer a class
// of the other family with null, so a new class belongs in the table of its own maker.
constexpr ActionClass kParticleFamily[] = {
    ActionClass::ParticleAction,     ActionClass::ParticleAttack,     ActionClass::EachObjParticleAction,
    ActionClass::SpinParticleAction, ActionClass::SpinParticleAttack, ActionClass::MCSpinParticleAction,
    ActionClass::UpParticleAction,   ActionClass::BreathAction,       ActionClass::WeaponRainAction,
    ActionClass::WeaponRainAttack,   ActionClass::BambooAction,       ActionClass::BambooAttack,
};
constexpr ActionClass kShotFamily[] = {
    ActionClass::ShotAction,           ActionClass::ShotAttack,           ActionClass::SpinShotAction,
    ActionClass::MultiShotAction,      ActionClass::ConcentrateAction,    ActionClass::ConcentrateAttack,
    ActionClass::SubConcentrateAction, ActionClass::SubConcentrateAttack, ActionClass::SpreadAction,
    ActionClass::SpreadAttack,         ActionClass::MultiSpreadAction,    ActionClass::SubSpreadAction,
};

TEST_F(FamilyMakersTest, EveryClassAimedAtAnEmptySlotWithAnEmptyRowResolvesOnceAndEnds) {
    // Nothing to aim at and every literal 0: no picture may reach for a unit
    // that is not there, and the hit still comes exactly once.
    constexpr std::int32_t kEmptySlot = -1;  // no slot chosen
    ASSERT_EQ(UnitInSlot(*map, kEmptySlot), nullptr);
    const ActionLiterals empty{};
    auto run = [&](FamilyActionMaker maker, ActionClass cls) {
        const Schedule s = RunSchedule(
            [&](const CAction& prototype, CMapMode& m) { return maker(cls, empty, prototype, m); }, kEmptySlot);
        EXPECT_EQ(s.hits, 1) << ActionClassName(cls);
        // finishUpdate stays -1 when the end countdown never starts, so 1 is the lowest value a
        // finished run can have.
        EXPECT_GE(s.finishUpdate, 1) << ActionClassName(cls);
        // RunSchedule gives up after 400 updates. A lastUpdate of 400 therefore means that the
        // base update had not ended the action by then.
        EXPECT_LT(s.lastUpdate, 400) << ActionClassName(cls) << " never ended";
    };
    for (const ActionClass cls : kParticleFamily) run(&MakeParticleFamilyAction, cls);
    for (const ActionClass cls : kShotFamily) run(&MakeShotFamilyAction, cls);
}

TEST_F(FamilyMakersTest, AnActionDeletedMidWayLeavesNoMapStateBehind) {
    // These actions borrow nothing from the map: deleting one early gives
    // back its pictures only (the sanitizer build checks they are freed).
    for (const bool shots : {false, true}) {
        for (const ActionClass cls : shots ? std::span<const ActionClass>(kShotFamily)
                                           : std::span<const ActionClass>(kParticleFamily)) {
            auto prototype = Prototype();
            const ActionLiterals row{4, {8, 16, 80, 2}};
            auto action = (shots ? MakeShotFamilyAction : MakeParticleFamilyAction)(cls, row, *prototype, *map);
            ASSERT_NE(action, nullptr) << ActionClassName(cls);
            for (int u = 0; u < 12; ++u) Step(*action);
            // The action goes before the checks, so they see the map as its destructor leaves it.
            action.reset();
            EXPECT_EQ(map->timeStopAction, nullptr) << ActionClassName(cls);
            EXPECT_EQ(map->objectBlendWord, 0u) << ActionClassName(cls);
            EXPECT_EQ(map->shakeX, 0) << ActionClassName(cls);
            EXPECT_EQ(map->flagWord & CMapMode::kEventPause, 0u) << ActionClassName(cls);
        }
    }
}

}  // namespace
}  // namespace qm::test
