/*
 * Shows short texts that hop in letter by letter over the map, and writes battle lines to the map
 * log. A popup's age and fade counters drive everything drawn: Update advances them once per call,
 * and Draw derives visible letters, hop and alpha from them without changing them. The list keeps
 * finished popups in a pool and resets them for later texts instead of allocating again. The log
 * helpers choose colours by the side a unit is on.
 */
#include "battle/resolution/BattleMessage.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Drawing.h"
#include "platform/Random.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {

// This is 10.5 pixels, while a glyph is drawn 12 wide, so neighbouring cells overlap by 1.5.
constexpr double kLetterAdvance = 7 * 1.5;
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 12;
constexpr int kGlyphTop = 52;
constexpr double kGlyphScale = 1.5;

// The record's class bit for an action without a user: its line says "が".
constexpr std::uint32_t kClassNoUser = 0x10;
constexpr std::uint32_t kUseLineBlue = 0xff0000ff;
constexpr std::uint32_t kUseLineRed = 0xffff0000;
// Added to an item id in the log's code so that it differs from an action number, which is passed
// unchanged.
constexpr std::int32_t kItemLinkBase = 0x1000;

}  // namespace

// Longer texts are cut at kCapacity. The terminator goes at index size_, so the buffer needs one
// byte more than the capacity.
void PopupText::Assign(std::string_view letters) {
    size_ = std::min(letters.size(), kCapacity);
    letters.copy(letters_, size_);
    letters_[size_] = '\0';
}

std::ostream& operator<<(std::ostream& out, const PopupText& text) { return out << std::string_view(text); }

CBattleMessage::CBattleMessage(std::int32_t atX, std::int32_t atY, std::uint32_t textColour, const char* message) {
    Reset(atX, atY, textColour, message);
}

// Sets every field the animation uses, because a pooled popup still carries the values of its last
// text. A null message shows "ERROR!".
void CBattleMessage::Reset(std::int32_t atX, std::int32_t atY, std::uint32_t textColour, const char* message) {
    text.Assign(message != nullptr ? message : "ERROR!");
    x = atX;
    y = atY;
    colour = textColour;
    // Each letter gets 4 updates of lead time, so a six-letter text starts at age -24 and reaches
    // 0 when its last letter appears.
    age = -4 * static_cast<std::int32_t>(text.size());
    fade = 0;
}

CPopupList::~CPopupList() = default;

// The returned reference stays valid while the list grows, since popups are held by pointer. Once
// the popup finishes, the same object may be reused for another text.
CBattleMessage& CPopupList::Add(std::int32_t x, std::int32_t y, std::uint32_t colour, const char* text) {
    ++added_;
    if (pool_.empty()) return *live_.emplace_back(std::make_unique<CBattleMessage>(x, y, colour, text));
    live_.push_back(std::move(pool_.back()));
    pool_.pop_back();
    live_.back()->Reset(x, y, colour, text);
    return *live_.back();
}

void CPopupList::clear() {
    for (auto& popup : live_) pool_.push_back(std::move(popup));
    live_.clear();
}

void CPopupList::Update() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        // Live popups are swapped to the front in their old order. If B of A, B, C has finished,
        // the result is A, C, B with kept at 2, and the tail then goes to the pool.
        if (live_[i]->Update()) std::swap(live_[kept++], live_[i]);
    }
    for (std::size_t i = kept; i < live_.size(); ++i) pool_.push_back(std::move(live_[i]));
    live_.resize(kept);
}

void CPopupList::Draw(double cameraX, double cameraY, double zoom) const {
    for (const auto& popup : live_) popup->Draw(cameraX, cameraY, zoom);
}

bool CBattleMessage::Update() {
    ++age;
    // Advancing comes before starting, so a fade spends its first update at 1 and not at 2. The
    // test for fade <= 0 below keeps a running fade from being restarted.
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
    // e counts down from 16 to 0 over the letter's hop, and the last line turns it into a
    // parabola. For the first of five letters, age -16 gives e = 16 and offset 0, age -8 gives e =
    // 8 and offset -16, and age 0 ends the hop. Each following letter runs 4 updates later.
    const std::int32_t e = 16 - 4 * (length - 1 - k) - age;
    if (e <= 0) return 0;
    return ((e - 8) * (e - 8) - 64) / 4;
}

