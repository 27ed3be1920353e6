/*
 * Turns a single frame counter into the opening demo: Update derives the page and the offset
 * within it, fires page events, launches burst arrows and then advances whatever is showing. Draw
 * changes no state and reads the same counter, which keeps map, overlays and text in step. Markers
 * and arrows are plain structs worked on by free functions, and each carries its whole visible
 * state in its own counter: -1 is hidden, lower values are fading out, and 0 or more is shown.
 */
#include "game/modes/OPDemoMode.h"

#include <algorithm>
#include <cmath>

#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

constexpr int kDemoMusicFadeFrames = 1;

constexpr int kMapShownFrame = 100;  // the map fades in from here
constexpr int kMapFadeFrames = 32;
constexpr int kTextFadeFrames = 32;
constexpr int kSkipBlinkFrames = 30;

constexpr Colour kOpaqueBlack = 0xff000000;
constexpr std::uint32_t kAdditiveFromVertices = 0x102;

// Where the arrows of a burst go, in the order they start, one every 20 frames.
struct BurstArrow {
    int arrow;
    int x, y;
};
// Each arrow index appears once, so a burst never restarts an arrow it has just launched. The
// indices must stay below 6, the size of arrows_.
constexpr std::array<BurstArrow, 6> kBurst = {{
    {0, 358, 359}, {1, 327, 143}, {4, 736, 287}, {3, 504, 562}, {2, 186, 260}, {5, 845, 582},
}};
constexpr int kBurstInterval = 20;
constexpr int kVillageX = 502, kVillageY = 240;
constexpr int kSourceX = 566, kSourceY = 331;

// Indexed by page number. With fewer texts than kDemoPageCount the remaining entries would be null
// pointers.
constexpr std::array<const char*, kDemoPageCount> kPageTexts = {
    "北の果て、霧の谷に　ひとつの小さな村があった。",
    "村の外れには　古い砦の跡がある。\n\n誰も近づかぬ、苔むした石の廃墟。",
    "ある春の夜、その砦から　黒い影があふれ出した。",
    "影は街道を覆い、\n\n行商人の荷車は　二度と戻らなかった。",
    "村は山向こうの町へ　助けを求める使いを出した。",
    "だが返ってきたのは　短い手紙が一通だけ。\n\n「兵は出せぬ。村は村で守られよ」",
    "村の若者たちは　鍬を置き、剣を取った。",
    "鍛冶屋の娘、羊飼いの兄弟、\n\n読み書きを教える年老いた学者。",
    "彼らは自らを　「灯火の一座」と名乗った。",
    "影は日ごとに数を増し、\n\n谷の四方へと広がっていく。",
    "一座は村に戻っては　傷を癒し、\n\nまた地図を広げて旅に出た。",
    "倒れた仲間の名は　村の石碑に刻まれ、\n\n新しい顔が　その席を継いだ。",
    "季節はめぐり、年は重なる。",
    "やがて古い書の中に　影の源が記されていた。",
    "深い谷の底、\n\n誰ひとり帰らぬと言われる場所。",
    "これは、小さな村の冒険者たちが\n\n灯をつないでいく物語。",
};

Colour White(int alpha) { return static_cast<Colour>(alpha) << 24 | 0xffffff; }

// A fade-out always starts from the top, even for a marker or an arrow that
// is already hidden or half faded: the story's pages rely on a hidden arrow
// showing once more as it fades out again.
void FadeOut(CMapMarker& marker) { marker.counter = -marker.fadeLength; }

void FadeOut(CMapArrow& arrow) { arrow.counter = -arrow.fadeLength; }

// Black at the outer edge of the map, clear towards its middle.
void DrawEdgeBands() {
    FillRectangle(32, 0, 992, 40, {kOpaqueBlack, kOpaqueBlack, 0, 0});
    FillRectangle(32, 0, 72, 720, {kOpaqueBlack, 0, kOpaqueBlack, 0});
    FillRectangle(952, 0, 992, 720, {0, kOpaqueBlack, 0, kOpaqueBlack});
    FillRectangle(32, 680, 992, 720, {0, 0, kOpaqueBlack, kOpaqueBlack});
}

}  // namespace

void SetMapMarker(CMapMarker& marker, int kind, int x, int y) {
    EndLinkedTutorial();
    marker.x = x + 30;
    marker.y = y - 50;
    // A kind takes three cells of 64 rows: kind 2 starts at 2 * 192 + 128 = 512 and uses rows 512,
    // 576 and 640.
    marker.pictureRow = kind * 192 + 128;
    marker.counter = 0;
}

