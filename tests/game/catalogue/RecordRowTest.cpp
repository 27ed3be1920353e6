// Skill, status and item records drawn as list rows: which icon cells, which
// text colours and where the right-hand columns land.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/PersonalHistory.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

constexpr TextureId kSystem = 1, kItems = 2, kSkills = 3, kStatuses = 4;

class RecordRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        g_Framework.VertexDepth = 1.0f;
        const std::pair<TextureSlot&, const char*> sheets[] = {{g_SystemTexture, "system"},
                                                               {g_ItemIconTexture, "items"},
                                                               {g_SkillIconTexture, "skills"},
                                                               {g_StatusIconTexture, "statuses"}};
        for (const auto& [slot, name] : sheets) AddTexture(slot, device.CreateTexture(256, 512, {}), name, 256, 512, false, 0);
        ASSERT_TRUE(CreateFontSlot(0, 16, 1000, false, nullptr));
        ASSERT_TRUE(CreateFontSlot(2, 12, 1000, false, nullptr));
        window.Setup(0, 0, 400, 200, CPlaneWindow::kOpenFrame);
    }
    void TearDown() override {
        EndTextBatch();
        test::ResetGlobals();
    }

    void DrawRow(CElement& row, std::uint32_t data, Colour colour = 0xffffffff) {
        device.ClearRecord();
        row.Draw(window, 0, 0, 360, data, colour);
        EndTextBatch();
    }

    // Top-left source cell (in pixels) and colour of every image from `texture`.
    using Image = test::DrawnQuad;
    std::vector<Image> ImagesFrom(TextureId texture) const { return device.QuadsFrom(texture, 256, 512); }
    // Glyph quads (drawn from the font atlas): colour and right edge.
    struct Glyph {
        Colour colour;
        int left, right, height;
    };
    std::vector<Glyph> Glyphs() const {
        std::vector<Glyph> glyphs;
        for (const test::RecordedCall* draw : device.Draws()) {
            if (draw->texture >= kSystem && draw->texture <= kStatuses) continue;
            if (draw->texture == 0) continue;  // filled rectangles
            for (std::size_t v = 0; v + 6 <= draw->vertices.size(); v += 6) {
                const auto [minX, maxX] = std::minmax({draw->vertices[v].x, draw->vertices[v + 1].x,
                                                       draw->vertices[v + 2].x, draw->vertices[v + 5].x});
                const auto [minY, maxY] = std::minmax({draw->vertices[v].y, draw->vertices[v + 1].y,
                                                       draw->vertices[v + 2].y, draw->vertices[v + 5].y});
                glyphs.push_back({draw->vertices[v].colour, static_cast<int>(minX + 0.5f),
                                  static_cast<int>(maxX + 0.5f), static_cast<int>(maxY - minY + 0.5f)});
            }
        }
        return glyphs;
    }
    std::set<Colour> TextColours() const {
        std::set<Colour> colours;
        for (const Glyph& glyph : Glyphs()) colours.insert(glyph.colour);
        return colours;
    }
    int RightmostOf(Colour colour) const {
        int right = -1;
        for (const Glyph& glyph : Glyphs())
            if (glyph.colour == colour) right = std::max(right, glyph.right);
        return right;
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    CPlaneWindow window;
};

TEST_F(RecordRowTest, AnAutoSkillRowShowsItsIconsAndTheRecordsLevelInRedOnlyWhenItDiffers) {
    CAutoSkillData skill;
    skill.Set("skill", 10, 0, 20, {});  // sub-icon 86, icon 90
    struct Case {
        std::uint32_t data;
        std::set<Colour> colours;
    } const cases[] = {
        {0, {0xff000000}},                                            // no level
        {SkillRow::kRecordLevel | 3, {0xff000000}},                   // level 3 as recorded
        {SkillRow::kRecordLevel | 2, {0xff000000, 0xffff0000}},       // record's 3 in red
        {SkillRow::kGreyed | 1, {0xffb0b0b0, 0xff000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        DrawRow(skill, c.data);
        EXPECT_EQ(TextColours(), c.colours);
    }
    DrawRow(skill, 1);
    // Sub-icon first, then the icon, both at the row's left inset by 4.
    EXPECT_EQ(ImagesFrom(kSkills), (std::vector<Image>{{6 * 24, 8 * 24, 0xffffffff, 20, 20},
                                                       {0, 9 * 24, 0xffffffff, 20, 20}}));
    DrawRow(skill, SkillRow::kNoIcons | 1);
    EXPECT_TRUE(ImagesFrom(kSkills).empty());
}

TEST_F(RecordRowTest, ACommandSkillRowShowsTheShownLevelsMpCostLeftOfTheLevel) {
    CComSkillData skill;
    skill.Set(1, 0, 0, "cut", 0, {{.mpCost = 12}, {.mpCost = 0}, {.mpCost = 2000}});
    const auto mpGlyphs = [&](std::uint32_t data) {
        DrawRow(skill, data);
        const std::vector<Glyph> glyphs = Glyphs();
        return static_cast<int>(
            std::count_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.height == 12; }));
    };
    // "Lv." alone, "Lv." + "MP", "Lv." + "MP" for the unlimited cost, and
    // nothing for a free level or one the record does not have.
    EXPECT_EQ(mpGlyphs(1), 3);
    EXPECT_EQ(mpGlyphs(SkillRow::kMpCost | 1), 5);
    EXPECT_EQ(mpGlyphs(SkillRow::kMpCost | 3), 5);
    EXPECT_EQ(mpGlyphs(SkillRow::kMpCost | 2), 3);
    EXPECT_EQ(mpGlyphs(SkillRow::kMpCost | 9), 3);
    // The level number ends nearest the row's right end.
    DrawRow(skill, SkillRow::kMpCost | 1);
    const int rowRight = 16 + 360;
    EXPECT_EQ(RightmostOf(0xff000000), rowRight - 24 + 16);
}

