#pragma once
// The menus' shared rules, and the small confirmations built on them: a
// question window over a list whose rows answer it.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

// True on the first frame a button is down.
bool FirstFrame(int button);
// The cancel rule of the menus: the cancel button's first frame plays the
// cancel sound and closes `menu`. True when it did.
bool CloseOnCancel(CMenuData& menu);

// A question window with a list under it. Each frame the list follows the
// pointer and the up and down keys; cancel closes; a decided row is handed
// to Decide by its id. A menu that opens no list (a refused question) only
// answers cancel.
class CQuestionListMenu : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void Close() override;

protected:
    // The id of the row decided this frame.
    virtual void Decide(std::int32_t rowId) = 0;
    virtual const char* QuestionText() const = 0;
    // The question's colour (0: the font slot's own).
    virtual Colour QuestionColour() const { return 0; }

    CPlaneWindow question_;
    CListWindow list_;
};

}  // namespace qm
