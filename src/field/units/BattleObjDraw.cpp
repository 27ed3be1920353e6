// How a battle unit looks on the map: its sprite with the fades, the down and
// defeat looks, the weapon it swings and its wings; the arrows toward its
// target; the marks and bars over it; and the hover panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "field/map/MapMode.h"
#include "field/units/BattleObjDraw.h"

#include "field/units/BattleObj.h"
#include "field/units/NameLabelCache.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/PlaneWindow.h"

namespace qm {
namespace {

// Status numbers passed to HasStatus and StatusPower.
constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kHidden = 49;  // 隠れる

// Sprite-flag bits read here.
constexpr std::uint32_t kSpriteWings = 1u << 17;
// Chooses how a hidden unit is shown: set, the sprite is drawn at half alpha; clear, it flickers.
constexpr std::uint32_t kSpriteHalfHidden = 1u << 18;
constexpr std::uint32_t kSpriteWeaponShift = 24;  // bits 24..26: the weapon kind
constexpr std::uint32_t kSpriteNoDepth = 1u << 27;

// Ability flag: no marks and bars over the unit.
constexpr std::uint32_t kNoOverlay = 0x2000;

constexpr std::uint32_t kAlphaBlend = 0;
constexpr std::uint32_t kAdditiveBlend = 2;
constexpr std::uint32_t kDarkBlend = 5;

// Game-record option words.
constexpr int kHpBarOption = 16;     // "HPバーの表示": 1 on
constexpr int kEmphasisOption = 18;  // "行動の強調": 2 all, 1 hostile units, 0 none

// Action record bits.
constexpr std::uint32_t kGlowingAction = 0x2;

// Length of the appear and fade-out looks; ComputeUnitLook divides by it, and its scale uses the
// same 16.
constexpr std::int32_t kFadeFrames = 16;
// A downCounter from 0 to 31 is the falling look; from 32 on the unit is a grave without a shadow.
constexpr std::int32_t kDownFrames = 32;

// The grave and the target arrow in the system sheet.
constexpr int kGraveX = 224, kGraveY = 32, kHostileGraveY = 48, kGraveW = 32, kGraveH = 16;
constexpr int kArrowX = 177, kArrowY = 32, kArrowW = 30, kArrowH = 16;

// Weapon offsets by (frame - 4) + facing x 2.
constexpr std::array<std::array<std::int32_t, 2>, 8> kWeaponOffsets{
    {{31, 5}, {-3, 10}, {-4, 4}, {12, 27}, {31, 5}, {-3, 10}, {33, 29}, {16, 2}}};
// Cells are 20 pixels wide but lie 21 apart in the sheet, which is why DrawSprite picks them at 0,
// 21 and 42.
constexpr std::int32_t kWeaponCell = 20;

// Indexed by the action's glow kind, 0 to 6. The entries carry no alpha; DrawOverlay adds it for
// each frame of the pulse.
constexpr std::array<std::uint32_t, 7> kGlowColours{0x0080ff, 0xff0000, 0x0000ff, 0x00ff00,
                                                    0xff8000, 0x0080ff, 0x8000ff};

CornerColours Flat(Colour colour) { return CornerColours{colour, colour, colour, colour}; }

// Returns null for -1 (no action) and for numbers past the table, so callers test the result
// instead of the number.
const CComSkillData* ActionRecord(std::int32_t action) {
    if (action < 0 || action >= kComSkillCount) return nullptr;
    return &g_ComSkillTable[static_cast<std::size_t>(action)];
}

// The shared phase for flicker, wing beats and terrain shine, so units showing the same effect
// stay in step.
std::int64_t GameClock() { return g_GameRecord.clock; }

}  // namespace

// Decides the look from the unit's state alone and draws nothing. The tests run in priority order
// and the first match returns: inactive, grave, falling, petrified, vanished, hidden. A petrified
// unit is therefore still drawn even when IsVanished() holds.
UnitLook ComputeUnitLook(const CBattleObj& unit) {
    UnitLook look;
    if (unit.active == 0) {
        // t runs from 0 (gone) to 16 (fully there). A positive fadeCounter takes precedence and
        // counts against it: 4 gives t = 12. Otherwise appearCounter is used directly, and the
        // clamp keeps out-of-range counters from giving a negative width or a colour overflow.
        std::int32_t t = unit.fadeCounter > 0 ? kFadeFrames - unit.fadeCounter : unit.appearCounter;
        t = std::clamp(t, 0, kFadeFrames);
        const auto c = static_cast<std::uint32_t>(t * 255 / kFadeFrames);
        // Multiplying by 0x10101 copies c into red, green and blue. At t = 8, c is 127, so the
        // sprite is an opaque mid grey, half as wide and one and a half times as tall; at t = 16
        // it is white at normal size.
        look.colour = 0xff000000u + c * 0x10101u;
        look.scaleX = t / 16.0;
        look.scaleY = 2.0 - t / 16.0;
        return look;
    }
    if (unit.downCounter >= kDownFrames) {
        look.kind = UnitLook::Grave;
        return look;
    }
    if (unit.downCounter >= 0) {
        // Red and green fall with c while blue stays full, so the unit turns blue as it goes down.
        // Alpha is twice c, capped at 255, so it stays nearly opaque for the first half: a counter
        // of 16 gives c = 127 and alpha 254, a counter of 24 gives c = 63 and alpha 126.
        const std::uint32_t c = static_cast<std::uint32_t>((kDownFrames - unit.downCounter) * 255 / kDownFrames);
        look.colour = std::min(2 * c, 255u) << 24 | c << 16 | c << 8 | 0xffu;
        return look;
    }
    if (unit.HasStatus(kPetrified)) {
        // The status power is used as the RGB tint itself, under a full alpha.
        look.colour = 0xff000000u | static_cast<std::uint32_t>(unit.StatusPower(kPetrified));
        look.petrified = true;
        return look;
    }
    if (unit.IsVanished()) {
        look.kind = UnitLook::None;
        return look;
    }
    if (unit.HasStatus(kHidden)) {
        // Without the half-hidden bit the sprite is dropped on even clock ticks, which makes it
        // flicker.
        if ((unit.spriteFlags & kSpriteHalfHidden) != 0) look.colour = 0x80ffffff;
        else if (GameClock() % 2 == 0) look.kind = UnitLook::None;
    }
    return look;
}

// From 100000 up the value is shown in units of 万 (ten thousand), rounded down: 99999 stays
// "99999", while 123456 becomes "12万". An unknown value gives question marks whatever the number
// is.
std::string FormatGaugeValue(std::int32_t value, bool known) {
    if (!known) return "? ? ?";
    char text[32];
    if (value < 100000) std::snprintf(text, sizeof text, "%d", value);
    else std::snprintf(text, sizeof text, "%d万", value / 10000);
    return text;
}

// Returns -1 when the unit has nothing to show at all, and 0 otherwise, including when the look is
// a grave or an invisible tick. World positions have the camera subtracted first and are then
// multiplied by the zoom.
std::int32_t CBattleObj::Draw(double cameraX, double cameraY, double zoom) {
    if (g_MapObjectsHidden != 0 || (active == 0 && appearCounter < 0 && fadeCounter < 0)) return -1;
    const UnitLook look = ComputeUnitLook(*this);
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    atX -= cameraX;
    atY -= cameraY;
    if (look.kind == UnitLook::Grave) {
        const int graveY = IsHostile() ? kHostileGraveY : kGraveY;
        DrawTextureRect(g_SystemTexture, 0, kGraveX, graveY, kGraveW, kGraveH, (atX - kGraveW / 2.0) * zoom,
                        (atY - kGraveH / 2.0) * zoom, kGraveW * zoom, kGraveH * zoom);
        return 0;
    }
    if (look.kind == UnitLook::None) return 0;

    // Kept so that the caller's blend can be put back after the petrified and glow passes change
    // it.
    const std::uint32_t blend = g_Framework.drawingStateWord;
    const bool noDepth = (spriteFlags & kSpriteNoDepth) != 0;
    if (noDepth) {
        SetZEnable(false);
        g_Framework.VertexDepth = 1.0f;
    } else {
        // Must be set before DrawSprite; the no-depth branch above sets a fixed 1.0 instead, with
        // the depth test off.
        g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    }
    // Petrified drawing changes the blend word but keeps the dark blend in its low byte if the
    // caller had it selected.
    if (look.petrified) SetBlendMode((blend & 0xff) == kDarkBlend ? 0x105 : 0x100);
    const std::int32_t frame = GetAnimFrame();
    const auto facing = static_cast<std::uint32_t>(direction);
    DrawSprite(atX, atY, zoom, frame, facing, look.colour, look.scaleX, look.scaleY);
    // The glow is a second copy on top of the first, with the same pose and scale so that the two
    // line up.
    if (IsGlowing()) {
        SetBlendMode(kAdditiveBlend);
        DrawSprite(atX, atY, zoom, frame, facing, 0x1b000b0, look.scaleX, look.scaleY);
    }
    SetBlendMode(blend);
    if (noDepth) SetZEnable(true);
    return 0;
}

// A grave is a flat picture from the system sheet, so it gets no shadow; other looks leave the
// decision to the base class.
void CBattleObj::DrawShadow(double cameraX, double cameraY, double zoom) {
    if (g_MapObjectsHidden != 0 || downCounter >= kDownFrames) return;
    CMoveObj::DrawShadow(cameraX, cameraY, zoom);
}

// Layers are painted back to front: weapon, wings, body, wings again, then the weapon if it
// belongs in front. The facing decides which of these layers are used. The weapon and wings do not
// take the colour and scale arguments; only the body does.
std::int32_t CBattleObj::DrawSprite(double atX, double atY, double zoom, std::int32_t frame, std::uint32_t facing,
                                    std::uint32_t colour, double scaleX, double scaleY) {
    // The weapon swung in the attack poses: its cell, flip and offset.
    const std::uint32_t weaponBits = (spriteFlags >> kSpriteWeaponShift) & 7;
    bool weapon = false, weaponInFront = false, mirror = false;
    std::int32_t cellX = 0, cellY = 0, flip = 0;
    std::array<std::int32_t, 2> offset{};
    // Poses 4 and 5 are the attack poses. The limits on frame and facing also keep the
    // kWeaponOffsets index below within 0 to 7.
    if ((frame == 4 || frame == 5) && weaponBits != 0 && facing < 4) {
        std::int32_t kind = GetWeaponAttribute();
        // An attribute of 32 defers to the kind in the sprite flags, turned into the same one-bit
        // form: flag value 3 gives 1 << 2 = 4. Flag values 6 and 7 give 32 and 64, which match no
        // case, so no weapon is drawn.
        if (kind == 32) kind = 1 << (weaponBits - 1);
        // The second attack pose seen from facing 1 or 3 uses the neighbouring cell, 21 pixels on;
        // kind 8 has a single cell and ignores this.
        const std::int32_t s = frame == 5 && (facing == 1 || facing == 3) ? 21 : 0;
        weapon = true;
        switch (kind) {
        case 1: cellX = s, cellY = 0; break;
        case 2: cellX = 42, cellY = s; break;
        case 4: cellX = s, cellY = 21; break;
        case 8: cellX = 42, cellY = 42; break;
        case 16: cellX = s, cellY = 42; break;
        default: weapon = false; break;
        }
        if (frame == 4 && (facing == 0 || facing == 2)) flip = 2;
        else if (frame == 5 && facing == 1) flip = 1;
        else if (frame == 4 && facing == 3) flip = 3;
        mirror = facing == 0;
        // Frame 5 with facing 1 gives index 1 + 2 = 3, the offset {12, 27}. That is also the one
        // pose where the weapon is painted over the body.
        offset = kWeaponOffsets[static_cast<std::size_t>(frame - 4 + static_cast<std::int32_t>(facing) * 2)];
        weaponInFront = frame == 5 && facing == 1;
    }
    // The offsets place the weapon cell from the top-left corner of the
    // attack pose's own cell (half of it up and left of the given point),
    // which is larger than the walking cells: 48 pixels for a 32-pixel unit.
    std::int32_t poseFlip = 0, poseX = 0, poseY = 0, poseSize = 0;
    // Asked for only when a weapon is drawn. Otherwise poseSize stays 0 and the corner below goes
    // unused.
    if (weapon) GetSpriteRect(frame, facing, poseFlip, poseX, poseY, poseSize);
    // With a 48-pixel pose and a magnification of 1, half is 24: a unit at x = 100 has its corner
    // at 76, and an offset of 31 puts the weapon at 107.
    const double half = static_cast<double>(magnification) * poseSize / 2.0;
    const double cornerX = atX - half;
    const double cornerY = atY - half;
    if (weapon && !weaponInFront) DrawWeapon(cellX, cellY, offset[0], offset[1], mirror, cornerX, cornerY, zoom, flip);

    const bool wings = (spriteFlags & kSpriteWings) != 0;
    std::uint32_t wingColour = 0x00808080;
    std::uint32_t wingBlend = kAdditiveBlend;
    // The pending element picks the wing tint; elements not listed keep the grey set above.
    // Element 9 also changes the blend.
    switch (pendingElement) {
    case 4: wingColour = 0x80ff2020; break;
    case 5: wingColour = 0x802020ff; break;
    case 6: wingColour = 0x8020ff20; break;
    case 7: wingColour = 0x80ffff00; break;
    case 8:
    case 27: wingColour = 0x80ffffff; break;
    case 9: wingColour = 0x80808080, wingBlend = 4; break;
    default: break;
    }
    // Wings behind the body. Facing 3 skips this and has them only in front; facing 1 has them
    // only behind.
    if (wings && facing != 3) DrawWings(static_cast<std::int32_t>(facing), atX, atY, zoom, wingColour, wingBlend);

    const std::int32_t drawn = CMapObj::DrawSprite(atX, atY, zoom, frame, facing, colour, scaleX, scaleY);

    if (wings && facing != 1) {
        // For facings 0 and 2 the wing already drawn behind is repeated over the body, shifted a
        // few pixels and with its alpha replaced by 0x40, so the body still shows through.
        const std::uint32_t faint = (wingColour & 0xffffff) | 0x40000000u;
        if (facing == 0) DrawWings(0, atX - 3, atY - 2, zoom, faint, wingBlend);
        else if (facing == 2) DrawWings(2, atX + 3, atY - 2, zoom, faint, wingBlend);
        else DrawWings(static_cast<std::int32_t>(facing), atX, atY, zoom, wingColour, wingBlend);
    }
    if (weapon && weaponInFront) DrawWeapon(cellX, cellY, offset[0], offset[1], mirror, cornerX, cornerY, zoom, flip);
    return drawn;
}

void CBattleObj::DrawWeapon(std::int32_t cellX, std::int32_t cellY, std::int32_t offsetX, std::int32_t offsetY,
                            bool mirror, double atX, double atY, double zoom, std::int32_t flip) {
    // XOR rather than OR: a cell already flipped horizontally is turned back when the pose is
    // mirrored.
    if (mirror) flip ^= kFlipHorizontal;
    DrawTextureRect(g_WeaponSheet, flip, cellX, cellY, kWeaponCell, kWeaponCell, (atX + offsetX) * zoom,
                    (atY + offsetY) * zoom, kWeaponCell * zoom, kWeaponCell * zoom);
}

// Mode 0 draws only the left wing and mode 2 only the right; other modes draw both. The left one
// is the same cell flipped, and the two sit symmetrically, each starting 2 pixels from the unit's
// centre.
void CBattleObj::DrawWings(std::int32_t mode, double atX, double atY, double zoom, std::uint32_t colour,
                           std::uint32_t blend) {
    // DrawSprite calls this before painting the body, so the blend must be restored here or the
    // body would be drawn with the wings' blend.
    const std::uint32_t saved = g_Framework.drawingStateWord;
    SetBlendMode(blend);
    // Three wing frames of 32 ticks each, 96 ticks a cycle: clock 70 gives frame 2, at x = 80 in
    // the sheet.
    const auto frame = static_cast<int>((GameClock() / 32) % 3);
    const CornerColours tint = Flat(colour);
    if (mode != 0)
        DrawTextureRect(overlaySheet, 0, frame * 40, 0, 40, 80, (atX + 2) * zoom, (atY - 40) * zoom, 40 * zoom, 80 * zoom,
                        tint);
    if (mode != 2)
        DrawTextureRect(overlaySheet, kFlipHorizontal, frame * 40, 0, 40, 80, (atX - 42) * zoom, (atY - 40) * zoom,
                        40 * zoom, 80 * zoom, tint);
    SetBlendMode(saved);
}

// Full strength is 96, fading in steps of 6 over the last 16 counts. Both branches meet at 16, so
// there is no jump. A negative countdown would give a negative alpha; DrawTargetMark returns
// before that.
std::int32_t TargetMarkAlpha(std::int32_t countdown) { return countdown <= 16 ? countdown * 6 : 96; }

// Draws a line with three arrowheads that grows from this unit toward its target as the countdown
// falls, then fades out. Nothing is drawn without a valid target slot, for a slot holding no
// battle unit, or when the unit targets itself.
void CBattleObj::DrawTargetMark(CMapMode& map, double cameraX, double cameraY, double zoom) {
    if (!IsVisible() || targetMarkCountdown < 0 || targetSlot < 0 || targetSlot >= kUnitSlotCount) return;
    auto* target = BattleUnitOf(map.unitTable[static_cast<std::size_t>(targetSlot)]);
    if (target == nullptr || target == this) return;
    // Yellow for hostile against hostile, red for hostile against others, blue for an attack on a
    // hostile unit, green between non-hostile units.
    std::uint32_t colour = 0;
    if (IsHostile()) colour = target->IsHostile() ? 0xffff00 : 0xff4040;
    else colour = target->IsHostile() ? 0x4040ff : 0x40ff40;
    const std::int32_t base = TargetMarkAlpha(targetMarkCountdown);

    double fromX = 0.0, fromY = 0.0, toX = 0.0, toY = 0.0;
    GetDrawPosition(fromX, fromY);
    target->GetDrawPosition(toX, toY);
    // The share of the way covered: 0 at a countdown of 48 or more, a half at 24, two thirds at 16
    // where the fade begins, and the whole way at 0.
    const double share = (48 - std::min(targetMarkCountdown, 48)) / 48.0;
    toX = fromX + (toX - fromX) * share;
    toY = fromY + (toY - fromY) * share;
    const double x1 = (fromX - cameraX) * zoom, y1 = (fromY - cameraY) * zoom;
    const double x2 = (toX - cameraX) * zoom, y2 = (toY - cameraY) * zoom;
    // Angle and length are taken after the zoom, so they are in screen pixels like the head
    // spacing below.
    const double angle = std::atan2(y2 - y1, x2 - x1);
    const double length = std::hypot(x2 - x1, y2 - y1);

    const std::uint32_t saved = g_Framework.drawingStateWord;
    // The same shape is drawn twice: a normal blended pass, then an additive one at double alpha
    // that makes it shine.
    for (int pass = 0; pass < 2; ++pass) {
        const std::int32_t a = std::min(pass == 0 ? base : base * 2, 255);
        SetBlendMode(pass == 0 ? kAlphaBlend : kAdditiveBlend);
        const auto withAlpha = [&](std::int32_t alpha) {
            // Alpha is rounded down to a multiple of 4, so 75 becomes 72, and placed above the RGB
            // colour.
            return static_cast<Colour>(alpha & ~3) << 24 | colour;
        };
        DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2), 2.0,
                 withAlpha(a / 2), withAlpha(a));
        // Heads at the tip and 16 and 32 pixels behind it, each fainter.
        for (int n = 0; n < 3; ++n) {
            // Limiting the distance to the line's length keeps the heads from falling behind the
            // unit while the line is short. At zoom 1 and length 20 they sit 0, 16 and 20 pixels
            // back. With a = 96 their alphas are 96, 72 and 48.
            const double back = std::min(16.0 * n * zoom, length);
            DrawTextureRotated(g_SystemTexture, 0, kArrowX, kArrowY, kArrowW, kArrowH, Flat(withAlpha(a * (4 - n) / 4)),
                               x2 - back * std::cos(angle), y2 - back * std::sin(angle), kArrowW * zoom,
                               kArrowH * zoom, angle + std::numbers::pi / 2);
        }
    }
    SetBlendMode(saved);
}

