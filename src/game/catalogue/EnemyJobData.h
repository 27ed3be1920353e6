#pragma once
// Enemy kinds: parameters, tactics, the regions they live in, and the
// experience they give, which falls off as the party gains from the kind.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsSet.h"

namespace qm {

class CGameRecord;

inline constexpr std::int32_t kFirstEnemyId = 32;
inline constexpr int kEnemyJobCount = 352;

// An enemy kind as the game data writes it, in the writer's order.
struct EnemyJobDefinition {
    std::int32_t id = kFirstEnemyId;
    std::string_view name;
    std::array<std::int32_t, 4> values{};
    std::array<std::int32_t, 3> base{};  // the three grown parameters
    std::array<std::int32_t, 2> valuesB{};
    std::array<double, 2> doubles{};
    std::array<std::int32_t, 2> valuesC{};
    std::int32_t largestSkillValue = 0;  // raised by the tactics' skills and the attributes
    std::int32_t startExperienceRate = 0;  // a: of X1
    std::int32_t endExperienceRate = 0;    // b: of X2
    std::int32_t firstBoundRate = 0;       // c1: of Q1
    std::int32_t secondBoundRate = 0;      // c2: of Q2
    std::array<std::int32_t, 6> valuesD{};
    std::int32_t displayValue = 0;  // negative hides the row's third column
    std::int32_t recommendedLevel = 0;
    std::int32_t displayKind = 0;  // 2 shows the experience gauge
    std::array<std::int32_t, 2> valuesE{};
};

// The experience an enemy gives now, and the colour its row shows it in.
struct EnemyExperience {
    std::int32_t experience = 0;
    Colour colour = 0;
};

class CEnemyJobData : public CJobData {
public:
    // Attribute kinds that raise the largest skill value.
    static constexpr std::int32_t kExtraSkillValue = 96;

    // Row flags: bits 0-1 the kind label, bit 2 the third column, bit 3 the
    // name unknown, bit 4 a hunt target.
    static constexpr std::uint32_t kLabelMask = 3;
    static constexpr std::uint32_t kShowProgress = 4;
    static constexpr std::uint32_t kUnknown = 8;
    static constexpr std::uint32_t kHuntTarget = 16;

    // Fills the record and derives its experience range, progress bounds,
    // largest skill value and region list. The tactics and attribute lists
    // replace the list terminators of the game data.
    void Set(const EnemyJobDefinition& definition, std::initializer_list<TacticsEntry> tacticsList,
             std::initializer_list<FieldAttribute> attributeList);

    // X1 up to Q1 points of progress, X2 from Q2 on, and between them a share
    // that never equals either end.
    EnemyExperience GetLevelColour(std::int32_t progress) const;
    // Kind 0: 0, 1 or 2 as the kind's progress has reached neither, Q1 or Q2.
    std::int32_t QueryState(std::int32_t kind, std::int32_t value) const override;
    // Sub-tactics below 64 are shared sets; 64 or more is the kind's own.
    const CTacticsSet& TacticsSet(std::int32_t number) const;

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::int32_t EnemyNumber() const { return id - kFirstEnemyId; }
    // The party's progress against this kind: its defeat points.
    std::int32_t Progress(const CGameRecord& record) const;

    std::array<std::int32_t, 4> values{};
    std::array<double, 3> base{};
    std::array<std::int32_t, 2> valuesB{};
    std::array<double, 2> doubles{};
    std::array<std::int32_t, 2> valuesC{};
    std::array<std::int32_t, 6> valuesD{};
    std::array<std::int32_t, 2> valuesE{};
    std::int32_t startExperience = 0;  // X1
    std::int32_t endExperience = 0;    // X2
    std::int32_t firstBound = 0;       // Q1
    std::int32_t secondBound = 0;      // Q2
    std::int32_t recommendedLevel = 0;
    std::int32_t displayKind = 0;
    std::int32_t displayValue = 0;
    std::int32_t largestSkillValue = 0;
    std::int32_t rareInfoRow = -1;  // -1 none
    CTacticsSet tactics;
    std::vector<FieldAttribute> attributes;
    std::vector<std::int32_t> regions;  // region indexes where the kind is met
    std::int32_t subTactics = 32;

private:
    void RaiseLargestSkillValue();
};

// Indexed by enemy number (id - 32).
extern std::array<CEnemyJobData, kEnemyJobCount> g_EnemyJobTable;

}  // namespace qm
