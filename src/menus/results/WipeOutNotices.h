#pragma once
// The notices that end an expedition without a return: the party wiped out,
// or no members left. Each sends the party home as it opens; the change runs
// behind it through the fade.
#include "ui/MenuData.h"

namespace qm {

class CAllDeathMenu final : public CPlaneWindowMenu {
public:
    CAllDeathMenu();
    void Draw() override;
};

class CAllRetireMenu final : public CPlaneWindowMenu {
public:
    CAllRetireMenu();
    void Draw() override;
};

}  // namespace qm
