/*
 * Works out the state of each node in a class's skill tree from the game record and the class
 * table, and draws the tree from it. ReadSkillNode is the centre: the purchase check, the hit test
 * and the drawing go through it, so they agree on what is locked, hidden or affordable. No node is
 * cached, so a changed record shows at the next call. The record is only read here; spending CP
 * and raising levels is left to the caller. CSkillLearnMessage stands apart and turns a refusal
 * into a timed header text.
 */
#include "menus/church/SkillTree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/record/JobSkills.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/RowStyle.h"

namespace qm {

namespace {

// Node fills: behind an unlearned prerequisite, not learned, learned with a
// level still to buy, learned to the top.
constexpr Colour kLockedFill = 0xffb0b0b0;
constexpr Colour kUnlearnedFill = 0xffc0ffc0;
constexpr Colour kLearningFill = 0xffffff40;
constexpr Colour kMasteredFill = 0xffffb000;

// Node borders: the hovered node, one whose next level the CP buy, and a
// thin one for a node that cannot go further now.
constexpr Colour kHoveredBorder = 0xff00ff00;
constexpr Colour kBuyableBorder = 0xffff0080;
constexpr Colour kStuckBorder = 0xff404040;
constexpr int kThickBorder = 3;
constexpr int kThinBorder = 1;

constexpr int kPulsePeak = 192;
constexpr double kPulseStep = 0.05;

// Links: a shadow pass, then the bar itself 3 pixels up and left; red once
// the prerequisite is learned, grey before.
constexpr int kLinkThickness = 4;
constexpr int kLinkShift = -3;
constexpr Colour kLearnedLinkShadow = 0xffb00000;
constexpr Colour kLearnedLink = 0xffff4000;
constexpr Colour kLockedLinkShadow = 0xff000000;
constexpr Colour kLockedLink = 0xffb0b0b0;
// Where a link meets a node: the middle of its column and of its row.
constexpr int kLinkColumnCentre = CSkillTreePanel::kNodeWidth / 2;
constexpr int kLinkRowCentre = CSkillTreePanel::kNodeHeight / 2;

// What a node shows, from its box's corner.
constexpr int kNodeFont = 2;
constexpr int kSkillTreeIconX = 3, kIconY = 5;
constexpr int kIconInset = 4;  // DrawIcon's own inset in a window
constexpr int kSkillTreeNameX = 34, kNameY = 4;
constexpr int kMarksX = 35, kMarksY = 28;
constexpr int kCostX = 76, kCostY = 24;
constexpr Colour kNodeTextColour = 0xff000000;
constexpr Colour kShortColour = 0xffff0000;

// The level marks of the system sheet: one filled for a learned level, one
// empty for a level still to learn, side by side.
constexpr int kMarkFilledX = 160, kMarkEmptyX = 172, kMarkY = 104;
constexpr int kMarkWidth = 12, kMarkHeight = 8;
constexpr int kMarkStep = 12;

// The interior's origin from the window's corner, where node boxes are measured from.
constexpr int kInteriorOffset = 16;

constexpr int kMessageFont = 0;
constexpr Colour kMessageColour = 0xffff0000;
constexpr Colour kOpeningMessageColour = 0xffffffff;

// An entry the record has no level for reads as 0, and stored values are clamped to
// 0..kSkillLevelCount. The class is used as an index untested; ReadSkillNode rules out bad classes
// before it calls this.
int LearnedLevel(const CGameRecord& record, int job, int entry) {
    const std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    if (entry < 0 || static_cast<std::size_t>(entry) >= levels.size()) return 0;
    return std::clamp(static_cast<int>(levels[static_cast<std::size_t>(entry)].Get()), 0, kSkillLevelCount);
}

const std::vector<JobSkillEntry>& TreeOf(int job) { return g_PlayerJobTable[static_cast<std::size_t>(job)].skills; }

// An invalid class has 0 entries, which makes the loops over a tree run empty and ReadSkillNode
// return its default before the tables are indexed.
int EntryCount(int job) { return IsPlayerJob(job) ? static_cast<int>(TreeOf(job).size()) : 0; }

double ClassCp(const CGameRecord& record, int job) { return record.village.cp[static_cast<std::size_t>(job)].Get(); }

// The prerequisite of a node when it names another entry of the list; -1 otherwise.
int PrerequisiteOf(const JobSkillEntry& entry, int job) {
    const int p = entry.prerequisite;
    return p >= 0 && p < EntryCount(job) ? p : -1;
}

struct Box {
    int x, y;
};
// Column 3, row 2 gives (150, 100). A box is wider than a cell, so nodes in the same row need
// columns at least 3 apart not to overlap: 3 x 50 leaves a gap of 10 after the 140.
Box NodeBox(const JobSkillEntry& entry) {
    return {entry.column * CSkillTreePanel::kCellSize, entry.row * CSkillTreePanel::kCellSize};
}

// The top and bottom strips take the full width and the side strips fit between them, so no corner
// is painted twice. At thickness 3 the sides are 40 - 6 = 34 high.
void FillBorder(const CPlaneWindow& window, Box box, int thickness, Colour colour) {
    constexpr int w = CSkillTreePanel::kNodeWidth, h = CSkillTreePanel::kNodeHeight;
    FillWindowRect(window, box.x, box.y, w, thickness, colour);
    FillWindowRect(window, box.x, box.y + h - thickness, w, thickness, colour);
    FillWindowRect(window, box.x, box.y + thickness, thickness, h - 2 * thickness, colour);
    FillWindowRect(window, box.x + w - thickness, box.y + thickness, thickness, h - 2 * thickness, colour);
}

Colour NodeFill(const SkillNode& node) {
    // Tested first, so a node whose prerequisite is not learned looks locked even if it has
    // learned levels itself.
    if (node.locked) return kLockedFill;
    if (node.learned == 0) return kUnlearnedFill;
    return node.Mastered() ? kMasteredFill : kLearningFill;
}

}  // namespace

// Counting stops at the first negative cost: 10, 20, -1 gives 2 levels, and a cost after such a
// gap is not counted.
int SkillLevelCount(const JobSkillEntry& entry) {
    int count = 0;
    while (count < kSkillLevelCount && entry.levelCosts[static_cast<std::size_t>(count)] >= 0) ++count;
    return count;
}

SkillNode ReadSkillNode(const CGameRecord& record, int job, int entry) {
    SkillNode node;
    // A bad class or entry returns the default node. Its entry is null, and with 0 of 0 levels it
    // counts as mastered and not affordable, so callers tell it by the null entry.
    if (entry < 0 || entry >= EntryCount(job)) return node;
    const JobSkillEntry& skill = TreeOf(job)[static_cast<std::size_t>(entry)];
    node.entry = &skill;
    node.learned = LearnedLevel(record, job, entry);
    node.levelCount = SkillLevelCount(skill);
    const int prerequisite = PrerequisiteOf(skill, job);
    node.locked = prerequisite >= 0 && LearnedLevel(record, job, prerequisite) == 0;
    node.hidden = skill.levelCosts[0] >= kEsotericCost && node.learned == 0;
    // Costs are indexed from 0, so with 1 level learned levelCosts[1] is the price of level 2. Not
    // being mastered keeps the index within the counted costs.
    if (!node.Mastered()) node.nextCost = skill.levelCosts[static_cast<std::size_t>(node.learned)];
    // The mastered test is needed because nextCost is still -1 then, which a CP of 0 would already
    // cover.
    node.affordable = !node.locked && !node.Mastered() && ClassCp(record, job) >= node.nextCost;
    return node;
}

SkillRefusal CheckSkillPurchase(const CGameRecord& record, int job, int entry) {
    const SkillNode node = ReadSkillNode(record, job, entry);
    if (node.entry == nullptr) return SkillRefusal::kLevelCap;
    if (node.locked) return SkillRefusal::kPrerequisite;
    if (node.Mastered()) return SkillRefusal::kLevelCap;
    if (!node.affordable) return SkillRefusal::kCp;
    return SkillRefusal::kNone;
}

const CSkillData* FindTreeSkill(std::int32_t skillId) {
    if (skillId >= 0 && skillId < kComSkillCount) return &g_ComSkillTable[static_cast<std::size_t>(skillId)];
    // An id past the command skills but below kFirstAutoSkillId turns negative here and ends as
    // null.
    const std::int32_t autoSkill = skillId - kFirstAutoSkillId;
    if (autoSkill >= 0 && autoSkill < kAutoSkillCount) return &g_AutoSkillTable[static_cast<std::size_t>(autoSkill)];
    return nullptr;
}

// The absolute value of the sine makes the pulse repeat about every 63 frames (pi / 0.05): frame 0
// gives 0, frame 31 gives 192 and frame 63 is back down at 2.
int SkillPulseAlpha(std::int32_t frameCounter) {
    return static_cast<int>(std::lround(kPulsePeak * std::fabs(std::sin(kPulseStep * frameCounter))));
}

std::int32_t CSkillTreePanel::EntryAt(const CGameRecord& record, int job, int screenX, int screenY) const {
    if (active == 0) return -1;
    const int left = static_cast<int>(x) + kInteriorOffset;
    const int top = static_cast<int>(y) + kInteriorOffset;
    std::int32_t found = -1;
    for (int e = 0; e < EntryCount(job); ++e) {
        const SkillNode node = ReadSkillNode(record, job, e);
        if (node.entry == nullptr || node.hidden) continue;
        const Box box = NodeBox(*node.entry);
        const int dx = screenX - left - box.x, dy = screenY - top - box.y;
        // The search runs on after a hit so that the last match wins. DrawTree paints later
        // entries over earlier ones, so that is the box seen on top.
        if (dx >= 0 && dx < kNodeWidth && dy >= 0 && dy < kNodeHeight) found = e;
    }
    return found;
}

// Links go first because they run from centre to centre, and the boxes painted afterwards cover
// their ends.
void CSkillTreePanel::DrawTree(const CGameRecord& record, int job, std::int32_t hovered,
                               std::int32_t frameCounter) const {
    const int count = EntryCount(job);
    for (int e = 0; e < count; ++e) {
        const SkillNode node = ReadSkillNode(record, job, e);
        if (node.entry == nullptr || node.hidden) continue;
        const int p = PrerequisiteOf(*node.entry, job);
        if (p < 0) continue;
        const SkillNode prerequisite = ReadSkillNode(record, job, p);
        // A link to an art still hidden would give it away.
        if (!prerequisite.hidden) DrawLink(node, prerequisite);
    }
    for (int e = 0; e < count; ++e) {
        const SkillNode node = ReadSkillNode(record, job, e);
        if (!node.hidden) DrawNode(record, job, node, e == hovered, frameCounter);
    }
}

// The link is L-shaped. From a prerequisite at column 0, row 0 to a node at column 3, row 2 the
// centres are (70, 20) and (220, 120). In the first pass the upright is 4 x 104 at (218, 18) and
// the crossbar 154 x 4 at (68, 18). The added thickness makes them meet in a full corner, and
// taking min and abs lets the link run in either direction.
void CSkillTreePanel::DrawLink(const SkillNode& node, const SkillNode& prerequisite) const {
    const Box to = NodeBox(*node.entry), from = NodeBox(*prerequisite.entry);
    const int toX = to.x + kLinkColumnCentre, toY = to.y + kLinkRowCentre;
    const int fromX = from.x + kLinkColumnCentre, fromY = from.y + kLinkRowCentre;
    const int half = kLinkThickness / 2;
    const bool learned = prerequisite.learned >= 1;
    struct Pass {
        int shift;
        Colour colour;
    };
    const Pass passes[] = {{0, learned ? kLearnedLinkShadow : kLockedLinkShadow},
                           {kLinkShift, learned ? kLearnedLink : kLockedLink}};
    for (const Pass& pass : passes) {
        FillWindowRect(*this, toX - half + pass.shift, std::min(fromY, toY) - half + pass.shift, kLinkThickness,
                       std::abs(toY - fromY) + kLinkThickness, pass.colour);
        FillWindowRect(*this, std::min(fromX, toX) - half + pass.shift, fromY - half + pass.shift,
                       std::abs(toX - fromX) + kLinkThickness, kLinkThickness, pass.colour);
    }
}

void CSkillTreePanel::DrawNode(const CGameRecord& record, int job, const SkillNode& node, bool hovered,
                               std::int32_t frameCounter) const {
    const Box box = NodeBox(*node.entry);
    FillWindowRect(*this, box.x, box.y, kNodeWidth, kNodeHeight, NodeFill(node));
    if (hovered)
        FillBorder(*this, box, kThickBorder, kHoveredBorder);
    else if (node.affordable)
        FillBorder(*this, box, kThickBorder, kBuyableBorder);
    else
        FillBorder(*this, box, kThinBorder, kStuckBorder);
    // The white goes over fill and border but before icon and text, which therefore stay clear
    // through the pulse. The alpha peaks at 192, so it fits the top byte of the colour.
    if (node.affordable) {
        const auto alpha = static_cast<Colour>(SkillPulseAlpha(frameCounter));
        FillWindowRect(*this, box.x, box.y, kNodeWidth, kNodeHeight, (alpha << 24) | 0x00ffffffu);
    }
    const CSkillData* skill = FindTreeSkill(node.entry->skillId);
    if (skill != nullptr) {
        // DrawIcon adds its inset of 4 again, so it is taken off here: 3 - 4 + 4 puts the icon 3
        // pixels into the box.
        const int iconX = box.x + kSkillTreeIconX - kIconInset, iconY = box.y + kIconY - kIconInset;
        DrawIcon(g_SkillIconTexture, this, skill->GetSubIcon(), iconX, iconY, kUntinted);
        DrawIcon(g_SkillIconTexture, this, skill->GetIcon(), iconX, iconY, kUntinted);
    }
    // A locked node keeps its fill, border and icon, but its name, marks and cost are held back.
    if (node.locked) {
        DrawWindowText(*this, kNodeFont, "？？？", box.x + kSkillTreeNameX, box.y + kNameY, kNodeTextColour, TextFormat::Left);
        return;
    }
    DrawNodeText(record, job, node, skill);
}

void CSkillTreePanel::DrawNodeText(const CGameRecord& record, int job, const SkillNode& node,
                                   const CSkillData* skill) const {
    const Box box = NodeBox(*node.entry);
    if (skill != nullptr)
        DrawWindowText(*this, kNodeFont, skill->GetText(), box.x + kSkillTreeNameX, box.y + kNameY, kNodeTextColour,
                       TextFormat::Left);
    // With 1 of 3 levels learned, a filled mark goes at x 35 and empty ones at 47 and 59 from the
    // box's corner.
    for (int level = 0; level < node.levelCount; ++level)
        DrawWindowImage(*this, g_SystemTexture, 0, level < node.learned ? kMarkFilledX : kMarkEmptyX, kMarkY,
                        kMarkWidth, kMarkHeight, box.x + kMarksX + kMarkStep * level, box.y + kMarksY, kUntinted);
    // Returns before the cost is written, as nextCost is -1 for a mastered node.
    if (node.Mastered()) {
        DrawWindowText(*this, kNodeFont, "Master!", box.x + kCostX, box.y + kCostY, kShortColour, TextFormat::Left);
        return;
    }
    char cost[24];
    std::snprintf(cost, sizeof cost, "CP.%d", node.nextCost);
    const bool short_ = ClassCp(record, job) < node.nextCost;
    DrawWindowText(*this, kNodeFont, cost, box.x + kCostX, box.y + kCostY, short_ ? kShortColour : kNodeTextColour,
                   TextFormat::Left);
}

void CSkillLearnMessage::Start(SkillRefusal why) {
    kind_ = why;
    timer_ = 1;
}

// Start sets the timer to 1 and the step from 120 to 121 stops it, so Running holds for the values
// 1 to 120. A stopped timer stays at -1 until the next Start.
void CSkillLearnMessage::Step() {
    if (timer_ < 1) return;
    ++timer_;
    if (timer_ > kFrames) timer_ = -1;
}

const char* CSkillLearnMessage::Text() const {
    switch (kind_) {
        case SkillRefusal::kPrerequisite: return "必要なスキルを習得していません！";
        case SkillRefusal::kCp: return "CPが足りません！";
        case SkillRefusal::kLevelCap: return "レベル上限に達しています！";
        case SkillRefusal::kNone: break;
    }
    return "";
}

// Draws the text of the last reason without looking at the timer, so whether to show it is up to
// the caller.
void CSkillLearnMessage::Draw(const CPlaneWindow& header) const {
    const Colour colour = header.frame < CPlaneWindow::kOpenFrame ? kOpeningMessageColour : kMessageColour;
    DrawWindowText(header, kMessageFont, Text(), 0, 0, colour, TextFormat::Left);
}

}  // namespace qm
