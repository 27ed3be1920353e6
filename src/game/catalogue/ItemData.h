#pragma once
// Item records: every item of the game as a catalogue record, reached by item
// id through g_ItemTable. Records sort in the item lists by several criteria,
// and equipment carries attributes as (key, amount, value) triples.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/catalogue/ItemIds.h"
#include "ui/Element.h"

namespace qm {

class CGameRecord;

inline constexpr int kWeaponCount = 224;
inline constexpr int kArmorCount = 96;
inline constexpr int kAccessoryCount = 252;
inline constexpr int kUseItemCount = 32;
inline constexpr int kMaterialCount = 324;
inline constexpr std::int32_t kFirstArmorId = kWeaponCount;
inline constexpr std::int32_t kFirstAccessoryId = kFirstArmorId + kArmorCount;
inline constexpr std::int32_t kFirstUseItemId = kFirstAccessoryId + kAccessoryCount;
inline constexpr std::int32_t kFirstMaterialId = kFirstUseItemId + kUseItemCount;
inline constexpr std::int32_t kFirstHuntEntryId = kFirstMaterialId + kMaterialCount;

inline constexpr std::int32_t kUnsortedKey = 0x7fffffff;
inline constexpr int kMaxRecipePairs = 9;
inline constexpr int kMaxAttributes = 64;
inline constexpr int kMaxUpgradeStages = 6;

// Sort criteria: the high byte of a list's sort mode.
inline constexpr std::int32_t kSortByListOrder = 0x000;
inline constexpr std::int32_t kSortByReading = 0x100;
inline constexpr std::int32_t kSortByCountHeld = 0x200;
inline constexpr std::int32_t kSortByNewlyObtained = 0x300;
inline constexpr std::int32_t kSortByKindValue = 0x400;
inline constexpr std::int32_t kSortByElementAttack = 0x500;
inline constexpr std::int32_t kSortByElementDefence = 0x600;
inline constexpr std::int32_t kSortByElementStrength = 0x700;
inline constexpr std::int32_t kSortByAddedStatus = 0x800;
inline constexpr std::int32_t kSortByStatusResistance = 0x900;

// One material of a recipe.
struct ItemAmount {
    std::int32_t itemId = 0;
    std::int32_t count = 0;

    bool operator==(const ItemAmount&) const = default;
};

// An equipment attribute: parameter keys 0..11 with (change, percentage
// flag); element and status keys 32..65 with (mask, figure); 256 grants the
// auto skill `amount` at level `value`.
struct ItemAttribute {
    std::int32_t key = 0;
    std::int32_t amount = 0;
    std::int32_t value = 0;

    bool operator==(const ItemAttribute&) const = default;
};

// The sort key of a reading: its first four bytes, 7 bits each, from the top.
std::int32_t SortKeyFromReading(const char* reading);

// Stock plus, for materials, what the running expedition carries.
int CountHeld(std::int32_t itemId);

// Display bits of an item row's data word, set by the calling list.
namespace ItemRow {
inline constexpr std::uint32_t kCount = 1u << 0;      // the count held
inline constexpr std::uint32_t kTwoLines = 1u << 1;
inline constexpr std::uint32_t kGreyed = 1u << 2;
inline constexpr std::uint32_t kHeldOfTotal = 1u << 3;  // held / held + the count in bits 8..19
inline constexpr std::uint32_t kHeldOfNeeded = 1u << 4;  // held / the count in bits 8..19
inline constexpr std::uint32_t kNoShortageColour = 1u << 5;
inline constexpr std::uint32_t kGivenCount = 1u << 7;  // "×" the count in bits 8..19
inline constexpr std::uint32_t kCountShift = 8;
inline constexpr std::uint32_t kCountMask = 0xfff;
inline constexpr std::uint32_t kCreateTag = 1u << 21;
inline constexpr std::uint32_t kUpgradeTag = 1u << 22;
inline constexpr std::uint32_t kBlue = 1u << 23;
inline constexpr std::uint32_t kPink = 1u << 24;
inline constexpr std::uint32_t kRed = 1u << 25;
inline constexpr std::uint32_t kHidden = 1u << 26;
inline constexpr std::uint32_t kHeldLabel = 1u << 27;  // "所持数：" before the counts
}  // namespace ItemRow

// The row text is the item name; the id is the item id.
class CItemData : public CElement {
public:
    CItemData() : CElement("", kNoItem) {}

    // Icon, name, counts and tags as the row's data word asks; `colour` tints the icon.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    // Two-line rows are taller.
    std::int32_t GetRowHeight(std::uint32_t data) const override { return (data & 2) ? 52 : 32; }
    std::int32_t QueryState(std::int32_t kind, std::int32_t value) const override;
    // The key by which the item lists sort this record under `mode`; smaller
    // first. Stage flag 64 values weapons and armour one upgrade further on.
    virtual std::int32_t GetSortKey(std::int32_t mode, std::int32_t stageFlags = 0) const;
    virtual std::int32_t GetListOrder() const { return id; }
    virtual int GetIcon() const { return 69; }
    // A shadow copy of the icon behind it marks the record.
    virtual bool HasBackIcon() const { return false; }
    // How the smith's crafting lists mark the record: obtained before or not,
    // and whether its materials are in stock (kShop* bits).
    std::uint32_t GetShopFlags() const;

