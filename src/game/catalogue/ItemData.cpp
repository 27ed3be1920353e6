/*
 * Holds the item records and answers what lists and shops ask of them: how a row is drawn, where
 * it sorts, which icon it shows and whether it can be made or upgraded. Each kind's Set resets its
 * record and refills it from a definition. Held counts, upgrade levels and new marks live in
 * g_GameRecord and are read on each call, so an unchanged record can answer differently later.
 * Smaller sort keys come first, and the next upgrade stage is valued by briefly changing
 * g_GameRecord.
 */
#include "game/catalogue/ItemData.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {
namespace {

// Added to the key of an item outside a criterion so that it sorts after
// every item inside it.
constexpr std::int32_t kOutsideCriterion = 0x7fffffff - 10000;
// Key of a record with nothing to show for an attribute criterion. AttributeKey subtracts from
// about this value, so matching records of zero strength or more sort before it.
constexpr std::int32_t kNoAttributeKey = 0x3fffffff;
// For an attribute with this key, amount is the auto skill's number and value its level.
constexpr std::int32_t kAutoSkillGrantKey = 256;
constexpr std::int32_t kOneHandOnlySkill = 87;
constexpr std::int32_t kTwoHandedSkill = 21;
constexpr std::int32_t kFullArmourSkill = 26;
constexpr std::int32_t kSpecialUseItemId = 572;  // its icon column is the whole icon
constexpr std::int32_t kFirstMundaneMaterialId = 684;


// The id is checked before it indexes the marks, so an id outside the item range counts as not
// new.
bool IsNewlyObtained(std::int32_t itemId) {
    return IsItemId(itemId) && g_GameRecord.newItemMarks[static_cast<std::size_t>(itemId)] != 0;
}

// Under the kind-value criterion a record sorts by the parameter its kind is
// known for, in kind groups.
struct KindGroup {
    std::uint32_t kindBits;
    // Used both as the attribute key to match and as the key handed to ParameterValue.
    int parameter;
    std::int32_t group;
};
// The first row that shares a bit with the record's kindFlags wins, so the order of rows matters
// for a record with bits in several groups.
constexpr KindGroup kKindGroups[] = {
    {0xff, 2, 0},   {0xf00, 3, 1},  {0x2000, 3, 2},  {0x4000, 4, 3},
    {0x8000, 5, 4}, {0x10000, 6, 5}, {0x20000, 2, 6},
};

// For these keys an attribute's amount is a bit mask of elements or statuses, and its value is the
// figure to compare.
struct AttributeCriterion {
    std::int32_t key;
    bool invert;   // a low figure is the good one (rates)
    bool ownMask;  // the record's own elements count too
    bool lower;    // figures of 100 and more are the second figure, less 100
};
// By (criterion - 0x500) >> 8.
constexpr AttributeCriterion kAttributeCriteria[] = {
    {33, true, true, false},   // element attack
    {32, true, false, true},   // element defence
    {34, false, false, false}, // element strengthening
    {65, false, false, false}, // added status effect
    {64, false, false, false}, // status resistance
};

constexpr int kAnySelector = 255;

// A shift by 32 or more is undefined, so such selectors give an empty mask. Nothing matches it,
// and AttributeKey then returns kNoAttributeKey.
std::uint32_t SelectorMask(int selector) {
    if (selector == kAnySelector) return ~0u;
    return selector < 32 ? 1u << selector : 0u;  // no element or status beyond bit 31
}

// At most nine pairs, without the placeholder pairs of item 2048.
std::vector<ItemAmount> KeptRecipe(std::span<const ItemAmount> pairs) {
    std::vector<ItemAmount> kept;
    for (const ItemAmount& pair : pairs) {
        // The limit counts kept pairs, so placeholders that are skipped do not use up a place.
        if (kept.size() == kMaxRecipePairs) break;
        if (pair.itemId != kNoItem) kept.push_back(pair);
    }
    return kept;
}

// The stages a record keeps: at most six.
template <typename Stage>
std::span<const Stage> FirstStages(const std::vector<Stage>& stages) {
    // The minimum is needed because asking a span for more elements than it has is undefined.
    return std::span{stages}.first(std::min<std::size_t>(stages.size(), kMaxUpgradeStages));
}

}  // namespace

