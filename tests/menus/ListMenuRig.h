#pragma once
// The game through the real frame driver with a list menu opened on a probe
// menu: the pointer, the keys, the sounds played and what is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "game/record/ConsumableSlot.h"
#include "game/record/GameRecord.h"
#include "platform/KeyCodes.h"
#include "seed/StateSeeder.h"
#include "support/GameHarness.h"
#include "support/Polling.h"
#include "support/SoundRecord.h"
#include "ui/MenuData.h"

namespace qm::test {

inline constexpr int kCancelKey = 0x2C;  // Z

// Stands below the menu under test, as the menu that opened it.
class OpenerMenu final : public CMenuData {
public:
    void OnFocus() override { ++focusReturns; }
    int focusReturns = 0;
};

// The seeded game (five members, two of one class, a stock with one item at
// its most and one run out, loot waiting in the expedition's bag), with a
// consumable carried, on an expedition's map with the mode running under the
// menus: the state every menu is met in.
inline void StandOnAnExpeditionOfTheSeededGame(GameHarness& game) {
    tools::SeedSampleState(g_GameRecord);
    g_GameRecord.consumableSlots[0] = CConsumableSlot(573);
    g_GameRecord.consumableSlots[0].charge.Set(50);
    g_GameRecord.consumableSlotsInUse = 1;
    ChangeMap(3, 0, 0);
    game.Frames(45);
    g_MapMode.villageFlag = 0;
    g_MapMode.entryTimer = 0;
    // Out of the village the party takes commands again: it leaves the middle
    // of the view for its rally point and comes to rest there.
    game.Frames(90);
}

class ListMenuRig {
public:
    ListMenuRig() {
        EXPECT_TRUE(game.Start());
        g_SeVolumeOption = 100;
        sounds = std::make_unique<SoundRecord>(game.folder.Path() / "sounds.log");
        // On an expedition's map, in view.
        g_MapMode.villageFlag = 0;
        g_MapMode.entryTimer = 0;
        g_MenuRoot.next = std::make_unique<OpenerMenu>();
        opener = static_cast<OpenerMenu*>(g_MenuRoot.next.get());
    }

    // Opens `id` on the opener and lets its windows open; the sounds of the
    // opening are taken.
    CMenuData* Open(std::int32_t id, std::int32_t param = 0) {
        menu = OpenMenu(opener, id, param);
        game.Frames(7);
        MenuSounds();
        return menu;
    }
    // The effects played since the last look, without the music (the
    // numbers below 4, which the running mode starts).
    std::vector<int> MenuSounds() {
        std::vector<int> effects;
        for (const int number : sounds->Take())
            if (number >= 4) effects.push_back(number);
        return effects;
    }
    // The pointer to a point, then a click there.
    void ClickAt(int x, int y) {
        game.MoveMouse(x, y);
        MenuSounds();
        game.Click();
    }
    bool OnChain(const CMenuData* wanted) const {
        for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get())
            if (m == wanted) return true;
        return false;
    }
    // Frames until `wanted` leaves the chain, for as long as another thread
    // it waits on (the export's writer) may take: a test frame takes
    // microseconds, so no count of them measures that thread's time.
    bool FramesUntilOffChain(const CMenuData* wanted) {
        return PollUntil(
            [&] {
                if (!OnChain(wanted)) return true;
                game.device.ClearRecord();
                game.Frame();
                return false;
            },
            kThreadPatience);
    }
    // The menu on top of the chain.
    static const CMenuData* Top() {
        const CMenuData* top = &g_MenuRoot;
        while (top->next != nullptr) top = top->next.get();
        return top;
    }

    GameHarness game;
    std::unique_ptr<SoundRecord> sounds;
    OpenerMenu* opener = nullptr;
    CMenuData* menu = nullptr;
};

// What a click or key at a probed place decided.
enum class Outcome { kNothing, kFirstRow, kLastRow };

// A click at (dx, dy) from a list window's corner and what it decides.
struct RowAreaProbe {
    int dx, dy;
    Outcome outcome;
};

// The edges of the row area of a list `width` wide and `height` high: from 16
// in at the left and top to 10 in at the right and `bottomInset` (16 or 10)
// at the bottom, ends exclusive. Below the rows (which end 16 above the
// bottom, or sooner in a list shorter than its window) the last row is taken.
inline std::vector<RowAreaProbe> RowAreaProbes(int width, int height, int bottomInset = 16) {
    std::vector<RowAreaProbe> probes = {
        {15, 16, Outcome::kNothing},  // left of the rows
        {16, 16, Outcome::kFirstRow},
        {width - 11, 16, Outcome::kFirstRow},
        {width - 10, 16, Outcome::kNothing},  // the right inset
        {16, 15, Outcome::kNothing},          // above the rows
        {16, height - 17, Outcome::kLastRow},
    };
    if (bottomInset < 16) probes.push_back({16, height - bottomInset - 1, Outcome::kLastRow});
    probes.push_back({16, height - bottomInset, Outcome::kNothing});  // the bottom inset
    return probes;
}

// Checks a probe's outcome: nothing decided (the menu open, nothing above it,
// no sound), or the first or last row's choice taken.
template <class Case>
void ExpectOutcome(ListMenuRig& rig, const Case& c, Outcome outcome) {
    switch (outcome) {
        case Outcome::kNothing:
            EXPECT_EQ(rig.menu->state, 0);
            EXPECT_EQ(rig.menu->next, nullptr);
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
            break;
        case Outcome::kFirstRow:
            EXPECT_TRUE(c.firstRowTaken(rig));
            break;
        case Outcome::kLastRow:
            EXPECT_TRUE(c.lastRowTaken(rig));
            break;
    }
}

// Cancel closed the menu with sound 10.
inline bool ClosedWithCancelSound(ListMenuRig& rig) {
    return rig.menu->state >= 1 && rig.MenuSounds() == std::vector<int>{10};
}

// Opens `id` with `param` over the rig's opener. A parameter the menu takes
// opens it with sound 9 alone; one it refuses plays 11 (then the opening's 9)
// and the menu has left the chain a few frames later.
inline void ExpectParameterAnswer(ListMenuRig& rig, std::int32_t id, std::int32_t param, bool opens) {
    CMenuData* menu = OpenMenu(rig.opener, id, param);
    ASSERT_NE(menu, nullptr);
    const std::vector<int> sounds = rig.MenuSounds();
    if (opens) {
        EXPECT_EQ(menu->state, 0);
        EXPECT_EQ(sounds, std::vector<int>{9});
        return;
    }
    EXPECT_GE(menu->state, 1);
    EXPECT_EQ(sounds, (std::vector<int>{11, 9}));
    rig.game.Frames(7);
    EXPECT_FALSE(rig.OnChain(menu));
}

}  // namespace qm::test
