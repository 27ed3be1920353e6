/*
 * Builds a second, generated text for help windows and keeps it laid out, drawn and clickable
 * alongside the entry's own text. A SetEntry call checks the number, turns it into a help code,
 * hands that to the base window, empties the second text and then fills it from the catalogue
 * tables. The base must be given its entry first, because SubTextTop places the generated lines by
 * the height of the first text. The skill windows share one code space, so both kinds end in the
 * same description formatter, which usable items also go through. OpenCenteredToHold measures both
 * texts and therefore comes after SetEntry.
 */
#include "windows/SubTextHelpWindow.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "ui/HelpCategories.h"
#include "ui/HelpTypeKnown.h"
#include "windows/HelpFormatters.h"
#include "windows/SkillDescription.h"

namespace qm {

namespace {

constexpr std::int32_t kNoEntryCode = -65535;
// Below this value a code is the command skill's own number; auto skill 5 has this value plus 5.
constexpr std::int32_t kFirstAutoSkillCode = kHelpCodesPerCategory;
// Auto skills of these effect keys grant a command skill: the skill and its
// level are the pair of the level held.
constexpr std::int32_t kGrantKeys[] = {0x1700, 0x4700, 0x6500};
constexpr std::uint32_t kJobMaskInverted = 0x80000000u;
constexpr int kJobBits = 32;
constexpr int kElementNamesShown = 6;
// What a window sized to its texts leaves right of the widest line and under
// the lowest (room for a hint window laid over its lower edge).
constexpr int kHeldTextRightMargin = 32, kHeldTextBottomMargin = 48;

template <typename... Arguments>
std::string Format(const char* form, Arguments... arguments) {
    // Output past 255 bytes is cut off, so callers append names and element lists to the result
    // rather than passing them through here.
    char text[256];
    std::snprintf(text, sizeof text, form, arguments...);
    return text;
}

bool JobKnown(int job) {
    const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(kJobHelpCategory)];
    // A category without a known-table counts every job as known.
    return row.known == nullptr || row.known->IsKnown(job);
}

// The classes an item's class mask names: with the top bit clear only they
// may wear it, with it set they may not.
std::string JobMaskLine(std::int32_t jobMask) {
    const std::uint32_t mask = static_cast<std::uint32_t>(jobMask);
    const bool inverted = (mask & kJobMaskInverted) != 0;
    std::string line = inverted ? "★装備不可 :" : "★専用装備 :";
    for (int job = 0; job < kJobBits; ++job) {
        // A job is listed when its bit differs from the top bit. Mask 0x5 lists jobs 0 and 2;
        // 0x80000005 lists every bit from 0 to 30 except 0 and 2. Bit 31 always equals the top
        // bit, so it never appears as a job.
        if ((((mask >> job) & 1u) != 0) == inverted) continue;
        // The range test comes first: it guards both the known-table lookup and the job table.
        // Unknown jobs and bits past the table show as question marks.
        if (job < kPlayerJobCount && JobKnown(job))
            line += Format(" <hj%d>", job) + g_PlayerJobTable[static_cast<std::size_t>(job)].GetText() + "</>";
        else
            line += " ???";
    }
    return line;
}

// The attributes an item has now: upgrades switch them on one by one.
std::span<const ItemAttribute> ActiveAttributes(const CEquipmentData& equipment) {
    std::span<const ItemAttribute> all(equipment.attributes);
    const auto* upgraded = dynamic_cast<const CUpgradeEquipmentData*>(&equipment);
    if (upgraded == nullptr || upgraded->stages.empty()) return all;
    const UpgradeStage& stage = upgraded->stages[static_cast<std::size_t>(upgraded->CurrentStage())];
    // The count is held within the list: of 4 attributes, a stage count of 2 gives the first two,
    // -1 none and 9 all four. The result is a view into the record, not a copy.
    return all.first(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(stage.activeAttributes, 0)), 0, all.size()));
}

}  // namespace

// --- the base ------------------------------------------------------------------

void CSubTextHelpWindow::Draw(Colour frameColour) {
    CHelpWindow::Draw(frameColour);
    if (active != 0) subText.Draw(*this);
}

void CSubTextHelpWindow::UpdateLinks(bool linksActive) {
    CHelpWindow::UpdateLinks(linksActive);
    subText.Update(*this, linksActive);
}

void CSubTextHelpWindow::OpenCenteredToHold(Size most, bool hasDetail, bool withDetailText) {
    const Size least = GetDefaultSize();
    const std::int32_t widest = std::max(text.maxWidth, subText.maxWidth) + kHeldTextRightMargin;
    const std::int32_t lowest = std::max(text.height, subText.height) + kHeldTextBottomMargin;
    // The limit is applied last, so it wins even over the default size. With a default width of
    // 350 and a limit of 600, a widest line of 300 gives 350, 400 gives 432 and 700 gives 600.
    const std::int32_t w = std::min(std::max(least.width, widest), most.width);
    const std::int32_t h = std::min(std::max(least.height, lowest), most.height);
    OpenAtSize((g_ScreenWidth - w) / 2, (g_ScreenHeight - h) / 2, w, h, hasDetail, withDetailText);
}

std::int32_t CSubTextHelpWindow::SubTextTop() const {
    // An entry with little or no text of its own still leaves the second text below the text
    // origin.
    return std::max(text.height, GetTextOrigin().y) + kHelpLineGap;
}

// --- skills ------------------------------------------------------------------------

