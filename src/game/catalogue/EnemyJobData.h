#pragma once
// Enemy kinds: parameters, tactics, the regions they live in, and the
// experience they give, which falls off as the party gains from the kind.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsSet.h"

namespace qm {

class CGameRecord;

inline constexpr std::int32_t kFirstEnemyId = 32;
inline constexpr int kEnemyJobCount = 352;

inline constexpr std::int32_t kNoDrop = 2048;

// A special condition as the data writes it: its type and two parameters.
struct SpecialCondition {
    std::int32_t type = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const SpecialCondition&) const = default;
};

// Appearance types with a meaning of their own to the lists and the spawner.
inline constexpr std::int32_t kAppearAlways = 0;
inline constexpr std::int32_t kAppearOrdinary = 2;
inline constexpr std::int32_t kAppearPlaced = 3;
inline constexpr std::int32_t kAppearBoss = 4;
inline constexpr std::int32_t kAppearGeneral = 5;
inline constexpr std::int32_t kAppearFinalBoss = 6;

// An enemy kind as the game data writes it, in the writer's order.
struct EnemyJobDefinition {
    std::string_view name;
    std::int32_t id = kFirstEnemyId;
    std::int32_t sprite = 0;  // character sheet number
    std::int32_t sheetX = 0;  // pixel offset of the kind's frames in a shared sheet
    std::int32_t sheetY = 0;
    std::int32_t imageCode = 32;  // drawn cell size, magnification and sprite flags
    std::int32_t maxHp = 0;
    std::int32_t strength = 0;
    std::int32_t magic = 0;
    std::int32_t maxMp = 0;
    std::int32_t speed = 0;
    double move = 0.0;
    double hit = 0.0;
    std::int32_t evasion = 0;
    std::int32_t critical = 0;
    std::int32_t range = 1;  // of the plain attack
    std::int32_t experienceBase = 0;
    std::int32_t experienceFloorBase = 0;
    std::int32_t fullExperienceKills = 0;
    std::int32_t floorKills = 0;
    std::int32_t normalDrop = kNoDrop;
    std::int32_t rareDrop = kNoDrop;
    std::int32_t specialDrop = kNoDrop;
    SpecialCondition specialDropCondition{};
    std::int32_t uniqueNumber = -1;  // 0 or more marks a unique enemy
    std::int32_t recommendedLevel = 0;
    SpecialCondition appearance{};
};

// The experience an enemy gives now, and the colour its row shows it in.
struct EnemyExperience {
    std::int32_t experience = 0;
    Colour colour = 0;
};

class CEnemyJobData : public CJobData {
public:
    // Attribute kinds that lengthen the reach: a plain amount, or an auto
    // skill whose effect is a range bonus.
    static constexpr std::int32_t kReachBonus = 96;
    static constexpr std::int32_t kAutoSkill = 256;
    static constexpr std::int32_t kRangeBonusEffect = 0x4600;

    // Row flags: bits 0-1 the kind label, bit 2 the third column, bit 3 the
    // name unknown, bit 4 a hunt target.
    static constexpr std::uint32_t kLabelMask = 3;
    static constexpr std::uint32_t kShowProgress = 4;
    static constexpr std::uint32_t kUnknown = 8;
    static constexpr std::uint32_t kHuntTarget = 16;

    // Fills the record and derives its experience curve, reach, region list
    // and hunt entry. The tactics and attribute lists
    // replace the list terminators of the game data.
    void Set(const EnemyJobDefinition& definition, std::span<const TacticsEntry> tacticsList,
             std::span<const FieldAttribute> attributeList);
    void Set(const EnemyJobDefinition& definition, std::initializer_list<TacticsEntry> tacticsList,
             std::initializer_list<FieldAttribute> attributeList) {
        Set(definition, std::span(tacticsList.begin(), tacticsList.size()),
            std::span(attributeList.begin(), attributeList.size()));
    }

    // The first experience up to the low threshold of progress, the floor
    // experience from the high threshold on, and between them a share that
    // never equals either end.
    EnemyExperience GetLevelColour(std::int32_t progress) const;
    // Kind 0: 0, 1 or 2 as the kind's progress has reached neither, the low
    // or the high threshold.
    std::int32_t QueryState(std::int32_t kind, std::int32_t value) const override;
    // Sub-tactics below 64 are shared sets; 64 or more is the kind's own.
    const CTacticsSet& TacticsSet(std::int32_t number) const;

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::int32_t EnemyNumber() const { return id - kFirstEnemyId; }
    // The party's progress against this kind: its defeat points.
    std::int32_t Progress(const CGameRecord& record) const;

    std::int32_t sprite = 0;
    std::int32_t sheetX = 0;
    std::int32_t sheetY = 0;
    std::int32_t imageCode = 32;
    double maxHp = 0.0;
    double strength = 0.0;
    double magic = 0.0;
    std::int32_t maxMp = 0;
    std::int32_t speed = 0;
    double move = 0.0;
    double hit = 0.0;                    // the enemy character's attack rate (x 10)
    std::int32_t evasion = 0;            // its defence
    std::int32_t critical = 0;           // its minimum range
    std::int32_t range = 0;              // its maximum range
    std::int32_t reach = 0;              // farthest distance the kind acts at
    std::int32_t firstExperience = 0;    // per kill while little is gained from the kind
    std::int32_t floorExperience = 0;    // per kill once much is gained
    std::int32_t lowThreshold = 0;       // gained experience up to which the first value holds
    std::int32_t highThreshold = 0;      // gained experience from which the floor value holds
    std::int32_t normalDrop = kNoDrop;
    std::int32_t rareDrop = kNoDrop;
    std::int32_t specialDrop = kNoDrop;
    SpecialCondition specialDropCondition{};
    std::int32_t uniqueNumber = -1;
    std::int32_t rareEntry = -1;  // the hunt entry that names the kind; -1 none
    std::int32_t recommendedLevel = 0;
    SpecialCondition appearance{};
    CTacticsSet tactics;
    std::vector<FieldAttribute> attributes;
    std::vector<std::int32_t> regions;  // region indexes where the kind is met

private:
    void SetExperienceCurve(const EnemyJobDefinition& definition);
    void ReachFromTactics();
    void ReachFromAttributes();
    void FindRegions();
};

// Indexed by enemy number (id - 32).
extern std::array<CEnemyJobData, kEnemyJobCount> g_EnemyJobTable;

}  // namespace qm