// Draws the effects and marks that go over a living, visible unit: terrain shine, action pulse,
// action label, status icons and HP bar. It changes the blend several times and restores the
// caller's at the end, so a return added in the middle would have to restore it too.
void CBattleObj::DrawOverlay(CMapMode&, double cameraX, double cameraY, double zoom) {
    if (!IsPresent() || IsDown(false) || !IsVisible() || active == 0) return;
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    atX -= cameraX;
    atY -= cameraY;
    const std::uint32_t saved = g_Framework.drawingStateWord;
    const std::int32_t frame = GetAnimFrame();
    const auto facing = static_cast<std::uint32_t>(direction);

    if (terrainAttribute != nullptr && !IsHostile()) {
        // A white additive copy that dims from 255 to 131 over 32 ticks and then jumps back to
        // full.
        const auto alpha = static_cast<std::uint32_t>(255 - (GameClock() * 4) % 128);
        SetBlendMode(kAdditiveBlend);
        DrawSprite(atX, atY, zoom, frame, facing, alpha << 24 | 0xffffffu, 1.0, 1.0);
    }
    // The top of the unit's cell in screen pixels. The label and bar offsets taken from it are not
    // zoomed.
    const double headY = (atY - cellSize / 2.0) * zoom;
    const double centreX = atX * zoom;
    if (actionState != 0) {
        const CComSkillData* record = ActionRecord(actionNumber);
        if (record != nullptr && (record->skillClass & kGlowingAction) != 0 && engagedFrames >= 0) {
            // A 32-frame pulse: a tinted copy of the sprite swells while it fades. At f = 0 the
            // scale is 1.0 and alpha 192; at f = 16 they are 1.32 and 96.
            const std::int32_t f = engagedFrames % 32;
            std::uint32_t kind = (record->skillClass >> 16) & 0xff;
            // Kinds beyond the seven colours fall back to the first one, which also keeps the
            // array index in range.
            if (kind > 6) kind = 0;
            const double scale = 1.0 + 0.02 * f;
            SetBlendMode(kAdditiveBlend);
            DrawSprite(atX, atY, zoom, frame, facing,
                       static_cast<std::uint32_t>((32 - f) * 6) << 24 | kGlowColours[kind], scale, scale);
        }
        SetBlendMode(kAlphaBlend);
        if (!IsOutOfAction(false)) DrawActionLabel(centreX, headY - 36, zoom, 255, true);
    }
    SetBlendMode(kAlphaBlend);
    const std::int32_t emphasis = g_GameRecord.OptionWord(kEmphasisOption);
    // Announces the action for a while, without the charge bar. Alpha stays full until the
    // countdown drops below 16 and then fades: 8 gives 128. Option value 1 limits this to hostile
    // units.
    if (countdown > 0 && emphasis > 0 && (IsHostile() || emphasis == 2))
        DrawActionLabel(centreX, headY - 36, zoom, std::min(countdown * 16, 255), false);

    if ((abilityFlags & kNoOverlay) == 0) {
        if (character != nullptr) character->DrawStatusIcons(static_cast<int>(centreX) - 8, static_cast<int>(headY) - 20);
        if (g_GameRecord.OptionWord(kHpBarOption) != 0) {
            const int left = static_cast<int>(centreX - 16 * zoom);
            const int width = static_cast<int>(32 * zoom);
            const int top = static_cast<int>(headY) - 4;
            // At least 1, so the division below is valid for a unit with no maximum HP.
            const std::int32_t maxHp = std::max(GetMaxHP(), 1);
            // The product is taken in 64 bits so that large HP values do not overflow, and the
            // clamp keeps HP above the maximum inside the bar. 50 of 200 HP on a 32-pixel bar
            // fills 8 pixels.
            const int filled = static_cast<int>(std::clamp<std::int64_t>(
                std::int64_t{width} * std::max(GetHP(), 0) / maxHp, 0, width));
            // Painted in order: a grey frame one pixel wider on each side, the full bar in red,
            // then the remaining HP in green over it, so red is what has been lost.
            FillRectangle(left - 1, top - 1, left + width + 1, top + 3, Flat(0xff404040));
            FillRectangle(left, top, left + width, top + 2, Flat(0xffd00000));
            if (filled > 0) FillRectangle(left, top, left + filled, top + 2, Flat(0xff00d000));
        }
    }
    SetBlendMode(saved);
}

