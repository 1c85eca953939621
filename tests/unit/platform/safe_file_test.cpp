#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "failing_rename.h"
#include "platform/png.h"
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

namespace {

// A picture that does not compress: its PNG is about as large as its pixels.
Image noise_picture(int32_t side) {
    Image image;
    image.Width = image.Height = side;
    image.Pixels.resize(static_cast<size_t>(side) * side * 3);
    std::mt19937 random(5);
    for (unsigned char& byte : image.Pixels) byte = static_cast<unsigned char>(random());
    return image;
}

// While it lives, no file of this process grows past bytes, as on a full disk: writes beyond fail
// with "File too large" (the signal that would end the process ignored).
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "setrlimit";
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previous_handler);
    }
    rlimit previous{};
    void (*previous_handler)(int) = nullptr;
};

}  // namespace

// A write that fails half way, as on a full disk, whether the file is replaced or written in place
// (it has a second name): the old bytes stay under every name, and no temporary file is left.
TEST(SafeFile, AWriteThatFailsHalfWayLeavesTheOldBytes) {
    struct Case {
        const char* name;
        bool second_name;
        bool (*write)(const std::string& path, std::string* error);
    };
    const Case cases[] = {
        {"text replaced", false, [](const std::string& p, std::string* e) { return write_file_safely(p, std::string(20000, 'n'), e); }},
        {"text in place", true, [](const std::string& p, std::string* e) { return write_file_safely(p, std::string(20000, 'n'), e); }},
        {"picture replaced", false, [](const std::string& p, std::string* e) { return write_png(p, noise_picture(64), e); }},
        {"picture in place", true, [](const std::string& p, std::string* e) { return write_png(p, noise_picture(64), e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.write("old.png", "the old bytes");
        if (c.second_name) std::filesystem::create_hard_link(path, folder.file("second name"));
        const pair_saves::Snapshot before = pair_saves::snapshot(folder.path);
        std::string error;
        bool written = true;
        {
            const FileSizeLimit limit(4096);
            written = c.write(path, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error, "File too large");
        EXPECT_EQ(pair_saves::snapshot(folder.path), before);
    }
}

// A pipe is refused, never opened: writing to one would wait for a reader.
TEST(SafeFile, PipeIsRefusedWithoutWaiting) {
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.file("TempText.tgf").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo(folder.file("picture.png").c_str(), 0666), 0);
    alarm(10);  // a hang ends the test program instead of the run
    std::string error;
    EXPECT_FALSE(write_file_safely(folder.file("TempText.tgf"), "\r\n", &error));
    EXPECT_EQ(error, "Not a regular file");
    error.clear();
    EXPECT_FALSE(write_png(folder.file("picture.png"), noise_picture(8), &error));
    EXPECT_EQ(error, "Not a regular file");
    alarm(0);
}
