// The expedition conditions: what they decide when made, their event
// reactions, their answers when asked and their texts.
#include "battle/conditions/ExpeditionConditions.h"

#include <array>
#include <cstdint>

#include "field/map/MapMode.h"
#include "field/objects/Pickups.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemIds.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "windows/HelpFormatters.h"

namespace qm {
namespace {

// The cast is unchecked, so a reaction row may be handed out only by the class its test casts to,
// or by one derived from it. CSPCUseSong shares the CSPCUseAction row this way, and
// CSPCNearDestroyFriend uses tests that cast to CSPCNearDestroy.
template <typename T>
const T& As(const CSpCond& c) {
    return static_cast<const T&>(c);
}

// Masks are shifted and formatted as unsigned words, so a set top bit is not smeared over the rest
// by a right shift.
std::uint32_t AsBits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// Event codes matched by the reaction rows and by CSPCNearTresure::Notify; the sender must use the
// same numbers. The value that comes along differs by event: action flags for 0, an action number
// for 1, element bits for 2, the kind defeated for 4 and 5, and a party index for 6. The tests
// here ignore it for 3 and 7.
constexpr std::int32_t kFriendActionStarted = 0;
constexpr std::int32_t kHostileActionStarted = 1;
constexpr std::int32_t kPlayerHitElements = 2;
constexpr std::int32_t kChestOpened = 3;
constexpr std::int32_t kEnemyDefeated = 4;
constexpr std::int32_t kFriendDefeated = 5;
constexpr std::int32_t kFellIntoWater = 6;
constexpr std::int32_t kFellowAttacked = 7;

// A year of 43200 ticks is exactly 6 spans of 7200, so one step of DayNumber is one month of the
// calendar. Changing one of these constants alone would pull the year and the month apart in
// CSPCLostAngel::Decide.
constexpr std::int32_t kDayTicks = 7200;
constexpr std::int32_t kYearTicks = 43200;
constexpr std::int32_t kFirstYear = 1000;
constexpr std::int32_t kMonthsPerYear = 6;
constexpr std::int32_t kLostAngelMonths = 12;
constexpr std::int32_t kFirstBagMaterialId = 604;
constexpr std::int32_t kNearbyObjectCount = 128;
constexpr std::int32_t kUnlockedJobsNeeded = 25;
constexpr std::array<std::int32_t, 3> kGodItems{351, 506, 35};

std::int32_t DayNumber(std::int32_t clock) { return clock / kDayTicks; }
// The second remainder keeps the result in 0 to 5 for negative input too, so it can index a
// six-entry table: -1 gives -1 + 6 = 5, and 7 gives 1.
std::int32_t Mod6(std::int32_t n) { return ((n % 6) + 6) % 6; }

bool HasRecord(const CSpCond& c) { return c.world.record != nullptr; }
// KillsOfKind indexes the record without a check, so callers test the kind here first.
bool IsKnownEnemyKind(std::int32_t kind) { return kind >= 0 && kind < kEnemyRecordCount; }
std::int32_t KillsOfKind(const CGameRecord& record, std::int32_t kind) {
    return record.enemyInfo[static_cast<std::size_t>(kind)].defeatCount;
}

// The region of the map now loaded, or -1.
std::int32_t CurrentRegion(const CMapMode& map) {
    // The area number is checked before it indexes the table. CSPCRegKillNo::Decide relies on -1
    // falling below its lowest accepted region.
    if (map.areaNumber < 0 || map.areaNumber >= kPlaceCount) return -1;
    return g_AreaTable[static_cast<std::size_t>(map.areaNumber)].region;
}

// Members in use, and whether one stands with HP left.
template <typename Visit>
void ForMembersInUse(const CGameRecord& record, Visit&& visit) {
    // The visitor cannot stop the walk, so callers set a flag or a counter and let it run on. With
    // no member in use it is not called at all, and the caller's starting value stands.
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse != 0) visit(member);
}
bool Alive(const CPlayerCharacter& member) { return member.hp.Get() > 0; }

// Gives null both for an empty slot and for a unit that is not a battle unit, so one null test
// covers both. The slot is not range-checked; callers loop over fixed slot ranges.
const CBattleObj* UnitAt(const CMapMode& map, std::int32_t slot) {
    const CMoveObj* unit = map.unitTable[static_cast<std::size_t>(slot)];
    return dynamic_cast<const CBattleObj*>(unit);
}
bool Standing(const CBattleObj& unit) { return unit.IsPresent() && !unit.IsDown(false); }

constexpr SpReaction kUseActionRows[]{
    {kFriendActionStarted,
     [](const CSpCond& c, std::int32_t v) {
         // All the bits of the mask must be present, not just one: mask 0x6 accepts 0x7 but
         // refuses 0x4. A mask of 0 would accept every action.
         return (v & As<CSPCUseAction>(c).mask) == As<CSPCUseAction>(c).mask;
     },
     SpEffect::kTurnTrue},
};
constexpr SpReaction kUseActionEnemyRows[]{
    {kHostileActionStarted, [](const CSpCond& c, std::int32_t v) { return v == As<CSPCUseActionEnemy>(c).action; },
     SpEffect::kTurnTrue},
};
constexpr SpReaction kUseElementRows[]{
    {kPlayerHitElements,
     [](const CSpCond& c, std::int32_t v) {
         // An attack has to carry each element asked for; further elements in it do no harm.
         return (v & As<CSPCUseElement>(c).mask) == As<CSPCUseElement>(c).mask;
     },
     SpEffect::kTurnTrue},
};
// The only row with kSetToTest. Its test is the same Explored() that Decide stores, so the answer
// when made and the answer after a chest follow one rule.
constexpr SpReaction kTresureRows[]{
    {kChestOpened, [](const CSpCond& c, std::int32_t) { return As<CSPCTresure>(c).Explored(); },
     SpEffect::kSetToTest},
};
constexpr SpReaction kNearDestroyRows[]{
    {kEnemyDefeated,
     [](const CSpCond& c, std::int32_t v) {
         const auto& self = As<CSPCNearDestroy>(c);
         // The value is compared with the bare kind, while KindStanding adds kFirstEnemyId to
         // match unit records. The event must come once the defeated unit no longer counts as
         // standing; otherwise the search finds that very unit and the last defeat does not
         // satisfy the condition.
         return v == self.kind && !self.KindStanding(kFirstEnemySlot, kEnemyUnitCount);
     },
     SpEffect::kTurnTrue},
};
// Same test over the friend slots, fed by the friend event. An enemy of the same kind left
// standing does not hold it back.
constexpr SpReaction kNearDestroyFriendRows[]{
    {kFriendDefeated,
     [](const CSpCond& c, std::int32_t v) {
         const auto& self = As<CSPCNearDestroy>(c);
         return v == self.kind && !self.KindStanding(kFirstFriendSlot, kFriendUnitCount);
     },
     SpEffect::kTurnTrue},
};
constexpr SpReaction kAllDestroyRows[]{
    {kEnemyDefeated,
     [](const CSpCond& c, std::int32_t) {
         if (c.world.map == nullptr) return false;
         // Walks the enemy slots whatever kind was defeated. Empty slots are passed over, and a
         // single standing unit is enough to refuse.
         for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
             const CBattleObj* unit = UnitAt(*c.world.map, slot);
             if (unit != nullptr && Standing(*unit)) return false;
         }
         return true;
     },
     SpEffect::kTurnTrue},
};
constexpr SpReaction kDropSwordRows[]{
    {kFellIntoWater,
     [](const CSpCond& c, std::int32_t v) {
         // The value is used as an index into the party, so it is bounded before the lookup.
         if (!HasRecord(c) || v < 0 || v >= kPartyUnitCount) return false;
         const CPlayerCharacter& member = c.world.record->party[static_cast<std::size_t>(v)];
         // The sword is a weapon: it is worn in the weapon slots in use.
         const std::int32_t weaponSlots = member.slotCounts[0];
         // Looks only at slots the member really uses as weapon slots, and at two at most. With a
         // count of 1, an item in the second slot is ignored even if its id is that of the sword.
         for (std::int32_t s = 0; s < weaponSlots && s < 2; ++s)
             if (member.equipment.items[static_cast<std::size_t>(s)] == CSPCDropSword::kSword) return true;
         return false;
     },
     SpEffect::kTurnTrue},
};
// No test is given: the event alone is the whole condition, and its value is not looked at.
constexpr SpReaction kPartyAttackRows[]{{kFellowAttacked, nullptr, SpEffect::kTurnTrue}};

