// Help codes to files and entries: which file holds a code, how an entry is
// cut out of a stored file, and the " - - - " that missing, cut-off and
// over-long entries read as; the record of a code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HelpFileFixtures.h"
#include "support/TempGameFolder.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"
#include "ui/HelpFile.h"

namespace qm {
namespace {

TEST(HelpFileTest, CodesNameTheFileOfTheirCategoryAndEntryGroup) {
    struct Case {
        std::int32_t code;
        const char* file;
    };
    const Case cases[] = {
        {0, "data_r\\help_r\\cskill00"},      {5, "data_r\\help_r\\cskill00"},
        {2047, "data_r\\help_r\\cskill63"},   {2048, "data_r\\help_r\\askill00"},
        {4196, "data_r\\help_r\\item03"},     {6175, "data_r\\help_r\\job00"},
        {10240 + 33, "data_r\\help_r\\basic01"}, {28672 + 95, "data_r\\help_r\\explorer02"},
        {30720, ""},  // the empty category
        {32768, ""},  // the omitted list
        {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpFileName(c.code), c.file) << c.code;
}

// Entry k runs from after the k-th '*' to the next; its first line is a heading.
TEST(HelpFileTest, EntriesAreCutAtTheirStarsAndWhatIsNotThereReadsAsNoEntry) {
    const std::vector<std::uint8_t> file = test::StoreHelpText("zero\nA*one\nB\nC*two\nD*");
    struct Case {
        std::int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0, "zero\nA\n"},  {1, "one\nB\nC\n"}, {2, "two\nD\n"},
        {3, "\n - - - \n"},                       // only three entries
        {32 + 1, "one\nB\nC\n"},                  // entry 33 is the second of its own file
        {2048 + 2, "two\nD\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadHelpEntry(file, c.code), c.text) << c.code;
    EXPECT_EQ(ReadHelpEntry({}, 0), "\n - - - \n");
}

TEST(HelpFileTest, AnEntryOf4094BytesIsShownAndOneByteMoreIsNot) {
    const std::string longest(4094, 'x');
    EXPECT_EQ(ReadHelpEntry(test::StoreHelpText(longest + "*"), 0), longest + "\n");
    EXPECT_EQ(ReadHelpEntry(test::StoreHelpText(longest + "x*"), 0), "\n - - - \n");
}

// 0xff is what the text byte '?' would be stored as.
TEST(HelpFileTest, AStoredFfEndsTheFileWhereItStands) {
    std::vector<std::uint8_t> file = test::StoreHelpText("a\n0*b\n1*c\n2*d\n3*");
    file[file.size() - 8] = 0xff;  // inside entry 2
    EXPECT_EQ(ReadHelpEntry(file, 1), "b\n1\n");
    EXPECT_EQ(ReadHelpEntry(file, 2), "\n - - - \n");
    EXPECT_EQ(ReadHelpEntry(file, 3), "\n - - - \n");
}

TEST(HelpFileTest, EntriesAreLoadedFromTheGameFolderWhateverTheCaseOfItsNames) {
    test::TempGameFolder folder;
    ASSERT_TRUE(test::WriteHelpFile("DATA_R\\Help_R\\ITEM03", "h\n傷薬の説明*"));
    EXPECT_EQ(LoadHelpEntry(4096 + 96), "h\n傷薬の説明\n");
    EXPECT_EQ(LoadHelpEntry(4096 + 97), "\n - - - \n");
    EXPECT_EQ(LoadHelpEntry(6144), "\n - - - \n");  // no such file
    EXPECT_EQ(LoadHelpEntry(32768), "\n - - - \n");
}

class HelpRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitHelpCategories();
        g_HelpCategories[kJobHelpCategory].record = [](std::int32_t entry) -> CElement* {
            static CElement job{"剣士", 7};
            return entry == 7 ? &job : nullptr;
        };
    }
    void TearDown() override { InitHelpCategories(); }
};

TEST_F(HelpRecordTest, CodesWithoutARecordGiveTheNoHelpRow) {
    EXPECT_STREQ(GetHelpRecord(6144 + 7).GetText(), "剣士");
    EXPECT_STREQ(GetHelpRecord(6144 + 8).GetText(), " - - - ");   // the table has no such row
    EXPECT_STREQ(GetHelpRecord(6144 + 32).GetText(), " - - - ");  // beyond the 32 classes
    EXPECT_STREQ(GetHelpRecord(0).GetText(), " - - - ");          // no records installed
    EXPECT_STREQ(GetHelpRecord(30720).GetText(), " - - - ");
    EXPECT_STREQ(GetHelpRecord(40000).GetText(), " - - - ");
    EXPECT_STREQ(GetHelpRecord(-5).GetText(), " - - - ");
    EXPECT_STREQ(GetHelpRecord(32768).GetText(), "省略されました");
    EXPECT_EQ(GetHelpRecord(32768).id, 0);
}

}  // namespace
}  // namespace qm
