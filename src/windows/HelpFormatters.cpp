/*
 * Turns catalogue numbers (effects, skills, ranges, formula terms, hit rates) into the marked-up
 * text of the help windows. FormatSpecialEffect chooses a line formatter by the effect's kind, and
 * the line formatters build on the mask and list formatters, which look names up in the catalogue
 * tables. Names are mostly wrapped in link tags that carry the number of a help entry, status or
 * skill. A number outside its name table gives an empty name, so a link may stand without text.
 * The functions keep no state between calls.
 */
#include "windows/HelpFormatters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "ui/HelpText.h"

namespace qm {

namespace {

// Colours for the colour tag, red and blue. For plain parameters red means a rise, but
// FormatElementRateLine also uses it for a boost that lowers.
constexpr const char* kRaise = "f00";
constexpr const char* kLower = "00d";
// Operand codes 16 to 47 stand for elements 0 to 31, the same 32 that an element mask can hold:
// code 20 is element 4.
constexpr int kElementOperandFirst = 16;
constexpr int kElementOperandLast = 47;

// The result is cut at 255 bytes. Most callers therefore format only numbers here and append names
// of unknown length as strings. The full-width percent sign in the forms is ordinary text, not a
// conversion.
template <typename... Args>
std::string Format(const char* form, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, form, args...);
    return text;
}

const char* HelpElementName(std::int32_t element) {
    if (element < 0 || element >= static_cast<std::int32_t>(g_ElementTable.size())) return "";
    return g_ElementTable[static_cast<std::size_t>(element)].GetText();
}

const char* HelpStatusName(std::int32_t status) {
    if (status < 0 || status >= static_cast<std::int32_t>(g_StatusTable.size())) return "";
    return g_StatusTable[static_cast<std::size_t>(status)].GetText();
}

std::string BasicLink(int helpNumber, std::string_view name) {
    return Format("<hb%d>", helpNumber) + std::string(name) + "</>";
}

}  // namespace