// Indexed by CSPCEvent::number, with an optional second line. The size comes from kTextCount, so
// the two must grow together: entries left out would be null pointers that still pass the range
// check in CSPCEvent::Write.
constexpr std::array<std::array<const char*, 2>, CSPCEvent::kTextCount> kEventTexts{{
    {"<he131>デモンズキャプテン</>に呼び出される", nullptr},
    {"<he77>軍隊ねずみ</>が 30 体以上出現", nullptr},
    {"5 体以上の<he90>アカシオン</>を<hs77>融合</>させる", nullptr},
    {"すべての宝珠を白にする", nullptr},
    {"すべての封印を起動する", nullptr},
    {"島の最も高い所からまっすぐ南に進み", "初めにぶつかる岩礁を調べる"},
    {"<hb71>遺失物</>を回収する", nullptr},
    {"中心の部屋に進入して 20 秒経過", nullptr},
    {"ワープポイントを使わずに", "1 階から 100 階まで昇り切る"},
    {"周辺の松明をすべて点火する", nullptr},
    {"右足の間、左肩の間、右肩の間、左足の間、", "無の間、の順番に移動する"},
}};

}  // namespace

std::span<const SpReaction> CSPCUseAction::Reactions() const { return kUseActionRows; }
std::span<const SpReaction> CSPCUseActionEnemy::Reactions() const { return kUseActionEnemyRows; }
std::span<const SpReaction> CSPCUseElement::Reactions() const { return kUseElementRows; }
std::span<const SpReaction> CSPCTresure::Reactions() const { return kTresureRows; }
std::span<const SpReaction> CSPCNearDestroy::Reactions() const { return kNearDestroyRows; }
std::span<const SpReaction> CSPCNearDestroyFriend::Reactions() const { return kNearDestroyFriendRows; }
std::span<const SpReaction> CSPCAllDestroy::Reactions() const { return kAllDestroyRows; }
std::span<const SpReaction> CSPCDropSword::Reactions() const { return kDropSwordRows; }
std::span<const SpReaction> CSPCPartyAttack::Reactions() const { return kPartyAttackRows; }

