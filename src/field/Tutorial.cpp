#include "field/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "field/map/MapBanners.h"
#include "field/map/MapMode.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "platform/Drawing.h"
#include "platform/Log.h"

namespace qm {

std::unique_ptr<CTutorial> g_Tutorial;

void EndTutorial() { g_Tutorial.reset(); }

namespace {

// The party the lesson plays with uses the first four jobs' tactics.
constexpr int kLessonJobs = 4;
// Screen points are held this far either way before they become integers.
constexpr double kFarPixels = 1 << 20;

int ScreenInt(double value) { return static_cast<int>(std::clamp(value, -kFarPixels, kFarPixels)); }

}  // namespace

std::int32_t FlashBoxAlpha(std::int32_t counter) {
    return static_cast<std::int32_t>(176.0 * std::sin(std::numbers::pi * counter / 96.0));
}

CTutorial::CTutorial(CMapMode* map) : map_(map != nullptr ? map : &g_MapMode) {
    messageWindow.Setup(212, 788, 600, 160, CPlaneWindow::kOpenFrame);
    messageWindow.colour = 0xffffffff;
}

CTutorial::~CTutorial() {
    // A lesson ended while it held the controls must not leave the game
    // reading an input object that no longer exists.
    ReleaseControls();
    ReleaseTexture(picture.texture, nullptr);
}

void CTutorial::ReleaseControls() {
    if (g_Input == &input) g_Input = &g_GlobalInput;
}

bool CTutorial::Start(std::int32_t number, std::int32_t tileX, std::int32_t tileY) {
    cameraTileX = tileX;
    cameraTileY = tileY;
    PrepareParty();
    char path[64];
    std::snprintf(path, sizeof path, "data_r\\event\\tutorial%04d", static_cast<int>(number));
    if (!controller.LoadEventScript(path)) return false;
    CEventThread* thread = controller.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    if (thread == nullptr) return false;
    controller.JumpToCommand(*thread, 0);
    return true;
}

void CTutorial::PrepareParty() {
    // Each lesson job fights with its first skill alone, whatever the
    // player's own game had set.
    for (int job = 0; job < kLessonJobs; ++job) {
        CTacticsSet& tactics = g_GameRecord.jobTactics[static_cast<std::size_t>(job)];
        tactics.Reset();
        const auto& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
        if (!skills.empty())
            tactics.slots[0] = {.enabled = 1, .condition = 1, .target = 1, .action = skills.front().skillId, .value = 1};
    }
}

void CTutorial::Update() {
    input.Update();
    if (titleCounter >= 0) ++titleCounter;
    if (flashBox.counter >= 0) ++flashBox.counter;
    const CEventThread* first = controller.FirstThread();
    if (first != nullptr && !first->free) {
        CMapMode& map = *map_;
        if (map.zoom > 1.0) map.zoom = std::max(map.zoom - 0.1, 1.0);
        if (cameraTileX > 0) map.cameraX += (cameraTileX * 32.0 + 16 - map.cameraX) / 16.0;
        if (cameraTileY > 0) map.cameraY += (cameraTileY * 32.0 + 16 - map.cameraY) / 16.0;
    }
    controller.RunScriptThreads();
    messageWindow.Update();
}

void CTutorial::TileToScreen(std::int32_t tileX, std::int32_t tileY, double& x, double& y) const {
    double originX = 0.0, originY = 0.0;
    map_->GetViewOrigin(originX, originY);
    x = (tileX * 32.0 - originX) * map_->zoom;
    y = (tileY * 32.0 - originY) * map_->zoom;
}

void CTutorial::DrawPicture() const {
    if (!picture.shown || picture.texture == nullptr) return;
    if ((picture.options & 1) != 0 && (map_->mapFrameCounter / 16) % 2 == 0) return;
    double x = picture.x, y = picture.y;
    if (picture.mapRelative) TileToScreen(picture.x, picture.y, x, y);
    const double width = picture.texture->width, height = picture.texture->height;
    // Option 2 measures x from the right edge: the picture's right side
    // stands x pixels from it.
    if ((picture.options & 2) != 0) x = 1024.0 - x - width;
    DrawTextureRect(picture.texture, 0, 0, 0, picture.texture->width, picture.texture->height, x, y, width, height);
}

void CTutorial::DrawFlashBox() const {
    if (flashBox.counter < 0 || flashBox.counter >= kFlashFrames) return;
    double x = flashBox.x, y = flashBox.y;
    if (flashBox.mapRelative) TileToScreen(flashBox.x, flashBox.y, x, y);
    const Colour colour = static_cast<Colour>(FlashBoxAlpha(flashBox.counter)) << 24 | 0xffffffu;
    const int left = ScreenInt(x), top = ScreenInt(y);
    FillRectangle(left, top, left + flashBox.width, top + flashBox.height, {colour, colour, colour, colour});
}

void CTutorial::Draw() {
    DrawPicture();
    DrawFlashBox();
    if (titleCounter >= 0 && titleCounter < kTitleFrames) DrawTitleBanner(title.data(), titleCounter);
    // A speed of 0 shows the whole text at once (the reveal divides by it).
    messageWindow.DrawText(g_GameRecord.OptionWord(kTextSpeedOption));
}

bool StartTutorialScript(CMapMode& map, std::int32_t number, std::int32_t cameraTileX, std::int32_t cameraTileY) {
    if (g_Tutorial == nullptr) return false;
    if (!g_Tutorial->Start(number, cameraTileX, cameraTileY)) {
        Log(LogLevel::Warning, "tutorial %d: no script to run; the lesson does not start", static_cast<int>(number));
        return false;
    }
    map.inputLock |= CTutorial::kLessonLock;
    return true;
}

}  // namespace qm
