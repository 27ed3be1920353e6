#include "ui/InformationWindow.h"

namespace qm {

CAchievementWindow g_AchievementNotice;
CInformationWindow g_InfoTicker(true);

}  // namespace qm