// --- decided when made ---------------------------------------------------------------

void CSPCJob::Decide() {
    // Starts from false and is only ever raised, so one living member with either job is enough. A
    // second job of 0 means none was given; job 0 can be asked for only through the first.
    satisfied = false;
    if (!HasRecord(*this)) return;
    ForMembersInUse(*world.record, [&](const CPlayerCharacter& member) {
        if (!Alive(member)) return;
        const std::int32_t job = member.JobNumber();
        if (job == first || (second > 0 && job == second)) satisfied = true;
    });
}

// The baseline is the kill count noted when the party entered this region.
// The note is taken only on entering a region from the marked ones on and
// stays from the last such region, so it counts only while the current
// region is one of those and the kind's place lies within it.
void CSPCRegKillNo::Decide() {
    baseline = 0;
    if (world.map == nullptr || !HasRecord(*this)) return;
    const std::int32_t region = CurrentRegion(*world.map);
    // Leaves the baseline at 0, so the whole kill total counts. The same happens below when the
    // kind is not in the region's list or the note is too short.
    if (region < kFirstMarkedRegion || region >= kRegionCount) return;
    const std::vector<std::int32_t>& enemies = g_RegionTable[static_cast<std::size_t>(region)].enemies;
    const std::vector<std::int32_t>& noted = world.record->regionList;
    // The note has no kinds of its own: its entry i belongs to entry i of the region's enemy list,
    // so both must keep the same order.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i] != kind) continue;
        if (i < noted.size()) baseline = noted[i];
        return;
    }
}

