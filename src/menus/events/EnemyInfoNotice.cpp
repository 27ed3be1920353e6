/*
 * Turns the map's list of new enemy findings into a notice of three-column rows. The constructor
 * makes one element per finding, and each element builds its own enemy character: maximum HP and
 * the rates are read from that character, while drops, conditions and tactics come from its table
 * record. Set decides whether a row has an enemy at all, and DescribePiece picks the label and
 * value by piece number. The texts are made once, so Draw only lays them out, and HelpOfRow leads
 * from a row back to its enemy's help.
 */
#include "menus/events/EnemyInfoNotice.h"

#include "battle/conditions/SpCond.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"
#include "platform/Text.h"
#include "ui/HelpText.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kEnemyInfoX = 112, kEnemyInfoWidth = 800;
constexpr std::int32_t kEnemyHelpBase = HelpCode(kEnemyHelpCategory, 0);

// The columns of a row, from its left end.
constexpr int kNameWidth = 190, kEnemyInfoLabelX = 200, kLabelWidth = 140, kEnemyInfoValueX = 350;

// The pieces, by the first index of each group.
constexpr std::int32_t kMaxHpPiece = 0;
// Both ends of such a range belong to it: 19 to 46 are 28 efficacies, 55 to 86 and 87 to 118 are
// 32 statuses each, and 119 to 134 are 16 tactics slots.
constexpr std::int32_t kFirstUnusedPiece = 1, kLastUnusedPiece = 12;
constexpr std::int32_t kNormalDropPiece = 13, kSpecialDropPiece = 14, kRareDropPiece = 15;
constexpr std::int32_t kDropConditionPiece = 16, kAppearancePiece = 17;
constexpr std::int32_t kAttackElementPiece = 18;
constexpr std::int32_t kFirstEfficacyPiece = 19, kLastEfficacyPiece = 46;
constexpr std::int32_t kFirstAddedEffectPiece = 55, kLastAddedEffectPiece = 86;
constexpr std::int32_t kFirstResistancePiece = 87, kLastResistancePiece = 118;
constexpr std::int32_t kFirstTacticsPiece = 119, kLastTacticsPiece = 134;
constexpr std::int32_t kLastPiece = 198;
constexpr std::int32_t kFirstRegionPiece = 1024;

// The size and flag a condition's description is laid out with.
constexpr std::int32_t kDescribeWidth = 80, kDescribeHeight = 210;

template <class Table>
const char* NameIn(const Table& table, std::int32_t row) {
    // A row outside the table gives an empty text, so a label built on it keeps only its prefix.
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return "";
    return table[static_cast<std::size_t>(row)].GetText();
}

template <class Array>
std::string Percent(const Array& values, std::int32_t at) {
    if (at < 0 || static_cast<std::size_t>(at) >= values.size()) return "";
    // The sign after the number is the full-width one, which is not a format character, so it is
    // not doubled as a plain percent sign would have to be.
    return FormatRowText("%d％", WholeOf(values[static_cast<std::size_t>(at)]));
}

// A condition's description as one text, from its type and parameters alone.
std::string DescribeCondition(const SpecialCondition& condition) {
    CHelpText text;
    text.Reset(0, 0);
    HelpPen pen{kDescribeWidth, kDescribeHeight};
    DescribeSpCond(condition.type, condition.first, condition.second, &text, pen, true);
    return text.GetText();
}

}  // namespace

// --- a row ------------------------------------------------------------------------------

void CEnemyInfoElement::Set(std::int32_t enemyNumber, std::int32_t piece) {
    // The numbers are kept even if the row then stays empty, so enemyNumber() does not prove that
    // there is an enemy; HasEnemy does.
    enemyNumber_ = enemyNumber;
    piece_ = piece;
    id = enemyNumber;
    // Cleared before the checks, so that an early return leaves no text of an earlier use.
    name_.clear();
    label_.clear();
    value_.clear();
    if (enemyNumber < 0 || enemyNumber >= kEnemyJobCount) return;
    // Pieces 199 to 1023 fall between the two ranges and are turned away. Piece 47 passes although
    // it has nothing to show, so its row still carries the enemy's name and help.
    const bool inTable = (piece >= 0 && piece <= kLastPiece) ||
                         (piece >= kFirstRegionPiece && piece < kFirstRegionPiece + kRegionCount);
    // The piece is checked first: for an unknown one no character is built, and a new row then has
    // neither name nor help.
    if (!inTable || !character_.SetEnemyJob(kFirstEnemyId + enemyNumber, 0)) return;
    name_ = character_.enemyRecord->GetText();
    DescribePiece();
}

