// Placeholder until the text renderer lands.
#include "platform/Text.h"

#include "platform/Framework.h"

namespace qm {

class CFont {};

CFontSlot::CFontSlot() = default;
CFontSlot::~CFontSlot() = default;
CFontSlot::CFontSlot(CFontSlot&&) noexcept = default;
CFontSlot& CFontSlot::operator=(CFontSlot&&) noexcept = default;

void EndTextBatch() {}

}  // namespace qm
