/*
 * Compares one item across the five party slots by trying it on copies of the members. Open takes
 * down who is present and loads their sprites; SetItem then picks the compared parameter, copies
 * each member into `previews` and puts the item on the copy. Draw asks DifferenceOf for each row,
 * which subtracts the live member's value from the copy's. The copies date from the last SetItem,
 * so a change to a member's equipment needs another SetItem before the figures match. Open drops
 * the chosen parameter, so SetItem has to follow it.
 */
#include "windows/SimpleCompareWindow.h"

#include <cmath>

#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/HelpFormatters.h"
#include "windows/InteriorTargets.h"

namespace qm {

namespace {

constexpr std::uint32_t kWeaponKinds = 0xff;
constexpr std::uint32_t kArmourKinds = 0xf00;
constexpr std::uint32_t kShieldKind = 0x2000;
constexpr std::uint32_t kStrengthKind = 0x4000;
constexpr std::uint32_t kMagicKind = 0x8000;
constexpr std::uint32_t kSpeedKind = 0x10000;
constexpr std::uint32_t kAttackKind = 0x20000;
// These keys select the case in StatValue and are also what ParameterName is given for the
// heading.
constexpr std::int32_t kAttackRateStat = 2, kDefenceStat = 3, kStrengthStat = 4, kMagicStat = 5, kSpeedStat = 6;

constexpr int kCompareRowPitch = 40;
constexpr int kRowTop = 32;     // of the first row's hover rectangle, from the window's top
constexpr int kRowInset = 16;
constexpr Colour kCaptionColour = 0xffb08040;
constexpr Colour kTitleLineColour = 0xffddbb44;
constexpr Colour kSameColour = 0xff008000;
constexpr Colour kRiseColour = 0xffff0000;
constexpr Colour kFallColour = 0xff0000b0;
constexpr Colour kGreyedSprite = 0xff404040;
constexpr Colour kTextColour = 0xff000000;
constexpr Colour kTintAlpha = 0x30000000;

// A class mask lists with its set bits the jobs that may wear the item (with
// the top bit set, the cleared bits are the jobs that may not); 0 is every job.
bool JobMayWear(std::int32_t jobMask, int job) {
    // A mask of 0x5 admits jobs 0 and 2. The unsigned cast lets a mask with the top bit set shift
    // as plain bits, and the range test above the shift keeps the shift count defined.
    if (jobMask == 0) return true;
    if (job < 0 || job >= 32) return false;
    return ((static_cast<std::uint32_t>(jobMask) >> job) & 1u) != 0;
}

// The value of a compared parameter on a character.
double StatValue(const CPlayerCharacter& character, std::int32_t stat) {
    // The three plain stats are cut to whole numbers before the subtraction, so the row shows the
    // step between whole figures: 10.9 against 11.1 gives +1, not 0.2.
    switch (stat) {
    case kAttackRateStat: return character.CompareAttackRate();
    case kDefenceStat: return character.CompareDefence();
    case kStrengthStat: return std::trunc(character.strength.Get());
    case kMagicStat: return std::trunc(character.magic.Get());
    case kSpeedStat: return std::trunc(character.speed.Get());
    default: return 0;
    }
}

}  // namespace

// The order of the tests decides for an item with several kinds: 0x4001 is compared by attack
// rate, not strength, and 0x30000 by speed, because the separate attack kind is tested last. A
// kind outside these masks, such as 0x1000 alone, gives -1 and the rows show no figure.
std::int32_t CompareStatOfKinds(std::uint32_t kinds) {
    if ((kinds & kWeaponKinds) != 0) return kAttackRateStat;
    if ((kinds & (kArmourKinds | kShieldKind)) != 0) return kDefenceStat;
    if ((kinds & kStrengthKind) != 0) return kStrengthStat;
    if ((kinds & kMagicKind) != 0) return kMagicStat;
    if ((kinds & kSpeedKind) != 0) return kSpeedStat;
    if ((kinds & kAttackKind) != 0) return kAttackRateStat;
    return -1;
}

// The copies are allocated once and then assigned over by each SetItem, which dereferences them
// without a null test.
CSimpleCompareWindow::CSimpleCompareWindow() {
    for (auto& preview : previews) preview = std::make_unique<CPlayerCharacter>();
}

void CSimpleCompareWindow::Open(std::int32_t atX, std::int32_t atY) {
    Setup(atX, atY, kWidth, kHeight);
    chosenStat = -1;
    hoveredRow = -1;
    // The row number is the party slot throughout the window, so empty slots leave a gap instead
    // of moving later members up.
    for (int row = 0; row < kRows; ++row) {
        const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(row)];
        inParty[static_cast<std::size_t>(row)] = member.inUse != 0 ? 1 : 0;
        // Clearing first keeps the picture from an earlier Open out of a row that is empty now.
        sprites[static_cast<std::size_t>(row)].Clear();
        if (member.inUse != 0 && member.playerJob != nullptr)
            sprites[static_cast<std::size_t>(row)].Load(member.playerJob->picture);
    }
}