    void SetSortKey(const char* reading) { sortKey = SortKeyFromReading(reading); }

    std::uint32_t kindFlags = 0;  // equipment kinds 0..11, accessory kinds 12..19, list kinds above
    std::int32_t jobMask = 0;     // 0 every job; positive only these; negative: not the cleared ones
    std::int32_t sortKey = kUnsortedKey;
};

// The crafting lists' row bits (GetShopFlags): obtained before and craftable
// now, obtained before and not craftable, and for never-obtained items:
// craftable, a known material short, a never-obtained material short.
inline constexpr std::uint32_t kShopKnownCraftable = 0x20;
inline constexpr std::uint32_t kShopNotPossible = 4;
inline constexpr std::uint32_t kShopNewCraftable = 0x800000;
inline constexpr std::uint32_t kShopKnownMaterialShort = 0x1000000;
inline constexpr std::uint32_t kShopUnknownMaterialShort = 0x4000000;
// Stage flag: the record as it stands after its next upgrade.
inline constexpr std::int32_t kNextStageFlag = 64;

// Items that can be made from a recipe.
class CCreateItemData : public CItemData {
public:
    std::vector<ItemAmount> recipe;  // at most nine pairs
    std::uint8_t uncraftable = 0;
    std::int32_t baseLevel = 0;

protected:
    // Keeps at most nine pairs, dropping the placeholder pairs of item 2048;
    // a recipe given with no pair at all cannot be made.
    void SetRecipe(std::span<const ItemAmount> pairs);
};

class CEquipmentData : public CCreateItemData {
public:
    std::int32_t GetSortKey(std::int32_t mode, std::int32_t stageFlags = 0) const override;
    int GetIcon() const override { return 99; }
    bool HasBackIcon() const override { return twoHanded != 0; }

    // The record's own value of parameter `key`, and its own elements among
    // `mask` (weapons and armour: of the current stage).
    virtual std::int32_t ParameterValue(int /*key*/) const { return 0; }
    virtual std::uint32_t ElementMask(std::uint32_t /*mask*/) const { return 0; }

    // The level of the one-hand-only grant, at least 1 when listed; 0 without it.
    std::int32_t GetOneHandOnlyLevel() const;
    // How many attributes, from the first, are in force: all of them, or for
    // weapons and armour as many as the stage `record` keeps counts.
    virtual std::size_t ActiveAttributeCount(const CGameRecord& /*record*/) const { return attributes.size(); }

    std::vector<ItemAttribute> attributes;  // in the order upgrades switch them on
    std::uint8_t twoHanded = 0;             // rows draw a shadow icon for it

protected:
    void SetAttributes(std::span<const ItemAttribute> list);
    bool GrantsAutoSkill(std::int32_t autoSkill) const;

private:
    std::int32_t KindValueKey(int selector) const;
    std::int32_t AttributeKey(std::int32_t criterion, int selector) const;
};

struct UpgradeStage {
    std::int32_t mainValue = 0;  // attack of a weapon, defence of armour
    std::int32_t activeAttributes = 0;
    std::vector<ItemAmount> recipe{};  // materials to reach this stage; stage 0's is the creation recipe
};

// Has the game record preview `item` one stage further on (-1: none) for as
// long as it lives, then puts back the preview it found.
class CUpgradePreview {
public:
    explicit CUpgradePreview(std::int32_t item);
    ~CUpgradePreview();
    CUpgradePreview(const CUpgradePreview&) = delete;
    CUpgradePreview& operator=(const CUpgradePreview&) = delete;

private:
    std::int32_t kept_;
};

// Weapons and armour: upgraded stage by stage at the smith.
class CUpgradeEquipmentData : public CEquipmentData {
public:
    std::int32_t QueryState(std::int32_t kind, std::int32_t value) const override;
    int GetIcon() const override;
    std::int32_t GetSortKey(std::int32_t mode, std::int32_t stageFlags = 0) const override;

    // The stage the game record keeps for this item, within the record's
    // stages; with kNextStageFlag, or while the item is previewed, the next
    // one (up to the last).
    int GetStage(std::int32_t flags) const;
    // The same with the stages `record` keeps (a snapshot's, say).
    int GetStage(std::int32_t flags, const CGameRecord& record) const;
    int CurrentStage() const { return GetStage(0); }
    // The upgrade list's row bits: kShopNotPossible at the smith's limit, at
    // the last stage or a never-obtained material short; kShopNewCraftable
    // with every material of the next step in stock; kShopKnownMaterialShort
    // when a known one is short.
    std::uint32_t GetUpgradeState() const;
    std::int32_t Level() const { return baseLevel + CurrentStage(); }
    std::size_t ActiveAttributeCount(const CGameRecord& record) const override;

