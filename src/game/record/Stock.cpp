#include "game/record/Stock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "game/catalogue/ItemData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/JobSkills.h"
#include "platform/Log.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

StockFieldLinks g_StockFieldLinks;

// The first id past the equipment; the one past the usable items.
constexpr std::int32_t kFirstNonEquipmentId = kFirstUseItemId;
// Materials and, past them, the hunt entries count what the bag holds too.
constexpr std::int32_t kFirstBagCountedId = kFirstMaterialId;
constexpr std::int32_t kFirstUncountedWeapon = 205;  // weapons 205..223 count towards no kind
constexpr std::int32_t kUncountedArmour = 291;       // counts towards no kind, but still sends the event
constexpr std::int32_t kFirstSpecialAccessory = 530;

constexpr std::int32_t kStatusResistKey = 64;
constexpr std::int32_t kStatusAddKey = 65;
constexpr std::int32_t kAutoSkillGrantKey = 256;
constexpr std::int32_t kWipeoutEvent = 22;

CNumber& StockOf(CGameRecord& record, std::int32_t itemId) { return record.stock[static_cast<std::size_t>(itemId)]; }

double WithinStock(double count) { return std::clamp(count, 0.0, double{kMaxStockCount}); }

// Adds to the stock with the floor and the cap; a negative stock (which only a
// bad save could leave) counts as empty when something is added.
// The count the cap cut, 0 when all of it went in.
double AddToStock(CGameRecord& record, std::int32_t itemId, double count) {
    CNumber& stock = StockOf(record, itemId);
    const double held = count > 0 ? std::max(stock.Get(), 0.0) : stock.Get();
    const double sum = std::trunc(held + count);
    stock.Set(WithinStock(sum));
    return std::max(sum - kMaxStockCount, 0.0);
}

// What the cap of 999 cut from one bag's items on its way into the stock or
// into another bag, named in one line: the items are gone for good.
class CutItems {
public:
    void Note(std::int32_t itemId, double cut) {
        if (cut < 1) return;
        char item[48];
        std::snprintf(item, sizeof item, "%s item %d x %.0f", text_.empty() ? "" : ",", itemId, cut);
        text_ += item;
    }
    void Report(const char* what) const {
        if (!text_.empty()) Log(LogLevel::Warning, "%s: past the count of 999, lost:%s", what, text_.c_str());
    }

private:
    std::string text_;
};

// Adds to a bag, which holds at most 999 of an item; the count cut.
double AddToBag(CTrophy& bag, std::int32_t itemId, std::int32_t count) {
    const std::int32_t before = bag.GetCount(itemId);
    bag.Add(itemId, count);
    return std::max(static_cast<double>(before) + count - bag.GetCount(itemId), 0.0);
}

bool OnExpeditionMap() { return g_StockFieldLinks.onExpeditionMap != nullptr && g_StockFieldLinks.onExpeditionMap(); }

void MarkStatusesSeen(CGameRecord& record, std::uint32_t mask) {
    for (std::size_t status = 0; status < 32 && status < record.statusesSeen.size(); ++status)
        if ((mask >> status & 1u) != 0) record.statusesSeen[status] = 1;
}

// What a piece of equipment shows the player when first obtained: the
// statuses it guards against or inflicts and the skills it grants.
void RevealEquipment(CGameRecord& record, const CEquipmentData& item) {
    for (const ItemAttribute& attribute : item.attributes) {
        if (attribute.key == kStatusResistKey || attribute.key == kStatusAddKey)
            MarkStatusesSeen(record, static_cast<std::uint32_t>(attribute.amount));
        else if (attribute.key == kAutoSkillGrantKey)
            MarkSkillSeen(record, kFirstAutoSkillId + attribute.amount, std::max(attribute.value, 1));
    }
    if (const auto* weapon = dynamic_cast<const CWeaponData*>(&item); weapon != nullptr && weapon->weaponSkill > 0)
        MarkSkillSeen(record, weapon->weaponSkill, std::max(weapon->weaponSkillLevel, 1));
}