std::array<CWeaponData, kWeaponCount> g_WeaponTable;
std::array<CArmorData, kArmorCount> g_ArmorTable;
std::array<CAccessoryData, kAccessoryCount> g_AccessoryTable;
std::array<CUseItemData, kUseItemCount> g_UseItemTable;
std::array<CMaterialData, kMaterialCount> g_MaterialTable;
// Entries start null, so FindItem gives null for a valid id whose entry has not been set.
std::array<CItemData*, kItemCount> g_ItemTable{};
CItemData g_NoItemRecord;

// kNoItem is tested before the range check and gives a shared placeholder record, so a non-null
// result does not prove that there is a real item. Other ids outside the range give null.
CItemData* FindItem(std::int32_t itemId) {
    if (itemId == kNoItem) return &g_NoItemRecord;
    return IsItemId(itemId) ? g_ItemTable[static_cast<std::size_t>(itemId)] : nullptr;
}

// Packs the low seven bits of the first four bytes into one number, the first byte highest, so
// comparing keys compares the readings' beginnings. "AB" gives (65 << 21) + (66 << 14) =
// 137396224. A shorter reading leaves its low bits zero and sorts before a longer one with the
// same start; readings that agree in four bytes share a key.
std::int32_t SortKeyFromReading(const char* reading) {
    if (reading == nullptr || reading[0] == '\0') return kUnsortedKey;
    std::int32_t key = 0;
    for (int shift = 21, i = 0; shift >= 0 && reading[i] != '\0'; shift -= 7, ++i) {
        key += static_cast<std::int32_t>(static_cast<unsigned char>(reading[i]) & 127u) << shift;
    }
    return key;
}

// Adds what the spoils bag carries to the stock for materials; other items count from the stock
// alone. Copies worn by members are not included, so GetSortKey adds them itself.
int CountHeld(std::int32_t itemId) {
    if (!IsItemId(itemId)) return 0;
    int count = static_cast<int>(g_GameRecord.stock[static_cast<std::size_t>(itemId)].Get());
    if (itemId >= kFirstMaterialId) {
        const auto& bag = g_GameRecord.spoilsBag.entries;
        if (const auto carried = bag.find(itemId); carried != bag.end()) count += static_cast<int>(carried->second.Get());
    }
    return count;
}

// --- CItemData ---------------------------------------------------------------

namespace {

constexpr int kTagX = 182;
constexpr int kTwoLineSpacing = 4;
constexpr Colour kShortColour = 0xffff4040;  // fewer held than needed
constexpr Colour kHiddenIconColour = 0x40000000;
constexpr Colour kBackIconColour = 0xff8080d0;
// A count below 1 greys the row unless one of these already colours it.
constexpr std::uint32_t kKeepsColourBits = ItemRow::kGreyed | ItemRow::kNoShortageColour | ItemRow::kBlue |
                                          ItemRow::kPink | ItemRow::kRed | ItemRow::kHeldLabel;

// The tests run in order of precedence: greyed beats blue, blue beats pink, pink beats red. The
// green of a new item appears when none of these flags is set.
Colour NameColour(std::int32_t itemId, std::uint32_t data) {
    if (data & ItemRow::kGreyed) return kRowGreyedColour;
    if (data & ItemRow::kBlue) return kRowBlueColour;
    if (data & ItemRow::kPink) return kRowPinkColour;
    if (data & ItemRow::kRed) return kRowRedColour;
    return IsNewlyObtained(itemId) ? kRowGreenColour : kRowTextColour;
}

// Sixteen characters hold any 32-bit number with its sign and terminator.
void DrawNumber(const CPlaneWindow& window, int value, int x, int y, Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawWindowText(window, kRowFont, text, x, y, colour, TextFormat::Right);
}

}  // namespace

