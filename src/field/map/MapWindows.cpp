/*
 * Draws the map mode's three text windows: party parameters, map log and terrain. The first two
 * keep no text and read the map state and game record afresh at each draw. The field window works
 * in two stages: its setters lay lines out into two help texts, and DrawTexts only draws what
 * those hold. The frame depends on active, while the contents are drawn whatever active says.
 */
#include "field/map/MapWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "windows/HelpFormatters.h"
#include "windows/SkillDescription.h"

namespace qm {

namespace {

constexpr int kRowSpacing = 30;
constexpr int kFirstRowBase = -8;
constexpr int kBarX = 120;
constexpr int kHpBarLength = 105;
constexpr int kMpGaugeX = 230;
constexpr int kMpGaugeLength = 45;
constexpr Colour kBarBackground = 0xffd00000;
constexpr Colour kHpColour = 0xff00d000;
constexpr Colour kMpColour = 0xff00b0ff;
constexpr Colour kTextColour = 0xff000000;
constexpr int kLogLinesOption = 4;  // option word of "ログ表示数"
constexpr int kLogFont = 2;
constexpr int kLogLineHeight = 16;
constexpr int kFieldFont = 0;
constexpr HelpPen kEffectsPen{200, -5};  // a column right of the terrain's lines
constexpr std::int32_t kTerrainNameY = -5;
constexpr std::int32_t kAttributeGap = 10;  // between the name and its attributes, while they fit
constexpr Colour kEffectColour = 0xffb00000;

// Where a ground's attribute lines stand below its name: a line of text
// (font height + 8) apart and 10 more below the name, while the last ends
// inside the interior; else closed up evenly from the name, no gap, so that
// it does (a ground with four attributes would lose two lines to the
// window's edge).
struct AttributeLines {
    std::int32_t gap, step;
};
// With a font height of 16, a line gap of 8 and an interior ending at 100, three attributes need
// -5 + 10 + 72 + 16 = 93 and get {10, 24}. Four would need 117, so the step becomes (100 + 5 - 16)
// / 4 = 22 and the last line ends at 99.
AttributeLines AttributeSpacing(std::int32_t windowHeight, std::int32_t count) {
    const std::int32_t font = HelpFontHeight(kFieldFont);
    const std::int32_t bottom = windowHeight - kWindowInteriorInset;
    const std::int32_t line = font + kHelpLineGap;
    if (count <= 0 || kTerrainNameY + kAttributeGap + count * line + font <= bottom) return {kAttributeGap, line};
    return {0, (bottom - kTerrainNameY - font) / count};
}

}  // namespace

// 123456 gives 23456 and 100007 gives 00007. A negative value takes the first branch and keeps its
// sign.
std::string FormatMapHp(std::int32_t value) {
    char text[16];
    if (value < 100000)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%05d", static_cast<int>(value % 100000));
    return text;
}

// v swings between 0 and 62 about once in 63 frames, starting at 31. At 0 the colour equals the
// bar's background, 0xffd00000; at 62 it is 0xff54f8f8, so no channel wraps.
std::uint32_t MapGaugePulseColour(std::int32_t mapFrame) {
    const auto v = static_cast<std::uint32_t>(static_cast<int>((std::sin(mapFrame * 0.1) + 1.0) * 31.0));
    return 0xff000000u | ((0xd0 - 2 * v) & 0xff) << 16 | ((4 * v) & 0xff) << 8 | ((4 * v) & 0xff);
}

void CMapParamWindow::DrawContents(const CMapMode& map) const {
    if (active != 0) DrawWindowFrame(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                     GetAnimatedSize().width, GetAnimatedSize().height, colour);
    const std::uint32_t pulse = MapGaugePulseColour(map.mapFrameCounter);
    for (std::int32_t member = 0; member < kPartyUnitCount; ++member) {
        MapUnitGauges unit;
        // The row follows the member's index: a member without gauges leaves its row empty and the
        // others stay in place.
        if (!map.Factory().ReadUnitGauges(*map.unitTable[static_cast<std::size_t>(member)], unit)) continue;
        const int base = kFirstRowBase + member * kRowSpacing;
        DrawWindowText(*this, 0, unit.name, -8, base + 4, kTextColour, TextFormat::Left);
        DrawWindowText(*this, 0, FormatMapHp(unit.hp).c_str(), 110, base + 4, kTextColour, TextFormat::Right);
        DrawWindowText(*this, 0, "/", 98, base + 4, kTextColour, TextFormat::Right);
        DrawWindowText(*this, 0, FormatMapHp(unit.maxHp).c_str(), 50, base + 4, kTextColour, TextFormat::Right);
        const int gaugeY = base + 18;
        FillWindowRect(*this, kBarX, gaugeY, kHpBarLength, 2, kBarBackground);
        // A maximum of 0 or less divides by 1 instead. hp is capped at the maximum, so the bar
        // never passes its 105 pixels: 50 of 200 gives 26.
        const double top = unit.maxHp > 0 ? unit.maxHp : 1;
        const double hp = std::min<double>(unit.hp, unit.maxHp);
        FillWindowRect(*this, kBarX, gaugeY, static_cast<int>(hp * kHpBarLength / top), 2, kHpColour);
        DrawWindowText(*this, 0, "M", 30, base + 4, kTextColour, TextFormat::Right);
        char mp[16];
        std::snprintf(mp, sizeof mp, "%d", static_cast<int>(unit.mp));
        DrawWindowText(*this, 0, mp, 0, base + 4, kTextColour, TextFormat::Right);
        DrawWindowDualGauge(*this, kMpGaugeX, gaugeY, kMpGaugeLength, unit.mp + unit.pendingMp, unit.mp, unit.maxMp,
                            kBarBackground, pulse, kMpColour);
    }
}

void CMapLogWindow::DrawContents(const CMapMode& map) const {
    if (active != 0) DrawWindowFrame(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                     GetAnimatedSize().width, GetAnimatedSize().height, colour);
    // The option word is the last index drawn, not a count: 0 shows one line, 3 shows up to four,
    // and a negative word none.
    const std::int32_t last = g_GameRecord.OptionWord(kLogLinesOption);
    std::int32_t i = 0;
    for (const CBattleLog& line : map.log) {
        if (i > last) break;
        DrawWindowText(*this, kLogFont, line.GetText(), 0, i * kLogLineHeight, line.colour, TextFormat::Left);
        ++i;
    }
}

void CMapFieldWindow::SetTerrainKind(std::int32_t kind) {
    // The spacing is worked out only past this test, so a new window height moves the lines at the
    // next change of kind, not before.
    if (kind == shownKind) return;
    shownKind = kind;
    terrainText.Reset(kFieldFont, 0);
    HelpPen pen{0, kTerrainNameY};
    if (kind >= 0 && kind < kFieldKindCount) {
        const CFieldData& field = g_FieldTable[static_cast<std::size_t>(kind)];
        terrainText.Layout(-1, pen, field.GetText(), false, true);
        const AttributeLines spacing = AttributeSpacing(height, static_cast<std::int32_t>(field.attributes.size()));
        std::int32_t top = kTerrainNameY + spacing.gap;
        for (const FieldAttribute& attribute : field.attributes) {
            top += spacing.step;
            pen = {0, top};
            terrainText.Layout(-1, pen, FormatSpecialEffect({attribute.kind, attribute.value, attribute.flag}), false,
                               true);
        }
    }
    terrainText.ClearPending();
}

void CMapFieldWindow::SetMapEffects(std::uint32_t mapOption) {
    effectText.Reset(kFieldFont, 0);
    HelpPen pen = kEffectsPen;
    // Plain lines: the field window opens no help, and a dark map shows itself.
    FormatFieldEffects(effectText, -1, mapOption, pen, false, false);
    effectText.ClearPending();
}

void CMapFieldWindow::DrawTexts() const {
    if (active != 0) DrawWindowFrame(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                     GetAnimatedSize().width, GetAnimatedSize().height, colour);
    terrainText.Draw(*this);
    // The effects' lines carry no colour of their own: they take the slot's
    // default colour, red while they are drawn.
    g_Framework.textColours[kFieldFont] = kEffectColour;
    effectText.Draw(*this);
    // The slot is shared through g_Framework: left red, it would colour later text that takes this
    // font's default.
    g_Framework.textColours[kFieldFont] = kTextColour;
}

}  // namespace qm
