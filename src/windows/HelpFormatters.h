#pragma once
// Small writers of help markup for generated help texts (item equipment
// lines, skill descriptions, record pages): each turns one piece of catalogue
// data into markup with links to the basic-term entries ("<hb" + number) and
// coloured numbers. Text is CP932.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// A special effect of an item or a skill: its kind and two values.
struct SpecialEffect {
    std::int32_t kind = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

// Rates at or below this are not shown.
inline constexpr std::int32_t kNoEffectRate = -1001;

// The text with every "<...>" tag taken out; a '<' with no '>' after it is
// taken out with the rest of the text.
std::string StripMarkupTags(std::string_view text);

// The names of the elements of the mask, "," between them, "..." after
// `limit` names when more follow; "無し" for none. `written` gets the count.
std::string FormatElementMask(std::uint32_t mask, int limit, int* written = nullptr);
std::string FormatElementRateLine(const char* name, int helpNumber, std::uint32_t mask, std::int32_t rate,
                                  bool invert);

// State links, at most `limit`; with more, an omitted-list link to all of them.
std::string FormatStatusList(std::span<const std::int32_t> ids, int limit);
// The states of one mask of 32, from state `firstId` on.
std::string FormatStatusMaskFrom(std::uint32_t mask, std::int32_t firstId, int limit);
std::string FormatStatusRateLine(const char* name, int helpNumber, std::uint32_t mask, std::int32_t rate);

// The name of parameter key 0..11 ("" for any other).
const char* ParameterName(int parameter);
// "<hbN>name</> : " and the signed value, red when it raises, blue when it lowers.
std::string FormatParamModifier(int parameter, double value, bool decimal, bool percent);
std::string FormatSpecialEffect(const SpecialEffect& effect);
std::string FormatHpLoss(std::int32_t amount, std::int32_t element);

// A link to a command skill (code below 2048) or an automatic skill at a level.
std::string FormatSkillLink(std::int32_t skillCode, std::int32_t level);
std::string FormatSkillKind(std::uint32_t flags);
// -1 means the weapon decides.
std::string FormatSkillRange(std::int32_t minimum, std::int32_t maximum);
std::string FormatSkillArea(std::int32_t shape, std::int32_t size, std::int32_t angle);
std::string FormatSkillTarget(std::uint32_t flags);

// "1,234"; one separator only ("1234,567").
std::string FormatGroupedNumber(std::int32_t n);
// "∞" for 0, else the grouped whole number and "％".
std::string FormatRateValue(double value);

// The name of a formula operand (its low 8 bits): empty for an unknown one.
std::string FormatFormulaOperand(std::int32_t operand);
// "<hbN>name</> × factor", the factor scaled by 0.01 for operands 1..127.
std::string FormatFormulaTerm(std::int32_t operand, double factor);
// The hit rate line of a skill; the easy help-text mode counts every kind as 0.
std::string FormatHitRate(std::int32_t rate, std::int32_t kind, bool easyMode);

}  // namespace qm