// The count block comes before the name because it may change textColour, which the name then
// shares.
void CItemData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int right = RowRightBase(window, x, width);
    const int textY = y + GetTextYOffset(data);
    const bool hidden = (data & ItemRow::kHidden) != 0;
    Colour textColour = NameColour(id, data);
    Colour iconColour = RowIconColour(colour);

    constexpr std::uint32_t kCountBits =
        ItemRow::kCount | ItemRow::kHeldOfTotal | ItemRow::kHeldOfNeeded | ItemRow::kGivenCount;
    // A hidden row shows no count, since the figure would give away something about the item.
    if (id != kNoItem && !hidden && (data & kCountBits) != 0) {
        // The number packed into data has three uses: the count itself with kGivenCount, the
        // amount needed with kHeldOfNeeded, or the amount to add to the held count with
        // kHeldOfTotal.
        const int given = static_cast<int>((data >> ItemRow::kCountShift) & ItemRow::kCountMask);
        const int count = (data & ItemRow::kGivenCount) ? given : CountHeld(id);
        if (count < 1 && (data & kKeepsColourBits) == 0) textColour = kRowGreyedColour;
        // These forms are tested first, so they win when a row also sets one of the "held of"
        // flags.
        if (data & (ItemRow::kCount | ItemRow::kGivenCount)) {
            DrawNumber(window, count, right - 20, textY, textColour);
            if (data & ItemRow::kGivenCount)
                DrawWindowText(window, kRowFont, "×", right + 5, textY, textColour, TextFormat::Right);
        } else if (id != kSpecialUseItemId) {
            if (data & ItemRow::kHeldLabel)
                DrawWindowText(window, kRowSmallFont, "所持数：", right + 50, textY, textColour, TextFormat::Right);
            const bool ofTotal = (data & ItemRow::kHeldOfTotal) != 0;
            // Replaces whatever colour was chosen so far, the grey of an empty count included. The
            // label above is already drawn and keeps the earlier colour, while the figures and the
            // name take the new one.
            if (!ofTotal && count < given && (data & ItemRow::kNoShortageColour) == 0) textColour = kShortColour;
            DrawNumber(window, count, right + 15, textY, textColour);
            DrawWindowText(window, kRowFont, "/", right + 6, textY, textColour, TextFormat::Right);
            // With 3 held and 5 given, the row reads 3 and 8 for kHeldOfTotal, but 3 and 5 in the
            // shortage colour for kHeldOfNeeded.
            DrawNumber(window, ofTotal ? given + count : given, right - 20, textY, textColour);
        }
    }

    if (data & ItemRow::kCreateTag)
        DrawWindowText(window, kRowSmallFont, "(作成)", x + kTagX, textY, kRowGreenColour, TextFormat::Left);
    else if (data & ItemRow::kUpgradeTag)
        DrawWindowText(window, kRowSmallFont, "(強化)", x + kTagX, textY, kRowOrangeColour, TextFormat::Left);

    // Hidden is tested before kTwoLines, so the real name is not drawn in either layout.
    if (hidden) {
        DrawWindowText(window, kRowFont, "  ?", x + kRowIconTextIndent, textY, kRowGreyedColour, TextFormat::Left);
        iconColour = kHiddenIconColour;
    } else if (data & ItemRow::kTwoLines) {
        DrawWindowTextLines(window, kRowFont, GetText(), x + kRowIconTextIndent, y + kRowTextTop, textColour,
                            kTwoLineSpacing);
    } else {
        DrawWindowText(window, kRowFont, GetText(), x + kRowIconTextIndent, textY, textColour, TextFormat::Left);
    }

    const int icon = GetIcon();
    // Drawn first and slightly offset, so that the real icon covers most of it and leaves an edge
    // showing.
    if (!hidden && HasBackIcon())
        DrawIcon(g_ItemIconTexture, &window, icon, x - 1, y + 2, kBackIconColour);
    DrawIcon(g_ItemIconTexture, &window, icon, x, y, iconColour);
}

