#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "battle/actions/generic/PlainActions.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/DamageResolution.h"
#include "data/DataTables.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "support/BattleUnitFixture.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/FakeMapUnitSeam.h"
#include "support/LogCapture.h"
#include "support/RunActions.h"

namespace qm {
namespace {

using Notice = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // listener slot, event, value

class ActionFactoryTest : public test::BattleUnitFixture {
protected:
    ActionFactoryTest() : seam(test::InstallFakeSeam(*map)) {
        // The enemy listens for the map's special-condition events.
        map->spCondListeners.push_back(&enemy);
    }
    // The events the listener heard, as (event, value).
    std::vector<std::pair<std::int32_t, std::int32_t>> Heard() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const auto& [slot, code, value] : seam.notices) out.emplace_back(code, value);
        return out;
    }
    static void GiveRecord(std::int32_t number, std::uint32_t flagWord) {
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(number, flagWord, 0, "x", 0, {{0, 0, 0, 0, 5, 0, 0, {}}});
    }

    test::FakeMapUnitSeam& seam;
};

TEST_F(ActionFactoryTest, PartyAndEnemyActionsSendTheirEventsByTargetSlotAndFlagWord) {
    struct Case {
        const char* what;
        bool enemyActs;
        std::uint32_t flagWord;
        std::int32_t targetSlot;
        std::vector<std::pair<std::int32_t, std::int32_t>> heard;
    };
    const std::vector<Case> cases = {
        {"attack on another party slot", false, 0x101, 1, {{0, 0x101}, {7, 0x101}}},
        {"attack on its own slot", false, 0x101, kUnitSlot, {{0, 0x101}}},
        {"attack on an enemy slot", false, 0x101, 5, {{0, 0x101}}},
        {"healing on another party slot", false, 0x202, 1, {{0, 0x202}}},
        {"an enemy's attack on a party slot", true, 0x101, 1, {{1, 8}}},
    };
    for (const Case& c : cases) {
        seam.notices.clear();
        map->runningActions.clear();
        GiveRecord(8, c.flagWord);
        CBattleObj& actor = c.enemyActs ? static_cast<CBattleObj&>(enemy) : unit;
        ASSERT_NE(CreateAction(*map, &actor, 8, 1, c.targetSlot, 0, 0, 0), nullptr) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
        EXPECT_EQ(map->runningActions.size(), 1u) << c.what;
    }
}

TEST_F(ActionFactoryTest, TheFallChoosesByLevelAndSendsItsEventFirst) {
    GiveRecord(6, 0x8);
    test::ClearCreatedActions();
    ASSERT_NE(CreateAction(*map, &unit, 6, 1, kEnemySlot, 0, 0, 0), nullptr);
    EXPECT_EQ(Heard(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{6, kEnemySlot}, {0, 0x8}}));
    EXPECT_EQ(test::CreatedActions().back().cls, ActionClass::ParticleAction);

    seam.notices.clear();
    CAction* third = CreateAction(*map, &unit, 6, 3, kEnemySlot, 0, 0, 0);
    EXPECT_NE(dynamic_cast<CNoEffectAction*>(third), nullptr);
    EXPECT_EQ(Heard(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0x8}}));

    // A level outside the record's three builds nothing and tells nobody, for
    // every number.
    seam.notices.clear();
    const std::size_t running = map->runningActions.size();
    for (const std::int32_t number : {6, 8, 261}) {
        for (const std::int32_t level : {0, 4}) {
            EXPECT_EQ(CreateAction(*map, &unit, number, level, kEnemySlot, 0, 0, 0), nullptr) << number << " " << level;
        }
    }
    EXPECT_TRUE(seam.notices.empty());
    EXPECT_EQ(map->runningActions.size(), running);
}

