#include <gtest/gtest.h>

#include <filesystem>

#include "platform/safe_file.h"
#include "support/temp_folder.h"

TEST(SafeFile, ReplacesWholeOrNotAtAll) {
    TempFolder folder;
    const std::string path = folder.write("graph.tgf", "old");
    ASSERT_TRUE(write_file_safely(path, "new content"));
    EXPECT_EQ(TempFolder::read(path), "new content");

    // A name that is a folder cannot be replaced: the folder stays and nothing is left behind.
    std::filesystem::create_directory(folder.file("dir.tgf"));
    std::string error;
    EXPECT_FALSE(write_file_safely(folder.file("dir.tgf"), "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("dir.tgf")));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path)) ++entries;
    EXPECT_EQ(entries, 2);

    EXPECT_FALSE(write_file_safely(folder.file("missing/x.tgf"), "x", &error));
}