void CSimpleCompareWindow::UpdateInput() {
    CPlaneWindow::Update();
    // The hover area is narrower than the window by 16 on each side, 158 of 190. Row 2, for
    // example, spans 112 to 152 below the window's top.
    const int left = static_cast<int>(x) + kRowInset, right = static_cast<int>(x) + width - kRowInset;
    std::int32_t over = -1;
    // The search stops at the first row hit, so at most one row is hovered.
    for (int row = 0; row < kRows && over < 0; ++row) {
        const int top = static_cast<int>(y) + kRowTop + kCompareRowPitch * row;
        if (g_Input->IsMouseInRect(left, right, top, top + kCompareRowPitch)) over = row;
    }
    // The sound plays on entering a row, not on each frame over it nor on leaving.
    if (over != hoveredRow && over >= 0) PlayMenuSound(kSoundHover);
    hoveredRow = over;
    if (over >= 0 && g_Input->buttons[Button::Decide] == 1) OpenMenu(&g_MenuRoot, kPlayerStatusMenuId, over);
}

void CSimpleCompareWindow::SetItem(std::int32_t itemId, bool nextStage) {
    // An id outside the table becomes a null record. The cast below passes null on and also gives
    // null for an item that is not equipment, so one test covers both cases.
    const CItemData* record = itemId >= 0 && itemId < kItemCount ? g_ItemTable[static_cast<std::size_t>(itemId)] : nullptr;
    item = dynamic_cast<const CEquipmentData*>(record);
    // `canEquip` keeps its old values here; RowGreyed tests the item first and so does not read
    // them.
    if (item == nullptr) {
        chosenStat = -1;
        equipped.fill(0);
        return;
    }
    chosenStat = CompareStatOfKinds(item->kindFlags);
    // It needs a name to live until the function returns; an unnamed temporary would be gone
    // before the loop puts the item on the copies.
    const CUpgradePreview previewed(nextStage ? itemId : -1);
    for (int row = 0; row < kRows; ++row) {
        const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(row)];
        // One shared bit between the item's kinds and the member's is enough. The job mask is a
        // separate test, made in RowGreyed.
        canEquip[static_cast<std::size_t>(row)] = (item->kindFlags & member.GetEquipKinds()) != 0 ? 1 : 0;
        *previews[static_cast<std::size_t>(row)] = member;
        // The copy is made anew just before, so a trial does not build on the one for the previous
        // item.
        PreviewOn(row, itemId);
    }
}

// Weapons and armour take the group's first slot, as the member wears them;
// any other equipment goes where an accessory of its kind would.
void CSimpleCompareWindow::PreviewOn(int row, std::int32_t itemId) {
    CPlayerCharacter& preview = *previews[static_cast<std::size_t>(row)];
    // A member without a slot in the group counts as wearing nothing there, whatever the slot's
    // entry holds.
    const auto wornIn = [&](int slot, EquipGroup group) {
        const bool present = preview.slotCounts[static_cast<std::size_t>(group)] > 0;
        return present ? preview.equipment.items[static_cast<std::size_t>(slot)] : kNoItem;
    };
    std::uint8_t& worn = equipped[static_cast<std::size_t>(row)];
    if ((item->kindFlags & kWeaponKinds) != 0) {
        // The worn mark has to be read before SetEquipment, which puts the item into that very
        // slot.
        worn = wornIn(kFirstWeaponSlot, EquipGroup::Weapon) == itemId ? 1 : 0;
        preview.SetEquipment(kFirstWeaponSlot, itemId, false, false, false);
    } else if ((item->kindFlags & kArmourKinds) != 0) {
        worn = wornIn(kFirstArmourSlot, EquipGroup::Armour) == itemId ? 1 : 0;
        preview.SetEquipment(kFirstArmourSlot, itemId, false, false, false);
    } else {
        worn = preview.EquipItem(itemId) ? 1 : 0;
    }
}

