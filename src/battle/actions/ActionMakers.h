#pragma once
// The action classes' makers, one per family. The factory asks each in turn
// for the class a recipe names; a family answers null for a class that is not
// its own.
#include <memory>

#include "data/ActionRecipeTable.h"

namespace qm {

class CAction;
class CMapMode;

using FamilyActionMaker = std::unique_ptr<CAction> (*)(ActionClass cls, const ActionLiterals& literals,
                                                       const CAction& prototype, CMapMode& map);

// Animation, fade, flash, plain and one-after-another actions.
std::unique_ptr<CAction> MakeGenericAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map);
// Particle bursts, breath, weapon rain and bamboo.
std::unique_ptr<CAction> MakeParticleFamilyAction(ActionClass cls, const ActionLiterals& literals,
                                                  const CAction& prototype, CMapMode& map);
// Shots, gathering and spreading.
std::unique_ptr<CAction> MakeShotFamilyAction(ActionClass cls, const ActionLiterals& literals,
                                              const CAction& prototype, CMapMode& map);
// Magic, light and healing actions.
std::unique_ptr<CAction> MakeMagicAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                         CMapMode& map);
std::unique_ptr<CAction> MakeMagicAction2(ActionClass cls, const ActionLiterals& literals, const CAction& prototype, CMapMode& map);
// Movement, dash, dance, strike and marking actions.
std::unique_ptr<CAction> MakeBodyAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                        CMapMode& map);
// Special results and staged actions.
std::unique_ptr<CAction> MakeSpecialAction(ActionClass cls, const ActionLiterals& literals, const CAction& prototype,
                                           CMapMode& map);
std::unique_ptr<CAction> MakeSpecialAction2(ActionClass cls, const ActionLiterals& literals, const CAction& prototype, CMapMode& map);

}  // namespace qm
