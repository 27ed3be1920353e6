#pragma once
// The rows of the tactics editor. Each of a character's 16 rules is a row
// window with four mouse-sensitive parts: the number box, the condition, the
// target and the action. A set stacks the 16 rows over the rule array; the
// movable set lets the player drag a row by its number box to reorder the rules.
#include <array>
#include <cstdint>

#include "game/catalogue/TacticsSet.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CBattleCharacter;
class CElement;

// The parts of a row under the mouse.
namespace TacticsPart {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Number = 1;
inline constexpr std::int32_t Condition = 2;
inline constexpr std::int32_t Target = 3;
inline constexpr std::int32_t Action = 4;
}  // namespace TacticsPart

inline constexpr std::int32_t kTacticsRowWidth = 640;
inline constexpr std::int32_t kTacticsRowHeight = 45;
// A set's hit code when no part of any row is under the mouse.
inline constexpr std::int32_t kTacticsNoHit = 256;

class CTacticsWindow : public CPlaneWindow {
public:
    // Shows a rule; a rule that differs from the one shown puts the row back
    // home and replays its opening.
    void SetRule(std::int32_t row, const TacticsSlot& shown);
    // One frame (also the window's Update): -1 for no part, 0 for the part
    // hovered last frame too, else the newly hovered part (with the hover sound).
    std::int32_t HitTest(bool mouseEnabled);
    // Takes the part under the mouse as hovered, without a sound.
    void TakeHoverSilently();
    void Draw(Colour colour) override;

    // The frame is grey for a rule that is off or not filled in.
    bool IsRuleComplete() const;

    TacticsSlot rule;
    std::int32_t rowIndex = 0;  // shown as rowIndex + 1
    std::int32_t hoverPart = TacticsPart::None;
    std::uint8_t usable = 1;  // the rule slot is unlocked for its owner

private:
    std::int32_t PartUnderMouse() const;
    void DrawPart(std::int32_t part, int x, int width, CElement& element, std::uint32_t data, Colour colour);
};

// The owner kind of rules whose rows are all available as far as the kind
// goes (a player's, or an enemy's own set): below it, a kind is one of the
// enemies' shared tactics sets, whose rows show as far as the player has
// revealed them.
inline constexpr std::int32_t kOwnTacticsOwner = 64;

// What the rows read of the character whose rules they show.
struct TacticsOwnerFlags {
    bool restricted = false;     // its rules are restricted: it holds auto skill 141
    bool fourRulesOnly = false;  // its unit reads only its first four rules: the rest are dimmed
};

class CTacticsWindowSet {
public:
    virtual ~CTacticsWindowSet() = default;

    // Binds the rules and places the rows from (x, y) down, 45 pixels apart.
    // The owner flags come from `character` (none: both clear). A row is
    // available when the shared set `ownerKind` (below kOwnTacticsOwner) has
    // it revealed, else when the character has it revealed (members always),
    // else always. Reading the character reveals nothing of it.
    void SetRules(std::int32_t x, std::int32_t y, CTacticsSet* rules, const CBattleCharacter* character = nullptr,
                  std::int32_t ownerKind = kOwnTacticsOwner);
    // Shows the bound rules again; rows whose rule changed replay their opening.
    void Refresh();
    // row x 16 + part of the last row under the mouse, or kTacticsNoHit.
    std::int32_t HitTest(bool mouseEnabled = true);
    // The row and part clicked in this frame. A locked row refuses (sound 11).
    bool HitTestClick(std::int32_t& row, std::int32_t& part) const;
    // The help code of a row's condition or action, or -1 (also for a number
    // outside its table); `detail` is the skill level of a command-skill
    // action, else 0.
    std::int32_t GetHelpCode(std::int32_t row, std::int32_t& detail, std::int32_t part) const;
    virtual void Draw(Colour colour);

    bool IsBound() const { return rules_ != nullptr; }
    // The class whose tactics set in the game record is bound, or -1.
    std::int32_t BoundJob() const;

    std::array<CTacticsWindow, kTacticsSlotCount> rows;
    std::int32_t x = 0, y = 0;
    TacticsOwnerFlags owner;

protected:
    CTacticsSet* rules_ = nullptr;
};

class CMoveableTacticsWindowSet : public CTacticsWindowSet {
public:
    static constexpr std::int32_t kNoRow = -1;
    static constexpr std::int32_t kNoTarget = kTacticsSlotCount;
    static constexpr std::int32_t kDragIndent = 30;

    // One frame of dragging: a click on a number box picks its row up, the
    // other rows make room under the mouse, a click drops it there and the
    // cancel button puts it back. Dropped on its own place, the rule is
    // switched on or off; elsewhere it moves there, and every row jump that
    // would no longer lead to a later row is cleared. Any drop marks the
    // members of the class whose set is bound. Returns the hit code, or -1
    // while a row is held (and in the frame of its drop or cancel). Without
    // the mouse, or with clicks no longer allowed, a held row goes back.
    std::int32_t UpdateDrag(bool mouseEnabled, bool clicksAllowed);

    bool IsDragging() const { return dragRow != kNoRow; }

    std::int32_t dragRow = kNoRow;
    std::int32_t dragTarget = kNoTarget;
    std::int32_t hoveredRow = kNoRow;

private:
    void PickUp(std::int32_t row);
    void FollowMouse();
    void MakeRoomAt(std::int32_t target);
    void Drop();
    void ToggleHeldRule();
    void MoveHeldRule();
    void ClearBackwardJumps();
    void Cancel();
    void ReturnRowsHome();
};

}  // namespace qm