void CSkillHelpWindow::SetEntry(std::int32_t entryCode, std::int32_t level) {
    if (entryCode < 0) {
        entryCode = kNoEntryCode;
        level = 0;
    } else {
        // The clamp also keeps the index level - 1 below from going under 0.
        level = std::clamp(level, 1, kComSkillLevelCount);
    }
    CHelpWindow::SetEntry(entryCode, level);
    // Done before the return for no entry, so the previous entry's description does not stay
    // behind.
    subText.Reset(0, level);
    if (entryCode < 0) return;
    // GetDefaultSize is virtual: the height passed on is that of the window actually open, which
    // for command skills depends on the help mode.
    const SkillDescriptionTarget target{&subText, entryCode, hasDetailLink != 0, GetDefaultSize().height};
    if (entryCode < kFirstAutoSkillCode) {
        FormatSkillDescription(target, entryCode, PackSkillLevel(level, 0), SubTextTop(), true);
        return;
    }
    const std::int32_t number = entryCode - kFirstAutoSkillCode;
    if (number >= kAutoSkillCount) return;
    const CAutoSkillData& autoSkill = g_AutoSkillTable[static_cast<std::size_t>(number)];
    // Other auto skills keep just their entry text.
    if (std::find(std::begin(kGrantKeys), std::end(kGrantKeys), autoSkill.effectKey) == std::end(kGrantKeys)) return;
    const AutoSkillLevel& grant = autoSkill.levels[static_cast<std::size_t>(level - 1)];
    // The level's pair is handed over as stored; unlike the command-skill path, the second value
    // is not packed here.
    FormatSkillDescription(target, grant.first, grant.second, SubTextTop(), false);
}

void CComSkillHelpWindow::SetEntry(std::int32_t skill, std::int32_t level) {
    // Without this check, a number of kFirstAutoSkillCode or more would be taken for an auto skill
    // by the shared SetEntry.
    CSkillHelpWindow::SetEntry(skill >= 0 && skill < kComSkillCount ? skill : kNoEntryCode, level);
}

CPlaneWindow::Size CComSkillHelpWindow::GetDefaultSize() const {
    return HelpEasyMode() ? Size{350, 400} : Size{350, 550};
}

// Auto-skill numbers past the table would reach into the items' codes: they
// show no entry.
void CAutoSkillHelpWindow::SetEntry(std::int32_t autoSkill, std::int32_t level) {
    const bool valid = autoSkill >= 0 && autoSkill < kAutoSkillCount;
    CSkillHelpWindow::SetEntry(valid ? autoSkill + kFirstAutoSkillCode : kNoEntryCode, level);
}

// --- items ---------------------------------------------------------------------------

void CItemHelpWindow::SetEntry(std::int32_t item, std::int32_t value) {
    const bool valid = item >= 0 && item < kItemCount && item != kNoItem;
    CHelpWindow::SetEntry(valid ? HelpCode(kItemHelpCategory, item) : kNoEntryCode, valid ? value : 0);
    subText.Reset(0, value);
    if (!valid) return;
    const CItemData* record = g_ItemTable[static_cast<std::size_t>(item)];
    if (record == nullptr) return;
    // Value 64 describes the item after its next upgrade: previewed while the text is made.
    const CUpgradePreview preview((value & kNextStageFlag) != 0 ? item : g_GameRecord.previewedUpgradeItem);
    const bool links = hasDetailLink != 0;
    // The lambda below holds this pen by reference, so successive lines continue from one another.
    HelpPen pen{0, SubTextTop()};
    const auto line = [&](const std::string& markup) { subText.Layout(code, pen, markup, links, true); };

    if (const auto* equipment = dynamic_cast<const CEquipmentData*>(record)) {
        if (equipment->jobMask != 0) line(JobMaskLine(equipment->jobMask));
        // Equipment that is neither weapon nor armour gets no figures line, but still its class
        // line and attributes.
        if (const auto* weapon = dynamic_cast<const CWeaponData*>(equipment)) {
            // The multiplier is kept in tenths: 25 is written as 2.5.
            line(Format("<hb2>倍率</> : %.1f　<hb13>属性</> : ", weapon->ParameterValue(2) * 0.1) +
                 FormatElementMask(weapon->ElementMask(0xffffffffu), kElementNamesShown) +
                 Format("　<hb11>射程</> : %d ～ %d", weapon->minRange, weapon->maxRange));
            // A skill number outside the table, such as a negative one, leaves the line out.
            if (weapon->weaponSkill >= 0 && weapon->weaponSkill < kComSkillCount)
                line(Format("【<hi%d>武器固有技</>】 : ", item) +
                     g_ComSkillTable[static_cast<std::size_t>(weapon->weaponSkill)].GetText());
        } else if (const auto* armour = dynamic_cast<const CArmorData*>(equipment)) {
            line(Format("<hb3>防御力</> : %d", armour->ParameterValue(3)));
        }
        for (const ItemAttribute& attribute : ActiveAttributes(*equipment))
            line(FormatSpecialEffect({attribute.key, attribute.amount, attribute.value}));
        return;
    }
    // The first usable id is left out, so the offset packed below is never 0.
    if (const auto* usable = dynamic_cast<const CUseItemData*>(record); usable != nullptr && item != kFirstUseItemId) {
        line(Format("<hb37>作物レベル</> : %d", usable->grade));
        // The item's action is described as a skill at level 1, with the item's offset packed
        // beside the level, starting where the grade line left the pen.
        FormatSkillDescription({&subText, code, links, GetDefaultSize().height}, usable->action,
                               PackSkillLevel(1, item - kFirstUseItemId), pen.y, true);
    }
}

}  // namespace qm