// Kind 8 reads bit 20 of the value: 0x100000 gives 1 and 0xfffff gives 0. Other kinds give 0.
std::int32_t CItemData::QueryState(std::int32_t kind, std::int32_t value) const {
    return kind == 8 ? (value >> 20) & 1 : 0;
}

std::uint32_t CItemData::GetShopFlags() const {
    const auto* made = dynamic_cast<const CCreateItemData*>(this);
    // The recipe is tested as well as uncraftable, because usable items have uncraftable cleared
    // even when their recipe is empty.
    const bool craftable = made != nullptr && made->uncraftable == 0 && !made->recipe.empty();
    // A record that cannot be crafted is treated as short of unknown materials. It then ends as
    // kShopNotPossible if obtained before, and as kShopUnknownMaterialShort if not.
    const int materials = craftable ? ConsumeMaterials(g_GameRecord, false, made->recipe) : kMaterialsShortUnknown;
    const bool known = IsItemId(id) && g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] != 0;
    if (known) return materials == kMaterialsHeld ? kShopKnownCraftable : kShopNotPossible;
    if (materials == kMaterialsHeld) return kShopNewCraftable;
    return materials == kMaterialsShortKnown ? kShopKnownMaterialShort : kShopUnknownMaterialShort;
}

// Handles the criteria shared by all items; the low byte of mode is ignored here. An unknown
// criterion puts the record outside but keeps the list order among such records.
std::int32_t CItemData::GetSortKey(std::int32_t mode, std::int32_t) const {
    if (id == kNoItem) return kUnsortedKey;
    const std::int32_t base = GetListOrder();
    switch (mode & 0xff00) {
    case kSortByListOrder: return base;
    case kSortByReading: return sortKey;
    // The copies the members wear count as held: the company owns them.
    case kSortByCountHeld:
        // Each copy lowers the key by 10000, so counts decide first and the list order breaks ties
        // while orders stay below 10000. An item of order 5 with 2 copies gets 5 - 20000 +
        // 2147473647 = 2147453652. The offset is added last, which keeps the sum in range for such
        // orders.
        return base - (CountHeld(id) + CountEquippedItem(g_GameRecord, id)) * 10000 + kOutsideCriterion;
    case kSortByNewlyObtained: return IsNewlyObtained(id) ? base : base + kOutsideCriterion;
    default: return base + kOutsideCriterion;
    }
}

void CCreateItemData::SetRecipe(std::span<const ItemAmount> pairs) {
    // Keeps at most nine real pairs, while uncraftable below looks at the list as given. A list of
    // placeholders alone therefore leaves an empty recipe with uncraftable at 0.
    recipe = KeptRecipe(pairs);
    uncraftable = pairs.empty() ? 1 : 0;
}

// --- CEquipmentData ----------------------------------------------------------

void CEquipmentData::SetAttributes(std::span<const ItemAttribute> list) {
    // The end is capped at the list's own size, so a short list is copied whole and a long one is
    // cut at kMaxAttributes.
    attributes.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(list.size(), kMaxAttributes)));
}

// Searches the whole attribute list, including attributes that the current upgrade stage does not
// yet activate.
bool CEquipmentData::GrantsAutoSkill(std::int32_t autoSkill) const {
    return std::ranges::any_of(attributes, [autoSkill](const ItemAttribute& attribute) {
        return attribute.key == kAutoSkillGrantKey && attribute.amount == autoSkill;
    });
}

std::int32_t CEquipmentData::GetOneHandOnlyLevel() const {
    for (const ItemAttribute& attribute : attributes) {
        // The level is raised to at least 1 so that a return of 0 can mean that the skill is not
        // granted.
        if (attribute.key == kAutoSkillGrantKey && attribute.amount == kOneHandOnlySkill) return std::max(attribute.value, 1);
    }
    return 0;
}

