#pragma once
// A running battle action, owned by the map mode's action list. (Stand-in until
// the battle is built: only its ownership exists yet.)

namespace qm {

class CAction {
public:
    virtual ~CAction() = default;
};

}  // namespace qm
