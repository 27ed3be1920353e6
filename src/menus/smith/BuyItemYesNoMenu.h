#pragma once
// "作成しますか？": the item to make, its help and its materials beside a
// yes/no list. Yes takes the materials and adds one of the item, marked new;
// a count already at 999 is refused and nothing is taken. The upgrade
// question builds on it.
#include <cstdint>
#include <optional>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/NeedMaterialWindow.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

class CBuyItemYesNoMenu : public CMenuData {
public:
    static constexpr std::int32_t kQuestionWidth = 200, kQuestionHeight = 50, kListWidth = 200;

    // `param` is the item to make: a record with a recipe.
    explicit CBuyItemYesNoMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t item() const { return item_; }
    const CListWindow& yesNoList() const { return yesNo_; }
    const CPlaneWindow& questionWindow() const { return question_; }
    const CItemHelpWindow& itemHelp() const { return help_; }
    const CNeedMaterialWindow& materialWindow() const { return materials_; }

protected:
    struct DeferSetup {};
    // For the questions built on this one: nothing is opened until SetItem.
    explicit CBuyItemYesNoMenu(DeferSetup) {}
    // Opens the windows on `item` where the crafting question starts them.
    void SetItem(std::int32_t item);
    virtual const char* QuestionText() const { return "作成しますか？"; }
    // The yes row: true when the menu may close.
    virtual bool Execute();

    std::int32_t item_ = -1;
    CPlaneWindow question_;
    CItemHelpWindow help_;
    CNeedMaterialWindow materials_;
    CListWindow yesNo_;
};

// The parameter of the crafting question: an item id whose record can be
// made (a recipe, not a legendary find).
std::optional<std::int32_t> DecodeCraftItemParam(std::int32_t param);

// The sound of making `item`: 12 below id 530, 31 for 530..571, 15 from 572.
int CraftSound(std::int32_t item);

}  // namespace qm
