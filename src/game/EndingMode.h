#pragma once
#include "game/Mode.h"

namespace qm {

// Stand-in until the mode is built: shows its name.
class CEndingMode final : public CMode {
public:
    void Update() override;
    void Draw() override;
};

}  // namespace qm
