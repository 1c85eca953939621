#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "failing_rename.h"
#include "platform/safe_file.h"
#include "support/pair_saves.h"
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

// The last file's rename fails after the first file is already in: the first is put back, whichever
// way it was written.
TEST(SafeFile, SetIsPutBackWhenItsLastRenameFails) {
    struct Case {
        const char* name;
        void (*arrange)(const TempFolder& folder);
    };
    const Case cases[] = {
        {"first file replaced", [](const TempFolder& f) { f.write("a.tgf", "old a"); }},
        {"first file written in place", [](const TempFolder& f) {
             f.write("a.tgf", "old a");
             std::filesystem::create_hard_link(f.file("a.tgf"), f.file("second name"));
         }},
        {"first file new", [](const TempFolder&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.arrange(folder);
        folder.write("b.tgf.Coord", "old b");
        const pair_saves::Snapshot before = pair_saves::snapshot(folder.path);
        Failing_Rename_Target = folder.file("b.tgf.Coord");
        std::string error;
        std::string failed;
        EXPECT_FALSE(write_files_safely({{folder.file("a.tgf"), "new a"}, {folder.file("b.tgf.Coord"), "new b"}}, &error, &failed));
        Failing_Rename_Target.clear();
        EXPECT_EQ(error, "Input/output error");
        EXPECT_EQ(failed, folder.file("b.tgf.Coord"));
        EXPECT_EQ(pair_saves::snapshot(folder.path), before);
    }
}

// A pipe is refused, never opened: writing to one would wait for a reader.
TEST(SafeFile, PipeIsRefusedWithoutWaiting) {
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.file("TempText.tgf").c_str(), 0666), 0);
    alarm(10);  // a hang ends the test program instead of the run
    std::string error;
    EXPECT_FALSE(write_file_safely(folder.file("TempText.tgf"), "\r\n", &error));
    alarm(0);
    EXPECT_EQ(error, "Not a regular file");
}