// Draws the cached name centred on atX over a half-transparent black box. The text is copied at
// its own size, so zoom affects only the charge bar's width. Nothing is drawn if the action number
// has no record.
void CBattleObj::DrawActionLabel(double atX, double atY, double zoom, std::int32_t alpha, bool withCharge) {
    const CComSkillData* record = ActionRecord(actionNumber);
    if (record == nullptr) return;
    // Only actions flagged as item use pass the item on, so other actions share one label whatever
    // useItemIndex holds.
    const std::int32_t useItem = (record->effectMask & kEffectItemUse) != 0 ? useItemIndex : 0;
    const CNameLabelCache::Entry label = g_NameLabelCache.GetLabel(actionNumber, useItem);
    // Capped at the cell width so that a long name does not pull in pixels from beyond its own
    // cell.
    const int width = std::min(label.width, CNameLabelCache::kCellWidth);
    const int left = static_cast<int>(atX) - width / 2;
    const int top = static_cast<int>(atY);
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    FillRectangle(left - 2, top, left + width + 2, top + CNameLabelCache::kLabelHeight,
                  Flat((a / 2) << 24));
    const CNameLabelCache::CellRect cell = CNameLabelCache::CellOf(label.cell);
    DrawTextureRect(g_NameLabelCache.texture, 0, cell.x, cell.y, width, CNameLabelCache::kLabelHeight, left, top,
                    width, CNameLabelCache::kLabelHeight, Flat(a << 24 | 0xffffffu));
    if (!withCharge) return;
    std::uint32_t colour = 0;
    std::int32_t value = 0, maximum = 1;
    GetChargeGauge(colour, value, maximum);
    // The bar is as wide as the name but at least as wide as the HP bar.
    const int barWidth = std::max(width, static_cast<int>(32 * zoom));
    const int barLeft = static_cast<int>(atX) - barWidth / 2;
    const int barTop = top + CNameLabelCache::kLabelHeight;
    FillRectangle(barLeft, barTop, barLeft + barWidth, barTop + 2, Flat(a << 24));
    // GetChargeGauge does not return a maximum of 0, so this division is valid; a negative value
    // gives no fill.
    const auto filled = static_cast<int>(std::int64_t{barWidth} * value / maximum);
    if (filled > 0) FillRectangle(barLeft, barTop, barLeft + filled, barTop + 2, Flat(a << 24 | colour));
}

