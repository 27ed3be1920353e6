#include "ui/InformationWindow.h"

namespace qm {

CAchievementWindow g_AchievementNotice;
CInformationWindow g_InfoTicker(true);

void ResetInformationWindows() {
    g_AchievementNotice = CAchievementWindow();
    g_InfoTicker = CInformationWindow(true);
}

}  // namespace qm