// Which obtained-kind counter an equipment id raises, and its event; -1 for
// none. Id 291 sends the armour event without counting.
struct KindCounter {
    int counter;
    std::int32_t event;
};
KindCounter KindCounterOf(std::int32_t itemId) {
    if (itemId >= kFirstSpecialAccessory) return {2, 32};
    if (itemId >= kFirstAccessoryId) return {3, 33};
    if (itemId >= kFirstArmorId) return {itemId == kUncountedArmour ? -1 : 1, 31};
    if (itemId < kFirstUncountedWeapon) return {0, 30};
    return {-1, -1};
}

void CountNewEquipmentKind(CGameRecord& record, std::int32_t itemId) {
    const KindCounter kind = KindCounterOf(itemId);
    if (kind.event < 0) return;
    auto& counters = record.statistics.equipmentKindsObtained;
    if (kind.counter >= 0) ++counters[static_cast<std::size_t>(kind.counter)];
    if (itemId >= kFirstSpecialAccessory && record.soulSlotOpen == 0) {
        // The first soul opens the souls' slot for every member at once.
        record.soulSlotOpen = 1;
        for (CPlayerCharacter& member : record.party)
            if (member.inUse) member.ComputeBaseParams(false);
    }
    // Id 291 sends the armour event with the count as it stands.
    const int shown = kind.counter >= 0 ? kind.counter : 1;
    NotifyAchievementTotal(record, kind.event, counters[static_cast<std::size_t>(shown)]);
}

// A find with no recipe is one of the legendary pieces, and a valuable is
// one of the story's keys, letters and manuals: each gets its own
// announcement the first time. One byte marks both.
bool CarriesLegendMark(const CItemData* item) {
    if (const auto* made = dynamic_cast<const CCreateItemData*>(item)) return made->uncraftable != 0;
    if (const auto* material = dynamic_cast<const CMaterialData*>(item)) return material->valuable != 0;
    return false;
}

void FirstObtained(CGameRecord& record, std::int32_t itemId) {
    const CItemData* item = FindItem(itemId);
    if (itemId < kFirstNonEquipmentId)
        if (const auto* equipment = dynamic_cast<const CEquipmentData*>(item)) RevealEquipment(record, *equipment);
    if (CarriesLegendMark(item)) OpenMenu(&g_MenuRoot, kLegendItemMenuId, itemId);
    if (itemId < kFirstNonEquipmentId) CountNewEquipmentKind(record, itemId);
}

}  // namespace

void SetStockFieldLinks(const StockFieldLinks& links) { g_StockFieldLinks = links; }
const StockFieldLinks& LinkedStockField() { return g_StockFieldLinks; }

void AddItem(CGameRecord& record, std::int32_t itemId, std::int32_t count, bool markNew) {
    if (!IsItemId(itemId)) return;
    const auto index = static_cast<std::size_t>(itemId);
    if (record.obtainedFlags[index] == 0) FirstObtained(record, itemId);
    if (markNew && itemId < kFirstMaterialId && count > 0) record.newItemMarks[index] = 1;
    record.obtainedFlags[index] = 1;
    if (itemId >= kFirstMaterialId && itemId < kFirstHuntEntryId && OnExpeditionMap()) {
        // A count of 0 only marks the item obtained: it leaves no empty entry
        // in the bag (which would make a wipe-out leave lost property).
        if (count != 0) record.spoilsBag.Add(itemId, count);
        return;
    }
    AddToStock(record, itemId, count);
}

std::int32_t GetStoredCount(const CGameRecord& record, std::int32_t itemId) {
    return IsItemId(itemId) ? WholeOf(record.stock[static_cast<std::size_t>(itemId)]) : 0;
}

