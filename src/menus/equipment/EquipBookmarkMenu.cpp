/*
 * Shows a stored equipment set on a private copy of the member and lets the player choose which
 * slots the set carries. Preview is the centre: it resets the copy, loads the selected set onto
 * it, marks the slot rows and ties the check boxes to that set's switches. Whatever alters the
 * selection, the switches or the stored sets calls Preview again. The real member is written to
 * only through Load; the switches are edited directly in the game record.
 */
#include "menus/equipment/EquipBookmarkMenu.h"

#include <algorithm>

#include "game/catalogue/ItemIds.h"
#include "game/record/Bookmarks.h"
#include "menus/equipment/EquipParams.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::int32_t kEquipBookmarkPanelX = 650, kGlideY = 160;
constexpr std::int32_t kChangeWindowLeft = 40, kChangeWindowY = 120, kChangeWindowWidth = 160;
constexpr std::int32_t kChangeWindowExtra = 88;
constexpr std::int32_t kCheckRowWidth = 24, kCheckRowPitch = 32;
constexpr std::int32_t kSelectAllBelow = 24, kSelectAllWidth = 100;
constexpr Colour kSelectAllHover = 0x8080ffb0;
constexpr std::int32_t kItemHelpBase = 0x1000;
// A macro that saves equipment sets tells every open menu so.
constexpr std::int32_t kSetsSavedNotice = 1;

// Where each section's first check row stands in the change window, and the
// first slot of the section: the 16-pixel headings of the slot list make the
// steps of 16.
constexpr std::array<std::int32_t, CItemListWindow::kSectionCount> kSectionTops = {56, 72, 88, 104};
// Must agree with the first slots in EquipSlotOfRow, which maps the same sections for the
// equipment screen.
constexpr std::array<std::int32_t, CItemListWindow::kSectionCount> kSectionSlots = {0, 2, 4, 6};

CElement g_SelectAllRow{"全て選択", 0};
const char kCheckRowLabel[] = "";

}  // namespace

// The copy is allocated even when the base refuses the parameter, so preview() always has an
// object to return.
CEquipBookmarkMenu::CEquipBookmarkMenu(std::int32_t param)
    : CBookmarkMenu(param), preview_(std::make_unique<CPlayerCharacter>()) {
    if (!IsOpen()) return;
    const EquipBookmarkParam decoded = UnpackEquipBookmarkParam(param);
    *preview_ = Member();
    // The list reads the copy, not the party member, so trying a set on leaves the worn equipment
    // alone.
    slotList_.OpenEquipment(*preview_);
    slotList_.OpenNow();
    // Opens where the equipment screen's panel stood and on its page, then glides to kGlideY from
    // there.
    compare_.Open(kEquipBookmarkPanelX, decoded.panelY, Member(), decoded.page);
    compare_.OpenNow();
    slotList_.MoveTo(static_cast<std::int32_t>(slotList_.x), kGlideY);
    compare_.MoveTo(kEquipBookmarkPanelX, kGlideY);
    // Needs the section sizes from OpenEquipment, and must come before Preview, which binds the
    // placed rows.
    PlaceCheckRows();
    selectAll_.element = &g_SelectAllRow;
    selectAll_.x = 0;
    selectAll_.y = slotList_.height + kSelectAllBelow;
    selectAll_.width = kSelectAllWidth;
    selectAll_.hover = 0;
    // The base constructor cannot reach this override through a virtual call, so the first preview
    // is made here.
    Preview(SelectedFile());
}

CPlayerCharacter& CEquipBookmarkMenu::Member() const {
    return g_GameRecord.party[static_cast<std::size_t>(member_)];
}

