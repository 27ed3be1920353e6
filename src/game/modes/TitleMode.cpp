/*
 * Runs the title menu from one frame counter and three items. Update tests each item against the
 * mouse at its current sliding position, stores its hover state and starts the chosen action; Draw
 * uses that stored state and the same slide, so picture and click area agree. A new game and the
 * tutorial both reset the game record before asking for a map change, while loading only opens a
 * menu and leaves the title running.
 */
#include "game/modes/TitleMode.h"

#include <algorithm>

#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "platform/Drawing.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"
#include "ui/Element.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr int kSlideFrames = 32;
constexpr int kFadeInFrames = 24;
constexpr int kItemWidth = 480;
constexpr int kItemHeight = 64;

constexpr int kNewGamePlace = 559;
constexpr int kTutorialPlace = 545;
constexpr int kTutorialSkillJob = 0;
constexpr int kTutorialSkillEntry = 3;
constexpr std::array kTutorialJobs = {0, 2, 1, 1, 3};
constexpr std::int32_t kTutorialLevel = 1;
constexpr std::int32_t kTutorialAge = 15;

constexpr const char* kCredits[] = {
    "Quillmarch　Ver 1.00",
    "この物語はフィクションです。登場する人物・団体・地名は架空のものです。",
};

void StartNewGame() {
    PlayMenuSound(kSoundDone);
    g_GameRecord.Reset();
    // OpeningMusicTrack tests this holder, not the slot inside it, so the choice of track does not
    // depend on the picture having loaded.
    g_NewGamePicture = std::make_unique<TextureSlot>(nullptr);
    LoadTexture(MakeDataPath("character\\075").c_str(), *g_NewGamePicture, kPictureColourKey);
    ChangeMap(kNewGamePlace, 1, 0);
}

void StartTutorial() {
    PlayMenuSound(kSoundDone);
    g_GameRecord.Reset();
    // Started before the party is built: achievement events raised from here on are dropped while
    // the linked tutorialRunning hook reports true.
    StartLinkedTutorial();
    for (int job : kTutorialJobs) AddPartyMember(g_GameRecord, kTutorialLevel, job, kTutorialAge, false);
    LearnSkill(g_GameRecord, kTutorialSkillJob, kTutorialSkillEntry, false);
    ChangeMap(kTutorialPlace, 1, 0);
}

}  // namespace

// The order must match the names Update binds to the items. Rows are 80 apart and 64 high, so two
// items are never hovered at once.
CTitleMode::CTitleMode()
    : items_{{{"はじめから", 500, 500, 736}, {"つづきから", 450, 580, 800}, {"チュートリアル", 400, 660, 864}}} {
    ChangeBgm(kTitleTrack, g_BgmState, 1);
}

int CTitleMode::SlidX(const CTitleMenuItem& item) const {
    // Frame 1 puts the item 62 pixels right of its rest; it moves left 2 a frame and arrives at
    // frame 32.
    return counter_ <= kSlideFrames ? item.x + (kSlideFrames - counter_) * 2 : item.x;
}

bool CTitleMode::Hit(CTitleMenuItem& item) const {
    const int x = SlidX(item);
    const bool hovered = g_Input->IsMouseInRect(x, x + kItemWidth, item.y, item.y + kItemHeight);
    // Only the change from not hovered to hovered plays the sound, so the old state must be read
    // before it is overwritten.
    if (hovered && !item.hovered) PlayMenuSound(kSoundHover);
    item.hovered = hovered;
    return hovered && g_Input->buttons[Button::Decide] == 1;
}

void CTitleMode::Update() {
    ++counter_;
    auto& [newGame, load, tutorial] = items_;
    if (Hit(newGame)) StartNewGame();
    if (Hit(load)) OpenMenu(&g_MenuRoot, kLoadMenuId, 0);
    if (Hit(tutorial)) StartTutorial();
}

void CTitleMode::Draw() {
    // Frame 12 gives alpha 127. The fade ends at frame 24, eight frames before the slide.
    const int alpha = counter_ <= kFadeInFrames ? counter_ * 255 / kFadeInFrames : 255;
    const Colour white = static_cast<Colour>(alpha) << 24 | 0xffffff;
    DrawTextureRect(sheet_.Slot(), 0, 0, 730, 640, 294, 80, 20, 640, 294, {white, white, white, white});
    for (const CTitleMenuItem& item : items_) DrawItem(item, alpha);
    const Colour credit = static_cast<Colour>(alpha) << 24 | 0x404040;
    DrawString(2, 5, 730, -1, -1, kCredits[0], TextFormat::Left, credit);
    DrawString(2, 5, 745, -1, -1, kCredits[1], TextFormat::Left, credit);
}

void CTitleMode::DrawItem(const CTitleMenuItem& item, int alpha) const {
    const int x = SlidX(item);
    // The box goes down first so that the picture and label lie over it.
    if (item.hovered) FillRectangle(x, item.y + 48, x + kItemWidth, item.y + 68, {kHoverBoxColour, kHoverBoxColour, kHoverBoxColour, kHoverBoxColour});
    const Colour colour = static_cast<Colour>(alpha) << 24 | (item.hovered ? 0xffffff : 0xaaaaaa);
    DrawTextureRect(sheet_.Slot(), 0, 640, item.pictureRow, 320, 64, x, item.y, 320, 64,
                    {colour, colour, colour, colour});
    DrawString(3, x + 320, item.y + 44, -1, -1, item.text, TextFormat::Left, colour);
}

}  // namespace qm