void CSPCTresure::Decide() { satisfied = Explored(); }

void CSPCKillEnemyType::Store(std::int32_t param1, std::int32_t param2) {
    // Each parameter packs two kinds of 16 bits: 0x00050003 gives 3 and 5. The upper half keeps
    // its sign, so a negative parameter yields a negative kind, which Decide refuses as unknown.
    kinds = {param1 & 0xffff, param1 >> 16, param2 & 0xffff, param2 >> 16};
}

void CSPCKillEnemyType::Decide() {
    satisfied = HasRecord(*this);
    if (!satisfied) return;
    // Every kind given must have been defeated at least once. Zeros are unused places, so with
    // four zeros the condition holds as soon as there is a record.
    for (const std::int32_t kind : kinds) {
        if (kind == 0) continue;
        if (!IsKnownEnemyKind(kind) || KillsOfKind(*world.record, kind) <= 0) satisfied = false;
    }
}

void CSPCOnlyMale::Decide() {
    satisfied = HasRecord(*this);
    if (!satisfied) return;
    // The question is put to the member's job, through its sex flags, and not to the member. A
    // member without job data fails it, and fallen members are tested as well.
    const std::int32_t wanted = male ? CPlayerJobData::kMaleMayHold : CPlayerJobData::kFemaleMayHold;
    ForMembersInUse(*world.record, [&](const CPlayerCharacter& member) {
        if (member.playerJob == nullptr || (member.playerJob->sexAndClass & wanted) == 0) satisfied = false;
    });
}

void CSPCInFrom::Decide() { satisfied = world.map != nullptr && world.map->previousArea == area; }

void CSPCJobAll::Decide() {
    satisfied = HasRecord(*this);
    if (!satisfied) return;
    ForMembersInUse(*world.record, [&](const CPlayerCharacter& member) {
        // Fallen members are left out, so one with another job does not spoil the condition. If
        // nobody is alive, nothing contradicts it and it stays true.
        if (Alive(member) && member.JobNumber() != job) satisfied = false;
    });
}

// The month stamp is taken only in play: a display compares and writes nothing.
void CSPCLostAngel::Decide() {
    satisfied = false;
    if (!HasRecord(*this)) return;
    const std::int32_t clock = world.record->clock;
    // Months are counted from year 0: clock 50400 is year 1 and day number 7, so (1 + 1000) * 6 +
    // 1 = 6007. As the count starts at 6000 for clock 0, a stored stamp of 0 always lies more than
    // 12 months back.
    const std::int32_t month = (clock / kYearTicks + kFirstYear) * kMonthsPerYear + Mod6(DayNumber(clock));
    // The difference is taken in 64 bits so that no stored stamp can overflow it. Once the stamp
    // is written, a second Decide in the same month gives 0 and fails, so in play this must not be
    // called again just to read the answer.
    satisfied = std::int64_t{month} - world.record->lostAngelMonth >= kLostAngelMonths;
    if (satisfied && Playing()) world.record->lostAngelMonth = month;
}

void CSPCMemberNo::Decide() {
    satisfied = false;
    if (!HasRecord(*this)) return;
    std::int32_t members = 0;
    // Fallen members count too; only the use flag matters.
    ForMembersInUse(*world.record, [&](const CPlayerCharacter&) { ++members; });
    satisfied = atLeast ? members >= count : members <= count;
}

void CSPCDeathNo::Decide() { satisfied = HasRecord(*this) && world.record->statistics.membersLost >= count; }

void CSPCAllJob::Decide() {
    satisfied = HasRecord(*this);
    // Satisfied is part of the loop condition: it ends the loop at the first locked job and keeps
    // a missing record from being read. Jobs 0 to 24 are checked.
    for (std::int32_t job = 0; satisfied && job < kUnlockedJobsNeeded; ++job)
        satisfied = world.record->jobUnlocked[static_cast<std::size_t>(job)] != 0;
}

