/*
 * Pays the party for a defeated enemy and puts units in order when they are restored or leave the
 * fight. Items and experience go into the game record, while log lines, pop-ups, sounds and
 * notices go through the map. The chain of defeats is kept on the map and read again when an item
 * is obtained with the chain bonus, so a defeat weighs on its own drops only if it is counted
 * first. Experience is settled in passes over the party slots: count who is up, pay each share,
 * then announce the levels gained. The remaining code strips statuses, including those whose
 * stored value names a departing unit's slot.
 */
#include "battle/resolution/DefeatRewards.h"

#include <algorithm>
#include <array>
#include <string>
#include <cstdio>

#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/HitResolution.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/ItemIds.h"
#include "game/catalogue/JobData.h"
#include "game/character/OrderStatus.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Random.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

constexpr std::int32_t kChainAchievement = 25;
constexpr std::int32_t kFirstDropBonusItem = 684;
constexpr std::int32_t kLastDropBonusItem = 927;
constexpr std::int32_t kUnitDropSkill = 57;
constexpr std::int32_t kSpecialDropSound = 15;
constexpr std::int32_t kRareDropSound = 23;
constexpr std::uint32_t kObtainLogColour = 0xff008000;
constexpr std::int32_t kItemLogCode = 0x1000;
constexpr std::int32_t kNoticeTop = 120;
constexpr std::int32_t kNoticeStep = 46;
// Notices stack down the screen; one that would start below its bottom edge
// could never be seen, so the list stops there (a script that hands out
// thousands of items in a frame must not grow it without end).
constexpr std::size_t kMostNotices = static_cast<std::size_t>((kMapScreenHeight - kNoticeTop - 1) / kNoticeStep) + 1;

// kDropNone, like any unlisted grade, gets an empty prefix, so the caller can always print the
// result with %s.
const char* GradePrefix(std::int32_t grade) {
    switch (grade) {
        case kDropNormal: return "通常：";
        case kDropSpecial: return "特殊：";
        case kDropRare: return "レア：";
        default: return "";
    }
}

// The count with the chain bonus: c percent of one item, the whole hundreds
// above 100 as extra items and the rest as a chance of one more.
std::int32_t CountWithChain(const CMapMode& map, const CMoveObj* unit, std::int32_t itemId, std::int32_t count) {
    // A chain of 1 gives exactly 100 and so adds nothing; a chain of 10 gives 145, and the cap of
    // 400 is reached at 61. The cap comes before the two bonuses below, which can still lift c
    // past 400.
    std::int32_t c = std::min((map.defeatChain + 19) * 5, 400);
    if (itemId >= kFirstDropBonusItem && itemId <= kLastDropBonusItem) {
        if (RandInt(100) < GetPartyDropRates(g_GameRecord).first) c *= 2;
        if (unit != nullptr) {
            const auto [a, b] = map.unitSeam->AutoSkillValues(*unit, kUnitDropSkill);
            // The factor is worked in tenths to stay in integers: with a = 2, b = 4 and a roll of
            // 5, c = 145 becomes 25 * 145 / 10 = 362.
            if (a > 0) c = ((10 * a + RandInt(10 * (b - a))) * c) / 10;
        }
    }
    // The bonus is added once per call, not once per item in count. With c = 362 two items are
    // sure and a third comes at 62 percent; at 100 or below the count stays as it was and no roll
    // is made.
    if (c > 100) {
        count += (c - 100) / 100;
        if (RandInt(100) < c % 100) ++count;
    }
    return count;
}

// The first window that has finished is reused, and its index fixes its height on screen, so a new
// notice can appear above older ones still running. Only when all are busy does the list grow.
void ShowItemNotice(CMapMode& map, std::int32_t itemId, std::int32_t count) {
    // The count sits above the low byte, which is always 0x80.
    const std::uint32_t data = static_cast<std::uint32_t>(count) * 256 + 0x80;
    for (std::size_t i = 0; i < map.itemGetWindows.size(); ++i) {
        CItemGetWindow& window = *map.itemGetWindows[i];
        if (window.Running()) continue;
        window.Start(itemId, data, kNoticeTop + kNoticeStep * static_cast<std::int32_t>(i));
        return;
    }
    // Only the notice is dropped here; ObtainItem has already added the item and written its log
    // line.
    if (map.itemGetWindows.size() >= kMostNotices) return;
    const auto index = static_cast<std::int32_t>(map.itemGetWindows.size());
    auto window = std::make_unique<CItemGetWindow>();
    window->Start(itemId, data, kNoticeTop + kNoticeStep * index);
    map.itemGetWindows.push_back(std::move(window));
}

}  // namespace