// One check row per slot row the member has, numbered weapons, armour,
// souls, accessories.
void CEquipBookmarkMenu::PlaceCheckRows() {
    std::size_t row = 0;
    std::int32_t rowsAbove = 0;
    for (std::size_t section = 0; section < kSectionTops.size(); ++section) {
        const std::int32_t size = slotList_.sectionSizes[section];
        for (std::int32_t i = 0; i < size && row < checkRows_.size(); ++i, ++row) {
            CPointerCheckBox& box = checkRows_[row];
            box.label = kCheckRowLabel;
            box.index = static_cast<std::int32_t>(row);
            box.x = 0;
            // With section sizes 2, 1, 2, 3, row 3 opens the third section: 32 * 3 + 88 = 184,
            // slot 4. Inside a section rows are 32 apart; across a heading they are 48 apart.
            box.y = kCheckRowPitch * (rowsAbove + i) + kSectionTops[section];
            box.width = kCheckRowWidth;
            rowSlots_[row] = kSectionSlots[section] + i;
        }
        rowsAbove += size;
    }
}

// The flags point into the record's own set, so a change made through them needs no Save. They
// must be bound again whenever another set is selected. Rows that were not placed still have slot
// 0 in rowSlots_; the label test keeps them from sharing the first slot's switch.
void CEquipBookmarkMenu::BindCheckRows(CBookmarkEquipSet& set) {
    for (std::size_t row = 0; row < checkRows_.size(); ++row) {
        const std::int32_t slot = rowSlots_[row];
        checkRows_[row].flag = checkRows_[row].label != nullptr && slot >= 0 && slot < kSavedEquipSlotCount
                                   ? &set.switches[static_cast<std::size_t>(slot)]
                                   : nullptr;
    }
}

void CEquipBookmarkMenu::Preview(std::int32_t file) {
    *preview_ = Member();
    std::array<std::int32_t, kSavedEquipSlotCount> marks{};
    // Called with false for the copy and true in Load for the real member. The marks come back by
    // slot, while the list wants them by row, hence the loop below.
    LoadEquipBookmark(g_GameRecord, *preview_, SetIndex(file), false, marks.data());
    compare_.SetCharacter(*preview_);
    slotList_.character = preview_.get();
    slotList_.SetEquipment();
    // Walks the sections to turn a row into its slot. With sizes 2, 1, 2, 3, row 4 leaves 2, then
    // 1, which fits the third section: slot 4 + 1 = 5. Rows beyond the fourth section get no mark.
    for (std::int32_t row = 0; row < slotList_.RowCount(); ++row) {
        std::int32_t rest = row;
        for (std::size_t section = 0; section < kSectionSlots.size(); ++section) {
            const std::int32_t size = slotList_.sectionSizes[section];
            if (rest < size) {
                const std::int32_t slot = kSectionSlots[section] + rest;
                if (slot < kSavedEquipSlotCount && static_cast<std::size_t>(row) < slotList_.rowData.size())
                    slotList_.rowData[static_cast<std::size_t>(row)] =
                        static_cast<std::uint32_t>(marks[static_cast<std::size_t>(slot)]);
                break;
            }
            rest -= size;
        }
    }
    if (file == kLastChangeFile) {
        changeWindow_.Close();
        // Bound even though the window closes, so no flag is left pointing at the previously
        // selected file's switches.
        BindCheckRows(g_GameRecord.equipBookmarks[static_cast<std::size_t>(SetIndex(file))]);
        return;
    }
    // Set up only when inactive or past its open frame; moving between the three saved files keeps
    // an open window as it is.
    if (changeWindow_.active == 0 || changeWindow_.frame > CPlaneWindow::kOpenFrame)
        changeWindow_.Setup(static_cast<std::int32_t>(slotList_.x) - kChangeWindowLeft, kChangeWindowY,
                            kChangeWindowWidth, slotList_.height + kChangeWindowExtra, 0);
    BindCheckRows(g_GameRecord.equipBookmarks[static_cast<std::size_t>(SetIndex(file))]);
}

// Stores what the real member wears, not the previewed copy.
void CEquipBookmarkMenu::Save(std::int32_t file) { SaveEquipBookmark(g_GameRecord, SetIndex(file), Member()); }