// Removes the first tag again and again until no opening bracket is left, so a link keeps its
// visible text and loses both its tags. A bracket that is never closed takes the rest of the text
// with it, which also guarantees that the loop ends.
std::string StripMarkupTags(std::string_view text) {
    std::string out(text);
    for (std::size_t open = out.find('<'); open != std::string::npos; open = out.find('<')) {
        const std::size_t close = out.find('>', open);
        out.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    return out;
}

// Lists the names of the set bits, lowest first: mask 5 names elements 0 and 2. The limit is
// tested only when a further set bit turns up, so exactly `limit` elements are shown without dots.
// `written` may be null; it receives the number of names listed, not the number of bits set.
std::string FormatElementMask(std::uint32_t mask, int limit, int* written) {
    std::string out;
    int count = 0;
    for (int element = 0; element < 32; ++element) {
        if ((mask >> element & 1u) == 0) continue;
        if (count == limit) {
            out += "...";
            break;
        }
        if (count > 0) out += ",";
        out += HelpElementName(element);
        ++count;
    }
    if (written != nullptr) *written = count;
    return count == 0 ? "無し" : out;
}

// At most six elements are named. `rate` is a difference, printed with its sign: 50 with `invert`
// gives a red +50, while a boost of 20 without it gives a blue +20. Passing kNoEffectRate leaves
// the bracket out, as the attribute-granting effect does.
std::string FormatElementRateLine(const char* name, int helpNumber, std::uint32_t mask, std::int32_t rate,
                                  bool invert) {
    std::string out = BasicLink(helpNumber, name) + " : " + FormatElementMask(mask, 6);
    // Red marks what works against the wearer: more damage taken (the rates
    // with `invert`), or a boost that lowers.
    if (rate > kNoEffectRate) out += Format("(<c#%s> %+d ％<c>)", (rate >= 0) == invert ? kRaise : kLower, rate);
    return out;
}

std::string FormatStatusList(std::span<const std::int32_t> ids, int limit) {
    if (ids.empty()) return {};
    std::string out;
    // A negative limit becomes 0 here; cast directly to size_t it would turn huge and show
    // everything.
    const std::size_t shown = std::min(ids.size(), static_cast<std::size_t>(std::max(limit, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) out += ",";
        out += Format("<hs%d>", ids[i]) + HelpStatusName(ids[i]) + "</>";
    }
    if (ids.size() > shown) {
        out += "...<o";
        // The closing link carries every id, also those already named, so it stands for the full
        // list: ids 1, 2, 3 with limit 2 name two states and then write s1s2s3 into the tag.
        for (const std::int32_t id : ids) out += Format("s%d", id);
        out += ">(略)</>";
    }
    return out;
}

// Bit n stands for status firstId + n: mask 5 with firstId 32 lists statuses 32 and 34. An empty
// mask gives an empty text, unlike FormatElementMask, which writes a word for none.
std::string FormatStatusMaskFrom(std::uint32_t mask, std::int32_t firstId, int limit) {
    std::vector<std::int32_t> ids;
    for (int bit = 0; bit < 32; ++bit)
        if ((mask >> bit & 1u) != 0) ids.push_back(firstId + bit);
    return FormatStatusList(ids, limit);
}

std::string FormatStatusRateLine(const char* name, int helpNumber, std::uint32_t mask, std::int32_t rate) {
    // Callers pass no limit of their own: a line shows at most six states.
    constexpr int kShownStates = 6;
    return BasicLink(helpNumber, name) + " : " + FormatStatusMaskFrom(mask, 0, kShownStates) +
           Format("( <c#%s>%d ％<c>)", kRaise, rate);
}

// Null becomes an empty text because BasicLink takes a string_view, which must not be built from a
// null pointer.
const char* ParameterName(int parameter) {
    const char* name = ParameterKeyName(parameter);
    return name != nullptr ? name : "";
}

// The parameter number serves as the number of its basic help entry too. `percent` overrides
// `decimal`: the value is then cut toward zero, so 12.7 shows as +12 with a percent sign.
std::string FormatParamModifier(int parameter, double value, bool decimal, bool percent) {
    const char* name = ParameterName(parameter);
    const std::string head = BasicLink(parameter, name) + " : ";
    const char* colour = value >= 0 ? kRaise : kLower;
    if (!decimal || percent)
        return head + Format(" <c#%s> %+d", colour, static_cast<int>(value)) + (percent ? " ％" : "");
    return head + Format(" <c#%s> %+.1f", colour, value);
}

std::string FormatHpLoss(std::int32_t amount, std::int32_t element) {
    std::string out = "<hb0>HP</>減少 (" + std::to_string(amount) + " pt";
    // Element 0 counts as no element here, so its name is not added.
    if (element > 0) out += std::string(" : ") + HelpElementName(element);
    return out + " )";
}

// Kinds 0 to 11 are parameter changes. Kinds 7 to 9 are always percentages and 11 never is; for
// the others a non-zero value2 makes them one. For the larger kinds value1 is a bit mask in the
// element and status lines, but a plain number for damage, traps and skills.
std::string FormatSpecialEffect(const SpecialEffect& e) {
    if (e.kind >= 0 && e.kind <= 11) {
        const bool decimal = e.kind == 2 || e.kind == 10;
        const bool percent = e.kind >= 7 && e.kind <= 9 ? true : e.kind == 11 ? false : e.value2 != 0;
        return FormatParamModifier(e.kind, e.value1, decimal, percent);
    }
    const auto mask = static_cast<std::uint32_t>(e.value1);
    switch (e.kind) {
    case 32:
        // value2 is a damage rate with 100 as normal, so 100 is subtracted to show the change: 50
        // reads as defence with -50, 150 as weakness with +50. A boost already is a difference and
        // is passed on unchanged.
        return FormatElementRateLine(e.value2 < 100 ? "属性防御" : "属性弱点", 14, mask, e.value2 - 100, true);
    case 33: return FormatElementRateLine("属性付与", 13, mask, kNoEffectRate, false);
    case 34: return FormatElementRateLine("属性ブースト", 15, mask, e.value2, false);
    case 64: return FormatStatusRateLine("異常耐性", 17, mask, e.value2);
    case 65: return FormatStatusRateLine("追加効果", 16, mask, e.value2);
    case 128:
        switch (e.value1) {
        case 1: return "水没ダメージ（ 20 ％）";
        case 2: return "溶岩ダメージ（ 50 ％ : 炎）";
        case 3: return "転落ダメージ（ 100 ％）";
        default: return "？？？";
        }
    case 129: return FormatHpLoss(e.value1, e.value2);
    case 130: return FormatElementRateLine("属性効果", 14, mask, e.value2 - 100, true);
    case 131:
        if (e.value1 == 1) return "間欠泉トラップ（ 25 ％ : 炎）";
        if (e.value1 == 2 || e.value1 == 3) return "未定義トラップ";
        return "？？？";
    // A key of 256 grants the auto skill numbered by the value, as the
    // equipment's modifiers do; a full skill code is taken as it stands.
    case 256:
        return FormatSkillLink(e.value1 < kFirstAutoSkillId ? kFirstAutoSkillId + e.value1 : e.value1, e.value2);
    default: return "？？？";
    }
}

// Codes below kFirstAutoSkillId index the command skills; the rest index the auto skills after
// that base is subtracted. The level in the tag is at least 1, while the visible level appears
// only above 0: level 0 links as p1 and shows the bare name.
std::string FormatSkillLink(std::int32_t skillCode, std::int32_t level) {
    const bool command = skillCode < kFirstAutoSkillId;
    const std::int32_t number = command ? skillCode : skillCode - kFirstAutoSkillId;
    const char* name = "";
    if (command && number >= 0 && number < static_cast<std::int32_t>(g_ComSkillTable.size()))
        name = g_ComSkillTable[static_cast<std::size_t>(number)].GetText();
    else if (!command && number < static_cast<std::int32_t>(g_AutoSkillTable.size()))
        name = g_AutoSkillTable[static_cast<std::size_t>(number)].GetText();
    std::string out = Format(command ? "<hc%dp%d>" : "<ha%dp%d>", number, std::max(level, 1)) + name;
    if (level > 0) out += Format(" Lv.%d", level);
    return out + "</>";
}

// Each part must match one value exactly, so 0x101 gives attack and technique, while two bits in
// one part, such as 0x300, give that part no name.
std::string FormatSkillKind(std::uint32_t flags) {
    const char* use = nullptr;
    switch (flags & 0xf00) {
    case 0x100: use = "攻撃"; break;
    case 0x200: use = "回復"; break;
    case 0x400: use = "補助"; break;
    default: break;
    }
    const char* kind = nullptr;
    switch (flags & 0xf) {
    case 1: kind = "技"; break;
    case 2: kind = "魔法"; break;
    case 4: kind = "道具"; break;
    case 8: kind = "特殊"; break;
    default: break;
    }
    std::string out = use != nullptr ? use : "";
    // Joined whenever both parts of the word are set, even a part with no name.
    if ((flags & 0xf00) != 0 && (flags & 0xf) != 0) out += "・";
    return out + (kind != nullptr ? kind : "");
}

std::string FormatSkillRange(std::int32_t minimum, std::int32_t maximum) {
    // -1 means that the weapon decides that end. These tests come before the one for 999, so a
    // minimum of -1 with a maximum of 999 still prints both ends; any other minimum is dropped
    // when the maximum is 999.
    if (minimum == -1 && maximum == -1) return "武器依存";
    if (minimum == -1) return Format("武器依存 ～ %d", maximum);
    if (maximum == -1) return Format("%d ～ 武器依存", minimum);
    if (maximum == 999) return "∞";
    return Format("%d ～ %d", minimum, maximum);
}

// Only shape 1 and unlisted shapes show the size, and only shape 2 shows the angle. A size of -1
// is replaced by words that end in a line break tag.
std::string FormatSkillArea(std::int32_t shape, std::int32_t size, std::int32_t angle) {
    const std::string sizeText = size == -1 ? "武器依存<br/>" : std::to_string(size);
    switch (shape) {
    case 0: return "単体";
    case 1: return "自分中心 " + sizeText;
    case 2: return "扇形 " + std::to_string(angle) + " °";
    case 3: return "全て";
    default: return sizeText;
    }
}

// The low 16 bits are compared as one number, not bit by bit; the two bits above add the dead or
// the petrified. If both are set, only the dead are named: 0x1000e reads as allies only, dead.
std::string FormatSkillTarget(std::uint32_t flags) {
    std::string out;
    switch (flags & 0xffff) {
    case 0: out = "自由"; break;
    case 6:
    case 14: out = "味方限定"; break;
    case 7: out = "自身のみ"; break;
    case 8: out = "自分以外"; break;
    case 13: out = "敵限定"; break;
    default: out = "error"; break;
    }
    if ((flags & 0x10000) != 0)
        out += "･死者";
    else if ((flags & 0x20000) != 0)
        out += "･石化";
    return out;
}

std::string FormatGroupedNumber(std::int32_t n) {
    if (n < 1000) return std::to_string(n);
    // The remainder is padded to three digits, so 1005 becomes 1,005 and not 1,5. Negative numbers
    // have already left ungrouped above.
    return Format("%d,%03d", n / 1000, n % 1000);
}

std::string FormatRateValue(double value) {
    // Only an exact 0 means unlimited; 0.5 passes this test and is cut to 0 percent.
    if (value == 0) return "∞";
    return FormatGroupedNumber(static_cast<std::int32_t>(value)) + " ％";
}

// Only the low byte counts. The element range is tested before the single codes, and an unlisted
// code gives an empty text.
std::string FormatFormulaOperand(std::int32_t operand) {
    const std::int32_t code = operand & 0xff;
    if (code >= kElementOperandFirst && code <= kElementOperandLast) return HelpElementName(code - kElementOperandFirst);
    switch (code) {
    case 1: return "最大HP";
    case 2: return "最大MP";
    case 3: return "HP";
    case 4: return "MP";
    case 5: case 6: case 7: case 8: return "対象のHP";
    case 9: return "対象のMP";
    case 10: return "実行者の識別番号";
    case 15: return "対象のCT";
    case 64: return "与えたダメージ";
    case 65: return "対象の最大HP";
    case 66: return "対象の最大MP";
    case 68: return "log(魔力)";
    case 71: return "ST異常の効果量";
    case 73: return "HPの減少量";
    case 74: return "追加消費HP（pt）";
    case 75: return "対象のHPの減少量";
    case 81: return "距離";
    case 82: return "ランダム";
    case 128: return "追加消費MP（割合）";
    case 129: return "対象のHPの減少量(割合)";
    case 130: return "追加消費HP（割合）";
    default: return {};
    }
}

namespace {

// The basic-term entry that explains an operand: HP and MP terms (0, 1), the
// dependence on the user's or the target's parameters (31, 32), the rest none.
int OperandHelpNumber(std::int32_t operand) {
    switch (operand & 0xff) {
    case 1: case 3: case 5: case 6: case 7: case 8: case 65: case 73: case 75: return 0;
    case 2: case 4: case 9: case 66: return 1;
    default: return -1;
    }
}

}  // namespace

std::string FormatFormulaTerm(std::int32_t operand, double factor) {
    const std::int32_t code = operand & 0xff;
    // Codes 1 to 127 hold their factor in hundredths, so HP (code 3) with 150 shows as 1.5; code 0
    // and those from 128 up show it as given. The %g form drops trailing zeros.
    const double shown = code >= 1 && code <= 127 ? factor * 0.01 : factor;
    return Format("<hb%d>", OperandHelpNumber(operand)) + FormatFormulaOperand(operand) + "</> × " +
           Format("%g", shown);
}

std::string FormatHitRate(std::int32_t rate, std::int32_t kind, bool easyMode) {
    if (easyMode) kind = 0;
    if (kind == 255) return "<hb80>必中</>";
    if (kind >= kElementOperandFirst && kind <= kElementOperandLast)
        return Format("%d％ (属性: %s)", rate, HelpElementName(kind - kElementOperandFirst));
    int helpNumber = -1;
    // These kinds are operand codes: 31 is the help entry on the user's parameters, 32 the one on
    // the target's. Kinds outside both lists fall through to a formula term, where code 64 with
    // rate 50 shows a factor of 0.5.
    if (kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 7) helpNumber = 31;
    if (kind == 3 || kind == 4 || kind == 8 || kind == 9) helpNumber = 32;
    if (helpNumber >= 0)
        return Format("%d％ (<hb%d>", rate, helpNumber) + FormatFormulaOperand(kind) + "依存</>)";
    return FormatFormulaTerm(kind, rate);
}

}  // namespace qm