// --- answered when asked ----------------------------------------------------------------

bool CSPCMonth::IsSatisfied() const {
    if (!HasRecord(*this)) return false;
    // The months of the year in order name the elements 炎, 光, 風, 氷, 闇, 土.
    static constexpr std::array<std::int32_t, 6> kMonthElement{0, 4, 2, 1, 5, 3};
    const std::int32_t month = kMonthElement[static_cast<std::size_t>(Mod6(DayNumber(world.record->clock)))];
    // The elements sit in bits 4 to 9 of the mask. Month 1 maps to element 4, so bit 8 is tested.
    // Being worked out at each call, the answer follows the clock.
    return (AsBits(mask) >> (month + 4) & 1u) != 0;
}

bool CSPCInTime::IsSatisfied() const {
    if (!HasRecord(*this)) return false;
    const std::int32_t hour = ClockHour(world.record->clock);
    // Both ends are included. A first hour later than the last spans midnight: 22 to 4 accepts 23
    // and 4 but not 12.
    if (first <= last) return first <= hour && hour <= last;
    return hour >= first || hour <= last;
}

bool CSPCChain::IsSatisfied() const {
    if (world.map == nullptr) return false;
    // A negative kind accepts a chain on anything. Otherwise the last defeated kind must match
    // before the length of the chain counts.
    if (kind >= 0 && world.map->lastDefeatedKind != kind) return false;
    return world.map->defeatChain >= count;
}

bool CSPCGetItem::IsSatisfied() const {
    // Asks whether the item was ever flagged as obtained; the present stock plays no part.
    return HasRecord(*this) && IsItemId(item) && world.record->obtainedFlags[static_cast<std::size_t>(item)] != 0;
}

bool CSPCItem::IsSatisfied() const {
    if (!HasRecord(*this)) return false;
    std::int32_t held = 0;
    // With kNoItemId the held number stays 0, so the condition is met only if the count is 0 or
    // less. The id must be tested before IsItemId and the stock lookup.
    if (item != kNoItemId) {
        if (!IsItemId(item)) return false;
        held = WholeOf(world.record->stock[static_cast<std::size_t>(item)]);
        // Ids from 604 on may also lie in the spoils bag, and both places are added: 3 in stock
        // and 4 in the bag meet a count of 7.
        if (item >= kFirstBagMaterialId) held += world.record->spoilsBag.GetCount(item);
    }
    return held >= count;
}

bool CSPCRegKillNo::IsSatisfied() const {
    if (!HasRecord(*this) || !IsKnownEnemyKind(kind)) return false;
    // With 57 defeats on record and a baseline of 50, 7 count. The subtraction is done in 64 bits
    // to rule out overflow.
    return std::int64_t{KillsOfKind(*world.record, kind)} - baseline >= count;
}

bool CSPCEscape::IsSatisfied() const { return world.map != nullptr && frames <= world.map->slideCounter; }

bool CSPCTresure::Explored() const {
    if (world.map == nullptr || !HasRecord(*this)) return false;
    return GetRegionExploredPercent(*world.record, CurrentRegion(*world.map)) >= percent;
}

void CSPCNearTresure::Notify(std::int32_t event, std::int32_t) {
    if (event == kChestOpened) Rescan();
}

bool CSPCNearTresure::IsSatisfied() const {
    // Until a chest has been found, each question searches the map again; after that the stored
    // answer is kept until a chest is opened. Since this writes through a const method, the
    // condition object itself must not be declared const.
    if (!scanned) const_cast<CSPCNearTresure*>(this)->Rescan();  // a rescan before the first success
    return scanned && satisfied;
}