void CountDefeatChain(CMapMode& map, std::int32_t enemyKind) {
    // Resetting to 0 before the increment makes the first defeat of a new kind count as 1, which
    // is too short to restart the banner. The comparison has to come before lastDefeatedKind is
    // overwritten.
    if (enemyKind != map.lastDefeatedKind) map.defeatChain = 0;
    map.defeatChain = std::min(map.defeatChain + 1, kMaxDefeatChain);
    map.lastDefeatedKind = enemyKind;
    if (map.defeatChain >= 2) map.chainBannerCounter = 0;
    // Every member shares a chain, each time: one who joined after the party
    // first reached it earns its merit with the next.
    NotifyAchievementEvent(g_GameRecord, kChainAchievement, map.defeatChain,
                           {.memberMask = kWholeParty, .meritForAll = true});
}

void ObtainItem(CMapMode& map, const CMoveObj* unit, std::int32_t itemId, std::int32_t count, std::int32_t grade,
                bool chainBonus) {
    if (itemId == kNoItem) return;
    // The raised count replaces the original here, so the stock, the log line and the notice all
    // agree on the number.
    if (chainBonus) count = CountWithChain(map, unit, itemId, count);
    AddItem(g_GameRecord, itemId, count);
    // Without a unit there is no place for a pop-up, and the special or rare sound is left out
    // with it; the log line still carries the grade's prefix.
    if (unit != nullptr) {
        if (grade == kDropSpecial) {
            PlaySe(kSpecialDropSound, false);
            ShowUnitPopup(map, *unit, "SP DROP!", 0xffff8000);
        } else if (grade == kDropRare) {
            PlaySe(kRareDropSound, false);
            ShowUnitPopup(map, *unit, "RARE DROP!", 0xffff4040);
        }
    }
    const CItemData* record = FindItem(itemId);
    char line[256];
    // An item without a record is still given and logged, with an empty name. snprintf cuts a line
    // that would overrun the buffer.
    std::snprintf(line, sizeof line, "　%s%s を %d 個入手！", GradePrefix(grade),
                  record != nullptr ? record->GetText() : "", static_cast<int>(count));
    map.AddMapLog(line, kObtainLogColour, kItemLogCode + itemId, 0);
    ShowItemNotice(map, itemId, count);
}

// --- experience --------------------------------------------------------------------------

namespace {

constexpr std::int32_t kExperiencePerLevelValue = 5;
constexpr std::int32_t kExperienceBonusEffect = 0x9600;
constexpr int kCombineSum = 2;
constexpr std::int32_t kPastPhantoms = 194;  // auto skill: the job's past adventurers help
constexpr std::int32_t kPastPhantomsPerYear = 3;
constexpr std::int32_t kPastPhantomsMost = 150;
// The job word of members that never age (the calendar leaves them out too).
constexpr std::int32_t kNonAgeingJobWord = 7;
constexpr std::int32_t kYouthAge = 20;
constexpr std::int32_t kYouthBonusPerYear = 4;
constexpr double kLevelScalingStep = 0.15;
constexpr std::uint32_t kExperienceLogColour = 0xff008000;
constexpr std::uint32_t kLevelUpColour = 0xffffff00;
constexpr std::uint32_t kLevelUpLogColour = 0xffff4000;
constexpr std::int32_t kLevelUpSound = 30;
constexpr std::int32_t kLevelAchievement = 70;

// Both passes of AwardExperience use this test, so the units counted for the split are the ones
// paid. The cast turns an empty slot or another kind of unit into null, and a returned unit has a
// member that can be dereferenced.
CPlayerObj* PartyUnitThatIsUp(const CMapMode& map, std::int32_t slot) {
    auto* unit = dynamic_cast<CPlayerObj*>(CBattleObj::UnitInSlot(map, slot));
    if (unit == nullptr || unit->member == nullptr || unit->IsOutOfAction(false)) return nullptr;
    return unit;
}

// The member's bonus on its share, in percent.
std::int32_t ExperienceBonus(CPlayerCharacter& member, bool specialDrop) {
    // The bonuses are summed as percentage points, not multiplied: 15 and 50 together give 65.
    std::int32_t bonus = member.GetAutoSkillEffect(kExperienceBonusEffect, kCombineSum).first;
    if (OrderEffectOn(OrderState::kExperiencePlus15)) bonus += 15;
    if (OrderEffectOn(OrderState::kExperiencePlus50)) bonus += 50;
    if (member.GetAutoSkillLevel(kPastPhantoms) > 0) {
        // The count kept for the job: the years its finished adventurers served.
        const int job = member.JobNumber();
        // The job check guards the array index; a member whose job is not a player job counts 0
        // years.
        const std::int32_t years = IsPlayerJob(job) ? g_GameRecord.serviceYears[static_cast<std::size_t>(job)] : 0;
        // The product is taken in 64 bits so that a huge year count cannot overflow before the
        // cap, which is reached at 50 years.
        bonus += static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{kPastPhantomsPerYear} * years, kPastPhantomsMost));
    }
    if (specialDrop && OrderEffectOn(OrderState::kSpecialDropExperience)) bonus += 30;
    if (member.playerJob == nullptr || member.playerJob->sexAndClass != kNonAgeingJobWord) {
        const int age = member.GetAge();
        // A member aged 17 gets 3 * 4 = 12 percent; from 20 on there is nothing to add.
        if (age < kYouthAge) bonus += (kYouthAge - age) * kYouthBonusPerYear;
    }
    return bonus;
}

