#pragma once

namespace qm {

// Sets up the help categories at start-up.
void InitHelpCategories();

}  // namespace qm
