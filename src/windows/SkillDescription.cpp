/*
 * Turns one level of a skill into lines of help markup and lays them out down a help entry. The
 * two public skill functions build a Describer through LevelDescriber, which unpacks the level and
 * the use item. Effects then walks the skill's effect mask from the lowest bit up, and Bit passes
 * each kind's parameters to the builder for that kind. The Describer's own lines go through
 * AddLine, which stops the description at the target's limit, and the functions return the y where
 * the text ended. FormatFieldEffects stands apart: it reads a field mask and writes to the text
 * directly.
 */
#include "windows/SkillDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "windows/HelpFormatters.h"

namespace qm {

namespace {

constexpr int kIndent = 20;
constexpr int kNoteGap = 8;
constexpr int kEfficiencyIndent = 40;
constexpr int kEtcRoom = 58;   // a line past limit - 58 does not fit
constexpr int kEtcLine = 44;   // "etc..." stands this far above the limit
// A parameter with this value has no figure to show, and Status leaves that part of its line out.
// It is not 0, which is shown as a figure.
constexpr std::int32_t kNotGiven = 0x7fffffff;
constexpr std::int32_t kSameKindEnemies = 352;  // summons from here on are the summoner's own kind
constexpr int kStatusListLimit = 6;

std::string Fixed1(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The whole number times the single-precision tenth, as the time lines show it.
float Tenths(std::int32_t n) { return static_cast<float>(n) * 0.1f; }

// A number with, for a formula operand, its name and factor before it.
std::string FormulaValue(std::int32_t value, const char* unit, std::int32_t operand) {
    // A plain 30 with the unit "s" reads "30s"; any other operand leaves the wording to
    // FormatFormulaTerm.
    if (operand == 0) return std::to_string(value) + unit;
    return FormatFormulaTerm(operand, value) + unit;
}

// A success rate. Without an operand (and in the easy mode, which counts every
// rate as plain) the formula form would read "× 80" with nothing before it:
// a plain rate is written as such.
std::string SuccessRate(std::int32_t rate, std::int32_t operand, bool easyMode) {
    if (operand == 0 || easyMode) return std::to_string(rate) + "％";
    return FormatHitRate(rate, operand, easyMode);
}

// n / d as a whole percentage; "∞" for a denominator of 0.
std::string Ratio(double n, double d) {
    // The quotient itself is the percentage, with no factor of 100, and its fraction is cut: 250
    // over 12 reads "20 ％". The test for 0 also keeps an infinite value from reaching the integer
    // cast.
    if (d == 0) return "∞";
    return FormatGroupedNumber(static_cast<std::int32_t>(std::trunc(n / d))) + " ％";
}

// The status named by bit `bit` of a mask, or none beyond 0..31.
bool BitOf(std::int32_t mask, int bit) {
    // The unsigned cast makes bit 31 an ordinary bit, and the range test keeps the shift defined.
    return bit >= 0 && bit < 32 && ((static_cast<std::uint32_t>(mask) >> bit) & 1u) != 0;
}

// `first` is the status that bit 0 stands for: mask 0x5 with 32 gives statuses 32 and 34. The ids
// come out in ascending order, and Status takes its labels from the first.
std::vector<std::int32_t> StatusesOfMask(std::int32_t mask, std::int32_t first) {
    std::vector<std::int32_t> ids;
    for (int b = 0; b < 32; ++b)
        if (BitOf(mask, b)) ids.push_back(first + b);
    return ids;
}

// The note on attacks that count as a pet's shows once the player has met
// the pet rule (its auto skill).
constexpr std::size_t kPetRuleAutoSkill = 277;
// The size test comes first, so a record with a shorter list counts as not having met the rule.
bool PetRuleKnown(const CGameRecord& record) {
    return kPetRuleAutoSkill < record.autoSkillsSeen.size() && record.autoSkillsSeen[kPetRuleAutoSkill] != 0;
}

// Callers have to test for null, which stands for a status number outside the table.
const CStatusData* StatusRecord(std::int32_t status) {
    if (status < 0 || status >= kStatusCount) return nullptr;
    return &g_StatusTable[static_cast<std::size_t>(status)];
}

// Laying out the lines of one description. Once a line no longer fits, the
// "etc..." line ends it: every later line is dropped and the pen stays put.
class Describer {
public:
    // The target, skill and level are held by reference, so they must outlive the describer.
    // Without a record in the target, the current game's record is used. `detailed_` is simply the
    // easy mode turned round, and the builders use it to decide how much they say.
    Describer(const SkillDescriptionTarget& target, const CComSkillData& skill, const CComSkillLevel& level,
              std::int32_t useItem)
        : target_(target),
          skill_(skill),
          level_(level),
          useItem_(useItem),
          record_(target.record != nullptr ? *target.record : g_GameRecord),
          detailed_(!target.easyMode) {}

    // The main pen, which carries the position from one effect to the next. The builders work on
    // pens of their own.
    HelpPen pen;

    void AddLine(HelpPen& at, const std::string& line) {
        if (ended_) return;
        // With a limit of 400, a line may start at 342 at the latest. A pen at 350 or at 380 is
        // set to 356 for the "etc..." line, so that line stands at the same height wherever the
        // text broke off.
        if (at.y > target_.limit - kEtcRoom) {
            at.y = target_.limit - kEtcLine;
            Layout(at, "　　etc...");
            ended_ = true;
            endY_ = at.y;
            return;
        }
        Layout(at, line);
    }
    // After the end the pen can still move, since Note and Build add their gap even when the line
    // is dropped, so the y kept by AddLine is the one to report.
    std::int32_t FinalY(std::int32_t y) const { return ended_ ? endY_ : y; }

    void Headline() { AddLine(pen, "系統: " + FormatSkillKind(skill_.skillClass)); }
    void CostLine();
    void ReachLine();
    void Effects();

private:
    void Layout(HelpPen& at, const std::string& line) {
        target_.text->Layout(target_.entryCode, at, line, target_.linksEnabled, true);
    }
    EffectParams Params(std::uint64_t kind) const { return GetSkillEffectParams(level_, kind, useItem_); }
    // A list shorter than expected reads as zeros, so the builders can ask for any position
    // without testing the length.
    static std::int32_t At(const EffectParams& p, std::size_t i) { return i < p.size() ? p[i] : 0; }

    void Note(const char* line) {
        pen.y += kNoteGap;
        AddLine(pen, line);
    }
    // Runs a builder from 8 below the pen; its pen's y becomes the pen's.
    template <typename Builder>
    void Build(Builder builder) {
        // Just the y goes back to the main pen. A builder may indent its own x freely, and the
        // next effect still starts at x 0.
        HelpPen own{0, pen.y + kNoteGap};
        builder(own);
        pen.y = own.y;
    }

    void Attack(HelpPen& at, const EffectParams& p, bool mpDamage, std::int32_t hits);
    void Efficiency(HelpPen& at, double power);
    void Status(HelpPen& at, const EffectParams& p, std::uint64_t kind);
    void Cure(HelpPen& at, const EffectParams& p, bool release);
    void Heal(HelpPen& at, const EffectParams& p, bool mp);
    void ChargeTime(HelpPen& at, const EffectParams& p);
    void ExtraCost(HelpPen& at, const EffectParams& p, const char* what);
    void Summon(HelpPen& at, const EffectParams& p, bool option);
    void PointChange(HelpPen& at, const EffectParams& p, bool mp);
    void FieldEffect(HelpPen& at, const EffectParams& p);
    void Bit(int bit, std::int32_t hits);

    const SkillDescriptionTarget& target_;
    const CComSkillData& skill_;
    const CComSkillLevel& level_;
    std::int32_t useItem_;
    const CGameRecord& record_;
    bool detailed_;
    bool ended_ = false;
    std::int32_t endY_ = 0;
};

void Describer::CostLine() {
    std::string line;
    // Use item 0 stands for no item: the skill is paid for in MP. Otherwise the cost is the item's
    // own, as a percentage.
    if (useItem_ == 0) {
        line = "<hb1>MP</>: ";
        line += level_.mpCost >= CComSkillLevel::kUnlimitedMp ? std::string("全て") : std::to_string(level_.mpCost);
    } else {
        line = "<hb1>消費</>: " + std::to_string(g_UseItemTable[static_cast<std::size_t>(useItem_)].useCost) + "％";
    }
    // Both times are held in tenths of a second: a charge of 15 and an action of 5 read 2.0, which
    // the detailed form then splits into 1.5 and 0.5.
    line += "　<hb18>実行時間</>: " + Fixed1(Tenths(level_.chargeTime + level_.actionTime));
    if (detailed_)
        line += " (<hb19>CT</>: " + Fixed1(Tenths(level_.chargeTime)) + "　<hb20>AT</>: " +
                Fixed1(Tenths(level_.actionTime)) + " )";
    AddLine(pen, line);
}

void Describer::ReachLine() {
    // The easy mode leaves out the whole line.
    if (!detailed_) return;
    // A fan keeps its angle, in degrees, in the area's size: the level has no
    // field of its own for it.
    const std::int32_t fanAngle = level_.areaSize;
    AddLine(pen, "<hb11>射程</>: " + FormatSkillRange(level_.minRange, level_.maxRange) + "　<hb21>範囲</>: " +
                     FormatSkillArea(level_.areaShape, level_.areaSize, fanAngle) + "　<hb22>対象</>: " +
                     FormatSkillTarget(skill_.targetRule) + " ");
}

void Describer::Effects() {
    std::int32_t hits = 0;
    // The hit count belongs to bit 17, but the attacks that print it are bits 0 and 1, so it has
    // to be fetched before the loop. Without that bit it stays 0 and Attack writes no hit count.
    if ((skill_.effectMask & 0x20000) != 0) hits = At(Params(0x20000), 0);
    // The bit order is the order on the screen. The loop also stops once the "etc..." line is out.
    for (int bit = 0; bit < kEffectBitCount && !ended_; ++bit)
        if (((skill_.effectMask >> bit) & 1u) != 0) Bit(bit, hits);
}

void Describer::Bit(int bit, std::int32_t hits) {
    // The kind has to be 64 bits wide, because bits 32 and 33 are in use and a 32-bit shift would
    // not reach them.
    const std::uint64_t kind = std::uint64_t{1} << bit;
    switch (bit) {
    case 0: Build([&](HelpPen& at) { Attack(at, Params(kind), false, hits); }); break;
    case 1: Build([&](HelpPen& at) { Attack(at, Params(kind), true, hits); }); break;
    // These four share a builder, which uses the kind to tell whether the first parameter is one
    // status or a mask, and which status the mask starts from.
    case 2: case 9: case 10: case 16: Build([&](HelpPen& at) { Status(at, Params(kind), kind); }); break;
    case 3: Build([&](HelpPen& at) { Heal(at, Params(kind), false); }); break;
    case 4: Build([&](HelpPen& at) { Heal(at, Params(kind), true); }); break;
    case 5: Build([&](HelpPen& at) { Cure(at, Params(kind), false); }); break;
    case 6: Build([&](HelpPen& at) { ChargeTime(at, Params(kind)); }); break;
    case 7: Build([&](HelpPen& at) { ExtraCost(at, Params(kind), "MP"); }); break;
    case 8: Build([&](HelpPen& at) { Summon(at, Params(kind), false); }); break;
    case 13: Build([&](HelpPen& at) { Cure(at, Params(kind), true); }); break;
    case 19: Note("★敵味方無視"); break;
    case 20: Note("★<hb56>使用後、死亡</>"); break;
    case 21: Build([&](HelpPen& at) { PointChange(at, Params(kind), false); }); break;
    case 22: Build([&](HelpPen& at) { PointChange(at, Params(kind), true); }); break;
    case 24: Note("★攻撃以外の効果は、撃破時のみ"); break;
    case 25: Note("★範囲内の無作為な１体を狙う"); break;
    case 26: Note("★<hb60>視覚必須</>"); break;
    case 27:
        Note("★<hb63>チャージ中無敵</>");
        Note("★<hb67>取り消し不可</>");
        Note("★<hs24>重力</>時使用不可");
        break;
    case 29: Note("★<hb65>消耗品消滅</>"); break;
    case 30: Build([&](HelpPen& at) { FieldEffect(at, Params(kind)); }); break;
    case 31: Build([&](HelpPen& at) { Summon(at, Params(kind), true); }); break;
    case 32: Build([&](HelpPen& at) { ExtraCost(at, Params(kind), "HP"); }); break;
    case 33: Note("★<hs47>反射</>無効"); break;
    default: break;  // the hit count (17) and kinds without words
    }
}

void Describer::Attack(HelpPen& at, const EffectParams& p, bool mpDamage, std::int32_t hits) {
    // p0 is the power, p1 a packed word of flags, p2 the element mask and p3 a second set of flags
    // for the closing notes.
    const std::int32_t p0 = At(p, 0), p1 = At(p, 1), p2 = At(p, 2), p3 = At(p, 3);
    const auto has = [p1](std::int32_t bit) { return (p1 & bit) != 0; };
    // The unit picks how the power reads: 0 is points, 15 is points with the operand in p1's low
    // byte, anything else a percentage. For example, 0x10f03 is a physical attack with unit 15 and
    // operand 3.
    const int unit = (p1 >> 8) & 0xf;
    std::string line;
    // The detailed form has a heading with the figures indented below it. The easy form puts the
    // star on the power line itself, except for MP damage, which has to be named and so keeps a
    // heading.
    if (detailed_) {
        std::string head = has(0x10000) ? "★<hb23>物理攻撃</>" : has(0x20000) ? "★<hb24>魔法攻撃</>" : "★攻撃";
        if (mpDamage) head += " (<hb75>MPダメージ</>)";
        AddLine(at, head);
        at.x += kIndent;
    } else if (mpDamage) {
        AddLine(at, "★<hb75>MPダメージ</>");
        at.x += kIndent;
    } else {
        line = "★";
    }
    line += "<hb25>威力</>: ";
    if (has(0x4000000)) line += "<hb33>最大MP（pt）</> × ";
    if (has(0x10000000)) line += "<hb64>消耗品残量</> × ";
    // Here p0 is an exponent in hundredths: 150 reads "1.5 乗". The stream drops trailing zeros,
    // which std::to_string would keep.
    if (has(0x400000)) {
        std::ostringstream power;
        power << p0 * 0.01;
        line += power.str() + " 乗";
    } else if (unit == 0xf) {
        line += FormulaValue(p0, " pt", p1 & 0xff);
    } else {
        line += FormatGroupedNumber(p0) + (unit == 0 ? " pt" : " ％");
    }
    // This is the figure Efficiency works from. Three hits of 200 make it 600; a count with bit
    // 0x100 set is shown as "？" and leaves it at the power of one hit.
    double power = p0;
    if (hits > 0) {
        line += " × ";
        if ((hits & 0x100) != 0) {
            line += "？";
        } else {
            line += std::to_string(hits);
            power = static_cast<double>(p0) * hits;
        }
        line += " Hit";
    }
    if (detailed_)
        line += "　<hb13>属性</>: " + FormatElementMask(static_cast<std::uint32_t>(p2), 4);
    else if (has(0x10000) && !has(0x1000))
        line += "　(武器性能無視)";
    AddLine(at, line);
    // The easy form ends with the power line; the notes below belong to the detailed one.
    if (!detailed_) return;

    // The efficiency is left out where p0 alone does not give the power: multiplied by the maximum
    // MP, used as an exponent or combined with an operand.
    if (!has(0x4000000) && !has(0x400000) && unit != 0xf) Efficiency(at, power);
    // For a physical attack the bits 0x1000, 0x2000 and 0x4000 mean the normal rule applies, so
    // the note appears when one is clear. For other attacks 0x4000 works the other way round, and
    // its note appears when it is set.
    if (has(0x10000)) {
        if (!has(0x4000)) AddLine(at, "【<hb28>命中判定スキップ</>】");
        if (!has(0x1000)) AddLine(at, "【<hb29>武器性能無視</>】");
        if (!has(0x2000)) AddLine(at, "【<hb50>防御力無視</>】");
    } else if (has(0x4000)) {
        AddLine(at, "【<hb34>回避可能</>】");
    }
    if (has(0x200000)) AddLine(at, "【<hb41>魔力防御</>】");
    if (unit == 4) AddLine(at, "【<hb51>復讐攻撃</>】");
    if (has(0x100000)) AddLine(at, "【<hb58>レジスト・ブースト不可</>】");
    if (has(0x1000000)) AddLine(at, "【<hb61>反撃扱い</>】");
    if (has(0x20000000) && PetRuleKnown(record_)) AddLine(at, "【<ha277>ペット扱い</>】");
    static constexpr struct {
        std::int32_t bit;
        const char* note;
    } kNotes[] = {
        {0x1, "【<hb39>飛行に無効</>】"},           {0x2, "【被ターゲット時ダメージ半減】"},
        {0x4, "【<hb52>威力低下（経験値依存）</>】"}, {0x10, "【<hb34>最終命中率半減</>】"},
        {0x20, "【<hb9>クリティカル</>100％】"},     {0x40, "【<hb54>ダメージ上限 - 現在値</>】"},
        {0x80, "【<hb57>トドメ不能</>】"},           {0x100, "【敵限定】"},
        {0x200, "【<hb83>MP回復無効</>】"},
    };
    // These bits are p3's, so a value such as 0x100 has nothing to do with the unit bits of p1.
    // The table's order is the order of the notes.
    for (const auto& note : kNotes)
        if ((p3 & note.bit) != 0) AddLine(at, note.note);
}

void Describer::Efficiency(HelpPen& at, double power) {
    // In double precision, unlike the cost line's figures: 2.0 seconds are
    // exactly 2, so 1,000 of power reads 2,500 ％, not 2,499.
    const double seconds = (level_.chargeTime + level_.actionTime) * 0.1;
    // The line has its own indent of 40 and hands back just its y, so the notes after it return to
    // the builder's indent.
    HelpPen own{kEfficiencyIndent, at.y};
    // With a power of 1000, a cost of 50 MP reads "20 ％". A skill that costs no MP, or takes no
    // time, shows "∞" for that figure.
    AddLine(own, "（<hb27>MP効率</>: " + Ratio(power, level_.mpCost) + "　<hb26>時間効率</>: " +
                     Ratio(power * 5, seconds) + ")");
    at.y = own.y;
}

void Describer::Status(HelpPen& at, const EffectParams& p, std::uint64_t kind) {
    // p2 packs four formula operands, one a byte from the lowest up: success rate, duration, first
    // value, second value. So 0x300 gives the duration operand 3 and leaves the others plain.
    const std::int32_t p0 = At(p, 0), p1 = At(p, 1), p2 = At(p, 2);
    std::vector<std::int32_t> ids;
    // Kind 0x4 names a single status by number. The others hold a mask of 32 statuses, starting at
    // 0 for 0x200, at 32 for 0x400 and at 64 for the last.
    if (kind == 0x4) ids.push_back(p0);
    else ids = StatusesOfMask(p0, kind == 0x200 ? 0 : kind == 0x400 ? 32 : 64);
    AddLine(at, "★<hb30>ST異常</>: " + FormatStatusList(ids, kStatusListLimit));
    if (!detailed_) return;
    at.x += kIndent;
    AddLine(at, "成功率: " + SuccessRate(p1, p2 & 0xff, !detailed_));

    // The labels and units come from the first status alone, even when the mask names several.
    const CStatusData* status = ids.empty() ? nullptr : StatusRecord(ids.front());
    if (status == nullptr) return;  // no status named: nothing to say of its values
    const std::int32_t duration = At(p, 3), value1 = At(p, 4), value2 = At(p, 5);
    std::string line;
    if (duration != kNotGiven) line += "効果時間: " + FormulaValue(duration, "s", (p2 >> 8) & 0xff) + "　";
    // A status without a label for a value has no such value to show, whatever the parameter
    // holds.
    if (value1 != kNotGiven && status->valueLabels[0] != nullptr) {
        line += status->valueLabels[0];
        line += ": ";
        // For such a status the value is an element's number, not an amount: 3 becomes mask 0x8.
        // The range test keeps the shift defined, and a number outside it reads "？？？".
        if ((status->statusFlags & CStatusData::kIconByElement) != 0)
            line += value1 >= 0 && value1 < 32 ? FormatElementMask(1u << value1, 1) : std::string("？？？");
        else
            line += FormulaValue(value1, status->valueUnits[0] != nullptr ? status->valueUnits[0] : "",
                                 (p2 >> 16) & 0xff);
        line += "　";
    }
    if (value2 != kNotGiven && status->valueLabels[1] != nullptr) {
        line += status->valueLabels[1];
        line += ": " + FormulaValue(value2, status->valueUnits[1] != nullptr ? status->valueUnits[1] : "",
                                    (p2 >> 24) & 0xff) + "　";
    }
    // Without this test, a status with no duration and no values would lay out an empty line.
    if (!line.empty()) AddLine(at, line);
}

void Describer::Cure(HelpPen& at, const EffectParams& p, bool release) {
    const std::int32_t p0 = At(p, 0);
    // A release names one status by number; a cure holds a mask that starts at status 0.
    std::vector<std::int32_t> ids = release ? std::vector<std::int32_t>{p0} : StatusesOfMask(p0, 0);
    AddLine(at, (release ? "★解除: " : "★<hb62>治療</>: ") + FormatStatusList(ids, kStatusListLimit));
    if (!detailed_) return;
    at.x += kIndent;
    AddLine(at, "成功率: " + FormulaValue(At(p, 1), " ％", At(p, 2) & 0xff));
}

void Describer::Heal(HelpPen& at, const EffectParams& p, bool mp) {
    // p1 holds the operand in its low byte and the flags for the notes in its high bits.
    const std::int32_t p1 = At(p, 1);
    std::string line;
    // In the easy form an HP heal fits on one line, with the star before the amount. MP healing
    // keeps its heading in both forms, as the amount line does not say which of the two is
    // restored.
    if (mp || detailed_) {
        AddLine(at, mp ? "★<hb1>MP</>回復" : "★<hb0>HP</>回復");
        at.x += kIndent;
    } else {
        line = "★";
    }
    AddLine(at, line + "回復量: " + FormulaValue(At(p, 0), " pt", p1 & 0xff));
    if ((p1 & 0x4000000) != 0) AddLine(at, "【<hb73>日中回復量アップ</>】");
    if ((p1 & 0x10000000) != 0) AddLine(at, "【<ha28>アンデッド回復可能</>】");
    if ((p1 & 0x400000) != 0) AddLine(at, "【味方限定】");
}

void Describer::ChargeTime(HelpPen& at, const EffectParams& p) {
    // A non-zero fourth parameter makes the percentage one of the current value, and the text says
    // so.
    AddLine(at, std::string("★<hb19>CT変更</>: ") + (At(p, 3) != 0 ? "現在値の" : "") + std::to_string(At(p, 0)) +
                    "％");
    if (!detailed_) return;
    at.x += kIndent;
    AddLine(at, "成功率: " + SuccessRate(At(p, 1), At(p, 2) & 0xff, !detailed_));
}

void Describer::ExtraCost(HelpPen& at, const EffectParams& p, const char* what) {
    AddLine(at, std::string("★<hb33>") + what + "追加消費</>");
    // The string_view compares the characters; comparing the pointers would not be reliable. In
    // the easy form an MP cost ends at its heading, while an HP cost still shows its amount.
    if (!detailed_ && std::string_view(what) == "MP") return;
    at.x += kIndent;
    // The whole second parameter is the operand here, with no flags packed beside it.
    AddLine(at, "消費量: " + FormulaValue(At(p, 0), " pt", At(p, 1)));
}

void Describer::Summon(HelpPen& at, const EffectParams& p, bool option) {
    AddLine(at, option ? "★<hb72>オプション射出</>" : "★<hb43>召喚</>");
    if (!detailed_) return;
    at.x += kIndent;
    const std::int32_t enemy = At(p, 0);
    std::string line;
    // The test for the summoner's own kind comes first, so those numbers are not looked up in the
    // table. A number that is negative or past the table's end reads "？？？" instead of indexing it.
    if (enemy >= kSameKindEnemies)
        line = "同族";
    else if (enemy >= 0 && static_cast<std::size_t>(enemy) < g_EnemyJobTable.size())
        line = "<he " + std::to_string(enemy) + ">" + g_EnemyJobTable[static_cast<std::size_t>(enemy)].GetText() + "</>";
    else
        line = "？？？";
    AddLine(at, line + " × " + std::to_string(At(p, 1)) + "体");
}

void Describer::PointChange(HelpPen& at, const EffectParams& p, bool mp) {
    // p2 packs two operands: the low byte belongs to the value, the next one to the success rate.
    // In 0x0205 they are 5 and 2.
    const std::int32_t p2 = At(p, 2);
    AddLine(at, std::string("★") + (mp ? "<hb1>MP</>" : "<hb0>HP</>") + "変更");
    at.x += kIndent;
    AddLine(at, "値: " + FormulaValue(At(p, 0), "pt", p2 & 0xff) + "　成功率: " +
                    SuccessRate(At(p, 1), (p2 >> 8) & 0xff, !detailed_));
}

void Describer::FieldEffect(HelpPen& at, const EffectParams& p) {
    AddLine(at, "★フィールド効果");
    at.x += kIndent;
    // FormatFieldEffects lays its lines out without going through AddLine, so the end of the
    // description has to be tested here or they would follow the "etc..." line.
    if (ended_) return;
    FormatFieldEffects(*target_.text, target_.entryCode, static_cast<std::uint32_t>(At(p, 0)), at,
                       target_.linksEnabled, true);
}

}  // namespace

namespace {

// The describer of one level of `skill`, its pen at (0, startY); null for a
// skill the table does not have or a target with no text.
std::optional<Describer> LevelDescriber(const SkillDescriptionTarget& target, std::int32_t skill,
                                        std::int32_t packedLevel, std::int32_t startY) {
    if (target.text == nullptr || skill < 0 || skill >= kComSkillCount) return std::nullopt;
    const CComSkillData& record = g_ComSkillTable[static_cast<std::size_t>(skill)];
    // A level the skill does not have would describe an empty record.
    const int level = std::clamp(packedLevel & 0xf, 1, std::clamp(record.levelCount, 1, kComSkillLevelCount));
    // The packed number holds the level in its low four bits and the use item in bits 8 to 15:
    // 0x0203 is level 3 with use item 2. On a skill with two levels, that level is brought down to
    // 2.
    std::int32_t useItem = (packedLevel >> 8) & 0xff;
    // An item number past the table falls back to 0, so the cost line shows MP instead of reading
    // outside the item table.
    if (useItem >= kUseItemCount) useItem = 0;
    // Built in place, with references to the caller's target and to the skill table. Both outlast
    // this function, so the describer can be returned.
    std::optional<Describer> describer(std::in_place, target, record,
                                       record.levels[static_cast<std::size_t>(level - 1)], useItem);
    describer->pen = {0, startY};
    return describer;
}

}  // namespace

std::int32_t FormatSkillDescription(const SkillDescriptionTarget& target, std::int32_t skill,
                                    std::int32_t packedLevel, std::int32_t startY, bool showCost) {
    std::optional<Describer> describer = LevelDescriber(target, skill, packedLevel, startY);
    // Nothing has been laid out, so the caller gets its own y back and can go on from there.
    if (!describer) return startY;
    describer->Headline();
    if (showCost) describer->CostLine();
    describer->ReachLine();
    describer->Effects();
    // This is done for the full description alone; FormatSkillEffects returns without it.
    target.text->ClearPending();
    return describer->FinalY(describer->pen.y);
}

// Lays out the effects without the headline, cost or reach lines, under the same limit and with
// the same return value.
std::int32_t FormatSkillEffects(const SkillDescriptionTarget& target, std::int32_t skill, std::int32_t packedLevel,
                                std::int32_t startY) {
    std::optional<Describer> describer = LevelDescriber(target, skill, packedLevel, startY);
    if (!describer) return startY;
    describer->Effects();
    return describer->FinalY(describer->pen.y);
}

void FormatFieldEffects(CHelpText& text, std::int32_t entryCode, std::uint32_t fieldMask, HelpPen& pen,
                        bool linksEnabled, bool showVision) {
    const auto line = [&](const std::string& markup) { text.Layout(entryCode, pen, markup, linksEnabled, true); };
    static constexpr struct {
        std::uint32_t bit;
        const char* text;
    } kSeals[] = {
        {0x8, "<hb30>ST異常</>封印"},      {0x10, "技封印"},
        {0x20000000, "魔法封印"},          {0x40000000, "<hb76>移動力低下</>"},
        {0x20, "<hb1>MP</>封印"},          {0x4000000, "<hb68>地形ダメージ倍増</>"},
        {0x8000000, "<hb69>8ビット制限</>"}, {0x10000000, "<hb74>時間加速</>"},
    };
    // The lines follow the order of the table, not that of the bits.
    for (const auto& seal : kSeals)
        if ((fieldMask & seal.bit) != 0) line(seal.text);
    // Bits 8 to 15 hold the damage and bits 16 to 19 the element: 0x20a00 is 10 points of element
    // 2.
    const std::uint32_t damage = (fieldMask >> 8) & 0xff;
    if (damage != 0) {
        std::string loss = "<hb0>HP</>減少 (" + std::to_string(damage) + " pt";
        const std::uint32_t element = (fieldMask >> 16) & 0xf;
        // Elements count from 1 in the mask and from 0 in the table, so element 2 is entry 1. With
        // 0 the line names no element.
        if (element != 0) {
            loss += " : ";
            loss += g_ElementTable[element - 1].GetText();
        }
        line(loss + " )");
        // The daytime note qualifies the damage line, so this bit has no effect on the text when
        // the damage is 0.
        if ((fieldMask & 0x100000) != 0) line("　★昼間のみ");
    }
    // The caller decides whether limited sight is mentioned; FieldEffect asks for it.
    if (showVision && (fieldMask & 0x1) != 0) line("視界制限");
}

}  // namespace qm
