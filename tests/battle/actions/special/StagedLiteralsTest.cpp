// The staged actions as the factory builds them from their numbers: the
// colours, bits, blend words, intervals, sizes and map numbers each number
// gives its class, and the sound of the status copy's gathering. Each value
// is taken by hand from the actions' own descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actions/special/FieldActions.h"
#include "battle/actions/special/PowerActions.h"
#include "battle/actions/special/StagedActionFixture.h"
#include "battle/actions/special/StagedActions.h"
#include "battle/core/ActionFactory.h"
#include "battle/effects/ActionEffect.h"
#include "support/SoundLibraryLog.h"

namespace qm {
namespace {

// Builds the actions through CreateAction, so what is compared is what the factory gives each
// class for a number, read back from the finished object.
class StagedLiteralsTest : public test::StagedActionFixture {
protected:
    // Action `number` at level 1 made by the factory, as class T.
    template <typename T>
    T* Build(std::int32_t number) {
        // The record has to exist before the factory is asked for the number. Emptying
        // runningActions lets each built action start with no others in the list.
        Define(number);
        map->runningActions.clear();
        CAction* made = CreateAction(*map, &unit, number, 1, kEnemySlot, 0, 0, 0);
        // Gives null when the factory made nothing or made another class, which the callers'
        // ASSERT_NE reports before the pointer is used.
        return dynamic_cast<T*>(made);
    }
};

TEST_F(StagedLiteralsTest, EachAngelPowerHasItsColourBitAndBlend) {
    // The bits double with the number, 1 << (number - 461), so 461 has 1 and 467 has 64. The blend
    // is 2 except for 465, which takes 0x21002.
    const struct {
        std::int32_t number;
        std::uint32_t colour, bit;
        std::int32_t blend;
    } rows[] = {
        {461, 0xffff2020, 1, 2},  {462, 0xff2020ff, 2, 2},  {463, 0xff20ff20, 4, 2},        {464, 0xff808000, 8, 2},
        {465, 0xff808040, 16, 0x21002}, {466, 0xff808080, 32, 2}, {467, 0xffffffff, 64, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        const auto* action = Build<CAction_AngelPower>(r.number);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->colour, r.colour);
        EXPECT_EQ(action->length, 16);
        EXPECT_EQ(action->bit, r.bit);
        EXPECT_EQ(action->blend, r.blend);
        // No step has been run, so the motes looked at here were made while the action was being
        // built.
        ASSERT_FALSE(action->effects.empty());
        const auto* mote = dynamic_cast<const CTextureEffect*>(action->effects.front().get());
        ASSERT_NE(mote, nullptr);
        EXPECT_EQ(mote->blend, r.blend) << "the motes take the blend";
    }
}

TEST_F(StagedLiteralsTest, EachCurseWordHasItsIntervalSizeAndColour) {
    // 233 stands apart: its interval of 1 leaves no pause between bursts and its size is 192,
    // where the others wait 4 or 8 frames and have size 32.
    const struct {
        std::int32_t number, interval, size;
        std::uint32_t colour;
    } rows[] = {
        {232, 8, 32, 0xff406020}, {233, 1, 192, 0xff781010}, {234, 4, 32, 0xff401040}, {471, 8, 32, 0xff204080},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        const auto* action = Build<CAction_CurseWord>(r.number);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->interval, r.interval);
        EXPECT_EQ(action->size, r.size);
        EXPECT_EQ(action->colour, r.colour);
    }
}

TEST_F(StagedLiteralsTest, TheSecondMapsAndTheSanctuariesTakeTheirNumbers) {
    const struct {
        std::int32_t number, mapNumber;
        bool sacrifice;
    } maps[] = {{425, 235, false}, {426, 231, true}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.number);
        const auto* action = Build<CAction_Babyron>(m.number);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->mapNumber, m.mapNumber);
        EXPECT_EQ(action->sacrifice, m.sacrifice);
        EXPECT_EQ(action->length, 64);
        EXPECT_EQ(action->colour, 0xffffffffu);
    }
    const struct {
        std::int32_t number;
        std::uint32_t colour;
        std::int32_t blend;
    } lights[] = {{478, 0xff000000, 0x21002}, {480, 0xffffffff, 2}};
    for (const auto& l : lights) {
        SCOPED_TRACE(l.number);
        const auto* action = Build<CAction_Sanctuary>(l.number);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->colour, l.colour);
        EXPECT_EQ(action->length, 16);
        // Exactly one effect right after building, before a step, so front() is the light itself.
        ASSERT_EQ(action->effects.size(), 1u);
        const auto* light = dynamic_cast<const CTextureEffect*>(action->effects.front().get());
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->blend, l.blend);
    }
}

// The status copy plays 33 when it is made and 54 when its gathering comes
// at frame 12.
TEST_F(StagedLiteralsTest, TheStatusCopyGathersWithSound54AtFrame12) {
    test::SoundLibraryLog log{folder.Path() / "sound.log"};
    // The fixture turns the sound option off, and 33 is played while the action is being made, so
    // the option has to be on before Build.
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    const auto plays = [&log](int number) {
        // A play shows in the log as a warning that names the sound number. The character after
        // the digits closes the number, so a search for 33 does not also count 330.
        const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : log.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    };
    auto* action = Build<CAction_138>(138);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(plays(33), 1);
    std::vector<std::int32_t> frames;
    // The loop goes on to the action's end instead of stopping at frame 12, so a second play of 54
    // would add another entry and fail the comparison.
    while (action->endCountdown < 0 && action->frame < 100) {
        const std::int32_t f = action->frame;
        const int before = plays(54);
        Step(*action);
        if (plays(54) > before) frames.push_back(f);
    }
    EXPECT_EQ(frames, std::vector<std::int32_t>{12});
}

}  // namespace
}  // namespace qm
