#include "menus/tactics/TacticsBookmarkMenu.h"

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

// The previewed rows stand where the editor's would, 25 to the right and 10 up.
constexpr std::int32_t kRowsX = 30, kRowsY = 10;
// A macro that stores tactics favourites tells every open menu so.
constexpr std::int32_t kFavouritesStoredNotice = 3;

// The party slot of the parameter, or -1 (which the base refuses) for a
// value that names no slot.
std::int32_t DecodeTacticsBookmarkSlot(std::int32_t param) { return param >= 0 && param < kPartySize ? param : -1; }

// Whether an action names something with help of its own: a command skill,
// an item the rules may use, a control or a change of tactics. The own choice
// and the ids between the tables name nothing.
bool ActionHasHelp(std::int32_t action) {
    if (action < 0) return false;
    if (action < kComSkillCount) return true;
    if (action < kFirstUseItemAction) return false;
    if (action < kFirstInvalidAction) return true;
    return action >= kFirstControlAction;
}

}  // namespace

void CBookmarkTacticsRows::Show(CTacticsSet& rules) {
    rules_ = &rules;
    Refresh();
}

CTacticsBookmarkMenu::CTacticsBookmarkMenu(std::int32_t param) : CBookmarkMenu(DecodeTacticsBookmarkSlot(param)) {
    if (!IsOpen()) return;
    // No owning member: the preview shows the rules without its auto-skill tint.
    rows_.SetRules(kRowsX, kRowsY, &g_GameRecord.jobTactics[static_cast<std::size_t>(job_)], nullptr,
                   kOwnTacticsOwner);
    Preview(SelectedFile());
}

void CTacticsBookmarkMenu::Preview(std::int32_t file) {
    rows_.Show(g_GameRecord.bookmarkTactics[static_cast<std::size_t>(SetIndex(file))]);
}

// The last change is the field menu's to write.
void CTacticsBookmarkMenu::Save(std::int32_t file) {
    if (file < 0 || file >= kLastChangeFile) return;
    g_GameRecord.bookmarkTactics[static_cast<std::size_t>(SetIndex(file))] =
        g_GameRecord.jobTactics[static_cast<std::size_t>(job_)];
}

void CTacticsBookmarkMenu::Load(std::int32_t file) {
    if (file < 0 || file >= kFileCount) return;
    g_GameRecord.jobTactics[static_cast<std::size_t>(job_)] =
        g_GameRecord.bookmarkTactics[static_cast<std::size_t>(SetIndex(file))];
    MarkMembersOfJob(g_GameRecord, job_);
}

bool CTacticsBookmarkMenu::Update() {
    const bool focus = CBookmarkMenu::Update();
    if (!IsOpen()) return false;
    // The rows run their opening and closing frames whether or not they are pointed at.
    rows_.HitTest(focus && state == 0);
    if (!focus || state != 0) return false;
    std::int32_t row = -1, piece = TacticsPart::None;
    if (rows_.HitTestClick(row, piece)) OpenPieceHelp(row, piece);
    return true;
}

// The condition's help, or the action's with the skill's level; the number
// and the target have none.
void CTacticsBookmarkMenu::OpenPieceHelp(std::int32_t row, std::int32_t piece) {
    if (piece == TacticsPart::Condition) {
        std::int32_t detail = 0;
        OpenHelp(this, rows_.GetHelpCode(row, detail, piece), 0);
        return;
    }
    if (piece != TacticsPart::Action) return;
    const TacticsSlot& rule = rows_.rows[static_cast<std::size_t>(row)].rule;
    if (!ActionHasHelp(rule.action)) return;
    const TacticsElementCode help = GetTacticsElementCode(rule);
    OpenHelp(this, help.code, help.value);
}

void CTacticsBookmarkMenu::OnNotify(std::int32_t code) {
    if (code == kFavouritesStoredNotice && IsOpen()) Preview(SelectedFile());
}

void CTacticsBookmarkMenu::Draw() {
    CBookmarkMenu::Draw();
    if (!IsOpen()) return;
    rows_.Draw(0);
}

void CTacticsBookmarkMenu::Close() {
    if (IsOpen())
        for (CTacticsWindow& row : rows_.rows) row.Close();
    CBookmarkMenu::Close();
}

}  // namespace qm
