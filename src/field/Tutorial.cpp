#include "field/Tutorial.h"

namespace qm {

std::unique_ptr<CTutorial> g_Tutorial;

void EndTutorial() { g_Tutorial.reset(); }

}  // namespace qm
