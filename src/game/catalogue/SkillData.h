#pragma once
// The common base of command skills and auto skills: a list row with a main
// icon and a small sub-icon drawn over it.
#include "ui/Element.h"

namespace qm {

class CSkillData : public CElement {
public:
    virtual int GetIcon() const = 0;
    virtual int GetSubIcon() const = 0;
};

}  // namespace qm
