// What the map's own windows draw, as the device sees it: the party's
// parameters, the map log, the terrain and the map's effects, the event
// message; and the sky behind the tiles. Positions are the window's interior
// origin (its corner + 16) plus the offsets the windows pass.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "field/map/MapLog.h"
#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::RecordedQuad;
using test::RecordedText;

constexpr int kFontHeight = 16;

class MapWindowsDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        for (int slot : {0, 2}) ASSERT_TRUE(CreateFontSlot(slot, kFontHeight, 400, false, nullptr));
        map->Setup(false);
        device.ClearRecord();
    }
    void TearDown() override {
        EndTextBatch();
        map->ResetToStart();
        test::ResetGlobals();
    }
    void Draw() {
        device.ClearRecord();
        map->Draw();
        EndTextBatch();
    }
    // A party member on the map with the given values.
    void PlaceMember(std::int32_t slot, const char* name, std::int32_t hp, std::int32_t maxHp, std::int32_t mp,
                     std::int32_t maxMp) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        member.inUse = 1;
        member.name = name;
        member.maxHp.Set(maxHp);
        member.hp.Set(hp);
        member.maxMp.Set(maxMp);
        member.mp.Set(mp);
        map->PlacePartyMember(slot);
    }
    // The untextured fills of one colour, in draw order.
    std::vector<RecordedQuad> FillsIn(Colour colour) const {
        std::vector<RecordedQuad> out;
        for (const RecordedQuad& quad : device.FilledQuads())
            if (quad.colours.topLeft == colour) out.push_back(quad);
        return out;
    }

    test::TempGameFolder folder;
    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// The parameter window rests at (714, 608), 300 wide: its interior origin is
// (730, 624) and its interior's right edge 730 + 276 = 1006. Member m's row
// base is -8 + 30m.
TEST_F(MapWindowsDrawTest, TheParameterWindowRowsShowNamesNumbersAndGaugesThirtyPixelsApart) {
    PlaceMember(0, "アレン", 30, 45, 10, 40);
    PlaceMember(2, "ベス", 100, 100, 40, 40);
    Draw();

    struct TextCase {
        const char8_t* text;
        int x, y;       // left of the box, top
        int right;      // right edge of a right-aligned text's box; 0 for left-aligned
    };
    const TextCase texts[] = {
        {u8"アレン", 722, 620, 0},  // x -8, y base + 4
        {u8"30", 722, 620, 1006 - 110},
        {u8"45", 722, 620, 1006 - 50},
        {u8"10", 722, 620, 1006 - 0},
        {u8"ベス", 722, 680, 0},  // two rows down
        {u8"100", 722, 680, 1006 - 110},
    };
    for (const TextCase& c : texts) {
        const auto found = device.FindTexts(std::u8string_view(c.text));
        ASSERT_FALSE(found.empty()) << reinterpret_cast<const char*>(c.text) << "\n" << device.TextList();
        const RecordedText& text = *found.front();
        EXPECT_EQ(text.x, c.x) << text;
        EXPECT_EQ(text.y, c.y) << text;
        EXPECT_EQ(text.slot, 0) << text;
        EXPECT_EQ(text.colour, 0xff000000u) << text;
        if (c.right != 0) {
            EXPECT_EQ(text.format & TextFormat::Right, TextFormat::Right) << text;
            EXPECT_EQ(text.Right(), c.right) << text;
        }
    }
    const auto slashes = device.FindTexts("/");
    ASSERT_EQ(slashes.size(), 2u);
    EXPECT_EQ(slashes[0]->Right(), 1006 - 98);
    const auto ms = device.FindTexts("M");
    ASSERT_EQ(ms.size(), 2u);
    EXPECT_EQ(ms[1]->Right(), 1006 - 30);
    EXPECT_EQ(ms[1]->y, 680);

    // The HP gauge: 105 pixels of red at x 120 on row base + 18, 2 high, and
    // 30 x 105 / 45 = 70 of green over it; the member of full HP fills it.
    const auto reds = FillsIn(0xffd00000);
    ASSERT_EQ(reds.size(), 4u);  // an HP and an MP background a row
    EXPECT_FLOAT_EQ(reds[0].left, 849.5f);
    EXPECT_FLOAT_EQ(reds[0].top, 633.5f);
    EXPECT_FLOAT_EQ(reds[0].right, 955.0f);
    EXPECT_FLOAT_EQ(reds[0].bottom, 636.0f);
    EXPECT_FLOAT_EQ(reds[2].top, 693.5f);
    const auto greens = FillsIn(0xff00d000);
    ASSERT_EQ(greens.size(), 2u);
    EXPECT_FLOAT_EQ(greens[0].right, 850.0f + 70.0f);
    EXPECT_FLOAT_EQ(greens[1].right, 850.0f + 105.0f);
    // The MP gauge: 45 pixels at x 230; 10 of 40 MP is 11 pixels, first in the
    // pulse colour of frame 0, then in 0xff00b0ff over it.
    EXPECT_FLOAT_EQ(reds[1].left, 959.5f);
    EXPECT_FLOAT_EQ(reds[1].right, 1005.0f);
    const auto pulse = FillsIn(0xff927c7c);
    const auto blue = FillsIn(0xff00b0ff);
    ASSERT_EQ(pulse.size(), 2u);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_FLOAT_EQ(pulse[0].right, 960.0f + 11.0f);
    EXPECT_FLOAT_EQ(blue[0].right, 960.0f + 11.0f);
    EXPECT_LT(pulse[0].order, blue[0].order);
    EXPECT_FLOAT_EQ(blue[1].right, 960.0f + 45.0f);
}

