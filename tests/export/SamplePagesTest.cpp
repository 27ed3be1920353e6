// The equipment and material pages of the sample game's adventure record, on
// the game's own tables: every known item shows its recipe (or that it
// cannot be made) whether or not the village can make it yet, and each
// material's page lists the known items its recipes use it for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/GlobalObjects.h"
#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "seed/StateSeeder.h"
#include "support/GameHarness.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace sample_pages {

// "冒険データ" as the folder is named on disk (UTF-8).
const std::string kSampleFolder = "\xE5\x86\x92\xE9\x99\xBA\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";

class SamplePagesTest : public ::testing::Test {
protected:
    SamplePagesTest() {
        test::ResetGlobals();
        FillCatalogue();
        record.Reset();
        tools::SeedSampleState(record);
        tools::SeedAdventureRecord(record);  // as the sample folder's seeded save holds it
    }
    ~SamplePagesTest() override { test::ResetGlobals(); }

    std::string Page(const char* name) const {
        std::ifstream file(folder.Path() / kSampleFolder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // The blocks of a page by their anchor number: from "<a name='N'>" to
    // the next anchor of a block.
    static std::map<std::int32_t, std::string> Blocks(const std::string& page) {
        std::map<std::int32_t, std::string> blocks;
        const std::string open = "<a name='";
        for (std::size_t at = page.find(open); at != std::string::npos;) {
            const std::size_t number = at + open.size();
            const std::size_t next = page.find(open, number);
            if (page[number] != 'c')  // a kind heading's anchor is "c_N"
                blocks[std::stoi(page.substr(number))] = page.substr(at, next == std::string::npos ? next : next - at);
            at = next;
        }
        return blocks;
    }

    test::TempGameFolder folder;
    CGameRecord& record = g_GameRecord;
};

TEST_F(SamplePagesTest, KnownItemsShowTheirRecipesAndTheirMaterialsTheirUses) {
    CAdventureDataExporter exporter(TakeExportSnapshot(record));
    exporter.Step();  // the folder
    WriteEquipPage(exporter);
    WriteMaterialPage(exporter);
    exporter.AwaitFiles();
    const std::map<std::int32_t, std::string> items = Blocks(Page("equip.html"));
    const std::map<std::int32_t, std::string> materials = Blocks(Page("mat.html"));
    ASSERT_GT(items.size(), 100u);
    const std::string cannot = "作成不可！";
    int withRecipe = 0, without = 0, deeperThanTheMine = 0;
    for (const auto& [id, block] : items) {
        SCOPED_TRACE(id);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, kItemCount);
        ASSERT_EQ(record.obtainedFlags[static_cast<std::size_t>(id)], 1) << "only known items have a block";
        const auto* item = dynamic_cast<const CCreateItemData*>(g_ItemTable[static_cast<std::size_t>(id)]);
        ASSERT_NE(item, nullptr) << "every listed item is one made from a recipe";
        // The recipe column: from its heading to the end of its table.
        const std::size_t heading = block.find("<th>作成</th>");
        ASSERT_NE(heading, std::string::npos);
        const std::string column = block.substr(heading, block.find("</table>", heading) - heading);
        if (item->recipe.empty()) {
            ++without;
            EXPECT_NE(column.find(cannot), std::string::npos) << column;
            continue;
        }
        ++withRecipe;
        if (item->baseLevel > record.mineLevel.Get()) ++deeperThanTheMine;
        EXPECT_EQ(column.find(cannot), std::string::npos) << column;
        for (const ItemAmount& part : item->recipe) {
            const CItemData* material = g_ItemTable[static_cast<std::size_t>(part.itemId)];
            ASSERT_NE(material, nullptr) << part.itemId;
            const std::string amount = " × " + std::to_string(part.count) + "</td>";
            const std::string name = material->GetText();
            EXPECT_TRUE(column.find(name + amount) != std::string::npos ||
                        column.find(name + "</a>" + amount) != std::string::npos)
                << name << amount << " in " << column;
            // The material's own block names the item among its uses.
            const auto use = materials.find(part.itemId - kFirstExportMaterial);
            if (use != materials.end()) {
                EXPECT_NE(use->second.find("<a href='equip.html#" + std::to_string(id) + "'>"), std::string::npos)
                    << name << " does not list " << item->GetText();
            }
        }
    }
    EXPECT_GT(withRecipe, 0);
    EXPECT_GT(without, 0);
    EXPECT_GT(deeperThanTheMine, 0) << "a known item the village cannot make yet";
}

}  // namespace sample_pages
}  // namespace qm
