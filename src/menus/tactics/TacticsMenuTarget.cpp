/*
 * Greys the targets that ForbiddenTargets reports for the rule when the menu opens, and on a
 * decision writes the chosen row's number into the rule as its target.
 */
#include "menus/tactics/TacticsMenuTarget.h"

#include <span>

#include "game/catalogue/TacticsData.h"

namespace qm {

namespace {

constexpr std::int32_t kTacticsMenuTargetListX = 500;

}  // namespace

CTacticsMenuTarget::CTacticsMenuTarget(std::int32_t param) {
    if (!TakeRuleParam(param)) return;
    const std::uint32_t forbidden = ForbiddenTargets(Rule());
    // Bit k greys row k: 0b0101 greys rows 0 and 2.
    for (std::size_t target = 0; target < rowWords_.size(); ++target)
        rowWords_[target] = (forbidden >> target & 1u) != 0 ? CTacticsTarget::kGreyed : 0;
    list_.Open(kTacticsMenuTargetListX, kTacticsListY, kTacticsListWidth, std::span<CTacticsTarget>(g_TacticsTargetTable), {},
               kTacticsTargetCount, kTacticsListRows, rowWords_, false);
    list_.showSelection = 1;
}

bool CTacticsMenuTarget::Decide() {
    // A negative selection wraps to a huge index here, so the single range test refuses it too.
    const auto row = static_cast<std::size_t>(list_.selection);
    if (row >= rowWords_.size() || (rowWords_[row] & CTacticsTarget::kGreyed) != 0) {
        PlayMenuSound(kSoundRefused);
        return false;
    }
    Rule().target = static_cast<std::int32_t>(row);
    MarkRuleWritten();
    return true;
}

}  // namespace qm