std::int32_t CEquipmentData::GetSortKey(std::int32_t mode, std::int32_t) const {
    // The second byte of mode names the criterion and the low byte the parameter, element or
    // status, with 255 for any. The placeholder item is sent to kUnsortedKey before either is
    // used.
    const std::int32_t criterion = mode & 0xff00;
    const int selector = mode & 0xff;
    if (id == kNoItem) return kUnsortedKey;
    if (criterion == kSortByKindValue) return KindValueKey(selector);
    if (criterion >= kSortByElementAttack && criterion <= kSortByStatusResistance) return AttributeKey(criterion, selector);
    return CItemData::GetSortKey(mode);
}

// Larger values first: the key falls from 0x1800000 by the record's value of
// the parameter; percentage attributes drop the record out of the top bits.
std::int32_t CEquipmentData::KindValueKey(int selector) const {
    int parameter = selector;
    std::uint32_t group = 0;
    if (selector == kAnySelector) {
        const auto kind = std::ranges::find_if(kKindGroups, [this](const KindGroup& g) { return (kindFlags & g.kindBits) != 0; });
        // A record whose kind belongs to no group has no parameter to compare.
        if (kind == std::end(kKindGroups)) return kUnsortedKey;
        parameter = kind->parameter;
        group = static_cast<std::uint32_t>(kind->group);
    }
    std::uint32_t value = 0x1800000;
    for (const ItemAttribute& attribute : attributes) {
        if (attribute.key != parameter) continue;
        // Unsigned arithmetic wraps, so a negative amount raises the key: -5 turns 0x1800000 into
        // 0x1800005, behind a record without the attribute.
        value -= static_cast<std::uint32_t>(attribute.amount);
        // A non-zero value marks the amount as a percentage. Clearing the top bits moves the
        // record ahead of those with plain amounts: 10 percent gives 0x17ffff6, then 0x7ffff6.
        if (attribute.value != 0) value &= 0xffffff;
    }
    value -= static_cast<std::uint32_t>(ParameterValue(parameter));
    // A record that passed through the percentage mask but ends above 0x800000 has a net loss and
    // must go behind the plain ones. For -10 percent, 0x80000a becomes 0x280000a.
    if ((value & 0x1000000) == 0 && (value & 0xfffffff) > 0x800000) value += 0x2000000;
    // The group sits above all value bits, so groups never mix. The highest group, 6, still keeps
    // the result positive.
    return static_cast<std::int32_t>(value + (group << 28));
}

// Records with the strongest figure for the chosen element or status first;
// with any element, those covering more elements first.
std::int32_t CEquipmentData::AttributeKey(std::int32_t criterion, int selector) const {
    // The criteria are 0x100 apart, so the shift turns the distance from the first one into a row
    // number. GetSortKey has already checked that the criterion lies within the table.
    const AttributeCriterion& rule = kAttributeCriteria[(criterion - kSortByElementAttack) >> 8];
    const std::uint32_t wanted = SelectorMask(selector);
    std::uint32_t bits = 0;
    bool found = false;
    // Starts high so that a real figure replaces it. When several attributes match, the lowest
    // figure is the one that counts.
    std::int64_t figure = 65535;
    for (const ItemAttribute& attribute : attributes) {
        const std::uint32_t mask = static_cast<std::uint32_t>(attribute.amount) & wanted;
        if (attribute.key != rule.key || mask == 0) continue;
        bits |= mask;
        figure = std::min<std::int64_t>(figure, attribute.value);
        found = true;
    }
    // Brings a second figure back to its own scale: 130 becomes 30, which the inverted rule then
    // turns into a strength of 7000.
    if (rule.lower && found) figure -= 100;
    // A weapon can match through its stage's elements alone. With no attribute found its figure
    // counts as 0, which the inverted rule turns into a strength of 10000.
    if (rule.ownMask) bits |= ElementMask(wanted);
    if (bits == 0) return kNoAttributeKey;
    const std::int64_t shown = found ? figure : 0;
    const std::int64_t strength = rule.invert ? (100 - shown) * 100 : shown * 100;
    // One element or status was chosen, so strength alone decides. An inverted rate of 80 gives
    // strength 2000 and the key 1073741773 - 2001 * 100 = 1073541673.
    if (selector < kAnySelector) return static_cast<std::int32_t>(0x3fffffcd - (strength + 1) * 100);
    // Bits 28 to 31 do not count as covered, among them the bit for the weapon's own elements.
    const std::uint32_t counted = bits & 0xfffffff;
    const int covered = std::popcount(counted);
    const int lowest = counted == 0 ? 50 : 49 - std::countr_zero(counted);
    // Strength decides first, then the number of bits covered, then the lowest bit. For a rate of
    // 80 on bits 4 and 5, strength is 2000, covered 2 and lowest 45, so the key is 1073741823 -
    // 200200 - 45 = 1073541578. The lowest term stays below 100 and cannot outweigh one covered
    // bit.
    return static_cast<std::int32_t>(kNoAttributeKey - (strength + covered) * 100 - lowest);
}