void CSPCNearTresure::Rescan() {
    if (world.map == nullptr) return;
    for (std::int32_t slot = kFirstHeapSlot; slot < kFirstHeapSlot + kNearbyObjectCount; ++slot) {
        const auto* chest = dynamic_cast<const CTresureObj*>(world.map->objects[static_cast<std::size_t>(slot)]);
        if (chest == nullptr) continue;
        // Set only on finding a chest. On a map without one, satisfied still ends up true below,
        // and it is this flag that makes IsSatisfied say false.
        scanned = true;
        if (!chest->IsOpened()) {
            satisfied = false;
            return;
        }
    }
    satisfied = true;
}

// Looks at the party's units at each call and stores nothing, so the answer turns false again when
// no active unit is down any more.
bool CSPCDeath::IsSatisfied() const {
    if (world.map == nullptr) return false;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CBattleObj* unit = UnitAt(*world.map, slot);
        if (unit != nullptr && unit->active != 0 && unit->IsDown(false)) return true;
    }
    return false;
}

bool CSPCNearDestroy::KindStanding(std::int32_t firstSlot, std::int32_t slotCount) const {
    // Without a map the answer is true, the cautious side: the defeat tests negate it and so do
    // not succeed.
    if (world.map == nullptr) return true;
    for (std::int32_t slot = firstSlot; slot < firstSlot + slotCount; ++slot) {
        const auto* unit = dynamic_cast<const CEnemyObj*>(world.map->unitTable[static_cast<std::size_t>(slot)]);
        if (unit != nullptr && unit->RecordNumber() == kind + kFirstEnemyId && Standing(*unit)) return true;
    }
    return false;
}

bool CSPCEquip::IsSatisfied() const {
    return HasRecord(*this) && IsItemId(item) && CountEquippedItem(*world.record, item) != 0;
}

bool CSPCGodEquip::IsSatisfied() const {
    if (!HasRecord(*this)) return false;
    // One item worn by anyone is enough. The list of ids is fixed, and item names are not
    // searched.
    for (const std::int32_t item : kGodItems)
        if (CountEquippedItem(*world.record, item) != 0) return true;
    return false;
}

// --- texts ---------------------------------------------------------------------------

void CSPCMonth::Write(SpCondText& text) const { text.Lit(FormatElementMask(AsBits(mask), 10)).Lit("の<hb38>月</>"); }

void CSPCInTime::Write(SpCondText& text) const { text.Num(first).Lit("時 から ").Num(last).Lit("時 の間"); }

void CSPCChain::Write(SpCondText& text) const {
    if (kind >= 0) text.Lit(" <he").Num(kind).Lit(">").Lit(EnemyName(kind)).Lit("</> で ");
    text.Num(count).Lit(" <hb42>チェイン</>以上");
}

void CSPCGetItem::Write(SpCondText& text) const {
    text.Lit(" <hi").Num(item).Lit(">").Lit(ItemName(item)).Lit("</> を入手済み");
}

void CSPCItem::Write(SpCondText& text) const {
    text.Lit(" <hi").Num(item).Lit(">").Lit(ItemName(item)).Lit("</> を ").Num(count).Lit(" コ以上所持");
}

void CSPCUseAction::Write(SpCondText& text) const { text.Lit(FormatSkillKind(AsBits(mask))).Lit("を使用する"); }

void CSPCUseActionEnemy::Write(SpCondText& text) const {
    text.Lit("敵に「<hc").Num(action).Lit(">").Lit(ActionName(action)).Lit("</>」を使用させる");
}

void CSPCUseSong::Write(SpCondText& text) const { text.Lit("「歌」と名のつく行動を行う"); }

void CSPCUseElement::Write(SpCondText& text) const {
    text.Lit(FormatElementMask(AsBits(mask), 10)).Lit("属性の攻撃を行う");
}

void CSPCJob::Write(SpCondText& text) const {
    text.Lit("パーティーに<hj").Num(first).Lit(">").Lit(JobName(first)).Lit("</>");
    // Uses the same rule as Decide, so a second job is named exactly when it can count.
    if (second > 0) text.Lit("、").Break().Lit("または<hj").Num(second).Lit(">").Lit(JobName(second)).Lit("</>");
    text.Lit("が").Lit("いる");
}

