// The name of the action over a unit in a fight, drawn on the real renderer
// as the fight draws it: its letters read light on the dark box under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/units/NameLabelCache.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/character/PlayerCharacter.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/GameHarness.h"
#include "support/HeadlessGl.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr int kLabelX = 512, kLabelY = 300;

// A black screen with the unit's action label over it.
class ActionLabelOverBlack final : public CMenuData {
public:
    explicit ActionLabelOverBlack(CBattleObj& unit) : unit_(unit) {}
    void Draw() override {
        // The whole 1024 by 768 screen is painted opaque black first, so a light pixel read back
        // later comes from the label and not from anything drawn earlier in the frame.
        SetBlendMode(0);
        constexpr Colour kBlack = 0xff000000;
        FillRectangle(0, 0, 1024, 768, CornerColours{kBlack, kBlack, kBlack, kBlack});
        unit_.DrawActionLabel(kLabelX, kLabelY, 1.0, 255, false);
    }

private:
    CBattleObj& unit_;
};

// Tests the weakest of the three channels, so a strong hue does not pass: 0xffc0c0c0 is light,
// 0xffffff00 is not, its blue being 0.
bool Light(Colour pixel) {
    return std::min({(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff}) >= 0xc0;
}

TEST(ActionLabelReadBackTest, TheActionsNameReadsLightOnItsDarkBox) {
    std::string error;
    IWindow* window = test::HeadlessGlWindow(&error);
    ASSERT_NE(window, nullptr) << error;
    test::GameHarness game(window->Device());
    ASSERT_TRUE(game.Start());
    g_NameLabelCache.Setup();
    ASSERT_NE(g_NameLabelCache.texture, nullptr);

    CPlayerCharacter character;
    CPlayerObj unit;
    unit.character = &character;
    unit.InitBattleState(3, 100, 100);
    unit.actionNumber = 1;
    // Row 1 is the unit's actionNumber; an empty name would leave no letters to find.
    ASSERT_GT(std::string(g_ComSkillTable[1].text).size(), 0u);
    g_MenuRoot.next = std::make_unique<ActionLabelOverBlack>(unit);
    game.Frames(2);

    const std::vector<Colour> screen = g_Framework.device->ReadPixels(0);
    // Read only after the frames have run, under the same action number.
    const int width = g_NameLabelCache.labels.at(1).width;
    ASSERT_GT(width, 0);
    int light = 0;
    // The band is centred on kLabelX with two pixels to spare each side: a width of 60 scans x
    // from 480 to 543.
    for (int y = kLabelY; y < kLabelY + CNameLabelCache::kLabelHeight; ++y)
        for (int x = kLabelX - width / 2 - 2; x < kLabelX + width / 2 + 2; ++x)
            light += Light(screen[static_cast<std::size_t>(y) * 1024 + x]) ? 1 : 0;
    EXPECT_GT(light, width) << "the label's letters over its box";

    // The menu holds a reference to the local unit, so it must go first.
    g_MenuRoot.next.reset();
    ResetUnitDrawingResources();
}

}  // namespace
}  // namespace qm
