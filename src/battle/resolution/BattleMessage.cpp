#include "battle/resolution/BattleMessage.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Drawing.h"
#include "platform/Random.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {

constexpr double kLetterAdvance = 7 * 1.5;
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 12;
constexpr int kGlyphTop = 52;
constexpr double kGlyphScale = 1.5;

// The record's class bit for an action without a user: its line says "が".
constexpr std::uint32_t kClassNoUser = 0x10;
constexpr std::uint32_t kUseLineBlue = 0xff0000ff;
constexpr std::uint32_t kUseLineRed = 0xffff0000;
constexpr std::int32_t kItemLinkBase = 0x1000;

}  // namespace

CBattleMessage::CBattleMessage(std::int32_t atX, std::int32_t atY, std::uint32_t textColour, const char* message)
    : text(message != nullptr ? message : "ERROR!"), x(atX), y(atY), colour(textColour) {
    age = -4 * static_cast<std::int32_t>(text.size());
}

bool CBattleMessage::Update() {
    ++age;
    if (fade > 0) ++fade;
    if (age > kFadeStartAge && fade <= 0) fade = 1;
    return fade <= kFadeFrames;
}

std::int32_t CBattleMessage::ShownLetters() const {
    // A letter shows on the frame its hop begins: the hidden count is the
    // age over 4 rounded away from zero, so a five-letter text shows its
    // first letter after 4 updates and all of them after 20.
    const std::int32_t hidden = age < 0 ? (3 - age) / 4 : 0;
    return std::max(0, static_cast<std::int32_t>(text.size()) - hidden);
}

std::int32_t CBattleMessage::HopOffset(std::int32_t k) const {
    const std::int32_t length = static_cast<std::int32_t>(text.size());
    const std::int32_t e = 16 - 4 * (length - 1 - k) - age;
    if (e <= 0) return 0;
    return ((e - 8) * (e - 8) - 64) / 4;
}

void CBattleMessage::Draw(double cameraX, double cameraY, double zoom) const {
    const std::int32_t length = static_cast<std::int32_t>(text.size());
    std::uint32_t drawColour = GetColour();
    if (fade > 0) {
        const std::uint32_t alpha = static_cast<std::uint32_t>(std::max(0, (kFadeFrames - fade) * 255 / kFadeFrames));
        drawColour = (drawColour & 0x00ffffffu) | (alpha << 24);
    }
    const double baseX = (x - cameraX) * zoom;
    const double baseY = (y - cameraY) * zoom;
    const std::int32_t shown = ShownLetters();
    for (std::int32_t k = 0; k < shown; ++k) {
        const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        const double sx = baseX + (k - (length - length / 2)) * kLetterAdvance;
        const double sy = baseY + HopOffset(k);
        DrawTextureRect(g_SystemTexture, 0, kGlyphWidth * (c % 32), kGlyphTop + kGlyphHeight * (c / 32), kGlyphWidth,
                        kGlyphHeight, sx, sy, kGlyphWidth * kGlyphScale, kGlyphHeight * kGlyphScale,
                        CornerColours{drawColour, drawColour, drawColour, drawColour});
    }
}

void ShowPopupText(CMapMode& map, const char* text, std::int32_t x, std::int32_t y, std::uint32_t colour) {
    const std::int32_t px = x + RandInt(33) - 16;
    const std::int32_t py = y + RandInt(33) - 16;
    map.popups.push_back(std::make_unique<CBattleMessage>(px, py, colour, text));
}

void ShowUnitPopup(CMapMode& map, const CMoveObj& unit, const char* text, std::uint32_t colour) {
    if (!map.unitSeam->IsAlive(unit)) return;
    double x = 0.0, y = 0.0;
    unit.GetDrawPosition(x, y);
    ShowPopupText(map, text, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), colour);
}

void AddUnitLog(CMapMode& map, const CMoveObj& unit, std::string_view text, std::uint32_t partyColour,
                std::uint32_t enemyColour, std::int32_t code) {
    std::string line = "　" + map.unitSeam->GetName(unit) + " -> ";
    line += text;
    map.AddMapLog(line, map.unitSeam->IsHostile(unit) ? enemyColour : partyColour, code, 0);
}

void LogActionUse(CMapMode& map, const CBattleObj& unit, std::int32_t actionNumber, std::int32_t level) {
    const CComSkillData* record = actionNumber >= 0 && actionNumber < kComSkillCount
                                      ? &g_ComSkillTable[static_cast<std::size_t>(actionNumber)]
                                      : nullptr;
    const bool itemUse = record != nullptr && (record->effectMask & kEffectItemUse) != 0 && unit.useItemIndex > 0;
    const std::int32_t itemId = kFirstUseItemId + unit.useItemIndex;
    const char* name = "";
    if (itemUse) {
        const CItemData* item = IsItemId(itemId) ? g_ItemTable[static_cast<std::size_t>(itemId)] : nullptr;
        if (item != nullptr) name = item->text;
    } else if (record != nullptr) {
        name = record->text;
    }
    const bool noUser = record != nullptr && (record->skillClass & kClassNoUser) != 0;
    std::string line = unit.GetName();
    line += noUser ? " が " : " の ";
    line += name;
    line += " ！";
    const std::uint32_t colour = unit.IsHostile() == noUser ? kUseLineBlue : kUseLineRed;
    if (itemUse) map.AddMapLog(line, colour, kItemLinkBase + itemId, 0);
    else map.AddMapLog(line, colour, actionNumber, level);
}

void UpdatePopups(std::vector<std::unique_ptr<CBattleMessage>>& popups) {
    for (std::size_t i = 0; i < popups.size(); ++i)
        if (!popups[i]->Update()) popups[i].reset();
    std::erase(popups, nullptr);
}

void DrawPopups(const std::vector<std::unique_ptr<CBattleMessage>>& popups, double cameraX, double cameraY,
                double zoom) {
    for (const auto& popup : popups) popup->Draw(cameraX, cameraY, zoom);
}

}  // namespace qm
