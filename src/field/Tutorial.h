#pragma once
// The running tutorial, null when none. (Stand-in until the tutorial is built.)

namespace qm {

class CTutorial {
public:
    virtual ~CTutorial() = default;
    virtual void Update() {}
    virtual void Draw() {}
};

extern CTutorial* g_Tutorial;

}  // namespace qm