void CEquipBookmarkMenu::Load(std::int32_t file) { LoadEquipBookmark(g_GameRecord, Member(), SetIndex(file), true); }

// Any existing row unticked: every slot is ticked; else every slot cleared.
void CEquipBookmarkMenu::ToggleAll() {
    // Switches of 1, 1, 0 all become 1, and the next call clears them all. Rows without a flag do
    // not count in the test, but the fill also writes switches of slots that have no row.
    const bool anyClear = std::ranges::any_of(
        checkRows_, [](const CPointerCheckBox& box) { return box.flag != nullptr && *box.flag == 0; });
    CBookmarkEquipSet& set = g_GameRecord.equipBookmarks[static_cast<std::size_t>(SetIndex(SelectedFile()))];
    set.switches.fill(anyClear ? 1 : 0);
}

bool CEquipBookmarkMenu::Update() {
    const bool focus = CBookmarkMenu::Update();
    // The base step may just have loaded a set and closed the menu. IsOpen stays true after that,
    // since it looks only at member_, so state is tested as well.
    if (!IsOpen() || state != 0) return false;
    slotList_.HandleInput(focus, false, false, false);
    compare_.UpdateInput(focus);
    changeWindow_.Update();
    const bool changing = changeWindow_.active != 0 && changeWindow_.frame == CPlaneWindow::kOpenFrame;
    if (changing && focus) {
        for (CPointerCheckBox& box : checkRows_) {
            // One click is handled per update, and the preview is rebuilt at once from the altered
            // switches.
            if (box.flag == nullptr || !box.CheckClick(changeWindow_, true)) continue;
            Preview(SelectedFile());
            return true;
        }
        if (selectAll_.CheckClick(changeWindow_, true)) {
            PlayMenuSound(kSoundDecide);
            ToggleAll();
            Preview(SelectedFile());
            return true;
        }
    }
    if (!focus) return false;
    // Deciding a slot row changes no equipment here; it only opens the item's help, or plays the
    // refused sound when the row holds no item.
    if (const std::int32_t row = slotList_.GetDecidedRow(false); row >= 0) {
        const CElement* element = slotList_.GetSelectedElement();
        const std::int32_t item = element != nullptr ? element->id : -1;
        if (item >= 0 && IsItemId(item)) {
            OpenHelp(this, kItemHelpBase + item, 0);
        } else {
            PlayMenuSound(kSoundRefused);
        }
    }
    return true;
}

void CEquipBookmarkMenu::OnNotify(std::int32_t code) {
    // The selected set may have been overwritten in the record, so the copy and its marks are
    // built anew.
    if (code == kSetsSavedNotice && IsOpen()) Preview(SelectedFile());
}

void CEquipBookmarkMenu::Draw() {
    CBookmarkMenu::Draw();
    if (!IsOpen()) return;
    if (changeWindow_.active != 0) {
        changeWindow_.Draw(0);
        if (changeWindow_.frame == CPlaneWindow::kOpenFrame) {
            DrawWindowText(changeWindow_, 0, "変更する項目", 0, 0, 0, TextFormat::Left);
            for (const CPointerCheckBox& box : checkRows_)
                if (box.flag != nullptr) box.Draw(changeWindow_);
            // Drawn before the label so that the highlight lies behind the text.
            if (selectAll_.hover != 0) selectAll_.Draw(changeWindow_, kSelectAllHover);
            g_SelectAllRow.Draw(changeWindow_, selectAll_.x, selectAll_.y, selectAll_.width, 0, 0);
        }
    }
    slotList_.Draw(0);
    compare_.Draw(0);
}

void CEquipBookmarkMenu::Close() {
    // Without a member none of these windows was opened, but the base must still close.
    if (IsOpen()) {
        changeWindow_.Close();
        slotList_.Close();
        compare_.Close();
        selectAll_.element = nullptr;
    }
    CBookmarkMenu::Close();
}

}  // namespace qm
