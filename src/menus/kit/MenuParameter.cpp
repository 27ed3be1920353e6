#include "menus/kit/MenuParameter.h"

#include "sound/SoundIds.h"

namespace qm {

void RefuseMenuParameter(CMenuData& menu) {
    PlayMenuSound(kSoundRefused);
    // The base's own close: a refused menu has opened none of its windows for
    // its own Close to shut, and is refused from its constructor, where the
    // call would not reach a derived Close anyway.
    menu.CMenuData::Close();
}

}  // namespace qm
