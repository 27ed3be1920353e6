#pragma once
// The comparison window of one member: how the member's figures would change
// (new equipment, another job), on three pages that a click on the band at
// the bottom cycles: the parameters, the elements, the statuses. The owning
// menu changes the preview copy and hands it back to refresh the window.
#include <cstdint>
#include <memory>

#include "game/character/PlayerCharacter.h"
#include "ui/PlaneWindow.h"
#include "windows/StatCompareTable.h"

namespace qm {

class CCharaDataWindowCompare : public CPlaneWindow {
public:
    static constexpr std::int32_t kWidth = 270;
    static constexpr std::int32_t kHeight = 400;
    static constexpr std::int32_t kPageCount = 3;
    static constexpr int kStatusRowLimit = 30;

    CCharaDataWindowCompare();

    // Opens at (x, y) on `startPage`: the character's figures become the
    // column before the change, and the preview copy starts as the character.
    virtual void Open(std::int32_t atX, std::int32_t atY, const CPlayerCharacter& character, std::int32_t startPage);
    // Shows another character without reopening: its figures become the
    // column before the change and the preview copy starts as it.
    void ShowCharacter(const CPlayerCharacter& character);
    // Copies the character into the preview copy (unless it is the copy)
    // and shows its figures as the column after the change.
    void SetCharacter(const CPlayerCharacter& character);
    // The window step, the page band and the help targets of the page shown.
    void UpdateInput(bool inputAllowed);
    void Draw(Colour colour) override;

    const CPlayerCharacter* character = nullptr;
    std::unique_ptr<CPlayerCharacter> preview;  // what the owner changes
    CStatCompareTable table;
    std::int32_t page = 0;
    std::uint8_t bandHovered = 0;

protected:
    virtual std::int32_t WindowHeight() const { return kHeight; }
};

// The short form: health, magic, the three base parameters and the movement.
class CCharaDataWindowCompareMin final : public CCharaDataWindowCompare {
public:
    static constexpr std::int32_t kShortHeight = 250;

    CCharaDataWindowCompareMin();

protected:
    std::int32_t WindowHeight() const override { return kShortHeight; }
};

}  // namespace qm