// The log window draws the newest line first, 16 pixels a line in slot 2,
// lines 0 up to and including the option's number.
TEST_F(MapWindowsDrawTest, TheLogWindowShowsTheNewestLinesUpToTheOptionInTheirColours) {
    map->log.Add("一行目", 0xff112233, 0, 0, 0);
    map->log.Add("二行目", 0xff445566, 0, 0, 0);
    map->log.Add("三行目", 0xff778899, 0, 0, 0);
    g_GameRecord.OptionWord(kMapLogLinesOption) = 1;
    map->logWindow.SetPosition(10, 700);  // interior origin (26, 716)
    Draw();
    const auto lines = device.TextsInSlot(2);
    ASSERT_EQ(lines.size(), 2u) << device.TextList();
    EXPECT_EQ(lines[0]->utf8, reinterpret_cast<const char*>(u8"三行目"));
    EXPECT_EQ(lines[0]->colour, 0xff778899u);
    EXPECT_EQ(lines[0]->x, 26);
    EXPECT_EQ(lines[0]->y, 716);
    EXPECT_EQ(lines[1]->utf8, reinterpret_cast<const char*>(u8"二行目"));
    EXPECT_EQ(lines[1]->colour, 0xff445566u);
    EXPECT_EQ(lines[1]->y, 732);
}

// A map-log row in a list: its text in its own colour at the row's x + 120,
// its age in grey in slot 2.
TEST_F(MapWindowsDrawTest, ALogRowShowsItsTextInItsColourAndItsAgeInGrey) {
    CPlaneWindow list;
    list.Setup(100, 100, 400, 200, CPlaneWindow::kOpenFrame);  // interior origin (116, 116)
    g_GameRecord.clock = 5000;
    CBattleLog line("戦闘開始", 0xff112233, 0, 0, 5000 - 3661);
    line.Draw(list, 0, 0, 360, 0, 0);
    EndTextBatch();
    const RecordedText* text = device.FindText(u8"戦闘開始");
    ASSERT_NE(text, nullptr) << device.TextList();
    EXPECT_EQ(text->x, 116 + 120);
    EXPECT_EQ(text->slot, 0);
    EXPECT_EQ(text->colour, 0xff112233u);
    const RecordedText* age = device.FindText(u8"-1’01”01");
    ASSERT_NE(age, nullptr) << device.TextList();
    EXPECT_EQ(age->slot, 2);
    EXPECT_EQ(age->colour, 0xff808080u);
    EXPECT_EQ(age->format & TextFormat::Right, TextFormat::Right);
}

