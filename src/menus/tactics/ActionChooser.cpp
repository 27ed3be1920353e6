/*
 * Offers the actions a tactics rule can take, in a list that belongs to the caller. Setup must
 * come first: it keeps a pointer to that list, which has to outlive its use here, and opens the
 * kind list. Each change of kind makes Fill rebuild the rows, ids and data words, three vectors
 * that share one index, and hand rows and words to the list. The caller's list is not read for
 * input, drawn or closed here, so its owner does that and calls ShowHelp when the highlight moves.
 */
#include "menus/tactics/ActionChooser.h"

#include <array>
#include <span>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

constexpr std::int32_t kActionChooserListY = 20, kActionChooserListWidth = 400, kListRows = 22;
constexpr std::int32_t kKindGap = 350;  // the help windows' default width
constexpr std::int32_t kKindWidth = 200;
// Controls 2016..2031 jump to rows 2..16 ("終了" ends); a jump must lead down.
constexpr std::int32_t kFirstRowJump = 16;

// The order follows Kind, with controls last so that Setup can leave them out by opening only two
// rows.
std::array<CElement, 3> g_ActionKinds = {{{"スキル", 0}, {"アイテム", 1}, {"制御命令", 2}}};
CElement g_FreeSpaceRow{"「征服者の大権」から選ぶ", CActionChooser::kFreeSpaceRowId};

// Levels are stored numbers: what counts is the whole part, kept to the
// four bits a row's data word gives it.
std::int32_t ActionChooserLearnedLevel(std::int32_t job, std::size_t entry) {
    // The level goes by the skill's place in the class's list, not by its id, and a place beyond
    // the stored levels counts as not learned. Examples: 0.9 gives 0, 3.7 gives 3, 20 gives 15.
    // The job must be a valid index, which Setup sees to.
    const std::vector<CNumber>& levels = g_GameRecord.skillLevels[static_cast<std::size_t>(job)];
    if (entry >= levels.size()) return 0;
    const double level = levels[entry].Get();
    if (!(level >= 1.0)) return 0;
    return level >= 15.0 ? 15 : static_cast<std::int32_t>(level);
}

}  // namespace

void CActionChooser::Setup(CListWindow& list, std::int32_t x, std::int32_t job, std::int32_t row, bool offerControls,
                           bool freeSpaceRow) {
    list_ = &list;
    x_ = x;
    // An unknown class falls back to 0, so the tables indexed by job_ are never read out of range.
    job_ = job >= 0 && job < kPlayerJobCount ? job : 0;
    row_ = row;
    freeSpaceRow_ = freeSpaceRow;
    list.OpenWithPointers(x, kActionChooserListY, kActionChooserListWidth, {}, {}, 0, kListRows, {}, false);
    list.showSelection = 1;
    // Flag 0 belongs to the first control command, the same flag FillControls checks for its first
    // row.
    const std::int32_t kindCount = offerControls && g_GameRecord.eventFlags[0] != 0 ? 3 : 2;
    kinds_.Open(x - kKindGap, kActionChooserListY, kKindWidth, std::span<CElement>(g_ActionKinds), {}, kindCount, kindCount, {},
                false);
    kinds_.showSelection = 1;
    Fill();
}

void CActionChooser::Update(bool focus) {
    skillHelp_.UpdateLinks(focus);
    itemHelp_.UpdateLinks(focus);
    controlHelp_.UpdateLinks(focus);
    const std::int32_t moved = kinds_.HandleInput(focus, false, false, true);
    // A result of 0 or more means the kind list moved, and the rows then belong to the wrong kind
    // until refilled.
    if (focus && moved >= 0) Fill();
}

// Does nothing before Setup. The help comes after SetRows because it depends on the list's
// selection and the new ids.
void CActionChooser::Fill() {
    if (list_ == nullptr) return;
    rows_.clear();
    ids_.clear();
    words_.clear();
    switch (kinds_.selection) {
        case kSkills: FillSkills(); break;
        case kItems: FillItems(); break;
        case kControls: FillControls(); break;
        default: break;
    }
    list_->SetRows(static_cast<std::int32_t>(rows_.size()), rows_, {}, words_);
    ShowHelp();
}

// Rows past 128 are dropped without notice, from all three vectors alike, so that they stay
// aligned.
void CActionChooser::AddRow(CElement* element, std::int32_t id, std::uint32_t data) {
    if (rows_.size() >= kMaxRows) return;
    rows_.push_back(element);
    ids_.push_back(id);
    words_.push_back(data);
}