TEST_F(ActionFactoryTest, TheRisingLightIsBuiltAtItsFirstLevelOnly) {
    const std::array<ActionClass, 3> expected{ActionClass::UpParticleAction, ActionClass::NoEffectAction,
                                              ActionClass::NoEffectAction};
    for (std::int32_t level = 1; level <= 3; ++level) {
        test::ClearCreatedActions();
        ASSERT_NE(CreateAction(*map, &unit, 261, level, kEnemySlot, 0, 0, 0), nullptr);
        EXPECT_EQ(test::CreatedActions().back().cls, expected[static_cast<std::size_t>(level - 1)]) << level;
    }
}

TEST_F(ActionFactoryTest, NumbersOutsideTheSkillTableBuildNothingAndTheEmptyRowsBuildNoEffect) {
    for (const std::int32_t number : {-1, 512, 100000}) {
        EXPECT_EQ(CreateAction(*map, &unit, number, 1, kEnemySlot, 0, 0, 0), nullptr) << number;
    }
    EXPECT_TRUE(map->runningActions.empty());
    EXPECT_TRUE(seam.notices.empty());
    for (const std::int32_t number : {487, 511}) {
        CAction* made = CreateAction(*map, &unit, number, 2, kEnemySlot, 0, 0, 0);
        EXPECT_NE(dynamic_cast<CNoEffectAction*>(made), nullptr) << number;
    }
}

TEST_F(ActionFactoryTest, AnEmptyTargetSlotGivesAnEmptyTargetList) {
    GiveRecord(8, 0x101);
    CAction* made = CreateAction(*map, &unit, 8, 1, 40, 0, 0, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->targetCount, 0);
    EXPECT_TRUE(made->effects.empty());
}

TEST_F(ActionFactoryTest, TheUseLineComesBeforeTheActionAndTheSoundOptionChangesNothingBuilt) {
    GiveRecord(21, 0x101);  // a shrinking attack with a build sound
    for (const std::int32_t option : {0, 50}) {
        g_GameRecord.OptionWord(kSeVolumeWord) = option;
        map->runningActions.clear();
        const std::size_t lines = map->log.size();
        CAction* made = CreateAction(*map, &unit, 21, 1, kEnemySlot, 1, 1, 1);
        ASSERT_NE(made, nullptr) << option;
        EXPECT_EQ(map->log.size(), lines + 1) << option;
        EXPECT_EQ(made->effects.size(), 1u) << option;  // the shrinking picture on the enemy
        EXPECT_TRUE(made->blocking && made->countsForRecord) << option;
    }
}

TEST_F(ActionFactoryTest, AClassNoFamilyBuildsIsReportedOnceAndItsHitStillResolves) {
    // No row names such a class; a value past the last class stands for one a
    // later row might name.
    const auto unnamed = static_cast<ActionClass>(kActionClassCount);
    // A record whose hit writes one map-log line.
    const std::vector<std::int32_t> values(static_cast<std::size_t>(EffectValueCount(hit_kinds::kFieldEffect)), 0);
    g_ComSkillTable[40].Set(40, 0x101, 0, "field", hit_kinds::kFieldEffect, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, values}});
    test::LogCapture log;
    for (int time = 0; time < 2; ++time) {
        const CAction prototype(*map, &unit, 40, 1, kEnemySlot, false, false);
        std::unique_ptr<CAction> made = MakeActionOfClass(unnamed, ActionLiterals{}, prototype, *map);
        ASSERT_NE(dynamic_cast<CNoEffectAction*>(made.get()), nullptr) << time;
        const std::size_t lines = map->log.size();
        EXPECT_TRUE(made->Update(*map));
        EXPECT_EQ(map->log.size(), lines + 1) << time << ": the hit resolves at frame 0";
        EXPECT_EQ(made->endCountdown, 23) << time;  // finished at frame 0: 24 frames, one gone
    }
    std::size_t reports = 0;
    for (const test::LoggedLine& line : log.lines)
        reports += line.level == LogLevel::Error && line.text.find("built by no family") != std::string::npos;
    EXPECT_EQ(reports, 1u) << log.Text();
}