void DrawMapMarker(const CMapMarker& marker, TextureSlot sheet, int time) {
    if (marker.counter == -1) return;
    const int cellY = marker.pictureRow + (time / 32) % 3 * 64;
    const Colour colour = MapArrowTrailColour(marker.counter, marker.fadeLength);
    DrawTextureRect(sheet, 0, 960, cellY, 64, 64, marker.x, marker.y, 64, 64, {colour, colour, colour, colour});
    // This also keeps a fadeLength of 0 away from the division below, since a counter of 0 or more
    // then returns here.
    if (marker.counter < 0 || marker.counter >= marker.fadeLength) return;
    // A white flash that fades while the marker shows up.
    const Colour flash = White((marker.fadeLength - marker.counter) * 255 / marker.fadeLength);
    SetBlendMode(kAdditiveFromVertices);
    DrawTextureRect(sheet, 0, 960, cellY, 64, 64, marker.x, marker.y, 64, 64, {flash, flash, flash, flash});
    SetBlendMode(0);
}

// With length 32, half is 16: -32 gives opaque white, -24 gives 0xff7f7fff, -16 opaque blue and -8
// blue at alpha 127. The counter must not lie below -2 * half, or redGreen passes 255 and spills
// into the neighbouring colour byte.
Colour MapArrowTrailColour(int counter, int length) {
    const int half = length / 2;
    if (counter >= 0 || half == 0) return 0xffffffff;
    if (counter < -half) {
        const auto redGreen = static_cast<Colour>((counter + half) * -255 / half);
        return 0xff0000ff | redGreen << 16 | redGreen << 8;
    }
    return static_cast<Colour>(counter * -255 / half) << 24 | 0x0000ff;
}

void StartMapArrow(CMapArrow& arrow, int fromX, int fromY, std::uint32_t colour, int toX, int toY) {
    // The 32 matches the screen x at which Draw places the map's left edge; y needs no shift.
    arrow.startX = fromX + 32;
    arrow.startY = fromY;
    arrow.x = arrow.startX;
    arrow.y = arrow.startY;
    // The alpha byte is dropped because DrawMapArrow ORs in its own.
    arrow.colour = colour & 0xffffff;
    SetMapArrow(arrow, toX, toY);
}

// Steps are measured from the arrow's present position, so a moving or resting arrow can be
// redirected without a jump. The start point stays, so the dots still trail from there and the
// angle is taken from there too.
void SetMapArrow(CMapArrow& arrow, int toX, int toY) {
    const double targetX = toX + 32;
    const double targetY = toY;
    // The divisor exceeds the number of steps taken, so the arrow halts short of its target. With
    // duration 32 it makes 31 steps of 1/48 each: from x 534 towards 390 the step is -3, and it
    // rests at 441.
    const double frames = arrow.duration + 16;
    arrow.stepX = (targetX - arrow.x) / frames;
    arrow.stepY = (targetY - arrow.y) / frames;
    arrow.angle = std::atan2(targetY - arrow.startY, targetX - arrow.startX);
    arrow.counter = 0;
}

void DrawMapArrow(const CMapArrow& arrow, TextureSlot sheet) {
    if (arrow.counter == -1) return;
    // A counter further back than the fade (or a fade of no length) shows
    // the arrow whole rather than wrapping its alpha into the colour.
    const int fade = std::max(arrow.fadeLength, 1);
    const int alpha = arrow.counter >= 0 ? 255 : std::min(-arrow.counter, fade) * 255 / fade;
    const Colour colour = static_cast<Colour>(alpha) << 24 | arrow.colour;
    const CornerColours corners{colour, colour, colour, colour};
    constexpr int kDots = 5;
    // Dots sit at 0, 1/5 up to 4/5 of the way from start to head, leaving the last fifth free for
    // the arrowhead.
    for (int i = 0; i < kDots; ++i) {
        const double x = arrow.startX + (arrow.x - arrow.startX) * i / kDots;
        const double y = arrow.startY + (arrow.y - arrow.startY) * i / kDots;
        DrawTextureRect(sheet, 0, 960, 32, 16, 16, x - 8, y - 8, 16, 16, corners);
    }
    DrawTextureRotated(sheet, 0, 960, 0, 32, 32, corners, arrow.x, arrow.y, 32, 32, arrow.angle);
}

int OpeningMusicTrack() { return g_NewGamePicture ? kNewGameTrack : kTitleTrack; }

COPDemoMode::COPDemoMode() { ChangeBgm(OpeningMusicTrack(), g_BgmState, kDemoMusicFadeFrames); }

// The counter rises before it is read, so the first page event to run is page 1's, at frame 360.
// Events and bursts come before the advance, so a new arrow takes its first step in the frame it
// starts.
void COPDemoMode::Update() {
    ++counter_;
    const int page = counter_ / kDemoPageFrames;
    const int offset = counter_ % kDemoPageFrames;
    if (offset == 0) RunPageEvent(page);
    StartArrowBurst(page, offset);
    AdvanceMarkersAndArrows();
    if (counter_ >= kDemoFrames || g_Input->buttons[Button::Decide] == 1) ChangeMap(kTargetTitle, -1, 0);
}

