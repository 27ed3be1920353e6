#pragma once
// The running tutorial, null when none. (Stand-in until the tutorial is built.)

#include <memory>

namespace qm {

class CTutorial {
public:
    virtual ~CTutorial() = default;
    virtual void Update() {}
    virtual void Draw() {}
};

// Its only owner. Starting a tutorial replaces (and destroys) the one before.
extern std::unique_ptr<CTutorial> g_Tutorial;

// Ends the running tutorial, if any. (A new game, the opening demo, start-up
// and the test harness.)
void EndTutorial();

}  // namespace qm
