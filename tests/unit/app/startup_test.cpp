#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "app/state.h"
#include "support/temp_folder.h"
#include "toolkit/headless.h"
#include "ui/windows.h"

namespace {

TEST(StartUp, ScratchFileHoldsOneEmptyLine) {
    TempFolder folder;
    const std::string path = folder.write("TempText.tgf", "old text that must go\n");
    create_scratch_file(path);
    EXPECT_EQ(TempFolder::read(path), "\r\n");
}

TEST(StartUp, ScratchFileThatCannotBeCreatedEndsTheProgramSayingWhere) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("TempText.tgf"));  // a folder stands in its way
    const std::string path = folder.file("TempText.tgf");
    EXPECT_EXIT(create_scratch_file(path), ::testing::ExitedWithCode(1), "scratch file.*TempText\\.tgf");
}

TEST(StartUp, GlyphImageThatCannotBeReadEndsTheProgramSayingWhere) {
    TempFolder folder;
    EXPECT_EXIT(load_glyph_image(folder.file("Data/Font.bmp")), ::testing::ExitedWithCode(1),
                "glyph image.*Data/Font\\.bmp");
    const std::string damaged = folder.write("Font.bmp", "BM not really a picture");
    EXPECT_EXIT(load_glyph_image(damaged), ::testing::ExitedWithCode(1), "glyph image.*Font\\.bmp");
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
