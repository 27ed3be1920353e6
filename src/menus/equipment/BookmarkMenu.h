#pragma once
// The favourites menus' common part: a list of a job's four sets ("ファイル１"
// to "ファイル３" and "前回の変更") that slides up under the "お気に入りメニュー"
// button, with the hint that Shift saves. Deciding a file puts it on and
// closes; deciding with Shift held saves into it and stays. What a set holds
// and how it is previewed, saved and put on is the subclass's.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CBookmarkMenu : public CMenuData {
public:
    // The last change: put on by the field menu, never saved into here.
    static constexpr std::int32_t kLastChangeFile = 3;
    static constexpr std::int32_t kFileCount = 4;

    bool Update() override;
    void Draw() override;
    void Close() override;

    // The party slot of a menu parameter (bits 0..15) when it holds a member
    // with a class, else -1.
    static std::int32_t DecodeMember(std::int32_t param);

    std::int32_t SelectedFile() const { return list_.selection; }
    const CListWindow& list() const { return list_; }

protected:
    // Opens for the member of `param`; without one the menu closes at once
    // with the refused sound.
    explicit CBookmarkMenu(std::int32_t param);

    // The set's index in the record: the job's first set plus the file.
    std::int32_t SetIndex(std::int32_t file) const;
    bool IsOpen() const { return member_ >= 0; }

    virtual void Preview(std::int32_t) {}
    virtual void Save(std::int32_t) {}
    virtual void Load(std::int32_t) {}

    std::int32_t member_ = -1;
    std::int32_t job_ = -1;
    CPlaneWindow button_;
    CPlaneWindow hint_;
    CListWindow list_;
};

}  // namespace qm
