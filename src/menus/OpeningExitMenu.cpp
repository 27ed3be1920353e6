/*
 * Asks whether to leave the opening: the yes row requests the village map through ChangeMap,
 * another row just plays the cancel sound, and both close the menu.
 */
#include "menus/OpeningExitMenu.h"

#include "game/modes/Mode.h"

namespace qm {

namespace {
constexpr std::int32_t kYes = 0;
constexpr std::int32_t kVillageMap = 1;
}  // namespace

COPExitMenu::COPExitMenu() {
    question_.Setup(392, 268, 240, 52);
    OpenYesNoList(list_, 392, 320, 240);
    list_.showSelection = 1;
}

void COPExitMenu::Decide(std::int32_t rowId) {
    if (rowId == kYes)
        ChangeMap(kVillageMap, kVillageMap, 0);
    else
        PlayMenuSound(kSoundCancel);
    Close();
}

}  // namespace qm