// The class's learned command skills in its list's order, each at its level.
void CActionChooser::FillSkills() {
    // This class lists no skills of its own here: the single row leads to another menu and has no
    // help, so all help windows close.
    if (job_ == kFreeSpaceJob && freeSpaceRow_) {
        AddRow(&g_FreeSpaceRow, kFreeSpaceRowId, 0);
        ShowHelpWindow(nullptr);
        return;
    }
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job_)].skills;
    for (std::size_t entry = 0; entry < skills.size(); ++entry) {
        const std::int32_t skill = skills[entry].skillId;
        const std::int32_t level = ActionChooserLearnedLevel(job_, entry);
        if (skill < 0 || skill >= kComSkillCount || level <= 0) continue;
        // A skill at level 3 gets the word 0x20000003; ShowHelp takes the level back out with
        // kLevelBits.
        AddRow(&g_ComSkillTable[static_cast<std::size_t>(skill)], skill,
               kSkillLevelWord | static_cast<std::uint32_t>(level));
    }
    ShowHelpWindow(&skillHelp_);
}

void CActionChooser::FillItems() {
    for (std::int32_t item = kFirstUseItemId; item < kFirstInvalidAction; ++item) {
        CItemData* record = g_ItemTable[static_cast<std::size_t>(item)];
        // Item numbers can have gaps in the table, so the record is checked before the obtained
        // flag. The item number itself serves as the action id.
        if (record == nullptr || g_GameRecord.obtainedFlags[static_cast<std::size_t>(item)] == 0) continue;
        AddRow(record, item, 0);
    }
    ShowHelpWindow(&itemHelp_);
}

void CActionChooser::FillControls() {
    for (std::int32_t control = 0; control < kTacticsControlCount; ++control) {
        if (g_GameRecord.eventFlags[static_cast<std::size_t>(control)] == 0) continue;
        // For the fourth rule (row_ 3), control 18 gives 2 < 3 and is greyed, as it jumps to row
        // 4, the rule itself; control 19 gives 3 and may lead down to row 5. Greyed rows stay in
        // the list.
        const bool leadsUp = control >= kFirstRowJump && control - kFirstRowJump < row_;
        AddRow(&g_TacticsControlTable[static_cast<std::size_t>(control)], kFirstControlAction + control,
               leadsUp ? kGreyedWord : 0);
    }
    ShowHelpWindow(&controlHelp_);
}

// Needs the kind list to be open, since its height sets where the help begins. A null argument
// closes all three windows.
void CActionChooser::ShowHelpWindow(CHelpWindow* shown) {
    const std::int32_t helpY = kActionChooserListY + kinds_.height;
    // The base class references give the braced list below a single pointer type; the members' own
    // types differ and could not be deduced together.
    CHelpWindow& skill = skillHelp_;
    CHelpWindow& item = itemHelp_;
    CHelpWindow& control = controlHelp_;
    for (CHelpWindow* window : {&skill, &item, &control})
        if (window != shown) window->Close();
    if (shown != nullptr) shown->OpenAt(x_ - kKindGap, helpY, false, false);
}

void CActionChooser::ShowHelp() {
    // The id ranges rise from skills over items to controls, so the order of the tests matters.
    // The free-space row matches none of them, and the -1 of an empty row falls under skills.
    // Control 2016 shows entry 16.
    const std::int32_t id = SelectedId();
    if (id < kOwnChoiceAction)
        skillHelp_.SetEntry(id, static_cast<std::int32_t>(SelectedData() & kLevelBits));
    else if (id < kFirstControlAction)
        itemHelp_.SetEntry(id, 0);
    else if (id < kFreeSpaceRowId)
        controlHelp_.SetEntry(id - kFirstControlAction, 0);
}

std::int32_t CActionChooser::SelectedId() const {
    if (list_ == nullptr) return -1;
    // A negative selection turns into a huge unsigned number, so the one comparison below rejects
    // it along with rows past the end.
    const auto row = static_cast<std::size_t>(list_->selection);
    return row < ids_.size() ? ids_[row] : -1;
}

std::uint32_t CActionChooser::SelectedData() const {
    if (list_ == nullptr) return 0;
    const auto row = static_cast<std::size_t>(list_->selection);
    return row < words_.size() ? words_[row] : 0;
}

void CActionChooser::Draw() {
    kinds_.Draw(0);
    skillHelp_.Draw(0);
    itemHelp_.Draw(0);
    controlHelp_.Draw(0);
}

// The caller's list stays open and list_ keeps pointing at it.
void CActionChooser::Close() {
    skillHelp_.Close();
    itemHelp_.Close();
    controlHelp_.Close();
    kinds_.Close();
}

}  // namespace qm
