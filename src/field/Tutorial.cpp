#include "field/Tutorial.h"

namespace qm {

CTutorial* g_Tutorial = nullptr;

}  // namespace qm