TEST_F(RecordRowTest, AStatusRowCarriesTheElementBadgeAndNamesItsSource) {
    g_ElementTable[3].text = "fire";
    CStatusData status;
    status.id = 7;
    status.statusFlags = CStatusData::kIconByElement | CStatusData::kShowSource;
    DrawRow(status, (3u << 8) | 30);
    // Icon 7 with the badge of element 3: (3 + 5) x 100 -> badge 7.
    EXPECT_EQ(ImagesFrom(kStatuses), (std::vector<Image>{{7 * 24, 0, 0xffffffff, 20, 20},
                                                         {7 * 16, 14 * 16, 0xffffffff, 20, 32}}));
    // "( fire )" in the small font (spaces draw nothing).
    const std::vector<Glyph> glyphs = Glyphs();
    EXPECT_EQ(std::count_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.height == 12; }), 6);
}

TEST_F(RecordRowTest, AStatusIconOnTheScreenShowsItsTimeAsDigitsOverItsCorner) {
    CStatusData status;
    status.id = 2;
    status.statusFlags = CStatusData::kTimeOnIcon;
    struct Case {
        std::uint32_t data;
        bool withWindow;
        std::vector<int> digitColumns;  // source x of each digit cell drawn
    } const cases[] = {
        {7, false, {(48 + 7) % 32 * 8}},
        {200, false, {(48 + 9) % 32 * 8, (48 + 9) % 32 * 8}},  // capped at 99
        {7, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        device.ClearRecord();
        DrawStatusIcon(status, c.data, c.withWindow ? &window : nullptr, 100, 100, true);
        std::vector<int> columns;
        for (const Image& image : ImagesFrom(kSystem)) columns.push_back(image.srcX);
        EXPECT_EQ(columns, c.digitColumns);
    }
}

TEST_F(RecordRowTest, AnItemRowsNameColourFollowsItsDisplayBits) {
    CMaterialData material;
    material.Set(kFirstMaterialId, "a", "ore", 0);
    g_GameRecord.stock[static_cast<std::size_t>(kFirstMaterialId)].Set(2);
    struct Case {
        std::uint32_t data;
        bool isNew;
        Colour name;
    } const cases[] = {
        {0, false, 0xff000000},
        {0, true, 0xff008000},
        {ItemRow::kRed | ItemRow::kBlue, true, 0xff0000ff},
        {ItemRow::kGreyed | ItemRow::kBlue, false, 0xffb0b0b0},
        {ItemRow::kGivenCount, false, 0xffb0b0b0},  // a given count of 0
        {ItemRow::kHeldOfNeeded | (5u << 8), false, 0xffff4040},  // 2 of 5 needed
        {ItemRow::kHeldOfNeeded | ItemRow::kNoShortageColour | (5u << 8), false, 0xff000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        g_GameRecord.newItemMarks[static_cast<std::size_t>(kFirstMaterialId)] = c.isNew ? 1 : 0;
        DrawRow(material, c.data);
        EXPECT_EQ(TextColours(), std::set<Colour>{c.name});
    }
}

TEST_F(RecordRowTest, AnItemRowsCountsEndAtTheRowsRightEdge) {
    CMaterialData material;
    material.Set(kFirstMaterialId, "a", "ore", 0);
    g_GameRecord.stock[static_cast<std::size_t>(kFirstMaterialId)].Set(3);
    const int rowRight = 16 + 360;
    DrawRow(material, ItemRow::kCount);
    EXPECT_EQ(RightmostOf(0xff000000), rowRight - 4);
    // held / held + 4: "3/7", the total nearest the edge.
    DrawRow(material, ItemRow::kHeldOfTotal | (4u << 8));
    std::vector<Glyph> glyphs = Glyphs();
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.right < b.right; });
    ASSERT_GE(glyphs.size(), 3u);
    EXPECT_EQ(glyphs.back().right, rowRight - 4);
    EXPECT_EQ(glyphs[glyphs.size() - 2].right, rowRight - 30);
    EXPECT_EQ(glyphs[glyphs.size() - 3].right, rowRight - 39);
}

