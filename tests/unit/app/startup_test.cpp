#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/startup.h"
#include "app/state.h"
#include "support/temp_folder.h"
#include "toolkit/headless.h"
#include "ui/windows.h"

namespace {

// The settings as the program finds them when it starts, read before any test resets the state:
// these, not only what reset_app_state() writes, are what a user's first run works with.
struct InitialSettings {
    int32_t show_ids = Show_Vertex_ID;
    int32_t auto_refresh = Edit_Auto_Refresh;
    int32_t radius = Vertex_Radius;
    int32_t degree_relative = Degree_Relative_Radius;
    float show_values = Show_Vertices_Value;
    int32_t buttons = Mouse_Nb_Buttons;
    int32_t width = Canvas_Width;
    int32_t height = Canvas_Height;
};
const InitialSettings At_Start;

TEST(StartUp, TheProgramStartsWithTheDocumentedSettings) {
    EXPECT_EQ(At_Start.show_ids, 1);
    EXPECT_EQ(At_Start.auto_refresh, 1);
    EXPECT_EQ(At_Start.radius, 8);
    EXPECT_EQ(At_Start.degree_relative, 0);
    EXPECT_EQ(At_Start.show_values, 0.0f);
    EXPECT_EQ(At_Start.buttons, 3);  // three-button mode
    EXPECT_EQ(At_Start.width, 622);
    EXPECT_EQ(At_Start.height, 484);
}

TEST(StartUp, ScratchFileHoldsOneEmptyLine) {
    TempFolder folder;
    const std::string path = folder.write("TempText.tgf", "old text that must go\n");
    create_scratch_file(path);
    EXPECT_EQ(TempFolder::read(path), "\r\n");
}

// What stands in a file's way, each in a folder of its own; nothing for a missing file.
struct InTheWay {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;  // as the one line on standard error gives it
};

void make_pipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }
void make_folder(const std::string& path) { std::filesystem::create_directory(path); }

// Each ends the program with status 1 and one line naming the file and the reason, at once: a pipe
// is refused, not waited on (a hang ends the child through the alarm, with no status 1).
void expect_fatal(const std::vector<InTheWay>& cases, const char* file, void (*step)(const std::string&),
                  const std::string& message) {
    TempFolder folder;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::filesystem::create_directory(folder.file(std::to_string(i)));
        const std::string path = folder.file(std::to_string(i) + "/" + file);
        if (cases[i].make) cases[i].make(path);
        EXPECT_EXIT((alarm(10), step(path)), ::testing::ExitedWithCode(1), message + ".*: " + cases[i].reason + "\n");
    }
}

TEST(StartUp, ScratchFileThatCannotBeCreatedEndsTheProgramSayingWhere) {
    expect_fatal({{"a folder in its way", make_folder, "Is a directory"},
                  {"a pipe in its way", make_pipe, "Not a regular file"}},
                 "TempText.tgf", create_scratch_file, "scratch file.*TempText\\.tgf");
}

TEST(StartUp, GlyphImageThatCannotBeReadEndsTheProgramSayingWhere) {
    expect_fatal({{"missing", nullptr, "No such file or directory"},
                  {"damaged", [](const std::string& path) { std::ofstream(path) << "BM not really a picture"; }, "unsupported header"},
                  {"a folder", make_folder, "Is a directory"},
                  {"a pipe", make_pipe, "Not a regular file"}},
                 "Font.bmp", load_glyph_image, "glyph image.*Font\\.bmp");
}

TEST(StartUp, RunsInAWorkingDirectoryMadeFromTheRuntimeFolder) {
    if (!std::filesystem::exists(ORVANE_RUNTIME)) GTEST_SKIP();
    TempFolder folder;
    std::filesystem::copy(ORVANE_RUNTIME, folder.path, std::filesystem::copy_options::recursive);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    reset_app_state();
    start_up();
    std::filesystem::current_path(previous);

    EXPECT_TRUE(std::filesystem::exists(folder.file("TempText.tgf")));
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    EXPECT_EQ(Glyph_Image.Width, 256);
    EXPECT_EQ(Glyph_Image.Height, 256);
    EXPECT_TRUE(headless_visible(Main_Dialog));
    EXPECT_NE(tk_image("LArrow"), nullptr);
    EXPECT_EQ(Show_Vertex_ID, 1);
    EXPECT_EQ(Vertex_Radius, 8);
    EXPECT_EQ(Mouse_Nb_Buttons, 3);
    EXPECT_EQ(Edit_Auto_Refresh, 1);
    tk_close();
    reset_app_state();
}

}  // namespace
