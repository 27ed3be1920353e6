#pragma once
// A catalogue row that owns its text: the row shows the record's name.
#include <string>

#include "ui/Element.h"

namespace qm {

class CNamedRecord : public CElement {
public:
    const char* GetText() const override { return name.c_str(); }

    std::string name;  // CP932
};

}  // namespace qm