void CSPCRegKillNo::Write(SpCondText& text) const {
    text.Lit("この地域に進入してから").Break();
    text.Lit("<he").Num(kind).Lit(">").Lit(EnemyName(kind)).Lit("</> を ").Num(count).Lit(" 体以上撃破");
}

void CSPCEscape::Write(SpCondText& text) const {
    // Store multiplied the parameter by 60, so the division gives it back exactly and the
    // narrowing cast loses nothing.
    text.Lit("<hb66>エスケープモード</> で ").Num(static_cast<std::int32_t>(frames / 60)).Lit("秒 経過");
}

void CSPCTresure::Write(SpCondText& text) const {
    text.Lit("この地域の宝箱取得率が ").Num(percent).Lit("％ 以上");
}

void CSPCNearTresure::Write(SpCondText& text) const { text.Lit("周辺の宝箱をすべて開ける"); }
void CSPCDeath::Write(SpCondText& text) const { text.Lit("死者が出る"); }

void CSPCNearDestroy::Write(SpCondText& text) const {
    text.Lit("周辺の「<he ").Num(kind).Lit(">").Lit(EnemyName(kind)).Lit("</>」を").Break().Lit("全滅させる");
}

void CSPCAllDestroy::Write(SpCondText& text) const { text.Lit("周辺の敵を全滅させる"); }

void CSPCKillEnemyType::Write(SpCondText& text) const {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Keeps two kinds to a line. The break is asked for even if the last two places are empty.
        if (i == 2) text.Break();
        if (kinds[i] != 0) text.Lit("「<he").Num(kinds[i]).Lit(">").Lit(EnemyName(kinds[i])).Lit("</>」");
    }
    text.Lit("を撃破済み");
}

void CSPCOnlyMale::Write(SpCondText& text) const { text.Lit("メンバーが").Lit(male ? "男" : "女").Lit("性のみ"); }

void CSPCEquip::Write(SpCondText& text) const {
    text.Lit("「<hi").Num(item).Lit(">").Lit(ItemName(item)).Lit("</>」を装備している");
}

void CSPCGodEquip::Write(SpCondText& text) const {
    text.Lit("神器を装備している").Break().Lit("（ 頭文字が「神」であるアイテムの事 ）");
}

void CSPCInFrom::Write(SpCondText& text) const { text.Lit("「").Lit(AreaName(area)).Lit("」から進入"); }

void CSPCJobAll::Write(SpCondText& text) const {
    text.Lit("パーティーに<hj").Num(job).Lit(">").Lit(JobName(job)).Lit("</>").Lit("しかいない");
}

void CSPCDropSword::Write(SpCondText& text) const {
    // The id in the tag is written out by hand and must stay equal to kSword.
    text.Lit("<hi3>ミスリルソード</>を装備したキャラクターが").Break().Lit("水中に転落する");
}

void CSPCLostAngel::Write(SpCondText& text) const {
    text.Lit("前回の遭遇から 2 年以上経過").Break().Lit("（初回は無条件）");
}

void CSPCMemberNo::Write(SpCondText& text) const {
    text.Lit("メンバーが ").Num(count).Lit(" 人").Lit(atLeast ? "以上" : "以下");
}

void CSPCPartyAttack::Write(SpCondText& text) const { text.Lit("自分以外の味方を攻撃する"); }
void CSPCDeathNo::Write(SpCondText& text) const { text.Lit("総死者数が ").Num(count).Lit(" 人以上"); }
void CSPCAllJob::Write(SpCondText& text) const { text.Lit("全てのクラスが加入済み"); }

// A number outside the texts has no way to be met.
void CSPCEvent::Write(SpCondText& text) const {
    // The check must come before the lookup: Store takes the number as given, unchecked.
    if (number < 0 || number >= kTextCount) {
        text.Lit("不可能");
        return;
    }
    const auto& lines = kEventTexts[static_cast<std::size_t>(number)];
    text.Lit(lines[0]);
    if (lines[1] != nullptr) text.Break().Lit(lines[1]);
}

}  // namespace qm