std::string TypeName(const CAction& action) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(action).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text != nullptr ? text : typeid(action).name();
    std::free(text);
    return name;
}

TEST_F(ActionFactoryTest, EveryClassIsBuiltByExactlyOneFamilyAsItsOwnType) {
    InitComSkillTable();
    test::InitEnemyJobTableAndItsSources();
    for (std::size_t index = 0; index < kActionClassCount; ++index) {
        const auto cls = static_cast<ActionClass>(index);
        const std::string name(ActionClassName(cls));
        // Made from the first row that names it, with that row's literals.
        std::int32_t number = -1;
        std::int32_t level = 0;
        for (std::int32_t n = 0; n < kActionRecipeCount && number < 0; ++n) {
            for (std::int32_t l = 1; l <= 3 && number < 0; ++l) {
                if (ActionRecipeFor(n).levels[static_cast<std::size_t>(l - 1)].cls != cls) continue;
                number = n;
                level = l;
            }
        }
        ASSERT_GE(number, 0) << name << " is named by no row";
        const ActionLiterals& literals = ActionRecipeFor(number).levels[static_cast<std::size_t>(level - 1)].literals;
        std::vector<std::string> built;
        for (const FamilyActionMaker family : ActionFamilyMakers()) {
            map->runningActions.clear();
            const CAction prototype(*map, &unit, number, level, kEnemySlot, false, false);
            const std::unique_ptr<CAction> made = family(cls, literals, prototype, *map);
            if (made != nullptr) built.push_back(TypeName(*made));
        }
        EXPECT_EQ(built, std::vector<std::string>{"qm::" + name}) << "action " << number << " level " << level;
        enemy.character->hp.Set(50);
        unit.character->hp.Set(50);
    }
}

TEST_F(ActionFactoryTest, EveryNumberAtEveryLevelBuildsItsClassOrNothing) {
    InitComSkillTable();
    // The enemy kinds as the game has them: a summoned enemy takes its kind's record.
    test::InitEnemyJobTableAndItsSources();
    for (std::int32_t number = 0; number < kActionNumberCount; ++number) {
        for (std::int32_t level = 0; level <= 4; ++level) {
            test::ClearCreatedActions();
            map->runningActions.clear();
            CAction* made = CreateAction(*map, &unit, number, level, kEnemySlot, 0, 0, 0);
            if (level < 1 || level > 3) {
                EXPECT_EQ(made, nullptr) << number << " " << level;
                continue;
            }
            ASSERT_NE(made, nullptr) << number << " " << level;
            const ActionClass expected = number < kActionRecipeCount
                                             ? ActionRecipeFor(number).levels[static_cast<std::size_t>(level - 1)].cls
                                             : ActionClass::NoEffectAction;
            EXPECT_EQ(test::CreatedActions().back().cls, expected) << number << " " << level;
            // Run it as the map does until it ends (the last boss's fall takes
            // 812 frames); the lasting field actions run until removed.
            for (int frame = 0; frame < 900 && !map->runningActions.empty(); ++frame) test::RunActionsOnce(*map);
            const bool lasting = number == 320 || number == 346 || number == 384 || number == 407 || number == 415 ||
                                 number == 416 || number == 421;
            EXPECT_EQ(map->runningActions.empty(), !lasting) << number << " " << level << " never ended";
        }
        enemy.character->hp.Set(50);
        unit.character->hp.Set(50);
    }
}


// Number 0 is the plain attack, whose constructor resolves its hit at once.
constexpr std::int32_t kAttackNumber = 0;
// The reactive armour: a hit taken makes its wearer answer with an action.
constexpr std::int32_t kReplySkill = 146;

