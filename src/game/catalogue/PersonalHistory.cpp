/*
 * Builds, draws and stores one roster card, whose state is the public fields that Draw and Save
 * read directly. The full constructor fills in what is known at joining and leaves the rest at the
 * header's defaults. Save and Load are a pair over a stream without field names, so the order of
 * their calls is the format: a change to one needs the same change in the other.
 */
#include "game/catalogue/PersonalHistory.h"

#include <utility>

#include "game/record/BinaryIO.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

CPersonalHistory::CPersonalHistory(std::string_view cardName, std::int32_t cardId, std::string_view cardText,
                                   std::int32_t job, std::int32_t born, std::int32_t joinYear, std::int32_t level)
    : secondText(cardText), jobId(job), birthYear(born), startYear(joinYear), highestLevel(level) {
    name = cardName;
    id = cardId;
}

namespace {

// The medal icon stands just inside where other rows begin their text, its
// middle on the row's middle.
constexpr int kIconX = kRowTextIndent + 4;
constexpr int kIconAboveMiddle = kMedalIconSize / 2;
constexpr int kNumberX = 34;
constexpr int kNameX = 104;
constexpr int kEndYearWidth = 44;  // room the end year keeps right of "～"
constexpr int kNumberWrap = 1000;

}  // namespace

void CPersonalHistory::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    const int rowHeight = GetRowHeight(data);
    DrawRowMarker(window, x, y, width, rowHeight);
    DrawMedalIcon(window, icon, x + kIconX, y + rowHeight / 2 - kIconAboveMiddle);
    const int textY = y + GetTextYOffset(data);
    // Ids count from 0 but cards from 1. From 1000 on just the last three digits show, padded so
    // that leading zeros are kept: id 1004 gives number 1005 and the text "No.005".
    const std::int32_t number = id + 1;
    const std::string shownNumber =
        number < kNumberWrap ? FormatRowText("No.%d", number) : FormatRowText("No.%03d", number % kNumberWrap);
    DrawWindowText(window, kRowFont, shownNumber.c_str(), x + kNumberX, textY, kRowTextColour, TextFormat::Left);
    const std::string shownName = secondText.empty() ? name : name + "・" + secondText;
    DrawWindowText(window, kRowFont, shownName.c_str(), x + kNameX, textY, kRowTextColour, TextFormat::Left);
    // This is a margin measured from the window's right side, so a larger value moves text left.
    // Adding kEndYearWidth therefore puts the start year to the left of the end year.
    const int rightX = RowRightMargin(window, x, width);
    DrawWindowText(window, kRowFont, FormatRowText("%d～", startYear).c_str(), rightX + kEndYearWidth, textY,
                   kRowTextColour, TextFormat::Right);
    if (endYear >= 0)
        DrawWindowText(window, kRowFont, FormatRowText("%d", endYear).c_str(), rightX, textY, kRowTextColour,
                       TextFormat::Right);
}

void CPersonalHistory::Save(BinaryWriter& writer) const {
    writer.WriteString(name);
    writer.WriteString(secondText);
    writer.WriteInt32(jobId);
    writer.WriteInt32(birthYear);
    writer.WriteInt32(startYear);
    writer.WriteInt32(endYear);
    writer.WriteInt32(highestLevel);
    writer.WriteInt32(meritScore);
    writer.WriteInt32(icon);
    // The count goes first because Load needs it to know how many entries follow.
    writer.WriteInt32(static_cast<std::int32_t>(results.size()));
    for (const auto& [key, entry] : results) {
        writer.WriteInt32(key);
        writer.WriteNumber(entry.clock);
        writer.WriteNumber(entry.value);
        writer.WriteBool(entry.flag != 0);
    }
}

bool CPersonalHistory::Load(BinaryReader& reader, std::int32_t cardId, std::int32_t format) {
    // Reads go into a temporary card, so a failure part way through cannot leave this one half
    // filled, and fields absent from older formats keep their defaults, merit score 0 and icon -1.
    CPersonalHistory card;
    card.id = cardId;
    card.name = reader.ReadString();
    card.secondText = reader.ReadString();
    card.jobId = reader.ReadInt32();
    card.birthYear = reader.ReadInt32();
    card.startYear = reader.ReadInt32();
    card.endYear = reader.ReadInt32();
    card.highestLevel = reader.ReadInt32();
    if (format >= kFirstFormatWithHistoryIcon) {
        card.meritScore = reader.ReadInt32();
        card.icon = reader.ReadInt32();
    }
    // A count the data cannot hold ends at the first failed read.
    const std::int32_t resultCount = reader.ReadInt32();
    for (std::int32_t i = 0; i < resultCount && !reader.Failed(); ++i) {
        const std::int32_t key = reader.ReadInt32();
        AchievementEntry entry;
        reader.ReadNumber(entry.clock);
        reader.ReadNumber(entry.value);
        entry.flag = reader.ReadBool() ? 1 : 0;
        // A key that occurs twice keeps the entry read last.
        card.results.insert_or_assign(key, entry);
    }
    if (reader.Failed()) return false;
    *this = std::move(card);
    return true;
}

}  // namespace qm
