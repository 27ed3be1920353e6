#pragma once
// The list of every item the company has come to know, grouped by kind: the
// item rows, a kind list that narrows them to one kind, the help of the
// highlighted item and the sort and filter window. The equipment choice, the
// smith's lists and the farm build on it: they change which records are
// listed, the row words and what deciding a row does.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/ItemSortWindow.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

class CItemData;

// Item kinds 0..22: kind k is bit 1 << k of a record's kind flags.
inline constexpr int kItemKindCount = 23;

// What a list shows: which kinds, which jobs' items, the sort setting it
// keeps (-1: none, no sort window), and whether " - - 装備解除 - - " heads it.
struct ItemListSetup {
    std::uint32_t kindMask = 0xffffffffu;
    std::int32_t jobMask = -1;  // an item with a job mask shows only when it shares a bit
    std::int32_t sortList = ItemFilterList::kAllItems;
    bool unequipRow = false;
    std::uint32_t buildFlags = 0;  // handed to every BuildList
};

class CAllItemMenu : public CMenuData {
public:
    // BuildList flag: the wearer grips two-handed, so one-hand-only items are left out.
    static constexpr std::uint32_t kTwoHandedGrip = 1;

    // The list of all items (menu 25): every kind, every job's items, the
    // sort setting of the all-items list.
    CAllItemMenu();

    bool Update() override;
    void Draw() override;
    // Rebuilds when the sort menu changed the stored sort code.
    void OnFocus() override;
    void Close() override;

    // Fills the kind containers with the records that pass the list's tests,
    // sorted by the stored sort code, and opens both lists anew.
    virtual void BuildList(std::uint32_t flags);

    // The row word of an item id: 1 for materials and what follows them,
    // else how many more the stock could take of what the members wear
    // (bits 8 and up) with the held-of-total mark.
    virtual std::uint32_t GetRowWord(std::int32_t itemId) const;

    const CListWindow& itemList() const { return itemList_; }
    const CListWindow& kindList() const { return kindList_; }
    const CItemSortWindow& sortWindow() const { return sortWindow_; }
    const CItemHelpWindow& itemHelp() const { return itemHelp_; }
    std::span<const int> presentKinds() const { return presentKinds_; }

protected:
    struct DeferSetup {};
    // For lists built on this one: nothing is built until Install.
    explicit CAllItemMenu(DeferSetup) {}
    // Takes the list's setup, builds the list and opens the help.
    void Install(const ItemListSetup& setup);

    // Deciding a row: the help menu of its item.
    virtual void OnDecide();
    // The help follows the highlighted row.
    virtual void UpdateHelp();
    // Whether a record may be listed: the item was obtained before.
    virtual bool Accepts(const CItemData& record) const;
    // Stage flags for the records' help: 64 shows the next upgrade stage.
    virtual std::int32_t GetStageFlags() const { return 0; }

    // The item id of the highlighted row; -1 for none (the empty list).
    std::int32_t SelectedItemId() const;
    // Row 0 of the kind list shows every present kind, row r only present kind r - 1.
    void ShowKindRow(std::int32_t kindRow);

    CListWindow itemList_;
    CListWindow kindList_;
    CItemHelpWindow itemHelp_;
    CItemSortWindow sortWindow_;
    std::uint32_t kindMask_ = 0xffffffffu;
    std::int32_t jobMask_ = -1;
    bool unequipRow_ = false;
    std::uint32_t buildFlags_ = 0;

private:
    struct Entry {
        std::int32_t key;
        CItemData* record;
    };

    bool PassesTests(int kind, const CItemData& record, std::uint32_t flags) const;
    std::int32_t StoredSortCode() const;
    void FillRows(std::int32_t onlyKind);

    std::int32_t builtSortCode_ = 0;  // the code the rows were last sorted by
    std::array<std::vector<Entry>, kItemKindCount> kinds_;
    std::vector<int> presentKinds_;
    std::vector<CElement*> rows_;
    std::vector<std::uint32_t> rowWords_;
    std::vector<CElement*> kindRows_;
};

}  // namespace qm
