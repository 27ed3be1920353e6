/*
 * Gathers what is known of one class and draws it around the text of the base help window.
 * SetEntry does the gathering: it builds a preview member for the figures, loads the picture and
 * sorts the learnt skills into two lists. Draw only reads those results, so a change of CP shows
 * at once, while newly learnt skills or a new village level need another SetEntry.
 */
#include "windows/JobHelpWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kLastCommandSkillShown = 511;
constexpr std::int32_t kPreviewAge = 20;
constexpr int kListRows = 6;
constexpr int kJobListWidth = 280;
constexpr int kListTop = 474;  // interior y of the lists, under the text
constexpr int kSkillRowHeight = 32;
constexpr Colour kJobTextColour = 0xff000000;
constexpr Colour kJobCaptionColour = 0xffb08040;

std::int32_t VillageLevel() {
    return static_cast<std::int32_t>(std::trunc(g_GameRecord.village.level.Get()));
}

// The figures the class window shows: health, magic and the parameters a
// class differs in most, as the short comparison does.
void PlaceFigureRows(CStatCompareTable& table) {
    using namespace StatRowIndex;
    table.InitStatRows(330, 0, 260, 0, 0, 0, 0, 0, 0);
    const int shownRows[][2] = {{kMaxHp, 0}, {kMaxMp, 22}, {kStrength, 52}, {kMagic, 74}, {kSpeed, 96}, {kMovement, 126}};
    // Every row is hidden first, then six are switched on with places of their own: 22 pixels
    // apart within a group, 30 between groups.
    for (StatRow& row : table.rows) row.shown = 0;
    for (const auto& [index, y] : shownRows) {
        table.rows[static_cast<std::size_t>(index)].shown = 1;
        table.rows[static_cast<std::size_t>(index)].y = y;
    }
}

// The class's CP, at most 9999 shown; an amount past 99990 is unlimited.
std::string JobCpText(std::int32_t job) {
    const double cp = g_GameRecord.village.cp[static_cast<std::size_t>(job)].Get();
    // Testing the limit before the cast also keeps a huge amount away from the integer conversion,
    // which is undefined when the value does not fit.
    if (cp >= 99991) return "∞";
    // The fraction is dropped and the rest capped: 120.7 shows 120, and 12345 shows 9999.
    return FormatRowText("%d", std::min(static_cast<std::int32_t>(cp), 9999));
}

void DrawSkillList(const CPlaneWindow& window, const std::vector<CElement*>& skills, const char* heading, int x) {
    DrawWindowText(window, 0, heading, x, kListTop, kJobCaptionColour, TextFormat::Left);
    // Skills past the sixth are not drawn. The rows start at 498 and the sixth at 658.
    for (int row = 0; row < kListRows && row < static_cast<int>(skills.size()); ++row)
        skills[static_cast<std::size_t>(row)]->Draw(window, x, kListTop + 24 + kSkillRowHeight * row, kJobListWidth, 0,
                                                      kUntinted);
}

}  // namespace

// The row layout is the same for every class, so it is placed once; SetEntry only fills in the
// values.
CJobHelpWindow::CJobHelpWindow() : preview(std::make_unique<CPlayerCharacter>()) { PlaceFigureRows(figures); }

void CJobHelpWindow::SetEntry(std::int32_t entry, std::int32_t level) {
    const bool valid = entry >= 0 && entry < kPlayerJobCount;
    // A job of -1 makes Draw stop after the base window. The lists and the picture are emptied
    // before the validity test, so a bad entry leaves nothing of the last class behind.
    job = valid ? entry : -1;
    commandSkills.clear();
    autoSkills.clear();
    equipmentIcons.clear();
    sprite.Clear();
    CHelpWindow::SetEntry(valid ? HelpCode(kJobHelpCategory, entry) : -1, level);
    if (!valid) return;
    const CPlayerJobData& record = g_PlayerJobTable[static_cast<std::size_t>(entry)];
    // A level below 1 falls back to the village's whole level, but at least 1: a village at 7.8
    // gives 7, one at 0.5 gives 1.
    preview->CreateNew(-1, entry, level >= 1 ? level : std::max(VillageLevel(), 1), kPreviewAge, -1);
    // Both columns are filled from the same member, and only after it has been created.
    figures.FillColumn(*preview, true);
    figures.FillColumn(*preview, false);
    sprite.Load(record.picture);
    // Bit k of the mask stands for kind k: a mask of 5 gives kinds 0 and 2. The cast keeps the
    // shift free of the sign.
    for (int kind = 0; kind < kEquipmentKinds; ++kind)
        if (((static_cast<std::uint32_t>(record.equipmentMask) >> kind) & 1u) != 0) equipmentIcons.push_back(kind);
    const std::vector<CNumber>& learnt = g_GameRecord.skillLevels[static_cast<std::size_t>(entry)];
    // The two lists run in parallel, a level for each skill of the class, and the shorter one ends
    // the loop.
    for (std::size_t i = 0; i < record.skills.size() && i < learnt.size(); ++i) {
        if (learnt[i].Get() <= 0) continue;
        const std::int32_t skill = record.skills[i].skillId;
        // The id alone decides the list. An id that fits neither table is left out, so no pointer
        // leads outside them. The entries point into the shared tables and are not owned.
        if (skill >= 0 && skill <= kLastCommandSkillShown && skill < kComSkillCount)
            commandSkills.push_back(&g_ComSkillTable[static_cast<std::size_t>(skill)]);
        else if (skill >= kFirstAutoSkillId && skill - kFirstAutoSkillId < kAutoSkillCount)
            autoSkills.push_back(&g_AutoSkillTable[static_cast<std::size_t>(skill - kFirstAutoSkillId)]);
    }
}

void CJobHelpWindow::Draw(Colour frameColour) {
    CHelpWindow::Draw(frameColour);
    if (active == 0 || job < 0) return;
    const CPlayerJobData& record = g_PlayerJobTable[static_cast<std::size_t>(job)];
    DrawWindowText(*this, 5, record.GetText(), 10, 0, kJobTextColour, TextFormat::Left);
    DrawWindowText(*this, 0, "CP", 10, 40, kJobCaptionColour, TextFormat::Left);
    DrawWindowText(*this, 0, JobCpText(job).c_str(), 50, 40, kJobTextColour, TextFormat::Left);
    // The picture is drawn only at the open frame, not at the other frames of the window.
    if (frame == kOpenFrame) sprite.Draw(*this, 220, 70, 2, kUntinted);
    DrawWindowText(*this, 0, "装備", 10, 130, kJobCaptionColour, TextFormat::Left);
    FillWindowRect(*this, 10, 148, 290, 2, kJobCaptionColour);
    // Ten icons to a line: the icon at index 13 lands in column 3 of the second line, at 94, 182.
    // Twenty kinds fill two lines, above the text that starts at 220.
    for (std::size_t i = 0; i < equipmentIcons.size(); ++i)
        DrawIcon(g_ItemIconTexture, this, equipmentIcons[i], 10 + 28 * static_cast<int>(i % 10),
                 156 + 26 * static_cast<int>(i / 10), kUntinted);
    figures.DrawStatRows(*this);
    // The same flag picks the default height, 720 instead of 490, so it has to be set before that
    // size is asked for.
    if (showSkillLists == 0) return;
    DrawSkillList(*this, commandSkills, "技・魔法・特殊", 4);
    DrawSkillList(*this, autoSkills, "オートスキル", 304);
}

}  // namespace qm
