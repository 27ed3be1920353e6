#pragma once
// The recipe of every action number: the action class the factory builds, the
// sound it plays before building, and the literal parameters (picture numbers,
// colours, blend words, counts, sizes, speeds) that give the action its look.
// A few numbers choose their class by the level block in use and some
// literals differ by level, so a recipe holds a class and a literal tuple for
// each of the three level blocks.
#include <array>
#include <cstdint>
#include <string_view>

namespace qm {

// Every action class the factory can build, named as the class without its
// leading C (ActionClass::NormalAttack builds CNormalAttack).
enum class ActionClass : std::uint8_t {
    Action_122,
    Action_124,
    Action_133,
    Action_135,
    Action_138,
    Action_155,
    Action_191,
    Action_193,
    Action_203,
    Action_204,
    Action_214,
    Action_220,
    Action_244,
    Action_258,
    Action_259,
    Action_262,
    Action_267,
    Action_268,
    Action_295,
    Action_300,
    Action_303,
    Action_308,
    Action_309,
    Action_310,
    Action_313,
    Action_314,
    Action_320,
    Action_323,
    Action_337,
    Action_338,
    Action_339,
    Action_344,
    Action_346,
    Action_359,
    Action_365,
    Action_366,
    Action_367,
    Action_370,
    Action_371,
    Action_372,
    Action_373,
    Action_377,
    Action_384,
    Action_386,
    Action_407,
    Action_415,
    Action_416,
    Action_417,
    Action_421,
    Action_434,
    Action_439,
    Action_448,
    Action_451,
    Action_453,
    Action_46,
    Action_50,
    Action_58,
    Action_59,
    Action_A_Runic,
    Action_AllCure,
    Action_AngelFeather,
    Action_AngelPower,
    Action_BM_BabyronSword,
    Action_BM_Dark2,
    Action_BM_Earth1,
    Action_BM_Earth2,
    Action_BM_Earth3,
    Action_BM_Fire1,
    Action_BM_Fire2,
    Action_BM_Fire3,
    Action_BM_Ice1,
    Action_BM_Ice2,
    Action_BM_Ice3,
    Action_BM_Light1,
    Action_BM_Light2,
    Action_BM_Light3,
    Action_BM_Wind1,
    Action_BM_Wind2,
    Action_BM_Wind3,
    Action_Babyron,
    Action_Beam,
    Action_BloodDance,
    Action_Carry,
    Action_CureWave,
    Action_CurseWord,
    Action_DarkBurst,
    Action_DropOff,
    Action_EternalForce,
    Action_KillBoss,
    Action_KillLastBoss,
    Action_Meteor,
    Action_Miracle,
    Action_MultiPunish,
    Action_Mycotoxin,
    Action_Phoenix,
    Action_Punish,
    Action_Sanctuary,
    Action_SilentWorld,
    Action_StealMagic,
    Action_Submission,
    Action_SuperDispel,
    Action_SwordDance,
    Action_ThunderStorm,
    Action_Timestop,
    Action_Twilight,
    AdditionAction,
    BambooAction,
    BambooAttack,
    BreathAction,
    ConcentrateAction,
    ConcentrateAttack,
    CounterAttack,
    EachObjParticleAction,
    FadeInOutAction,
    FadeOutAttack,
    FlashAction,
    MAEffectAction,
    MCSpinParticleAction,
    MultiShotAction,
    MultiSpreadAction,
    NoEffectAction,
    NormalAction,
    NormalAttack,
    ParticleAction,
    ParticleAttack,
    ShortenAction,
    ShortenAttack,
    ShotAction,
    ShotAttack,
    SpinParticleAction,
    SpinParticleAttack,
    SpinShotAction,
    SpotLightAction,
    SpreadAction,
    SpreadAttack,
    SubConcentrateAction,
    SubConcentrateAttack,
    SubSpreadAction,
    UpParticleAction,
    WeaponRainAction,
    WeaponRainAttack,
};

inline constexpr std::size_t kActionClassCount = static_cast<std::size_t>(ActionClass::WeaponRainAttack) + 1;

// The class's own name ("CNormalAttack"), as traces and dumps show it.
std::string_view ActionClassName(ActionClass cls);

// A class's literal parameters in the order its constructor takes them. Kept
// as doubles: every integer, colour and blend word the recipes use is exact in
// a double, and speeds need the fraction.
inline constexpr std::size_t kMaxActionLiterals = 12;

struct ActionLiterals {
    std::uint8_t count = 0;
    std::array<double, kMaxActionLiterals> values{};

    // Literal `i` as an integer, an ARGB colour (-1 is 0xffffffff) or a
    // double; a literal the tuple does not have reads 0.
    std::int32_t Int(std::size_t i) const;
    std::uint32_t Colour(std::size_t i) const;
    double Real(std::size_t i) const;
};

struct ActionRecipeLevel {
    ActionClass cls = ActionClass::NoEffectAction;
    ActionLiterals literals;
};

inline constexpr std::int32_t kActionRecipeCount = 487;  // action numbers 0 to 486
inline constexpr std::int16_t kNoBuildSound = -1;

struct ActionRecipe {
    std::int16_t sound = kNoBuildSound;  // played before the build while the sound option is on
    bool blockingEndsEarly = false;      // stops holding the clock after frame 64
    bool baseConstructor = false;        // built by its base class's constructor, then its own type
    std::array<ActionRecipeLevel, 3> levels;  // level blocks 1, 2, 3
};

// The recipe of action `number`, 0 to 486 (callers check the range).
const ActionRecipe& ActionRecipeFor(std::int32_t number);

}  // namespace qm