bool CSimpleCompareWindow::RowGreyed(int row) const {
    // This test has to come first, because the lines after it read the item.
    if (item == nullptr) return true;
    const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(row)];
    if (!JobMayWear(item->jobMask, member.JobNumber())) return true;
    return canEquip[static_cast<std::size_t>(row)] == 0;
}

CSimpleCompareWindow::RowDifference CSimpleCompareWindow::DifferenceOf(int row) const {
    // The empty result has no text and colour 0. RowGreyed also covers a null item.
    if (chosenStat < 0 || RowGreyed(row)) return {};
    const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(row)];
    const double difference =
        StatValue(*previews[static_cast<std::size_t>(row)], chosenStat) - StatValue(member, chosenStat);
    RowDifference shown;
    if (chosenStat == kAttackRateStat) {
        // Held in tenths plus a small fraction: the difference is rounded to tenths.
        const std::int32_t tenths = static_cast<std::int32_t>(std::lround(difference * 10));
        // Text and colour both come from the rounded count, so they agree: a difference of 0.26
        // gives 3 and "+0.3" as a rise, while -0.04 gives 0 and "+0.0" in the colour for no
        // change.
        shown.text = FormatRowText("%+.1f", tenths * 0.1);
        shown.colour = tenths == 0 ? kSameColour : tenths > 0 ? kRiseColour : kFallColour;
    } else {
        // Any fraction is cut toward zero, so -0.7 reads "+0" and counts as no change.
        const std::int32_t whole = static_cast<std::int32_t>(std::trunc(difference));
        shown.text = FormatRowText("%+d", whole);
        shown.colour = whole == 0 ? kSameColour : whole > 0 ? kRiseColour : kFallColour;
    }
    return shown;
}

void CSimpleCompareWindow::Draw(Colour frameColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(frameColour);
    DrawWindowText(*this, 2, "比較 -", 46 - kInteriorOffset, 16 - kInteriorOffset, kCaptionColour, TextFormat::Left);
    FillWindowRect(*this, 30, 14, 200, 2, kTitleLineColour);
    const char* statName = chosenStat >= 0 ? ParameterName(chosenStat) : " - - - ";
    // The texts stand right-aligned at distances from the interior's right edge.
    DrawWindowText(*this, 0, statName, 20, -4, kTextColour, TextFormat::Right);
    for (int row = 0; row < kRows; ++row) {
        const int rowY = kCompareRowPitch * row;
        // The line is drawn before the test for a member, so empty slots still show theirs.
        FillWindowRect(*this, 50, 55 + rowY, 200, 2, kCaptionColour);
        if (inParty[static_cast<std::size_t>(row)] == 0) continue;
        const bool hovered = hoveredRow == row;
        if (hovered) FillWindowRect(*this, 0, 30 + rowY, 200, 25, kHoverBoxColour);
        const CCharaSprite& sprite = sprites[static_cast<std::size_t>(row)];
        // A greyed row ends with its darkened sprite: no worn mark and no difference.
        if (RowGreyed(row)) {
            sprite.Draw(*this, 24, 40 + rowY, 1, kGreyedSprite);
            continue;
        }
        if (equipped[static_cast<std::size_t>(row)] != 0)
            DrawWindowText(*this, 2, "装備中", 70, 38 + rowY, kSameColour, TextFormat::Right);
        if (chosenStat >= 0) {
            const RowDifference difference = DifferenceOf(row);
            // The tint is the text colour with its alpha replaced: 0xffff0000 becomes 0x30ff0000.
            // A hovered row has its hover box in the same rectangle and goes without.
            if (!hovered) FillWindowRect(*this, 0, 30 + rowY, 200, 25, (difference.colour & 0xffffff) | kTintAlpha);
            DrawWindowText(*this, 0, difference.text.c_str(), 10, 35 + rowY, difference.colour, TextFormat::Right);
        }
        // Drawn last, so that the sprite lies over the tint or hover box.
        sprite.Draw(*this, 24, 40 + rowY, 1, kUntinted);
    }
}

}  // namespace qm
