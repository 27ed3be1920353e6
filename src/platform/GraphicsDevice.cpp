#include "platform/GraphicsDevice.h"

#include "platform/Text.h"

namespace qm {

// Fonts may be disposed of after their device (a reset of the application
// does it): their glyph pictures must not reach back to a device that is gone.
IGraphicsDevice::~IGraphicsDevice() { ForgetGlyphPicturesOn(*this); }

}  // namespace qm