TEST_F(RecordRowTest, AHiddenItemShowsAQuestionMarkAndAFadedIconWithoutItsShadow) {
    CWeaponData weapon;
    weapon.Set(3, {.name = "sword", .kindFlags = 1, .stages = {{.mainValue = 5}}});
    weapon.twoHanded = 1;
    DrawRow(weapon, 0, 0xffffffff);
    const std::vector<Image> shown = ImagesFrom(kItems);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].colour, 0xff8080d0u);
    EXPECT_EQ((std::pair{shown[0].x, shown[0].y}), (std::pair{shown[1].x - 1, shown[1].y + 2}));
    DrawRow(weapon, ItemRow::kHidden, 0xffffffff);
    const std::vector<Image> hidden = ImagesFrom(kItems);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].colour, 0x40000000u);
    EXPECT_EQ(TextColours(), std::set<Colour>{0xffb0b0b0});
}

// A hunt request is listed among the items: its row carries the item icon of
// its kind at the row's left, and its texts start right of it.
TEST_F(RecordRowTest, AHuntRequestRowShowsItsIconLeftOfTheTargetsName) {
    CRareInfoData request;
    request.Set(940, 20, nullptr, 0, {});
    DrawRow(request, 0, 0xffffffff);
    // Icon 69: column 9, row 6 of the item sheet, at the row's left inset by 4.
    EXPECT_EQ(ImagesFrom(kItems), (std::vector<Image>{{9 * 24, 6 * 24, 0xffffffff, 20, 20}}));
    int nameLeft = 1 << 20;
    for (const Glyph& glyph : Glyphs()) nameLeft = std::min(nameLeft, glyph.left);
    EXPECT_EQ(nameLeft, 16 + 32);  // the interior's origin, then the icon's column
}

// A class row with the order flag carries the medal icon of the highest rank
// its class holds an order of (the system sheet's 24 x 24 cells from (64, 0),
// one a rank) at the row's right end, or left of the CP when those are shown;
// none without an order.
TEST_F(RecordRowTest, AClassRowShowsTheIconOfItsHighestOrderRank) {
    CPlayerJobData job;
    job.id = 3;
    job.name = "farmer";
    g_GameRecord.orderCounts[9] = 2;   // class 3: two of the lowest rank
    g_GameRecord.orderCounts[10] = 1;  // and one of the middle rank
    const struct {
        std::uint32_t data;
        std::vector<Image> icons;
    } cases[] = {
        // The middle rank's icon at (64 + 24, 0); the row's right end 376 less 28.
        {CPlayerJobData::kShowOrder, {{88, 0, 0xffffffff, 348, 20}}},
        {CPlayerJobData::kShowOrder | CPlayerJobData::kGreyed, {{88, 0, 0xffffffff, 348, 20}}},
        // Left of "CP" (which starts 90 before the end): 114 before it.
        {CPlayerJobData::kShowOrder | CPlayerJobData::kShowCp, {{88, 0, 0xffffffff, 262, 20}}},
        {CPlayerJobData::kShowCp, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        DrawRow(job, c.data);
        EXPECT_EQ(ImagesFrom(kSystem), c.icons) << c.data;
    }
    g_GameRecord.orderCounts[11] = 4;  // the top rank: (64 + 48, 0)
    DrawRow(job, CPlayerJobData::kShowOrder);
    EXPECT_EQ(ImagesFrom(kSystem), (std::vector<Image>{{112, 0, 0xffffffff, 348, 20}}));
    g_GameRecord.orderCounts = {};
    DrawRow(job, CPlayerJobData::kShowOrder);
    EXPECT_EQ(ImagesFrom(kSystem), std::vector<Image>{});
}

// A roster card shows the medal icon of its grade (bronze, silver, gold at the
// system sheet's (64, 0), (88, 0), (112, 0)) just inside the text's indent:
// the interior's 16, the indent's 6 and 4 more; its 24 pixels centred on the
// 32-pixel row. No grade, or a damaged one, shows nothing.
TEST_F(RecordRowTest, ARosterCardShowsTheMedalIconOfItsGrade) {
    CPersonalHistory card;
    card.name = "farmer";
    const struct {
        std::int32_t icon;
        std::vector<Image> drawn;
    } cases[] = {
        {1, {{64, 0, 0xffffffff, 26, 20}}},
        {2, {{88, 0, 0xffffffff, 26, 20}}},
        {3, {{112, 0, 0xffffffff, 26, 20}}},
        {-1, {}},
        {0, {}},
        {4, {}},
        {103, {}},
    };
    for (const auto& c : cases) {
        card.icon = c.icon;
        DrawRow(card, 0);
        EXPECT_EQ(ImagesFrom(kSystem), c.drawn) << c.icon;
    }
}

}  // namespace
}  // namespace qm