// In state 1 the counter is progress toward the charge time, shown in yellow. Otherwise it is time
// left, so it is subtracted: a wait of 40 with 10 left gives 30 of 40, shown in blue. The colour
// has no alpha; callers add their own.
void CBattleObj::GetChargeGauge(std::uint32_t& outColour, std::int32_t& outValue, std::int32_t& outMaximum) const {
    if (actionState == 1) {
        outMaximum = GetActionChargeTime();
        outValue = chargeCounter;
        outColour = 0xffff00;
    } else {
        outMaximum = character != nullptr ? character->GetSkillWaitTime(actionNumber, levelBlock) : 0;
        outValue = outMaximum - chargeCounter;
        outColour = 0x80ff;
    }
    // The value is capped before a zero maximum is replaced by 1. In the other order, a counter of
    // 5 with no charge time would show a full bar instead of an empty one.
    outValue = std::min(outValue, outMaximum);
    if (outMaximum == 0) outMaximum = 1;
}

namespace {

// The panel's texts: white while it opens, then the font's own colour, which
// reads on the pale panel as the party's parameter window beside it does.
Colour PanelTextColour(const CPlaneWindow& panel) {
    constexpr Colour kOpeningWhite = 0xffffffff;
    constexpr Colour kFontColour = 0;
    return panel.frame < CPlaneWindow::kOpenFrame ? kOpeningWhite : kFontColour;
}

// The action's shown name, without copying it (the panel is drawn every frame).
const char* ActionDisplayText(std::int32_t action, std::int32_t useItemIndex) {
    const CComSkillData* record = ActionRecord(action);
    if (record == nullptr) return "";
    if ((record->effectMask & kEffectItemUse) != 0 && useItemIndex > 0 && useItemIndex < kUseItemCount)
        return g_UseItemTable[static_cast<std::size_t>(useItemIndex)].text;
    return record->text;
}

}  // namespace