// An ordinary kind (its unique number, the record's scaling field, negative)
// gives 15 percent more a level it stands above the member.
std::int32_t ScaleByLevel(const CEnemyJobData& kind, const CPlayerCharacter& member, std::int32_t exp) {
    // A kind with a unique number of 0 or more, or one not above the member, leaves the experience
    // unchanged. Otherwise two levels above give a factor of 1.3, so 100 becomes 130, with
    // fractions cut off.
    const auto memberLevel = static_cast<std::int32_t>(member.level.Get());
    if (kind.uniqueNumber >= 0 || kind.recommendedLevel <= memberLevel) return exp;
    return static_cast<std::int32_t>((1 + kLevelScalingStep * (kind.recommendedLevel - memberLevel)) * exp);
}

}  // namespace

void AwardExperience(CMapMode& map, const CEnemyObj& enemy, bool specialDrop) {
    const CEnemyJobData* kind = enemy.enemy.enemyRecord;
    if (kind == nullptr) return;
    // One lookup, made from the record's progress on this kind, yields both the experience and the
    // colour of the pop-up.
    const EnemyExperience worth = kind->GetLevelColour(kind->Progress(g_GameRecord));
    const std::int32_t base = kExperiencePerLevelValue * worth.experience;

    std::int32_t upCount = 0;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot)
        if (PartyUnitThatIsUp(map, slot) != nullptr) ++upCount;
    // With nobody up this avoids a division by zero here and in the average; no one is paid, and
    // an average of 0 is still shown.
    upCount = std::max(upCount, 1);
    // The division drops the remainder: a base of 100 among three gives 33 each.
    const std::int32_t share = base / upCount;

    std::int64_t total = 0;
    std::array<bool, kPartyUnitCount> rose{};
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CPlayerObj* unit = PartyUnitThatIsUp(map, slot);
        if (unit == nullptr) continue;
        CPlayerCharacter& member = *unit->member;
        // The 64-bit percent widens the product below. A bonus of 27 on a share of 33 gives 127 *
        // 33 / 100 = 41, before level scaling.
        const std::int64_t percent = ExperienceBonus(member, specialDrop) + 100;
        auto exp = static_cast<std::int32_t>(percent * share / 100);
        exp = std::max(ScaleByLevel(*kind, member, exp), 0);
        rose[static_cast<std::size_t>(slot)] = unit->GainExperience(exp);
        total += exp;
    }

    // Taken from the shares actually paid, bonuses included, so it can be higher than the plain
    // share.
    const auto average = static_cast<std::int32_t>(total / upCount);
    char text[64];
    std::snprintf(text, sizeof text, "%d%s", static_cast<int>(average), " EXP");
    double x = 0.0, y = 0.0;
    enemy.GetDrawPosition(x, y);
    ShowPopupText(map, text, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), worth.colour);
    char line[128];
    std::snprintf(line, sizeof line, "　平均 %dpt の経験値を獲得！", static_cast<int>(average));
    map.AddMapLog(line, kExperienceLogColour, -1, 0);
    g_GameRecord.spoilsBag.AddToTotal(static_cast<double>(total));

    // The roster card already keeps the new level (the member's level-up does).
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        if (!rose[static_cast<std::size_t>(slot)]) continue;
        // A slot is marked in rose only after PartyUnitThatIsUp accepted its unit, which is what
        // the unchecked cast and the member access below rely on. The mark is a flag, so a member
        // is announced once per call, with the level read after the gain.
        auto& unit = static_cast<CPlayerObj&>(*CBattleObj::UnitInSlot(map, slot));
        // Each member reaching the level earns its merit, not only the first.
        NotifyAchievementEvent(g_GameRecord, kLevelAchievement, static_cast<std::int32_t>(unit.member->level.Get()),
                               {.memberMask = 1 << slot, .meritForAll = true});
        PlaySe(kLevelUpSound, false);
        ShowUnitPopup(map, unit, "LEVEL UP !", kLevelUpColour);
        const std::string levelLine = "　　" + unit.GetName() + " のレベルが上がった！";
        map.AddMapLog(levelLine, kLevelUpLogColour, -1, 0);
    }
}

