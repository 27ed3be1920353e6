/*
 * Prints the command skill table as readable text: a heading per skill, a line per level and an
 * indented line per effect. PrintSkill drives the work and the helpers each turn one packed word,
 * range or parameter list into a phrase. Effects are keyed by a single-bit kind that decides how
 * their parameters are read, and EffectText checks the parameter count before it indexes any.
 * Since finished lines go through Cp932ToUtf8, the literals here have to be CP932 in the built
 * program as well.
 */
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "TableDumps.h"
#include "data/EnemyNames.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/StatusData.h"
#include "platform/Cp932.h"

// Lines are built as CP932 text, as the game keeps it, and turned into UTF-8
// once each.
namespace qm::dump {
namespace {

// Marks a duration or value that the row leaves to the status itself; StatusDefaultOr prints it as
// a word instead of a number.
constexpr std::int32_t kStatusDefault = 0x7fffffff;

// Output is cut at 95 bytes, so table names are appended to the result with + and not passed in.
// The values go through C varargs: each must match its format letter, and a std::string needs
// c_str().
std::string Format(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The cast makes a negative word print as its bits: -1 gives 0xffffffff.
std::string Hex(std::int32_t value) { return Format("0x%x", static_cast<std::uint32_t>(value)); }

// "攻撃・技": the category word and the medium word, then the school and the
// song mark where the class has them.
std::string ClassText(std::uint32_t word) {
    // The first category bit found wins. As an example, 0x01030102 has 0x100, medium 2, school 3
    // and the song bit, and gives "攻撃・魔法 系統3 歌".
    std::string text;
    if (word & 0x100) text = "攻撃";
    else if (word & 0x200) text = "回復";
    else if (word & 0x400) text = "補助";
    // The four bits are compared as one value, so a mix such as 3 adds no medium word.
    const std::uint32_t medium = word & 0xf;
    const char* mediumWord = medium == 1 ? "技" : medium == 2 ? "魔法" : medium == 4 ? "道具" : medium == 8 ? "特殊" : "";
    if (*mediumWord != '\0') text += std::string("・") + mediumWord;
    if (const std::uint32_t school = (word >> 16) & 0xff; school != 0) text += Format(" 系統%u", school);
    if (word & 0x1000000) text += " 歌";
    if (word & 0x10) text += " (が)";
    return text;
}

// Who may be chosen, which units qualify and the side, as the help words them.
std::string TargetText(std::uint32_t rule) {
    std::string text;
    // The low half is a code compared whole, not a set of flags; an unlisted code prints "error".
    switch (rule & 0xffff) {
    case 0: text = "自由"; break;
    case 6: case 14: text = "味方限定"; break;
    case 7: text = "自身のみ"; break;
    case 8: text = "自分以外"; break;
    case 13: text = "敵限定"; break;
    default: text = "error"; break;
    }
    // At most one of these is added, and the order decides which: with both 0x80000 and 0x40000
    // set, only "･全員" appears.
    if (rule & 0x10000) text += "･死者";
    else if (rule & 0x20000) text += "･石化";
    else if (rule & 0x80000) text += "･全員";
    else if (rule & 0x40000) text += "･自分を除く";
    if (rule & 0x1000000) text += "･アカシオン";
    const std::uint32_t side = rule & CComSkillData::kSideBits;
    text += side == CComSkillData::kSideAllies ? " (味方に)" : side == CComSkillData::kSideEnemies ? " (敵に)" : " (敵味方に)";
    return text;
}

// The two special values must be caught before the number is printed, or they would show as
// ordinary distances.
std::string RangeEnd(std::int32_t value) {
    if (value == CComSkillLevel::kUsersOwn) return "武器依存";
    if (value == CComSkillLevel::kUnlimitedRange) return "∞";
    return std::to_string(value);
}

// When both ends come from the user the word is given once; otherwise each end is worded by
// itself, so a mixed range reads like "1 ～ 武器依存".
std::string RangeText(const CComSkillLevel& level) {
    if (level.minRange == CComSkillLevel::kUsersOwn && level.maxRange == CComSkillLevel::kUsersOwn)
        return "武器依存";
    return RangeEnd(level.minRange) + " ～ " + RangeEnd(level.maxRange);
}

// The order of tests matters. Shape 3 ignores the size, and the user's-own size has to be caught
// before the size is printed as degrees (shape 2) or as a radius. Size 3 with shape 1 gives "半径 3
// (自分中心)"; size 0 means a single target only with shape 0.
std::string AreaText(const CComSkillLevel& level) {
    if (level.areaShape == 3) return "全体";
    if (level.areaSize == CComSkillLevel::kUsersOwn) return level.areaShape == 1 ? "武器依存 (自分中心)" : "武器依存";
    if (level.areaShape == 2) return Format("扇 %d度", level.areaSize);
    if (level.areaSize == 0 && level.areaShape == 0) return "単体";
    return Format("半径 %d", level.areaSize) + (level.areaShape == 1 ? " (自分中心)" : "");
}

// Times are held in tenths of a second, so a chargeTime of 25 prints as CT 2.5.
std::string LevelText(int number, const CComSkillLevel& level) {
    const std::string mp = level.mpCost >= CComSkillLevel::kUnlimitedMp ? "∞" : std::to_string(level.mpCost);
    return Format("  Lv%d  MP %s  CT %0.1f  AT %0.1f  射程 ", number, mp.c_str(), level.chargeTime * 0.1,
                  level.actionTime * 0.1) +
           RangeText(level) + "  範囲 " + AreaText(level);
}

std::string StatusDefaultOr(std::int32_t value) {
    return value == kStatusDefault ? std::string("既定") : std::to_string(value);
}

// The range test comes before the table access; an id outside the table, or one with a blank name,
// falls back to its number.
std::string StatusName(std::int32_t id) {
    if (id >= 0 && id < kStatusCount && *g_StatusTable[static_cast<std::size_t>(id)].GetText() != '\0')
        return Format("%d ", id) + g_StatusTable[static_cast<std::size_t>(id)].GetText();
    return Format("状態%d", id);
}

std::string EnemyName(std::int32_t index) {
    // Tested before the table lookup, so these indexes never reach the name list. A negative
    // index, one past the enemy count or one with an empty name ends as "敵" and the number.
    if (index >= 352) return "同族";
    if (index >= 0 && index < kEnemyKindCount) {
        const std::string_view name = EnemyNames()[static_cast<std::size_t>(index)];
        if (!name.empty()) return std::string(name);
    }
    return Format("敵%d", index);
}

// The common tail of the status kinds: success, operand keys, duration and
// the two values (the status's own default where the row leaves it).
std::string StatusTail(const EffectParams& p) {
    // Reads p[1] to p[5], so a kind that uses it needs six values. p[0] is left to the caller,
    // because it is a status id for kind 0x4 and a word of bits for the kinds 0x200, 0x400 and
    // 0x10000.
    return Format(" 成功%d%% keys %s", p[1], Hex(p[2]).c_str()) + " 時間 " + StatusDefaultOr(p[3]) + " 値1 " +
           StatusDefaultOr(p[4]) + " 値2 " + StatusDefaultOr(p[5]);
}

std::string Joined(const EffectParams& p) {
    std::string text;
    for (std::int32_t value : p) text += " " + std::to_string(value);
    return text;
}

// One effect line: the kind's name and its parameters, read as the kind
// defines them. A list of the wrong length prints as it stands.
std::string EffectText(std::uint64_t kind, const SkillEffect& effect) {
    // The count check guards every p[...] in the switch. A new case must index no further than
    // EffectValueCount gives for its kind.
    const EffectParams& p = effect.params;
    const bool full = static_cast<int>(p.size()) == EffectValueCount(kind);
    // Raw fallback: the label, a note if the count is wrong, then all the values in order.
    const auto named = [&](const char* name) { return std::string(name) + (full ? "" : " (値の数が違う)") + Joined(p); };
    if (!full) return named(Format("効果 %s", Hex(static_cast<std::int32_t>(kind)).c_str()).c_str());
    switch (kind) {
    case 0x1:
    case 0x2:
        return std::string(kind == 0x1 ? "攻撃" : "MPダメージ") + Format(" 威力 %d", p[0]) + " flags " + Hex(p[1]) +
               " 属性 " + Hex(p[2]) + " notes " + Hex(p[3]) + Format(" 音 %d", p[4]);
    case 0x4: return "状態 " + StatusName(p[0]) + StatusTail(p);
    case 0x8: return Format("HP回復 %d", p[0]) + " flags " + Hex(p[1]);
    case 0x10: return Format("MP回復 %d", p[0]) + " flags " + Hex(p[1]);
    case 0x20: return "治療 " + Hex(p[0]) + Format(" 成功%d%% operand %d", p[1], p[2]);
    case 0x2000: return "解除 " + Hex(p[0]) + Format(" 成功%d%% operand %d", p[1], p[2]);
    // A nonzero p[3] puts "現在値の" before the percentage, so the change is read as a share of the
    // current value.
    case 0x40: return Format("CT変更 %s%d％ 成功%d%% operand %d", p[3] != 0 ? "現在値の" : "", p[0], p[1], p[2]);
    case 0x80: return Format("追加消費 MP %d operand %d", p[0], p[1]);
    case 0x100: return "召喚 " + EnemyName(p[0]) + Format(" × %d体 (%d)", p[1], p[2]);
    case 0x80000000: return "★オプション射出 " + EnemyName(p[0]) + Format(" × %d体 (%d)", p[1], p[2]);
    case 0x200: return "状態 0-31 " + Hex(p[0]) + StatusTail(p);
    case 0x400: return "状態 32-63 " + Hex(p[0]) + StatusTail(p);
    case 0x10000: return "状態 64-95 " + Hex(p[0]) + StatusTail(p);
    case 0x1000: return Format("道具使用 位置 %d, %d", p[0], p[1]);
    case 0x4000: return "対象を攻撃者として引き継ぐ";
    case 0x20000: return Format("× %d Hit", p[0]);
    case 0x40000: return Format("特殊結果 %d", p[0]);
    case 0x80000: return "★敵味方無視";
    case 0x100000: return "★使用後、死亡";
    case 0x200000:
    case 0x400000:
        return std::string(kind == 0x200000 ? "HP変更" : "MP変更") +
               Format(" %d pt 成功%d%% operand ", p[0], p[1]) + Hex(p[2]);
    case 0x1000000: return "★攻撃以外の効果は、撃破時のみ";
    case 0x2000000: return "★範囲内の無作為な１体を狙う";
    case 0x4000000: return "★視覚必須";
    case 0x8000000: return "★チャージ中無敵・取り消し不可";
    case 0x10000000: return "集める間は相手側の者として数える";
    case 0x20000000: return "★消耗品消滅";
    case 0x40000000: return "★フィールド効果 " + Hex(p[0]);
    // Kinds go past bit 31, so the shifted 1 has to be 64 bits wide; a 32-bit 1 cannot be shifted
    // this far.
    case std::uint64_t{1} << 32: return Format("追加消費 HP %d operand %d", p[0], p[1]);
    case std::uint64_t{1} << 33: return "★反射無効";
    // Names a kind without a case by its bit number: 0x800 prints as "効果 bit 11".
    default: return named(Format("効果 bit %d", std::countr_zero(kind)).c_str());
    }
}

void PrintSkill(std::ostream& out, const CComSkillData& skill) {
    // The target word is shown in hex beside its wording, since TargetText can leave set bits
    // unmentioned. The whole heading is joined first and converted in one call.
    out << Cp932ToUtf8(Format("%3d ", skill.id) + skill.GetText() + "  [" + ClassText(skill.skillClass) + "]  対象 " +
                       TargetText(skill.targetRule) + "  " + Hex(static_cast<std::int32_t>(skill.targetRule)))
        << '\n';
    // levelCount bounds the index, so it must not exceed the size of levels. Levels are stored
    // from 0 and shown from 1.
    for (int level = 0; level < skill.levelCount; ++level) {
        const CComSkillLevel& l = skill.levels[static_cast<std::size_t>(level)];
        out << Cp932ToUtf8(LevelText(level + 1, l)) << '\n';
        for (const auto& [kind, effect] : l.effectParams) out << Cp932ToUtf8("      " + EffectText(kind, effect)) << '\n';
    }
}

}  // namespace

// The command skills written, by id: name, class, target word, then per
// level the MP cost, CT and AT in seconds, range, area and one line per
// effect kind with its parameters.
void PrintSkills(std::ostream& out) {
    for (const CComSkillData& skill : g_ComSkillTable)
        if (skill.id >= 0) PrintSkill(out, skill);
}

}  // namespace qm::dump
