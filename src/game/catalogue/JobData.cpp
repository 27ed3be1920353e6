#include "game/catalogue/JobData.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

namespace {

double Clamped(double level) { return std::min<double>(level, kTopGrowthLevel); }

double RawFirstCurve(double level) { return (16 + level) * (16 + level); }
double RawSecondCurve(double level) { return (30 + level) / 10 * level; }

// The level-0 floor: what parameter 1 falls to, and the share of parameters
// 2 and 3 kept.
struct Floor {
    double first;
    double shared;
};

Floor FloorFor(std::int32_t equipmentMask) {
    if ((equipmentMask & CPlayerJobData::kHighFloor) != 0) return {200, 5};
    if ((equipmentMask & CPlayerJobData::kMiddleFloor) != 0) return {100, 10};
    return {0, 15};
}

constexpr double kUnlimitedCp = 99990;
constexpr std::int32_t kShownCpCap = 9999;  // the CP column has room for four digits
constexpr int kCpLabelColumn = 90;  // from the row's right end
// The order icon: its left edge from the row's right end, further left when
// the CP take the row's end; its middle on the row's.
constexpr int kOrderIconColumn = 28;
constexpr int kOrderIconBesideCp = kCpLabelColumn + 24;
constexpr int kOrderIconAboveMiddle = kMedalIconSize / 2;

// The highest order rank (1..3) the job has won, 0 for none. The order
// counts hold three ranks a job, lowest first.
int HighestOrderRank(const CGameRecord& record, std::int32_t job) {
    if (job < 0 || job >= kPlayerJobCount) return 0;
    for (int rank = kOrderTierCount; rank >= 1; --rank)
        if (record.orderCounts[static_cast<std::size_t>(kOrderTierCount * job + rank - 1)] >= 1) return rank;
    return 0;
}

}  // namespace

std::string FormatJobCP(std::int32_t job, const CGameRecord& record) {
    if (job < 0 || job >= kPlayerJobCount) return "0";
    const double cp = record.village.cp[static_cast<std::size_t>(job)].Get();
    if (cp > kUnlimitedCp) return "∞";
    // A damaged value (below 0, not a number) reads as none.
    if (!(cp > 0)) return "0";
    return FormatRowText("%d", static_cast<std::int32_t>(std::min<double>(cp, kShownCpCap)));
}

void CPlayerJobData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int textY = y + GetTextYOffset(data);
    DrawWindowText(window, kRowFont, GetText(), x + kRowTextIndent, textY,
                   (data & kGreyed) != 0 ? kRowGreyedColour : kRowTextColour, TextFormat::Left);
    if ((data & kShowOrder) != 0) {
        // The medal icon of the order's rank.
        const int rank = HighestOrderRank(g_GameRecord, id);
        const int iconX = x + width - ((data & kShowCp) != 0 ? kOrderIconBesideCp : kOrderIconColumn);
        DrawMedalIcon(window, rank, iconX, y + GetRowHeight(data) / 2 - kOrderIconAboveMiddle);
    }
    if ((data & kShowCp) == 0) return;
    DrawWindowText(window, kRowFont, "CP", x + width - kCpLabelColumn, textY, kRowTextColour, TextFormat::Left);
    DrawWindowText(window, kRowFont, FormatJobCP(id, g_GameRecord).c_str(), RowRightMargin(window, x, width), textY,
                   kRowTextColour, TextFormat::Right);
}

CPlayerJobData::CPlayerJobData(const PlayerJobDefinition& definition, std::initializer_list<JobSkillListing> skillList)
    : CPlayerJobData(definition, std::span(skillList.begin(), skillList.size())) {}

CPlayerJobData::CPlayerJobData(const PlayerJobDefinition& definition, std::span<const JobSkillListing> skillList)
    : picture(definition.picture),
      base(definition.base),
      baseMp(definition.baseMp),
      speed(definition.speed),
      movement(definition.movement),
      jobLevel(definition.jobLevel),
      sexAndClass(definition.sexAndClass),
      equipmentMask(definition.equipmentMask) {
    name = definition.name;
    id = definition.id;
    curveBase = {FirstCurve(jobLevel), SecondCurve(jobLevel)};
    growth = {(definition.target[0] + 0.5 - base[0]) / FirstCurve(kTopGrowthLevel),
              (definition.target[1] + 0.5 - base[1]) / SecondCurve(kTopGrowthLevel),
              (definition.target[2] + 0.5 - base[2]) / SecondCurve(kTopGrowthLevel)};
    if (jobLevel > 0) ChooseBelowStartFactors();
    CopySkills(skillList);
}

double CPlayerJobData::Curve(double raw, std::size_t curve, double level) const {
    const double shifted = raw - curveBase[curve];
    return jobLevel > Clamped(level) ? shifted * belowStartFactor[curve] : shifted;
}

double CPlayerJobData::FirstCurve(double level) const { return Curve(RawFirstCurve(Clamped(level)), 0, level); }

double CPlayerJobData::SecondCurve(double level) const {
    return Curve(RawSecondCurve(Clamped(level)), 1, level);
}

// Scales the curves below the start level so that the parameters reach the
// floor at level 0. A divisor that comes out 0 would give an unbounded factor,
// so that candidate is left out (a factor with none stays 1).
void CPlayerJobData::ChooseBelowStartFactors() {
    const Floor floor = FloorFor(equipmentMask);
    const double firstDrop = std::trunc(-FirstCurve(0) * growth[0]);
    if (firstDrop != 0) belowStartFactor[0] = std::trunc(base[0] - floor.first) / firstDrop;

    const double drop2 = std::trunc(-SecondCurve(0) * growth[1]);
    const double kept2 = std::trunc(base[1] - drop2);
    const double drop3 = std::trunc(-SecondCurve(0) * growth[2]);
    const double kept3 = std::trunc(base[2] - drop3);
    if (kept2 + kept3 == 0) return;
    const double share = floor.shared / (kept2 + kept3);
    double factor = HUGE_VAL;
    if (drop2 != 0) factor = std::trunc(base[1] - std::trunc(kept2 * share)) / drop2;
    if (drop3 != 0) factor = std::min(factor, std::trunc(base[2] - std::trunc(share * kept3)) / drop3);
    if (factor != HUGE_VAL) belowStartFactor[1] = factor;
}

void CPlayerJobData::CopySkills(std::span<const JobSkillListing> skillList) {
    const std::size_t count = std::min<std::size_t>(skillList.size(), kMaxJobSkills);
    skills.reserve(count);
    for (const JobSkillListing& listing : skillList.first(count)) {
        const auto required = std::ranges::find(skills, listing.prerequisiteId, &JobSkillEntry::skillId);
        const bool found = listing.prerequisiteId >= 0 && required != skills.end();
        skills.push_back({.skillId = listing.skillId,
                          .levelCosts = listing.levelCosts,
                          .column = listing.column,
                          .row = listing.row,
                          .prerequisite = found ? static_cast<std::int32_t>(required - skills.begin()) : -1});
    }
}

}  // namespace qm
