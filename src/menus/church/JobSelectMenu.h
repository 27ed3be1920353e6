#pragma once
// The class list of recruiting: every category but the party's, each class
// row with the icon of its highest order, the class help beside the list.
// Deciding a class goes on to the level choice. Only one member may hold
// class 24 at a time: while one does, its row is grey and refused.
#include <cstdint>

#include "menus/church/JobSelectBaseMenu.h"
#include "windows/JobHelpWindow.h"

namespace qm {

class CJobSelectMenu final : public CJobSelectBaseMenu {
public:
    // The parameter is not used.
    explicit CJobSelectMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    bool SingleHolderTaken() const { return singleHolderTaken_ != 0; }
    const CJobHelpWindow& Help() const { return help_; }

protected:
    void SelectCategory(std::int32_t tab) override;
    void SetCurrentJob() override;
    void Decide() override;

private:
    CJobHelpWindow help_;
    std::uint8_t singleHolderTaken_ = 0;
};

}  // namespace qm