void CBattleMessage::Draw(double cameraX, double cameraY, double zoom) const {
    const std::int32_t length = static_cast<std::int32_t>(text.size());
    std::uint32_t drawColour = GetColour();
    if (fade > 0) {
        // The fade replaces the colour's own alpha, falling in whole steps to 0 when fade equals
        // kFadeFrames.
        const std::uint32_t alpha = static_cast<std::uint32_t>(std::max(0, (kFadeFrames - fade) * 255 / kFadeFrames));
        drawColour = (drawColour & 0x00ffffffu) | (alpha << 24);
    }
    // Only the anchor follows the zoom. Letter size, spacing and hop height stay in screen pixels.
    const double baseX = (x - cameraX) * zoom;
    const double baseY = (y - cameraY) * zoom;
    const std::int32_t shown = ShownLetters();
    for (std::int32_t k = 0; k < shown; ++k) {
        const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        // Placed by the full length, not by the letters shown so far, so the text does not shift
        // as it appears. Five letters start at -31.5 and six do as well.
        const double sx = baseX + (k - (length - length / 2)) * kLetterAdvance;
        const double sy = baseY + HopOffset(k);
        // Each byte selects a cell in rows of 32: 'A', 65, is column 1 of row 2, at x 8 and y 76.
        // Popup texts therefore need one byte per glyph.
        DrawTextureRect(g_SystemTexture, 0, kGlyphWidth * (c % 32), kGlyphTop + kGlyphHeight * (c / 32), kGlyphWidth,
                        kGlyphHeight, sx, sy, kGlyphWidth * kGlyphScale, kGlyphHeight * kGlyphScale,
                        CornerColours{drawColour, drawColour, drawColour, drawColour});
    }
}

void ShowPopupText(CMapMode& map, const char* text, std::int32_t x, std::int32_t y, std::uint32_t colour) {
    // Shifts the text by -16 to 16 on each axis, so popups raised at one point tend to spread out.
    const std::int32_t px = x + RandInt(33) - 16;
    const std::int32_t py = y + RandInt(33) - 16;
    map.popups.Add(px, py, colour, text);
}

void ShowUnitPopup(CMapMode& map, const CMoveObj& unit, const char* text, std::uint32_t colour) {
    // Only the popup is dropped for a unit that is not alive. AddUnitLog has no such test, so the
    // log line still appears.
    if (!map.unitSeam->IsAlive(unit)) return;
    double x = 0.0, y = 0.0;
    unit.GetDrawPosition(x, y);
    ShowPopupText(map, text, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), colour);
}

void AddUnitLog(CMapMode& map, const CMoveObj& unit, std::string_view text, std::uint32_t partyColour,
                std::uint32_t enemyColour, std::int32_t code) {
    // One buffer for every such line: the log copies it into its own ring.
    static std::string line;
    line.assign("　");
    line += map.unitSeam->GetName(unit);
    line += " -> ";
    line += text;
    map.AddMapLog(line, map.unitSeam->IsHostile(unit) ? enemyColour : partyColour, code, 0);
}

void LogActionUse(CMapMode& map, const CBattleObj& unit, std::int32_t actionNumber, std::int32_t level) {
    // A number outside the table gives no record. The line is still written, with an empty name.
    const CComSkillData* record = actionNumber >= 0 && actionNumber < kComSkillCount
                                      ? &g_ComSkillTable[static_cast<std::size_t>(actionNumber)]
                                      : nullptr;
    // Both the record's bit and a positive item index are needed. Otherwise the action's own text
    // is shown.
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
    static std::string line;  // reused, as above
    line.assign(unit.GetName());
    line += noUser ? " が " : " の ";
    line += name;
    line += " ！";
    // Normally a party unit's line is blue and a hostile one's red. For an action without a user
    // the two are swapped, since both sides of the comparison are then true for a hostile unit.
    const std::uint32_t colour = unit.IsHostile() == noUser ? kUseLineBlue : kUseLineRed;
    if (itemUse) map.AddMapLog(line, colour, kItemLinkBase + itemId, 0);
    else map.AddMapLog(line, colour, actionNumber, level);
}

void UpdatePopups(CPopupList& popups) { popups.Update(); }

void DrawPopups(const CPopupList& popups, double cameraX, double cameraY, double zoom) {
    popups.Draw(cameraX, cameraY, zoom);
}

}  // namespace qm