class ActionFactoryOrderTest : public ActionFactoryTest {
protected:
    // A strike of the user's strength that always lands.
    static void GiveStrike(std::int32_t number) {
        g_ComSkillTable[static_cast<std::size_t>(number)].Set(
            number, 0x101, 0, "strike", hit_kinds::kDamage, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {100, 0x100, 0, 0, -1}}});
    }
    // `who` answers every hit taken with `number` at level 1.
    static void AnswerWith(CBattleCharacter& who, std::int32_t number) {
        g_AutoSkillTable[kReplySkill].levels[0] = {number, 1};
        ASSERT_TRUE(who.AddAutoSkill(kReplySkill, 1));
    }
    ActionFactoryOrderTest() {
        InitAutoSkillTable();
        unit.character->strength.Set(30);
        enemy.enemy.strength.Set(30);
    }
};

TEST_F(ActionFactoryOrderTest, TheUseLineComesBeforeTheLineOfAHitResolvedWhileBuilding) {
    const std::vector<std::int32_t> values(static_cast<std::size_t>(EffectValueCount(hit_kinds::kFieldEffect)), 0);
    g_ComSkillTable[kAttackNumber].Set(kAttackNumber, 0x101, 0, "hit", hit_kinds::kFieldEffect,
                                       {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, values}});
    map->log.Clear();
    ASSERT_NE(CreateAction(*map, &unit, kAttackNumber, 1, kEnemySlot, 0, 1, 0), nullptr);
    ASSERT_EQ(map->log.size(), 2u);
    // Newest first: the field line of the hit, then the use line under it.
    EXPECT_NE(map->log[0].message.find("フィールド"), std::string::npos) << map->log[0].message;
    EXPECT_EQ(map->log[1].message, "Ann の hit ！");
}

TEST_F(ActionFactoryOrderTest, AnAnswerMadeWhileBuildingIsAppendedBeforeTheActionThatCausedIt) {
    GiveStrike(kAttackNumber);
    GiveRecord(8, 0x101);  // the answer: a picture on the attacker, no effect kind
    AnswerWith(enemy.enemy, 8);
    test::ClearCreatedActions();
    CAction* made = CreateAction(*map, &unit, kAttackNumber, 1, kEnemySlot, 0, 0, 0);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(map->runningActions.size(), 2u);
    EXPECT_EQ(map->runningActions[0]->actor, &enemy);
    EXPECT_EQ(map->runningActions[0]->actionNumber, 8);
    EXPECT_TRUE(map->runningActions[0]->firstResolution) << "a reply to another's hit keeps its first-hit gamble";
    EXPECT_EQ(map->runningActions[1].get(), made);
    ASSERT_EQ(test::CreatedActions().size(), 2u);
    EXPECT_EQ(test::CreatedActions()[0].actorSlot, kEnemySlot);
    EXPECT_EQ(test::CreatedActions()[1].actorSlot, kUnitSlot);
}

TEST_F(ActionFactoryOrderTest, TwoUnitsAnsweringEachOtherStopAtTheNestingCap) {
    // Number 1 is a plain attack too (an answer names a number above 0).
    GiveStrike(1);
    AnswerWith(enemy.enemy, 1);
    AnswerWith(*unit.character, 1);
    test::ClearCreatedActions();
    ASSERT_NE(CreateAction(*map, &unit, 1, 1, kEnemySlot, 0, 0, 0), nullptr);
    // Each answer nests two resolutions (the hit's and its damage's): the
    // attack answered at depth 2, the answers made at 4 and 6 answered too,
    // the one at 8 was refused. The attack and three answers, each by the
    // other side.
    const auto& made = test::CreatedActions();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(map->runningActions.size(), made.size());
    EXPECT_EQ(ResolutionDepth(), 0);
    for (std::size_t i = 0; i + 1 < made.size(); ++i)
        EXPECT_NE(made[i].actorSlot, made[i + 1].actorSlot) << i;
    // The outermost, made last, is the party unit's own attack.
    EXPECT_EQ(made.back().actorSlot, kUnitSlot);
}

}  // namespace
}  // namespace qm
