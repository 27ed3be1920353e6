// The first row of the site's menu bar: the play-through's general figures,
// every achievement with when it was reached, and the roster of everyone who
// ever joined. All three read the snapshot only; the member page also sums
// the years served per class, which the class page shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/Achievement.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/Calendar.h"
#include "game/record/HistoryAchievements.h"

namespace qm {

namespace {

constexpr int kDamageUnit = 10000;     // the total damage is shown in 万pt
constexpr double kDistanceUnit = 1000; // the distance walked in km
constexpr std::uint32_t kAchievedPlainColour = 0xff000000;  // opaque black, the row text's own
constexpr int kMemberAchievementWidth = 640;

// A figure of a loaded save shown as a count: below 0 (a damaged or foreign
// file) it shows 0, and a value past the int range stops at its top.
int ShownCount(double value) {
    if (!(value > 0)) return 0;
    return static_cast<int>(std::min(std::trunc(value), static_cast<double>(std::numeric_limits<int>::max())));
}

void WriteRecordRow(CExportPage& page, const char* format, int value) {
    WriteRowOpen(page);
    AppendFormat(page, format, value);
}

// --- years of service ------------------------------------------------------------

// The years an adventurer served: to the year of leaving, or while still
// serving to the snapshot's year. Counted wide, so that years of a damaged
// card cannot overflow.
std::int64_t ServiceYears(const CPersonalHistory& card, std::int32_t currentYear) {
    const std::int32_t last = card.endYear >= 0 ? card.endYear : currentYear;
    return std::int64_t{last} - card.startYear;
}

// Adds to a year total, held within the int range.
void AddYears(int& total, std::int64_t years) {
    const std::int64_t sum = std::clamp<std::int64_t>(std::int64_t{total} + years, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max());
    total = static_cast<int>(sum);
}

const char* MedalCell(std::int32_t rank) {
    switch (rank) {
    case 1: return "<font color='#840'>★ブロンズ</font>";
    case 2: return "<font color='#aaa'>★シルバー</font>";
    case 3: return "<font color='#bb0'>★ゴールド</font>";
    default: return "";
    }
}

const char* JobName(std::int32_t job) {
    return IsPlayerJob(job) ? g_PlayerJobTable[static_cast<std::size_t>(job)].name.c_str() : "";
}

// The achievements the adventurer reached, earliest first, in an inner table;
// those the game draws subdued are struck through.
void WriteMemberAchievements(const CGameRecord& record, CExportPage& page, std::int32_t index) {
    std::array<CAchievementData*, kAchievementSlotCount> reached{};
    std::array<std::uint32_t, kAchievementSlotCount> keys{};
    const int count = CollectHistoryAchievements(record, index, reached, keys);
    WriteTableOpen(page, "in", kMemberAchievementWidth);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        WriteRowOpen(page);
        AppendFormat(page, "<th>%d 年</th>", static_cast<int>(keys[at] & 0xffff));
        const AchievedText achieved = reached[at]->FormatAchievedText(keys[at]);
        const bool plain = achieved.colour == kAchievedPlainColour;
        Append(page, plain ? "<td>" : "<td><div class='erase'>");
        AppendEscaped(page, achieved.text);
        Append(page, plain ? "</td>" : "</div></td>");
    }
    WriteTableClose(page);
}

void WriteMemberEntry(CAdventureDataExporter& exporter, CExportPage& page, std::int32_t index) {
    const CGameRecord& record = exporter.Record();
    const CPersonalHistory& card = record.roster[static_cast<std::size_t>(index)];
    Append(page, "<table class='std'><tr><th ");
    // Without a medal the number cell spans both header rows.
    if (card.icon <= 0) Append(page, "rowspan='2' ");
    AppendFormat(page, "width='70px'>No.%d</th>", index + 1);
    Append(page, "<th class='h' colspan='2'>");
    AppendEscaped(page, card.name);
    if (!card.secondText.empty()) {
        Append(page, "・");
        AppendEscaped(page, card.secondText);
    }
    AppendFormat(page, "</th><td>%d ～ ", card.startYear);
    if (card.endYear >= 0) AppendFormat(page, "%d", card.endYear);

    const std::int64_t years = ServiceYears(card, CurrentYear(record));
    if (card.jobId >= 0 && card.jobId < kExportClassCount)
        AddYears(exporter.yearsPerClass[static_cast<std::size_t>(card.jobId)], years);
    AddYears(exporter.totalYears, years);

    Append(page, "</td></tr><tr>");
    if (card.icon > 0) {
        Append(page, "<th>");
        Append(page, MedalCell(card.icon));
        Append(page, "</th>");
    }
    Append(page, "<td width='300px'>");
    AppendEscaped(page, JobName(card.jobId));
    AppendFormat(page, "</td><th width='70px'>最高Lv.</th><td>%d</td></tr>", card.highestLevel);
    Append(page, "<tr class='bg'><td class='bg' colspan='9'>");
    WriteMemberAchievements(record, page, index);
    Append(page, "</td></tr></table><br>");
}

}  // namespace