// --- CUpgradeEquipmentData ---------------------------------------------------

CUpgradePreview::CUpgradePreview(std::int32_t item) : kept_(g_GameRecord.previewedUpgradeItem) {
    // The former item was saved by the initialiser before this line overwrites it.
    g_GameRecord.previewedUpgradeItem = item;
}

// Puts back the former item instead of clearing it, so previews may nest as long as they end in
// reverse order.
CUpgradePreview::~CUpgradePreview() { g_GameRecord.previewedUpgradeItem = kept_; }

int CUpgradeEquipmentData::GetStage(std::int32_t flags) const { return GetStage(flags, g_GameRecord); }

// Returns an index into stages, but also 0 when there are none, so callers must check for an empty
// list before using it.
int CUpgradeEquipmentData::GetStage(std::int32_t flags, const CGameRecord& record) const {
    if (id < 0 || id >= kUpgradableItemCount || stages.empty()) return 0;
    // The two ways of asking for the next stage do not add up: both together still raise it by
    // one.
    const int previewed = id == record.previewedUpgradeItem || (flags & kNextStageFlag) != 0 ? 1 : 0;
    const int kept = static_cast<int>(record.upgradeLevels[static_cast<std::size_t>(id)].Get()) + previewed;
    // The clamp keeps a preview of the last stage on that stage: with three stages and level 2,
    // the sum 3 becomes 2.
    return std::clamp(kept, 0, static_cast<int>(stages.size()) - 1);
}

std::uint32_t CUpgradeEquipmentData::GetUpgradeState() const {
    const int stage = CurrentStage();
    // The mine must be above the item's present level: base level 2 at stage 1 needs mine level 4.
    if (baseLevel + stage >= GetMineLevel(g_GameRecord)) return kShopNotPossible;
    const auto next = static_cast<std::size_t>(stage + 1);
    if (next >= stages.size()) return kShopNotPossible;
    // The recipe of a stage is the price of reaching it, so the next stage's is checked. A
    // shortage of unknown materials falls to the default and is shown as not possible, unlike in
    // GetShopFlags.
    switch (ConsumeMaterials(g_GameRecord, false, stages[next].recipe)) {
    case kMaterialsHeld: return kShopNewCraftable;
    case kMaterialsShortKnown: return kShopKnownMaterialShort;
    default: return kShopNotPossible;
    }
}

// The sort keys read the stage through the preview, so the next stage is
// valued by previewing this record for the one computation.
std::int32_t CUpgradeEquipmentData::GetSortKey(std::int32_t mode, std::int32_t stageFlags) const {
    if ((stageFlags & kNextStageFlag) == 0) return CEquipmentData::GetSortKey(mode);
    // Has to be a named object: it lives until the key below is computed, and its destructor then
    // restores the former preview.
    const CUpgradePreview previewed(id);
    return CEquipmentData::GetSortKey(mode);
}