// Needs a character whose record is set and a piece that Set has let through. That is why the
// record is used without a null check and the last branch has no upper bound.
void CEnemyInfoElement::DescribePiece() {
    const CEnemyJobData& record = *character_.enemyRecord;
    const std::int32_t p = piece_;
    if (p == kMaxHpPiece) {
        label_ = "最大HP";
        value_ = FormatRowText("%d", static_cast<std::int32_t>(character_.maxHp.Get()));
    } else if (p >= kFirstUnusedPiece && p <= kLastUnusedPiece) {
        label_ = "未実装だよ！悪いか！";
    } else if (p == kNormalDropPiece) {
        label_ = "通常ドロップ";
        value_ = ItemName(record.normalDrop);
    } else if (p == kSpecialDropPiece) {
        label_ = "特殊ドロップ";
        value_ = ItemName(record.specialDrop);
    } else if (p == kRareDropPiece) {
        label_ = "レアドロップ";
        value_ = ItemName(record.rareDrop);
    } else if (p == kDropConditionPiece) {
        label_ = "特殊ドロップ条件";
        value_ = DescribeCondition(record.specialDropCondition);
    } else if (p == kAppearancePiece) {
        label_ = "出現条件";
        value_ = DescribeCondition(record.appearance);
    } else if (p == kAttackElementPiece) {
        label_ = "攻撃属性";  // the piece is named, with no value beside it
    } else if (p >= kFirstEfficacyPiece && p <= kLastEfficacyPiece) {
        // The same offset picks the name and the rate, so the two tables must keep one order:
        // piece 21 is row 2 in both.
        label_ = std::string("属性有効度・") + NameIn(g_ElementTable, p - kFirstEfficacyPiece);
        value_ = Percent(character_.elementRates, p - kFirstEfficacyPiece);
    } else if (p >= kFirstAddedEffectPiece && p <= kLastAddedEffectPiece) {
        label_ = std::string("追加効果・") + NameIn(g_StatusTable, p - kFirstAddedEffectPiece);
        value_ = Percent(character_.statusAdds, p - kFirstAddedEffectPiece);
    } else if (p >= kFirstResistancePiece && p <= kLastResistancePiece) {
        // Resistances run in the same status order as the added effects above, 32 pieces later:
        // pieces 60 and 92 both speak of status 5.
        label_ = std::string("異常耐性・") + NameIn(g_StatusTable, p - kFirstResistancePiece);
        value_ = Percent(character_.statusResists, p - kFirstResistancePiece);
    } else if (p >= kFirstTacticsPiece && p <= kLastTacticsPiece) {
        // The slot index counts from 0 and the label from 1: piece 119 is slots[0], shown as 1,
        // and piece 134 is slots[15], shown as 16.
        const TacticsSlot& slot = record.tactics.slots[static_cast<std::size_t>(p - kFirstTacticsPiece)];
        label_ = FormatRowText("作戦・%d", p - kFirstTacticsPiece + 1);
        // Condition, target and action each stand in their own brackets. A condition or target
        // outside its table leaves its brackets empty.
        value_ = std::string("「") + NameIn(g_TacticsDataTable, slot.condition) + "」「" +
                 NameIn(g_TacticsTargetTable, slot.target) + "」「" + ResolveTacticsElement(slot.action).GetText() +
                 "」";
    } else if (p >= kFirstRegionPiece) {
        label_ = "出現地域";
        value_ = NameIn(g_RegionTable, p - kFirstRegionPiece);
    }
    // 47..54 and 135..198 name nothing to show: label and value stay empty.
}

void CEnemyInfoElement::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) {
    const int height = GetRowHeight(data);
    const int textY = y + GetTextYOffset(data);
    DrawRowMarker(window, x, y, kNameWidth, height);
    DrawWindowText(window, kRowFont, name_.c_str(), x + kRowTextIndent, textY, colour, TextFormat::Left);
    DrawRowMarker(window, x + kEnemyInfoLabelX, y, kLabelWidth, height);
    DrawWindowText(window, kRowFont, label_.c_str(), x + kEnemyInfoLabelX + kRowTextIndent, textY, colour, TextFormat::Left);
    // The value column takes what the row has left: 410 of a row 760 wide.
    DrawRowMarker(window, x + kEnemyInfoValueX, y, width - kEnemyInfoValueX, height);
    DrawWindowText(window, kRowFont, value_.c_str(), x + kEnemyInfoValueX + kRowTextIndent, textY, colour, TextFormat::Left);
}

// --- the notice ---------------------------------------------------------------------------

CGetEnemyInfoMenu::CGetEnemyInfoMenu(std::int32_t) : CNoticeListMenu("新しい敵情報を入手しました！") {
    std::vector<CEnemyInfoNotice>& notices = g_MapMode.enemyInfoNotices;
    rowCount_ = notices.size();
    // The array is made at its full size and never grows, so the pointers taken below stay valid
    // as long as the menu holds it.
    rows_ = std::make_unique<CEnemyInfoElement[]>(rowCount_);
    for (std::size_t i = 0; i < rowCount_; ++i) {
        rows_[i].Set(notices[i].enemy, notices[i].key);
        pointers_.push_back(&rows_[i]);
    }
    // The rows hold their own texts by now, so the list can be emptied and the next notice starts
    // with new findings only.
    notices.clear();
    OpenNotice(kEnemyInfoX, kEnemyInfoWidth, pointers_);
}

std::optional<std::int32_t> CGetEnemyInfoMenu::HelpOfRow(std::int32_t row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount_) return std::nullopt;
    const CEnemyInfoElement& element = rows_[static_cast<std::size_t>(row)];
    if (!element.HasEnemy()) return std::nullopt;
    return kEnemyHelpBase + element.enemyNumber();
}

}  // namespace qm