void WriteRecordPage(CAdventureDataExporter& exporter) {
    const CGameRecord& record = exporter.Record();
    const GameStatistics& totals = record.statistics;
    CExportPage page = exporter.OpenPage("record.html", false);
    Append(page, "<h3>");
    AppendEscaped(page, FormatGameDate(record.clock));
    Append(page, "</h3>");
    WriteTableOpen(page, "std");
    WriteRecordRow(page, "<th>村レベル</th><td class='num'>%d</td>", ShownCount(record.village.level.Get()));
    WriteRecordRow(page, "<th>敵撃破数</th><td class='num'>%d 体</td>", ShownCount(totals.enemiesDefeated));
    WriteRecordRow(page, "<th>討伐モンスター撃破数</th><td class='num'>%d 種</td>",
                   ShownCount(totals.huntTargetsDefeated));
    // The counter saturates in play, but a loaded save may hold a negative total.
    WriteRecordRow(page, "<th>総ダメージ</th><td class='num'>%d 万pt</td>", ShownCount(totals.totalDamage) / kDamageUnit);
    WriteRecordRow(page, "<th>宝箱発見数</th><td class='num'>%d コ</td>", ShownCount(totals.chestsFound));
    WriteRecordRow(page, "<th>特殊ドロップ数</th><td class='num'>%d コ</td>", ShownCount(totals.specialDrops));
    WriteRecordRow(page, "<th>走行距離</th><td class='num'>%d km</td>",
                   ShownCount(totals.distanceWalked / kDistanceUnit));
    WriteRecordRow(page, "<th>総死者数</th><td class='num'>%d 人</td>", ShownCount(totals.membersLost));
    WriteRecordRow(page, "<th>総全滅数</th><td class='num'>%d 回</td>", ShownCount(totals.partiesWipedOut));
    WriteTableClose(page);
    exporter.ClosePage(page);
}

void WriteAchievementPage(CAdventureDataExporter& exporter) {
    const CGameRecord& record = exporter.Record();
    CExportPage page = exporter.OpenPage("achievement.html", false);
    WriteTableOpen(page, "std");
    ForEachListedAchievement([&](const CAchievementData& achievement) {
        WriteRowOpen(page);
        AppendFormat(page, "<th>No.%d</th><td>", achievement.number + 1);
        // The record keeps the achievements reached by id.
        const auto reached = record.achievements.find(achievement.id);
        if (reached == record.achievements.end()) {
            Append(page, "<div class='erase'>? ? ?</div></td>");
            return;
        }
        AppendEscaped(page, achievement.name);
        Append(page, "</td><td>");
        AppendEscaped(page, FormatGameDateTime(ShownCount(reached->second.clock.Get())));
        Append(page, "</td></td>");
    });
    WriteTableClose(page);
    exporter.ClosePage(page);
}

void WriteMemberPage(CAdventureDataExporter& exporter) {
    exporter.yearsPerClass.fill(0);
    exporter.totalYears = 0;
    CExportPage page = exporter.OpenPage("member.html", false);
    // Newest first.
    const auto count = static_cast<std::int32_t>(exporter.Record().roster.size());
    for (std::int32_t index = count - 1; index >= 0; --index) WriteMemberEntry(exporter, page, index);
    exporter.ClosePage(page);
}

}  // namespace qm