// A record without stages has all its attributes active. Otherwise the stage's number is held
// between 0 and the list's size, so the result is a valid length for attributes.
std::size_t CUpgradeEquipmentData::ActiveAttributeCount(const CGameRecord& record) const {
    if (stages.empty()) return attributes.size();
    const UpgradeStage* stage = &stages[static_cast<std::size_t>(GetStage(0, record))];
    return std::min(static_cast<std::size_t>(std::max(stage->activeAttributes, 0)), attributes.size());
}

// Gives null for a record without stages, which the ParameterValue methods test before reading the
// main value.
const UpgradeStage* CUpgradeEquipmentData::CurrentStageRecord() const {
    return stages.empty() ? nullptr : &stages[static_cast<std::size_t>(CurrentStage())];
}

void CUpgradeEquipmentData::AddStage(std::int32_t mainValue, std::int32_t activeAttributes,
                                     std::span<const ItemAmount> stageRecipe) {
    // The first stage's recipe is also what creating the item costs. This test must come before
    // push_back, after which the list is no longer empty.
    if (stages.empty()) SetRecipe(stageRecipe);
    stages.push_back({mainValue, activeAttributes, KeptRecipe(stageRecipe)});
}

std::int32_t CUpgradeEquipmentData::QueryState(std::int32_t kind, std::int32_t value) const {
    return kind == 0 ? CurrentStage() : CItemData::QueryState(kind, value);
}

// Five icons per equipment kind, one per level 0..4; higher levels share the
// badged icons 504 (uncraftable finds) or 604.
int CUpgradeEquipmentData::GetIcon() const {
    // The lowest kind bit picks the block of five icons: bit 2 at level 3 gives 3 + 5 * 2 = 13,
    // and at level 5 an uncraftable one gives 504 + 10 = 514.
    const std::uint32_t kinds = kindFlags & 0xfff;
    if (kinds == 0) return 69;
    const int level = Level();
    const int shown = level <= 4 ? level : (uncraftable ? 504 : 604);
    return shown + 5 * std::countr_zero(kinds);
}

// --- CWeaponData -------------------------------------------------------------

void CWeaponData::Set(std::int32_t itemId, const WeaponDef& def) {
    *this = CWeaponData{};
    // The reset above also empties stages, without which a second Set would append to the old ones
    // and keep the old recipe.
    id = itemId;
    text = def.name;
    kindFlags = def.kindFlags;
    jobMask = def.jobMask;
    minRange = def.minRange;
    maxRange = def.maxRange;
    weaponSkill = def.weaponSkill;
    weaponSkillLevel = def.weaponSkillLevel;
    baseLevel = def.baseLevel;
    for (const UpgradeStageDef& stage : FirstStages(def.stages)) {
        AddStage(stage.mainValue, stage.activeAttributes, stage.recipe);
        // Written after AddStage has grown the list, so the index is the new stage's and both
        // lists stay in step.
        stageElements[stages.size() - 1] = stage.elements;
    }
    SetAttributes(def.attributes);
    SetSortKey(def.reading);
    // Must follow SetAttributes, whose list it searches. A pure bow is exempt even if it grants
    // one of these skills.
    twoHanded = kindFlags != kBowKind && (GrantsAutoSkill(kTwoHandedSkill) || GrantsAutoSkill(kFullArmourSkill));
}

// Key 2 is the parameter that kKindGroups names for weapon kinds; armour answers to key 3 in the
// same way.
std::int32_t CWeaponData::ParameterValue(int key) const {
    const UpgradeStage* stage = CurrentStageRecord();
    return key == 2 && stage != nullptr ? stage->mainValue : 0;
}

std::uint32_t CWeaponData::ElementMask(std::uint32_t mask) const {
    return stages.empty() ? 0 : stageElements[static_cast<std::size_t>(CurrentStage())] & mask;
}

// --- CArmorData --------------------------------------------------------------

