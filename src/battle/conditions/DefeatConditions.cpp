// The defeat conditions: their event reactions, their answers when asked and
// their texts.
#include "battle/conditions/DefeatConditions.h"

#include <bit>
#include <cstdint>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"
#include "windows/HelpFormatters.h"

namespace qm {
namespace {

// The cast is unchecked, so a row table may be returned only by the class it names or one derived
// from it. The ice block and the fall rely on the second case: they inherit the rows of
// CSPDCKillSkill.
template <typename T>
const T& Self(const CSpCond& c) {
    return static_cast<const T&>(c);
}

// Masks are stored signed; as unsigned words they can be shifted and counted with bit 31 set, -1
// becoming 0xffffffff.
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// Bits 0 to 27 of a hit's element mask: the weapon elements, the six
// elements and the creature kinds; the weapon-dependent flag (28) is no element.
constexpr std::uint32_t kCountedElements = 0x0fffffff;

// Event codes, the first field of the rows below. The value v handed to a test changes its meaning
// with the code: an element mask for 9 and 12, a damage amount for 11, an action number for 14 and
// 17, a status number for 16.
constexpr std::int32_t kDamageTaken = 8;
constexpr std::int32_t kElementsTaken = 9;
constexpr std::int32_t kEffectsLanded = 10;
constexpr std::int32_t kDefeatDamage = 11;
constexpr std::int32_t kDefeatElements = 12;
constexpr std::int32_t kDefeatFlags = 13;
constexpr std::int32_t kDefeatAction = 14;
constexpr std::int32_t kDefeatCritical = 15;
constexpr std::int32_t kStatusTaken = 16;
constexpr std::int32_t kActionStarted = 17;
constexpr std::int32_t kGoingDown = 18;

// May be null, so the answers below test it before they read anything from it.
const CGameRecord* Record(const CSpCond& c) { return c.world.record; }

// Indexes without a check; callers must have passed KnownKind first.
std::int32_t KillCount(const CGameRecord& record, std::int32_t kind) {
    return record.enemyInfo[static_cast<std::size_t>(kind)].defeatCount;
}
bool KnownKind(std::int32_t kind) { return kind >= 0 && kind < kEnemyRecordCount; }

// Listens to every hit taken, not just the last. One shared bit is enough to fail, and no row
// turns the answer back.
constexpr SpReaction kNoElementRows[]{
    {kElementsTaken, [](const CSpCond& c, std::int32_t v) { return (v & Self<CSPDCNoElement>(c).mask) != 0; },
     SpEffect::kTurnFalse},
};
// Same overlap test, but on the elements of the defeating hit alone; one shared bit is enough.
constexpr SpReaction kKillElementRows[]{
    {kDefeatElements, [](const CSpCond& c, std::int32_t v) { return (v & Self<CSPDCKillElement>(c).mask) != 0; },
     SpEffect::kTurnTrue},
};
constexpr SpReaction kKillMultiElementRows[]{
    {kDefeatElements,
     [](const CSpCond& c, std::int32_t v) {
         // Only the bits 0 to 27 are counted. For a value of 0x10000003 and a count of 2, the
         // masked word is 0x3 and just passes; bit 28 would otherwise have made it three.
         return std::popcount(Bits(v) & kCountedElements) >= Self<CSPDCKillMultiElement>(c).count;
     },
     SpEffect::kTurnTrue},
};
// The value must contain all bits of the mask, unlike the element rows, where one is enough. A
// mask of 0x6 is not matched by 0x2, only by a value holding both bits.
constexpr SpReaction kNoTypeRows[]{
    {kEffectsLanded,
     [](const CSpCond& c, std::int32_t v) { return (v & Self<CSPDCNoType>(c).mask) == Self<CSPDCNoType>(c).mask; },
     SpEffect::kTurnFalse},
};
// Same test as above with the opposite effect. A mask of 0 matches whatever lands.
constexpr SpReaction kDoTypeRows[]{
    {kEffectsLanded,
     [](const CSpCond& c, std::int32_t v) { return (v & Self<CSPDCDoType>(c).mask) == Self<CSPDCDoType>(c).mask; },
     SpEffect::kTurnTrue},
};
// Tests the flags that come with the defeat, so earlier actions of the right kind do not count.
constexpr SpReaction kKillTypeRows[]{
    {kDefeatFlags,
     [](const CSpCond& c, std::int32_t v) {
         return (v & Self<CSPDCKillType>(c).mask) == Self<CSPDCKillType>(c).mask;
     },
     SpEffect::kTurnTrue},
};
// A match stores Preset(), which is the opposite of what Decide stored. One row thus serves both
// forms: "with" goes from false to true, "without" from true to false.
constexpr SpReaction kKillSkillRows[]{
    {kDefeatAction, [](const CSpCond& c, std::int32_t v) { return v == Self<CSPDCKillSkill>(c).action; },
     SpEffect::kSetPreset},
};
// Ignores the event's value and looks at the owner's statuses at the moment it goes down, so one
// that has worn off earlier does not count.
constexpr SpReaction kStatusRows[]{
    {kGoingDown, [](const CSpCond& c, std::int32_t) { return Self<CSPDCStatus>(c).OwnerUnderMask(); },
     SpEffect::kSetToTest},
};
constexpr SpReaction kNoBadStatusRows[]{
    {kStatusTaken,
     [](const CSpCond& c, std::int32_t v) {
         // The range test must come first, since shifting a 32-bit word by 32 or more is
         // undefined. A mask of 0x5 forbids statuses 0 and 2; numbers above 31 cannot break the
         // condition.
         return v >= 0 && v <= 31 && (Bits(Self<CSPDCNoBadStatus>(c).mask) >> v & 1u) != 0;
     },
     SpEffect::kTurnFalse},
};
constexpr SpReaction kSetStatusRows[]{
    {kStatusTaken, [](const CSpCond& c, std::int32_t v) { return v == Self<CSPDCSetStatus>(c).status; },
     SpEffect::kTurnTrue},
};
// No test: the event by itself decides.
constexpr SpReaction kKillCrtRows[]{{kDefeatCritical, nullptr, SpEffect::kTurnTrue}};
constexpr SpReaction kKillDamageRows[]{
    {kDefeatDamage,
     [](const CSpCond& c, std::int32_t v) {
         const auto& self = Self<CSPDCKillDamage>(c);
         // Comparing the two booleans covers both forms. With a threshold of 100, "at least"
         // accepts 100 and refuses 99, while "below" accepts 99 and refuses 100.
         return (v >= self.threshold) == self.atLeast;
     },
     SpEffect::kSetToTest},
};
// The damage amount is ignored; what counts is whether the owner still stands after it.
constexpr SpReaction kOneTurnKillRows[]{
    {kDamageTaken, [](const CSpCond& c, std::int32_t) { return Self<CSPDCOneTurnKill>(c).OwnerStanding(); },
     SpEffect::kTurnFalse},
};
// Hears only damage that defeats, whereas the next table hears all damage taken.
constexpr SpReaction kNotKillDmgRows[]{{kDefeatDamage, nullptr, SpEffect::kTurnFalse}};
constexpr SpReaction kNotDmgRows[]{{kDamageTaken, nullptr, SpEffect::kTurnFalse}};
// Works like the defeat-by-action rows, through Preset(), but reacts when an action starts, so no
// hit or defeat is needed.
constexpr SpReaction kUseSkillRows[]{
    {kActionStarted, [](const CSpCond& c, std::int32_t v) { return v == Self<CSPDCUseSkill>(c).action; },
     SpEffect::kSetPreset},
};

// A list and its tail, on one line or split after "の" when it names two or more.
void ListThenTail(SpCondText& text, const std::string& list, const char* joint, int pieces, const char* splitHead,
                  const char* tail) {
    // With one piece the tail follows the list and joint directly. With two or more, "の", a line
    // break and the "any of" wording go between, so the player can see that one of them is enough.
    text.Lit(list).Lit(joint);
    if (pieces >= 2) text.Lit("の").Break().Lit(splitHead);
    text.Lit(tail);
}

}  // namespace

// The spans point at constant tables with static lifetime, so callers may keep them without owning
// anything.
std::span<const SpReaction> CSPDCNoElement::Reactions() const { return kNoElementRows; }
std::span<const SpReaction> CSPDCKillElement::Reactions() const { return kKillElementRows; }
std::span<const SpReaction> CSPDCKillMultiElement::Reactions() const { return kKillMultiElementRows; }
std::span<const SpReaction> CSPDCNoType::Reactions() const { return kNoTypeRows; }
std::span<const SpReaction> CSPDCDoType::Reactions() const { return kDoTypeRows; }
std::span<const SpReaction> CSPDCKillType::Reactions() const { return kKillTypeRows; }
std::span<const SpReaction> CSPDCKillSkill::Reactions() const { return kKillSkillRows; }
std::span<const SpReaction> CSPDCStatus::Reactions() const { return kStatusRows; }
std::span<const SpReaction> CSPDCNoBadStatus::Reactions() const { return kNoBadStatusRows; }
std::span<const SpReaction> CSPDCSetStatus::Reactions() const { return kSetStatusRows; }
std::span<const SpReaction> CSPDCKillCrt::Reactions() const { return kKillCrtRows; }
std::span<const SpReaction> CSPDCKillDamage::Reactions() const { return kKillDamageRows; }
std::span<const SpReaction> CSPDCOneTurnKill::Reactions() const { return kOneTurnKillRows; }
std::span<const SpReaction> CSPDCNotKillDmg::Reactions() const { return kNotKillDmgRows; }
std::span<const SpReaction> CSPDCNotDmg::Reactions() const { return kNotDmgRows; }
std::span<const SpReaction> CSPDCUseSkill::Reactions() const { return kUseSkillRows; }

// --- answers -------------------------------------------------------------------------

bool CSPDCStatus::OwnerUnderMask() const {
    if (owner == nullptr) return false;
    // Bit n stands for status first + n: with first at 32, bit 3 asks for status 35. The first one
    // found ends the search.
    for (int bit = 0; bit < 32; ++bit)
        if ((Bits(mask) >> bit & 1u) != 0 && owner->HasStatus(first + bit)) return true;
    return false;
}

// Off the map, or down after the damage (a unit that never falls, holds on
// by its unyielding status or has HP left stands).
bool CSPDCOneTurnKill::OwnerStanding() const {
    if (owner == nullptr) return false;
    return owner->IsPresent() && !owner->IsDown(false);
}

void CSPDCFirstKill::Decide() {
    const std::int32_t kind = OwnerKind();
    // Stored once when decided, so a count that rises later does not change the answer. A missing
    // record or unknown kind answers no.
    satisfied = Record(*this) != nullptr && KnownKind(kind) && KillCount(*Record(*this), kind) <= 0;
}

bool CSPDCKillNo::IsSatisfied() const {
    const std::int32_t kind = OwnerKind();
    // The count is expected not to include this defeat yet: for number 10 the record must show 9.
    // The subtraction is made in 64 bits so that the smallest number cannot overflow.
    return Record(*this) != nullptr && KnownKind(kind) && KillCount(*Record(*this), kind) == std::int64_t{number} - 1;
}

bool CSPDCMPRatio::IsSatisfied() const {
    if (owner == nullptr) return false;
    const std::int64_t maximum = owner->CompareMaxMp();
    // Without a maximum there is no ratio and no division; both the "at least" and the "below"
    // form then answer no.
    if (maximum <= 0) return false;
    // The percentage is cut to a whole number: 199 of 400 is 49, so it counts as below 50. The
    // 64-bit product keeps large MP values from overflowing.
    return (static_cast<std::int64_t>(owner->GetMP()) * 100 / maximum >= percent) == atLeast;
}

bool CSPDCMimicry::IsSatisfied() const { return owner != nullptr && !owner->IsHostile(); }

// One shared bit is enough, even when the mask names several options.
bool CSPDCMapOption::IsSatisfied() const { return world.map != nullptr && (world.map->mapOption & Bits(mask)) != 0; }

// Playing() is tested first, so the random draw is skipped when it says no. A percent of 30
// accepts the draws 0 to 29; 0 never passes and 100 always does.
void CSPDCProbability::Decide() { satisfied = Playing() && RandInt(100) < percent; }

bool CSPDCASkill::IsSatisfied() const {
    // Also guards the lookup below against a number outside the skill range.
    if (Record(*this) == nullptr || autoSkill < 0 || autoSkill >= kAutoSkillCount) return false;
    return GetPartyMaxAutoSkillLevel(*Record(*this), autoSkill) > 0;
}

bool CSPDCNight::IsSatisfied() const {
    if (Record(*this) == nullptr) return false;
    const std::int32_t hour = ClockHour(Record(*this)->clock);
    const bool day = hour >= 6 && hour <= 17;
    // Day covers hours 6 to 17. The inequality serves both forms: at 18 day is false, so the night
    // form answers yes and the day form no.
    return day != night;
}

bool CSPDCPlayerStatus::IsSatisfied() const {
    if (Record(*this) == nullptr || status < 0 || status >= kStatusCount) return false;
    // One member with the status is enough; an empty party answers no.
    for (const CPlayerCharacter& member : Record(*this)->party)
        if (member.HasStatus(status)) return true;
    return false;
}

// --- texts -------------------------------------------------------------------------

void CSPDCOnSteal::Write(SpCondText& text) const { text.Lit("<hb55>「盗み」限定</>"); }
void CSPDCOnStone::Write(SpCondText& text) const { text.Lit("<hs10>石化</>させる"); }

void CSPDCNoElement::Write(SpCondText& text) const {
    text.Lit(FormatElementMask(Bits(mask), 10)).Lit("属性で攻撃しない");
}

void CSPDCKillElement::Write(SpCondText& text) const {
    int pieces = 0;
    // The formatter also reports how many pieces it listed, which decides whether the text is
    // split.
    const std::string list = FormatElementMask(Bits(mask), 10, &pieces);
    ListThenTail(text, list, "属性", pieces, "いずれか", "でトドメを刺す");
}

void CSPDCKillMultiElement::Write(SpCondText& text) const { text.Num(count).Lit(" 種以上の複合属性でトドメを刺す"); }

void CSPDCNoType::Write(SpCondText& text) const { text.Lit(FormatSkillKind(Bits(mask))).Lit("を使わない"); }
void CSPDCDoType::Write(SpCondText& text) const { text.Lit(FormatSkillKind(Bits(mask))).Lit("を１回でも行う"); }
void CSPDCKillType::Write(SpCondText& text) const { text.Lit(FormatSkillKind(Bits(mask))).Lit("でトドメを刺す"); }

void CSPDCKillSkill::Write(SpCondText& text) const {
    text.Lit("「<hc").Num(action).Lit(">").Lit(ActionName(action)).Lit("</>」");
    // Turns "this action" into "anything but this action", matching the false form of Preset().
    if (!with) text.Lit("以外");
    text.Lit("でトドメを刺す");
}
// Replaces the inherited sentence, since the fixed action would otherwise be shown by name and
// number.
void CSPDCIceBlock::Write(SpCondText& text) const { text.Lit("氷塊で轢き殺す"); }
void CSPDCFall::Write(SpCondText& text) const { text.Lit("転落させてトドメを刺す"); }

void CSPDCStatus::Write(SpCondText& text) const {
    const std::string list = FormatStatusMaskFrom(Bits(mask), first, 10);
    // Here the pieces are the set bits of the mask. The joint is empty because the tail already
    // carries the word for status.
    ListThenTail(text, list, "", std::popcount(Bits(mask)), "いずれかの", "状態にして倒す");
}

void CSPDCNoBadStatus::Write(SpCondText& text) const {
    text.Lit(FormatStatusMaskFrom(Bits(mask), 0, 10)).Lit("状態にしない");
}

void CSPDCSetStatus::Write(SpCondText& text) const {
    text.Lit("一度でも「<hs").Num(status).Lit(">").Lit(StatusNameOf(status)).Lit("</>」状態にする");
}

void CSPDCKillCrt::Write(SpCondText& text) const { text.Lit("<hb9>クリティカル</>でトドメを刺す"); }

void CSPDCKillDamage::Write(SpCondText& text) const {
    text.Num(threshold).Lit("ポイント").Lit(atLeast ? "以上" : "未満").Lit("のダメージで").Break().Lit("トドメを刺す");
}

void CSPDCOneTurnKill::Write(SpCondText& text) const { text.Lit("一撃で倒す"); }
void CSPDCNotKillDmg::Write(SpCondText& text) const { text.Lit("ダメージ以外の手段でトドメを刺す"); }
void CSPDCNotDmg::Write(SpCondText& text) const { text.Lit("ダメージを与えない"); }
void CSPDCFirstKill::Write(SpCondText& text) const { text.Lit("１回限り"); }
void CSPDCKillNo::Write(SpCondText& text) const { text.Lit("撃破数がちょうど ").Num(number).Lit(" 体"); }

void CSPDCMPRatio::Write(SpCondText& text) const {
    text.Lit("撃破時に<hb1>MP</>が最大値の ").Num(percent).Lit(" ％").Lit(atLeast ? "以上" : "未満");
}

void CSPDCUseSkill::Write(SpCondText& text) const {
    // tagParameter appears only in this text; the reaction row compares the action alone.
    text.Lit("「<hc").Num(action).Lit(" p").Num(tagParameter).Lit(">").Lit(ActionName(action)).Lit("</>」を使わせ");
    text.Lit(doUse ? "る" : "ない");
}

void CSPDCMimicry::Write(SpCondText& text) const { text.Lit("<ha51>擬態</>を解除させない"); }

void CSPDCMapOption::Write(SpCondText& text) const {
    const std::uint32_t m = Bits(mask);
    // Only these bits have wording. A mask of 0x18 names two options, and a mask with none of them
    // leaves just the closing phrase.
    if ((m & 0x8) != 0) text.Lit("「<hb30>ST異常</>封印」");
    if ((m & 0x10) != 0) text.Lit("「技封印」");
    if ((m & 0x20) != 0) text.Lit("「<hb1>MP</>封印」");
    // A single bit among 8 to 15 is enough for this entry, and several still print it once.
    if ((m & 0xff00) != 0) text.Lit("「<hb0>HP</>減少」");
    text.Lit("が起動している");
}

void CSPDCProbability::Write(SpCondText& text) const { text.Num(percent).Lit(" ％の確率"); }

void CSPDCASkill::Write(SpCondText& text) const {
    text.Lit("パーティー内に、「<ha").Num(autoSkill).Lit(">").Lit(AutoSkillName(autoSkill)).Lit("</>」を");
    text.Break().Lit("習得している者がいる");
}

void CSPDCNight::Write(SpCondText& text) const { text.Lit(night ? "夜" : "昼").Lit("間に倒す"); }

void CSPDCPlayerStatus::Write(SpCondText& text) const {
    text.Lit("パーティー内に、").Break();
    text.Lit("「<hs").Num(status).Lit(">").Lit(StatusNameOf(status)).Lit("</>」状態である者がいる");
}

}  // namespace qm