std::int32_t GetStockCount(const CGameRecord& record, std::int32_t itemId) {
    std::int32_t count = GetStoredCount(record, itemId);
    if (IsItemId(itemId) && itemId >= kFirstBagCountedId) count += record.spoilsBag.GetCount(itemId);
    return count;
}

void SetStockCount(CGameRecord& record, std::int32_t itemId, std::int32_t count) {
    if (IsItemId(itemId)) StockOf(record, itemId).Set(WithinStock(count));
}

void MergeTrophy(CGameRecord& record, CTrophy& target, const CTrophy& source, bool direct) {
    target.AddToTotal(source.total.Get());
    CutItems cut;
    for (const auto& [id, count] : source.entries) {
        const std::int32_t held = WholeOf(count);
        if (!direct && IsItemId(id) && id < kFirstMaterialId)
            cut.Note(id, AddToStock(record, id, held));
        else
            cut.Note(id, AddToBag(target, id, held));
    }
    cut.Report("a bag joined to another");
}

void EmptyIntoStock(CGameRecord& record, CTrophy& bag) {
    CutItems cut;
    for (const auto& [id, count] : bag.entries)
        if (IsItemId(id)) cut.Note(id, AddToStock(record, id, count.Get()));
    bag.entries.clear();
    cut.Report("a bag emptied into the stock");
}

// The demand-item menu hands over what it asks for at once: the entry stays,
// emptied, so the bag still lists the item. Past the stock's cap the items
// would be lost, so such an entry is not moved at all.
bool MoveToStock(CGameRecord& record, CTrophy& bag, std::int32_t itemId) {
    const auto entry = bag.entries.find(itemId);
    if (entry == bag.entries.end() || !IsItemId(itemId)) return true;
    const double carried = std::trunc(entry->second.Get());
    if (carried <= 0) return true;
    if (std::max(StockOf(record, itemId).Get(), 0.0) + carried > kMaxStockCount) return false;
    AddToStock(record, itemId, carried);
    entry->second.Set(entry->second.Get() - carried);
    return true;
}

void StoreExpeditionSpoils(CGameRecord& record) {
    MergeTrophy(record, record.spoilsBag, record.setAsideBag, false);
    record.setAsideBag.Clear();
    EmptyIntoStock(record, record.spoilsBag);
}

void HandlePartyWipeout(CGameRecord& record) {
    GameStatistics& statistics = record.statistics;
    if (statistics.partiesWipedOut < std::numeric_limits<std::int32_t>::max()) ++statistics.partiesWipedOut;
    NotifyAchievementTotal(record, kWipeoutEvent, statistics.partiesWipedOut);

    CTrophy& spoils = record.spoilsBag;
    if (WholeOf(spoils.total) != 0 || !spoils.entries.empty()) {
        CLegacy left(spoils);
        left.mapNumber = g_StockFieldLinks.currentMap != nullptr ? g_StockFieldLinks.currentMap() : 0;
        left.clock = record.clock;
        if (g_StockFieldLinks.partyPosition != nullptr) g_StockFieldLinks.partyPosition(left.x, left.y);
        const auto [lying, added] = record.lostProperty.try_emplace(left.mapNumber, left);
        if (!added) {
            // One bag a map: the new haul joins the old one where the party
            // fell this time.
            CLegacy& bag = lying->second;
            bag.x = left.x;
            bag.y = left.y;
            bag.clock = left.clock;
            MergeTrophy(record, bag, left, true);
        }
        spoils.Clear();
    }
    OpenMenu(&g_MenuRoot, kAllDeadMenuId, 0);
}

CLegacy& AddLegacy(CGameRecord& record, std::int32_t mapNumber, std::int32_t x, std::int32_t y) {
    const auto [lying, added] = record.lostProperty.try_emplace(mapNumber);
    if (added) {
        CLegacy& bag = lying->second;
        bag.mapNumber = mapNumber;
        bag.x = x;
        bag.y = y;
        bag.clock = record.clock;
    }
    return lying->second;
}

}  // namespace qm