std::string CBattleObj::GetActionDisplayName() const { return ActionDisplayText(actionNumber, useItemIndex); }

// One labelled row of the hover panel. When known is false both numbers become question marks and
// the gauge is drawn empty, so its length gives nothing away.
void CBattleObj::DrawGaugeRow(const CPlaneWindow& panel, const char* label, std::int32_t value, std::int32_t maximum,
                              bool known, std::int32_t atY, std::uint32_t colour) const {
    const Colour textColour = PanelTextColour(panel);
    DrawWindowText(panel, 0, label, 0, atY, textColour, TextFormat::Left);
    const int right = panel.width - kWindowInteriorInset;
    // Three boxes against the right edge, each text right-aligned in its
    // own: the value's from 190 to 130 pixels short of the edge, the "/"'s
    // from 130 to 120, the maximum's from 120 to the edge. The gauge ends
    // where the value's box starts, so no number is drawn over it.
    constexpr int kValueBox = 190;
    constexpr int kGaugeWidth = 149;
    DrawWindowText(panel, 0, FormatGaugeValue(value, known).c_str(), 130, atY, textColour, TextFormat::Right);
    DrawWindowText(panel, 0, "/", 120, atY, textColour, TextFormat::Right);
    DrawWindowText(panel, 0, FormatGaugeValue(maximum, known).c_str(), 0, atY, textColour, TextFormat::Right);
    DrawWindowGauge(panel, right - kValueBox - kGaugeWidth, atY + 8, kGaugeWidth, known ? value : 0, maximum,
                    0xff404040, colour);
}