void CArmorData::Set(std::int32_t itemId, const ArmorDef& def) {
    *this = CArmorData{};
    id = itemId;
    text = def.name;
    kindFlags = def.kindFlags;
    jobMask = def.jobMask;
    baseLevel = def.baseLevel;
    for (const UpgradeStageDef& stage : FirstStages(def.stages))
        AddStage(stage.mainValue, stage.activeAttributes, stage.recipe);
    SetAttributes(def.attributes);
    SetSortKey(def.reading);
    // Also depends on the attributes being set first; armour has no exempt kind.
    twoHanded = GrantsAutoSkill(kTwoHandedSkill) || GrantsAutoSkill(kFullArmourSkill);
}

std::int32_t CArmorData::ParameterValue(int key) const {
    const UpgradeStage* stage = CurrentStageRecord();
    return key == 3 && stage != nullptr ? stage->mainValue : 0;
}

// --- CAccessoryData ----------------------------------------------------------

void CAccessoryData::Set(std::int32_t itemId, std::uint32_t kinds, const AccessoryDef& def) {
    *this = CAccessoryData{};
    id = itemId;
    kindFlags = kinds;
    text = def.name;
    baseLevel = def.baseLevel;
    jobMask = def.jobMask;
    // Accessories are given their recipe directly, as they have no upgrade stages to take it from.
    SetRecipe(def.recipe);
    SetAttributes(def.attributes);
    SetSortKey(def.reading);
}

// Places souls ahead of the other accessories in the list although their ids are not the lowest.
std::int32_t CAccessoryData::GetListOrder() const {
    constexpr std::int32_t kSoulShift = -210;  // souls 530..555 take the orders 320..345
    constexpr std::int32_t kOtherShift = 28;   // the rest follow from 348
    return id + ((kindFlags & kSoulKind) != 0 ? kSoulShift : kOtherShift);
}

int CAccessoryData::GetIcon() const {
    // Bits 12 to 19 choose among icons 60 to 67 by the lowest one set: 0x4000 gives 62. With none
    // set, the fallback 69 is used.
    const std::uint32_t elements = (kindFlags >> 12) & 0xff;
    return elements == 0 ? 69 : 60 + std::countr_zero(elements);
}

// --- CUseItemData ------------------------------------------------------------

void CUseItemData::Set(std::int32_t itemId, std::int32_t itemGrade, const char* reading, const UseItemDef& def) {
    *this = CUseItemData{};
    id = itemId;
    grade = itemGrade;
    // The row's grade is all the table says of how hard the crop is to grow:
    // it is the production level the farm needs before it offers the item.
    baseLevel = itemGrade;
    text = def.name;
    iconColumn = def.iconColumn;
    action = def.action;
    power = def.power;
    secondValue = def.secondValue;
    useCost = def.useCost;
    kindFlags = kUseItemKind;
    SetRecipe(def.recipe);
    // Must come after SetRecipe, which sets it to 1 for an empty list.
    uncraftable = 0;  // usable items are listed as craftable whatever their recipe
    SetSortKey(reading);
}

int CUseItemData::GetIcon() const {
    // Each grade has its own hundred, starting at 200 for grade 0: grade 1 with column 7 gives
    // 307.
    return id == kSpecialUseItemId ? iconColumn : (grade + 2) * 100 + iconColumn;
}

// --- CMaterialData -----------------------------------------------------------

void CMaterialData::Set(std::int32_t itemId, const char* reading, const char* name, std::int32_t orderValue) {
    *this = CMaterialData{};
    id = itemId;
    text = name;
    // The order comes from the given value and not from the id, so materials can be listed in a
    // sequence of their own.
    listOrder = orderValue + kFirstMaterialId;
    valuable = itemId < kFirstMundaneMaterialId ? 1 : 0;
    // Reads valuable, so it must stay below the line that sets it.
    kindFlags = valuable ? kValuableKind : kMaterialKind;
    SetSortKey(reading);
}

}  // namespace qm
