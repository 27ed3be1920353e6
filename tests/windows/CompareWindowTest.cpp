// The comparison table and window: what a parameter row writes and in which
// colour, tenths taken before the fraction is cut, the page band, and a run
// through the real frame driver in which a menu tries a weapon on a member
// and the window shows the rises in red and the fall in blue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"
#include "windows/CharaDataWindowCompare.h"
#include "windows/StatCompareTable.h"

namespace qm {
namespace {

TEST(StatCompareRowTest, AfterValueAndDifferenceInTheChangesColour) {
    const struct {
        StatRowKind kind;
        std::int32_t before, after;
        std::uint8_t known;
        const char* afterText;
        const char* difference;
        Colour colour;
    } cases[] = {
        {StatRowKind::Whole, 50, 50, 1, "50", "", kCompareSameColour},
        {StatRowKind::Whole, 30, 42, 1, "42", "+12", kCompareRiseColour},    // 腕力 rising by 12
        {StatRowKind::Tenths, 15, 12, 1, "1.2", "-0.3", kCompareFallColour},  // 攻撃倍率 1.5 to 1.2
        {StatRowKind::Tenths, 25, 25, 1, "2.5", "", kCompareSameColour},
        {StatRowKind::Percent, 100, 95, 1, "95", "-5", kCompareFallColour},
        {StatRowKind::Whole, 30, 42, 0, "???", "???", kCompareRiseColour},
        {StatRowKind::Whole, 30, 30, 0, "???", "", kCompareSameColour},
    };
    for (const auto& c : cases) {
        StatRow row;
        row.kind = c.kind;
        row.before = c.before;
        row.after = c.after;
        row.known = c.known;
        const StatRowTexts texts = FormatStatRow(row);
        EXPECT_EQ(texts.after, c.afterText) << c.before << " -> " << c.after;
        EXPECT_EQ(texts.difference, c.difference) << c.before << " -> " << c.after;
        EXPECT_EQ(texts.colour, c.colour) << c.before << " -> " << c.after;
    }
}

// An attack rate is held as its tenths / 10 + 0.001: the tenths are taken
// before the fraction is cut, or 2.501 would show as 0.2.
TEST(StatCompareRowTest, TenthsAreTakenBeforeTheFractionIsCut) {
    EXPECT_EQ(WholeTenths(2.501), 25);
    EXPECT_EQ(WholeTenths(1.201), 12);
    EXPECT_EQ(WholeTenths(0.001), 0);
    EXPECT_EQ(WholeTenths(12.0), 120);
    StatRow row;
    row.kind = StatRowKind::Tenths;
    row.before = row.after = WholeTenths(2.501);
    EXPECT_EQ(FormatStatRow(row).after, "2.5");
}

TEST(StatCompareTableTest, TheShortFormKeepsSixRowsHigherUp) {
    CCharaDataWindowCompareMin window;
    std::vector<std::pair<int, int>> shown;  // row, y
    for (std::size_t i = 0; i < window.table.rows.size(); ++i)
        if (window.table.rows[i].shown != 0) shown.emplace_back(static_cast<int>(i), window.table.rows[i].y);
    using namespace StatRowIndex;
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{
                         {kMaxHp, 0}, {kMaxMp, 22}, {kStrength, 60}, {kMagic, 82}, {kSpeed, 104}, {kMovement, 140}}));
    EXPECT_EQ(window.table.showBoosts, 0);
    CCharaDataWindowCompare full;
    EXPECT_EQ(full.table.rows[kRange].y, 298);
    EXPECT_EQ(full.table.rows[kUnused].shown, 0);
}

class CompareWindowRunTest : public ::testing::Test {
protected:
    static constexpr int kWindowX = 650, kWindowY = 240;
    static constexpr int kInteriorTop = kWindowY + 16;
    static constexpr std::int32_t kSinAndPunishment = 17;  // a sword: strength +10, defence -10

    // A menu that shows party member 0 in a comparison window and, on request,
    // tries a weapon on the window's preview copy.
    class TryOnMenu final : public CMenuData {
    public:
        TryOnMenu() { window.Open(kWindowX, kWindowY, g_GameRecord.party[0], 0); }
        bool Update() override {
            const bool focus = CMenuData::Update();
            window.UpdateInput(focus);
            return focus;
        }
        void Draw() override { window.Draw(0); }
        void TryWeapon(std::int32_t weapon) {
            window.preview->SetEquipment(0, weapon, false, true, false);
            window.SetCharacter(*window.preview);
        }
        CCharaDataWindowCompare window;
    };

    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(g_GameRecord.party[0].CreateNew(0, 0, 10, 15, -1));
        auto menu = std::make_unique<TryOnMenu>();
        menu_ = menu.get();
        CMenuData* last = &g_MenuRoot;
        while (last->next != nullptr) last = last->next.get();
        last->next = std::move(menu);
    }

    // The rows (by their y in the window's interior) with text drawn in
    // `colour` on the screen during the next frame.
    std::set<int> RowsDrawnIn(Colour colour) {
        game_.device.ClearRecord();
        game_.Frame();
        std::set<int> rows;
        for (const test::RecordedCall* draw : game_.device.Draws()) {
            if (draw->target != 0 || draw->texture == 0) continue;
            for (const Vertex& v : draw->vertices) {
                if (v.colour != colour) continue;
                for (const StatRow& row : menu_->window.table.rows) {
                    const float top = static_cast<float>(kInteriorTop + row.y);
                    if (row.shown != 0 && v.y >= top - 1 && v.y < top + 18) rows.insert(row.y);
                }
            }
        }
        return rows;
    }

    test::GameHarness game_;
    TryOnMenu* menu_ = nullptr;
};

TEST_F(CompareWindowRunTest, AWeaponTriedOnShowsRisesInRedAndTheFallInBlue) {
    game_.Frames(10);
    // Before anything changes every value is black.
    EXPECT_TRUE(RowsDrawnIn(kCompareRiseColour).empty());
    EXPECT_TRUE(RowsDrawnIn(kCompareFallColour).empty());

    // At its last stage, where both its attributes are in force.
    g_GameRecord.upgradeLevels[kSinAndPunishment].Set(1);
    menu_->TryWeapon(kSinAndPunishment);
    const CStatCompareTable& table = menu_->window.table;
    using namespace StatRowIndex;
    EXPECT_EQ(table.rows[kStrength].after - table.rows[kStrength].before, 10);
    EXPECT_LT(table.rows[kDefence].after, table.rows[kDefence].before);  // cut at 0 when it would go below
    EXPECT_GT(table.rows[kAttackRate].after, table.rows[kAttackRate].before);
    // Attack rate at y 58 and strength at 116 rise; defence at 80 falls.
    EXPECT_EQ(RowsDrawnIn(kCompareRiseColour), (std::set<int>{58, 116}));
    EXPECT_EQ(RowsDrawnIn(kCompareFallColour), (std::set<int>{80}));
    // The member itself is not touched: the preview copy is.
    EXPECT_NE(g_GameRecord.party[0].equipment.items[0], kSinAndPunishment);
}

TEST_F(CompareWindowRunTest, ThreeClicksOnThePageBandComeBackToTheFirstPage) {
    game_.Frames(10);
    game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = kWindowX + 100,
                                   .y = kWindowY + CCharaDataWindowCompare::kHeight - 10});
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        game_.Click();
        pages.push_back(menu_->window.page);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace qm
