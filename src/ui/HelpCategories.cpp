#include "ui/HelpCategories.h"

namespace qm {

void InitHelpCategories() {}

}  // namespace qm
