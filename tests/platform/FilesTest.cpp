#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "Data_R" / "OtherImg");
        std::ofstream(root_ / "Data_R" / "OtherImg" / "System", std::ios::binary) << "png";
    }

    test::TempGameFolder folder_;
    const std::filesystem::path& root_ = folder_.Path();
};

TEST_F(FilesTest, ResolvesBackslashNamesIgnoringCase) {
    EXPECT_EQ(ResolveGamePath("data_r\\otherimg\\system"), root_ / "Data_R" / "OtherImg" / "System");
    const auto bytes = ReadGameFile("DATA_R\\OTHERIMG\\SYSTEM");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "png");
}

TEST_F(FilesTest, MissingFileReadsAsNothingAndKeepsItsSpelling) {
    EXPECT_FALSE(ReadGameFile("data_r\\otherimg\\light"));
    EXPECT_EQ(ResolveGamePath("data_r\\otherimg\\light"), root_ / "Data_R" / "OtherImg" / "light");
    EXPECT_EQ(ResolveGamePath("save\\global"), root_ / "save" / "global");
}

TEST_F(FilesTest, TwoByteCharacterEndingIn5CIsNotASeparator) {
    // "表" is 0x95 0x5C in CP932: its second byte must not split the name.
    const char name[] = {'s', 'a', 'v', 'e', '\\', '\x95', '\x5c', 'x', '\0'};
    EXPECT_EQ(ResolveGamePath(name), root_ / "save" / std::string("\x95\x5cx"));
}

TEST_F(FilesTest, WriteCreatesFoldersAndReplacesWholeFile) {
    const std::uint8_t first[] = {1, 2, 3};
    const std::uint8_t second[] = {9};
    ASSERT_TRUE(WriteGameFile("save\\global", first));
    ASSERT_TRUE(WriteGameFile("save\\global", second));
    const auto bytes = ReadGameFile("save\\global");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>{9});
    EXPECT_FALSE(std::filesystem::exists(root_ / "save" / "global.tmp"));
}

}  // namespace
}  // namespace qm
