// What a member's own learned skills do to its party on the running game's
// field, with the game's own tables: a shrine maiden casting what she learns
// beside her party lays no ailment on it, and a black mage's first spell
// strikes a first-field enemy as hard as a member's blow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/StatusData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace members_own_skills_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kShrineMaiden = 19;
constexpr std::int32_t kSlime = 0;
constexpr std::int32_t kFirstAutoSkill = 2048;
constexpr int kPartySize = 3;
// The effect kinds that lay statuses: one status, and the masks of 0 to 31,
// 32 to 63 and 64 to 95.
constexpr std::uint64_t kLaysStatuses = 0x4 | 0x200 | 0x400 | 0x10000;

class MembersOwnSkillsInPlay : public ::testing::Test {
protected:
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }
    static CPlayerObj& Unit(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // A slime `tiles` tiles east of member 0, once it has appeared.
    CEnemyObj* SpawnSlime(int tiles) { return test::SpawnEnemyEastOf(game_, Unit(0), kSlime, tiles); }
    // The ailments (statuses of the bad kind) `unit` holds, by name.
    static std::string Ailments(const CPlayerObj& unit) {
        std::string names;
        for (std::int32_t status = 0; status < kStatusCount; ++status) {
            const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
            if (record.Kind() == CStatusData::kBadKind && unit.HasStatus(status))
                names += Cp932ToUtf8(record.GetText()) + " ";
        }
        return names;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
    CEnemyObj* slime_ = nullptr;
};

// The shrine maiden (member 0) casts every skill of her tree that lays a
// status, at its highest level, three times as her tactics would aim it: at
// a slime three tiles east for a skill of the enemies' side, else on
// herself, with two warriors beside her. Afterwards no member of her party
// holds an ailment. ("静寂の世界", which laid 睡眠, 麻痺 and 沈黙 on friend
// and foe within 6 of her, put her own party to sleep.)
TEST_F(MembersOwnSkillsInPlay, AShrineMaidensSkillsLayNoAilmentOnHerParty) {
    ASSERT_TRUE(game_.StartOnMap(kField, {kShrineMaiden, kWarrior, kWarrior}));
    CPlayerObj& maiden = Unit(0);
    int cast = 0;
    for (const JobSkillEntry& entry : g_PlayerJobTable[kShrineMaiden].skills) {
        if (entry.skillId >= kFirstAutoSkill) continue;
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(entry.skillId)];
        if ((skill.effectMask & kLaysStatuses) == 0) continue;
        SCOPED_TRACE(testing::Message() << "skill " << skill.id << " " << Cp932ToUtf8(skill.GetText()));
        const bool atEnemies = (skill.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideEnemies;
        for (int time = 0; time < 3; ++time) {
            std::int32_t target = maiden.index;
            if (atEnemies) {
                if (slime_ == nullptr || slime_->active == 0 || slime_->GetHP() <= 0) slime_ = SpawnSlime(3);
                ASSERT_NE(slime_, nullptr);
                target = slime_->index;
            }
            ASSERT_NE(CreateAction(g_MapMode, &maiden, skill.id, skill.levelCount, target, 0, 0, 0), nullptr);
            for (int frame = 0; frame < 600 && test::IsActing(maiden); ++frame) game_.Frame();
            ASSERT_FALSE(test::IsActing(maiden));
        }
        ++cast;
        for (int slot = 0; slot < kPartySize; ++slot) EXPECT_EQ(Ailments(Unit(slot)), "") << "member " << slot;
    }
    EXPECT_GE(cast, 5) << "her tree lays statuses with several skills";
}

// A black mage who has just taken the job (level 10, 魔力 35) casts her
// first spell, "マジックシュート" at level 1, at a first-field slime two
// tiles east, five times, each at a fresh slime. The spell raises the
// caster's 魔力 to the power 1.5 and meets no defence, no element and, at
// level 10, no caster's level bonus: 35^1.5 = 35 x 5.916 = 207.1, spread by
// 0.975 to 1.025 and one more at most: 201 to 213 whole HP, the pop-up the
// player reads. That is a member's blow: the sample party's warrior of
// level 20 (腕力 45 on the slime's defence 3, weapon rate 4) strikes the
// same slime for (45 - 3) x 4 = 168. (At power 100, 魔力 to the power 1,
// the spell dealt 35, a fifth of that blow.)
TEST_F(MembersOwnSkillsInPlay, ABlackMagesFirstSpellHitsAsHardAsAMembersBlow) {
    constexpr std::int32_t kBlackMage = 8, kEntryLevel = 10, kMagicShoot = 93;
    ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kField, kEntryLevel, kBlackMage));
    CPlayerObj& mage = Unit(0);
    ASSERT_EQ(mage.CompareMagic(), 35) << "the band below is worked from a 魔力 of 35";
    for (int cast = 0; cast < 5; ++cast) {
        CEnemyObj* slime = test::SpawnEnemyEastOf(game_, mage, kSlime, 2);
        ASSERT_NE(slime, nullptr);
        const std::int32_t before = g_GameRecord.statistics.totalDamage;
        ASSERT_NE(CreateAction(g_MapMode, &mage, kMagicShoot, 1, slime->index, 0, 0, 0), nullptr);
        for (int frame = 0; frame < 600 && test::IsActing(mage); ++frame) game_.Frame();
        ASSERT_FALSE(test::IsActing(mage));
        const std::int32_t dealt = g_GameRecord.statistics.totalDamage - before;
        EXPECT_GE(dealt, 201) << "cast " << cast;
        EXPECT_LE(dealt, 213) << "cast " << cast;
        EXPECT_LE(slime->GetHP(), 0) << "a first-field slime (50 HP) falls to one spell";
    }
}

}  // namespace members_own_skills_in_play
}  // namespace qm
