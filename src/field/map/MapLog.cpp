/*
 * Keeps the map's message lines in a ring and draws a line as a row with its age. Adding steps the
 * newest slot forward and overwrites the line there, while indexing counts back from it, so that 0
 * is the latest. A line carries a game-clock stamp, and drawing turns the clock's distance from
 * that stamp into text.
 */
#include "field/map/MapLog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "game/record/GameRecord.h"
#include "platform/Text.h"

namespace qm {

namespace {
constexpr int kLogTextX = 120;
constexpr int kAgeFont = 2;
constexpr Colour kAgeColour = 0xff808080;
constexpr int kAgeRightMargin = 78;
}  // namespace

CBattleLog::CBattleLog(std::string_view lineText, std::uint32_t lineColour, std::int32_t value1, std::int32_t secondValue,
                       std::int32_t stamp)
    : message(lineText), colour(lineColour), value2(secondValue), timeStamp(stamp) {
    id = value1;
}

std::string FormatLogAge(std::int32_t age) {
    // At 60 ticks a second, an age of 3725 gives 1 minute, 2 seconds and 5 ticks, and 5 * 100 / 60
    // makes 8 hundredths.
    std::int32_t minutes = age / 3600;
    std::int32_t seconds = age / 60 % 60;
    std::int32_t hundredths = age % 60 * 100 / 60;
    if (minutes > 999) {
        minutes = 999;
        seconds = 59;
        hundredths = 99;
    }
    char text[48];
    std::snprintf(text, sizeof text, "-%d’%02d”%02d", static_cast<int>(minutes), static_cast<int>(seconds),
                  static_cast<int>(hundredths));
    return text;
}

void CBattleLog::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    DrawWindowText(window, kRowFont, message.c_str(), x + kLogTextX, y + GetTextYOffset(data), colour,
                   TextFormat::Left);
    // Subtracted in 64 bits and then held to 32, since the difference of two 32-bit clock values
    // may not fit 32 bits.
    const std::int64_t age = std::int64_t{g_GameRecord.clock} - timeStamp;
    const std::string shown = FormatLogAge(static_cast<std::int32_t>(std::clamp<std::int64_t>(age, INT32_MIN, INT32_MAX)));
    DrawWindowText(window, kAgeFont, shown.c_str(), width - kAgeRightMargin, y + GetTextYOffset(data), kAgeColour,
                   TextFormat::Right);
}

CMapLog::CMapLog() : lines_(kCapacity) {
    constexpr std::size_t kLineRoom = 128;
    for (CBattleLog& line : lines_) line.message.reserve(kLineRoom);
}

void CMapLog::Add(std::string_view text, std::uint32_t colour, std::int32_t value1, std::int32_t value2,
                  std::int32_t stamp) {
    newest_ = (newest_ + 1) % kCapacity;
    CBattleLog& line = lines_[newest_];
    line.message.assign(text);
    line.colour = colour;
    line.id = value1;
    line.value2 = value2;
    line.timeStamp = stamp;
    if (count_ < kCapacity) ++count_;
    ++added_;
}

void CMapLog::Clear() {
    // The next line goes into slot 0 again; added_ is left alone, so counts taken before the clear
    // still compare.
    newest_ = kCapacity - 1;
    count_ = 0;
}

const CBattleLog& CMapLog::operator[](std::size_t i) const {
    return lines_[(newest_ + kCapacity - i % kCapacity) % kCapacity];
}

}  // namespace qm
