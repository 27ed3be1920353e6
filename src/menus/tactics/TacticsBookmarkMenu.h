#pragma once
// The tactics favourites: a class keeps three saved tactics sets and the
// last change, listed under the "お気に入りメニュー" button. The highlighted
// file's sixteen rules are previewed in the editor's row layout (without the
// member's auto-skill tint); deciding a file puts it on the class and closes,
// Shift saves the class's current set into it. A click on a previewed rule's
// condition or action opens its help.
#include <cstdint>

#include "menus/equipment/BookmarkMenu.h"
#include "windows/TacticsWindow.h"

namespace qm {

// The previewed rules: a row set that can be pointed at another tactics set
// without replaying every row's opening.
class CBookmarkTacticsRows : public CTacticsWindowSet {
public:
    // Binds `rules`; the rows that show a different rule replay their opening.
    void Show(CTacticsSet& rules);
};

class CTacticsBookmarkMenu final : public CBookmarkMenu {
public:
    // `param`: the member's party slot, 0..4; anything else is refused.
    explicit CTacticsBookmarkMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // After a macro stored tactics favourites (code 3) the preview is shown again.
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const CTacticsWindowSet& rows() const { return rows_; }
    std::int32_t job() const { return job_; }

protected:
    void Preview(std::int32_t file) override;
    void Save(std::int32_t file) override;
    void Load(std::int32_t file) override;

private:
    void OpenPieceHelp(std::int32_t row, std::int32_t piece);

    CBookmarkTacticsRows rows_;
};

}  // namespace qm
