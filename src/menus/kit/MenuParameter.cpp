#include "menus/kit/MenuParameter.h"

#include "sound/SoundIds.h"

namespace qm {

void RefuseMenuParameter(CMenuData& menu) {
    PlayMenuSound(kSoundRefused);
    menu.Close();
}

}  // namespace qm