    std::vector<UpgradeStage> stages;  // 1..6

protected:
    // Appends the next stage; the first stage's recipe is the creation recipe.
    void AddStage(std::int32_t mainValue, std::int32_t activeAttributes, std::span<const ItemAmount> stageRecipe);
    const UpgradeStage* CurrentStageRecord() const;
};

// One stage of a weapon or armour definition, as UpgradeStage keeps it.
struct UpgradeStageDef {
    std::int32_t mainValue = 0;  // attack of a weapon, defence of armour
    std::int32_t activeAttributes = 0;
    std::uint32_t elements = 0;  // a weapon's own elements at this stage; armour has none
    std::vector<ItemAmount> recipe{};
};

struct WeaponDef {
    const char* name = "";
    const char* reading = "";
    std::uint32_t kindFlags = 0;
    std::int32_t jobMask = 0;
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t weaponSkill = -1;
    std::int32_t weaponSkillLevel = 0;
    std::int32_t baseLevel = 0;
    std::vector<UpgradeStageDef> stages{};
    std::vector<ItemAttribute> attributes{};
};

class CWeaponData final : public CUpgradeEquipmentData {
public:
    static constexpr std::uint32_t kBowKind = 0x8;

    void Set(std::int32_t itemId, const WeaponDef& def);

    std::int32_t ParameterValue(int key) const override;  // key 2: the stage's attack
    std::uint32_t ElementMask(std::uint32_t mask) const override;

    std::array<std::uint32_t, kMaxUpgradeStages> stageElements{};
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t weaponSkill = -1;  // command skill id
    std::int32_t weaponSkillLevel = 0;
};

struct ArmorDef {
    const char* name = "";
    const char* reading = "";
    std::uint32_t kindFlags = 0;
    std::int32_t jobMask = 0;
    std::int32_t baseLevel = 0;
    std::vector<UpgradeStageDef> stages{};
    std::vector<ItemAttribute> attributes{};
};

class CArmorData final : public CUpgradeEquipmentData {
public:
    void Set(std::int32_t itemId, const ArmorDef& def);

    std::int32_t ParameterValue(int key) const override;  // key 3: the stage's defence
};

struct AccessoryDef {
    const char* name = "";
    const char* reading = "";
    std::int32_t baseLevel = 0;
    std::int32_t jobMask = 0;
    std::vector<ItemAmount> recipe{};
    std::vector<ItemAttribute> attributes{};
};

// Accessories and shields.
class CAccessoryData final : public CEquipmentData {
public:
    static constexpr std::uint32_t kSoulKind = 0x1000;

    void Set(std::int32_t itemId, std::uint32_t kinds, const AccessoryDef& def);

    // Souls list before every other accessory in the catalogue order.
    std::int32_t GetListOrder() const override;
    int GetIcon() const override;
};

struct UseItemDef {
    const char* name = "";
    std::int32_t iconColumn = 0;
    std::int32_t action = 0;  // the command skill the item performs
    std::int32_t power = 0;
    std::int32_t secondValue = 0;
    std::int32_t useCost = 0;
    std::vector<ItemAmount> recipe{};
};

class CUseItemData final : public CCreateItemData {
public:
    static constexpr std::uint32_t kUseItemKind = 0x100000;

    void Set(std::int32_t itemId, std::int32_t itemGrade, const char* reading, const UseItemDef& def);

    int GetIcon() const override;

    std::int32_t grade = 0;
    std::int32_t action = 0;
    std::int32_t power = 0;        // with secondValue, goes where the action's item-use entry points
    std::int32_t secondValue = 0;
    std::int32_t useCost = 0;
    std::int32_t iconColumn = 0;
};

class CMaterialData final : public CItemData {
public:
    static constexpr std::uint32_t kValuableKind = 0x400000;
    static constexpr std::uint32_t kMaterialKind = 0x200000;

    void Set(std::int32_t itemId, const char* reading, const char* name, std::int32_t orderValue);

    std::int32_t GetListOrder() const override { return listOrder; }
    int GetIcon() const override { return 59; }

    std::int32_t listOrder = 0;
    std::uint8_t valuable = 0;
};

extern std::array<CWeaponData, kWeaponCount> g_WeaponTable;
extern std::array<CArmorData, kArmorCount> g_ArmorTable;
extern std::array<CAccessoryData, kAccessoryCount> g_AccessoryTable;
extern std::array<CUseItemData, kUseItemCount> g_UseItemTable;
extern std::array<CMaterialData, kMaterialCount> g_MaterialTable;

// Every item by id; the hunt entries (928..1023) stay null until they exist.
extern std::array<CItemData*, kItemCount> g_ItemTable;
// The record of "no item" (id 2048).
extern CItemData g_NoItemRecord;

// The record of an item id: the table entry, g_NoItemRecord for 2048, else null.
CItemData* FindItem(std::int32_t itemId);

}  // namespace qm