void COPDemoMode::RunPageEvent(int page) {
    auto& [village, stronghold] = markers_;
    switch (page) {
    case 1:
        SetMapMarker(village, 0, kVillageX, kVillageY);
        break;
    case 4:
        SetMapMarker(stronghold, 2, 556, 117);
        break;
    case 5:
        StartMapArrow(arrows_[1], 556, 117, 0xff804080, kVillageX, kVillageY);
        break;
    case 6:
        StartMapArrow(arrows_[0], kVillageX, kVillageY, 0xffff2000, 529, 178);
        // Arrow 1 turns off from where page 5 left it, while arrow 0 sets out from the village for
        // the same point.
        SetMapArrow(arrows_[1], 529, 178);
        break;
    case 7:
        SetMapArrow(arrows_[1], kVillageX, kVillageY);
        // This replaces the counter of 0 just set, so the arrow only turns its head towards the
        // village and fades; it moves no further.
        FadeOut(arrows_[1]);
        break;
    case 8:
        FadeOut(village);
        FadeOut(arrows_[1]);
        break;
    case 3:
    case 10:
    case 15:
        for (CMapArrow& arrow : arrows_) FadeOut(arrow);
        break;
    case 14:
        // The village marker's slot is free again after its fade on page 8 and now marks the
        // source instead.
        SetMapMarker(village, 1, kSourceX, kSourceY);
        break;
    default:
        break;
    }
}

// Pages 2 and 9 send six arrows out from the village; page 13 brings them
// back to the source of the trouble.
void COPDemoMode::StartArrowBurst(int page, int offset) {
    if (page != 2 && page != 9 && page != 13) return;
    // Offsets 0, 20, 40, 60, 80 and 100 pass and give indices 0 to 5; 120 would give 6, past the
    // table.
    if (offset % kBurstInterval != 0 || offset / kBurstInterval >= static_cast<int>(kBurst.size())) return;
    const BurstArrow& burst = kBurst[static_cast<std::size_t>(offset / kBurstInterval)];
    CMapArrow& arrow = arrows_[static_cast<std::size_t>(burst.arrow)];
    // Page 13 uses the burst points as starts rather than targets.
    if (page == 13)
        StartMapArrow(arrow, burst.x, burst.y, 0xff0000ff, kSourceX, kSourceY);
    else
        StartMapArrow(arrow, kVillageX, kVillageY, page == 2 ? 0xffff2000 : 0xffb0b000, burst.x, burst.y);
}

void COPDemoMode::AdvanceMarkersAndArrows() {
    // Hidden entries must be skipped: one more step from -1 would reach 0 and show them. The same
    // stop ends a fade-out.
    for (CMapMarker& marker : markers_)
        if (marker.counter != -1) ++marker.counter;
    for (CMapArrow& arrow : arrows_) {
        if (arrow.counter == -1) continue;
        ++arrow.counter;
        // Fading arrows have negative counters and so stay where they are.
        if (arrow.counter >= 1 && arrow.counter < arrow.duration) {
            arrow.x += arrow.stepX;
            arrow.y += arrow.stepY;
        }
    }
}

void COPDemoMode::Draw() {
    if (counter_ >= kMapShownFrame) {
        // Frame 116 gives 16 * 255 / 32 = 127; the map is opaque from frame 132.
        const int alpha = std::min(255, (counter_ - kMapShownFrame) * 255 / kMapFadeFrames);
        const Colour white = White(alpha);
        DrawTextureRect(sheet_.Slot(), 0, 0, 0, 960, 720, 32, 0, 960, 720, {white, white, white, white});
    }
    // Drawn after the map to darken its edges, but before arrows, markers and text, which stay at
    // full strength.
    DrawEdgeBands();
    for (const CMapArrow& arrow : arrows_) DrawMapArrow(arrow, sheet_.Slot());
    for (const CMapMarker& marker : markers_) DrawMapMarker(marker, sheet_.Slot(), counter_);
    DrawPageText();
    // Frame 100 falls in a dark half (100 / 30 = 3), so the hint first shows at frame 120. Update
    // accepts the click before that.
    if (counter_ >= kMapShownFrame && counter_ / kSkipBlinkFrames % 2 == 0)
        DrawString(3, 900, 0, -1, -1, "Click to skip", TextFormat::Left, White(255));
}

void COPDemoMode::DrawPageText() const {
    const int page = counter_ / kDemoPageFrames;
    if (page >= kDemoPageCount) return;
    const int offset = counter_ % kDemoPageFrames;
    // Distance to the nearer page boundary makes one ramp serve both fades: offsets 16 and 344
    // both give alpha 127. At offset 0 the alpha is 0, so the text changes unseen.
    const int nearestBoundary = std::min(offset, kDemoPageFrames - offset);
    const int alpha = std::min(255, nearestBoundary * 255 / kTextFadeFrames);
    DrawString(3, 0, 710, -1, -1, kPageTexts[static_cast<std::size_t>(page)], TextFormat::Centre, White(alpha));
}

}  // namespace qm