// --- restoring the party ----------------------------------------------------------------

namespace {

constexpr std::int32_t kRestoredStatuses = 32;  // 0..31: the ailments
constexpr double kFullHeal = 99999;
constexpr double kFullMpHeal = 999;
constexpr std::uint32_t kReviveNoSpread = 0x22000000;
constexpr std::uint32_t kNoSpread = 0x20000000;

}  // namespace

void RestoreParty(CMapMode& map) {
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        // Fallen units must pass this test, since the heal below is what revives them; testing for
        // being up instead would leave them down.
        if (unit == nullptr || !unit->IsPresent()) continue;
        for (std::int32_t status = 0; status < kRestoredStatuses; ++status) ReleaseStatus(map, *unit, status);
        // HP comes before MP because only this heal carries the revive flag, so a fallen unit is
        // back up when its MP is restored.
        ResolveHeal(map, nullptr, nullptr, *unit, kFullHeal, kReviveNoSpread, false, 0);
        ResolveHeal(map, nullptr, nullptr, *unit, kFullMpHeal, kNoSpread, true, 0);
    }
}

// --- leaving units ----------------------------------------------------------------------

namespace {

constexpr std::int32_t kTaunt = 26;         // 挑発
constexpr std::int32_t kCover = 59;         // かばう
constexpr std::int32_t kDominated = 76;     // 支配
constexpr std::int32_t kCarrying = 79;      // 担ぐ
constexpr std::int32_t kCarried = 80;       // 担ぎ中
constexpr std::int32_t kSeeker = 91;        // 求道
constexpr std::int32_t kSeekerOnFall = 204; // auto skill
constexpr std::int32_t kCarryAction = 239;

// Frees `unit` from `status` when the status's first value names `slot`.
void ReleaseIfFrom(CMapMode& map, CBattleObj& unit, std::int32_t status, std::int32_t slot) {
    const StatusEntry* entry = unit.character != nullptr ? unit.character->FindStatus(status) : nullptr;
    if (entry != nullptr && entry->power == slot) ReleaseStatus(map, unit, status);
}

}  // namespace

void ReleaseTauntAndCover(CMapMode& map, std::int32_t slot) {
    CBattleObj* leaving = CBattleObj::UnitInSlot(map, slot);
    // The mark saves scanning all slots for a unit nobody is linked to. It also means that a taunt
    // or cover whose source was never marked is not released here.
    if (leaving == nullptr || leaving->linkFlag == 0) return;
    for (std::int32_t other = 0; other < kUnitSlotCount; ++other) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, other);
        if (unit == nullptr || !unit->IsPresent()) continue;
        ReleaseIfFrom(map, *unit, kTaunt, slot);
        ReleaseIfFrom(map, *unit, kCover, slot);
    }
    // Cleared only after the whole scan, once no present unit holds a taunt or cover from this
    // slot.
    leaving->linkFlag = 0;
}

void ReleaseUnitLinks(CMapMode& map, std::int32_t slot, bool fallen) {
    CBattleObj* leaving = CBattleObj::UnitInSlot(map, slot);
    for (std::int32_t other = 0; other < kUnitSlotCount; ++other) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, other);
        if (unit == nullptr || !unit->IsPresent()) continue;
        // Each side of a carry stores the other's slot, so the first call frees a unit that was
        // carrying the leaver and the second one that the leaver was carrying.
        ReleaseIfFrom(map, *unit, kCarrying, slot);
        ReleaseIfFrom(map, *unit, kCarried, slot);
        if (!fallen) continue;
        ReleaseIfFrom(map, *unit, kDominated, slot);
        // Comparing sides needs the leaving unit itself, hence the null test; the releases above
        // need only the slot number and work even when the slot is already empty.
        if (leaving != nullptr && unit->IsHostile() == leaving->IsHostile() && unit->character != nullptr &&
            unit->character->HoldsAutoSkill(kSeekerOnFall)) {
            ResolveStatus(map, nullptr, nullptr, *unit, kSeeker, 100, 0, 99999, 1, 0, 0);
        }
    }
    if (leaving == nullptr) return;
    // No slot is compared here: whoever the carrier was, the leaving unit is no longer carried.
    leaving->RemoveStatus(map, kCarried);
    if (leaving->actionNumber == kCarryAction && leaving->actionState != 2) {
        // The support action is ended while the unit still holds its action number and target; the
        // three fields are then set to -1 so that nothing of the carry remains pending.
        leaving->EndSupportAction(map);
        leaving->targetSlot = -1;
        leaving->actionNumber = -1;
        leaving->useItemIndex = -1;
    }
}

}  // namespace qm