// The field window rests at (642, 2): interior origin (658, 18). The terrain's
// name stands at (0, -5) and its attributes start 10 pixels below the next
// line (-5 + 16 + 8 + 10 = 29); the map's effects stand in a column from
// (200, -5), in red.
TEST_F(MapWindowsDrawTest, TheFieldWindowShowsTheTerrainAndBesideItTheMapsEffectsInRed) {
    std::int32_t kind = -1;
    for (std::int32_t k = 0; k < kFieldKindCount && kind < 0; ++k)
        if (!g_FieldTable[static_cast<std::size_t>(k)].attributes.empty()) kind = k;
    ASSERT_GE(kind, 0);
    map->fieldWindow.SetTerrainKind(kind);
    map->SetMapOption(0x10 | 0x20000000);  // technique seal, magic seal
    Draw();

    const RecordedText* name = device.FindText(g_FieldTable[static_cast<std::size_t>(kind)].GetText());
    ASSERT_NE(name, nullptr) << device.TextList();
    EXPECT_EQ(name->x, 658);
    EXPECT_EQ(name->y, 13);
    EXPECT_EQ(name->colour, 0xff000000u);
    bool attributeLine = false;
    for (const RecordedText& text : device.Texts()) attributeLine |= text.x == 658 && text.y == 18 + 29;
    EXPECT_TRUE(attributeLine) << device.TextList();

    const RecordedText* technique = device.FindText(u8"技封印");
    const RecordedText* magic = device.FindText(u8"魔法封印");
    ASSERT_NE(technique, nullptr) << device.TextList();
    ASSERT_NE(magic, nullptr) << device.TextList();
    EXPECT_EQ(technique->slot, 0);
    EXPECT_EQ(technique->x, 858);
    EXPECT_EQ(technique->y, 13);
    EXPECT_EQ(technique->colour, 0xffb00000u);
    EXPECT_EQ(magic->x, 858);
    EXPECT_EQ(magic->y, 13 + kFontHeight + 8);
    EXPECT_EQ(magic->colour, 0xffb00000u);
    EXPECT_EQ(g_Framework.textColours[0], 0xff000000u) << "the slot's own colour comes back";
}

// Every ground shows its name and each of its attributes inside the field
// window (642, 2, 380 x 100), the lines apart from one another, at the
// game's font height (15) and a pixel taller. A ground's lines once stood
// 23 apart from 10 below the name, so a third attribute fell below the
// window: the ten grounds with three or four, named by hand, close their lines
// up. With the game's font, from the name at 13: three attributes 22 apart
// (35, 57, 79, the last ending at 94), four 16 apart (29, 45, 61, 77); one
// or two keep the wide spacing (46, 69).
TEST_F(MapWindowsDrawTest, EveryGroundShowsEachOfItsAttributesInsideTheFieldWindow) {
    std::map<std::string, std::size_t> crowded;  // by UTF-8 name, as a failure prints it
    for (const auto& [name, count] : std::map<std::string, std::size_t>{
             {"砂地", 3}, {"茂み", 3}, {"燃える水", 3}, {"階段", 3}, {"雪", 3}, {"氷", 3},
             {"段差", 3}, {"つり橋", 3}, {"低温の溶岩", 3}, {"ツタ", 4}})
        crowded[Cp932ToUtf8(name)] = count;
    std::map<std::string, std::size_t> found;
    for (std::int32_t k = 0; k < kFieldKindCount; ++k) {
        const CFieldData& field = g_FieldTable[static_cast<std::size_t>(k)];
        if (field.attributes.size() > 2) found[Cp932ToUtf8(field.GetText())] = field.attributes.size();
    }
    EXPECT_EQ(found, crowded);
    const std::map<std::size_t, std::vector<int>> gameFontLines = {
        {0, {13}}, {1, {13, 46}}, {2, {13, 46, 69}}, {3, {13, 35, 57, 79}}, {4, {13, 29, 45, 61, 77}}};

    for (const int fontHeight : {15, 16}) {
        ASSERT_TRUE(CreateFontSlot(0, fontHeight, 400, false, nullptr));
        for (std::int32_t k = 0; k < kFieldKindCount; ++k) {
            const CFieldData& field = g_FieldTable[static_cast<std::size_t>(k)];
            if (field.GetText()[0] == '\0') continue;
            SCOPED_TRACE(testing::Message() << "font " << fontHeight << ", " << Cp932ToUtf8(field.GetText()));
            map->fieldWindow.shownKind = -1;
            map->fieldWindow.SetTerrainKind(k);
            Draw();
            std::vector<int> tops;  // the terrain's column, at the interior's left
            for (const RecordedText& text : device.Texts())
                if (text.x == 658 && text.y < 130) tops.push_back(text.y);
            ASSERT_EQ(tops.size(), 1 + field.attributes.size()) << device.TextList();
            for (std::size_t i = 0; i < tops.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_GE(tops[i], 2);
                EXPECT_LE(tops[i] + fontHeight, 102) << "below the window";
                if (i > 0) {
                    EXPECT_GE(tops[i], tops[i - 1] + fontHeight) << "over the line above";
                }
            }
            if (fontHeight == 15) {
                EXPECT_EQ(tops, gameFontLines.at(field.attributes.size()));
            }
        }
    }
}