// Fills the hover panel from top to bottom: name, HP, MP, statuses, then the action with its
// target and charge gauge. A unit without a character record has its HP and MP shown openly;
// otherwise IsInfoOpen decides for each.
void CBattleObj::DrawHoverLabel(CMapMode& map, const CPlaneWindow& panel) {
    if (panel.active == 0 || panel.frame >= 8) return;
    const Colour textColour = PanelTextColour(panel);
    DrawWindowText(panel, 0, GetName().c_str(), 0, 0, textColour, TextFormat::Left);
    const bool hpKnown = character == nullptr || character->IsInfoOpen(0);
    const bool mpKnown = character == nullptr || character->IsInfoOpen(1);
    DrawGaugeRow(panel, "HP", GetHP(), GetMaxHP(), hpKnown, 20, 0xff00d000);
    DrawGaugeRow(panel, "MP", GetMP(), GetMaxMP(), mpKnown, 38, 0xff00b0ff);
    if (character != nullptr) character->DrawStatusList(panel, 0, 56, 8, 1, false);
    // With no action chosen, a grey waiting text takes the place of the action line and the charge
    // gauge is left out.
    if (actionNumber < 0) {
        DrawWindowText(panel, 0, "待機中...", 0, 76, 0xff808080, TextFormat::Left);
        return;
    }
    const CBattleObj* target = nullptr;
    if (targetSlot >= 0 && targetSlot < kUnitSlotCount)
        target = BattleUnitOf(map.unitTable[static_cast<std::size_t>(targetSlot)]);
    // Empty when there is no target, so the line ends after ">>". The string is held in a local
    // because snprintf reads its characters.
    const std::string targetName = target != nullptr ? target->GetName() : std::string();
    char line[160];
    std::snprintf(line, sizeof line, "%s >> %s", ActionDisplayText(actionNumber, useItemIndex), targetName.c_str());
    DrawWindowText(panel, 0, line, 0, 76, textColour, TextFormat::Left);
    std::uint32_t colour = 0;
    std::int32_t value = 0, maximum = 1;
    GetChargeGauge(colour, value, maximum);
    DrawWindowGauge(panel, 0, 98, 348, value, maximum, 0xff404040, 0xff000000u | colour);
}

// Connects the two overlay methods to the general unit drawing. The hooks receive any CMoveObj, so
// each one checks through BattleUnitOf and does nothing for a unit that is not a battle unit.
CUnitDrawHooks MakeBattleUnitDrawHooks() {
    CUnitDrawHooks hooks;
    hooks.targetMark = [](CMoveObj& unit, double originX, double originY, double zoom, CMapMode& map) {
        if (auto* battle = BattleUnitOf(&unit)) battle->DrawTargetMark(map, originX, originY, zoom);
    };
    hooks.overlay = [](CMoveObj& unit, double originX, double originY, double zoom, CMapMode& map) {
        if (auto* battle = BattleUnitOf(&unit)) battle->DrawOverlay(map, originX, originY, zoom);
    };
    return hooks;
}

}  // namespace qm
