#pragma once
// A recording device, a fresh game folder with effect images and a seeded
// random pool for the effect tests.
#include <gtest/gtest.h>

#include <vector>

#include "battle/effects/ActionEffect.h"
#include "field/objects/MoveObj.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm::test {

class BattleEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        ForgetBattleEffectImages();
        DsfmtInitGenRand(g_Input->random, 20240611);
    }
    void TearDown() override {
        DestroyTextureCache();
        ForgetBattleEffectImages();
        g_Framework.Reset();
    }
    // A plain picture under effect image name NNN.
    static void WriteEffectImage(const char* number, int w, int h) {
        const std::vector<Colour> texels(static_cast<std::size_t>(w * h), 0xffc0c0c0);
        WriteGameImage((std::string("data_r\\battleeffect\\") + number).c_str(), RgbaPicture(w, h, texels));
    }
    // The random pool as it will be after `draws` more draws.
    static DsfmtState PoolAfter(int draws) {
        DsfmtState copy = g_Input->random;
        DsfmtDiscard(copy, draws);
        return copy;
    }
    // A walker standing at (x, y), drawn where it stands.
    static void Stand(CMoveObj& unit, double atX, double atY) {
        unit.x = atX;
        unit.y = atY;
    }
    std::vector<const RecordedCall*> Draws() const { return device.Draws(); }

    TempGameFolder folder;
    RecordingGraphicsDevice device;
};

}  // namespace qm::test