TEST_F(MapWindowsDrawTest, TheMessageWindowRevealsItsTextAtTheTextSpeedOnceInView) {
    map->messageWindow.SetText("ab$ncd");
    map->messageWindow.SetPosition(212, 588);  // interior origin (228, 604)
    g_GameRecord.OptionWord(19) = 1;           // "文字スピード": a frame a character
    map->messageWindow.shownFrames = 1;
    Draw();
    const auto hidden = device.FindTexts("ab");
    ASSERT_EQ(hidden.size(), 1u) << device.TextList();
    EXPECT_EQ(hidden[0]->colour, 0x00ffffffu);

    map->messageWindow.shownFrames = 4;  // (4 - 1) / 1 = three characters: "ab" and the line feed
    Draw();
    const RecordedText* first = device.FindText("ab");
    ASSERT_NE(first, nullptr) << device.TextList();
    EXPECT_EQ(first->x, 228);
    EXPECT_EQ(first->y, 604);
    EXPECT_EQ(first->colour, 0xff000000u);
    EXPECT_EQ(device.FindText("cd"), nullptr);
    map->messageWindow.shownFrames = 6;
    Draw();
    const RecordedText* second = device.FindText("cd");
    ASSERT_NE(second, nullptr) << device.TextList();
    EXPECT_EQ(second->y, 604 + kFontHeight + 14);

    map->messageWindow.SetPosition(212, 769);  // below the screen: nothing at all
    Draw();
    EXPECT_EQ(device.FindText("ab"), nullptr);
}

// The sky behind the tiles, by the hours from noon d of the clock
// (h = clock / 300 + 6): the raw colour on the top corners and its
// brightened copy (each byte + 0x40, 0xb0 and above to 0xff) below.
TEST_F(MapWindowsDrawTest, TheSkyFollowsTheHoursFromNoonAndBrightensTowardTheFoot) {
    const struct {
        std::int32_t clock;
        Colour raw, bright;
    } cases[] = {
        {1800, 0xff0080ff, 0xff40c0ff},  // noon: d = 0
        {3375, 0xff2070c0, 0xff60b0ff},  // 17:15: d = 5.25, t = 0.25: 32, 128 - 16, 255 - 63
        {3394, 0xff286cb0, 0xff68acff},  // d = 5.3133: 40, 128 - 20, 255 - 79 = 0xb0, which turns 0xff
        {3450, 0xff406080, 0xff80a0c0},  // 17:30: d = 5.5: 64, 96, 255 - 127
        {3750, 0xff402020, 0xff806060},  // 18:30: d = 6.5, u = 0.5: 128 - 64, 64 - 32, 32
        {0, 0xff804000, 0xffc08040},     // 06:00: d = 6, u = 0
        {3900, 0xff000040, 0xff404080},  // 19:00: d = 7
        {5400, 0xff000040, 0xff404080},  // midnight: d = 12
        {7199, 0xff804000, 0xffc08040},  // a moment before 06:00: d = 6.003, u below 1/128
    };
    map->mapOption = 0x40;
    for (const auto& c : cases) {
        g_GameRecord.clock = c.clock;
        Draw();
        const auto sky = device.QuadsAtDepth(0.999f);
        ASSERT_EQ(sky.size(), 1u) << c.clock;
        EXPECT_EQ(sky[0].texture, 0u);
        EXPECT_EQ(sky[0].colours.topLeft, c.raw) << c.clock;
        EXPECT_EQ(sky[0].colours.topRight, c.raw) << c.clock;
        EXPECT_EQ(sky[0].colours.bottomLeft, c.bright) << c.clock;
        EXPECT_EQ(sky[0].colours.bottomRight, c.bright) << c.clock;
        EXPECT_FLOAT_EQ(sky[0].left, -0.5f);
        EXPECT_FLOAT_EQ(sky[0].bottom, 768.0f);
    }
    map->mapOption = 0;
    Draw();
    EXPECT_TRUE(device.QuadsAtDepth(0.999f).empty());
}

}  // namespace
}  // namespace qm
