/*
 * Each notice sets up its window and asks for the map change in its constructor, so the change is
 * requested before the first Draw. Draw then lays the text over the window its base class has
 * drawn.
 */
#include "menus/results/WipeOutNotices.h"

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::int32_t kWipeOutVillageMap = 1;

void DrawMessage(const CPlaneWindow& window, const char* text) {
    DrawWindowText(window, 0, text, -8, -8, 0, TextFormat::Centre | TextFormat::VCentre);
}

}  // namespace

// A wipe-out in a tutorial ends the tutorial and goes to the opening instead.
CAllDeathMenu::CAllDeathMenu() {
    window_.Setup(392, 320, 240, 50);
    ChangeMap(g_Tutorial != nullptr ? kTargetOpeningDemo : kWipeOutVillageMap, g_MapMode.areaNumber, 0);
}

void CAllDeathMenu::Draw() {
    CPlaneWindowMenu::Draw();
    DrawMessage(window_, "全滅した･･････。");
}

CAllRetireMenu::CAllRetireMenu() {
    window_.Setup(392, 320, 240, 65);
    // No tutorial test here: this notice leads to the village map in either case.
    ChangeMap(kWipeOutVillageMap, g_MapMode.areaNumber, 0);
}

void CAllRetireMenu::Draw() {
    CPlaneWindowMenu::Draw();
    DrawMessage(window_, "メンバーがいなくなりました。\n教会に戻ります。");
}

}  // namespace qm
