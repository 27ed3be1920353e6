#pragma once
// The rows the tactics editor lists: conditions, targets, control actions and
// the condition categories, with the codes that lists and help give a slot's
// action. The game data fills the condition, target and control rows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/NamedRecord.h"
#include "game/catalogue/TacticsSet.h"

namespace qm {

// The condition table's rows; the named ones come first, the rest are default rows.
inline constexpr int kTacticsConditionCount = 512;
inline constexpr int kNamedTacticsConditionCount = 488;
inline constexpr int kTacticsTargetCount = 4;
inline constexpr int kTacticsControlCount = 32;
inline constexpr int kTacticsCategoryCount = 19;
inline constexpr int kEnemyTacticsCount = 64;
// Condition types 0..49, and 50 for the template of the conditions on one enemy kind.
inline constexpr int kTacticsTypeCount = 51;

// The command skill a unit with the own-choice auto skill replaces by its own choice.
inline constexpr std::int32_t kOwnChoiceSkill = 7;

// Action id ranges past the command skills.
inline constexpr std::int32_t kFirstUseItemAction = 573;
inline constexpr std::int32_t kFirstInvalidAction = 604;
inline constexpr std::int32_t kFirstControlAction = 2000;
inline constexpr std::int32_t kFirstTacticsChangeAction = 2032;

// Conditions from this id on name one enemy kind (1000 + its enemy number):
// the enemy-specific form of the generic condition row.
inline constexpr std::int32_t kFirstEnemyConditionId = 1000;
inline constexpr std::int32_t kEnemyConditionRow = 406;

// Whether a rule's number names a row: -1 (none), a condition row or an
// enemy kind's condition; a target row; a command skill, the own choice, a
// usable item, a control or a tactics change.
bool IsKnownTacticsCondition(std::int32_t condition);
bool IsKnownTacticsTarget(std::int32_t target);
bool IsKnownTacticsAction(std::int32_t action);

// The default rows of these tables are unnamed with id -1, as every catalogue row.
class CTacticsData : public CNamedRecord {
public:
    std::int32_t conditionType = 0;
    std::array<std::int32_t, 2> parameters{};
};

class CTacticsTarget : public CNamedRecord {
public:
    static constexpr std::uint32_t kGreyed = 1;  // row flag

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
};

class CTacticsControl : public CNamedRecord {
public:
    static constexpr std::uint32_t kGreyed = 16;  // row flag

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::int32_t flags = 0;
};

// The one row of every change to another tactics set; the row's data word
// carries the set it changes to.
class CTacticsChangeElement : public CElement {
public:
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
};

class CTacticsCategory : public CNamedRecord {
public:
    std::vector<std::int32_t> conditions;  // condition rows, in listing order
};

// What a condition type allows in the editor: bit k of the word forbids
// target k, and a control may be the action only where allowed.
struct TacticsTypeRule {
    std::uint32_t forbiddenTargets = 0;
    bool allowsControl = true;
};

extern std::array<CTacticsData, kTacticsConditionCount> g_TacticsDataTable;
extern const std::array<TacticsTypeRule, kTacticsTypeCount> g_TacticsTypeTable;
extern std::array<CTacticsTarget, kTacticsTargetCount> g_TacticsTargetTable;
extern std::array<CTacticsControl, kTacticsControlCount> g_TacticsControlTable;
extern std::array<CTacticsCategory, kTacticsCategoryCount> g_TacticsCategoryTable;
extern std::array<CTacticsSet, kEnemyTacticsCount> g_EnemyTacticsTable;

// Names and numbers the categories and lists their conditions; category 0
// lists those of all the others, in category order.
void InitTacticsCategoryTable();

// What lists and help show for a slot's action: the skill id with the slot's
// value for a command skill (value 0 for every other action), -1 for the
// unit's own choice, then item, control and tactics-change codes in ranges of
// their own (a tactics change is coded by the set it changes to).
struct TacticsElementCode {
    std::int32_t code = -1;
    std::int32_t value = 0;
};
// With `skillRecordValue` a command skill's value is the skill record's
// target field instead of the slot's.
TacticsElementCode GetTacticsElementCode(const TacticsSlot& slot, bool skillRecordValue = false);

// The row that shows an action id: a command skill, an item (the unit's own
// choice is shown by its item row), a control or the tactics change. Ids
// outside every range (negative, 604..1999) show the placeholder row.
const CElement& ResolveTacticsElement(std::int32_t action);

// A command skill's target field: the highest level it has. None for an id
// outside the skill table (ids 512..571 name no skill).
std::optional<std::int32_t> SkillTargetField(std::int32_t skill);

// What the own-choice rules need of the character behind a unit.
struct TacticsActor {
    std::int32_t ownChoiceLevel = 0;  // auto skill 123: command skill 7 becomes the own choice
    bool followsSkillTarget = false;  // auto skill 141: skills take their record's target field
    std::int32_t ownAction = -1;      // the character's own chosen action and target
    std::int32_t ownTarget = 0;
};

// What a slot makes a unit do; null for no unit. The action is -1 for
// controls and tactics changes, which the battle handles itself.
std::int32_t GetTacticsActionId(const TacticsActor* actor, const TacticsSlot& slot);
std::int32_t GetTacticsActionTarget(const TacticsActor* actor, const TacticsSlot& slot);

}  // namespace qm
